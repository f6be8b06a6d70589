#include "ViewItemReorganisable.h"
#include "ViewItemReorganisable_p.h"

#include "KeyboardFocus_p.h"
#include "MemberWrite_p.h"
#include "WindowPosition_p.h"

#include "ToolkitLog_p.h"
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

ViewItemReorganisable::ViewItemReorganisable(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(std::make_unique<ViewItemReorganisablePrivate>())
{
    setGeometry(geometry);
    // Rows report on the release: a key gives them the whole click (the context-menu key a right one).
    KeyboardFocus::make_pressable(this, this, KeyboardFocus::Gesture::Click);
    KeyboardFocus::draw_ring_outside(this);  // its text starts at its left edge
}

ViewItemReorganisable::~ViewItemReorganisable() = default;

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
            // Owners and forms write the member as they like: a negative border is none (its fill
            // covers the frame anyway), and one wider than half the smaller side is drawn at half.
            const int border = std::clamp(borderWidth, 0, std::min(width(), height()) / 2);
            area = QRect(border, border, width() - 2 * border, height() - 2 * border);
        }
        painter.fillRect(area, backgroundColor);
    }
    QWidget::paintEvent(event);
}

void ViewItemReorganisable::resizeEvent(QResizeEvent*)
{
}

void ViewItemReorganisable::set_background_color(const QColor& color)
{
    setBackgroundColor(color);
    update();
}

void ViewItemReorganisable::set_border_color(const QColor& color)
{
    setBorderColor(color);
    update();
}

void ViewItemReorganisable::set_border_width(int32_t width)
{
    setBorderWidth(width);
    update();
}

void ViewItemReorganisable::setBackgroundColor(const QColor& color)
{
    if (write_member(this, backgroundColor, color, &ViewItemReorganisable::backgroundColorChanged))
        update();
}

void ViewItemReorganisable::setBorderColor(const QColor& color)
{
    if (write_member(this, borderColor, color, &ViewItemReorganisable::borderColorChanged))
        update();
}

void ViewItemReorganisable::setBorderWidth(int32_t width)
{
    if (write_member(this, borderWidth, width, &ViewItemReorganisable::borderWidthChanged))
        update();
}

QSize ViewItemReorganisable::sizeHint() const
{
    // A list row; the list gives it its width.
    return QSize(200, 25);
}

QSize ViewItemReorganisable::minimumSizeHint() const
{
    return QSize(50, 25);
}
