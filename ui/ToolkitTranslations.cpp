#include "ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The translators the last call installed; the application owns them.
QPointer<QTranslator> toolkitTranslator;
QPointer<QTranslator> qtTranslator;

void remove_installed(QPointer<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// Installs the catalogue "<name>_<language>.qm" of the first of the locale's languages that has
// one; returns the installed translator, or null when none was found.
QTranslator* install_catalogue(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace

bool ToolkitTranslations::install(const QLocale& locale)
{
    if (!QCoreApplication::instance())
        return false;
    remove_installed(qtTranslator);
    remove_installed(toolkitTranslator);
    qtTranslator = install_catalogue(locale, QStringLiteral("qtbase"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    toolkitTranslator = install_catalogue(locale, QStringLiteral("ostrevane-toolkit"), QStringLiteral(":/i18n"));
    return toolkitTranslator != nullptr;
}
