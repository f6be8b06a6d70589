#include "FontFaces.h"

#include "ToolkitLog_p.h"
#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <QWidget>

namespace {

// Face name -> application font id (negative when registration failed). GUI thread only.
QHash<QString, int>& registered_faces()
{
    static QHash<QString, int> faces;
    return faces;
}

// (face, point size) -> the resolved font, so that a label costs a lookup rather than a font match.
QHash<QPair<QString, int>, QFont>& resolved_fonts()
{
    static QHash<QPair<QString, int>, QFont> fonts;
    return fonts;
}

// Registers the face file. An embedded face stored uncompressed is handed over where it lies in the
// library: registering it by path would copy its file twice, once now and again for the first text
// drawn in it.
int add_face(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0) {
        const auto* data = reinterpret_cast<const char*>(resource.data());
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(data, resource.size()));
    }
    return QFontDatabase::addApplicationFont(path);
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
        it = faces.insert(face, add_face(face_path(face)));
    return it.value();
}

bool FontFaces::load(const QString& face)
{
    if (register_face(face) < 0) {
        qCDebug(lcOstrevane) << "Can't load font";
        return false;
    }
    return true;
}

bool FontFaces::font(const QString& face, int pointSize, QFont* out)
{
    if (!load(face))
        return false;
    // Reached only after load() succeeds, because the match by family and style needs the face
    // registered; failures therefore never enter this cache.
    auto& fonts = resolved_fonts();
    // The size is part of the key: one face at 10 and at 12 points takes two entries.
    const QPair<QString, int> key(face, pointSize);
    auto it = fonts.constFind(key);
    if (it == fonts.constEnd())
        it = fonts.insert(key, QFontDatabase::font(QStringLiteral("Roboto"), face, pointSize));
    *out = it.value();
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
