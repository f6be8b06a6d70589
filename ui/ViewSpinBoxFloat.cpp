/*
 * Sets up a float spin box around SpinBoxPrivate<float>, giving attach() the default, the range
 * and a captureless callback that emits the widget's change signal.
 */
#include "ViewSpinBoxFloat.h"

#include "SpinBoxPrivate_p.h"

ViewSpinBoxFloat::ViewSpinBoxFloat(QWidget* parent, QRect geometry, float defaultValue, float minimum, float maximum)
    : QWidget(parent), d(std::make_unique<SpinBoxPrivate<float>>(this, geometry, SpinBoxKind::Plain))
{
    d->attach(
        this, [](QWidget* box) { emit static_cast<ViewSpinBoxFloat*>(box)->act_spinbox_value_changed(); }, nullptr,
        defaultValue, minimum, maximum);
}

OSTREVANE_SPIN_BOX_FORWARDS(ViewSpinBoxFloat, float)
