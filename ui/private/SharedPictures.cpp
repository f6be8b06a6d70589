#include "SharedPictures_p.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QHash<QString, QPixmap>& pictures()
{
    static QHash<QString, QPixmap> loaded;
    return loaded;
}

// Pixmaps go with the application object, not after it.
void forget_pictures()
{
    pictures().clear();
}

}  // namespace

QPixmap SharedPictures::load(const QString& path)
{
    QHash<QString, QPixmap>& loaded = pictures();
    const auto found = loaded.constFind(path);
    if (found != loaded.constEnd())
        return *found;
    if (loaded.isEmpty())
        qAddPostRoutine(forget_pictures);
    QPixmap picture;
    picture.load(path);
    loaded.insert(path, picture);
    return picture;
}
