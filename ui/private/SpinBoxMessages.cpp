/*
 * Formats numbers given as doubles into one debug line, converting each to the type its
 * placeholder names.
 */
#include "SpinBoxMessages_p.h"

#include "ToolkitLog_p.h"
#include <QString>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A float-to-integer conversion outside the target's range is undefined; a log line must not be.
template <typename Integer>
Integer truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    // The largest 64-bit integer rounds up as a double, so equality must be caught here too. For a
    // 32-bit int, 3e9 gives 2147483647.
    if (value >= static_cast<double>(std::numeric_limits<Integer>::max()))
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value);
}

}  // namespace

// Only %ld, %d and %f are replaced, in order: "%d < %f" with 7.9 and 10 gives "7 < 10.000000".
// Missing values print as 0 and surplus ones are ignored.
void SpinBoxMessages::write(const char* format, std::initializer_list<double> values)
{
    QString line;
    auto next = values.begin();
    const auto take = [&] { return next != values.end() ? *next++ : 0.0; };
    for (const char* c = format; *c; ++c) {
        if (std::strncmp(c, "%ld", 3) == 0) {
            line += QString::asprintf("%ld", truncated<long>(take()));
            c += 2;
        } else if (std::strncmp(c, "%d", 2) == 0) {
            line += QString::asprintf("%d", truncated<int>(take()));
            c += 1;
        } else if (std::strncmp(c, "%f", 2) == 0) {
            line += QString::asprintf("%f", take());
            c += 1;
        } else {
            line += QLatin1Char(*c);
        }
    }
    // Passed as an argument, so a percent sign left in the line is not read as a format.
    qCDebug(lcOstrevane, "%s", qUtf8Printable(line));
}
