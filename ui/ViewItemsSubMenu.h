#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class DataSourceSubMenu;
class QTimer;
class ViewItemMenu;

/// An open menu drawn as an overlay over its window.
///
/// An open menu: a transparent overlay over its window with one row per entry, anchored on the
/// data source's anchor rectangle, and one level of submenus opening to the right of their rows.
/// Every press ends it with exactly one signal: a choice or a cancel. The owner hides and deletes
/// it then; the overlay never closes itself.
class OSTREVANE_TOOLKIT_EXPORT ViewItemsSubMenu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)

public:
    /// Creates the menu over the window parent from source; owned by parent.
    /// geometry: the whole area of the window the anchor rectangle refers to.
    ViewItemsSubMenu(QWidget* parent, QRect geometry, DataSourceSubMenu* source);

    /// Tag carried by both signals.
    uint32_t senderTag = 0;
    QString src_obj_tag;                 ///< returned with both signals
    DataSourceSubMenu* source = nullptr; ///< not owned; read by the constructor only
    QList<ViewItemMenu*> rows;           ///< top-level and submenu rows, in creation order

Q_SIGNALS:
    /// The user chose the entry index of section; the menu closes.
    void viewItemsSubMenuClose(QString src_obj_tag, uint32_t senderTag, uint index, uint section);
    /// The menu closed without a choice.
    void viewItemsSubMenuCancel(QString src_obj_tag, uint32_t senderTag);

protected:
    /// Follows the window's size and routes presses on the rows to the menu.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// A press on an enabled row without a submenu chooses it; anywhere else cancels the menu.
    void mousePressEvent(QMouseEvent* event) override;
    /// Highlights the row under the pointer; scrolls near an edge.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Handles the keys the widget answers to.
    void keyPressEvent(QKeyEvent* event) override;
    /// Scrolls a menu taller than the window; the window underneath never scrolls.
    void wheelEvent(QWheelEvent* event) override;
    /// Takes the keyboard focus.
    void showEvent(QShowEvent* event) override;
    /// Gives the keyboard back to the widget that had it before.
    void hideEvent(QHideEvent* event) override;
    /// Keeps the focus in the menu: Tab does not leave it.
    bool focusNextPrevChild(bool next) override;

private:
    void build_rows();
    QPoint pointer_position(const QMouseEvent* event) const;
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

    QPointer<QWidget> focusBeforeShow;
    bool scrolls = false;
    int contentHeight = 0;
    int scrollOffset = 0;  // how far the rows are moved up
    QPoint lastPointer;
    QTimer* edgeTimer = nullptr;
};
