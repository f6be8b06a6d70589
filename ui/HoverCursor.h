#pragma once

#include "OstrevaneToolkitExport.h"

#include <Qt>

// The pointing-hand override cursor shown while the pointer is over a clickable widget (or
// another shape, such as the blank one that hides the pointer during a scrub).
// Pops exactly what it pushed, also when its owner is disabled, hidden or destroyed while
// hovered, so the application's cursor stack never keeps a stale entry.
/// The pointing-hand cursor shown while the pointer is over a clickable widget.
class OSTREVANE_TOOLKIT_EXPORT HoverCursor
{
public:
    HoverCursor() = default;
    explicit HoverCursor(Qt::CursorShape pushedShape) : shape(pushedShape) {}
    ~HoverCursor();
    HoverCursor(const HoverCursor&) = delete;
    HoverCursor& operator=(const HoverCursor&) = delete;

    void push();
    void pop();
    bool is_pushed() const { return pushed; }

private:
    bool pushed = false;
    Qt::CursorShape shape = Qt::PointingHandCursor;
};
