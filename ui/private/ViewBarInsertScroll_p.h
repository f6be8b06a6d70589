#pragma once

#include <QColor>
#include <QRect>

class QWidget;
class ViewBarInsertScroll;

// Nothing of its own yet: the bar's look is its palette. Kept so that state can be added later
// without changing the public class's size; until then a bar holds none (its pointer is null).
class ViewBarInsertScrollPrivate
{
public:
    // A bar in `color` from the start, for owners that colour theirs at once: its palette is set
    // once instead of twice, with a brush Qt does not take for opaque (the same pixels).
    static ViewBarInsertScroll* make(QWidget* parent, QRect geometry, const QColor& color);
};
