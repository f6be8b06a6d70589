#pragma once

#include "GalleryPage.h"

#include <QList>

class ViewClosableParams;
class ViewSimpleScroll;

// A column of parameter groups in a scroll container: opening or closing one moves those below it,
// Ctrl on a triangle opens or closes them all.
class GroupsPage : public GalleryPage
{
    Q_OBJECT

public:
    explicit GroupsPage(QWidget* parent);
    void relayout() override;

private:
    void stack_groups();

    ViewSimpleScroll* scroll = nullptr;
    QList<ViewClosableParams*> groups;
};
