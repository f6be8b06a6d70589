#pragma once

#include <QObject>

// A double that may be unset.
class OptionalDouble : public QObject
{
    Q_OBJECT

public:
    explicit OptionalDouble(QObject* parent = nullptr);

    bool isSet = false;
    double value = 0;
};
