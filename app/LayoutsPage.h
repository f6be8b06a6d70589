#pragma once

#include "GalleryPage.h"

class ViewLabel;

// A settings form drawn in Qt Designer (LayoutsPage.ui): toolkit widgets in a QFormLayout, sized
// by their hints and following the page's width.
class LayoutsPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit LayoutsPage(QWidget* parent);

    // The loaded form, null until the page is built or when the form could not be read.
    QWidget* form = nullptr;

protected:
    void build() override;
    int place(int width, int visibleHeight) override;

private:
    ViewLabel* caption = nullptr;
};
