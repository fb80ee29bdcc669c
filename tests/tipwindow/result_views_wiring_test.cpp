// What the tip window hands its result views: each view's own hit-colouring box, the stake of
// the moment, the rows per slip typed in the win-evaluation panel; and the odds level that
// only German bet types show.
#include "core/bettype_values.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/tip_slips_view.h"
#include "evaluation/win_evaluation_view.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/tip_info_panel.h"
#include "tipwindow/tip_link.h"
#include "tipwindow/odds_level_buttons.h"
#include "test_grid_columns.h"

#include "core/numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPalette>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ResultViewsWiringTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override { startProgram(); }

    kvtest::MessageBoxResponder boxes;
};

TEST_F(ResultViewsWiringTest, EachViewColoursHitsByItsOwnBox)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("WIRING.TIPP"));
    ASSERT_NE(w, nullptr);
    const QColor info = QApplication::palette().color(QPalette::ToolTipBase);
    struct Case {
        int box;
        std::function<QColor()> firstSign;
    } cases[] = {
        {0, [w] {
             w->winEvaluation()->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
             return panels::gridGewinnauswertung(*w->winEvaluation())->cellBackColor(1, testgrid::kTipp1);
         }},
        {4, [w] {
             w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("tippreihen"));
             w->infoPanel()->tipRows()->TIPPREIHEN_GridTippreihen_Anzeigen(true);
             return panels::gridTippreihen(*w->infoPanel()->tipRows())->cellBackColor(1, testgrid::kTipp1);
         }},
        {5, [w] {
             w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("tippscheine"));
             w->infoPanel()->tipSlips()->TIPPREIHEN_GridTippscheine_Anzeigen(true, false);
             return panels::gridTippscheine(*w->infoPanel()->tipSlips())->cellBackColor(1, testgrid::kTipp1);
         }},
    };
    for (const Case& c : cases) {
        // Only this view's box is on, then only the others.
        for (const bool on : {true, false}) {
            for (const int i : {0, 1, 4, 5})
                kvtest::control<QCheckBox>(w, QStringLiteral("chkTrefferFärben_%1").arg(i))->setChecked((i == c.box) == on);
            const QColor shown = c.firstSign();
            EXPECT_TRUE(shown.isValid()) << c.box;
            EXPECT_EQ(shown == info, !on) << "box " << c.box << " on " << on;
        }
    }
}

// Each of the four "Treffer färben" boxes stands on the panel of its own view: the win
// evaluation's on the win evaluation panel, not as a second box in the slip frame.
TEST_F(ResultViewsWiringTest, EachHitColourBoxStandsOnItsOwnView)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = tipWithNineRows(QStringLiteral("BOXES.TIPP"));
    ASSERT_NE(w, nullptr);
    const struct { int box; const char* frame; } cases[] = {
        {0, "frameTippreihenGW"}, {1, "frameTippreihenAuswahl"}, {4, "frameTippscheineAuswahl"}, {5, "frameTrefferbilanzAuswahl"}};
    for (const auto& c : cases) {
        const QCheckBox* box = kvtest::control<QCheckBox>(w, QStringLiteral("chkTrefferFärben_%1").arg(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget()->objectName(), QLatin1String(c.frame)) << c.box;
    }
}

