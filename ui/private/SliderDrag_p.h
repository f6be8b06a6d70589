#pragma once

#include <optional>

class QMouseEvent;

// One left press-drag. The knob follows the pointer; while Shift is held it moves a tenth as fast,
// from where Shift was pressed, and the offset built up that way stays once Shift is let go.
class SliderDrag
{
public:
    // True for a left press, which starts a drag (not for another button pressed during one).
    bool press(const QMouseEvent* event, double value);
    // The position the knob follows: the pointer's own until Shift is used.
    float follow(const QMouseEvent* event);
    // For the release of the left button: whether the value differs from the one before the press.
    std::optional<bool> release(const QMouseEvent* event, double value);
    // Ends a drag, also one whose release will not come (the slider was disabled): whether the
    // value differs from the one before the press; nothing when no drag is under way.
    std::optional<bool> end(double value);

private:
    bool active = false;
    int lastX = 0;
    float position = 0;
    double valueBeforePress = 0;
};

