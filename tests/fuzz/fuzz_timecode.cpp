// Typed times: splitting the sign and reading the fields must never crash, and must agree with
// the text the fields are written back as; the label a typed time stands for must exist. The
// first bytes also serve as frame counts and rates for the display arithmetic.
#include "TimecodeFormats.h"

#include <cstdlib>
#include <cstring>

namespace {

// Copies a T out of the input without needing it to be aligned. A value that does not fit entirely
// is left at zero: with 10 bytes, offset 4 yields a real uint32_t, while offset 8 would need 12
// bytes and yields 0.
template <typename T>
T read_at(const uint8_t* data, size_t size, size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= size)
        std::memcpy(&value, data + offset, sizeof(T));
    return value;
}

// abort() also works in builds where assert() is compiled out, and the fuzzer reports it as a
// crash.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

uint32_t to_frames(const TimecodeFields& f, FrameRate rate, bool dropFrame)
{
    return timecode_fields_to_frames(f.hours, f.minutes, f.seconds, f.frames, rate, dropFrame);
}

bool same(const TimecodeFields& a, const TimecodeFields& b)
{
    return a.hours == b.hours && a.minutes == b.minutes && a.seconds == b.seconds && a.frames == b.frames;
}

// A normalised label exists and normalises to itself; a rate without a timebase has no labels.
void check_label(const TimecodeFields& typed, FrameRate rate, float floatRate)
{
    for (bool dropFrame : {false, true}) {
        const TimecodeFields label = normalise_timecode_label(typed, rate, dropFrame);
        if (timecode_timebase(rate) == 0) {
            // Without a timebase the result must be all zeros, and even that label must count as
            // nonexistent.
            check(same(label, TimecodeFields{}) && !timecode_label_exists(label, rate, dropFrame));
            continue;
        }
        check(timecode_label_exists(label, rate, dropFrame));
        check(same(normalise_timecode_label(label, rate, dropFrame), label));
    }
    // The result is dropped: the call just has to survive a rate made of arbitrary float bits, NaN
    // and infinity included.
    clock_fields_to_frames(typed, floatRate);
}

void check_typed_text(const QString& text, FrameRate rate, float floatRate)
{
    const TimeSign sign = split_time_sign(text);
    check(sign.sign >= -1 && sign.sign <= 1);
    // Once a sign is split off, no other sign may remain; without one the text must come back
    // untouched.
    if (sign.sign != 0)
        check(!sign.rest.contains(QLatin1Char('+')) && !sign.rest.contains(QLatin1Char('-')));
    else
        check(sign.rest == text);

    // Both forms are parsed, so a sign that is still in place reaches the parser too.
    for (const QString& candidate : {text, sign.rest}) {
        const ParsedTimecode parsed = parse_timecode_fields(candidate);
        const TimecodeFields& f = parsed.fields;
        if (!parsed.ok) {
            check(f.hours == 0 && f.minutes == 0 && f.seconds == 0 && f.frames == 0 && !parsed.dropFrame);
            // Error positions count from 1 and may lie one past the end: 1 to 6 for a text of five
            // characters.
            check(parsed.errorCharacter >= 1 && parsed.errorCharacter <= candidate.size() + 1);
            continue;
        }
        check(parsed.errorCharacter == 0 && !candidate.contains(QChar(0)));
        check_label(f, rate, floatRate);
        const QString normalised = timecode_fields_to_text(f.hours, f.minutes, f.seconds, f.frames, parsed.dropFrame);
        const ParsedTimecode again = parse_timecode_fields(normalised);
        check(again.ok && again.dropFrame == parsed.dropFrame);
        // Writing the fields back may carry them over, so the frame counts are compared and not
        // the fields.
        check(to_frames(again.fields, rate, parsed.dropFrame) == to_frames(f, rate, parsed.dropFrame));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto frames = read_at<uint32_t>(data, size, 0);
    const auto offset = read_at<uint32_t>(data, size, 4);
    // The rate takes bytes 8 to 15 and the float rate bytes 16 to 19; the same bytes are read
    // again below as text.
    const FrameRate rate{read_at<uint32_t>(data, size, 8), read_at<uint32_t>(data, size, 12)};
    const auto floatRate = read_at<float>(data, size, 16);
    for (bool dropFrame : {false, true})
        frames_to_timecode_fields(frames, offset, rate, dropFrame);
    frames_to_hmsf_text(frames, floatRate);
    frames_to_clock_text(frames, floatRate);

    const char* bytes = reinterpret_cast<const char*>(data);
    check_typed_text(QString::fromUtf8(bytes, static_cast<qsizetype>(size)), rate, floatRate);
    // Latin-1 turns each byte into one character, and the fixed rate keeps this pass independent
    // of the rate found in the input.
    check_typed_text(QString::fromLatin1(bytes, static_cast<qsizetype>(size)), FrameRate{30000, 1001}, floatRate);
    return 0;
}
