#include "SpinBoxFixture.h"
#include "TestSupport.h"
#include "MediaPage.h"
#include "ScrubGesture_p.h"
#include "ValueEntryPage.h"
#include "ViewEditableTimeSpendTotal.h"
#include "ViewLabel.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxInt.h"
#include "ViewSpinBoxIntEval.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <memory>

using SpinBoxFixture::entry_of;

namespace {

// One scrubbable widget of each kind in a window across the whole width of the screen, away from
// its top and bottom edges. Spin boxes range from -1000 to 1000 (floats from 0), default 100; the
// read-out runs at 25 fps, shows frames, total 10000, current 1000. `events` lists the change
// and scrub signals in order: "started", "changed=<value>", "finished=<changed>".
struct Subject
{
    std::unique_ptr<QWidget> window;
    QPointer<QWidget> widget;
    QWidget* surface = nullptr;  // where a press lands: the entry or the current time
    std::function<double()> value;
    std::function<QString()> shown;
    QStringList events;

    // The window first: closing it ends an open edit, which reports to `events`.
    ~Subject() { window.reset(); }

    template <class W>
    void record_scrub_signals(W* w)
    {
        QObject::connect(w, &W::scrub_started, [this] { events << "started"; });
        QObject::connect(w, &W::scrub_finished,
                         [this](bool changed) { events << (changed ? "finished=true" : "finished=false"); });
    }
    void changed() { events << QStringLiteral("changed=%1").arg(value()); }
    QStringList changes() const { return events.filter(QStringLiteral("changed=")); }
};

std::unique_ptr<Subject> make_subject(const QString& kind)
{
    auto s = std::make_unique<Subject>();
    s->window = std::make_unique<QWidget>();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    s->window->setGeometry(screen.left(), screen.top() + 150, screen.width(), 100);
    QWidget* parent = s->window.get();
    const QRect rect(screen.width() / 2 - 100, 30, 200, 26);
    Subject* raw = s.get();
    if (kind == "float") {
        auto* box = new ViewSpinBoxFloat(parent, rect, 100, 0, 1000);
        s->value = [box] { return box->get_value(); };
        QObject::connect(box, &ViewSpinBoxFloat::act_spinbox_value_changed, [raw] { raw->changed(); });
        s->record_scrub_signals(box);
        s->widget = box;
    } else if (kind == "int") {
        auto* box = new ViewSpinBoxInt(parent, rect, 100, -1000, 1000);
        s->value = [box] { return box->get_value(); };
        QObject::connect(box, &ViewSpinBoxInt::act_spinbox_value_changed, [raw] { raw->changed(); });
        s->record_scrub_signals(box);
        s->widget = box;
    } else if (kind == "floatEval") {
        auto* box = new ViewSpinBoxFloatEval(parent, rect, 100, 0, 1000);
        s->value = [box] { return box->get_value(); };
        QObject::connect(box, &ViewSpinBoxFloatEval::ViewSpinboxFloatEval_Changed, [raw](uint32_t, float v) {
            raw->events << QStringLiteral("changed=%1").arg(v);
        });
        s->record_scrub_signals(box);
        s->widget = box;
    } else if (kind == "intEval") {
        auto* box = new ViewSpinBoxIntEval(parent, rect, 100, -1000, 1000);
        s->value = [box] { return box->get_value(); };
        QObject::connect(box, &ViewSpinBoxIntEval::ViewSpinboxIntEval_Changed, [raw](uint32_t, int32_t v) {
            raw->events << QStringLiteral("changed=%1").arg(v);
        });
        s->record_scrub_signals(box);
        s->widget = box;
    } else {
        auto* time = new ViewEditableTimeSpendTotal(parent, QRect(rect.x(), rect.y(), 300, 26));
        time->set_frame_rate(25.0f, FrameRate{25, 1});
        time->set_display_mode(TimeModeFrames);
        time->set_total_value(10000);
        time->set_time_value(1000);
        s->value = [time] { return time->currentFrames; };
        s->shown = [time] { return time->currentLabel->text(); };
        QObject::connect(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValue,
                         [raw](uint32_t frame) { raw->events << QStringLiteral("changed=%1").arg(frame); });
        s->record_scrub_signals(time);
        s->widget = time;
        s->surface = time->currentLabel;
    }
    if (!s->surface) {
        ViewTextEntry* entry = entry_of(s->widget);
        s->surface = entry;
        s->shown = [entry] { return entry->text(); };
    }
    s->window->show();
    s->window->activateWindow();
    if (!QTest::qWaitForWindowActive(s->window.get()))
        qWarning("window not active");
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    s->events.clear();
    return s;
}

// A left press-drag through the window system, as a real mouse makes it: focus on press, the
// pressed widget keeps the pointer, modifiers travel with each event. Releases on destruction
// if the test did not.
class Drag
{
public:
    explicit Drag(QWidget* surface, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  QPoint local = QPoint(-1, -1))
        : window(surface->window()->windowHandle()),
          at(surface->mapTo(surface->window(), local.x() < 0 ? surface->rect().center() : local))
    {
        pressAt = at;
        QTest::mousePress(window, Qt::LeftButton, modifiers, at);
    }
    ~Drag()
    {
        if (held)
            release();
    }
    Drag(const Drag&) = delete;
    Drag& operator=(const Drag&) = delete;

