#include "Theme.h"

#include "FontFaces.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

namespace Theme {

namespace {
const QColor disabledText(128, 128, 128);
}  // namespace

QPalette palette()
{
    QPalette result;
    const auto set = [&result](QPalette::ColorRole role, const QColor& colour) {
        result.setColor(QPalette::All, role, colour);
    };
    set(QPalette::Window, window_background());
    set(QPalette::WindowText, text());
    set(QPalette::Base, panel());
    set(QPalette::AlternateBase, row_odd());
    set(QPalette::Text, text());
    set(QPalette::PlaceholderText, text_unselected_tab());
    set(QPalette::Button, panel());
    set(QPalette::ButtonText, text());
    set(QPalette::BrightText, text());
    set(QPalette::Highlight, highlight());
    set(QPalette::HighlightedText, text());
    set(QPalette::ToolTipBase, panel());
    set(QPalette::ToolTipText, text());
    set(QPalette::Link, text_accent());
    set(QPalette::LinkVisited, text_accent());
    // The bevels the stock style draws around buttons, frames and groups.
    set(QPalette::Light, highlight());
    set(QPalette::Midlight, scroll_area());
    set(QPalette::Mid, panel());
    set(QPalette::Dark, window_background());
    set(QPalette::Shadow, QColor(0, 0, 0));
    // Has to follow the calls above: they write QPalette::All, which includes the disabled group,
    // and would turn this grey back into the normal text colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        result.setColor(QPalette::Disabled, role, disabledText);
    result.setColor(QPalette::Disabled, QPalette::Highlight, panel());
    return result;
}

void apply(QApplication& app)
{
    // The platform's own style may draw from its own colours rather than the palette; Fusion
    // draws every stock widget from it.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    const QPalette themed = palette();
    app.setPalette(themed);
    QToolTip::setPalette(themed);
    app.setStyleSheet(QString::fromLatin1(menuStyleSheet));
    // Stock widgets in the toolkit's windows (labels, menus, message boxes) take its face too, at the
    // size of its default label type, instead of the system's.
    QFont face;
    if (FontFaces::font(QStringLiteral("Roboto-Regular"), 10, &face))
        app.setFont(face);
}

void set_palette_color(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    // Starts from the palette the widget has now, so roles set by earlier calls are kept.
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, role, QBrush(color, Qt::SolidPattern));
    widget->setPalette(palette);
}

const QPalette& shared_palette(QPalette::ColorRole role, const QColor& color)
{
    static QHash<QPair<int, QRgb>, QPalette> palettes;
    // rgba() includes the alpha, so two colours that differ only in transparency get separate
    // palettes.
    const QPair<int, QRgb> key(role, color.rgba());
    auto it = palettes.find(key);
    if (it == palettes.end()) {
        // Begins with a default palette, not a widget's, so the roles left unset still come from
        // the widget's parent or the application.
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
