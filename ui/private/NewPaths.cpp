#include "NewPaths_p.h"

#include <QSet>

#include <algorithm>
#include <cstring>
#include <system_error>

// A quick multiplicative hash of the characters: its quality only decides how often two different
// paths are compared by content.
uint32_t NewPaths::hash(QStringView path)
{
    const char* bytes = reinterpret_cast<const char*>(path.data());
    size_t left = size_t(path.size()) * sizeof(QChar);
    // Two lanes of words, so that the multiplications of one path overlap.
    uint64_t lanes[2] = {0x243F6A8885A308D3ull ^ left, 0x13198A2E03707344ull};
    auto mix = [](uint64_t& hash, uint64_t word) {
        hash ^= word;
        hash *= 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    };
    for (; left >= 16; left -= 16, bytes += 16) {
        uint64_t words[2];
        std::memcpy(words, bytes, 16);
        mix(lanes[0], words[0]);
        mix(lanes[1], words[1]);
    }
    if (left > 0) {
        uint64_t words[2] = {};
        std::memcpy(words, bytes, left);
        mix(lanes[0], words[0]);
        mix(lanes[1], words[1]);
    }
    mix(lanes[0], lanes[1]);
    return uint32_t(lanes[0] >> 32);
}

namespace {

// Keys hold the hash above the index, so sorting by hash alone (stably, least significant digit
// first, three digits of 11 bits) leaves equal hashes in index order.
void sort_by_hash(std::vector<uint64_t>& keys)
{
    constexpr int digitBits = 11;
    constexpr size_t digits = size_t(1) << digitBits;
    std::vector<uint64_t> sorted(keys.size());
    std::vector<size_t> starts(digits + 1);
    for (int shift = 32; shift < 64; shift += digitBits) {
        std::fill(starts.begin(), starts.end(), 0);
        for (uint64_t key : keys)
            ++starts[((key >> shift) & (digits - 1)) + 1];
        for (size_t b = 0; b < digits; ++b)
            starts[b + 1] += starts[b];
        for (uint64_t key : keys)
            sorted[starts[(key >> shift) & (digits - 1)]++] = key;
        keys.swap(sorted);
    }
}

}  // namespace

bool NewPaths::start_second_half(qsizetype count, const std::function<void(qsizetype, qsizetype)>& range,
                                 std::thread* second)
{
    // Below this, starting a thread costs about what it saves.
    constexpr qsizetype sharedFrom = 32768;
    if (count < sharedFrom || std::thread::hardware_concurrency() < 2)
        return false;
    try {
        *second = std::thread(range, count / 2, count);
        return true;
    } catch (const std::system_error&) {  // no thread to be had: all on this one
        return false;
    }
}

void NewPaths::find_new(const std::vector<QStringView>& held, const QStringList& dropped, std::vector<uint64_t>& keys)
{
    const size_t heldCount = held.size();
    const size_t total = keys.size();
    auto path = [&](size_t i) { return i < heldCount ? held[i] : QStringView(dropped[qsizetype(i - heldCount)]); };
    auto mark = [&](size_t i) {
        if (i >= heldCount) {
            keep[i - heldCount] = true;
            ++kept;
        }
    };

    if (total > UINT32_MAX) {  // past the keys' index range (no list gets there): one hash set
        QSet<QStringView> seen;
        for (size_t i = 0; i < total; ++i) {
            if (!seen.contains(path(i))) {
                seen.insert(path(i));
                mark(i);
            }
        }
        return;
    }
    sort_by_hash(keys);

    std::vector<size_t> group;
    for (size_t start = 0; start < total;) {
        const uint64_t hash = keys[start] >> 32;
        size_t end = start + 1;
        while (end < total && keys[end] >> 32 == hash)
            ++end;
        if (end - start == 1) {
            mark(uint32_t(keys[start]));
        } else {
            // Index order within the group; sorted by content, the first of each run of equal paths
            // is its first place, a held path before any dropped one.
            group.clear();
            for (size_t k = start; k < end; ++k)
                group.push_back(uint32_t(keys[k]));
            std::stable_sort(group.begin(), group.end(),
                             [&](size_t a, size_t b) { return path(a).compare(path(b)) < 0; });
            for (size_t g = 0; g < group.size(); ++g) {
                if (g == 0 || path(group[g - 1]) != path(group[g]))
                    mark(group[g]);
            }
        }
        start = end;
    }
}
