#include "ViewComboboxBase.h"

#include "DataItemMenu.h"
#include "DataSourceSubMenu.h"
#include "KeyboardFocus.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ViewLabel.h"
#include "WindowPosition.h"

namespace {
constexpr int labelHeight = 20;
constexpr uint32_t comboLabelType = 8;
}  // namespace

ViewComboboxBase::ViewComboboxBase(QWidget* parent, QRect geometry)
    : QWidget(parent)
    , dataSource(new DataSourceSubMenu)
{
    Theme::set_background(this, QPalette::Window, Theme::panel());
    setGeometry(geometry);
    label = new ViewLabel(this, QRect(0, 0, geometry.width(), labelHeight), QString(), comboLabelType);
    label->set_align_center();
    place_label();
    KeyboardFocus::make_pressable(this, label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ViewComboboxBase::~ViewComboboxBase()
{
    delete dataSource;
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
