/*
 * Drives the whole-number slider and its float counterpart with clicks, drags, keys, wheel turns,
 * direct calls and Qt properties, then checks the stored value, the signals, the log and the
 * painted pixels. The usual path is to build a slider 85 by 11 pixels, attach a recorder or a
 * signal spy, send an event synchronously and compare. Recorders go on after the setup calls and
 * before the event, since the checks count what they saw. Toolkit calls clamp and log, while Qt
 * property setters silently hold a value that the range does not admit yet. The tests share
 * helpers and pixel geometry but no state.
 */
#include "TestSupport.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Expected at probe points beside the knob: this colour where the track is empty, the next one
// where it is filled. Both are compared exactly, so a probe must stay clear of blended edges.
const QColor trackColour(11, 13, 16);
const QColor fillColour(45, 78, 84);

// Records both slider signals in the order they arrive.
template <typename Slider, typename Value>
struct SignalOrder
{
    // One entry per signal in arrival order, under the same names for both slider types, so one
    // list serves as the expectation for either. The values list grows in step with the "changed"
    // entries, and lastTag keeps the tag of the latest one.
    QStringList events;
    QList<Value> values;
    uint32_t lastTag = 0;

    // The lambdas capture this, and the connections last as long as the slider, so a recorder must
    // stay at its address and outlive the last signal it is meant to see. Creating it after the
    // setup calls keeps their signals out of the counts.
    explicit SignalOrder(Slider* slider)
    {
        QObject::connect(slider, &Slider::act_mouse_slider, [this] { events << "act_mouse_slider"; });
        // Settled at compile time because the change signals differ in name and owner. With an
        // ordinary if, the branch for the other slider would be compiled too, and its connect
        // would not fit this slider's type.
        if constexpr (std::is_same_v<Slider, ViewSlider>) {
            QObject::connect(slider, &ViewSlider::ViewSlider_Changed, [this](uint32_t tag, uint32_t v) {
                events << "changed";
                lastTag = tag;
                values << v;
            });
        } else {
            QObject::connect(slider, &ViewSliderFloat::ViewSliderFloat_Changed, [this](uint32_t tag, float v) {
                events << "changed";
                lastTag = tag;
                values << v;
            });
        }
    }
    // Compares the whole list, so a missing signal, a second report or the wrong order fails. The
    // user signal has to come before the change signal.
    bool reported_once() const { return events == QStringList{"act_mouse_slider", "changed"}; }
};

// No press is needed beforehand: the slider judges a drag by the buttons held during the move,
// which travel in the buttons argument. The button that caused the event stays NoButton, as Qt has
// it for moves.
void send_move(QWidget* widget, int x, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), widget->mapToGlobal(QPointF(x, 5)), Qt::NoButton,
                     buttons, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so a caller can compare the value on the
    // next line without running the event loop.
    QApplication::sendEvent(widget, &move);
}

