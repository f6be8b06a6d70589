/*
 * Turns a window's screen settings into one rounded DPI figure, 0 when there is no screen.
 */
#include "WindowDpi_p.h"

#include <QScreen>
#include <QWindow>
#include <QtMath>

namespace WindowDpi {

int dots_per_inch(const QWindow* window)
{
    if (!window || !window->screen())
        return 0;
    return qRound(window->screen()->logicalDotsPerInch() * window->devicePixelRatio());
}

}  // namespace WindowDpi
