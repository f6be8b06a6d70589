/*
 * Pins down the conversions between frame counts, timecode labels, clock times and typed text,
 * mostly as tables of input and expected result. The tests call free functions and keep no state
 * between them, so they can run in any order. Texts are parsed into fields first, and the fields
 * are then turned into frames or labels, which is why several tests chain two or three calls. One
 * test walks a whole day of drop-frame numbering frame by frame against an independent count, and
 * others feed in texts that no sensible user would type.
 */
#include "TimecodeFormats.h"

#include <QTest>
#include <cmath>
#include <limits>

// QtTest keeps table values in QVariant, so a FrameRate column needs the type registered with the
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FrameRate)

namespace {

constexpr uint32_t maxFrames = std::numeric_limits<uint32_t>::max();
constexpr FrameRate ntsc30{30000, 1001};
constexpr FrameRate ntsc60{60000, 1001};
constexpr FrameRate pal{25, 1};

QString fields_text(const TimecodeFields& f, bool dropFrame)
{
    return timecode_fields_to_text(f.hours, f.minutes, f.seconds, f.frames, dropFrame);
}

// Compares the numbers themselves, so that the day-long loop builds texts only when it has a
// failure to describe.
bool same_fields(const TimecodeFields& a, const TimecodeFields& b)
{
    return a.hours == b.hours && a.minutes == b.minutes && a.seconds == b.seconds && a.frames == b.frames;
}

}  // namespace

// QtTest pairs each test with the slot of the same name plus "_data" and runs it once for every
// row that slot adds. Renaming one of a pair without the other separates the test from its table.
class TestTimecodeFormats : public QObject
{
    Q_OBJECT

private slots:
    void timebase_and_drop_count_data();
    void timebase_and_drop_count();
    void hmsf_text_data();
    void hmsf_text();
    void timecode_fields_data();
    void timecode_fields();
    void fields_text_keeps_wide_numbers();
    void clock_text_data();
    void clock_text();
    void sign_data();
    void sign();
    void parse_data();
    void parse();
    void fields_to_frames_data();
    void fields_to_frames();
    void drop_frame_matches_label_count_over_a_day_data();
    void drop_frame_matches_label_count_over_a_day();
    void hostile_texts_data();
    void hostile_texts();
    void parse_reports_where_it_failed_data();
    void parse_reports_where_it_failed();
    void label_exists_data();
    void label_exists();
    void normalise_label_data();
    void normalise_label();
    void clock_fields_to_frames_data();
    void clock_fields_to_frames();
};

void TestTimecodeFormats::timebase_and_drop_count_data()
{
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<uint32_t>("timebase");
    QTest::addColumn<uint32_t>("dropCount");

    QTest::newRow("29.97") << ntsc30 << 30u << 2u;
    QTest::newRow("59.94") << ntsc60 << 60u << 4u;
    // The drop count is worked out for rates that have no drop-frame numbering too: 24 and 25 both
    // give 2. A count above zero therefore does not say that drop-frame is in use at that rate.
    QTest::newRow("23.976") << FrameRate{24000, 1001} << 24u << 2u;
    QTest::newRow("25/1") << pal << 25u << 2u;
    QTest::newRow("47.952 is rounded, not a listed rate") << FrameRate{48000, 1001} << 48u << 3u;
    QTest::newRow("50/2") << FrameRate{50, 2} << 25u << 2u;
    // 3/2 is 1.5 and rounds to a timebase of 2, while 1/3 in the next row rounds to 0, the same
    // timebase as a rate that cannot be used.
    QTest::newRow("3/2 rounds half away from zero") << FrameRate{3, 2} << 2u << 0u;
    QTest::newRow("1/3") << FrameRate{1, 3} << 0u << 0u;
    QTest::newRow("zero numerator") << FrameRate{0, 1} << 0u << 0u;
    QTest::newRow("zero denominator") << FrameRate{25, 0} << 0u << 0u;
    QTest::newRow("0/0") << FrameRate{0, 0} << 0u << 0u;
    // The expected count tells which factor is applied: 4294967295 * 0.066666 is about 286328289.7
    // and rounds to 286328290, whereas an exact fifteenth would be 286331153. Replacing the factor
    // by 1/15 would break this row.
    QTest::newRow("largest numerator") << FrameRate{maxFrames, 1} << maxFrames << 286328290u;
}

