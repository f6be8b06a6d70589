#include "ExprEvaluate.h"

#include "ExprEngine.h"

#include <QByteArray>
#include "ToolkitLog.h"
#include <climits>
#include <cmath>

namespace {

// round() then an explicit out-of-range result: converting a double outside the int range is
// undefined in C++.
int rounded_to_int(double value)
{
    const double rounded = std::round(value);
    if (!(rounded >= static_cast<double>(INT_MIN) && rounded <= static_cast<double>(INT_MAX)))
        return INT_MIN;
    return static_cast<int>(rounded);
}

} // namespace

ExprEvaluate::ExprEvaluate(QObject* parent) : QObject(parent) {}

void ExprEvaluate::set_expression(const QString& text)
{
    this->text = text.isNull() ? QStringLiteral("") : text;
    evalError = false;
    rangeError = false;
}

QString ExprEvaluate::expression() const { return text; }

bool ExprEvaluate::is_expression_empty() const { return text.isEmpty(); }

bool ExprEvaluate::evaluate()
{
    evalError = false;
    evalMessage.clear();
    value = 0;
    if (text.isEmpty())
        return true;

    int errorPosition = 0;
    const QByteArray bytes = text.toUtf8();
    const double result = expr_compute(bytes.constData(), &errorPosition);
    if (errorPosition != 0) {
        evalError = true;
        evalMessage = QStringLiteral("Fail to evaluate at character %1").arg(errorPosition);
        qCDebug(lcOstrevane) << "Expr evaluate error : " << text << " ; Error : " << evalMessage;
        return false;
    }
    if (!std::isfinite(result)) {
        evalError = true;
        evalMessage = QStringLiteral("Fail to evaluate (divide by zero ?)");
        qCDebug(lcOstrevane) << "Expr evaluate div zero error : " << text << " ; Error : " << evalMessage;
        return false;
    }
    value = result;
    return true;
}

bool ExprEvaluate::has_eval_error() const { return evalError; }

bool ExprEvaluate::has_range_error() const { return rangeError; }

QString ExprEvaluate::error_message() const
{
    if (evalError)
        return evalMessage;
    if (rangeError)
        return rangeMessage;
    return QString();
}

float ExprEvaluate::ranged_value_float(float min, float max, float fallback)
{
    rangeError = false;
    rangeMessage.clear();
    if (text.isEmpty() || evalError)
        return fallback;
    const float v = static_cast<float>(value);
    if (min <= v && v <= max)
        return v;
    rangeError = true;
    rangeMessage = QStringLiteral("Out of range value : %1 not in range %2 -> %3")
                       .arg(QString::number(v, 'g', 6), QString::number(min, 'g', 6), QString::number(max, 'g', 6));
    return fallback;
}

int ExprEvaluate::ranged_value_int(int min, int max, int fallback)
{
    rangeError = false;
    rangeMessage.clear();
    if (text.isEmpty() || evalError)
        return fallback;
    const int d = rounded_to_int(value);
    if (min <= d && d <= max)
        return d;
    rangeError = true;
    rangeMessage = QStringLiteral("Out of range value : %1 not in range %2 -> %3")
                       .arg(QString::number(d), QString::number(min), QString::number(max));
    return fallback;
}
