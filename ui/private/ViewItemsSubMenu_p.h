#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <cstdint>

class QTimer;
class ViewItemMenu;
class ViewItemsSubMenu;

// The open menu's workings: building the rows, hover, the keyboard's current row and the scrolling
// of a menu taller than its window.
class ViewItemsSubMenuPrivate
{
public:
    explicit ViewItemsSubMenuPrivate(ViewItemsSubMenu* menu);

    void build_rows();
    QPoint pointer_position(QPoint global) const;
    void hover_at(QPoint position);
    ViewItemMenu* row_with_id(int32_t rowId) const;
    void show_submenu_of(const ViewItemMenu* row);
    void hide_submenus();

    // Keyboard: the current row is the highlighted row of the deepest open level.
    ViewItemMenu* current_row() const;
    void move_highlight(int step, bool wrap = true);
    bool open_submenu(ViewItemMenu* row);
    void close_submenu();
    void choose(const ViewItemMenu* row);

    // A menu taller than its window scrolls its rows inside it.
    int max_scroll_offset() const;
    int page_rows() const;
    void scroll_by(int pixels);
    void ensure_visible(const ViewItemMenu* row);
    int edge_direction(QPoint position) const;  // -1 at the top edge, 1 at the bottom, 0 elsewhere
    void scroll_at_edge();
    void follow_window_size();

    ViewItemsSubMenu* const q;
    QPointer<QWidget> focusBeforeShow;
    bool scrolls = false;
    int contentHeight = 0;
    int scrollOffset = 0;  // how far the rows are moved up
    QPoint lastPointer;
    QTimer* edgeTimer = nullptr;
};
