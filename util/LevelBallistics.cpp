/*
 * Turns measured peaks into what one meter channel shows: a falling bar, a held marker and a clip
 * latch. The order inside push() matters: the bar falls first, the new peak is compared with the
 * fallen bar, and the marker then follows the bar's final level. Settings pass through checked()
 * once, at construction, so the later arithmetic relies on finite values and on a rate and hold
 * time that are not negative.
 */
#include "LevelBallistics.h"

#include "LevelBallistics_p.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float largest = std::numeric_limits<float>::max();

LevelBallistics::Settings checked(const LevelBallistics::Settings& given)
{
    const LevelBallistics::Settings defaults;
    LevelBallistics::Settings s = given;
    if (!std::isfinite(s.floorDb))
        s.floorDb = defaults.floorDb;
    if (!std::isfinite(s.decayDbPerSecond) || s.decayDbPerSecond < 0.0f)
        s.decayDbPerSecond = defaults.decayDbPerSecond;
    if (!std::isfinite(s.peakHoldSeconds) || s.peakHoldSeconds < 0.0f)
        s.peakHoldSeconds = defaults.peakHoldSeconds;
    if (!std::isfinite(s.clipDb))
        s.clipDb = defaults.clipDb;
    return s;
}

// A fall that cannot overflow into NaN: an infinite time (kept finite) at a zero rate is no fall.
float fall(float rate, float seconds)
{
    return rate * std::min(seconds, largest);
}

}  // namespace

LevelBallistics::LevelBallistics()
    : LevelBallistics(Settings())
{
}

// The initialisers rely on config being declared first in the class: bar and marker read its
// corrected floor, not the caller's raw value.
LevelBallisticsPrivate::LevelBallisticsPrivate(const LevelBallistics::Settings& settings)
    : config(checked(settings)), bar(config.floorDb), marker(config.floorDb), ceiling(default_ceiling())
{
}

float LevelBallisticsPrivate::default_ceiling()
{
    static const float level = 20.0f * std::log10(largest);
    return level;
}

LevelBallistics::LevelBallistics(const Settings& settings)
    : d(std::make_unique<LevelBallisticsPrivate>(settings))
{
}

LevelBallistics::LevelBallistics(const LevelBallistics& other)
    : d(std::make_unique<LevelBallisticsPrivate>(*other.d))
{
}

LevelBallistics& LevelBallistics::operator=(const LevelBallistics& other)
{
    *d = *other.d;
    return *this;
}

LevelBallistics::~LevelBallistics() = default;

float LevelBallistics::bar_db() const
{
    return d->bar;
}

float LevelBallistics::peak_hold_db() const
{
    return d->marker;
}

bool LevelBallistics::clipped() const
{
    return d->clip;
}

void LevelBallistics::reset_clip()
{
    d->clip = false;
}

void LevelBallistics::set_ceiling_db(float db)
{
    d->ceiling = std::isfinite(db) ? db : LevelBallisticsPrivate::default_ceiling();
}

float LevelBallistics::ceiling_db() const
{
    return d->ceiling;
}

const LevelBallistics::Settings& LevelBallistics::settings() const
{
    return d->config;
}

void LevelBallistics::push(float peakDb, float elapsedSeconds)
{
    const float elapsed = elapsedSeconds > 0.0f ? elapsedSeconds : 0.0f;  // NaN fails the test too
    const float peak = std::isnan(peakDb) ? -std::numeric_limits<float>::infinity() : peakDb;
    // An absurd peak (an infinite or huge sample) would hold the bar where it takes ages to fall from.
    const float reached = std::min(peak, std::max(d->ceiling, d->config.floorDb));

    // Even a fall that overflows to infinity lands on the floor here. At the default rate of about
    // 11.76 dB/s, 0.5 s takes a bar at -10 dB to about -15.9 dB.
    d->bar = std::max(d->config.floorDb, d->bar - fall(d->config.decayDbPerSecond, elapsed));
    const bool lifted = reached > d->bar;
    if (lifted)
        d->bar = reached;

    // Equality counts, so a steady tone, whose bar dips and is lifted back to the marker's level,
    // keeps restarting the hold.
    if (lifted && d->bar >= d->marker) {
        d->marker = d->bar;
        d->heldSeconds = 0.0f;
    } else {
        // Counted from what was left of the hold, not from the (saturating) total held time.
        const float holdLeft = std::max(0.0f, d->config.peakHoldSeconds - d->heldSeconds);
        d->heldSeconds = std::min(d->heldSeconds + elapsed, largest);
        // Only the time past the hold moves the marker: with 1.9 s of a 2 s hold used, a push of
        // 0.3 s drops it for 0.2 s, about 2.35 dB.
        if (elapsed > holdLeft)
            d->marker -= fall(d->config.decayDbPerSecond, elapsed - holdLeft);
        d->marker = std::max(d->marker, d->bar);
    }

    // Tests the peak as it was before the ceiling cut it, so a ceiling below clipDb does not stop
    // the latch.
    if (peak >= d->config.clipDb)
        d->clip = true;
}

void LevelBallistics::reset()
{
    d->bar = d->config.floorDb;
    d->marker = d->config.floorDb;
    d->heldSeconds = 0.0f;
    d->clip = false;
}

bool LevelBallistics::at_rest() const
{
    return d->bar <= d->config.floorDb && d->marker <= d->config.floorDb;
}
