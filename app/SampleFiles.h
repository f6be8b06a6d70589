#pragma once

#include <QString>
#include <QStringList>

// What the gallery's file widgets start with: the user's own media files (~/Videos) where there are
// any, else the program's own file and folder, so that they always show a real path.
namespace SampleFiles {

// The media files in ~/Videos, sorted by name; the program's file when there are none.
QStringList media_files();

// ~/Videos when it exists, else the program's folder.
QString media_folder();

}  // namespace SampleFiles
