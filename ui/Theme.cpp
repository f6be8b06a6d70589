#include "Theme.h"

#include <QWidget>

namespace Theme {

void set_palette_color(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, role, QBrush(color, Qt::SolidPattern));
    widget->setPalette(palette);
}

void set_background(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    widget->setAutoFillBackground(true);
    set_palette_color(widget, role, color);
}

}  // namespace Theme
