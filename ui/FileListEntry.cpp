/*
 * Builds list entries from a path and a random UUID.
 */
#include "FileListEntry.h"

#include <QUuid>

std::unique_ptr<FileListEntry> FileListEntry::for_path(const QString& path)
{
    auto entry = std::make_unique<FileListEntry>();
    entry->text = path;
    // Not derived from the path, so one path added twice gives two identifiers.
    entry->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return entry;
}