void TestTimecodeFormats::timebase_and_drop_count()
{
    QFETCH(FrameRate, rate);
    QFETCH(uint32_t, timebase);
    QFETCH(uint32_t, dropCount);
    QCOMPARE(timecode_timebase(rate), timebase);
    QCOMPARE(timecode_drop_count(rate), dropCount);
}

void TestTimecodeFormats::hmsf_text_data()
{
    QTest::addColumn<uint32_t>("frames");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("text");

    // 25 * 3602 + 11 is 90061 frames, which is 3602 whole seconds with 11 frames left over.
    QTest::newRow("25: one hour, two seconds, 11 frames") << 25u * 3602 + 11 << 25.0f << "01:00:02:11";
    QTest::newRow("rate 0") << 0u << 0.0f << "00:00:00:00";
    // 29.97 * 60 is 1798.2, so a minute is counted as 1798 frames here. The next row has two
    // frames more and shows them as :02, although nothing is dropped.
    QTest::newRow("29.97: 1798 frames are one minute") << 1798u << 29.97f << "00:01:00:00";
    QTest::newRow("29.97: 1800 frames") << 1800u << 29.97f << "00:01:00:02";
    QTest::newRow("hours are not truncated") << 25u * 3600 * 123 << 25.0f << "123:00:00:00";
    QTest::newRow("24.5 rounds up to 25 per second") << 25u << 24.5f << "00:00:01:00";
    // Minutes and seconds are counted separately: 0.5 * 60 makes a minute of 30 frames, and the
    // frame left over from 31 counts as one second.
    QTest::newRow("0.5 counts as one frame per second") << 31u << 0.5f << "00:01:01:00";
    QTest::newRow("negative rate") << 1000u << -25.0f << "00:00:00:00";
    QTest::newRow("NaN rate") << 1000u << std::nanf("") << "00:00:00:00";
    // 0.4 is positive but rounds to no frames per second, so it gives zeros, as the rates that are
    // zero, negative or NaN do. The smallest positive float goes the same way.
    QTest::newRow("rate rounding to 0 per second") << 1000u << 0.4f << "00:00:00:00";
    QTest::newRow("smallest positive rate") << maxFrames << std::numeric_limits<float>::denorm_min() << "00:00:00:00";
    QTest::newRow("huge rate: all frames within one second") << 5u << 1e30f << "00:00:00:05";
    QTest::newRow("infinite rate") << 7u << std::numeric_limits<float>::infinity() << "00:00:00:07";
}

void TestTimecodeFormats::hmsf_text()
{
    QFETCH(uint32_t, frames);
    QFETCH(float, rate);
    QFETCH(QString, text);
    QCOMPARE(frames_to_hmsf_text(frames, rate), text);
}

