#pragma once

#include <QList>

class QWidget;

// Places a page's widgets from top to bottom within one column: captions across the column's
// width, blocks of a given height, and rows of widgets at their own sizes that wrap onto a further
// line when the column is too narrow.
class PageFlow
{
public:
    static constexpr int gap = 10;

    PageFlow(int left, int top, int width);

    // Across the column; word-wrapped labels get the height their text needs.
    void caption(QWidget* label);
    void block(QWidget* widget, int height);
    void row(const QList<QWidget*>& widgets, int spacing = gap);
    void skip(int pixels) { y += pixels; }

    int left() const { return x0; }
    int top() const { return y; }
    int width() const { return columnWidth; }
    // The height used so far, with the gap after the last widget.
    int bottom() const { return y; }

private:
    int x0;
    int y;
    int columnWidth;
};
