#include "ExprEvaluate.h"

#include "ExprEngine.h"
#include "ExprEvaluate_p.h"
#include "ToolkitLog_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <climits>
#include <cmath>

namespace {

// The messages are shown to the user in their language and logged in English.
const char* const failAtCharacter = QT_TRANSLATE_NOOP("ExprEvaluate", "Fail to evaluate at character %1");
const char* const failNotFinite = QT_TRANSLATE_NOOP("ExprEvaluate", "Fail to evaluate (divide by zero ?)");
//: %1 is the value, %2 and %3 the limits of the range
const char* const outOfRange = QT_TRANSLATE_NOOP("ExprEvaluate", "Out of range value : %1 not in range %2 -> %3");

QString translated(const char* message)
{
    return QCoreApplication::translate("ExprEvaluate", message);
}

bool fits_int(double rounded)
{
    return rounded >= static_cast<double>(INT_MIN) && rounded <= static_cast<double>(INT_MAX);
}

// A rounded value past the int range is shown as it is: whole numbers in decimal as long as they
// are exact in 64 bits, the rest (such as 1e300) in the 'g' form.
QString rounded_text(double rounded)
{
    if (std::fabs(rounded) < 9.2e18)
        return QString::number(static_cast<qint64>(rounded));
    return QString::number(rounded, 'g', 6);
}

} // namespace

ExprEvaluate::ExprEvaluate(QObject* parent) : QObject(parent), d(std::make_unique<ExprEvaluatePrivate>()) {}

ExprEvaluate::~ExprEvaluate() = default;

void ExprEvaluate::set_expression(const QString& text)
{
    d->text = text.isNull() ? QStringLiteral("") : text;
    d->evalError = false;
    d->rangeError = false;
}

QString ExprEvaluate::expression() const { return d->text; }

bool ExprEvaluate::is_expression_empty() const { return d->text.isEmpty(); }

bool ExprEvaluate::evaluate()
{
    d->evalError = false;
    d->evalMessage.clear();
    d->value = 0;
    if (d->text.isEmpty())
        return true;

    int errorPosition = 0;
    const QByteArray bytes = d->text.toUtf8();
    // The engine reads up to the first NUL: text past one would be dropped without a word.
    const qsizetype nul = bytes.indexOf('\0');
    const double result = nul >= 0 ? std::nan("") : expr_compute(bytes.constData(), &errorPosition);
    if (nul >= 0)
        errorPosition = static_cast<int>(qMin<qsizetype>(nul + 1, INT_MAX));
    if (errorPosition != 0) {
        d->evalError = true;
        d->evalMessage = translated(failAtCharacter).arg(errorPosition);
        qCDebug(lcOstrevane) << "Expr evaluate error : " << d->text << " ; Error : " << QString::fromLatin1(failAtCharacter).arg(errorPosition);
        return false;
    }
    if (!std::isfinite(result)) {
        d->evalError = true;
        d->evalMessage = translated(failNotFinite);
        qCDebug(lcOstrevane) << "Expr evaluate div zero error : " << d->text << " ; Error : " << QString::fromLatin1(failNotFinite);
        return false;
    }
    d->value = result;
    return true;
}

bool ExprEvaluate::has_eval_error() const { return d->evalError; }

bool ExprEvaluate::has_range_error() const { return d->rangeError; }

QString ExprEvaluate::error_message() const
{
    if (d->evalError)
        return d->evalMessage;
    if (d->rangeError)
        return d->rangeMessage;
    return QString();
}

float ExprEvaluate::ranged_value_float(float min, float max, float fallback)
{
    d->rangeError = false;
    d->rangeMessage.clear();
    if (d->text.isEmpty() || d->evalError)
        return fallback;
    const float v = static_cast<float>(d->value);
    if (min <= v && v <= max)
        return v;
    d->rangeError = true;
    d->rangeMessage = translated(outOfRange)
                          .arg(QString::number(v, 'g', 6), QString::number(min, 'g', 6), QString::number(max, 'g', 6));
    return fallback;
}

int ExprEvaluate::ranged_value_int(int min, int max, int fallback)
{
    d->rangeError = false;
    d->rangeMessage.clear();
    if (d->text.isEmpty() || d->evalError)
        return fallback;
    // Compared before the conversion: a value past the int range has no int to stand for it.
    const double rounded = std::round(d->value);
    if (fits_int(rounded) && min <= rounded && rounded <= max)
        return static_cast<int>(rounded);
    d->rangeError = true;
    d->rangeMessage = translated(outOfRange)
                          .arg(rounded_text(rounded), QString::number(min), QString::number(max));
    return fallback;
}
