#include "ViewTab.h"

#include "KeyboardFocus_p.h"
#include "TabLabels_p.h"
#include "ToolkitAccessible.h"
#include "ViewLabel.h"

ViewTab::ViewTab(QWidget* parent, QRect geometry, const QString& text, uint32_t style)
    : QWidget(parent), text(text), style(style)
{
    setGeometry(geometry);
    const TabLabels labels = TabLabels::create(this, geometry.size(), text, style);
    selectedLabel = labels.selectedLabel;
    unselectedLabel = labels.unselectedLabel;
    connect(selectedLabel, &ViewLabel::ViewLabel_Clic, this, &ViewTab::ViewLabel_Clic);
    connect(unselectedLabel, &ViewLabel::ViewLabel_Clic, this, &ViewTab::ViewLabel_Clic);
    KeyboardFocus::make_pressable(this);
    builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ViewTab::show_selected(bool value)
{
    selected = value;
    TabLabels{selectedLabel, unselectedLabel}.show_selected(value);
    ToolkitAccessible::state_changed(this, ToolkitAccessible::Changed::Selected);
}

void ViewTab::ViewLabel_Clic()
{
    if (selected)
        return;
    show_selected(true);
    for (ViewTab* other : groupTabs) {
        if (other != this && other->selected)
            other->show_selected(false);
    }
    emit ViewTab_Clic();
}

QSize ViewTab::sizeHint() const
{
    return builtSize;
}

QSize ViewTab::minimumSizeHint() const
{
    return builtSize;
}
