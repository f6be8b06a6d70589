#include "ViewBarInsertScroll.h"
#include "ViewBarInsertScroll_p.h"

#include "SharedPalettes_p.h"

ViewBarInsertScroll::ViewBarInsertScroll(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , d(nullptr)  // nothing of its own yet: no allocation for every separator
{
    setGeometry(geometry);
    SharedPalettes::set_background(this, QPalette::Window, QColor(200, 200, 200));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ViewBarInsertScroll::~ViewBarInsertScroll() = default;

QSize ViewBarInsertScroll::sizeHint() const
{
    return QSize(100, 2);
}

QSize ViewBarInsertScroll::minimumSizeHint() const
{
    return QSize(10, 1);
}
