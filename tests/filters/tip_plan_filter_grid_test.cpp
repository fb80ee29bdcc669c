/*
 * Checks how the grid marks the selected games of the current block, compares their tips with the
 * results and counts the hits in its footer, and what its clicks report. Plan, filter kind, block
 * and selection come from globals, so they are filled before the display method draws. Results
 * come through a function that can be set or, without one, from the fixture list. Clicks go out as
 * signals that carry a row or a choice.
 */
#include "bettypes/bettype_context.h"
#include "core/program_settings_values.h"
#include "filters/block_filter_model.h"
#include "filters/tip_plan_filter_grid.h"
#include "tipplan/plan_model.h"
#include "filters/grid_columns.h"
#include "fixtures/fixture_list.h"
#include "support/filter_controls.h"
#include "support/ui_helpers.h"
#include "widgets/control_tags.h"

#include <QHeaderView>

#include <gtest/gtest.h>

TEST(TipPlanFilterGrid, SelectionAndHitsOfTheCurrentBlock)
{
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_iAnzSpiele = 13;
    setDerivedBetTypeValues(QStringLiteral("X"));
    g_TIPP_sGrundtippZeichen = {QString(), QStringLiteral("G"), QStringLiteral("A"), QStringLiteral("Ü"), QString()};
    g_TIPPPLAN_sGrundtipp[1] = QStringLiteral("1X");
    g_TIPPPLAN_sGrundtipp[2] = QStringLiteral("1X2");
    g_TIPPPLAN_sKracher[2] = QStringLiteral("2");
    g_TIPPPLAN_sGrundtipp[3] = QStringLiteral("1");
    g_TIPPPLAN_sGrundtipp[4] = QStringLiteral("X2");
    g_TIPPPLAN_sGrundtipp[5] = QStringLiteral("2");
    // Kind and block number together pick the selection: kind 1 with block 3 reads
    // g_BLOCKFILTER_iSpielauswahl[1][3].
    g_BLOCKFILTER_iFilterArtNr = 1;
    g_BLOCKFILTER_iAktBlockNr[1] = 3;
    for (int g : {1, 2, 4, 5})
        g_BLOCKFILTER_iSpielauswahl[1][3][g] = 1;
    // Index 0 is a filler because games count from 1. The blank of game 5 counts as no result.
    const QString results[] = {"", "1", "2", "1", "0", " "};

    filters::TipPlanFilterGrid view;
    // Set before the drawing call, which asks it for the results. Games above 5 get an empty
    // string, which also keeps the index inside the array. The array is declared before the view
    // and so outlives it.
    view.setResultSign([&](int g) { return g <= 5 ? results[g] : QString(); });
    view.TIPPPLAN_GridTippplanImFilterfenster_Anzeigen();
    auto* grid = filtercontrols::gridTippplanImFilterfenster(view);
    EXPECT_EQ(grid->columnCaption(filters::columns::kA_G), "G");
    EXPECT_EQ(grid->columnCaption(filters::columns::kC_Ü), "Ü");
    EXPECT_EQ(grid->columnCaption(filters::columns::kSpielauswahl), "+");

    // Game 1: result 1 with the plan 1X.
    EXPECT_EQ(grid->cellBackColor(1, filters::columns::kA_G), QColor(192, 255, 192));
    // A hit gives a green cell with bold blue text, while the cell of a selected game that missed
    // keeps its cyan band.
    EXPECT_EQ(grid->cellForeColor(1, filters::columns::kA_G), QColor(0, 0, 255));
    EXPECT_TRUE(grid->cellBold(1, filters::columns::kA_G));
    EXPECT_EQ(grid->cellBackColor(1, filters::columns::kB_A), QColor(192, 255, 255));
    // Game 2: three-way with Kracher 2 and the result 2: both hit.
    EXPECT_TRUE(grid->cellBold(2, filters::columns::kC_Ü));
    // Kracher is compared on its own, so one game can score twice.
    EXPECT_TRUE(grid->cellBold(2, filters::columns::kKracher));
    // Game 3 is not selected: A in info background, B and C white.
    EXPECT_FALSE(grid->cellChecked(3, filters::columns::kSpielauswahl));
    EXPECT_EQ(grid->cellBackColor(3, filters::columns::kB_A), QColor(255, 255, 255));
    // Game 4: the result "0" is the draw "X" of the plan.
    EXPECT_TRUE(grid->cellBold(4, filters::columns::kA_G));
    // Game 5: no result yet: the cyan band only.
    EXPECT_TRUE(grid->cellChecked(5, filters::columns::kSpielauswahl));
    EXPECT_EQ(grid->cellBackColor(5, filters::columns::kA_G), QColor(192, 255, 255));
    // Column A hits in games 1 and 4, which gives 2, and B has no hit. The two ones come from C
    // and Kracher of game 2. Game 3 would match with its 1 but is not selected, so it adds
    // nothing.
    const char* footer[] = {"S:", "2", "0", "1", "1", "0"};
    for (int c = 0; c <= 5; ++c)
        EXPECT_EQ(view.footerText(c), footer[c]) << c;

    // An empty selection gives five zeros; kinds above 3 draw no selection.
    view.TIPPPLAN_Spielauswahl_Im_Filterfenster_Anzeigen(4);
    EXPECT_EQ(view.footerText(1), "0");
    // The bold mark was drawn for block 3; changing the block has to take it back, not just reset
    // the sums.
    EXPECT_FALSE(grid->cellBold(2, filters::columns::kKracher));
    g_BLOCKFILTER_iFilterArtNr = 4;
    view.TIPPPLAN_Spielauswahl_Im_Filterfenster_Anzeigen(3);
    EXPECT_EQ(view.footerText(1), "0");
}

