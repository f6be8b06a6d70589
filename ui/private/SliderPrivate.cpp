#include "SliderPrivate_p.h"

#include "SliderTrack_p.h"
#include "ToolkitAccessible.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

template <typename T>
const SliderTrack::Messages& messages();

template <>
const SliderTrack::Messages& messages<int32_t>()
{
    static const SliderTrack::Messages lines{
        "Invalid max val ( %ld (min ( %ld)",
        "Warn default val (%ld) < Min val ( (%ld)",
        "Warn default val (%ld) > Max val ( (%ld)",
        "Warn val (%ld) < Min val ( (%ld)",
        "Warn val (%ld) > Max val ( (%ld)",
    };
    return lines;
}

template <>
const SliderTrack::Messages& messages<float>()
{
    static const SliderTrack::Messages lines{
        "Invalid max val ( %f (min ( %f)",
        "Warn default val (%f) < Min val ( (%f)",
        "Warn default val (%f) > Max val ( (%f)",
        "Warn val (%f) < Min val ( (%f)",
        "Warn val (%f) > Max val ( (%f)",
    };
    return lines;
}

void report(ViewSlider* slider, int32_t value)
{
    emit slider->ViewSlider_Changed(slider->senderTag, static_cast<uint32_t>(value));
}

void report(ViewSliderFloat* slider, float value)
{
    emit slider->ViewSliderFloat_Changed(slider->senderTag, value);
}

// A share of a float range; for ends near float's largest, whose span float cannot hold, taken
// from each end apart.
float span_part(float minimum, float maximum, float parts)
{
    const float span = maximum - minimum;
    return std::isfinite(span) ? span / parts : maximum / parts - minimum / parts;
}

// Arrow keys and wheel notches: 1 for whole numbers, a hundredth of the range for floats; a tenth
// of that with Shift. The step's type holds value + step without overflow.
template <typename T>
auto small_step(T minimum, T maximum, Qt::KeyboardModifiers modifiers)
{
    if constexpr (std::is_integral_v<T>)
        return SliderTrack::fine_step(int64_t(1), modifiers);
    else
        return SliderTrack::fine_step(span_part(minimum, maximum, 100.0f), modifiers);
}

// Page Up/Down: a tenth of the range, at least 1 for whole numbers.
template <typename T>
auto large_step(T minimum, T maximum)
{
    if constexpr (std::is_integral_v<T>)
        return std::max<int64_t>(1, (int64_t(maximum) - int64_t(minimum)) / 10);
    else
        return span_part(minimum, maximum, 10.0f);
}

// Into the range without a message: a property write outside it is held, not an error.
template <typename T>
T quietly_clamped(T value, T minimum, T maximum)
{
    return std::clamp(value, minimum, maximum);
}

template <typename T>
bool is_nan(T value)
{
    if constexpr (std::is_integral_v<T>)
        return false;
    else
        return std::isnan(value);
}

}  // namespace

template <typename T>
SliderPrivate<T>::SliderPrivate(Widget* widget, T minimumValue, T maximumValue, T defaultVal)
    : q(widget), minimum(minimumValue), maximum(maximumValue), defaultValue(defaultVal)
{
    SliderTrack::check_range(minimum, maximum, defaultValue, messages<T>());
    value = defaultValue;
    valueNotice.prime(value);
    minimumNotice.prime(minimum);
    maximumNotice.prime(maximum);
    defaultNotice.prime(defaultValue);
}

template <typename T>
void SliderPrivate<T>::set_value(T v)
{
    wanted.reset();
    value = SliderTrack::clamped(v, minimum, maximum, messages<T>().valueBelowMin, messages<T>().valueAboveMax);
    q->update();
    ToolkitAccessible::value_changed(q, value);
}

template <typename T>
void SliderPrivate<T>::user_changed(T v)
{
    set_value(v);
    emit q->act_mouse_slider();
    // The Qt-style signal first, as it always came before the owner's own slots saw the change.
    notify();
    report(q, value);
}

