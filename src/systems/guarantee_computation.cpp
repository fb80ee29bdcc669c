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
    // The whole work once it is known better than at the start.
    void addWork(std::int64_t more) { total_ += more; }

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
// while they provably fit (see fitsSixteenBits), else 32 bits. Lanes at and above R are
// not read; they may wrap on their own (vector lanes carry nothing).
template <typename T, int L>
struct CountLanes {
    typedef T V __attribute__((vector_size(sizeof(T) * L)));
    using Lane = T;
    static constexpr int kLanes = L;
};
using Lanes16x4 = CountLanes<std::uint16_t, 4>; // R <= 4: 8 bytes an outcome
using Lanes16x8 = CountLanes<std::uint16_t, 8>; // R = 5, 6, 7
using Lanes32x8 = CountLanes<std::uint32_t, 8>; // R = 6, 7 with many rows over 13 ways or more

// After the passes over any set of positions, an outcome has at most C(W, d) * 2^d rows at
// distance d, and never more than there are rows: 21,840 for d = 4 over 15 ways, 59,136 for
// d = 6 over 12 ways; 109,824 for d = 6 over 13 ways, which only many rows reach.
bool fitsSixteenBits(int W, int R, std::size_t rows)
{
    for (int d = 0; d < R; ++d)
        if (std::min<std::int64_t>(std::int64_t(rows), binomial(W, d) << d) > 65535)
            return false;
    return true;
}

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

// The key of a case as it is packed for sorting: the class value, then the hits of ranks
// 1..R, each field only as wide as the largest value it takes in this run. The order of
// the keys is still the order of the table, and far fewer bits need sorting.
struct KeyShape {
    int shift[kMaxRanks + 1] = {}; // the class value's (0) and ranks 1..R
    std::uint32_t mask[kMaxRanks + 1] = {};
    int bits = 0;
};

// maxima[d]: the most rows at distance d from any outcome (d < R), or any number of its width.
KeyShape keyShape(int maxClass, const std::uint32_t* maxima, int R)
{
    KeyShape k;
    for (int r = R; r >= 0; --r) {
        const int width = bitsFor(r == 0 ? maxClass : maxima[r - 1]);
        k.shift[r] = k.bits;
        k.mask[r] = std::uint32_t((std::uint64_t(1) << width) - 1);
        k.bits += width;
    }
    return k;
}

template <typename K, typename C>
inline K keyOf(const typename C::V& v, int cls, const KeyShape& shape, int R)
{
    K k = K(std::uint32_t(cls)) << shape.shift[0];
    for (int d = 0; d < std::min(C::kLanes, kMaxRanks); ++d)
        if (d < R)
            k |= K(v[d]) << shape.shift[d + 1];
    return k;
}

template <typename K>
WinCase caseOf(K k, const KeyShape& shape, int R, std::int64_t frequency)
{
    WinCase w;
    w.classValue = int(k >> shape.shift[0]);
    for (int r = 1; r <= R; ++r)
        w.counts[std::size_t(r)] = std::int32_t(std::uint32_t(k >> shape.shift[r]) & shape.mask[r]);
    w.frequency = std::int32_t(frequency);
    return w;
}

// The bits set in any count of each lane in the sweep's unit (the unit is final after the last
// sweep): as wide as the lane's largest count, which is all the key needs, and an OR per
// outcome where a maximum of unsigned lanes takes a compare per lane.
template <typename C>
void unitBits(const typename C::V* counts, const Sweep& s, std::int64_t unit, typename C::V& m)
{
    const std::int64_t below = outcomeCount(s.lo);
    const std::int64_t i0 = unit % s.chunks * s.run, len = std::min(s.run, below - i0);
    const typename C::V* block = counts + unit / s.chunks * outcomeCount(s.lo + s.g) + i0;
    for (std::int64_t t = 0, values = outcomeCount(s.g); t < values; ++t)
        for (std::int64_t x = 0; x < len; ++x)
            m |= block[t * below + x];
}

