#pragma once
// Shared set-up of the reduction tests: a temporary program folder (the base files are
// written there), a tip plan listed into the row matrix, and a window that is the
// tip-creation window.
#include "../filters/filter_fixture.h"

#include "filters/run_context.h"
#include "reductions/rank_reduction.h"
#include "support/run_roles.h"
#include "support/program_folder_fixture.h"

namespace kvtest {

struct TipWindow : RunRoles {
    bool isTipWindow() const override { return true; }
};

// The fixture grid's result signs ("1", "0", "2"; empty = none).
struct ResultView : reductions::RankView {
    QStringList results;
    QString resultText(int g) const override { return g - 1 < results.size() ? results.at(g - 1) : QString(); }
};

inline void resetRankState()
{
    RK_Filterdaten_Initialisieren(true, true);
    g_RK_nRestTippsJeModus.fill(0);
    g_RK_dAbdeckungJeModus.fill(0);
    g_RK_iBesterModus = 0;
}

class ReductionTest : public FilterTest {
protected:
    void SetUp() override
    {
        FilterTest::SetUp();
        resetRankState();
    }
    void TearDown() override
    {
        resetRankState();
        FilterTest::TearDown();
    }
    TempProgramFolder folder{false};
    TipWindow window;
};

// Rank settings of a wanted reduction.
inline void wantRank(int rank, int mode, int prozBis = 100, int tipps = 0)
{
    g_RK_iGewünscht = 1;
    g_RK_iRang = rank;
    g_RK_iModus = mode;
    g_RK_iVorgabeProzBis = prozBis;
    g_RK_nVorgabeTipps = tipps;
}

} // namespace kvtest
