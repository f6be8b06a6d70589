#pragma once

#include "FileListEntry.h"

#include <cstddef>
#include <memory>
#include <vector>

// Entries dropped from a file list in their thousands (Clear All on an image sequence) are freed a
// slice at a time while the event loop is idle, so that the list answers at once whatever it held;
// a few are freed on the spot. What is left goes with the application object. GUI thread only.
namespace FileListRelease {

void later(std::vector<std::unique_ptr<FileListEntry>> dropped);
// Entries handed over and not freed yet (null slots included).
size_t pending_entries();

}  // namespace FileListRelease
