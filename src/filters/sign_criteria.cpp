#include "filters/sign_criteria.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "filters/block_filter_model.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "platform/parallel_rounds.h"

#include <algorithm>
#include <bit>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace filters {

namespace {

int limitValue(const QString& text, int emptyValue)
{
    if (text.trimmed().isEmpty())
        return emptyValue;
    // The number at the start of the text, as a 16-bit value.
    const double v = core::Val(text);
    return int(std::clamp(v, -32768.0, 32767.0));
}

std::uint8_t signBit(const QString& sign)
{
    const int v = sign.isEmpty() ? -1 : signValueOrNone(sign.at(0));
    return v < 0 ? 0 : std::uint8_t(1u << v);
}

bool isRunRow(int r) { return r >= 5 && r <= 8; }

int longestRun(std::uint32_t mask)
{
    int best = 0;
    while (mask) {
        mask &= mask << 1; // each round shortens every run by one
        ++best;
    }
    return best;
}

// The negated run test: a run length tested before each sign that does not count and
// after the last position lies within m..M.
bool someRunWithin(std::uint32_t mask, int k, int m, int M)
{
    int c = 0;
    for (int j = 0; j < k; ++j) {
        if (mask & (1u << j)) {
            ++c;
        } else {
            if (c >= m && c <= M)
                return true;
            c = 0;
        }
    }
    return c >= m && c <= M;
}

bool removes(int v, int m, int M, bool negated) { return negated ? (v >= m && v <= M) : (v < m || v > M); }

} // namespace

int signValueOrNone(QChar c)
{
    const QChar u = c.toUpper();
    if (u == QLatin1Char('1') || u == QLatin1Char('2') || u == QLatin1Char('0') || u == QLatin1Char('X')
        || u == QLatin1Char('N') || (!g_WETTART_sTippzeichen[0].isEmpty() && u == g_WETTART_sTippzeichen[0].at(0).toUpper()))
        return tipplan::signValue(u);
    return -1;
}

int blockCode(int iArt, int iBlockNr, int iZeile)
{
    const int base = iBlockNr <= 3 ? 12 * (iBlockNr - 1) + iZeile : iBlockNr + 33;
    return base + (iArt == kKindGT ? 64 : 0);
}

int firstBlockCode(int iArt, int iBlockNr) { return blockCode(iArt, std::max(iBlockNr, 1), 1); }

int workingMinimum(int iArt, int iBlockNr, int iZeile)
{
    return limitValue(g_BLOCKFILTER_sMinimum[iArt][iBlockNr][iZeile], 0);
}

int workingMaximum(int iArt, int iBlockNr, int iZeile)
{
    return limitValue(g_BLOCKFILTER_sMaximum[iArt][iBlockNr][iZeile], 999);
}

CountedSigns countedSigns(int iArt, int iBlockNr)
{
    CountedSigns t;
    FILTERUNG_Spielauswahl_Ermitteln(iArt, iBlockNr);
    t.k = g_FILTERUNG_iAnzAuswahlSpiele;
    for (int j = 0; j < t.k; ++j) {
        const int g = g_FILTERUNG_iAuswahlSpiele[j + 1];
        t.column[j] = g;
        std::uint8_t first[4] = {1u << 1, 1u << 0, 1u << 2, (1u << 0) | (1u << 2)}; // TZ: 1, draw, 2, draw+2
        if (iArt == kKindGT) {
            const QString& tip = g_TIPPPLAN_sGrundtipp[g];
            const int ways = g_TIPP_iWegeJeSpiel[g];
            std::uint8_t cls[3] = {0, 0, 0}; // A, B, C
            for (int c = 0; c < 3; ++c)
                if (ways > c && tip.size() > c)
                    cls[c] = signBit(tip.mid(c, 1));
            first[0] = cls[0];
            first[1] = cls[1];
            first[2] = cls[2];
            first[3] = cls[1] | cls[2];
            for (int s = 0; s < 3; ++s) {
                const std::uint8_t b = std::uint8_t(1u << s);
                t.value[j][s] = (cls[0] & b) ? 1 : (cls[1] & b) ? 2 : (cls[2] & b) ? 3 : 0;
            }
        } else {
            for (int s = 0; s < 3; ++s)
                t.value[j][s] = std::uint8_t(s);
        }
        for (int r = 0; r < 4; ++r) {
            t.counts[r + 1][j] = first[r];
            t.counts[r + 5][j] = first[r];
        }
        const std::uint8_t kr = signBit(g_TIPPPLAN_sKracher[g]);
        const std::uint8_t bo = signBit(g_TIPPPLAN_sBomben[g]);
        t.counts[10][j] = kr;
        t.counts[11][j] = bo;
        t.counts[12][j] = kr | bo;
    }
    return t;
}