// A click on a game tells its row; a click on the selection caption tells whether it said "-"
// (all games off) or "+" (all on); other captions say nothing. Results come from the fixture list.
TEST(TipPlanFilterGrid, ClicksOnGamesAndOnTheSelectionCaption)
{
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_iAnzSpiele = 13;
    setDerivedBetTypeValues(QStringLiteral("X"));
    g_BLOCKFILTER_iFilterArtNr = 1;
    g_BLOCKFILTER_iAktBlockNr[1] = 3;
    // No result function is set here, so the view falls back to this list. A game number of 16
    // gives an empty string.
    g_SPIELPLAN_sTotoKZ[2] = QStringLiteral("2");

    filters::TipPlanFilterGrid view;
    view.resize(300, 500);
    // Cells and header sections need real positions before a click can be aimed at them.
    kvtest::showWindow(&view);
    view.TIPPPLAN_GridTippplanImFilterfenster_Anzeigen();
    auto* grid = filtercontrols::gridTippplanImFilterfenster(view);
    EXPECT_EQ(widgets::tag(grid), "0,Tabellenübersicht mit allen Prognose-Werten");
    EXPECT_EQ(view.resultSign(2), "2");
    EXPECT_EQ(view.resultSign(16), "");

    QStringList told;
    QObject::connect(&view, &filters::TipPlanFilterGrid::gameClicked, [&](int r) { told << QStringLiteral("game %1").arg(r); });
    QObject::connect(&view, &filters::TipPlanFilterGrid::selectionHeaderClicked,
                     [&](bool deselect) { told << (deselect ? QStringLiteral("none") : QStringLiteral("all")); });
    kvtest::clickCell(grid, 5, filters::columns::kB_A);
    EXPECT_EQ(told, QStringList{"game 5"});

    // columnNumber counts from 1 and Qt's sections from 0, hence the minus one. The viewport
    // position allows for scrolling, and the middle of the section keeps the click away from the
    // resize handles at its edges.
    const auto clickHeader = [grid](const widgets::ColumnKey& key) {
        QHeaderView* h = grid->horizontalHeader();
        const int logical = grid->columnNumber(key) - 1;
        kvtest::clickAt(h->viewport(), QPoint(h->sectionViewportPosition(logical) + h->sectionSize(logical) / 2, h->height() / 2));
    };
    const struct {
        bool plus;
        widgets::ColumnKey key;
        // A null pointer means that no signal may come.
        const char* told;
    } cases[] = {{true, filters::columns::kSpielauswahl, "all"},
                 {false, filters::columns::kSpielauswahl, "none"},
                 {false, filters::columns::kA_G, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.text().toStdString() + (c.plus ? " +" : " -"));
        // Set before the click, because the click is judged by the sign then showing.
        view.showSelectionSign(c.plus);
        EXPECT_EQ(grid->columnCaption(filters::columns::kSpielauswahl), c.plus ? "+" : "-");
        told.clear();
        clickHeader(c.key);
        EXPECT_EQ(told, c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList());
    }
    // The list is global, so this result would otherwise reach later tests.
    g_SPIELPLAN_sTotoKZ[2].clear();
}
