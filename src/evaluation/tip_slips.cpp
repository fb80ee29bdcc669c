/*
 * Turns the played rows of a tip into slips of F fields: the slip count, the grid columns of one
 * slip and the filled fields of one page. Columns and page agree on one grid pattern, two fields
 * and then a separator, so every third position holds no field. The page reads the shared tip
 * matrix and the hit, text and colour tables, which have to be built before it is called.
 */
#include "evaluation/tip_slips.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

namespace evaluation {

namespace {
constexpr int kFieldTwips = 600;
constexpr int kSeparatorTwips = 60;
// The slip keeps the width of eight fields with their four separators.
constexpr int kSlipTwips = 8 * kFieldTwips + 4 * kSeparatorTwips;
} // namespace

SlipCount slipCount(int played, int F, int current)
{
    SlipCount c;
    if (F <= 0)
        return c;
    // Rounds up, so a partly filled last slip counts: 25 rows with 12 fields give 2 + 1 = 3 slips.
    c.slips = played / F + (played % F != 0 ? 1 : 0);
    c.current = current > c.slips || current < 0 ? 1 : current;
    if (c.slips == 0)
        c.current = 0;
    else if (c.current == 0)
        c.current = 1;
    return c;
}

std::vector<SlipColumn> slipColumns(int F)
{
    std::vector<SlipColumn> cols;
    if (F <= 0)
        return cols;
    // Above eight fields they share the fixed width of 5040 twips: 12 fields have 6 separators, so
    // each gets (5040 - 360) / 12 = 390.
    const int field = F <= 8 ? kFieldTwips : (kSlipTwips - (F / 2) * kSeparatorTwips) / F;
    for (int n = 1; n <= F; ++n) {
        cols.push_back({widgets::ColumnKey::numbered(u"Tipp", n), QString::number(n % 10), false, field});
        if (n % 2 == 0) {
            // The separator's own 1-based position: 3 after field 2, 6 after field 4.
            const int pos = int(cols.size()) + 1;
            cols.push_back({widgets::ColumnKey::numbered(u"ZWI", pos), QString(), true, kSeparatorTwips});
        }
    }
    // An odd field count from 9 on: the last field takes what is left of the slip's width.
    if (F > 8 && F % 2 == 1) {
        int used = 0;
        for (const SlipColumn& c : cols)
            used += c.widthTwips;
        cols.back().widthTwips += kSlipTwips - used;
    }
    return cols;
}

SlipPage slipPage(int current, int slips, int F)
{
    SlipPage page;
    if (current <= 0 || F <= 0)
        return page;
    const int played = g_TIPP_nAnzTippsGespielt;
    page.first = (current - 1) * F + 1;
    page.last = std::min(page.first + F - 1, played);
    page.caption = QStringLiteral("Tippschein ") + core::Format(current, u"#,###") + QStringLiteral(" von ")
                   + core::Format(slips, u"#,###");
    page.rangeLabel = QStringLiteral("Tippreihen ") + core::Format(page.first, u"#,###") + QStringLiteral(" bis ")
                      + core::Format(page.last, u"#,###") + QStringLiteral(" von ") + core::Format(played, u"#,###");
    const int columns = F + F / 2;
    const int n = std::min(g_WETTART_iAnzSpiele, vvTipp.games());
    const int R = g_WETTART_iAnzRaenge;
    const bool anyResult = g_TIPPREIHEN_iAnzOffeneSpiele != g_WETTART_iAnzSpiele;
    const int stride = vvTipp.stride();
    const std::uint8_t* base = vvTipp.data();
    const std::uint8_t* states = vvTipp.states();
    int count = 0;
    int pos = 0;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        const std::int32_t r = std::as_const(vvPosNr)[k];
        const std::uint8_t* row = base + std::ptrdiff_t(r) * stride;
        // Only rows with state 0 are counted; the short circuit keeps the others out of count.
        // Slip 2 of 12 fields starts at the 13th such row.
        if (states[r] != 0 || ++count < page.first)
            continue;
        if (++pos % 3 == 0)
            ++pos;
        if (pos > columns)
            break;
        SlipField f;
        f.column = pos;
        f.row = r;
        for (int g = 1; g <= n; ++g) {
            // The tables hold 16 slots per sign: sign 2 in game 5 is entry 37.
            const int e = row[g] * 16 + g;
            if (e < 0 || e >= 48)
                continue; // a sign outside 0..2 is shown empty
            f.hits += g_TIPPREIHEN_iTrefferTab[e];
            f.text[g] = QString::number(row[g]);
            f.toolTip[g] = g_TIPPREIHEN_sSpielText[e];
            f.back[g] = g_TIPPREIHEN_nZeichenFarbe[e];
        }
        // With 13 games and 4 ranks the lowest prize needs 10 hits: the footer turns blue from 11,
        // the winning colours start at 10.
        f.blueFooter = f.hits > n - R + 1;
        if (f.hits > n - R && anyResult)
            for (int g = 1; g <= n; ++g)
                if (row[g] <= 2)
                    f.back[g] = g_TIPPREIHEN_nZeichenFarbeGewinn[row[g] * 16 + g];
        page.fields.push_back(f);
    }
    return page;
}

} // namespace evaluation