int criterionValue(const CountedSigns& t, int iZeile, const std::uint8_t* x)
{
    if (iZeile == 9) {
        int changes = 0;
        for (int j = 1; j < t.k; ++j)
            changes += t.value[j - 1][x[j - 1] % 3] != t.value[j][x[j] % 3];
        return changes;
    }
    std::uint32_t mask = 0;
    for (int j = 0; j < t.k; ++j)
        if (t.counts[iZeile][j] & (1u << (x[j] % 3)))
            mask |= 1u << j;
    return isRunRow(iZeile) ? longestRun(mask) : std::popcount(mask);
}

bool criterionRemoves(const CountedSigns& t, int iZeile, const std::uint8_t* x, int m, int M, bool logNegiert)
{
    if (isRunRow(iZeile) && logNegiert) {
        std::uint32_t mask = 0;
        for (int j = 0; j < t.k; ++j)
            if (t.counts[iZeile][j] & (1u << (x[j] % 3)))
                mask |= 1u << j;
        return someRunWithin(mask, t.k, m, M);
    }
    return removes(criterionValue(t, iZeile, x), m, M, logNegiert);
}

HalfDigits::HalfDigits(const CountedSigns& t)
{
    for (int j = 0; j < t.k; ++j) {
        const int h = t.column[j] >= 8 ? 1 : 0;
        column_[h][count_[h]++] = std::uint8_t(t.column[j]);
    }
    for (int h = 0; h < 2; ++h) {
        int weight = 1;
        for (int i = 0; i < count_[h]; ++i) {
            weight_[h][i] = std::uint16_t(weight);
            const unsigned bit = 1u << (column_[h][i] - 8 * h);
            for (unsigned mask = 0; mask < 256; ++mask)
                if (mask & bit)
                    one_[h][mask] = std::uint16_t(one_[h][mask] + weight);
            weight *= 3;
        }
        size_[h] = weight;
    }
}

void HalfDigits::signsOf(int half, unsigned index, std::uint8_t* signs) const
{
    for (int i = 0; i < count_[half]; ++i) {
        signs[i] = std::uint8_t(index % 3);
        index /= 3;
    }
}

