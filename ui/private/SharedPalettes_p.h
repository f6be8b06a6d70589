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

}  // namespace SharedPalettes
