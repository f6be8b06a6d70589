#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Qt gives every widget that sets one colour its own copy of all the others. Widgets that hold no
// children (labels, text entries) are given instead their current palette with the colour changed
// and every other colour settled as it stands, one such palette shared by all the widgets that start
// from the same colours. Settled colours no longer follow later changes of the parent's or the
// application's palette, which these widgets do not paint with. GUI thread only.
namespace SharedPalettes {

// As Theme::set_palette_color: a solid brush for the role in every colour group.
void set_color(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// As Theme::set_background: the same, with automatic background filling on first.
void set_background(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// As set_color for role1 and then for role2, in one change of the widget's palette.
void set_colors(QWidget* widget, QPalette::ColorRole role1, const QColor& color1, QPalette::ColorRole role2,
                const QColor& color2);
// As set_background, painting exactly the same, with a brush of the colour Qt does not take for
// opaque: a tile of it in a picture that keeps an alpha channel. Qt subtracts an opaque child from
// its parent's dirty region on every update of the parent, splitting a rectangle into several; for a
// thin line across a widget updated as a whole, painting the line again costs far less than the
// split region does at every later step of the frame. The brush's colour is the colour given.
void set_background_see_through(QWidget* widget, QPalette::ColorRole role, const QColor& color);

}  // namespace SharedPalettes
