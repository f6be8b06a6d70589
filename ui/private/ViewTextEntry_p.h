#pragma once

// Nothing of the entry is private yet: its state is QLineEdit's and the two public members. The
// pointer keeps the class's size when some is added.
class ViewTextEntryPrivate
{
};
