#include "WindowPosition_p.h"

#include <QWidget>

QPoint window_position(const QWidget* widget)
{
    QPoint position(0, 0);
    if (!widget)
        return position;
    const QWidget* native = widget->nativeParentWidget();
    // A window that has not been shown yet has no native handle, so stop at the window too:
    // its own position is on the screen, not inside anything.
    for (const QWidget* current = widget; current && current != native && !current->isWindow();
         current = current->parentWidget())
        position = current->mapToParent(position);
    return position;
}