// The angle is in Qt's unit of an eighth of a degree, where 120 makes one notch of a usual wheel;
// a positive angle raises the value. The pixel delta is left null, so the angle alone describes
// the turn.
void send_wheel(QWidget* widget, int angle)
{
    QWheelEvent wheel(QPointF(40, 5), widget->mapToGlobal(QPointF(40, 5)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// A widget without an opacity effect gives -1, which no real opacity equals, so a missing effect
// fails the comparison instead of passing for fully opaque.
double opacity_of(QWidget* widget)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->opacity() : -1.0;
}

}  // namespace

// Qt Test runs these private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name without that ending. Rename the two together, or the rows no
// longer reach their test.
class TestSliders : public QObject
{
    Q_OBJECT

private slots:
    void press_sets_value_from_position_data();
    void press_sets_value_from_position();
    void float_press_is_not_rounded_data();
    void float_press_is_not_rounded();
    void ctrl_press_resets_to_default();
    void only_left_button_presses_and_drags();
    void construction_messages_data();
    void construction_messages();
    void float_construction_messages();
    void set_value_clamps_with_message_data();
    void set_value_clamps_with_message();
    void paints_fill_and_knob_data();
    void paints_fill_and_knob();
    void empty_range_stays_at_minimum();
    void fades();
    void keys_move_the_value_data();
    void keys_move_the_value();
    void other_keys_are_ignored();
    void wheel_steps_by_notch();
    void float_keys_and_wheel();
    void properties_in_any_order_end_as_the_form_says_data();
    void properties_in_any_order_end_as_the_form_says();
    void held_value_reads_as_written_until_the_range_takes_it();
    void qt_setters_signal_once_per_change();
    void qt_disabled_slider_is_dimmed_and_ends_its_drag();
};

// The expected values are (x - 5.5) / 74 of the range, clamped to its ends and rounded. For 0 to
// 100, x = 79 gives 73.5 / 74 = 0.9932 and so 99, while x = 80 passes the end and gives 100. At x
// = 5 the fraction is just below zero and is clamped to the minimum.
void TestSliders::press_sets_value_from_position_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");

    QTest::newRow("left of the track") << 0 << 100 << 5 << 0;
    QTest::newRow("right end") << 0 << 100 << 80 << 100;
    QTest::newRow("last pixel before the end") << 0 << 100 << 79 << 99;
    QTest::newRow("rounded down 49.3") << 0 << 100 << 42 << 49;
    QTest::newRow("rounded up 0.68") << 0 << 100 << 6 << 1;
    QTest::newRow("outside the widget") << 0 << 100 << -20 << 0;
    QTest::newRow("negative minimum") << -10 << 10 << 5 << -10;
    // x = 24 gives 18.5 / 74 = 0.25, and a quarter of the way from -10 to 10 is -5. The row fails
    // if the minimum is not added back after scaling.
    QTest::newRow("negative quarter") << -10 << 10 << 24 << -5;
}

void TestSliders::press_sets_value_from_position()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, x);
    QFETCH(int, expected);

    // The maximum is also passed as the default, which is the starting value. The "right end" row
    // therefore presses where the value already is and still expects a report: a press signals
    // whether or not it moves the value.
    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), minimum, maximum, maximum);
    slider.senderTag = 7;
    SignalOrder<ViewSlider, uint32_t> order(&slider);

    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));

    QCOMPARE(slider.get_value(), expected);
    QVERIFY(order.reported_once());
    QCOMPARE(order.lastTag, 7u);
    // Negative values travel as their two's-complement pattern.
    QCOMPARE(order.values.first(), static_cast<uint32_t>(expected));
}

void TestSliders::float_press_is_not_rounded_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<float>("expected");

    QTest::newRow("left of the track") << 5 << 0.0f;
    // 36.5 is x = 42 measured from 5.5, the same geometry as for the whole-number slider. The
    // result, about 49.32, is kept here, where ViewSlider rounds it to 49.
    QTest::newRow("middle") << 42 << 100.0f * 36.5f / 74.0f;
    QTest::newRow("right end") << 80 << 100.0f;
}

void TestSliders::float_press_is_not_rounded()
{
    QFETCH(int, x);
    QFETCH(float, expected);

    ViewSliderFloat slider(nullptr, QRect(0, 0, 85, 11), 0.0f, 100.0f, 50.0f);
    slider.senderTag = 3;
    SignalOrder<ViewSliderFloat, float> order(&slider);

    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));

    QCOMPARE(slider.get_value(), expected);
    QVERIFY(order.reported_once());
    QCOMPARE(order.lastTag, 3u);
    QCOMPARE(order.values.first(), expected);
}

