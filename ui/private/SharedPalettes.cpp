#include "SharedPalettes_p.h"

#include <QHash>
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
    bool operator==(const Key& other) const { return colors == other.colors && role == other.role && color == other.color; }
};

struct KeyHash
{
    size_t operator()(const Key& key) const { return qHashMulti(0, key.colors, key.role, key.color); }
};

struct Entry
{
    QPalette base;  // holds the colour data, so that its serial number stays its own
    QPalette settled;
};

const QPalette& settled_palette(const QPalette& base, QPalette::ColorRole role, const QColor& color)
{
    static std::unordered_map<Key, Entry, KeyHash> palettes;
    constexpr size_t palettesKept = 256;
    const Key key{base.cacheKey() >> 32, role, color.rgba()};
    auto it = palettes.find(key);
    if (it != palettes.end())
        return it->second.settled;
    if (palettes.size() >= palettesKept)
        palettes.clear();
    QPalette settled = base;
    settled.setBrush(QPalette::All, role, QBrush(color, Qt::SolidPattern));
    settled.setResolveMask(~QPalette::ResolveMask(0));
    return palettes.emplace(key, Entry{base, settled}).first->second.settled;
}

}  // namespace

void SharedPalettes::set_color(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    widget->setPalette(settled_palette(widget->palette(), role, color));
}

void SharedPalettes::set_background(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    widget->setAutoFillBackground(true);
    set_color(widget, role, color);
}
