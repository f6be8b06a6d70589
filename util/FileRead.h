#pragma once

/// \file
/// Whole-file reading on an open stream, failures thrown as std::runtime_error.

#include "OstrevaneToolkitExport.h"

#include <cstdint>
#include <cstdio>

// Whole-file reading on a stream the caller opened for reading (and closes). A whole file is read
// by asking its size, then reading that many bytes from offset 0. Unlike the widgets, these report
// every failure by throwing std::runtime_error whose message names the failed step and its numbers.

// Only regular files are read: a directory, pipe, socket or device is refused with its path and
// the reason. Every message carries the system's reason for the failure.

/// Size of the file in bytes; the stream is left at the end of the file. A file the system reports
/// as empty (as /proc files are) is read to its end to learn its size.
OSTREVANE_TOOLKIT_EXPORT uint64_t get_file_size(FILE* file);

/// Fills buffer (at least length bytes) with exactly length bytes read from offset, counted from
/// the start of the file. Always seeks first, so it does not depend on where the stream stands.
OSTREVANE_TOOLKIT_EXPORT void read_file_block(FILE* file, void* buffer, uint64_t offset, uint32_t length);