void TestTimecodeFormats::timecode_fields_data()
{
    QTest::addColumn<uint32_t>("frames");
    QTest::addColumn<uint32_t>("offset");
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("text");

    // At timebase 30 a minute holds 1800 labels, so frame 1799 is still ;59;29. Frame 1800 would
    // be ;00 of minute 1, a label that is skipped, and becomes ;02.
    QTest::newRow("DF 1799") << 1799u << 0u << ntsc30 << true << "00;00;59;29";
    QTest::newRow("DF 1800 skips ;00 and ;01") << 1800u << 0u << ntsc30 << true << "00;01;00;02";
    QTest::newRow("DF 17981") << 17981u << 0u << ntsc30 << true << "00;09;59;29";
    // Ten minutes hold 10 * 1800 labels less 2 for each of nine minutes, which is 17982 frames. An
    // hour skips 2 labels in 54 of its minutes, hence the 108 in the next row.
    QTest::newRow("DF 17982 tenth minute keeps ;00") << 17982u << 0u << ntsc30 << true << "00;10;00;00";
    QTest::newRow("DF one hour") << 30u * 3600 - 108 << 0u << ntsc30 << true << "01;00;00;00";
    // 86400 * 30000 / 1001 is about 2589410.6 and rounds to 2589411 frames. The wrap is at this
    // rounded real-time day, not at the last drop-frame label.
    const auto ntscDay = static_cast<uint32_t>(std::round(86400.0 * 30000 / 1001));
    QTest::newRow("DF wraps at 24 hours") << ntscDay << 0u << ntsc30 << true << "00;00;00;00";
    QTest::newRow("23.976 without DF uses timebase 24") << 24u << 0u << FrameRate{24000, 1001} << false
                                                        << "00:00:01:00";
    QTest::newRow("25 wraps at 24 hours") << 25u * 86400 + 5 << 0u << pal << false << "00:00:00:05";
    QTest::newRow("start offset is added") << 11u << 25u * 3600 << pal << false << "01:00:00:11";
    // The sum is taken in 32 bits: 4294967295 + 2 comes out as 1, so the label is that of frame 1.
    QTest::newRow("offset wraps at 2^32") << maxFrames << 2u << pal << false << "00:00:00:01";
    QTest::newRow("zero numerator") << 1000u << 0u << FrameRate{0, 1} << false << "00:00:00:00";
    // The frames and the offset are both above zero, so the zeros come from the unusable rate. The
    // separators still follow the drop-frame flag.
    QTest::newRow("zero denominator, DF") << 1000u << 10u << FrameRate{30000, 0} << true << "00;00;00;00";
    // A day at this timebase is 2^32 * 675 frames: 0 in 32-bit arithmetic.
    QTest::newRow("day count past 32 bits") << 100u << 0u << FrameRate{1u << 25, 1} << false << "00:00:00:100";
    // The frame number equals the timebase, so exactly one second has passed and no frames are
    // left over.
    QTest::newRow("largest rate, DF") << maxFrames << 0u << FrameRate{maxFrames, 1} << true << "00;00;01;00";
}

void TestTimecodeFormats::timecode_fields()
{
    QFETCH(uint32_t, frames);
    QFETCH(uint32_t, offset);
    QFETCH(FrameRate, rate);
    QFETCH(bool, dropFrame);
    QFETCH(QString, text);
    QCOMPARE(fields_text(frames_to_timecode_fields(frames, offset, rate, dropFrame), dropFrame), text);
}

void TestTimecodeFormats::fields_text_keeps_wide_numbers()
{
    QCOMPARE(timecode_fields_to_text(123, 4, 5, 6, false), QStringLiteral("123:04:05:06"));
    QCOMPARE(timecode_fields_to_text(1, 2, 3, 100, true), QStringLiteral("01;02;03;100"));
}

void TestTimecodeFormats::clock_text_data()
{
    QTest::addColumn<uint32_t>("frames");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("text");

    QTest::newRow("25: 37 frames") << 37u << 25.0f << "00:00:01.480";
    // 989 / 29.97 is about 32.99967 seconds, so the milliseconds round to 1000. They have to carry
    // into the seconds, or the text would end in a four-digit field.
    QTest::newRow("29.97: milliseconds carry into seconds") << 989u << 29.97f << "00:00:33.000";
    QTest::newRow("25: hours") << 25u * 3602 + 11 << 25.0f << "01:00:02.440";
    QTest::newRow("rate 0") << 50u << 0.0f << "00:00:00.000";
    QTest::newRow("negative rate") << 50u << -1.0f << "00:00:00.000";
    QTest::newRow("NaN rate") << 50u << std::nanf("") << "00:00:00.000";
    QTest::newRow("slow rate: four seconds a frame") << 1u << 0.25f << "00:00:04.000";
    // The quotient is far beyond 32 bits, so the seconds stop at 4294967295. That is 1193046
    // hours, 28 minutes and 15 seconds.
    QTest::newRow("seconds past 32 bits saturate") << maxFrames << 1e-30f << "1193046:28:15.000";
}

void TestTimecodeFormats::clock_text()
{
    QFETCH(uint32_t, frames);
    QFETCH(float, rate);
    QFETCH(QString, text);
    QCOMPARE(frames_to_clock_text(frames, rate), text);
}

