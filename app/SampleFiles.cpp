/*
 * Finds starting paths in the home folder's Videos directory, falling back to the running
 * program's own location.
 */
#include "SampleFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace SampleFiles {

namespace {
QDir videos()
{
    return QDir(QDir::home().filePath(QStringLiteral("Videos")));
}
}  // namespace

QStringList media_files()
{
    const QDir folder = videos();
    QStringList files;
    // Entries are bare names, so each is joined to the folder; a missing folder yields none.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        files.append(folder.filePath(name));
    if (files.isEmpty())
        files.append(QCoreApplication::applicationFilePath());
    return files;
}

QString media_folder()
{
    const QDir folder = videos();
    return folder.exists() ? folder.path() : QCoreApplication::applicationDirPath();
}

}  // namespace SampleFiles
