#include "ViewTextEntry.h"

#include "FontFaces.h"
#include "MemberWrite_p.h"
#include "SharedPalettes_p.h"
#include "Theme.h"
#include "ViewTextEntry_p.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <optional>

namespace {

// The entry's colours. What they give depends only on the palette the entry starts from (its
// parent's, as a rule), so the changes are made once per starting palette and their outcome is set
// in one go on the entries that follow: one palette change each instead of five.
constexpr QPalette::ColorRole fillRole = QPalette::AlternateBase;

void apply_theme_colors(QWidget* entry)
{
    entry->setBackgroundRole(fillRole);
    struct Outcome
    {
        QPalette start;  // held, so that its key stays its own
        QPalette themed;
    };
    static std::optional<Outcome> last;
    const QPalette& start = entry->palette();
    if (last && last->start.cacheKey() == start.cacheKey()) {
        entry->setAutoFillBackground(true);
        entry->setPalette(last->themed);
        return;
    }
    const QPalette before = start;
    SharedPalettes::set_background(entry, QPalette::Base, Theme::panel());
    SharedPalettes::set_color(entry, QPalette::Window, Theme::panel());
    SharedPalettes::set_color(entry, QPalette::Highlight, QColor(0xA9, 0xA9, 0xA9));  // darkgray
    SharedPalettes::set_color(entry, QPalette::Text, Theme::text());
    // The automatic fill takes an empty brush: the line edit's own panel paints the whole entry in
    // the Base colour, and with a fill of its own the entry counts for Qt as an opaque widget, for
    // each of which it punches a hole into a copy of the region it paints (a window of many
    // entries took twice as long for its first frame).
    QPalette themed = entry->palette();
    themed.setBrush(QPalette::All, fillRole, QBrush());
    entry->setPalette(themed);
    last = Outcome{before, entry->palette()};
}

}  // namespace

ViewTextEntry::ViewTextEntry(QWidget* parent, QRect geometry)
    : QLineEdit(parent), d(std::make_unique<ViewTextEntryPrivate>())
{
    setGeometry(geometry);
    setFrame(false);
    // The look of Theme::textEntryStyleSheet, through the palette and margins: a style sheet of its
    // own would cost every entry its own rule caches, most of its construction time and memory.
    setTextMargins(8, 0, 8, 0);
    apply_theme_colors(this);
    FontFaces::apply(this, QStringLiteral("Roboto-Regular"), 10);
}

ViewTextEntry::~ViewTextEntry() = default;

ViewTextEntryPrivate* ViewTextEntryPrivate::get(ViewTextEntry* entry)
{
    return entry->d.get();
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
    if (!clickReporting)
        return;
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (d->listener && !signalsBlocked()) {
        const QPointer<ViewTextEntry> alive(this);
        d->listener->entry_pressed(modifiers);
        if (!alive)
            return;  // as a signal stops at its sender's deletion
    }
    emit ViewTextEntry_Clic(senderTag, modifiers);
}

void ViewTextEntry::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clearFocus();
        // Returning here keeps the key from QLineEdit, so its returnPressed signal is not emitted
        // for it.
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ViewTextEntry::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The box that listens, or a receiver, may delete the entry: what follows stops there, as a
    // signal stops at its sender's deletion.
    const QPointer<ViewTextEntry> alive(this);
    if (d->listener && !signalsBlocked())
        d->listener->entry_edit_ended();
    if (alive)
        emit end_text_edit(senderTag);
    if (alive)
        emit ViewTextEntry_EndEdit(senderTag);
}
