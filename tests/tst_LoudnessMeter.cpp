// Loudness measures against the minimum requirements of EBU Tech 3341 (momentary, short-term,
// integrated, true peak) and EBU Tech 3342 (loudness range), with generated sines.
#include "LoudnessMeter.h"
#include "TestSupport.h"
#include "ToneSequence.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

using Channel = LoudnessMeter::Channel;
using ChannelMap = std::vector<Channel>;
// Lets QTest::addColumn and QFETCH carry a ChannelMap. The macro specialises a Qt template, so it
// stands at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(ChannelMap)

namespace {

// What a meter reads when nothing was measured. It is compared with QCOMPARE, because the
// difference of two infinities is NaN and would fail a fabs() tolerance.
constexpr double minusInfinity = -std::numeric_limits<double>::infinity();
const QList<double> stereo{0.0, 0.0};

// Each point is a level in dBFS (x) and a duration in seconds (y), and a channel plays at that
// level plus its offset in dB. Give one offset per channel of the meter: push() is told the number
// of frames, not of channels.
void play(LoudnessMeter& meter, const QList<QPointF>& levelsAndSeconds, const QList<double>& offsets = stereo)
{
    tone::play(tone::segments(levelsAndSeconds), offsets,
               [&meter](const float* block, size_t frames) { meter.push(block, frames); });
}

// Puts all five readings in one failure message, so that a wrong value can be judged beside the
// others.
QString readings(const LoudnessMeter& meter)
{
    // Each arg() fills the lowest-numbered marker left, so the calls must keep the order of the
    // labels.
    return QStringLiteral("M %1 S %2 I %3 LRA %4 TP %5")
        .arg(meter.momentary())
        .arg(meter.short_term())
        .arg(meter.integrated())
        .arg(meter.loudness_range())
        .arg(meter.max_true_peak());
}

// A QCOMPARE that fails here returns from this helper alone: the test is marked as failed, but its
// caller runs on.
void verify_silent(const LoudnessMeter& meter)
{
    QCOMPARE(meter.momentary(), minusInfinity);
    QCOMPARE(meter.short_term(), minusInfinity);
    QCOMPARE(meter.integrated(), minusInfinity);
    QCOMPARE(meter.loudness_range(), minusInfinity);
    // Starts one below the first channel and ends one past the last on purpose: an index out of
    // range must read minus infinity too. With a refused meter of 0 channels it tries -1 and 0.
    for (int c = -1; c <= meter.channel_count(); ++c)
        QCOMPARE(meter.true_peak(c), minusInfinity);
    QCOMPARE(meter.max_true_peak(), minusInfinity);
}

}  // namespace

