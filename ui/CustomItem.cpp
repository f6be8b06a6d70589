/*
 * Builds a row from three child widgets and turns presses into three signals. The two labels
 * report their own clicks, which the constructor relays as activated and removeClicked, while a
 * left press reaching the row itself in its leftmost 25 pixels flips the state and emits toggled.
 * The children start with empty rectangles; place_children lays them out at construction and on
 * each resize.
 */
#include "CustomItem.h"

#include "ToolkitAccessible.h"
#include "CustomItem_p.h"

#include "KeyboardFocus_p.h"
#include "Theme.h"
#include "ViewLabel.h"
#include "View_SimpleImage.h"

#include <QMouseEvent>

namespace {
constexpr int zoneWidth = 25;
constexpr uint32_t itemLabelType = 8;

// At 200 by 25 the check mark sits at (4, 2), the text spans x 25 to 175 and the button starts at
// 175. Below a width of 50 the text shrinks to 0 and the button stays at x 25, clear of the check
// zone.
void place_children(CustomItem* item)
{
    const int w = item->width();
    const int h = item->height();
    item->checkMark->setGeometry(4, (h - 21) / 2, 21, 21);
    item->label->setGeometry(zoneWidth, 0, qMax(0, w - 2 * zoneWidth), h);
    item->removeButton->setGeometry(qMax(zoneWidth, w - zoneWidth), 0, zoneWidth, h);
}

}  // namespace

CustomItem::CustomItem(QWidget* parent, QRect geometry, const QString& text)
    : QWidget(parent)
    , d(std::make_unique<CustomItemPrivate>())
{
    setGeometry(geometry);
    Theme::set_background(this, backgroundRole(), Theme::panel());
    checkMark = new View_SimpleImage(this, QRect(), QStringLiteral(":/Rsc/RESSOURCES_UI/SUBMENU_CHECKED.png"));
    checkMark->hide();
    label = new ViewLabel(this, QRect(), text, itemLabelType);
    label->set_elide_middle();
    label->set_text(text);
    removeButton = new ViewLabel(this, QRect(), QStringLiteral("\u00D7"), itemLabelType);
    removeButton->set_align_center();
    connect(label, &ViewLabel::ViewLabel_Clic, this, [this] { emit activated(); });
    connect(removeButton, &ViewLabel::ViewLabel_Clic, this, [this] { emit removeClicked(); });
    place_children(this);
    // Space and Return tick the item, as a press on the check zone (where the check mark sits) does.
    KeyboardFocus::make_pressable(this, checkMark);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

CustomItem::~CustomItem() = default;

void CustomItem::set_checked(bool value)
{
    // Compared before the assignment, so that setting the same value again announces no change.
    const bool changed = checked != value;
    checked = value;
    checkMark->setVisible(value);
    if (changed)
        ToolkitAccessible::state_changed(this, ToolkitAccessible::Changed::Checked);
}

void CustomItem::mousePressEvent(QMouseEvent* event)
{
    // The text and the remove button take their own presses; what arrives here is the check zone.
    if (event->button() != Qt::LeftButton || event->position().x() >= zoneWidth)
        return;
    set_checked(!checked);
    emit toggled(checked);
}

void CustomItem::resizeEvent(QResizeEvent*)
{
    place_children(this);
}

QSize CustomItem::sizeHint() const
{
    return QSize(200, 25);
}

QSize CustomItem::minimumSizeHint() const
{
    return QSize(60, 25);
}
