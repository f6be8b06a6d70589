#include "ViewSpinBoxIntEval.h"

#include <QResizeEvent>

namespace {

const SpinBoxMessages messages{
    "ERREUR : ViewSpinBoxIntEval : set all values : Min Value (%f) doit etre inferieure ou egale a maxvalue (%d)",
    "ERREUR : ViewSpinBoxIntEval : set all values : Default value invalide (%d) (Min Val : %d : MaxVal : %d)",
    "ERREUR : ViewSpinBoxIntEval : set_value : invalid value : %f (Min Value : %d ; Max Value : %d",
    "ERREUR : ViewSpinBoxIntEval : set_to_default_value : Erreur setting default value (",
    "Set picto tooltip : ",
};

}  // namespace

ViewSpinBoxIntEval::ViewSpinBoxIntEval(QWidget* parent, QRect geometry, int32_t defaultValue, int32_t minimum,
                                       int32_t maximum)
    : QWidget(parent), logic(this, geometry, messages, SpinBoxKind::Evaluating)
{
    logic.parts.connect_to(this);
    logic.connect_scrub(this, [this] { emit ViewSpinboxIntEval_Changed(senderTag, logic.value); });
    set_all_values(defaultValue, minimum, maximum);
}

void ViewSpinBoxIntEval::set_all_values(int32_t defaultValue, int32_t minimum, int32_t maximum)
{
    logic.set_all_values(defaultValue, minimum, maximum);
}

bool ViewSpinBoxIntEval::set_value(int32_t value)
{
    return logic.set_value(value);
}

bool ViewSpinBoxIntEval::set_to_default_value()
{
    return logic.set_to_default_value();
}

void ViewSpinBoxIntEval::refresh_display()
{
    logic.refresh_display();
}

int32_t ViewSpinBoxIntEval::get_value() const
{
    return logic.value;
}

void ViewSpinBoxIntEval::set_blank_display(bool blank)
{
    logic.blankDisplay = blank;
    logic.refresh_display();
}

void ViewSpinBoxIntEval::set_clear_on_click(bool clear)
{
    logic.clearOnClick = clear;
}

void ViewSpinBoxIntEval::act_btn_up()
{
    logic.step_by(+1);
    emit ViewSpinboxIntEval_Changed(senderTag, logic.value);
}

void ViewSpinBoxIntEval::act_btn_down()
{
    logic.step_by(-1);
    emit ViewSpinboxIntEval_Changed(senderTag, logic.value);
}

void ViewSpinBoxIntEval::entry_end_edit()
{
    logic.end_evaluated_edit();
    emit ViewSpinboxIntEval_Changed(senderTag, logic.value);
}

void ViewSpinBoxIntEval::ViewTextEntry_Clic(uint32_t, Qt::KeyboardModifiers flags)
{
    logic.evaluated_entry_click(flags);
}

void ViewSpinBoxIntEval::mousePressEvent(QMouseEvent* event)
{
    if (logic.parts.press_asks_default(event))
        logic.set_to_default_value();
}

void ViewSpinBoxIntEval::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    logic.parts.place(event->size());
}
