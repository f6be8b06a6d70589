#include "ViewSlider.h"

#include "KeyboardFocus.h"
#include "SliderTrack.h"
#include "ToolkitAccessible.h"
#include "ToolkitMotion.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

ViewSlider::ViewSlider(QWidget* parent, QRect geometry, int32_t minimumValue, int32_t maximumValue,
                       int32_t defaultVal)
    : QWidget(parent), minimum(minimumValue), maximum(maximumValue), defaultValue(defaultVal)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::show_ring(this);
    if (maximum < minimum) {
        qDebug("Invalid max val ( %ld (min ( %ld)", static_cast<long>(maximum), static_cast<long>(minimum));
        maximum = minimum;
    }
    if (defaultValue < minimum) {
        qDebug("Warn default val (%ld) < Min val ( (%ld)", static_cast<long>(defaultValue), static_cast<long>(minimum));
        defaultValue = minimum;
    } else if (defaultValue > maximum) {
        qDebug("Warn default val (%ld) > Max val ( (%ld)", static_cast<long>(defaultValue), static_cast<long>(maximum));
        defaultValue = maximum;
    }
    value = defaultValue;
    update();
}

void ViewSlider::set_value(int32_t v)
{
    if (v < minimum) {
        qDebug("Warn val (%ld) < Min val ( (%ld)", static_cast<long>(v), static_cast<long>(minimum));
        v = minimum;
    } else if (v > maximum) {
        qDebug("Warn val (%ld) > Max val ( (%ld)", static_cast<long>(v), static_cast<long>(maximum));
        v = maximum;
    }
    value = v;
    update();
    ToolkitAccessible::value_changed(this, value);
}

int32_t ViewSlider::get_value() const
{
    return value;
}

int32_t ViewSlider::value_at(int x) const
{
    const float f = SliderTrack::fraction_at(x);
    if (f <= 0.0f)
        return minimum;
    if (f >= 1.0f)
        return maximum;
    // In float, as the range may not fit a 32-bit difference; the clamp keeps the conversion defined.
    const float v = std::roundf((static_cast<float>(maximum) - static_cast<float>(minimum)) * f +
                                static_cast<float>(minimum));
    return static_cast<int32_t>(std::clamp<double>(v, minimum, maximum));
}

float ViewSlider::fraction() const
{
    // An empty range draws an empty track rather than dividing by zero.
    if (maximum == minimum)
        return 0.0f;
    return (static_cast<float>(value) - static_cast<float>(minimum)) /
           (static_cast<float>(maximum) - static_cast<float>(minimum));
}

void ViewSlider::user_changed(int32_t v)
{
    set_value(v);
    emit act_mouse_slider();
    emit ViewSlider_Changed(senderTag, static_cast<uint32_t>(value));
}

void ViewSlider::mousePressEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        user_changed(defaultValue);
    else
        user_changed(value_at(static_cast<int>(event->position().x())));
}

void ViewSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    user_changed(value_at(static_cast<int>(event->position().x())));
}

void ViewSlider::move_by(int64_t delta)
{
    const int64_t target = std::clamp<int64_t>(int64_t(value) + delta, minimum, maximum);
    user_changed(static_cast<int32_t>(target));
}

void ViewSlider::keyPressEvent(QKeyEvent* event)
{
    const SliderTrack::Move move = SliderTrack::move_for_key(event);
    const int64_t largeStep = std::max<int64_t>(1, (int64_t(maximum) - int64_t(minimum)) / 10);
    switch (move.kind) {
    case SliderTrack::Move::None:
        QWidget::keyPressEvent(event);
        return;
    case SliderTrack::Move::Steps:
        move_by(move.smallSteps + move.largeSteps * largeStep);
        break;
    case SliderTrack::Move::ToMinimum:
        user_changed(minimum);
        break;
    case SliderTrack::Move::ToMaximum:
        user_changed(maximum);
        break;
    }
    event->accept();
}

void ViewSlider::wheelEvent(QWheelEvent* event)
{
    if (!SliderTrack::owns_wheel(this)) {
        event->ignore();
        return;
    }
    const SliderTrack::Move move = SliderTrack::move_for_wheel(event, wheelPending);
    if (move.kind == SliderTrack::Move::Steps)
        move_by(move.smallSteps);
    event->accept();
}

void ViewSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SliderTrack::paint(painter, size(), fraction());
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