namespace {

constexpr int kLanes = 16;
// Plan positions per part, and parts per round of the pool (progress and cancel between rounds).
constexpr std::size_t kPartRows = 16384;
constexpr int kPartsPerRound = 128;
// Lanes 12..15 carry the second value of up to four run criteria (rows 5..8).
constexpr int kRunLane = 12;

bool isCountRow(int r) { return r != 9 && !isRunRow(r); }

// What one half of the selected games contributes to each criterion, for every sign
// combination of the half. Lane i (criterion i): the count, the changes inside the half, or
// for a run criterion the run that touches the other half (the first half's last run, the
// second half's first run). Lane kRunLane + i - firstRun: for a run criterion the longest run
// tested inside the half, or, negated, 0xff when one of them lies within the limits.
struct HalfTable {
    std::vector<std::uint8_t> lanes; // size * kLanes
};

// The criterion rows of one block prepared for one pass: a row's lanes are the sum (and for
// the runs' second lanes the maximum) of its two halves' entries, compared with the limits.
struct Kernel {
    int nCriteria = 0;
    int row[12] = {};
    std::uint8_t code[kLanes] = {};
    int firstRun = 0;          // criterion index of the first run row (rows are ascending)
    int shift = kRunLane;      // bytes from the second run lanes down to their criteria
    alignas(16) std::uint8_t low[kLanes] = {};   // lanes below this remove (or keep, negated)
    alignas(16) std::uint8_t high[kLanes] = {};  // lanes above this remove
    alignas(16) std::uint8_t negated[kLanes] = {};
    alignas(16) std::uint8_t runLongest[kLanes] = {}; // criteria whose value is the longest run
    alignas(16) std::uint8_t runAny[kLanes] = {};     // negated runs: any run within the limits
    unsigned criteriaBits = 0;
    bool blockNegated = false; // negation is set per block: all criteria or none
    HalfTable half[2];
    // The change between the last game of the first half and the first of the second.
    bool boundary = false;
    int boundaryColumn[2] = {};
    alignas(16) std::uint8_t boundaryLanes[16][kLanes] = {}; // by (sign before) * 4 + sign after
    // The vector pass looks up half 0 joined with the sign of the second half's first game
    // (index + 3^games times that sign), the change between the two already added: a row's
    // indices then come from its two byte masks alone, without reading those two bytes.
    std::vector<std::uint8_t> joined;
    std::uint16_t lowWeight[256] = {};  // half 0's index per byte mask
    std::uint32_t highWeight[256] = {}; // half 1's index, and the joined sign's weight above bit 16
    // The matrix holds the full variation in row-number order (game 1 the highest base-3
    // digit), so row r - 1 = q * tail + t with the games of half 1 in t and those of half 0 in
    // q: the indices come from the row number alone, without streaming the 16-byte rows.
    std::uint32_t tail = 1;
    std::uint64_t tailReciprocal = std::uint64_t(1) << 40; // q = ((r - 1) * this) >> 40
    std::vector<std::uint16_t> byQuotient;                 // half 0's index per q
    std::vector<std::uint32_t> byTail;                     // half 1's index and joined weight per t
};

// The tested run lengths of a half (see someRunWithin): the first half carries its last run
// over, the second half's first run is joined to it.
struct HalfRuns {
    int edge = 0;              // first half: the last run; second half: the first run
    int longest = 0;           // longest run tested inside the half
    std::uint32_t tested = 0;  // bit v: a run of length v is tested inside the half
};

HalfRuns halfRuns(const bool* counted, int n, bool second)
{
    HalfRuns h;
    int c = 0;
    bool open = second; // the second half's first run is not tested inside it
    for (int i = 0; i < n; ++i) {
        if (counted[i]) {
            ++c;
            continue;
        }
        if (open) {
            h.edge = c;
            open = false;
        } else {
            h.longest = std::max(h.longest, c);
            h.tested |= 1u << c;
        }
        c = 0;
    }
    if (!second) {
        h.edge = c;
    } else if (open) {
        h.edge = c; // no sign outside the count: the whole half joins the run before it
    } else {
        h.longest = std::max(h.longest, c);
        h.tested |= 1u << c;
    }
    return h;
}

std::uint8_t clampLimit(int v) { return std::uint8_t(std::clamp(v, -1, 100)); }

void prepareKernel(Kernel& kn, const CountedSigns& t, const HalfDigits& digits, int kindIndex, int block,
                   const std::vector<int>& rows)
{
    const bool negated = g_BLOCKFILTER_iNegierung[kindIndex][block] == 1;
    kn.blockNegated = negated;
    int m[12] = {}, M[12] = {};
    kn.firstRun = -1;
    for (int r : rows) {
        const int i = kn.nCriteria++;
        kn.row[i] = r;
        kn.code[i] = std::uint8_t(blockCode(kindIndex, block, r));
        kn.criteriaBits |= 1u << i;
        m[i] = workingMinimum(kindIndex, block, r);
        M[i] = workingMaximum(kindIndex, block, r);
        // Values lie in 0..15: limits outside -1..100 judge them alike.
        kn.low[i] = clampLimit(std::max(m[i], 0));
        kn.high[i] = clampLimit(M[i]);
        kn.negated[i] = negated ? 0xff : 0;
        if (isRunRow(r)) {
            if (kn.firstRun < 0)
                kn.firstRun = i;
            (negated ? kn.runAny : kn.runLongest)[i] = 0xff;
        }
    }
    if (kn.firstRun >= 0)
        kn.shift = kRunLane - kn.firstRun;

    for (int h = 0; h < 2; ++h) {
        const int n = digits.games(h);
        const int j0 = h == 0 ? 0 : digits.games(0);
        const unsigned size = unsigned(digits.size(h));
        std::vector<std::uint8_t>& lanes = kn.half[h].lanes;
        lanes.assign(std::size_t(size) * kLanes, 0);
        std::uint8_t signs[8] = {};
        bool counted[8] = {};
        for (unsigned index = 0; index < size; ++index) {
            digits.signsOf(h, index, signs);
            std::uint8_t* entry = &lanes[std::size_t(index) * kLanes];
            for (int i = 0; i < kn.nCriteria; ++i) {
                const int r = kn.row[i];
                if (r == 9) {
                    int changes = 0;
                    for (int s = 1; s < n; ++s)
                        changes += t.value[j0 + s - 1][signs[s - 1]] != t.value[j0 + s][signs[s]];
                    entry[i] = std::uint8_t(changes);
                    continue;
                }
                int count = 0;
                for (int s = 0; s < n; ++s) {
                    counted[s] = (t.counts[r][j0 + s] >> signs[s]) & 1u;
                    count += counted[s];
                }
                if (isCountRow(r)) {
                    entry[i] = std::uint8_t(count);
                    continue;
                }
                const HalfRuns runs = halfRuns(counted, n, h == 1);
                entry[i] = std::uint8_t(runs.edge);
                std::uint8_t& second = entry[kRunLane + i - kn.firstRun];
                if (negated) {
                    bool within = false;
                    for (int v = std::max(m[i], 0); v <= std::min(M[i], 15); ++v)
                        within = within || ((runs.tested >> v) & 1u);
                    second = within ? 0xff : 0;
                } else {
                    second = std::uint8_t(runs.longest);
                }
            }
        }
    }

    for (int i = 0; i < kn.nCriteria; ++i)
        if (kn.row[i] == 9 && digits.games(0) > 0 && digits.games(1) > 0) {
            kn.boundary = true;
            const int before = digits.games(0) - 1, after = digits.games(0);
            kn.boundaryColumn[0] = t.column[before];
            kn.boundaryColumn[1] = t.column[after];
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    kn.boundaryLanes[a * 4 + b][i] = t.value[before][a] != t.value[after][b];
        }

    const unsigned size0 = unsigned(digits.size(0));
    const int joinedSigns = kn.boundary ? 3 : 1;
    kn.joined.assign(std::size_t(size0) * unsigned(joinedSigns) * kLanes, 0);
    for (int s = 0; s < joinedSigns; ++s)
        for (unsigned a = 0; a < size0; ++a) {
            const std::uint8_t* from = &kn.half[0].lanes[std::size_t(a) * kLanes];
            std::uint8_t* to = &kn.joined[(std::size_t(s) * size0 + a) * kLanes];
            // The sign at half 0's last game is its index's highest digit.
            const std::uint8_t* change = kn.boundaryLanes[kn.boundary ? (a / (size0 / 3)) * 4 + unsigned(s) : 0];
            for (int l = 0; l < kLanes; ++l)
                to[l] = std::uint8_t(from[l] + change[l]);
        }
    const unsigned afterBit = kn.boundary ? 1u << (kn.boundaryColumn[1] - 8) : 0;
    for (unsigned m = 0; m < 256; ++m) {
        kn.lowWeight[m] = digits.byteWeights(0)[m];
        kn.highWeight[m] = digits.byteWeights(1)[m] | ((m & afterBit) ? size0 << 16 : 0u);
    }

    // The tables by row number, read off the matrix's own rows so that they agree with the
    // byte masks by construction.
    const int n = vvTipp.games();
    if (n < 1)
        return;
    kn.tail = 1;
    for (int g = 8; g <= n; ++g)
        kn.tail *= 3;
    // Exact for row numbers below 2^24 (3^15 < 2^24) since the tail is at most 3^8 < 2^16.
    kn.tailReciprocal = ((std::uint64_t(1) << 40) + kn.tail - 1) / kn.tail;
    const auto masks = [n](const std::uint8_t* row, unsigned& one, unsigned& two) {
        one = two = 0;
        for (int c = 1; c <= n; ++c) {
            one |= unsigned(row[c] & 1u) << c;
            two |= unsigned((row[c] >> 1) & 1u) << c;
        }
    };
    const std::size_t quotients = std::size_t(vvTipp.lastRow() / kn.tail);
    kn.byQuotient.resize(quotients);
    for (std::size_t q = 0; q < quotients; ++q) {
        unsigned one, two;
        masks(vvTipp.row(std::ptrdiff_t(q * kn.tail + 1)), one, two);
        kn.byQuotient[q] = std::uint16_t(kn.lowWeight[one & 0xffu] + 2u * kn.lowWeight[two & 0xffu]);
    }
    kn.byTail.resize(kn.tail);
    for (std::uint32_t t = 0; t < kn.tail; ++t) {
        unsigned one, two;
        masks(vvTipp.row(std::ptrdiff_t(t + 1)), one, two);
        kn.byTail[t] = kn.highWeight[one >> 8] + 2u * kn.highWeight[two >> 8];
    }
}

// Counters of one part: rows a criterion removes, and rows it gives its code.
struct Tally {
    std::int64_t affected[kLanes] = {};
    std::int64_t filtered[kLanes] = {};
};

#if defined(__SSE2__)
void addBytes(std::int64_t* to, __m128i counts)
{
    alignas(16) std::uint8_t b[kLanes];
    _mm_store_si128(reinterpret_cast<__m128i*>(b), counts);
    for (int i = 0; i < kLanes; ++i)
        to[i] += b[i];
}

// The pass over plan positions [from, to); Shift moves the runs' second lanes onto their
// criteria; Natural: position p is row p; Negated: the block's negation (the lanes of the
// other kind of run test are empty then and are not computed).
template <int Shift, bool Natural, bool Negated>
void passShifted(const Kernel& kn, const HalfDigits& digits, Tally& tally, std::size_t from, std::size_t to)
{
    std::uint8_t* states = vvTipp.states();
    const std::int32_t* pos = std::as_const(vvPosNr).data();
    const __m128i* joined = reinterpret_cast<const __m128i*>(kn.joined.data());
    const std::uint16_t* const byQuotient = kn.byQuotient.data();
    const std::uint32_t* const byTail = kn.byTail.data();
    const std::uint32_t tail = kn.tail;
    const std::uint64_t reciprocal = kn.tailReciprocal;
    const __m128i* laneB = reinterpret_cast<const __m128i*>(kn.half[1].lanes.data());
    const __m128i low = _mm_load_si128(reinterpret_cast<const __m128i*>(kn.low));
    const __m128i high = _mm_load_si128(reinterpret_cast<const __m128i*>(kn.high));
    const __m128i negated = _mm_load_si128(reinterpret_cast<const __m128i*>(kn.negated));
    const __m128i runLongest = _mm_load_si128(reinterpret_cast<const __m128i*>(kn.runLongest));
    const __m128i runAny = _mm_load_si128(reinterpret_cast<const __m128i*>(kn.runAny));
    // One-hot lanes of the criterion that gives its code; entry 15 for rows that take none.
    alignas(16) std::uint8_t oneHot[kLanes][kLanes] = {};
    for (int i = 0; i < kn.nCriteria; ++i)
        oneHot[i][i] = 1;
    const __m128i* taken = reinterpret_cast<const __m128i*>(oneHot);
    const unsigned criteria = kn.criteriaBits;
    std::uint8_t sink = 0; // the store of a row that keeps its code goes here
    // In row order the quotient and the tail of row p are carried from row to row.
    const std::size_t quotients = kn.byQuotient.size();
    std::uint32_t nq = std::uint32_t(((std::uint64_t(from) - 1) * reciprocal) >> 40);
    std::uint32_t nt = std::uint32_t(from - 1) - nq * tail;
    unsigned nBase = nq < quotients ? byQuotient[nq] : 0u;

    // Byte counters, emptied before they can overflow.
    for (std::size_t block = from; block < to; block += 255) {
        const std::size_t end = std::min(to, block + 255);
        __m128i removes = _mm_setzero_si128(), gives = _mm_setzero_si128();
        for (std::size_t p = block; p < end; ++p) {
            const std::uint32_t r = Natural ? std::uint32_t(p) : std::uint32_t(pos[p]);
            unsigned upper, a;
            if constexpr (Natural) {
                upper = byTail[nt];
                a = nBase + (upper >> 16);
                if (++nt == tail) {
                    nt = 0;
                    ++nq;
                    nBase = nq < quotients ? byQuotient[nq] : 0u;
                }
            }
            std::uint8_t* state = states + r;
            const std::uint8_t code = *state;
            if (code == tipplan::kCodeOutside)
                continue;
            if constexpr (!Natural) {
                const std::uint32_t q = std::uint32_t((std::uint64_t(r - 1) * reciprocal) >> 40);
                upper = byTail[r - 1 - q * tail];
                a = byQuotient[q] + (upper >> 16);
            }
            const __m128i x = joined[a], y = laneB[upper & 0xffffu];
            const __m128i value0 = _mm_add_epi8(x, y);
            const __m128i second = _mm_srli_si128(_mm_max_epu8(x, y), Shift);
            __m128i hit;
            if constexpr (Negated) {
                const __m128i outside = _mm_or_si128(_mm_cmpgt_epi8(low, value0), _mm_cmpgt_epi8(value0, high));
                hit = _mm_or_si128(_mm_xor_si128(outside, negated), _mm_and_si128(second, runAny));
            } else {
                const __m128i value = _mm_max_epu8(value0, _mm_and_si128(second, runLongest));
                hit = _mm_or_si128(_mm_cmpgt_epi8(low, value), _mm_cmpgt_epi8(value, high));
            }
            const unsigned bits = unsigned(_mm_movemask_epi8(hit)) & criteria;
            // Lanes past the criteria count too, but their counters are never read.
            removes = _mm_sub_epi8(removes, hit);
            // The first criterion that removes a played row gives it its code.
            const int first = std::countr_zero(bits | 0x8000u);
            const bool take = (bits != 0) & (code == 0);
            gives = _mm_add_epi8(gives, taken[take ? first : 15]);
            std::uint8_t* target = take ? state : &sink;
            *target = kn.code[first];
        }
        addBytes(tally.affected, removes);
        addBytes(tally.filtered, gives);
    }
}
#endif

// The same lane by lane, for targets without SSE2 (and as the plain form of the lanes).
void passPlain(const Kernel& kn, const HalfDigits& digits, Tally& tally, std::size_t from, std::size_t to)
{
    const std::uint8_t* base = vvTipp.data();
    std::uint8_t* states = vvTipp.states();
    const std::ptrdiff_t stride = vvTipp.stride();
    const std::int32_t* pos = std::as_const(vvPosNr).data();
    for (std::size_t p = from; p < to; ++p) {
        std::uint8_t& state = states[pos[p]];
        const std::uint8_t code = state;
        if (code == tipplan::kCodeOutside)
            continue;
        const std::uint8_t* row = base + std::ptrdiff_t(pos[p]) * stride;
        unsigned a, b;
        digits.of(row, a, b);
        const std::uint8_t* x = &kn.half[0].lanes[std::size_t(a) * kLanes];
        const std::uint8_t* y = &kn.half[1].lanes[std::size_t(b) * kLanes];
        unsigned bits = 0;
        for (int i = 0; i < kn.nCriteria; ++i) {
            int value = x[i] + y[i];
            if (kn.boundary)
                value += kn.boundaryLanes[(row[kn.boundaryColumn[0]] & 3) * 4 + (row[kn.boundaryColumn[1]] & 3)][i];
            const int s = i + kn.shift;
            const int second = s < kLanes ? std::max(x[s], y[s]) : 0;
            if (kn.runLongest[i])
                value = std::max(value, second);
            bool hit = value < kn.low[i] || value > std::int8_t(kn.high[i]);
            hit = hit != (kn.negated[i] != 0);
            hit = hit || (kn.runAny[i] && second);
            if (hit) {
                ++tally.affected[i];
                bits |= 1u << i;
            }
        }
        if (bits != 0 && code == 0) {
            const int first = std::countr_zero(bits);
            ++tally.filtered[first];
            state = kn.code[first];
        }
    }
}

#if defined(__SSE2__)
template <bool Natural>
bool passVector(const Kernel& kn, const HalfDigits& digits, Tally& tally, std::size_t from, std::size_t to)
{
    switch (kn.shift) {
    case 8: kn.blockNegated ? passShifted<8, Natural, true>(kn, digits, tally, from, to) : passShifted<8, Natural, false>(kn, digits, tally, from, to); return true;
    case 9: kn.blockNegated ? passShifted<9, Natural, true>(kn, digits, tally, from, to) : passShifted<9, Natural, false>(kn, digits, tally, from, to); return true;
    case 10: kn.blockNegated ? passShifted<10, Natural, true>(kn, digits, tally, from, to) : passShifted<10, Natural, false>(kn, digits, tally, from, to); return true;
    case 11: kn.blockNegated ? passShifted<11, Natural, true>(kn, digits, tally, from, to) : passShifted<11, Natural, false>(kn, digits, tally, from, to); return true;
    case 12: kn.blockNegated ? passShifted<12, Natural, true>(kn, digits, tally, from, to) : passShifted<12, Natural, false>(kn, digits, tally, from, to); return true;
    default: return false;
    }
}
#endif

void pass(const Kernel& kn, const HalfDigits& digits, Tally& tally, std::size_t from, std::size_t to, bool natural)
{
#if defined(__SSE2__)
    if (!kn.byTail.empty() && (natural ? passVector<true>(kn, digits, tally, from, to) : passVector<false>(kn, digits, tally, from, to)))
        return;
#endif
    passPlain(kn, digits, tally, from, to);
}

} // namespace

