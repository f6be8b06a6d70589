#include "DataSourceSubMenu.h"

#include "DataItemMenu.h"
#include "DataSourceSubMenu_p.h"

DataSourceSubMenu::DataSourceSubMenu(QObject* parent)
    : QObject(parent)
{
}

DataSourceSubMenu::~DataSourceSubMenu()
{
    // Entries appended by hand need not be children of this source, so delete them explicitly.
    const QList<DataItemMenu*> owned = items;
    items.clear();
    count = 0;
    qDeleteAll(owned);
}

DataItemMenu* DataSourceSubMenu::add_item(const QString& text)
{
    auto* item = new DataItemMenu(this, text);
    items.append(item);
    count = static_cast<uint32_t>(items.size());
    return item;
}

uint32_t DataSourceSubMenu::get_count() const
{
    return count;
}

DataItemMenu* DataSourceSubMenu::get_item(uint32_t index) const
{
    // Guard the list as well as count: the members are public and may disagree.
    if (index >= count || index >= static_cast<uint32_t>(items.size()))
        return nullptr;
    return items.at(static_cast<int>(index));
}

bool DataSourceSubMenu::is_item_enabled(uint32_t index) const
{
    const DataItemMenu* item = get_item(index);
    return item && item->enabled;
}

QString DataSourceSubMenu::get_item_text(uint32_t index) const
{
    const DataItemMenu* item = get_item(index);
    return item ? item->text : QString();
}
