#include "ViewProgress.h"

#include "ToolkitAccessible.h"
#include "ViewProgress_p.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Either brush property's write: repaints and notifies only when the brush is another.
template <typename Signal>
void write_brush(ViewProgress* bar, QBrush& member, const QBrush& brush, Signal changed)
{
    if (member == brush)
        return;
    member = brush;
    bar->update();
    emit(bar->*changed)(brush);
}

}  // namespace

ViewProgress::ViewProgress(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(std::make_unique<ViewProgressPrivate>())
{
    setGeometry(geometry);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ViewProgress::~ViewProgress() = default;

void ViewProgress::set_fraction(float value)
{
    // NaN counts as one value, so that writing it again is no change.
    const bool moved = !(value == d->fraction || (std::isnan(value) && std::isnan(d->fraction)));
    d->fraction = value;
    update();
    ToolkitAccessible::value_changed(this, value);
    if (moved)
        emit fractionChanged(double(value));
}

float ViewProgress::get_fraction() const
{
    return d->fraction;
}

double ViewProgress::fraction() const
{
    return double(d->fraction);
}

void ViewProgress::setFraction(double value)
{
    // NaN from a form is no share at all and leaves the bar as it is. A double beyond a float's
    // range has no float value: it counts as the largest one (the paint holds it to the bar).
    if (std::isnan(value))
        return;
    constexpr double largest = std::numeric_limits<float>::max();
    set_fraction(static_cast<float>(std::clamp(value, -largest, largest)));
}

void ViewProgress::setBackgroundBrush(const QBrush& brush)
{
    write_brush(this, backgroundBrush, brush, &ViewProgress::backgroundBrushChanged);
}

void ViewProgress::setBarBrush(const QBrush& brush)
{
    write_brush(this, barBrush, brush, &ViewProgress::barBrushChanged);
}

void ViewProgress::paintEvent(QPaintEvent*)
{
    const QRectF bar(0, 0, width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(bar, 2, 2);
    painter.setClipPath(clip);
    painter.fillRect(bar, backgroundBrush);
    // Held to the bar: a share too large for a float product (infinite) still fills it, and a NaN
    // share (the owner's set_fraction takes any) fills none of it.
    const float share = std::isnan(d->fraction) ? 0.0f : d->fraction;
    const float filled = std::clamp(width() * share, 0.0f, float(width()));
    painter.fillRect(QRectF(0, 0, filled, height()), barBrush);
}

QSize ViewProgress::sizeHint() const
{
    return QSize(100, 7);
}

QSize ViewProgress::minimumSizeHint() const
{
    return QSize(20, 7);
}
