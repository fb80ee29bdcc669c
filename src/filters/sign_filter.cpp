#include "filters/sign_filter.h"

#include "bettypes/bettype_context.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/windows_helpers.h"
#include "filters/block_filter_model.h"
#include "filters/pipeline_state.h"
#include "filters/stage.h"
#include "tips/plan_model.h"
#include "tips/row_matrix.h"

#include <QStringList>
#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace filters {

namespace {

// What differs between the two twins.
struct Kind {
    int art;                  // 0 TZ, 1 GT
    const char* teil;         // part code
    const char* filterung;    // stage text
    const char* frage;        // cancel question
    const char* ergebnis;     // title of the result box
    const char* rahmen;       // caption of the create frame during a run
    const char* einFilter;    // message for a criterion row outside 1..12
    int& startBlock;
    bool& ausstehend;
    int& entfernt;
    int& nachher;             // rows left after the stage
};

Kind& kindTZ()
{
    static Kind k{0, "TZ", "Tippzeichen-Filterung", "Soll die Tippzeichen-Filterung abgebrochen werden?",
                  "Ergebnis der Tippzeichen-Filterung im Block-Nr. ", "TZ Filter Blk. ", "TZ_Filterung_EinFilter",
                  g_TIPP_iStartBlockTZ, g_TIPP_logTZAusstehend, g_TIPP_nAnzEntfTZ, g_TIPP_nAnzTippsVorGT};
    return k;
}

Kind& kindGT()
{
    static Kind k{1, "GT", "Grundtipp-Filterung", "Soll die Grundtipp-Filterung abgebrochen werden?",
                  "Ergebnis der Grundtipp-Filterung im Block-Nr. ", "GT Filter Blk. ", "GT_Filterung_EinFilter",
                  g_TIPP_iStartBlockGT, g_TIPP_logGTAusstehend, g_TIPP_nAnzEntfGT, g_TIPP_nAnzTippsVorSQ};
    return k;
}

Kind& kindOf(int art) { return art == kKindGT ? kindGT() : kindTZ(); }

constexpr int kLastCode[2] = {kCodeTZLast, kCodeGTLast};

QString formatCount(int n) { return num::Format(n, u"#,##0"); }

int limitValue(const QString& text, int emptyValue)
{
    if (text.trimmed().isEmpty())
        return emptyValue;
    // The number at the start of the text, as a 16-bit value.
    const double v = num::Val(text);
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

// Progress of the running block (value of the bar).
int g_progressValue = 0;

} // namespace

int signValueOrNone(QChar c)
{
    const QChar u = c.toUpper();
    if (u == QLatin1Char('1') || u == QLatin1Char('2') || u == QLatin1Char('0') || u == QLatin1Char('X')
        || u == QLatin1Char('N') || (!g_WETTART_sTippzeichen[0].isEmpty() && u == g_WETTART_sTippzeichen[0].at(0).toUpper()))
        return tips::signValue(u);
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

void prepareKernel(Kernel& kn, const CountedSigns& t, int art, int block, const std::vector<int>& rows)
{
    const bool negated = g_BLOCKFILTER_iNegierung[art][block] == 1;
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
        kn.code[i] = std::uint8_t(blockCode(art, block, r));
        const int m = workingMinimum(art, block, r);
        const int M = workingMaximum(art, block, r);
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
        if (code == kCodeOutside)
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

bool progressAndCancel(RunWindow& oForm, int art, int block, int row);

} // namespace

bool runCriteria(RunWindow& oForm, int iArt, int iBlockNr, const std::vector<int>& rows)
{
    const CountedSigns t = countedSigns(iArt, iBlockNr);
    std::vector<int> valid;
    for (int r : rows) {
        if (r < 1 || r > 12)
            yvMsgBoxText(QString::fromLatin1(kindOf(iArt).einFilter), vbOKOnly);
        else
            valid.push_back(r);
    }
    if (valid.empty())
        return true;
    Kernel kn;
    prepareKernel(kn, t, iArt, iBlockNr, valid);
    fillByMask(kn, countAndRunTable());
    Tally tally;

    const int total = g_TIPP_nAnzKombiTippPlan;
    const int units = kn.nCriteria;
    constexpr int kChunk = 1 << 16;
    bool cancelled = false;
    for (int p = 1; p <= total && !cancelled;) {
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
        g_FILTERUNG_nFortschrittZähler += (end - p) * units;
        p = end;
        oForm.yieldIfDue();
        if (oForm.cancelRequested())
            g_TIPP_logAbbruchAngefordert = true;
        if (g_FILTERUNG_nFortschrittZähler >= g_FILTERUNG_nFortschrittSchritt || g_TIPP_logAbbruchAngefordert)
            cancelled = progressAndCancel(oForm, iArt, iBlockNr, kn.row[kn.nCriteria - 1]);
    }
    return !cancelled;
}

namespace {

QString blockText(const Kind& kind, int block, const char* was)
{
    const QString head = block == g_FILTERUNG_iLetzterBlock ? QString::fromUtf8(kind.filterung)
                                                             : QStringLiteral("Filterung Block ") + QString::number(block);
    return head + QLatin1Char('\n') + QString::fromUtf8(was);
}

void showDone(RunWindow& oForm, const QString& text)
{
    oForm.setBarVisible(false);
    oForm.setHintColoured(text, 0);
    oForm.setHintVisible(true);
}

bool progressAndCancel(RunWindow& oForm, int art, int block, int row)
{
    Kind& kind = kindOf(art);
    if (g_TIPP_logAbbruchAngefordert) {
        if (yvMsgBoxText(QString::fromUtf8(kind.frage), vbYesNo, QStringLiteral("Abbrechen?")) == vbYes) {
            kind.startBlock = 99;
            if (art == kKindGT)
                GT_Tippergebnisse_Zurücksetzen(oForm, QString::number(block));
            else
                TZ_Tippergebnisse_Zurücksetzen(oForm, QString::number(block));
            showDone(oForm, blockText(kind, block, "wurde abgebrochen"));
            return true;
        }
        g_TIPP_logAbbruchAngefordert = false;
    }
    if (g_FILTERUNG_nFortschrittZähler >= g_FILTERUNG_nFortschrittSchritt) {
        g_progressValue += g_FILTERUNG_nFortschrittZähler;
        oForm.setValue(g_progressValue);
        g_FILTERUNG_nFortschrittZähler = 0;
        if (!g_FILTERUNG_logErfolgBeiBlockende)
            oForm.showResults(art, block, row, row, true);
    }
    oForm.processEvents();
    return false;
}

// The selection of block n taken over: its count into element 0, the possible ranges.
void takeSelection(RunWindow& oForm, int art, int iBlockNr)
{
    FILTERUNG_Spielauswahl_Ermitteln(art, iBlockNr);
    if (iBlockNr >= 0 && iBlockNr <= kBlocks)
        g_BLOCKFILTER_iSpielauswahl[art][iBlockNr][0] = g_FILTERUNG_iAnzAuswahlSpiele;
    BLOCKFILTER_Bereiche_Errechnen();
    oForm.showSelection(art, iBlockNr);
}

void clearResultsOfBlocks(int art, int from)
{
    BLOCKFILTER_Blockdaten_Löschen(art, false, true, from, kBlocks, 12);
}

void sumRemoved(Kind& kind)
{
    int sum = 0;
    for (int b = 1; b <= kBlocks; ++b)
        sum += g_BLOCKFILTER_nGefiltertProBlock[kind.art][b];
    kind.entfernt = sum;
}

void initialise(Kind& kind, bool settings, bool results, int from, int to)
{
    BLOCKFILTER_Blockdaten_Löschen(kind.art, settings, results, from, to, 12);
    if (settings || results)
        sumRemoved(kind);
}

void resetFrom(RunWindow& oForm, Kind& kind, const QString& sBlockNr)
{
    if (g_TIPP_logTippGesperrt || kind.startBlock == 1)
        return;
    g_TIPP_logTippGeändert = true;
    const int n = std::clamp(sBlockNr.trimmed().toInt(), 1, kBlocks);
    if (kind.startBlock != 0 && n >= kind.startBlock)
        return;
    kind.startBlock = n;
    initialise(kind, false, true, n, kBlocks);
    oForm.clearResultLabels(1, 12);
    if (kind.art == kKindTZ)
        initialise(kindGT(), false, true, 0, 0);
    clearResultsFrom(kStageSQ);

    // Every row from the block's first code on goes back to the tip (255 never).
    const int threshold = firstBlockCode(kind.art, n);
    const std::ptrdiff_t last = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
    if (last > 0) {
        std::uint8_t* p = vvTipp.row(1);
        const int stride = vvTipp.stride();
        for (std::ptrdiff_t i = 1; i <= last; ++i, p += stride)
            if (*p >= threshold && *p != kCodeOutside)
                *p = 0;
    }

    for (int s = kind.art; s < kStageCount; ++s)
        pendingFlag(s) = true;
    for (int s = kind.art + 1; s <= kStageWQ; ++s)
        *restartBlock(s) = 1;

    oForm.clearRowGrids();
    FILTERUNG_Stufenzähler_Ermitteln();
    oForm.showCounts(0);
    oForm.enableRestore(g_TIPP_logBearbeitungGesperrt);
    oForm.showHintState(false, QStringLiteral("Tipp-Änderung!\nErzeugen notwendig"));
    oForm.setCreateFrameCaption(QStringLiteral("Tipp-Erstellung"));
}

void blockNumberCheck(int art, int& iBlockNr);

// The block display of a kind: the number checked, the window's displays, then the selection.
void showBlock(RunWindow& oForm, int art, int iBlockNr, bool logNullWerteAnzeigen)
{
    blockNumberCheck(art, iBlockNr);
    oForm.showBlock(art, iBlockNr, logNullWerteAnzeigen);
    takeSelection(oForm, art, iBlockNr);
}

void resultBox(const Kind& kind, int block)
{
    const QString t = QStringLiteral("Durch die Filterung im Block-Nr. ") + QString::number(block);
    const int seconds = g_FILTERUNG_iErfolgSekunden;
    if (kind.nachher == 0) {
        QString lines[3] = {QString(), t + QStringLiteral(" werden alle Tippreihen entfernt."),
                            QStringLiteral("Weitere Filtermaßnahmen sind somit sinnlos, es wird abgebrochen.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly,
                     QStringLiteral("Filterung im Block-Nr. ") + QString::number(block) + QStringLiteral(" ist zu stark"),
                     QString(), 0, 0, QString(), -2, seconds);
        return;
    }
    const int removed = g_BLOCKFILTER_nGefiltertProBlock[kind.art][block];
    QString lines[3];
    lines[1] = removed == 1 ? t + QStringLiteral(" wurde 1 Tippreihe entfernt")
                            : t + QStringLiteral(" wurden ") + formatCount(removed) + QStringLiteral(" Tippreihen entfernt.");
    lines[2] = g_TIPP_nAnzTippsVorRK == 1
        ? QStringLiteral("Dadurch bleibt 1 Tippreihe übrig.")
        : QStringLiteral("Dadurch bleiben ") + formatCount(g_TIPP_nAnzTippsVorRK) + QStringLiteral(" Tippreihen übrig.");
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly, QString::fromUtf8(kind.ergebnis) + QString::number(block),
                 QString(), 0, 0, QString(), -2, seconds);
}

void runStage(RunWindow& oForm, Kind& kind)
{
    const int art = kind.art;
    g_TIPP_logAbbruchAngefordert = false;
    g_FILTERUNG_iLetzterBlock = 0;
    const int start = kind.startBlock;
    for (int b = std::max(start, 1); b <= kBlocks; ++b)
        for (int r = 1; r <= 12; ++r)
            if (BLOCKFILTER_FUNC_logBedingung(art, b, r))
                g_FILTERUNG_iLetzterBlock = b;
    if (g_FILTERUNG_iLetzterBlock == 0) {
        kind.ausstehend = false;
        kind.startBlock = 0;
        return;
    }

    // A run that stopped (cancel at an invalid limit, a block that emptied the tip) left
    // removals and counts of its blocks behind; running those blocks again must not count
    // them twice, so the stage gives them back first.
    const int first = std::max(start, 1);
    giveBackCodes(firstBlockCode(art, first), kLastCode[art]);
    clearResultsOfBlocks(art, first);
    FILTERUNG_Stufenzähler_Ermitteln();

    oForm.arrangeForPart(QString::fromLatin1(kind.teil));
    int stopBlock = 0;
    for (int b = first; b <= kBlocks; ++b) {
        if (g_BLOCKFILTER_iSpielauswahl[art][b][0] <= 0)
            continue;
        g_BLOCKFILTER_iAktBlockNr[art] = b;
        showBlock(oForm, art, b, false);

        std::vector<int> rows;
        for (int r = 1; r <= 12; ++r)
            if (BLOCKFILTER_FUNC_logBedingung(art, b, r))
                rows.push_back(r);
        const long long maximum = (long long)rows.size() * g_TIPP_nAnzKombiTippPlan;
        oForm.setHintColoured(QString(), 255);
        oForm.setBarVisible(true);
        oForm.setRange(int(std::min<long long>(maximum, 0x7fffffff)));
        oForm.setValue(0);
        oForm.processEvents();
        g_FILTERUNG_nFortschrittSchritt = int(std::max<long long>(1, maximum / 12 + (maximum % 12 ? 1 : 0)));
        g_FILTERUNG_nFortschrittZähler = 0;
        g_progressValue = 0;

        // The criterion rows run in one pass; a row whose limit is marked inadmissible is
        // asked about once the rows before it have run: OK skips it, Cancel ends the block.
        oForm.setCreateFrameCaption(QString::fromLatin1(kind.rahmen) + QString::number(b));
        bool confirmedCancel = false;
        std::vector<int> segment;
        auto runSegment = [&] {
            if (!segment.empty())
                confirmedCancel = !runCriteria(oForm, art, b, segment);
            segment.clear();
            return !confirmedCancel && !g_TIPP_logAbbruchAngefordert;
        };
        for (int r : rows) {
            QString title, tip;
            if (!oForm.invalidLimit(r, title, tip)) {
                segment.push_back(r);
                continue;
            }
            if (!runSegment())
                break;
            QString lines[4] = {QString(), title, tip + QStringLiteral("\r\n"),
                                QStringLiteral("Diese Filterung überspringen oder abbrechen?")};
            if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbOKCancel, QStringLiteral("Ungültige Filterbedingung"))
                == vbCancel) {
                g_TIPP_logAbbruchAngefordert = true;
                break;
            }
        }
        runSegment();
        FILTERUNG_Stufenzähler_Ermitteln();
        if (!g_FILTERUNG_logErfolgBeiBlockende) {
            oForm.showCounts(b);
            oForm.showResults(art, b, 1, 12, true);
        }

        // Block tail.
        oForm.setValue(int(std::min<long long>(maximum, 0x7fffffff)));
        oForm.processEvents();
        API_Warten(150);
        showDone(oForm, blockText(kind, b, confirmedCancel ? "wurde abgebrochen" : "wurde durchgeführt"));
        if (g_FILTERUNG_logErfolgBeiBlockende) {
            oForm.showCounts(b);
            oForm.showResults(art, b, 1, 12, true);
        }
        if (g_TIPP_logAbbruchAngefordert) {
            stopBlock = b;
            break;
        }
        if (g_FILTERUNG_logErfolgMeldung) {
            resultBox(kind, b);
            if (kind.nachher == 0) {
                g_TIPP_logAbbruchAngefordert = true;
                break;
            }
        } else {
            oForm.processEvents();
        }
    }

    if (g_TIPP_logAbbruchAngefordert) {
        kind.startBlock = stopBlock;
        g_TIPP_logFilterAbbruch = true;
        kind.ausstehend = true;
    } else {
        showDone(oForm, QString::fromUtf8(kind.filterung) + QStringLiteral("\nwurde durchgeführt"));
        kind.startBlock = 0;
        kind.ausstehend = false;
    }
    oForm.refreshViews();
}

void blockNumberCheck(int art, int& iBlockNr)
{
    g_BLOCKFILTER_iFilterArtNr = art;
    if (iBlockNr >= 1 && iBlockNr <= kBlocks)
        return;
    iBlockNr = g_BLOCKFILTER_iAktBlockNr[art];
    if (iBlockNr < 1 || iBlockNr > kBlocks) {
        iBlockNr = 1;
        g_BLOCKFILTER_iAktBlockNr[art] = 1;
    }
}

QString settingsSection(int art) { return QString::fromLatin1(kindOf(art).teil) + QStringLiteral("-FILTER EINGABEWERTE"); }
QString resultsSection(int art) { return QString::fromLatin1(kindOf(art).teil) + QStringLiteral("-FILTER ERGEBNISSE"); }

void readData(int art, const QString& sTippDatei, bool results)
{
    BLOCKFILTER_Eingabewerte_Einlesen(settingsSection(art), sTippDatei);
    if (results)
        BLOCKFILTER_Ergebnisse_Einlesen(resultsSection(art), sTippDatei);
}

void writeData(int art, const QString& sTippDatei)
{
    IniWriteBatch batch; // both sections in one write of the file
    BLOCKFILTER_Eingabewerte_Schreiben(settingsSection(art), sTippDatei);
    BLOCKFILTER_Ergebnisse_Schreiben(resultsSection(art), sTippDatei);
}

void deleteBlocks(RunWindow& oForm, int art, int from, int to, bool withoutQuestion)
{
    static const char* const names[2] = {"Tippzeichenfilters", "Grundtippfilters"};
    const QString name = QString::fromLatin1(names[art]);
    int first = 1;
    QString text, title;
    if (from == to) {
        if (g_BLOCKFILTER_iAktBlockNr[art] != from) {
            g_BLOCKFILTER_iAktBlockNr[art] = from;
            showBlock(oForm, art, from, true);
        }
        text = QStringLiteral("Soll der Filterblock Nr. ") + QString::number(from) + QStringLiteral(" des ") + name
            + QStringLiteral(" gelöscht werden?");
        title = QStringLiteral("Löschung eines Filterblockes");
        first = from;
    } else {
        text = QStringLiteral("Sollen alle Filterblöcke des ") + name + QStringLiteral(" gelöscht werden?");
        title = QStringLiteral("Löschung aller Filterblöcke");
    }
    if (!withoutQuestion && yvMsgBoxText(text, vbYesNo, title) == vbNo)
        return;
    resetFrom(oForm, kindOf(art), QString::number(first));
    initialise(kindOf(art), true, false, from, to);
    if (art == kKindGT)
        FILTERUNG_Stufenzähler_Ermitteln();
    g_BLOCKFILTER_iAktBlockNr[art] = first;
    showBlock(oForm, art, first, true);
}

void einFilter(RunWindow& oForm, int art, int iBlockNr, int iZeile)
{
    static const char* const names[2][6] = {
        {"TZ-Anzahl", "TZ-Folge", "TZ-Wechsel", "TZ-Kracher", "TZ-Bomben", "TZ-Kr.&& Bomb."},
        {"GT-Anzahl", "GT-Folge", "GT-Wechsel", "GT-Kracher", "GT-Bomben", "GT-Kr.&& Bomb."}};
    if (iZeile >= 1 && iZeile <= 12) {
        const int group = iZeile <= 4 ? 0 : iZeile <= 8 ? 1 : iZeile - 7;
        oForm.setHintColoured(QString::fromLatin1(names[art][group]), 255);
        oForm.processEvents();
    }
    runCriteria(oForm, art, iBlockNr, {iZeile});
}

} // namespace
} // namespace filters

