#include "AppStartup.h"

#include "FontFaces.h"
#include "Theme.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>

void configure_application(QApplication& app)
{
    if (FontFaces::register_face(QStringLiteral("Roboto-Regular")) < 0)
        qDebug() << "Failed to load font";
    app.setStyleSheet(QString::fromLatin1(Theme::menuStyleSheet));

    QIcon icon;
    icon.addFile(QStringLiteral(":/Rsc/RESSOURCES_UI/OSTREVANE_256x256.png"));
    icon.addFile(QStringLiteral(":/Rsc/RESSOURCES_UI/OSTREVANE_512x512.png"));
    app.setWindowIcon(icon);
    app.setDesktopFileName(QStringLiteral("ostrevane"));
}
