/*
 * Runs an open menu laid over its parent widget, with rows placed from the source's anchor.
 * build_rows makes one flat list in which a submenu's rows follow their parent row and name it by
 * parentRowId. Pointer, wheel and keys work on the rows' own highlighted and hidden state, and
 * current_row reads the current entry back from it. A choice ends in viewItemsSubMenuClose, giving
 * up in viewItemsSubMenuCancel; the menu does not hide itself on either. A list too tall for the
 * window scrolls by moving the row widgets, with scrollOffset recording how far.
 */
#include "ViewItemsSubMenu.h"

#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "MemberWrite_p.h"
#include "ToolkitAccessible.h"
#include "ViewItemMenu.h"
#include "ViewItemsSubMenu_p.h"

#include "ToolkitLog_p.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace {
constexpr int rowHeight = ViewItemMenu::rowHeight;
// Room kept free under a menu pushed up from the bottom of its window.
constexpr int bottomMargin = 37;
// While the pointer rests on the row at the top or bottom edge of a menu that scrolls.
constexpr int edgeScrollIntervalMs = 60;
// Rows per wheel notch, as item views scroll.
constexpr int rowsPerWheelStep = 3;
}  // namespace

ViewItemsSubMenu::ViewItemsSubMenu(QWidget* parent, QRect geometry, DataSourceSubMenu* source)
    : QWidget(parent)
    , source(source)
    , d(std::make_unique<ViewItemsSubMenuPrivate>(this))
{
    setGeometry(geometry);
    // Presses and moves on the menu itself then take the same path through eventFilter as those on
    // the rows' parts.
    installEventFilter(this);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    // Keeps covering the whole window when it is resized, so a press outside the rows still
    // reaches the menu and cancels it.
    if (parent)
        parent->installEventFilter(this);
    d->edgeTimer = new QTimer(this);
    d->edgeTimer->setInterval(edgeScrollIntervalMs);
    connect(d->edgeTimer, &QTimer::timeout, this, [this] { d->scroll_at_edge(); });
    if (source)
        d->build_rows();
}

ViewItemsSubMenu::~ViewItemsSubMenu() = default;

ViewItemsSubMenuPrivate::ViewItemsSubMenuPrivate(ViewItemsSubMenu* menu)
    : q(menu)
{
}

void ViewItemsSubMenu::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewItemsSubMenu::senderTagChanged);
}

void ViewItemsSubMenuPrivate::build_rows()
{
    const QRect anchor = q->source->anchorRect;
    const int n = static_cast<int>(q->source->get_count());
    const int selected = q->source->selectedIndex;

    // The selected entry lands on the anchor; the menu is then kept inside the window.
    int top = anchor.y();
    int bottom = anchor.y() + rowHeight * n;
    if (selected > 0) {
        top -= rowHeight * selected;
        bottom -= rowHeight * selected;
    }
    // With the anchor at 500, four rows and no selection, bottom is 600; in a window 560 high, top
    // becomes 560 - 100 - 37 = 423.
    if (top < 0)
        top = 0;
    else if (bottom > q->height())
        top = q->height() - rowHeight * n - bottomMargin;

    // A menu taller than its window starts at the window's top and scrolls, with the selected
    // entry on the anchor as far as the list allows.
    contentHeight = rowHeight * n;
    // Twenty rows are 500 high. In a window of 200, with index 10 selected and the anchor at 100,
    // the offset is 250 - 100 = 150 out of at most 300, and that row lands at -150 + 250 = 100. A
    // menu that fits only without the bottom margin also comes here and gets offset 0 and top 0.
    if (top < 0 || top + contentHeight > q->height()) {
        scrolls = true;
        scrollOffset = qBound(0, rowHeight * qMax(selected, 0) - anchor.y(), max_scroll_offset());
        top = -scrollOffset;
    }

    // Ids start at 1 because a parentRowId of 0 marks a top-level row.
    int32_t nextRowId = 1;
    for (int i = 0; i < n; ++i) {
        DataItemMenu* item = q->source->get_item(static_cast<uint32_t>(i));
        const int rowTop = top + rowHeight * i;
        auto* row = new ViewItemMenu(q, QRect(anchor.x(), rowTop, anchor.width(), rowHeight), item);
        if (i == selected && row->enabled)
            row->set_highlighted(true);
        row->hook_to_menu(q);
        row->rowId = nextRowId++;
        row->section = q->source->section;
        row->index = i;
        q->rows.append(row);

        if (!item || !item->has_submenu())
            continue;
        const DataSourceSubMenu* submenu = item->submenu;
        const int m = static_cast<int>(submenu->get_count());
        for (int j = 0; j < m; ++j) {
            DataItemMenu* subItem = submenu->get_item(static_cast<uint32_t>(j));
            if (subItem && subItem->has_submenu())
                qCDebug(lcOstrevane, "Not imp : 2 level submenu");
            auto* subRow = new ViewItemMenu(
                q, QRect(anchor.x() + anchor.width(), rowTop + rowHeight * j, anchor.width(), rowHeight), subItem);
            // Hidden explicitly, so the row stays hidden when the menu is shown and isHidden tells
            // closed submenus from the open one.
            subRow->hide();
            subRow->rowId = nextRowId++;
            subRow->parentRowId = row->rowId;
            subRow->section = submenu->section;
            subRow->index = j;
            subRow->hook_to_menu(q);
            row->childRowIds.append(subRow->rowId);
            q->rows.append(subRow);
        }
    }
}

