#include "SpinBoxPrivate_p.h"

#include "SpinBoxKeys_p.h"

#include <QCoreApplication>
#include <QIntValidator>
#include <QLayout>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// The words each class writes to the debug log.
const SpinBoxMessages plainFloatMessages{
    "ERREUR : ViewSpinBoxFloat : set all values : Min Value (%ld) doit etre inferieure ou egale a maxvalue (%ld)",
    "ERREUR : ViewSpinBoxFloat : set all values : Default valeu invalide (%ld) (Min Val : %ld : MaxVal : %ld)",
    "ERREUR : ViewSpinBoxFloat : set_value : invalid value : %f (Min Value : %f; Max Value : %f",
    "ERREUR : ViewSpinBoxFloat : set_to_default_value : Erreur setting default value (%ld)",
    nullptr,
};
const SpinBoxMessages plainIntMessages{
    "ERREUR : ViewSpinBoxInt : set all values : Min Value (%ld) doit etre inferieure ou egale a maxvalue (%ld)",
    "ERREUR : ViewSpinBoxInt : set all values : Default valeu invalide (%ld) (Min Val : %ld : MaxVal : %ld)",
    "ERREUR : ViewSpinBoxInt : set_value : invalid value : %ld (Min Value : %ld ; Max Value : %ld",
    "ERREUR : ViewSpinBoxInt : set_to_default_value : Erreur setting default value (%ld)",
    nullptr,
};
const SpinBoxMessages evaluatingFloatMessages{
    "ERREUR : ViewSpinBoxFloatEval : set all values : Min Value (%f) doit etre inferieure ou egale a maxvalue (%f)",
    "ERREUR : ViewSpinBoxFloatEval : set all values : Default value invalide (%f) (Min Val : %f : MaxVal : %f)",
    "ERREUR : ViewSpinBoxFloatEval : set_value : invalid value : %f (Min Value : %f ; Max Value : %f",
    "ERREUR : ViewSpinBoxFloatEval : set_to_default_value : Erreur setting default value (",
    nullptr,
};
const SpinBoxMessages evaluatingIntMessages{
    "ERREUR : ViewSpinBoxIntEval : set all values : Min Value (%f) doit etre inferieure ou egale a maxvalue (%d)",
    "ERREUR : ViewSpinBoxIntEval : set all values : Default value invalide (%d) (Min Val : %d : MaxVal : %d)",
    "ERREUR : ViewSpinBoxIntEval : set_value : invalid value : %f (Min Value : %d ; Max Value : %d",
    "ERREUR : ViewSpinBoxIntEval : set_to_default_value : Erreur setting default value (",
    "Set picto tooltip : ",
};

template <typename T>
const SpinBoxMessages& messages_for(SpinBoxKind kind)
{
    if constexpr (std::is_integral_v<T>)
        return kind == SpinBoxKind::Plain ? plainIntMessages : evaluatingIntMessages;
    else
        return kind == SpinBoxKind::Plain ? plainFloatMessages : evaluatingFloatMessages;
}

// One validator for every float spin box: each would otherwise compile the same expression again.
// It goes with the application object; entries hold it through a guarded pointer.
const QValidator* shared_number_validator()
{
    static QPointer<QRegularExpressionValidator> shared;
    if (!shared)
        shared = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+)?$")),
                                                 QCoreApplication::instance());
    return shared;
}

bool lays_out(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && lays_out(item->layout(), widget)))
            return true;
    }
    return false;
}

// A Qt layout of the parent, at any depth, places the widget.
bool placed_by_a_layout(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && lays_out(parent->layout(), widget);
}

// Equal, counting two NaNs as the same number.
template <typename T>
bool same(T a, T b)
{
    return a == b || (a != a && b != b);
}

// What a plain spin box made too small for its children (as with a parent alone) asks for.
const QSize plainHint(140, 25);
// Entry, arrows and the error picture, as the resize layout places them.
const QSize evaluatingHint(150, 25);
const QSize evaluatingMinimum(80, 25);

}  // namespace

