#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class DataSourceSubMenu;
class ViewItemMenu;
class ViewItemsSubMenuPrivate;

/// An open menu drawn as an overlay over its window.
///
/// An open menu: a transparent overlay over its window with one row per entry, anchored on the
/// data source's anchor rectangle, and one level of submenus opening to the right of their rows.
/// Every press ends it with exactly one signal: a choice or a cancel. The owner hides and deletes
/// it then; the overlay never closes itself.
class OSTREVANE_TOOLKIT_EXPORT ViewItemsSubMenu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)

public:
    /// Creates the menu over the window parent from source; owned by parent.
    /// geometry: the whole area of the window the anchor rectangle refers to.
    ViewItemsSubMenu(QWidget* parent, QRect geometry, DataSourceSubMenu* source);
    ~ViewItemsSubMenu() override;

    /// Tag carried by both signals.
    uint32_t senderTag = 0;
    QString src_obj_tag;                 ///< returned with both signals
    DataSourceSubMenu* source = nullptr; ///< not owned; read by the constructor only
    QList<ViewItemMenu*> rows;           ///< top-level and submenu rows, in creation order

    /// Sets senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);

Q_SIGNALS:
    /// The user chose the entry index of section; the menu closes.
    void viewItemsSubMenuClose(QString src_obj_tag, uint32_t senderTag, uint index, uint section);
    /// The menu closed without a choice.
    void viewItemsSubMenuCancel(QString src_obj_tag, uint32_t senderTag);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);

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
    std::unique_ptr<ViewItemsSubMenuPrivate> const d;
};
