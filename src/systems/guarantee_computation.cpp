#include "systems/guarantee_computation.h"

#include "core/startup_tables.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>

namespace systems {
namespace {

using Key = unsigned __int128;
constexpr Key kEmptyKey = ~Key(0);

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

Key packKey(int cls, const std::uint32_t* counts, int maxRank)
{
    Key k = Key(cls);
    for (int r = 1; r <= kMaxRanks; ++r)
        k = (k << kLayout.width[r]) | Key(r <= maxRank ? counts[r - 1] : 0u);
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

// Open addressing from packed keys to frequencies; one per worker thread.
class CaseMap {
public:
    explicit CaseMap(std::size_t capacity = 1024) { resize(std::max<std::size_t>(capacity, 2)); }
    std::size_t size() const { return used_; }
    void add(Key k)
    {
        std::size_t i = slot(k);
        while (keys_[i] != k) {
            if (keys_[i] == kEmptyKey) {
                keys_[i] = k;
                if (++used_ * 2 > keys_.size()) {
                    ++freq_[i];
                    grow();
                    return;
                }
                break;
            }
            i = (i + 1) & mask_;
        }
        ++freq_[i];
    }
    template <typename F>
    void forEach(F f) const
    {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] != kEmptyKey)
                f(keys_[i], freq_[i]);
    }

private:
    std::size_t slot(Key k) const
    {
        std::uint64_t h = std::uint64_t(k) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(k >> 64) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 31;
        return std::size_t(h) & mask_;
    }
    void resize(std::size_t capacity)
    {
        keys_.assign(capacity, kEmptyKey);
        freq_.assign(capacity, 0);
        mask_ = capacity - 1;
    }
    void grow()
    {
        std::vector<Key> oldKeys = std::move(keys_);
        std::vector<std::uint32_t> oldFreq = std::move(freq_);
        resize(oldKeys.size() * 2);
        for (std::size_t i = 0; i < oldKeys.size(); ++i) {
            if (oldKeys[i] == kEmptyKey)
                continue;
            std::size_t j = slot(oldKeys[i]);
            while (keys_[j] != kEmptyKey)
                j = (j + 1) & mask_;
            keys_[j] = oldKeys[i];
            freq_[j] = oldFreq[i];
        }
    }

    std::vector<Key> keys_;
    std::vector<std::uint32_t> freq_;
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
class SliceCases {
public:
    explicit SliceCases(std::size_t outcomes)
        : limit_(std::clamp<std::size_t>(outcomes / 4, 16, 16384)), map_(1024) {}
    void add(Key k)
    {
        if (!sorting_) {
            map_.add(k);
            if (map_.size() <= limit_)
                return;
            sorting_ = true;
            map_.forEach([&](Key key, std::uint32_t f) { packed_.push_back(key << kFrequencyBits | f); });
            map_ = CaseMap(2);
            return;
        }
        packed_.push_back(k << kFrequencyBits | 1u);
    }
    // Ascending by key, each key once with its frequency.
    std::vector<Key> sortedCases()
    {
        if (!sorting_)
            map_.forEach([&](Key key, std::uint32_t f) { packed_.push_back(key << kFrequencyBits | f); });
        std::sort(packed_.begin(), packed_.end());
        std::size_t w = 0;
        for (std::size_t i = 0; i < packed_.size(); ++i) {
            if (w > 0 && (packed_[w - 1] >> kFrequencyBits) == (packed_[i] >> kFrequencyBits))
                packed_[w - 1] += packed_[i] & kFrequencyMask;
            else
                packed_[w++] = packed_[i];
        }
        packed_.resize(w);
        packed_.shrink_to_fit();
        return std::move(packed_);
    }

private:
    std::size_t limit_;
    bool sorting_ = false;
    CaseMap map_;
    std::vector<Key> packed_;
};

// Two sorted runs of distinct packed cases as one; a key in both sums its frequencies.
std::vector<Key> mergeRuns(const std::vector<Key>& a, const std::vector<Key>& b)
{
    std::vector<Key> out;
    out.reserve(a.size() + b.size());
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const Key ka = a[i] >> kFrequencyBits, kb = b[j] >> kFrequencyBits;
        if (ka < kb)
            out.push_back(a[i++]);
        else if (kb < ka)
            out.push_back(b[j++]);
        else
            out.push_back(a[i++] + (b[j++] & kFrequencyMask));
    }
    out.insert(out.end(), a.begin() + std::ptrdiff_t(i), a.end());
    out.insert(out.end(), b.begin() + std::ptrdiff_t(j), b.end());
    return out;
}

// Runs slices of a phase on the workers; the caller's thread takes part and
// reports progress between its slices. False when cancelled or a worker failed.
class SliceRunner {
public:
    SliceRunner(int threads, const GuaranteeProgress& progress, std::int64_t totalWork)
        : threads_(threads), progress_(progress), total_(totalWork) {}

