/*
 * Paints a focus ring as four filled strips along the edges of a child widget that starts hidden
 * and lets mouse events through.
 */
#include "FocusRing.h"

#include "Theme.h"

#include <QPainter>

FocusRing::FocusRing(QWidget* host)
    : QFocusFrame(host)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_AcceptDrops, false);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

FocusRing* FocusRing::of(const QWidget* host)
{
    // Searches direct children only, so the ring of another widget nested inside the host is not
    // returned.
    return host->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = Theme::highlight();
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, thickness, colour);
    painter.fillRect(0, h - thickness, w, thickness, colour);
    painter.fillRect(0, 0, thickness, h, colour);
    painter.fillRect(w - thickness, 0, thickness, h, colour);
}
