// The fixture frame of the tip window offscreen: event fields, odds level and prize quotes,
// the wide and narrow grid, Austrian game numbers and the labels that act on a click.
#include "core/bettype_values.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "filters/block_filter_model.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/structure_grid.h"
#include "filters/tip_plan_filter_grid.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/file_io.h"
#include "predictions/prognosis_grid.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "support/filter_controls.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/tip_info_panel.h"
#include "tipwindow/tip_life_cycle.h"
#include "widgets/twips.h"
#include "platform/path_resolver.h"
#include "test_grid_columns.h"
#include "tipwindow/grid_columns.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// The tests go through openWeekTip and then work from two sides: they write the global fixture,
// block and prognosis values and ask for a redraw before looking at the controls, or they act on
// the controls and look at the globals. A test that changes a global without the redraw call would
// still be looking at the old display.
class FixtureFrameTest : public kvtest::TipWindowFixture {
protected:
    // Starts the program, fills the week's fixture list and only then opens the tip, so that the
    // window finds the games when it builds its grids. The result is whatever openTip returns,
    // which can be null, so callers assert it before use.
    frm3TippErstellung* openWeekTip(int games = 13)
    {
        if (games != 13)
            boxes.allowAny(vbNo); // the missing user settings of that bet type are made first
        // The setting line ends in a line break because it becomes part of the settings file. With
        // the notice set to 0, no answer for a new-tip box is prepared here, unlike in the INFO
        // panel tests, which expect that box.
        startProgram(QStringLiteral("Hinweis Tipp-Neuanlage anzeigen=0\n"), games);
        weekFixtureList();
        return openTip(QStringLiteral("FIXTURE.TIPP"));
    }

    // Position at which a column is displayed, counted from 0. columnNumber counts from 1 and Qt's
    // header sections from 0, hence the subtraction. Qt's visual index also counts hidden
    // sections, so a hidden column still takes up a position wherever it stands.
    static int visualColumn(const widgets::DataGrid* grid, const widgets::ColumnKey& key)
    {
        return grid->horizontalHeader()->visualIndex(grid->columnNumber(key) - 1);
    }

    // count() runs on through a whole test, so a test with several boxes compares it with 1, then
    // 2, then 3.
    kvtest::MessageBoxResponder boxes;
};

// Covers both directions: globals to controls through the display call, and a quote box back to
// its global through its text change alone.
TEST_F(FixtureFrameTest, EventFieldsOddsLevelAndPrizeQuotes)
{
    frm3TippErstellung* w = openWeekTip();
    ASSERT_TRUE(w);
    evaluation::TipFixtureGrid* f = w->fixtureGrid();
    g_SPIELPLAN_sVABeginnDatum = QStringLiteral("14.03.2026");
    g_SPIELPLAN_sVAEndeDatum = QStringLiteral("15.03.2026");
    g_SPIELPLAN_dGewinnquote[1] = 1234.5678;
    struct Case {
        int level;
        const char* caption;
        bool shown;
    } const cases[] = {{3, "(Q3)", true}, {0, "(Q0)", false}};
    // The caption is written at level 0 as well; only the label's visibility differs. isHidden
    // asks for the label's own state, so a hidden parent would not affect the result.
    for (const Case& c : cases) {
        g_SPIELPLAN_iQuotenniveau[0] = c.level;
        f->SPIELPLAN_GridSpielplan_Anzeigen();
        EXPECT_EQ(panels::lblDIV12(*f)->text(), c.caption);
        EXPECT_EQ(!panels::lblDIV12(*f)->isHidden(), c.shown) << c.level;
    }
    // 14 and 15 March 2026 are the Saturday and Sunday of ISO week 11, so the dates set above
    // agree with the event key.
    EXPECT_EQ(panels::txtWWJJJJ(*f)->text(), "2026-11");
    EXPECT_EQ(panels::txtTTMMJJJJ(*f)->text(), "14.03.2026");
    EXPECT_EQ(panels::txtTTMMJJJJBis(*f)->text(), "15.03.2026");
    // The dates are shown whole in the window as laid out.
    for (QLineEdit* date : {static_cast<QLineEdit*>(panels::txtTTMMJJJJ(*f)), static_cast<QLineEdit*>(panels::txtTTMMJJJJBis(*f))})
        EXPECT_GT(date->width(), date->fontMetrics().horizontalAdvance(date->text())) << date->objectName().toStdString();
    EXPECT_EQ(panels::txtNrSaison(*f)->text(), "2026-11");
    EXPECT_EQ(f->caption(), "Spielplan Veranstaltung 2026-11");
    // The quote is shown rounded, the stored quote keeps its decimals.
    EXPECT_EQ(panels::txtQuote(*f, 1)->text(), "1.234,57");
    EXPECT_DOUBLE_EQ(g_SPIELPLAN_dGewinnquote[1], 1234.5678);
    // The window has seven quote boxes whatever the bet type; those above its number of winning
    // ranks are disabled, and the seventh must also be empty.
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(panels::txtQuote(*f, r)->isEnabled(), r <= g_WETTART_iAnzGewinnraenge) << r;
    EXPECT_TRUE(panels::txtQuote(*f, 7)->text().isEmpty());
    // German notation: the point groups thousands and the comma starts the decimals, so "2.345,60"
    // is stored as 2345.6. No display call is needed, as setting the text is enough to update the
    // global.
    panels::txtQuote(*f, 2)->setText(QStringLiteral("2.345,60"));
    EXPECT_DOUBLE_EQ(g_SPIELPLAN_dGewinnquote[2], 2345.6);

    // Without an event key the caption falls back to the bare word, with no trailing event part.
    g_SPIELPLAN_sVAKennung.clear();
    f->SPIELPLAN_GridSpielplan_Anzeigen();
    EXPECT_EQ(f->caption(), "Spielplan");
}

