#include "filters/sign_criteria.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "filters/block_filter_model.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <algorithm>
#include <bit>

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

namespace {

// The criterion rows of one block prepared for a single pass. Every row of the plan gets a
// bit set R (bit i: prepared criterion i removes it); rows whose counted signs are the same
// share one group with a table from the mask of counted positions to their bits of R.
struct Kernel {
    int k = 0;
    int column[16] = {};
    std::uint32_t all = 0;                 // the k position bits
    int nCriteria = 0;
    int row[12] = {};                      // criterion row of bit i
    std::uint8_t code[16] = {};            // state code of bit i (slot 15: nothing removes)

    struct Group {
        std::uint32_t counted[3] = {};     // per sign value the positions at which it counts
        std::uint16_t byCount[16] = {};    // per number of counted positions: bits of R
        std::uint16_t byRun[16] = {};      // per longest run: bits of R
        std::uint16_t bits[256] = {};      // per (count | longest run << 4): both together
        std::vector<std::uint16_t> byMask; // per mask of counted positions: all bits of the group
        // The same by row bytes: per row column 1..15 the signs that count (0xff: none), and
        // per mask of matching columns (bit c - 1 for column c) the bits of the group.
        std::uint8_t pattern[2][16] = {};
        std::vector<std::uint16_t> byColumns;
        std::vector<std::uint16_t> negatedRuns; // negated block: per mask, bits of the run rows
    };
    std::vector<Group> groups;
    int singleGroups = 0;                  // the first groups, with one counted sign per position at most

    bool hasChanges = false;
    // Row 9: the class value of each sign as two bit planes: positions where sign s has a
    // class value with bit 0 / bit 1 set.
    std::uint32_t planeLo[3] = {};
    std::uint32_t planeHi[3] = {};
    std::uint16_t changeBits[16] = {};     // per number of changes: bit of R
    // Selected games that follow each other in the row: the changes straight from the row
    // bytes, by the class value of each sign per column and the pairs of columns compared.
    bool contiguous = false;
    std::uint8_t columnValue[3][16] = {};
    std::uint32_t pairs = 0;               // bit c: columns c and c + 1 form a pair

