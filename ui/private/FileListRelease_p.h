#pragma once

#include "FileListEntry.h"

#include <cstddef>
#include <memory>
#include <vector>

// Entries dropped from a file list in their thousands (Clear All on an image sequence) are freed on a
// thread of their own, so that the list answers at once whatever it held and the freeing runs beside
// the GUI thread; a few are freed on the spot. The thread ends, its work done, with the application
// object. Called from the GUI thread.
namespace FileListRelease {

void later(std::vector<std::unique_ptr<FileListEntry>> dropped);
// Entries handed over and not freed yet.
size_t pending_entries();

}  // namespace FileListRelease
