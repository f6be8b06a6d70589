/*
 * Makes a form's widgets from the toolkit's catalogue first, and leaves class names the catalogue
 * returns null for to Qt's own loader.
 */
#include "ToolkitFormLoader.h"

#include "ToolkitWidgets.h"

#include <QWidget>

ToolkitFormLoader::ToolkitFormLoader(QObject* parent)
    : QUiLoader(parent)
{
}

QWidget* ToolkitFormLoader::createWidget(const QString& className, QWidget* parent, const QString& name)
{
    QWidget* widget = ToolkitWidgets::create(className, parent);
    if (!widget)
        return QUiLoader::createWidget(className, parent, name);
    widget->setObjectName(name);
    return widget;
}