// One handicap, in game 5, is enough to bring up the column for the whole grid. The second case
// clears it again, so the test also covers the way back.
TEST_F(FixtureFrameTest, HandicapColumnStandsBeforeTheResultsOnlyWhenAGameHasOne)
{
    frm3TippErstellung* w = openWeekTip();
    ASSERT_TRUE(w);
    widgets::DataGrid* grid = panels::gridSpielplan(*w->fixtureGrid());
    struct Case {
        const char* handicap;
        bool shown;
        // Expected display positions counted from 0, and the least width of the home team column.
        // With the handicap at position 5, the score moves from 5 to 6 and the toto sign from 6 to
        // 7, while the team column may shrink from 1490 to 1300 twips.
        int score, totoKZ, teamTwips;
    } const cases[] = {{"1:0", true, 6, 7, 1300}, {"", false, 5, 6, 1490}};
    for (const Case& c : cases) {
        g_SPIELPLAN_sTorErgebnisHCP[5] = QString::fromLatin1(c.handicap);
        w->fixtureGrid()->SPIELPLAN_GridSpielplan_Anzeigen();
        EXPECT_EQ(!grid->isColumnHidden(grid->columnNumber(testgrid::kTorHCP) - 1), c.shown);
        // The position is checked only while the column is shown. The expected 5 for the score in
        // the other case means that the hidden column must not stay in front of it.
        if (c.shown) {
            EXPECT_EQ(visualColumn(grid, testgrid::kTorHCP), 5);
        }
        EXPECT_EQ(visualColumn(grid, tipwindow::columns::kTorErg), c.score);
        EXPECT_EQ(visualColumn(grid, tipwindow::columns::kTotoKZ), c.totoKZ);
        // Never narrower than its heading, which may need more than the twips in this font.
        EXPECT_GE(grid->columnWidth(grid->columnNumber(tipwindow::columns::kHeim) - 1), widgets::twipsToPixels(c.teamTwips));
    }
}

