#include "printing/prize_block.h"

#include <gtest/gtest.h>

namespace {

using namespace printing;

PrizeBlockInput event()
{
    PrizeBlockInput in;
    in.totalRows = QStringLiteral("2.000.000");
    in.stakePerRow = QStringLiteral("0,50");
    in.totalStake = QStringLiteral("1.000.000,00");
    in.payout = QStringLiteral("500.000,00");
    in.jackpotLastWeek = {QString(), QStringLiteral("120.000,00"), QString()};
    in.winners = {QString(), QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("340"), QStringLiteral("2.100")};
    in.quotes = {QString(), QStringLiteral("330.000,00"), QStringLiteral("10.000,00"), QStringLiteral("352,94"), QStringLiteral("71,42")};
    in.payoutPercent = 50;
    in.oddsLevel = {5, 7, 4, 3, 2, 0, 0, 0};
    return in;
}

TEST(PrizeBlock, ThirteenLinesOfThirtyNineCharacters)
{
    const auto l = prizeBlockLines(event());
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(l[n].size(), 39) << n << " " << l[n].toStdString();
        EXPECT_TRUE(l[n].endsWith(QStringLiteral("¦"))) << n;
    }
    EXPECT_EQ(l[13], QStringLiteral("[Q5] = leicht überdurchschn. Quoten   ¦"));
    EXPECT_EQ(l[7], QStringLiteral("[Q7]  1. Rang:  JP   0 x   330.000,00 ¦"));
    EXPECT_EQ(l[8], QStringLiteral("[Q4]  2. Rang:      12 x    10.000,00 ¦"));
    EXPECT_EQ(l[3], QStringLiteral("davon Ausschüttung 50% :   500.000,00 ¦"));
}

TEST(PrizeBlock, JackpotFormsFollowWinnersAndStake)
{
    PrizeBlockInput in = event();
    in.winners[2] = QStringLiteral("0");
    EXPECT_TRUE(prizeBlockLines(in)[8].contains(QStringLiteral("JP   0")));
    in.totalStake = QStringLiteral("0,00"); // no stake: the ordinary form, winners 0
    const auto l = prizeBlockLines(in);
    EXPECT_EQ(l[7], QStringLiteral("[Q7]  1. Rang:       0 x   330.000,00 ¦"));
    EXPECT_FALSE(l[8].contains(QStringLiteral("JP")));
    in.oddsLevel[0] = 9;
    EXPECT_TRUE(prizeBlockLines(in)[13].contains(QStringLiteral("noch unbekannt")));
}

TEST(PrizeBlock, RankOneQuoteWithoutJackpot)
{
    EXPECT_EQ(rankOneQuoteWithoutJackpot(1000000, 0.21, 0), QStringLiteral("210.000"));
    EXPECT_EQ(rankOneQuoteWithoutJackpot(1000000, 0.21, 3), QStringLiteral("70.000"));
}

} // namespace