// Qt Test runs a slot that has a _data twin once per row. Each run builds its own meter, so no
// measurement carries over from one case to the next.
class TestLoudnessMeter : public QObject
{
    Q_OBJECT

private slots:
    // EBU Tech 3341, table 1, cases 1 to 5 and the 5.0 case, 1 kHz sines at 48 kHz.
    void tech3341_data()
    {
        QTest::addColumn<QList<QPointF>>("segments");  // dBFS, seconds
        QTest::addColumn<QList<double>>("offsets");    // per channel, dB
        QTest::addColumn<double>("integrated");
        QTest::addColumn<bool>("steady");  // momentary and short-term read the same at the end
        QTest::newRow("1: -23 dBFS, 20 s") << QList<QPointF>{{-23, 20}} << stereo << -23.0 << true;
        QTest::newRow("2: -33 dBFS, 20 s") << QList<QPointF>{{-33, 20}} << stereo << -33.0 << true;
        // Needs the relative gate, 10 LU under the ungated mean. That mean is about -24.2 here, so
        // the gate lies near -34.2 and drops the -36 parts. Ungated, the row would miss -23 by
        // more than the tolerance.
        QTest::newRow("3: -36 / -23 / -36") << QList<QPointF>{{-36, 10}, {-23, 60}, {-36, 10}} << stereo << -23.0 << false;
        QTest::newRow("4: -72 / -36 / -23 / -36 / -72")
            << QList<QPointF>{{-72, 10}, {-36, 10}, {-23, 60}, {-36, 10}, {-72, 10}} << stereo << -23.0 << false;
        // Nothing is gated here; the row checks that power is averaged, not decibels. 40 s at
        // 0.00251 and 20.1 s at 0.01 average 0.00502, which is -23.0, while a mean of the decibel
        // values would be about -24.0.
        QTest::newRow("5: -26 / -20 / -26") << QList<QPointF>{{-26, 20}, {-20, 20.1}, {-26, 20}} << stereo << -23.0 << false;
        // Adds up channel powers with the surrounds weighted 1.41: 2 x 0.00158 + 0.00398 + 1.41 x
        // 2 x 0.001 = 0.00997. A sine has half the power of its squared peak, so 0.00499, or
        // -23.0. Unweighted surrounds would give about -23.4.
        QTest::newRow("5.0: L R -28, C -24, Ls Rs -30")
            << QList<QPointF>{{0, 20}} << QList<double>{-28, -28, -24, -30, -30} << -23.0 << true;
    }
    void tech3341()
    {
        QFETCH(QList<QPointF>, segments);
        QFETCH(QList<double>, offsets);
        QFETCH(double, integrated);
        QFETCH(bool, steady);
        // The row's offsets also set the channel count, 2 or 5, so meter and signal agree on the
        // frame size.
        LoudnessMeter meter(int(offsets.size()), tone::rate);
        QVERIFY(meter.is_valid());
        play(meter, segments, offsets);
        QVERIFY2(std::fabs(meter.integrated() - integrated) <= 0.1, qPrintable(readings(meter)));
        // The other rows end on a quieter part, which is what the two short windows then hold,
        // while the integrated value covers the whole programme.
        if (steady) {
            QVERIFY2(std::fabs(meter.momentary() - integrated) <= 0.1, qPrintable(readings(meter)));
            QVERIFY2(std::fabs(meter.short_term() - integrated) <= 0.1, qPrintable(readings(meter)));
        }
    }

    // EBU Tech 3342, cases 1 to 4, within ±1 LU.
    void tech3342_data()
    {
        QTest::addColumn<QList<QPointF>>("segments");
        QTest::addColumn<double>("range");
        QTest::newRow("1: -20 / -30") << QList<QPointF>{{-20, 20}, {-30, 20}} << 10.0;
        QTest::newRow("2: -20 / -15") << QList<QPointF>{{-20, 20}, {-15, 20}} << 5.0;
        // The quiet half must survive the range's own gate, 20 LU under the mean: the mean is
        // about -23, the gate about -43, and -40 stays in.
        QTest::newRow("3: -40 / -20") << QList<QPointF>{{-40, 20}, {-20, 20}} << 20.0;
        // Here the outer parts must go: the mean is about -26.7 and the gate about -46.7, so -50
        // is dropped and the range runs from -35 to -20. With them it would be 30.
        QTest::newRow("4: -50 / -35 / -20 / -35 / -50")
            << QList<QPointF>{{-50, 20}, {-35, 20}, {-20, 20}, {-35, 20}, {-50, 20}} << 15.0;
    }
    void tech3342()
    {
        QFETCH(QList<QPointF>, segments);
        QFETCH(double, range);
        LoudnessMeter meter(2, tone::rate);
        play(meter, segments);
        QVERIFY2(std::fabs(meter.loudness_range() - range) <= 1.0, qPrintable(readings(meter)));
    }

