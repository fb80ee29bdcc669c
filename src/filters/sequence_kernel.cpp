#include "filters/sequence_kernel.h"

#include <algorithm>

namespace filters::sq {

namespace {

constexpr int kPow3[8] = {1, 3, 9, 27, 81, 243, 729, 2187};
constexpr std::uint8_t kMark = 3; // a character blocked by an earlier occurrence

int windowCode(const std::uint8_t* x, int r)
{
    int code = 0;
    for (int i = 0; i < r; ++i)
        code = code * 3 + x[i];
    return code;
}

bool occursAt(const std::uint8_t* x, int number, int length)
{
    for (int i = length - 1; i >= 0; --i, number /= 3)
        if (x[i] != number % 3)
            return false;
    return true;
}

// The recursive search over the list (the selected sequences repeated), entry i on.
bool searchFrom(const BlockTest& t, std::uint8_t* s, const std::vector<int>& list, std::size_t i)
{
    const int id = list[i];
    const int l = t.length[std::size_t(id)];
    const int n = t.number[std::size_t(id)];
    for (int p = 0; p + l <= t.games; ++p) {
        if (!occursAt(s + p, n, l))
            continue;
        if (i + 1 == list.size())
            return true;
        std::uint8_t saved[6];
        const int marked = t.separate ? l : 1;
        std::copy(s + p, s + p + marked, saved);
        std::fill(s + p, s + p + marked, kMark);
        const bool found = searchFrom(t, s, list, i + 1);
        std::copy(saved, saved + marked, s + p);
        if (found)
            return true;
    }
    return false;
}

} // namespace

int sequenceNumber(const char* digits, int length)
{
    int k = 0;
    for (int i = 0; i < length; ++i)
        k = k * 3 + (digits[i] == '1' ? 0 : digits[i] == '0' ? 1 : 2);
    return k + 1;
}

void prepare(BlockTest& t)
{
    // Selected numbers per length, for the window tables.
    std::vector<int> idOf[7];
    for (int L = 2; L <= 6; ++L)
        idOf[L].assign(std::size_t(kPow3[L]), -1);
    for (std::size_t id = 0; id < t.length.size(); ++id)
        if (t.length[id] >= 2 && t.length[id] <= 6 && idOf[t.length[id]][std::size_t(t.number[id])] < 0)
            idOf[t.length[id]][std::size_t(t.number[id])] = int(id);
    for (int r = 2; r <= 6; ++r) {
        const std::size_t size = std::size_t(kPow3[r]);
        t.firstLength[r].assign(size, 0);
        t.startingIds[r].assign(size * 5, 0);
        t.startingCount[r].assign(size, 0);
        for (std::size_t code = 0; code < size; ++code)
            for (int L = 2; L <= r; ++L) {
                const int id = idOf[L][code / std::size_t(kPow3[r - L])];
                if (id < 0)
                    continue;
                if (t.firstLength[r][code] == 0)
                    t.firstLength[r][code] = std::uint8_t(L);
                t.startingIds[r][code * 5 + t.startingCount[r][code]++] = std::uint16_t(id);
            }
    }
}

int mixCount(const BlockTest& t, const std::uint8_t* x)
{
    int k = 0;
    const int G = t.games;
    for (int p = 0; G - p >= 2;) {
        const int r = std::min(6, G - p);
        const int L = t.firstLength[r][std::size_t(windowCode(x + p, r))];
        if (L) {
            ++k;
            p += t.separate ? L : 1;
        } else {
            ++p;
        }
    }
    return k;
}

std::vector<std::uint8_t> mixCountTable(const BlockTest& t)
{
    // Level r holds the counts of all strings of length r (the suffixes of length r).
    std::vector<std::vector<std::uint8_t>> level(std::size_t(t.games + 1));
    std::size_t size = 1;
    for (int r = 0; r <= t.games; ++r, size *= 3) {
        std::vector<std::uint8_t>& cur = level[std::size_t(r)];
        cur.assign(size, 0);
        if (r < 2)
            continue;
        // String s = head * below + tail, head its first w signs. Dropping the first `step`
        // signs keeps head mod 3^(w - step) and the tail, so each head copies one run of
        // `below` counts from the shorter level.
        const int w = std::min(6, r);
        const std::size_t below = size / std::size_t(kPow3[w]);
        for (std::size_t head = 0; head < std::size_t(kPow3[w]); ++head) {
            const int L = t.firstLength[w][head];
            const int step = !L ? 1 : t.separate ? L : 1;
            const std::uint8_t add = L ? 1 : 0;
            const std::uint8_t* from = level[std::size_t(r - step)].data() + (head % std::size_t(kPow3[w - step])) * below;
            std::uint8_t* to = cur.data() + head * below;
            for (std::size_t tail = 0; tail < below; ++tail)
                to[tail] = std::uint8_t(from[tail] + add);
        }
        if (r >= 7)
            std::vector<std::uint8_t>().swap(level[std::size_t(r - 7)]); // no longer reached
    }
    return std::move(level[std::size_t(t.games)]);
}

int singleCount(const BlockTest& t, int id, const std::uint8_t* x)
{
    const int l = t.length[std::size_t(id)];
    const int n = t.number[std::size_t(id)];
    int k = 0;
    for (int p = 0; p + l <= t.games;) {
        if (occursAt(x + p, n, l)) {
            ++k;
            p += t.separate ? l : 1;
        } else {
            ++p;
        }
    }
    return k;
}

bool placeAll(const BlockTest& t, const std::uint8_t* x, int times)
{
    if (times <= 0 || t.length.empty())
        return true;
    // Every entry needs a start of its own: a sequence occurring fewer times cannot be placed.
    for (std::size_t id = 0; id < t.length.size(); ++id) {
        int occurrences = 0;
        for (int p = 0; p + t.length[id] <= t.games; ++p)
            occurrences += occursAt(x + p, t.number[id], t.length[id]);
        if (occurrences < times)
            return false;
    }
    std::vector<int> list;
    for (int r = 0; r < times; ++r)
        for (std::size_t id = 0; id < t.length.size(); ++id)
            list.push_back(int(id));
    std::uint8_t s[16];
    std::copy(x, x + t.games, s);
    return searchFrom(t, s, list, 0);
}

namespace {

// Method any: some selected sequence, counted alone, lies within min..max. Occurrences are
// found through the window tables, so the work does not grow with the number selected.
bool anyWithin(const BlockTest& t, const std::uint8_t* x)
{
    int touched[16 * 5];
    int nTouched = 0;
    static thread_local std::vector<int> count, nextFree;
    if (count.size() < t.length.size()) {
        count.assign(t.length.size(), -1);
        nextFree.assign(t.length.size(), 0);
    }
    const int G = t.games;
    for (int p = 0; G - p >= 2; ++p) {
        const int r = std::min(6, G - p);
        const std::size_t code = std::size_t(windowCode(x + p, r));
        for (int j = 0; j < t.startingCount[r][code]; ++j) {
            const int id = t.startingIds[r][code * 5 + std::size_t(j)];
            if (count[std::size_t(id)] < 0) {
                count[std::size_t(id)] = 0;
                nextFree[std::size_t(id)] = 0;
                touched[nTouched++] = id;
            }
            if (p >= nextFree[std::size_t(id)]) {
                ++count[std::size_t(id)];
                nextFree[std::size_t(id)] = t.separate ? p + t.length[std::size_t(id)] : p + 1;
            }
        }
    }
    bool within = nTouched < int(t.length.size()) && t.min <= 0 && 0 <= t.max;
    for (int i = 0; i < nTouched; ++i) {
        const int k = count[std::size_t(touched[i])];
        within = within || (k >= t.min && k <= t.max);
        count[std::size_t(touched[i])] = -1;
    }
    return within;
}

} // namespace

bool keeps(const BlockTest& t, const std::uint8_t* x)
{
    switch (t.method) {
    case kMethodAll:
        if (t.min > 0 && !placeAll(t, x, t.min))
            return false;
        return !t.maxEntered || !placeAll(t, x, t.maxValue + 1);
    case kMethodAny:
        return anyWithin(t, x);
    default: {
        const int k = mixCount(t, x);
        return k >= t.min && k <= t.max;
    }
    }
}

} // namespace filters::sq
