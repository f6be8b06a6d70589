#pragma once

#include "GalleryPage.h"

#include <QPointer>

class CustomItem;
class DataSourceSubMenu;
class ViewCombobox;
class ViewCombobox2;
class ViewComboboxBase;
class ViewItemsSubMenu;
class ViewLabel;
class ViewParamsColor;

// Both combo boxes, with the owner's side of their menus (open the menu over the window, apply
// the choice, delete the menu), a colour swatch and a custom item.
class ChoicesPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit ChoicesPage(QWidget* parent);
    ~ChoicesPage() override;
    void relayout() override;

private:
    void open_menu(ViewComboboxBase* combo, uint32_t tag, DataSourceSubMenu* source);
    void apply_choice(ViewComboboxBase* combo, uint index, uint section);
    void close_menu();

    ViewCombobox* rateCombo = nullptr;
    ViewCombobox2* codecCombo = nullptr;
    ViewParamsColor* swatch = nullptr;
    CustomItem* preset = nullptr;
    QList<ViewLabel*> captions;
    QPointer<ViewItemsSubMenu> openMenu;
};
