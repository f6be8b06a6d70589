#pragma once

/// \file
/// Range values written one at a time and applied once they are ordered.

#include <optional>

/// Which of the three range values a write is for.
enum class RangeField { Minimum, Maximum, Default };

// Minimum, maximum and default written one at a time, in any order, as a form loader does: the
// three are held while they do not make sense together and handed out once they are ordered.
// Until then the widget keeps its last accepted range, and the intermediate states log nothing.
template <typename T>
/// Holds a range written value by value until it is ordered (minimum, default, maximum).
class RangeRequest
{
public:
    /// A range: minimum, maximum and default.
    struct Values
    {
        /// Lowest value.
        T minimum;
        /// Highest value.
        T maximum;
        /// Value a reset returns to.
        T defaultValue;
        /// True when all three values are equal.
        bool operator==(const Values& other) const
        {
            return minimum == other.minimum && maximum == other.maximum && defaultValue == other.defaultValue;
        }
    };

    /// The value of values named by which.
    static T& field(Values& values, RangeField which)
    {
        return which == RangeField::Minimum ? values.minimum
               : which == RangeField::Maximum ? values.maximum
                                              : values.defaultValue;
    }

    /// What a reader sees: the held request while there is one, otherwise the applied range.
    Values shown(const Values& applied) const { return held ? *held : applied; }

    /// Records one write; returns the three values to apply once they are ordered and differ from
    /// the applied ones. Written as "not ordered" so that a NaN is held rather than applied.
    std::optional<Values> write(const Values& applied, Values request)
    {
        if (!(request.minimum <= request.defaultValue && request.defaultValue <= request.maximum)) {
            held = request;
            return std::nullopt;
        }
        held.reset();
        if (request == applied)
            return std::nullopt;
        return request;
    }

    /// One of the three values a reader sees.
    T shown(const Values& applied, RangeField which) const
    {
        Values values = shown(applied);
        return field(values, which);
    }

    /// One of the three written on top of what a reader sees.
    std::optional<Values> write(const Values& applied, RangeField which, T value)
    {
        Values request = shown(applied);
        field(request, which) = value;
        return write(applied, request);
    }

private:
    std::optional<Values> held;
};
