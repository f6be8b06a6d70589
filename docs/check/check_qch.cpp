// Opens the built Qt Help file as Qt Creator and Qt Assistant do and checks that it has its own
// namespace, a component to filter on and a page for every Designer widget of the toolkit.
// Usage: check_qch <file.qch> <expected namespace>
#include <ToolkitWidgets.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpFilterEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: check_qch <file.qch> <namespace>\n");
        return 2;
    }
    const QString qch = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString wanted = QString::fromLocal8Bit(argv[2]);
    const QString ns = QHelpEngineCore::namespaceName(qch);
    if (ns != wanted) {
        std::fprintf(stderr, "check_qch: namespace '%s', expected '%s'\n", qPrintable(ns), qPrintable(wanted));
        return 1;
    }
    QTemporaryDir scratch;
    QHelpEngineCore engine(scratch.filePath(QStringLiteral("collection.qhc")));
    engine.setReadOnly(false);  // read-only by default, which registers nothing
    if (!engine.setupData() || !engine.registerDocumentation(qch)) {
        std::fprintf(stderr, "check_qch: cannot register %s: %s\n", qPrintable(qch), qPrintable(engine.error()));
        return 1;
    }
    // Qt 6's help filters choose documentation by component: the reference's virtual folder.
    if (!engine.filterEngine()->availableComponents().contains(QStringLiteral("ostrevane-toolkit"))) {
        std::fprintf(stderr, "check_qch: no component ostrevane-toolkit to filter on\n");
        return 1;
    }
    QStringList pages;
    for (const QUrl& url : engine.files(ns, QString(), QStringLiteral("html")))
        pages.append(url.fileName());
    int missing = 0;
    for (const ToolkitWidgets::Entry& entry : ToolkitWidgets::entries()) {
        // Doxygen doubles an underscore in a page name (View_SimpleImage: classView__SimpleImage).
        QString page = QStringLiteral("class%1.html").arg(QLatin1String(entry.className));
        page.replace(QLatin1Char('_'), QStringLiteral("__"));
        if (!pages.contains(page)) {
            std::fprintf(stderr, "check_qch: no page %s\n", qPrintable(page));
            ++missing;
        }
    }
    std::printf("check_qch: %s, %lld pages, every widget class listed\n", qPrintable(ns), static_cast<long long>(pages.size()));
    return missing == 0 ? 0 : 1;
}
