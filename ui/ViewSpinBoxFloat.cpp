/*
 * Wraps a SpinBoxLogic<float>, which holds the value, range and entry, in a widget with signals
 * and Qt properties. The arrow slots and the end of an edit first let logic change the value, then
 * emit act_spinbox_value_changed. That signal is connected to notify_value, which emits
 * valueChanged if the value has moved. set_value merely forwards to logic, so write_value and
 * request_range call notify_value themselves.
 */
#include "ViewSpinBoxFloat.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace {

const SpinBoxMessages messages{
    "ERREUR : ViewSpinBoxFloat : set all values : Min Value (%ld) doit etre inferieure ou egale a maxvalue (%ld)",
    "ERREUR : ViewSpinBoxFloat : set all values : Default valeu invalide (%ld) (Min Val : %ld : MaxVal : %ld)",
    "ERREUR : ViewSpinBoxFloat : set_value : invalid value : %f (Min Value : %f; Max Value : %f",
    "ERREUR : ViewSpinBoxFloat : set_to_default_value : Erreur setting default value (%ld)",
    nullptr,
};

// One validator for every float spin box: each would otherwise compile the same expression again.
// It goes with the application object; entries hold it through a guarded pointer.
const QValidator* shared_number_validator()
{
    static QPointer<QRegularExpressionValidator> shared;
    // The pointer is null on first use and again once the application object has deleted its
    // child, so a later application object gets a validator of its own.
    if (!shared)
        shared = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+)?$")),
                                                 QCoreApplication::instance());
    return shared;
}

}  // namespace

ViewSpinBoxFloat::ViewSpinBoxFloat(QWidget* parent, QRect geometry, float defaultValue, float minimum, float maximum)
    : QWidget(parent), logic(this, geometry, messages, SpinBoxKind::Plain)
{
    logic.parts.connect_to(this);
    // The callback emits the same signal as the arrows, so a change made by dragging reaches
    // notify_value along the same connection.
    logic.connect_scrub(this, [this] { emit act_spinbox_value_changed(); });
    // The pattern wants digits, and more digits after a point: 7 and 12.5 are acceptable, while
    // 12. counts as unfinished input.
    logic.parts.entry->setValidator(shared_number_validator());
    // Has to come before finish_qt_setup, which takes the current value as the starting point for
    // change notices.
    set_all_values(defaultValue, minimum, maximum);
    finish_qt_setup();
}

void ViewSpinBoxFloat::set_all_values(float defaultValue, float minimum, float maximum)
{
    logic.set_all_values(defaultValue, minimum, maximum);
}

bool ViewSpinBoxFloat::set_value(float value)
{
    return logic.set_value(value);
}

bool ViewSpinBoxFloat::set_to_default_value()
{
    return logic.set_to_default_value();
}

void ViewSpinBoxFloat::refresh_display()
{
    logic.refresh_display();
}

float ViewSpinBoxFloat::get_value() const
{
    return logic.value;
}

void ViewSpinBoxFloat::set_blank_display(bool blank)
{
    // Set before the refresh, which writes the entry according to this flag.
    logic.blankDisplay = blank;
    logic.refresh_display();
}

void ViewSpinBoxFloat::act_btn_up()
{
    logic.step_by(+1);
    // Emitted after the step, so a listener that calls get_value() reads the new value.
    emit act_spinbox_value_changed();
}

void ViewSpinBoxFloat::act_btn_down()
{
    logic.step_by(-1);
    emit act_spinbox_value_changed();
}

void ViewSpinBoxFloat::entry_end_edit()
{
    logic.end_typed_edit();
    emit act_spinbox_value_changed();
}

void ViewSpinBoxFloat::ViewTextEntry_Clic(uint32_t, Qt::KeyboardModifiers flags)
{
    // Tests the Alt bit alone, so Alt together with Shift or Ctrl resets as well.
    if (flags & Qt::AltModifier)
        logic.set_to_default_value();
}

void ViewSpinBoxFloat::mousePressEvent(QMouseEvent* event)
{
    if (logic.parts.press_asks_default(event))
        logic.set_to_default_value();
}

float ViewSpinBoxFloat::minimum_value() const
{
    return logic.shown_range(RangeField::Minimum);
}

float ViewSpinBoxFloat::maximum_value() const
{
    return logic.shown_range(RangeField::Maximum);
}

float ViewSpinBoxFloat::default_value() const
{
    return logic.shown_range(RangeField::Default);
}

void ViewSpinBoxFloat::set_minimum_value(float minimum)
{
    request_range(RangeField::Minimum, minimum);
}

void ViewSpinBoxFloat::set_maximum_value(float maximum)
{
    request_range(RangeField::Maximum, maximum);
}

void ViewSpinBoxFloat::set_default_value(float defaultValue)
{
    request_range(RangeField::Default, defaultValue);
}

void ViewSpinBoxFloat::request_range(RangeField which, float number)
{
    if (const auto range = logic.request_range(which, number)) {
        // Sets the value to the new default without reporting it, hence the separate notify_value
        // call after it.
        set_all_values(range->defaultValue, range->minimum, range->maximum);
        notify_value();
    }
}

void ViewSpinBoxFloat::write_value(float value)
{
    if (value == logic.value)
        return;
    // The result isn't needed: a refused number leaves logic.value as it was, and notify_value
    // looks at that, not at the number written.
    set_value(value);
    notify_value();
}

void ViewSpinBoxFloat::notify_value()
{
    if (logic.valueNotice.moved(logic.value))
        emit valueChanged(logic.value);
}

void ViewSpinBoxFloat::finish_qt_setup()
{
    // Read here because logic has laid out the box by now. Both size hints return this size, and
    // with the Fixed policy a layout neither stretches nor squeezes the box.
    builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    logic.valueNotice.prime(logic.value);
    connect(this, &ViewSpinBoxFloat::act_spinbox_value_changed, this, &ViewSpinBoxFloat::notify_value);
}

QSize ViewSpinBoxFloat::sizeHint() const
{
    return builtSize;
}

QSize ViewSpinBoxFloat::minimumSizeHint() const
{
    return builtSize;
}
