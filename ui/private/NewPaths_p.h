#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <thread>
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
    // held: the paths listed already, in any order. visit(i) is called once for every dropped path
    // while it is read anyway, before what is new is known (a caller that makes its entries then
    // reads each path once). A long drop is shared with a second thread: visit may then run on both
    // at once, each call for a different i.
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
    // Calls work(i) for i in [0, count): a long run in two halves on two threads where the machine
    // has two cores, else in order on this thread.
    template <class Work>
    static void for_each_dropped(qsizetype count, Work&& work);
    static bool start_second_half(qsizetype count, const std::function<void(qsizetype, qsizetype)>& range,
                                  std::thread* second);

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
    auto key = [indexed](QStringView path, size_t index) {
        return indexed ? uint64_t(hash(path)) << 32 | uint32_t(index) : 0;
    };
    for (size_t i = 0; i < held.size(); ++i)
        keys[i] = key(held[i], i);
    for_each_dropped(dropped.size(), [&](qsizetype i) {
        keys[held.size() + size_t(i)] = key(dropped[i], held.size() + size_t(i));
        visit(i);
    });
    find_new(held, dropped, keys);
}

template <class Work>
void NewPaths::for_each_dropped(qsizetype count, Work&& work)
{
    const std::function<void(qsizetype, qsizetype)> range = [&work](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            work(i);
    };
    std::thread second;
    if (start_second_half(count, range, &second)) {
        range(0, count / 2);
        second.join();
    } else {
        range(0, count);
    }
}
