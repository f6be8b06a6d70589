#include "AppStartup.h"

#include "AppTranslations.h"
#include "FontFaces.h"
#include "Theme.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QPixmap>

void configure_application(QApplication& app)
{
    if (FontFaces::register_face(QStringLiteral("Roboto-Regular")) < 0)
        qDebug() << "Failed to load font";
    // Every face registered empties Qt's cache of loaded fonts, which then loads again the sizes
    // already measured: the other faces of the first page go in before any text is measured. A face
    // that fails still reports it where a widget asks for it.
    for (const char* face : {"Roboto-Italic", "Roboto-Bold"})
        FontFaces::register_face(QString::fromLatin1(face));
    Theme::apply(app);

    // The 256-pixel picture is plenty for a window icon and decodes in a quarter of the 512's time;
    // the desktop's launchers take the installed hicolor icons instead. Read as a pixmap, it is
    // decoded once: the first page shows the same picture, and pixmaps read from one file are shared.
    app.setWindowIcon(QIcon(QPixmap(QStringLiteral(":/Rsc/RESSOURCES_UI/OSTREVANE_256x256.png"))));
    app.setDesktopFileName(QStringLiteral("ostrevane"));
    // The user's language, as LANG and LANGUAGE choose it; English where no catalogue exists.
    AppTranslations::install(QLocale::system());
}
