#pragma once

// Nothing of its own yet: the list is its base's container reporting under its own signal name.
// Kept so that state can be added later without changing the public class's size.
class ViewScrollLabelListPrivate
{
};
