#include "ViewThumbnailDragDropFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

ViewThumbnailDragDropFile::ViewThumbnailDragDropFile(QWidget* parent, QRect geometry, const QStringList& validExtensions)
    : View_SimpleImage(parent, geometry)
    , arr_valid_exts(validExtensions)
{
    setAcceptDrops(true);
}

bool ViewThumbnailDragDropFile::is_supported(const QString& filePath) const
{
    return arr_valid_exts.isEmpty() || arr_valid_exts.contains(QFileInfo(filePath).suffix(), Qt::CaseInsensitive);
}

QString ViewThumbnailDragDropFile::dropped_file(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

void ViewThumbnailDragDropFile::dragEnterEvent(QDragEnterEvent* event)
{
    if (dropped_file(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void ViewThumbnailDragDropFile::dragMoveEvent(QDragMoveEvent* event)
{
    if (dropped_file(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void ViewThumbnailDragDropFile::dropEvent(QDropEvent* event)
{
    const QString path = dropped_file(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!is_supported(path)) {
        emit ViewThumbnailDragDropFile_DropUnsupportedFile(senderTag, path, arr_valid_exts);
        return;
    }
    if (QImageReader(path).canRead())
        set_image(path);
    emit ViewThumbnailDragDropFile_DropNewFile(senderTag, path);
}
