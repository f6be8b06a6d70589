#pragma once

#include "GalleryPage.h"

#include <QList>

class ViewBtnImage;
class ViewBtnText;
class ViewLabel;
class ViewTextEntry;

// Labels of every label type, text and picture buttons, the text entry.
class FoundationPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit FoundationPage(QWidget* parent);
    void relayout() override;

private:
    QList<ViewLabel*> labels;
    QList<ViewBtnText*> buttons;
    QList<ViewBtnImage*> imageButtons;
    ViewTextEntry* entry = nullptr;
};
