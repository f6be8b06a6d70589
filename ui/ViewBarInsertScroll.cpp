#include "ViewBarInsertScroll.h"

#include "SharedPalettes_p.h"

ViewBarInsertScroll::ViewBarInsertScroll(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setGeometry(geometry);
    SharedPalettes::set_background(this, QPalette::Window, QColor(200, 200, 200));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ViewBarInsertScroll::sizeHint() const
{
    return QSize(100, 2);
}

QSize ViewBarInsertScroll::minimumSizeHint() const
{
    return QSize(10, 1);
}
