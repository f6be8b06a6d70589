#include "SharedPalettes_p.h"

#include "ApplicationLifetime_p.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <unordered_map>

namespace {

// A palette's colours are known by the serial number of its colour data: the data changes number
// with any change of a colour while an entry here holds it.
struct Key
{
    qint64 colors;
    int role;
    QRgb color;
    bool seeThrough;
    bool operator==(const Key& other) const
    {
        return colors == other.colors && role == other.role && color == other.color && seeThrough == other.seeThrough;
    }
};

struct KeyHash
{
    size_t operator()(const Key& key) const { return qHashMulti(0, key.colors, key.role, key.color, key.seeThrough); }
};

struct Entry
{
    QPalette base;  // holds the colour data, so that its serial number stays its own
    QPalette settled;
};

// The palettes hold pictures (the see-through brushes): they go with the application, not after it.
using Palettes = std::unordered_map<Key, Entry, KeyHash>;

// A tile of the colour in a picture with an alpha channel, every pixel at full alpha: drawn as the
// solid colour, but not opaque to Qt (QBrush::isOpaque). Large enough that tiling it is one step
// for a line or a button.
QBrush see_through_brush(const QColor& color)
{
    QImage tile(64, 8, QImage::Format_ARGB32_Premultiplied);
    tile.fill(color.rgb());
    // Without the flag the pixmap would drop the alpha channel its pixels do not use.
    QBrush brush(color, QPixmap::fromImage(tile, Qt::NoOpaqueDetection));
    return brush;
}

const QPalette& settled_palette(const QPalette& base, QPalette::ColorRole role, const QColor& color, bool seeThrough)
{
    Palettes& kept = for_application_lifetime<Palettes>();
    constexpr size_t palettesKept = 256;
    const Key key{base.cacheKey() >> 32, role, color.rgba(), seeThrough};
    auto it = kept.find(key);
    if (it != kept.end())
        return it->second.settled;
    if (kept.size() >= palettesKept)
        kept.clear();
    QPalette settled = base;
    settled.setBrush(QPalette::All, role, seeThrough ? see_through_brush(color) : QBrush(color, Qt::SolidPattern));
    settled.setResolveMask(~QPalette::ResolveMask(0));
    return kept.emplace(key, Entry{base, settled}).first->second.settled;
}

}  // namespace

void SharedPalettes::set_color(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    widget->setPalette(settled_palette(widget->palette(), role, color, false));
}

void SharedPalettes::set_colors(QWidget* widget, QPalette::ColorRole role1, const QColor& color1,
                                QPalette::ColorRole role2, const QColor& color2)
{
    // A copy: the second look-up may empty the table.
    const QPalette first = settled_palette(widget->palette(), role1, color1, false);
    widget->setPalette(settled_palette(first, role2, color2, false));
}

void SharedPalettes::set_background(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    widget->setAutoFillBackground(true);
    set_color(widget, role, color);
}

void SharedPalettes::set_background_see_through(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    widget->setAutoFillBackground(true);
    widget->setPalette(settled_palette(widget->palette(), role, color, true));
}
