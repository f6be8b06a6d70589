#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QSplitter>
#include <memory>

class ViewVerticalSplitPrivate;

// Two panes side by side, divided by an invisible handle.
/// Two panes side by side divided by an invisible handle.
class OSTREVANE_TOOLKIT_EXPORT ViewVerticalSplit : public QSplitter
{
    Q_OBJECT

public:
    /// Creates the split at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewVerticalSplit(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewVerticalSplit() override;

    /// The upper pane; owned by the split.
    QWidget* firstPane = nullptr;
    /// The lower pane; owned by the split.
    QWidget* secondPane = nullptr;

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

private:
    std::unique_ptr<ViewVerticalSplitPrivate> const d;
};
