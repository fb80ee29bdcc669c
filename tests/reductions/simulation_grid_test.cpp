// The Brevalon simulation rows: their grid, clearing, and the printout's scores and sums.
#include "reductions/simulation_grid.h"
#include "reductions/simulation_print.h"

#include "core/recent_tips.h"
#include "filters/block_filter_model.h"
#include "platform/print_target.h"
#include "reductions/panel_support.h"
#include "reductions/random_reduction.h"
#include "support/ui_helpers.h"
#include "tipplan/plan_model.h"
#include "reductions/grid_columns.h"

#include <gtest/gtest.h>

using namespace reductions;

namespace {

class SimulationGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three states are global. They are reset before and after each test, so the result
        // does not depend on which test ran earlier.
        reductionState.reset();
        filterState.reset();
        tipPlanState.reset();
    }
    void TearDown() override
    {
        // Undoes the recorder that a test may have installed with recordPrintoutsForTest.
        platform::resetPrinting();
        reductionState.reset();
        filterState.reset();
        tipPlanState.reset();
    }
};

// A total row of group `index` with minimum difference d, r tip rows and hits of 13..10.
QStringList totalRow(const char* index, int d, int r, int t13, int t12, int t11, int t10)
{
    // Sixteen cells: the group index, the mark GES, the difference and the tip rows in 0 to 3, the
    // hits of 13 down to 10 in cells 10 to 13. The rest stay empty.
    QStringList cells = {QString::fromLatin1(index), QStringLiteral("GES"), QString::number(d), QString::number(r),
                         QString(), QString(), QString(), QString(), QString(), QString(),
                         QString::number(t13), QString::number(t12), QString::number(t11), QString::number(t10),
                         QString(), QString()};
    return cells;
}

QString rule(char c)
{
    return QStringLiteral("    ") + QString(89, QLatin1Char(c));
}

} // namespace

