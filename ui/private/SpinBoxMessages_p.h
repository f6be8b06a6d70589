#pragma once

#include <initializer_list>

// The configuration errors one spin box class writes to the debug log, in its own words.
struct SpinBoxMessages
{
    const char* minAboveMax;     // minimum, maximum
    const char* defaultOutside;  // default, minimum, maximum
    const char* setValue;        // refused value, minimum, maximum
    const char* defaultFailed;   // printf-style with the default, or a prefix streamed before it
    const char* tooltipLine;     // written before an error tooltip is shown; null for none

    // Writes a printf-style format; each placeholder receives the next value converted to its own
    // type: "%d" and "%ld" truncate toward zero (saturating at the type's limits, NaN as 0), "%f"
    // keeps the fraction.
    static void write(const char* format, std::initializer_list<double> values);
};