template <typename T>
SpinBoxPrivate<T>::SpinBoxPrivate(QWidget* spinBox, QRect geometry, SpinBoxKind boxKind)
    : logic(spinBox, geometry, messages_for<T>(boxKind), boxKind),
      box(spinBox),
      kind(boxKind),
      builtSize(spinBox->size()),
      builtWhole(logic.parts.holds(builtSize))
{
    if constexpr (std::is_same_v<T, float>) {
        if (kind == SpinBoxKind::Plain)
            logic.parts.entry->setValidator(shared_number_validator());
    }
    if (kind == SpinBoxKind::Plain)
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

template <typename T>
SpinBoxPrivate<T>::~SpinBoxPrivate()
{
    // The box's destructor has begun, but its children live on until ~QWidget, which still ends an
    // open edit (a box that is its own window loses the focus as it goes): nothing they send may
    // reach the box's slots from here on.
    for (QObject* child : box->children()) {
        QObject::disconnect(child, nullptr, box, nullptr);
        if (child == logic.parts.entry)
            ViewTextEntryPrivate::get(logic.parts.entry)->listener = nullptr;
        else if (child == logic.parts.upButton || child == logic.parts.downButton)
            ViewBtnImagePrivate::get(static_cast<ViewBtnImage*>(child))->listener = nullptr;
    }
    logic.disconnect_scrub();
    // The keys live on as a child of the box until the box's own destructor ends; what they read
    // from here must not outlive this object.
    if (SpinBoxKeys* keys = SpinBoxKeys::of(box))
        keys->freeze();
}

template <typename T>
bool SpinBoxPrivate<T>::apply(const Range& range)
{
    if (!logic.set_all_values(range.defaultValue, range.minimum, range.maximum))
        return false;
    if constexpr (std::is_integral_v<T>) {
        if (kind == SpinBoxKind::Plain) {
            if (!intValidator) {
                intValidator = new QIntValidator(box);
                logic.parts.entry->setValidator(intValidator);
            }
            intValidator->setRange(range.minimum, range.maximum);
        }
    }
    return true;
}

template <typename T>
void SpinBoxPrivate<T>::set_all_values(T defaultValue, T minimum, T maximum)
{
    requested.reset();
    // A range given whole replaces one that property writes left waiting.
    if (apply({minimum, maximum, defaultValue}))
        rangeRequest.write(applied(), applied());
}

template <typename T>
bool SpinBoxPrivate<T>::set_value(T value)
{
    requested.reset();
    return logic.set_value(value);
}

template <typename T>
bool SpinBoxPrivate<T>::set_to_default_value()
{
    requested.reset();
    return logic.set_to_default_value();
}

template <typename T>
void SpinBoxPrivate<T>::set_blank_display(bool blank)
{
    logic.blankDisplay = blank;
    logic.refresh_display();
}

template <typename T>
void SpinBoxPrivate<T>::step_by(int direction)
{
    logic.step_by(direction);
    user_changed();
}

template <typename T>
void SpinBoxPrivate<T>::end_edit()
{
    if (logic.evaluator)
        logic.end_evaluated_edit();
    else
        logic.end_typed_edit();
    user_changed();
}

template <typename T>
void SpinBoxPrivate<T>::entry_clicked(Qt::KeyboardModifiers flags)
{
    if (flags & Qt::AltModifier)
        requested.reset();
    if (!logic.evaluator) {
        if (flags & Qt::AltModifier)
            logic.set_to_default_value();
        return;
    }
    if (logic.evaluated_entry_click(flags) && reportDefault) {
        notify_value();
        reportDefault(box);
    }
}

template <typename T>
void SpinBoxPrivate<T>::pressed(const QMouseEvent* event)
{
    if (logic.parts.press_asks_default(event)) {
        requested.reset();
        logic.set_to_default_value();
    }
}

template <typename T>
void SpinBoxPrivate<T>::user_changed()
{
    requested.reset();
    notify_value();
    reportChange(box);
}

template <typename T>
T SpinBoxPrivate<T>::shown(RangeField which) const
{
    return rangeRequest.shown(applied(), which);
}

template <typename T>
void SpinBoxPrivate<T>::write_value(T value)
{
    requested = value;
    if (value != logic.value && logic.accepts(value))
        logic.set_value(value);
    notify_value();
}

template <typename T>
void SpinBoxPrivate<T>::write_range(RangeField which, T number)
{
    if constexpr (std::is_floating_point_v<T>) {
        // No range ends at NaN, and held it would read back as one; an infinite end is float's largest.
        if (std::isnan(number))
            return;
        number = std::clamp(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    }
    const Range before = shown_range();
    if (const auto range = rangeRequest.write(applied(), which, number)) {
        // A new range puts back the default; a value the form wrote comes back when it fits.
        apply(*range);
        if (requested && logic.accepts(*requested))
            logic.set_value(*requested);
    }
    notify_range(before);
    notify_value();
}

template <typename T>
void SpinBoxPrivate<T>::notify_value()
{
    if (valueNotice.moved(logic.value))
        emitValue(box, logic.value);
}

template <typename T>
void SpinBoxPrivate<T>::notify_range(const Range& before)
{
    const Range after = shown_range();
    if (!same(before.minimum, after.minimum))
        emitRange(box, RangeField::Minimum, after.minimum);
    if (!same(before.maximum, after.maximum))
        emitRange(box, RangeField::Maximum, after.maximum);
    if (!same(before.defaultValue, after.defaultValue))
        emitRange(box, RangeField::Default, after.defaultValue);
}

template <typename T>
QSize SpinBoxPrivate<T>::size_hint() const
{
    if (kind == SpinBoxKind::Evaluating)
        return evaluatingHint;
    return builtWhole ? builtSize : plainHint.expandedTo(logic.parts.minimum_size());
}

template <typename T>
QSize SpinBoxPrivate<T>::minimum_size_hint() const
{
    if (kind == SpinBoxKind::Evaluating)
        return evaluatingMinimum;
    return builtWhole ? builtSize : logic.parts.minimum_size();
}

template <typename T>
bool SpinBoxPrivate<T>::follows_size() const
{
    // A plain box keeps the layout of the geometry it was made with while its owner places it;
    // made too small for its children, or placed by a Qt layout, it lays them out for its size.
    return kind == SpinBoxKind::Evaluating || !builtWhole || placed_by_a_layout(box);
}

template <typename T>
void SpinBoxPrivate<T>::resized(QSize size)
{
    if (follows_size())
        logic.parts.place(size);
}

template class SpinBoxPrivate<float>;
template class SpinBoxPrivate<int32_t>;
