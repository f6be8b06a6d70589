/*
 * Answers Designer's questions about one toolkit class from its catalogue entry, leaving the icon
 * and the form XML to ToolkitWidgets.
 */
#include "ToolkitDesignerWidget.h"

ToolkitDesignerWidget::ToolkitDesignerWidget(const ToolkitWidgets::Entry& entry, QObject* parent)
    : QObject(parent), entry(entry)
{
}

QString ToolkitDesignerWidget::name() const
{
    return QString::fromLatin1(entry.className);
}

QString ToolkitDesignerWidget::group() const
{
    return QStringLiteral("Ostrevane");
}

QString ToolkitDesignerWidget::toolTip() const
{
    return QString::fromLatin1(entry.toolTip);
}

QString ToolkitDesignerWidget::whatsThis() const
{
    return toolTip();
}

// Assumes that a class has a header of its own name: ViewLabel would give ViewLabel.h.
QString ToolkitDesignerWidget::includeFile() const
{
    return name() + QStringLiteral(".h");
}

QIcon ToolkitDesignerWidget::icon() const
{
    return ToolkitWidgets::icon(entry);
}

// Designer therefore does not let other widgets be dropped inside it.
bool ToolkitDesignerWidget::isContainer() const
{
    return false;
}

QWidget* ToolkitDesignerWidget::createWidget(QWidget* parent)
{
    return entry.create(parent, entry.geometry);
}

bool ToolkitDesignerWidget::isInitialized() const
{
    return initialized;
}

// Needs nothing from the form editor, so it only sets the flag that isInitialized() reports.
void ToolkitDesignerWidget::initialize(QDesignerFormEditorInterface*)
{
    initialized = true;
}

QString ToolkitDesignerWidget::domXml() const
{
    return ToolkitWidgets::dom_xml(entry);
}
