#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>

class DataItemMenu;
class DataSourceSubMenuPrivate;

/// One level of a menu's data: its entries, anchor rectangle and current entry.
///
/// One menu level: its entries in order, where it is anchored and which entry is current.
/// Owns its entries; an entry may own a submenu, so a menu is a tree of owners.
class OSTREVANE_TOOLKIT_EXPORT DataSourceSubMenu : public QObject
{
    Q_OBJECT

public:
    /// Creates an empty menu level, owned by parent.
    explicit DataSourceSubMenu(QObject* parent = nullptr);
    ~DataSourceSubMenu() override;

    QRect anchorRect = QRect(0, 0, 10, 10);  ///< in the coordinates of the window the menu opens in
    /// Index of the entry shown as chosen, -1 for none.
    int32_t selectedIndex = -1;
    int32_t section = 0;  ///< returned with every choice made in this level
    /// The entries in order; each is owned by this data source.
    QList<DataItemMenu*> items;
    uint32_t count = 0;   ///< always the number of items

    /// Appends a new entry owned by this source and returns it for the owner to finish
    /// (enabled, checked, submenu, auxText).
    DataItemMenu* add_item(const QString& text);

    /// Number of entries.
    uint32_t get_count() const;
    DataItemMenu* get_item(uint32_t index) const;  ///< null when out of range
    bool is_item_enabled(uint32_t index) const;    ///< false when out of range
    QString get_item_text(uint32_t index) const;   ///< empty when out of range

private:
    std::unique_ptr<DataSourceSubMenuPrivate> const d;
};
