#pragma once

#include "LevelBallistics.h"

class LevelBallisticsPrivate
{
public:
    explicit LevelBallisticsPrivate(const LevelBallistics::Settings& settings);

    // The level of the loudest finite sample: no measured peak but infinity is above it.
    static float default_ceiling();

    LevelBallistics::Settings config;
    float bar;
    float marker;
    float ceiling;
    float heldSeconds = 0.0f;  // since the marker last rose
    bool clip = false;
};
