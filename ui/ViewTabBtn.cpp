/*
 * Draws one button of a tab row from two labels, one for each selection state. A label click
 * selects the button and emits ViewTabBtnDelegate_Clic with senderTag; unselecting the other
 * buttons is left to the receiver, through set_selected.
 */
#include "ViewTabBtn.h"

#include "KeyboardFocus_p.h"
#include "MemberWrite_p.h"
#include "TabLabels_p.h"
#include "ToolkitAccessible.h"
#include "ViewLabel.h"
#include "ViewTabBtn_p.h"

ViewTabBtn::ViewTabBtn(QWidget* parent, QRect geometry, const QString& text)
    : QWidget(parent)
{
    setGeometry(geometry);
    const TabLabels labels = TabLabels::create(this, geometry.size(), text, 0);
    selectedLabel = labels.selectedLabel;
    unselectedLabel = labels.unselectedLabel;
    selectedLabel->set_elide_middle();
    unselectedLabel->set_elide_middle();
    connect(selectedLabel, &ViewLabel::ViewLabel_Clic, this, &ViewTabBtn::ViewLabel_Clic);
    connect(unselectedLabel, &ViewLabel::ViewLabel_Clic, this, &ViewTabBtn::ViewLabel_Clic);
    KeyboardFocus::make_pressable(this);
}

ViewTabBtn::~ViewTabBtn() = default;

void ViewTabBtn::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewTabBtn::senderTagChanged);
}

void ViewTabBtn::set_selected(bool value)
{
    // Compared before the member is overwritten. The labels are refreshed on each call, but
    // assistive tools are told only of a real change, so a container may set the same state again.
    const bool changed = selected != value;
    selected = value;
    TabLabels{selectedLabel, unselectedLabel}.show_selected(value);
    if (changed)
        ToolkitAccessible::state_changed(this, ToolkitAccessible::Changed::Selected);
}

void ViewTabBtn::ViewLabel_Clic()
{
    if (selected)
        return;
    // Selected before the signal, so receivers already see the new state.
    set_selected(true);
    emit ViewTabBtnDelegate_Clic(senderTag);
}

void ViewTabBtn::resizeEvent(QResizeEvent*)
{
    TabLabels{selectedLabel, unselectedLabel}.resize(size());
}

QSize ViewTabBtn::sizeHint() const
{
    // Taking the larger of both labels keeps the hint the same in either state: widths 60 and 66
    // give 86 by 30.
    const QSize text = selectedLabel->sizeHint().expandedTo(unselectedLabel->sizeHint());
    return QSize(text.width() + 20, 30);
}

QSize ViewTabBtn::minimumSizeHint() const
{
    return QSize(30, 30);
}