void TestTimecodeFormats::sign_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<int>("sign");

    QTest::newRow("empty") << "" << "" << 0;
    QTest::newRow("+10") << "+10" << "10" << 1;
    QTest::newRow("-1:00") << "-1:00" << "1:00" << -1;
    // A plus anywhere decides the sign even when a minus stands before it, and both characters are
    // taken out of the rest. "1-2+3" therefore gives 123 with a plus.
    QTest::newRow("+ wins over -") << "+-5" << "5" << 1;
    QTest::newRow("signs anywhere are removed") << "1-2+3" << "123" << 1;
    QTest::newRow("no sign keeps the text") << " 1:00 " << " 1:00 " << 0;
    QTest::newRow("signs only") << "--" << "" << -1;
    // The Unicode minus U+2212 is left in the text and sets no sign; the ASCII hyphen is the one
    // that counts.
    QTest::newRow("other dashes are not signs") << QString::fromUtf8("\u22121:00") << QString::fromUtf8("\u22121:00") << 0;
}

void TestTimecodeFormats::sign()
{
    QFETCH(QString, text);
    QFETCH(QString, rest);
    QFETCH(int, sign);
    const TimeSign result = split_time_sign(text);
    QCOMPARE(result.rest, rest);
    QCOMPARE(result.sign, sign);
}

void TestTimecodeFormats::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("fields");  // h m s f
    QTest::addColumn<bool>("dropFrame");

    QTest::newRow("one hour") << "01:00:00:00" << true << "1 0 0 0" << false;
    // Fields are assigned from the right, so "90:00" is 90 seconds and 0 frames. The seconds then
    // carry to give 1 minute and 30 seconds.
    QTest::newRow("seconds carry into minutes") << "90:00" << true << "0 1 30 0" << false;
    QTest::newRow("dot separator") << "1.5" << true << "0 0 1 5" << false;
    QTest::newRow("empty fields are 0") << "::5" << true << "0 0 0 5" << false;
    QTest::newRow("fields left of hours are ignored") << "1:2:3:4:5" << true << "2 3 4 5" << false;
    QTest::newRow("ignored fields are not read") << "ab:1:2:3:4" << true << "1 2 3 4" << false;
    // The parser is given no frame rate and so cannot know how many frames make a second. Carrying
    // frames is left to the functions that take a rate.
    QTest::newRow("frames are never carried") << "0:0:0:99999" << true << "0 0 0 99999" << false;
    QTest::newRow("plain number is frames") << "100" << true << "0 0 0 100" << false;
    // 7200 seconds become 120 minutes and stay there, because the text has no minutes field. In
    // the next row the 120 are added to a typed 59, and the 179 minutes do carry, to 2 hours and
    // 59 minutes.
    QTest::newRow("carried minutes without a minutes field") << "7200:00" << true << "0 120 0 0" << false;
    QTest::newRow("minutes carry into hours") << "59:7200:00" << true << "2 59 0 0" << false;
    // 120 seconds add 2 to the 59 minutes, and the 61 carry one hour onto the hour that was typed.
    QTest::newRow("carry then hours added") << "1:59:120:0" << true << "2 1 0 0" << false;
    QTest::newRow("semicolon is drop-frame") << "1;2;3;4" << true << "1 2 3 4" << true;
    QTest::newRow("comma is drop-frame") << "1,2" << true << "0 0 1 2" << true;
    QTest::newRow("colon and dot are not") << "1:2.3" << true << "0 1 2 3" << false;
    QTest::newRow("separators only") << ":" << true << "0 0 0 0" << false;
    QTest::newRow("largest field") << "4294967295" << true << "0 0 0 4294967295" << false;
    QTest::newRow("letters") << "12:ab" << false << "0 0 0 0" << false;
    QTest::newRow("bad field before a good one") << "1:ab:2" << false << "0 0 0 0" << false;
    QTest::newRow("empty") << "" << false << "0 0 0 0" << false;
    QTest::newRow("field past 32 bits") << "4294967296" << false << "0 0 0 0" << false;
    QTest::newRow("minus sign") << "1:-5" << false << "0 0 0 0" << false;
    // The semicolon has already marked the text as drop-frame when the x is met, so a failure has
    // to clear that flag along with the fields.
    QTest::newRow("failure resets drop-frame") << "1;x" << false << "0 0 0 0" << false;
}

