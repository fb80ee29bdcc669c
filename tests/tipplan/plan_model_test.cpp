#include "tips_fixture.h"

#include "core/ini_access.h"
#include "filters/run_context.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using namespace tipstest;

namespace {
int g_aufrufe = 0;
void countRefresh() { ++g_aufrufe; }
} // namespace

TEST(PlanModel, EvaluationCountsWaysAndSigns)
{
    setBetType(4, QStringLiteral("0"));
    setPlan({"X1", "102", "2", ""});
    TIPPPLAN_Wege_Auswerten();
    EXPECT_EQ(g_TIPP_iWegeJeSpiel[1], 2);
    EXPECT_EQ(g_TIPP_iAnzBänke, 1);
    EXPECT_EQ(g_TIPP_iAnzZweiwege, 1);
    EXPECT_EQ(g_TIPP_iAnzDreiwege, 1);
    EXPECT_EQ(g_TIPP_iAnzWege, 2);
    EXPECT_EQ(g_TIPP_iAnzSpiele, 3);
    EXPECT_EQ(g_TIPPPLAN_iZeichenImPlan[0][1], 1);
    EXPECT_EQ(g_TIPPPLAN_iZeichenImPlan[1][1], 1);
    EXPECT_EQ(g_TIPPPLAN_iZeichenImPlan[2][1], 0);
    EXPECT_EQ(g_TIPPPLAN_iZeichenImPlan[3][1], 1);
    EXPECT_EQ(g_TIPPPLAN_iZeichenImPlan[3][3], 1);
    EXPECT_EQ(g_TIPPPLAN_iZeichenImPlan[1][3], 0);
    EXPECT_EQ(g_TIPPPLAN_iZeichenImPlan[3][4], 0);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "X1"); // stored as typed
}

TEST(PlanModel, WayKindSteps)
{
    const struct { const char* draw; const char* before; int ways; const char* after; } fälle[] = {
        {"0", "2", 1, "20"},   {"0", "20", 2, "201"}, {"0", "201", 3, "2"}, {"0", "", 0, "1"},
        {"X", "2", 1, "2X"},   {"X", "2X", 2, "2X1"}, {"X", "X", 1, "X2"},  {"N", "1N", 2, "1N2"},
        {"0", "12", 2, "120"}, {"0", "11", 2, "11"},   // not in the table: unchanged
    };
    for (const auto& f : fälle) {
        setBetType(3, QString::fromUtf8(f.draw));
        setPlan({f.before});
        g_TIPP_iWegeJeSpiel[1] = f.ways;
        TIPPPLAN_Wegeart_Weiterschalten(1);
        EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], QString::fromUtf8(f.after)) << f.before;
    }
    // A three-way falling back to a bank loses its marks, a bank keeps them.
    setBetType(3);
    setPlan({"102", "1"});
    g_TIPPPLAN_sKracher[1] = g_TIPPPLAN_sKracher[2] = QStringLiteral("2");
    g_TIPPPLAN_sBomben[1] = g_TIPPPLAN_sBomben[2] = QStringLiteral("0");
    TIPPPLAN_Wegeart_Weiterschalten(1);
    TIPPPLAN_Wegeart_Weiterschalten(2);
    EXPECT_TRUE(g_TIPPPLAN_sKracher[1].isEmpty());
    EXPECT_TRUE(g_TIPPPLAN_sBomben[1].isEmpty());
    EXPECT_EQ(g_TIPPPLAN_sKracher[2], "2");
    EXPECT_EQ(g_TIPPPLAN_sBomben[2], "0");
}

