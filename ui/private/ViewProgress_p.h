#pragma once

/// The state of a ViewProgress.
class ViewProgressPrivate
{
public:
    /// Filled share of the width; not clamped.
    float fraction = 0.0f;
};
