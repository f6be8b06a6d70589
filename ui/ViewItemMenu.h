#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>

class DataItemMenu;
class ViewItemMenuPrivate;
class ViewItemsSubMenu;
class ViewLabel;
class View_SimpleImage;

/// One row of an open menu: text, check mark and submenu triangle.
///
/// One row of an open menu: its text, a check mark, a submenu triangle, on an auto-filled
/// background that its menu switches between the normal and the highlight colour.
class OSTREVANE_TOOLKIT_EXPORT ViewItemMenu : public QWidget
{
    Q_OBJECT

public:
    /// Height of a row, in pixels.
    static constexpr int rowHeight = 25;

    /// Creates the row for item at geometry, owned by the menu parent.
    ViewItemMenu(ViewItemsSubMenu* parent, QRect geometry, DataItemMenu* item);
    ~ViewItemMenu() override;

    int32_t rowId = 0;          ///< 1 for the first row of its menu, counting up
    bool enabled = true;        ///< a disabled row is never highlighted or chosen
    /// Whether the row opens a submenu.
    bool hasSubmenu = false;
    int32_t section = 0;        ///< section of the data source the entry belongs to
    int32_t index = 0;          ///< index of the entry within that data source
    int32_t parentRowId = 0;    ///< 0 for a top-level row
    QList<int32_t> childRowIds; ///< the rows of this row's submenu
    /// The row's text; owned by the row.
    ViewLabel* label = nullptr;
    /// The arrow of a row with a submenu; owned by the row.
    View_SimpleImage* submenuArrow = nullptr;
    /// The check mark of a checked entry; owned by the row.
    View_SimpleImage* checkMark = nullptr;

    /// Lets the menu see the pointer over every part of the row.
    void hook_to_menu(ViewItemsSubMenu* menu);

    /// Shows or clears the highlight.
    void set_highlighted(bool on);
    /// True while the row is highlighted.
    bool is_highlighted() const;
    /// True while the row can be hovered and chosen: its entry is enabled and so is the widget
    /// (Qt's setEnabled(false), or a disabled menu, disables the row as a disabled entry does).
    bool is_enabled() const;

protected:
    /// Shows the label dimmed while the widget is disabled.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ViewItemMenuPrivate> const d;
};