TEST(PlanModel, ClearFillAndSwap)
{
    setBetType(3);
    setPlan({"10", "2", "102"});
    g_TIPPPLAN_sRangfolge[1] = QStringLiteral("2");
    g_TIPPPLAN_sKracher[3] = QStringLiteral("2");
    tipplan::setPlanViewsRefresh(&countRefresh);
    g_aufrufe = 0;

    TIPPPLAN_Änderung_Übernehmen(filters::noContext().link());
    EXPECT_EQ(g_aufrufe, 1);
    for (int g = 1; g <= 3; ++g) {
        EXPECT_TRUE(g_TIPPPLAN_sGrundtipp[g].isEmpty());
        EXPECT_EQ(g_TIPP_iWegeJeSpiel[g], 0);
    }
    EXPECT_TRUE(g_TIPPPLAN_sKracher[3].isEmpty());
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[1], "2");
    EXPECT_EQ(g_TIPP_iAnzSpiele, 0);

    TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen();
    EXPECT_EQ(g_aufrufe, 2);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "1");
    EXPECT_EQ(g_TIPP_iAnzBänke, 3);
    TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen(); // nothing empty: no evaluation
    EXPECT_EQ(g_aufrufe, 2);
    tipplan::setPlanViewsRefresh(nullptr);

    setPlan({"10", "2", "102"});
    g_TIPPPLAN_sRangfolge = {QString(), "3", "1", "2"};
    g_TIPPPLAN_iSpielReihenfolge = {0, 1, 2, 3};
    TIPPPLAN_Spiele_Vertauschen(2, 2);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "2");
    TIPPPLAN_Spiele_Vertauschen(1, 3);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "102");
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[3], "10");
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[1], "2");
    EXPECT_EQ(g_TIPP_iWegeJeSpiel[1], 3);
    EXPECT_EQ(g_TIPPPLAN_iSpielReihenfolge[1], 3);
    EXPECT_EQ(g_TIPPPLAN_iSpielReihenfolge[3], 1);
}

TEST(PlanModel, RankOrder)
{
    setBetType(15, QStringLiteral("0")); // DE15: 13 main games
    ASSERT_EQ(g_WETTART_iAnzHauptspiele, 13);
    setPlan({"1", "1", "10", "102", "", "2", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    PlanRating b;
    for (int g = 1; g <= 15; ++g)
        for (int v = 0; v <= 2; ++v)
            b.rating[g][v] = 50;
    b.rating[2][1] = 60;  // the more certain bank ranks first
    b.rating[6][2] = 0;   // score 0: no new rank
    b.prediction[5][0] = 1;
    g_TIPPPLAN_sRangfolge[6] = QStringLiteral("9");
    g_TIPPPLAN_sRangfolge[14] = QStringLiteral("7");
    TIPPPLAN_Prognosegrid_Grundtipp_Anzeigen(b);
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[2], "1");
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[1], "2");  // tie with 7..13: lower game first
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[7], "3");
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[13], "9");
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[3], "10"); // two-way
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[4], "11"); // three-way
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[5], "12"); // no entry
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[6], "9");  // kept
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[14], "7"); // extra games untouched
    EXPECT_TRUE(g_TIPPPLAN_sRangfolge[15].isEmpty());
}

