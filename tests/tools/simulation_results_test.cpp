// The result display of the simulation window: week rows, level and total rows, rank shares,
// return labels, and the favourite sum given to back-test lines.
#include "tools/simulation_results.h"
#include "tools/simulation_sections.h"

#include <gtest/gtest.h>

using namespace tools;

namespace {

// A result line as the runs write it; without `sum` in the back-test's form (no favourite sum).
QString weekLine(int level, std::vector<int> hits, std::vector<double> winnings, double cost, const QString& sum = QString())
{
    WeekResult w;
    w.year = QStringLiteral("2020");
    w.week = QStringLiteral("05");
    w.level = level;
    // An empty sum leaves its field out altogether, so the line has 15 fields instead of 16 and
    // everything after the level moves one place to the left.
    w.favouriteSum = sum;
    w.hits = std::move(hits);
    w.winnings = std::move(winnings);
    w.cost = cost;
    return resultLine(w);
}

// Built at test time: the number symbols are set by the test main.
QString backTestLine() { return weekLine(3, {0, 1, 4, 9}, {0, 100, 40, 18}, 64.5); }

} // namespace

// The missing field is filled in once: the first display returns the completed line for storing,
// and displaying that line again must change nothing.
TEST(SimulationResults, ABackTestLineIsShownWithFavouriteSum500AndStoredBackOnce)
{
    const QString line = backTestLine();
    const SimulationDisplay d = simulationDisplay({line});
    ASSERT_EQ(d.weekRows, 1);
    EXPECT_EQ(d.rows[0][3], QStringLiteral("500"));
    EXPECT_EQ(d.rows[0][4].trimmed(), QStringLiteral("0"));
    // Winnings of 100 + 40 + 18 = 158 on a cost of 64,50 give 244,96 %.
    EXPECT_EQ(d.rows[0][15].trimmed(), QStringLiteral("244,96%"));
    // The entry is the index of the line counted from 0, unlike the line numbers in `damaged`,
    // which count from 1.
    EXPECT_EQ(d.rewritten, std::vector<int>{0});
    const QStringList stored = d.storedLines.at(0).split(u';');
    ASSERT_EQ(stored.size(), 16);
    EXPECT_EQ(stored.at(3), QStringLiteral("500"));
    // Only the favourite sum is inserted at index 3. The old fields from index 3 on must follow it
    // unchanged, padding included.
    EXPECT_EQ(stored.mid(4), line.split(u';').mid(3));

    const SimulationDisplay again = simulationDisplay(d.storedLines);
    EXPECT_TRUE(again.rewritten.empty());
    EXPECT_EQ(again.storedLines, d.storedLines);
    EXPECT_EQ(again.rows[0], d.rows[0]);
}

TEST(SimulationResults, AQuickEvaluationLineKeepsAllItsFieldsWhateverItsFavouriteSum)
{
    // None of these sums may be taken for a missing one: 300 and 250 are whole numbers like the
    // 500 filled in for back-test lines, yet the line already has its 16 fields and stays as it
    // is.
    for (const char* sum : {"512.5", "300", "250"}) {
        SCOPED_TRACE(sum);
        const QString line = weekLine(2, {0, 0, 1, 3}, {0, 0, 50, 12}, 64.5, QString::fromLatin1(sum));
        const SimulationDisplay d = simulationDisplay({line});
        EXPECT_TRUE(d.rewritten.empty());
        EXPECT_EQ(d.storedLines.at(0), line);
        EXPECT_EQ(d.rows[0], line.split(u';'));
        // 50 + 12 = 62 on a cost of 64,50 is 96,12 %.
        EXPECT_EQ(d.rows[0][15].trimmed(), QStringLiteral("96,12%"));
    }
}

TEST(SimulationResults, LevelRowsSumTheirWeeksAndTheTotalRowCountsEveryWeekOnce)
{
    // Two weeks of level 3 and one of a level outside 1..7, which counts in the total only.
    const SimulationDisplay d = simulationDisplay({weekLine(3, {1, 2, 3, 4}, {1000, 200, 30, 4}, 100),
                                                   weekLine(3, {0, 1, 0, 1000}, {0, 100, 0, 2000}, 100),
                                                   weekLine(0, {0, 0, 0, 5}, {0, 0, 0, 10}, 100)});
    ASSERT_EQ(d.weekRows, 3);
    ASSERT_EQ(d.rows.size(), 3u + 8u);
    // The eight sum rows follow the week rows, so level b stands at weekRows + b - 1 and the total
    // at weekRows + 7.
    const QStringList& level3 = d.rows[3 + 2];
    const QStringList& total = d.rows[3 + 7];
    EXPECT_EQ(level3.mid(0, 3), (QStringList{"Quoten", "-Niv", "3"}));
    EXPECT_EQ(total.mid(0, 3), (QStringList{"Quoten", "-Niv", "SU"}));
    // Rank 4 has 4 + 1000 = 1.004 hits and 4 + 2000 = 2.004 in winnings. All ranks win 3.334 on a
    // cost of 200, which leaves 3.134 and a return of 1667 %. The comparison starts at field 4 and
    // so leaves out the favourite sum column.
    EXPECT_EQ(level3.mid(4), (QStringList{"1", "3", "3", "1.004", "1.000", "300", "30", "2.004", "3.334,00", "200,00",
                                          "3.134,00", "1667,00%"}));
    // The week of level 0 adds 5 hits, 10 in winnings and 100 in cost: 3.344 / 300 = 1114,67 %.
    EXPECT_EQ(total.mid(4), (QStringList{"1", "3", "3", "1.009", "1.000", "300", "30", "2.014", "3.344,00", "300,00",
                                         "3.044,00", "1114,67%"}));
    // Levels without a week have no cost to divide by, and their return must read 0,00 %.
    for (int b : {1, 2, 4, 5, 6, 7}) {
        SCOPED_TRACE(b);
        EXPECT_EQ(d.rows[std::size_t(3 + b - 1)].mid(4), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0,00", "0,00",
                                                                        "0,00", "0,00%"}));
    }
}

