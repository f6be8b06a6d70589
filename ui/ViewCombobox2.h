#pragma once

#include "OstrevaneToolkitExport.h"

#include "ViewComboboxBase.h"

#include <memory>

class ViewCombobox2Private;

/// Combo box that also steps through its entries on Ctrl-click, without a menu.
///
/// Combo box that also steps without a menu: Ctrl-click selects the next entry (wrapping),
/// Alt-click returns to the default entry. A plain click hands the menu data to the owner.
class OSTREVANE_TOOLKIT_EXPORT ViewCombobox2 : public ViewComboboxBase
{
    Q_OBJECT

public:
    /// Creates the combo box at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewCombobox2(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewCombobox2() override;

Q_SIGNALS:
    /// A click, with the tag and the data source for the owner's menu.
    void ViewCombobox2_Clic(uint32_t senderTag, DataSourceSubMenu* datasource);
    void ViewCombobox2_ValueChanged(uint32_t senderTag);  ///< the owner reads currentIndex

public Q_SLOTS:
    /// A plain click asks for the menu; Ctrl-click steps to the next item, Alt-click returns to the default.
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);

protected:
    void report_menu_choice() override;  ///< ViewCombobox2_ValueChanged, as a modifier step does

private:
    std::unique_ptr<ViewCombobox2Private> const d;
};
