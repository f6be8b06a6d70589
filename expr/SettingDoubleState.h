#pragma once

#include "OstrevaneToolkitExport.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <memory>

class SettingDoubleStatePrivate;

// Named values, empty at construction.
/// Named numeric values, looked up by name.
class OSTREVANE_TOOLKIT_EXPORT SettingDoubleState : public QObject
{
    Q_OBJECT

public:
    /// Creates an empty set of values, owned by parent.
    explicit SettingDoubleState(QObject* parent = nullptr);
    ~SettingDoubleState() override;

    /// The values, by setting name.
    QMap<QString, double> values;

private:
    std::unique_ptr<SettingDoubleStatePrivate> const d;
};