constexpr int kDigitBits = 11; // sorting digits: 2,048 bins per slice stay in the cache
constexpr std::int64_t kSortSlices = 48;

// Contiguous ranges of sorted keys for the slices of the sort passes.
struct KeyRange {
    std::size_t begin = 0, end = 0;
};

// Calls f(key) for the outcomes o0..o1 - 1 that are outcomes, in order. The marks of an
// outcome's low digits come from a table, those of its high digits once per block.
template <typename K, typename C, typename F>
void forEachKey(const GuaranteeInput& in, const typename C::V* counts, const KeyShape& shape, std::int64_t o0,
                std::int64_t o1, F&& f)
{
    constexpr int kLowWays = 6;
    constexpr std::size_t kLowOutcomes = 729; // 3^6
    const int W = in.ways, low = std::min(W, kLowWays);
    const std::int64_t block = outcomeCount(low);
    int classOf[kMaxWays + 1][kMaxWays + 1] = {}; // by ones and draws
    for (int ones = 0; ones <= W; ++ones)
        for (int draws = 0; ones + draws <= W; ++draws)
            classOf[ones][draws] = classValue(in.view, ones, draws, W - ones - draws);
    std::uint8_t lowOnes[kLowOutcomes] = {}, lowDraws[kLowOutcomes] = {};
    for (std::int64_t j = 0; j < block; ++j)
        for (std::int64_t rest = j, p = 0; p < low; ++p, rest /= 3) {
            lowOnes[j] += rest % 3 == 0;
            lowDraws[j] += rest % 3 == 1;
        }
    for (std::int64_t o = o0; o < o1;) {
        int highOnes = 0, highDraws = 0;
        for (std::int64_t rest = o / block, p = low; p < W; ++p, rest /= 3) {
            highOnes += rest % 3 == 0;
            highDraws += rest % 3 == 1;
        }
        for (std::int64_t j = o % block, end = std::min(block, j + o1 - o); j < end; ++j, ++o)
            if (isOutcomeState(in.states[o + 1]))
                f(keyOf<K, C>(counts[o], classOf[highOnes + lowOnes[j]][highDraws + lowDraws[j]], shape, in.maxRank));
    }
}

// Few possible keys: each slice counts its outcomes per key, and the counts summed in key
// order are the cases.
template <typename C>
bool countCases(const GuaranteeInput& in, const typename C::V* counts, const KeyShape& shape,
                std::int64_t groupSlices, SliceRunner& runner, GuaranteeTable& result)
{
    const std::int64_t n = outcomeCount(in.ways);
    const std::size_t keys = std::size_t(1) << shape.bits;
    std::vector<std::uint32_t> histogram(std::size_t(groupSlices) * keys);
    const bool counted = runner.run(groupSlices, [&](std::int64_t k) {
        std::uint32_t* const bin = histogram.data() + std::size_t(k) * keys;
        forEachKey<std::uint32_t, C>(in, counts, shape, n * k / groupSlices, n * (k + 1) / groupSlices,
                                     [&](std::uint32_t key) { ++bin[key]; });
    });
    if (!counted)
        return false;
    for (std::size_t key = 0; key < keys; ++key) {
        std::int64_t frequency = 0;
        for (std::int64_t k = 0; k < groupSlices; ++k)
            frequency += histogram[std::size_t(k) * keys + key];
        if (frequency > 0)
            result.cases.push_back(caseOf(std::uint32_t(key), shape, in.maxRank, frequency));
    }
    return true;
}

