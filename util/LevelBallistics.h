#pragma once

#include "OstrevaneToolkitExport.h"

#include <memory>

class LevelBallisticsPrivate;

/// Peak-program ballistics of one meter channel: rise, fall, peak hold and clip latch.
///
/// Peak-program ballistics of one meter channel, in dB: the bar rises at once to each louder peak
/// and falls at a fixed rate; a peak-hold marker stays at the highest recent peak for a while, then
/// falls the same way; a clip latch stays on until reset. Time is given with each push, so the
/// caller decides what a block lasts (and tests need no clock).
class OSTREVANE_TOOLKIT_EXPORT LevelBallistics
{
public:
    /// How the bar and the peak marker move, in dB and seconds.
    /// Fields that are not finite numbers, and a negative fall rate or hold time, take their
    /// default instead.
    struct Settings
    {
        float floorDb = -60.0f;                 ///< the bar's bottom: lower levels show as the floor
        float decayDbPerSecond = 20.0f / 1.7f;  ///< fall of the bar and of the released peak marker
        float peakHoldSeconds = 2.0f;           ///< how long the peak marker stays before it falls
        float clipDb = 0.0f;                    ///< a peak at or above latches the clip indicator
    };

    LevelBallistics();  ///< default settings
    /// Starts with the bar and the marker at the floor and the clip off.
    explicit LevelBallistics(const Settings& settings);
    /// A copy: the same settings and the same levels, held, and clip state.
    LevelBallistics(const LevelBallistics& other);
    /// Takes the settings and the state of other.
    LevelBallistics& operator=(const LevelBallistics& other);
    ~LevelBallistics();

    /// One measured block: its peak in dB and the time since the previous push, in seconds
    /// (negative or NaN counts as 0, +infinity as long enough for everything to fall; a NaN peak
    /// as -infinity; a peak above ceiling_db(), +infinity too, lifts the bar only to the ceiling,
    /// so that the bar always falls back in a bounded time).
    /// In this order: the bar falls by decayDbPerSecond × elapsed, never below floorDb; a peak
    /// above the bar lifts it to the peak; the peak marker rises with the bar and restarts its
    /// hold; otherwise its hold time grows by elapsed and, once past peakHoldSeconds, it falls by
    /// decayDbPerSecond × the time past the hold within this push, never below the bar; a peak at
    /// or above clipDb latches the clip, whatever the ceiling.
    void push(float peakDb, float elapsedSeconds);

    /// Highest level the bar and the marker take, in dB: a meter gives the top of its scale.
    /// Starts at the level of the loudest finite sample, 20·log10(FLT_MAX) (about 770.6 dB); a
    /// value that is not a finite number puts that back. Below floorDb it counts as floorDb. Kept
    /// by reset() and by copies; the levels already reached are not changed.
    void set_ceiling_db(float db);
    /// The ceiling in use.
    float ceiling_db() const;

    /// Level of the bar, in dB; starts at floorDb.
    float bar_db() const;
    /// Level of the peak-hold marker, in dB; starts at floorDb.
    float peak_hold_db() const;
    /// True once a peak reached clipDb, until reset_clip().
    bool clipped() const;
    /// Turns the clip indicator off.
    void reset_clip();
    void reset();                                     ///< bar and marker to the floor, clip off
    bool at_rest() const;                             ///< bar and marker at the floor: nothing left to animate

    /// The settings in use.
    const Settings& settings() const;

private:
    std::unique_ptr<LevelBallisticsPrivate> const d;
};
