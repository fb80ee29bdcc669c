#include "evaluation/hit_table.h"

#include "evaluation_fixture.h"
#include "tipplan/row_matrix.h"

#include <gtest/gtest.h>

using namespace evaluation;

namespace {

int entry(int g, int s) { return g_TIPPREIHEN_iTrefferTab[s * 16 + g]; }

TEST(HitTable, NoResultEveryGameOpenAndTheTextSaysSo)
{
    kvtest::evaluationTip({"1", "10", "102"}, 2);
    QString label;
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList(), true, &label);
    for (int g = 1; g <= 3; ++g)
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(entry(g, s), 0);
    EXPECT_EQ(g_TIPPREIHEN_iAnzOffeneSpiele, 3);
    EXPECT_EQ(g_TIPPREIHEN_iLetztesOffenesSpiel, 3);
    EXPECT_EQ(label, "Trefferchancen:");
    TIPPREIHEN_Treffertexte_Aufbauen();
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[0], "Es sind noch keine Ergebnisse bekannt.\r\nDeshalb sind noch 3 Richtige möglich");
}

TEST(HitTable, ResultsCancelledGamesAndUnknownSigns)
{
    struct Case {
        bool rule2;
        QString weekday, totoKZ;
        std::array<int, 3> entries; // signs 0, 1, 2
        bool open;
        Colour plain1, prize1;
    };
    const Case cases[] = {
        {true, "XX", "", {1, 1, 1}, false, kLightGreen, kGreen},   // cancelled, right for every sign
        {false, "XX", "", {0, 0, 0}, true, kInfoBackground, kInfoBackground}, // rule 1: open
        {false, "XX", "2", {0, 0, 1}, false, kLightOrange, kLightOrange},    // rule 1: the sign counts
        {true, "SA", "1", {0, 1, 0}, false, kLightGreen, kGreen},
        {true, "SA", "?", {0, 0, 0}, true, kInfoBackground, kInfoBackground}, // no sign symbol: open
    };
    for (const Case& c : cases) {
        kvtest::evaluationTip({"1", "10", "102"}, 2, {"1", "0", "2"});
        g_WETTART_logSpielausfall2 = c.rule2;
        g_SPIELPLAN_sSpieltag[2] = c.weekday;
        g_SPIELPLAN_sTotoKZ[2] = c.totoKZ;
        TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList());
        SCOPED_TRACE((c.weekday + "/" + c.totoKZ).toStdString());
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(entry(2, s), c.entries[std::size_t(s)]);
        EXPECT_EQ(g_TIPPREIHEN_iAnzOffeneSpiele, c.open ? 1 : 0);
        EXPECT_EQ(g_TIPPREIHEN_nZeichenFarbe[16 + 2], c.plain1);
        EXPECT_EQ(g_TIPPREIHEN_nZeichenFarbeGewinn[16 + 2], c.prize1);
    }
}

TEST(HitTable, ColoursOfCountsAndTheSwitchOff)
{
    kvtest::evaluationTip({"1", "10", "102", "1"}, 2, {"1", "0"}); // two open games
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList());
    // L = 2: counts 0..2 light orange, 3..4 green / yellow; 1..2 can still reach a prize.
    EXPECT_EQ(g_TIPPREIHEN_nTrefferFarbe[0], kLightOrange);
    EXPECT_EQ(g_TIPPREIHEN_nTrefferFarbe[1], kYellow);
    EXPECT_EQ(g_TIPPREIHEN_nTrefferFarbe[2], kYellow);
    EXPECT_EQ(g_TIPPREIHEN_nTrefferFarbe[3], kGreen);
    EXPECT_EQ(g_TIPPREIHEN_nChancenFarbe[3], kYellow);

    g_SPIELPLAN_sTotoKZ[3] = "1";
    g_SPIELPLAN_sTotoKZ[4] = "1";
    QString label;
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList(), true, &label);
    EXPECT_EQ(label, "Treffer anzeigen:");
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(g_TIPPREIHEN_nChancenFarbe[k], kWhite);

    label = "bleibt";
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList(), false, &label);
    EXPECT_EQ(label, "bleibt");
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(g_TIPPREIHEN_nTrefferFarbe[k], kInfoBackground);
    EXPECT_EQ(g_TIPPREIHEN_nZeichenFarbe[16 + 1], kInfoBackground);
}

TEST(HitTable, BaseTipClassesFollowThePlanOrder)
{
    kvtest::evaluationTip({"2", "021", "10"}, 1);
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList());
    const auto cls = [](int g, int s) { return g_TIPPREIHEN_iGrundtippArt[s * 16 + g]; };
    EXPECT_EQ(cls(1, 2), 1);
    EXPECT_EQ(cls(1, 0), 2);
    EXPECT_EQ(cls(1, 1), 3);
    EXPECT_EQ(cls(2, 0), 1);
    EXPECT_EQ(cls(2, 2), 2);
    EXPECT_EQ(cls(2, 1), 3);
    EXPECT_EQ(cls(3, 1), 1);
    EXPECT_EQ(cls(3, 0), 2);
    EXPECT_EQ(cls(3, 2), 3);
}