// The week's prize quotes are typed into the boxes under the fixture grid: the listed rows are
// paid from them at once, a text that is no amount keeps the quote before, and the quote
// typed is saved with the tip.
TEST_F(ResultViewsWiringTest, PrizeQuotesTypedUnderTheFixtureGridPayTheRowsAndAreSaved)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("QUOTEN.TIPP"));
    ASSERT_NE(w, nullptr);
    widgets::DataGrid* list = panels::gridGewinnauswertung(*w->winEvaluation());
    widgets::TextBox* first = panels::txtQuote(*w->fixtureGrid(), 1);
    ASSERT_EQ(first->text(), "10.000,00");
    const struct {
        const char* typed;
        const char* shown;
        double quote;
    } typings[] = {{"12.345,6", "12.345,60", 12345.6}, {"viel", "12.345,60", 12345.6}, {"-5", "12.345,60", 12345.6},
                   {"", "0,00", 0.0},                 {"250", "250,00", 250.0}};
    for (const auto& t : typings) {
        SCOPED_TRACE(t.typed);
        if (*t.typed) {
            kvtest::typeText(first, QString::fromUtf8(t.typed));
        } else {
            kvtest::focusIn(first);
            first->selectAll();
            kvtest::pressKey(first, Qt::Key_Backspace);
            kvtest::typeText(first, QString(), false);
        }
        EXPECT_EQ(first->text(), QString::fromUtf8(t.shown));
        EXPECT_DOUBLE_EQ(g_SPIELPLAN_dGewinnquote[1], t.quote);
        EXPECT_EQ(list->cellText(1, testgrid::kGEWINN), QString::fromUtf8(t.shown));
    }
    EXPECT_TRUE(w->tipLink()->saveState().resultsChanged);

    w->tipLink()->saveTip();
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    g_SPIELPLAN_dGewinnquote.fill(0);
    w = openTip(QStringLiteral("QUOTEN.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(panels::txtQuote(*w->fixtureGrid(), 1)->text(), "250,00");
    EXPECT_FALSE(panels::txtQuote(*w->fixtureGrid(), 1)->isReadOnly());
}

// Whether a text is shown whole in a cell of the grid (bold font, the cell's padding).
bool fitsCell(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key)
{
    QFont bold = grid->font();
    bold.setBold(true);
    const int need = QFontMetrics(bold).horizontalAdvance(grid->cellText(row, key)) + 6;
    return need <= grid->columnWidth(grid->columnNumber(key) - 1);
}

// Quotes typed under the fixture grid or into the hit balance's quote cells reach the
// balance, with and without the test correction, and every box and cell shows its figure whole.
TEST_F(ResultViewsWiringTest, PrizeQuotesTypedReachTheHitBalanceAndShowWhole)
{
    boxes.allowAny(vbNo);
    g_SPIELPLAN_dGesamtEinsatz = 5000000;
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("BILANZ.TIPP"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(g_WETTART_iAnzGewinnraenge, 4);
    const QString typed[] = {QString(), QStringLiteral("1500000"), QStringLiteral("25000"), QStringLiteral("1500"), QStringLiteral("120")};
    for (int r = 1; r <= 4; ++r)
        kvtest::typeText(panels::txtQuote(*w->fixtureGrid(), r), typed[r]);
    const char* const shown[] = {"", "1.500.000,00", "25.000,00", "1.500,00", "120,00"};
    for (int r = 1; r <= 4; ++r) {
        widgets::TextBox* box = panels::txtQuote(*w->fixtureGrid(), r);
        EXPECT_EQ(box->text(), QString::fromUtf8(shown[r])) << r;
        // The whole figure within the box's frame, the box beside the others within the panel.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()) + 6, box->contentsRect().width()) << r;
        EXPECT_LE(box->mapTo(w->fixtureGrid(), QPoint(box->width(), 0)).x(), w->fixtureGrid()->width()) << r;
        for (int s = 1; s < r; ++s)
            EXPECT_FALSE(box->geometry().intersects(panels::txtQuote(*w->fixtureGrid(), s)->geometry())) << s << " and " << r;
    }
    // The listed rows are paid at once; the first has all 13 right.
    widgets::DataGrid* wins = panels::gridGewinnauswertung(*w->winEvaluation());
    EXPECT_EQ(wins->cellText(1, testgrid::kGEWINN), "1.500.000,00");
    EXPECT_TRUE(fitsCell(wins, 1, testgrid::kGEWINN));

    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTrefferbilanzAnzeigenX"));
    ASSERT_EQ(w->infoPanel()->shownView(), "trefferbilanz");
    widgets::DataGrid* balance = panels::gridTrefferbilanz(*w->infoPanel()->hitBalance());
    ASSERT_GE(balance->gridRowCount(), 4);
    EXPECT_EQ(balance->cellText(1, testgrid::kQUOTE), "1500000,00");
    EXPECT_EQ(balance->cellText(2, testgrid::kQUOTE), "25000,00");
    EXPECT_EQ(balance->cellText(1, testgrid::kGEWINN), "1.500.000,00");
    for (int row = 1; row <= 4; ++row)
        for (const widgets::ColumnKey& key : {testgrid::kTREFFER, testgrid::kQUOTE, testgrid::kGEWINN})
            EXPECT_TRUE(fitsCell(balance, row, key)) << row << " " << balance->cellText(row, key).toStdString();

    // Typed into the balance's own cell: the rank's quote, the box under the grid with it.
    kvtest::typeIntoCell(balance, 2, testgrid::kQUOTE, QStringLiteral("30000"));
    kvtest::processEvents();
    EXPECT_EQ(panels::txtQuote(*w->fixtureGrid(), 2)->text(), "30.000,00");
    EXPECT_EQ(balance->cellText(2, testgrid::kQUOTE), "30000,00");
    EXPECT_DOUBLE_EQ(g_SPIELPLAN_dGewinnquote[2], 30000.0);
    // A row below the prize ranks has no quote to type.
    kvtest::typeIntoCell(balance, 6, testgrid::kQUOTE, QStringLiteral("77"));
    kvtest::processEvents();
    EXPECT_EQ(balance->cellText(6, testgrid::kQUOTE), "");

    // The test correction pays the quotes as if the tip's rows had been played: still figures.
    kvtest::click(kvtest::infoControl<QCheckBox>(w->infoPanel(), "chkQuotenkorrektur"));
    EXPECT_TRUE(kvtest::infoControl<QCheckBox>(w->infoPanel(), "chkQuotenkorrektur")->isChecked());
    EXPECT_NE(balance->cellText(1, testgrid::kQUOTE), "0,00");
    EXPECT_GT(core::parseInForce(balance->cellText(1, testgrid::kQUOTE)).value_or(0), 0.0);
}

TEST_F(ResultViewsWiringTest, TheListedRowsArePaidAtTheStakeTypedLast)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("WIRING.TIPP"));
    ASSERT_NE(w, nullptr);
    widgets::DataGrid* list = panels::gridGewinnauswertung(*w->winEvaluation());
    ASSERT_EQ(list->cellText(1, testgrid::kGEWINN), "10.000,00");
    // As for a bet type that allows a higher row price.
    w->txtEinsatzJeTipp()->setEnabled(true);
    kvtest::typeText(w->txtEinsatzJeTipp(), QStringLiteral("1,00"));
    EXPECT_EQ(kvtest::control<QLineEdit>(w->winEvaluationPanel(), "txtGWEinsJeTipp")->text(), "1,00");
    EXPECT_EQ(list->cellText(1, testgrid::kGEWINN), "20.000,00");
}

