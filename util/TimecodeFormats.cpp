/*
 * Converts frame counts to timecode, clock and frame-based texts, and typed times back to fields
 * and frame numbers, keeping no state between calls. Timecode functions take the exact rate
 * fraction and share timecode_timebase and timecode_drop_count, so labels and counts agree in both
 * directions; the HMSF and clock functions take a float rate. Parsing knows no rate: the frames
 * field it returns may exceed the timebase until normalise_timecode_label carries it, after which
 * timecode_fields_to_frames can turn the label into a count.
 */
#include "TimecodeFormats.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace {

constexpr uint32_t maxUint32 = std::numeric_limits<uint32_t>::max();

// Float to unsigned without undefined behaviour: NaN and negatives give 0, values past the range
// saturate.
uint32_t float_to_uint32(float value)
{
    // The negated comparison is what sends NaN here; value <= 0 would let it through to the cast.
    if (!(value > 0.0f))
        return 0;
    // 2^32 is exact as a float, while maxUint32 is not; every float below this bound fits the
    // cast.
    if (value >= 4294967296.0f)
        return maxUint32;
    return static_cast<uint32_t>(value);
}

// Callers rule out a zero den first.
double exact_rate(FrameRate rate)
{
    return static_cast<double>(rate.num) / static_cast<double>(rate.den);
}

QString padded(uint32_t value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

}  // namespace

uint32_t timecode_timebase(FrameRate rate)
{
    if (rate.den == 0)
        return 0;
    if (rate.den == 1)
        return rate.num;
    // Other rates over 1001 reach the rounding below: 48000/1001 is about 47.95 and gives 48.
    if (rate.den == 1001) {
        if (rate.num == 24000)
            return 24;
        if (rate.num == 30000)
            return 30;
        if (rate.num == 60000)
            return 60;
    }
    // den >= 2, so the quotient stays below 2^31.
    return static_cast<uint32_t>(std::round(exact_rate(rate)));
}

uint32_t timecode_drop_count(FrameRate rate)
{
    if (rate.den == 0)
        return 0;
    // The factor is about 2 frames per 30: 29.97 gives 1.998, rounded to 2, and 59.94 gives 3.996,
    // rounded to 4.
    return static_cast<uint32_t>(std::round(exact_rate(rate) * 0.066666));
}

QString frames_to_hmsf_text(uint32_t frames, float rate)
{
    uint32_t perHour = 0;
    uint32_t perMinute = 0;
    uint32_t perSecond = 0;
    if (rate > 0.0f) {
        perHour = float_to_uint32(std::roundf((rate * 60.0f) * 60.0f));
        perMinute = float_to_uint32(std::roundf(rate * 60.0f));
        perSecond = float_to_uint32(std::roundf(rate));
    }
    // These counts are divisors below, so a rate such as 0.4, whose second rounds to 0 frames, has
    // to leave here.
    if (perHour == 0 || perMinute == 0 || perSecond == 0)
        return timecode_fields_to_text(0, 0, 0, 0, false);

    const uint32_t hours = frames / perHour;
    const uint32_t inHour = frames % perHour;
    const uint32_t inMinute = inHour % perMinute;
    return timecode_fields_to_text(hours, inHour / perMinute, inMinute / perSecond, inMinute % perSecond, false);
}

