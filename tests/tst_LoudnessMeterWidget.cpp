// The loudness meter widget: fed from another thread while on screen, its read-outs, accessible
// readings, reset, the bars' glide and reduced motion, its properties and bad set-ups.
#include "MediaPage.h"
#include "TestSupport.h"
#include "ToneSequence.h"
#include "ToolkitMotion.h"
#include "ViewCombobox.h"
#include "ViewItemMenu.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "ViewLoudnessMeter.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Reading = ViewLoudnessMeter::Reading;
constexpr double minusInfinity = -std::numeric_limits<double>::infinity();

void play(ViewLoudnessMeter& meter, const QList<QPointF>& levelsAndSeconds, float rate = float(tone::rate))
{
    tone::play(tone::segments(levelsAndSeconds), QList<double>(meter.channel_count(), 0.0),
               [&](const float* block, size_t frames) { meter.push_samples(block, frames, rate); });
}

// Counts the paints a widget gets.
struct PaintCount : QObject
{
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

}  // namespace

class TestLoudnessMeterWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { ToolkitMotion::set_reduced_motion(false); }
    void cleanup() { ToolkitMotion::set_reduced_motion(false); }

    // Blocks pushed from another thread while the meter is shown reach it in order; its read-outs
    // and accessible readings show them; the Reset button and reset() clear everything.
    void pushedFromAThreadWhileShown()
    {
        ViewLoudnessMeter meter(nullptr, QRect(0, 0, 320, 180));
        meter.senderTag = 7;
        meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&meter));
        QThread* producer = QThread::create([&meter] {
            tone::play({{-23.0, 20.0}}, {0.0, 0.0},
                       [&meter](const float* block, size_t frames) { meter.push_samples(block, frames, 48000.0f); },
                       1000.0, 0.0, 1024);
        });
        producer->start();
        QVERIFY(producer->wait(20000));
        delete producer;
        QTRY_COMPARE(meter.history().size(), size_t(40));  // a point every half second of the 20 s

        QCOMPARE(meter.reading_text(ViewLoudnessMeter::Momentary), QString("\u221223.0 LUFS"));
        QCOMPARE(meter.reading_text(ViewLoudnessMeter::ShortTerm), QString("\u221223.0 LUFS"));
        QCOMPARE(meter.reading_text(ViewLoudnessMeter::Integrated), QString("\u221223.0 LUFS"));
        QCOMPARE(meter.reading_text(ViewLoudnessMeter::LoudnessRange), QString("0.0 LU"));
        QCOMPARE(meter.reading_text(ViewLoudnessMeter::TruePeak), QString("\u221223.0 dBTP"));
        QVERIFY(std::fabs(meter.history().back() + 23.0) < 0.1);
        QVERIFY(!meter.is_over_limit());
        // The bars glide to their level, then the meter stops its timer.
        QTRY_VERIFY(!meter.is_animating());
        QVERIFY(std::fabs(meter.bar_level(ViewLoudnessMeter::Momentary) - meter.reading(ViewLoudnessMeter::Momentary)) < 0.06);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&meter);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        QCOMPARE(iface->text(QAccessible::Name), QString("Loudness meter"));
        QCOMPARE(iface->text(QAccessible::Description), QString("Target -23 LUFS, true peak within -1 dBTP"));
        QCOMPARE(iface->childCount(), 5);
        const QStringList names{"Momentary loudness", "Short-term loudness", "Integrated loudness", "Loudness range", "True peak"};
        for (int i = 0; i < 5; ++i) {
            QAccessibleInterface* part = iface->child(i);
            QCOMPARE(part->text(QAccessible::Name), names[i]);
            QCOMPARE(part->text(QAccessible::Value), meter.reading_text(Reading(i)));
            QCOMPARE(part->rect().size(), meter.reading_rect(Reading(i)).size());
            QVERIFY(part->valueInterface());
        }
        QAccessibleValueInterface* integrated = iface->child(ViewLoudnessMeter::Integrated)->valueInterface();
        QVERIFY(std::fabs(integrated->currentValue().toDouble() + 23.0) < 0.1);
        QCOMPARE(integrated->minimumValue().toDouble(), -41.0);
        QCOMPARE(integrated->maximumValue().toDouble(), -14.0);

        // A peak over the limit lights the light until a reset.
        tone::play({{0.0, 0.5}}, {0.0, 0.0}, [&meter](const float* block, size_t frames) {
            meter.push_samples(block, frames, 48000.0f);
        });
        QVERIFY(meter.is_over_limit());
        QCOMPARE(iface->text(QAccessible::Description), QString("Target -23 LUFS, true peak over -1 dBTP"));
        QCOMPARE(iface->child(ViewLoudnessMeter::TruePeak)->text(QAccessible::Description), QString("Over the limit"));

        QSignalSpy resets(&meter, &ViewLoudnessMeter::ViewLoudnessMeter_Reset);
        QTest::mousePress(meter.reset_button(), Qt::LeftButton, Qt::NoModifier, meter.reset_button()->rect().center());
        QCOMPARE(resets.size(), 1);
        QCOMPARE(resets.first().first().toUInt(), 7u);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(meter.reading(Reading(i)), minusInfinity);
            QCOMPARE(iface->child(i)->text(QAccessible::Value), QString("No signal"));
        }
        QCOMPARE(meter.reading_text(ViewLoudnessMeter::Integrated), QString("\u2212\u221E LUFS"));
        QVERIFY(meter.history().empty());
        QVERIFY(!meter.is_over_limit());
        QCOMPARE(meter.bar_level(ViewLoudnessMeter::ShortTerm), -41.0);  // the bottom of the +9 scale

        // The call resets without a report; the accessible action presses the button.
        play(meter, {{-20.0, 1.0}});
        meter.reset();
        QCOMPARE(meter.reading(ViewLoudnessMeter::Momentary), minusInfinity);
        QCOMPARE(resets.size(), 1);
        play(meter, {{-20.0, 1.0}});
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions && actions->actionNames().contains("Reset"));
        actions->doAction("Reset");
        QCOMPARE(resets.size(), 2);
        QCOMPARE(meter.reading(ViewLoudnessMeter::Momentary), minusInfinity);
    }

    // However many blocks arrive between two frames, they are one repaint; without motion the bars
    // stand at their level at once, and the timer stops once nothing more comes.
    void repaintsCoalescedAndReducedMotion()
    {
        ToolkitMotion::set_reduced_motion(true);
        ViewLoudnessMeter meter(nullptr, QRect(0, 0, 320, 180));
        meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&meter));
        QTRY_VERIFY(!meter.is_animating());
        PaintCount count(&meter);
        play(meter, {{-30.0, 2.0}});  // 20 blocks, no event loop in between
        QCOMPARE(meter.bar_level(ViewLoudnessMeter::Momentary), meter.reading(ViewLoudnessMeter::Momentary));
        QVERIFY(meter.is_animating());
        QTRY_VERIFY(!meter.is_animating());
        QVERIFY2(count.paints >= 1 && count.paints <= 2, qPrintable(QString::number(count.paints)));

        // With motion, the bars take a moment to get there.
        ToolkitMotion::set_reduced_motion(false);
        play(meter, {{-15.0, 1.0}});
        QVERIFY(meter.bar_level(ViewLoudnessMeter::Momentary) < meter.reading(ViewLoudnessMeter::Momentary) - 1.0);
        QTRY_VERIFY(!meter.is_animating());
        QVERIFY(std::fabs(meter.bar_level(ViewLoudnessMeter::Momentary) - meter.reading(ViewLoudnessMeter::Momentary)) < 0.06);
    }

    // Readings are relative to the target; the properties report each change once, refuse what
    // is no number and bring the rest into range.
    void targetScaleAndLimit()
    {
        ViewLoudnessMeter meter(nullptr, QRect(0, 0, 320, 180));
        ToolkitMotion::set_reduced_motion(true);
        QSignalSpy targets(&meter, &ViewLoudnessMeter::targetChanged);
        QSignalSpy scales(&meter, &ViewLoudnessMeter::scaleChanged);
        QSignalSpy limits(&meter, &ViewLoudnessMeter::truePeakLimitChanged);
        QCOMPARE(meter.target(), -23.0);
        QCOMPARE(meter.scale(), ViewLoudnessMeter::EbuPlus9);
        QCOMPARE(meter.truePeakLimit(), -1.0);

        play(meter, {{-30.0, 4.0}});
        QVERIFY(std::fabs(meter.bar_level(ViewLoudnessMeter::ShortTerm) + 30.0) < 0.1);
        // -30 LUFS is below the +9 scale for a -10 target (-28 to -1): the bar sits at its bottom.
        QVERIFY(meter.setProperty("target", -10.0));
        QCOMPARE(meter.bar_level(ViewLoudnessMeter::ShortTerm), -28.0);
        QVERIFY(meter.setProperty("scale", QVariant::fromValue(ViewLoudnessMeter::EbuPlus18)));
        QVERIFY(std::fabs(meter.bar_level(ViewLoudnessMeter::ShortTerm) + 30.0) < 0.1);
        meter.setTarget(-10.0);
        meter.setScale(ViewLoudnessMeter::EbuPlus18);
        QCOMPARE(targets.size(), 1);
        QCOMPARE(scales.size(), 1);
        QCOMPARE(scales.first().first().value<ViewLoudnessMeter::Scale>(), ViewLoudnessMeter::EbuPlus18);

        LogCapture log;
        meter.setTarget(std::numeric_limits<double>::quiet_NaN());
        meter.setScale(ViewLoudnessMeter::Scale(12));
        meter.setTruePeakLimit(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(log.lines, (QStringList{"Loudness meter: target nan is not a loudness", "Loudness meter: scale 12 unknown",
                                         "Loudness meter: true-peak limit nan is not a level"}));
        QCOMPARE(meter.target(), -10.0);
        QCOMPARE(meter.scale(), ViewLoudnessMeter::EbuPlus18);
        meter.setTarget(-200.0);
        QCOMPARE(meter.target(), ViewLoudnessMeter::minTarget);
        QCOMPARE(targets.size(), 2);

        // The light follows the limit: a -20 dBTP tone is over a limit of -25, not of -10.
        play(meter, {{-20.0, 0.5}});
        QVERIFY(!meter.is_over_limit());
        meter.setTruePeakLimit(-25.0);
        QVERIFY(meter.is_over_limit());
        meter.setTruePeakLimit(-10.0);
        QVERIFY(!meter.is_over_limit());
        meter.setTruePeakLimit(-100.0);
        QCOMPARE(meter.truePeakLimit(), ViewLoudnessMeter::minTruePeakLimit);
        QVERIFY(meter.is_over_limit());
        QCOMPARE(limits.size(), 3);
        QCOMPARE(log.lines.size(), 3);
    }

    // Parent alone, in a layout at its size hints or larger: every part inside, the button not
    // squashed, the read-outs apart; disabled, it looks it.
    void placedByALayout_data()
    {
        QTest::addColumn<int>("hint");  // 0: minimum size hint, 1: size hint, 2: larger
        QTest::newRow("minimum") << 0;
        QTest::newRow("preferred") << 1;
        QTest::newRow("larger") << 2;
    }
    void placedByALayout()
    {
        QFETCH(int, hint);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* meter = new ViewLoudnessMeter(&window);
        column->addWidget(meter);
        const QSize size = hint == 0 ? meter->minimumSizeHint() : hint == 1 ? meter->sizeHint() : QSize(700, 400);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(meter->size(), size);
        QWidget* button = meter->reset_button();
        QVERIFY(meter->rect().contains(button->geometry()));
        QVERIFY(button->width() >= button->sizeHint().width() && button->height() >= button->sizeHint().height());
        QList<QRect> parts{meter->over_limit_rect(), button->geometry()};
        for (int i = 0; i < 5; ++i)
            parts << meter->reading_rect(Reading(i));
        if (hint > 0)
            parts << meter->history_rect();
        for (int i = 0; i < parts.size(); ++i) {
            QVERIFY2(!parts[i].isEmpty() && meter->rect().contains(parts[i]), qPrintable(QString::number(i)));
            for (int j = i + 1; j < parts.size(); ++j)
                if (i > 0)  // the light sits on the true peak's caption line
                    QVERIFY2(!parts[i].intersects(parts[j]), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        }
        const QImage enabled = meter->grab().toImage();
        window.setEnabled(false);
        QVERIFY(meter->grab().toImage() != enabled);
    }

    // A layout it has no map for reads minus infinity until it gets one; a rate change starts again,
    // a rate it cannot measure at is said once.
    void badSetUps()
    {
        LogCapture log;
        ViewLoudnessMeter meter(nullptr, QRect(0, 0, 320, 180), 3);
        QCOMPARE(log.lines, QStringList{"Loudness meter: no channel layout for 3 channels, give a channel map"});
        QCOMPARE(meter.channel_count(), 3);
        play(meter, {{-23.0, 1.0}});
        QCOMPARE(meter.reading(ViewLoudnessMeter::Momentary), minusInfinity);
        meter.set_channel_map({LoudnessMeter::Channel::Left, LoudnessMeter::Channel::Right, LoudnessMeter::Channel::Centre});
        play(meter, {{-23.0, 1.0}});
        QVERIFY(std::fabs(meter.reading(ViewLoudnessMeter::Momentary) + 21.2) < 0.1);  // three channels at -23

        play(meter, {{-23.0, 0.5}}, 44100.0f);
        QCOMPARE(meter.history().size(), size_t(1));  // measured again from the new rate
        log.clear();
        for (float rate : {0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()})
            play(meter, {{-23.0, 0.2}}, rate);
        QCOMPARE(log.lines, (QStringList{"Loudness meter: sample rate 0 Hz out of range",
                                         "Loudness meter: sample rate nan Hz out of range"}));
        QCOMPARE(meter.reading(ViewLoudnessMeter::Momentary), minusInfinity);
        meter.push_samples(nullptr, 100, 48000.0f);
        meter.push_samples(QVector<float>{0.5f, 0.5f}, 48000.0f);  // not one whole frame of three
        play(meter, {{-23.0, 1.0}});
        QVERIFY(std::isfinite(meter.reading(ViewLoudnessMeter::Momentary)));
        QCOMPARE(log.lines.size(), 2);

        const std::vector<LoudnessMeter::Channel> lfeAndCentre{LoudnessMeter::Channel::Unused, LoudnessMeter::Channel::Centre};
        ViewLoudnessMeter mapped(nullptr, QRect(0, 0, 320, 180), lfeAndCentre);
        QCOMPARE(log.lines.size(), 2);
        QCOMPARE(mapped.channel_count(), 2);
        QCOMPARE(mapped.channel_map(), lfeAndCentre);

        ViewLoudnessMeter none(nullptr, QRect(), 0);
        QCOMPARE(none.channel_count(), 1);
        QCOMPARE(none.size(), none.sizeHint());
        none.grab();
    }

    // The gallery feeds it the level meter's tone; the target box sets its target.
    void mediaPageMeasuresTheToneAgainstTheChosenTarget()
    {
        MediaPage page(nullptr);
        page.resize(700, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.loudness && page.loudness->isVisibleTo(&page));
        QTRY_VERIFY(std::isfinite(page.loudness->reading(ViewLoudnessMeter::Momentary)));
        QCOMPARE(page.loudness->target(), -23.0);
        QCOMPARE(page.loudnessTarget->label->text(), QString("EBU R 128: -23 LUFS"));

        QTest::mousePress(page.loudnessTarget->label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        auto* menu = page.window()->findChild<ViewItemsSubMenu*>();
        QVERIFY(menu);
        QStringList offered;
        ViewItemMenu* streaming = nullptr;
        for (ViewItemMenu* row : menu->rows) {
            offered << row->label->text();
            if (row->label->text().startsWith("Streaming"))
                streaming = row;
        }
        QCOMPARE(offered, (QStringList{"EBU R 128: -23 LUFS", "ATSC A/85: -24 LKFS", "Streaming: -16 LUFS"}));
        QVERIFY(streaming);
        QTest::mousePress(streaming->label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(page.loudness->target(), -16.0);
        QCOMPARE(page.loudnessTarget->label->text(), QString("Streaming: -16 LUFS"));
    }
};

QTEST_MAIN(TestLoudnessMeterWidget)
#include "tst_LoudnessMeterWidget.moc"
