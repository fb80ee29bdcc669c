/*
 * Checks how PrognosisGrid turns the global prediction arrays and a set of results into cells,
 * colours and hit counts. Each test sets up a 15-game bet type and one table with de15WithTable,
 * overwrites some games with setGame, then calls showTable and reads the grid back. The arrays are
 * shared state, so the order matters: bet type, table defaults, single games, display.
 */
#include "bettypes/bettype_context.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_grid.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/program_folder_fixture.h"
#include "test_grid_columns.h"
#include "predictions/grid_columns.h"

#include <gtest/gtest.h>

using predictions::PrognosisGrid;

namespace {
// A 15-game German bet type with the draw symbol `draw`, table `table` at its defaults.
void de15WithTable(const QString& draw, int table)
{
    // setDerivedBetTypeValues receives only the draw symbol, so country and game count have to be
    // in the globals before it runs.
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = 15;
    setDerivedBetTypeValues(draw);
    fixtures::g_prediction.reset();
    PROGNOSE_Ergebnistabelle_Zurücksetzen(table);
}
// Sign order and marks of game g of a table.
void setGame(int table, int g, const QString& order, const QString& kracher, const QString& bombe)
{
    // Writes straight into the arrays, so it has to follow de15WithTable, whose table reset would
    // put the defaults back.
    g_PROGNOSE_vvGrundtipp[table][g] = order;
    g_PROGNOSE_vvKracher[table][g] = kracher;
    g_PROGNOSE_vvBombe[table][g] = bombe;
}
} // namespace

TEST(PrognosisGrid, ShowsSignsMarksRanksAndColoursHits)
{
    de15WithTable(QStringLiteral("X"), 9);
    setGame(9, 1, QStringLiteral("2-0-1"), QStringLiteral("1"), QStringLiteral("-"));
    g_PROGNOSE_vvRangfolge[9][1] = QStringLiteral("7");
    // Table 9 is the third of the odds tables, which start at 7, so its odds are taken from type 3
    // (9 - 6); 2.5 then shows as "2,50".
    g_PROGNOSE_vvQuote[3][1][1] = 2.5;

    PrognosisGrid grid(PrognosisGrid::Host::TipWindow);
    std::array<QString, 16> results;
    results[1] = QStringLiteral("0");  // the draw, any spelling
    results[2] = QStringLiteral("1");
    grid.showTable(9, results);

    EXPECT_EQ(grid.objectName(), QStringLiteral("gridPrognose"));
    EXPECT_EQ(grid.gridRowCount(), 15);
    EXPECT_EQ(grid.cellText(1, predictions::columns::kA_G), QStringLiteral("2"));
    EXPECT_EQ(grid.cellText(1, predictions::columns::kB_A), QStringLiteral("X"));
    // The order was stored with the sign 0. Displaying the table also rewrites the global entry
    // with the bet type's draw symbol, so later readers find X there.
    EXPECT_EQ(g_PROGNOSE_vvGrundtipp[9][1], QStringLiteral("2-X-1"));
    EXPECT_EQ(grid.cellText(1, predictions::columns::kKracher), QStringLiteral("1"));
    EXPECT_EQ(grid.cellText(1, predictions::columns::kRF), QStringLiteral("7"));
    EXPECT_EQ(grid.cellText(1, testgrid::k1), QStringLiteral("2,50"));
    EXPECT_EQ(grid.cellBackColor(1, predictions::columns::kB_A), QColor(0, 255, 0));
    EXPECT_EQ(grid.cellBackColor(2, predictions::columns::kA_G), QColor(0, 255, 0));
    // Hits are counted by place in the sign order: game 1 ended in a draw, second in 2-X-1, and
    // game 2 in 1, first in its default order, which gives 1, 1, 0.
    EXPECT_EQ(grid.hits(), (std::array<int, 3>{1, 1, 0}));
    // Extra games of DE15 show no marks and no rank.
    EXPECT_TRUE(grid.cellText(14, predictions::columns::kRF).isEmpty());

    // A table of defaults only is still counted, but its hits are not coloured.
    grid.showTable(9, results, true);
    EXPECT_EQ(grid.hits(), (std::array<int, 3>{1, 1, 0}));
    EXPECT_NE(grid.cellBackColor(1, predictions::columns::kB_A), QColor(0, 255, 0));
    EXPECT_NE(grid.cellBackColor(2, predictions::columns::kA_G), QColor(0, 255, 0));

    PrognosisGrid fixtureGrid(PrognosisGrid::Host::FixtureWindow);
    // Either index may be the hidden one, so the check holds whether columnNumber counts from 0 or
    // from 1.
    EXPECT_TRUE(fixtureGrid.isColumnHidden(fixtureGrid.columnNumber(testgrid::k1) - 1) ||
                fixtureGrid.isColumnHidden(fixtureGrid.columnNumber(testgrid::k1)));
}

