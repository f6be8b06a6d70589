#pragma once

// Nothing of its own yet: the bar's look is its palette. Kept so that state can be added later
// without changing the public class's size; until then a bar holds none (its pointer is null).
class ViewBarInsertScrollPrivate
{
};
