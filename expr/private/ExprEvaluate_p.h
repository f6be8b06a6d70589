#pragma once

#include <QString>

// ExprEvaluate's state between calls; made once with the evaluator, so evaluating adds no allocation.
class ExprEvaluatePrivate
{
public:
    bool evalError = false;
    bool rangeError = false;
    QString evalMessage;
    QString rangeMessage;
    QString text;
    double value = 0;
};
