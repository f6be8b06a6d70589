/*
 * Draws a tab from two labels and unselects the rest of its group when it is chosen. A click on
 * either label reaches ViewLabel_Clic, which updates this tab, then the others in groupTabs, and
 * emits ViewTab_Clic last, so its slots find the group already settled.
 */
#include "ViewTab.h"

#include "KeyboardFocus_p.h"
#include "TabLabels_p.h"
#include "ViewTab_p.h"
#include "ToolkitAccessible.h"
#include "ViewLabel.h"

ViewTab::ViewTab(QWidget* parent, QRect geometry, const QString& text, uint32_t style)
    : QWidget(parent), text(text), style(style), d(std::make_unique<ViewTabPrivate>())
{
    setGeometry(geometry);
    const TabLabels labels = TabLabels::create(this, geometry.size(), text, style);
    selectedLabel = labels.selectedLabel;
    unselectedLabel = labels.unselectedLabel;
    connect(selectedLabel, &ViewLabel::ViewLabel_Clic, this, &ViewTab::ViewLabel_Clic);
    connect(unselectedLabel, &ViewLabel::ViewLabel_Clic, this, &ViewTab::ViewLabel_Clic);
    KeyboardFocus::make_pressable(this);
    // Taken after setGeometry: both size hints return it, and with the fixed policy below a layout
    // keeps the tab at this size.
    d->builtSize = size();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ViewTab::~ViewTab() = default;

void ViewTabPrivate::show_selected(ViewTab* tab, bool value)
{
    tab->selected = value;
    TabLabels{tab->selectedLabel, tab->unselectedLabel}.show_selected(value);
    ToolkitAccessible::state_changed(tab, ToolkitAccessible::Changed::Selected);
}

void ViewTab::ViewLabel_Clic()
{
    if (selected)
        return;
    ViewTabPrivate::show_selected(this, true);
    for (ViewTab* other : groupTabs) {
        // Tabs already unselected are skipped, which spares them a needless accessibility notice.
        if (other != this && other->selected)
            ViewTabPrivate::show_selected(other, false);
    }
    emit ViewTab_Clic();
}

QSize ViewTab::sizeHint() const
{
    return d->builtSize;
}

QSize ViewTab::minimumSizeHint() const
{
    return d->builtSize;
}

void ViewTab::resizeEvent(QResizeEvent*)
{
    TabLabels{selectedLabel, unselectedLabel}.resize(size());
}
