#pragma once

#include "OstrevaneToolkitExport.h"

#include "FileListEntry.h"
#include "ViewSimpleScroll.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class QMouseEvent;
class ViewItemLabelReorganisable;
class ViewDragAndDropFilesListPrivate;

/// List of files filled by dropping files on it, with a context menu to remove them.
///
/// A list of files, one row per entry in alternating colours, filled by dropping files on it.
/// A right click offers Remove (the clicked entry) and Clear All; every change of the list is
/// reported with ViewDragAndDropFilesListDelegate_ListChanged. The list owns its entries; an owner
/// that changes entries itself calls refresh_rows() and then call_delegate_changed().
///
/// An empty list says where files can be dropped. A dropped file whose name is not valid UTF-8 is
/// refused (ViewDragAndDropFilesListDelegate_DropRefused): no path would open it.
///
/// Row widgets exist only for the entries in view (and a few more): they are bound to entries by
/// position and rebound as the list scrolls, so a list of any length costs what its view shows. A list
/// taller than a widget can be (about 453,000 entries) scrolls whole all the same: contentWidget is
/// then a window onto the entries around the view (see ViewSimpleScroll::content_top()).
class OSTREVANE_TOOLKIT_EXPORT ViewDragAndDropFilesList : public ViewSimpleScroll
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)

public:
    /// Creates the list at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewDragAndDropFilesList(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 200, 200));
    ~ViewDragAndDropFilesList() override;

    /// The rows that show entries, in display order: rows[k] shows entry first_shown_entry() + k. When
    /// every entry fits in the view there is one row per entry.
    QList<ViewItemLabelReorganisable*> rows;
    /// Tag carried by ViewDragAndDropFilesListDelegate_ListChanged.
    uint32_t senderTag = 0;
    /// The files, in list order; owned by the list.
    std::vector<std::unique_ptr<FileListEntry>> entries;
    QString contextUuid;  ///< the row of the last context menu, empty outside the rows

    /// Rows follow the width of the list, and the view's height decides how many exist.
    void update_scroll_layout() override;
    /// Binds the rows to the entries in view, reusing the existing rows.
    void refresh_rows();
    /// Appends one entry per path the list does not hold yet, refreshes and reports the change.
    /// An added entry's uuid is its path (paths are unique in the list), unless that string already
    /// identifies another entry: it then gets a fresh identifier.
    void add_files(const QStringList& paths);
    /// Keeps the first count entries and drops the others, then refreshes the rows. Reports nothing,
    /// as any change an owner makes (call call_delegate_changed()). Many dropped entries are freed on
    /// a thread of the toolkit's, beside the GUI thread, so that shrinking a long list costs what the
    /// view shows.
    void truncate_entries(int count);
    /// The listed paths, in display order.
    QStringList paths() const;
    /// The row showing entry `index` while it is shown, else null.
    ViewItemLabelReorganisable* row_for_entry(int index) const;
    /// Index of the entry in the first row.
    int first_shown_entry() const;
    /// Opens the row menu of the entry uuid at the event's position.
    void show_context_menu(const QString& uuid, QMouseEvent* event);
    /// Sets senderTag; emits senderTagChanged when it changes.
    void setSenderTag(uint32_t tag);

public Q_SLOTS:
    /// Opens the row menu on a right click on a row.
    void ViewItemReorganisable_RightClic2(QString uuidScene, QMouseEvent* event);
    /// Opens the list menu on a right click outside the rows.
    void ViewSimpleScroll_RightClicOutside_for_scroll_Slot(QMouseEvent* event);
    /// Removes the entry of the context menu.
    void act_context_menu_remove();
    /// Removes every entry.
    void act_context_menu_clear_all();
    /// Reports a change of the list.
    void call_delegate_changed();

Q_SIGNALS:
    /// The list changed: files added, removed or cleared; read paths().
    void ViewDragAndDropFilesListDelegate_ListChanged(uint32_t senderTag);
    /// Files of a drop that the list left out: their names are not valid UTF-8 (or hold a NUL), so
    /// no path it could give back would open them. Each is named as dropped, its invalid bytes
    /// written %XX; the files it could name were added (and reported) first.
    void ViewDragAndDropFilesListDelegate_DropRefused(uint32_t senderTag, QStringList names);
    /// senderTag changed through setSenderTag.
    void senderTagChanged(uint32_t senderTag);

protected:
    /// Accepts drags that carry at least one local file.
    void dragEnterEvent(QDragEnterEvent* event) override;
    /// Keeps accepting such a drag while it moves over the list.
    void dragMoveEvent(QDragMoveEvent* event) override;
    /// Adds the dropped local files the list does not hold yet (add_files); refuses those it cannot
    /// name (ViewDragAndDropFilesListDelegate_DropRefused).
    void dropEvent(QDropEvent* event) override;

private:
    std::unique_ptr<ViewDragAndDropFilesListPrivate> const d;
};
