#pragma once

// Nothing of its own yet: a row's whole state is in the public members its owner writes. Kept so
// that state can be added later without changing the public class's size; lists create a row per
// line in view, so anything added here is paid that many times.
class ViewItemReorganisablePrivate
{
};
