#pragma once

#include "ChangeNotice_p.h"

#include <QSize>
#include <QString>

class ViewClosableParams;

// What the group last laid itself out at and last reported as its closed state.
class ViewClosableParamsPrivate
{
public:
    explicit ViewClosableParamsPrivate(ViewClosableParams* group);

    void notify_closed();
    // The reset button's text in the current language.
    static QString reset_text();

    ViewClosableParams* const q;
    ChangeNotice<bool> closedNotice;
    QSize laidOutSize;  // the constructor's size until update_layout() runs
};
