#pragma once

#include "OstrevaneToolkitExport.h"

#include <QMap>
#include <QObject>
#include <QString>

// Named on/off states, empty at construction.
/// Named on/off states, looked up by name.
class OSTREVANE_TOOLKIT_EXPORT SettingBoolState : public QObject
{
    Q_OBJECT

public:
    explicit SettingBoolState(QObject* parent = nullptr);

    QMap<QString, bool> states;
};
