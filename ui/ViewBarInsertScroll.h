#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <memory>

class ViewBarInsertScrollPrivate;

// A flat-coloured bar, light grey until its owner sets another window brush; used as a separator.
/// A flat-coloured bar, used as a separator.
class OSTREVANE_TOOLKIT_EXPORT ViewBarInsertScroll : public QWidget
{
    Q_OBJECT

public:
    /// Creates the bar at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewBarInsertScroll(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewBarInsertScroll() override;

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

private:
    std::unique_ptr<ViewBarInsertScrollPrivate> const d;
};
