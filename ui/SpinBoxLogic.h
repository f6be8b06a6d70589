#pragma once

#include "SpinBoxMessages.h"
#include "SpinBoxParts.h"

#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;

// What the spin boxes share, for one value type (float or int32_t): the range, default and value
// with their checks and log lines, the display, the arrow steps and the end of a typed edit. The
// widgets forward to it and emit their own signals.
template <typename T>
class SpinBoxLogic
{
public:
    SpinBoxLogic(QWidget* box, QRect geometry, const SpinBoxMessages& messages, SpinBoxParts::ErrorPicture picture);

    SpinBoxParts parts;

    // Stored only once checked; until then the widget holds these.
    T minimum = 0;
    T maximum = 1;
    T defaultValue = 0;
    T value = 0;
    static constexpr T step = 1;
    bool blankDisplay = false;

    // Checks and stores the range and the default; true when the default was stored, in which
    // case the value is the default and the display is refreshed.
    bool set_all_values(T newDefault, T newMinimum, T newMaximum);
    bool set_value(T newValue);
    bool set_to_default_value();
    void refresh_display();
    QString value_text() const;

    // One step up (+1) or down (-1); a step that would leave the range is refused and logged.
    void step_by(int direction);

    // The end of an edit of a plain number: an empty or unreadable text gives the default, a
    // number is clamped to the range.
    void end_typed_edit();

private:
    bool accepts(double candidate) const { return minimum <= candidate && candidate <= maximum; }
    T clamped(T number) const;

    const SpinBoxMessages& messages;
};

extern template class SpinBoxLogic<float>;
extern template class SpinBoxLogic<int32_t>;
