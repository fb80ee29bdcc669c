// The quick evaluation: the played rows in base-tip classes priced against each archived week.
#include "tools/quick_evaluation.h"

#include "core/bettype_values.h"
#include "evaluation/evaluation_state.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/profile_file.h"
#include "support/program_folder_fixture.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <gtest/gtest.h>

using namespace tools;

namespace {

// Gives the tests a bet of 13 games and 4 ranks at 0,50 per row. The evaluation reads these values
// from program-wide variables rather than from arguments, so a test changes them in place before
// it calls.
class QuickEvaluation : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_WETTART_iAnzSpiele = 13;
        g_WETTART_iAnzRaenge = 4;
        g_WETTART_logDeutsch = true;
        g_TIPP_dEinsatzJeTipp = 0.5;
    }
    // The values are globals that outlive the fixture object. Without these resets a later test in
    // the same process could start from base tips, an odds correction or a row matrix that an
    // earlier one left.
    void TearDown() override
    {
        platform::profileClearCache();
        betTypeState.reset();
        evaluationState.reset();
        tipFilesState.reset();
        fixtures::g_prediction.reset();
        fixtures::g_fixtureList = fixtures::FixtureListState();
        tipPlanState.reset();
    }
    kvtest::TempProgramFolder folder{false};
    QString ini() const { return folder.file(QStringLiteral("T.INI")); }
};

// A row of 13 games from its signs as text ("1111111111110").
RowSigns row(const char* signs)
{
    // Games count from 1, so slot 0 stays 0. The text must hold 13 digits, as its length is not
    // checked and a shorter one would be read past its end.
    RowSigns r{};
    for (int g = 1; g <= 13; ++g)
        r[std::size_t(g)] = std::uint8_t(signs[g - 1] - '0');
    return r;
}

// A week whose hit classes are all favourites: 13, 12 and 9 hits.
const std::vector<RowSigns> kRows = {row("1111111111111"), row("1111111111110"), row("1111111112222")};
// The placeholder %1 takes the week's stake. The expected values below use 0 and 4 as the winners
// of ranks 1 and 2, and 1.234,50 and 100,00 as their odds.
const QString kWeek = QStringLiteral("2020;05;3;512,5;1;1111111111111;0;4;9;20;1.234,50;100,00;10,00;2,00;%1;0;0");

} // namespace

TEST_F(QuickEvaluation, OnlyTheSignOrder102InGames1To13AllowsIt)
{
    struct Case { int game; const char* order; bool fits; };
    const Case cases[] = {{0, "", true}, {7, "1-X-2", false}, {13, "0-1-2", false}, {14, "0-1-2", true}};
    // The check takes no argument: it looks at the base tips of the element chosen here, so the
    // loop below must fill the same index 2.
    g_PROGNOSE_iTabElementNr = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // Every case first restores all games. Otherwise the order put into game 7 would still be
        // there for game 14, and that case would fail for the wrong game.
        for (int g = 1; g <= 15; ++g)
            g_PROGNOSE_vvGrundtipp[2][g] = QStringLiteral("1-0-2");
        if (c.game > 0)
            g_PROGNOSE_vvGrundtipp[2][c.game] = QString::fromLatin1(c.order);
        EXPECT_EQ(quickEvaluationPredictionFits(), c.fits);
    }
}

