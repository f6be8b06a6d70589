#pragma once

#include "HoverCursor_p.h"

#include <QSize>

class ViewBtnImage;

// A picture button's state beside its public members.
class ViewBtnImagePrivate
{
public:
    HoverCursorPrivate hoverCursor;
    QSize builtSize;  // the size given at construction: the button's hints
    // The look shown: enabled (opaque) or dimmed, by the toolkit's flag or by Qt. Only a change
    // replaces the opacity effect.
    bool looksEnabled = true;

    void show_enabled_look(ViewBtnImage* q);
};
