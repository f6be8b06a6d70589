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
    const QColor* color = std::exchange(startColor, nullptr);
    SharedPalettes::set_background(this, QPalette::Window, color ? *color : QColor(200, 200, 200));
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
