#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class ViewTaskProgressBarPrivate;

// A centred percentage caption above a thin progress bar.
/// Progress bar with a centred percentage caption above it.
class OSTREVANE_TOOLKIT_EXPORT ViewTaskProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint percent READ percent WRITE setPercent NOTIFY percentChanged)

public:
    /// Creates the bar at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewTaskProgressBar(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewTaskProgressBar() override;

    /// Shows percent, from 0 to 100.
    /// Values above 100 show as 100 %.
    void set_percent(uint32_t percent);
    /// The percentage shown, 0 to 100.
    uint32_t get_percent() const;
    /// The caption shown above the bar, for example "42 %".
    QString caption_text() const;

    /// The percentage shown, 0 to 100.
    uint32_t percent() const;
    /// set_percent; percentChanged when the percentage shown moved.
    void setPercent(uint32_t percent);

    /// Preferred size, in pixels: the constructor's, or more where the caption and bar need it.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The percentage shown moved, through set_percent or the property.
    void percentChanged(uint32_t percent);

protected:
    /// The caption and the bar follow the new width.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ViewTaskProgressBarPrivate> const d;
};