    // Per block of eight row bytes: the row bytes' bits moved to their selection positions.
    std::uint16_t compressLo[256] = {};
    std::uint16_t compressHi[256] = {};
};

void prepareKernel(Kernel& kn, const CountedSigns& t, int kindIndex, int block, const std::vector<int>& rows)
{
    const bool negated = g_BLOCKFILTER_iNegierung[kindIndex][block] == 1;
    kn.k = t.k;
    kn.all = t.k >= 32 ? ~0u : (1u << t.k) - 1u;
    for (int j = 0; j < t.k; ++j)
        kn.column[j] = t.column[j];
    for (int x = 0; x < 256; ++x)
        for (int j = 0; j < t.k; ++j) {
            if (t.column[j] < 8 && (x & (1 << t.column[j])))
                kn.compressLo[x] |= std::uint16_t(1u << j);
            if (t.column[j] >= 8 && (x & (1 << (t.column[j] - 8))))
                kn.compressHi[x] |= std::uint16_t(1u << j);
        }
    kn.code[15] = 0;
    const std::uint32_t size = 1u << t.k;
    for (int r : rows) {
        const int i = kn.nCriteria++;
        kn.row[i] = r;
        kn.code[i] = std::uint8_t(blockCode(kindIndex, block, r));
        const int m = workingMinimum(kindIndex, block, r);
        const int M = workingMaximum(kindIndex, block, r);
        const std::uint16_t bit = std::uint16_t(1u << i);
        if (r == 9) {
            kn.hasChanges = true;
            for (int j = 0; j < t.k; ++j)
                for (int s = 0; s < 3; ++s) {
                    if (t.value[j][s] & 1u)
                        kn.planeLo[s] |= 1u << j;
                    if (t.value[j][s] & 2u)
                        kn.planeHi[s] |= 1u << j;
                }
            for (int v = 0; v < 16; ++v)
                if (removes(v, m, M, negated))
                    kn.changeBits[v] |= bit;
            kn.contiguous = t.k >= 1 && t.column[t.k - 1] == t.column[0] + t.k - 1;
            for (int j = 0; j < t.k; ++j) {
                for (int s = 0; s < 3; ++s)
                    kn.columnValue[s][t.column[j]] = t.value[j][s];
                if (j + 1 < t.k)
                    kn.pairs |= 1u << t.column[j];
            }
            continue;
        }
        std::uint32_t counted[3] = {};
        for (int j = 0; j < t.k; ++j)
            for (int s = 0; s < 3; ++s)
                if (t.counts[r][j] & (1u << s))
                    counted[s] |= 1u << j;
        Kernel::Group* g = nullptr;
        for (Kernel::Group& h : kn.groups)
            if (std::equal(h.counted, h.counted + 3, counted))
                g = &h;
        if (!g) {
            g = &kn.groups.emplace_back();
            std::copy(counted, counted + 3, g->counted);
        }
        const bool run = isRunRow(r);
        if (run && negated) {
            // The negated run test looks at every run, not only the longest.
            if (g->negatedRuns.empty())
                g->negatedRuns.assign(size, 0);
            for (std::uint32_t mask = 0; mask < size; ++mask)
                if (someRunWithin(mask, t.k, m, M))
                    g->negatedRuns[mask] |= bit;
            continue;
        }
        for (int v = 0; v < 16; ++v)
            if (removes(v, m, M, negated))
                (run ? g->byRun : g->byCount)[v] |= bit;
    }
    for (Kernel::Group& g : kn.groups)
        for (int cr = 0; cr < 256; ++cr)
            g.bits[cr] = g.byCount[cr & 15] | g.byRun[cr >> 4];
    // Groups where one sign at most counts per position first: they need one comparison.
    auto single = [](const Kernel::Group& g) {
        return ((g.counted[0] & g.counted[1]) | (g.counted[0] & g.counted[2]) | (g.counted[1] & g.counted[2])) == 0;
    };
    std::stable_partition(kn.groups.begin(), kn.groups.end(), single);
    kn.singleGroups = int(std::count_if(kn.groups.begin(), kn.groups.end(), single));
}

void fillByMask(Kernel& kn, const std::uint8_t* countRun)
{
    const std::uint32_t size = 1u << kn.k;
    for (Kernel::Group& g : kn.groups) {
        g.byMask.resize(size);
        for (std::uint32_t mask = 0; mask < size; ++mask)
            g.byMask[mask] = std::uint16_t(g.bits[countRun[mask]] | (g.negatedRuns.empty() ? 0 : g.negatedRuns[mask]));
#if defined(__SSE2__)
        // Patterns: at most two counted signs per position (a position where all three
        // count does not occur: the classes and marks of one game are distinct signs).
        std::fill(&g.pattern[0][0], &g.pattern[0][0] + 32, std::uint8_t(0xff));
        for (int j = 0; j < kn.k; ++j) {
            int n = 0;
            for (int sgn = 0; sgn < 3 && n < 2; ++sgn)
                if (g.counted[sgn] & (1u << j))
                    g.pattern[n++][kn.column[j]] = std::uint8_t(sgn);
        }
        g.byColumns.resize(1u << 15);
        for (std::uint32_t cols = 0; cols < (1u << 15); ++cols) {
            const std::uint32_t bytes = cols << 1; // bit c for column c
            const std::uint32_t mask = std::uint32_t(kn.compressLo[bytes & 0xffu]) | kn.compressHi[(bytes >> 8) & 0xffu];
            g.byColumns[cols] = g.byMask[mask];
        }
#endif
    }
}

// Per mask of up to 15 positions: the number of set bits (low four bits) and the longest
// run of set bits (high four bits).
const std::uint8_t* countAndRunTable()
{
    static const std::vector<std::uint8_t> table = [] {
        std::vector<std::uint8_t> t(1u << 15);
        for (std::uint32_t mask = 0; mask < t.size(); ++mask)
            t[mask] = std::uint8_t(std::popcount(mask) | (longestRun(mask) << 4));
        return t;
    }();
    return table.data();
}

// Sign masks of a row: bit j set when the sign at the j-th selected game is 1 / 2.
inline void signMasks(const Kernel& kn, const std::uint8_t* row, bool wide, std::uint32_t& m1, std::uint32_t& m2)
{
#if defined(__SSE2__)
    if (wide) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
        const unsigned e1 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(1))));
        const unsigned e2 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(2))));
        m1 = std::uint32_t(kn.compressLo[e1 & 0xffu]) | kn.compressHi[e1 >> 8];
        m2 = std::uint32_t(kn.compressLo[e2 & 0xffu]) | kn.compressHi[e2 >> 8];
        return;
    }
