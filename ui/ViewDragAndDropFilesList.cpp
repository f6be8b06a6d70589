#include "ViewDragAndDropFilesList.h"
#include "ViewDragAndDropFilesList_p.h"

#include "FileListRelease_p.h"
#include "MemberWrite_p.h"
#include "NewPaths_p.h"

#include "FontFaces.h"
#include "Theme.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewLabel.h"

#include "ToolkitLog_p.h"
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <climits>

namespace {
constexpr int rowHeight = 35;
constexpr int rowPitch = 37;  // the row and the 2-pixel gap below it
constexpr int margin = 2;
constexpr int spareRows = 2;  // beyond the rows that fit, for a view scrolled between two rows

// Past about 58 million entries the content's height would leave the range of a scroll bar: the
// bar then ends there.
int content_height_for(size_t count)
{
    return static_cast<int>(qMin<int64_t>(int64_t(rowPitch) * int64_t(count) + margin, INT_MAX));
}

bool has_local_file(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

struct Dropped
{
    QStringList paths;    // the files the list can name
    QStringList refused;  // the others, as dropped
};

// A file URL carries its name's bytes, as UTF-8 where the name is text. A name that is not valid
// UTF-8 has no QString that names it (QFile encodes names as UTF-8): its bad bytes would be decoded
// as U+FFFD, the name of another file or of none. Such files, and names holding a NUL, are refused
// and shown with their bad bytes as %XX.
Dropped local_files(const QMimeData* mime)
{
    Dropped dropped;
    if (!mime || !mime->hasUrls())
        return dropped;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QByteArray name = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (name.contains('\0') || url.path(QUrl::FullyDecoded).toUtf8() != name)
            dropped.refused.append(QDir::toNativeSeparators(url.path(QUrl::PrettyDecoded)));
        else
            dropped.paths.append(QDir::toNativeSeparators(url.toLocalFile()));
    }
    return dropped;
}
}  // namespace

ViewDragAndDropFilesList::ViewDragAndDropFilesList(QWidget* parent, QRect geometry)
    : ViewSimpleScroll(parent, geometry)
    , d(std::make_unique<ViewDragAndDropFilesListPrivate>(this))
{
    setGeometry(geometry);
    setAcceptDrops(true);
    set_content_height(content_height_for(0));
    connect(this, &ViewSimpleScroll::ViewSimpleScroll_RightClicOutside_for_scroll, this,
            &ViewDragAndDropFilesList::ViewSimpleScroll_RightClicOutside_for_scroll_Slot);
    d->hint = new FileListHint(this, scrollArea->viewport());
    d->scrolled = connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!d->refreshing)
            d->bind_rows(false);
    });
}

ViewDragAndDropFilesList::~ViewDragAndDropFilesList()
{
    // The bar outlives this part of the object while the base tears its children down.
    disconnect(d->scrolled);
}

void ViewDragAndDropFilesList::update_scroll_layout()
{
    // The content takes the new width first, so that the bars are chosen for the width it will have.
    if (contentWidget->width() != width()) {
        fit_content_width();
        for (int k = 0; k < rows.size(); ++k)
            d->place(rows[k], d->firstEntry + k);
    }
    ViewSimpleScroll::update_scroll_layout();
    d->bind_rows(false);  // a taller view shows more rows
}

void ViewDragAndDropFilesList::refresh_rows()
{
    const int count = static_cast<int>(qMin<size_t>(entries.size(), INT_MAX));
    // Shrinking the content may move the bar; the rows are bound once, below.
    d->refreshing = true;
    set_content_height(content_height_for(entries.size()));
    d->refreshing = false;

    d->bind_rows(true);
    const ViewDragAndDropFilesListPrivate::Span shown = d->visible_entries();
    if (rows.size() < shown.count)
        qCDebug(lcOstrevane, "Invalid nb view : %lu : Items : %lu", static_cast<unsigned long>(rows.size()),
               static_cast<unsigned long>(count));
    ViewSimpleScroll::update_scroll_layout();
    d->hint->follow_entries();
}

FileListHint::FileListHint(ViewDragAndDropFilesList* owner, QWidget* viewport)
    : QObject(owner)
    , list(owner)
    , view(viewport)
{
    view->installEventFilter(this);
}

void FileListHint::follow_entries()
{
    const bool empty = list->entries.empty();
    if (empty != shown) {
        shown = empty;
        view->update();
    }
}

