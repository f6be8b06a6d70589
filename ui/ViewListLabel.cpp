/*
 * Shows each string as a label in the scrolling content and turns a click on a label into a signal
 * with the list's tag and the line's index. The index travels as the label's own tag, set once
 * when it is appended; labels are added and removed at the end here, so tag and position stay
 * equal. Changes to the lines finish with update_scroll_layout(), which gives the labels their
 * place.
 */
#include "ViewListLabel.h"
#include "ViewListLabel_p.h"

#include "KeyboardFocus_p.h"
#include "MemberWrite_p.h"
#include "ViewLabel.h"

#include <QMouseEvent>

namespace {
constexpr int textMargin = 5;

void append_label(ViewListLabel* list, const QString& text)
{
    // Made without a size or text; the caller must run update_scroll_layout() afterwards to place
    // it.
    auto* line = new ViewLabel(list->contentWidget, QRect(), QString(), 1);
    line->set_elide_middle();
    // A release on a line is not a click outside the lines.
    line->setAttribute(Qt::WA_NoMousePropagation);
    line->set_text(text);
    line->senderTag = static_cast<uint32_t>(list->lines.size());
    QObject::connect(line, &ViewLabel::ViewLabel_Clic, list, &ViewListLabel::ViewLabel_Clic);
    QObject::connect(line, &ViewLabel::ViewLabel_RightClic, list, &ViewListLabel::ViewLabel_RightClic);
    KeyboardFocus::make_pressable(line, line);
    KeyboardFocus::draw_ring_outside(line);  // its text starts at its left edge
    line->show();
    list->lines.append(line);
}

}  // namespace

ViewListLabel::ViewListLabel(QWidget* parent, QRect geometry)
    : ViewSimpleScroll(parent, geometry)
    , d(std::make_unique<ViewListLabelPrivate>())
{
    setGeometry(geometry);
    // A virtual call made while the base class is being constructed cannot reach this override, so
    // the layout runs here.
    update_scroll_layout();
}

ViewListLabel::~ViewListLabel() = default;

void ViewListLabel::set_lines(const QStringList& texts)
{
    // Hidden at once: until the event loop deletes them they would still show and take clicks.
    while (lines.size() > texts.size()) {
        ViewLabel* surplus = lines.takeLast();
        surplus->hide();
        surplus->deleteLater();
    }
    for (int i = 0; i < lines.size(); ++i)
        lines[i]->set_text(texts[i]);
    for (qsizetype i = lines.size(); i < texts.size(); ++i)
        append_label(this, texts[i]);
    update_scroll_layout();
}

void ViewListLabel::add_line(const QString& text)
{
    append_label(this, text);
    update_scroll_layout();
}

void ViewListLabel::update_scroll_layout()
{
    fit_content(lineHeight * static_cast<int>(lines.size()));
    const int width = qMax(0, contentWidget->width() - 2 * textMargin);
    for (int i = 0; i < lines.size(); ++i)
        lines[i]->setGeometry(textMargin, lineHeight * i, width, lineHeight);
}

void ViewListLabel::ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers)
{
    // The parameter hides the member: this->senderTag is the list's tag, the plain name is the
    // line's index.
    emit ViewListLabelDelegate_ClicLine(this->senderTag, senderTag);
}

void ViewListLabel::ViewLabel_RightClic(uint32_t, const QMouseEvent*)
{
}

void ViewListLabel::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewListLabel::senderTagChanged);
}
