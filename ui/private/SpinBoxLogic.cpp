/*
 * Keeps a spin box's number inside its range and its display in step with it. Arrow steps,
 * scrubbing, typed text and evaluated expressions each work out a candidate and hand it to
 * set_value(), which refuses what lies outside the range and otherwise stores it and calls
 * refresh_display(). That one method then brings the text, the error, the arrows and assistive
 * tools up to date. Where an evaluator exists, it holds the last expression and its errors between
 * edits, so steps and scrubs empty the expression first.
 */
#include "SpinBoxLogic_p.h"

#include "ExprEvaluate.h"
#include "SpinBoxKeys_p.h"
#include "ToolkitAccessible.h"

#include "ToolkitLog_p.h"
#include <type_traits>

// SpinBoxKeys becomes a child of the box, so it is not deleted here. Its callbacks capture this
// object: they may run only while it lives, or after SpinBoxKeys::freeze() has replaced them. The
// messages are held by reference and must outlive this object.
template <typename T>
SpinBoxLogic<T>::SpinBoxLogic(QWidget* box, QRect geometry, const SpinBoxMessages& boxMessages, SpinBoxKind kind)
    : parts(box, geometry, kind),
      evaluator(kind == SpinBoxKind::Evaluating ? new ExprEvaluate(box) : nullptr),
      messages(boxMessages)
{
    new SpinBoxKeys(
        box, parts, std::is_integral_v<T>,
        [this] { return SpinBoxKeys::Values{double(value), double(minimum), double(maximum)}; },
        [this, box] { make_scrub(box); });
}

// SpinBoxKeys calls this at most once, when the entry first meets the pointer or the focus. A
// report set by connect_scrub() before then is handed over here; one set later reaches the gesture
// from connect_scrub() itself.
template <typename T>
void SpinBoxLogic<T>::make_scrub(QWidget* box)
{
    scrub = new ScrubGesture(parts.entry, parts.entry, scrub_target(box), box);
    scrub->report_to(scrubReport);
}

template <typename T>
SpinBoxLogic<T>::~SpinBoxLogic()
{
    // Before the members its target reads are gone.
    delete scrub;
}

template <typename T>
ScrubGesture::Target SpinBoxLogic<T>::scrub_target(QWidget* box)
{
    ScrubGesture::Target target;
    // Nothing to scrub in an empty range, from a value the range refused, or in a plain box
    // that shows no value.
    target.can_scrub = [this] { return minimum < maximum && accepts(value) && !(blankDisplay && !evaluator); };
    target.value = [this] { return double(value); };
    target.limits = [this] { return ScrubGesture::Limits{double(minimum), double(maximum)}; };
    // Floats move by a twentieth of a step per pixel, whole numbers by a step per 4 pixels.
    target.rate = [] { return ScrubGesture::Rate{std::is_integral_v<T> ? step / 4.0 : step * 0.05, 10.0}; };
    // Cancelling puts back the text from before the edit; the refresh then replaces it with the
    // current value, where the drag starts.
    target.drop_edit = [this, box] {
        SpinBoxKeys::of(box)->cancel_edit();
        refresh_display();
    };
    target.apply = [this](double wanted) {
        if (evaluator) {
            // As an arrow step: the value is the scrubbed number, not the last expression.
            evaluator->set_expression(QString());
            clearOnClick = false;
        }
        // Clamped first, as set_value() would refuse and log a drag past the end instead of
        // stopping at the limit.
        set_value(clamped(T(wanted)));
    };
    target.wholeNumbers = std::is_integral_v<T>;
    return target;
}

template <typename T>
bool SpinBoxLogic<T>::set_all_values(T newDefault, T newMinimum, T newMaximum)
{
    // Written as "not ordered" so that a NaN bound is refused like a reversed range.
    if (!(newMinimum <= newMaximum)) {
        SpinBoxMessages::write(messages.minAboveMax, {double(newMinimum), double(newMaximum)});
        qCDebug(lcOstrevane, "Invalid default value");
        return false;
    }
    // The range is stored before the default is tested because accepts() reads these members. A
    // false result can therefore mean that the new range is already in force while the value and
    // the default are still the old ones.
    minimum = newMinimum;
    maximum = newMaximum;
    if (!accepts(newDefault)) {
        SpinBoxMessages::write(messages.defaultOutside, {double(newDefault), double(newMinimum), double(newMaximum)});
        qCDebug(lcOstrevane, "Invalid default value");
        return false;
    }
    defaultValue = newDefault;
    // Taking the default shows it; the display is refreshed here only if that was refused.
    if (!set_to_default_value())
        refresh_display();
    return true;
}

// A refused number leaves the value and the display as they were, so callers that must replace
// edited text refresh the display themselves.
template <typename T>
bool SpinBoxLogic<T>::set_value(T newValue)
{
    if (!accepts(newValue)) {
        SpinBoxMessages::write(messages.setValue, {double(newValue), double(minimum), double(maximum)});
        return false;
    }
    value = newValue;
    if (evaluator)
        blankDisplay = false;
    refresh_display();
    return true;
}

// Fails when the stored default lies outside the range, as it can after set_all_values() took a
// range but refused its default.
template <typename T>
bool SpinBoxLogic<T>::set_to_default_value()
{
    if (set_value(defaultValue))
        return true;
    if (evaluator)
        qCDebug(lcOstrevane) << messages.defaultFailed << defaultValue << ")";
    else
        SpinBoxMessages::write(messages.defaultFailed, {double(defaultValue)});
    return false;
}

