/*
 * Checks how the played rows of a tip are dealt out onto slips with F fields each. The tests go
 * from the bare arithmetic (number of slips, column layout) to the content of one page and then to
 * the view that pages through them. Rows are taken in processing order and unplayed ones are
 * passed over. Everything rests on global tip state, which slipThreeWays sets up before a page or
 * view is asked for; the view also keeps a global flag that tells whether its content is current.
 */
#include "evaluation/tip_slips.h"
#include "evaluation/tip_slips_view.h"

#include "evaluation_fixture.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "evaluation/grid_columns.h"
#include "test_grid_columns.h"
#include "support/panel_controls.h"

#include <gtest/gtest.h>

using namespace evaluation;

namespace {

// Three three-ways, 27 rows; the first `removed` rows in processing order are not played.
void slipThreeWays(const QStringList& results, int removed = 0)
{
    kvtest::evaluationTip({"102", "102", "102"}, 2, results);
    // vvPosNr gives the matrix row at each place of the processing order, counted from 1; state 1
    // takes that row out of play.
    for (int k = 1; k <= removed; ++k)
        vvTipp.state(vvPosNr[k]) = 1;
    // The states are written directly, so the count of played rows has to be brought in line by
    // hand.
    g_TIPP_nAnzTippsGespielt = 27 - removed;
    TIPPREIHEN_Treffertabelle_Aufbauen(fromFixtureList());
}

TEST(TipSlips, SlipCountAndCorrectedSlipNumber)
{
    struct Case {
        int played, F, current, slips, corrected;
    };
    // The division rounds up: 25 rows at 12 per slip need 3 slips, 24 need 2. A current slip of 0
    // or beyond the last becomes 1, as with 4 of 3. Without rows or without fields both numbers
    // have to be 0.
    for (const Case& c : {Case{25, 12, 0, 3, 1}, Case{25, 12, 3, 3, 3}, Case{25, 12, 4, 3, 1}, Case{24, 12, 2, 2, 2},
                          Case{0, 12, 0, 0, 0}, Case{5, 0, 1, 0, 0}, Case{1, 1, 1, 1, 1}}) {
        const SlipCount s = slipCount(c.played, c.F, c.current);
        EXPECT_EQ(s.slips, c.slips) << c.played << "/" << c.F;
        EXPECT_EQ(s.current, c.corrected) << c.played << "/" << c.F << "/" << c.current;
    }
}

TEST(TipSlips, ColumnsWithASeparatorAfterEveryEvenFieldAndOneSlipWidth)
{
    auto keys = [](int F) {
        QStringList k;
        for (const SlipColumn& c : slipColumns(F))
            k << c.key.text();
        return k;
    };
    // Separators are numbered by their position among all columns, so field f stands at f + (f -
    // 1) / 2, rounded down: field 3 at 4, field 5 at 7.
    EXPECT_EQ(keys(1), QStringList({"Tipp1"}));
    EXPECT_EQ(keys(2), QStringList({"Tipp1", "Tipp2", "ZWI3"}));
    EXPECT_EQ(keys(5), QStringList({"Tipp1", "Tipp2", "ZWI3", "Tipp3", "Tipp4", "ZWI6", "Tipp5"}));
    const std::vector<SlipColumn> twelve = slipColumns(12);
    EXPECT_EQ(int(twelve.size()), 18);
    EXPECT_EQ(twelve[13].caption, "0"); // field 10 (position 14) shows the last digit
    // From 8 fields on the total width stays the same, so more fields mean narrower columns.
    int width8 = 0;
    for (const SlipColumn& c : slipColumns(8))
        width8 += c.widthTwips;
    for (int F = 9; F <= 16; ++F) {
        int w = 0;
        for (const SlipColumn& c : slipColumns(F))
            w += c.widthTwips;
        EXPECT_EQ(w, width8) << F;
    }
}

TEST(TipSlips, LastSlipShowsItsRowsAndCaptions)
{
    slipThreeWays({}, 2); // 25 played rows
    const SlipPage page = slipPage(3, 3, 12);
    EXPECT_EQ(page.caption, "Tippschein 3 von 3");
    EXPECT_EQ(page.rangeLabel, "Tippreihen 25 bis 25 von 25");
    ASSERT_EQ(page.fields.size(), 1u);
    EXPECT_EQ(page.fields[0].column, 1);
    // The first two places are not played. The 25th played row, alone on slip 3 after 2 x 12
    // others, is therefore place 27.
    EXPECT_EQ(page.fields[0].row, vvPosNr[27]);
    EXPECT_EQ(page.fields[0].hits, 0); // no result known
    // The second slip fills every field, separators skipped.
    const SlipPage two = slipPage(2, 3, 12);
    ASSERT_EQ(two.fields.size(), 12u);
    EXPECT_EQ(two.fields[2].column, 4);
    EXPECT_EQ(two.fields[11].column, 17);
}

TEST(TipSlips, FootersAndWinningColoursFollowTheHits)
{
    // Three games, two ranks: two hits reach a rank, three are one more (blue footer).
    slipThreeWays({"1", "1", "1"});
    const SlipPage page = slipPage(1, 3, 27);
    ASSERT_EQ(page.fields.size(), 27u);
    for (const SlipField& f : page.fields) {
        // Of the 27 rows one has three hits and six have two, so winning and other rows both
        // occur. The colour follows the whole row, not the single sign: 2-1-1 misses game 1 and
        // still gets the winning colour there.
        const bool winning = f.hits >= 2;
        EXPECT_EQ(f.blueFooter, f.hits == 3) << f.row;
        const int g = 1;
        // Sixteen places per sign, then the game: sign 2 in game 1 is 2 x 16 + 1 = 33.
        const int e = vvTipp(f.row, g) * 16 + g;
        EXPECT_EQ(f.back[g], winning ? g_TIPPREIHEN_nZeichenFarbeGewinn[e] : g_TIPPREIHEN_nZeichenFarbe[e]) << f.row;
        EXPECT_EQ(f.text[g], QString::number(vvTipp(f.row, g))); // the stored digit, the draw as "0"
    }
    // No result known: every footer 0, no winning colour.
    slipThreeWays({});
    // The loop binds directly to a member of the returned page, which keeps the temporary alive
    // until the loop ends.
    for (const SlipField& f : slipPage(1, 3, 27).fields) {
        EXPECT_EQ(f.hits, 0);
        EXPECT_EQ(f.back[1], g_TIPPREIHEN_nZeichenFarbe[vvTipp(f.row, 1) * 16 + 1]);
    }
}

TEST(TipSlips, ViewFillsLazilyAndPagesThroughTheSlips)
{
    slipThreeWays({"1", "1", "1"}, 2);
    TipSlipsView view;
    view.TIPPREIHEN_GridTippscheine_Anzeigen(true, true); // hidden: nothing
    EXPECT_EQ(panels::gridTippscheine(view)->gridColumnCount(), 0);
    view.show();
    view.TIPPREIHEN_GridTippscheine_Anzeigen(false, false);
    EXPECT_EQ(view.caption(), "Tippschein 1 von 3");
    EXPECT_EQ(panels::txtTippscheineGesamt(view)->text(), "3");
    EXPECT_EQ(panels::gridTippscheine(view)->gridRowCount(), 4); // three games and the footer "S:"
    EXPECT_EQ(panels::gridTippscheine(view)->rowLabel(4), "S:");
    EXPECT_FALSE(panels::cmdMinus(view)->isEnabled());
    EXPECT_TRUE(panels::cmdEnde(view)->isEnabled());
    panels::cmdEnde(view)->click();
    EXPECT_EQ(view.caption(), "Tippschein 3 von 3");
    EXPECT_EQ(panels::lblTippsVonBis(view)->text(), "Tippreihen 25 bis 25 von 25");
    // Slips 1 and 2 take 24 of the 25 rows, so only the first field is filled here and the second
    // must be blank and white.
    EXPECT_FALSE(panels::gridTippscheine(view)->cellText(1, evaluation::columns::kTipp1).isEmpty());
    EXPECT_TRUE(panels::gridTippscheine(view)->cellText(1, testgrid::kTipp2).isEmpty());
    EXPECT_EQ(panels::gridTippscheine(view)->cellBackColor(1, testgrid::kTipp2), QColor(Qt::white));
    EXPECT_FALSE(panels::cmdPlus(view)->isEnabled());
    // Fresh: a second fill changes nothing until the view is made stale.
    panels::gridTippscheine(view)->setCellText(1, evaluation::columns::kTipp1, "x");
    // The x written by hand survives only if this call skips the fill.
    view.TIPPREIHEN_GridTippscheine_Anzeigen(false, false);
    EXPECT_EQ(panels::gridTippscheine(view)->cellText(1, evaluation::columns::kTipp1), "x");
    // Two fields per slip: columns built afresh, 13 slips.
    view.setRowsPerSlip(2);
    // Two fields and their separator make three columns, and 25 rows at 2 per slip need 13 slips.
    // No display call follows the setter, so it has to refill the grid itself.
    EXPECT_EQ(panels::gridTippscheine(view)->gridColumnCount(), 3);
    EXPECT_EQ(panels::txtTippscheineGesamt(view)->text(), "13");
}

TEST(TipSlips, NoPlayedRowsSaysSo)
{
    // Takes all 27 rows out of play, the case in which slipCount gives 0 slips.
    slipThreeWays({}, 27);
    TipSlipsView view;
    view.show();
    view.TIPPREIHEN_GridTippscheine_Anzeigen(false, false);
    EXPECT_EQ(panels::lblNixDaHinweis(view)->text(), "Es gibt zurzeit keine gespielten Tippreihen");
    EXPECT_EQ(panels::lblTippsVonBis(view)->text(), "Keine Tippreihen vorhanden");
    EXPECT_EQ(view.caption(), "Tippscheine");
    EXPECT_EQ(panels::txtTippscheineGesamt(view)->text(), "0");
    EXPECT_FALSE(panels::cmdPlus(view)->isEnabled());
    EXPECT_FALSE(g_TIPPREIHEN_logTippscheineAktuell); // stays stale while nothing is played
}

} // namespace
