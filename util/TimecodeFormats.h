#pragma once

/// \file
/// Frame counts as timecode, clock and frame texts, and typed times read back.

#include "OstrevaneToolkitExport.h"

#include <QString>
#include <cstdint>

// Text forms of frame counts: frame-based hours:minutes:seconds:frames, SMPTE timecode (optionally
// drop-frame), clock time with milliseconds and the plain frame count; and reading a typed time
// back into fields and frames. Rounding is half away from zero throughout.
//
// Rates that cannot be counted in give zeros: an exact rate whose timebase is 0 (a zero numerator
// or denominator, or below one half) gives all-zero fields and 0 frames; a float rate of 0 or
// below, or NaN, gives all-zero texts, and so does, for HH:MM:SS:FF, one so small that the frames
// per second, minute or hour round to 0. Counts past 32 bits saturate. No input divides by zero.

// Exact rate, for example 30000/1001 or 25/1.
/// Exact frame rate as a fraction, for example 30000/1001.
struct OSTREVANE_TOOLKIT_EXPORT FrameRate
{
    /// Numerator: frames per den seconds.
    uint32_t num;
    /// Denominator, in seconds.
    uint32_t den;
};

/// How frame counts are shown.
/// Stored values outside the list count as TimeModeHmsf.
enum TimeDisplayMode : uint32_t {
    /// HH:MM:SS:FF, counted with the float rate.
    TimeModeHmsf = 0,
    /// SMPTE timecode, with the start offset and drop-frame.
    TimeModeTimecode = 1,
    /// HH:MM:SS.mmm clock time.
    TimeModeClock = 2,
    /// The plain frame count.
    TimeModeFrames = 3
};

/// Hours, minutes, seconds and frames of a timecode.
struct OSTREVANE_TOOLKIT_EXPORT TimecodeFields
{
    /// Hours.
    uint32_t hours = 0;
    /// Minutes.
    uint32_t minutes = 0;
    /// Seconds.
    uint32_t seconds = 0;
    /// Frames, or milliseconds for clock times.
    uint32_t frames = 0;
};

// sign: 0 absolute, +1 forward, -1 back.
/// A typed time split into its sign and the rest.
struct OSTREVANE_TOOLKIT_EXPORT TimeSign
{
    /// The text without its signs.
    QString rest;
    /// 0 for an absolute time, +1 forward, -1 back.
    int sign = 0;
};

// When ok is false the other members are zero and false, but for errorCharacter.
/// The fields read from a typed timecode, and whether it was readable.
struct OSTREVANE_TOOLKIT_EXPORT ParsedTimecode
{
    /// Whether the text could be read.
    bool ok = false;
    /// The fields read.
    TimecodeFields fields;
    /// Whether the text marked drop-frame.
    bool dropFrame = false;
    /// 1-based position of the first character that could not be read; 0 when ok.
    int errorCharacter = 0;
};

/// Nominal whole-number rate used for timecode: 24, 30 or 60 for the NTSC rates.
OSTREVANE_TOOLKIT_EXPORT uint32_t timecode_timebase(FrameRate rate);

/// Frames skipped per minute in drop-frame numbering: 2 at 29.97, 4 at 59.94.
OSTREVANE_TOOLKIT_EXPORT uint32_t timecode_drop_count(FrameRate rate);

/// "HH:MM:SS:FF" counted with the rate rounded to whole frames per hour, minute and second. At a
/// fractional rate these counts do not nest: at 29.97 a minute is 1798 frames, a second 30.
OSTREVANE_TOOLKIT_EXPORT QString frames_to_hmsf_text(uint32_t frames, float rate);

/// SMPTE timecode of frames + startOffset, wrapped at 24 hours.
OSTREVANE_TOOLKIT_EXPORT TimecodeFields frames_to_timecode_fields(uint32_t frames, uint32_t startOffset, FrameRate rate, bool dropFrame);

/// "HH:MM:SS:FF", or "HH;MM;SS;FF" with dropFrame. Fields wider than two digits keep all digits.
OSTREVANE_TOOLKIT_EXPORT QString timecode_fields_to_text(uint32_t hours, uint32_t minutes, uint32_t seconds, uint32_t frames, bool dropFrame);

/// "HH:MM:SS.mmm".
OSTREVANE_TOOLKIT_EXPORT QString frames_to_clock_text(uint32_t frames, float rate);

/// A "+" anywhere makes the text a forward offset, else a "-" anywhere a backward one; with a sign,
/// every "+" and "-" is removed from the rest.
OSTREVANE_TOOLKIT_EXPORT TimeSign split_time_sign(const QString& text);

/// Reads "[H:]M:S:F" with ":", ";", "." or "," as separators, right to left: the last field is
/// frames (never carried), seconds carry into minutes and minutes into hours. Empty fields count
/// as 0; fields left of the hours are ignored. ";" or "," marks drop-frame. A NUL anywhere fails
/// at its position: nothing after it is dropped silently.
OSTREVANE_TOOLKIT_EXPORT ParsedTimecode parse_timecode_fields(const QString& text);

/// Inverse of frames_to_timecode_fields without the start offset, in wrapping 32-bit arithmetic.
OSTREVANE_TOOLKIT_EXPORT uint32_t timecode_fields_to_frames(uint32_t hours, uint32_t minutes, uint32_t seconds, uint32_t frames,
                                   FrameRate rate, bool dropFrame);

/// True when some frame has this label: hours < 24, minutes < 60, seconds < 60,
/// frames < timecode_timebase(rate), and, with dropFrame, not one of the labels skipped at the
/// start of every minute that is not a multiple of ten (seconds 0, frames below
/// timecode_drop_count(rate)). A rate whose timebase is 0 has no labels.
OSTREVANE_TOOLKIT_EXPORT bool timecode_label_exists(const TimecodeFields& fields, FrameRate rate, bool dropFrame);

/// The label a typed one stands for: frames of timecode_timebase(rate) or more carry into the
/// seconds, seconds into minutes and minutes into hours (all in 64 bits, no overflow for any
/// input), hours wrap at 24; then, with dropFrame, a skipped label moves forward to the first
/// label of its minute that exists (frames = timecode_drop_count(rate)). A rate whose timebase
/// is 0 gives all-zero fields.
OSTREVANE_TOOLKIT_EXPORT TimecodeFields normalise_timecode_label(const TimecodeFields& fields, FrameRate rate, bool dropFrame);

/// Frame number of a clock time typed as hours, minutes, seconds and milliseconds (the frames
/// field holds the milliseconds, which may run past 999), rounded to the nearest frame at the
/// float rate. Saturates at the largest count; a rate of 0 or below, or NaN, gives 0.
OSTREVANE_TOOLKIT_EXPORT uint32_t clock_fields_to_frames(const TimecodeFields& fields, float rate);