void TestTimecodeFormats::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, fields);
    QFETCH(bool, dropFrame);
    const ParsedTimecode result = parse_timecode_fields(text);
    QCOMPARE(result.ok, ok);
    const TimecodeFields& f = result.fields;
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(f.hours).arg(f.minutes).arg(f.seconds).arg(f.frames), fields);
    QCOMPARE(result.dropFrame, dropFrame);
}

void TestTimecodeFormats::fields_to_frames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<uint32_t>("frames");

    QTest::newRow("one hour at 25") << "01:00:00:00" << pal << false << 25u * 3600;
    QTest::newRow("one hour DF") << "01:00:00:00" << ntsc30 << true << 30u * 3600 - 108;
    // The label number is 60 * 30 + 2 = 1802, and the 2 labels skipped at minute 1 are taken off
    // to give 1800. Without drop-frame, the next row keeps 1802.
    QTest::newRow("DF 00;01;00;02") << "00;01;00;02" << ntsc30 << true << 1800u;
    QTest::newRow("29.97 without DF counts 30") << "00:01:00:02" << ntsc30 << false << 1802u;
    QTest::newRow("frames past a second are kept") << "1:100" << pal << false << 125u;
    // 25 + 4294967295 is 2^32 + 24, of which the 32-bit result keeps 24. Nothing saturates in this
    // direction, unlike the clock conversion tested further down.
    QTest::newRow("wraps at 2^32") << "1:4294967295" << pal << false << 24u;
    QTest::newRow("zero numerator") << "01:00:00:00" << FrameRate{0, 1} << false << 0u;
    QTest::newRow("zero denominator, DF") << "01:00:00:00" << FrameRate{30000, 0} << true << 0u;
}

void TestTimecodeFormats::fields_to_frames()
{
    QFETCH(QString, text);
    QFETCH(FrameRate, rate);
    QFETCH(bool, dropFrame);
    QFETCH(uint32_t, frames);
    const ParsedTimecode parsed = parse_timecode_fields(text);
    QVERIFY(parsed.ok);
    const TimecodeFields& f = parsed.fields;
    QCOMPARE(timecode_fields_to_frames(f.hours, f.minutes, f.seconds, f.frames, rate, dropFrame), frames);
}

void TestTimecodeFormats::drop_frame_matches_label_count_over_a_day_data()
{
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<uint32_t>("nominal");
    QTest::addColumn<uint32_t>("skipped");

    QTest::newRow("29.97") << ntsc30 << 30u << 2u;
    QTest::newRow("59.94") << ntsc60 << 60u << 4u;
}

// Counts labels the way a drop-frame clock does: one per frame, jumping over the first `skipped`
// frame numbers of every minute whose number is not a multiple of ten.
void TestTimecodeFormats::drop_frame_matches_label_count_over_a_day()
{
    QFETCH(FrameRate, rate);
    QFETCH(uint32_t, nominal);
    QFETCH(uint32_t, skipped);

    const auto framesPerDay = static_cast<uint32_t>(std::llround(86400.0 * rate.num / rate.den));
    const uint64_t labelsPerMinute = uint64_t(nominal) * 60;
    // Counts label numbers, not frames, so it runs ahead of the frame index as labels are skipped.
    // Splitting it by the nominal rate gives the expected fields without calling the code under
    // test.
    uint64_t label = 0;
    for (uint32_t frame = 0; frame < framesPerDay; ++frame) {
        const uint64_t totalSeconds = label / nominal;
        TimecodeFields expected;
        expected.frames = static_cast<uint32_t>(label % nominal);
        expected.seconds = static_cast<uint32_t>(totalSeconds % 60);
        expected.minutes = static_cast<uint32_t>((totalSeconds / 60) % 60);
        // The hours are not wrapped at 24, so the frames past the last label of the day expect
        // hour 24, and the reverse conversion must read that hour back to the same frame.
        expected.hours = static_cast<uint32_t>(totalSeconds / 3600);

        const TimecodeFields actual = frames_to_timecode_fields(frame, 0, rate, true);
        if (!same_fields(actual, expected)) {
            QFAIL(qPrintable(QStringLiteral("frame %1: %2, expected %3")
                                 .arg(frame).arg(fields_text(actual, true), fields_text(expected, true))));
        }
        // The rounded day runs three frames past 23;59;59;29, into labels of hour 24.
        if (expected.hours < 24
            && (!timecode_label_exists(expected, rate, true)
                || !same_fields(normalise_timecode_label(expected, rate, true), expected)))
            QFAIL(qPrintable(QStringLiteral("label %1 of frame %2 is not a label of its own")
                                 .arg(fields_text(expected, true)).arg(frame)));
        const uint32_t back = timecode_fields_to_frames(expected.hours, expected.minutes, expected.seconds,
                                                        expected.frames, rate, true);
        if (back != frame)
            QFAIL(qPrintable(QStringLiteral("%1 reads back as frame %2, expected %3")
                                 .arg(fields_text(expected, true)).arg(back).arg(frame)));

        ++label;
        // At 29.97, label 1799 is followed by 1800, the first of minute 1, and the jump makes it
        // 1802. Frame 1800 is therefore expected as 00;01;00;02. Minute 10 is a multiple of ten
        // and keeps its first label.
        const uint64_t minute = label / labelsPerMinute;
        if (label % labelsPerMinute == 0 && minute % 10 != 0)
            label += skipped;
    }
    // The first frame after the day starts again at zero, which the loop cannot show because it
    // stops one frame earlier.
    QCOMPARE(fields_text(frames_to_timecode_fields(framesPerDay, 0, rate, true), true), QStringLiteral("00;00;00;00"));
}

