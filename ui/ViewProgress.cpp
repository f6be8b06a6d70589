/*
 * Stores a fraction and paints it as a filled share of the widget's width, over a background and
 * inside a rounded outline.
 */
#include "ViewProgress.h"

#include "ToolkitAccessible.h"

#include <QPainter>
#include <QPainterPath>

ViewProgress::ViewProgress(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setGeometry(geometry);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ViewProgress::set_fraction(float value)
{
    fraction = value;
    update();
    ToolkitAccessible::value_changed(this, value);
}

void ViewProgress::paintEvent(QPaintEvent*)
{
    const QRectF bar(0, 0, width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(bar, 2, 2);
    // Shapes both fills below and cuts off any excess: at width 100, a fraction of 1.5 asks for a
    // 150-pixel fill, of which 100 pixels show.
    painter.setClipPath(clip);
    painter.fillRect(bar, backgroundBrush);
    painter.fillRect(QRectF(0, 0, width() * fraction, height()), barBrush);
}

QSize ViewProgress::sizeHint() const
{
    return QSize(100, 7);
}

QSize ViewProgress::minimumSizeHint() const
{
    return QSize(20, 7);
}