    template <typename Work>
    bool run(std::int64_t slices, Work&& work)
    {
        std::atomic<std::int64_t> next{0};
        std::atomic<std::int64_t> finished{0};
        auto loop = [&](int worker) {
            try {
                for (;;) {
                    if (stop_.load(std::memory_order_relaxed))
                        return;
                    const std::int64_t k = next.fetch_add(1);
                    if (k >= slices)
                        return;
                    work(k, worker);
                    finished.fetch_add(1);
                    if (worker == 0 && progress_ && !progress_(done_ + finished.load(), total_)) {
                        cancelled_ = true;
                        stop_ = true;
                    }
                }
            } catch (const std::bad_alloc&) {
                failed_ = true;
                stop_ = true;
            }
        };
        const int helpers = int(std::min<std::int64_t>(threads_, slices)) - 1;
        std::vector<std::thread> pool;
        for (int w = 1; w <= helpers; ++w)
            pool.emplace_back(loop, w);
        loop(0);
        for (auto& t : pool)
            t.join();
        done_ += slices;
        return !stop_;
    }
    bool cancelled() const { return cancelled_; }

private:
    int threads_;
    const GuaranteeProgress& progress_;
    std::int64_t total_;
    std::int64_t done_ = 0;
    std::atomic<bool> stop_{false};
    bool cancelled_ = false;
    std::atomic<bool> failed_{false};
};

// One position's pass over the triples t0..t1 (a triple: the outcomes base,
// base + s, base + 2s that differ only at the position of stride s). Distances
// descend so that each reads the previous distance before it is updated.
void passSlice(std::uint32_t* counts, std::int64_t n, int maxRank, std::int64_t s, std::int64_t t0, std::int64_t t1)
{
    if (s >= 8) {
        for (std::int64_t t = t0; t < t1;) {
            const std::int64_t hi = t / s, i0 = t % s;
            const std::int64_t i1 = std::min(s, i0 + (t1 - t));
            const std::int64_t base = hi * 3 * s;
            for (int d = maxRank - 1; d >= 1; --d) {
                std::uint32_t* __restrict c = counts + d * n + base;
                const std::uint32_t* __restrict q = counts + (d - 1) * n + base;
                for (std::int64_t i = i0; i < i1; ++i) {
                    const std::uint32_t pa = q[i], pb = q[i + s], pc = q[i + 2 * s];
                    c[i] += pb + pc;
                    c[i + s] += pa + pc;
                    c[i + 2 * s] += pa + pb;
                }
            }
            t += i1 - i0;
        }
        return;
    }
    for (std::int64_t t = t0; t < t1; ++t) {
        const std::int64_t o = (t / s) * 3 * s + t % s;
        for (int d = maxRank - 1; d >= 1; --d) {
            std::uint32_t* c = counts + d * n + o;
            const std::uint32_t* q = counts + (d - 1) * n + o;
            const std::uint32_t pa = q[0], pb = q[s], pc = q[2 * s];
            c[0] += pb + pc;
            c[s] += pa + pc;
            c[2 * s] += pa + pb;
        }
    }
}

struct FreeDeleter {
    void operator()(std::uint32_t* p) const noexcept { std::free(p); }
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
GuaranteeResult computeTable(const GuaranteeInput& in, GuaranteeTable& out, const GuaranteeProgress& progress,
                             int threads)
{
    if (!validInput(in))
        return GuaranteeResult::BadInput;
    const int W = in.ways, R = in.maxRank;
    const std::int64_t n = outcomeCount(W);
    if (threads <= 0)
        threads = int(std::clamp<unsigned>(std::thread::hardware_concurrency(), 1u, 4u));
    if (n < 6561) // below 8 ways one thread is faster than starting more
        threads = 1;

    std::unique_ptr<std::uint32_t[], FreeDeleter> counts(
        static_cast<std::uint32_t*>(std::calloc(std::size_t(R) * std::size_t(n), sizeof(std::uint32_t))));
    if (!counts)
        return GuaranteeResult::NoMemory;
    for (std::size_t j = 0; j < in.rowCount; ++j)
        counts[std::size_t(in.rows[j] - 1)] = 1;

    const std::int64_t triples = n / 3;
    const std::int64_t passSlices = std::min<std::int64_t>(triples, 48);
    const std::int64_t groupSlices = std::min<std::int64_t>(n, 48);
    std::int64_t mergeSlices = 0;
    for (std::int64_t m = groupSlices; m > 1; m = (m + 1) / 2)
        mergeSlices += (m + 1) / 2;
    SliceRunner runner(threads, progress, passSlices * W + groupSlices + mergeSlices);

    for (int p = 1; p <= W && R > 1; ++p) {
        const std::int64_t s = outcomeCount(W - p);
        const bool ok = runner.run(passSlices, [&](std::int64_t k, int) {
            passSlice(counts.get(), n, R, s, triples * k / passSlices, triples * (k + 1) / passSlices);
        });
        if (!ok)
            return runner.cancelled() ? GuaranteeResult::Cancelled : GuaranteeResult::NoMemory;
    }

    // Group the possible outcomes by class value and hits: each slice gives its distinct
    // cases sorted; the sorted runs are merged pairwise.
    std::vector<std::vector<Key>> runs(static_cast<std::size_t>(groupSlices));
    const bool grouped = runner.run(groupSlices, [&](std::int64_t k, int) {
        const std::int64_t o0 = n * k / groupSlices, o1 = n * (k + 1) / groupSlices;
        int digit[kMaxWays + 1] = {};
        int marks[3] = {0, 0, 0}; // digits 0, 1, 2 = ones, draws, twos
        std::int64_t rest = o0;
        for (int p = W; p >= 1; --p) {
            digit[p] = int(rest % 3);
            rest /= 3;
            ++marks[digit[p]];
        }
        std::uint32_t hits[kMaxRanks];
        SliceCases slice(std::size_t(o1 - o0));
        for (std::int64_t o = o0; o < o1; ++o) {
            if (isOutcomeState(in.states[o + 1])) {
                for (int d = 0; d < R; ++d)
                    hits[d] = counts[std::size_t(d * n + o)];
                slice.add(packKey(classValue(in.view, marks[0], marks[1], marks[2]), hits, R));
            }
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
        return runner.cancelled() ? GuaranteeResult::Cancelled : GuaranteeResult::NoMemory;
    counts.reset();

    while (runs.size() > 1) {
        std::vector<std::vector<Key>> merged((runs.size() + 1) / 2);
        const bool ok = runner.run(std::int64_t(merged.size()), [&](std::int64_t k, int) {
            const std::size_t i = std::size_t(2 * k);
            merged[std::size_t(k)] = i + 1 < runs.size() ? mergeRuns(runs[i], runs[i + 1]) : std::move(runs[i]);
            runs[i] = {};
            if (i + 1 < runs.size())
                runs[i + 1] = {};
        });
        if (!ok)
            return runner.cancelled() ? GuaranteeResult::Cancelled : GuaranteeResult::NoMemory;
        runs = std::move(merged);
    }
    out = GuaranteeTable();
    if (!runs.empty()) {
        out.cases.reserve(runs[0].size());
        for (const Key c : runs[0])
            out.cases.push_back(unpackKey(c >> kFrequencyBits, std::uint32_t(c & kFrequencyMask)));
    }
    out.settleTotals();
    return GuaranteeResult::Done;
}

} // namespace

GuaranteeResult computeGuarantee(const GuaranteeInput& in, GuaranteeTable& out, const GuaranteeProgress& progress,
                                 int threads)
{
    try {
        return computeTable(in, out, progress, threads);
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