#endif
    m1 = m2 = 0;
    for (int j = 0; j < kn.k; ++j) {
        const std::uint8_t x = row[kn.column[j]];
        m1 |= std::uint32_t(x == 1) << j;
        m2 |= std::uint32_t(x == 2) << j;
    }
}

// Rows per bit set R of one chunk; the per-criterion counts are summed from it afterwards.
struct Tally {
    // Two halves, used by even and odd positions, so that consecutive rows with the same
    // bit set do not wait for each other's increment.
    std::vector<int> perSet = std::vector<int>(2u << 12, 0);
    int gefiltert[16] = {};
};

// The pass over plan positions [from, to) with NG groups (their loop unrolled).
template <int NG>
void passN(const Kernel& kn, Tally& tally, int from, int to)
{
    std::uint8_t* base = vvTipp.data();
    const std::ptrdiff_t stride = vvTipp.stride();
    const std::ptrdiff_t wideLimit = std::ptrdiff_t(vvTipp.bytes()) - 16; // last row start that can load 16 bytes
    const std::int32_t* pos = vvPosNr.data();
    const std::uint32_t valid = kn.all & ~1u;
    int* perSet = tally.perSet.data();
    const std::uint8_t* countRun = countAndRunTable();
    const int singleGroups = kn.singleGroups;
    std::uint32_t counted[NG + 1][3];
    const std::uint16_t* bits[NG + 1];
    for (int g = 0; g < NG; ++g) {
        std::copy(kn.groups[g].counted, kn.groups[g].counted + 3, counted[g]);
        bits[g] = kn.groups[g].byMask.data();
    }

    // Row 9 from the sign masks: class values as two bit planes, compared with the neighbour.
    auto changes = [&](const std::uint32_t (&m)[3]) -> std::uint32_t {
        const std::uint32_t lo = (m[0] & kn.planeLo[0]) | (m[1] & kn.planeLo[1]) | (m[2] & kn.planeLo[2]);
        const std::uint32_t hi = (m[0] & kn.planeHi[0]) | (m[1] & kn.planeHi[1]) | (m[2] & kn.planeHi[2]);
        const std::uint32_t differs = (lo ^ (lo << 1)) | (hi ^ (hi << 1));
        return kn.changeBits[countRun[valid & differs] & 15u];
    };

#if defined(__SSE2__)
    __m128i columnValue[3];
    for (int sgn = 0; sgn < 3; ++sgn)
        columnValue[sgn] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kn.columnValue[sgn]));
    __m128i pattern[NG + 1][2];
    const std::uint16_t* byColumns[NG + 1];
    for (int g = 0; g < NG; ++g) {
        pattern[g][0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kn.groups[g].pattern[0]));
        pattern[g][1] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kn.groups[g].pattern[1]));
        byColumns[g] = kn.groups[g].byColumns.data();
    }
