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
    /// Creates an empty set of values, owned by parent.
    explicit SettingDoubleState(QObject* parent = nullptr);

    /// The values, by setting name.
    QMap<QString, double> values;
};
