/*
 * Wires a plain integer spin box to its shared implementation; the change callback emits a signal
 * without arguments, and no reset callback is given.
 */
#include "ViewSpinBoxInt.h"

#include "SpinBoxPrivate_p.h"

ViewSpinBoxInt::ViewSpinBoxInt(QWidget* parent, QRect geometry, int32_t defaultValue, int32_t minimum, int32_t maximum)
    : QWidget(parent), d(std::make_unique<SpinBoxPrivate<int32_t>>(this, geometry, SpinBoxKind::Plain))
{
    d->attach(
        this, [](QWidget* box) { emit static_cast<ViewSpinBoxInt*>(box)->act_spinbox_value_changed(); }, nullptr,
        defaultValue, minimum, maximum);
}

OSTREVANE_SPIN_BOX_FORWARDS(ViewSpinBoxInt, int32_t)