void TestSliders::ctrl_press_resets_to_default()
{
    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), 0, 100, 30);
    // Moves the value off the default, so that the reset has something to do. The press at x = 80
    // would give 100 without Ctrl, so reading 30 afterwards shows the reset and not the position.
    slider.set_value(90);
    SignalOrder<ViewSlider, uint32_t> order(&slider);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::ControlModifier, QPoint(80, 5));
    QCOMPARE(slider.get_value(), 30);
    QVERIFY(order.reported_once());
    QCOMPARE(order.values.first(), 30u);

    ViewSliderFloat floatSlider(nullptr, QRect(0, 0, 85, 11), -1.0f, 1.0f, 0.25f);
    floatSlider.set_value(-1.0f);
    SignalOrder<ViewSliderFloat, float> floatOrder(&floatSlider);
    // x = 5 would give the minimum, -1, which is also the current value, so 0.25 can come from the
    // reset alone.
    QTest::mouseClick(&floatSlider, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    QCOMPARE(floatSlider.get_value(), 0.25f);
    QVERIFY(floatOrder.reported_once());
    QCOMPARE(floatOrder.values.first(), 0.25f);
}

void TestSliders::only_left_button_presses_and_drags()
{
    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), 0, 100, 50);
    SignalOrder<ViewSlider, uint32_t> order(&slider);

    QTest::mouseClick(&slider, Qt::RightButton, Qt::NoModifier, QPoint(80, 5));
    // A right-button press at x = 80 would give 100 and this move would give 0 if either counted.
    // The value staying at 50 with no signal shows that both were ignored.
    send_move(&slider, 5, Qt::RightButton);
    QCOMPARE(slider.get_value(), 50);
    QVERIFY(order.events.isEmpty());

    // A drag reports every move, also one that lands on the same value.
    send_move(&slider, 42, Qt::LeftButton);
    // Another button held together with the left one does not stop the drag, so the test must look
    // for the left button among those held and not for an exact match.
    send_move(&slider, 42, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(slider.get_value(), 49);
    QCOMPARE(order.events,
             (QStringList{"act_mouse_slider", "changed", "act_mouse_slider", "changed"}));
    QCOMPARE(order.values, (QList<uint32_t>{49, 49}));
}

void TestSliders::construction_messages_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("finalMaximum");
    QTest::addColumn<int>("finalDefault");

    // The range is settled before the default. The maximum 5 is raised to the minimum 10, then the
    // default 0 is compared with the corrected range and raised to 10 as well. The messages come
    // in that order and are matched character for character, brackets included.
    QTest::newRow("maximum below minimum")
        << 10 << 5 << 0
        << QStringList{"Invalid max val ( 5 (min ( 10)", "Warn default val (0) < Min val ( (10)"} << 10 << 10;
    QTest::newRow("default above maximum")
        << 0 << 100 << 150 << QStringList{"Warn default val (150) > Max val ( (100)"} << 100 << 100;
    QTest::newRow("default below negative minimum")
        << -5 << 5 << -9 << QStringList{"Warn default val (-9) < Min val ( (-5)"} << 5 << -5;
    QTest::newRow("valid") << 0 << 100 << 40 << QStringList{} << 100 << 40;
}

void TestSliders::construction_messages()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, defaultValue);
    QFETCH(QStringList, messages);
    QFETCH(int, finalMaximum);
    QFETCH(int, finalDefault);

    // Capturing has to start before the slider is built, because the messages come from the
    // constructor.
    LogCapture log;
    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), minimum, maximum, defaultValue);
    QCOMPARE(log.lines, messages);
    QCOMPARE(slider.get_minimum(), minimum);
    QCOMPARE(slider.get_maximum(), finalMaximum);
    QCOMPARE(slider.get_default(), finalDefault);
    // The slider starts at the corrected default, not at the one passed in: 150 in a range of 0 to
    // 100 starts at 100.
    QCOMPARE(slider.get_value(), finalDefault);
}

void TestSliders::float_construction_messages()
{
    LogCapture log;
    // The same two corrections as in the whole-number case, with the numbers printed to six
    // decimals.
    ViewSliderFloat slider(nullptr, QRect(0, 0, 85, 11), 10.0f, 5.0f, 0.0f);
    QCOMPARE(log.lines, (QStringList{"Invalid max val ( 5.000000 (min ( 10.000000)",
                                     "Warn default val (0.000000) < Min val ( (10.000000)"}));
    QCOMPARE(slider.get_maximum(), 10.0f);
    QCOMPARE(slider.get_value(), 10.0f);

    // Drops the first slider's lines, so that the next comparison sees the second constructor's
    // message alone.
    log.clear();
    ViewSliderFloat high(nullptr, QRect(0, 0, 85, 11), 0.0f, 1.0f, 2.5f);
    QCOMPARE(log.lines, QStringList{"Warn default val (2.500000) > Max val ( (1.000000)"});
    QCOMPARE(high.get_value(), 1.0f);
}

