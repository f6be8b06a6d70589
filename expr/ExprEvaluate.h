#pragma once

#include "OstrevaneToolkitExport.h"

#include <QObject>
#include <QString>
#include <memory>

class ExprEvaluatePrivate;

/// Evaluates an arithmetic expression typed by the user and checks the result against a range.
///
/// Evaluates the text typed into an evaluating spin box and checks the value against its range,
/// keeping for each step an error flag and the message shown as the error picture's tooltip.
class OSTREVANE_TOOLKIT_EXPORT ExprEvaluate : public QObject
{
    Q_OBJECT

public:
    /// Creates an evaluator with no expression, owned by parent.
    explicit ExprEvaluate(QObject* parent = nullptr);
    ~ExprEvaluate() override;

    /// Stores the text (a null string as empty) and clears both error flags.
    void set_expression(const QString& text);
    /// The expression last set, as typed.
    QString expression() const;
    /// True when the expression is empty.
    bool is_expression_empty() const;

    /// True on success or for an empty text; a parse error, a NUL inside the text (at its position)
    /// or a non-finite result fails.
    bool evaluate();

    /// True when the last evaluate() could not read the expression.
    bool has_eval_error() const;
    /// True when the last ranged value fell outside its range and the fallback was used.
    bool has_range_error() const;
    /// The evaluation message if that step failed, else the range message if that one did, else empty.
    QString error_message() const;

    /// The value when in [min, max]; otherwise, and for an empty or failed expression, the fallback.
    float ranged_value_float(float min, float max, float fallback);
    /// The same with the value rounded half away from zero; a rounded value outside the int range is
    /// out of range whatever min and max are.
    int ranged_value_int(int min, int max, int fallback);

private:
    std::unique_ptr<ExprEvaluatePrivate> const d;
};
