#include "ViewBarInsertScroll.h"
#include "ViewBarInsertScroll_p.h"

#include "SharedPalettes_p.h"

#include <utility>

namespace {

// The colour the bar being made through ViewBarInsertScrollPrivate::make starts in.
const QColor* startColor = nullptr;

}  // namespace

ViewBarInsertScroll::ViewBarInsertScroll(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(nullptr)  // nothing of its own yet: no allocation for every separator
{
    setGeometry(geometry);
    // A bar made for an owner (a group's separator, a thin line across a widget updated as a whole)
    // is not taken for opaque by Qt; see SharedPalettes::set_background_see_through.
    if (const QColor* color = std::exchange(startColor, nullptr))
        SharedPalettes::set_background_see_through(this, QPalette::Window, *color);
    else
        SharedPalettes::set_background(this, QPalette::Window, QColor(200, 200, 200));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ViewBarInsertScroll::~ViewBarInsertScroll() = default;

ViewBarInsertScroll* ViewBarInsertScrollPrivate::make(QWidget* parent, QRect geometry, const QColor& color)
{
    startColor = &color;
    return new ViewBarInsertScroll(parent, geometry);
}

QSize ViewBarInsertScroll::sizeHint() const
{
    return QSize(100, 2);
}

QSize ViewBarInsertScroll::minimumSizeHint() const
{
    return QSize(10, 1);
}
