/*
 * Measures programme loudness by feeding interleaved float blocks to a libebur128 state and
 * reading its results back. Construction checks the channel map and rate, then start() creates the
 * state; a refused meter has no state, and push() and the readings test for that. Samples pass
 * through finite_block() on the way in, and loudness readings pass through measure() on the way
 * out, which turns failures and NaN into minus infinity. reset() runs start() again with the
 * stored map and rate, so those two must outlive the state they describe.
 */
#include "LoudnessMeter.h"

#include "LoudnessMeter_p.h"
#include "ToolkitLog_p.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <mutex>

namespace {

using Channel = LoudnessMeter::Channel;

constexpr double minusInfinity = -std::numeric_limits<double>::infinity();

// Every gating block is kept, not libebur128's histogram: its 0.1 LU bins read a steady -23 LUFS
// tone as -22.95.
constexpr int measureMode = EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK;
// 24 hours come to 86,400,000 ms, which fits an unsigned long even where that type has 32 bits.
constexpr unsigned long historyMs = LoudnessMeter::historyHours * 3600ul * 1000ul;

// A value cast from outside the enum falls through to -1, which map_refused() takes as the sign of
// an unknown channel. A new enumerator needs its case here, or maps that use it are refused.
int library_channel(Channel channel)
{
    switch (channel) {
    case Channel::Unused: return EBUR128_UNUSED;
    case Channel::Left: return EBUR128_LEFT;
    case Channel::Right: return EBUR128_RIGHT;
    case Channel::Centre: return EBUR128_CENTER;
    case Channel::LeftSurround: return EBUR128_LEFT_SURROUND;
    case Channel::RightSurround: return EBUR128_RIGHT_SURROUND;
    case Channel::LeftSide: return EBUR128_Mp090;
    case Channel::RightSide: return EBUR128_Mm090;
    case Channel::LeftBack: return EBUR128_Mp135;
    case Channel::RightBack: return EBUR128_Mm135;
    case Channel::DualMono: return EBUR128_DUAL_MONO;
    }
    return -1;
}

// libebur128 sets its shared tables again in every ebur128_init; meters made on several threads
// at once must not write them together.
std::mutex& init_lock()
{
    static std::mutex lock;
    return lock;
}

// True, after its one debug line, when the map cannot be measured.
bool map_refused(const std::vector<Channel>& map)
{
    // The count is only for the debug lines, capped so that a huge map cannot wrap to a negative
    // number in the int format.
    const int count = static_cast<int>(std::min<size_t>(map.size(), size_t(std::numeric_limits<int>::max())));
    if (map.empty() || map.size() > size_t(LoudnessMeter::maxChannels)) {
        qCDebug(lcOstrevane, "Loudness meter: channel map of %d channels out of range", count);
        return true;
    }
    for (Channel channel : map) {
        if (library_channel(channel) < 0) {
            qCDebug(lcOstrevane, "Loudness meter: unknown channel %d in the map", static_cast<int>(channel));
            return true;
        }
        if (channel == Channel::DualMono && map.size() > 1) {
            qCDebug(lcOstrevane, "Loudness meter: dual mono in a map of %d channels", count);
            return true;
        }
    }
    return false;
}

// True, after its one debug line, when the rate cannot be measured at.
bool rate_refused(double sampleRate)
{
    // The half hertz at each end matches the later rounding to whole hertz: 7999.5 rounds to 8000
    // and is taken, while 768000.5 would round to 768001 and is refused. NaN and infinity fail the
    // first test, so the rounding never sees them.
    if (std::isfinite(sampleRate) && sampleRate >= LoudnessMeter::minSampleRate - 0.5
        && sampleRate < LoudnessMeter::maxSampleRate + 0.5)
        return false;
    qCDebug(lcOstrevane, "Loudness meter: sample rate %g Hz out of range", sampleRate);
    return true;
}

// Converts an amplitude to decibels relative to full scale: 1.0 gives 0 dB and 0.5 about -6.02 dB.
// Zero and NaN both fail the comparison and give minus infinity.
double linear_to_db(double linear)
{
    // A peak that overflowed the oversampling filter is the largest finite level still.
    if (!(linear > 0.0))
        return minusInfinity;
    return 20.0 * std::log10(std::min(linear, double(FLT_MAX)));
}

}  // namespace

LoudnessMeterPrivate::LoudnessMeterPrivate(const std::vector<Channel>& channelMap, double sampleRate, bool fromCount,
                                           int requestedChannels)
{
    // An empty map from the channel count constructor means that default_map() had no layout, so
    // the message can name the count asked for. An empty map given directly goes on to
    // map_refused() instead.
    if (fromCount && channelMap.empty()) {
        if (requestedChannels < 1 || requestedChannels > LoudnessMeter::maxChannels)
            qCDebug(lcOstrevane, "Loudness meter: channel count %d out of range", requestedChannels);
        else
            qCDebug(lcOstrevane, "Loudness meter: no channel layout for %d channels, give a channel map", requestedChannels);
        return;
    }
    // The rate is looked at only when the map passes, so a meter with both wrong still writes one
    // debug line.
    if (map_refused(channelMap) || rate_refused(sampleRate))
        return;
    map = channelMap;
    rate = static_cast<unsigned long>(std::lround(sampleRate));
    start();
}

LoudnessMeterPrivate::~LoudnessMeterPrivate()
{
    if (state)
        ebur128_destroy(&state);
}

