#pragma once

#include <Qt>

// The override-cursor bookkeeping behind HoverCursor, held by value where a widget keeps its own
// state privately (no allocation of its own). Pops exactly what it pushed.
class HoverCursorPrivate
{
public:
    HoverCursorPrivate() = default;
    explicit HoverCursorPrivate(Qt::CursorShape pushedShape) : shape(pushedShape) {}
    ~HoverCursorPrivate();
    HoverCursorPrivate(const HoverCursorPrivate&) = delete;
    HoverCursorPrivate& operator=(const HoverCursorPrivate&) = delete;

    void push();
    void pop();
    bool is_pushed() const { return pushed; }

private:
    bool pushed = false;
    Qt::CursorShape shape = Qt::PointingHandCursor;
};
