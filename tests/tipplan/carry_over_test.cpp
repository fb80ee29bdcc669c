#include "tips_fixture.h"

#include "tipplan/carry_over.h"
#include "tipplan/plan_rows.h"

#include <gtest/gtest.h>

using namespace tipstest;

namespace {

// An imported tip of three games: the plan, its ranks and the rows it holds.
void importedTip(std::initializer_list<const char*> plan, std::initializer_list<const char*> ranks,
                      std::initializer_list<const char*> reihen)
{
    setBetType(3);
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(3));
    setPlan(plan);
    int g = 0;
    for (const char* r : ranks)
        g_TIPPPLAN_sRangfolge[++g] = QString::fromUtf8(r);
    g_TIPP_iBasisSystemart = 5;
    allCodes(255);
    VollVariationTippPlan(3, 255);
    for (const char* r : reihen)
        vvTipp.state(nr(r)) = 0;
    g_TIPP_nAnzTippsVorTZ = int(reihen.size());
    g_TIPP_nAnzTippsGespielt = int(reihen.size());
    TIPPPLAN_Tippplan_Merken();
}

} // namespace

TEST(CarryOver, SwappedGamesTakeTheirRowsAlong)
{
    importedTip({"10", "102", "1"}, {"1", "2", "3"}, {"101", "021", "111"});
    TIPPPLAN_Spiele_Vertauschen(1, 2);
    TIPPPLAN_Wege_Zählen();
    TIPPBASIS_Tippreihen_Auf_Geänderten_Tippplan_Übertragen();
    EXPECT_EQ(gespielt(), sortiert({"011", "201", "111"}));
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 3);
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 3);
    EXPECT_TRUE(g_TIPP_logTippGeändert);
    // The new snapshot: the swap record starts again.
    EXPECT_EQ(g_TIPPPLAN_iSpielReihenfolge[1], 1);
    EXPECT_EQ(g_TIPPPLAN_sGrundtippGemerkt[1], "102");
}

TEST(CarryOver, UnchangedPlanOnlyResetsTheCounters)
{
    importedTip({"10", "102", "1"}, {"1", "2", "3"}, {"101", "021", "111"});
    vvTipp.state(nr("021")) = 7;
    g_TIPP_nAnzTippsVorTZ = 99;
    g_TIPP_nAnzTippsGespielt = 2;
    TIPPBASIS_Tippreihen_Auf_Geänderten_Tippplan_Übertragen();
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 3);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 3);
    EXPECT_EQ(vvTipp.state(nr("021")), 7);
    // "1X" and "10" are the same base tip: still nothing changed.
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("1X");
    TIPPBASIS_Tippreihen_Auf_Geänderten_Tippplan_Übertragen();
    EXPECT_EQ(vvTipp.state(nr("021")), 7);
}

TEST(CarryOver, ChangedOrderTranslatesTheSignsByClass)
{
    const struct { int game; const char* fresh; std::initializer_list<const char*> expected; } fälle[] = {
        {1, "12", {"101", "221", "111"}},   // the draw became the 2
        {2, "120", {"121", "001", "111"}},  // 0 and 2 exchanged, the base tip kept
        {2, "10", {"101", "001", "111"}},   // the surprise has no place left: draw
    };
    for (const auto& f : fälle) {
        importedTip({"10", "102", "1"}, {"1", "2", "3"}, {"101", "021", "111"});
        vvTipp.state(nr("021")) = 7; // a removed row is carried as well and comes back played
        g_TIPPPLAN_sGrundtipp[f.game] = QString::fromUtf8(f.fresh);
        TIPPPLAN_Wege_Zählen();
        TIPPBASIS_Tippreihen_Auf_Geänderten_Tippplan_Übertragen();
        QStringList expected;
        for (const char* e : f.expected)
            expected << QString::fromUtf8(e);
        expected.removeDuplicates();
        EXPECT_EQ(gespielt(), sortiert(expected)) << f.fresh;
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 3);
    }
}

TEST(CarryOver, PredictionTransferMatchesGamesByRank)
{
    // Base tips rewritten in place: every row keeps the class of its signs.
    importedTip({"10", "102", "1"}, {"1", "2", "3"}, {"101", "021", "111"});
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("01");
    TIPPPLAN_Wege_Zählen();
    TIPPBASIS_Tippreihen_Auf_Neuen_Grundtipp_Übertragen();
    EXPECT_EQ(gespielt(), sortiert({"001", "121", "011"}));

    // Games ordered by the prediction's ranking: the rows follow their games.
    importedTip({"10", "102", "1"}, {"2", "1", "3"}, {"101", "021", "111"});
    TIPPPLAN_Spiele_Vertauschen(1, 2);
    TIPPPLAN_Wege_Zählen();
    TIPPBASIS_Tippreihen_Auf_Neuen_Grundtipp_Übertragen();
    EXPECT_EQ(gespielt(), sortiert({"011", "201", "111"}));
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 3);
}

TEST(CarryOver, MissingOrRepeatedRanksStillGiveEveryGameAPartner)
{
    importedTip({"10", "102", "1"}, {"1", "1", "17"}, {"101", "021", "111"});
    TIPPBASIS_Tippreihen_Auf_Neuen_Grundtipp_Übertragen();
    EXPECT_EQ(gespielt(), sortiert({"101", "021", "111"}));
}