void TestSliders::set_value_clamps_with_message_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("above") << 150 << 100 << QStringList{"Warn val (150) > Max val ( (100)"};
    QTest::newRow("below") << -5 << 0 << QStringList{"Warn val (-5) < Min val ( (0)"};
    QTest::newRow("inside") << 30 << 30 << QStringList{};
}

void TestSliders::set_value_clamps_with_message()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(QStringList, messages);

    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), 0, 100, 50);
    // set_value is the owner's call and stays silent on this signal even when it has to clamp; the
    // log is where a clamped value shows up.
    QSignalSpy changed(&slider, &ViewSlider::ViewSlider_Changed);
    LogCapture log;
    slider.set_value(value);
    QCOMPARE(slider.get_value(), stored);
    QCOMPARE(log.lines, messages);
    QCOMPARE(changed.count(), 0);

    ViewSliderFloat floatSlider(nullptr, QRect(0, 0, 85, 11), 0.0f, 1.0f, 0.5f);
    log.clear();
    floatSlider.set_value(1.5f);
    QCOMPARE(floatSlider.get_value(), 1.0f);
    QCOMPARE(log.lines, QStringList{"Warn val (1.500000) > Max val ( (1.000000)"});
    log.clear();
    floatSlider.set_value(-0.25f);
    QCOMPARE(floatSlider.get_value(), 0.0f);
    QCOMPARE(log.lines, QStringList{"Warn val (-0.250000) < Min val ( (0.000000)"});
}

// At value 50 the knob's centre is at 5 + 74 / 2 = 42, so x = 20 lies in the filled part and x =
// 60 beyond it. At either end of the range one side leaves no room for a probe.
void TestSliders::paints_fill_and_knob_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("value");
    QTest::addColumn<QPoint>("knob");
    QTest::addColumn<QPoint>("filled");    // (-1, -1): nothing to probe
    // In the wide row the knob travels 200 - 11 = 189 pixels and sits at 5 + 94.5, pixel 99. The
    // track keeps its 74 pixels and its fill ends near 42, so x = 60 is unfilled although it lies
    // left of the knob.
    QTest::addColumn<QPoint>("unfilled");

    QTest::newRow("minimum") << QSize(85, 11) << 0 << QPoint(5, 5) << QPoint(-1, -1) << QPoint(20, 3);
    QTest::newRow("half") << QSize(85, 11) << 50 << QPoint(42, 5) << QPoint(20, 3) << QPoint(60, 3);
    QTest::newRow("maximum") << QSize(85, 11) << 100 << QPoint(79, 5) << QPoint(60, 3) << QPoint(-1, -1);
    // The knob follows the widget's size; the track does not.
    QTest::newRow("wide and tall") << QSize(200, 21) << 50 << QPoint(99, 10) << QPoint(30, 3) << QPoint(60, 3);
}

void TestSliders::paints_fill_and_knob()
{
    QFETCH(QSize, size);
    QFETCH(int, value);
    QFETCH(QPoint, knob);
    QFETCH(QPoint, filled);
    QFETCH(QPoint, unfilled);

    // The value is passed as the default, which places the knob without a further call.
    ViewSlider slider(nullptr, QRect(QPoint(0, 0), size), 0, 100, value);
    const QImage image = slider.grab().toImage();
    QCOMPARE(image.pixelColor(knob), QColor(Qt::white));
    if (filled.x() >= 0)
        QCOMPARE(image.pixelColor(filled), fillColour);
    if (unfilled.x() >= 0)
        QCOMPARE(image.pixelColor(unfilled), trackColour);
}

