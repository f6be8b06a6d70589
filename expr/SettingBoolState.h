#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// Named on/off states, empty at construction.
class SettingBoolState : public QObject
{
    Q_OBJECT

public:
    explicit SettingBoolState(QObject* parent = nullptr);

    QMap<QString, bool> states;
};
