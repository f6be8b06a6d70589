// A program that knows the toolkit only through its installed package.
// Both include forms work: the bare header name and the "ostrevane/" folder.
#include <ExprEngine.h>
#include <OstrevaneVersion.h>
#include <ostrevane/ViewLabel.h>

#include <QApplication>
#include <QFontInfo>
#include <cstdio>

static_assert(OSTREVANE_VERSION_CHECK(1, 1, 0), "the toolkit is at least 1.1.0");
static_assert(!OSTREVANE_VERSION_CHECK(OSTREVANE_VERSION_MAJOR, OSTREVANE_VERSION_MINOR, OSTREVANE_VERSION_PATCH + 1),
              "the next patch release is newer");

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ViewLabel label(nullptr, QRect(0, 0, 300, 40), QStringLiteral("Ostrevane"), 9);
    const QFontInfo info(label.font());
    std::printf("Ostrevane %s: %s %s %d\n", OSTREVANE_VERSION_STRING, qPrintable(info.family()),
                qPrintable(info.styleName()), info.pointSize());
    const bool ok = info.family() == QLatin1String("Roboto") && info.pointSize() == 20
                    && !info.italic() && info.weight() == QFont::Normal
                    && expr_compute("1920/2", nullptr) == 960.0;
    return ok ? 0 : 1;
}
