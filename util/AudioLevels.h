#pragma once

/// \file
/// Peak and RMS levels of blocks of audio samples.

#include "OstrevaneToolkitExport.h"

#include <cstddef>

// Levels of a block of audio samples, for meters. Samples are floats at full scale 1.0.

/// Peak and RMS of one channel of a block, as linear magnitudes.
struct ChannelLevel
{
    float peak = 0;  ///< largest sample magnitude, linear
    /// Root mean square of the samples, linear.
    float rms = 0;
};

/// Peak (largest magnitude) and RMS of each channel of `frames` interleaved frames of `channels`
/// samples; `out` has room for `channels` entries. NaN samples count as 0, infinities as their
/// magnitude; zero frames (or no samples at all) give zeros. Nothing is written for a channel count
/// below 1 or a null `out`.
OSTREVANE_TOOLKIT_EXPORT void analyse_levels(const float* interleaved, size_t frames, int channels, ChannelLevel* out);

/// 20·log10(linear); -infinity for 0, negative or NaN input.
OSTREVANE_TOOLKIT_EXPORT float level_to_db(float linear);