// The risk covered here is a result still in an open cell editor when the grid is laid out anew:
// it must be taken over, not lost.
TEST_F(FixtureFrameTest, Image1WidensAndNarrowsTheGridAndKeepsATypedResult)
{
    frm3TippErstellung* w = openWeekTip();
    ASSERT_TRUE(w);
    widgets::DataGrid* grid = panels::gridSpielplan(*w->fixtureGrid());
    // 7000 twips serves throughout this file as the dividing line between the narrow and the wide
    // grid.
    ASSERT_FALSE((w->fixtureGrid()->gridWidthTwips() > 7000));
    grid->setCurrentCell(2, tipwindow::columns::kTorErg);
    grid->edit(grid->currentIndex());
    // indexWidget also returns the editor open on a cell, so it gives access to the line edit here
    // and, after the click, shows that no editor is left.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    ASSERT_TRUE(editor);
    // Only the editor's text changes; no Enter key or focus change commits it. The click that
    // follows has to do that.
    editor->setText(QStringLiteral("2:1"));

    kvtest::click(panels::Image1(*w->fixtureGrid()));
    EXPECT_TRUE((w->fixtureGrid()->gridWidthTwips() > 7000));
    EXPECT_TRUE(w->infoPanel()->isHidden());
    EXPECT_EQ(w->frameSpielplan()->width(), widgets::twipsToPixels(8390));
    EXPECT_EQ(grid->columnWidth(grid->columnNumber(tipwindow::columns::kStrich) - 1), widgets::twipsToPixels(210));
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_FALSE(grid->indexWidget(grid->currentIndex()));
    EXPECT_EQ(grid->gridRowCount(), 13);
    EXPECT_EQ(grid->cellText(2, tipwindow::columns::kTorErg), "2:1");
    // The toto sign is derived from the score: 2:1 is a home win, hence "1". The score must have
    // reached the global list as well as the cell.
    EXPECT_EQ(grid->cellText(2, tipwindow::columns::kTotoKZ), "1");
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[2], "2:1");

    kvtest::click(panels::Image1(*w->fixtureGrid()));
    EXPECT_FALSE((w->fixtureGrid()->gridWidthTwips() > 7000));
    EXPECT_FALSE(w->infoPanel()->isHidden());
    EXPECT_EQ(grid->cellText(2, tipwindow::columns::kTorErg), "2:1");
    EXPECT_EQ(grid->columnWidth(grid->columnNumber(tipwindow::columns::kStrich) - 1), widgets::twipsToPixels(170));
    EXPECT_EQ(grid->horizontalScrollBar()->value(), grid->columnWidth(0) + grid->columnWidth(1)); // the home team first
}

// The marking must survive the change of layout: game 3 is coloured before the grid is widened and
// must still be coloured afterwards, while the unchosen game 4 shows that the colour is not simply
// on every row.
TEST_F(FixtureFrameTest, GamesChosenInTheBlockStayMarkedInTheWideGrid)
{
    frm3TippErstellung* w = openWeekTip();
    ASSERT_TRUE(w);
    kvtest::click(w->cmdProgrammfunktion(1));
    const int block = g_BLOCKFILTER_iAktBlockNr[0];
    ASSERT_GE(block, 1);
    // Index order is 0, block, game. The array is written directly, so the colouring has to be
    // requested by the next call.
    g_BLOCKFILTER_iSpielauswahl[0][block][3] = 1;
    w->fixtureGrid()->SPIELPLAN_GridSpielplan_Spielauswahl_Färben(0);
    kvtest::click(panels::Image1(*w->fixtureGrid()));
    ASSERT_TRUE((w->fixtureGrid()->gridWidthTwips() > 7000));
    EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellBackColor(3, tipwindow::columns::kHeim), QColor(192, 255, 255));
    EXPECT_NE(panels::gridSpielplan(*w->fixtureGrid())->cellBackColor(4, tipwindow::columns::kHeim), QColor(192, 255, 255));
}

TEST_F(FixtureFrameTest, AustrianGameNumbersInTheRowHeadersOfTheGameGrids)
{
    frm3TippErstellung* w = openWeekTip();
    ASSERT_TRUE(w);
    // Game 13 gets the number 213, which cannot be confused with its plain row number 13.
    for (int g = 1; g <= 13; ++g)
        g_SPIELPLAN_sSpielnummer[g] = QString::number(200 + g);
    widgets::DataGrid* const grids[] = {panels::gridSpielplan(*w->fixtureGrid()), panels::gridTippplanFürEingabe(*w->planGrid()),
                                        kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridTippplanImFilterfenster")), kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridPrognose")),
                                        filtercontrols::gridStruktur(*w->infoPanel()->structureView())};
    kvtest::click(w->cmdProgrammfunktion(1)); // the filter parts show the plan with its games
    for (const char* country : {"DE", "AT"}) {
        g_WETTART_sLandKZ = QString::fromLatin1(country);
        w->lifeCycle()->refreshViews();
        const bool austrian = g_WETTART_sLandKZ == QLatin1String("AT");
        for (widgets::DataGrid* grid : grids) {
            ASSERT_GE(grid->gridRowCount(), 13) << grid->objectName().toStdString();
            // One comparison serves both countries: for "AT" the label must be 213, for "DE" it
            // must not be, although the game numbers are stored in both cases.
            EXPECT_EQ(grid->rowLabel(13) == "213", austrian) << country << " " << grid->objectName().toStdString();
        }
    }
}

