#include "ViewDragAndDropFilesList.h"

#include "ViewItemLabelReorganisable.h"

#include <QDebug>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {
constexpr int rowHeight = 35;
constexpr int rowPitch = 37;  // the row and the 2-pixel gap below it
constexpr int margin = 2;

int content_height_for(int count)
{
    return rowPitch * count + margin;
}

QStringList local_paths(const QMimeData* mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            paths.append(QDir::toNativeSeparators(url.toLocalFile()));
    }
    return paths;
}
}  // namespace

ViewDragAndDropFilesList::ViewDragAndDropFilesList(QWidget* parent, QRect geometry)
    : ViewSimpleScroll(parent, geometry)
{
    setGeometry(geometry);
    setAcceptDrops(true);
    set_content_height(content_height_for(0));
    connect(this, &ViewSimpleScroll::ViewSimpleScroll_RightClicOutside_for_scroll, this,
            &ViewDragAndDropFilesList::ViewSimpleScroll_RightClicOutside_for_scroll_Slot);
}

ViewDragAndDropFilesList::~ViewDragAndDropFilesList() = default;

void ViewDragAndDropFilesList::update_scroll_layout()
{
    // The content takes the new width first, so that the bars are chosen for the width it will have.
    if (contentWidget->width() != width()) {
        fit_content_width();
        for (int j = 0; j < rows.size(); ++j)
            place_row(j);
    }
    ViewSimpleScroll::update_scroll_layout();
}

void ViewDragAndDropFilesList::refresh_rows()
{
    const int count = static_cast<int>(entries.size());
    set_content_height(content_height_for(count));

    while (rows.size() > count) {
        ViewItemLabelReorganisable* row = rows.takeLast();
        row->hide();
        row->deleteLater();
    }
    const int width = contentWidget->width();
    while (rows.size() < count) {
        auto* row = new ViewItemLabelReorganisable(contentWidget, QRect(margin, 0, width - 2 * margin, rowHeight));
        connect(row, &ViewItemReorganisable::ViewItemReorganisable_RightClic2, this,
                &ViewDragAndDropFilesList::ViewItemReorganisable_RightClic2);
        rows.append(row);
    }
    if (rows.size() != count)
        qDebug("Invalid nb view : %lu : Items : %lu", static_cast<unsigned long>(rows.size()),
               static_cast<unsigned long>(count));

    for (int j = 0; j < count; ++j) {
        ViewItemLabelReorganisable* row = rows[j];
        row->uuidScene = entries[j]->uuid;
        row->set_row_text(entries[j]->text);
        row->show();
        place_row(j);
        row->apply_row_color(j);
    }
    ViewSimpleScroll::update_scroll_layout();
}

void ViewDragAndDropFilesList::place_row(int index)
{
    ViewItemLabelReorganisable* row = rows[index];
    row->setGeometry(margin, margin + rowPitch * index, contentWidget->width() - 2 * margin, rowHeight);
    row->layout_label();
}

void ViewDragAndDropFilesList::add_files(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    for (const QString& path : paths)
        entries.push_back(FileListEntry::for_path(path));
    refresh_rows();
    call_delegate_changed();
}

void ViewDragAndDropFilesList::show_context_menu(const QString& uuid, QMouseEvent* event)
{
    QMenu menu(tr("Path List Context Menu"), this);
    contextUuid = uuid;
    const QPoint position = event->globalPosition().toPoint();

    auto* remove = new QAction(tr("Remove"), this);
    connect(remove, &QAction::triggered, this, &ViewDragAndDropFilesList::act_context_menu_remove);
    remove->setEnabled(!uuid.isEmpty());
    auto* clearAll = new QAction(tr("Clear All"), this);
    connect(clearAll, &QAction::triggered, this, &ViewDragAndDropFilesList::act_context_menu_clear_all);
    menu.addAction(remove);
    menu.addAction(clearAll);

    menu.exec(position);
    delete remove;
    delete clearAll;
}

void ViewDragAndDropFilesList::ViewItemReorganisable_RightClic2(QString uuidScene, QMouseEvent* event)
{
    show_context_menu(uuidScene, event);
}

void ViewDragAndDropFilesList::ViewSimpleScroll_RightClicOutside_for_scroll_Slot(QMouseEvent* event)
{
    show_context_menu(QString(), event);
}

void ViewDragAndDropFilesList::act_context_menu_remove()
{
    qDebug() << "Remove item : " << contextUuid;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->uuid == contextUuid) {
            entries.erase(it);
            refresh_rows();
            emit ViewDragAndDropFilesListDelegate_ListChanged(senderTag);
            return;
        }
    }
}

void ViewDragAndDropFilesList::act_context_menu_clear_all()
{
    qDebug("Clear All");
    entries.clear();
    refresh_rows();
    emit ViewDragAndDropFilesListDelegate_ListChanged(senderTag);
}

void ViewDragAndDropFilesList::call_delegate_changed()
{
    emit ViewDragAndDropFilesListDelegate_ListChanged(senderTag);
}

void ViewDragAndDropFilesList::dragEnterEvent(QDragEnterEvent* event)
{
    if (!local_paths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ViewDragAndDropFilesList::dragMoveEvent(QDragMoveEvent* event)
{
    if (!local_paths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ViewDragAndDropFilesList::dropEvent(QDropEvent* event)
{
    const QStringList paths = local_paths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    add_files(paths);
}