void TestTimecodeFormats::hostile_texts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("separators only") << QString(100000, QLatin1Char(':'));
    QTest::newRow("signs only") << QString(100000, QLatin1Char('-'));
    QTest::newRow("one long field") << QString(100000, QLatin1Char('9'));
    QTest::newRow("many fields") << QStringLiteral("4294967295:").repeated(20000);
    QTest::newRow("largest values everywhere") << "4294967295:4294967295:4294967295:4294967295";
    // The length is given because fromLatin1 would otherwise stop at the NUL and the row would
    // test a plain "1".
    QTest::newRow("embedded NUL") << QString::fromLatin1("1\0:2", 4);
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral(":5");
    QTest::newRow("full-width digits") << QString::fromUtf8("\uFF11\uFF12:\uFF13");
    QTest::newRow("whitespace field") << " :\t:\n";
    QTest::newRow("mixed signs and separators") << "+-;,.:+-;,.:";
}

// Whatever the text: no crash, a failed parse leaves nothing behind, the rest carries no sign.
void TestTimecodeFormats::hostile_texts()
{
    QFETCH(QString, text);
    const ParsedTimecode parsed = parse_timecode_fields(text);
    if (!parsed.ok) {
        QCOMPARE(fields_text(parsed.fields, false), QStringLiteral("00:00:00:00"));
        QVERIFY(!parsed.dropFrame);
    }
    const TimeSign sign = split_time_sign(text);
    if (sign.sign != 0) {
        QVERIFY(!sign.rest.contains(QLatin1Char('+')));
        QVERIFY(!sign.rest.contains(QLatin1Char('-')));
    }
    // Parsed again without its signs, so that texts refused for a sign can get as far as the frame
    // conversion. The conversion's results are not compared: the calls only have to return, for
    // the 0/0 rate as well.
    const ParsedTimecode rest = parse_timecode_fields(sign.rest);
    const TimecodeFields& f = rest.fields;
    for (FrameRate rate : {ntsc30, pal, FrameRate{0, 0}})
        timecode_fields_to_frames(f.hours, f.minutes, f.seconds, f.frames, rate, true);
}

void TestTimecodeFormats::parse_reports_where_it_failed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("errorCharacter");

    QTest::newRow("read") << "01:00:00:00" << 0;
    // Positions count from 1: "1:2:3:4" has seven characters, so the NUL is the eighth. An empty
    // text reports 1 although it has no character there, because 0 is kept for success.
    QTest::newRow("NUL after a whole timecode") << QString::fromLatin1("1:2:3:4\0junk", 12) << 8;
    QTest::newRow("NUL at the end") << QString::fromLatin1("1:2:3:4\0", 8) << 8;
    QTest::newRow("NUL in an ignored field") << QString::fromLatin1("9\0:1:2:3:4", 11) << 2;
    QTest::newRow("NUL alone") << QString(QChar(0)) << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("letters in the frames") << "12:ab" << 4;
    QTest::newRow("letters in the minutes") << "1:ab:2:3" << 3;
}