    // Moves the pointer by dx in steps of at most `stride` pixels. When the widget moves the
    // pointer back from a screen edge, the next step starts from where it put it.
    void by(int dx, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int stride = 10)
    {
        while (dx != 0) {
            const int step = dx > 0 ? qMin(dx, stride) : qMax(dx, -stride);
            dx -= step;
            at.rx() += step;
            move(modifiers);
        }
    }
    // Straight to a point anywhere on the screen, outside the window too.
    void to_global(QPoint global)
    {
        at = window->mapFromGlobal(global);
        move(Qt::NoModifier);
    }
    void release()
    {
        held = false;
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    }
    int warps = 0;
    bool watchWarps = true;  // off where the pointer cannot be moved: QCursor::pos() is not followed
    QPoint press_global() const { return window->mapToGlobal(pressAt); }
    QPoint pointer() const { return window->mapToGlobal(at); }

private:
    void move(Qt::KeyboardModifiers modifiers)
    {
        const QPoint global = window->mapToGlobal(at);
        qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove, modifiers,
                            ++timestamp);
        QCoreApplication::processEvents();
        // Only a move into the margin along an edge makes the widget move the pointer.
        const QRect inner = window->screen()->geometry().adjusted(20, 20, -20, -20);
        const QPoint now = QCursor::pos();
        if (watchWarps && !inner.contains(global) && now != global) {
            ++warps;
            at = window->mapFromGlobal(now);
        }
    }

    QWindow* window;
    QPoint at;
    int timestamp = 1 << 20;
    QPoint pressAt;
    bool held = true;
};

// Stands in for a platform that cannot move the pointer, as Wayland: asked to, the pointer stays
// where the hand keeps it. Counts the requests.
struct PointerThatStays
{
    explicit PointerThatStays(std::function<QPoint()> hand)
    {
        ScrubGesture::set_pointer({[this](QScreen*, QPoint) { ++requests; }, std::move(hand)});
    }
    ~PointerThatStays() { ScrubGesture::set_pointer({}); }
    PointerThatStays(const PointerThatStays&) = delete;
    PointerThatStays& operator=(const PointerThatStays&) = delete;
    int requests = 0;
};

void escape()
{
    // Escape goes wherever the keys go; nothing has the focus during a scrub.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key_Escape);
}

bool pointer_hidden()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor;
}

void add_kind_column()
{
    QTest::addColumn<QString>("kind");
}

}  // namespace

