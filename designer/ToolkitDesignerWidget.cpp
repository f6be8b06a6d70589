#include "ToolkitDesignerWidget.h"

#include "Theme.h"

#include <QPointer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>

namespace {

// The toolkit's widgets draw light text and leave their background to the parent, as on the theme's
// dark window: on Designer's light canvas they would be unreadable, so forms are edited on the
// window colour. Only the form window's own palette changes; nothing is written into the form.
QPointer<QDesignerFormWindowManagerInterface> designerForms;  // set inside Designer only

void edit_forms_on_the_window_colour(QDesignerFormEditorInterface* core)
{
    QDesignerFormWindowManagerInterface* manager = core ? core->formWindowManager() : nullptr;
    if (!manager || manager == designerForms)
        return;
    designerForms = manager;
    const auto darken = [](QDesignerFormWindowInterface* form) {
        Theme::set_background(form, QPalette::Window, Theme::window_background());
    };
    for (int i = 0; i < manager->formWindowCount(); ++i)
        darken(manager->formWindow(i));
    QObject::connect(manager, &QDesignerFormWindowManagerInterface::formWindowAdded, manager, darken);
}

// Designer's preview shows a form as it will run, in a toolkit window: outside the editor, the
// form's top widget takes the window colour unless the form gives it a palette of its own. Only in
// Designer: a program that loads forms through the plugin keeps its windows as they are.
void preview_on_the_window_colour(QWidget* parent)
{
    if (!designerForms || !parent || QDesignerFormWindowInterface::findFormWindow(parent))
        return;
    QWidget* top = parent->window();
    if (!top->testAttribute(Qt::WA_SetPalette))
        Theme::set_background(top, QPalette::Window, Theme::window_background());
}

}  // namespace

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
    preview_on_the_window_colour(parent);
    return entry.create(parent, entry.geometry);
}

bool ToolkitDesignerWidget::isInitialized() const
{
    return initialized;
}

void ToolkitDesignerWidget::initialize(QDesignerFormEditorInterface* core)
{
    if (initialized)
        return;
    initialized = true;
    edit_forms_on_the_window_colour(core);
}

QString ToolkitDesignerWidget::domXml() const
{
    return ToolkitWidgets::dom_xml(entry);
}
