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

// A list of files, one row per entry in alternating colours, filled by dropping files on it.
// A right click offers Remove (the clicked entry) and Clear All; every change of the list is
// reported with ViewDragAndDropFilesListDelegate_ListChanged. The list owns its entries; an owner
// that changes entries itself calls refresh_rows() and then call_delegate_changed().
/// List of files filled by dropping files on it, with a context menu to remove them.
class OSTREVANE_TOOLKIT_EXPORT ViewDragAndDropFilesList : public ViewSimpleScroll
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)

public:
    explicit ViewDragAndDropFilesList(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 200, 200));
    ~ViewDragAndDropFilesList() override;

    QList<ViewItemLabelReorganisable*> rows;  // row j shows entry j
    uint32_t senderTag = 0;
    std::vector<std::unique_ptr<FileListEntry>> entries;
    QString contextUuid;  // the row of the last context menu, empty outside the rows

    // Rows follow the width of the list.
    void update_scroll_layout() override;
    // Reuses the existing rows, creates only the missing ones and drops the surplus.
    void refresh_rows();
    // Appends one entry per path, refreshes and reports the change.
    void add_files(const QStringList& paths);
    void show_context_menu(const QString& uuid, QMouseEvent* event);

public Q_SLOTS:
    void ViewItemReorganisable_RightClic2(QString uuidScene, QMouseEvent* event);
    void ViewSimpleScroll_RightClicOutside_for_scroll_Slot(QMouseEvent* event);
    void act_context_menu_remove();
    void act_context_menu_clear_all();
    void call_delegate_changed();

Q_SIGNALS:
    void ViewDragAndDropFilesListDelegate_ListChanged(uint32_t senderTag);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void place_row(int index);
};
