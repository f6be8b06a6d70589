#include "ViewCombobox2.h"

#include "DataSourceSubMenu.h"
#include "ViewCombobox2_p.h"
#include "ViewLabel.h"

ViewCombobox2::ViewCombobox2(QWidget* parent, QRect geometry)
    : ViewComboboxBase(parent, geometry)
{
    connect(label, &ViewLabel::ViewLabel_Clic, this, &ViewCombobox2::ViewLabel_Clic);
}

ViewCombobox2::~ViewCombobox2() = default;

void ViewCombobox2::ViewLabel_Clic(uint32_t, Qt::KeyboardModifiers flags)
{
    if (!prepare_data_source())
        return;
    const int32_t count = static_cast<int32_t>(dataSource->get_count());
    int32_t next = 0;
    if (flags & Qt::ControlModifier) {
        next = currentIndex + 1;
        // With 4 entries, index 3 steps to 4 and wraps to 0; from -1 the step gives 0.
        if (next < 0 || next >= count)
            next = 0;
    } else if (flags & Qt::AltModifier) {
        if (defaultIndex < 0 || defaultIndex >= count)
            return;
        next = defaultIndex;
    } else {
        emit ViewCombobox2_Clic(senderTag, dataSource);
        open_own_menu_if_on();
        return;
    }
    if (next != currentIndex)
        set_current_index(next);
    // Sent even when Alt-click finds the default already current.
    emit ViewCombobox2_ValueChanged(senderTag);
}

void ViewCombobox2::report_menu_choice()
{
    emit ViewCombobox2_ValueChanged(senderTag);
}
