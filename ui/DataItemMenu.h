#pragma once

#include "OstrevaneToolkitExport.h"

#include <QObject>
#include <QString>
#include <memory>

class DataItemMenuPrivate;
class DataSourceSubMenu;

// One menu entry. Owns its submenu, if any.
/// One entry of a menu's data: text, enabled and checked states, optional submenu.
class OSTREVANE_TOOLKIT_EXPORT DataItemMenu : public QObject
{
    Q_OBJECT

public:
    /// Creates an enabled, unchecked entry showing text, owned by parent.
    explicit DataItemMenu(QObject* parent = nullptr, const QString& text = QString());
    ~DataItemMenu() override;

    /// The text the row shows.
    QString text;
    QString auxText;  ///< kept for the owner; the menu views never read it
    /// A disabled entry is shown dimmed and cannot be chosen.
    bool enabled = true;
    /// Whether the row shows a check mark.
    bool checked = false;
    /// The entry's submenu, or null; owned by the entry.
    DataSourceSubMenu* submenu = nullptr;

    /// True when the entry opens a submenu.
    bool has_submenu() const;

private:
    std::unique_ptr<DataItemMenuPrivate> const d;
};
