/*
 * Loads the application's catalogue from the resources through one remembered translator, after
 * passing the locale on to the toolkit.
 */
#include "AppTranslations.h"

#include "ToolkitTranslations.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace {
QPointer<QTranslator> appTranslator;
}  // namespace

bool AppTranslations::install(const QLocale& locale)
{
    if (!QCoreApplication::instance())
        return false;
    ToolkitTranslations::install(locale);
    // The previous catalogue goes before the load is tried, so a locale without one shows the
    // source texts.
    if (appTranslator) {
        QCoreApplication::removeTranslator(appTranslator);
        delete appTranslator;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("ostrevane"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    appTranslator = translator;
    return true;
}
