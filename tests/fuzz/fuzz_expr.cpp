// Any bytes given to the expression engine must come back as a value or a clean error.
#include "ExprEngine.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The engine reads up to the first NUL, as it would from a C string.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const long length = static_cast<long>(std::strlen(text.c_str()));

    int position = -2;
    const double value = expr_compute(text.c_str(), &position);

    // 0 on success, -1 when memory ran out, else a byte position within the text (1 for empty text).
    if (position < -1 || position > (length > 0 ? length : 1))
        std::abort();
    if (position != 0 && !std::isnan(value))
        std::abort();

    // Nothing survives a call: the same text gives the same answer.
    int again = -2;
    const double second = expr_compute(text.c_str(), &again);
    if (again != position || std::memcmp(&second, &value, sizeof value) != 0)
        std::abort();
    return 0;
}
