#pragma once

#include <QObject>

// A bool that may be unset.
class OptionalBool : public QObject
{
    Q_OBJECT

public:
    explicit OptionalBool(QObject* parent = nullptr);

    bool isSet = false;
    bool value = false;
};