void TestSliders::empty_range_stays_at_minimum()
{
    // With equal ends the range is zero wide, and a fraction of it would be 0 / 0. The slider has
    // to settle at the minimum, with the knob at the left end and nothing filled. The press and
    // the End key are still reported, once each.
    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), 7, 7, 7);
    SignalOrder<ViewSlider, uint32_t> order(&slider);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(42, 5));
    QTest::keyClick(&slider, Qt::Key_End);
    QCOMPARE(slider.get_value(), 7);
    QCOMPARE(order.values, (QList<uint32_t>{7, 7}));

    const QImage image = slider.grab().toImage();
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(40, 3), trackColour);

    // In floating point 0 / 0 gives NaN, which would spread into the value and the knob's position
    // without stopping the program, so the float slider needs its own check.
    ViewSliderFloat floatSlider(nullptr, QRect(0, 0, 85, 11), 2.0f, 2.0f, 2.0f);
    QTest::mouseClick(&floatSlider, Qt::LeftButton, Qt::NoModifier, QPoint(42, 5));
    QCOMPARE(floatSlider.get_value(), 2.0f);
    const QImage floatImage = floatSlider.grab().toImage();
    QCOMPARE(floatImage.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(floatImage.pixelColor(40, 3), trackColour);
}

void TestSliders::fades()
{
    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), 0, 100, 50);

    // A duration of 0 applies the final opacity before the call returns, so it can be compared
    // without waiting.
    slider.fade_disabled(0);
    QCOMPARE(opacity_of(&slider), 0.6);

    // A timed fade starts again from full opacity although the slider already stood at 0.6. That
    // start is read before the event loop has had a chance to advance the animation.
    slider.fade_disabled(150);
    QCOMPARE(opacity_of(&slider), 1.0);
    QTRY_COMPARE(opacity_of(&slider), 0.6);

    // Bringing the slider back shows full opacity at once, with no dip on the way.
    slider.fade_enabled(150);
    QCOMPARE(opacity_of(&slider), 1.0);
    // Half of the 150 ms: a fade that climbed from 0.6 to 1 would be caught on its way here.
    QTest::qWait(75);
    QCOMPARE(opacity_of(&slider), 1.0);

    slider.fade_enabled(0);
    QCOMPARE(opacity_of(&slider), 1.0);
}

void TestSliders::keys_move_the_value_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("right") << 0 << 100 << 50 << int(Qt::Key_Right) << 51;
    QTest::newRow("left") << 0 << 100 << 50 << int(Qt::Key_Left) << 49;
    // A page is a tenth of the range: 150 / 10 = 15 takes 50 to 65 here and to 35 in the next row.
    QTest::newRow("page up") << 0 << 150 << 50 << int(Qt::Key_PageUp) << 65;
    QTest::newRow("page down") << 0 << 150 << 50 << int(Qt::Key_PageDown) << 35;
    QTest::newRow("home") << -20 << 100 << 50 << int(Qt::Key_Home) << -20;
    QTest::newRow("end") << 0 << 100 << 50 << int(Qt::Key_End) << 100;
    QTest::newRow("right at the end") << 0 << 100 << 100 << int(Qt::Key_Right) << 100;
    QTest::newRow("page down near the start") << 0 << 100 << 5 << int(Qt::Key_PageDown) << 0;
    // A tenth of this range is 0.5, which must not turn into a step of 0, so the page moves by 1
    // and 2 becomes 3.
    QTest::newRow("page of a short range") << 0 << 5 << 2 << int(Qt::Key_PageUp) << 3;
    // The width of this range, 4294967295, does not fit in an int, and a page added to the top
    // value would pass the int limit. Both sums need a wider type, or the value could wrap round
    // instead of staying at the maximum.
    QTest::newRow("full 32-bit range")
        << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
        << int(Qt::Key_PageUp) << std::numeric_limits<int>::max();
}