// Groups the outcomes by their keys: each outcome's key written slice by slice, sorted by
// a least-significant-digit radix sort (slices count their digits, then move their keys to
// the positions the counts give), and each run of equal keys made a case. Every slice's
// bounds depend only on the input, so the order and the table are the same on every
// thread count.
template <typename K, typename C>
bool groupCases(const GuaranteeInput& in, std::unique_ptr<typename C::V, FreeDeleter>& table, const KeyShape& shape,
                std::int64_t groupSlices, SliceRunner& runner, GuaranteeTable& result)
{
    const typename C::V* const counts = table.get();
    const int R = in.maxRank;
    const std::int64_t n = outcomeCount(in.ways);
    const int passes = std::max(1, (shape.bits + kDigitBits - 1) / kDigitBits);
    const int digitBits = (shape.bits + passes - 1) / passes;
    const std::size_t bins = std::size_t(1) << digitBits;
    const K digitMask = K(bins - 1);

    // A slice's keys take the place of its own counts from the front: key i ends before the
    // counts of the outcome after the i-th, so no count is overwritten before it is read.
    static_assert(sizeof(typename C::V) % sizeof(K) == 0);
    constexpr std::size_t kKeysPerOutcome = sizeof(typename C::V) / sizeof(K);
    K* const keyed = reinterpret_cast<K*>(table.get());
    std::vector<KeyRange> ranges(static_cast<std::size_t>(groupSlices));
    std::vector<std::uint32_t> histogram(std::size_t(std::max<std::int64_t>(groupSlices, kSortSlices)) * bins);
    const bool written = runner.run(groupSlices, [&](std::int64_t k) {
        const std::int64_t o0 = n * k / groupSlices, o1 = n * (k + 1) / groupSlices;
        const std::size_t first = std::size_t(o0) * kKeysPerOutcome;
        std::uint32_t* const bin = histogram.data() + std::size_t(k) * bins;
        std::size_t used = first;
        forEachKey<K, C>(in, counts, shape, o0, o1, [&](K key) {
            std::memcpy(static_cast<void*>(keyed + used++), &key, sizeof key); // bytes: may overwrite counts read
            ++bin[std::size_t(key & digitMask)];
        });
        ranges[std::size_t(k)] = {first, used};
    });
    if (!written)
        return false;
    std::unique_ptr<K, FreeDeleter> source(reinterpret_cast<K*>(table.release()));

    std::size_t m = 0;
    for (const KeyRange& r : ranges)
        m += r.end - r.begin;
    const std::int64_t sortSlices = kSortSlices;
    const auto evenRanges = [&] {
        std::vector<KeyRange> even(static_cast<std::size_t>(sortSlices));
        for (std::int64_t k = 0; k < sortSlices; ++k)
            even[std::size_t(k)] = {m * std::size_t(k) / std::size_t(sortSlices), m * std::size_t(k + 1) / std::size_t(sortSlices)};
        return even;
    };
    std::unique_ptr<K, FreeDeleter> target(static_cast<K*>(platform::allocateLargeBlock(std::max<std::size_t>(m, 1) * sizeof(K))));
    for (int pass = 0; pass < passes; ++pass) {
        const int shift = pass * digitBits;
        const std::int64_t slices = std::int64_t(ranges.size());
        if (pass > 0) {
            std::fill(histogram.begin(), histogram.end(), 0u);
            const bool counted = runner.run(slices, [&](std::int64_t k) {
                std::uint32_t* const bin = histogram.data() + std::size_t(k) * bins;
                const KeyRange r = ranges[std::size_t(k)];
                for (std::size_t i = r.begin; i < r.end; ++i)
                    ++bin[std::size_t((source.get()[i] >> shift) & digitMask)];
            });
            if (!counted)
                return false;
        }
        // Each slice's first position of each digit: digits in order, slices in order within a digit.
        std::uint32_t at = 0;
        for (std::size_t b = 0; b < bins; ++b)
            for (std::int64_t k = 0; k < slices; ++k) {
                std::uint32_t& h = histogram[std::size_t(k) * bins + b];
                const std::uint32_t c = h;
                h = at;
                at += c;
            }
        const bool moved = runner.run(slices, [&](std::int64_t k) {
            std::uint32_t* const next = histogram.data() + std::size_t(k) * bins;
            const KeyRange r = ranges[std::size_t(k)];
            const K* const from = source.get();
            K* const to = target.get();
            for (std::size_t i = r.begin; i < r.end; ++i)
                to[next[std::size_t((from[i] >> shift) & digitMask)]++] = from[i];
        });
        if (!moved)
            return false;
        std::swap(source, target);
        ranges = evenRanges();
    }
    target.reset();

    // Runs of equal keys: a slice takes the runs that begin in its range.
    const K* const sorted = source.get();
    const auto runStart = [&](std::size_t i) {
        while (i > 0 && i < m && sorted[i] == sorted[i - 1])
            ++i;
        return i;
    };
    std::vector<std::size_t> firstCase(static_cast<std::size_t>(sortSlices) + 1, 0);
    const bool counted = runner.run(sortSlices, [&](std::int64_t k) {
        const std::size_t b = runStart(ranges[std::size_t(k)].begin), e = runStart(ranges[std::size_t(k)].end);
        std::size_t c = 0;
        for (std::size_t i = b; i < e; ++i)
            c += i == b || sorted[i] != sorted[i - 1];
        firstCase[std::size_t(k) + 1] = c;
    });
    if (!counted)
        return false;
    for (std::size_t k = 1; k < firstCase.size(); ++k)
        firstCase[k] += firstCase[k - 1];
    result.cases.resize(firstCase.back());
    WinCase* const cases = result.cases.data();
    return runner.run(sortSlices, [&](std::int64_t k) {
        const std::size_t b = runStart(ranges[std::size_t(k)].begin), e = runStart(ranges[std::size_t(k)].end);
        std::size_t c = firstCase[std::size_t(k)];
        for (std::size_t i = b; i < e;) {
            std::size_t j = i + 1;
            while (j < e && sorted[j] == sorted[i])
                ++j;
            cases[c++] = caseOf(sorted[i], shape, R, std::int64_t(j - i));
            i = j;
        }
    });
}

