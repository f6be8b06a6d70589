#include "ViewTextEntry.h"

#include "FontFaces.h"
#include "Theme.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

QPalette entry_palette(QPalette palette)
{
    const QBrush panel(Theme::panel(), Qt::SolidPattern);
    palette.setBrush(QPalette::All, QPalette::Base, panel);
    palette.setBrush(QPalette::All, QPalette::Window, panel);
    palette.setBrush(QPalette::All, QPalette::Highlight, QBrush(QColor(0xA9, 0xA9, 0xA9), Qt::SolidPattern));  // darkgray
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(Theme::text(), Qt::SolidPattern));
    return palette;
}

} // namespace

ViewTextEntry::ViewTextEntry(QWidget* parent, QRect geometry)
    : QLineEdit(parent)
{
    setGeometry(geometry);
    setFrame(false);
    setAutoFillBackground(true);
    // The look of Theme::textEntryStyleSheet, through the palette and margins: a style sheet of its
    // own would cost every entry its own rule caches, most of its construction time and memory.
    setTextMargins(8, 0, 8, 0);
    setPalette(entry_palette(palette()));
    FontFaces::apply(this, QStringLiteral("Roboto-Regular"), 10);
}

void ViewTextEntry::set_text(const QString& text)
{
    setText(text);
}

void ViewTextEntry::set_focus()
{
    setFocus(Qt::OtherFocusReason);
}

void ViewTextEntry::align_center()
{
    setAlignment(Qt::AlignCenter);
}

void ViewTextEntry::set_click_reporting(bool value)
{
    clickReporting = value;
}

void ViewTextEntry::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (clickReporting)
        emit ViewTextEntry_Clic(senderTag, QGuiApplication::keyboardModifiers());
}

void ViewTextEntry::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clearFocus();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ViewTextEntry::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit end_text_edit(senderTag);
    emit ViewTextEntry_EndEdit(senderTag);
}
