#pragma once

#include "LoudnessMeter.h"

#include <ebur128.h>

#include <vector>

// The measurement itself is libebur128's; this holds its state and what is needed to make it again.
class LoudnessMeterPrivate
{
public:
    LoudnessMeterPrivate(const std::vector<LoudnessMeter::Channel>& channelMap, double sampleRate, bool fromCount,
                         int requestedChannels);
    ~LoudnessMeterPrivate();
    LoudnessMeterPrivate(const LoudnessMeterPrivate&) = delete;
    LoudnessMeterPrivate& operator=(const LoudnessMeterPrivate&) = delete;

    // A fresh state for the map and rate; null when libebur128 cannot make one.
    void start();
    // The block with every NaN and infinity replaced by the largest finite level, or the block itself.
    const float* finite_block(const float* interleaved, size_t frames);
    // One of libebur128's loudness calls; silence is -HUGE_VAL there, and so is anything it cannot tell.
    double measure(int (*get)(ebur128_state*, double*)) const;

    std::vector<LoudnessMeter::Channel> map;  // empty when refused
    unsigned long rate = 0;                   // Hz; 0 when refused
    ebur128_state* state = nullptr;
    std::vector<float> scratch;  // for blocks that hold non-finite samples
};