constexpr int kCountBits = 12; // keys of at most this many bits are counted, not sorted

// Slices of the grouping after the passes: the keys, and for each sort pass its digit
// counts (the first pass's come with the keys) and its moves, and the cases in two runs.
std::int64_t groupingWork(std::int64_t groupSlices, int keyBits)
{
    if (keyBits <= kCountBits)
        return groupSlices;
    const int passes = (keyBits + kDigitBits - 1) / kDigitBits;
    return 2 * groupSlices + 2 * std::int64_t(passes) * kSortSlices;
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
    constexpr int kKeyBitsGuess = 33; // the true width is known once the counts are
    std::int64_t work = initSlices + groupingWork(groupSlices, kKeyBitsGuess);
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
    // The last sweep also gathers the bits each lane's counts use, for the width of its key field.
    std::vector<V> sliceBits;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Sweep& s = plan[i];
        const bool last = i + 1 == plan.size();
        const std::int64_t slices = slicesOf(s.units), block = outcomeCount(s.g);
        if (last)
            sliceBits.assign(std::size_t(slices), V{});
        const bool ok = runner.run(slices, [&](std::int64_t k) {
            for (std::int64_t u = s.units * k / slices; u < s.units * (k + 1) / slices; ++u) {
                if (i == 0)
                    initRange(u * block, (u + 1) * block);
                sweepUnit<C>(counts, s, u);
                if (last)
                    unitBits<C>(counts, s, u, sliceBits[std::size_t(k)]);
            }
        });
        if (!ok)
            return GuaranteeResult::Cancelled;
    }
    std::uint32_t maxima[kMaxRanks] = {1}; // without sweeps (R = 1) a row or none
    for (const V& v : sliceBits)
        for (int d = 0; d < std::min(R, C::kLanes); ++d)
            maxima[d] = std::max(maxima[d], std::uint32_t(v[d]));
    int maxClass = 0;
    for (int ones = 0; ones <= W; ++ones)
        for (int draws = 0; ones + draws <= W; ++draws)
            maxClass = std::max(maxClass, classValue(in.view, ones, draws, W - ones - draws));
    const KeyShape shape = keyShape(maxClass, maxima, R);
    runner.addWork(groupingWork(groupSlices, shape.bits) - groupingWork(groupSlices, kKeyBitsGuess));

    GuaranteeTable result;
    const auto group = [&] {
        if (shape.bits <= kCountBits)
            return countCases<C>(in, counts, shape, groupSlices, runner, result);
        if constexpr (sizeof(V) >= sizeof(Key))
            if (shape.bits > 64)
                return groupCases<Key, C>(in, table, shape, groupSlices, runner, result);
        return groupCases<std::uint64_t, C>(in, table, shape, groupSlices, runner, result); // up to rank 4: 31 bits
    };
    if (!group())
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

