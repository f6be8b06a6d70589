#pragma once

// A Qt-style write of a public member that owners may also write directly (sender tags, row
// colours): nothing happens unless the value moves; then the member takes it and the change
// signal carries it. True when it moved.
template <typename Object, typename T, typename Signal>
bool write_member(Object* object, T& member, const T& value, Signal changed)
{
    if (member == value)
        return false;
    member = value;
    emit(object->*changed)(member);
    return true;
}
