#pragma once

// The value a widget last reported through its Qt-style change signal, so that the signal is sent
// once per change whichever way the value moved (the user, a member call, a property write).
template <typename T>
/// Tells whether a value moved since it was last seen, for notify signals.
class ChangeNotice
{
public:
    /// Takes value as the last one seen, without reporting it.
    void prime(T value) { last = value; }
    /// True when the value differs from the one last reported; it becomes the reported one.
    bool moved(T value)
    {
        if (value == last)
            return false;
        last = value;
        return true;
    }

private:
    T last{};
};
