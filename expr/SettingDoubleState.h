#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// Named values, empty at construction.
class SettingDoubleState : public QObject
{
    Q_OBJECT

public:
    explicit SettingDoubleState(QObject* parent = nullptr);

    QMap<QString, double> values;
};
