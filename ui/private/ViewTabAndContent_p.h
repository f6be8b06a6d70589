#pragma once

#include "ChangeNotice_p.h"

#include <cstdint>
#include <optional>

class ViewTabAndContent;

// The tab view's layout of buttons and contents, and what it last reported as its current index.
class ViewTabAndContentPrivate
{
public:
    explicit ViewTabAndContentPrivate(ViewTabAndContent* tabs);

    void apply_selection();
    void relayout();
    void notify_current_index();

    ViewTabAndContent* const q;
    ChangeNotice<uint32_t> indexNotice;
    std::optional<uint32_t> requestedIndex;  // written before its tab was added
};
