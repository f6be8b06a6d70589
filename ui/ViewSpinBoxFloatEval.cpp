#include "ViewSpinBoxFloatEval.h"

#include "SpinBoxPrivate_p.h"

ViewSpinBoxFloatEval::ViewSpinBoxFloatEval(QWidget* parent, QRect geometry, float defaultValue, float minimum,
                                           float maximum)
    : QWidget(parent), d(std::make_unique<SpinBoxPrivate<float>>(this, geometry, SpinBoxKind::Evaluating))
{
    d->attach(
        this, [this] { emit ViewSpinboxFloatEval_Changed(senderTag, d->value()); },
        [this] { emit ViewSpinboxFloatEval_ValueResetToDefault(senderTag); }, defaultValue, minimum, maximum);
}

OSTREVANE_SPIN_BOX_FORWARDS(ViewSpinBoxFloatEval, float)
OSTREVANE_EVALUATING_SPIN_BOX_FORWARDS(ViewSpinBoxFloatEval)