    // A 12 kHz sine of peak 1.0 sampled at 45°: every sample at ±0.707, the true peak at 0 dBTP.
    void truePeakBetweenTheSamples()
    {
        LoudnessMeter meter(2, tone::rate);
        float samplePeak = 0.0f;
        // Calls tone::play directly, since the helper above can set neither frequency nor phase,
        // and the samples are inspected on their way to the meter.
        tone::play({{0.0, 1.0}}, stereo,
                   [&](const float* block, size_t frames) {
                       for (size_t i = 0; i < frames * 2; ++i)
                           samplePeak = std::max(samplePeak, std::fabs(block[i]));
                       meter.push(block, frames);
                   },
                   12000.0, M_PI / 4.0);
        // Checks the signal before the meter: 20 log10(0.707) is -3.01 dB, so the samples
        // themselves do miss the peak.
        QVERIFY(std::fabs(20.0 * std::log10(samplePeak) + 3.01) < 0.01);
        // A meter that looked at the samples alone would read about -3.0 and fall outside these
        // bounds.
        for (int c = 0; c < 2; ++c)
            QVERIFY2(meter.true_peak(c) >= -0.7 && meter.true_peak(c) <= 0.3, qPrintable(readings(meter)));
        QCOMPARE(meter.max_true_peak(), std::max(meter.true_peak(0), meter.true_peak(1)));
    }

    // Before any input, over silence and after a reset: minus infinity everywhere, never NaN;
    // what is measured after a reset owes nothing to what came before it.
    void silenceAndResetReadMinusInfinity()
    {
        LoudnessMeter meter(2, tone::rate);
        verify_silent(meter);
        play(meter, {{-300, 5}}, {-400, -400});
        verify_silent(meter);
        // A null block with a frame count must be ignored and leave the readings as they were.
        meter.push(nullptr, 100);
        verify_silent(meter);

        play(meter, {{-23, 10}});
        QVERIFY(std::isfinite(meter.integrated()) && std::isfinite(meter.max_true_peak()));
        meter.reset();
        verify_silent(meter);
        // Quieter than before the reset, so that leftovers show: 10 s at -23 still counted would
        // pull the integrated value up to about -25.6, and a held peak would stay at -23.
        play(meter, {{-33, 10}});
        QVERIFY2(std::fabs(meter.integrated() + 33.0) <= 0.1, qPrintable(readings(meter)));
        QVERIFY2(std::fabs(meter.max_true_peak() + 33.0) <= 0.1, qPrintable(readings(meter)));
    }

    // NaN and infinities in the middle of a programme are measured as the largest finite level.
    void nonFiniteSamplesAreTheLargestLevel()
    {
        LoudnessMeter meter(2, tone::rate);
        play(meter, {{-23, 2}});
        // 4800 stereo frames, 100 ms at 48 kHz. Samples are interleaved, so even indices are left
        // and odd ones right: left gets the NaN and the negative infinity, right the positive
        // infinity.
        std::vector<float> block(4800 * 2, 0.1f);
        block[10] = std::numeric_limits<float>::quiet_NaN();
        block[21] = std::numeric_limits<float>::infinity();
        block[3000] = -std::numeric_limits<float>::infinity();
        meter.push(block.data(), 4800);
        // Goes on for longer than the 3 s short-term window, so the finite readings below also
        // show that the bad samples left nothing behind in the filters.
        play(meter, {{-23, 4}});
        const double largest = 20.0 * std::log10(double(FLT_MAX));
        // The largest float is about 770.6 dB. A NaN reading fails as well, since comparing with
        // NaN is false.
        for (int c = 0; c < 2; ++c)
            QVERIFY2(std::fabs(meter.true_peak(c) - largest) < 0.01, qPrintable(readings(meter)));
        for (double value : {meter.momentary(), meter.short_term(), meter.integrated(), meter.loudness_range()})
            QVERIFY2(std::isfinite(value), qPrintable(readings(meter)));
        // The bad block must count as extremely loud; had it been skipped, the result would stay
        // near -23.
        QVERIFY2(meter.integrated() > 0.0, qPrintable(readings(meter)));
    }

