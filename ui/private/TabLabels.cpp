/*
 * Draws a tab as two overlapping labels made once by create(), then switches looks by visibility
 * alone.
 */
#include "TabLabels_p.h"

#include "Theme.h"
#include "ViewLabel.h"

namespace {

QRect unselected_rect(QSize size)
{
    // Truncated to whole pixels: a height of 24 gives 19, so the label starts at y = 5 and still
    // ends on the bottom edge.
    const int lower = static_cast<int>(size.height() * 0.8);
    return QRect(0, size.height() - lower, size.width(), lower);
}

ViewLabel* make_label(QWidget* owner, QRect rect, const QString& text, uint32_t type, const QColor& background,
                      const QColor& foreground)
{
    auto* label = new ViewLabel(owner, rect, text, type);
    label->set_background_color(background);
    label->set_text_color(foreground);
    label->set_align_center();
    return label;
}

}  // namespace

TabLabels TabLabels::create(QWidget* owner, QSize size, const QString& text, uint32_t style)
{
    const bool first = style == 0;
    TabLabels labels;
    labels.selectedLabel = make_label(owner, QRect(QPoint(0, 0), size), text, first ? 11 : 13,
                                      first ? Theme::panel() : Theme::scroll_area(), Theme::text());
    labels.unselectedLabel = make_label(owner, unselected_rect(size), text, first ? 12 : 14, Theme::row_even(),
                                        Theme::text_unselected_tab());
    // A new tab starts unselected, until show_selected() is called with true.
    labels.selectedLabel->hide();
    return labels;
}

void TabLabels::show_selected(bool selected) const
{
    selectedLabel->setVisible(selected);
    unselectedLabel->setVisible(!selected);
}

void TabLabels::resize(QSize size) const
{
    // Both labels are resized, the hidden one too, so a later show_selected() needs no placing.
    selectedLabel->setGeometry(QRect(QPoint(0, 0), size));
    unselectedLabel->setGeometry(unselected_rect(size));
}
