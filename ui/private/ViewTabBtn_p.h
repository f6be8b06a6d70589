#pragma once

// Nothing private yet: the pointer keeps the class's size fixed when some state is added.
class ViewTabBtnPrivate
{
};
