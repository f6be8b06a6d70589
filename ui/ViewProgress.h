#pragma once

#include "OstrevaneToolkitExport.h"

#include <QBrush>
#include <QRect>
#include <QWidget>

// Thin flat progress bar with rounded ends: the filled share is drawn from the left.
/// Thin flat progress bar with rounded ends.
class OSTREVANE_TOOLKIT_EXPORT ViewProgress : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double fraction READ get_fraction WRITE set_fraction)
    Q_PROPERTY(QBrush backgroundBrush MEMBER backgroundBrush)
    Q_PROPERTY(QBrush barBrush MEMBER barBrush)

public:
    /// Creates the bar at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewProgress(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

    /// Fill behind the bar.
    QBrush backgroundBrush{QColor(11, 13, 16), Qt::SolidPattern};
    /// Fill of the bar.
    QBrush barBrush{QColor(0, 159, 115), Qt::SolidPattern};

    /// Shows value as the filled fraction, from 0 to 1.
    /// Not clamped: painting clips whatever falls outside the bar.
    void set_fraction(float value);
    /// The fraction shown, from 0 to 1.
    float get_fraction() const { return fraction; }

protected:
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;

private:
    float fraction = 0.0f;

public:
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;
};
