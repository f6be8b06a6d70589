#include "ViewBarInsertScroll.h"

#include "Theme.h"

ViewBarInsertScroll::ViewBarInsertScroll(QWidget* parent, QRect geometry)
    : QWidget(parent)
{
    setGeometry(geometry);
    Theme::set_background(this, QPalette::Window, QColor(200, 200, 200));
}
