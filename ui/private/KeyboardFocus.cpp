#include "KeyboardFocus_p.h"

#include "FocusRing_p.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

KeyboardFocus::KeyboardFocus(QWidget* hostWidget, bool canPress, QWidget* pressTarget, Gesture pressGesture)
    : QObject(hostWidget), host(hostWidget), pressable(canPress), target(pressTarget), gesture(pressGesture)
{
    host->installEventFilter(this);
}

KeyboardFocus* KeyboardFocus::of(const QWidget* host)
{
    return host->findChild<KeyboardFocus*>(QString(), Qt::FindDirectChildrenOnly);
}

void KeyboardFocus::make_pressable(QWidget* host, QWidget* target, Gesture gesture)
{
    if (of(host))
        return;
    // Tab only: a click must not move the focus (an entry being edited keeps it while an arrow
    // or a button next to it is pressed).
    if (host->focusPolicy() == Qt::NoFocus)
        host->setFocusPolicy(Qt::TabFocus);
    new KeyboardFocus(host, true, target, gesture);
}

void KeyboardFocus::draw_ring_outside(QWidget* host)
{
    if (KeyboardFocus* access = of(host))
        access->ringOutside = true;
}

KeyboardFocus::~KeyboardFocus()
{
    // A ring outside lives in the host's parent.
    if (ring && ring->parentWidget() != host)
        delete ring.data();
}

void KeyboardFocus::show_ring(QWidget* host)
{
    if (!of(host))
        new KeyboardFocus(host, false, nullptr, Gesture::Press);
}

bool KeyboardFocus::is_pressable(const QWidget* host)
{
    const KeyboardFocus* access = of(host);
    return access && access->pressable;
}

bool KeyboardFocus::press(QWidget* host)
{
    const KeyboardFocus* access = of(host);
    if (!access || !access->pressable)
        return false;
    access->press_now();
    return true;
}

void KeyboardFocus::send_press(QWidget* target, QPoint point, Gesture gesture, Qt::MouseButton button)
{
    // The widgets read the modifiers from the application, as for a real press.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const QPointF local(point);
    const QPointF global(target->mapToGlobal(point));
    QMouseEvent pressEvent(QEvent::MouseButtonPress, local, global, button, button, modifiers);
    QApplication::sendEvent(target, &pressEvent);
    if (gesture == Gesture::Click) {
        QMouseEvent releaseEvent(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, modifiers);
        QApplication::sendEvent(target, &releaseEvent);
    }
}

void KeyboardFocus::press_now(Qt::MouseButton button) const
{
    QWidget* receiver = target;
    if (!receiver) {
        receiver = host->childAt(host->rect().center());
        if (!receiver)
            receiver = host;
    }
    send_press(receiver, receiver->rect().center(), gesture, button);
}

void KeyboardFocus::show_ring_now()
{
    if (!ring)
        ring = new FocusRing(host, ringOutside);
    place_ring();
    ring->raise();  // above children (or siblings) made since the last time
    ring->show();
}

void KeyboardFocus::place_ring()
{
    if (!ring)
        return;
    if (ring->parentWidget() == host) {
        ring->setGeometry(host->rect());
        return;
    }
    const int t = FocusRing::thickness;
    ring->setGeometry(host->geometry().adjusted(-t, -t, t, t));
}

bool KeyboardFocus::ring_wanted(Qt::FocusReason reason) const
{
    // As Qt's own styles do: the focus shows once the user moved it by keyboard in this window,
    // not because the window opened, a popup closed or code set it; never after a click.
    if (reason == Qt::MouseFocusReason)
        return false;
    QWidget* window = host->window();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        window->setAttribute(Qt::WA_KeyboardFocusChange);
    return window->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != host)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (ring_wanted(static_cast<QFocusEvent*>(event)->reason()))
            show_ring_now();
        return false;
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (ring)
            ring->hide();
        return false;
    case QEvent::Resize:
    case QEvent::Move:
        place_ring();
        return false;
    case QEvent::ContextMenu:
        // The context-menu key (a right click arrives at the widget under the pointer instead).
        if (!pressable || static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        press_now(Qt::RightButton);
        return true;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Keyboard use in this window, even when Tab finds no other control and the focus stays.
        host->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        show_ring_now();
        return false;
    }
    if (!pressable)
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One press per stroke, as one click per press of the mouse button.
        if (!key->isAutoRepeat())
            press_now();
        return true;
    default:
        return false;
    }
}
