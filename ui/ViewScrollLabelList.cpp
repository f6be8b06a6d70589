/*
 * Chains one signal to another, so the base class's outside click is emitted again here.
 */
#include "ViewScrollLabelList.h"

ViewScrollLabelList::ViewScrollLabelList(QWidget* parent, QRect geometry)
    : ViewSimpleScroll(parent, geometry)
{
    connect(this, &ViewSimpleScroll::ViewSimpleScroll_ClicOutside_for_scroll, this,
            &ViewScrollLabelList::ViewScroll_ClicOutside_for_scroll);
}
