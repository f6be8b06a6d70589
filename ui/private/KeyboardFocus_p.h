#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

class FocusRing;

// Keyboard use of the toolkit's clickable widgets, in one place: Tab reaches the widget (in
// creation order within its window, never by a click, so the pointer's behaviour is unchanged),
// it shows the focus ring while it has the keyboard focus, Space or Return act exactly as a left
// press on it, with the keyboard modifiers held, and the context-menu key as a right press.
// Accessibility actions press the same way.
class KeyboardFocus : public QObject
{
    Q_OBJECT

public:
    enum class Gesture {
        Press,  // a left press: the toolkit's click convention
        Click,  // a press and its release, for widgets that act on the release
    };

    // `target` receives the press at its centre; by default the child under the host's centre,
    // or the host itself, as a pointer aimed at the middle of the widget would.
    static void make_pressable(QWidget* host, QWidget* target = nullptr, Gesture gesture = Gesture::Press);

    // As make_pressable, for a widget class whose event() hands every event to handle_event() first:
    // no event filter, which costs each widget its object's extra data (about 200 bytes). The same
    // order as the filter installed at construction: after the filters installed since.
    static void make_pressable_handling_events(QWidget* host, QWidget* target = nullptr,
                                               Gesture gesture = Gesture::Press);
    // What the filter does with an event of a host made pressable_handling_events; true when the
    // event is taken.
    static bool handle_event(QWidget* host, QEvent* event);

    // Only the focus ring, for widgets that take the focus and handle their keys themselves.
    static void show_ring(QWidget* host);

    // For widgets whose text reaches their edges: the ring is drawn around the widget, in its
    // parent, rather than along its inner edges. Call after make_pressable or show_ring.
    static void draw_ring_outside(QWidget* host);

    static bool is_pressable(const QWidget* host);

    // Does what a left press on a pressable `host` does, with the current keyboard modifiers.
    // False when `host` was not made pressable.
    static bool press(QWidget* host);

    // A press (and, for Click, its release) at `point` of `target`, as the pointer would.
    static void send_press(QWidget* target, QPoint point, Gesture gesture = Gesture::Press,
                           Qt::MouseButton button = Qt::LeftButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What one widget was made: no object of its own, so that a screen of buttons costs no more
    // than its buttons. Keyed by the widget's address, told apart from a later widget at the same
    // address by `host` going null.
    struct Host
    {
        QPointer<QWidget> host;
        bool pressable = false;
        QPointer<QWidget> target;
        Gesture gesture = Gesture::Press;
        bool ringOutside = false;
        QPointer<FocusRing> ring;  // made at the first keyboard focus; a child of the host or of its parent
    };

    using QObject::QObject;
    // The one filter of the application, installed on every widget made pressable or given a ring.
    static KeyboardFocus& filter();
    static Host* of(const QWidget* host);
    static void add(QWidget* host, bool pressable, QWidget* target, Gesture gesture, bool filtered = true);
    static void add_pressable(QWidget* host, QWidget* target, Gesture gesture, bool filtered);
    static bool handle(Host& access, QEvent* event);
    static void press_now(const Host& access, Qt::MouseButton button = Qt::LeftButton);
    static void show_ring_now(Host& access);
    static void place_ring(const Host& access);
    static bool ring_wanted(const Host& access, Qt::FocusReason reason);
    // Forgets the widgets gone, now and then, so that the table follows the widgets alive.
    void forget_gone();

    QHash<const QObject*, Host> hosts;
    qsizetype countAfterForgetting = 0;
};