TEST_F(SimulationGridTest, ScoresOfTotalRows)
{
    struct Case { int t13, t12, t11, t10, rows; double score; int normalised; };
    // The scores agree with weights of 424 for a 13, about 28.27 for a 12, about 4.08 for an 11
    // and 1 for a 10. The normalised score relates them to 72 tip rows and rounds: 50.4974 x 72 /
    // 36 = 100.99 gives 101. With 0 rows it is 0, so there is no division by zero.
    const Case cases[] = {
        {0, 1, 3, 10, 36, 50.4974, 101},
        {1, 0, 0, 0, 72, 424.0, 424},
        {0, 0, 0, 5, 18, 5.0, 20},
        // Hits beyond 77 of 12 overflowed the old 16-bit products.
        {0, 100, 0, 0, 72, 2826.6667, 2827},
        {1, 0, 0, 0, 0, 424.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const double s = simulationScore(c.t13, c.t12, c.t11, c.t10);
        EXPECT_NEAR(s, c.score, 1e-4);
        EXPECT_EQ(simulationNormalisedScore(s, c.rows), c.normalised);
    }
}

TEST_F(SimulationGridTest, PrintListsTotalRowsByTipRowsAndSumsPerDifference)
{
    // The rows are not in order of their tip rows (36, 72, 18), so the print has to sort them
    // within group 09. The SUM row must neither be listed nor enter the sums.
    std::vector<QStringList> lines = {
        totalRow("09-1", 1, 36, 0, 1, 3, 10),
        totalRow("09-2", 2, 72, 1, 0, 0, 0),
        totalRow("09-3", 0, 18, 0, 0, 0, 5), // difference 0: listed, no sums
        totalRow("18-1", 3, 18, 0, 0, 0, 5),
        {QStringLiteral("09-4"), QStringLiteral("SUM"), QStringLiteral("1"), QStringLiteral("36"), QString(), QString(),
         QString(), QString(), QString(), QString(), QStringLiteral("9"), QStringLiteral("9")},
    };
    lines[1][7] = QStringLiteral("123456"); // a long cell keeps its last four characters
    const QStringList out = simulationPrintLines(lines, QStringLiteral("Mein Tipp"));
    // A listed row is made of cells four wide, with the normalised score last, as 5 x 72 / 18 =
    // 20. An empty cell takes no width, so the row with 3456 is four characters longer. The sums
    // line has one part for each of the differences 1, 2 and 3; the five tens of the row with
    // difference 0 are missing from it.
    const QStringList expected = {
        rule('='),
        QStringLiteral("    Mein Tipp  Simulationen mit der Brevalonkürzung"),
        rule('='),
        rule('-'),
        // group 09: three total rows
        QStringLiteral("   0  18   0   0   0   5  20     "),
        QStringLiteral("   1  36   0   1   3  10 101     "),
        QStringLiteral("   2  723456   1   0   0   0 424     "),
        rule('-'),
        QStringLiteral("         ") + QStringLiteral("   0   1   3  10 101") + QString(12, ' ')
            + QStringLiteral("   1   0   0   0 424") + QString(12, ' ') + QStringLiteral("   0   0   0   0   0"),
        rule('='),
        // group 18: one total row, no averages
        QStringLiteral("   3  18   0   0   0   5  20     "),
        rule('-'),
        QStringLiteral("         ") + QStringLiteral("   0   0   0   0") + QString(12, ' ') + QStringLiteral("   0   0   0   0")
            + QString(12, ' ') + QStringLiteral("   0   0   0   5"),
        rule('='),
        rule('-'),
        QStringLiteral("         ") + QStringLiteral("   0   0   0   0") + QString(12, ' ') + QStringLiteral("   0   0   0   0")
            + QString(12, ' ') + QStringLiteral("   0   0   0   0"),
        rule('='),
    };
    EXPECT_EQ(out, expected);
}

TEST_F(SimulationGridTest, BaseTipFilterBlocksHeadThePrint)
{
    // Rank e is game 16 - e; block 2 selects games 15, 14, ..., 1: ranks 1 to 15, cut to 19 characters.
    for (int g = 1; g <= 15; ++g)
        g_TIPPPLAN_sRangfolge[std::size_t(g)] = QString::number(16 - g);
    for (int g = 1; g <= 15; ++g)
        g_BLOCKFILTER_iSpielauswahl[filters::kKindGT][2][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[filters::kKindGT][4][14] = 1; // rank 2 only
    // The second index picks the sign: 1 prints under A and 3 under C. A limit left empty prints
    // as a dot.
    g_BLOCKFILTER_sMinimum[filters::kKindGT][4][1] = QStringLiteral("2");
    g_BLOCKFILTER_sMaximum[filters::kKindGT][4][3] = QStringLiteral("1");
    const QStringList out = simulationPrintLines({}, QStringLiteral("T"));
    // Guards the accesses up to out[5]; the first three lines are the title between its two rules.
    ASSERT_GE(out.size(), 6);
    // Nine ranks with their blanks take 18 characters, so the cut at 19 leaves the first digit of
    // rank 10.
    EXPECT_EQ(out[3].toStdString(), QStringLiteral("    GT-Filter RF: 1 2 3 4 5 6 7 8 9 1  Anz A: . - .  Anz B: . - .  Anz C: . - .  Anz V: . - .").toStdString());
    // The single rank is padded to the same 19 characters, 1 + 18, which keeps the limits of both
    // blocks in line.
    EXPECT_EQ(out[4].toStdString(), (QStringLiteral("    GT-Filter RF: 2") + QString(18, ' ')
                                     + QStringLiteral("  Anz A: 2 - .  Anz B: . - .  Anz C: . - 1  Anz V: . - .")).toStdString());
    EXPECT_EQ(out[5], rule('-'));
}

TEST_F(SimulationGridTest, GridShowsStoredRowsUpToTheFirstEmptyOneAndClearsThem)
{
    SimulationGrid grid;
    grid.show();
    for (int n = 1; n <= 6; ++n)
        g_ZK_sSimErgebnis[std::size_t(n)] = QStringLiteral("09-%1\t%2\t1\t36").arg(n).arg(n == 2 ? "SUM" : "GES");
    // The gap at row 5 ends the filling: row 6 is stored but must not appear, so the grid has four
    // rows.
    g_ZK_sSimErgebnis[5].clear();
    grid.fillFromStoredRows();
    auto* g = grid.gridBrevalonSimulation();
    ASSERT_EQ(g->gridRowCount(), 4);
    // The fourth tab-separated field of a stored row, the tip rows, lands in this column.
    EXPECT_EQ(g->cellText(3, reductions::columns::kABD13), QStringLiteral("36"));
    // Row 2 is the SUM row and is set off by the button colour; the GES row 1 is not.
    EXPECT_EQ(g->cellBackColor(2, reductions::columns::kDIFF), winColour(kButtonFace));
    EXPECT_NE(g->cellBackColor(1, reductions::columns::kDIFF), winColour(kButtonFace));
    // Hiding the area empties the grid only: the rows come back from the store.
    grid.clearShownRows();
    EXPECT_EQ(g->gridRowCount(), 0);
    EXPECT_FALSE(g_ZK_sSimErgebnis[1].isEmpty());
    grid.fillFromStoredRows();
    ASSERT_EQ(g->gridRowCount(), 4);

    // The print button prints what the grid holds.
    auto record = std::make_shared<platform::PrintRecord>();
    // The recorder takes the place of a real printer and must be in place before the click on
    // button 2.
    platform::recordPrintoutsForTest(record);
    g_TIPP_sAktTippOhnePfad = QStringLiteral("Woche");
    kvtest::click(grid.cmdDiverserButton(2));
    EXPECT_TRUE(record->ended);
    const QStringList printed = record->lines();
    ASSERT_GE(printed.size(), 2);
    EXPECT_TRUE(printed[1].contains(QStringLiteral("Woche  Simulationen mit der Brevalonkürzung")));
    // Rows 1, 3 and 4 are total rows of 36 tip rows: one line.
    EXPECT_TRUE(printed.contains(QStringLiteral("   1  36   0    ").repeated(3) + QLatin1Char(' '))) << printed.join('\n').toStdString();

    // Button 1 differs from clearShownRows: it empties the store as well, all entries from 0 to
    // 10000.
    kvtest::click(grid.cmdDiverserButton(1));
    EXPECT_EQ(g->gridRowCount(), 0);
    for (int n = 0; n <= 10000; ++n)
        ASSERT_TRUE(g_ZK_sSimErgebnis[std::size_t(n)].isEmpty()) << n;
}
