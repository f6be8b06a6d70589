#pragma once

#include "OstrevaneToolkitExport.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <memory>

class SettingBoolStatePrivate;

// Named on/off states, empty at construction.
/// Named on/off states, looked up by name.
class OSTREVANE_TOOLKIT_EXPORT SettingBoolState : public QObject
{
    Q_OBJECT

public:
    /// Creates an empty set of states, owned by parent.
    explicit SettingBoolState(QObject* parent = nullptr);
    ~SettingBoolState() override;

    /// The states, by setting name.
    QMap<QString, bool> states;

private:
    std::unique_ptr<SettingBoolStatePrivate> const d;
};
