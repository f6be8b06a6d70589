#pragma once

#include "LevelBallistics.h"

class LevelBallisticsPrivate
{
public:
    explicit LevelBallisticsPrivate(const LevelBallistics::Settings& settings);

    LevelBallistics::Settings config;
    float bar;
    float marker;
    float heldSeconds = 0.0f;  // since the marker last rose
    bool clip = false;
};
