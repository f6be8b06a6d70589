#include "ViewCombobox.h"

#include "ViewCombobox_p.h"
#include "ViewLabel.h"

#include <QGuiApplication>

ViewCombobox::ViewCombobox(QWidget* parent, QRect geometry)
    : ViewComboboxBase(parent, geometry)
{
    connect(label, &ViewLabel::ViewLabel_Clic, this, &ViewCombobox::act_clic);
}

ViewCombobox::~ViewCombobox() = default;

void ViewCombobox::act_clic()
{
    if (!prepare_data_source())
        return;
    // The slot takes no arguments, so the modifiers come from the application.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    emit act_clic_combobox(senderTag, modifiers, dataSource);
    emit ViewCombobox_Clic(senderTag, modifiers, dataSource);
    open_own_menu_if_on();
}

void ViewCombobox::report_menu_choice()
{
    emit ViewCombobox_ValueChanged(senderTag);
}