TEST(HitTexts, EveryCaseOfTheTable)
{
    // 5 games, 2 ranks: L = 3.
    kvtest::evaluationTip({"1", "1", "1", "1", "1"}, 2, {"1", "1", "1", "1", "1"});
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList());
    TIPPREIHEN_Treffertexte_Aufbauen();
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[0], "Kein Treffer! In dieser Tippreihe sind keine Spiele richtig.");
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[1], "Kein Treffer! In dieser Tippreihe ist nur ein Spiel richtig.");
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[3], "Kein Treffer! In dieser Tippreihe sind nur 3 Spiele richtig.");
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[4], "Treffer! In dieser Tippreihe sind 4 Spiele richtig.");
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[5], "Volltreffer - in dieser Tippreihe sind alle Spiele richtig getippt worden!");

    g_SPIELPLAN_sTotoKZ[4] = g_SPIELPLAN_sTotoKZ[5] = QString(); // two open games
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList());
    TIPPREIHEN_Treffertexte_Aufbauen();
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[0], "In dieser Tippreihe sind bisher keine Spiele richtig.\r\nEs ist kein Treffer mehr möglich.");
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[1], "In dieser Tippreihe ist bisher ein Spiel richtig.\r\nEs ist kein Treffer mehr möglich.");
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[2], "In dieser Tippreihe sind bisher 2 Spiele richtig.\r\nMöglich sind max. 4 Richtige.");
    EXPECT_EQ(g_TIPPREIHEN_sTrefferText[4], "Treffer! In dieser Tippreihe sind bisher 4 Spiele richtig.\r\nMöglich sind max. 6 Richtige.");
}

TEST(GameTexts, VerdictPerSignAndTheCancelledGame)
{
    kvtest::evaluationTip({"1", "10", "102"}, 2, {"1", "", "2"});
    g_SPIELPLAN_sTorErgebnis[1] = "2:1";
    g_SPIELPLAN_sSpieltag[3] = "XX";
    g_WETTART_logSpielausfall2 = true;
    TIPPREIHEN_Spieltexte_Aufbauen(fromFixtureList());
    EXPECT_EQ(g_TIPPREIHEN_sSpielText[16 + 1], "Spiel Nr. 1\r\nHeim1 - Gast1 2:1 = 1\r\nGetippt wurde 1 (richtig!)");
    EXPECT_EQ(g_TIPPREIHEN_sSpielText[0 + 1], "Spiel Nr. 1\r\nHeim1 - Gast1 2:1 = 1\r\nGetippt wurde 0 (falsch!)");
    EXPECT_EQ(g_TIPPREIHEN_sSpielText[32 + 2], "Spiel Nr. 2\r\nHeim2 - Gast2\r\nGetippt wurde 2 (Ergebnis unbekannt)");
    EXPECT_EQ(g_TIPPREIHEN_sSpielText[3],
              "Spiel Nr. 3\r\nHeim3 - Gast3 = 2\r\nGetippt wurde 0\r\n(wird als richtig gewertet wegen\r\nSpielausfall bzw. Spielabbruch)");

    g_SPIELPLAN_sLandKZ[1].clear(); // no fixture list shown: no texts
    TIPPREIHEN_Spieltexte_Aufbauen(fromFixtureList());
    EXPECT_TRUE(g_TIPPREIHEN_sSpielText[16 + 1].isEmpty());
}

} // namespace

namespace {

TEST(HitTable, WordCountGivesThePlainSumForEveryRow)
{
    const QStringList patterns[] = {{"1", "0", "2", "1", "0"}, {"", "", "", "", ""}, {"2", "", "XX", "0", "1"}, {"1", "1", "1", "1", "1"}};
    for (const QStringList& results : patterns) {
        kvtest::evaluationTip({"102", "102", "102", "102", "102"}, 3, results);
        g_WETTART_logSpielausfall2 = true;
        for (int g = 1; g <= 5; ++g)
            if (g_SPIELPLAN_sTotoKZ[g] == "XX") {
                g_SPIELPLAN_sTotoKZ[g].clear();
                g_SPIELPLAN_sSpieltag[g] = "XX";
            }
        TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList());
        const std::int16_t* tab = g_TIPPREIHEN_iTrefferTab.data();
        const WordHits word(5, tab, vvTipp.data() + vvTipp.bytes());
        for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
            ASSERT_EQ(word(vvTipp.row(r)), rowHits(vvTipp.row(r), 5, tab)) << r;
    }
}

} // namespace
