/*
 * Checks the arithmetic behind a level meter: per-channel peak and RMS of interleaved samples,
 * conversion of a linear level to dB, and the timed rise, hold, fall and clip latch of one
 * channel. Table-driven tests feed rows from a _data slot to the slot of the same name, while the
 * remaining tests walk one object through a sequence of calls. Time is passed in as a number of
 * seconds with each push, so no test waits on a clock. Expected dB values rest on the quick()
 * settings unless a test builds its own.
 */
#include "AudioLevels.h"
#include "LevelBallistics.h"

#include <QTest>
#include <QVector>

#include <cmath>
#include <limits>

namespace {

constexpr float infinite = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// The tolerance is absolute up to a magnitude of 1 and relative above it: 0.0001 around 0.5, but
// 0.006 around -60. A NaN result fails against a finite expectation, because comparisons with NaN
// are false.
bool close(float actual, float expected)
{
    // Infinity minus infinity is NaN, so the subtraction below would reject two equal infinities;
    // they are compared directly, sign included.
    if (std::isinf(expected) || std::isnan(expected))
        return actual == expected || (std::isnan(actual) && std::isnan(expected));
    return std::fabs(actual - expected) <= 1e-4f * std::max(1.0f, std::fabs(expected));
}

// Interleaves one list of samples per channel.
QVector<float> interleave(const QList<QVector<float>>& perChannel)
{
    QVector<float> out;
    // Frames run in the outer loop and channels in the inner one, so {1, 2} and {3, 4} become 1,
    // 3, 2, 4. The list must not be empty, and no channel may be shorter than the first.
    for (int f = 0; f < perChannel.first().size(); ++f)
        for (const QVector<float>& channel : perChannel)
            out << channel[f];
    return out;
}

// Whole periods make the RMS exactly amplitude / sqrt 2. With 48 samples a period, sample 12 falls
// on the crest, so the peak reaches the full amplitude too.
QVector<float> sine(float amplitude, int periods, int samplesPerPeriod)
{
    QVector<float> out;
    for (int i = 0; i < periods * samplesPerPeriod; ++i)
        out << amplitude * float(std::sin(2.0 * M_PI * i / samplesPerPeriod));
    return out;
}

// Quick settings for timed sequences: 10 dB a second, a 1 s hold.
LevelBallistics::Settings quick()
{
    LevelBallistics::Settings s;
    s.floorDb = -60.0f;
    s.decayDbPerSecond = 10.0f;
    s.peakHoldSeconds = 1.0f;
    s.clipDb = 0.0f;
    return s;
}

}  // namespace

using Steps = QVector<float>;  // peak dB, elapsed seconds, peak dB, …

// Qt Test runs the private slots as tests; one whose name ends in _data only fills the table for
// its partner.
class TestLevelMeterLevels : public QObject
{
    Q_OBJECT

private slots:
    void analyses_each_channel_data();
    void analyses_each_channel();
    void analysis_of_bad_arguments_is_safe();
    void converts_to_db_data();
    void converts_to_db();
    void ballistics_follow_timed_pushes_data();
    void ballistics_follow_timed_pushes();
    void clip_stays_latched_until_reset();
    void the_ceiling_bounds_the_levels();
    void bad_settings_take_their_defaults();
    void copies_are_independent();
};

