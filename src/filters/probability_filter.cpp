#include "filters/probability_filter.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/windows_helpers.h"
#include "fixtures/prediction_state.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "filters/stage_helpers.h"
#include "filters/structure_count.h"
#include "tipplan/row_matrix.h"
#include "platform/parallel_rounds.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <utility>
#endif

using namespace filters;
using namespace tipplan;

namespace {

std::function<wq::Table(int)>& source()
{
    static std::function<wq::Table(int)> s;
    return s;
}

const QString kWqSettings = QStringLiteral("WQ-FILTER EINGABEWERTE");
const QString kWqResults = QStringLiteral("WQ-FILTER ERGEBNISSE");

// A bound that is no number (yet: the caption follows every key typed) is no bound.
double boundDouble(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    try {
        return INI_FUNC_dDouble_Aus_Text(text, false);
    } catch (const core::ConversionError&) {
        return 0.0;
    }
}

bool conditionSet(int i) { return filters::probabilityConditionSet(i); }

void showLabels(WindowFrame& oForm)
{
    for (int i = 1; i <= 2; ++i)
        oForm.showWQCounts(14 + i, conditionSet(i) ? QStringLiteral(" ") + countText(g_WQ_nBetroffen[i]) : QString(),
                           conditionSet(i) ? QStringLiteral(" ") + countText(g_WQ_nGefiltert[i]) : QString());
}

bool cancelled(const RunContext& oForm)
{
    return confirmCancel(oForm, QStringLiteral("Soll die Wahrsch./Quoten-Filterung abgebrochen werden?"),
                         QStringLiteral("W/Q.-Filterung\nwurde abgebrochen"), [&oForm] {
                             g_TIPP_iStartBlockWQ = 99;
                             WQ_Tippergebnisse_Zurücksetzen(oForm, QStringLiteral("1"));
                         });
}

} // namespace

int filters::predictionTableNumber(int iPrognoseArt, int iPrognoseTab)
{
    switch (iPrognoseArt) {
    case 1: return 13;
    case 2: return std::clamp(iPrognoseTab, 1, 6);
    case 3: return std::clamp(iPrognoseTab, 1, 6) + 6;
    default: return 0;
    }
}

bool filters::probabilityConditionSet(int i)
{
    return i >= 1 && i <= 2 && boundDouble(g_WQ_sMin[i]) + boundDouble(g_WQ_sMax[i]) > 0;
}

void filters::setPredictionTableSource(std::function<wq::Table(int)> s) { source() = std::move(s); }

wq::Table filters::predictionTable(int iPrognTab)
{
    if (iPrognTab <= 0 || iPrognTab > 13)
        return wq::evenTable();
    if (source())
        return source()(iPrognTab);
    return tableOfPredictions(iPrognTab);
}

wq::Table filters::tableOfPredictions(int iPrognTab)
{
    if (iPrognTab <= 0 || iPrognTab > 13)
        return wq::evenTable();
    const auto& p = fixtures::g_prediction;
    return tableOfFairOdds(p.vvFairQuote[iPrognTab], p.vvFairQuoteKehrwert[iPrognTab]);
}

wq::Table filters::tableOfFairOdds(const double (&fairOdds)[16][3], const double (&inverses)[16][3])
{
    wq::Table t = wq::evenTable();
    for (int g = 1; g <= 15; ++g)
        for (int s = 0; s < 3; ++s) {
            const double odds = fairOdds[g][s], inverse = inverses[g][s];
            // Entries never computed (a fresh process, no fixture list yet) keep the starting
            // values 3,00 and 1/3 instead of zeros that would remove every row.
            if (odds == 0 && inverse == 0)
                continue;
            t.fairOdds[g][s] = odds;
            t.probability[g][s] = inverse;
        }
    return t;
}

void WQ_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse)
{
    if (logEingabewerte) {
        g_WQ_iGewünscht = g_WQ_iPrognoseArt = g_WQ_iPrognoseTab = 0;
        for (int i = 0; i < 3; ++i) {
            g_WQ_sMin[i].clear();
            g_WQ_sMax[i].clear();
        }
    }
    if (logEingabewerte || logErgebnisse) {
        for (int i = 1; i <= 2; ++i)
            g_WQ_nBetroffen[i] = g_WQ_nGefiltert[i] = 0;
        g_TIPP_nAnzEntfWQ = 0;
    }
}