class TestScrub : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(!QGuiApplication::overrideCursor()); }

    void travel_sets_value_data();
    void travel_sets_value();
    void modifiers_change_mid_drag_without_a_jump();
    void clamps_at_both_ends_silently_data();
    void clamps_at_both_ends_silently();
    void escape_puts_back_the_value_data();
    void escape_puts_back_the_value();
    void press_without_travel_is_a_click_data();
    void press_without_travel_is_a_click();
    void alt_press_still_resets();
    void scrub_drops_the_edit_the_press_began();
    void time_scrub_drops_the_entry();
    void press_into_an_open_edit_does_not_scrub();
    void pointer_is_kept_off_screen_edges();
    void pointer_that_cannot_be_moved_data();
    void pointer_that_cannot_be_moved();
    void no_override_cursor_left_data();
    void no_override_cursor_left();
    void resize_cursor_only_where_a_value_can_be_scrubbed();
    void gallery_logs_the_gesture_data();
    void gallery_logs_the_gesture();

    void slider_shift_drag_is_fine_data();
    void slider_shift_drag_is_fine();
    void slider_gesture_signals();
    void slider_shift_keys_and_wheel_data();
    void slider_shift_keys_and_wheel();
};

void TestScrub::travel_sets_value_data()
{
    add_kind_column();
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("expected");
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    // 40 pixels to the right: floats 0.05 a pixel, whole numbers a step per 4 pixels, the time a
    // frame per 2 pixels and Ctrl a second (25 frames) per 2 pixels.
    QTest::newRow("float") << "float" << 0 << 102.0;
    QTest::newRow("float shift") << "float" << shift << 100.2;
    QTest::newRow("float ctrl") << "float" << ctrl << 120.0;
    QTest::newRow("int") << "int" << 0 << 110.0;
    QTest::newRow("int shift") << "int" << shift << 101.0;
    QTest::newRow("int ctrl") << "int" << ctrl << 200.0;
    QTest::newRow("float eval") << "floatEval" << 0 << 102.0;
    QTest::newRow("int eval ctrl") << "intEval" << ctrl << 200.0;
    QTest::newRow("time") << "time" << 0 << 1020.0;
    QTest::newRow("time shift") << "time" << shift << 1002.0;
    QTest::newRow("time ctrl") << "time" << ctrl << 1500.0;
}

void TestScrub::travel_sets_value()
{
    QFETCH(QString, kind);
    QFETCH(int, modifiers);
    QFETCH(double, expected);
    auto s = make_subject(kind);
    {
        Drag drag(s->surface);
        drag.by(40, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(float(s->value()), float(expected));
        QCOMPARE(s->shown(), QString::number(s->value(), 'g', 6));
        QVERIFY(pointer_hidden());
        drag.release();
    }
    QCOMPARE(s->events.first(), QStringLiteral("started"));
    QCOMPARE(s->events.last(), QStringLiteral("finished=true"));
    // Every change is reported once, as it happens, and the last report carries the end value.
    QCOMPARE(s->changes().last(), QStringLiteral("changed=%1").arg(float(expected)));
    const QStringList changes = s->changes();
    QCOMPARE(changes.size(), QSet<QString>(changes.begin(), changes.end()).size());
}

void TestScrub::modifiers_change_mid_drag_without_a_jump()
{
    auto s = make_subject("int");
    Drag drag(s->surface);
    drag.by(10);                        // 2.5 steps: 102
    drag.by(10, Qt::ShiftModifier);     // 2.75: unchanged
    drag.by(10, Qt::ShiftModifier);     // 3.0: 103
    drag.by(2, Qt::ControlModifier);    // 8.0: 108
    for (int i = 0; i < 4; ++i)
        drag.by(1);                     // a pixel at a time still adds up: 109
    drag.release();
    QCOMPARE(s->value(), 109.0);
    QCOMPARE(s->events, QStringList({"started", "changed=102", "changed=103", "changed=108", "changed=109",
                                     "finished=true"}));
}

void TestScrub::clamps_at_both_ends_silently_data()
{
    add_kind_column();
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("backFromMaximum");  // 4 pixels back with Ctrl
    QTest::newRow("float") << "float" << 0.0 << 1000.0 << 998.0;
    QTest::newRow("int") << "int" << -1000.0 << 1000.0 << 990.0;
    QTest::newRow("int eval") << "intEval" << -1000.0 << 1000.0 << 990.0;
    QTest::newRow("time") << "time" << 0.0 << 10000.0 << 9950.0;
}

void TestScrub::clamps_at_both_ends_silently()
{
    QFETCH(QString, kind);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, backFromMaximum);
    auto s = make_subject(kind);
    LogCapture log;
    Drag drag(s->surface);
    drag.by(2500, Qt::ControlModifier);
    QCOMPARE(s->value(), maximum);
    // Travel past the end is not stored up: turning back moves the value at once.
    drag.by(-4, Qt::ControlModifier);
    QCOMPARE(s->value(), backFromMaximum);
    drag.by(-2500, Qt::ControlModifier);
    QCOMPARE(s->value(), minimum);
    drag.release();
    QCOMPARE(log.lines, QStringList());
}

