/*
 * Wraps a SpinBoxLogic<int32_t> in a widget and keeps an integer validator on the entry in step
 * with the accepted range. Arrow slots, drags and finished edits change the value through logic
 * and then emit act_spinbox_value_changed, whose connection to notify_value produces valueChanged.
 * set_value and set_all_values don't call notify_value, so the property writers do so after them.
 */
#include "ViewSpinBoxInt.h"

#include <QIntValidator>

namespace {

const SpinBoxMessages messages{
    "ERREUR : ViewSpinBoxInt : set all values : Min Value (%ld) doit etre inferieure ou egale a maxvalue (%ld)",
    "ERREUR : ViewSpinBoxInt : set all values : Default valeu invalide (%ld) (Min Val : %ld : MaxVal : %ld)",
    "ERREUR : ViewSpinBoxInt : set_value : invalid value : %ld (Min Value : %ld ; Max Value : %ld",
    "ERREUR : ViewSpinBoxInt : set_to_default_value : Erreur setting default value (%ld)",
    nullptr,
};

}  // namespace

ViewSpinBoxInt::ViewSpinBoxInt(QWidget* parent, QRect geometry, int32_t defaultValue, int32_t minimum, int32_t maximum)
    : QWidget(parent), logic(this, geometry, messages, SpinBoxKind::Plain)
{
    logic.parts.connect_to(this);
    logic.connect_scrub(this, [this] { emit act_spinbox_value_changed(); });
    // Also creates the entry's validator if the range is accepted, and sets the value that
    // finish_qt_setup then primes the change notice with.
    set_all_values(defaultValue, minimum, maximum);
    finish_qt_setup();
}

void ViewSpinBoxInt::set_all_values(int32_t defaultValue, int32_t minimum, int32_t maximum)
{
    // A refused range must not reach the validator, or the entry would accept numbers by other
    // limits than logic applies.
    if (!logic.set_all_values(defaultValue, minimum, maximum))
        return;
    // Created once, on the first accepted range, and owned by this widget; later calls adjust the
    // same object, so the entry needs no new validator.
    if (!validator) {
        validator = new QIntValidator(this);
        logic.parts.entry->setValidator(validator);
    }
    // Both ends are included: with 0 to 50, typing 0 or 50 is acceptable.
    validator->setRange(minimum, maximum);
}

bool ViewSpinBoxInt::set_value(int32_t value)
{
    return logic.set_value(value);
}

bool ViewSpinBoxInt::set_to_default_value()
{
    return logic.set_to_default_value();
}

void ViewSpinBoxInt::refresh_display()
{
    logic.refresh_display();
}

int32_t ViewSpinBoxInt::get_value() const
{
    return logic.value;
}

void ViewSpinBoxInt::set_blank_display(bool blank)
{
    // The flag goes first because the refresh depends on it to choose between the value and an
    // empty text.
    logic.blankDisplay = blank;
    logic.refresh_display();
}

void ViewSpinBoxInt::act_btn_up()
{
    logic.step_by(+1);
    emit act_spinbox_value_changed();
}

void ViewSpinBoxInt::act_btn_down()
{
    logic.step_by(-1);
    emit act_spinbox_value_changed();
}

void ViewSpinBoxInt::entry_end_edit()
{
    // Logic takes over the typed text before the signal goes out, so listeners already read the
    // resulting value.
    logic.end_typed_edit();
    emit act_spinbox_value_changed();
}

void ViewSpinBoxInt::ViewTextEntry_Clic(uint32_t, Qt::KeyboardModifiers flags)
{
    // Other modifiers held along with Alt make no difference; a click without Alt does nothing
    // here.
    if (flags & Qt::AltModifier)
        logic.set_to_default_value();
}

void ViewSpinBoxInt::mousePressEvent(QMouseEvent* event)
{
    if (logic.parts.press_asks_default(event))
        logic.set_to_default_value();
}

int32_t ViewSpinBoxInt::minimum_value() const
{
    return logic.shown_range(RangeField::Minimum);
}

int32_t ViewSpinBoxInt::maximum_value() const
{
    return logic.shown_range(RangeField::Maximum);
}

int32_t ViewSpinBoxInt::default_value() const
{
    return logic.shown_range(RangeField::Default);
}

void ViewSpinBoxInt::set_minimum_value(int32_t minimum)
{
    request_range(RangeField::Minimum, minimum);
}

void ViewSpinBoxInt::set_maximum_value(int32_t maximum)
{
    request_range(RangeField::Maximum, maximum);
}

void ViewSpinBoxInt::set_default_value(int32_t defaultValue)
{
    request_range(RangeField::Default, defaultValue);
}

void ViewSpinBoxInt::request_range(RangeField which, int32_t number)
{
    if (const auto range = logic.request_range(which, number)) {
        // Goes through the widget's own set_all_values, not the one in logic, so that the
        // validator follows ranges written as properties.
        set_all_values(range->defaultValue, range->minimum, range->maximum);
        notify_value();
    }
}

void ViewSpinBoxInt::write_value(int32_t value)
{
    if (value == logic.value)
        return;
    // A number outside the range is refused, not clamped, and leaves logic.value alone;
    // notify_value works from that stored value.
    set_value(value);
    notify_value();
}

void ViewSpinBoxInt::notify_value()
{
    if (logic.valueNotice.moved(logic.value))
        emit valueChanged(logic.value);
}

void ViewSpinBoxInt::finish_qt_setup()
{
    // Keeps the size the box has once logic has built it. The hints return it, so a later resize
    // doesn't alter what a layout is told.
    builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    logic.valueNotice.prime(logic.value);
    // The signal has no arguments, so notify_value reads the value from logic, which is up to date
    // when the signal is emitted.
    connect(this, &ViewSpinBoxInt::act_spinbox_value_changed, this, &ViewSpinBoxInt::notify_value);
}

QSize ViewSpinBoxInt::sizeHint() const
{
    return builtSize;
}

QSize ViewSpinBoxInt::minimumSizeHint() const
{
    return builtSize;
}
