#pragma once

#include <QSize>

class QKeyEvent;
class QPainter;
class QWheelEvent;
class QWidget;

// What the integer and the floating-point slider share: the fixed 74-pixel track, the knob, the
// mapping from a press position to a share of the range, and the keys and wheel that move them.
namespace SliderTrack {

// Share of the range (0 to 1) for a horizontal press position in widget coordinates.
float fraction_at(int x);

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

// The wheel moves a slider only while it has the keyboard focus, so that scrolling a page never
// changes a value under the pointer; otherwise the slider leaves the wheel to its parent. A slider
// that is a window of its own has no page around it and keeps the wheel.
bool owns_wheel(const QWidget* slider);

// Whole wheel notches, keeping the remainder of high-resolution wheels in `pending` (1/8 degree).
Move move_for_wheel(const QWheelEvent* event, int& pending);

}  // namespace SliderTrack
