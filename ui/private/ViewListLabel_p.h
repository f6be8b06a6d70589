#pragma once

// Nothing of its own yet: the lines and the tag are public members. Kept so that state can be added
// later without changing the public class's size.
class ViewListLabelPrivate
{
};
