#include "ViewSpinBoxIntEval.h"

#include "SpinBoxPrivate_p.h"

ViewSpinBoxIntEval::ViewSpinBoxIntEval(QWidget* parent, QRect geometry, int32_t defaultValue, int32_t minimum,
                                       int32_t maximum)
    : QWidget(parent), d(std::make_unique<SpinBoxPrivate<int32_t>>(this, geometry, SpinBoxKind::Evaluating))
{
    // An Alt reset on the entry sends no signal of its own.
    d->attach(this, [this] { emit ViewSpinboxIntEval_Changed(senderTag, d->value()); }, {}, defaultValue, minimum,
              maximum);
}

OSTREVANE_SPIN_BOX_FORWARDS(ViewSpinBoxIntEval, int32_t)
OSTREVANE_EVALUATING_SPIN_BOX_FORWARDS(ViewSpinBoxIntEval)
