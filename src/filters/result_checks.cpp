#include "filters/result_checks.h"

#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "filters/difference_filter.h"
#include "filters/exchange_tables.h"
#include "filters/sequence_filter.h"
#include "filters/stage_helpers.h"

#include <algorithm>

namespace filters {

namespace {

// Whether the row string x stays with only one of the two bounds.
bool keepsWith(sq::BlockTest t, const std::uint8_t* x, bool minimumOnly)
{
    if (minimumOnly) {
        t.max = 999;
        t.maxEntered = false;
    } else {
        t.min = 0;
    }
    return sq::keeps(t, x);
}

} // namespace

bool sequenceCheck(int b, const int* resultSigns, BoundCheck& out)
{
    out = BoundCheck{};
    FILTERUNG_Spielauswahl_Ermitteln(kKindSQ, b);
    const int G = g_FILTERUNG_iAnzAuswahlSpiele;
    sq::BlockTest t;
    if (G == 0 || sequenceBlockTest(b, G, t) <= 0)
        return false;
    out.minPresent = !g_BLOCKFILTER_sMinimum[kKindSQ][b][13].trimmed().isEmpty();
    out.maxPresent = !g_BLOCKFILTER_sMaximum[kKindSQ][b][13].trimmed().isEmpty();
    GT_Austauschtabelle_Für_SQ(g_SQ_iTZoderGT[b] == 1);
    std::uint8_t x[16];
    for (int j = 0; j < G; ++j) {
        const int g = g_FILTERUNG_iAuswahlSpiele[std::size_t(j + 1)];
        const QString& c = g_GT_sAustauschtabelle[std::clamp(resultSigns[g], 0, 2)][g];
        const QChar ch = c.isEmpty() ? QLatin1Char(char('0' + std::clamp(resultSigns[g], 0, 2))) : c.at(0);
        x[j] = ch == QLatin1Char('1') ? 0 : ch == QLatin1Char('0') ? 1 : 2;
    }
    if (sq::keeps(t, x))
        return true;
    out.minKept = keepsWith(t, x, true);
    out.maxKept = keepsWith(t, x, false);
    if (out.minKept && out.maxKept)
        out.minKept = out.maxKept = false;
    return true;
}

bool differenceCheck(int b, const df::ComparisonRows& rows, const int* resultSigns, BoundCheck& out)
{
    out = BoundCheck{};
    FILTERUNG_Spielauswahl_Ermitteln(kKindDF, b);
    const int k = g_FILTERUNG_iAnzAuswahlSpiele;
    if (k == 0)
        return false;
    out.minPresent = !g_BLOCKFILTER_sMinimum[kKindDF][b][14].trimmed().isEmpty();
    out.maxPresent = !g_BLOCKFILTER_sMaximum[kKindDF][b][14].trimmed().isEmpty();
    const int min = boundValue(g_BLOCKFILTER_sMinimum[kKindDF][b][14], 0);
    const int max = boundValue(g_BLOCKFILTER_sMaximum[kKindDF][b][14], g_WETTART_iAnzSpiele);
    const bool negated = g_BLOCKFILTER_iNegierung[kKindDF][b] == 1;
    GT_Austauschtabelle_Für_DF(g_DF_iTZoderGT[b] == 1);
    int decideMin = -1, decideMax = -1, within = -1;
    int dMin = -1, dMax = -1, dWithin = -1;
    for (int i = 0; i < rows.rows(); ++i) {
        int d = 0;
        for (int j = 1; j <= k; ++j) {
            const int g = g_FILTERUNG_iAuswahlSpiele[std::size_t(j)];
            const QString& c = g_GT_sAustauschtabelle[rows.row(i)[g] % 3][g];
            const int value = c.isEmpty() ? rows.row(i)[g] : std::clamp(c.at(0).digitValue(), 0, 2);
            d += value != resultSigns[g];
        }
        if (decideMin < 0 && d < min) {
            decideMin = i;
            dMin = d;
        }
        if (decideMax < 0 && d > max) {
            decideMax = i;
            dMax = d;
        }
        if (within < 0 && d >= min && d <= max) {
            within = i;
            dWithin = d;
        }
    }
    if (rows.rows() == 0)
        return true; // no comparison row removes nothing
    if (negated) {
        out.minKept = out.maxKept = within >= 0;
        out.decidingRow = within >= 0 ? within : rows.rows() - 1;
        out.difference = dWithin;
    } else {
        out.minKept = decideMin < 0;
        out.maxKept = decideMax < 0;
        out.decidingRow = decideMin >= 0 ? decideMin : decideMax >= 0 ? decideMax : rows.rows() - 1;
        out.difference = decideMin >= 0 ? dMin : dMax;
    }
    return true;
}

} // namespace filters
