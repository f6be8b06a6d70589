#pragma once

#include "OstrevaneToolkitExport.h"

#include "ViewComboboxBase.h"

// Combo box whose every click hands the prepared menu data to the owner, with the keyboard
// modifiers held at the time. With its own menu, a choice made there is reported by
// ViewCombobox_ValueChanged (the owner reads currentIndex).
/// Combo box that hands its menu data to the owner on every click, or opens its own menu.
class OSTREVANE_TOOLKIT_EXPORT ViewCombobox : public ViewComboboxBase
{
    Q_OBJECT

public:
    explicit ViewCombobox(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

Q_SIGNALS:
    void act_clic_combobox(uint32_t senderTag, Qt::KeyboardModifiers flags, DataSourceSubMenu* datasource);
    void ViewCombobox_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags, DataSourceSubMenu* datasource);
    void ViewCombobox_ValueChanged(uint32_t senderTag);

public Q_SLOTS:
    void act_clic();

protected:
    void report_menu_choice() override;
};
