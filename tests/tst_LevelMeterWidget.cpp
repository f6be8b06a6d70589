#include "Theme.h"
#include "ToolkitMotion.h"
#include "TestSupport.h"
#include "ViewLevelMeter.h"

#include <QAccessible>
#include <QCursor>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr float rate = 48000.0f;

// A block of a constant level on every channel (alternating signs, so the peak is the level).
QVector<float> block(int channels, float amplitude, int frames = 480)
{
    QVector<float> samples;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples << (f % 2 ? -amplitude : amplitude);
    return samples;
}

float amplitude_of(float db)
{
    return std::pow(10.0f, db / 20.0f);
}

void push(ViewLevelMeter& meter, float amplitude, int frames = 480)
{
    const QVector<float> samples = block(meter.channel_count(), amplitude, frames);
    meter.push_samples(samples.constData(), size_t(frames), rate);
}

// Counts the paints a widget gets.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The pixel `inward` pixels inside the edge that a bar of level `db` reaches (0: the outermost
// pixel of such a bar), across the middle of the channel's bar.
QPoint at_level(const ViewLevelMeter& meter, int channel, float db, int inward)
{
    const LevelBallistics::Settings s = meter.ballistics();
    const QRect bar = meter.bar_rect(channel);
    const float fraction = (db - s.floorDb) / (ViewLevelMeter::topDb - s.floorDb);
    if (meter.orientation() == Qt::Vertical)
        return {bar.center().x(), bar.bottom() + 1 - int(std::lround(fraction * bar.height())) + inward};
    return {bar.left() + int(std::lround(fraction * bar.width())) - 1 - inward, bar.center().y()};
}

}  // namespace

class TestLevelMeterWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ToolkitMotion::set_reduced_motion(false); }
    void full_scale_latches_and_a_click_clears_data();
    void full_scale_latches_and_a_click_clears();
    void falls_on_its_own_then_stops_its_timer();
    void an_absurd_sample_is_the_top_and_falls_back_data();
    void an_absurd_sample_is_the_top_and_falls_back();
    void repaints_at_most_once_a_frame();
    void reduced_motion_jumps_to_the_level();
    void paints_zones_and_marker_on_the_scale_data();
    void paints_zones_and_marker_on_the_scale();
    void ticks_keep_clear_of_their_labels_data();
    void ticks_keep_clear_of_their_labels();
    void channels_are_read_by_assistive_tools();
    void blocks_from_another_thread_arrive_queued();
    void bad_input_is_safe();
    void colours_signal_once_per_change();
};

void TestLevelMeterWidget::full_scale_latches_and_a_click_clears_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("reported");
    QTest::addColumn<QList<bool>>("clippedAfter");
    QTest::newRow("click clears that channel") << 1 << Qt::KeyboardModifiers() << 1 << QList<bool>{true, false, true};
    QTest::newRow("Alt-click clears them all") << 2 << Qt::KeyboardModifiers(Qt::AltModifier) << -1
                                               << QList<bool>{false, false, false};
}

void TestLevelMeterWidget::full_scale_latches_and_a_click_clears()
{
    QFETCH(int, clicked);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, reported);
    QFETCH(QList<bool>, clippedAfter);

    ViewLevelMeter meter(nullptr, QRect(0, 0, 90, 200), 3);
    meter.senderTag = 7;
    QSignalSpy resets(&meter, &ViewLevelMeter::ViewLevelMeter_ClipReset);
    push(meter, 0.5f);
    QVERIFY(!meter.clipped(0));
    push(meter, 1.0f);
    for (int c = 0; c < 3; ++c)
        QVERIFY(meter.clipped(c));
    QCOMPARE(meter.grab().toImage().pixelColor(meter.clip_rect(clicked).center()), Theme::clip_lit());

    // A press on the bar, or with another button, is not a click on the light.
    QTest::mousePress(&meter, Qt::LeftButton, Qt::NoModifier, meter.bar_rect(clicked).center());
    QTest::mousePress(&meter, Qt::RightButton, Qt::NoModifier, meter.clip_rect(clicked).center());
    QCOMPARE(resets.count(), 0);

    // The pointer over a light shows it can be clicked.
    QTest::mouseMove(&meter, meter.clip_rect(clicked).center());
    QVERIFY(QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::PointingHandCursor);
    QTest::mousePress(&meter, Qt::LeftButton, modifiers, meter.clip_rect(clicked).center());
    QTest::mouseRelease(&meter, Qt::LeftButton, Qt::NoModifier, meter.clip_rect(clicked).center());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(resets.first(), (QList<QVariant>{7u, reported}));
    for (int c = 0; c < 3; ++c)
        QCOMPARE(meter.clipped(c), clippedAfter[c]);
    QCOMPARE(meter.grab().toImage().pixelColor(meter.clip_rect(clicked).center()), Theme::meter_unlit());
    QTest::mouseMove(&meter, meter.bar_rect(clicked).center());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestLevelMeterWidget::falls_on_its_own_then_stops_its_timer()
{
    ViewLevelMeter meter(nullptr, QRect(0, 0, 60, 200), 2);
    LevelBallistics::Settings quick;
    quick.decayDbPerSecond = 400.0f;
    quick.peakHoldSeconds = 0.05f;
    meter.set_ballistics(quick);
    QVERIFY(!meter.is_animating());

    push(meter, 0.5f);
    QVERIFY(meter.is_animating());
    const float risen = meter.bar_db(0);
    QVERIFY(std::fabs(risen - -6.02f) < 0.01f);
    // No further block: the bar comes down on its own, and then nothing runs any more.
    QTRY_VERIFY_WITH_TIMEOUT(!meter.is_animating(), 3000);
    QCOMPARE(meter.bar_db(0), quick.floorDb);
    QCOMPARE(meter.peak_hold_db(1), quick.floorDb);
    QTest::qWait(3 * ViewLevelMeter::frameIntervalMs);
    QVERIFY(!meter.is_animating());

    // Blocks at the floor change nothing, so they start nothing.
    push(meter, 0.0f);
    QVERIFY(!meter.is_animating());
}

