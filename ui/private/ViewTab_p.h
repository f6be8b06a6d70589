#pragma once

#include <QSize>

class ViewTab;

class ViewTabPrivate
{
public:
    // Selects or deselects a tab of the group: the flag, its labels and the screen reader.
    static void show_selected(ViewTab* tab, bool value);

    QSize builtSize;  // the size hint: tabs keep the size they were made at
};
