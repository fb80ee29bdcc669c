#include "evaluation/plan_check.h"

#include "core/bettype_values.h"
#include "filters/filter_fixture.h"
#include "filters/structure_count.h"
#include "fixtures/fixture_list.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"

#include <gtest/gtest.h>

using namespace evaluation;

namespace {

void betType(int n, int mainGames, const QString& draw = "0")
{
    kvtest::freshState();
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = n;
    g_WETTART_iAnzHauptspiele = mainGames;
    g_WETTART_sTippzeichen = {draw, "1", "2", "V"};
}

void planGame(int g, const QString& plan, const QString& result)
{
    g_TIPPPLAN_sGrundtipp[g] = plan;
    g_TIPP_iWegeJeSpiel[g] = int(plan.size());
    g_SPIELPLAN_sTotoKZ[g] = result;
}

TEST(PlanCheck, ResultOutsideThePlanIsMarkedAndExplained)
{
    betType(13, 13, "X");
    planGame(1, "10", "2");
    planGame(2, "1", "X");
    planGame(3, "102", "1");
    PlanCheckMarks m;
    checkPlanAgainstResults(m, 13, 1, 0);
    EXPECT_EQ(m.tooltip[1], "Lt. Tipp-Plan wurde in diesem Spiel ein Zweiweg '10' getippt.\r\n"
                            "Das war leider falsch, denn das Spiel wird mit einer '2' gewertet.");
    EXPECT_EQ(m.tooltip[2], "Lt. Tipp-Plan wurde in diesem Spiel eine Bank '1' getippt.\r\n"
                            "Das war leider falsch, denn das Spiel wird mit einem 'X' gewertet.");
    EXPECT_TRUE(m.tooltip[3].isEmpty());
    EXPECT_EQ(g_SPIELPLAN_nTotoKZFarbeHinten[1], kRed);
    EXPECT_EQ(g_SPIELPLAN_nTotoKZFarbeVorne[1], kYellow);
    EXPECT_EQ(g_SPIELPLAN_nTotoKZFarbeHinten[3], kGreen);
    EXPECT_EQ(m.columnTag, "Fehler im Tipp-Plan!");

    PlanCheckMarks none;
    checkPlanAgainstResults(none, 12, 1, 0); // the grid does not show the list yet
    EXPECT_TRUE(none.tooltip[1].isEmpty());
}

TEST(PlanCheck, AGameWithoutPlanDoesNotEndTheCheck)
{
    betType(13, 13);
    planGame(2, "", "1");
    planGame(5, "1", "2");
    PlanCheckMarks m;
    checkPlanAgainstResults(m, 13, 1, 0);
    EXPECT_TRUE(m.tooltip[2].isEmpty());
    EXPECT_EQ(g_SPIELPLAN_nTotoKZFarbeHinten[5], kRed);
}

TEST(PlanCheck, PlannedSignThatNoPlayedRowCarries)
{
    betType(13, 13);
    planGame(4, "102", "2");
    g_TIPP_nAnzTippsGespielt = 10;
    g_STRUKTUR_nAnzDivStrukturen[6][4][1] = 10;
    PlanCheckMarks m;
    checkPlanAgainstResults(m, 13, 4, 4);
    EXPECT_EQ(m.tooltip[4], "Lt. Tipp-Plan wurde in diesem Spiel zwar ein Dreiweg '102' getippt,\r\n"
                            "es wurde jedoch keine einzige Tippreihe mit dem Tippkennzeichen 2 gespielt!");
    EXPECT_EQ(m.columnTag, "Tippkennzeichen ist nicht im Tipp vorhanden!");
    g_TIPP_logFilterungLäuft = true; // not judged while a run goes on
    checkPlanAgainstResults(m, 13, 4, 4);
    EXPECT_TRUE(m.tooltip[4].isEmpty());
}

TEST(PlanCheck, SuperMatchJointExplanation)
{
    betType(15, 13);
    planGame(3, "1", "2");
    planGame(14, "1", "1");
    planGame(15, "12", "0");
    PlanCheckMarks m;
    checkPlanAgainstResults(m, 15, 1, 0);
    EXPECT_EQ(m.columnTag, "Das Superspiel wurde falsch getippt!");
    EXPECT_EQ(m.tooltip[14], m.tooltip[15]);
    EXPECT_TRUE(m.tooltip[14].startsWith("Lt. Tipp-Plan wurde für die Heimmannschaft getippt, dass sie\r\n"
                                         "genau ein Tor schiessen muss.\r\nDiese Vorhersage traf ein!\r\n\r\n"
                                         "Lt. Tipp-Plan wurde für die Gastmannschaft getippt, dass sie\r\n"
                                         "mindestens ein Tor schiessen muss.\r\nDiese Vorhersage traf nicht ein!"));
    EXPECT_TRUE(m.tooltip[14].endsWith("getippt worden sind. Es gibt aber einen Fehler im Spiel 3."));
    EXPECT_EQ(g_SPIELPLAN_nTotoKZFarbeHinten[14], kRed);
    EXPECT_EQ(g_SPIELPLAN_nTotoKZFarbeHinten[15], kRed);

    planGame(15, "12", ""); // only one goal result: the other counts as met
    checkPlanAgainstResults(m, 15, 1, 0);
    EXPECT_EQ(m.columnTag, "Das Superspiel wurde richtig getippt!");
}

TEST(PlanCheck, GoalConditionTexts)
{
    betType(15, 13);
    const std::pair<QString, QString> cases[] = {
        {"1", "genau ein Tor schiessen muss."},
        {"0", "kein Tor schiessen darf."},
        {"2", "zwei oder mehr Tore schiessen muss."},
        {"01", "maximal ein Tor schiessen darf."},
        {"21", "mindestens ein Tor schiessen muss."},
        {"20", "kein Tor schiessen darf oder mindestens 2 Tore schiessen muss."},
        {"102", "es egal ist, ob oder wie viele Tore sie schiesst."},
        {"", "es egal ist, ob oder wie viele Tore sie schiesst."},
    };
    for (const auto& [plan, text] : cases) {
        g_TIPPPLAN_sGrundtipp[14] = plan;
        EXPECT_EQ(SPIELPLAN_FUNC_sTorbedingungText(14), text) << plan.toStdString();
    }
}

} // namespace
