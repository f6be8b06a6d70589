/*
 * Keeps at most one override cursor per object on the application's stack, with a flag that turns
 * repeated push or pop calls into no-ops.
 */
#include "HoverCursor.h"

#include "HoverCursor_p.h"

#include <QCursor>
#include <QGuiApplication>

HoverCursorPrivate::~HoverCursorPrivate()
{
    pop();
}

void HoverCursorPrivate::push()
{
    if (pushed)
        return;
    QGuiApplication::setOverrideCursor(QCursor(shape));
    pushed = true;
}

void HoverCursorPrivate::pop()
{
    // restoreOverrideCursor drops the top entry whoever set it, so an unmatched call would remove
    // another owner's cursor.
    if (!pushed)
        return;
    QGuiApplication::restoreOverrideCursor();
    pushed = false;
}

HoverCursor::HoverCursor() : d(std::make_unique<HoverCursorPrivate>()) {}

HoverCursor::HoverCursor(Qt::CursorShape pushedShape) : d(std::make_unique<HoverCursorPrivate>(pushedShape)) {}

HoverCursor::~HoverCursor() = default;

void HoverCursor::push()
{
    d->push();
}

void HoverCursor::pop()
{
    d->pop();
}

bool HoverCursor::is_pushed() const
{
    return d->is_pushed();
}
