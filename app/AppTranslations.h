#pragma once

#include <QLocale>

// Puts the application, the toolkit it shows and Qt's own dialogs into the language of a locale;
// English, the language of the sources, needs no catalogue.
class AppTranslations
{
public:
    // Installs the catalogues of the locale's first language that has one, replacing those a
    // previous call installed, so open windows re-label themselves. Returns whether the
    // application's catalogue was found.
    static bool install(const QLocale& locale = QLocale::system());
};
