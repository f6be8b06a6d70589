/*
 * Holds the parts of the dialog frame that need no template: background, buttons, their placing
 * and the DPI check, which relies on native_window to find the window.
 */
#include "DialogFrame_p.h"

#include "Theme.h"
#include "ViewBtnText.h"
#include "WindowDpi_p.h"

#include <QWidget>

namespace DialogFrame {

void apply_background(QWidget* dialog)
{
    Theme::set_background(dialog, QPalette::Window, Theme::window_background());
}

ViewBtnText* create_button(QWidget* dialog, const QString& text)
{
    auto* button = new ViewBtnText(dialog, QRect(0, 0, 100, 25), text);
    button->set_default_colors();
    return button;
}

// In a 500 x 120 dialog, two 100 x 25 buttons land at x 390 and 285, both at y 85, and 280 is
// returned.
int place_right_row(const QList<QWidget*>& buttons, int width, int height)
{
    int x = width - edgeMargin;
    for (QWidget* button : buttons) {
        const int w = button->width();
        const int h = button->height();
        x -= w;
        button->setGeometry(x, height - h - edgeMargin, w, h);
        x -= buttonSpacing;
    }
    return x;
}

QWindow* native_window(const QWidget* dialog)
{
    if (QWindow* window = dialog->windowHandle())
        return window;
    if (QWidget* nativeParent = dialog->nativeParentWidget())
        return nativeParent->windowHandle();
    return nullptr;
}

void update_hi_dpi(const QWidget* dialog, bool* hiDpi)
{
    const QWindow* window = native_window(dialog);
    if (!window) {
        qCDebug(lcOstrevane) << "Can't find window for dialog";
        return;
    }
    // Exactly 96 is not dense, and neither is a window without a screen, which gives 0.
    const bool dense = WindowDpi::dots_per_inch(window) > WindowDpi::standardDpi;
    if (*hiDpi != dense)
        *hiDpi = dense;
}

}  // namespace DialogFrame