TEST(PlanModel, RanksOutOfRangeOrTakenAreNoRanks)
{
    setBetType(15);
    TIPPPLAN_Initialisieren();
    g_TIPPPLAN_sRangfolge[1] = QStringLiteral("3");
    g_TIPPPLAN_sRangfolge[2] = QStringLiteral("3");
    g_TIPPPLAN_sRangfolge[3] = QStringLiteral("99");
    EXPECT_EQ(tipplan::validRank(1, 15), 3);
    EXPECT_EQ(tipplan::validRank(2, 15), 0); // given twice: only the first counts
    EXPECT_EQ(tipplan::validRank(3, 15), 0);
    EXPECT_EQ(tipplan::validRank(1, 2), 0);
    const struct { int game; const char* text; int n; bool ok; } fälle[] = {
        {4, "", 15, true}, {4, "15", 15, true}, {4, "16", 15, false}, {4, "99", 15, false},
        {4, "14", 13, false}, {4, "0", 15, false}, {4, "x", 15, false}, {4, "3", 15, false}, {5, "4", 15, true},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(tipplan::rankAccepted(f.game, QString::fromUtf8(f.text), f.n), f.ok) << f.text;
}

TEST(PlanModel, TipIniSectionRoundTrip)
{
    kvtest::TempProgramFolder ordner(false);
    const QString tipp = ordner.file(QStringLiteral("TIPPS/DE13/WOCHE.TIPP"));
    const QString ini = QStringLiteral("TIPPS/DE13/WOCHE.INI");
    setBetType(13, QStringLiteral("X"));
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");

    TIPPPLAN_Initialisieren();
    ordner.writeText(ini, QStringLiteral("[ALLGEMEIN]\nNotizen=x\n"));
    ASSERT_TRUE(TIPPPLAN_Daten_Schreiben(tipp));
    EXPECT_EQ(ordner.readText(ini),
              "[ALLGEMEIN]\r\nNotizen=x\r\n[TIPP-PLAN]\r\nGrundtipp=;;;;;;;;;;;;;;;\r\nKracher=;;;;;;;;;;;;;;;\r\n"
              "Bomben=;;;;;;;;;;;;;;;\r\nRangfolge=;;;;;;;;;;;;;;;\r\n");

    setPlan({"1X", "2", "1X2", "N", "0", "21", "1", "1", "1", "1", "1", "X21", "2"});
    g_TIPPPLAN_sKracher[3] = QStringLiteral("2");
    g_TIPPPLAN_sBomben[12] = QStringLiteral("1");
    for (int g = 1; g <= 13; ++g)
        g_TIPPPLAN_sRangfolge[g] = QString::number(14 - g);
    ASSERT_TRUE(TIPPPLAN_Daten_Schreiben(tipp));
    const QByteArray erstes = ordner.readFile(ini);
    EXPECT_TRUE(erstes.contains("Grundtipp=;1X;2;1X2;N;0;21;1;1;1;1;1;X21;2;;\r\n"));

    const auto written = g_TIPPPLAN_sGrundtipp;
    TIPPPLAN_Initialisieren();
    TIPPPLAN_Daten_Einlesen(tipp);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp, written);
    EXPECT_EQ(g_TIPPPLAN_sKracher[3], "2");
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[13], "1");
    ASSERT_TRUE(TIPPPLAN_Daten_Schreiben(tipp));
    EXPECT_EQ(ordner.readFile(ini), erstes);

    // A tip without the section, and a hand-edited short value.
    const QString ohne = ordner.file(QStringLiteral("TIPPS/DE13/LEER.TIPP"));
    TIPPPLAN_Daten_Einlesen(ohne);
    for (int g = 0; g < 16; ++g)
        EXPECT_TRUE(g_TIPPPLAN_sGrundtipp[g].isEmpty() && g_TIPPPLAN_sRangfolge[g].isEmpty());
    ordner.writeText(QStringLiteral("TIPPS/DE13/KURZ.INI"), QStringLiteral("[TIPP-PLAN]\nGrundtipp=;1;0\n"));
    TIPPPLAN_Daten_Einlesen(ordner.file(QStringLiteral("TIPPS/DE13/KURZ.TIPP")));
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "0");
    EXPECT_TRUE(g_TIPPPLAN_sGrundtipp[15].isEmpty());
}

TEST(PlanModel, SystemWindowTouchesOnlyTheBaseTips)
{
    kvtest::TempProgramFolder ordner(false);
    const QString datei = ordner.file(QStringLiteral("S.SYSTEM"));
    setBetType(3);
    setPlan({"10", "1", "102"});
    g_TIPPPLAN_sRangfolge[1] = QStringLiteral("3");
    g_TIPP_sTippOderSystem = QStringLiteral("System");
    ASSERT_TRUE(TIPPPLAN_Daten_Schreiben(datei));
    EXPECT_EQ(ordner.readText(QStringLiteral("S.INI")), "[TIPP-PLAN]\r\nGrundtipp=;10;1;102;;;;;;;;;;;;\r\n");
    g_TIPPPLAN_sGrundtipp[1].clear();
    TIPPPLAN_Daten_Einlesen(datei);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "10");
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[1], "3");
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
}

TEST(PlanModel, HintsOnAFixedPlanFrame)
{
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Eigensystem erstellt")).expect(QStringLiteral("importierten Tipp"));
    TIPPPLAN_Hinweis_Eigensystem();
    TIPPPLAN_Hinweis_Importtipp();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].title.trimmed(), "Funktion hier nicht möglich");
    EXPECT_EQ(boxes.boxes()[1].text,
              "Bei einem importierten Tipp ist diese Funktion unzulässig\r\n"
              "denn das Tippgerüst (Anzahl Bänke, Zwei- und Dreiwege) darf\r\n"
              "bei einem importierten Tipp nicht verändert werden.");
}
