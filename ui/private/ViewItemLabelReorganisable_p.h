#pragma once

#include <QSize>

class ViewItemLabelReorganisablePrivate
{
public:
    explicit ViewItemLabelReorganisablePrivate(QSize made) : madeSize(made) {}

    const QSize madeSize;      // the constructor's size
    bool followsSize = false;  // the row has been resized away from it: the label follows every resize
};
