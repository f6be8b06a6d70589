#pragma once

#include "OstrevaneToolkitExport.h"

#include <Qt>
#include <memory>

class HoverCursorPrivate;

/// The pointing-hand cursor shown while the pointer is over a clickable widget.
///
/// The pointing-hand override cursor shown while the pointer is over a clickable widget (or
/// another shape, such as the blank one that hides the pointer during a scrub).
/// Pops exactly what it pushed, also when its owner is disabled, hidden or destroyed while
/// hovered, so the application's cursor stack never keeps a stale entry.
class OSTREVANE_TOOLKIT_EXPORT HoverCursor
{
public:
    /// A cursor that sets the pointing hand while pushed.
    HoverCursor();
    /// A cursor that sets pushedShape while pushed.
    explicit HoverCursor(Qt::CursorShape pushedShape);
    /// Restores the cursor, when pushed.
    ~HoverCursor();
    HoverCursor(const HoverCursor&) = delete;
    HoverCursor& operator=(const HoverCursor&) = delete;

    /// Sets the cursor shape, once until pop().
    void push();
    /// Restores the cursor, when pushed.
    void pop();
    /// True between push() and pop().
    bool is_pushed() const;

private:
    std::unique_ptr<HoverCursorPrivate> const d;
};