void TestLevelMeterLevels::analyses_each_channel_data()
{
    QTest::addColumn<QVector<float>>("samples");
    QTest::addColumn<int>("channels");
    // Peaks and RMS are linear, with one entry per channel.
    QTest::addColumn<QVector<float>>("peaks");
    QTest::addColumn<QVector<float>>("rms");

    QTest::newRow("silence") << QVector<float>(64, 0.0f) << 2 << QVector<float>{0, 0} << QVector<float>{0, 0};
    QTest::newRow("full scale, both signs") << interleave({{1, -1, 1, -1}, {-1, -1, -1, -1}}) << 2
                                            << QVector<float>{1, 1} << QVector<float>{1, 1};
    QTest::newRow("DC") << interleave({{0.5f, 0.5f, 0.5f}, {-0.25f, -0.25f, -0.25f}}) << 2
                        << QVector<float>{0.5f, 0.25f} << QVector<float>{0.5f, 0.25f};
    QTest::newRow("sine of amplitude 0.8: RMS 0.8/sqrt 2")
        << interleave({sine(0.8f, 10, 48), sine(0.1f, 10, 48)}) << 2 << QVector<float>{0.8f, 0.1f}
        << QVector<float>{0.8f / float(M_SQRT2), 0.1f / float(M_SQRT2)};
    // Channel 0 counts as 0, 0.5, 0, 0.5: the mean square is 0.5 / 4 = 0.125, so the NaN samples
    // still count in the divisor. In channel 1 a single infinite sample makes both values
    // infinite.
    QTest::newRow("NaN counts as 0, infinity as its magnitude")
        << interleave({QVector<float>{notANumber, 0.5f, notANumber, 0.5f}, QVector<float>{0, -infinite, 0, 0}}) << 2 << QVector<float>{0.5f, infinite}
        << QVector<float>{float(std::sqrt(0.125)), infinite};
    // The peak comes from the negative sample, so it must be taken on magnitudes.
    QTest::newRow("one channel") << QVector<float>{0.25f, -0.75f} << 1 << QVector<float>{0.75f}
                                 << QVector<float>{float(std::sqrt((0.0625 + 0.5625) / 2))};
    // Channel c holds ±(c + 1) / 10: a wrong stride mixes them up.
    QVector<float> eight;
    QVector<float> eightLevels;
    for (int f = 0; f < 100; ++f)
        for (int c = 0; c < 8; ++c)
            eight << (f % 2 ? -1.0f : 1.0f) * float(c + 1) / 10.0f;
    for (int c = 0; c < 8; ++c)
        eightLevels << float(c + 1) / 10.0f;
    // The magnitude is constant within a channel, so peak and RMS are equal and one list serves
    // for both.
    QTest::newRow("eight channels") << eight << 8 << eightLevels << eightLevels;
}

void TestLevelMeterLevels::analyses_each_channel()
{
    QFETCH(QVector<float>, samples);
    QFETCH(int, channels);
    QFETCH(QVector<float>, peaks);
    QFETCH(QVector<float>, rms);

    QVector<ChannelLevel> out(channels, ChannelLevel{9, 9});  // stale values must be overwritten
    // The second argument counts frames, not samples: the 64 samples of silence on 2 channels are
    // 32 frames.
    analyse_levels(samples.constData(), size_t(samples.size() / channels), channels, out.data());
    for (int c = 0; c < channels; ++c) {
        QVERIFY2(close(out[c].peak, peaks[c]), qPrintable(QStringLiteral("channel %1 peak %2").arg(c).arg(out[c].peak)));
        QVERIFY2(close(out[c].rms, rms[c]), qPrintable(QStringLiteral("channel %1 rms %2").arg(c).arg(out[c].rms)));
    }
}

void TestLevelMeterLevels::analysis_of_bad_arguments_is_safe()
{
    const float samples[] = {0.5f, 0.5f};
    ChannelLevel out[2] = {{9, 9}, {9, 9}};
    analyse_levels(samples, 0, 2, out);  // zero frames give zeros
    QCOMPARE(out[0].peak, 0.0f);
    QCOMPARE(out[1].rms, 0.0f);

    out[0] = {9, 9};
    analyse_levels(nullptr, 100, 1, out);  // no samples at all: zeros too
    QCOMPARE(out[0].peak, 0.0f);
    QCOMPARE(out[0].rms, 0.0f);

    out[0] = {9, 9};
    analyse_levels(samples, 1, 0, out);  // no channel: nothing written
    analyse_levels(samples, 1, -3, out);
    analyse_levels(samples, 1, 2, nullptr);
    // The 9 shows that the calls with 0 and -3 channels left the output alone; the call with a
    // null output only has to return.
    QCOMPARE(out[0].peak, 9.0f);
}

