#pragma once

#include "ChangeNotice_p.h"
#include "RangeRequest_p.h"
#include "SliderDrag_p.h"

#include <cstdint>
#include <optional>
#include <type_traits>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class ViewSlider;
class ViewSliderFloat;

// The state and behaviour of both sliders, for int32_t (ViewSlider) and float (ViewSliderFloat):
// range, value, the press/drag/key/wheel gestures, painting, and the Qt property plumbing. The
// public classes forward to it; only the names of their signals differ.
template <typename T>
class SliderPrivate
{
public:
    using Widget = std::conditional_t<std::is_integral_v<T>, ViewSlider, ViewSliderFloat>;

    // The constructor's checks and messages; the value starts at the default.
    SliderPrivate(Widget* q, T minimum, T maximum, T defaultValue);

    // The toolkit's calls.
    void set_value(T v);
    void user_changed(T v);
    void set_all_values(T newDefault, T newMinimum, T newMaximum);

    // Qt properties. Minimum, maximum and default may be written one at a time, in any order, and
    // the value before them: each is held until the others allow it, and reads back as written.
    T shown(RangeField which) const;
    T shown_value() const;
    void write_range(RangeField which, T number);
    void write_value(T v);

    // Events; key() is false for a key the slider leaves to its parent.
    void press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    bool key(QKeyEvent* event);
    void wheel(QWheelEvent* event);
    void paint();
    // Qt's enabled flag changed: a disabled slider ends its drag and is drawn dimmed.
    void enabled_changed();

    Widget* const q;
    T minimum;
    T maximum;
    T defaultValue;
    T value;

private:
    using Range = RangeRequest<T>;
    typename Range::Values applied_range() const { return {minimum, maximum, defaultValue}; }
    void apply_range(const typename Range::Values& range);
    void notify();

    int wheelPending = 0;
    Range rangeRequest;
    // A value written through the property: kept while the range does not hold it, and taken
    // again when a later range write does, so that a form's value survives its range coming after.
    std::optional<T> wanted;
    ChangeNotice<T> valueNotice;
    ChangeNotice<T> minimumNotice;
    ChangeNotice<T> maximumNotice;
    ChangeNotice<T> defaultNotice;
    SliderDrag drag;
};

extern template class SliderPrivate<int32_t>;
extern template class SliderPrivate<float>;
