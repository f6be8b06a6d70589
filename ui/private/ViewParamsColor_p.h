#pragma once

#include "ChangeNotice_p.h"

#include <QColor>

class ViewParamsColor;

// The swatch's report of a colour the user set, and the colour it last announced.
class ViewParamsColorPrivate
{
public:
    explicit ViewParamsColorPrivate(ViewParamsColor* swatch);

    // Stores, repaints and emits ViewParamsColor_ValueChanged, also for an unchanged colour.
    void report_color(const QColor& color);
    void notify_color();

    ViewParamsColor* const q;
    ChangeNotice<QColor> colorNotice;
};
