#pragma once

#include "GalleryPage.h"

#include <QList>

class ViewChooseFolder;
class ViewChoosePath;
class ViewFileLink;
class ViewLabel;
class ViewThumbnailDragDropFile;

// File links of every link type, the folder chooser, the path chooser in both modes and the drop
// thumbnail.
class FilesPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit FilesPage(QWidget* parent);
    void relayout() override;

private:
    QList<ViewLabel*> linkCaptions;
    QList<ViewFileLink*> links;
    ViewChooseFolder* folderChooser = nullptr;
    ViewChoosePath* folderPathChooser = nullptr;
    ViewChoosePath* filePathChooser = nullptr;
    ViewLabel* thumbnailCaption = nullptr;
    ViewThumbnailDragDropFile* thumbnail = nullptr;
};