// With 15 games, rows 14 and 15 hold the home and away goals of the super match. Their hint texts
// stand in opposite columns, guest in row 14 and home in row 15, and the first is also stored in
// the fixture list itself.
TEST_F(FixtureFrameTest, SuperMatchRowsAreLabelledAsGoals)
{
    frm3TippErstellung* w = openWeekTip(15);
    ASSERT_TRUE(w);
    widgets::DataGrid* grid = panels::gridSpielplan(*w->fixtureGrid());
    ASSERT_EQ(grid->gridRowCount(), 15);
    EXPECT_EQ(grid->rowLabel(14), "H");
    EXPECT_EQ(grid->rowLabel(15), "G");
    EXPECT_EQ(grid->cellText(14, tipwindow::columns::kGast), "<- Anzahl Heimtore");
    EXPECT_EQ(grid->cellText(15, tipwindow::columns::kHeim), "Anzahl Gasttore ->");
    EXPECT_EQ(g_SPIELPLAN_sGast[14], "<- Anzahl Heimtore");
}

TEST_F(FixtureFrameTest, LabelsShowTheTipsFolderAndTheRankClassRow)
{
    frm3TippErstellung* w = openWeekTip();
    ASSERT_TRUE(w);
    ASSERT_TRUE(kvtest::tipFileControl<QLabel>(w, "lblDIV_20")->isEnabled());
    // The expected box has to be registered before the click, since the box is answered while the
    // click is being handled.
    boxes.expect(QStringLiteral("Speicherort des Tipps: "));
    kvtest::click(kvtest::tipFileControl<QLabel>(w, "lblDIV_20"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, platform::displayPath(YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad)));
    EXPECT_TRUE(boxes.last().title.contains(QStringLiteral("Speicherort des Tipps: FIXTURE.TIPP"))) << boxes.last().title.toStdString();

    // No result known: the row stays empty and nothing is looked up.
    boxes.expect(QStringLiteral("RF-Reihe"));
    kvtest::click(panels::lblDIV12(*w->fixtureGrid()));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "RF-Reihe: \r\nSequenz: ");

    // Game 13 has rank 1 and its result is the surprise; every other result is the base tip.
    const int table = std::clamp(g_PROGNOSE_iTabElementNrAnzeige, 0, 13);
    for (int g = 1; g <= 13; ++g) {
        g_PROGNOSE_vvGrundtipp[table][g] = QStringLiteral("1-0-2");
        // Ranks run against the game numbers: game 13 gets 14 - 13 = 1 and game 1 gets 13. The row
        // in the box follows the ranks, so the "2" from game 13's 0:1 comes first and the twelve
        // "1" follow.
        g_PROGNOSE_vvRangfolge[table][g] = QString::number(14 - g);
        w->fixtureGrid()->enterResult(g, tipwindow::columns::kTorErg, g == 13 ? QStringLiteral("0:1") : QStringLiteral("2:1"));
    }
    w->planArea()->PROGNOSE_Prognose_Anzeigen();
    // The signs 2;1;1 of the first line match the start of 2111111111111, while the second line's
    // 1;1 does not. The box therefore shows the first line, with spaces in place of the
    // semicolons.
    ASSERT_TRUE(platform::writeCp1252File(g_WETTART_sTippOrdner + "GTX-FILTER.TXT", "1;Muster;A;2;1;1\r\n2;Anders;B;1;1\r\n"));
    boxes.expect(QStringLiteral("RF-Reihe"));
    kvtest::click(panels::lblDIV12(*w->fixtureGrid()));
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, "RF-Reihe: 2111111111111\r\nSequenz: 1 Muster A 2 1 1");
}

} // namespace
