#include "ViewListLabel.h"

#include "KeyboardFocus_p.h"
#include "ViewLabel.h"

#include <QMouseEvent>

namespace {
constexpr int textMargin = 5;
}

ViewListLabel::ViewListLabel(QWidget* parent, QRect geometry)
    : ViewSimpleScroll(parent, geometry)
{
    setGeometry(geometry);
    update_scroll_layout();
}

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
        append_label(texts[i]);
    update_scroll_layout();
}

void ViewListLabel::add_line(const QString& text)
{
    append_label(text);
    update_scroll_layout();
}

void ViewListLabel::append_label(const QString& text)
{
    auto* line = new ViewLabel(contentWidget, QRect(), QString(), 1);
    line->set_elide_middle();
    // A release on a line is not a click outside the lines.
    line->setAttribute(Qt::WA_NoMousePropagation);
    line->set_text(text);
    line->senderTag = static_cast<uint32_t>(lines.size());
    connect(line, &ViewLabel::ViewLabel_Clic, this, &ViewListLabel::ViewLabel_Clic);
    connect(line, &ViewLabel::ViewLabel_RightClic, this, &ViewListLabel::ViewLabel_RightClic);
    KeyboardFocus::make_pressable(line, line);
    KeyboardFocus::draw_ring_outside(line);  // its text starts at its left edge
    line->show();
    lines.append(line);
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
    emit ViewListLabelDelegate_ClicLine(this->senderTag, senderTag);
}

void ViewListLabel::ViewLabel_RightClic(uint32_t, const QMouseEvent*)
{
}