void WQ_Filterdaten_Schreiben(const QString& sTippDatei)
{
    const QString ini = INI_FUNC_sIniDatei(sTippDatei);
    IniWriteBatch batch;
    INI_SetInteger(kWqSettings, QStringLiteral("Quotenfilterung gewünscht"), g_WQ_iGewünscht, ini);
    INI_SetInteger(kWqSettings, QStringLiteral("Quotenfilterung Berechnungsbasis"), g_WQ_iPrognoseArt, ini);
    INI_SetInteger(kWqSettings, QStringLiteral("Quotenfilterung Prognosetabelle"), g_WQ_iPrognoseTab, ini);
    INI_SetString(kWqSettings, QStringLiteral("Wahrscheinlichkeits-Filter MIN"), g_WQ_sMin[1], ini);
    INI_SetString(kWqSettings, QStringLiteral("Wahrscheinlichkeits-Filter MAX"), g_WQ_sMax[1], ini);
    INI_SetString(kWqSettings, QStringLiteral("Quoten-Filter MIN"), g_WQ_sMin[2], ini);
    INI_SetString(kWqSettings, QStringLiteral("Quoten-Filter MAX"), g_WQ_sMax[2], ini);
    INI_SetLong(kWqResults, QStringLiteral("Wahrscheinlichkeits-Filter betroffen"), g_WQ_nBetroffen[1], ini);
    INI_SetLong(kWqResults, QStringLiteral("Wahrscheinlichkeits-Filter gefiltert"), g_WQ_nGefiltert[1], ini);
    INI_SetLong(kWqResults, QStringLiteral("Quoten-Filter betroffen"), g_WQ_nBetroffen[2], ini);
    INI_SetLong(kWqResults, QStringLiteral("Quoten-Filter gefiltert"), g_WQ_nGefiltert[2], ini);
}

void WQ_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse)
{
    const QString ini = INI_FUNC_sIniDatei(sTippDatei);
    g_WQ_iGewünscht = INI_FUNC_iGetInteger(kWqSettings, QStringLiteral("Quotenfilterung gewünscht"), 0, ini, 2048);
    g_WQ_iPrognoseArt = INI_FUNC_iGetInteger(kWqSettings, QStringLiteral("Quotenfilterung Berechnungsbasis"), 0, ini, 2048);
    g_WQ_iPrognoseTab = INI_FUNC_iGetInteger(kWqSettings, QStringLiteral("Quotenfilterung Prognosetabelle"), 0, ini, 2048);
    g_WQ_sMin[1] = INI_FUNC_sGetString(kWqSettings, QStringLiteral("Wahrscheinlichkeits-Filter MIN"), QString(), ini, 2048);
    g_WQ_sMax[1] = INI_FUNC_sGetString(kWqSettings, QStringLiteral("Wahrscheinlichkeits-Filter MAX"), QString(), ini, 2048);
    g_WQ_sMin[2] = INI_FUNC_sGetString(kWqSettings, QStringLiteral("Quoten-Filter MIN"), QString(), ini, 2048);
    g_WQ_sMax[2] = INI_FUNC_sGetString(kWqSettings, QStringLiteral("Quoten-Filter MAX"), QString(), ini, 2048);
    if (!logErgebnisse)
        return;
    g_WQ_nBetroffen[1] = INI_FUNC_nGetLong(kWqResults, QStringLiteral("Wahrscheinlichkeits-Filter betroffen"), 0, ini, 2048);
    g_WQ_nGefiltert[1] = INI_FUNC_nGetLong(kWqResults, QStringLiteral("Wahrscheinlichkeits-Filter gefiltert"), 0, ini, 2048);
    g_WQ_nBetroffen[2] = INI_FUNC_nGetLong(kWqResults, QStringLiteral("Quoten-Filter betroffen"), 0, ini, 2048);
    g_WQ_nGefiltert[2] = INI_FUNC_nGetLong(kWqResults, QStringLiteral("Quoten-Filter gefiltert"), 0, ini, 2048);
}

void WQ_Klassentabellen_Aufbauen()
{
    if (g_WQ_dQuotenklassen[1] > 0)
        return;
    static const double odds[42] = {0,       250,     500,     750,     1000,    1500,    2000,     2500,    3000,
                                    4000,    5000,    6000,    8000,    10000,   15000,   20000,    25000,   30000,
                                    40000,   50000,   60000,   80000,   100000,  150000,  200000,   250000,  300000,
                                    400000,  500000,  600000,  800000,  1000000, 1500000, 2000000,  2500000, 3000000,
                                    4000000, 5000000, 6000000, 8000000, 10000000, 10000001};
    static const double upper[22] = {110, 120, 130, 140, 160, 180, 200, 250, 300, 400, 600,
                                     800, 1000, 1500, 2000, 2500, 3000, 4000, 6000, 8000, 10000, 10001};
    for (int i = 0; i < 42; ++i)
        g_WQ_dQuotenklassen[i] = odds[i];
    g_WQ_dPWertKlassen[0] = 0;
    for (int i = 1; i <= 19; ++i)
        g_WQ_dPWertKlassen[i] = 10 + 5 * (i - 1);
    for (int i = 20; i <= 41; ++i)
        g_WQ_dPWertKlassen[i] = upper[i - 20];
}

