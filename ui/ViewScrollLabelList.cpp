/*
 * Passes the base class's outside-click signal on under this class's own name, by a
 * signal-to-signal connection; scrolling stays with ViewSimpleScroll.
 */
#include "ViewScrollLabelList.h"
#include "ViewScrollLabelList_p.h"

ViewScrollLabelList::ViewScrollLabelList(QWidget* parent, QRect geometry)
    : ViewSimpleScroll(parent, geometry)
    , d(std::make_unique<ViewScrollLabelListPrivate>())
{
    connect(this, &ViewSimpleScroll::ViewSimpleScroll_ClicOutside_for_scroll, this,
            &ViewScrollLabelList::ViewScroll_ClicOutside_for_scroll);
}

ViewScrollLabelList::~ViewScrollLabelList() = default;
