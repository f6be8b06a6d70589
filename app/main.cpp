#include "MainWindow.h"
#include "FontFaces.h"
#include "Theme.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>

int main(int argc, char** argv)
{
    int result = 0;
    {
        QApplication app(argc, argv);
        if (FontFaces::register_face(QStringLiteral("Roboto-Regular")) < 0)
            qDebug() << "Failed to load font";
        app.setStyleSheet(QString::fromLatin1(Theme::menuStyleSheet));

        // This platform takes the window icon from the application, not from the program file.
        QIcon icon;
        icon.addFile(":/Rsc/RESSOURCES_UI/OSTREVANE_256x256.png");
        icon.addFile(":/Rsc/RESSOURCES_UI/OSTREVANE_512x512.png");
        app.setWindowIcon(icon);
        app.setDesktopFileName("ostrevane");

        auto* window = new MainWindow;
        window->show();
        result = app.exec();
        delete window;
    }
    return result;
}
