#include "ViewTextEntry.h"

#include "FontFaces.h"
#include "MemberWrite_p.h"
#include "SharedPalettes_p.h"
#include "Theme.h"
#include "ViewTextEntry_p.h"

#include <QGuiApplication>
#include <QKeyEvent>

ViewTextEntry::ViewTextEntry(QWidget* parent, QRect geometry)
    : QLineEdit(parent), d(std::make_unique<ViewTextEntryPrivate>())
{
    setGeometry(geometry);
    setFrame(false);
    // The look of Theme::textEntryStyleSheet, through the palette and margins: a style sheet of its
    // own would cost every entry its own rule caches, most of its construction time and memory.
    setTextMargins(8, 0, 8, 0);
    SharedPalettes::set_background(this, QPalette::Base, Theme::panel());
    SharedPalettes::set_color(this, QPalette::Window, Theme::panel());
    SharedPalettes::set_color(this, QPalette::Highlight, QColor(0xA9, 0xA9, 0xA9));  // darkgray
    SharedPalettes::set_color(this, QPalette::Text, Theme::text());
    FontFaces::apply(this, QStringLiteral("Roboto-Regular"), 10);
}

ViewTextEntry::~ViewTextEntry() = default;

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
    setClickReporting(value);
}

void ViewTextEntry::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewTextEntry::senderTagChanged);
}

void ViewTextEntry::setClickReporting(bool on)
{
    if (on == clickReporting)
        return;
    clickReporting = on;
    emit clickReportingChanged(on);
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