void TestScrub::escape_puts_back_the_value_data()
{
    add_kind_column();
    QTest::newRow("float") << "float";
    QTest::newRow("int eval") << "intEval";
    QTest::newRow("time") << "time";
}

void TestScrub::escape_puts_back_the_value()
{
    QFETCH(QString, kind);
    auto s = make_subject(kind);
    const double before = s->value();
    Drag drag(s->surface);
    drag.by(40);
    QVERIFY(s->value() != before);
    escape();
    QCOMPARE(s->value(), before);
    QCOMPARE(s->shown(), QString::number(before, 'g', 6));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(QCursor::pos(), drag.press_global());
    QCOMPARE(s->events.mid(s->events.size() - 2),
             QStringList({QStringLiteral("changed=%1").arg(before), "finished=false"}));
    // The rest of the drag changes nothing, and its release reports nothing more.
    const QStringList afterEscape = s->events;
    drag.by(40);
    drag.release();
    QCOMPARE(s->value(), before);
    QCOMPARE(s->events, afterEscape);
}

void TestScrub::press_without_travel_is_a_click_data()
{
    add_kind_column();
    QTest::newRow("float") << "float";
    QTest::newRow("int") << "int";
    QTest::newRow("float eval") << "floatEval";
    QTest::newRow("int eval") << "intEval";
    QTest::newRow("time") << "time";
}

void TestScrub::press_without_travel_is_a_click()
{
    QFETCH(QString, kind);
    auto s = make_subject(kind);
    const double before = s->value();
    {
        // Less than the start-drag distance, and vertical travel, do not start a scrub.
        Drag drag(s->surface);
        drag.by(QApplication::startDragDistance() - 1);
        drag.to_global(drag.pointer() + QPoint(0, 15));
    }
    QCOMPARE(s->value(), before);
    QCOMPARE(s->events, QStringList());
    QVERIFY(!QGuiApplication::overrideCursor());
    if (auto* time = qobject_cast<ViewEditableTimeSpendTotal*>(s->widget)) {
        // The click opened the entry for typing a time.
        QVERIFY(time->entry->isVisible());
        QVERIFY(time->entry->hasFocus());
        QVERIFY(!time->currentLabel->isVisible());
        QCOMPARE(time->entry->text(), QStringLiteral("1000"));
    } else {
        QVERIFY(s->surface->hasFocus());
        QCOMPARE(s->shown(), QStringLiteral("100"));
    }
}