// Makes a fresh state from map and rate, which must be set first. Both the constructor and reset()
// come here, so an old state is destroyed before its pointer is overwritten.
void LoudnessMeterPrivate::start()
{
    if (state)
        ebur128_destroy(&state);
    {
        const std::lock_guard<std::mutex> guard(init_lock());
        state = ebur128_init(static_cast<unsigned>(map.size()), rate, measureMode);
    }
    // Clearing the map and the rate makes a failed start look the same as a refused meter:
    // channel_count() and sample_rate() give 0. This can also happen to a working meter during
    // reset().
    if (!state) {
        qCDebug(lcOstrevane, "Loudness meter: the measurement could not start");
        map.clear();
        rate = 0;
        return;
    }
    ebur128_set_max_history(state, historyMs);
    // Replaces the channel layout that ebur128_init assumes from the count alone. The results are
    // not tested; map_refused() has already ruled out unknown channels and dual mono beside other
    // channels.
    for (size_t c = 0; c < map.size(); ++c)
        ebur128_set_channel(state, static_cast<unsigned>(c), library_channel(map[c]));
}

// Returns the caller's own block when every sample is finite, so the usual case copies nothing.
// Otherwise it returns a corrected copy in scratch, which the next such block overwrites. The
// replacement matters because the loudness filters are recursive: one NaN would stay in their
// memory and spoil later readings.
const float* LoudnessMeterPrivate::finite_block(const float* interleaved, size_t frames)
{
    const size_t samples = frames * map.size();
    const float* end = interleaved + samples;
    const float* bad = std::find_if(interleaved, end, [](float s) { return !std::isfinite(s); });
    if (bad == end)
        return interleaved;
    scratch.assign(interleaved, end);
    for (float& s : scratch)
        if (!std::isfinite(s))
            s = s < 0.0f ? -FLT_MAX : FLT_MAX;  // NaN compares false: full positive level
    return scratch.data();
}

// Takes the libebur128 query as a function pointer, so the loudness readings share one rule for a
// missing state, an error code and NaN.
double LoudnessMeterPrivate::measure(int (*get)(ebur128_state*, double*)) const
{
    double value = minusInfinity;
    if (!state || get(state, &value) != EBUR128_SUCCESS || std::isnan(value))
        return minusInfinity;
    return value;
}

LoudnessMeter::LoudnessMeter(int channels, double sampleRate)
    : d(std::make_unique<LoudnessMeterPrivate>(default_map(channels), sampleRate, true, channels))
{
}

LoudnessMeter::LoudnessMeter(const std::vector<Channel>& channelMap, double sampleRate)
    : d(std::make_unique<LoudnessMeterPrivate>(channelMap, sampleRate, false, 0))
{
}

LoudnessMeter::~LoudnessMeter() = default;

std::vector<LoudnessMeter::Channel> LoudnessMeter::default_map(int channels)
{
    switch (channels) {
    case 1: return {Channel::Left};
    case 2: return {Channel::Left, Channel::Right};
    case 5: return {Channel::Left, Channel::Right, Channel::Centre, Channel::LeftSurround, Channel::RightSurround};
    case 6:
        // The fourth channel is the LFE: it keeps its place in the interleaving, so the surrounds
        // stay at indexes 4 and 5, but adds nothing to the loudness.
        return {Channel::Left, Channel::Right, Channel::Centre, Channel::Unused, Channel::LeftSurround,
                Channel::RightSurround};
    default: return {};
    }
}

bool LoudnessMeter::is_valid() const
{
    return d->state != nullptr;
}

int LoudnessMeter::channel_count() const
{
    return static_cast<int>(d->map.size());
}

double LoudnessMeter::sample_rate() const
{
    return double(d->rate);
}

std::vector<LoudnessMeter::Channel> LoudnessMeter::channel_map() const
{
    return d->map;
}

void LoudnessMeter::push(const float* interleaved, size_t frames)
{
    if (!d->state || !interleaved || frames == 0)
        return;
    ebur128_add_frames_float(d->state, d->finite_block(interleaved, frames), frames);
}

double LoudnessMeter::momentary() const
{
    return d->measure(&ebur128_loudness_momentary);
}

double LoudnessMeter::short_term() const
{
    return d->measure(&ebur128_loudness_shortterm);
}

double LoudnessMeter::integrated() const
{
    return d->measure(&ebur128_loudness_global);
}

double LoudnessMeter::loudness_range() const
{
    // libebur128 says 0 LU for a programme it has nothing of; here that is no measure yet.
    if (!std::isfinite(integrated()))
        return minusInfinity;
    return d->measure(&ebur128_loudness_range);
}

double LoudnessMeter::true_peak(int channel) const
{
    double linear = 0.0;
    // The range is tested before the cast, since a negative channel would turn into a large
    // unsigned index.
    if (!d->state || channel < 0 || channel >= channel_count()
        || ebur128_true_peak(d->state, static_cast<unsigned>(channel), &linear) != EBUR128_SUCCESS)
        return minusInfinity;
    return linear_to_db(linear);
}

double LoudnessMeter::max_true_peak() const
{
    // Starting from minus infinity gives a refused meter, whose loop runs zero times, the same
    // reading as silence.
    double peak = minusInfinity;
    for (int c = 0; c < channel_count(); ++c)
        peak = std::max(peak, true_peak(c));
    return peak;
}

void LoudnessMeter::reset()
{
    // libebur128 has no reset of its own: a fresh state forgets everything.
    if (d->state)
        d->start();
}