// The entries (outcome << 3 | distance, below 2^bits) in ascending order: a least-significant-
// digit radix sort, kDigitBits a pass, several times faster than a comparison sort of 400,000.
void sortNearEntries(std::vector<std::uint32_t>& entries, int bits)
{
    constexpr std::uint32_t kNearBins = 1u << kDigitBits;
    std::vector<std::uint32_t> moved(entries.size());
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        std::vector<std::uint32_t> start(kNearBins + 1, 0);
        for (const std::uint32_t e : entries)
            ++start[((e >> shift) & (kNearBins - 1)) + 1];
        for (std::uint32_t b = 0; b < kNearBins; ++b)
            start[b + 1] += start[b];
        for (const std::uint32_t e : entries)
            moved[start[(e >> shift) & (kNearBins - 1)]++] = e;
        entries.swap(moved);
    }
}

// Few rows: only the outcomes near a row get hits, so those are listed row by row and every
// other outcome falls into the no-hit case of its class, counted per class over the states.
GuaranteeResult computeSparse(const GuaranteeInput& in, GuaranteeTable& out, const GuaranteeProgress& progress)
{
    const int W = in.ways, R = in.maxRank;
    const std::int64_t n = outcomeCount(W);
    static_assert(kMaxWays <= 18 && kMaxRanks < 8, "an outcome below 3^W and its distance fit 32 bits");
    std::vector<std::uint32_t> near; // outcome << 3 | distance
    near.reserve(in.rowCount * std::size_t(ballSize(W, R)));
    std::int64_t strides[kMaxWays] = {};
    for (int p = 0; p < W; ++p)
        strides[p] = outcomeCount(p);
    for (std::size_t j = 0; j < in.rowCount; ++j) {
        const std::int64_t row = in.rows[j] - 1;
        int digits[kMaxWays] = {}; // the row's sign at each position, read once, not per outcome
        for (std::int64_t p = 0, rest = row; p < W; ++p, rest /= 3)
            digits[p] = int(rest % 3);
        const auto visit = [&](auto&& self, std::int64_t o, int from, int d) -> void {
            near.push_back(std::uint32_t(o) << 3 | std::uint32_t(d));
            if (d + 1 >= R)
                return;
            for (int p = from; p < W; ++p) {
                const int digit = digits[p];
                for (const int other : {(digit + 1) % 3, (digit + 2) % 3})
                    self(self, o + (other - digit) * strides[p], p + 1, d + 1);
            }
        };
        visit(visit, row, 0, 0);
    }
    if (progress && !progress(1, 3))
        return GuaranteeResult::Cancelled;
    sortNearEntries(near, bitsFor(n - 1) + 3);

    int classOf[kMaxWays + 1][kMaxWays + 1] = {}; // by ones and draws
    for (int ones = 0; ones <= W; ++ones)
        for (int draws = 0; ones + draws <= W; ++draws)
            classOf[ones][draws] = classValue(in.view, ones, draws, W - ones - draws);
    // The marks of the low digits from a table, those of the high digits from another: an
    // outcome's class in two lookups instead of a division per digit. The low block is 3^7
    // (the whole outcome below 7 ways), so that the division by it is by a constant.
    constexpr int kLowSparseWays = 7;
    constexpr std::int64_t kLowSparseBlock = 2187; // 3^7
    const int low = std::min(W, kLowSparseWays);
    const std::int64_t block = outcomeCount(low), blocks = n / block;
    const auto marksOf = [](std::int64_t count, int digits, std::vector<std::uint8_t>& ones, std::vector<std::uint8_t>& draws) {
        ones.assign(std::size_t(count), 0);
        draws.assign(std::size_t(count), 0);
        for (std::int64_t j = 0; j < count; ++j)
            for (std::int64_t rest = j, p = 0; p < digits; ++p, rest /= 3) {
                ones[std::size_t(j)] += rest % 3 == 0;
                draws[std::size_t(j)] += rest % 3 == 1;
            }
    };
    std::vector<std::uint8_t> lowOnes, lowDraws, highOnes, highDraws;
    marksOf(block, low, lowOnes, lowDraws);
    marksOf(blocks, W - low, highOnes, highDraws);
    const auto classOfOutcome = [&](std::int64_t o) {
        const std::size_t l = std::size_t(o % kLowSparseBlock), h = std::size_t(o / kLowSparseBlock);
        return classOf[lowOnes[l] + highOnes[h]][lowDraws[l] + highDraws[h]];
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

    // Outcome states by ones and draws, the blocks in slices on the pool, each slice counting
    // on its own. Within a block the positions are taken grouped by the marks of their low
    // digits, each group summed in a register: no count in memory waits for the one before.
    std::vector<std::uint16_t> byLowMarks(static_cast<std::size_t>(block));
    std::vector<std::uint32_t> groupEnd; // the groups' ends in byLowMarks, in the order of groupMarks
    std::vector<std::pair<int, int>> groupMarks;
    for (int ones = 0, at = 0; ones <= low; ++ones)
        for (int draws = 0; ones + draws <= low; ++draws) {
            for (std::int64_t j = 0; j < block; ++j)
                if (lowOnes[std::size_t(j)] == ones && lowDraws[std::size_t(j)] == draws)
                    byLowMarks[std::size_t(at++)] = std::uint16_t(j);
            groupEnd.push_back(std::uint32_t(at));
            groupMarks.emplace_back(ones, draws);
        }
    using MarkCounts = std::array<std::array<std::int64_t, kMaxWays + 1>, kMaxWays + 1>; // by ones and draws
    const int slices = W >= kParallelWays ? int(std::min<std::int64_t>(blocks, 48)) : 1;
    std::vector<MarkCounts> byMarks(std::size_t(slices), MarkCounts{});
    const auto countSlice = [&](int k) {
        MarkCounts counts{}; // on the stack while counting: nothing else can change it
        const std::uint16_t* const order = byLowMarks.data();
        for (std::int64_t h = blocks * k / slices; h < blocks * (k + 1) / slices; ++h) {
            const std::uint8_t* s = in.states + h * block + 1;
            std::uint32_t begin = 0;
            for (std::size_t g = 0; g < groupEnd.size(); ++g) {
                std::int64_t outcomes = 0;
                for (std::uint32_t at = begin; at < groupEnd[g]; ++at)
                    outcomes += isOutcomeState(s[order[at]]);
                begin = groupEnd[g];
                counts[std::size_t(highOnes[std::size_t(h)] + groupMarks[g].first)]
                      [std::size_t(highDraws[std::size_t(h)] + groupMarks[g].second)] += outcomes;
            }
        }
        byMarks[std::size_t(k)] = counts;
    };
    if (slices > 1)
        platform::runParts(slices, countSlice);
    else
        countSlice(0);
    for (const MarkCounts& counts : byMarks)
        for (int ones = 0; ones <= W; ++ones)
            for (int draws = 0; ones + draws <= W; ++draws)
                noHits[classOf[ones][draws]] += counts[std::size_t(ones)][std::size_t(draws)];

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
    if (fitsSixteenBits(in.ways, in.maxRank, in.rowCount))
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
