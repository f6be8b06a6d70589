#include "KeyboardFocus.h"

#include "FocusRing.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

KeyboardFocus::KeyboardFocus(QWidget* hostWidget, QWidget* pressTarget, Gesture pressGesture)
    : QObject(hostWidget), host(hostWidget), target(pressTarget), gesture(pressGesture)
{
    host->installEventFilter(this);
}

void KeyboardFocus::make_pressable(QWidget* host, QWidget* target, Gesture gesture)
{
    if (host->findChild<KeyboardFocus*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // Tab only: a click must not move the focus (an entry being edited keeps it while an arrow
    // or a button next to it is pressed).
    if (host->focusPolicy() == Qt::NoFocus)
        host->setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(host);
    new KeyboardFocus(host, target, gesture);
}

bool KeyboardFocus::press(QWidget* host)
{
    const auto* access = host->findChild<KeyboardFocus*>(QString(), Qt::FindDirectChildrenOnly);
    if (!access)
        return false;
    access->press_now();
    return true;
}

void KeyboardFocus::send_press(QWidget* target, QPoint point, Gesture gesture)
{
    // The widgets read the modifiers from the application, as for a real press.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const QPointF local(point);
    const QPointF global(target->mapToGlobal(point));
    QMouseEvent pressEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &pressEvent);
    if (gesture == Gesture::Click) {
        QMouseEvent releaseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(target, &releaseEvent);
    }
}

void KeyboardFocus::press_now() const
{
    QWidget* receiver = target;
    if (!receiver) {
        receiver = host->childAt(host->rect().center());
        if (!receiver)
            receiver = host;
    }
    send_press(receiver, receiver->rect().center(), gesture);
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != host || event->type() != QEvent::KeyPress)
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
