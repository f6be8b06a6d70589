#pragma once

#include "HoverCursor.h"

#include <QCursor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

class QMouseEvent;
class QScreen;
class QWidget;
class QWindow;

// Dragging on a number to change it. A left press on the surface that does not land in an open
// edit arms the gesture; the press still does what it always does (focus, text, Alt reset). Once
// the pointer has moved horizontally by the start-drag distance, the target drops the edit the
// press began and the value follows the travel from the press: Shift makes the rate a tenth, Ctrl
// multiplies it by the target's coarse factor, both read at each move. Values are clamped to the
// target's limits without a word. While scrubbing the pointer is hidden and moved back near the
// press point whenever it comes close to a screen edge, so the travel has no end; on release it
// shows again where the press was. Where the platform cannot move the pointer (Wayland, or a move
// that did not happen) the travel is counted from where the pointer really is and ends at the
// screen edge, and the pointer is not asked to move again. Escape puts back the value from before
// the press.
class ScrubGesture : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        double minimum = 0;
        double maximum = 0;
    };

    struct Rate
    {
        double perPixel = 1;       // value units per logical pixel of travel
        double coarseFactor = 10;  // with Ctrl
    };

    // What the gesture drives; every function is called on the GUI thread while the owner lives.
    struct Target
    {
        std::function<bool()> can_scrub;          // there is a value to scrub
        std::function<double()> value;
        std::function<Limits()> limits;           // read when the scrub starts
        std::function<Rate()> rate;               // read when the scrub starts
        std::function<void()> drop_edit;          // undoes what the press began, reporting nothing
        std::function<void(double)> apply;        // stores and shows a value within the limits
        bool wholeNumbers = false;
    };

    // Presses on `surface` start the gesture; while `editor` has the keyboard focus an edit is open
    // and presses go to it. `parent` owns the gesture; an owner whose target functions read its own
    // members deletes the gesture in its destructor.
    ScrubGesture(QWidget* surface, QWidget* editor, Target target, QObject* parent);
    ~ScrubGesture() override;

    // How the pointer is moved and read: QCursor's, unless a test stands in for a platform that
    // cannot move it. An empty Pointer puts QCursor's back.
    struct Pointer
    {
        std::function<void(QScreen*, QPoint)> move;
        std::function<QPoint()> position;
    };
    static void set_pointer(Pointer pointer);

    bool is_scrubbing() const { return state == State::Scrubbing; }
    // The surface's cursor again: a horizontal resize cursor while a value can be scrubbed.
    void refresh_cursor();

    static constexpr int edgeMargin = 20;

    // What the signals below tell, handed straight to an owner that reports every scrub itself,
    // which spares it three connections per gesture. Called just before the signal; an owner may
    // delete the gesture from it, and then no signal follows.
    enum class Report { Started, ValueChanged, Finished };
    void report_to(std::function<void(Report, bool changed)> owner);

Q_SIGNALS:
    void scrub_started();
    void value_changed();  // the value was set from the travel, or put back by Escape
    void scrub_finished(bool changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Idle, Armed, Scrubbing, Cancelled };

    bool surface_event(QEvent* event);
    bool tracking_event(QObject* watched, QEvent* event);
    void arm(const QMouseEvent* press);
    void begin();
    void follow(const QMouseEvent* move);
    void keep_off_edges(QPointF global);
    // Moves the pointer; false when it did not go there.
    bool move_pointer(QScreen* screen, QPoint to);
    void set_value(double wanted);
    void finish(bool cancelled);
    void stop_tracking();
    // False when the owner deleted the gesture while told.
    bool tell_owner(Report report, bool changed = false);

    QWidget* const surface;
    QPointer<QWidget> editor;
    const Target target;
    const bool surfaceHadCursor;
    const QCursor surfaceCursor;

    State state = State::Idle;
    bool focusFromPress = false;  // the editor got the focus from the press being delivered
    QPointF pressGlobal;
    QPointer<QScreen> pressScreen;
    QPointer<QWindow> pointerWindow;  // where the pointer is read once the press hid the surface
    double valueBeforePress = 0;
    double origin = 0;           // the value when the scrub started
    double travelled = 0;        // value units the travel asked for so far, kept within the limits
    Limits limits;
    Rate rate;
    QPointF lastGlobal;
    bool warpPending = false;     // moves queued before the pointer was moved back are stale
    bool pointerStays = false;    // this scrub found the pointer cannot be moved
    HoverCursor hiddenPointer{Qt::BlankCursor};
    std::function<void(Report, bool)> owner;
};
