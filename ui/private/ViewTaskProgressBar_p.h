#pragma once

#include <QSize>
#include <cstdint>

class ViewLabel;
class ViewProgress;

/// The state of a ViewTaskProgressBar: its two children and what they show.
class ViewTaskProgressBarPrivate
{
public:
    /// The percentage caption, label type 4, centred.
    ViewLabel* caption = nullptr;
    /// The bar under the caption.
    ViewProgress* bar = nullptr;
    /// The percentage shown, 0 to 100.
    uint32_t percent = 0;
    /// The size the constructor was given.
    QSize builtSize;
};
