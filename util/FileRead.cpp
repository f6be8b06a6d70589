// 64-bit file offsets also on 32-bit builds: must come before any system header.
#ifndef _FILE_OFFSET_BITS
#define _FILE_OFFSET_BITS 64
#endif

#include "FileRead.h"

#include <sys/types.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

static_assert(std::numeric_limits<off_t>::max() >= std::numeric_limits<int64_t>::max(),
              "fseeko/ftello need a 64-bit off_t");

namespace {

template <typename... Parts>
[[noreturn]] void fail(const Parts&... parts)
{
    std::ostringstream message;
    (message << ... << parts);
    throw std::runtime_error(message.str());
}

}  // namespace

uint64_t get_file_size(FILE* file)
{
    const int seekResult = fseeko(file, 0, SEEK_END);
    if (seekResult != 0)
        fail("Seek to end of file error (return != 0) : ", seekResult, ". ");

    const int64_t position = ftello(file);
    if (position < 0) {
        const int error = errno;  // before rewind, which may change it
        rewind(file);
        fail("Can't get file size : Ftell return ", position, ". Error : ", error, ". ", std::strerror(error));
    }
    return static_cast<uint64_t>(position);
}

void read_file_block(FILE* file, void* buffer, uint64_t offset, uint32_t length)
{
    constexpr int64_t largestOffset = std::numeric_limits<int64_t>::max();
    // Checked before the conversion to off_t, which would turn such an offset negative.
    if (offset > static_cast<uint64_t>(largestOffset))
        fail("Seek from start error (offset > INT64_MAX) : ", offset, ". INT64_MAX : ", largestOffset, ". ");

    const int seekResult = fseeko(file, static_cast<off_t>(offset), SEEK_SET);
    if (seekResult != 0)
        fail("Seek from start error (return != 0) : ", seekResult, ". Offset from start : ", offset, ". ");

    const size_t bytesRead = std::fread(buffer, 1, length, file);
    if (bytesRead != length) {
        std::cout << "Nb bytes read request : " << length << ". Nb bytes read : " << bytesRead << std::endl;
        fail("File read error");
    }
}
