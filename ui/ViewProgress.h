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
    explicit ViewProgress(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

    QBrush backgroundBrush{QColor(11, 13, 16), Qt::SolidPattern};
    QBrush barBrush{QColor(0, 159, 115), Qt::SolidPattern};

    // Not clamped: painting clips whatever falls outside the bar.
    void set_fraction(float value);
    float get_fraction() const { return fraction; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float fraction = 0.0f;

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