TimecodeFields frames_to_timecode_fields(uint32_t frames, uint32_t startOffset, FrameRate rate, bool dropFrame)
{
    const uint32_t timebase = timecode_timebase(rate);
    if (timebase == 0)
        return {};

    // 64-bit counts: a day of frames at a large timebase does not fit in 32 bits, and a wrapped
    // count could come out as 0.
    const double perSecond = dropFrame ? exact_rate(rate) : static_cast<double>(timebase);
    const uint64_t dropped = dropFrame ? timecode_drop_count(rate) : 0;
    // Without drop-frame the timebase is the rate, so 30000/1001 counts 18000 frames in ten
    // minutes; with drop-frame it counts the 17982 that really pass.
    const auto perTenMinutes = static_cast<uint64_t>(std::round(perSecond * 60.0 * 10.0));
    const auto perDay = static_cast<uint64_t>(std::round(perSecond * 60.0 * 60.0 * 24.0));
    // Frames in a minute that skips labels: 30 * 60 - 2 = 1798 at 30000/1001.
    const uint64_t perDroppedMinute = static_cast<uint64_t>(std::round(perSecond)) * 60 - dropped;
    if (perTenMinutes == 0 || perDay == 0 || perDroppedMinute == 0)
        return {};

    const uint32_t shifted = frames + startOffset;  // wraps at 2^32
    uint64_t label = shifted % perDay;
    // Adds the skipped label numbers back, so that plain division by the timebase then yields the
    // fields. Each ten-minute block skips in nine of its minutes. At 30000/1001, frame 17982 is
    // one whole block, becomes 18000 and reads 00;10;00;00.
    if (dropFrame) {
        const uint64_t blocks = label / perTenMinutes;
        const uint64_t inBlock = label % perTenMinutes;
        label += 9 * dropped * blocks;
        // The first minute of a block skips nothing, so it is dropped frames longer than the
        // others; taking dropped off first lines up the division. Frame 1799 adds nothing, while
        // frame 1800 gives 1798 / 1798 = 1 and becomes 1802, or 00;01;00;02. The check also keeps
        // the unsigned subtraction from wrapping.
        if (inBlock > dropped)
            label += dropped * ((inBlock - dropped) / perDroppedMinute);
    }

    const uint64_t totalSeconds = label / timebase;
    TimecodeFields fields;
    fields.frames = static_cast<uint32_t>(label % timebase);
    fields.seconds = static_cast<uint32_t>(totalSeconds % 60);
    fields.minutes = static_cast<uint32_t>((totalSeconds / 60) % 60);
    fields.hours = static_cast<uint32_t>(totalSeconds / 3600);
    return fields;
}

QString timecode_fields_to_text(uint32_t hours, uint32_t minutes, uint32_t seconds, uint32_t frames, bool dropFrame)
{
    // parse_timecode_fields takes the ";" as the drop-frame mark when such a text is read back.
    const QString format = dropFrame ? QStringLiteral("%1;%2;%3;%4") : QStringLiteral("%1:%2:%3:%4");
    return format.arg(padded(hours, 2), padded(minutes, 2), padded(seconds, 2), padded(frames, 2));
}

QString frames_to_clock_text(uint32_t frames, float rate)
{
    uint32_t wholeSeconds = 0;
    uint32_t milliseconds = 0;
    if (rate > 0.0f) {
        const float seconds = static_cast<float>(frames) / rate;
        const float whole = std::floor(seconds);
        wholeSeconds = float_to_uint32(whole);
        milliseconds = float_to_uint32(std::roundf((seconds - whole) * 1000.0f));
        // Rounding can fill the second: 19996 frames at rate 10000 are 1.9996 s, whose 999.6 ms
        // round to 1000 and must show as 00:00:02.000. The increment cannot overflow, since floats
        // that large have no fraction.
        if (milliseconds == 1000) {
            milliseconds = 0;
            ++wholeSeconds;
        }
    }
    return QStringLiteral("%1:%2:%3.%4")
        .arg(padded(wholeSeconds / 3600, 2), padded((wholeSeconds % 3600) / 60, 2), padded(wholeSeconds % 60, 2),
             padded(milliseconds, 3));
}

TimeSign split_time_sign(const QString& text)
{
    TimeSign result;
    if (text.contains(QLatin1Char('+')))
        result.sign = 1;
    else if (text.contains(QLatin1Char('-')))
        result.sign = -1;

    result.rest = text;
    if (result.sign != 0) {
        result.rest.remove(QLatin1Char('+'));
        result.rest.remove(QLatin1Char('-'));
    }
    return result;
}

