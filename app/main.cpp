#include "AppStartup.h"
#include "ContentPanel.h"
#include "GalleryTour.h"
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    int result = 0;
    {
        QApplication app(argc, argv);
        configure_application(app);
        auto* window = new MainWindow;
        // Lets the screenshot script open the gallery on each of its pages in turn.
        if (const int page = qEnvironmentVariableIntValue("OSTREVANE_START_PAGE"); page > 0)
            window->contentPanel->show_page(page);
        window->show();
        // Scripted runs without an input driver walk the gallery by themselves (GalleryTour.h).
        GalleryTour::from_environment(window);
        result = app.exec();
        // The window goes before the application object; what it handed to deleteLater() (the About
        // box) is deleted now, as the event loop that would have done it has ended.
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}
