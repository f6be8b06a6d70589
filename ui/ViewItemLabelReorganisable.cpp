/*
 * Shows a list row as one text label over a background colour. The label starts with provisional
 * bounds, so layout_label has to run once the row has its size.
 */
#include "ViewItemLabelReorganisable.h"

#include "Theme.h"
#include "ViewLabel.h"

namespace {
constexpr int labelHeight = 25;
constexpr int labelMargin = 5;
constexpr int rowHeight = 35;
}  // namespace

ViewItemLabelReorganisable::ViewItemLabelReorganisable(QWidget* parent, QRect geometry)
    : ViewItemReorganisable(parent, geometry)
{
    label = new ViewLabel(this, QRect(0, 0, 100, labelHeight), tr("NAME"), 1);
}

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
    // Selection overrides the even and odd colours.
    if (selected)
        backgroundColor = Theme::highlight();
    else
        backgroundColor = index % 2 == 0 ? Theme::row_even() : Theme::row_odd();
    update();
}
