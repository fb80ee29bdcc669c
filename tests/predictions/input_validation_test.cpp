#include "predictions/input_validation.h"

#include <gtest/gtest.h>

using namespace predictions;

TEST(InputValidation, TypedValuesAreBalancedWithTheirPartners)
{
    struct TenthCase { Tenths in; int column; Tenths out; };
    const TenthCase tenths[] = {
        {{5, 3, 3}, 1, {5, 2, 3}}, // home typed: the draw gives way
        {{4, 5, 3}, 2, {4, 5, 1}}, // draw typed: the away side gives way, home takes the rest
        {{4, 3, 6}, 3, {3, 1, 6}}, // away typed: the draw gives way down to 1
        {{8, 3, 3}, 1, {8, 1, 1}},
        {{4, 0, 3}, 2, {4, 1, 5}}, // a 0 counts as 1
        {{4, 3, 3}, 2, {4, 3, 3}},
    };
    for (const auto& c : tenths) {
        const Tenths t = balancedTenths(c.in.h, c.in.d, c.in.a, c.column);
        EXPECT_EQ(std::make_tuple(t.h, t.d, t.a), std::make_tuple(c.out.h, c.out.d, c.out.a))
            << c.in.h << '-' << c.in.d << '-' << c.in.a << " column " << c.column;
    }

    struct PercentCase { Percents in; int column; Percents out; };
    const PercentCase percents[] = {
        {{60, 33, 33}, 1, {60, 33, 7}},  // sum above 100: the away side gives way
        {{20, 33, 33}, 1, {20, 47, 33}}, // sum below 100: the draw takes the rest
        {{80, 50, 40}, 1, {80, 19, 1}},
        {{50, 30, 99}, 3, {1, 1, 98}},   // limited to 98
        {{34, 0, 33}, 2, {34, 1, 65}},   // limited to 1
        {{34, 40, 33}, 2, {34, 40, 26}},
    };
    for (const auto& c : percents) {
        const Percents p = balancedPercents(c.in.p1, c.in.p0, c.in.p2, c.column);
        EXPECT_EQ(std::make_tuple(p.p1, p.p0, p.p2), std::make_tuple(c.out.p1, c.out.p0, c.out.p2))
            << c.in.p1 << '/' << c.in.p0 << '/' << c.in.p2 << " column " << c.column;
    }

    EXPECT_DOUBLE_EQ(acceptedOdds(185), 1.85);
    EXPECT_DOUBLE_EQ(acceptedOdds(1), 3.0);
    EXPECT_DOUBLE_EQ(acceptedOdds(0.95), 3.0);
    EXPECT_DOUBLE_EQ(acceptedOdds(2.4), 2.4);

    const FairRow f = fairRow(1.80, 3.40, 4.20);
    EXPECT_NEAR(f.percent, 100.0, 0.1);
    EXPECT_GT(f.q1, 1.80); // a bookmaker's margin removed lengthens every odds
}

TEST(InputValidation, TabChainRunsThroughTheGridsAndOutAtTheEnds)
{
    struct Case { int grid, row, column; bool back, german; ChainCell to; };
    const Case cases[] = {
        {1, 1, 1, false, true, {1, 1, 2}},
        {1, 4, 3, false, true, {1, 5, 1}},
        {1, 13, 3, false, true, {2, 1, 1}},  // tendencies -> percentages
        {2, 13, 3, false, true, {3, 1, 1}},  // percentages -> odds
        {3, 13, 3, false, true, {-1, 0, 0}}, // the chain ends
        {2, 5, 1, true, true, {2, 4, 3}},
        {2, 5, 2, true, true, {2, 5, 1}},
        {3, 1, 1, true, true, {2, 13, 3}},
        {2, 1, 1, true, true, {1, 13, 3}},
        {2, 1, 1, true, false, {0, 12, 2}},  // no tendencies: back to the results
        {1, 1, 1, true, true, {0, 12, 2}},
    };
    for (const Case& c : cases) {
        const ChainCell to = tabTarget(c.grid, c.row, c.column, c.back, 13, c.german, 12);
        EXPECT_EQ(std::make_tuple(to.grid, to.row, to.column), std::make_tuple(c.to.grid, c.to.row, c.to.column))
            << c.grid << ' ' << c.row << ' ' << c.column << (c.back ? " back" : "");
    }
}