using namespace filters;

void TZ_Filterung_Durchführen(RunWindow& oForm) { runStage(oForm, kindTZ()); }
void GT_Filterung_Durchführen(RunWindow& oForm)
{
    g_BLOCKFILTER_iFilterArtNr = kKindGT;
    runStage(oForm, kindGT());
}

void TZ_Filterung_EinFilter(RunWindow& oForm, int iBlockNr, int iZeile) { einFilter(oForm, kKindTZ, iBlockNr, iZeile); }
void GT_Filterung_EinFilter(RunWindow& oForm, int iBlockNr, int iZeile) { einFilter(oForm, kKindGT, iBlockNr, iZeile); }

bool TZ_FUNC_logFortschrittUndAbbruch(RunWindow& oForm, int iBlockNr, int iZeile)
{
    return progressAndCancel(oForm, kKindTZ, iBlockNr, iZeile);
}
bool GT_FUNC_logFortschrittUndAbbruch(RunWindow& oForm, int iBlockNr, int iZeile)
{
    return progressAndCancel(oForm, kKindGT, iBlockNr, iZeile);
}

void TZ_Tippergebnisse_Zurücksetzen(RunWindow& oForm, const QString& sBlockNr) { resetFrom(oForm, kindTZ(), sBlockNr); }
void GT_Tippergebnisse_Zurücksetzen(RunWindow& oForm, const QString& sBlockNr) { resetFrom(oForm, kindGT(), sBlockNr); }