void TestScrub::alt_press_still_resets()
{
    auto s = make_subject("floatEval");
    auto* box = qobject_cast<ViewSpinBoxFloatEval*>(s->widget);
    QSignalSpy reset(box, &ViewSpinBoxFloatEval::ViewSpinboxFloatEval_ValueResetToDefault);
    box->set_value(250);
    {
        Drag drag(s->surface, Qt::AltModifier);
        QCOMPARE(s->value(), 100.0);
        drag.by(40);  // the scrub goes on from the default
        QCOMPARE(s->value(), 102.0);
    }
    QCOMPARE(reset.count(), 1);
    // The gesture began at 250, before the press reset it.
    QCOMPARE(s->events.last(), QStringLiteral("finished=true"));
}

void TestScrub::scrub_drops_the_edit_the_press_began()
{
    auto s = make_subject("floatEval");
    auto* box = qobject_cast<ViewSpinBoxFloatEval*>(s->widget);
    ViewTextEntry* entry = entry_of(box);
    entry->set_focus();
    entry->selectAll();
    QTest::keyClicks(entry, "100+pi");
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(s->shown(), QStringLiteral("103.142"));
    const float typed = box->get_value();
    s->events.clear();
    {
        Drag drag(s->surface);
        QCOMPARE(s->shown(), QStringLiteral("100+pi"));  // the press shows the expression to edit
        QVERIFY(entry->hasFocus());
        drag.by(QApplication::startDragDistance());
        // The edit is gone unread: no focus, no evaluation; the value follows the 10 pixels.
        QVERIFY(!entry->hasFocus());
        QCOMPARE(s->shown(), QString::number(typed + 0.5f, 'g', 6));
        QCOMPARE(entry->selectedText(), QString());
        drag.by(30);
    }
    QCOMPARE(s->events.first(), QStringLiteral("started"));
    QCOMPARE(s->changes().first(), QStringLiteral("changed=%1").arg(typed + 0.5f));
    QCOMPARE(float(s->value()), typed + 2.0f);
    // The scrubbed number is the value now, not the old expression.
    {
        Drag click(s->surface);
    }
    QCOMPARE(s->shown(), QString::number(typed + 2.0f, 'g', 6));
}

void TestScrub::time_scrub_drops_the_entry()
{
    auto s = make_subject("time");
    auto* time = qobject_cast<ViewEditableTimeSpendTotal*>(s->widget);
    QSignalSpy invalid(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_InvalidNewTime);
    QSignalSpy offset(time, &ViewEditableTimeSpendTotal::ViewEditableTimeSpendTotal_NewTimeValueByOffset);
    {
        Drag drag(s->surface);
        QVERIFY(time->entry->isVisible());
        drag.by(20);
        QVERIFY(!time->entry->isVisible());
        QVERIFY(time->currentLabel->isVisible());
        QCOMPARE(time->currentLabel->text(), QStringLiteral("1010"));
    }
    QCOMPARE(s->events, QStringList({"started", "changed=1005", "changed=1010", "finished=true"}));
    QCOMPARE(invalid.count() + offset.count(), 0);
    QVERIFY(!time->entry->hasFocus());
}

