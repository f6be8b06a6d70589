/*
 * Builds and colours one menu row from a data entry, which is read in the constructor and not
 * kept. The row decides nothing about the pointer: hook_to_menu sends the events of its parts to
 * the menu, which highlights rows through set_highlighted and asks is_enabled before it hovers or
 * chooses one.
 */
#include "ViewItemMenu.h"

#include "DataItemMenu.h"
#include "ViewItemMenu_p.h"
#include "Theme.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "View_SimpleImage.h"

#include <QEvent>

namespace {
constexpr uint32_t menuLabelType = 8;
const char* const trianglePath = ":/Rsc/RESSOURCES_UI/SUBMENU_TRIANGLE.png";
const char* const checkedPath = ":/Rsc/RESSOURCES_UI/SUBMENU_CHECKED.png";
}  // namespace

ViewItemMenu::ViewItemMenu(ViewItemsSubMenu* parent, QRect geometry, DataItemMenu* item)
    : QWidget(parent)
    , d(std::make_unique<ViewItemMenuPrivate>())
{
    setGeometry(geometry);
    // A missing entry gives an empty row that cannot be chosen.
    hasSubmenu = item && item->has_submenu();
    label = new ViewLabel(this, QRect(0, 0, width(), height()), item ? item->text : QString(), menuLabelType);
    label->set_align_center();
    // In a row 200 wide the triangle starts at x 175 and leaves 4 pixels free at the right, as the
    // check mark does at the left.
    if (hasSubmenu)
        submenuArrow = new View_SimpleImage(this, QRect(width() - 25, 0, 21, 21), QString::fromLatin1(trianglePath));
    if (item && item->checked)
        checkMark = new View_SimpleImage(this, QRect(4, 2, 21, 21), QString::fromLatin1(checkedPath));
    if (!item || !item->enabled) {
        label->disable();
        enabled = false;
    }
    Theme::set_background(this, backgroundRole(), Theme::panel());
}

ViewItemMenu::~ViewItemMenu() = default;

// Tracking delivers moves with no button held. The row itself needs no filter: a plain QWidget
// passes mouse events on to its parent, the menu.
void ViewItemMenu::hook_to_menu(ViewItemsSubMenu* menu)
{
    setAttribute(Qt::WA_MouseTracking);
    for (QWidget* part : {static_cast<QWidget*>(label), static_cast<QWidget*>(submenuArrow),
                          static_cast<QWidget*>(checkMark)}) {
        if (!part)
            continue;
        part->setAttribute(Qt::WA_MouseTracking);
        part->installEventFilter(menu);
    }
}

void ViewItemMenu::set_highlighted(bool on)
{
    d->highlighted = on;
    Theme::set_palette_color(this, backgroundRole(), on ? Theme::highlight() : Theme::panel());
}

bool ViewItemMenu::is_highlighted() const
{
    return d->highlighted;
}

bool ViewItemMenu::is_enabled() const
{
    return enabled && isEnabled();
}

void ViewItemMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // Takes both conditions, so re-enabling the widget does not enable the label of a disabled
    // entry.
    label->set_enabled(is_enabled());
    if (!isEnabled())
        set_highlighted(false);
}