void TestLevelMeterWidget::an_absurd_sample_is_the_top_and_falls_back_data()
{
    QTest::addColumn<float>("sample");
    QTest::addColumn<float>("shownDb");  // where channel 0's bar goes
    QTest::addColumn<bool>("clips");
    constexpr float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("+inf") << infinity << ViewLevelMeter::topDb << true;
    QTest::newRow("-inf") << -infinity << ViewLevelMeter::topDb << true;
    QTest::newRow("FLT_MAX") << FLT_MAX << ViewLevelMeter::topDb << true;
    QTest::newRow("1e20") << 1e20f << ViewLevelMeter::topDb << true;
    QTest::newRow("NaN: the rest of the block") << std::numeric_limits<float>::quiet_NaN() << -12.0f << false;
}

// One absurd sample in channel 0 of a block at -12 dB, then 20 s of silence: the bar shows the
// scale's top and comes to rest exactly when it does after a sample at the top, and the timer stops.
void TestLevelMeterWidget::an_absurd_sample_is_the_top_and_falls_back()
{
    QFETCH(float, sample);
    QFETCH(float, shownDb);
    QFETCH(bool, clips);

    ViewLevelMeter meter(nullptr, QRect(0, 0, 60, 200), 2);
    ViewLevelMeter reference(nullptr, QRect(0, 0, 60, 200), 2);
    QVector<float> samples = block(2, amplitude_of(-12.0f));
    QVector<float> expected = samples;
    samples[0] = sample;
    expected[0] = amplitude_of(shownDb);
    meter.push_samples(samples, rate);
    reference.push_samples(expected, rate);
    for (int c = 0; c < 2; ++c) {
        const float shown = c == 0 ? shownDb : -12.0f;
        QVERIFY2(std::fabs(meter.bar_db(c) - shown) < 0.01f, qPrintable(QString::number(meter.bar_db(c))));
        QVERIFY2(std::fabs(meter.peak_hold_db(c) - shown) < 0.01f, qPrintable(QString::number(meter.peak_hold_db(c))));
    }
    QCOMPARE(meter.clipped(0), clips);
    QVERIFY(!meter.clipped(1));
    QVERIFY(meter.is_animating());

    // 20 s in 20 ms blocks, counted until each meter is down to the floor on both channels.
    const float floor = meter.ballistics().floorDb;
    const auto at_rest = [floor](const ViewLevelMeter& m) {
        return m.bar_db(0) == floor && m.bar_db(1) == floor && m.peak_hold_db(0) == floor && m.peak_hold_db(1) == floor;
    };
    const QVector<float> silence = block(2, 0.0f, 960);
    int restAt = -1;
    int referenceRestAt = -1;
    for (int i = 0; i < 1000; ++i) {
        meter.push_samples(silence, rate);
        reference.push_samples(silence, rate);
        if (restAt < 0 && at_rest(meter))
            restAt = i;
        if (referenceRestAt < 0 && at_rest(reference))
            referenceRestAt = i;
    }
    QVERIFY2(restAt >= 0, qPrintable(QStringLiteral("still at %1 dB, held %2 dB").arg(meter.bar_db(0)).arg(meter.peak_hold_db(0))));
    QVERIFY(referenceRestAt >= 0);
    QVERIFY2(std::abs(restAt - referenceRestAt) <= 1, qPrintable(QStringLiteral("at rest after %1 blocks, not %2").arg(restAt).arg(referenceRestAt)));
    QCOMPARE(meter.clipped(0), clips);  // the latch outlives the levels
    QTRY_VERIFY_WITH_TIMEOUT(!meter.is_animating(), 1000);
}

