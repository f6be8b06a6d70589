#pragma once

#include "OstrevaneToolkitExport.h"

#include "ViewSimpleScroll.h"

#include <memory>

class ViewScrollLabelListPrivate;

// A scroll container for label lines that reports clicks outside its lines under its own name.
/// Scroll container for label lines that reports clicks outside its lines.
class OSTREVANE_TOOLKIT_EXPORT ViewScrollLabelList : public ViewSimpleScroll
{
    Q_OBJECT

public:
    /// Creates the list at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewScrollLabelList(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 200, 200));
    ~ViewScrollLabelList() override;

Q_SIGNALS:
    /// A left press on the area outside the content.
    /// Emitted with every ViewSimpleScroll_ClicOutside_for_scroll.
    void ViewScroll_ClicOutside_for_scroll();

private:
    std::unique_ptr<ViewScrollLabelListPrivate> const d;
};
