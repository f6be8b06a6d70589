/*
 * Adapts a catalogue entry to the interface Designer expects of a custom widget. One class serves
 * the whole toolkit, because everything that differs between widgets comes from the entry.
 */
#pragma once

#include "ToolkitWidgets.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One toolkit class in Designer's widget box, described by its catalogue entry.
class ToolkitDesignerWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    ToolkitDesignerWidget(const ToolkitWidgets::Entry& entry, QObject* parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    // Held by reference, so the entry must outlive this object.
    const ToolkitWidgets::Entry& entry;
    // Set by initialize() and not cleared again.
    bool initialized = false;
};
