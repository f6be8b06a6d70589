#include "Theme.h"

#include <QHash>
#include <QWidget>

namespace Theme {

void set_palette_color(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, role, QBrush(color, Qt::SolidPattern));
    widget->setPalette(palette);
}

const QPalette& shared_palette(QPalette::ColorRole role, const QColor& color)
{
    static QHash<QPair<int, QRgb>, QPalette> palettes;
    const QPair<int, QRgb> key(role, color.rgba());
    auto it = palettes.find(key);
    if (it == palettes.end()) {
        QPalette palette;
        palette.setBrush(QPalette::All, role, QBrush(color, Qt::SolidPattern));
        it = palettes.insert(key, palette);
    }
    return it.value();
}

void set_background(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    widget->setAutoFillBackground(true);
    set_palette_color(widget, role, color);
}

}  // namespace Theme