QString probabilityFunctionCaption()
{
    const bool w = conditionSet(1), q = conditionSet(2);
    if (w && q)
        return QStringLiteral("W+Quoten- filter [2]");
    if (w)
        return QStringLiteral("Wahrsch.- filter [1]");
    if (q)
        return QStringLiteral("Quoten- filter [1]");
    return QStringLiteral("Quoten- filter");
}

namespace {

// Plan positions per part, and parts per round of the pool (progress and cancel between rounds).
constexpr std::size_t kProbabilityPartRows = 16384;
constexpr int kProbabilityPartsPerRound = 128;

// Rows outside the W and Q bounds in one part: [1] W, [2] Q.
struct BoundCounts {
    int affected[3] = {};
    int filtered[3] = {};
};

#if defined(__SSE2__)
// The chain of RowChain with the p-value and the odds side by side in one register (low and
// high half): every multiplication is the same as in RowChain, done for both at once.
class PairChain {
public:
    PairChain(const wq::Table& t, int n, double base, double rankFactor1) : n_(n), firstDifferent_(n)
    {
        // Indexed by the sign byte's two low bits: the bytes hold 0..2, and 3 stands for 0 as in % 3.
        for (int g = 0; g < 16; ++g)
            for (int s = 0; s < 4; ++s)
                factor_[g][s] = _mm_set_pd(t.fairOdds[g][s % 3], t.probability[g][s % 3]);
        product_[0] = _mm_set_pd(rankFactor1, base);
        tail_ = std::max(1, n - 2);
    }

    // Whether the tail is the last three games (n >= 3): then it is multiplied unrolled.
    bool threeTail() const { return n_ >= 3; }

    // Bit 0: the floored p-value in hundredths lies outside [below, atOrAbove) of the low
    // halves; bit 1 the floored odds outside those of the high halves (see probabilityRows).
    template <bool ThreeTail>
    [[gnu::always_inline]] int outside(const std::uint8_t* signs, __m128d below, __m128d atOrAbove)
    {
        const int g = firstDifferent_(signs);
        if (g < tail_ || cached_ < tail_ - 1) {
            for (int h = std::min(g, cached_ + 1); h < tail_; ++h)
                product_[h] = _mm_mul_pd(product_[h - 1], factor_[h][signs[h] & 3]);
            cached_ = tail_ - 1;
        }
        __m128d v = product_[tail_ - 1];
        if constexpr (ThreeTail) {
            const std::uint8_t* s = signs + tail_;
            const __m128d(*f)[4] = factor_ + tail_;
            v = _mm_mul_pd(v, f[0][s[0] & 3]);
            v = _mm_mul_pd(v, f[1][s[1] & 3]);
            v = _mm_mul_pd(v, f[2][s[2] & 3]);
        } else {
            for (int h = tail_; h <= n_; ++h)
                v = _mm_mul_pd(v, factor_[h][signs[h] & 3]);
        }
        v = _mm_add_pd(_mm_mul_pd(v, _mm_set_pd(1.0, 100.0)), _mm_set1_pd(0.99999));
        return _mm_movemask_pd(_mm_or_pd(_mm_cmplt_pd(v, below), _mm_cmpge_pd(v, atOrAbove)));
    }