TEST_F(ResultViewsWiringTest, RowsPerSlipOfThePanelReachSlipsAndRowsWithTheAutomaticOff)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("WIRING.TIPP"));
    ASSERT_NE(w, nullptr);
    g_WETTART_logTippscheindruck = true;
    if (kvtest::chkTrefferAutomatik(w)->isChecked())
        kvtest::click(kvtest::chkTrefferAutomatik(w));
    kvtest::typeText(panels::txtGWAnzTippfelder(*w->winEvaluation()), QStringLiteral("4"));
    EXPECT_EQ(w->infoPanel()->tipSlips()->rowsPerSlip(), 4);
    w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("tippreihen"));
    w->infoPanel()->tipRows()->TIPPREIHEN_GridTippreihen_Anzeigen(true);
    // The fifth row is the first field of the second slip.
    EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->cellText(5, testgrid::kSchein), "2");
    EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->cellText(5, testgrid::kTippfeld), "1");
}

TEST(OddsLevelButtons, ShownForGermanBetTypesOnly)
{
    for (const bool german : {false, true}) {
        g_WETTART_logDeutsch = german;
        QWidget frame;
        OddsLevelButtons levels(&frame);
        EXPECT_EQ(levels.isHidden(), !german);
        levels.SPIELPLAN_Quotenniveau_Rang_Anzeigen(0);
        EXPECT_EQ(levels.isHidden(), !german);
        // Another bet type in the same window.
        g_WETTART_logDeutsch = !german;
        levels.SPIELPLAN_Quotenniveau_Rang_Anzeigen(0);
        EXPECT_EQ(levels.isHidden(), german);
    }
}

} // namespace