#endif

    for (int p = from; p < to; ++p) {
        const std::ptrdiff_t off = std::ptrdiff_t(pos[p]) * stride;
        std::uint8_t* row = base + off;
        const std::uint8_t code = row[0];
        if (code == tipplan::kCodeOutside)
            continue;
        std::uint32_t r = 0;
        std::uint32_t m[3] = {0, 0, 0};
        const bool wide = off <= wideLimit;
#if defined(__SSE2__)
        if (wide) {
            // Each group straight from the row bytes: the columns whose sign counts.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
#pragma GCC unroll 8
            for (int g = 0; g < NG; ++g) {
                __m128i hit = _mm_cmpeq_epi8(v, pattern[g][0]);
                if (g >= singleGroups)
                    hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, pattern[g][1]));
                r |= byColumns[g][(unsigned(_mm_movemask_epi8(hit)) >> 1) & 0x7fffu];
            }
            if (kn.hasChanges && kn.contiguous) {
                const __m128i value = _mm_or_si128(
                    _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()), columnValue[0]),
                                 _mm_and_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(1)), columnValue[1])),
                    _mm_and_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(2)), columnValue[2]));
                const unsigned sameAsNext = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(value, _mm_srli_si128(value, 1))));
                r |= kn.changeBits[countRun[((~sameAsNext & kn.pairs) >> 1) & 0x7fffu] & 15u];
            } else if (kn.hasChanges) {
                signMasks(kn, row, true, m[1], m[2]);
                m[0] = kn.all & ~(m[1] | m[2]);
                r |= changes(m);
            }
        }
#endif
        if (!wide) {
            signMasks(kn, row, false, m[1], m[2]);
            m[0] = kn.all & ~(m[1] | m[2]);
            for (int g = 0; g < NG; ++g)
                r |= bits[g][(m[0] & counted[g][0]) | (m[1] & counted[g][1]) | (m[2] & counted[g][2])];
            if (kn.hasChanges)
                r |= changes(m);
        }
        ++perSet[((unsigned(p) & 1u) << 12) | r];
        // The first criterion that removes a played row gives it its code.
        const bool take = (r != 0) & (code == 0);
        const int first = std::countr_zero(r | 0x8000u);
        tally.gefiltert[first] += take;
        row[0] = take ? kn.code[first] : code;
    }
}

void pass(const Kernel& kn, Tally& tally, int from, int to)
{
    switch (kn.groups.size()) {
    case 0: passN<0>(kn, tally, from, to); break;
    case 1: passN<1>(kn, tally, from, to); break;
    case 2: passN<2>(kn, tally, from, to); break;
    case 3: passN<3>(kn, tally, from, to); break;
    case 4: passN<4>(kn, tally, from, to); break;
    case 5: passN<5>(kn, tally, from, to); break;
    case 6: passN<6>(kn, tally, from, to); break;
    default: passN<7>(kn, tally, from, to); break;
    }
}

} // namespace

bool runCriteriaPass(int iArt, int iBlockNr, const std::vector<int>& rows, const ChunkDone& chunkDone)
{
    if (rows.empty())
        return true;
    const CountedSigns t = countedSigns(iArt, iBlockNr);
    Kernel kn;
    prepareKernel(kn, t, iArt, iBlockNr, rows);
    fillByMask(kn, countAndRunTable());
    Tally tally;

    const int total = g_TIPP_nAnzKombiTippPlan;
    constexpr int kChunk = 1 << 16;
    for (int p = 1; p <= total;) {
        const int end = std::min(total + 1, p + kChunk);
        pass(kn, tally, p, end);
        for (std::uint32_t slot = 0; slot < tally.perSet.size(); ++slot) {
            const std::uint32_t set = slot & 0xfffu;
            if (const int n = tally.perSet[slot]) {
                for (int i = 0; i < kn.nCriteria; ++i)
                    if (set & (1u << i))
                        g_BLOCKFILTER_nBetroffen[iArt][iBlockNr][kn.row[i]] += n;
                tally.perSet[slot] = 0;
            }
        }
        for (int i = 0; i < kn.nCriteria; ++i) {
            g_BLOCKFILTER_nGefiltert[iArt][iBlockNr][kn.row[i]] += tally.gefiltert[i];
            tally.gefiltert[i] = 0;
        }
        const int units = (end - p) * kn.nCriteria;
        p = end;
        if (chunkDone && chunkDone(units, kn.row[kn.nCriteria - 1]))
            return false;
    }
    return true;
}

} // namespace filters
