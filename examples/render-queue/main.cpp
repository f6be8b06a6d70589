// Render queue: a small program built on the Ostrevane toolkit alone.
#include "RenderQueue.h"

#include <OstrevaneVersion.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(OSTREVANE_VERSION_STRING));
    RenderQueue window(QApplication::arguments().mid(1));
    window.show();
    return app.exec();
}
