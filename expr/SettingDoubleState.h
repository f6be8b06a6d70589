#pragma once

#include "OstrevaneToolkitExport.h"

#include <QMap>
#include <QObject>
#include <QString>

// Named values, empty at construction.
/// Named numeric values, looked up by name.
class OSTREVANE_TOOLKIT_EXPORT SettingDoubleState : public QObject
{
    Q_OBJECT

public:
    explicit SettingDoubleState(QObject* parent = nullptr);

    QMap<QString, double> values;
};