TEST(SimulationResults, BalancesAndRankSharesAreColouredByTheirThresholds)
{
    struct Case { const char* what; std::vector<double> winnings; double cost; bool positive; };
    // The break-even week wins 35 + 20 + 20 + 25 = 100, exactly its cost, and a balance of 0
    // counts as positive.
    const Case weeks[] = {{"loss", {0, 0, 10, 5}, 100, false}, {"break-even", {35, 20, 20, 25}, 100, true},
                          {"win", {350, 0, 0, 0}, 100, true}};
    for (const Case& c : weeks) {
        SCOPED_TRACE(c.what);
        const SimulationDisplay d = simulationDisplay({weekLine(1, {1, 1, 1, 1}, c.winnings, c.cost)});
        EXPECT_EQ(d.weekPositive.at(0), c.positive);
    }

    // Shares exactly at the thresholds of ranks 1 and 4, just below those of ranks 2 and 3;
    // winnings equal to the stake: break-even is a return of 100 %.
    const SimulationDisplay d = simulationDisplay({weekLine(1, {1, 1, 1, 1}, {35, 19.99, 19.99, 25.02}, 100)});
    // The winnings add up to 100, as does the cost, so each amount reads directly as its
    // percentage. Index 0 is a filler, because ranks count from 1.
    const char* texts[] = {"", "35,00%", "19,99%", "19,99%", "25,02%"};
    const bool reached[] = {false, true, false, false, true};
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(d.shareText[std::size_t(r)], QString::fromLatin1(texts[r]));
        EXPECT_EQ(d.shareReached[std::size_t(r)], reached[r]);
    }
    EXPECT_EQ(d.totalPercent, QStringLiteral("100,00%"));
    EXPECT_EQ(d.label14, QStringLiteral("Rücklauf 1-4:  100,00%"));
    // Ranks 2 to 4 bring 19,99 + 19,99 + 25,02 = 65,00 of the 100 staked.
    EXPECT_EQ(d.label24, QStringLiteral("Rücklauf 2-4:  65,00%"));
    EXPECT_EQ(d.rows.back().at(15), QStringLiteral("100,00%"));
    // With a single week row the index of a sum row equals its level.
    EXPECT_EQ(d.rows.at(2).at(15), QStringLiteral("0,00%")); // level 2: no stake
}

TEST(SimulationResults, WithoutLinesOnlyTheZeroSumRowsAreShown)
{
    const SimulationDisplay d = simulationDisplay({});
    EXPECT_EQ(d.weekRows, 0);
    ASSERT_EQ(d.rows.size(), 8u);
    EXPECT_EQ(d.rows.back().at(2), QStringLiteral("SU"));
    EXPECT_EQ(d.rows.back().at(15), QStringLiteral("0,00%"));
    // With no winnings there is nothing to take a share of: the shares and labels stay empty,
    // whereas the total row still shows 0,00 %.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_TRUE(d.shareText[std::size_t(r)].isEmpty());
        EXPECT_FALSE(d.shareReached[std::size_t(r)]);
    }
    EXPECT_TRUE(d.totalPercent.isEmpty());
    EXPECT_TRUE(d.label14.isEmpty());
    EXPECT_TRUE(d.label24.isEmpty());
}

TEST(SimulationResults, LinesWithNumbersBeyondTheirTypesCountInNoSum)
{
    // The favourite sum is given so that the line has all 16 fields. The indices used below depend
    // on it: 2 is the level, 4 the hits of rank 1 and 7 those of rank 4.
    const QString good = weekLine(3, {1, 2, 3, 4}, {1000, 200, 30, 4}, 100, QStringLiteral("410"));
    const auto with = [&](int field, const QString& value) {
        QStringList f = good.split(u';');
        f[field] = value;
        return f.join(u';');
    };
    // 1e10 is beyond a 32-bit level and 1e30 beyond any 64-bit count. 9e18 alone still fits into
    // 64 bits, whose limit is about 9,22e18, but two of them make 1,8e19, and then both lines are
    // reported.
    struct Case { QStringList lines; std::vector<int> damaged; } const cases[] = {
        {{good, with(2, "1e10")}, {2}},                                 // level
        {{with(4, "1e30"), good}, {1}},                                 // hits of rank 1
        {{good, with(7, "9e18"), with(7, "9e18")}, {2, 3}},             // two lines that sum beyond 64 bits
    };
    const SimulationDisplay alone = simulationDisplay({good});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        const SimulationDisplay d = simulationDisplay(c.lines);
        EXPECT_EQ(d.damaged, c.damaged);
        // Damaged lines keep their week row and are left out of the sums only, so the sum rows
        // start after all lines given. In `alone` they start at index 1.
        ASSERT_EQ(d.weekRows, int(c.lines.size()));
        // The level rows and the total hold the one readable line alone.
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(d.rows[std::size_t(d.weekRows + b)], alone.rows[std::size_t(1 + b)]) << b;
    }
}
