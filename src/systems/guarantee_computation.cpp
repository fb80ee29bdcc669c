#include "systems/guarantee_computation.h"

#include "core/startup_tables.h"
#include "platform/memory_block.h"
#include "platform/thread_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <type_traits>
#include <utility>

// Count vectors are passed by value inside this file only; the ABI note does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace systems {
namespace {

using Key = unsigned __int128;
constexpr std::size_t kCacheBytes = 256 * 1024; // a sweep unit: about a core's second-level cache
constexpr int kParallelWays = 8;                // below 8 ways one thread is faster than waking more

constexpr std::int64_t binomial(int n, int k)
{
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

constexpr int bitsFor(std::int64_t max)
{
    int b = 0;
    while ((std::int64_t(1) << b) <= max)
        ++b;
    return b;
}

// Bits of each field of a packed win-case key: the class value (at most 15), then
// rank r, which at most C(15, r - 1) * 2^(r - 1) distinct rows can hit. 82 bits in all,
// class first, so that the numeric order of keys is the order of the table.
struct KeyLayout {
    int width[kMaxRanks + 1] = {};
    constexpr KeyLayout()
    {
        width[0] = bitsFor(kMaxWays);
        for (int r = 1; r <= kMaxRanks; ++r)
            width[r] = bitsFor(binomial(kMaxWays, r - 1) << (r - 1));
    }
};
constexpr KeyLayout kLayout;

// The fields of ranks 1..Ranks only: a packed key without its last ranks' fields.
template <typename K = Key, int Ranks = kMaxRanks>
K packKey(int cls, const std::uint32_t* counts, int maxRank)
{
    K k = K(cls);
    for (int r = 1; r <= Ranks; ++r)
        k = (k << kLayout.width[r]) | K(r <= maxRank ? counts[r - 1] : 0u);
    return k;
}

WinCase unpackKey(Key k, std::uint32_t frequency)
{
    WinCase w;
    for (int r = kMaxRanks; r >= 1; --r) {
        w.counts[std::size_t(r)] = std::int32_t(k & ((Key(1) << kLayout.width[r]) - 1));
        k >>= kLayout.width[r];
    }
    w.classValue = int(k);
    w.frequency = std::int32_t(frequency);
    return w;
}

// Open addressing from keys (packed or quick, see quickKey) to frequencies.
template <typename K>
class CaseMap {
public:
    explicit CaseMap(std::size_t capacity = 1024) { resize(std::max<std::size_t>(capacity, 2)); }
    std::size_t size() const { return used_; }
    void add(K k)
    {
        std::size_t i = slot(k);
        while (slots_[i].key != k) {
            if (slots_[i].key == kEmpty) {
                slots_[i].key = k;
                if (++used_ * 2 > slots_.size()) {
                    ++slots_[i].frequency;
                    grow();
                    return;
                }
                break;
            }
            i = (i + 1) & mask_;
        }
        ++slots_[i].frequency;
    }
    template <typename F>
    void forEach(F f) const
    {
        for (const Slot& e : slots_)
            if (e.key != kEmpty)
                f(e.key, e.frequency);
    }

private:
    static constexpr K kEmpty = ~K(0); // no key: the class value leaves the top bits clear
    struct Slot { // key and count side by side: one cache line per probe
        K key = kEmpty;
        std::uint32_t frequency = 0;
    };
    std::size_t slot(K k) const
    {
        std::uint64_t h = std::uint64_t(k) * 0x9E3779B97F4A7C15ull;
        if constexpr (sizeof(K) > 8)
            h ^= std::uint64_t(k >> 64) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 31;
        return std::size_t(h) & mask_;
    }
    void resize(std::size_t capacity)
    {
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
    }
    [[gnu::noinline]] void grow()
    {
        std::vector<Slot> old = std::move(slots_);
        resize(old.size() * 2);
        for (const Slot& e : old) {
            if (e.key == kEmpty)
                continue;
            std::size_t j = slot(e.key);
            while (slots_[j].key != kEmpty)
                j = (j + 1) & mask_;
            slots_[j] = e;
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0, used_ = 0;
};

// A case packed with its frequency: the 82-bit key above, the frequency (at most 3^15)
// in the 46 bits below, so that one 128-bit value sorts by key and carries its count.
constexpr int kFrequencyBits = 46;
constexpr Key kFrequencyMask = (Key(1) << kFrequencyBits) - 1;
static_assert([] {
    int bits = 0;
    for (int r = 0; r <= kMaxRanks; ++r)
        bits += kLayout.width[r];
    return bits + kFrequencyBits <= 128;
}());

// The distinct cases of one slice of outcomes. Few distinct cases are counted in a small
// hash map; once they pass a share of the slice the keys are collected and sorted instead,
// which is faster when nearly every outcome is a case of its own (no rank limit).
// Cases come in as the counts' own quick key; `canonical` turns one into the packed key.
template <typename K, typename Canonical>
class SliceCases {
public:
    SliceCases(std::size_t outcomes, Canonical canonical)
        : outcomes_(outcomes), limit_(std::clamp<std::size_t>(outcomes / 4, 16, 16384)), canonical_(canonical),
          map_(1024) {}
    void add(K k)
    {
        if (!sorting_) {
            map_.add(k);
            if (map_.size() <= limit_)
                return;
            sorting_ = true;
            packed_.reserve(outcomes_); // at most one case per outcome: no growth on the way
            takeMap();
            map_ = CaseMap<K>(2);
            return;
        }
        packed_.push_back(canonical_(k) << kFrequencyBits | 1u);
    }
    // Ascending by key, each key once with its frequency.
    std::vector<Key> sortedCases()
    {
        if (!sorting_)
            takeMap();
        std::sort(packed_.begin(), packed_.end());
        std::size_t w = 0;
        for (std::size_t i = 0; i < packed_.size(); ++i) {
            if (w > 0 && (packed_[w - 1] >> kFrequencyBits) == (packed_[i] >> kFrequencyBits))
                packed_[w - 1] += packed_[i] & kFrequencyMask;
            else
                packed_[w++] = packed_[i];
        }
        packed_.resize(w); // kept at its size: the merge takes it over and frees it soon
        return std::move(packed_);
    }

private:
    void takeMap()
    {
        map_.forEach([&](K key, std::uint32_t f) { packed_.push_back(canonical_(key) << kFrequencyBits | f); });
    }

    std::size_t outcomes_, limit_;
    Canonical canonical_;
    bool sorting_ = false;
    CaseMap<K> map_;
    std::vector<Key> packed_;
};

// A sorted run of distinct packed cases in some buffer.
struct Run {
    const Key* data = nullptr;
    std::size_t size = 0;
};

// Two sorted runs as one at `out`; a key in both sums its frequencies. Gives the length.
std::size_t mergeRuns(Run a, Run b, Key* out)
{
    Key* const first = out;
    std::size_t i = 0, j = 0;
    while (i < a.size && j < b.size) {
        const Key ka = a.data[i] >> kFrequencyBits, kb = b.data[j] >> kFrequencyBits;
        if (ka < kb)
            *out++ = a.data[i++];
        else if (kb < ka)
            *out++ = b.data[j++];
        else
            *out++ = a.data[i++] + (b.data[j++] & kFrequencyMask);
    }
    out = std::copy(a.data + i, a.data + a.size, out);
    out = std::copy(b.data + j, b.data + b.size, out);
    return std::size_t(out - first);
}

// Runs the slices of a phase as parts on the program's pool (or all on the calling thread
// for small inputs); the calling thread reports progress after each slice it runs. The
// slices depend only on the input, so the result is the same for every thread count.
// Progress is also reported at the end of every phase. False when cancelled.
class SliceRunner {
public:
    SliceRunner(bool parallel, const GuaranteeProgress& progress, std::int64_t totalWork)
        : parallel_(parallel), progress_(progress), total_(totalWork), caller_(std::this_thread::get_id()) {}

    template <typename Work>
    bool run(std::int64_t slices, Work&& work)
    {
        std::atomic<std::int64_t> finished{0};
        const auto slice = [&](int k) {
            if (stop_.load(std::memory_order_relaxed))
                return;
            work(std::int64_t(k));
            const std::int64_t now = finished.fetch_add(1) + 1;
            if (progress_ && std::this_thread::get_id() == caller_ && !progress_(done_ + now, total_)) {
                cancelled_ = true;
                stop_ = true;
            }
        };
        if (parallel_)
            platform::runParts(int(slices), slice);
        else
            for (std::int64_t k = 0; k < slices && !stop_; ++k)
                slice(int(k));
        done_ += slices;
        // Once more at the end of the phase: the pool's threads may have run every slice.
        if (!stop_ && progress_ && !progress_(done_, total_)) {
            cancelled_ = true;
            stop_ = true;
        }
        return !stop_;
    }
    bool cancelled() const { return cancelled_; }

private:
    bool parallel_;
    const GuaranteeProgress& progress_;
    std::int64_t total_;
    std::thread::id caller_;
    std::int64_t done_ = 0;
    std::atomic<bool> stop_{false};
    bool cancelled_ = false;
};

// The counts of one outcome as one vector: lane d = rows at distance d. Lanes of 16 bits
// while they provably fit: after the passes over any set of positions, at most
// C(15, d) * 2^d rows lie at distance d, 21,840 for d = 4; from d = 5 on (96,096) 32 bits.
// Lanes at and above R are not read; they may wrap on their own (vector lanes carry nothing).
template <typename T, int L>
struct CountLanes {
    typedef T V __attribute__((vector_size(sizeof(T) * L)));
    using Lane = T;
    static constexpr int kLanes = L;
};
using Lanes16x4 = CountLanes<std::uint16_t, 4>; // R <= 4: 8 bytes an outcome
using Lanes16x8 = CountLanes<std::uint16_t, 8>; // R = 5
using Lanes32x8 = CountLanes<std::uint32_t, 8>; // R = 6, 7

template <typename V, std::size_t... I>
inline V nextDistance(V v, std::index_sequence<I...>)
{
    return __builtin_shufflevector(v, V{}, (I == 0 ? sizeof...(I) : I - 1)...);
}

// The triples (x, x + s, x + 2s) for x in p[0, len): outcomes that differ only at the
// position of stride s. Each gains the other two's counts one distance further.
template <typename C>
inline void tripleRun(typename C::V* p, std::int64_t s, std::int64_t len)
{
    using V = typename C::V;
    constexpr auto lanes = std::make_index_sequence<C::kLanes>();
    std::int64_t x = 0;
    if constexpr (C::kLanes == 4) {
        // Two outcomes at a time as two 64-bit words: a shift by 16 bits moves each
        // outcome's distances one lane up on its own, and no lane carries into the next
        // (every lane holds at most 3,640, the sums twice that).
        typedef std::uint64_t Pair __attribute__((vector_size(16)));
        for (; x + 2 <= len; x += 2) {
            Pair a, b, c;
            std::memcpy(&a, p + x, sizeof a);
            std::memcpy(&b, p + x + s, sizeof b);
            std::memcpy(&c, p + x + 2 * s, sizeof c);
            const Pair na = a + ((b + c) << 16), nb = b + ((a + c) << 16), nc = c + ((a + b) << 16);
            std::memcpy(p + x, &na, sizeof na);
            std::memcpy(p + x + s, &nb, sizeof nb);
            std::memcpy(p + x + 2 * s, &nc, sizeof nc);
        }
    }
    for (; x < len; ++x) {
        const V a = p[x], b = p[x + s], c = p[x + 2 * s];
        p[x] = a + nextDistance(b + c, lanes);
        p[x + s] = b + nextDistance(a + c, lanes);
        p[x + 2 * s] = c + nextDistance(a + b, lanes);
    }
}

// Positions are passed in sweeps, each over a group of g consecutive positions from the
// lowest (stride 3^lo) on. A sweep's unit is a sub-block small enough for the cache: the
// 3^g outcomes that differ in the group's digits, for a run of `run` consecutive values
// of the digits below. All g passes of a unit run while it is in the cache, so the table
// travels through memory once per sweep instead of once per position.
struct Sweep {
    int lo = 0, g = 0;
    std::int64_t run = 1;
    std::int64_t chunks = 1; // runs per value of the digits above the group
    std::int64_t units = 1;
};

std::vector<Sweep> planSweeps(int W, std::size_t laneBytes, std::size_t cacheBytes)
{
    std::vector<Sweep> plan;
    const std::size_t runCap = std::max<std::size_t>(1, 256 / laneBytes); // 256-byte runs read well
    for (int lo = 0; lo < W;) {
        Sweep s;
        s.lo = lo;
        const std::int64_t below = outcomeCount(lo);
        s.run = std::min<std::int64_t>(below, std::int64_t(std::clamp<std::size_t>(cacheBytes / (27 * laneBytes), 1, runCap)));
        s.g = 1;
        while (lo + s.g < W && std::size_t(outcomeCount(s.g + 1)) * std::size_t(s.run) * laneBytes <= cacheBytes)
            ++s.g;
        s.chunks = (below + s.run - 1) / s.run;
        s.units = outcomeCount(W - lo - s.g) * s.chunks;
        plan.push_back(s);
        lo += s.g;
    }
    return plan;
}

template <typename C>
void sweepUnit(typename C::V* counts, const Sweep& s, std::int64_t unit)
{
    const std::int64_t below = outcomeCount(s.lo);
    const std::int64_t i0 = unit % s.chunks * s.run, len = std::min(s.run, below - i0);
    typename C::V* block = counts + unit / s.chunks * outcomeCount(s.lo + s.g);
    for (int j = 0; j < s.g; ++j) {
        const std::int64_t stride = below * outcomeCount(j);
        for (std::int64_t b = 0, groups = outcomeCount(s.g - j - 1); b < groups; ++b) {
            typename C::V* p = block + b * 3 * stride;
            if (len == below) {
                tripleRun<C>(p, stride, stride);
                continue;
            }
            for (std::int64_t m = 0, lower = outcomeCount(j); m < lower; ++m)
                tripleRun<C>(p + m * below + i0, stride, len);
        }
    }
}

struct FreeDeleter {
    void operator()(void* p) const noexcept { std::free(p); }
};

bool validInput(const GuaranteeInput& in)
{
    if (in.ways < 1 || in.ways > kMaxWays || in.maxRank < 1 || in.maxRank > kMaxRanks || in.view < 1
        || in.view > 5 || !in.states || (in.rowCount > 0 && !in.rows))
        return false;
    const std::int64_t n = outcomeCount(in.ways);
    std::int32_t previous = 0;
    for (std::size_t j = 0; j < in.rowCount; ++j) {
        if (in.rows[j] <= previous || in.rows[j] > n)
            return false;
        previous = in.rows[j];
    }
    return true;
}

} // namespace

std::int64_t outcomeCount(int ways)
{
    std::int64_t n = 1;
    for (int i = 0; i < ways; ++i)
        n *= 3;
    return n;
}

int classValue(int view, int ones, int draws, int twos)
{
    switch (view) {
    case kViewGtf: return draws + twos;
    case kViewTkz1: return ones;
    case kViewTkz0: return draws;
    case kViewTkz2: return twos;
    default: return 0;
    }
}

int maxRankFor(int ways, bool limit, int prizeRanks)
{
    const int bound = limit ? std::clamp(prizeRanks, 1, kMaxRanks) : kMaxRanks;
    return ways < bound ? ways + 1 : bound;
}

void GuaranteeTable::settleTotals()
{
    total = 0;
    cumulative.fill(0);
    for (const WinCase& w : cases) {
        total += w.frequency;
        bool hit = false;
        for (int g = 1; g <= kMaxRanks; ++g) {
            hit = hit || w.counts[std::size_t(g)] != 0;
            if (hit)
                cumulative[std::size_t(g)] += w.frequency;
        }
    }
}

namespace {

// The quick key of an outcome for the slice maps. While R <= 5 the fields of ranks 1..5
// and the class value fit 64 bits (46): the packed key without the fields of ranks 6
// and 7, which are zero. From R = 6 on the packed key itself.
template <typename C>
using QuickKey = std::conditional_t<sizeof(typename C::Lane) == 2, std::uint64_t, Key>;
constexpr int kQuickRanks = 5;
constexpr int kQuickShift = kLayout.width[6] + kLayout.width[7];
static_assert([] {
    int bits = 0;
    for (int r = 0; r <= kQuickRanks; ++r)
        bits += kLayout.width[r];
    return bits < 64;
}());

template <typename C>
QuickKey<C> quickKey(const typename C::V& v, int cls, int R)
{
    // Room for every rank the key packs, so that no rank reads past the lanes.
    std::uint32_t hits[std::max(C::kLanes, kMaxRanks)] = {};
    for (int d = 0; d < C::kLanes; ++d)
        hits[d] = v[d];
    if constexpr (std::is_same_v<QuickKey<C>, std::uint64_t>)
        return packKey<std::uint64_t, kQuickRanks>(cls, hits, R);
    else
        return packKey(cls, hits, R);
}

template <typename C>
Key canonicalKey(QuickKey<C> k)
{
    if constexpr (std::is_same_v<QuickKey<C>, std::uint64_t>)
        return Key(k) << kQuickShift;
    else
        return k;
}

template <typename C>
GuaranteeResult computeWith(const GuaranteeInput& in, GuaranteeTable& out, const GuaranteeProgress& progress,
                            std::size_t cacheBytes)
{
    using V = typename C::V;
    const int W = in.ways, R = in.maxRank;
    const std::int64_t n = outcomeCount(W);
    std::unique_ptr<V, FreeDeleter> table(static_cast<V*>(platform::allocateLargeBlock(std::size_t(n) * sizeof(V))));
    V* const counts = table.get();

    const std::vector<Sweep> plan = R > 1 ? planSweeps(W, sizeof(V), cacheBytes) : std::vector<Sweep>{};
    const auto slicesOf = [](std::int64_t units) { return std::min<std::int64_t>(units, 48); };
    const std::int64_t initSlices = plan.empty() ? slicesOf(n) : 0;
    const std::int64_t groupSlices = slicesOf(n);
    std::int64_t work = initSlices + 2 * groupSlices; // grouping and unpacking
    for (std::int64_t m = groupSlices; m > 1; m = (m + 1) / 2)
        work += (m + 1) / 2;
    for (const Sweep& s : plan)
        work += slicesOf(s.units);
    SliceRunner runner(W >= kParallelWays, progress, work);

    // Outcomes o0..o1 - 1 cleared and their rows set; the first sweep does it block by
    // block, so that the table is touched first where it is worked on.
    const auto initRange = [&](std::int64_t o0, std::int64_t o1) {
        std::memset(static_cast<void*>(counts + o0), 0, std::size_t(o1 - o0) * sizeof(V));
        const std::int32_t* end = in.rows + in.rowCount;
        for (const std::int32_t* r = std::lower_bound(in.rows, end, std::int32_t(o0 + 1)); r != end && *r <= o1; ++r)
            counts[*r - 1][0] = 1;
    };
    if (plan.empty()
        && !runner.run(initSlices, [&](std::int64_t k) { initRange(n * k / initSlices, n * (k + 1) / initSlices); }))
        return GuaranteeResult::Cancelled;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Sweep& s = plan[i];
        const std::int64_t slices = slicesOf(s.units), block = outcomeCount(s.g);
        const bool ok = runner.run(slices, [&](std::int64_t k) {
            for (std::int64_t u = s.units * k / slices; u < s.units * (k + 1) / slices; ++u) {
                if (i == 0)
                    initRange(u * block, (u + 1) * block);
                sweepUnit<C>(counts, s, u);
            }
        });
        if (!ok)
            return GuaranteeResult::Cancelled;
    }

    // Group the possible outcomes by class value and hits: each slice gives its distinct
    // cases sorted; the sorted runs are merged pairwise.
    int classOf[kMaxWays + 1][kMaxWays + 1] = {}; // by ones and draws
    for (int ones = 0; ones <= W; ++ones)
        for (int draws = 0; ones + draws <= W; ++draws)
            classOf[ones][draws] = classValue(in.view, ones, draws, W - ones - draws);
    const auto canonical = [](QuickKey<C> k) { return canonicalKey<C>(k); };
    std::vector<std::vector<Key>> runs(static_cast<std::size_t>(groupSlices));
    const bool grouped = runner.run(groupSlices, [&](std::int64_t k) {
        const std::int64_t o0 = n * k / groupSlices, o1 = n * (k + 1) / groupSlices;
        int digit[kMaxWays + 1] = {};
        int marks[3] = {0, 0, 0}; // digits 0, 1, 2 = ones, draws, twos
        std::int64_t rest = o0;
        for (int p = W; p >= 1; --p) {
            digit[p] = int(rest % 3);
            rest /= 3;
            ++marks[digit[p]];
        }
        SliceCases<QuickKey<C>, decltype(canonical)> slice(std::size_t(o1 - o0), canonical);
        for (std::int64_t o = o0; o < o1; ++o) {
            if (isOutcomeState(in.states[o + 1]))
                slice.add(quickKey<C>(counts[o], classOf[marks[0]][marks[1]], R));
            int p = W;
            while (p > 1 && digit[p] == 2) {
                digit[p--] = 0;
                --marks[2];
                ++marks[0];
            }
            --marks[digit[p]];
            ++marks[++digit[p] % 3];
            digit[p] %= 3;
        }
        runs[std::size_t(k)] = slice.sortedCases();
    });
    if (!grouped)
        return GuaranteeResult::Cancelled;
    table.reset();

    // Pairwise merges between two buffers of all cases, allocated once: a merged run
    // takes the region of its two inputs, so that the runs of a level never overlap.
    std::vector<Run> level(runs.size());
    std::vector<std::size_t> region(runs.size(), 0);
    std::size_t all = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        level[i] = {runs[i].data(), runs[i].size()};
        region[i] = all;
        all += runs[i].size();
    }
    std::unique_ptr<Key[]> buffers[2];
    int holder = -1; // the buffer of the last level, -1: the slices' runs
    for (int b = 0; level.size() > 1; b = 1 - b) {
        if (!buffers[b])
            buffers[b].reset(new Key[all]);
        std::vector<Run> merged((level.size() + 1) / 2);
        const bool ok = runner.run(std::int64_t(merged.size()), [&](std::int64_t k) {
            const std::size_t i = std::size_t(2 * k);
            Key* const dest = buffers[b].get() + region[i];
            const std::size_t size = i + 1 < level.size() ? mergeRuns(level[i], level[i + 1], dest)
                                                           : std::size_t(std::copy_n(level[i].data, level[i].size, dest) - dest);
            merged[std::size_t(k)] = {dest, size};
        });
        if (!ok)
            return GuaranteeResult::Cancelled;
        for (std::size_t k = 0; k < merged.size(); ++k)
            region[k] = region[2 * k];
        level = std::move(merged);
        holder = b;
        runs.clear();
    }
    if (holder >= 0)
        buffers[1 - holder].reset();

    GuaranteeTable result;
    const Run last = level.empty() ? Run{} : level[0];
    result.cases.resize(last.size);
    WinCase* const cases = result.cases.data();
    if (!runner.run(groupSlices, [&](std::int64_t k) {
            const std::size_t i1 = last.size * std::size_t(k + 1) / std::size_t(groupSlices);
            for (std::size_t i = last.size * std::size_t(k) / std::size_t(groupSlices); i < i1; ++i)
                cases[i] = unpackKey(last.data[i] >> kFrequencyBits, std::uint32_t(last.data[i] & kFrequencyMask));
        }))
        return GuaranteeResult::Cancelled;
    result.settleTotals();
    out = std::move(result);
    return GuaranteeResult::Done;
}

// Outcomes within distance R - 1 of one row: sum of C(W, d) * 2^d for d < R.
std::int64_t ballSize(int W, int R)
{
    std::int64_t b = 0;
    for (int d = 0; d < R && d <= W; ++d)
        b += binomial(W, d) << d;
    return b;
}

// Few rows: only the outcomes near a row get hits, so those are listed row by row and every
// other outcome falls into the no-hit case of its class, counted per class over the states.
GuaranteeResult computeSparse(const GuaranteeInput& in, GuaranteeTable& out, const GuaranteeProgress& progress)
{
    const int W = in.ways, R = in.maxRank;
    const std::int64_t n = outcomeCount(W);
    std::vector<std::uint64_t> near; // outcome << 3 | distance
    near.reserve(in.rowCount * std::size_t(ballSize(W, R)));
    for (std::size_t j = 0; j < in.rowCount; ++j) {
        const std::int64_t row = in.rows[j] - 1;
        const auto visit = [&](auto&& self, std::int64_t o, int from, int d) -> void {
            near.push_back(std::uint64_t(o) << 3 | std::uint64_t(d));
            if (d + 1 >= R)
                return;
            for (int p = from; p < W; ++p) {
                const std::int64_t stride = outcomeCount(p), digit = row / stride % 3;
                for (const std::int64_t other : {(digit + 1) % 3, (digit + 2) % 3})
                    self(self, o + (other - digit) * stride, p + 1, d + 1);
            }
        };
        visit(visit, row, 0, 0);
    }
    if (progress && !progress(1, 3))
        return GuaranteeResult::Cancelled;
    std::sort(near.begin(), near.end());

    int classOf[kMaxWays + 1][kMaxWays + 1] = {}; // by ones and draws
    for (int ones = 0; ones <= W; ++ones)
        for (int draws = 0; ones + draws <= W; ++draws)
            classOf[ones][draws] = classValue(in.view, ones, draws, W - ones - draws);
    const auto classOfOutcome = [&](std::int64_t o) {
        int marks[3] = {0, 0, 0};
        for (int p = 0; p < W; ++p, o /= 3)
            ++marks[o % 3];
        return classOf[marks[0]][marks[1]];
    };
    CaseMap<Key> cases;
    std::int64_t noHits[kMaxWays + 1] = {}; // outcomes per class, less those with hits
    for (std::size_t i = 0; i < near.size();) {
        const std::int64_t o = std::int64_t(near[i] >> 3);
        std::uint32_t hits[kMaxRanks] = {};
        for (; i < near.size() && std::int64_t(near[i] >> 3) == o; ++i)
            ++hits[near[i] & 7];
        if (!isOutcomeState(in.states[o + 1]))
            continue;
        const int cls = classOfOutcome(o);
        cases.add(packKey(cls, hits, R));
        --noHits[cls];
    }
    near = {};
    if (progress && !progress(2, 3))
        return GuaranteeResult::Cancelled;

    // Outcome states by ones and draws: the low digits' marks from a table, the high ones' per block.
    const int low = std::min(W, 7);
    const std::int64_t block = outcomeCount(low);
    std::vector<std::uint8_t> lowOnes(static_cast<std::size_t>(block), 0), lowDraws(static_cast<std::size_t>(block), 0);
    for (std::int64_t j = 0; j < block; ++j) {
        std::int64_t rest = j;
        for (int p = 0; p < low; ++p, rest /= 3) {
            lowOnes[std::size_t(j)] += rest % 3 == 0;
            lowDraws[std::size_t(j)] += rest % 3 == 1;
        }
    }
    std::int64_t byMarks[kMaxWays + 1][kMaxWays + 1] = {};
    for (std::int64_t h = 0; h < n / block; ++h) {
        int marks[3] = {0, 0, 0};
        std::int64_t rest = h;
        for (int p = low; p < W; ++p, rest /= 3)
            ++marks[rest % 3];
        const std::uint8_t* s = in.states + h * block + 1;
        for (std::int64_t j = 0; j < block; ++j)
            if (isOutcomeState(s[j]))
                ++byMarks[marks[0] + lowOnes[std::size_t(j)]][marks[1] + lowDraws[std::size_t(j)]];
    }
    for (int ones = 0; ones <= W; ++ones)
        for (int draws = 0; ones + draws <= W; ++draws)
            noHits[classOf[ones][draws]] += byMarks[ones][draws];

    std::vector<Key> packed;
    cases.forEach([&](Key k, std::uint32_t f) { packed.push_back(k << kFrequencyBits | f); });
    const std::uint32_t none[kMaxRanks] = {};
    for (int cls = 0; cls <= kMaxWays; ++cls)
        if (noHits[cls] > 0)
            packed.push_back(packKey(cls, none, R) << kFrequencyBits | Key(noHits[cls]));
    std::sort(packed.begin(), packed.end());
    GuaranteeTable result;
    for (const Key k : packed)
        result.cases.push_back(unpackKey(k >> kFrequencyBits, std::uint32_t(k & kFrequencyMask)));
    result.settleTotals();
    if (progress && !progress(3, 3))
        return GuaranteeResult::Cancelled;
    out = std::move(result);
    return GuaranteeResult::Done;
}

GuaranteeResult computeTable(const GuaranteeInput& in, GuaranteeTable& out, const GuaranteeProgress& progress,
                             std::size_t cacheBytes)
{
    if (!validInput(in))
        return GuaranteeResult::BadInput;
    if (cacheBytes == 0)
        cacheBytes = kCacheBytes;
    if (std::int64_t(in.rowCount) * ballSize(in.ways, in.maxRank) <= outcomeCount(in.ways) / 16)
        return computeSparse(in, out, progress);
    if (in.maxRank <= 4)
        return computeWith<Lanes16x4>(in, out, progress, cacheBytes);
    if (in.maxRank == 5)
        return computeWith<Lanes16x8>(in, out, progress, cacheBytes);
    return computeWith<Lanes32x8>(in, out, progress, cacheBytes);
}

} // namespace

GuaranteeResult computeGuarantee(const GuaranteeInput& in, GuaranteeTable& out, const GuaranteeProgress& progress,
                                 std::size_t cacheBytes)
{
    try {
        return computeTable(in, out, progress, cacheBytes);
    } catch (const std::bad_alloc&) {
        return GuaranteeResult::NoMemory;
    }
}

GuaranteeTable fullSystemTable(int twoWays, int threeWays)
{
    GuaranteeTable t;
    WinCase w;
    const int W = twoWays + threeWays;
    for (int r = 1; r <= kMaxRanks; ++r)
        w.counts[std::size_t(r)] = r <= W + 1 ? g_GARANTIE_nVollsystemTreffer(twoWays, threeWays, r) : 0;
    w.frequency = std::int32_t((std::int64_t(1) << twoWays) * outcomeCount(threeWays));
    t.cases.push_back(w);
    t.settleTotals();
    return t;
}

} // namespace systems
