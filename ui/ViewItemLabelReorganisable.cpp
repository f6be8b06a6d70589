#include "ViewItemLabelReorganisable.h"
#include "ViewItemLabelReorganisable_p.h"

#include "Theme.h"
#include "ViewLabel.h"

#include <QResizeEvent>

namespace {
constexpr int labelHeight = 25;
constexpr int labelMargin = 5;
constexpr int rowHeight = 35;
}  // namespace

ViewItemLabelReorganisable::ViewItemLabelReorganisable(QWidget* parent, QRect geometry)
    : ViewItemReorganisable(parent, geometry)
    , d(std::make_unique<ViewItemLabelReorganisablePrivate>(geometry.size()))
{
    label = new ViewLabel(this, QRect(0, 0, 100, labelHeight), tr("NAME"), 1);
}

ViewItemLabelReorganisable::~ViewItemLabelReorganisable() = default;

int ViewItemLabelReorganisable::get_need_height()
{
    return rowHeight;
}

void ViewItemLabelReorganisable::set_row_text(const QString& text)
{
    label->set_text(text);
}

void ViewItemLabelReorganisable::layout_label()
{
    // A row 35 high and 200 wide puts the label at (5, 5), 190 wide.
    label->setGeometry(labelMargin, (height() - labelHeight) / 2, width() - 2 * labelMargin, labelHeight);
}

void ViewItemLabelReorganisable::apply_row_color(int index)
{
    if (selected)
        setBackgroundColor(Theme::highlight());
    else
        setBackgroundColor(index % 2 == 0 ? Theme::row_even() : Theme::row_odd());
    update();
}

void ViewItemLabelReorganisable::resizeEvent(QResizeEvent* event)
{
    // Until the row leaves the size it was made with, its label stays where the constructor put it
    // (lists place it themselves); from then on it follows, or a row sized by a layout would cut it.
    if (d->followsSize || event->size() != d->madeSize) {
        d->followsSize = true;
        layout_label();
    }
    ViewItemReorganisable::resizeEvent(event);
}
