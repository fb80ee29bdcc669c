// Odds rounded to the percent grid of the block divisor.
#include "reductions/odds_grid.h"

#include <gtest/gtest.h>

using namespace reductions;

TEST(OddsGrid, WorkedExamples)
{
    struct Case { Odds in; Odds out; };   // draw, home, away
    // Each expected odd is 18 divided by a whole share, and the three shares add up to 18: 3.60,
    // 1.50 and 18.00 are 18/5, 18/12 and 18/1.
    for (const Case& c : {Case{{4.00, 1.50, 6.00}, {3.60, 1.50, 18.00}}, Case{{6.00, 1.20, 40.00}, {9.00, 1.20, 18.00}},
                          Case{{2.80, 3.00, 3.20}, {3.00, 3.00, 3.00}}}) {
        Odds q = c.in;
        ASSERT_TRUE(oddsOnGrid(q, 18, false));
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(q[std::size_t(i)], c.out[std::size_t(i)]) << i;
    }
}

TEST(OddsGrid, CancelledGamesKeepTheirOddsAndBadInputIsRefused)
{
    Odds q = {3.456, 1.5, 7.123};
    // The last argument marks a cancelled game: its odds skip the grid and are merely rounded to
    // two decimals, 3.456 to 3.46.
    ASSERT_TRUE(oddsOnGrid(q, 18, true));
    EXPECT_DOUBLE_EQ(q[0], 3.46);
    EXPECT_DOUBLE_EQ(q[2], 7.12);
    for (Odds bad : {Odds{0, 1.5, 6}, Odds{4, -1, 6}}) {
        const Odds before = bad;
        EXPECT_FALSE(oddsOnGrid(bad, 18, false));
        EXPECT_EQ(bad, before);
    }
    Odds q2 = {4, 1.5, 6};
    EXPECT_FALSE(oddsOnGrid(q2, 0, false));
    // A grid so coarse that a share ends at 0 has no odds.
    Odds q3 = {4, 1.5, 6};
    EXPECT_FALSE(oddsOnGrid(q3, 1, false));

    // Index 0 stays unused. Game 1 goes on the grid, game 2 is refused and leaves its target
    // alone, and "XX" makes game 3 a cancelled one.
    std::array<Odds, 16> from{}, to{};
    std::array<QString, 16> day{};
    from[1] = {4.00, 1.50, 6.00};
    from[2] = {0, 0, 0};
    to[2] = {9, 9, 9};
    day[3] = QStringLiteral("XX");
    from[3] = {3.333, 2.5, 3.1};
    ZK_Quoten_In_Prozente_Umrechnen(from, to, day, 3, 18);
    EXPECT_DOUBLE_EQ(to[1][0], 3.60);
    EXPECT_EQ(to[2], (Odds{9, 9, 9}));
    EXPECT_DOUBLE_EQ(to[3][0], 3.33);
}
