/*
 * Pairs each override cursor it sets with one restore, tracked by a flag.
 */
#include "HoverCursor.h"

#include <QCursor>
#include <QGuiApplication>

HoverCursor::~HoverCursor()
{
    if (pushed)
        QGuiApplication::restoreOverrideCursor();
}

void HoverCursor::push()
{
    // A second entry on the cursor stack would outlive the single restore in pop().
    if (pushed)
        return;
    QGuiApplication::setOverrideCursor(QCursor(shape));
    pushed = true;
}

void HoverCursor::pop()
{
    if (!pushed)
        return;
    QGuiApplication::restoreOverrideCursor();
    pushed = false;
}
