#pragma once

#include <Qt>

class ViewTextEntry;

// The entry's state beside QLineEdit's and its public members.
class ViewTextEntryPrivate
{
public:
    // Told of the entry's presses and ends of edit just before its own signals go out, as a
    // slot connected first would be, while the entry's signals are not blocked. A widget that
    // holds an entry as its part (each spin box does) listens this way rather than through
    // connections, each of which costs the entry its signal table.
    class Listener
    {
    public:
        virtual void entry_pressed(Qt::KeyboardModifiers flags) = 0;
        virtual void entry_edit_ended() = 0;

    protected:
        ~Listener() = default;
    };

    static ViewTextEntryPrivate* get(ViewTextEntry* entry);

    Listener* listener = nullptr;
};
