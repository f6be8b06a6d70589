#pragma once

#include <QUiLoader>

// Loads Designer forms holding toolkit widgets without looking for the Designer plugin: the
// toolkit's catalogue makes them, as the plugin does in Designer.
class ToolkitFormLoader : public QUiLoader
{
    Q_OBJECT

public:
    explicit ToolkitFormLoader(QObject* parent = nullptr);

    QWidget* createWidget(const QString& className, QWidget* parent = nullptr, const QString& name = QString()) override;
};
