#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QWidget>
#include <cstdint>

class ViewLabel;
class ViewProgress;

// A centred percentage caption above a thin progress bar.
/// Progress bar with a centred percentage caption above it.
class OSTREVANE_TOOLKIT_EXPORT ViewTaskProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint percent READ get_percent WRITE set_percent)

public:
    /// Creates the bar at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewTaskProgressBar(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

    /// Shows percent, from 0 to 100.
    /// Values above 100 show as 100 %.
    void set_percent(uint32_t percent);
    /// The percentage shown, 0 to 100.
    uint32_t get_percent() const { return shownPercent; }

private:
    ViewLabel* caption = nullptr;
    ViewProgress* bar = nullptr;
    uint32_t shownPercent = 0;

public:
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

private:
    QSize builtSize;  // no re-layout on resize
};
