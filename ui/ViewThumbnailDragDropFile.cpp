/*
 * Turns a drop of one local file into either a new-file signal or an unsupported-file signal,
 * showing the file when Qt can decode it. The drag handlers and the drop share dropped_file, which
 * decides whether the data is a single existing file; the extension list is consulted only at the
 * drop.
 */
#include "ViewThumbnailDragDropFile.h"
#include "ViewThumbnailDragDropFile_p.h"

#include "MemberWrite_p.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QMimeData>
#include <QUrl>

ViewThumbnailDragDropFile::ViewThumbnailDragDropFile(QWidget* parent, QRect geometry, const QStringList& validExtensions)
    : View_SimpleImage(parent, geometry)
    , arr_valid_exts(validExtensions)
    , d(std::make_unique<ViewThumbnailDragDropFilePrivate>())
{
    setAcceptDrops(true);
}

ViewThumbnailDragDropFile::~ViewThumbnailDragDropFile() = default;

bool ViewThumbnailDragDropFile::is_supported(const QString& filePath) const
{
    // Only the part after the last dot counts: "a.tar.gz" is tested as "gz". A name without a dot
    // has an empty suffix.
    return arr_valid_exts.isEmpty() || arr_valid_exts.contains(QFileInfo(filePath).suffix(), Qt::CaseInsensitive);
}

void ViewThumbnailDragDropFile::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewThumbnailDragDropFile::senderTagChanged);
}

namespace {

// The path of the single existing local file the data carries, or an empty string.
QString dropped_file(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    // isFile turns away folders and paths that no longer exist.
    return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

void ViewThumbnailDragDropFile::dragEnterEvent(QDragEnterEvent* event)
{
    // The extension is not tested here, so a file of the wrong type can still be dropped and then
    // reported by dropEvent.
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
    // A picture is decoded before anything changes: one that Qt refuses (corrupt, or past its
    // allocation limit) is no usable file, and the picture shown stays.
    QImageReader reader(path);
    // The contents are tried first, then the suffix. A damaged "x.png" may fail canRead, yet its
    // suffix sends it to read(), which fails and reports it as unsupported. An accepted file that
    // passes neither test skips decoding and is reported as new. The suffix is lowered because Qt
    // lists its formats in lower case.
    if (reader.canRead() || QImageReader::supportedImageFormats().contains(QFileInfo(path).suffix().toLower().toLatin1())) {
        const QImage decoded = reader.read();
        if (decoded.isNull()) {
            emit ViewThumbnailDragDropFile_DropUnsupportedFile(senderTag, path, arr_valid_exts);
            return;
        }
        // Set before the signal, so a receiver already finds the new picture in place.
        set_picture(QPixmap::fromImage(decoded));
    }
    emit ViewThumbnailDragDropFile_DropNewFile(senderTag, path);
}