void TestScrub::press_into_an_open_edit_does_not_scrub()
{
    auto s = make_subject("int");
    ViewTextEntry* entry = entry_of(s->widget);
    entry->set_focus();
    {
        Drag drag(s->surface, Qt::NoModifier, QPoint(5, 10));
        drag.by(150);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
    // The drag selected text in the open edit instead.
    QVERIFY(entry->hasFocus());
    QCOMPARE(entry->selectedText(), QStringLiteral("100"));
    QCOMPARE(s->events, QStringList());
    QCOMPARE(s->value(), 100.0);
}

void TestScrub::pointer_is_kept_off_screen_edges()
{
    auto s = make_subject("int");
    const QRect screen = s->window->screen()->geometry();
    Drag drag(s->surface);
    const QPoint press = drag.press_global();
    int travel = 0;
    while (drag.warps == 0) {
        drag.by(10);
        travel += 10;
        QVERIFY(travel < screen.width());
    }
    // Moved back to the press point once within the margin of the right edge; the move counted.
    QVERIFY(press.x() + travel > screen.right() - ScrubGesture::edgeMargin);
    QCOMPARE(QCursor::pos(), press);
    QCOMPARE(s->value(), 100.0 + travel / 4);
    drag.by(40);
    QCOMPARE(s->value(), 100.0 + (travel + 40) / 4);
    // The same at the top edge, for a move with no horizontal travel.
    drag.to_global(QPoint(drag.pointer().x(), screen.top() + 5));
    QCOMPARE(drag.warps, 2);
    QCOMPARE(QCursor::pos(), press);
    drag.by(8);
    drag.release();
    QCOMPARE(s->value(), 100.0 + (travel + 48) / 4);
    QCOMPARE(QCursor::pos(), press);
}

void TestScrub::pointer_that_cannot_be_moved_data()
{
    add_kind_column();
    QTest::addColumn<double>("perPixel");
    QTest::addColumn<bool>("whole");
    QTest::newRow("int") << "int" << 0.25 << true;
    QTest::newRow("float") << "float" << 0.05 << false;
    QTest::newRow("time") << "time" << 0.5 << true;
}

void TestScrub::pointer_that_cannot_be_moved()
{
    QFETCH(QString, kind);
    QFETCH(double, perPixel);
    QFETCH(bool, whole);
    auto s = make_subject(kind);
    const QRect screen = s->window->screen()->geometry();
    const double origin = s->value();
    const auto after = [&](int travel) {
        return origin + (whole ? std::floor(travel * perPixel + 1e-9) : travel * perPixel);
    };
    const Drag* drag = nullptr;
    PointerThatStays pointer([&] { return drag->pointer(); });
    LogCapture log;
    {
        Drag held(s->surface);
        held.watchWarps = false;
        drag = &held;
        const int press = held.press_global().x();
        // Into the margin of the right edge, then on to 2 pixels short of it: every pixel counts.
        const int travel = screen.right() - 2 - press;
        held.by(travel);
        QCOMPARE(pointer.requests, 1);
        QVERIFY2(qAbs(s->value() - after(travel)) < 1e-3, qPrintable(QString::number(s->value())));
        // Back the way it came: the value goes down, by those 10 pixels only.
        held.by(-10);
        QVERIFY2(qAbs(s->value() - after(travel - 10)) < 1e-3, qPrintable(QString::number(s->value())));
        held.release();
    }
    QCOMPARE(s->events.last(), QStringLiteral("finished=true"));
    // Not asked again, neither nearer the edge nor on release.
    QCOMPARE(pointer.requests, 1);
    QCOMPARE(log.lines, QStringList());
}

void TestScrub::no_override_cursor_left_data()
{
    add_kind_column();
    QTest::addColumn<QString>("end");
    for (const char* kind : {"int", "time"})
        for (const char* end : {"release", "escape", "hide", "disable", "destroy"})
            QTest::newRow(QByteArray(kind).append(' ').append(end).constData()) << kind << end;
}

void TestScrub::no_override_cursor_left()
{
    QFETCH(QString, kind);
    QFETCH(QString, end);
    auto s = make_subject(kind);
    Drag drag(s->surface);
    drag.by(40);
    QVERIFY(pointer_hidden());
    if (end == "release")
        drag.release();
    else if (end == "escape")
        escape();
    else if (end == "hide")
        s->widget->hide();
    else if (end == "disable")
        s->widget->setEnabled(false);
    else
        delete s->widget;
    QVERIFY(!QGuiApplication::overrideCursor());
    if (end == "hide" || end == "disable")
        QCOMPARE(s->events.last(), QStringLiteral("finished=true"));
    // Whatever is left of the drag is harmless.
    drag.by(20);
    drag.release();
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(s->events.count(QStringLiteral("started")), 1);
    QVERIFY(s->events.filter(QStringLiteral("finished=")).size() <= 1);
}

void TestScrub::resize_cursor_only_where_a_value_can_be_scrubbed()
{
    auto s = make_subject("int");
    ViewTextEntry* entry = entry_of(s->widget);
    send_enter(entry);
    QCOMPARE(entry->cursor().shape(), Qt::SizeHorCursor);
    entry->set_focus();
    QCOMPARE(entry->cursor().shape(), Qt::IBeamCursor);  // an open edit selects text
    entry->clearFocus();
    QCOMPARE(entry->cursor().shape(), Qt::SizeHorCursor);

    // An empty range has nothing to scrub; a press there is only a click.
    ViewSpinBoxInt fixed(s->window.get(), QRect(10, 60, 100, 26), 4, 4, 4);
    fixed.show();
    send_enter(entry_of(&fixed));
    QCOMPARE(entry_of(&fixed)->cursor().shape(), Qt::IBeamCursor);
    {
        Drag drag(entry_of(&fixed));
        drag.by(40);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
    QCOMPARE(fixed.get_value(), 4);

    // The read-out has a time to scrub once one is set.
    ViewEditableTimeSpendTotal empty(s->window.get(), QRect(300, 60, 300, 26));
    empty.show();
    send_enter(empty.currentLabel);
    QVERIFY(empty.currentLabel->cursor().shape() != Qt::SizeHorCursor);
    empty.set_time_value(5);
    send_enter(empty.currentLabel);
    QCOMPARE(empty.currentLabel->cursor().shape(), Qt::SizeHorCursor);
}

void TestScrub::gallery_logs_the_gesture_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("change");
    QTest::newRow("values") << "values" << "ViewSpinboxFloatEval_Changed tag=3 value=3";
    // 01:00:02:11 at 25 fps, 20 frames on.
    QTest::newRow("media") << "media" << "ViewEditableTimeSpendTotal_NewTimeValue nFrame=90081";
}

void TestScrub::gallery_logs_the_gesture()
{
    QFETCH(QString, page);
    QFETCH(QString, change);
    std::unique_ptr<GalleryPage> gallery;
    QWidget* surface = nullptr;
    if (page == "values") {
        auto* values = new ValueEntryPage(nullptr);
        gallery.reset(values);
        values->ensure_built();
        surface = entry_of(values->spinFloatEval);
    } else {
        auto* media = new MediaPage(nullptr);
        gallery.reset(media);
        media->ensure_built();
        surface = media->position->currentLabel;
    }
    gallery->setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(50, 50, -50, -50));
    gallery->show();
    gallery->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gallery.get()));
    QSignalSpy lines(gallery.get(), &GalleryPage::event_logged);
    {
        Drag drag(surface);
        drag.by(40);
    }
    QStringList logged;
    for (const QList<QVariant>& line : lines)
        logged << line.first().toString();
    QCOMPARE(logged.first(), QStringLiteral("scrub_started"));
    QCOMPARE(logged.filter(QStringLiteral("_Changed")).size() + logged.filter(QStringLiteral("NewTimeValue")).size(),
             logged.size() - 2);
    QCOMPARE(logged.at(logged.size() - 2), change);
    QCOMPARE(logged.last(), QStringLiteral("scrub_finished changed=true"));
}

