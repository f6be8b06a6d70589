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

    QList<ViewFileLink*> links;  // link type i at index i
    ViewChooseFolder* folderChooser = nullptr;
    ViewChoosePath* folderPathChooser = nullptr;
    ViewChoosePath* filePathChooser = nullptr;
    ViewThumbnailDragDropFile* thumbnail = nullptr;

protected:
    void build() override;
    int place(int width, int visibleHeight) override;

private:
    QList<ViewLabel*> linkCaptions;
    QList<ViewLabel*> captions;
};
