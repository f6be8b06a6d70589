/*
 * Fills a path-to-picture table on demand and keeps it for the application's lifetime.
 */
#include "SharedPictures_p.h"

#include "ApplicationLifetime_p.h"

#include <QHash>

namespace {

struct Pictures
{
    QHash<QString, QPixmap> byPath;
};

}  // namespace

QPixmap SharedPictures::load(const QString& path)
{
    QHash<QString, QPixmap>& loaded = for_application_lifetime<Pictures>().byPath;
    const auto found = loaded.constFind(path);
    if (found != loaded.constEnd())
        return *found;
    QPixmap picture;
    picture.load(path);
    // Stored even when loading failed, so a bad path is not read again.
    loaded.insert(path, picture);
    return picture;
}
