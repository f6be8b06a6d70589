#include "FocusRing.h"

#include "Theme.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

namespace {

// One per host: shows the ring on a keyboard focus (not after a click, which has the pointer to
// show where it is), hides it on focus out and keeps it the host's size.
class FocusRingFollower : public QObject
{
public:
    explicit FocusRingFollower(QWidget* host) : QObject(host), host(host) { host->installEventFilter(this); }

    QWidget* const host;
    FocusRing* ring = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != host)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
                show_ring();
            break;
        case QEvent::FocusOut:
            if (ring)
                ring->hide();
            break;
        case QEvent::Resize:
            if (ring)
                ring->setGeometry(host->rect());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void show_ring()
    {
        if (!ring)
            ring = new FocusRing(host);
        ring->setGeometry(host->rect());
        ring->raise();  // above children made since the last time
        ring->show();
    }
};

}  // namespace

FocusRing::FocusRing(QWidget* host)
    : QWidget(host)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::attach(QWidget* host)
{
    if (host->findChild<FocusRingFollower*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new FocusRingFollower(host);
}

FocusRing* FocusRing::of(const QWidget* host)
{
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