void TZ_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock)
{
    initialise(kindTZ(), logEingabewerte, logErgebnisse, iVonBlock, iBisBlock);
}
void GT_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock)
{
    initialise(kindGT(), logEingabewerte, logErgebnisse, iVonBlock, iBisBlock);
}

void TZ_Blocknummer_Prüfen(int& iBlockNr) { blockNumberCheck(kKindTZ, iBlockNr); }

void TZ_Filterblock_Anzeigen(RunWindow& oForm, int iBlockNr, bool logNullWerteAnzeigen)
{
    showBlock(oForm, kKindTZ, iBlockNr, logNullWerteAnzeigen);
}
void GT_Filterblock_Anzeigen(RunWindow& oForm, int iBlockNr, bool logNullWerteAnzeigen)
{
    showBlock(oForm, kKindGT, iBlockNr, logNullWerteAnzeigen);
}
void TZ_Spielauswahl_Übernehmen(RunWindow& oForm, int iBlockNr) { takeSelection(oForm, kKindTZ, iBlockNr); }
void GT_Spielauswahl_Übernehmen(RunWindow& oForm, int iBlockNr) { takeSelection(oForm, kKindGT, iBlockNr); }
void GT_Blocknummer_Prüfen(int& iBlockNr) { blockNumberCheck(kKindGT, iBlockNr); }

void TZ_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse) { readData(kKindTZ, sTippDatei, logErgebnisse); }
void GT_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse) { readData(kKindGT, sTippDatei, logErgebnisse); }
void TZ_Filterdaten_Schreiben(const QString& sTippDatei) { writeData(kKindTZ, sTippDatei); }
void GT_Filterdaten_Schreiben(const QString& sTippDatei) { writeData(kKindGT, sTippDatei); }

void TZ_Filterblock_Löschen(RunWindow& oForm, int iVonBlock, int iBisBlock)
{
    deleteBlocks(oForm, kKindTZ, iVonBlock, iBisBlock, false);
}
void GT_Filterblock_Löschen(RunWindow& oForm, int iVonBlock, int iBisBlock, bool logOhneFrage)
{
    deleteBlocks(oForm, kKindGT, iVonBlock, iBisBlock, logOhneFrage);
}
