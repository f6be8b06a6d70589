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
    set_all_values(defaultValue, minimum, maximum);
}

void ViewSpinBoxInt::set_all_values(int32_t defaultValue, int32_t minimum, int32_t maximum)
{
    if (!logic.set_all_values(defaultValue, minimum, maximum))
        return;
    if (!validator) {
        validator = new QIntValidator(this);
        logic.parts.entry->setValidator(validator);
    }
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
    logic.end_typed_edit();
    emit act_spinbox_value_changed();
}

void ViewSpinBoxInt::ViewTextEntry_Clic(uint32_t, Qt::KeyboardModifiers flags)
{
    if (flags & Qt::AltModifier)
        logic.set_to_default_value();
}

void ViewSpinBoxInt::mousePressEvent(QMouseEvent* event)
{
    if (logic.parts.press_asks_default(event))
        logic.set_to_default_value();
}
