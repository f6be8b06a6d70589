/*
 * Deleting an entry deletes its submenu, which deletes its own entries, so whole branches go
 * together.
 */
#include "DataItemMenu.h"

#include "DataItemMenu_p.h"
#include "DataSourceSubMenu.h"

DataItemMenu::DataItemMenu(QObject* parent, const QString& text)
    : QObject(parent)
    , text(text)
{
}

DataItemMenu::~DataItemMenu()
{
    delete submenu;
}

bool DataItemMenu::has_submenu() const
{
    return submenu != nullptr;
}