bool FileListHint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view)
        return false;
    if (event->type() == QEvent::LanguageChange && shown) {
        view->update();
    } else if (event->type() == QEvent::Paint && shown) {
        // Before the view's own painting, which draws nothing over its background; the content
        // of an empty list is the 2-pixel margin at the top.
        if (!fontChosen) {
            font = view->font();
            FontFaces::font(QStringLiteral("Roboto-Regular"), 10, &font);
            fontChosen = true;
        }
        QPainter painter(view);
        painter.setFont(font);
        painter.setPen(Theme::text_dimmed());
        painter.drawText(view->rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                         ViewDragAndDropFilesList::tr("Drop files here"));
    }
    return false;
}

ViewDragAndDropFilesListPrivate::Span ViewDragAndDropFilesListPrivate::visible_entries() const
{
    const int64_t count = static_cast<int64_t>(q->entries.size());
    if (count == 0)
        return {};
    // Entry j covers [2 + 37j, 37 + 37j) of the content; the view shows [top, top + height).
    const int64_t top = qMax(0, q->scrollArea->verticalScrollBar()->value());
    const int64_t first = qMin(top / rowPitch, count - 1);
    const int64_t last = qMin((top + q->height() - margin - 1) / rowPitch, count - 1);
    return {static_cast<int>(first), static_cast<int>(qMax<int64_t>(0, last - first + 1))};
}

int ViewDragAndDropFilesListPrivate::row_capacity() const
{
    return q->height() / rowPitch + spareRows;
}

void ViewDragAndDropFilesListPrivate::bind_rows(bool rebindAll)
{
    QList<ViewItemLabelReorganisable*>& rows = q->rows;
    const int count = static_cast<int>(qMin<size_t>(q->entries.size(), INT_MAX));
    const Span shown = visible_entries();
    const int first = shown.first;
    const int wanted = qMax(shown.count, qMin(count - first, row_capacity()));
    // The content widget of a very long list is a window that moves now and then: the rows that
    // stay in view keep their place in the content, not in the window.
    const bool moved = q->content_top() != placedTop;
    placedTop = q->content_top();

    QList<ViewItemLabelReorganisable*> next(wanted, nullptr);
    QList<ViewItemLabelReorganisable*> freed;
    for (int k = 0; k < rows.size(); ++k) {
        ViewItemLabelReorganisable* row = rows[k];
        const int index = firstEntry + k;
        if (!rebindAll && index >= first && index < first + wanted && index < count) {
            next[index - first] = row;  // still in view: keeps its entry
            if (moved)
                place(row, index);
            continue;
        }
        // The owner may have marked the row selected: that belongs to the entry it showed.
        if (!rebindAll && index < count)
            q->entries[static_cast<size_t>(index)]->selected = row->selected;
        freed.append(row);
    }
    for (int k = 0; k < wanted; ++k) {
        if (next[k])
            continue;
        next[k] = freed.isEmpty() ? new_row() : freed.takeFirst();
        bind(next[k], first + k);
    }
    // Rows never go while they may still deliver an event.
    for (ViewItemLabelReorganisable* row : std::as_const(freed)) {
        row->hide();
        row->deleteLater();
    }
    rows = next;
    firstEntry = first;
}

ViewItemLabelReorganisable* ViewDragAndDropFilesListPrivate::new_row()
{
    QWidget* content = q->contentWidget;
    auto* row = new ViewItemLabelReorganisable(content, QRect(margin, 0, content->width() - 2 * margin, rowHeight));
    row->label->set_elide_middle();
    QObject::connect(row, &ViewItemReorganisable::ViewItemReorganisable_RightClic2, q,
                     &ViewDragAndDropFilesList::ViewItemReorganisable_RightClic2);
    return row;
}

void ViewDragAndDropFilesListPrivate::bind(ViewItemLabelReorganisable* row, int index)
{
    const FileListEntry& entry = *q->entries[static_cast<size_t>(index)];
    row->uuidScene = entry.uuid;
    row->selected = entry.selected;
    place(row, index);  // first, so that the text is elided for the row's width
    row->set_row_text(entry.text);
    row->apply_row_color(index);
    row->show();
}

void ViewDragAndDropFilesListPrivate::place(ViewItemLabelReorganisable* row, int index)
{
    const int64_t y = margin + int64_t(rowPitch) * index - q->content_top();
    row->setGeometry(margin, static_cast<int>(y), q->contentWidget->width() - 2 * margin, rowHeight);
    row->layout_label();
}

ViewItemLabelReorganisable* ViewDragAndDropFilesList::row_for_entry(int index) const
{
    const int k = index - d->firstEntry;
    return k >= 0 && k < rows.size() ? rows[k] : nullptr;
}

int ViewDragAndDropFilesList::first_shown_entry() const
{
    return d->firstEntry;
}

