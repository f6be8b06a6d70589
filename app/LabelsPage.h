#pragma once

#include "GalleryPage.h"

#include <QList>

class PageFlow;
class ViewBtnImage;
class ViewBtnText;
class ViewLabel;
class View_SimpleImage;

// Labels of every label type, eliding and fading labels, text buttons and picture buttons in each
// press style, enabled and disabled.
class LabelsPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit LabelsPage(QWidget* parent);

    QList<ViewLabel*> typeLabels;  // label type i at index i
    ViewLabel* elidedLabel = nullptr;
    ViewLabel* fadingLabel = nullptr;
    QList<ViewBtnText*> textButtons;
    QList<ViewBtnImage*> pictureButtons;
    QList<View_SimpleImage*> pictures;

protected:
    void build() override;
    int place(int width, int visibleHeight) override;

private:
    void build_labels();
    void build_text_buttons();
    void build_picture_buttons();
    void place_type_labels(PageFlow& flow);

    QList<ViewLabel*> captions;
    bool labelFaded = false;
};