void TestLevelMeterWidget::repaints_at_most_once_a_frame()
{
    ViewLevelMeter meter(nullptr, QRect(0, 0, 60, 200), 2);
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    PaintCounter counter;
    meter.installEventFilter(&counter);

    // Pushes without the event loop running in between are one repaint.
    for (int i = 0; i < 100; ++i)
        push(meter, 0.1f + 0.008f * i, 48);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);

    // A block every turn of the event loop for 300 ms: about 18 frames, not one paint per block.
    counter.paints = 0;
    QElapsedTimer clock;
    clock.start();
    int blocks = 0;
    for (float level = 0.1f; clock.elapsed() < 300; level = level > 0.9f ? 0.1f : level + 0.01f, ++blocks) {
        push(meter, level, 48);
        QCoreApplication::processEvents();
    }
    const int frames = int(clock.elapsed()) / ViewLevelMeter::frameIntervalMs;
    QVERIFY2(blocks > 2 * frames, "too few blocks to tell");
    QVERIFY2(counter.paints <= frames + 2, qPrintable(QStringLiteral("%1 paints").arg(counter.paints)));
    QVERIFY(counter.paints >= 2);
}

void TestLevelMeterWidget::reduced_motion_jumps_to_the_level()
{
    ViewLevelMeter meter(nullptr, QRect(0, 0, 60, 200), 1);
    ToolkitMotion::set_reduced_motion(true);
    push(meter, amplitude_of(-6.0f));
    push(meter, amplitude_of(-30.0f));  // 10 ms later: with ballistics still near -6 dB
    QVERIFY(std::fabs(meter.bar_db(0) - -30.0f) < 0.01f);
    QCOMPARE(meter.peak_hold_db(0), meter.bar_db(0));
    QTRY_VERIFY_WITH_TIMEOUT(!meter.is_animating(), 1000);  // down to the floor at once after the blocks
    QCOMPARE(meter.bar_db(0), -60.0f);

    ToolkitMotion::set_reduced_motion(false);
    push(meter, amplitude_of(-6.0f));
    push(meter, amplitude_of(-30.0f));
    QVERIFY(meter.bar_db(0) > -6.2f);
}

void TestLevelMeterWidget::paints_zones_and_marker_on_the_scale_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("vertical") << Qt::Vertical << QRect(0, 0, 70, 260);
    QTest::newRow("horizontal") << Qt::Horizontal << QRect(0, 0, 300, 50);
}

void TestLevelMeterWidget::paints_zones_and_marker_on_the_scale()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QRect, geometry);

    ViewLevelMeter meter(nullptr, geometry, 2, orientation);
    const QColor low(10, 200, 30);
    meter.setProperty("lowColor", low);  // the colours are properties, as style sheets set them
    QCOMPARE(meter.low_color(), low);
    LevelBallistics::Settings slow;
    slow.decayDbPerSecond = 10.0f;
    slow.peakHoldSeconds = 10.0f;
    meter.set_ballistics(slow);
    // Channel 0 peaks at -3 dB, then a second of silence takes its bar to -13 dB while the marker
    // holds; channel 1 stays silent.
    QVector<float> peak = block(2, 0.0f, 2);
    peak[0] = amplitude_of(-3.0f);
    meter.push_samples(peak.constData(), 2, 0.0f);
    push(meter, 0.0f, 48000);
    QVERIFY(std::fabs(meter.bar_db(0) - -13.0f) < 0.01f);
    QVERIFY(std::fabs(meter.peak_hold_db(0) - -3.0f) < 0.01f);

    const QImage image = meter.grab().toImage();
    const auto colour = [&](int channel, float db, int inward) {
        return image.pixelColor(at_level(meter, channel, db, inward));
    };
    QCOMPARE(colour(0, -40.0f, 2), low);
    QCOMPARE(colour(0, -18.0f, 1), low);  // the mid zone starts at -18 dB
    QCOMPARE(colour(0, -18.0f, -1), meter.mid_color());
    QCOMPARE(colour(0, -13.0f, 0), meter.mid_color());  // the bar's end
    QCOMPARE(colour(0, -13.0f, -1), Theme::meter_unlit());
    QCOMPARE(colour(0, -3.0f, 0), meter.high_color());  // the marker, in the zone it is in
    QCOMPARE(colour(0, -3.0f, 1), meter.high_color());
    QCOMPARE(colour(0, -3.0f, -1), Theme::meter_unlit());
    QCOMPARE(colour(0, -3.0f, 3), Theme::meter_unlit());
    QCOMPARE(colour(1, -40.0f, 0), Theme::meter_unlit());
    QCOMPARE(image.pixelColor(meter.clip_rect(0).center()), Theme::meter_unlit());

    // The lights sit past the top of the scale, the bars side by side.
    const QRect bar0 = meter.bar_rect(0);
    const QRect bar1 = meter.bar_rect(1);
    QVERIFY(!bar0.intersects(bar1) && !bar0.isEmpty());
    QVERIFY(meter.rect().contains(bar1.united(meter.clip_rect(1))));
    if (orientation == Qt::Vertical)
        QVERIFY(meter.clip_rect(0).bottom() < bar0.top());
    else
        QVERIFY(meter.clip_rect(0).left() > bar0.right());
}