    // The product over the games before the last three (n >= 4) of a row, cached as by outside.
    [[gnu::always_inline]] __m128d head(const std::uint8_t* signs)
    {
        const int g = firstDifferent_(signs);
        for (int h = std::min(g, cached_ + 1); h < tail_; ++h)
            product_[h] = _mm_mul_pd(product_[h - 1], factor_[h][signs[h] & 3]);
        cached_ = tail_ - 1;
        return product_[tail_ - 1];
    }
    int tail() const { return tail_; }
    const __m128d* factors(int game) const { return factor_[game]; }

private:
    __m128d factor_[16][4];
    __m128d product_[16];
    int n_;
    int tail_ = 1;
    int cached_ = 0;
    wq::FirstDifferentGame firstDifferent_;
};

// The arrays a walk reads and the bounds it judges by (see probabilityRows).
struct RowWalk {
    const std::uint8_t* rows;
    std::uint8_t* states;
    std::ptrdiff_t stride;
    const std::int32_t* pos;
    __m128d below, atOrAbove;
};

// Counts and marks one row by its verdict; a local of the walk, so that its counters stay in
// registers across the stores of the codes.
struct RowJudge {
    int outsideW = 0, outsideQ = 0, takenW = 0, takenQ = 0;
    std::uint8_t sink = 0; // the store of a row that keeps its code goes here
    [[gnu::always_inline]] void judge(std::uint8_t* state, int verdict)
    {
        const std::uint8_t code = *state;
        const int out = verdict & -int(code != kCodeOutside);
        const int outW = out & 1, outQ = out >> 1;
        outsideW += outW;
        outsideQ += outQ;
        const int take = int(code == 0) & int(out != 0);
        takenW += take & outW;
        takenQ += take & (outW ^ 1);
        std::uint8_t* target = take ? state : &sink;
        static_assert(kCodeQ - kCodeW == 4);
        *target = std::uint8_t(kCodeQ - 4 * outW);
    }
    BoundCounts counts() const
    {
        BoundCounts c;
        c.affected[1] = outsideW;
        c.affected[2] = outsideQ;
        c.filtered[1] = takenW;
        c.filtered[2] = takenQ;
        return c;
    }
};

// Plan positions [from, to) when position k is row k and n >= 4: the rows come in blocks of 27
// that differ only in the last three games (row - 1 = 27 * block + 9 * digit of game n - 2 +
// 3 * digit of game n - 1 + digit of game n, digits 0, 1, 2 standing for the signs 1, 0, 2).
// A block reads only its first row, for the product over the games before them, and
// multiplies its last three games as a tree, each product in the same order as the chain.
BoundCounts walkNaturalRows(const RowWalk& w, const PairChain& from0, std::size_t from, std::size_t to)
{
    PairChain chain = from0;
    const std::uint8_t* const rows = w.rows;
    std::uint8_t* const states = w.states;
    const std::ptrdiff_t stride = w.stride;
    const __m128d below = w.below, atOrAbove = w.atOrAbove;
    const __m128d scale = _mm_set_pd(1.0, 100.0), up = _mm_set1_pd(0.99999);
    const int t = chain.tail();
    static constexpr int kSign[3] = {1, 0, 2};
    __m128d f[3][3];
    for (int i = 0; i < 3; ++i)
        for (int d = 0; d < 3; ++d)
            f[i][d] = chain.factors(t + i)[kSign[d]];
    const auto verdict = [&](__m128d v) {
        v = _mm_add_pd(_mm_mul_pd(v, scale), up);
        return _mm_movemask_pd(_mm_or_pd(_mm_cmplt_pd(v, below), _mm_cmpge_pd(v, atOrAbove)));
    };
    RowJudge judge;
    std::size_t k = from;
    // Rows before the first whole block and after the last one go one by one.
    const auto single = [&](std::size_t end) {
        for (; k < end; ++k)
            judge.judge(states + k, chain.template outside<true>(rows + std::ptrdiff_t(k) * stride, below, atOrAbove));
    };
    single(std::min(to, (from - 1 + 26) / 27 * 27 + 1));
    for (; k + 27 <= to; k += 27) {
        const __m128d head = chain.head(rows + std::ptrdiff_t(k) * stride);
        // The verdicts first, the stores of the codes after them: nothing of the products has
        // to be read again after a store.
        int out[27];
        for (int a = 0; a < 3; ++a) {
            const __m128d pa = _mm_mul_pd(head, f[0][a]);
            for (int b = 0; b < 3; ++b) {
                const __m128d pb = _mm_mul_pd(pa, f[1][b]);
                for (int c = 0; c < 3; ++c)
                    out[9 * a + 3 * b + c] = verdict(_mm_mul_pd(pb, f[2][c]));
            }
        }
        for (int i = 0; i < 27; ++i)
            judge.judge(states + k + i, out[i]);
    }
    single(to);
    return judge.counts();
}

// Judges plan positions [from, to) with a chain of its own. Everything it reads is held in
// locals: the byte stores of the codes would otherwise make the compiler read it afresh.
// Rows outside the plan are judged as well and their verdict dropped, since whether a row
// is outside is as hard to foresee as the verdict, and the chain does not mind.
template <bool ThreeTail>
BoundCounts walkRows(const RowWalk& w, const PairChain& from0, std::size_t from, std::size_t to)
{
    PairChain chain = from0;
    const std::uint8_t* const rows = w.rows;
    std::uint8_t* const states = w.states;
    const std::ptrdiff_t stride = w.stride;
    const std::int32_t* const pos = w.pos;
    const __m128d below = w.below, atOrAbove = w.atOrAbove;
    RowJudge judge;
    for (std::size_t k = from; k < to; ++k) {
        const std::int32_t r = pos[k];
        judge.judge(states + r, chain.template outside<ThreeTail>(rows + std::ptrdiff_t(r) * stride, below, atOrAbove));
    }
    return judge.counts();
}

#endif

} // namespace

