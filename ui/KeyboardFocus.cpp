#include "KeyboardFocus.h"

#include "FocusRing.h"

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
        ring = new FocusRing(host);
    ring->setGeometry(host->rect());
    ring->raise();  // above children made since the last time
    ring->show();
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != host)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // After a click the pointer shows where the user is; the ring is for the keyboard.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            show_ring_now();
        return false;
    case QEvent::FocusOut:
        if (ring)
            ring->hide();
        return false;
    case QEvent::Resize:
        if (ring)
            ring->setGeometry(host->rect());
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
    if (!pressable)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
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