void TestLevelMeterWidget::ticks_keep_clear_of_their_labels_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("the gallery's") << QRect(0, 0, 60, 180) << 0;
    QTest::newRow("tall, a larger font") << QRect(0, 0, 90, 400) << 14;
}

// Beside a vertical scale a tick points at its label's minus sign: the blank between them must be
// wider than the tick, or "- -12" reads as "--12".
void TestLevelMeterWidget::ticks_keep_clear_of_their_labels()
{
    QFETCH(QRect, geometry);
    QFETCH(int, pointSize);

    ViewLevelMeter meter(nullptr, geometry, 2);
    if (pointSize > 0) {
        QFont font = meter.font();
        font.setPointSize(pointSize);
        meter.setFont(font);
    }
    const QImage image = meter.grab().toImage();
    const QColor background = image.pixelColor(image.width() - 1, 0);  // beside the clip lights
    const auto ink = [&](int x, int y) { return image.pixelColor(x, y) != background; };
    const int scaleLeft = meter.bar_rect(1).right() + 1;
    const int reach = QFontMetrics(meter.font()).capHeight();  // rows of the label around its tick

    int labelled = 0;
    for (int y = meter.bar_rect(1).top(); y <= meter.bar_rect(1).bottom() + 1; ++y) {
        if (!ink(scaleLeft, y))
            continue;
        int tickEnd = scaleLeft;
        while (tickEnd < image.width() && ink(tickEnd, y))
            ++tickEnd;
        int firstInk = image.width();
        for (int row = std::max(0, y - reach); row <= std::min(image.height() - 1, y + reach); ++row)
            for (int x = tickEnd; x < firstInk; ++x)
                if (ink(x, row))
                    firstInk = x;
        if (firstInk == image.width())
            continue;  // a tick left without its label
        ++labelled;
        QVERIFY2(firstInk - tickEnd > tickEnd - scaleLeft,
                 qPrintable(QStringLiteral("tick at row %1: %2 pixels long, %3 blank before its label")
                                .arg(y).arg(tickEnd - scaleLeft).arg(firstInk - tickEnd)));
    }
    QVERIFY2(labelled >= 6, qPrintable(QString::number(labelled)));
}

void TestLevelMeterWidget::channels_are_read_by_assistive_tools()
{
    ViewLevelMeter meter(nullptr, QRect(0, 0, 60, 200), 2);
    meter.senderTag = 3;
    QSignalSpy resets(&meter, &ViewLevelMeter::ViewLevelMeter_ClipReset);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&meter);
    QVERIFY(iface);
    QCOMPARE(iface->childCount(), 2);
    QAccessibleInterface* left = iface->child(0);
    QAccessibleInterface* right = iface->child(1);
    QVERIFY(left && right && left != right);
    QCOMPARE(iface->indexOfChild(right), 1);
    QCOMPARE(right->parent(), iface);
    QCOMPARE(right->text(QAccessible::Name), QString("Channel 2"));
    QCOMPARE(left->text(QAccessible::Value), QString("Below -60 dB"));

    QVector<float> samples = block(2, amplitude_of(-12.0f), 2);
    samples[0] = 1.0f;
    meter.push_samples(samples.constData(), 2, rate);
    QAccessibleValueInterface* value = right->valueInterface();
    QVERIFY(value);
    QVERIFY(std::fabs(value->currentValue().toDouble() - -12.0) < 0.01);
    QCOMPARE(value->minimumValue().toDouble(), -60.0);
    QCOMPARE(value->maximumValue().toDouble(), 3.0);
    QCOMPARE(right->text(QAccessible::Value), QString("-12.0 dB"));
    QCOMPARE(left->text(QAccessible::Description), QString("Clipping"));
    QCOMPARE(right->text(QAccessible::Description), QString("No clipping"));
    QCOMPARE(iface->text(QAccessible::Description), QString("Clipping on channel 1"));
    QCOMPARE(left->rect().size(), meter.bar_rect(0).united(meter.clip_rect(0)).size());

    // Pressing a channel is a click on its light.
    QAccessibleActionInterface* action = left->actionInterface();
    QVERIFY(action);
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(resets.first(), (QList<QVariant>{3u, 0}));
    QCOMPARE(iface->text(QAccessible::Description), QString("No clipping"));
}

