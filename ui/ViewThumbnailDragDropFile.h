#pragma once

#include "OstrevaneToolkitExport.h"

#include "View_SimpleImage.h"

#include <QStringList>
#include <cstdint>
#include <memory>

class ViewThumbnailDragDropFilePrivate;

/// Picture area that takes one local file dropped on it.
///
/// A picture area that takes one local file dropped on it. A file whose extension is in the
/// accepted list is reported with ViewThumbnailDragDropFile_DropNewFile and, when it is a picture,
/// shown (other accepted files leave the picture to the owner); a file of any other kind, and a
/// picture that does not decode, change nothing and are reported with
/// ViewThumbnailDragDropFile_DropUnsupportedFile. Several files, a
/// folder or a remote address are refused while they are dragged over.
class OSTREVANE_TOOLKIT_EXPORT ViewThumbnailDragDropFile : public View_SimpleImage
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)

public:
    /// Creates the drop zone at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewThumbnailDragDropFile(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                       const QStringList& validExtensions = QStringList());
    ~ViewThumbnailDragDropFile() override;

    /// Tag carried by this drop zone's signals.
    uint32_t senderTag = 0;
    /// Accepted extensions without the dot ("png", "mov"), compared without case; empty accepts any file.
    QStringList arr_valid_exts;

    /// True when filePath ends in one of the accepted extensions, or when none are listed.
    bool is_supported(const QString& filePath) const;
    /// Sets senderTag; emits senderTagChanged when it changes.
    void setSenderTag(uint32_t tag);

Q_SIGNALS:
    /// A file of an accepted type was dropped.
    void ViewThumbnailDragDropFile_DropNewFile(uint32_t senderTag, QString filePath);
    /// A file of another type was dropped; arr_valid_exts lists the accepted ones.
    void ViewThumbnailDragDropFile_DropUnsupportedFile(uint32_t senderTag, QString filePath, QStringList arr_valid_exts);
    /// senderTag changed through setSenderTag.
    void senderTagChanged(uint32_t senderTag);

protected:
    /// Accepts a drag of exactly one existing local file.
    void dragEnterEvent(QDragEnterEvent* event) override;
    /// Keeps accepting that drag while it moves over the zone.
    void dragMoveEvent(QDragMoveEvent* event) override;
    /// Reports the dropped file, and shows it when it is a picture that decodes.
    void dropEvent(QDropEvent* event) override;

private:
    std::unique_ptr<ViewThumbnailDragDropFilePrivate> const d;
};
