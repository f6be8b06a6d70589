#pragma once

#include "OstrevaneToolkitExport.h"

#include <QString>
#include <memory>

// One file of a ViewDragAndDropFilesList: the path it shows and an identifier unique in the list.
/// One file of a ViewDragAndDropFilesList: its path and an identifier unique in the list.
class OSTREVANE_TOOLKIT_EXPORT FileListEntry
{
public:
    /// The text the row shows.
    QString text;
    /// Identifies the entry's row in the list.
    QString uuid;
    /// Whether the entry is selected.
    /// Kept with the entry, not with a row: the list reuses its rows for whichever entries are in view.
    bool selected = false;

    /// An entry for the path with a fresh identifier.
    static std::unique_ptr<FileListEntry> for_path(const QString& path);
};