void TestLevelMeterWidget::blocks_from_another_thread_arrive_queued()
{
    ViewLevelMeter meter(nullptr, QRect(0, 0, 60, 200), 2);
    QThread* producer = QThread::create([&meter] {
        QMetaObject::invokeMethod(&meter, "push_samples", Qt::QueuedConnection,
                                  Q_ARG(QVector<float>, block(2, 0.5f)), Q_ARG(float, rate));
    });
    producer->start();
    QVERIFY(producer->wait(5000));
    delete producer;
    QTRY_VERIFY(meter.bar_db(1) > -7.0f);
}

void TestLevelMeterWidget::bad_input_is_safe()
{
    LogCapture log;
    ViewLevelMeter none(nullptr, QRect(), 0);
    QCOMPARE(none.channel_count(), 1);
    QCOMPARE(log.lines, QStringList{"Level meter: channel count 0 out of range"});
    QCOMPARE(none.size(), none.sizeHint());  // no rectangle: the size it asks for
    ViewLevelMeter many(nullptr, QRect(0, 0, 10, 10), 1000);
    QCOMPARE(many.channel_count(), ViewLevelMeter::maxChannels);
    many.grab();  // too small for its bars: paints what fits

    ViewLevelMeter meter(nullptr, QRect(0, 0, 60, 200), 2);
    meter.push_samples(nullptr, 100, rate);
    meter.push_samples(block(2, 1.0f).constData(), 0, rate);
    QVERIFY(!meter.clipped(0) && !meter.is_animating());
    // A rate that is no rate measures the block but lets no time pass.
    push(meter, 0.5f);
    for (float badRate : {0.0f, -48000.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const QVector<float> silence = block(2, 0.0f, 48000);
        meter.push_samples(silence.constData(), 48000, badRate);
        QVERIFY(meter.bar_db(0) > -6.1f);
    }
    // A block whose length is not whole frames: the partial frame is left out.
    QVector<float> ragged = block(2, 0.25f, 4);
    ragged << 1.0f;
    meter.push_samples(ragged, rate);
    QVERIFY(!meter.clipped(0));
    QCOMPARE(meter.bar_db(7), -60.0f);
    QVERIFY(!meter.clipped(-1));
    QCOMPARE(meter.bar_rect(2), QRect());
}

void TestLevelMeterWidget::colours_signal_once_per_change()
{
    ViewLevelMeter meter(nullptr, QRect(0, 0, 60, 200), 1);
    QSignalSpy low(&meter, &ViewLevelMeter::lowColorChanged);
    QSignalSpy high(&meter, &ViewLevelMeter::highColorChanged);
    const QColor teal(0, 128, 128);
    meter.setLowColor(teal);
    meter.set_low_color(teal);
    meter.setProperty("lowColor", teal);
    QCOMPARE(low.size(), 1);
    QCOMPARE(low.at(0).at(0).value<QColor>(), teal);
    QCOMPARE(meter.lowColor(), teal);
    meter.set_high_color(Qt::magenta);
    QCOMPARE(high.size(), 1);
    QCOMPARE(meter.highColor(), QColor(Qt::magenta));

    // The bar shows the new colour at a level of its zone.
    LevelBallistics::Settings slow;
    slow.decayDbPerSecond = 0.0f;
    meter.set_ballistics(slow);
    push(meter, amplitude_of(-40.0f));
    QCOMPARE(meter.grab().toImage().pixelColor(at_level(meter, 0, -50.0f, 1)), teal);
}

QTEST_MAIN(TestLevelMeterWidget)
#include "tst_LevelMeterWidget.moc"