bool ViewItemsSubMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this && watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            d->follow_window_size();
        return false;
    }
    // Rows' labels and pictures take presses themselves; route them here so that the menu,
    // not the part under the pointer, decides.
    if (event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        mouseMoveEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

ViewItemMenu* ViewItemsSubMenuPrivate::row_with_id(int32_t rowId) const
{
    for (ViewItemMenu* row : q->rows)
        if (row->rowId == rowId)
            return row;
    return nullptr;
}

void ViewItemsSubMenuPrivate::show_submenu_of(const ViewItemMenu* row)
{
    for (ViewItemMenu* other : q->rows)
        if (other->parentRowId != 0)
            other->setVisible(row->childRowIds.contains(other->rowId));
}

void ViewItemsSubMenuPrivate::hide_submenus()
{
    for (ViewItemMenu* row : q->rows)
        if (row->parentRowId != 0)
            row->hide();
}

void ViewItemsSubMenu::mouseMoveEvent(QMouseEvent* event)
{
    // From the screen position, so an event routed from a row's part gives the same point.
    const QPoint position = d->pointer_position(event->globalPosition().toPoint());
    d->lastPointer = position;
    // Each move at the edge restarts the interval, so scrolling begins once the pointer rests;
    // scroll_at_edge stops the timer.
    if (d->scrolls && d->edge_direction(position) != 0)
        d->edgeTimer->start();
    d->hover_at(position);
}

// Hidden rows are skipped and keep the highlight they had, which is why current_row checks
// isHidden as well. A submenu opened on the way is visited in the same pass, because its rows come
// after their parent in the list. A disabled row counts as no row.
void ViewItemsSubMenuPrivate::hover_at(QPoint position)
{
    bool hovered = false;
    int32_t keep = 0;
    for (ViewItemMenu* row : q->rows) {
        if (row->isHidden())
            continue;
        if (row->is_enabled() && row->geometry().contains(position)) {
            hovered = true;
            row->set_highlighted(true);
            if (row->parentRowId != 0)
                keep = row->parentRowId;
            else if (row->hasSubmenu)
                show_submenu_of(row);
            else
                hide_submenus();
        } else {
            row->set_highlighted(false);
        }
    }
    // The parent came earlier in the loop and lost its highlight there, since the pointer is on
    // the submenu row.
    if (keep != 0) {
        if (ViewItemMenu* parentRow = row_with_id(keep))
            parentRow->set_highlighted(true);
    }
    if (hovered)
        return;
    // Away from every row, the row whose submenu is open stays highlighted.
    for (ViewItemMenu* row : q->rows) {
        if (row->parentRowId != 0 && !row->isHidden()) {
            if (ViewItemMenu* parentRow = row_with_id(row->parentRowId))
                parentRow->set_highlighted(true);
            return;
        }
    }
}

// Takes any button. A press on a disabled row, on a row with a submenu or outside the rows
// cancels.
void ViewItemsSubMenu::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = d->pointer_position(event->globalPosition().toPoint());
    for (const ViewItemMenu* row : rows) {
        if (!row->isHidden() && row->is_enabled() && !row->hasSubmenu && row->geometry().contains(position)) {
            d->choose(row);
            return;
        }
    }
    emit viewItemsSubMenuCancel(src_obj_tag, senderTag);
}

