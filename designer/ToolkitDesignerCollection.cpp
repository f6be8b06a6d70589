/*
 * Wraps each catalogue entry in a Designer widget at construction and returns that same list
 * whenever Designer asks for it.
 */
#include "ToolkitDesignerCollection.h"

#include "ToolkitDesignerWidget.h"

ToolkitDesignerCollection::ToolkitDesignerCollection(QObject* parent)
    : QObject(parent)
{
    for (const ToolkitWidgets::Entry& entry : ToolkitWidgets::entries())
        widgets.append(new ToolkitDesignerWidget(entry, this));
}

QList<QDesignerCustomWidgetInterface*> ToolkitDesignerCollection::customWidgets() const
{
    return widgets;
}