bool filters::probabilityRows(const RunContext& oForm, const wq::Table& table, double minW, double maxW, double minQ, double maxQ)
{
    const int n = g_WETTART_iAnzSpiele;
    const double base = std::pow(3.0, n);
    const double factor1 = g_WETTART_dRangFaktor[1];
    for (int i = 0; i < 3; ++i)
        g_WQ_nBetroffen[i] = g_WQ_nGefiltert[i] = 0;
    Twelfths progress;
    progress.start(oForm.progress(), QStringLiteral("Whr/Quo.-Filterung ..."), g_TIPP_nAnzKombiTippPlan);
    // floor(y) < b exactly when y < ceil(b), and floor(y) > a exactly when y >= floor(a) + 1,
    // so the rows are judged before their values are floored (the W bounds are whole
    // hundredths already).
    const double belowW = wq::firstHundredthsAtLeast(minW), aboveW = wq::lastHundredthsAtMost(maxW) + 1;
    const double belowQ = std::ceil(minQ), aboveQ = std::floor(maxQ) + 1;
    const std::uint8_t* rows = vvTipp.data();
    std::uint8_t* states = vvTipp.states();
    const std::ptrdiff_t stride = vvTipp.stride();
    const std::int32_t* pos = std::as_const(vvPosNr).data();
    std::vector<BoundCounts> partCounts(kProbabilityPartsPerRound);
    const bool natural = std::ptrdiff_t(vvPosNr.knownIdentity()) >= std::ptrdiff_t(std::max(g_TIPP_nAnzKombiTippPlan, 0));

    // Each part starts its own chain of products; a row's values do not depend on where the
    // chain starts, so every split gives the same codes and counts.
    auto part = [&, belowW, aboveW, belowQ, aboveQ, rows, states, stride, pos, natural](std::size_t begin, std::size_t end, int slot) {
#if defined(__SSE2__)
        const PairChain chain(table, n, base, factor1);
        const RowWalk walk{rows, states, stride, pos, _mm_set_pd(belowQ, belowW), _mm_set_pd(aboveQ, aboveW)};
        partCounts[std::size_t(slot)] = natural && n >= 4 ? walkNaturalRows(walk, chain, begin + 1, end + 1)
                                        : chain.threeTail() ? walkRows<true>(walk, chain, begin + 1, end + 1)
                                                            : walkRows<false>(walk, chain, begin + 1, end + 1);
#else
        // Counted in locals without branches: whether a row lies outside is hard to foresee.
        int outsideW = 0, outsideQ = 0, takenW = 0, takenQ = 0;
        std::uint8_t sink = 0; // the store of a row that keeps its code goes here
        wq::RowChain chain(table, n, base, factor1);
        for (std::size_t k = begin + 1; k <= end; ++k) {
            std::uint8_t* state = states + pos[k];
            const std::uint8_t code = *state;
            if (code == kCodeOutside)
                continue;
            const std::uint8_t* row = rows + std::ptrdiff_t(pos[k]) * stride;
            const wq::RowValues v = chain.beforeFlooring(row);
            const bool outW = (v.pValue < belowW) | (v.pValue >= aboveW);
            const bool outQ = (v.odds < belowQ) | (v.odds >= aboveQ);
            outsideW += outW;
            outsideQ += outQ;
            const bool take = (code == 0) & (outW | outQ);
            takenW += take & outW;
            takenQ += take & !outW;
            std::uint8_t* target = take ? state : &sink;
            *target = std::uint8_t(outW ? kCodeW : kCodeQ);
        }
        BoundCounts& c = partCounts[std::size_t(slot)];
        c.affected[1] = outsideW;
        c.affected[2] = outsideQ;
        c.filtered[1] = takenW;
        c.filtered[2] = takenQ;
#endif
    };
    std::size_t done = 0;
    return platform::parallelRounds(
        std::size_t(std::max(g_TIPP_nAnzKombiTippPlan, 0)), kProbabilityPartRows, kProbabilityPartsPerRound, part,
        [&](std::size_t reached) {
            for (BoundCounts& c : partCounts) {
                for (int i = 1; i <= 2; ++i) {
                    g_WQ_nBetroffen[i] += c.affected[i];
                    g_WQ_nGefiltert[i] += c.filtered[i];
                }
                c = BoundCounts{};
            }
            const int units = int(reached - done);
            done = reached;
            oForm.progress().yieldIfDue();
            if (oForm.progress().cancelRequested())
                g_TIPP_logAbbruchAngefordert = true;
            if (progress.advance(oForm.progress(), units) || g_TIPP_logAbbruchAngefordert) {
                if (cancelled(oForm))
                    return false;
                if (!g_FILTERUNG_logErfolgBeiBlockende)
                    showLabels(oForm.frame());
            }
            return true;
        });
}

