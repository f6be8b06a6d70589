#pragma once

/// \file
/// Programme loudness to ITU-R BS.1770-4 and EBU R 128.

#include "OstrevaneToolkitExport.h"

#include <cstddef>
#include <memory>
#include <vector>

class LoudnessMeterPrivate;

/// Loudness of a programme, as EBU R 128 meters measure it: momentary, short-term, integrated,
/// loudness range and true peak.
///
/// The owner pushes blocks of interleaved float samples (full scale 1.0) and reads the measures
/// whenever it likes. Channels are weighted by their place in the layout (surround channels count
/// 1.41 times, as ITU-R BS.1770-4 has it); an LFE channel is not measured for loudness, though its
/// true peak is. Silence, or no input yet, reads as minus infinity, never NaN. NaN and infinite
/// samples are measured as the largest finite level. A channel count or sample rate the meter
/// cannot measure is refused with one debug line: such a meter takes no samples and reads minus
/// infinity. Not thread-safe: one thread at a time pushes and reads.
class OSTREVANE_TOOLKIT_EXPORT LoudnessMeter
{
public:
    /// Where a channel plays, for the weighting of its loudness.
    enum class Channel {
        Unused,         ///< not measured for loudness (an LFE channel, a time code track)
        Left,           ///< front left, ±30°
        Right,          ///< front right
        Centre,         ///< front centre
        LeftSurround,   ///< left surround, ±110°: weighted 1.41
        RightSurround,  ///< right surround: weighted 1.41
        LeftSide,       ///< left side, ±90°: weighted 1.41
        RightSide,      ///< right side: weighted 1.41
        LeftBack,       ///< left back, ±135°
        RightBack,      ///< right back
        DualMono,       ///< the one channel of a mono programme played on two loudspeakers: counted twice
    };

    static constexpr int maxChannels = 64;  ///< the most channels a meter measures
    static constexpr double minSampleRate = 8000.0;    ///< Hz
    static constexpr double maxSampleRate = 768000.0;  ///< Hz
    /// The longest programme integrated() and loudness_range() keep, which bounds the memory a
    /// meter takes (some 30 MB) and the time a reading takes.
    static constexpr int historyHours = 24;

    /// A meter for one of the usual layouts: 1 = mono, 2 = L R, 5 = L R C Ls Rs,
    /// 6 = L R C LFE Ls Rs (LFE not measured). Other counts need a channel map.
    /// sampleRate in Hz, 8 kHz to 768 kHz, taken to the nearest whole hertz.
    LoudnessMeter(int channels, double sampleRate);
    /// A meter for any layout of up to maxChannels, one entry per interleaved channel.
    /// DualMono is for a map of one channel only.
    LoudnessMeter(const std::vector<Channel>& channelMap, double sampleRate);
    ~LoudnessMeter();
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;

    /// The layout of `channels` channels the two-argument constructor uses; empty when there is none.
    static std::vector<Channel> default_map(int channels);

    /// False for a meter whose channels or rate were refused.
    bool is_valid() const;
    /// Channels of each interleaved frame; 0 for a refused meter.
    int channel_count() const;
    /// The sample rate measured at, in Hz; 0 for a refused meter.
    double sample_rate() const;
    /// The layout measured, one entry per channel; empty for a refused meter.
    std::vector<Channel> channel_map() const;

    /// Measures `frames` interleaved frames (channel_count() samples each). A null block, and any
    /// block on a refused meter, is ignored.
    void push(const float* interleaved, size_t frames);

    /// LUFS, the last 400 ms.
    double momentary() const;
    /// LUFS, the last 3 s.
    double short_term() const;
    /// LUFS, gated as BS.1770-4 (absolute −70 LUFS, relative −10 LU), since the start or the last
    /// reset; of a programme longer than historyHours, its last historyHours. Takes time in
    /// proportion to the programme's length (every 100 ms block is kept).
    double integrated() const;
    /// LU, as EBU Tech 3342 (short-term loudness from the 10th to the 95th percentile, gated at
    /// −70 LUFS and −20 LU); minus infinity until some programme passes the gate. Over the same
    /// span as integrated(), and dearer: it sorts the short-term loudness of every second.
    double loudness_range() const;
    /// dBTP, the largest since the start or the last reset (oversampled, as BS.1770-4 Annex 2).
    /// A channel outside the meter reads minus infinity.
    double true_peak(int channel) const;
    /// dBTP, the largest true peak of any channel.
    double max_true_peak() const;

    /// Forgets everything measured: the meter reads as if it had just been made.
    void reset();

private:
    std::unique_ptr<LoudnessMeterPrivate> const d;
};