void TestLevelMeterLevels::converts_to_db_data()
{
    QTest::addColumn<float>("linear");
    QTest::addColumn<float>("db");
    QTest::newRow("full scale") << 1.0f << 0.0f;
    // The finite rows follow 20 * log10(linear): 0.5 gives -6.0206 and 10 gives 20.
    QTest::newRow("half") << 0.5f << -6.0206f;
    QTest::newRow("a thousandth") << 0.001f << -60.0f;
    QTest::newRow("above full scale") << 10.0f << 20.0f;
    // Levels without a logarithm, NaN among them, become minus infinity, which the ballistics
    // accept as silence.
    QTest::newRow("zero") << 0.0f << -infinite;
    QTest::newRow("negative") << -1.0f << -infinite;
    QTest::newRow("NaN") << notANumber << -infinite;
    QTest::newRow("infinity") << infinite << infinite;
}

void TestLevelMeterLevels::converts_to_db()
{
    QFETCH(float, linear);
    QFETCH(float, db);
    QVERIFY2(close(level_to_db(linear), db), qPrintable(QString::number(level_to_db(linear))));
}

void TestLevelMeterLevels::ballistics_follow_timed_pushes_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<float>("bar");
    QTest::addColumn<float>("marker");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<bool>("atRest");

    QTest::newRow("starts at the floor") << Steps{} << -60.0f << -60.0f << false << true;
    QTest::newRow("rises at once") << Steps{-12, 0.02} << -12.0f << -12.0f << false << false;
    // Half a second at 10 dB a second takes the bar from -12 to -17; the marker is still within
    // its 1 s hold.
    QTest::newRow("falls at its rate, the marker held") << Steps{-12, 0, -infinite, 0.5} << -17.0f << -12.0f << false << false;
    QTest::newRow("the fall counts time, not pushes")
        << Steps{-12, 0, -infinite, 0.1, -infinite, 0.1, -infinite, 0.1, -infinite, 0.1, -infinite, 0.1} << -17.0f << -12.0f << false << false;
    // The new peak of -40 lies below the falling bar, so the bar ends at -17 and does not drop to
    // -40.
    QTest::newRow("quieter blocks do not stop the fall") << Steps{-12, 0, -40, 0.5} << -17.0f << -12.0f << false << false;
    // The bar falls for all 1.5 s, to -27, the marker only for the 0.5 s after its hold, to -17.
    QTest::newRow("marker falls past its hold") << Steps{-12, 0, -infinite, 1.5} << -27.0f << -17.0f << false << false;
    // The hold ends 0.2 s into the second push, so the marker loses 2 dB and stands at -14;
    // falling for that whole push would give -16.
    QTest::newRow("marker falls only for the time past the hold in a push")
        << Steps{-12, 0, -infinite, 0.8, -infinite, 0.4} << -24.0f << -14.0f << false << false;
    // The marker alone would have fallen to -17 by the end, but the -14 peak lifts the bar, and
    // the marker has to go up with it.
    QTest::newRow("marker never below the bar") << Steps{-12, 0, -infinite, 1.0, -14, 0.5} << -14.0f << -14.0f << false << false;
    // The second silence ends 1.8 s after the first peak but only 0.9 s after the louder one, so
    // the marker still stands at -10.
    QTest::newRow("a louder peak restarts the hold")
        << Steps{-20, 0, -infinite, 0.9, -10, 0, -infinite, 0.9} << -19.0f << -10.0f << false << false;
    // Two seconds pass, twice the hold: a peak equal to the marker has to renew the hold.
    QTest::newRow("a steady level keeps the marker held")
        << Steps{-6, 0, -6, 0.5, -6, 0.5, -6, 0.5, -6, 0.5} << -6.0f << -6.0f << false << false;
    QTest::newRow("below the floor shows the floor") << Steps{-80, 0.1} << -60.0f << -60.0f << false << true;
    QTest::newRow("falls no further than the floor") << Steps{-12, 0, -infinite, 100} << -60.0f << -60.0f << false << true;
    QTest::newRow("clips at clipDb") << Steps{0, 0} << 0.0f << 0.0f << true << false;
    QTest::newRow("just below clipDb") << Steps{-0.01f, 0} << -0.01f << -0.01f << false << false;
    QTest::newRow("negative time counts as 0") << Steps{-12, 0, -infinite, -1} << -12.0f << -12.0f << false << false;
    QTest::newRow("NaN time counts as 0") << Steps{-12, 0, -infinite, notANumber} << -12.0f << -12.0f << false << false;
    QTest::newRow("infinite time lets everything fall") << Steps{-12, 0, -infinite, infinite} << -60.0f << -60.0f << false << true;
    // Each infinite fall ends at the floor before the new peak counts, so -30 is shown after the
    // second push and the floor after the third.
    QTest::newRow("infinite times, one after the other")
        << Steps{-6, infinite, -30, infinite, -infinite, infinite} << -60.0f << -60.0f << false << true;
    QTest::newRow("NaN peak counts as silence") << Steps{-12, 0, notANumber, 0.5} << -17.0f << -12.0f << false << false;
    // The latch is independent of the levels, so a channel can be clipped and at rest together.
    QTest::newRow("an infinite peak clips and can fall back")
        << Steps{infinite, 0, -infinite, infinite} << -60.0f << -60.0f << true << true;
}

