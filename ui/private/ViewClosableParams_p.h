#pragma once

#include "ChangeNotice_p.h"

#include <QSize>

class ViewClosableParams;

// What the group last laid itself out at and last reported as its closed state.
class ViewClosableParamsPrivate
{
public:
    explicit ViewClosableParamsPrivate(ViewClosableParams* group);

    void notify_closed();

    ViewClosableParams* const q;
    ChangeNotice<bool> closedNotice;
    QSize laidOutSize;  // the constructor's size until update_layout() runs
};
