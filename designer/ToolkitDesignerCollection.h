/*
 * Makes the toolkit loadable by Qt Designer: the plugin metadata exports this class, and Designer
 * obtains the widgets through customWidgets().
 */
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The plugin's entry point: one Designer widget per toolkit form widget.
class ToolkitDesignerCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit ToolkitDesignerCollection(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    // Does not own its elements; they are QObject children of the collection.
    QList<QDesignerCustomWidgetInterface*> widgets;
};
