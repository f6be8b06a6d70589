// Settings form: a Qt Designer form mixing stock Qt widgets and Ostrevane widgets in Qt layouts.
#include "SettingsForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SettingsForm form;
    form.show();
    return app.exec();
}
