#pragma once

#include "ChangeNotice_p.h"

#include <QPointer>
#include <cstdint>
#include <optional>

class ViewComboboxBase;
class ViewItemsSubMenu;

// What both combo boxes keep apart from their public members: their own menu, when they open it,
// and the index a form wrote before the choices it names.
class ViewComboboxBasePrivate
{
public:
    explicit ViewComboboxBasePrivate(ViewComboboxBase* combo);

    void place_label();
    void close_own_menu();
    // Index and label text, without touching a held request.
    void show_index(int32_t index);
    void notify_current_index();

    ViewComboboxBase* const q;
    bool ownMenu = false;
    QPointer<ViewItemsSubMenu> openMenu;
    std::optional<int32_t> requestedIndex;
    ChangeNotice<int32_t> indexNotice;
};
