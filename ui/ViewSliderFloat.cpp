#include "ViewSliderFloat.h"

#include "KeyboardFocus.h"
#include "SliderTrack.h"
#include "ToolkitAccessible.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

ViewSliderFloat::ViewSliderFloat(QWidget* parent, QRect geometry, float minimumValue, float maximumValue,
                                 float defaultVal)
    : QWidget(parent), minimum(minimumValue), maximum(maximumValue), defaultValue(defaultVal)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::show_ring(this);
    if (!(maximum >= minimum)) {
        qDebug("Invalid max val ( %f (min ( %f)", static_cast<double>(maximum), static_cast<double>(minimum));
        maximum = minimum;
    }
    if (defaultValue < minimum) {
        qDebug("Warn default val (%f) < Min val ( (%f)", static_cast<double>(defaultValue),
               static_cast<double>(minimum));
        defaultValue = minimum;
    } else if (defaultValue > maximum) {
        qDebug("Warn default val (%f) > Max val ( (%f)", static_cast<double>(defaultValue),
               static_cast<double>(maximum));
        defaultValue = maximum;
    }
    value = defaultValue;
    update();
}

void ViewSliderFloat::set_value(float v)
{
    if (v < minimum) {
        qDebug("Warn val (%f) < Min val ( (%f)", static_cast<double>(v), static_cast<double>(minimum));
        v = minimum;
    } else if (v > maximum) {
        qDebug("Warn val (%f) > Max val ( (%f)", static_cast<double>(v), static_cast<double>(maximum));
        v = maximum;
    }
    value = v;
    update();
    ToolkitAccessible::value_changed(this, value);
}

float ViewSliderFloat::get_value() const
{
    return value;
}

float ViewSliderFloat::value_at(int x) const
{
    const float f = SliderTrack::fraction_at(x);
    if (f <= 0.0f)
        return minimum;
    if (f >= 1.0f)
        return maximum;
    return (maximum - minimum) * f + minimum;
}

float ViewSliderFloat::fraction() const
{
    // An empty range draws an empty track rather than dividing by zero.
    if (maximum == minimum)
        return 0.0f;
    return (value - minimum) / (maximum - minimum);
}

void ViewSliderFloat::user_changed(float v)
{
    set_value(v);
    emit act_mouse_slider();
    emit ViewSliderFloat_Changed(senderTag, value);
}

void ViewSliderFloat::mousePressEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        user_changed(defaultValue);
    else
        user_changed(value_at(static_cast<int>(event->position().x())));
}

void ViewSliderFloat::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    user_changed(value_at(static_cast<int>(event->position().x())));
}

void ViewSliderFloat::move_by(float delta)
{
    user_changed(std::clamp(value + delta, minimum, maximum));
}

void ViewSliderFloat::keyPressEvent(QKeyEvent* event)
{
    const SliderTrack::Move move = SliderTrack::move_for_key(event);
    const float range = maximum - minimum;
    switch (move.kind) {
    case SliderTrack::Move::None:
        QWidget::keyPressEvent(event);
        return;
    case SliderTrack::Move::Steps:
        move_by(move.smallSteps * range / 100.0f + move.largeSteps * range / 10.0f);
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

void ViewSliderFloat::wheelEvent(QWheelEvent* event)
{
    if (!SliderTrack::owns_wheel(this)) {
        event->ignore();
        return;
    }
    const SliderTrack::Move move = SliderTrack::move_for_wheel(event, wheelPending);
    if (move.kind == SliderTrack::Move::Steps)
        move_by(move.smallSteps * (maximum - minimum) / 100.0f);
    event->accept();
}

void ViewSliderFloat::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SliderTrack::paint(painter, size(), fraction());
}