TEST_F(QuickEvaluation, RowsArePricedByRankWithTheWeeksOddsOrTheCorrectedOnes)
{
    struct Case { int correction; const char* stake; const char* rank1; const char* rank2; };
    // In the last case rank 1 has no archived winner, so the one own row takes the whole 21 %,
    // about 210.000. Rank 2 shares 12 %, about 120.000, among 4 archived winners and one own row:
    // 120.000 / 5 = 24.000.
    const Case cases[] = {
        {0, "1.000.000,00", "     1.234,50", "       100,00"},  // correction off: the official odds
        {1, "0", "     1.234,50", "       100,00"},             // no stake: the official odds
        {1, "1.000.000,00", "   210.000,30", "    24.000,00"},  // 21 % and 12 % of the pool, own rows among the winners
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        g_SPIELPLAN_iQuotenkorrektur = c.correction;
        g_TIPP_nAnzTippsGespielt = 3;
        const QStringList f = quickEvaluationLine(kWeek.arg(QString::fromLatin1(c.stake)), kRows, 3, 0.0).split(';');
        // The fields are read by index below, so a line of another length must end the test here.
        ASSERT_EQ(f.size(), 16);
        // 13 hits count once in rank 1, 12 hits in rank 2, 9 hits nowhere.
        EXPECT_EQ(f.mid(0, 8), QStringList({"2020", "05", "3", "512.5", "    1", "    1", "    0", "    0"}));
        EXPECT_EQ(f[8], QString::fromLatin1(c.rank1));
        EXPECT_EQ(f[9], QString::fromLatin1(c.rank2));
        EXPECT_EQ(f[10], QStringLiteral("         0,00"));
        // Three rows at 0,50 cost 1,50, as the fee passed as the last argument is 0.
        EXPECT_EQ(f[13], QStringLiteral("         1,50"));
    }
    g_SPIELPLAN_iQuotenkorrektur = 0;
    // Winnings are 1.234,50 + 100,00 = 1.334,50, the balance is 1.334,50 - 1,50 = 1.333,00 and the
    // return is 1.334,50 / 1,50 = 88.966,67 %.
    EXPECT_EQ(quickEvaluationLine(kWeek.arg(0), kRows, 3, 0.0),
              QStringLiteral("2020;05;3;512.5;    1;    1;    0;    0;     1.234,50;       100,00;         0,00;"
                             "         0,00;     1.334,50;         1,50;     1.333,00;88.966,67%"));
}

TEST_F(QuickEvaluation, RunReplacesTheResultLinesWithOnePerArchivedWeek)
{
    // Three old lines against two archived weeks: a run that only overwrote from #0001 on would
    // leave #0003 behind, which the size check after the run would show.
    folder.writeText(QStringLiteral("T.INI"),
                     QStringLiteral("[BREVALON]\r\nSIM Scheingebühr berücksichtigen=1\r\nSIM Scheingebühr=0,5\r\n"
                                    "[SIMULATION]\r\n#0001=alt\r\n#0002=alt\r\n#0003=alt\r\n"));
    // Without the statistics file nothing is deleted.
    EXPECT_EQ(quickEvaluationRun(folder.file(QStringLiteral("DE13-Spezial.txt")), ini(), kRows, 3).end,
              QuickEvaluationEnd::StatisticsMissing);
    EXPECT_EQ(readResultLines(ini()).size(), 3);

    // The second week is made from a copy, because replace() changes the string it is called on
    // and kWeek is shared by the tests.
    folder.writeText(QStringLiteral("DE13-Spezial.txt"),
                     kWeek.arg(0) + QStringLiteral("\r\n") + QString(kWeek).replace("2020;05", "2020;06").arg(0) + QStringLiteral("\r\n"));
    const QuickEvaluationOutcome o = quickEvaluationRun(folder.file(QStringLiteral("DE13-Spezial.txt")), ini(), kRows, 3);
    EXPECT_EQ(o.end, QuickEvaluationEnd::Through);
    EXPECT_EQ(o.written, 2);
    const QStringList lines = readResultLines(ini());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2020;06;3;512.5;")));
    // Three rows and one started slip at 0,50.
    EXPECT_EQ(lines[0].split(';')[13], QStringLiteral("         2,00"));
}

TEST_F(QuickEvaluation, PlayedRowsAreThoseOfStateZero)
{
    // Two games with three signs each give 3 x 3 = 9 full rows, which is the count the matrix is
    // built for.
    g_WETTART_iAnzSpiele = 2;
    g_WETTART_nAnzVollTipps = 9;
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(2));
    // Rows 3, 6 and 9 get a state other than 0, which leaves six played rows.
    for (int r = 1; r <= 9; ++r)
        vvTipp.state(r) = r % 3 == 0 ? 7 : 0;
    const std::vector<RowSigns> rows = playedRowSigns();
    ASSERT_EQ(rows.size(), 6u);
    // k counts the returned rows while r counts the matrix rows, so the order is checked too:
    // matrix row 4 must come back as rows[2].
    int k = 0;
    for (int r = 1; r <= 9; ++r) {
        if (r % 3 == 0)
            continue;
        EXPECT_EQ(rows[std::size_t(k)][1], vvTipp(r, 1)) << r;
        EXPECT_EQ(rows[std::size_t(k)][2], vvTipp(r, 2)) << r;
        ++k;
    }
}