namespace {

void send_slider_move(QWidget* slider, int x, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), slider->mapToGlobal(QPointF(x, 5)), Qt::NoButton,
                     Qt::LeftButton, modifiers);
    QApplication::sendEvent(slider, &move);
}

}  // namespace

void TestScrub::slider_shift_drag_is_fine_data()
{
    QTest::addColumn<bool>("whole");
    QTest::newRow("int") << true;
    QTest::newRow("float") << false;
}

void TestScrub::slider_shift_drag_is_fine()
{
    QFETCH(bool, whole);
    // On a 0 to 740 range a pixel of track is ten units: x 20 gives 145.
    ViewSlider intSlider(nullptr, QRect(0, 0, 85, 11), 0, 740, 0);
    ViewSliderFloat floatSlider(nullptr, QRect(0, 0, 85, 11), 0, 740, 0);
    QWidget* slider = whole ? static_cast<QWidget*>(&intSlider) : &floatSlider;
    auto value = [&] { return whole ? double(intSlider.get_value()) : double(floatSlider.get_value()); };
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    send_slider_move(slider, 30, Qt::NoModifier);
    QCOMPARE(float(value()), 245.0f);
    send_slider_move(slider, 50, Qt::ShiftModifier);
    QCOMPARE(float(value()), 265.0f);  // 20 pixels with Shift move the knob 2
    send_slider_move(slider, 60, Qt::NoModifier);
    QCOMPARE(float(value()), 365.0f);  // Shift let go: full speed again, without a jump to the pointer
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    // A new press follows the pointer again.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    QCOMPARE(float(value()), 545.0f);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
}

