#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <cstdint>

class DataItemMenu;
class ViewItemsSubMenu;
class ViewLabel;
class View_SimpleImage;

// One row of an open menu: its text, a check mark, a submenu triangle, on an auto-filled
// background that its menu switches between the normal and the highlight colour.
/// One row of an open menu: text, check mark and submenu triangle.
class OSTREVANE_TOOLKIT_EXPORT ViewItemMenu : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 25;

    ViewItemMenu(ViewItemsSubMenu* parent, QRect geometry, DataItemMenu* item);

    int32_t rowId = 0;          // 1 for the first row of its menu, counting up
    bool enabled = true;        // a disabled row is never highlighted or chosen
    bool hasSubmenu = false;
    int32_t section = 0;        // of the data source the entry belongs to
    int32_t index = 0;          // of the entry within that data source
    int32_t parentRowId = 0;    // 0 for a top-level row
    QList<int32_t> childRowIds; // the rows of this row's submenu
    ViewLabel* label = nullptr;
    View_SimpleImage* submenuArrow = nullptr;
    View_SimpleImage* checkMark = nullptr;

    // Lets the menu see the pointer over every part of the row.
    void hook_to_menu(ViewItemsSubMenu* menu);

    void set_highlighted(bool on);
    bool is_highlighted() const { return highlighted; }

private:
    bool highlighted = false;
};
