#pragma once

#include "SliderDrag_p.h"
#include "SpinBoxMessages_p.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

class QKeyEvent;
class QPainter;
class QWheelEvent;
class QWidget;

// What the integer and the floating-point slider share: the fixed 74-pixel track, the knob, the
// mapping from a press position to a share of the range, and the keys and wheel that move them.
// The templates serve both value types (int32_t and float) on the slider's own range and value.
namespace SliderTrack {

// The configuration errors one slider class writes to the debug log, in its own words: each line
// receives the offending value, then the limit it crossed.
struct Messages
{
    const char* maxBelowMin;
    const char* defaultBelowMin;
    const char* defaultAboveMax;
    const char* valueBelowMin;
    const char* valueAboveMax;
};

// The value brought into the range; a value outside is logged with the line for its side.
template <typename T>
T clamped(T value, T minimum, T maximum, const char* belowMinimum, const char* aboveMaximum)
{
    if (value < minimum) {
        SpinBoxMessages::write(belowMinimum, {double(value), double(minimum)});
        return minimum;
    }
    if (value > maximum) {
        SpinBoxMessages::write(aboveMaximum, {double(value), double(maximum)});
        return maximum;
    }
    return value;
}

// A maximum below the minimum (or not comparable to it) becomes the minimum, and a default outside
// the range its nearest end; each correction is logged.
template <typename T>
void check_range(T minimum, T& maximum, T& defaultValue, const Messages& messages)
{
    if (!(maximum >= minimum)) {
        SpinBoxMessages::write(messages.maxBelowMin, {double(maximum), double(minimum)});
        maximum = minimum;
    }
    defaultValue = clamped(defaultValue, minimum, maximum, messages.defaultBelowMin, messages.defaultAboveMax);
}

// Share of the range (0 to 1) for a horizontal press position in widget coordinates.
float fraction_at(float x);

// The value under a horizontal press position; whole-number sliders round to the nearest.
template <typename T>
T value_at(float x, T minimum, T maximum)
{
    const float f = fraction_at(x);
    if (f <= 0.0f)
        return minimum;
    if (f >= 1.0f)
        return maximum;
    // In float, as the range may not fit a 32-bit difference.
    const float span = static_cast<float>(maximum) - static_cast<float>(minimum);
    if (!std::isfinite(span))  // ends near float's largest: the span only fits a double
        return static_cast<T>((double(maximum) - double(minimum)) * f + double(minimum));
    const float v = span * f + static_cast<float>(minimum);
    if constexpr (std::is_integral_v<T>) {
        // The clamp keeps the conversion defined.
        return static_cast<T>(std::clamp<double>(std::roundf(v), minimum, maximum));
    } else {
        return v;
    }
}

// The value a left press asks for: the default with Ctrl, otherwise the value under the pointer.
// Nothing for a press without the left button.
template <typename T>
std::optional<T> press_target(const QMouseEvent* event, T minimum, T maximum, T defaultValue)
{
    if (!(event->buttons() & Qt::LeftButton))
        return std::nullopt;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        return defaultValue;
    return value_at(static_cast<int>(event->position().x()), minimum, maximum);
}

using Drag = SliderDrag;

// The value a drag with the left button asks for; nothing for any other drag.
template <typename T>
std::optional<T> drag_target(const QMouseEvent* event, T minimum, T maximum, Drag& drag)
{
    if (!(event->buttons() & Qt::LeftButton))
        return std::nullopt;
    return value_at(drag.follow(event), minimum, maximum);
}

// Share of the range (0 to 1) the value stands at; an empty range draws an empty track rather
// than dividing by zero.
template <typename T>
float fraction_of(T value, T minimum, T maximum)
{
    if (maximum == minimum)
        return 0.0f;
    const float span = static_cast<float>(maximum) - static_cast<float>(minimum);
    if (!std::isfinite(span))  // ends near float's largest: the span only fits a double
        return static_cast<float>((double(value) - double(minimum)) / (double(maximum) - double(minimum)));
    return (static_cast<float>(value) - static_cast<float>(minimum)) / span;
}

// The value moved by `delta` and clamped to the range. `Step` holds the sum without overflow:
// int64_t for whole numbers, float for floats.
template <typename T, typename Step>
T stepped(T value, T minimum, T maximum, Step delta)
{
    return static_cast<T>(std::clamp<Step>(Step(value) + delta, minimum, maximum));
}

// Paints the track, its filled part and the knob for a share of the range in a widget of this size.
void paint(QPainter& painter, QSize widgetSize, float fraction);

// A keyboard or wheel move, in units of the slider's own small and large steps.
struct Move
{
    enum Kind { None, Steps, ToMinimum, ToMaximum };
    Kind kind = None;
    int smallSteps = 0;  // Left/Right and wheel notches
    int largeSteps = 0;  // Page Up/Down
};

Move move_for_key(const QKeyEvent* event);

// The value a key moves the slider to: Left/Right by `smallStep`, Page Down/Up by `largeStep`,
// Home and End to the ends of the range. Nothing for a key that is not a slider's.
template <typename T, typename Step>
std::optional<T> key_target(const QKeyEvent* event, T value, T minimum, T maximum, Step smallStep, Step largeStep)
{
    const Move move = move_for_key(event);
    switch (move.kind) {
    case Move::None:
        return std::nullopt;
    case Move::ToMinimum:
        return minimum;
    case Move::ToMaximum:
        return maximum;
    case Move::Steps:
        break;
    }
    return stepped(value, minimum, maximum, move.smallSteps * smallStep + move.largeSteps * largeStep);
}

// The wheel moves a slider only while it has the keyboard focus, so that scrolling a page never
// changes a value under the pointer; otherwise the slider leaves the wheel to its parent. A slider
// that is a window of its own has no page around it and keeps the wheel.
bool owns_wheel(const QWidget* slider);

// Whole wheel notches, keeping the remainder of high-resolution wheels in `pending` (1/8 degree).
Move move_for_wheel(const QWheelEvent* event, int& pending);

// The whole notches a wheel event moves a slider by, accepting the event; 0 when there is no whole
// notch yet, or when the slider does not own the wheel, in which case the event goes to the parent.
int wheel_notches(const QWidget* slider, QWheelEvent* event, int& pending);

// A key or wheel step, a tenth of it while Shift is held; whole-number steps stay at least one.
template <typename Step>
Step fine_step(Step step, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::ShiftModifier))
        return step;
    if constexpr (std::is_integral_v<Step>)
        return std::max<Step>(1, step / 10);
    else
        return step / 10;
}

}  // namespace SliderTrack
