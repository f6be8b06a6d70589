// A program that knows the toolkit only through its installed package.
#include <ExprEngine.h>
#include <ViewLabel.h>

#include <QApplication>
#include <QFontInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ViewLabel label(nullptr, QRect(0, 0, 300, 40), QStringLiteral("Ostrevane"), 9);
    const QFontInfo info(label.font());
    std::printf("%s %s %d\n", qPrintable(info.family()), qPrintable(info.styleName()), info.pointSize());
    const bool ok = info.family() == QLatin1String("Roboto") && info.pointSize() == 20
                    && !info.italic() && info.weight() == QFont::Normal
                    && expr_compute("1920/2", nullptr) == 960.0;
    return ok ? 0 : 1;
}
