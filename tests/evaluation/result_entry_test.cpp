#include "evaluation/result_entry.h"

#include "core/bettype_values.h"
#include "filters/filter_fixture.h"
#include "fixtures/fixture_list.h"
#include "support/message_box_responder.h"

#include <gtest/gtest.h>

using namespace evaluation;

namespace {

void betType(const QString& code, int n, int mainGames, const QString& draw = "0")
{
    kvtest::freshState();
    g_WETTART_sWettartKZ = code;
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = n;
    g_WETTART_iAnzHauptspiele = mainGames;
    g_WETTART_sTippzeichen = {draw, "1", "2", "V"};
}

TEST(ResultEntry, KeyFilterRefusesWhatDoesNotBelong)
{
    betType("DE13", 13, 13, "X");
    EXPECT_EQ(filterResultKey(ResultColumn::TorErg, u'3'), QChar(u'3'));
    EXPECT_EQ(filterResultKey(ResultColumn::TorErg, u':'), QChar(u':'));
    EXPECT_TRUE(filterResultKey(ResultColumn::TorErg, u'a').isNull());
    EXPECT_EQ(filterResultKey(ResultColumn::TotoKZ, u'n'), QChar(u'X'));
    EXPECT_EQ(filterResultKey(ResultColumn::TotoKZ, u'0'), QChar(u'X'));
    EXPECT_EQ(filterResultKey(ResultColumn::TotoKZ, u'2'), QChar(u'2'));
    EXPECT_TRUE(filterResultKey(ResultColumn::TotoKZ, u'3').isNull());
    EXPECT_EQ(filterResultKey(ResultColumn::TotoKZ, QChar(13)), QChar(13));
}

TEST(ResultEntry, GoalResultsSetTheTotoCodeAndContradictionsGo)
{
    betType("DE13", 13, 13);
    ResultCells c;
    struct Case {
        QString typed, torErg, toto;
    };
    for (const Case& x : {Case{"2:1", "2:1", "1"}, Case{"1:1", "1:1", "0"}, Case{"0:3", "0:3", "2"}, Case{" :3", "0:3", "2"},
                          Case{" : ", "", ""}}) {
        evaluateResultEdit(c, 4, ResultColumn::TorErg, x.typed, QString());
        EXPECT_EQ(c.score[4], x.torErg) << x.typed.toStdString();
        EXPECT_EQ(c.resultSign[4], x.toto) << x.typed.toStdString();
        EXPECT_EQ(g_SPIELPLAN_sTotoKZ[4], x.toto);
    }
    evaluateResultEdit(c, 5, ResultColumn::TorErg, "0:0", QString());
    EXPECT_TRUE(evaluateResultEdit(c, 5, ResultColumn::TotoKZ, "1", "0"));
    EXPECT_TRUE(c.score[5].isEmpty());
    EXPECT_EQ(c.resultSign[5], "1");
    evaluateResultEdit(c, 6, ResultColumn::TorErg, "2:0", QString());
    EXPECT_FALSE(evaluateResultEdit(c, 6, ResultColumn::TorErg, "3:0", "1")); // same code: views stay
}

TEST(ResultEntry, SuperMatchGoalGames)
{
    betType("DE15", 15, 13);
    ResultCells c;
    evaluateResultEdit(c, 14, ResultColumn::TorErg, "3:1", QString());
    EXPECT_EQ(c.resultSign[14], "2");
    EXPECT_EQ(c.resultSign[15], "1");
    EXPECT_EQ(c.score[15], "3:1");
    evaluateResultEdit(c, 15, ResultColumn::TotoKZ, "0", "1");
    EXPECT_EQ(c.score[14], "3:0");
    EXPECT_EQ(c.score[15], "3:0");
    evaluateResultEdit(c, 14, ResultColumn::TotoKZ, "2", "2");
    EXPECT_EQ(c.score[14], "3:0");
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[15], "3:0");
}

TEST(ResultEntry, HandicapQuestions)
{
    betType("DE13", 13, 13);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Das Torergebnis passt nicht zur Handicap-Vorgabe", vbYes);
        EXPECT_EQ(SPIELPLAN_FUNC_sHandicapPrüfen("0:1", "2:0", 3), "2:1");
        boxes.expect("Das Torergebnis passt nicht zur Handicap-Vorgabe", vbNo);
        EXPECT_EQ(SPIELPLAN_FUNC_sHandicapPrüfen("0:1", "2:0", 3), "");
        boxes.expect("Achtung: Handicap-Vorgabe - bitte prüfen", vbYes);
        EXPECT_EQ(SPIELPLAN_FUNC_sHandicapPrüfen("1:0", "3:1", 3), "3:1");
        EXPECT_TRUE(boxes.last().text.contains("wurde und das tatsächliche Spielergebnis 2:1 war!"));
        boxes.expect("Achtung: Handicap-Vorgabe - bitte prüfen", vbNo);
        EXPECT_EQ(SPIELPLAN_FUNC_sHandicapPrüfen("1:0", "3:1", 3), "4:1");
    }
    EXPECT_EQ(SPIELPLAN_FUNC_sHandicapPrüfen("0:0", "3:1", 3), "3:1"); // no handicap, no question
}

TEST(ResultEntry, NextGameSkipsCancelledGamesUnderRuleTwo)
{
    betType("DE13", 13, 13);
    ResultCells c;
    c.weekday[3] = "XX";
    g_WETTART_logSpielausfall2 = true;
    EXPECT_EQ(nextResultGame(c, 2), 4);
    g_WETTART_logSpielausfall2 = false;
    EXPECT_EQ(nextResultGame(c, 2), 3);
    EXPECT_EQ(nextResultGame(c, 13), 0);
}

} // namespace
