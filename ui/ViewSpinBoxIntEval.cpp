/*
 * Wraps a SpinBoxLogic<int32_t>, which holds the value, range and display state, in a QWidget with
 * slots, signals and Qt properties. The arrow slots, the end of an edit and a drag let the logic
 * change the value, then emit ViewSpinboxIntEval_Changed. That signal also runs notify_value,
 * which emits valueChanged if the value has moved since it was last noted. Property writers take
 * another path: they change the logic and call notify_value themselves, so they cause valueChanged
 * without the user signal.
 */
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
    // A drag reports through the same tagged signal as the arrows. The callback reads the tag and
    // value when it runs, so a senderTag set after construction is the one sent.
    logic.connect_scrub(this, [this] { emit ViewSpinboxIntEval_Changed(senderTag, logic.value); });
    // The first range is set before finish_qt_setup primes the notice, so the starting value
    // counts as known and is not announced as a change.
    set_all_values(defaultValue, minimum, maximum);
    finish_qt_setup();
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

// The flag has to be set before the refresh, which rewrites the entry according to it.
void ViewSpinBoxIntEval::set_blank_display(bool blank)
{
    logic.blankDisplay = blank;
    logic.refresh_display();
}

void ViewSpinBoxIntEval::set_clear_on_click(bool clear)
{
    logic.clearOnClick = clear;
}

// The signal goes out whether or not the step moved the value, for example at a limit;
// valueChanged is the one to use for real moves only.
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

// The base handler is not called, so the press stays accepted and does not travel on to the parent
// widget.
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

int32_t ViewSpinBoxIntEval::minimum_value() const
{
    return logic.shown_range(RangeField::Minimum);
}

int32_t ViewSpinBoxIntEval::maximum_value() const
{
    return logic.shown_range(RangeField::Maximum);
}

int32_t ViewSpinBoxIntEval::default_value() const
{
    return logic.shown_range(RangeField::Default);
}

void ViewSpinBoxIntEval::set_minimum_value(int32_t minimum)
{
    request_range(RangeField::Minimum, minimum);
}

void ViewSpinBoxIntEval::set_maximum_value(int32_t maximum)
{
    request_range(RangeField::Maximum, maximum);
}

void ViewSpinBoxIntEval::set_default_value(int32_t defaultValue)
{
    request_range(RangeField::Default, defaultValue);
}

void ViewSpinBoxIntEval::request_range(RangeField which, int32_t number)
{
    if (const auto range = logic.request_range(which, number)) {
        // Accepting a range also resets the value to the default, so the value may have moved and
        // notify_value must follow. Without a range to apply, neither step happens.
        set_all_values(range->defaultValue, range->minimum, range->maximum);
        notify_value();
    }
}

void ViewSpinBoxIntEval::write_value(int32_t value)
{
    if (value == logic.value)
        return;
    // The result can be ignored: a refused value leaves logic.value alone. With a range of 0 to 10
    // and a value of 4, writing 12 keeps 4 and emits nothing.
    set_value(value);
    notify_value();
}

void ViewSpinBoxIntEval::notify_value()
{
    if (logic.valueNotice.moved(logic.value))
        emit valueChanged(logic.value);
}

void ViewSpinBoxIntEval::finish_qt_setup()
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    logic.valueNotice.prime(logic.value);
    // Made during construction, this connection runs before slots an owner connects directly
    // later, so valueChanged is emitted before those slots see the user signal.
    connect(this, &ViewSpinBoxIntEval::ViewSpinboxIntEval_Changed, this, &ViewSpinBoxIntEval::notify_value);
}

QSize ViewSpinBoxIntEval::sizeHint() const
{
    // Entry, arrows and the error picture, as the resize layout places them.
    return QSize(150, 25);
}

QSize ViewSpinBoxIntEval::minimumSizeHint() const
{
    return QSize(80, 25);
}
