#include "ViewSliderFloat.h"

#include "KeyboardFocus_p.h"
#include "SliderTrack_p.h"
#include "ToolkitAccessible.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
const SliderTrack::Messages messages{
    "Invalid max val ( %f (min ( %f)",
    "Warn default val (%f) < Min val ( (%f)",
    "Warn default val (%f) > Max val ( (%f)",
    "Warn val (%f) < Min val ( (%f)",
    "Warn val (%f) > Max val ( (%f)",
};
}  // namespace

ViewSliderFloat::ViewSliderFloat(QWidget* parent, QRect geometry, float minimumValue, float maximumValue,
                                 float defaultVal)
    : QWidget(parent), minimum(minimumValue), maximum(maximumValue), defaultValue(defaultVal)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::show_ring(this);
    SliderTrack::check_range(minimum, maximum, defaultValue, messages);
    value = defaultValue;
    update();
    finish_qt_setup();
}

void ViewSliderFloat::set_value(float v)
{
    value = SliderTrack::clamped(v, minimum, maximum, messages.valueBelowMin, messages.valueAboveMax);
    update();
    ToolkitAccessible::value_changed(this, value);
}

float ViewSliderFloat::get_value() const
{
    return value;
}

void ViewSliderFloat::user_changed(float v)
{
    set_value(v);
    emit act_mouse_slider();
    emit ViewSliderFloat_Changed(senderTag, value);
}

void ViewSliderFloat::mousePressEvent(QMouseEvent* event)
{
    if (const auto target = SliderTrack::press_target(event, minimum, maximum, defaultValue)) {
        if (drag.press(event, value))
            emit scrub_started();
        user_changed(*target);
    }
}

void ViewSliderFloat::mouseMoveEvent(QMouseEvent* event)
{
    if (const auto target = SliderTrack::drag_target(event, minimum, maximum, drag))
        user_changed(*target);
}

void ViewSliderFloat::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);  // the parent still sees the release
    if (const auto changed = drag.release(event, value))
        emit scrub_finished(*changed);
}

void ViewSliderFloat::keyPressEvent(QKeyEvent* event)
{
    const float range = maximum - minimum;
    const float smallStep = SliderTrack::fine_step(range / 100.0f, event->modifiers());
    const auto target = SliderTrack::key_target(event, value, minimum, maximum, smallStep, range / 10.0f);
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    user_changed(*target);
    event->accept();
}

void ViewSliderFloat::wheelEvent(QWheelEvent* event)
{
    if (const int notches = SliderTrack::wheel_notches(this, event, wheelPending))
        user_changed(SliderTrack::stepped(value, minimum, maximum,
                                          notches * SliderTrack::fine_step((maximum - minimum) / 100.0f, event->modifiers())));
}

void ViewSliderFloat::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SliderTrack::paint(painter, size(), SliderTrack::fraction_of(value, minimum, maximum));
}

void ViewSliderFloat::set_all_values(float newDefault, float newMinimum, float newMaximum)
{
    minimum = newMinimum;
    maximum = newMaximum;
    defaultValue = newDefault;
    SliderTrack::check_range(minimum, maximum, defaultValue, messages);
    value = defaultValue;
    update();
    ToolkitAccessible::value_changed(this, value);
    notify_value();
}

float ViewSliderFloat::minimum_value() const
{
    return rangeRequest.shown(applied_range(), RangeField::Minimum);
}

float ViewSliderFloat::maximum_value() const
{
    return rangeRequest.shown(applied_range(), RangeField::Maximum);
}

float ViewSliderFloat::default_value() const
{
    return rangeRequest.shown(applied_range(), RangeField::Default);
}

void ViewSliderFloat::set_minimum_value(float number)
{
    request_range(RangeField::Minimum, number);
}

void ViewSliderFloat::set_maximum_value(float number)
{
    request_range(RangeField::Maximum, number);
}

void ViewSliderFloat::set_default_value(float number)
{
    request_range(RangeField::Default, number);
}

void ViewSliderFloat::request_range(RangeField which, float number)
{
    if (const auto range = rangeRequest.write(applied_range(), which, number))
        set_all_values(range->defaultValue, range->minimum, range->maximum);
}

void ViewSliderFloat::write_value(float v)
{
    if (v == value)
        return;
    set_value(v);
    notify_value();
}

void ViewSliderFloat::notify_value()
{
    if (valueNotice.moved(value))
        emit valueChanged(value);
}

void ViewSliderFloat::finish_qt_setup()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    valueNotice.prime(value);
    connect(this, &ViewSliderFloat::ViewSliderFloat_Changed, this, &ViewSliderFloat::notify_value);
}

QSize ViewSliderFloat::sizeHint() const
{
    return QSize(85, 11);
}

QSize ViewSliderFloat::minimumSizeHint() const
{
    return sizeHint();
}