template <typename T>
QString SpinBoxLogic<T>::value_text() const
{
    // Six digits hide the float's rounding error: 0.1f shows as 0.1, not 0.100000001.
    if constexpr (std::is_same_v<T, float>)
        return QString::number(value, 'g', 6);
    else
        return QString::number(value);
}

template <typename T>
void SpinBoxLogic<T>::refresh_display()
{
    parts.entry->set_text(blankDisplay ? QString() : value_text());
    if (evaluator && (evaluator->has_eval_error() || evaluator->has_range_error())) {
        const QString message = evaluator->error_message();
        parts.show_error(message);
        if (messages.tooltipLine)
            qCDebug(lcOstrevane) << messages.tooltipLine << message;
    } else {
        parts.hide_error();
    }
    parts.set_arrows(value > minimum, value < maximum);
    if (value != announced) {
        // Noted before the call, so a refresh set off by the announcement does not announce the
        // same value again.
        announced = value;
        ToolkitAccessible::value_changed(parts.entry->parentWidget(), double(value));
    }
}

template <typename T>
void SpinBoxLogic<T>::step_by(int direction)
{
    if (evaluator) {
        // Stepping starts from the value, not from the last expression or its error.
        evaluator->set_expression(QString());
        clearOnClick = false;
        refresh_display();
    }
    if constexpr (std::is_integral_v<T>) {
        // Worked out wide: one step past the 32-bit limits is refused, not wrapped round.
        const double target = double(value) + direction * double(step);
        if (accepts(target))
            set_value(T(target));
        else
            SpinBoxMessages::write(messages.setValue, {target, double(minimum), double(maximum)});
    } else {
        // A step past a limit is refused, not shortened: in a range of 0 to 1, stepping up from
        // 0.5 asks for 1.5 and the value stays 0.5.
        set_value(value + T(direction) * step);
    }
    // After a refused step set_value() has not refreshed, and this puts the value back in place of
    // any half-typed text.
    refresh_display();
}

// A NaN fails both comparisons and comes back unchanged; set_value() then refuses it.
template <typename T>
T SpinBoxLogic<T>::clamped(T number) const
{
    if (number < minimum)
        return minimum;
    if (number > maximum)
        return maximum;
    return number;
}

template <typename T>
void SpinBoxLogic<T>::end_typed_edit()
{
    if constexpr (std::is_same_v<T, float>)
        qCDebug(lcOstrevane, "entry_end_edit");
    const QString text = parts.entry->text();
    T newValue = defaultValue;
    if (!text.isEmpty()) {
        bool ok = false;
        T number = 0;
        if constexpr (std::is_same_v<T, float>) {
            // Accept a decimal comma as well as a point.
            QString decimalPoint = text;
            decimalPoint.replace(QLatin1Char(','), QLatin1Char('.'));
            qCDebug(lcOstrevane) << "str_to_float : " << text << ";" << decimalPoint;
            number = decimalPoint.toFloat(&ok);
        } else {
            // Whole numbers only, within 32 bits: "2.5" and "3000000000" both fail to parse and so
            // give the default, not the nearest limit.
            number = text.toInt(&ok, 10);
        }
        if (ok)
            newValue = clamped(number);
    }
    set_value(newValue);
    refresh_display();
    parts.entry->clearFocus();
}

template <typename T>
T SpinBoxLogic<T>::ranged_result() const
{
    if constexpr (std::is_same_v<T, float>)
        return evaluator->ranged_value_float(minimum, maximum, defaultValue);
    else
        return evaluator->ranged_value_int(minimum, maximum, defaultValue);
}

template <typename T>
void SpinBoxLogic<T>::end_evaluated_edit()
{
    evaluator->set_expression(parts.entry->text());
    clearOnClick = false;
    evaluator->evaluate();
    if (!evaluator->has_eval_error()) {
        // The evaluator is given the range only in this call, so has_range_error() is read after
        // it.
        const T result = ranged_result();
        if (evaluator->has_range_error())
            set_to_default_value();
        else
            set_value(result);
    }
    // An evaluation error skips set_value(), so this refresh is what shows the error, beside the
    // unchanged value. The failed expression stays in the evaluator, and the next click brings it
    // back for correction.
    refresh_display();
    parts.entry->clearFocus();
}

template <typename T>
bool SpinBoxLogic<T>::evaluated_entry_click(Qt::KeyboardModifiers flags)
{
    if (flags & Qt::AltModifier) {
        set_to_default_value();
        evaluator->set_expression(QString());
        return true;
    }
    // Focus comes before the new text: SpinBoxKeys notes the entry's text on FocusIn as what
    // Escape restores, which should be the displayed value, not the expression.
    parts.entry->set_focus();
    if (clearOnClick)
        parts.entry->set_text(QString());
    else if (!blankDisplay)
        parts.entry->set_text(evaluator->is_expression_empty() ? value_text() : evaluator->expression());
    return false;
}

// The header declares these two instantiations extern, so other units link to the ones made here.
// Another value type needs a line in both places.
template class SpinBoxLogic<float>;
template class SpinBoxLogic<int32_t>;
