#include "KeyboardFocus_p.h"

#include "FocusRing_p.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

KeyboardFocus& KeyboardFocus::filter()
{
    static QPointer<KeyboardFocus> instance;
    if (!instance)
        instance = new KeyboardFocus(QCoreApplication::instance());
    return *instance;
}

KeyboardFocus::Host* KeyboardFocus::of(const QWidget* host)
{
    KeyboardFocus& self = filter();
    const auto found = self.hosts.find(host);
    return found != self.hosts.end() && found->host == host ? &*found : nullptr;
}

void KeyboardFocus::add(QWidget* host, bool pressable, QWidget* target, Gesture gesture, bool filtered)
{
    KeyboardFocus& self = filter();
    Host& access = self.hosts[host];
    access = Host{host, pressable, target, gesture, false, nullptr};
    if (filtered)
        host->installEventFilter(&self);
    if (self.hosts.size() > 2 * self.countAfterForgetting + 64)
        self.forget_gone();
}

void KeyboardFocus::forget_gone()
{
    hosts.removeIf([](const QHash<const QObject*, Host>::iterator& it) { return it->host.isNull(); });
    countAfterForgetting = hosts.size();
}

void KeyboardFocus::make_pressable(QWidget* host, QWidget* target, Gesture gesture)
{
    add_pressable(host, target, gesture, true);
}

void KeyboardFocus::make_pressable_handling_events(QWidget* host, QWidget* target, Gesture gesture)
{
    add_pressable(host, target, gesture, false);
}

void KeyboardFocus::add_pressable(QWidget* host, QWidget* target, Gesture gesture, bool filtered)
{
    if (of(host))
        return;
    // Tab only: a click must not move the focus (an entry being edited keeps it while an arrow
    // or a button next to it is pressed).
    if (host->focusPolicy() == Qt::NoFocus)
        host->setFocusPolicy(Qt::TabFocus);
    add(host, true, target, gesture, filtered);
}

bool KeyboardFocus::handle_event(QWidget* host, QEvent* event)
{
    Host* access = of(host);
    return access && handle(*access, event);
}

void KeyboardFocus::draw_ring_outside(QWidget* host)
{
    if (Host* access = of(host))
        access->ringOutside = true;
}

void KeyboardFocus::show_ring(QWidget* host)
{
    if (!of(host))
        add(host, false, nullptr, Gesture::Press);
}

bool KeyboardFocus::is_pressable(const QWidget* host)
{
    const Host* access = of(host);
    return access && access->pressable;
}

bool KeyboardFocus::press(QWidget* host)
{
    const Host* access = of(host);
    if (!access || !access->pressable)
        return false;
    press_now(*access);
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

void KeyboardFocus::press_now(const Host& access, Qt::MouseButton button)
{
    QWidget* receiver = access.target;
    if (!receiver) {
        receiver = access.host->childAt(access.host->rect().center());
        if (!receiver)
            receiver = access.host;
    }
    send_press(receiver, receiver->rect().center(), access.gesture, button);
}

void KeyboardFocus::show_ring_now(Host& access)
{
    if (!access.ring) {
        access.ring = new FocusRing(access.host, access.ringOutside);
        // A ring outside lives in the host's parent: it goes with the host.
        if (access.ring->parentWidget() != access.host)
            connect(access.host, &QObject::destroyed, access.ring, [ring = access.ring.data()] { delete ring; });
    }
    place_ring(access);
    access.ring->raise();  // above children (or siblings) made since the last time
    access.ring->show();
}

void KeyboardFocus::place_ring(const Host& access)
{
    FocusRing* ring = access.ring;
    if (!ring)
        return;
    if (ring->parentWidget() == access.host) {
        ring->setGeometry(access.host->rect());
        return;
    }
    const int t = FocusRing::thickness;
    ring->setGeometry(access.host->geometry().adjusted(-t, -t, t, t));
}

bool KeyboardFocus::ring_wanted(const Host& access, Qt::FocusReason reason)
{
    // As Qt's own styles do: the focus shows once the user moved it by keyboard in this window,
    // not because the window opened, a popup closed or code set it; never after a click.
    if (reason == Qt::MouseFocusReason)
        return false;
    QWidget* window = access.host->window();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        window->setAttribute(Qt::WA_KeyboardFocusChange);
    return window->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = hosts.find(watched);
    if (found == hosts.end() || found->host != watched)
        return false;
    return handle(*found, event);
}

bool KeyboardFocus::handle(Host& access, QEvent* event)
{
    // press_now reads what it needs before it sends the press, which may make widgets and entries.
    switch (event->type()) {
    case QEvent::FocusIn:
        if (ring_wanted(access, static_cast<QFocusEvent*>(event)->reason()))
            show_ring_now(access);
        return false;
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (access.ring)
            access.ring->hide();
        return false;
    case QEvent::Resize:
    case QEvent::Move:
        place_ring(access);
        return false;
    case QEvent::ContextMenu:
        // The context-menu key (a right click arrives at the widget under the pointer instead).
        if (!access.pressable || static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        press_now(access, Qt::RightButton);
        return true;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Keyboard use in this window, even when Tab finds no other control and the focus stays.
        access.host->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        show_ring_now(access);
        return false;
    }
    if (!access.pressable)
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One press per stroke, as one click per press of the mouse button.
        if (!key->isAutoRepeat())
            press_now(access);
        return true;
    default:
        return false;
    }
}
