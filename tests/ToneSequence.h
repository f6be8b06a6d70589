#pragma once

// Test tones for loudness measures, made in memory a block at a time: 1 kHz sines (a sine's level
// in dBFS is its peak) at 48 kHz, in segments of given levels and lengths, the phase running on
// from one segment to the next.
#include <QList>
#include <QPointF>

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace tone {

constexpr double rate = 48000.0;

struct Segment
{
    double db;       // peak level of every channel, before its offset
    double seconds;
};

// Calls `push` with consecutive blocks of interleaved frames until every segment is played. Channel c
// plays at segment level + offsets[c] dB; a channel offset of -inf (or below -300 dB) stays silent.
inline void play(const QList<Segment>& segments, const QList<double>& offsets,
                 const std::function<void(const float*, size_t)>& push, double hz = 1000.0,
                 double startPhase = 0.0, size_t blockFrames = 4800)
{
    const size_t channels = size_t(offsets.size());
    std::vector<float> block(blockFrames * channels);
    size_t n = 0;  // frames played so far, for the phase
    for (const Segment& segment : segments) {
        std::vector<double> amplitude(channels);
        for (size_t c = 0; c < channels; ++c)
            amplitude[c] = offsets[int(c)] < -300.0 ? 0.0 : std::pow(10.0, (segment.db + offsets[int(c)]) / 20.0);
        size_t left = size_t(std::llround(segment.seconds * rate));
        while (left > 0) {
            const size_t frames = std::min(left, blockFrames);
            for (size_t f = 0; f < frames; ++f, ++n) {
                const double s = std::sin(2.0 * M_PI * hz * double(n) / rate + startPhase);
                for (size_t c = 0; c < channels; ++c)
                    block[f * channels + c] = float(amplitude[c] * s);
            }
            push(block.data(), frames);
            left -= frames;
        }
    }
}

// Segments from (dBFS, seconds) pairs.
inline QList<Segment> segments(const QList<QPointF>& levelsAndSeconds)
{
    QList<Segment> out;
    for (const QPointF& p : levelsAndSeconds)
        out.append({p.x(), p.y()});
    return out;
}

}  // namespace tone
