/*
 * Wires an expression-evaluating float spin box to its shared implementation: the constructor
 * hands over two callbacks that turn a value change and a reset to the default into this class's
 * signals, each reading senderTag at the moment it emits.
 */
#include "ViewSpinBoxFloatEval.h"

#include "SpinBoxPrivate_p.h"

ViewSpinBoxFloatEval::ViewSpinBoxFloatEval(QWidget* parent, QRect geometry, float defaultValue, float minimum,
                                           float maximum)
    : QWidget(parent), d(std::make_unique<SpinBoxPrivate<float>>(this, geometry, SpinBoxKind::Evaluating))
{
    d->attach(
        this,
        [](QWidget* w) {
            // A lambda without captures gets its object back from the QWidget pointer, so w must
            // be a ViewSpinBoxFloatEval.
            auto* box = static_cast<ViewSpinBoxFloatEval*>(w);
            emit box->ViewSpinboxFloatEval_Changed(box->senderTag, box->d->value());
        },
        [](QWidget* w) {
            auto* box = static_cast<ViewSpinBoxFloatEval*>(w);
            emit box->ViewSpinboxFloatEval_ValueResetToDefault(box->senderTag);
        },
        defaultValue, minimum, maximum);
}

OSTREVANE_SPIN_BOX_FORWARDS(ViewSpinBoxFloatEval, float)
OSTREVANE_EVALUATING_SPIN_BOX_FORWARDS(ViewSpinBoxFloatEval)
