#include "ViewComboboxBase.h"

#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "KeyboardFocus_p.h"
#include "LabelRepaintOnShow_p.h"
#include "MemberWrite_p.h"
#include "SharedPalettes_p.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ViewComboboxBase_p.h"
#include "ViewItemsSubMenu.h"
#include "ViewLabel.h"
#include "WindowPosition_p.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int labelHeight = 20;
constexpr uint32_t comboLabelType = 8;
}  // namespace

ViewComboboxBase::ViewComboboxBase(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , dataSource(new DataSourceSubMenu)
    , d(std::make_unique<ViewComboboxBasePrivate>(this))
{
    // Painted rather than filled automatically: Qt subtracts every opaque sibling from the region it
    // paints, one copy of the region per sibling, which costs a screen of combo boxes megabytes.
    // One palette for all the combo boxes made in the same colours, so that their labels, which
    // start from it, share theirs too; the field paints only this colour and the label settles its own.
    SharedPalettes::set_color(this, QPalette::Window, Theme::panel());
    setGeometry(geometry);
    label = new ViewLabel(this, QRect(0, 0, geometry.width(), labelHeight), QString(), comboLabelType);
    label->set_align_center();
    d->place_label();
    KeyboardFocus::make_pressable(this, label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LabelRepaintOnShow<ViewComboboxBase>::watch(this);
}

ViewComboboxBase::~ViewComboboxBase()
{
    delete d->openMenu;  // it reads the data source
    delete dataSource;
}

ViewComboboxBasePrivate::ViewComboboxBasePrivate(ViewComboboxBase* combo)
    : q(combo)
{
    indexNotice.prime(q->currentIndex);
}

QString ViewComboboxBase::current_text() const
{
    return label->fullText;
}

void ViewComboboxBase::set_opens_own_menu(bool on)
{
    d->ownMenu = on;
}

bool ViewComboboxBase::opens_own_menu() const
{
    return d->ownMenu;
}

// The section tells which menu the index belongs to: the top level is tried first, then each
// entry's submenu. If entry 2 owns the matching submenu and its item 1 is picked, currentIndex
// becomes 2 and the label shows the text of item 1.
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
        // Exactly one tick remains in this submenu, as every other entry is cleared in the same
        // pass.
        for (uint32_t j = 0; j < submenu->get_count(); ++j)
            submenu->get_item(j)->checked = (j == index);
        set_current_index(static_cast<int32_t>(i));
        // Must follow set_current_index, which writes the parent entry's own text into the label.
        // The new text is then announced again.
        label->set_text(submenu->get_item_text(index));
        ToolkitAccessible::value_changed(this, label->fullText);
        return true;
    }
    return false;
}

void ViewComboboxBase::open_own_menu_if_on()
{
    if (!d->ownMenu || d->openMenu)
        return;
    // The anchor is in window coordinates, so the menu covers the whole window.
    QWidget* overWindow = window();
    auto* menu = new ViewItemsSubMenu(overWindow, overWindow->rect(), dataSource);
    d->openMenu = menu;
    menu->senderTag = senderTag;
    menu->src_obj_tag = objectName();
    connect(menu, &ViewItemsSubMenu::viewItemsSubMenuClose, this, [this](const QString&, uint32_t, uint index, uint section) {
        const bool applied = apply_menu_choice(index, section);
        d->close_own_menu();
        if (applied)
            report_menu_choice();
    });
    connect(menu, &ViewItemsSubMenu::viewItemsSubMenuCancel, this, [this] { d->close_own_menu(); });
    menu->show();
}

void ViewComboboxBasePrivate::close_own_menu()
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
    // A choice made since supersedes an index a form asked for before the choices came.
    d->requestedIndex.reset();
    d->show_index(index);
}

void ViewComboboxBasePrivate::show_index(int32_t index)
{
    q->currentIndex = index;
    ViewLabel* label = q->label;
    label->set_text(index < 0 ? QString() : q->dataSource->get_item_text(static_cast<uint32_t>(index)));
    // Full opacity for the new choice, unless the widget is disabled and shows it.
    label->set_enabled(q->isEnabled());
    ToolkitAccessible::value_changed(q, label->fullText);
    notify_current_index();
}

QRect ViewComboboxBase::window_rect() const
{
    return QRect(window_position(this), size());
}

bool ViewComboboxBase::prepare_data_source()
{
    if (!is_enabled() || dataSource->get_count() < 2)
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
    d->place_label();
}

void ViewComboboxBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        label->set_enabled(isEnabled());
}

void ViewComboboxBasePrivate::place_label()
{
    q->label->setGeometry(0, (q->height() - labelHeight) / 2, q->width(), labelHeight);
}

bool ViewComboboxBase::is_enabled() const
{
    return enabled && isEnabled();
}

void ViewComboboxBase::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewComboboxBase::senderTagChanged);
}

void ViewComboboxBase::setDefaultIndex(int index)
{
    write_member(this, defaultIndex, index, &ViewComboboxBase::defaultIndexChanged);
}

int32_t ViewComboboxBase::current_index() const
{
    return currentIndex;
}

QStringList ViewComboboxBase::items() const
{
    QStringList texts;
    for (uint32_t i = 0; i < dataSource->get_count(); ++i)
        texts.append(dataSource->get_item_text(i));
    return texts;
}

void ViewComboboxBase::setItems(const QStringList& texts)
{
    if (texts == items())
        return;
    const QList<DataItemMenu*> old = dataSource->items;
    dataSource->items.clear();
    dataSource->count = 0;
    qDeleteAll(old);
    for (const QString& text : texts)
        dataSource->add_item(text);
    const auto count = static_cast<int32_t>(texts.size());
    int32_t index = currentIndex < count ? currentIndex : -1;
    if (d->requestedIndex && *d->requestedIndex < count) {
        index = *d->requestedIndex;
        d->requestedIndex.reset();
    }
    d->show_index(index);
    updateGeometry();
    emit itemsChanged(texts);
}

void ViewComboboxBase::setCurrentIndex(int index)
{
    if (index < -1)
        return;
    if (index >= static_cast<int32_t>(dataSource->get_count())) {
        d->requestedIndex = index;
        return;
    }
    d->requestedIndex.reset();
    if (index != currentIndex)
        set_current_index(index);
}

QStringList ViewComboboxBase::item_texts() const
{
    return items();
}

void ViewComboboxBase::set_item_texts(const QStringList& texts)
{
    setItems(texts);
}

void ViewComboboxBasePrivate::notify_current_index()
{
    if (indexNotice.moved(q->currentIndex))
        emit q->currentIndexChanged(q->currentIndex);
}

QSize ViewComboboxBase::sizeHint() const
{
    // Wide enough for the longest choice, as a combo box of stock Qt.
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (uint32_t i = 0; i < dataSource->get_count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(dataSource->get_item_text(i)));
    // A widest text of 130 gives 150 pixels, one of 60 the floor of 100. Submenu texts are not
    // measured.
    return QSize(qMax(100, widest + 20), 26);
}

QSize ViewComboboxBase::minimumSizeHint() const
{
    return QSize(50, 26);
}
