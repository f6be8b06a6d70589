// Linked into the README's program: once its window is up, grabs it and ends the program with 0 when
// it has the toolkit's look (dark background, white text, the button's own background), else 1.
#include <Theme.h>
#include <ViewBtnText.h>
#include <ViewLabel.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

bool fail(const char* what)
{
    std::fprintf(stderr, "README program: %s\n", what);
    return false;
}

bool has_white_text(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.red() > 240 && c.green() > 240 && c.blue() > 240)
                return true;
    return false;
}

bool looks_right(QWidget* window)
{
    const QImage image = window->grab().toImage();
    // A corner that no widget covers.
    if (image.pixelColor(image.width() - 3, image.height() - 3) != Theme::window_background())
        return fail("the window background is not the theme's");
    const auto* button = window->findChild<ViewBtnText*>();
    if (!button)
        return fail("no text button");
    if (image.pixelColor(button->geometry().topLeft() + QPoint(3, 3)) != Theme::panel())
        return fail("the button has no background of its own");
    bool titled = false;
    for (const ViewLabel* label : window->findChildren<ViewLabel*>())
        if (label != button && has_white_text(image.copy(label->geometry())))
            titled = true;
    if (!titled)
        return fail("no label shows white text");
    return true;
}

void probe()
{
    QTimer::singleShot(300, [] {
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !window)
                window = w;
        QCoreApplication::exit(window && looks_right(window) ? 0 : 1);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(probe)