void TestLevelMeterLevels::ballistics_follow_timed_pushes()
{
    QFETCH(Steps, steps);
    QFETCH(float, bar);
    QFETCH(float, marker);
    QFETCH(bool, clipped);
    QFETCH(bool, atRest);

    LevelBallistics level(quick());
    // An empty list makes no push, so its row checks the state after construction.
    for (int i = 0; i + 1 < steps.size(); i += 2) {
        level.push(steps[i], steps[i + 1]);
        // Checked after every push, because a marker below the bar or an infinite bar in
        // mid-sequence could be gone by the end.
        QVERIFY(level.peak_hold_db() >= level.bar_db());
        QVERIFY(std::isfinite(level.bar_db()));
    }
    QVERIFY2(close(level.bar_db(), bar), qPrintable(QString::number(level.bar_db())));
    QVERIFY2(close(level.peak_hold_db(), marker), qPrintable(QString::number(level.peak_hold_db())));
    QCOMPARE(level.clipped(), clipped);
    QCOMPARE(level.at_rest(), atRest);
}

void TestLevelMeterLevels::clip_stays_latched_until_reset()
{
    LevelBallistics level(quick());
    level.push(1.5f, 0.0f);
    level.push(-infinite, 100.0f);
    QVERIFY(level.at_rest());
    QVERIFY(level.clipped());  // the latch outlives the levels
    level.reset_clip();
    QVERIFY(!level.clipped());
    QCOMPARE(level.bar_db(), -60.0f);

    level.push(-3.0f, 0.0f);
    level.push(2.0f, 0.0f);
    level.reset();
    QVERIFY(!level.clipped());
    QVERIFY(level.at_rest());
    level.push(-infinite, 0.5f);  // the hold restarted with the reset
    QCOMPARE(level.peak_hold_db(), -60.0f);

    LevelBallistics defaults;
    QCOMPARE(defaults.bar_db(), -60.0f);
    defaults.push(-20.0f, 0.0f);
    // The marker staying at -20 also means that the default hold lasts at least 1.7 s.
    defaults.push(-infinite, 1.7f);  // 20 dB in 1.7 s
    QVERIFY(close(defaults.bar_db(), -40.0f));
    QCOMPARE(defaults.peak_hold_db(), -20.0f);
}

