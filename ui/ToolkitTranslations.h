#pragma once

#include "OstrevaneToolkitExport.h"

#include <QLocale>

// Puts the toolkit's own words (button texts, menu actions, tooltips, accessible names) and Qt's
// (stock dialogs, context menus) into the language of a locale. The toolkit's catalogues are
// embedded in the library; Qt's come from its translations folder. English needs no catalogue.
/// Installs the toolkit's and Qt's catalogues for a language on the application.
class OSTREVANE_TOOLKIT_EXPORT ToolkitTranslations
{
public:
    /// Installs the toolkit's and Qt's catalogues for the locale's languages on the application,
    /// replacing those a previous call installed, so the widgets re-label themselves. Returns whether
    /// a toolkit catalogue was found for that locale; without one the toolkit speaks English.
    /// Needs an existing QCoreApplication; returns false without one.
    static bool install(const QLocale& locale = QLocale::system());
};
