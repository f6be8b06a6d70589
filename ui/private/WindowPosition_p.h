#pragma once

#include <QPoint>

class QWidget;

// Where a widget's top-left corner lies in the coordinates of its nearest native ancestor, that is
// its top-level window: (0, 0) mapped to the parent widget by widget, the native ancestor itself
// excluded. Widgets that open overlays (list rows, combo boxes, menus) place them with it.
// A window, or a null widget, is at (0, 0).
QPoint window_position(const QWidget* widget);
