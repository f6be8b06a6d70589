// 64-bit file offsets also on 32-bit builds: must come before any system header.
#ifndef _FILE_OFFSET_BITS
#define _FILE_OFFSET_BITS 64
#endif

#include "FileRead.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

// ". Error : 5. Input/output error": why a system call failed, in the words of the size query.
std::string reason(int error)
{
    std::ostringstream text;
    text << ". Error : " << error << ". " << std::strerror(error);
    return text.str();
}

// The path the stream was opened on, as the system names it, for messages.
std::string stream_path(int descriptor)
{
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char target[PATH_MAX];
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0)
        return "file descriptor " + std::to_string(descriptor);
    return std::string(target, static_cast<size_t>(length));
}

// Directories, pipes, sockets and devices have no size to read up to: a directory seeks to a huge
// end, a pipe cannot seek at all. Streams without a descriptor (memory, cookies) are not checked.
void refuse_non_regular(FILE* file)
{
    const int descriptor = fileno(file);
    if (descriptor < 0)
        return;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        fail("Can't read file status : ", stream_path(descriptor), reason(error));
    }
    if (S_ISREG(status.st_mode))
        return;
    const bool directory = S_ISDIR(status.st_mode);
    fail("Not a regular file : ", stream_path(descriptor), reason(directory ? EISDIR : ESPIPE));
}

// Files that the system reports as empty may still have content (/proc, /sys): their size is what
// reading to the end gives. The stream is left at the end, as for any other file.
uint64_t size_by_reading(FILE* file)
{
    char chunk[4096];
    uint64_t total = 0;
    size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        total += count;
    if (std::ferror(file)) {
        const int error = errno;
        fail("Can't get file size : read to the end failed after ", total, " bytes", reason(error));
    }
    return total;
}

}  // namespace

uint64_t get_file_size(FILE* file)
{
    refuse_non_regular(file);
    const int seekResult = fseeko(file, 0, SEEK_END);
    if (seekResult != 0) {
        const int error = errno;
        fail("Seek to end of file error (return != 0) : ", seekResult, reason(error));
    }

    const int64_t position = ftello(file);
    if (position < 0) {
        const int error = errno;  // before rewind, which may change it
        rewind(file);
        fail("Can't get file size : Ftell return ", position, reason(error));
    }
    if (position == 0 && fileno(file) >= 0)
        return size_by_reading(file);
    return static_cast<uint64_t>(position);
}

void read_file_block(FILE* file, void* buffer, uint64_t offset, uint32_t length)
{
    constexpr int64_t largestOffset = std::numeric_limits<int64_t>::max();
    // Checked before the conversion to off_t, which would turn such an offset negative.
    if (offset > static_cast<uint64_t>(largestOffset))
        fail("Seek from start error (offset > INT64_MAX) : ", offset, ". INT64_MAX : ", largestOffset, ". ");

    refuse_non_regular(file);
    const int seekResult = fseeko(file, static_cast<off_t>(offset), SEEK_SET);
    if (seekResult != 0) {
        const int error = errno;
        fail("Seek from start error (return != 0) : ", seekResult, ". Offset from start : ", offset, reason(error));
    }

    errno = 0;
    const size_t bytesRead = std::fread(buffer, 1, length, file);
    if (bytesRead != length) {
        const int error = errno;
        const bool readError = std::ferror(file) != 0;
        std::cout << "Nb bytes read request : " << length << ". Nb bytes read : " << bytesRead << std::endl;
        if (readError)
            fail("File read error", reason(error));
        fail("File read error : end of file after ", offset + bytesRead, " bytes");
    }
}
