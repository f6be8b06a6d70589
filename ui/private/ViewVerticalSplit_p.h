#pragma once

// Nothing of its own yet: the panes are public members and the splitter keeps their sizes. Kept so
// that state can be added later without changing the public class's size.
class ViewVerticalSplitPrivate
{
};