// A NUL used to end the text for the number reader: "1:2:3:4\0junk" was read as 01:02:03:04.
void TestTimecodeFormats::parse_reports_where_it_failed()
{
    QFETCH(QString, text);
    QFETCH(int, errorCharacter);
    const ParsedTimecode parsed = parse_timecode_fields(text);
    QCOMPARE(parsed.ok, errorCharacter == 0);
    QCOMPARE(parsed.errorCharacter, errorCharacter);
}

void TestTimecodeFormats::label_exists_data()
{
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("label");  // h m s f
    QTest::addColumn<bool>("exists");

    QTest::newRow("last label of the day at 25") << pal << false << "23 59 59 24" << true;
    QTest::newRow("frame 25 at 25") << pal << false << "0 0 0 25" << false;
    QTest::newRow("hour 24") << pal << false << "24 0 0 0" << false;
    QTest::newRow("minute 60") << pal << false << "0 60 0 0" << false;
    QTest::newRow("second 60") << pal << false << "0 0 60 0" << false;
    QTest::newRow("last label of the day DF") << ntsc30 << true << "23 59 59 29" << true;
    QTest::newRow("DF minute 1 frame 1 is skipped") << ntsc30 << true << "0 1 0 1" << false;
    QTest::newRow("DF minute 1 frame 2") << ntsc30 << true << "0 1 0 2" << true;
    QTest::newRow("DF tenth minute keeps frame 0") << ntsc30 << true << "0 10 0 0" << true;
    QTest::newRow("DF skips only second 0") << ntsc30 << true << "0 1 1 0" << true;
    QTest::newRow("without DF nothing is skipped") << ntsc30 << false << "0 1 0 0" << true;
    // At 59.94 four labels are skipped, 0 to 3, so frame 3 is missing here although the same label
    // would exist at 29.97.
    QTest::newRow("59.94 DF frame 3 is skipped") << ntsc60 << true << "0 1 0 3" << false;
    QTest::newRow("59.94 DF frame 4") << ntsc60 << true << "0 1 0 4" << true;
    QTest::newRow("zero rate has no labels") << FrameRate{0, 1} << false << "0 0 0 0" << false;
    QTest::newRow("zero denominator has no labels") << FrameRate{30000, 0} << true << "0 0 0 0" << false;
}

void TestTimecodeFormats::label_exists()
{
    QFETCH(FrameRate, rate);
    QFETCH(bool, dropFrame);
    QFETCH(QString, label);
    QFETCH(bool, exists);
    const QStringList f = label.split(QLatin1Char(' '));
    // The four numbers are taken without a length check, so each row's label must have four fields
    // separated by single spaces.
    const TimecodeFields fields{f[0].toUInt(), f[1].toUInt(), f[2].toUInt(), f[3].toUInt()};
    QCOMPARE(timecode_label_exists(fields, rate, dropFrame), exists);
}

