#pragma once
// Shared set-up of the filter tests: a bet type of n games and a tip plan listed into the row
// matrix.
#include "app/wiring.h"
#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"

#include <QStringList>
#include <array>
#include <gtest/gtest.h>

#include <vector>

namespace kvtest {

// Rows before the tip-sign filter and the seven removed counters, then the counter chain.
inline void setCounters(int vorTZ, std::array<int, 7> removed)
{
    g_TIPP_nAnzTippsVorTZ = vorTZ;
    g_TIPP_nAnzEntfTZ = removed[0];
    g_TIPP_nAnzEntfGT = removed[1];
    g_TIPP_nAnzEntfSQ = removed[2];
    g_TIPP_nAnzEntfDF = removed[3];
    g_TIPP_nAnzEntfWQ = removed[4];
    g_TIPP_nAnzEntfRK = removed[5];
    g_TIPP_nAnzEntfZK = removed[6];
    TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();
}

// The program's start values, plans laid on the full combination (a test that starts over).
inline void freshState()
{
    app::resetProgramState();
    g_TIPP_iBasisSystemart = 1;
}

// Bet type of n games with the draw symbol; the row matrix of its full variation.
inline void betType(int n, const QString& draw = QStringLiteral("0"))
{
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = g_WETTART_iAnzHauptspiele = n;
    int rows = 1;
    for (int i = 0; i < n; ++i)
        rows *= 3;
    g_WETTART_nAnzVollTipps = rows;
    g_WETTART_sTippzeichen = {draw, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
}

// The plan's base tips per game (1..n) listed into the matrix as played rows.
inline void plan(const QStringList& tips)
{
    const int n = int(tips.size());
    if (g_WETTART_iAnzSpiele != n || vvTipp.games() != n)
        betType(n);
    for (int g = 1; g <= n; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = tips[g - 1];
        g_TIPP_iWegeJeSpiel[g] = int(tips[g - 1].size());
    }
    TIPPPLAN_Wege_Auswerten();
    TIPP_Vollvariation_Zurücksetzen(true);
    VollVariationTippPlan(n, 0);
    computeStageCounters();
}

inline void select(int kindIndex, int block, const std::vector<int>& games)
{
    for (int g = 0; g < 16; ++g)
        g_BLOCKFILTER_iSpielauswahl[kindIndex][block][g] = 0;
    for (int g : games)
        g_BLOCKFILTER_iSpielauswahl[kindIndex][block][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[kindIndex][block][0] = int(games.size());
}

inline void limits(int kindIndex, int block, int row, const QString& min, const QString& max)
{
    g_BLOCKFILTER_sMinimum[kindIndex][block][row] = min;
    g_BLOCKFILTER_sMaximum[kindIndex][block][row] = max;
}

// The row number of a sign vector (signs 1, 0, 2 as digits).
inline int rowOf(const QString& signs)
{
    const int n = int(signs.size());
    for (int r = 1; r <= vvTipp.lastRow(); ++r) {
        bool same = true;
        for (int g = 1; g <= n && same; ++g)
            same = vvTipp(r, g) == signs.at(g - 1).digitValue();
        if (same)
            return r;
    }
    return 0;
}

inline std::vector<std::uint8_t> codes()
{
    std::vector<std::uint8_t> c(std::size_t(vvTipp.rows()), 0);
    for (std::ptrdiff_t r = 1; r < vvTipp.rows(); ++r)
        c[std::size_t(r)] = vvTipp.state(r);
    return c;
}

class FilterTest : public ::testing::Test {
protected:
    void SetUp() override { freshState(); }
    FixedClock clock;
};

} // namespace kvtest
