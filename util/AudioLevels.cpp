/*
 * Measures an interleaved block one channel at a time, stepping over the other channels' samples,
 * and converts linear levels to decibels.
 */
#include "AudioLevels.h"

#include <cmath>
#include <limits>

void analyse_levels(const float* interleaved, size_t frames, int channels, ChannelLevel* out)
{
    if (!out || channels < 1)
        return;
    const size_t stride = static_cast<size_t>(channels);
    for (size_t c = 0; c < stride; ++c) {
        float peak = 0.0f;
        // Squares of a long block summed in float lose the quiet samples' share.
        double squares = 0.0;
        if (interleaved) {
            const float* sample = interleaved + c;
            for (size_t f = 0; f < frames; ++f, sample += stride) {
                // A NaN let through would turn the whole sum, and so the RMS, into NaN.
                const float magnitude = std::isnan(*sample) ? 0.0f : std::fabs(*sample);
                peak = magnitude > peak ? magnitude : peak;
                squares += double(magnitude) * magnitude;
            }
        }
        out[c].peak = peak;
        // Samples 1, 0, 0, 0 give peak 1 and RMS 0.5.
        out[c].rms = interleaved && frames > 0 ? static_cast<float>(std::sqrt(squares / double(frames))) : 0.0f;
    }
}

float level_to_db(float linear)
{
    // The negated test makes NaN take this branch too.
    if (!(linear > 0.0f))
        return -std::numeric_limits<float>::infinity();
    // 0.5 gives about -6.02 dB.
    return 20.0f * std::log10(linear);
}