void TestTimecodeFormats::normalise_label_data()
{
    QTest::addColumn<FrameRate>("rate");
    QTest::addColumn<bool>("dropFrame");
    QTest::addColumn<QString>("typed");  // h m s f
    QTest::addColumn<QString>("label");

    QTest::newRow("DF ;00 moves to ;02") << ntsc30 << true << "0 1 0 0" << "00;01;00;02";
    QTest::newRow("DF ;01 moves to ;02") << ntsc30 << true << "0 1 0 1" << "00;01;00;02";
    QTest::newRow("DF tenth minute exists") << ntsc30 << true << "0 10 0 0" << "00;10;00;00";
    QTest::newRow("DF frames carry") << ntsc30 << true << "0 0 0 45" << "00;00;01;15";
    QTest::newRow("DF carry wraps the day") << ntsc30 << true << "23 59 59 30" << "00;00;00;00";
    // The order matters: 30 frames first carry into 00;01;00;00, and only then is that label found
    // to be skipped and moved to ;02.
    QTest::newRow("DF carry into a skipped label") << ntsc30 << true << "0 0 59 30" << "00;01;00;02";
    QTest::newRow("59.94 DF ;03 moves to ;04") << ntsc60 << true << "0 1 0 3" << "00;01;00;04";
    QTest::newRow("59.94 DF ;00 moves to ;04") << ntsc60 << true << "0 1 0 0" << "00;01;00;04";
    QTest::newRow("25 carries into the minute") << pal << false << "0 0 59 25" << "00:01:00:00";
    QTest::newRow("25 last label kept") << pal << false << "23 59 59 24" << "23:59:59:24";
    QTest::newRow("without DF ;00 is kept") << ntsc30 << false << "0 1 0 0" << "00:01:00:00";
    QTest::newRow("hours wrap at 24") << pal << false << "49 0 0 0" << "01:00:00:00";
    QTest::newRow("minutes and seconds past 60") << pal << false << "0 61 61 0" << "01:02:01:00";
    // The sums need more than 32 bits. 4294967295 frames at 25 are 171798691 seconds with 20
    // frames left, and the other three fields add far more seconds before the day is wrapped.
    QTest::newRow("every field at the 32-bit maximum")
        << pal << false << "4294967295 4294967295 4294967295 4294967295" << "11:34:46:20";
    QTest::newRow("largest fields DF") << ntsc30 << true << "4294967295 4294967295 4294967295 4294967295"
                                       << "01;56;11;15";
    QTest::newRow("zero rate") << FrameRate{0, 1} << false << "1 2 3 4" << "00:00:00:00";
    QTest::newRow("zero denominator") << FrameRate{25, 0} << true << "1 2 3 4" << "00;00;00;00";
    QTest::newRow("largest rate") << FrameRate{maxFrames, 1} << false << "0 0 0 4294967295" << "00:00:01:00";
}

void TestTimecodeFormats::normalise_label()
{
    QFETCH(FrameRate, rate);
    QFETCH(bool, dropFrame);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    const QStringList f = typed.split(QLatin1Char(' '));
    const TimecodeFields fields{f[0].toUInt(), f[1].toUInt(), f[2].toUInt(), f[3].toUInt()};
    const TimecodeFields normalised = normalise_timecode_label(fields, rate, dropFrame);
    QCOMPARE(fields_text(normalised, dropFrame), label);
    // Without a timebase no label exists, not even 00:00:00:00, so the zeros returned for such a
    // rate cannot be held to this rule.
    if (timecode_timebase(rate) != 0)
        QVERIFY(timecode_label_exists(normalised, rate, dropFrame));
}

void TestTimecodeFormats::clock_fields_to_frames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("rate");
    QTest::addColumn<uint32_t>("frames");

    QTest::newRow("the shown clock time reads back") << "01:00:02.440" << 25.0f << 25u * 3602 + 11;
    // The last field is read as milliseconds: 60.060 * 29.97 is about 1799.998, which rounds to
    // 1800.
    QTest::newRow("29.97") << "00:01:00.060" << 29.97f << 1800u;
    QTest::newRow("half a frame rounds up") << "0:1.020" << 25.0f << 26u;
    // One field alone is milliseconds, so this is 1.5 seconds, and 37.5 frames round up to 38.
    QTest::newRow("milliseconds past 999 carry") << "1500" << 25.0f << 38u;
    QTest::newRow("saturates") << "4294967295:0:0.0" << 25.0f << maxFrames;
    QTest::newRow("rate 0") << "1:00.000" << 0.0f << 0u;
    QTest::newRow("NaN rate") << "1:00.000" << std::nanf("") << 0u;
    // An infinite rate goes to the largest count while NaN goes to 0, so the two have to be told
    // apart before the result is converted to an integer.
    QTest::newRow("infinite rate") << "0.001" << std::numeric_limits<float>::infinity() << maxFrames;
}

void TestTimecodeFormats::clock_fields_to_frames()
{
    QFETCH(QString, typed);
    QFETCH(float, rate);
    QFETCH(uint32_t, frames);
    const ParsedTimecode parsed = parse_timecode_fields(typed);
    QVERIFY(parsed.ok);
    // The leading :: is needed because this slot has the same name as the free function and would
    // hide it.
    QCOMPARE(::clock_fields_to_frames(parsed.fields, rate), frames);
}

// No application object is created, so nothing tested here may come to depend on one.
QTEST_APPLESS_MAIN(TestTimecodeFormats)
#include "tst_TimecodeFormats.moc"
