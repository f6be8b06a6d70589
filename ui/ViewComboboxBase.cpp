#include "ViewComboboxBase.h"

#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "KeyboardFocus_p.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "WindowPosition_p.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int labelHeight = 20;
constexpr uint32_t comboLabelType = 8;
}  // namespace

ViewComboboxBase::ViewComboboxBase(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , dataSource(new DataSourceSubMenu)
{
    // Painted rather than filled automatically: Qt subtracts every opaque sibling from the region it
    // paints, one copy of the region per sibling, which costs a screen of combo boxes megabytes.
    Theme::set_palette_color(this, QPalette::Window, Theme::panel());
    setGeometry(geometry);
    label = new ViewLabel(this, QRect(0, 0, geometry.width(), labelHeight), QString(), comboLabelType);
    label->set_align_center();
    place_label();
    KeyboardFocus::make_pressable(this, label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ViewComboboxBase::~ViewComboboxBase()
{
    delete openMenu;  // it reads the data source
    delete dataSource;
}

QString ViewComboboxBase::current_text() const
{
    return label->fullText;
}

void ViewComboboxBase::set_opens_own_menu(bool on)
{
    ownMenu = on;
}

bool ViewComboboxBase::apply_menu_choice(uint index, uint section)
{
    if (static_cast<int32_t>(section) == dataSource->section) {
        if (!dataSource->is_item_enabled(index))
            return false;
        set_current_index(static_cast<int32_t>(index));
        return true;
    }
    for (uint32_t i = 0; i < dataSource->get_count(); ++i) {
        DataItemMenu* parent = dataSource->get_item(i);
        if (!parent || !parent->has_submenu() || parent->submenu->section != static_cast<int32_t>(section))
            continue;
        DataSourceSubMenu* submenu = parent->submenu;
        if (!submenu->is_item_enabled(index))
            return false;
        for (uint32_t j = 0; j < submenu->get_count(); ++j)
            submenu->get_item(j)->checked = (j == index);
        set_current_index(static_cast<int32_t>(i));
        label->set_text(submenu->get_item_text(index));
        ToolkitAccessible::value_changed(this, label->fullText);
        return true;
    }
    return false;
}

void ViewComboboxBase::open_own_menu_if_on()
{
    if (!ownMenu || openMenu)
        return;
    // The anchor is in window coordinates, so the menu covers the whole window.
    QWidget* overWindow = window();
    openMenu = new ViewItemsSubMenu(overWindow, overWindow->rect(), dataSource);
    openMenu->senderTag = senderTag;
    openMenu->src_obj_tag = objectName();
    connect(openMenu, &ViewItemsSubMenu::viewItemsSubMenuClose, this, [this](const QString&, uint32_t, uint index, uint section) {
        const bool applied = apply_menu_choice(index, section);
        close_own_menu();
        if (applied)
            report_menu_choice();
    });
    connect(openMenu, &ViewItemsSubMenu::viewItemsSubMenuCancel, this, &ViewComboboxBase::close_own_menu);
    openMenu->show();
}

void ViewComboboxBase::close_own_menu()
{
    if (!openMenu)
        return;
    openMenu->hide();
    openMenu->deleteLater();
    openMenu = nullptr;
}

void ViewComboboxBase::set_current_index(int32_t index)
{
    if (index < -1 || index >= static_cast<int32_t>(dataSource->get_count()))
        return;
    currentIndex = index;
    label->set_text(index < 0 ? QString() : dataSource->get_item_text(static_cast<uint32_t>(index)));
    label->enable();
    ToolkitAccessible::value_changed(this, label->fullText);
    notify_current_index();
}

QRect ViewComboboxBase::window_rect() const
{
    return QRect(window_position(this), size());
}

bool ViewComboboxBase::prepare_data_source()
{
    if (!enabled || dataSource->get_count() < 2)
        return false;
    dataSource->anchorRect = window_rect();
    dataSource->selectedIndex = currentIndex;
    return true;
}

void ViewComboboxBase::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), palette().window());
}

void ViewComboboxBase::resizeEvent(QResizeEvent*)
{
    place_label();
}

void ViewComboboxBase::place_label()
{
    label->setGeometry(0, (height() - labelHeight) / 2, width(), labelHeight);
}

QStringList ViewComboboxBase::item_texts() const
{
    QStringList texts;
    for (uint32_t i = 0; i < dataSource->get_count(); ++i)
        texts.append(dataSource->get_item_text(i));
    return texts;
}

void ViewComboboxBase::set_item_texts(const QStringList& texts)
{
    if (texts == item_texts())
        return;
    const QList<DataItemMenu*> old = dataSource->items;
    dataSource->items.clear();
    dataSource->count = 0;
    qDeleteAll(old);
    for (const QString& text : texts)
        dataSource->add_item(text);
    set_current_index(currentIndex < static_cast<int32_t>(dataSource->get_count()) ? currentIndex : -1);
    updateGeometry();
}

void ViewComboboxBase::write_current_index(int32_t index)
{
    if (index != currentIndex)
        set_current_index(index);
}

void ViewComboboxBase::notify_current_index()
{
    if (indexNotice.moved(currentIndex))
        emit currentIndexChanged(currentIndex);
}

QSize ViewComboboxBase::sizeHint() const
{
    // Wide enough for the longest choice, as a combo box of stock Qt.
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (uint32_t i = 0; i < dataSource->get_count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(dataSource->get_item_text(i)));
    return QSize(qMax(100, widest + 20), 26);
}

QSize ViewComboboxBase::minimumSizeHint() const
{
    return QSize(50, 26);
}