void TestScrub::slider_gesture_signals()
{
    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), 0, 100, 50);
    QStringList events;
    connect(&slider, &ViewSlider::scrub_started, [&] { events << "started"; });
    connect(&slider, &ViewSlider::ViewSlider_Changed, [&](uint32_t, uint32_t v) { events << QString::number(v); });
    connect(&slider, &ViewSlider::scrub_finished, [&](bool c) { events << (c ? "finished=true" : "finished=false"); });
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(80, 5));
    send_slider_move(&slider, 5, Qt::NoModifier);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(events, QStringList({"started", "100", "0", "finished=true"}));
    // Back where the press found it; a right-button press within the drag starts nothing new.
    events.clear();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(42, 5));
    QTest::mousePress(&slider, Qt::RightButton, Qt::NoModifier, QPoint(42, 5));
    send_slider_move(&slider, 5, Qt::NoModifier);
    QTest::mouseRelease(&slider, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    send_slider_move(&slider, 5, Qt::NoModifier);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(events, QStringList({"started", "49", "49", "0", "0", "finished=false"}));
}

void TestScrub::slider_shift_keys_and_wheel_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("expected");
    const int shift = Qt::ShiftModifier;
    // The float slider runs from -1 to 1: a step is a hundredth of the range, 0.02.
    QTest::newRow("float right") << false << false << 0 << 0.02;
    QTest::newRow("float shift right") << false << false << shift << 0.002;
    QTest::newRow("float wheel") << false << true << 0 << 0.02;
    QTest::newRow("float shift wheel") << false << true << shift << 0.002;
    // The integer slider's step is 1, and stays 1.
    QTest::newRow("int shift right") << true << false << shift << 51.0;
    QTest::newRow("int shift wheel") << true << true << shift << 51.0;
}

void TestScrub::slider_shift_keys_and_wheel()
{
    QFETCH(bool, whole);
    QFETCH(bool, wheel);
    QFETCH(int, modifiers);
    QFETCH(double, expected);
    ViewSlider intSlider(nullptr, QRect(0, 0, 85, 11), 0, 100, 50);
    ViewSliderFloat floatSlider(nullptr, QRect(0, 0, 85, 11), -1.0f, 1.0f, 0.0f);
    QWidget* slider = whole ? static_cast<QWidget*>(&intSlider) : &floatSlider;
    const auto mods = Qt::KeyboardModifiers(modifiers);
    if (wheel) {
        // A slider that is a window of its own keeps the wheel.
        QWheelEvent event(QPointF(40, 5), slider->mapToGlobal(QPointF(40, 5)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &event);
    } else {
        QTest::keyClick(slider, Qt::Key_Right, mods);
    }
    const double value = whole ? intSlider.get_value() : floatSlider.get_value();
    QCOMPARE(float(value), float(expected));
}

QTEST_MAIN(TestScrub)
#include "tst_Scrub.moc"
