/*
 * Wires an expression-evaluating integer spin box to its shared implementation. The change
 * callback reads senderTag and the value when it runs, so a tag set after construction is the one
 * the next signal carries.
 */
#include "ViewSpinBoxIntEval.h"

#include "SpinBoxPrivate_p.h"

ViewSpinBoxIntEval::ViewSpinBoxIntEval(QWidget* parent, QRect geometry, int32_t defaultValue, int32_t minimum,
                                       int32_t maximum)
    : QWidget(parent), d(std::make_unique<SpinBoxPrivate<int32_t>>(this, geometry, SpinBoxKind::Evaluating))
{
    // An Alt reset on the entry sends no signal of its own.
    d->attach(
        this,
        [](QWidget* w) {
            auto* box = static_cast<ViewSpinBoxIntEval*>(w);
            emit box->ViewSpinboxIntEval_Changed(box->senderTag, box->d->value());
        },
        nullptr, defaultValue, minimum, maximum);
}

OSTREVANE_SPIN_BOX_FORWARDS(ViewSpinBoxIntEval, int32_t)
OSTREVANE_EVALUATING_SPIN_BOX_FORWARDS(ViewSpinBoxIntEval)
