#pragma once

// Nothing private yet, so none is allocated: the pointer keeps the class's size fixed for when
// some state is added.
class ViewComboboxPrivate
{
};