ParsedTimecode parse_timecode_fields(const QString& text)
{
    if (text.isEmpty()) {
        ParsedTimecode empty;
        empty.errorCharacter = 1;
        return empty;
    }
    // QString::toUInt stops at a NUL and still reports success.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) {
        ParsedTimecode failed;
        // The clamp leaves room for the + 1, so the position fits an int.
        failed.errorCharacter = static_cast<int>(qMin<qsizetype>(nul, std::numeric_limits<int>::max() - 1)) + 1;
        return failed;
    }

    ParsedTimecode result;
    // Has to be read before the separators are unified below, which erases the mark.
    result.dropFrame = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char(';'));

    QString unified = text;
    for (QLatin1Char separator : {QLatin1Char(';'), QLatin1Char('.'), QLatin1Char(',')})
        unified.replace(separator, QLatin1Char(':'));
    const QStringList parts = unified.split(QLatin1Char(':'), Qt::KeepEmptyParts);

    TimecodeFields& fields = result.fields;
    int position = 0;  // 0 frames, 1 seconds, 2 minutes, 3 hours
    // Each separator is replaced by one character, so offsets in unified match those in text.
    qsizetype partEnd = text.size();  // parts are read from the right
    for (auto part = parts.crbegin(); part != parts.crend() && position < 4; ++part, ++position) {
        const qsizetype partStart = partEnd - part->size();
        partEnd = partStart - 1;
        uint32_t value = 0;
        if (!part->isEmpty()) {
            bool ok = false;
            value = part->toUInt(&ok, 10);
            if (!ok) {
                ParsedTimecode failed;
                // Reports where the unreadable field starts: "1:x:5" gives 3. A fresh result is
                // returned so that fields already read do not leak out.
                failed.errorCharacter = static_cast<int>(qMin<qsizetype>(partStart, std::numeric_limits<int>::max() - 1)) + 1;
                return failed;
            }
        }
        switch (position) {
        case 0:
            fields.frames = value;
            break;
        case 1:
            // The carry waits in minutes until the next field is added: "1:75:10" gives 15 seconds
            // and 1 minute here, then 2 minutes in the next step.
            fields.seconds = value % 60;
            fields.minutes = value / 60;
            break;
        case 2: {
            const uint32_t minutes = value + fields.minutes;
            fields.minutes = minutes % 60;
            fields.hours = minutes / 60;
            break;
        }
        default:
            fields.hours += value;
            break;
        }
    }
    result.ok = true;
    return result;
}

uint32_t timecode_fields_to_frames(uint32_t hours, uint32_t minutes, uint32_t seconds, uint32_t frames,
                                   FrameRate rate, bool dropFrame)
{
    const uint32_t timebase = timecode_timebase(rate);
    if (timebase == 0)
        return 0;
    const uint32_t dropped = dropFrame ? timecode_drop_count(rate) : 0;
    const uint32_t totalMinutes = hours * 60 + minutes;
    // Counts every label at the timebase, then takes off the skipped ones, leaving out each tenth
    // minute. At 30000/1001 with drop-frame, 00;10;00;00 is 18000 - 2 * (10 - 1) = 17982.
    return timebase * (totalMinutes * 60 + seconds) + frames - dropped * (totalMinutes - totalMinutes / 10);
}

bool timecode_label_exists(const TimecodeFields& fields, FrameRate rate, bool dropFrame)
{
    const uint32_t timebase = timecode_timebase(rate);
    // A timebase of 0 fails here too, as no unsigned frames value is below it.
    if (fields.hours >= 24 || fields.minutes >= 60 || fields.seconds >= 60 || fields.frames >= timebase)
        return false;
    const bool skipped = dropFrame && fields.minutes % 10 != 0 && fields.seconds == 0
                         && fields.frames < timecode_drop_count(rate);
    return !skipped;
}

TimecodeFields normalise_timecode_label(const TimecodeFields& fields, FrameRate rate, bool dropFrame)
{
    const uint64_t timebase = timecode_timebase(rate);
    if (timebase == 0)
        return {};
    // Each sum stays below 2^33: no field can overflow 64 bits.
    const uint64_t seconds = fields.seconds + fields.frames / timebase;
    const uint64_t minutes = fields.minutes + seconds / 60;
    const uint64_t hours = fields.hours + minutes / 60;
    TimecodeFields label;
    label.frames = static_cast<uint32_t>(fields.frames % timebase);
    label.seconds = static_cast<uint32_t>(seconds % 60);
    label.minutes = static_cast<uint32_t>(minutes % 60);
    label.hours = static_cast<uint32_t>(hours % 24);
    // After the carries all fields are in range, so only a skipped label can fail. At 30000/1001
    // with drop-frame, 00;00;59;30 carries to 00;01;00;00 and ends as 00;01;00;02.
    if (!timecode_label_exists(label, rate, dropFrame))
        label.frames = timecode_drop_count(rate);
    return label;
}

uint32_t clock_fields_to_frames(const TimecodeFields& fields, float rate)
{
    if (!(rate > 0.0f))
        return 0;
    const uint64_t totalSeconds = (uint64_t(fields.hours) * 60 + fields.minutes) * 60 + fields.seconds;
    // 1 second and 500 milliseconds at rate 25 are 37.5 frames, rounded to 38.
    const double frames = std::round((double(totalSeconds) + double(fields.frames) / 1000.0) * double(rate));
    // Tested after rounding, which may itself reach 2^32; the negated form also catches NaN before
    // the cast.
    if (!(frames < 4294967296.0))
        return maxUint32;
    return static_cast<uint32_t>(frames);
}
