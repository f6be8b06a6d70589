#pragma once

#include "OstrevaneToolkitExport.h"

#include "ViewComboboxBase.h"

#include <memory>

class ViewComboboxPrivate;

/// Combo box that hands its menu data to the owner on every click, or opens its own menu.
///
/// Combo box whose every click hands the prepared menu data to the owner, with the keyboard
/// modifiers held at the time. With its own menu, a choice made there is reported by
/// ViewCombobox_ValueChanged (the owner reads currentIndex).
class OSTREVANE_TOOLKIT_EXPORT ViewCombobox : public ViewComboboxBase
{
    Q_OBJECT

public:
    /// Creates the combo box at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewCombobox(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewCombobox() override;

Q_SIGNALS:
    /// A click, with the tag, the modifiers and the data source; emitted before ViewCombobox_Clic.
    void act_clic_combobox(uint32_t senderTag, Qt::KeyboardModifiers flags, DataSourceSubMenu* datasource);
    /// A click, with the tag, the modifiers and the data source for the owner's menu.
    void ViewCombobox_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags, DataSourceSubMenu* datasource);
    /// The user chose an item; read currentIndex.
    void ViewCombobox_ValueChanged(uint32_t senderTag);

public Q_SLOTS:
    /// Handles a click: reports it with the current modifiers.
    void act_clic();

protected:
    /// Reports a choice with ViewCombobox_ValueChanged.
    void report_menu_choice() override;

private:
    std::unique_ptr<ViewComboboxPrivate> const d;
};
