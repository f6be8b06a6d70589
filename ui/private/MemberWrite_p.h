#pragma once

#include <QtGlobal>

namespace MemberWriteDetail {
// Keeps the value's type out of deduction: the member's type decides, so that an int literal can
// set a uint member.
template <typename T>
struct Same
{
    using type = T;
};
}  // namespace MemberWriteDetail

// A Qt-style write of a public member that owners may also write directly (sender tags, row
// colours): nothing happens unless the value moves; then the member takes it and the change
// signal carries it. True when it moved.
template <typename Object, typename T, typename Signal>
bool write_member(Object* object, T& member, const typename MemberWriteDetail::Same<T>::type& value, Signal changed)
{
    if (member == value)
        return false;
    member = value;
    Q_EMIT(object->*changed)(member);
    return true;
}
