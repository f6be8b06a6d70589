#pragma once

#include "OstrevaneToolkitExport.h"

#include <QBrush>
#include <QRect>
#include <QWidget>
#include <memory>

class ViewProgressPrivate;

// Thin flat progress bar with rounded ends: the filled share is drawn from the left.
/// Thin flat progress bar with rounded ends.
class OSTREVANE_TOOLKIT_EXPORT ViewProgress : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
    Q_PROPERTY(QBrush backgroundBrush MEMBER backgroundBrush WRITE setBackgroundBrush NOTIFY backgroundBrushChanged)
    Q_PROPERTY(QBrush barBrush MEMBER barBrush WRITE setBarBrush NOTIFY barBrushChanged)

public:
    /// Creates the bar at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewProgress(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewProgress() override;

    /// Fill behind the bar.
    QBrush backgroundBrush{QColor(11, 13, 16), Qt::SolidPattern};
    /// Fill of the bar.
    QBrush barBrush{QColor(0, 159, 115), Qt::SolidPattern};

    /// Shows value as the filled fraction, from 0 to 1.
    /// Not clamped: painting clips whatever falls outside the bar.
    void set_fraction(float value);
    /// The fraction shown, from 0 to 1.
    float get_fraction() const;

    /// The fraction shown, from 0 to 1.
    double fraction() const;
    /// set_fraction; fractionChanged when the fraction moved.
    void setFraction(double value);
    /// Sets backgroundBrush and repaints.
    void setBackgroundBrush(const QBrush& brush);
    /// Sets barBrush and repaints.
    void setBarBrush(const QBrush& brush);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The fraction shown moved, through set_fraction or the property.
    void fractionChanged(double fraction);
    /// backgroundBrush was set to another brush through the property.
    void backgroundBrushChanged(const QBrush& brush);
    /// barBrush was set to another brush through the property.
    void barBrushChanged(const QBrush& brush);

protected:
    /// Paints the widget.
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<ViewProgressPrivate> const d;
};
