#pragma once

#include <QSize>
#include <cstdint>

/// The state of a ViewTaskProgressBar. The caption and the bar are painted by the widget itself:
/// a child label and bar would triple what each one costs to make, show and keep.
class ViewTaskProgressBarPrivate
{
public:
    /// The percentage shown, 0 to 100.
    uint32_t percent = 0;
    /// The size the constructor was given.
    QSize builtSize;
};