void WQ_Filterung_Durchführen(const RunContext& oForm)
{
    g_FILTERUNG_iLetzterBlock = 1;
    if (g_WQ_iGewünscht == 0)
        return;
    oForm.progress().setHintColoured(QStringLiteral("WQ-Filterung ..."), 0);
    oForm.progress().processEvents();
    const double minW = boundDouble(g_WQ_sMin[1]), minQ = boundDouble(g_WQ_sMin[2]);
    double maxW = boundDouble(g_WQ_sMax[1]), maxQ = boundDouble(g_WQ_sMax[2]);
    if (minW + maxW + minQ + maxQ == 0)
        return;
    if (maxW == 0)
        maxW = 9999999999.0;
    if (maxQ == 0)
        maxQ = 9999999999.0;
    oForm.frame().arrangeForPart(QStringLiteral("WQ"));
    oForm.frame().setCreateFrameCaption(QStringLiteral("WQ-Filterung"));

    const wq::Table table = predictionTable(predictionTableNumber(g_WQ_iPrognoseArt, g_WQ_iPrognoseTab));
    if (!probabilityRows(oForm, table, minW, maxW, minQ, maxQ)) {
        // The stage stays pending and the pipeline stops after it.
        g_TIPP_logFilterAbbruch = true;
        return;
    }
    oForm.progress().processEvents();
    API_Warten(150);
    showDoneHint(oForm.progress(), QStringLiteral("W./Q.-Filterung\nwurde durchgeführt"));
    g_TIPP_iStartBlockWQ = 0;
    g_TIPP_logWQAusstehend = false;
    STRUKTUR_Ermitteln();
    oForm.link().refreshViews();
    showLabels(oForm.frame());
    if (g_FILTERUNG_logErfolgMeldung
        && !resultBox(QStringLiteral("Durch die W/Q-Filterung"), QStringLiteral("Ergebnis der Wahrscheinlichkeits- und Quotenfilterung "),
                      QStringLiteral("Filterung im W/Q-Filter ist zu stark"), g_WQ_nGefiltert[1] + g_WQ_nGefiltert[2],
                      g_TIPP_nAnzTippsVorRK))
        g_TIPP_logFilterAbbruch = true;
}

void WQ_Tippergebnisse_Zurücksetzen(const RunContext& oForm, const QString& sStufe)
{
    if (g_TIPP_logTippGesperrt || g_TIPP_iStartBlockWQ == 1)
        return;
    g_TIPP_logTippGeändert = true;
    const int stufe = sStufe.trimmed().toInt();
    if (g_TIPP_iStartBlockWQ != 0 && stufe >= g_TIPP_iStartBlockWQ)
        return;
    g_TIPP_iStartBlockWQ = stufe;
    WQ_Filterdaten_Initialisieren(false, true);
    clearResultsFrom(kStageRK);
    resetTipGuarantee();
    giveBackFrom(230);
    for (int s = kStageWQ; s < kStageCount; ++s)
        pendingFlag(s) = true;
    finishReset(oForm);
}

void WQ_PWert_Und_Quoten_Je_Rang_Errechnen(int nReihe, const int* vZeichen, double* dGewichtJeRang,
                                           double* dQuoteJeRang, int iAnzRänge, int iPrognTab)
{
    const int n = g_WETTART_iAnzSpiele;
    std::uint8_t signs[16] = {};
    for (int g = 1; g <= n && g <= 15; ++g)
        signs[g] = std::uint8_t(nReihe > 0 && nReihe <= vvTipp.lastRow() ? vvTipp(nReihe, g) : vZeichen[g]);
    for (int g = 1; g <= n && g <= 15; ++g)
        if (signs[g] != 0 && signs[g] != 1)
            signs[g] = 2;
    wq::forecast(predictionTable(iPrognTab), signs, n, iAnzRänge, g_WETTART_iAnzRaenge, g_WETTART_dRangFaktor.data(),
                 g_WETTART_logDeutsch, dGewichtJeRang, dQuoteJeRang);
}

namespace {

class ProbabilityStage : public Stage {
public:
    void run(const RunContext& oForm, int) override { WQ_Filterung_Durchführen(oForm); }
    void clearResults() override { WQ_Filterdaten_Initialisieren(false, true); }
    void clearData(bool logEingabewerte, bool logErgebnisse, int, int) override
    {
        WQ_Filterdaten_Initialisieren(logEingabewerte, logErgebnisse);
    }
};

} // namespace

Stage& filters::probabilityStage()
{
    static ProbabilityStage stage;
    return stage;
}

namespace {

// Class 1..41 of a value by the class bounds: bound(m - 1) < v <= bound(m); 0 is class 1.
int classOf(const double* bounds, double v)
{
    const double* m = std::lower_bound(bounds + 1, bounds + 41, v);
    return int(m - bounds);
}

// The leading decimal number of a text read as a percentage ("," as the decimal point).
double percentageOf(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    int end = 0;
    while (end < t.size() && (t.at(end).isDigit() || t.at(end) == QLatin1Char('.') || (end == 0 && t.at(0) == QLatin1Char('-'))))
        ++end;
    return t.left(end).toDouble();
}

// The entry at a percentile of a sorted list (1..i); a percentage above 100 takes the last.
double percentile(const std::vector<double>& sorted, double percentage)
{
    const long long i = (long long)sorted.size();
    const long long k = std::min(i, (long long)std::floor(std::min(percentage, 100.0) * double(i) / 100.0));
    return k <= 0 ? 0.0 : sorted[std::size_t(k - 1)];
}

QString germanNumber(double v) { return core::Format(v, u"0.##"); }

void endWaitState(WindowFrame& oForm) { oForm.showHintState(false, QString()); }

} // namespace

