/*
 * Keeps a cursor, y, at which each call places its widgets before moving it down past them, so
 * calls must come in top-to-bottom order.
 */
#include "PageFlow.h"

#include <QLabel>
#include <QWidget>

namespace {
constexpr int captionHeight = 22;
constexpr int captionGap = 4;
}  // namespace

PageFlow::PageFlow(int left, int top, int width)
    : x0(left), y(top), columnWidth(qMax(0, width))
{
}

void PageFlow::caption(QWidget* label)
{
    int height = captionHeight;
    if (auto* text = qobject_cast<QLabel*>(label); text && text->wordWrap())
        height = qMax(height, text->heightForWidth(columnWidth));
    label->setGeometry(x0, y, columnWidth, height);
    y += height + captionGap;
}

void PageFlow::block(QWidget* widget, int height)
{
    widget->setGeometry(x0, y, columnWidth, height);
    y += height + gap;
}

void PageFlow::row(const QList<QWidget*>& widgets, int spacing)
{
    int x = x0;
    int lineHeight = 0;
    for (QWidget* widget : widgets) {
        // The first widget of a line stays there even if it is too wide. In a 300 pixel column,
        // widths 200 and 110 wrap, since 210 + 110 exceeds 300.
        if (x > x0 && x + widget->width() > x0 + columnWidth) {
            y += lineHeight + spacing;
            x = x0;
            lineHeight = 0;
        }
        widget->move(x, y);
        x += widget->width() + spacing;
        lineHeight = qMax(lineHeight, widget->height());
    }
    y += lineHeight + gap;
}