void TestLevelMeterLevels::the_ceiling_bounds_the_levels()
{
    // Without a ceiling given: the level of the loudest finite sample, so infinity falls back too.
    LevelBallistics level(quick());
    // About 770.6 dB, so the fall to -60 below takes some 83 s after the hold.
    const float loudest = level_to_db(std::numeric_limits<float>::max());
    QVERIFY(close(level.ceiling_db(), loudest));
    level.push(infinite, 0.0f);
    QVERIFY(close(level.bar_db(), loudest));
    level.push(-infinite, 1.0f + (loudest + 60.0f) / 10.0f);  // the hold, then the fall to the floor
    QVERIFY(level.at_rest());

    // A clip level above the ceiling: the bar stops at the ceiling, the clip is judged on the peak.
    LevelBallistics::Settings high = quick();
    high.clipDb = 6.0f;
    LevelBallistics top(high);
    top.set_ceiling_db(3.0f);
    // 5 dB is cut to the 3 dB ceiling and is under the 6 dB clip level. Judged on the cut level,
    // no peak could ever clip here, which the 400 dB push rules out.
    top.push(5.0f, 0.0f);
    QCOMPARE(top.bar_db(), 3.0f);
    QVERIFY(!top.clipped());
    top.push(400.0f, 0.0f);
    QCOMPARE(top.bar_db(), 3.0f);
    QCOMPARE(top.peak_hold_db(), 3.0f);
    QVERIFY(top.clipped());
    top.push(-infinite, 1.0f + 6.3f);  // 63 dB down at 10 dB a second after the 1 s hold
    QVERIFY(top.at_rest());

    // Kept by a reset and by copies; a ceiling that is no number puts the default back.
    top.reset();
    LevelBallistics copy(top);
    QCOMPARE(copy.ceiling_db(), 3.0f);
    copy.set_ceiling_db(std::numeric_limits<float>::quiet_NaN());
    QVERIFY(close(copy.ceiling_db(), loudest));
    copy.set_ceiling_db(infinite);
    QVERIFY(close(copy.ceiling_db(), loudest));

    // Below the floor it is the floor: nothing rises.
    LevelBallistics low(quick());
    // The floor of -60 wins over a ceiling of -80, so even a -10 dB peak leaves the channel at
    // rest.
    low.set_ceiling_db(-80.0f);
    low.push(-10.0f, 0.0f);
    QVERIFY(low.at_rest());
}

void TestLevelMeterLevels::bad_settings_take_their_defaults()
{
    LevelBallistics::Settings bad;
    bad.floorDb = notANumber;
    bad.decayDbPerSecond = -5.0f;
    bad.peakHoldSeconds = infinite;
    bad.clipDb = notANumber;
    LevelBallistics level(bad);
    const LevelBallistics::Settings defaults;
    QCOMPARE(level.settings().floorDb, defaults.floorDb);
    QCOMPARE(level.settings().decayDbPerSecond, defaults.decayDbPerSecond);
    QCOMPARE(level.settings().peakHoldSeconds, defaults.peakHoldSeconds);
    QCOMPARE(level.settings().clipDb, defaults.clipDb);
    QVERIFY(level.at_rest());
    // A clip level left at NaN would never latch, since no comparison with NaN holds.
    level.push(0.0f, 0.0f);
    QVERIFY(level.clipped());

    // A rate of zero is allowed: the bar holds its highest level.
    LevelBallistics::Settings still = quick();
    still.decayDbPerSecond = 0.0f;
    LevelBallistics held(still);
    held.push(-10.0f, 0.0f);
    // Zero times infinity is NaN, so a plain rate * time would spoil the level here.
    held.push(-infinite, infinite);
    QCOMPARE(held.bar_db(), -10.0f);
}

// A meter keeps one value per channel and resets them by assignment: a copy carries the whole
// state, and moving one never moves the other.
void TestLevelMeterLevels::copies_are_independent()
{
    LevelBallistics level(quick());
    level.push(1.0f, 0.0f);
    LevelBallistics copy(level);
    QCOMPARE(copy.bar_db(), 1.0f);
    QVERIFY(copy.clipped());
    QCOMPARE(copy.settings().floorDb, level.settings().floorDb);
    copy.reset();
    QCOMPARE(level.bar_db(), 1.0f);
    QVERIFY(level.clipped());

    LevelBallistics assigned;
    // The target starts with default settings, whose rate differs from quick()'s 10 dB a second,
    // so the next check shows that assignment replaces the settings as well as the levels.
    assigned = level;
    QCOMPARE(assigned.settings().decayDbPerSecond, quick().decayDbPerSecond);
    level.push(-infinite, 100.0f);
    QCOMPARE(assigned.bar_db(), 1.0f);
    const LevelBallistics& same = assigned;
    // Self-assignment has to leave the state intact.
    assigned = same;
    QCOMPARE(assigned.peak_hold_db(), 1.0f);
}

// This main creates no application object, which is enough as nothing here needs an event loop or
// a window. The moc include below is required because the Q_OBJECT class is defined in a source
// file.
QTEST_APPLESS_MAIN(TestLevelMeterLevels)
#include "tst_LevelMeterLevels.moc"
