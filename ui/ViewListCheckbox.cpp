/*
 * Stacks checkboxes in a scroll area under a fixed box that sets them all. A click on either kind
 * of box ends in the same state signal, which carries the list's own tag and not the row's, so a
 * receiver reads the rows to learn what changed. Children are positioned in relayout(), which runs
 * at construction, after each added row and on every resize.
 */
#include "ViewListCheckbox.h"
#include "ViewListCheckbox_p.h"

#include "MemberWrite_p.h"

#include "ViewCheckbox.h"
#include "ViewSimpleScroll.h"

namespace {
constexpr int rowMargin = 5;
constexpr int labelGap = 5;  // between the switch and the text
}

ViewListCheckbox::ViewListCheckbox(QWidget* parent, QRect geometry, const QString& allText)
    : QWidget(parent)
    , d(std::make_unique<ViewListCheckboxPrivate>())
{
    setGeometry(geometry);
    allCheckbox = new ViewCheckbox(this, QRect(0, 0, geometry.width(), rowHeight), allText.isNull() ? tr("All") : allText, labelGap);
    connect(allCheckbox, &ViewCheckbox::act_mouse_clic, this, &ViewListCheckbox::act_cb_all);
    scroll = new ViewSimpleScroll(this, QRect(0, 0, geometry.width(), qMax(0, geometry.height() - rowHeight)));
    relayout();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ViewListCheckbox::~ViewListCheckbox() = default;

ViewCheckbox* ViewListCheckbox::add_row(const QString& text, bool checked)
{
    auto* row = new ViewCheckbox(scroll->contentWidget, QRect(0, 0, 100, rowHeight), text, labelGap);
    // Taken before the row is appended, so the first row gets 0 and tag and index agree.
    row->senderTag = static_cast<uint32_t>(rows.size());
    row->set_checked(checked);
    connect(row, &ViewCheckbox::act_mouse_clic, this, &ViewListCheckbox::act_cb_list);
    row->show();
    rows.append(row);
    relayout();
    return row;
}

void ViewListCheckbox::relayout()
{
    allCheckbox->setGeometry(rowMargin, 0, qMax(0, width() - 2 * rowMargin), rowHeight);
    scroll->setGeometry(0, rowHeight, width(), qMax(0, height() - rowHeight));
    // Sized before the content width is read below, so the rows fit the width it ends up with; ten
    // rows ask for 250 pixels.
    scroll->fit_content(rowHeight * static_cast<int>(rows.size()));
    const int rowWidth = qMax(0, scroll->contentWidget->width() - 2 * rowMargin);
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setGeometry(rowMargin, rowHeight * i, rowWidth, rowHeight);
}

void ViewListCheckbox::act_cb_all()
{
    const bool state = allCheckbox->is_checked();
    allCheckbox->set_checked(state);
    for (ViewCheckbox* row : std::as_const(rows))
        row->set_checked(state);
    emit ViewListCheckbox_StateChanged(senderTag);
}

void ViewListCheckbox::act_cb_list()
{
    // The all box keeps its state here, even when the rows no longer agree with it.
    emit ViewListCheckbox_StateChanged(senderTag);
}

void ViewListCheckbox::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewListCheckbox::senderTagChanged);
}

void ViewListCheckbox::resizeEvent(QResizeEvent*)
{
    relayout();
}

QSize ViewListCheckbox::sizeHint() const
{
    return QSize(200, 200);
}

QSize ViewListCheckbox::minimumSizeHint() const
{
    // Room for the all box and one row.
    return QSize(60, rowHeight * 2);
}
