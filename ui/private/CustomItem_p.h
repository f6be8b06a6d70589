#pragma once

// Nothing of its own yet: the state and the children are public members. Kept so that state can be
// added later without changing the public class's size.
class CustomItemPrivate
{
};
