/*
 * Sets up a dark, frameless plain-text area whose owner writes to it through the document, while
 * the user can type only after set_editable or, with editOnClic on, a press. Each key release goes
 * to the base class first and is then signalled with senderTag.
 */
#include "ViewTextScrollable.h"

#include "FontFaces.h"
#include "Theme.h"
#include "ViewTextScrollable_p.h"

#include <QScrollBar>
#include <QTextCursor>

ViewTextScrollable::ViewTextScrollable(QWidget* parent, QRect geometry)
    : QPlainTextEdit(parent), d(nullptr)
{
    Theme::set_palette_color(this, QPalette::Base, Theme::panel());
    Theme::set_palette_color(this, QPalette::Text, Theme::text());
    setAutoFillBackground(true);
    setFrameStyle(0);
    setReadOnly(true);
    FontFaces::apply(this, QStringLiteral("Roboto-Regular"), 10);
    verticalScrollBar()->setStyleSheet(QString::fromLatin1(Theme::scrollBarStyleSheet));
    setGeometry(geometry);
}

ViewTextScrollable::~ViewTextScrollable() = default;

void ViewTextScrollable::setSenderTag(uint32_t tag)
{
    if (tag == senderTag)
        return;
    senderTag = tag;
    emit senderTagChanged(senderTag);
}

void ViewTextScrollable::setEditOnClic(bool value)
{
    if (value == editOnClic)
        return;
    editOnClic = value;
    emit editOnClicChanged(editOnClic);
}

// Writes through a cursor of its own on the document, which works while the view is read-only
// because that state only blocks the user's input. With newline true, "abc" goes in as "abc" plus
// a line break, so the next append starts on a fresh line.
void ViewTextScrollable::append_text(const QString& text, bool newline)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(newline ? text + QLatin1Char('\n') : text);
}

void ViewTextScrollable::clear_text()
{
    // Replacing the whole text also resets the undo history, so the user cannot bring the cleared
    // text back.
    setPlainText(QString());
}

void ViewTextScrollable::set_editable(bool editable)
{
    setReadOnly(!editable);
}

void ViewTextScrollable::mousePressEvent(QMouseEvent*)
{
    // The press neither places the cursor nor starts a selection; it may only unlock editing.
    if (editOnClic)
        set_editable(true);
}

void ViewTextScrollable::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    emit ViewTextScrollable_textDidChange(senderTag);
}
