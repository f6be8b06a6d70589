#pragma once

#include "GalleryPage.h"

#include <QList>

class CustomItem;
class ViewCheckbox;
class ViewClosableParams;
class ViewCombobox;
class ViewCombobox2;
class ViewDragAndDropFilesList;
class ViewLabel;
class ViewListCheckbox;
class ViewListLabel;
class ViewParamsColor;
class ViewSimpleScroll;
class ViewVerticalSplit;

// Lists and choices: a file list filled by dropping files from the file manager, a label list and
// a checkbox list side by side in a splitter, both combo boxes opening the toolkit's menu (one with
// a submenu), a checkbox, a colour swatch, a custom menu item, and parameter groups in a scroll
// container.
class ListsPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit ListsPage(QWidget* parent);

    ViewDragAndDropFilesList* files = nullptr;
    ViewVerticalSplit* splitter = nullptr;
    ViewListLabel* lines = nullptr;
    ViewListCheckbox* channels = nullptr;
    ViewCombobox* rateCombo = nullptr;
    ViewCombobox2* codecCombo = nullptr;
    ViewCheckbox* loop = nullptr;
    ViewParamsColor* swatch = nullptr;
    CustomItem* preset = nullptr;
    ViewSimpleScroll* groupsScroll = nullptr;
    QList<ViewClosableParams*> groups;

protected:
    void build() override;
    int place(int width, int visibleHeight) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_lists();
    void build_combo_boxes();
    void build_small_choices();
    void build_groups();
    void stack_groups();

    QList<ViewLabel*> captions;
};
