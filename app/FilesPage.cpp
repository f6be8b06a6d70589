#include "FilesPage.h"

#include "Theme.h"
#include "ViewChooseFolder.h"
#include "ViewChoosePath.h"
#include "ViewFileLink.h"
#include "ViewLabel.h"
#include "ViewThumbnailDragDropFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

struct LinkSample
{
    const char* caption;
    QString path;
};

}  // namespace

FilesPage::FilesPage(QWidget* parent)
    : GalleryPage(parent)
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString programFolder = QCoreApplication::applicationDirPath();
    const LinkSample samples[] = {
        {"0 file name, reveals", program},
        {"1 full path, reveals", program},
        {"2 folder, reveals", programFolder},
        {"3 text only", QDir::homePath()},
        {"4 web address, opens", QStringLiteral("https://www.qt.io/")},
        {"5 choose target", QDir(programFolder).filePath(QStringLiteral("untitled.txt"))},
    };
    uint32_t type = 0;
    for (const LinkSample& sample : samples) {
        linkCaptions.append(new ViewLabel(this, QRect(), QString::fromLatin1(sample.caption), 0));
        auto* link = new ViewFileLink(this, QRect(), type);
        link->senderTag = type++;
        link->set_path(sample.path);
        connect(link, &ViewFileLink::ViewFileLink_ChooseNewPath, this, [this](uint32_t tag, const QString& path) {
            emit event_logged(QStringLiteral("ViewFileLink_ChooseNewPath tag=%1 path=%2").arg(tag).arg(path));
        });
        links.append(link);
    }

    folderChooser = new ViewChooseFolder(this, QRect(), tr("Output folder"));
    folderChooser->senderTag = 10;
    folderChooser->set_path(programFolder);
    connect(folderChooser, &ViewChooseFolder::ViewChooseFolder_FolderChange, this, [this](uint32_t tag) {
        emit event_logged(QStringLiteral("ViewChooseFolder_FolderChange tag=%1 path=%2").arg(tag).arg(folderChooser->path()));
    });

    folderPathChooser = new ViewChoosePath(this, QRect(), true, tr("Choose a folder"));
    folderPathChooser->senderTag = 11;
    folderPathChooser->set_multiple_values(true);
    filePathChooser = new ViewChoosePath(this, QRect(), false, tr("Choose a file"));
    filePathChooser->senderTag = 12;
    for (ViewChoosePath* chooser : {folderPathChooser, filePathChooser}) {
        connect(chooser, &ViewChoosePath::ViewChoosePathDelegate_PathChange, this, [this, chooser](uint32_t tag) {
            emit event_logged(QStringLiteral("ViewChoosePathDelegate_PathChange tag=%1 path=%2").arg(tag).arg(chooser->path()));
        });
    }

    thumbnailCaption = new ViewLabel(this, QRect(), tr("Drop a picture or a video below"), 0);
    thumbnail = new ViewThumbnailDragDropFile(this, QRect(), {"png", "jpg", "jpeg", "mov", "mp4"});
    thumbnail->senderTag = 13;
    Theme::set_background(thumbnail, QPalette::Window, Theme::panel());
    thumbnail->set_image(QStringLiteral(":/Rsc/RESSOURCES_UI/OSTREVANE_256x256.png"));
    connect(thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropNewFile, this,
            [this](uint32_t tag, const QString& file) {
                emit event_logged(QStringLiteral("ViewThumbnailDragDropFile_DropNewFile tag=%1 file=%2").arg(tag).arg(file));
            });
    connect(thumbnail, &ViewThumbnailDragDropFile::ViewThumbnailDragDropFile_DropUnsupportedFile, this,
            [this](uint32_t tag, const QString& file, const QStringList& extensions) {
                emit event_logged(QStringLiteral("ViewThumbnailDragDropFile_DropUnsupportedFile tag=%1 file=%2 exts=%3")
                                      .arg(tag)
                                      .arg(file, extensions.join(',')));
            });
}

void FilesPage::relayout()
{
    const int margin = 10;
    const int captionWidth = 150;
    const int columnWidth = qMax(200, (width() - 3 * margin) / 2);
    int y = margin;
    for (int i = 0; i < links.size(); ++i) {
        linkCaptions[i]->setGeometry(margin, y, captionWidth, 22);
        links[i]->setGeometry(margin + captionWidth, y, qMax(50, columnWidth - captionWidth), 22);
        y += 26;
    }
    y += margin;
    for (QWidget* chooser : {static_cast<QWidget*>(folderChooser), static_cast<QWidget*>(folderPathChooser),
                             static_cast<QWidget*>(filePathChooser)}) {
        chooser->setGeometry(margin, y, columnWidth, 45);
        y += 45 + margin;
    }
    const int right = 2 * margin + columnWidth;
    thumbnailCaption->setGeometry(right, margin, columnWidth, 22);
    const int side = qBound(40, height() - 3 * margin - 22, qMin(columnWidth, 260));
    thumbnail->setGeometry(right, 2 * margin + 22, side, side);
}