void WQ_Wahrscheinlichkeitsanalyse_Löschen(const RunContext& oForm)
{
    std::fill(std::begin(g_WQ_dPWertAnzahlVorher), std::end(g_WQ_dPWertAnzahlVorher), 0.0);
    std::fill(std::begin(g_WQ_dPWertAnzahlNachher), std::end(g_WQ_dPWertAnzahlNachher), 0.0);
    g_WQ_dPWertSchnittVorher = g_WQ_dPWertSchnittNachher = 0;
    oForm.frame().showSimulationNote(1, QString());
    oForm.frame().redrawWQGrids();
}

void WQ_Quotenanalyse_Löschen(const RunContext& oForm)
{
    std::fill(std::begin(g_WQ_dQuotenAnzahlVorher), std::end(g_WQ_dQuotenAnzahlVorher), 0.0);
    std::fill(std::begin(g_WQ_dQuotenAnzahlNachher), std::end(g_WQ_dQuotenAnzahlNachher), 0.0);
    g_WQ_dQuoteSchnittVorher = g_WQ_dQuoteSchnittNachher = 0;
    oForm.frame().showSimulationNote(2, QString());
    oForm.frame().redrawWQGrids();
}

void WQ_Tippanalyse_Durchführen(const RunContext& oForm, const int* resultSigns)
{
    oForm.frame().showSimulationNote(1, QStringLiteral("Bitte warten..."));
    oForm.frame().showSimulationNote(2, QStringLiteral("Bitte warten..."));
    oForm.frame().showHintState(true, QStringLiteral("Tipp-Analyse ..."));
    oForm.progress().processEvents();
    const double factor1 = g_WETTART_dRangFaktor[1];
    if (factor1 == 0) {
        QString lines[3] = {QString(), QStringLiteral("In der Wettart-Datei fehlt die Prozentangabe für den 1. Rang"),
                            QStringLiteral("und/oder der Preis für eine Tippreihe")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), 6, QStringLiteral("Keine Quotenberechnung möglich"));
        // The wait state ends here too, so that the window does not stay waiting.
        oForm.frame().showSimulationNote(1, QString());
        oForm.frame().showSimulationNote(2, QString());
        endWaitState(oForm.frame());
        return;
    }
    WQ_Klassentabellen_Aufbauen();
    // Bounds: p-values in hundredths (at most 100.01), odds in euro; 0 above means none.
    double wMin = std::min(boundDouble(g_WQ_sMin[1]) * 100, 10001.0), wMax = std::min(boundDouble(g_WQ_sMax[1]) * 100, 10001.0);
    const double qMin = boundDouble(g_WQ_sMin[2]);
    double qMax = boundDouble(g_WQ_sMax[2]);
    if (qMax == 0)
        qMax = 9999999999.0;
    if (wMax == 0)
        wMax = 9999999999.0;
    const double pct[2][2] = {{percentageOf(g_WQ_sMin[1]), percentageOf(g_WQ_sMax[1])},
                              {percentageOf(g_WQ_sMin[2]), percentageOf(g_WQ_sMax[2])}};
    WQ_Wahrscheinlichkeitsanalyse_Löschen(oForm);
    WQ_Quotenanalyse_Löschen(oForm);

    const int n = g_WETTART_iAnzSpiele;
    const wq::Table table = predictionTable(predictionTableNumber(g_WQ_iPrognoseArt, g_WQ_iPrognoseTab));
    wq::RowChain chain(table, n, std::pow(3.0, n), factor1);
    double sums[4] = {};
    int counts[2][2] = {}; // [W/Q][affected/removed]
    std::vector<double> pList, qList;
    const std::uint8_t* base = vvTipp.data();
    const std::uint8_t* states = vvTipp.states();
    const std::ptrdiff_t stride = vvTipp.stride();
    // The rows removed by the simulated probability bounds are only tracked, never coded, so
    // every row keeps its code whatever happens during the analysis.
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        const std::uint8_t* row = base + std::ptrdiff_t(std::as_const(vvPosNr)[k]) * stride;
        const std::uint8_t code = states[std::as_const(vvPosNr)[k]];
        if (code == kCodeOutside)
            continue;
        // The same values as the filter run: one rounding for the simulation and the run.
        const wq::RowValues v = chain.values(row);
        const double P = std::min(std::round(v.pValue * 100), 10001.0);
        const double O = std::min(v.odds, 10000001.0);
        const bool played = code == 0;
        if (played) {
            const int m = classOf(g_WQ_dPWertKlassen, P);
            ++g_WQ_dPWertAnzahlVorher[m];
            ++g_WQ_dPWertAnzahlVorher[0];
            sums[0] += P / 100;
            pList.push_back(P);
            if (P >= wMin && P <= wMax) {
                ++g_WQ_dPWertAnzahlNachher[m];
                ++g_WQ_dPWertAnzahlNachher[0];
                sums[1] += P / 100;
            }
        }
        const bool outW = P < wMin || P > wMax;
        counts[0][0] += outW;
        const bool stillPlayed = played && !outW;
        counts[0][1] += played && outW;
        if (stillPlayed) {
            const int m = classOf(g_WQ_dQuotenklassen, O);
            ++g_WQ_dQuotenAnzahlVorher[m];
            ++g_WQ_dQuotenAnzahlVorher[0];
            sums[2] += O;
            qList.push_back(O);
            if (O >= qMin && O <= qMax) {
                ++g_WQ_dQuotenAnzahlNachher[m];
                ++g_WQ_dQuotenAnzahlNachher[0];
                sums[3] += O;
            }
        }
        const bool outQ = O < qMin || O > qMax;
        counts[1][0] += outQ;
        counts[1][1] += stillPlayed && outQ;
    }

    // Percentile bounds.
    std::sort(pList.begin(), pList.end());
    std::sort(qList.begin(), qList.end());
    QString* fields[2][2] = {{&g_WQ_sMin[1], &g_WQ_sMax[1]}, {&g_WQ_sMin[2], &g_WQ_sMax[2]}};
    for (int f = 0; f < 2; ++f)
        for (int i = 0; i < 2; ++i)
            if (pct[f][i] > 0)
                *fields[f][i] = germanNumber(f == 0 ? percentile(pList, pct[f][i]) / 100 : percentile(qList, pct[f][i]));
    oForm.frame().showWQBounds();

    // Result-row report.
    bool complete = n > 0;
    std::uint8_t signs[16] = {};
    QString text;
    for (int g = 1; g <= n; ++g) {
        complete = complete && resultSigns[g] >= 0;
        signs[g] = std::uint8_t(std::clamp(resultSigns[g], 0, 2));
        text += resultSigns[g] < 0 ? QString() : QString::number(resultSigns[g]);
    }
    text += QStringLiteral("\r\n");
    if (complete) {
        const wq::RowValues r = chain.values(signs);
        auto position = [](const std::vector<double>& list, double value) {
            const auto it = std::upper_bound(list.begin(), list.end(), value);
            return it == list.end() ? 0 : int(it - list.begin()) + 1;
        };
        if (!g_WQ_sMin[1].isEmpty() || !g_WQ_sMax[1].isEmpty()) {
            text += QStringLiteral("Gewinnreihe p-Wert: ") + core::Format(r.pValue, u"##.##") + QStringLiteral("\r\n");
            if (const int k = position(pList, std::round(r.pValue * 100)))
                text += QStringLiteral("p-Wert liegt in Position ") + QString::number(k) + QStringLiteral(" = ")
                    + core::Format(k * 100.0 / double(pList.size()), u"###.#") + QStringLiteral("  %\r\n");
        }
        if (!g_WQ_sMin[2].isEmpty() || !g_WQ_sMax[2].isEmpty()) {
            text += QStringLiteral("Gewinnreihe  Quote: ") + core::Format(r.odds, u"#,###,###") + QStringLiteral(" Euro\r\n");
            if (const int k = position(qList, r.odds))
                text += QStringLiteral("Quote liegt in Position ") + QString::number(k) + QStringLiteral(" = ")
                    + core::Format(k * 100.0 / double(qList.size()), u"###.#") + QStringLiteral("  %\r\n");
        }
        yvMsgBoxText(text, vbOKOnly, QString(), QString(), 0, 0, QString(), -2, 5);
    }

    const double* totals[4] = {g_WQ_dPWertAnzahlVorher, g_WQ_dPWertAnzahlNachher, g_WQ_dQuotenAnzahlVorher,
                               g_WQ_dQuotenAnzahlNachher};
    double* averages[4] = {&g_WQ_dPWertSchnittVorher, &g_WQ_dPWertSchnittNachher, &g_WQ_dQuoteSchnittVorher,
                           &g_WQ_dQuoteSchnittNachher};
    for (int i = 0; i < 4; ++i)
        *averages[i] = totals[i][0] != 0 ? sums[i] / totals[i][0] : 0.0;
    for (int f = 0; f < 2; ++f) {
        const bool set = boundDouble(f == 0 ? g_WQ_sMin[1] : g_WQ_sMin[2]) + boundDouble(f == 0 ? g_WQ_sMax[1] : g_WQ_sMax[2]) != 0;
        oForm.frame().showWQCounts(15 + f, set ? countText(counts[f][0]) + QLatin1Char(' ') : QString(),
                           set ? countText(counts[f][1]) + QLatin1Char(' ') : QString());
    }
    oForm.frame().showSimulationNote(1, QStringLiteral("SIMULATION !"));
    oForm.frame().showSimulationNote(2, QStringLiteral("SIMULATION !"));
    oForm.frame().redrawWQGrids();
    endWaitState(oForm.frame());
}
