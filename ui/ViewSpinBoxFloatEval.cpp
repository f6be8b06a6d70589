/*
 * Puts a SpinBoxLogic<float> of the evaluating kind behind a widget that can be resized. Arrows,
 * drags and finished edits let logic update the value and then emit ViewSpinboxFloatEval_Changed
 * with the tag and the value; a click that resets emits ViewSpinboxFloatEval_ValueResetToDefault
 * instead. Both signals are connected to notify_value, the one place that emits valueChanged.
 * Range properties gather in logic until they form a complete set, which then goes through
 * set_all_values.
 */
#include "ViewSpinBoxFloatEval.h"

#include <QResizeEvent>

namespace {

const SpinBoxMessages messages{
    "ERREUR : ViewSpinBoxFloatEval : set all values : Min Value (%f) doit etre inferieure ou egale a maxvalue (%f)",
    "ERREUR : ViewSpinBoxFloatEval : set all values : Default value invalide (%f) (Min Val : %f : MaxVal : %f)",
    "ERREUR : ViewSpinBoxFloatEval : set_value : invalid value : %f (Min Value : %f ; Max Value : %f",
    "ERREUR : ViewSpinBoxFloatEval : set_to_default_value : Erreur setting default value (",
    nullptr,
};

}  // namespace

ViewSpinBoxFloatEval::ViewSpinBoxFloatEval(QWidget* parent, QRect geometry, float defaultValue, float minimum,
                                           float maximum)
    : QWidget(parent), logic(this, geometry, messages, SpinBoxKind::Evaluating)
{
    logic.parts.connect_to(this);
    // The lambda captures this, so it reads senderTag and the value when it runs; a tag assigned
    // after construction is the one sent.
    logic.connect_scrub(this, [this] { emit ViewSpinboxFloatEval_Changed(senderTag, logic.value); });
    set_all_values(defaultValue, minimum, maximum);
    // Comes after set_all_values because it primes the change notice with the value set there.
    finish_qt_setup();
}

void ViewSpinBoxFloatEval::set_all_values(float defaultValue, float minimum, float maximum)
{
    logic.set_all_values(defaultValue, minimum, maximum);
}

bool ViewSpinBoxFloatEval::set_value(float value)
{
    return logic.set_value(value);
}

bool ViewSpinBoxFloatEval::set_to_default_value()
{
    return logic.set_to_default_value();
}

void ViewSpinBoxFloatEval::refresh_display()
{
    logic.refresh_display();
}

float ViewSpinBoxFloatEval::get_value() const
{
    return logic.value;
}

void ViewSpinBoxFloatEval::set_blank_display(bool blank)
{
    logic.blankDisplay = blank;
    logic.refresh_display();
}

void ViewSpinBoxFloatEval::set_clear_on_click(bool clear)
{
    // Just stores the flag: the text now in the entry stays until a click acts on it.
    logic.clearOnClick = clear;
}

void ViewSpinBoxFloatEval::act_btn_up()
{
    logic.step_by(+1);
    emit ViewSpinboxFloatEval_Changed(senderTag, logic.value);
}

void ViewSpinBoxFloatEval::act_btn_down()
{
    logic.step_by(-1);
    emit ViewSpinboxFloatEval_Changed(senderTag, logic.value);
}

void ViewSpinBoxFloatEval::entry_end_edit()
{
    logic.end_evaluated_edit();
    // Sent after a failed evaluation too, then with the value that was kept, so receivers can't
    // take it as proof of a change.
    emit ViewSpinboxFloatEval_Changed(senderTag, logic.value);
}

void ViewSpinBoxFloatEval::ViewTextEntry_Clic(uint32_t, Qt::KeyboardModifiers flags)
{
    // True means the click reset the value. The signal carries just the tag, so a receiver that
    // wants the number calls get_value().
    if (logic.evaluated_entry_click(flags))
        emit ViewSpinboxFloatEval_ValueResetToDefault(senderTag);
}

void ViewSpinBoxFloatEval::mousePressEvent(QMouseEvent* event)
{
    if (logic.parts.press_asks_default(event))
        logic.set_to_default_value();
}

void ViewSpinBoxFloatEval::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Places the parts again for the new size, which is what lets this box stretch in a layout.
    logic.parts.place(event->size());
}

float ViewSpinBoxFloatEval::minimum_value() const
{
    return logic.shown_range(RangeField::Minimum);
}

float ViewSpinBoxFloatEval::maximum_value() const
{
    return logic.shown_range(RangeField::Maximum);
}

float ViewSpinBoxFloatEval::default_value() const
{
    return logic.shown_range(RangeField::Default);
}

void ViewSpinBoxFloatEval::set_minimum_value(float minimum)
{
    request_range(RangeField::Minimum, minimum);
}

void ViewSpinBoxFloatEval::set_maximum_value(float maximum)
{
    request_range(RangeField::Maximum, maximum);
}

void ViewSpinBoxFloatEval::set_default_value(float defaultValue)
{
    request_range(RangeField::Default, defaultValue);
}

void ViewSpinBoxFloatEval::request_range(RangeField which, float number)
{
    if (const auto range = logic.request_range(which, number)) {
        // Moves the value to the new default but reports nothing, so notify_value has to follow.
        set_all_values(range->defaultValue, range->minimum, range->maximum);
        notify_value();
    }
}

void ViewSpinBoxFloatEval::write_value(float value)
{
    // An exact comparison: writing the current value again ends here, before logic redraws or
    // reports anything.
    if (value == logic.value)
        return;
    set_value(value);
    notify_value();
}

void ViewSpinBoxFloatEval::notify_value()
{
    if (logic.valueNotice.moved(logic.value))
        emit valueChanged(logic.value);
}

void ViewSpinBoxFloatEval::finish_qt_setup()
{
    // The width may grow past the hint or shrink to the minimum, 80 pixels against a preferred
    // 150; the height stays at the hinted 25.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    logic.valueNotice.prime(logic.value);
    connect(this, &ViewSpinBoxFloatEval::ViewSpinboxFloatEval_Changed, this, &ViewSpinBoxFloatEval::notify_value);
    // A reset by click doesn't emit ViewSpinboxFloatEval_Changed, so without this second
    // connection valueChanged would miss it.
    connect(this, &ViewSpinBoxFloatEval::ViewSpinboxFloatEval_ValueResetToDefault, this, &ViewSpinBoxFloatEval::notify_value);
}

QSize ViewSpinBoxFloatEval::sizeHint() const
{
    // Entry, arrows and the error picture, as the resize layout places them.
    return QSize(150, 25);
}

QSize ViewSpinBoxFloatEval::minimumSizeHint() const
{
    return QSize(80, 25);
}