void TestSliders::keys_move_the_value()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);

    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), minimum, maximum, start);
    slider.senderTag = 4;
    SignalOrder<ViewSlider, uint32_t> order(&slider);
    LogCapture log;

    QTest::keyClick(&slider, static_cast<Qt::Key>(key));

    QCOMPARE(slider.get_value(), expected);
    // This holds for the rows at an end of the range too: a key that cannot move the value is
    // still reported. Stepping past an end is clamped without a log line, unlike set_value with
    // such a number.
    QVERIFY(order.reported_once());
    QCOMPARE(order.lastTag, 4u);
    QCOMPARE(order.values.first(), static_cast<uint32_t>(expected));
    QVERIFY(log.lines.isEmpty());
}

void TestSliders::other_keys_are_ignored()
{
    QWidget parent;
    auto* slider = new ViewSlider(&parent, QRect(0, 0, 85, 11), 0, 100, 50);
    SignalOrder<ViewSlider, uint32_t> order(slider);
    // A key the slider has no use for must come back unaccepted, because Qt then offers it to the
    // parent widget, and an enclosing window can still act on it.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(slider, &key);
    QVERIFY(!key.isAccepted());
    QCOMPARE(slider->get_value(), 50);
    QVERIFY(order.events.isEmpty());
}

void TestSliders::wheel_steps_by_notch()
{
    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), 0, 100, 50);
    SignalOrder<ViewSlider, uint32_t> order(&slider);

    send_wheel(&slider, 120);
    QCOMPARE(slider.get_value(), 51);
    // Two notches in one event move two steps, from 51 to 49, but make a single report.
    send_wheel(&slider, -240);
    QCOMPARE(slider.get_value(), 49);
    QCOMPARE(order.values, (QList<uint32_t>{51, 49}));

    // A high-resolution wheel moves once its deltas add up to a notch.
    send_wheel(&slider, 60);
    // The first half notch is remembered, neither rounded up to a step nor dropped. The second
    // brings the sum to 120 and moves one step, so these two events add one report between them.
    QCOMPARE(slider.get_value(), 49);
    send_wheel(&slider, 60);
    QCOMPARE(slider.get_value(), 50);
    QCOMPARE(order.values.size(), 3);
}

void TestSliders::float_keys_and_wheel()
{
    ViewSliderFloat slider(nullptr, QRect(0, 0, 85, 11), 0.0f, 2.0f, 1.0f);
    SignalOrder<ViewSliderFloat, float> order(&slider);

    QTest::keyClick(&slider, Qt::Key_Right);
    // A key step is a hundredth of the range and a page a tenth: over 0 to 2 that is 0.02 and 0.2,
    // which gives 1.02, 0.82 and, by one wheel notch, 0.80. Such sums are not exact in binary;
    // QCOMPARE allows floats a small relative error.
    QCOMPARE(slider.get_value(), 1.02f);
    QTest::keyClick(&slider, Qt::Key_PageDown);
    QCOMPARE(slider.get_value(), 0.82f);
    send_wheel(&slider, -120);
    QCOMPARE(slider.get_value(), 0.80f);
    QTest::keyClick(&slider, Qt::Key_End);
    QCOMPARE(slider.get_value(), 2.0f);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    QCOMPARE(slider.get_value(), 2.0f);
    // Five inputs give five reports, the last for a PageUp that found the slider at its maximum
    // already.
    QCOMPARE(order.values.size(), 5);
}

// A form written by uic sets each property in the order of the file: the value may come first.
void TestSliders::properties_in_any_order_end_as_the_form_says_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::newRow("value first") << QStringList{"value", "minimum", "maximum", "defaultValue"};
    QTest::newRow("value last") << QStringList{"minimum", "maximum", "defaultValue", "value"};
    QTest::newRow("value between") << QStringList{"maximum", "value", "defaultValue", "minimum"};
    QTest::newRow("default, value, then the range") << QStringList{"defaultValue", "value", "maximum", "minimum"};
}

