#pragma once

#include "GalleryPage.h"

class ViewCheckbox;
class ViewDragAndDropFilesList;
class ViewLabel;
class ViewListCheckbox;
class ViewListLabel;

// Lists and choices: a file list filled by dropping files from the file manager, a label list, a
// checkbox list and a lone checkbox.
class ListsPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit ListsPage(QWidget* parent);
    void relayout() override;

    ViewDragAndDropFilesList* files = nullptr;
    ViewListLabel* lines = nullptr;
    ViewListCheckbox* channels = nullptr;
    ViewCheckbox* loop = nullptr;

private:
    ViewLabel* filesCaption = nullptr;
    ViewLabel* linesCaption = nullptr;
};