template <typename T>
void SliderPrivate<T>::set_all_values(T newDefault, T newMinimum, T newMaximum)
{
    wanted.reset();
    minimum = newMinimum;
    maximum = newMaximum;
    defaultValue = newDefault;
    SliderTrack::check_range(minimum, maximum, defaultValue, messages<T>());
    value = defaultValue;
    q->update();
    ToolkitAccessible::value_changed(q, value);
    notify();
}

template <typename T>
T SliderPrivate<T>::shown(RangeField which) const
{
    return rangeRequest.shown(applied_range(), which);
}

template <typename T>
T SliderPrivate<T>::shown_value() const
{
    return wanted.value_or(value);
}

template <typename T>
void SliderPrivate<T>::write_range(RangeField which, T number)
{
    if (const auto range = rangeRequest.write(applied_range(), which, number))
        apply_range(*range);
    else
        notify();  // held, or back to the applied range: what the properties read may have moved
}

template <typename T>
void SliderPrivate<T>::apply_range(const typename Range::Values& range)
{
    // Ordered already, so the checks find nothing to log.
    minimum = range.minimum;
    maximum = range.maximum;
    defaultValue = range.defaultValue;
    value = wanted ? quietly_clamped(*wanted, minimum, maximum) : defaultValue;
    q->update();
    ToolkitAccessible::value_changed(q, value);
    notify();
}

template <typename T>
void SliderPrivate<T>::write_value(T v)
{
    if (is_nan(v) || v == shown_value())
        return;
    wanted = v;
    const T shownBefore = value;
    value = quietly_clamped(v, minimum, maximum);
    if (value != shownBefore) {
        q->update();
        ToolkitAccessible::value_changed(q, value);
    }
    notify();
}

template <typename T>
void SliderPrivate<T>::notify()
{
    const T lowest = shown(RangeField::Minimum);
    const T highest = shown(RangeField::Maximum);
    const T reset = shown(RangeField::Default);
    if (minimumNotice.moved(lowest))
        emit q->minimumChanged(lowest);
    if (maximumNotice.moved(highest))
        emit q->maximumChanged(highest);
    if (defaultNotice.moved(reset))
        emit q->defaultValueChanged(reset);
    if (valueNotice.moved(shown_value()))
        emit q->valueChanged(shown_value());
}

template <typename T>
void SliderPrivate<T>::press(QMouseEvent* event)
{
    if (const auto target = SliderTrack::press_target(event, minimum, maximum, defaultValue)) {
        if (drag.press(event, value))
            emit q->scrub_started();
        user_changed(*target);
    }
}

template <typename T>
void SliderPrivate<T>::move(QMouseEvent* event)
{
    if (const auto target = SliderTrack::drag_target(event, minimum, maximum, drag))
        user_changed(*target);
}

template <typename T>
void SliderPrivate<T>::release(QMouseEvent* event)
{
    if (const auto changed = drag.release(event, value))
        emit q->scrub_finished(*changed);
}

template <typename T>
bool SliderPrivate<T>::key(QKeyEvent* event)
{
    const auto target = SliderTrack::key_target(event, value, minimum, maximum,
                                                small_step(minimum, maximum, event->modifiers()),
                                                large_step(minimum, maximum));
    if (!target)
        return false;
    user_changed(*target);
    event->accept();
    return true;
}

template <typename T>
void SliderPrivate<T>::wheel(QWheelEvent* event)
{
    if (const int notches = SliderTrack::wheel_notches(q, event, wheelPending))
        user_changed(SliderTrack::stepped(value, minimum, maximum,
                                          notches * small_step(minimum, maximum, event->modifiers())));
}

template <typename T>
void SliderPrivate<T>::paint()
{
    QPainter painter(q);
    // Disabled by Qt (or a disabled parent): the dimmed look of fade_disabled.
    if (!q->isEnabled())
        painter.setOpacity(0.6);
    SliderTrack::paint(painter, q->size(), SliderTrack::fraction_of(value, minimum, maximum));
}

template <typename T>
void SliderPrivate<T>::enabled_changed()
{
    // A disabled widget sees no release: the gesture ends here, still one undo step.
    if (!q->isEnabled())
        if (const auto changed = drag.end(value))
            emit q->scrub_finished(*changed);
    q->update();
}

template class SliderPrivate<int32_t>;
template class SliderPrivate<float>;