void TestSliders::properties_in_any_order_end_as_the_form_says()
{
    QFETCH(QStringList, order);
    // One map serves both sliders, since setProperty converts these doubles to int for ViewSlider.
    // The value and the default fit the finished range, but a row may write them before that range
    // is in place.
    const QMap<QString, double> form{{"minimum", -20}, {"maximum", 100}, {"defaultValue", 50}, {"value", 70}};
    QWidget parent;
    ViewSlider whole(&parent);
    ViewSliderFloat fractional(&parent);
    for (QWidget* slider : {static_cast<QWidget*>(&whole), static_cast<QWidget*>(&fractional)}) {
        // A fresh capture per slider. A value that runs ahead of its range is normal while a form
        // loads and must leave no warning.
        LogCapture log;
        for (const QString& name : order)
            QVERIFY(slider->setProperty(qPrintable(name), form[name]));
        for (auto it = form.begin(); it != form.end(); ++it)
            QCOMPARE(slider->property(qPrintable(it.key())).toDouble(), it.value());
        QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join(' ')));
    }
    QCOMPARE(whole.get_value(), 70);
    QCOMPARE(whole.get_minimum(), -20);
    QCOMPARE(whole.get_default(), 50);
    QCOMPARE(fractional.get_value(), 70.0f);
    QCOMPARE(fractional.get_maximum(), 100.0f);
    // A user press drops the form's value: a later range write goes to the default as before.
    QTest::mouseClick(&whole, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The press put the value at -20, the left end. The new maximum does not bring 70 back but
    // puts the value at the default, 50.
    whole.setMaximum(90);
    QCOMPARE(whole.value(), 50);
}

void TestSliders::held_value_reads_as_written_until_the_range_takes_it()
{
    ViewSliderFloat slider(nullptr, QRect(0, 0, 85, 11), 0.0f, 1.0f, 0.0f);
    QSignalSpy changed(&slider, &ViewSliderFloat::valueChanged);
    LogCapture log;
    slider.setValue(5.0);
    // The knob goes as far as the range allows; the property keeps what was asked for.
    QCOMPARE(slider.get_value(), 1.0f);
    QCOMPARE(slider.value(), 5.0);
    QCOMPARE(changed.size(), 1);
    // NaN compares false with any bound, so clamping cannot bring it into the range; the setter
    // has to keep it away from the value.
    slider.setValue(std::numeric_limits<double>::quiet_NaN());
    slider.setValue(1e300);  // beyond float: held at float's largest, not undefined
    QCOMPARE(slider.get_value(), 1.0f);
    // The held number is still far above 10, so the wider range takes the knob to its new end and
    // not to the 5 written first.
    slider.setMaximum(10.0);
    QCOMPARE(slider.get_value(), 10.0f);
    QVERIFY(log.lines.isEmpty());

    // The toolkit's own set_value drops the held value and keeps its message and silence.
    ViewSlider whole(nullptr, QRect(0, 0, 85, 11), 0, 10, 0);
    QSignalSpy wholeChanged(&whole, &ViewSlider::valueChanged);
    whole.setValue(50);
    QCOMPARE(whole.value(), 50);
    whole.set_value(4);
    QCOMPARE(whole.value(), 4);
    whole.setMaximum(100);
    QCOMPARE(whole.value(), 0);  // the default, as set_all_values does
    // One signal for the held 50 and one for the fall to the default; the set_value call between
    // them adds none.
    QCOMPARE(wholeChanged.size(), 2);
}

