#include "ViewBtnText.h"

#include "KeyboardFocus_p.h"
#include "Theme.h"
#include "ViewBtnText_p.h"
#include "ViewLabel_p.h"

#include <QPointer>

#include <utility>

ViewBtnText::ViewBtnText(QWidget* parent, QRect geometry, const QString& text)
    : ViewBtnText(parent, geometry, text, nullptr)
{
}

namespace {

// The background of a button made with its state: the default colours.
ViewLabelStart button_start(const ViewBtnTextPrivate* state)
{
    static const QColor normal = Theme::panel();
    ViewLabelStart start;
    start.button = true;
    start.background = state ? &normal : nullptr;
    return start;
}

}  // namespace

ViewBtnText::ViewBtnText(QWidget* parent, QRect geometry, const QString& text, std::unique_ptr<ViewBtnTextPrivate> state)
    : ViewLabel(parent, geometry, QString(), 4, button_start(state.get())), d(std::move(state))
{
    if (d) {
        // The background is on already; no one can hear the colours' signals yet.
        colorNormal = Theme::panel();
        colorHover = Theme::highlight();
    }
    set_align_center();
    // The label's clicks become the button's in ViewLabel::mousePressEvent(), without a connection.
    // The text comes once the button is a button: QLabel announces a text to assistive tools, and
    // an announcement made while this was still a plain label would leave Qt holding a second
    // accessible interface for it (one per class the object has been) until it is deleted.
    set_text(text);
    // Keyboard use through ViewLabel::event(), without an event filter for every button.
    KeyboardFocus::make_pressable_handling_events(this, this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ViewBtnText::~ViewBtnText() = default;

ViewBtnText* ViewBtnTextPrivate::make(QWidget* parent, QRect geometry, const QString& text, Listener* listener)
{
    auto state = std::make_unique<ViewBtnTextPrivate>();
    state->listener = listener;
    return new ViewBtnText(parent, geometry, text, std::move(state));
}

void ViewBtnText::set_default_colors()
{
    // The background is applied even when the colour was already the normal one: the pointer may
    // have left the hover colour on.
    const bool normalChanged = colorNormal != Theme::panel();
    colorNormal = Theme::panel();
    set_background_color(colorNormal);
    if (normalChanged)
        emit colorNormalChanged(colorNormal);
    setColorHover(Theme::highlight());
}

void ViewBtnText::ViewLabel_ClicIntern(uint32_t, Qt::KeyboardModifiers flags)
{
    if (d && d->listener && !signalsBlocked()) {
        const QPointer<ViewBtnText> alive(this);
        d->listener->button_clicked(this);
        if (!alive)
            return;  // as a signal stops at its sender's deletion
    }
    emit ViewBtnText_Clic(senderTag, flags);
}

void ViewBtnText::enterEvent(QEnterEvent* event)
{
    ViewLabel::enterEvent(event);
    if (colorHover.isValid() && is_enabled())
        set_background_color(colorHover);
}

void ViewBtnText::leaveEvent(QEvent* event)
{
    ViewLabel::leaveEvent(event);
    // Not tied to enabled, so a button disabled under the pointer still loses its hover colour.
    if (colorNormal.isValid())
        set_background_color(colorNormal);
}

void ViewBtnText::set_color_normal(const QColor& color)
{
    setColorNormal(color);
}

void ViewBtnText::setColorNormal(const QColor& color)
{
    if (color == colorNormal)
        return;
    colorNormal = color;
    if (color.isValid())
        set_background_color(color);
    emit colorNormalChanged(colorNormal);
}

void ViewBtnText::setColorHover(const QColor& color)
{
    if (color == colorHover)
        return;
    colorHover = color;
    emit colorHoverChanged(colorHover);
}

void ViewBtnText::setSenderTag(uint32_t tag)
{
    if (tag == senderTag)
        return;
    senderTag = tag;
    emit senderTagChanged(senderTag);
}

QSize ViewBtnText::sizeHint() const
{
    // The text with room either side, at least the height of a dialog button.
    const QSize text = ViewLabel::sizeHint();
    // A 50x16 text gives 70x25: 10 pixels on either side, and the minimum height wins.
    return QSize(text.width() + 20, qMax(text.height(), 25));
}

QSize ViewBtnText::minimumSizeHint() const
{
    return sizeHint();
}