void ViewDragAndDropFilesList::add_files(const QStringList& paths)
{
    std::vector<QStringView> held;
    held.reserve(entries.size());
    // An entry's path is its identifier (paths are unique in the list): no string of its own. Only
    // an identifier made otherwise (FileListEntry::for_path, an owner's) could equal a new path.
    QSet<QStringView> otherIds;
    for (const auto& entry : entries) {
        held.push_back(entry->text);
        if (entry->uuid.constData() != entry->text.constData())
            otherIds.insert(entry->uuid);
    }
    // Every dropped path gets its entry as it is read; the few that turn out to be listed already
    // go again.
    const size_t before = entries.size();
    entries.resize(before + size_t(paths.size()));
    const NewPaths added(held, paths, [&](qsizetype i) {
        entries[before + size_t(i)].reset(new FileListEntry{paths[i], paths[i]});
    });
    if (added.count() < paths.size()) {
        auto kept = entries.begin() + qsizetype(before);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (added.is_new(i))
                *kept++ = std::move(entries[before + size_t(i)]);
        }
        entries.erase(kept, entries.end());
        if (entries.capacity() > 2 * entries.size())
            entries.shrink_to_fit();
    }
    if (added.count() == 0)
        return;
    if (!otherIds.isEmpty()) {
        for (size_t i = before; i < entries.size(); ++i) {
            if (otherIds.contains(entries[i]->uuid))
                entries[i]->uuid = FileListEntry::for_path(QString())->uuid;
        }
    }
    refresh_rows();
    call_delegate_changed();
}

QStringList ViewDragAndDropFilesList::paths() const
{
    QStringList result;
    result.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries)
        result.append(entry->text);
    return result;
}

void ViewDragAndDropFilesList::show_context_menu(const QString& uuid, QMouseEvent* event)
{
    contextUuid = uuid;
    const QPoint position = event->globalPosition().toPoint();
    // The menu runs its own event loop, during which an owner may destroy the list (and with it the
    // menu and the actions, its children): nothing here touches them once the list is gone.
    QPointer<ViewDragAndDropFilesList> alive(this);
    auto* menu = new QMenu(tr("Path List Context Menu"), this);
    auto* remove = new QAction(tr("Remove"), this);
    connect(remove, &QAction::triggered, this, &ViewDragAndDropFilesList::act_context_menu_remove);
    remove->setEnabled(!uuid.isEmpty());
    auto* clearAll = new QAction(tr("Clear All"), this);
    connect(clearAll, &QAction::triggered, this, &ViewDragAndDropFilesList::act_context_menu_clear_all);
    menu->addAction(remove);
    menu->addAction(clearAll);

    menu->exec(position);
    if (!alive)
        return;
    delete menu;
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
    qCDebug(lcOstrevane) << "Remove item : " << contextUuid;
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
    qCDebug(lcOstrevane, "Clear All");
    truncate_entries(0);
    emit ViewDragAndDropFilesListDelegate_ListChanged(senderTag);
}

void ViewDragAndDropFilesList::truncate_entries(int count)
{
    const size_t kept = static_cast<size_t>(qMax(0, count));
    if (kept < entries.size()) {
        // The kept entries move back, so the work here follows their count, not the list's.
        std::vector<std::unique_ptr<FileListEntry>> dropped;
        dropped.swap(entries);
        entries.reserve(kept);
        for (size_t i = 0; i < kept; ++i)
            entries.push_back(std::move(dropped[i]));
        FileListRelease::later(std::move(dropped));
    }
    refresh_rows();
}

void ViewDragAndDropFilesList::call_delegate_changed()
{
    emit ViewDragAndDropFilesListDelegate_ListChanged(senderTag);
}

void ViewDragAndDropFilesList::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewDragAndDropFilesList::senderTagChanged);
}

void ViewDragAndDropFilesList::dragEnterEvent(QDragEnterEvent* event)
{
    if (has_local_file(event->mimeData()))
        event->acceptProposedAction();
}

void ViewDragAndDropFilesList::dragMoveEvent(QDragMoveEvent* event)
{
    if (has_local_file(event->mimeData()))
        event->acceptProposedAction();
}

void ViewDragAndDropFilesList::dropEvent(QDropEvent* event)
{
    const Dropped dropped = local_files(event->mimeData());
    if (!dropped.paths.isEmpty()) {
        event->acceptProposedAction();
        add_files(dropped.paths);
    }
    if (dropped.refused.isEmpty())
        return;
    for (const QString& name : dropped.refused)
        qCDebug(lcOstrevane) << "Refused file, name not valid UTF-8 : " << name;
    emit ViewDragAndDropFilesListDelegate_DropRefused(senderTag, dropped.refused);
}