bool runCriteriaPass(int iArt, int iBlockNr, const std::vector<int>& rows, const ChunkDone& chunkDone)
{
    if (rows.empty())
        return true;
    const CountedSigns t = countedSigns(iArt, iBlockNr);
    const HalfDigits digits(t);
    Kernel kn;
    prepareKernel(kn, t, digits, iArt, iBlockNr, rows);

    // Positions 1..total in parts of fixed size; the counts are sums, so the totals do not
    // depend on how the parts are spread over the threads.
    const std::size_t total = std::size_t(std::max(g_TIPP_nAnzKombiTippPlan, 0));
    std::vector<Tally> tallies(kPartsPerRound);
    const bool natural = std::size_t(vvPosNr.knownIdentity()) >= total;
    std::size_t done = 0;
    return platform::parallelRounds(
        total, kPartRows, kPartsPerRound,
        [&](std::size_t begin, std::size_t end, int slot) { pass(kn, digits, tallies[std::size_t(slot)], begin + 1, end + 1, natural); },
        [&](std::size_t reached) {
            for (Tally& tally : tallies) {
                for (int i = 0; i < kn.nCriteria; ++i) {
                    g_BLOCKFILTER_nBetroffen[iArt][iBlockNr][kn.row[i]] += int(tally.affected[i]);
                    g_BLOCKFILTER_nGefiltert[iArt][iBlockNr][kn.row[i]] += int(tally.filtered[i]);
                }
                tally = Tally{};
            }
            const int units = int(reached - done) * kn.nCriteria;
            done = reached;
            return !(chunkDone && chunkDone(units, kn.row[kn.nCriteria - 1]));
        });
}

} // namespace filters