void TestSliders::qt_setters_signal_once_per_change()
{
    ViewSlider slider(nullptr, QRect(0, 0, 85, 11), 0, 100, 50);
    QSignalSpy minimum(&slider, &ViewSlider::minimumChanged);
    QSignalSpy maximum(&slider, &ViewSlider::maximumChanged);
    QSignalSpy reset(&slider, &ViewSlider::defaultValueChanged);
    QSignalSpy value(&slider, &ViewSlider::valueChanged);
    QSignalSpy tag(&slider, &ViewSlider::senderTagChanged);
    QSignalSpy part(&slider, &ViewSlider::ViewSlider_Changed);

    slider.setMinimum(10);
    slider.setMinimum(10);
    QCOMPARE(minimum.size(), 1);
    QCOMPARE(minimum.at(0).at(0).toInt(), 10);
    // A held write is what the property reads, so it is signalled too; the value goes to the
    // default once the range is applied.
    slider.setMinimum(60);
    QCOMPARE(minimum.size(), 2);
    QCOMPARE(slider.get_minimum(), 10);
    // With 70 as the default, the held minimum of 60 no longer lies above it and the range can be
    // applied. The value then goes from 50 to 70 and signals once.
    slider.setDefaultValue(70);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(slider.get_value(), 70);
    QCOMPARE(value.size(), 1);
    // One call changes four readings, each signalled once: the minimum from 60 to 0, the maximum
    // from 100 to 200, the default from 70 to 0, and the value along with the default.
    slider.set_all_values(0, 0, 200);
    QCOMPARE(minimum.size(), 3);
    QCOMPARE(maximum.size(), 1);
    QCOMPARE(reset.size(), 2);
    QCOMPARE(value.size(), 2);

    slider.setValue(30);
    slider.setValue(30);
    QCOMPARE(value.size(), 3);
    slider.set_value(40);  // silent, as the toolkit's call always was
    QCOMPARE(value.size(), 3);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(value.size(), 4);
    QCOMPARE(value.last().at(0).toInt(), 0);

    slider.setSenderTag(9);
    slider.setSenderTag(9);
    QCOMPARE(tag.size(), 1);
    QCOMPARE(slider.senderTag, 9u);
    // Of all the changes above, the mouse press alone reaches ViewSlider_Changed; the property
    // setters signal through their own notifiers.
    QCOMPARE(part.size(), 1);

    ViewSliderFloat fractional(nullptr, QRect(0, 0, 85, 11), 0.0f, 1.0f, 0.5f);
    QSignalSpy fractionalMaximum(&fractional, &ViewSliderFloat::maximumChanged);
    fractional.setMaximum(2.5);
    // The same number again, this time by property name, must count as no change just as a second
    // direct call does.
    fractional.setProperty("maximum", 2.5);
    QCOMPARE(fractionalMaximum.size(), 1);
    QCOMPARE(fractionalMaximum.at(0).at(0).toDouble(), 2.5);
}

void TestSliders::qt_disabled_slider_is_dimmed_and_ends_its_drag()
{
    QWidget parent;
    auto* slider = new ViewSlider(&parent, QRect(0, 0, 85, 11), 0, 100, 0);
    QStringList events;
    // The argument tells whether the drag moved the value; here it went from 0 to 49, hence
    // "moved".
    connect(slider, &ViewSlider::scrub_finished, [&](bool moved) { events << (moved ? "moved" : "same"); });
    connect(slider, &ViewSlider::act_mouse_slider, [&] { events << "user"; });
    const QImage enabled = slider->grab().toImage();

    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(42, 5));
    // Disabling the parent disables the slider as well. It has to close its open drag at this
    // moment, because the release sent afterwards no longer counts.
    parent.setEnabled(false);
    QCOMPARE(events, (QStringList{"user", "moved"}));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(42, 5));
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(80, 5));
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(events.size(), 2);
    QCOMPARE(slider->get_value(), 49);

    // The knob and the track at 60 %, as fade_disabled shows them.
    const QImage disabled = slider->grab().toImage();
    QVERIFY(disabled.pixelColor(42, 5) != enabled.pixelColor(42, 5));
    QVERIFY(disabled.pixelColor(42, 5).lightness() < QColor(Qt::white).lightness());
    // Full brightness comes back with the enabled state, without a call to fade_enabled. The knob
    // for 49 is centred near 5 + 74 * 0.49 = 41, so its white covers x = 42.
    parent.setEnabled(true);
    QCOMPARE(slider->grab().toImage().pixelColor(42, 5), QColor(Qt::white));
}

// Supplies a main function with a QApplication. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSliders)
#include "tst_Sliders.moc"
