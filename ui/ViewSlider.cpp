/*
 * Implements the integer slider as a thin widget over one SliderPrivate<int32_t>, which holds the
 * range, the value and the default. Mouse, key, wheel and paint events go to it, and so do the
 * setters. The get_ functions read its fields directly, while the property readers ask shown() and
 * shown_value(), which can return a write still held back. The widget itself keeps the Qt side:
 * geometry, focus, handing events on to QWidget and the opacity fades.
 */
#include "ViewSlider.h"

#include "KeyboardFocus_p.h"
#include "MemberWrite_p.h"
#include "SliderPrivate_p.h"
#include "ToolkitMotion.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <algorithm>
#include <limits>

namespace {

void fade_to(QWidget* slider, double opacity, float durationMs)
{
    auto* effect = new QGraphicsOpacityEffect(slider);
    // A new effect starts at 0.7; every fade is meant to start from full opacity.
    effect->setOpacity(1.0);
    // The widget takes ownership of the effect and deletes the one set before, so a
    // QPropertyAnimation still running on the old effect stops with its target.
    slider->setGraphicsEffect(effect);

    // Zero, negative and NaN durations give 0, and so does a fraction such as 0.4 once truncated;
    // the opacity is then set at once. The cap keeps the cast defined, since a float beyond int's
    // range must not be converted.
    const int wholeMs = durationMs > 0.0f
                            ? static_cast<int>(std::min<float>(durationMs, std::numeric_limits<int>::max() / 2))
                            : 0;
    if (wholeMs == 0) {
        effect->setOpacity(opacity);
        return;
    }
    auto* animation = new QPropertyAnimation(effect, "opacity", slider);
    animation->setDuration(wholeMs);
    animation->setStartValue(effect->opacity());
    animation->setEndValue(opacity);
    ToolkitMotion::start(animation);
}

}  // namespace

ViewSlider::ViewSlider(QWidget* parent, QRect geometry, int32_t minimumValue, int32_t maximumValue,
                       int32_t defaultVal)
    : QWidget(parent), d(std::make_unique<SliderPrivate<int32_t>>(this, minimumValue, maximumValue, defaultVal))
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::show_ring(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    update();
}

// Defined here because deleting d needs the complete SliderPrivate, which the header only
// declares.
ViewSlider::~ViewSlider() = default;

void ViewSlider::set_value(int32_t v)
{
    d->set_value(v);
}

int32_t ViewSlider::get_value() const
{
    return d->value;
}

int32_t ViewSlider::get_minimum() const
{
    return d->minimum;
}

int32_t ViewSlider::get_maximum() const
{
    return d->maximum;
}

int32_t ViewSlider::get_default() const
{
    return d->defaultValue;
}

void ViewSlider::user_changed(int32_t v)
{
    d->user_changed(v);
}

void ViewSlider::mousePressEvent(QMouseEvent* event)
{
    d->press(event);
}

void ViewSlider::mouseMoveEvent(QMouseEvent* event)
{
    d->move(event);
}

void ViewSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);  // the parent still sees the release
    d->release(event);
}

void ViewSlider::keyPressEvent(QKeyEvent* event)
{
    // A key the slider does not take goes to QWidget, which ignores it so that the parent can
    // handle it.
    if (!d->key(event))
        QWidget::keyPressEvent(event);
}

void ViewSlider::wheelEvent(QWheelEvent* event)
{
    d->wheel(event);
}

void ViewSlider::paintEvent(QPaintEvent*)
{
    d->paint();
}

void ViewSlider::changeEvent(QEvent* event)
{
    // Qt also sends this event when an ancestor is enabled or disabled, after isEnabled() has
    // changed.
    if (event->type() == QEvent::EnabledChange)
        d->enabled_changed();
    QWidget::changeEvent(event);
}

void ViewSlider::fade_disabled(float durationMs)
{
    fade_to(this, 0.6, durationMs);
}

void ViewSlider::fade_enabled(float durationMs)
{
    fade_to(this, 1.0, durationMs);
}

void ViewSlider::set_all_values(int32_t newDefault, int32_t newMinimum, int32_t newMaximum)
{
    // The default comes first here but last in the constructor; with three equal types, a swap
    // compiles silently.
    d->set_all_values(newDefault, newMinimum, newMaximum);
}

int ViewSlider::minimum() const
{
    return d->shown(RangeField::Minimum);
}

int ViewSlider::maximum() const
{
    return d->shown(RangeField::Maximum);
}

int ViewSlider::defaultValue() const
{
    return d->shown(RangeField::Default);
}

int ViewSlider::value() const
{
    return d->shown_value();
}

void ViewSlider::setMinimum(int number)
{
    d->write_range(RangeField::Minimum, number);
}

void ViewSlider::setMaximum(int number)
{
    d->write_range(RangeField::Maximum, number);
}

void ViewSlider::setDefaultValue(int number)
{
    d->write_range(RangeField::Default, number);
}

void ViewSlider::setValue(int v)
{
    d->write_value(v);
}

void ViewSlider::setSenderTag(uint tag)
{
    write_member(this, senderTag, tag, &ViewSlider::senderTagChanged);
}








QSize ViewSlider::sizeHint() const
{
    return QSize(85, 11);
}

QSize ViewSlider::minimumSizeHint() const
{
    return sizeHint();
}
