/*
 * Sums pointer steps from the press into a knob position, and at the end compares the value with
 * the one saved at the press.
 */
#include "SliderDrag_p.h"

#include <QMouseEvent>

bool SliderDrag::press(const QMouseEvent* event, double value)
{
    if (event->button() != Qt::LeftButton)
        return false;
    active = true;
    lastX = static_cast<int>(event->position().x());
    position = static_cast<float>(lastX);
    valueBeforePress = value;
    return true;
}

float SliderDrag::follow(const QMouseEvent* event)
{
    const int x = static_cast<int>(event->position().x());
    if (!active) {
        // A drag whose press this slider did not see follows the pointer.
        return static_cast<float>(x);
    }
    const float share = (event->modifiers() & Qt::ShiftModifier) ? 0.1f : 1.0f;
    // With Shift, a move from 100 to 110 adds 1, giving 101 rather than 110.
    position += static_cast<float>(x - lastX) * share;
    lastX = x;
    return position;
}

std::optional<bool> SliderDrag::release(const QMouseEvent* event, double value)
{
    if (event->button() != Qt::LeftButton)
        return std::nullopt;
    return end(value);
}

std::optional<bool> SliderDrag::end(double value)
{
    if (!active)
        return std::nullopt;
    // Once cleared, a release arriving after end() yields nothing, so one drag finishes once.
    active = false;
    return value != valueBeforePress;
}
