/*
 * Implements the floating-point slider over one SliderPrivate<float>, which holds the range, the
 * value and the default and receives the input and paint events. The Qt properties are double:
 * their writers narrow the number through to_float() before passing it on, and their readers widen
 * what shown() and shown_value() return. The get_ functions skip that layer and read the float
 * fields in use.
 */
#include "ViewSliderFloat.h"

#include "KeyboardFocus_p.h"
#include "MemberWrite_p.h"
#include "SliderPrivate_p.h"

#include <QEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A double from a property into the slider's float: beyond float's range, the infinities included,
// it takes float's largest (a plain conversion would be undefined there, and an infinite end leaves
// no track to place the knob on). NaN passes, and the writes refuse it: no range holds it, and
// held it would read back as NaN.
float to_float(double number)
{
    // The clamp has to run in double, before the narrowing: 1e39 becomes about 3.4e38. NaN
    // compares false with both ends, so std::clamp returns it unchanged.
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -largest, largest));
}

}  // namespace

ViewSliderFloat::ViewSliderFloat(QWidget* parent, QRect geometry, float minimumValue, float maximumValue,
                                 float defaultVal)
    : QWidget(parent), d(std::make_unique<SliderPrivate<float>>(this, minimumValue, maximumValue, defaultVal))
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::show_ring(this);
    // With a fixed policy a layout gives the slider its sizeHint(), 85 by 11, whatever size was
    // passed in geometry.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    update();
}

// The header only declares SliderPrivate, so the destructor must be defined where the type is
// complete.
ViewSliderFloat::~ViewSliderFloat() = default;

void ViewSliderFloat::setSenderTag(uint tag)
{
    write_member(this, senderTag, tag, &ViewSliderFloat::senderTagChanged);
}

float ViewSliderFloat::get_minimum() const
{
    return d->minimum;
}

float ViewSliderFloat::get_maximum() const
{
    return d->maximum;
}

float ViewSliderFloat::get_default() const
{
    return d->defaultValue;
}

void ViewSliderFloat::set_all_values(float newDefault, float newMinimum, float newMaximum)
{
    // The order is default, minimum, maximum, unlike the constructor's minimum, maximum, default.
    d->set_all_values(newDefault, newMinimum, newMaximum);
}

double ViewSliderFloat::minimum() const
{
    // Numbers are stored as float, so a minimum written as 0.1 reads back as about 0.100000001.
    return d->shown(RangeField::Minimum);
}

void ViewSliderFloat::setMinimum(double number)
{
    // NaN stops here, before write_range() could hold it as a pending end of the range.
    if (!std::isnan(number))
        d->write_range(RangeField::Minimum, to_float(number));
}



double ViewSliderFloat::maximum() const
{
    return d->shown(RangeField::Maximum);
}

void ViewSliderFloat::setMaximum(double number)
{
    if (!std::isnan(number))
        d->write_range(RangeField::Maximum, to_float(number));
}



double ViewSliderFloat::defaultValue() const
{
    return d->shown(RangeField::Default);
}

void ViewSliderFloat::setDefaultValue(double number)
{
    if (!std::isnan(number))
        d->write_range(RangeField::Default, to_float(number));
}



void ViewSliderFloat::set_value(float v)
{
    d->set_value(v);
}

float ViewSliderFloat::get_value() const
{
    return d->value;
}

double ViewSliderFloat::value() const
{
    return d->shown_value();
}


void ViewSliderFloat::setValue(double v)
{
    d->write_value(to_float(v));
}

void ViewSliderFloat::user_changed(float v)
{
    d->user_changed(v);
}

void ViewSliderFloat::mousePressEvent(QMouseEvent* event)
{
    d->press(event);
}

void ViewSliderFloat::mouseMoveEvent(QMouseEvent* event)
{
    d->move(event);
}

void ViewSliderFloat::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);  // the parent still sees the release
    d->release(event);
}

void ViewSliderFloat::keyPressEvent(QKeyEvent* event)
{
    // Keys left unhandled reach QWidget, which ignores them and so lets the parent see them.
    if (!d->key(event))
        QWidget::keyPressEvent(event);
}

void ViewSliderFloat::wheelEvent(QWheelEvent* event)
{
    d->wheel(event);
}

QSize ViewSliderFloat::sizeHint() const
{
    return QSize(85, 11);
}

QSize ViewSliderFloat::minimumSizeHint() const
{
    return sizeHint();
}

void ViewSliderFloat::paintEvent(QPaintEvent*)
{
    d->paint();
}

void ViewSliderFloat::changeEvent(QEvent* event)
{
    // Disabling a parent widget arrives here too, as Qt passes the change down to its children.
    if (event->type() == QEvent::EnabledChange)
        d->enabled_changed();
    QWidget::changeEvent(event);
}
