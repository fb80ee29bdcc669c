#include "bettypes/bettype_context.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_grid.h"

#include <gtest/gtest.h>

using predictions::PrognosisGrid;

TEST(PrognosisGrid, ShowsSignsMarksRanksAndColoursHits)
{
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = 15;
    WETTART_Abgeleitete_Werte_Setzen(QStringLiteral("X"));
    fixtures::g_prediction.reset();
    PROGNOSE_Ergebnistabelle_Zurücksetzen(9);
    g_PROGNOSE_vvGrundtipp[9][1] = QStringLiteral("2-0-1");
    g_PROGNOSE_vvKracher[9][1] = QStringLiteral("1");
    g_PROGNOSE_vvBombe[9][1] = QStringLiteral("-");
    g_PROGNOSE_vvRangfolge[9][1] = QStringLiteral("7");
    g_PROGNOSE_vvQuote[3][1][1] = 2.5;

    PrognosisGrid grid(PrognosisGrid::Host::TipWindow);
    std::array<QString, 16> results;
    results[1] = QStringLiteral("0");  // the draw, any spelling
    results[2] = QStringLiteral("1");
    grid.showTable(9, results);

    EXPECT_EQ(grid.objectName(), QStringLiteral("gridPrognose"));
    EXPECT_EQ(grid.gridRowCount(), 15);
    EXPECT_EQ(grid.cellText(1, QStringLiteral("A_G")), QStringLiteral("2"));
    EXPECT_EQ(grid.cellText(1, QStringLiteral("B_A")), QStringLiteral("X"));
    EXPECT_EQ(g_PROGNOSE_vvGrundtipp[9][1], QStringLiteral("2-X-1"));
    EXPECT_EQ(grid.cellText(1, QStringLiteral("Kracher")), QStringLiteral("1"));
    EXPECT_EQ(grid.cellText(1, QStringLiteral("RF")), QStringLiteral("7"));
    EXPECT_EQ(grid.cellText(1, QStringLiteral("1")), QStringLiteral("2,50"));
    EXPECT_EQ(grid.cellBackColor(1, QStringLiteral("B_A")), QColor(0, 255, 0));
    EXPECT_EQ(grid.cellBackColor(2, QStringLiteral("A_G")), QColor(0, 255, 0));
    EXPECT_EQ(grid.hits(), (std::array<int, 3>{1, 1, 0}));
    // Extra games of DE15 show no marks and no rank.
    EXPECT_TRUE(grid.cellText(14, QStringLiteral("RF")).isEmpty());

    grid.showTable(9, results, true);
    EXPECT_EQ(grid.hits(), (std::array<int, 3>{0, 0, 0}));

    PrognosisGrid fixtureGrid(PrognosisGrid::Host::FixtureWindow);
    EXPECT_TRUE(fixtureGrid.isColumnHidden(fixtureGrid.columnNumber(QStringLiteral("1")) - 1) ||
                fixtureGrid.isColumnHidden(fixtureGrid.columnNumber(QStringLiteral("1"))));
}
