/*
 * Overlays a host widget with four filled bars in the theme's highlight colour, and finds an
 * existing ring again by searching child widgets.
 */
#include "FocusRing_p.h"

#include "Theme.h"

#include <QPainter>

FocusRing::FocusRing(QWidget* host, bool outside)
    : QFocusFrame(outside && host->parentWidget() ? host->parentWidget() : host)
    , ringHost(host)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_AcceptDrops, false);
    setFocusPolicy(Qt::NoFocus);
    // An explicit hide keeps Qt from showing the ring along with its parent.
    hide();
}

FocusRing* FocusRing::of(const QWidget* host)
{
    // An outside ring is the parent's child, possibly among siblings' rings, so ringHost decides
    // the match.
    const QWidget* holders[] = {host, host->parentWidget()};
    for (const QWidget* holder : holders) {
        if (!holder)
            continue;
        for (FocusRing* ring : holder->findChildren<FocusRing*>(QString(), Qt::FindDirectChildrenOnly))
            if (ring->ringHost == host)
                return ring;
    }
    return nullptr;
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
