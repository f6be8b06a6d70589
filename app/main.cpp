#include "AppStartup.h"
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    int result = 0;
    {
        QApplication app(argc, argv);
        configure_application(app);
        auto* window = new MainWindow;
        window->show();
        result = app.exec();
        // The window goes before the application object.
        delete window;
    }
    return result;
}
