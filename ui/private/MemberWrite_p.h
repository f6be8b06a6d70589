#pragma once

#include <QtGlobal>

namespace MemberWrite {

template <typename T>
struct Same
{
    using type = T;
};

// The Qt-style setter of a public member: stores the value and emits the change signal, only when
// the value moves. The member's type decides, so that an int literal can set a uint member.
template <typename Object, typename T, typename Signal>
bool write(Object* object, T& member, const typename Same<T>::type& value, Signal changed)
{
    if (member == value)
        return false;
    member = value;
    Q_EMIT(object->*changed)(member);
    return true;
}

}  // namespace MemberWrite