    // The usual layouts and explicit maps: which channels count, and how much.
    void layouts_data()
    {
        QTest::addColumn<int>("channels");  // 0: use the map
        QTest::addColumn<ChannelMap>("map");
        QTest::addColumn<int>("playing");  // the one channel playing a -23 dBFS tone
        QTest::addColumn<double>("integrated");
        // One channel of a stereo pair, or plain mono, is 3 LU below the pair.
        QTest::newRow("mono") << 1 << ChannelMap{} << 0 << -26.0;
        // One channel counted as two, which makes up the 3 LU that plain mono lacks.
        QTest::newRow("dual mono") << 0 << ChannelMap{Channel::DualMono} << 0 << -23.0;
        QTest::newRow("stereo, right") << 2 << ChannelMap{} << 1 << -26.0;
        QTest::newRow("5.0, centre") << 5 << ChannelMap{} << 2 << -26.0;
        // The surround weight adds 10 log10(1.41), about 1.5 LU, giving -24.5.
        QTest::newRow("5.0, right surround") << 5 << ChannelMap{} << 4 << -26.0 + 10.0 * std::log10(1.41);
        QTest::newRow("5.1, LFE") << 6 << ChannelMap{} << 3 << minusInfinity;
        QTest::newRow("5.1, left surround") << 6 << ChannelMap{} << 4 << -26.0 + 10.0 * std::log10(1.41);
        // Index 3 is the LFE, mapped as Unused. The back pair weighs 1.0, unlike the surrounds,
        // hence -26.0 for the back right channel below.
        const ChannelMap sevenOne{Channel::Left,         Channel::Right,         Channel::Centre,   Channel::Unused,
                                  Channel::LeftSurround, Channel::RightSurround, Channel::LeftBack, Channel::RightBack};
        QTest::newRow("7.1, back right") << 0 << sevenOne << 7 << -26.0;
        QTest::newRow("7.1, LFE") << 0 << sevenOne << 3 << minusInfinity;
        QTest::newRow("side") << 0 << ChannelMap{Channel::Unused, Channel::LeftSide} << 1 << -26.0 + 10.0 * std::log10(1.41);
    }
    void layouts()
    {
        QFETCH(int, channels);
        QFETCH(ChannelMap, map);
        QFETCH(int, playing);
        QFETCH(double, integrated);
        LoudnessMeter meter = channels ? LoudnessMeter(channels, tone::rate) : LoudnessMeter(map, tone::rate);
        QVERIFY(meter.is_valid());
        const int count = meter.channel_count();
        QCOMPARE(meter.channel_map(), channels ? LoudnessMeter::default_map(channels) : map);
        // The silent channels play at -423 dBFS, which must read as minus infinity and not as a
        // tiny finite level.
        QList<double> offsets(count, -400.0);
        offsets[playing] = 0.0;
        play(meter, {{-23, 5}}, offsets);
        if (std::isinf(integrated))
            QCOMPARE(meter.integrated(), integrated);
        else
            QVERIFY2(std::fabs(meter.integrated() - integrated) <= 0.1, qPrintable(readings(meter)));
        // Every channel's true peak is measured, the LFE's too.
        for (int c = 0; c < count; ++c) {
            // True peak ignores the channel weights: the tone reads -23 dBTP even where its
            // channel is unused or counted twice, and nothing leaks into its neighbours.
            if (c == playing)
                QVERIFY2(std::fabs(meter.true_peak(c) + 23.0) <= 0.1, qPrintable(readings(meter)));
            else
                QCOMPARE(meter.true_peak(c), minusInfinity);
        }
    }

