#include "FontFaces.h"

#include <QDebug>
#include <QFontDatabase>
#include <QHash>
#include <QWidget>

namespace {

// Face name -> application font id (negative when registration failed). GUI thread only.
QHash<QString, int>& registered_faces()
{
    static QHash<QString, int> faces;
    return faces;
}

}  // namespace

QString FontFaces::face_path(const QString& face)
{
    return QStringLiteral(":/Rsc/RESSOURCES_UI/Roboto/") + face + QStringLiteral(".ttf");
}

int FontFaces::register_face(const QString& face)
{
    auto& faces = registered_faces();
    auto it = faces.constFind(face);
    if (it == faces.constEnd())
        it = faces.insert(face, QFontDatabase::addApplicationFont(face_path(face)));
    return it.value();
}

bool FontFaces::load(const QString& face)
{
    if (register_face(face) < 0) {
        qDebug() << "Can't load font";
        return false;
    }
    return true;
}

bool FontFaces::font(const QString& face, int pointSize, QFont* out)
{
    if (!load(face))
        return false;
    *out = QFontDatabase::font(QStringLiteral("Roboto"), face, pointSize);
    return true;
}

bool FontFaces::apply(QWidget* widget, const QString& face, int pointSize)
{
    QFont font;
    if (!FontFaces::font(face, pointSize, &font))
        return false;
    widget->setFont(font);
    return true;
}
