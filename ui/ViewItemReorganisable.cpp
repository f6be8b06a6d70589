#include "ViewItemReorganisable.h"

#include "KeyboardFocus.h"
#include "WindowPosition.h"

#include "ToolkitLog.h"
#include <QMouseEvent>
#include <QPainter>

ViewItemReorganisable::ViewItemReorganisable(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setGeometry(geometry);
    // Rows report on the release: a key gives them the whole click (the context-menu key a right one).
    KeyboardFocus::make_pressable(this, this, KeyboardFocus::Gesture::Click);
    KeyboardFocus::draw_ring_outside(this);  // its text starts at its left edge
}

int ViewItemReorganisable::get_need_height()
{
    qCDebug(lcOstrevane, "Not reimplemented ViewItemReorganisable get need height");
    return 0;
}

void ViewItemReorganisable::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::RightButton) {
        emit ViewItemReorganisable_Clic(uuidScene);
        return;
    }
    emit ViewItemReorganisable_RightClic(uuidScene, point + window_position(this));
    emit ViewItemReorganisable_RightClic2(uuidScene, event);
}

void ViewItemReorganisable::paintEvent(QPaintEvent* event)
{
    QRect area(0, 0, width(), height());
    {
        QPainter painter(this);
        if (borderWidth != 0) {
            painter.fillRect(area, borderColor);
            area = QRect(borderWidth, borderWidth, width() - 2 * borderWidth, height() - 2 * borderWidth);
        }
        painter.fillRect(area, backgroundColor);
    }
    QWidget::paintEvent(event);
}

void ViewItemReorganisable::resizeEvent(QResizeEvent*)
{
}