    // A meter it cannot measure with says why, once, takes nothing and reads minus infinity.
    void refused_data()
    {
        // The marker is -1 here and not 0 as in layouts_data(), because a channel count of 0 is
        // itself one of the refused cases.
        QTest::addColumn<int>("channels");  // -1: use the map
        QTest::addColumn<ChannelMap>("map");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("line");
        QTest::newRow("no channels") << 0 << ChannelMap{} << 48000.0 << "Loudness meter: channel count 0 out of range";
        QTest::newRow("65 channels") << 65 << ChannelMap{} << 48000.0 << "Loudness meter: channel count 65 out of range";
        QTest::newRow("3 channels, no layout")
            << 3 << ChannelMap{} << 48000.0 << "Loudness meter: no channel layout for 3 channels, give a channel map";
        QTest::newRow("empty map") << -1 << ChannelMap{} << 48000.0 << "Loudness meter: channel map of 0 channels out of range";
        QTest::newRow("map of 65") << -1 << ChannelMap(65, Channel::Left) << 48000.0
                                   << "Loudness meter: channel map of 65 channels out of range";
        QTest::newRow("dual mono in stereo") << -1 << ChannelMap{Channel::DualMono, Channel::Right} << 48000.0
                                             << "Loudness meter: dual mono in a map of 2 channels";
        QTest::newRow("unknown channel") << -1 << ChannelMap{Channel::Left, static_cast<Channel>(99)} << 48000.0
                                         << "Loudness meter: unknown channel 99 in the map";
        QTest::newRow("rate 0") << 2 << ChannelMap{} << 0.0 << "Loudness meter: sample rate 0 Hz out of range";
        QTest::newRow("rate -48000") << 2 << ChannelMap{} << -48000.0 << "Loudness meter: sample rate -48000 Hz out of range";
        QTest::newRow("rate 4000") << 2 << ChannelMap{} << 4000.0 << "Loudness meter: sample rate 4000 Hz out of range";
        QTest::newRow("rate 1 MHz") << -1 << ChannelMap{Channel::Left} << 1e6 << "Loudness meter: sample rate 1e+06 Hz out of range";
        QTest::newRow("rate NaN") << 2 << ChannelMap{} << std::numeric_limits<double>::quiet_NaN()
                                  << "Loudness meter: sample rate nan Hz out of range";
        QTest::newRow("rate infinite") << 2 << ChannelMap{} << std::numeric_limits<double>::infinity()
                                       << "Loudness meter: sample rate inf Hz out of range";
        // A channel count that is refused is the one line, whatever the rate.
        QTest::newRow("both bad") << 4 << ChannelMap{} << 0.0 << "Loudness meter: no channel layout for 4 channels, give a channel map";
    }
    void refused()
    {
        QFETCH(int, channels);
        QFETCH(ChannelMap, map);
        QFETCH(double, rate);
        QFETCH(QString, line);
        // Must exist before the meter, whose constructor writes the line.
        LogCapture log;
        LoudnessMeter meter = channels >= 0 ? LoudnessMeter(channels, rate) : LoudnessMeter(map, rate);
        QCOMPARE(log.lines, QStringList{line});
        QVERIFY(!meter.is_valid());
        QCOMPARE(meter.channel_count(), 0);
        QCOMPARE(meter.sample_rate(), 0.0);
        QVERIFY(meter.channel_map().empty());
        const std::vector<float> loud(4800 * 8, 0.5f);
        meter.push(loud.data(), 4800);
        // Pushing before and after a reset shows that reset() does not bring a refused meter back
        // to life.
        meter.reset();
        meter.push(loud.data(), 4800);
        verify_silent(meter);
        // Still the constructor's line alone: neither push() nor reset() reports again.
        QCOMPARE(log.lines.size(), 1);
    }

    // Rates are whole hertz; the edges of the range are measured.
    void ratesAtTheEdges_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("measured");
        QTest::newRow("8 kHz") << 8000.0 << 8000.0;
        // 44100.2 is rounded to 44100 and accepted without a log line.
        QTest::newRow("44.1 kHz, a little off") << 44100.2 << 44100.0;
        QTest::newRow("768 kHz") << 768000.0 << 768000.0;
    }
    void ratesAtTheEdges()
    {
        QFETCH(double, rate);
        QFETCH(double, measured);
        LogCapture log;
        LoudnessMeter meter(2, rate);
        QVERIFY(meter.is_valid());
        QCOMPARE(meter.sample_rate(), measured);
        QVERIFY(log.lines.isEmpty());
    }
};

// The meter is no widget, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestLoudnessMeter)
#include "tst_LoudnessMeter.moc"