TEST(PrognosisGrid, ColourSettingsAndMarkHitsFollowTheDisplayRules)
{
    kvtest::TempProgramFolder folder(false);
    platform::createFolder(platform::programFolder() + QStringLiteral("/INI"));
    g_MAIN_sProgrammIni = platform::programFolder() + QStringLiteral("\\INI\\KelvoraIII.INI");
    de15WithTable(QStringLiteral("0"), 2);
    setGame(2, 1, QStringLiteral("1-0-2"), QStringLiteral("2"), QStringLiteral("-"));
    setGame(2, 2, QStringLiteral("1-0-2"), QStringLiteral("2"), QStringLiteral("2"));
    // Game 14 gets the same order and result as games 1 and 2, so a count of 3 instead of 2 would
    // reveal that an extra game was included.
    g_PROGNOSE_vvGrundtipp[2][14] = QStringLiteral("1-0-2");
    std::array<QString, 16> results;
    results[1] = results[2] = results[14] = QStringLiteral("2");

    PrognosisGrid grid(PrognosisGrid::Host::TipWindow);
    grid.showTable(2, results); // both settings missing: on
    // Game 1: Kracher hit, red rank; game 2: the Bombe takes it, purple rank.
    EXPECT_TRUE(grid.cellBold(1, predictions::columns::kKracher));
    EXPECT_EQ(grid.cellBackColor(1, predictions::columns::kRF), QColor(255, 0, 0));
    EXPECT_TRUE(grid.cellBold(2, predictions::columns::kBombe));
    EXPECT_FALSE(grid.cellBold(2, predictions::columns::kKracher));
    EXPECT_EQ(grid.cellBackColor(2, predictions::columns::kRF), QColor(192, 0, 192));
    EXPECT_EQ(grid.cellBackColor(1, testgrid::k2), QColor(192, 255, 192));
    EXPECT_EQ(grid.cellForeColor(1, predictions::columns::kC_Ü), QColor(0, 0, 255));
    // Game 14 of DE15 is coloured but not counted.
    EXPECT_EQ(grid.cellBackColor(14, predictions::columns::kC_Ü), QColor(0, 255, 0));
    EXPECT_EQ(grid.hits(), (std::array<int, 3>{0, 0, 2}));
    // Kracher and Bombe come first, then the hits by sign. Game 2 counts for both marks although
    // only its Bombe is bold, so Kracher has 2 hits and Bombe 1; the sign 2 came in twice.
    EXPECT_EQ(grid.markAndSignHits(), (std::array<int, 5>{2, 1, 0, 0, 2}));
    // The footer row under the cells shows those counts (tip window only).
    const std::pair<widgets::ColumnKey, const char*> footers[]
        = {{widgets::ColumnKey(), "S:"}, {predictions::columns::kA_G, "0"}, {predictions::columns::kC_Ü, "2"},
            {predictions::columns::kKracher, "2"}, {predictions::columns::kBombe, "1"}, {testgrid::k0, "0"}, {testgrid::k2, "2"}};
    for (const auto& [key, text] : footers)
        EXPECT_EQ(grid.footerText(key), QString::fromUtf8(text)) << key.text().toStdString();
    // A child widget reports isVisible() only once its parents are shown, hence show() before the
    // footer is checked. QRect::bottom() is the last pixel row inside the viewport, so the footer
    // starts one below it.
    grid.resize(400, 300);
    grid.show();
    auto* footer = grid.findChild<QWidget*>(QStringLiteral("gridPrognoseFooter"));
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->isVisible());
    EXPECT_EQ(footer->y(), grid.viewport()->geometry().bottom() + 1);
    PrognosisGrid fixtureGrid(PrognosisGrid::Host::FixtureWindow);
    EXPECT_EQ(fixtureGrid.findChild<QWidget*>(QStringLiteral("gridPrognoseFooter")), nullptr);

    // With the hit colours switched off in the program settings nothing is coloured, the
    // rank still is.
    INI_SetBoolean(QStringLiteral("DARSTELLUNG"), QStringLiteral("Treffer färben"), false, g_MAIN_sProgrammIni);
    grid.showTable(2, results);
    EXPECT_NE(grid.cellBackColor(1, predictions::columns::kC_Ü), QColor(0, 255, 0));
    EXPECT_FALSE(grid.cellBold(1, predictions::columns::kKracher));
    EXPECT_EQ(grid.cellBackColor(1, predictions::columns::kRF), QColor(255, 0, 0));
    EXPECT_EQ(grid.hits(), (std::array<int, 3>{0, 0, 2}));
}