// The index counts within the entry's own data source, so the section goes with it.
void ViewItemsSubMenuPrivate::choose(const ViewItemMenu* row)
{
    emit q->viewItemsSubMenuClose(q->src_obj_tag, q->senderTag, static_cast<uint>(row->index), static_cast<uint>(row->section));
}

// With a submenu open, both its row and the parent row can be highlighted; the submenu row wins,
// so keys act on the deeper level.
ViewItemMenu* ViewItemsSubMenuPrivate::current_row() const
{
    ViewItemMenu* topLevel = nullptr;
    for (ViewItemMenu* row : q->rows) {
        if (!row->is_highlighted() || row->isHidden())
            continue;
        if (row->parentRowId != 0)
            return row;
        if (!topLevel)
            topLevel = row;
    }
    return topLevel;
}

// Moves among the enabled rows of the current level. With four candidates, step -1 from the first
// wraps to ((0 - 1) % 4 + 4) % 4 = 3, the added count making up for the negative remainder;
// without wrap, step 7 from the second stops at 3. With no current row, a downward step lands on
// the first candidate and an upward one on the last.
void ViewItemsSubMenuPrivate::move_highlight(int step, bool wrap)
{
    ViewItemMenu* current = current_row();
    const int32_t level = current ? current->parentRowId : 0;
    QList<ViewItemMenu*> candidates;
    for (ViewItemMenu* row : q->rows)
        if (row->parentRowId == level && row->is_enabled())
            candidates.append(row);
    if (candidates.isEmpty())
        return;

    const int count = static_cast<int>(candidates.size());
    const int at = static_cast<int>(candidates.indexOf(current));
    int next = 0;
    if (at >= 0)
        next = wrap ? ((at + step) % count + count) % count : qBound(0, at + step, count - 1);
    else if (step < 0)
        next = count - 1;

    for (ViewItemMenu* row : q->rows)
        if (row->parentRowId == level)
            row->set_highlighted(false);
    if (level == 0)
        hide_submenus();
    candidates.at(next)->set_highlighted(true);
    ensure_visible(candidates.at(next));
}

// Highlights the first enabled child, which makes it the current row; when none is enabled the
// submenu still opens.
bool ViewItemsSubMenuPrivate::open_submenu(ViewItemMenu* row)
{
    if (!row || row->parentRowId != 0 || row->childRowIds.isEmpty())
        return false;
    show_submenu_of(row);
    for (int32_t childId : row->childRowIds) {
        ViewItemMenu* child = row_with_id(childId);
        if (child && child->is_enabled()) {
            child->set_highlighted(true);
            break;
        }
    }
    return true;
}

void ViewItemsSubMenuPrivate::close_submenu()
{
    ViewItemMenu* current = current_row();
    if (!current || current->parentRowId == 0)
        return;
    // Cleared before hiding, so none of them is still highlighted when the submenu opens again.
    for (ViewItemMenu* row : q->rows)
        if (row->parentRowId != 0)
            row->set_highlighted(false);
    hide_submenus();
    if (ViewItemMenu* parentRow = row_with_id(current->parentRowId))
        parentRow->set_highlighted(true);
}

void ViewItemsSubMenu::keyPressEvent(QKeyEvent* event)
{
    // Every key stays with the open menu, so focus cannot wander to the window underneath.
    event->accept();
    switch (event->key()) {
    case Qt::Key_Down:
        d->move_highlight(1);
        break;
    case Qt::Key_Up:
        d->move_highlight(-1);
        break;
    case Qt::Key_PageDown:
        d->move_highlight(d->page_rows(), false);
        break;
    case Qt::Key_PageUp:
        d->move_highlight(-d->page_rows(), false);
        break;
    case Qt::Key_Right:
        d->open_submenu(d->current_row());
        break;
    case Qt::Key_Left:
        d->close_submenu();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        ViewItemMenu* current = d->current_row();
        // A row with a submenu cannot be chosen, so Enter opens it; open_submenu accepts a null
        // row.
        if (current && current->is_enabled() && !current->hasSubmenu)
            d->choose(current);
        else
            d->open_submenu(current);
        break;
    }
    case Qt::Key_Escape:
        emit viewItemsSubMenuCancel(src_obj_tag, senderTag);
        break;
    default:
        break;
    }
}

void ViewItemsSubMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ToolkitAccessible::popup_changed(this, true);
    // The menu itself is not recorded, or hideEvent would hand the focus back to the menu being
    // hidden.
    if (QWidget* focused = window()->focusWidget(); focused != this)
        d->focusBeforeShow = focused;
    setFocus(Qt::OtherFocusReason);
}

void ViewItemsSubMenu::hideEvent(QHideEvent* event)
{
    // Give the keyboard back to whoever had it before the menu opened.
    if (hasFocus() && d->focusBeforeShow && d->focusBeforeShow->isVisible())
        d->focusBeforeShow->setFocus(Qt::OtherFocusReason);
    ToolkitAccessible::popup_changed(this, false);
    QWidget::hideEvent(event);
}

bool ViewItemsSubMenu::focusNextPrevChild(bool)
{
    // Refusing keeps Tab and Shift+Tab from taking the focus out of the menu.
    return false;
}

void ViewItemsSubMenu::wheelEvent(QWheelEvent* event)
{
    // Taken in every case, so the window underneath never scrolls while the menu is open.
    event->accept();
    if (!d->scrolls)
        return;
    const int notches = event->angleDelta().y();
    // A notch is an angle of 120, so one notch up gives -120 * 25 * 3 / 120 = -75 pixels, three
    // rows towards the top. Multiplying first keeps the part notches of fine wheels.
    d->scroll_by(-notches * rowHeight * rowsPerWheelStep / 120);
    d->hover_at(d->pointer_position(event->globalPosition().toPoint()));
}

QPoint ViewItemsSubMenuPrivate::pointer_position(QPoint global) const
{
    return global - q->mapToGlobal(QPoint(0, 0));
}

int ViewItemsSubMenuPrivate::max_scroll_offset() const
{
    return qMax(0, contentHeight - q->height());
}

int ViewItemsSubMenuPrivate::page_rows() const
{
    // One row less than fits, so a page step keeps a row in view: 200 pixels hold 8 rows and step
    // 7. The minimum of 1 keeps the step from becoming 0 in a very low window.
    return qMax(1, q->height() / rowHeight - 1);
}

void ViewItemsSubMenuPrivate::scroll_by(int pixels)
{
    // At offset 290 of 300, a request for 75 moves only 10. Hidden submenu rows shift too, so they
    // stay level with their parent.
    const int target = qBound(0, scrollOffset + pixels, max_scroll_offset());
    const int delta = target - scrollOffset;
    if (delta == 0)
        return;
    scrollOffset = target;
    for (ViewItemMenu* row : q->rows)
        row->move(row->x(), row->y() - delta);
}

void ViewItemsSubMenuPrivate::ensure_visible(const ViewItemMenu* row)
{
    if (!scrolls)
        return;
    if (row->y() < 0)
        scroll_by(row->y());
    else if (row->y() + rowHeight > q->height())
        scroll_by(row->y() + rowHeight - q->height());
}

// Gives 0 at either end of the list too, which lets scroll_at_edge stop its timer.
int ViewItemsSubMenuPrivate::edge_direction(QPoint position) const
{
    if (!q->rect().contains(position))
        return 0;
    if (position.y() < rowHeight && scrollOffset > 0)
        return -1;
    if (position.y() >= q->height() - rowHeight && scrollOffset < max_scroll_offset())
        return 1;
    return 0;
}

void ViewItemsSubMenuPrivate::scroll_at_edge()
{
    const int direction = edge_direction(lastPointer);
    if (direction == 0) {
        edgeTimer->stop();
        return;
    }
    scroll_by(direction * rowHeight);
    hover_at(lastPointer);
}

void ViewItemsSubMenuPrivate::follow_window_size()
{
    q->resize(q->parentWidget()->size());
    // With 500 pixels of rows, growing from 200 to 300 lowers the limit from 300 to 200; an offset
    // of 300 drops to 200 and the rows move down by 100.
    scroll_by(0);  // keeps the offset within what the new height allows
}
