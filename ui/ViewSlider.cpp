#include "ViewSlider.h"

#include "KeyboardFocus_p.h"
#include "SliderTrack_p.h"
#include "ToolkitAccessible.h"
#include "ToolkitMotion.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <algorithm>
#include <limits>

namespace {
const SliderTrack::Messages messages{
    "Invalid max val ( %ld (min ( %ld)",
    "Warn default val (%ld) < Min val ( (%ld)",
    "Warn default val (%ld) > Max val ( (%ld)",
    "Warn val (%ld) < Min val ( (%ld)",
    "Warn val (%ld) > Max val ( (%ld)",
};
}  // namespace

ViewSlider::ViewSlider(QWidget* parent, QRect geometry, int32_t minimumValue, int32_t maximumValue,
                       int32_t defaultVal)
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

void ViewSlider::set_value(int32_t v)
{
    value = SliderTrack::clamped(v, minimum, maximum, messages.valueBelowMin, messages.valueAboveMax);
    update();
    ToolkitAccessible::value_changed(this, value);
}

int32_t ViewSlider::get_value() const
{
    return value;
}

void ViewSlider::user_changed(int32_t v)
{
    set_value(v);
    emit act_mouse_slider();
    emit ViewSlider_Changed(senderTag, static_cast<uint32_t>(value));
}

void ViewSlider::mousePressEvent(QMouseEvent* event)
{
    if (const auto target = SliderTrack::press_target(event, minimum, maximum, defaultValue)) {
        if (drag.press(event, value))
            emit scrub_started();
        user_changed(*target);
    }
}

void ViewSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (const auto target = SliderTrack::drag_target(event, minimum, maximum, drag))
        user_changed(*target);
}

void ViewSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);  // the parent still sees the release
    if (const auto changed = drag.release(event, value))
        emit scrub_finished(*changed);
}

void ViewSlider::keyPressEvent(QKeyEvent* event)
{
    const int64_t largeStep = std::max<int64_t>(1, (int64_t(maximum) - int64_t(minimum)) / 10);
    const int64_t smallStep = SliderTrack::fine_step(int64_t(1), event->modifiers());
    const auto target = SliderTrack::key_target(event, value, minimum, maximum, smallStep, largeStep);
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    user_changed(*target);
    event->accept();
}

void ViewSlider::wheelEvent(QWheelEvent* event)
{
    if (const int notches = SliderTrack::wheel_notches(this, event, wheelPending))
        user_changed(SliderTrack::stepped(value, minimum, maximum,
                                          notches * SliderTrack::fine_step(int64_t(1), event->modifiers())));
}

void ViewSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SliderTrack::paint(painter, size(), SliderTrack::fraction_of(value, minimum, maximum));
}

void ViewSlider::fade_disabled(float durationMs)
{
    fade_to(0.6, durationMs);
}

void ViewSlider::fade_enabled(float durationMs)
{
    fade_to(1.0, durationMs);
}

void ViewSlider::fade_to(double opacity, float durationMs)
{
    auto* effect = new QGraphicsOpacityEffect(this);
    // A new effect starts at 0.7; every fade is meant to start from full opacity.
    effect->setOpacity(1.0);
    setGraphicsEffect(effect);

    const int wholeMs = durationMs > 0.0f
                            ? static_cast<int>(std::min<float>(durationMs, std::numeric_limits<int>::max() / 2))
                            : 0;
    if (wholeMs == 0) {
        effect->setOpacity(opacity);
        return;
    }
    auto* animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(wholeMs);
    animation->setStartValue(effect->opacity());
    animation->setEndValue(opacity);
    ToolkitMotion::start(animation);
}

void ViewSlider::set_all_values(int32_t newDefault, int32_t newMinimum, int32_t newMaximum)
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

int32_t ViewSlider::minimum_value() const
{
    return rangeRequest.shown(applied_range(), RangeField::Minimum);
}

int32_t ViewSlider::maximum_value() const
{
    return rangeRequest.shown(applied_range(), RangeField::Maximum);
}

int32_t ViewSlider::default_value() const
{
    return rangeRequest.shown(applied_range(), RangeField::Default);
}

void ViewSlider::set_minimum_value(int32_t number)
{
    request_range(RangeField::Minimum, number);
}

void ViewSlider::set_maximum_value(int32_t number)
{
    request_range(RangeField::Maximum, number);
}

void ViewSlider::set_default_value(int32_t number)
{
    request_range(RangeField::Default, number);
}

void ViewSlider::request_range(RangeField which, int32_t number)
{
    if (const auto range = rangeRequest.write(applied_range(), which, number))
        set_all_values(range->defaultValue, range->minimum, range->maximum);
}

void ViewSlider::write_value(int32_t v)
{
    if (v == value)
        return;
    set_value(v);
    notify_value();
}

void ViewSlider::notify_value()
{
    if (valueNotice.moved(value))
        emit valueChanged(value);
}

void ViewSlider::finish_qt_setup()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    valueNotice.prime(value);
    connect(this, &ViewSlider::ViewSlider_Changed, this, &ViewSlider::notify_value);
}

QSize ViewSlider::sizeHint() const
{
    return QSize(85, 11);
}

QSize ViewSlider::minimumSizeHint() const
{
    return sizeHint();
}
