#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Which paths of a drop a list does not hold yet: each path once, at its first place in the drop.
//
// A drop of a whole image sequence brings a million paths at once: they are told apart by a hash of
// their characters, sorted, so that the work is a few passes over arrays whatever the count, and
// paths whose hashes meet are compared by content (sorted too, so that a drop of one path repeated
// any number of times stays fast).
class NewPaths
{
public:
    // held: the paths listed already, in any order. visit(i) is called for every dropped path in
    // order while it is read anyway, before what is new is known (a caller that makes its entries
    // then reads each path once).
    template <class Visit>
    NewPaths(const std::vector<QStringView>& held, const QStringList& dropped, Visit&& visit);
    NewPaths(const std::vector<QStringView>& held, const QStringList& dropped)
        : NewPaths(held, dropped, [](qsizetype) {})
    {
    }

    // Whether dropped[index] is to be added.
    bool is_new(qsizetype index) const { return keep[size_t(index)]; }
    qsizetype count() const { return kept; }

    static uint32_t hash(QStringView path);

private:
    // Index i below held.size() is held[i]; above, it is dropped[i - held.size()]. keys[i] holds the
    // hash of path i above i.
    void find_new(const std::vector<QStringView>& held, const QStringList& dropped, std::vector<uint64_t>& keys);

    std::vector<bool> keep;
    qsizetype kept = 0;
};

template <class Visit>
NewPaths::NewPaths(const std::vector<QStringView>& held, const QStringList& dropped, Visit&& visit)
    : keep(size_t(dropped.size()), false)
{
    std::vector<uint64_t> keys(held.size() + size_t(dropped.size()));
    const bool indexed = keys.size() <= UINT32_MAX;  // else find_new does without the keys
    for (size_t i = 0; i < held.size(); ++i)
        keys[i] = indexed ? uint64_t(hash(held[i])) << 32 | uint32_t(i) : 0;
    for (qsizetype i = 0; i < dropped.size(); ++i) {
        const size_t index = held.size() + size_t(i);
        keys[index] = indexed ? uint64_t(hash(dropped[i])) << 32 | uint32_t(index) : 0;
        visit(i);
    }
    find_new(held, dropped, keys);
}
