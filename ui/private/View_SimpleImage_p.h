#pragma once

#include <QPixmap>
#include <QSize>

// The picture and its copy at the size last painted (smooth scaling is slow).
class View_SimpleImagePrivate
{
public:
    QPixmap picture;
    QPixmap scaledPicture;
    QSize scaledFor;
};
