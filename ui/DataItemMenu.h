#pragma once

#include "OstrevaneToolkitExport.h"

#include <QObject>
#include <QString>

class DataSourceSubMenu;

// One menu entry. Owns its submenu, if any.
/// One entry of a menu's data: text, enabled and checked states, optional submenu.
class OSTREVANE_TOOLKIT_EXPORT DataItemMenu : public QObject
{
    Q_OBJECT

public:
    explicit DataItemMenu(QObject* parent = nullptr, const QString& text = QString());
    ~DataItemMenu() override;

    QString text;
    QString auxText;  // kept for the owner; the menu views never read it
    bool enabled = true;
    bool checked = false;
    DataSourceSubMenu* submenu = nullptr;

    bool has_submenu() const;
};
