// Timecode calculator: a small program built on the Ostrevane toolkit alone.
#include "TimecodeCalculator.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TimecodeCalculator window;
    window.show();
    return app.exec();
}
