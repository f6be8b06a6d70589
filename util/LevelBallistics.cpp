/*
 * Keeps the moving state of a level meter: a bar that jumps up and falls at a set rate, a marker
 * that waits before falling, and a clip flag. A push first lets the bar fall for the elapsed time,
 * then applies the new peak.
 */
#include "LevelBallistics.h"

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

// The initialisers read config, so the class must declare it before bar and marker.
LevelBallistics::LevelBallistics(const Settings& settings)
    : config(checked(settings)), bar(config.floorDb), marker(config.floorDb)
{
}

void LevelBallistics::push(float peakDb, float elapsedSeconds)
{
    const float elapsed = elapsedSeconds > 0.0f ? elapsedSeconds : 0.0f;  // NaN fails the test too
    // The peak is capped because an infinite bar would never come down.
    const float peak = std::isnan(peakDb) ? -std::numeric_limits<float>::infinity() : std::min(peakDb, largest);

    // At 20 dB per second, -10 falls to -20 in 0.5 s; a peak of -15 then lifts it to -15.
    bar = std::max(config.floorDb, bar - fall(config.decayDbPerSecond, elapsed));
    const bool lifted = peak > bar;
    if (lifted)
        bar = peak;

    // A peak equal to the marker restarts the hold; testing lifted keeps a bar resting at the
    // floor from doing so.
    if (lifted && bar >= marker) {
        marker = bar;
        heldSeconds = 0.0f;
    } else {
        // Counted from what was left of the hold, not from the (saturating) total held time.
        const float holdLeft = std::max(0.0f, config.peakHoldSeconds - heldSeconds);
        heldSeconds = std::min(heldSeconds + elapsed, largest);
        // With 1 s of hold, 0.8 s used and 0.5 s elapsed, only the last 0.3 s lower the marker.
        if (elapsed > holdLeft)
            marker -= fall(config.decayDbPerSecond, elapsed - holdLeft);
        marker = std::max(marker, bar);
    }

    // The flag stays set until reset, however quiet later peaks are.
    if (peak >= config.clipDb)
        clip = true;
}

void LevelBallistics::reset()
{
    bar = config.floorDb;
    marker = config.floorDb;
    heldSeconds = 0.0f;
    clip = false;
}

bool LevelBallistics::at_rest() const
{
    // The clip flag is not considered, so it may still be set at rest.
    return bar <= config.floorDb && marker <= config.floorDb;
}
