// The tip-rows view: a large tip listed without copying its rows, and a broken line reported
// without ending the program.
#include "evaluation/tip_row_cells.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation_fixture.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/ui_helpers.h"

#include "core/program_settings_values.h"
#include "core/startup_tables.h"
#include "widgets/twips.h"
#include "evaluation/grid_columns.h"
#include "test_grid_columns.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>
#include <map>

using namespace kvtest;
using evaluation::TipRowsView;

namespace {

// Joins the sign texts of games 1 to n as the grid returns them. `line` is a place in the list;
// rowAt turns it into the matrix row that signsOfRow needs.
QString signsOfLine(const TipRowsView& view, int line, int n)
{
    QString s;
    for (int g = 1; g <= n; ++g)
        s += panels::gridTippreihen(view)->cellText(line, widgets::ColumnKey::numbered(u"Tipp", g));
    return s;
}

// The expected side, read from the matrix without the grid. A draw comes out as the digit 0, so
// the two strings can only agree while the grid shows draws as 0 as well.
QString signsOfRow(std::int32_t row, int n)
{
    QString s;
    for (int g = 1; g <= n; ++g)
        s += QString::number(vvTipp(row, g));
    return s;
}

} // namespace

TEST(TipRowsView, EveryRowOfAThirteenGameTipIsListedAndDrawnOnDemand)
{
    // Thirteen three-way games give 3^13 = 1594323 rows, the count expected below.
    evaluationTip(threeWayPlan(13), 4);
    TipRowsView view;
    view.show();
    view.TIPPREIHEN_GridTippreihen_Anzeigen(true);
    const int n = 1594323;
    ASSERT_EQ(view.listedRows(), n);
    EXPECT_EQ(panels::gridTippreihen(view)->gridRowCount(), n);
    // The last line and the first are built when asked for, straight from the row matrix: the
    // grid holds no text of its own for the rows.
    EXPECT_TRUE(panels::gridTippreihen(view)->isVirtual());
    EXPECT_EQ(signsOfLine(view, n, 13), signsOfRow(view.rowAt(n), 13));
    EXPECT_EQ(signsOfLine(view, 1, 13), signsOfRow(view.rowAt(1), 13));
}

TEST(TipRowsView, ABrokenLineIsReportedOnceAndTheViewIsRebuilt)
{
    // 3^4 = 81 lines at first; the plan swapped in later has 3^2 = 9 rows, which is what the
    // rebuilt view must list.
    evaluationTip({"102", "102", "102", "102"}, 3);
    TipRowsView view;
    view.show();
    view.TIPPREIHEN_GridTippreihen_Anzeigen(true);
    ASSERT_EQ(view.listedRows(), 81);
    // The matrix changes under the view: its lines now name rows that no longer exist.
    kvtest::plan({"102", "102"});
    // Has to exist before the first broken read, because that read may open the box it is to
    // answer.
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("BOCK m_TIPPREIHEN_vvPosNr"));
    EXPECT_TRUE(panels::gridTippreihen(view)->cellText(50, evaluation::columns::kTipp1).isEmpty());
    // A second broken line before events run: it must not add another box.
    panels::gridTippreihen(view)->cellText(60, evaluation::columns::kTipp1);
    // Lets queued work run before the boxes and the rebuilt list are counted.
    kvtest::processEvents();
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(view.listedRows(), 9);
    EXPECT_EQ(signsOfLine(view, 9, 2), signsOfRow(view.rowAt(9), 2));
}

namespace {

// Widths in twips of the columns that can stand left of the signs. at() throws for an unknown key,
// so a mistyped name fails the test instead of counting as zero width.
int lookupWidth(const char* key)
{
    const std::map<std::string, int> twips{{"Reihennr", 900}, {"Schein", 800}, {"Tippfeld", 300}, {"ZW0", 75}};
    return twips.at(key);
}

// A view of the played rows in a window with one more control to take the focus; the grid
// `twips` wide.
struct ShownView {
    // Owns the layout, the view and the line edit as their Qt parent. The two raw pointers are
    // therefore not deleted by hand and stay valid as long as this struct lives.
    QWidget window;
    TipRowsView* view;
    QLineEdit* other;

    // Builds, shows and fills in one go, so a test has to set the tip and the globals that shape
    // the columns before it constructs this. The view number is set before the fill for the same
    // reason.
    explicit ShownView(int twips, int iAnsicht = 6)
    {
        auto* box = new QVBoxLayout(&window);
        // Margins would make the grid narrower than the window, and the tests that need an exact
        // grid width would miss it.
        box->setContentsMargins(0, 0, 0, 0);
        view = new TipRowsView(&window);
        other = new QLineEdit(&window);
        box->addWidget(view);
        box->addWidget(other);
        window.resize(widgets::twipsToPixels(twips), 400);
        showWindow(&window);
        view->setView(iAnsicht);
        view->TIPPREIHEN_GridTippreihen_Anzeigen(true);
    }
    widgets::DataGrid* grid() const { return panels::gridTippreihen(*view); }
    // Column numbers count from 1, the width is asked for by an index from 0.
    int width(const widgets::ColumnKey& key) const { return grid()->columnWidth(grid()->columnNumber(key) - 1); }
};

} // namespace

// Builds labels under two vocabularies to show that the wording follows the globals and not the
// letter in the column key: kGT_FOL_A, for instance, must come out as "Grundtipps (G)" once the
// letters are G, A and Ü.
TEST(TipRowColumnLabels, TextsFollowTheDrawSymbolAndTheBaseTipLetters)
{
    struct Vocabulary {
        const char* draw;
        const char* drawsPlural;
        // Index 0 holds the joined form, 1 to 3 the single letters and 4 the V for variants.
        std::array<QString, 5> letters;
    };
    const Vocabulary zero{"0", "Nullen", {"A-B-C", "A", "B", "C", "V"}};
    const Vocabulary cross{"X", "'X-er'", {"G-A-Ü", "G", "A", "Ü", "V"}};
    struct Case {
        const Vocabulary* words;
        widgets::ColumnKey key;
        QString tag, toolTip;
    };
    const QString nl = QStringLiteral("\r\n");
    // The texts must match character by character, line breaks included. The last two keys stand
    // for columns without a label, where both strings have to be empty.
    const Case cases[] = {
        {&zero, evaluation::columns::kTZ_ANZ_0, "Anzahl Unentschieden (Nullen)",
         "Anzeige der Anzahl an Unentschieden (0), die in den gelisteten Tippreihen vorkommen." + nl
             + "Anders ausgedrückt: auf wie viele Unentschiedenn wurden in einer Tippreihe getippt"},
        {&cross, evaluation::columns::kTZ_ANZ_0, "Anzahl Unentschieden ('X-er')",
         "Anzeige der Anzahl an Unentschieden (X), die in den gelisteten Tippreihen vorkommen." + nl
             + "Anders ausgedrückt: auf wie viele Unentschiedenn wurden in einer Tippreihe getippt"},
        {&cross, evaluation::columns::kTZ_FOL_V, "Anzahl Varianten ('X-er' und Zweier) hintereinander",
         "Anzeige der höchsten Folge an Varianten (X und 2), die in den gelisteten Tippreihen vorkommen." + nl
             + "Anders ausgedrückt: wie viele 'X-er' und Zweier kommen in einer Tippreihe maximal hintereinander vor."},
        {&cross, evaluation::columns::kTZ_WECHSEL, "Wechsel der Tippkennzeichen",
         "Anzeige der Anzahl, wie oft das Tippkennzeichen in einer Tippreihe wechselt." + nl
             + "Für jede Tippreihe wird der Verlauf der Wechsel von 1, X,2 im Sprechblasentext angezeigt"},
        {&zero, evaluation::columns::kTZ_FOL_1, "Heimsiege (Einser) hintereinander",
         "Anzeige der höchsten Folge an Einser (1), die in den aufgelisteten Tippreihen vorkommen." + nl
             + "Anders ausgedrückt: wie viele Einser kommen in einer Tippreihe maximal hintereinander vor."},
        {&cross, evaluation::columns::kGT_ANZ_V, "Anzahl GT-Varianten (A und Ü)",
         "Anzeige der höchsten Folge an GT-Varianten (A und Ü), die in den gelisteten Tippreihen vorkommen." + nl
             + "Anders ausgedrückt: wie viele Ausweichtipps und Überraschungen kommen in einer Tippreihe vor."},
        {&zero, evaluation::columns::kGT_FOL_B, "Ausweichtipps (B) hintereinander",
         "Anzeige der höchsten Folge an Ausweichtipps (B), die in den aufgelisteten Tippreihen vorkommen." + nl
             + "Anders ausgedrückt: wie viele Ausweichtipps kommen in einer Tippreihe maximal hintereinander vor." + nl
             + "Der 'Ausweichtipp' (Spalte 'B') ist das zweite Tippkennzeichen im Tipp-Plan und steht für den" + nl
             + "vom Tipper als der als zweitwahrscheinlichst betrachtete Spielausgang."},
        {&cross, evaluation::columns::kGT_FOL_A, "Grundtipps (G) hintereinander",
         "Anzeige der höchsten Folge an Grundtipps (G), die in den aufgelisteten Tippreihen vorkommen." + nl
             + "Anders ausgedrückt: wie viele Grundtipps kommen in einer Tippreihe maximal hintereinander vor." + nl
             + "Der 'Grundtipp' (Spalte 'G') ist das linksstehende Tippkennzeichen im Tipp-Plan und steht für den" + nl
             + "vom Tipper als der am wahrscheinlichsten betrachtete Spielausgang."},
        {&zero, evaluation::columns::kQUOTE1, "1. Rang-Quote",
         "Anzeige der Quote, die diese Tippreihe im 1. Rang theoretisch " + nl
             + "erzielen würde, wenn sie als Gewinnreihe eintreffen würde." + nl
             + "Die Höhe der 1. Rang-Quote hängt von der zugrundeliegenden Prognoseart ab."},
        {&zero, evaluation::columns::kTreffer, "", ""},
        {&zero, widgets::ColumnKey::numbered(u"Tipp", 3), "", ""},
    };
    for (const Case& c : cases) {
        // The vocabulary is written after the reset, so the reset cannot undo it.
        freshState();
        g_WETTART_sTippzeichen = {QString::fromUtf8(c.words->draw), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
        g_TIPPREIHEN_sZeichenNamePlural[0] = QString::fromUtf8(c.words->drawsPlural);
        g_TIPP_sGrundtippZeichen = c.words->letters;
        const evaluation::ColumnLabel label = evaluation::tipRowColumnLabel(c.key);
        EXPECT_EQ(label.tag, c.tag) << c.key.text().toStdString() << " " << c.words->draw;
        EXPECT_EQ(label.toolTip.toStdString(), c.toolTip.toStdString()) << c.key.text().toStdString() << " " << c.words->draw;
    }
}

TEST(TipRowsView, ColumnsCarryLabelHeaderTooltipAndLookOfTheirLayout)
{
    evaluationTip({"102", "102", "102", "102"}, 3);
    // Set before ShownView is built, because its constructor already fills the grid.
    g_WETTART_sTippzeichen[0] = QStringLiteral("X");
    g_TIPP_sGrundtippZeichen = {"G-A-Ü", "G", "A", "Ü", "V"};
    ShownView shown(3675);
    widgets::DataGrid* g = shown.grid();
    // Counts from 1, the model's header sections from 0, hence c - 1 below.
    const int c = g->columnNumber(evaluation::columns::kTZ_ANZ_0);
    EXPECT_EQ(g->columnCaption(evaluation::columns::kTZ_ANZ_0), QStringLiteral("X"));
    EXPECT_EQ(g->columnTag(evaluation::columns::kTZ_ANZ_0), evaluation::tipRowColumnLabel(evaluation::columns::kTZ_ANZ_0).tag);
    EXPECT_EQ(g->model()->headerData(c - 1, Qt::Horizontal, Qt::ToolTipRole).toString(),
              evaluation::tipRowColumnLabel(evaluation::columns::kTZ_ANZ_0).toolTip);
    // The caption is the letter at index 3 of the set, although the key ends in C.
    EXPECT_EQ(g->columnCaption(evaluation::columns::kGT_ANZ_C), QStringLiteral("Ü"));
    EXPECT_TRUE(g->columnTag(evaluation::columns::kTipp1).isEmpty());
    // Four games: the sign columns of games 5 to 15 are shown, white and empty.
    EXPECT_FALSE(g->isColumnHidden(g->columnNumber(testgrid::kTipp5) - 1));
    EXPECT_EQ(g->columnBackColor(testgrid::kTipp5), QColor(Qt::white));
    EXPECT_TRUE(g->cellText(1, testgrid::kTipp5).isEmpty());
    EXPECT_NE(g->columnBackColor(testgrid::kTipp4), QColor(Qt::white));
    EXPECT_EQ(g->columnBackColor(evaluation::columns::kTreffer), QColor(255, 255, 0));
    EXPECT_EQ(shown.width(evaluation::columns::kZW3), widgets::twipsToPixels(50));
    EXPECT_EQ(shown.width(evaluation::columns::kTZ_WECHSEL), widgets::twipsToPixels(420));
    EXPECT_EQ(g->currentRowNumber(), 1);
}

TEST(TipRowsView, SearchRowOnlyInAGridOf5000TwipsOrWider)
{
    evaluationTip({"102", "102", "102", "102"}, 3);
    // Each width is converted by itself, since every column is a whole number of pixels wide;
    // converting the sum could round differently.
    const int signLeft = widgets::twipsToPixels(900) + widgets::twipsToPixels(75); // view 6 without slip printing
    struct Case {
        int twips;
        bool wide;
    };
    // 4995 and 5010 lie close on either side of the limit. At 96 pixels per inch, where 15 twips
    // make a pixel, they are 333 and 334 pixels, so neighbouring widths must give different
    // layouts.
    for (const Case& c : {Case{3675, false}, Case{4995, false}, Case{5010, true}, Case{14830, true}}) {
        ShownView shown(c.twips);
        widgets::DataGrid* g = shown.grid();
        // A grid a few pixels narrower than intended would put the 5010 case on the wrong side of
        // the limit.
        ASSERT_EQ(g->width(), widgets::twipsToPixels(c.twips));
        EXPECT_EQ(shown.view->wideLayout(), c.wide) << c.twips;
        EXPECT_EQ(g->filterVisible(), c.wide) << c.twips;
        EXPECT_EQ(g->noHighlight(), !c.wide) << c.twips;
        // A wide grid opens at its left edge, a narrow one past the row number and the separator,
        // with game 1 at the left.
        EXPECT_EQ(g->scrollLeft(), c.wide ? 0 : signLeft) << c.twips;
        if (c.wide) {
            EXPECT_EQ(g->filterLabel(), QStringLiteral("Suche:"));
            // Typing a sign into game 2's search cell makes the first row with that sign current.
            kvtest::typeText(g->filterEdit(testgrid::kTipp2), QStringLiteral("2"), true, false);
            const int row = g->currentRowNumber();
            ASSERT_GT(row, 1);
            EXPECT_EQ(g->cellText(row, testgrid::kTipp2), QStringLiteral("2"));
            EXPECT_NE(g->cellText(row - 1, testgrid::kTipp2), QStringLiteral("2"));
        }
    }
    // The window resizes the filled grid across the line: the layout follows.
    ShownView shown(3675);
    // Nothing is filled again here: the resize alone has to bring up the search row and scroll to
    // 0, and the way back has to undo both. Events run before each check so that the resize has
    // reached the grid.
    shown.window.resize(widgets::twipsToPixels(14830), 400);
    processEvents();
    EXPECT_TRUE(shown.grid()->filterVisible());
    EXPECT_EQ(shown.grid()->scrollLeft(), 0);
    shown.window.resize(widgets::twipsToPixels(3675), 400);
    processEvents();
    EXPECT_FALSE(shown.grid()->filterVisible());
    EXPECT_EQ(shown.grid()->scrollLeft(), signLeft);
}

TEST(TipRowsView, LosingTheFocusScrollsToTheFirstSignColumn)
{
    struct Case {
        int view;
        bool slipPrinting;
        std::vector<const char*> passed; // columns left of the first sign column
    };
    // Slip printing adds the Schein and Tippfeld columns in view 6 but not in view 0. The offsets
    // are thus 900 + 800 + 300 + 75 = 2075 twips in the first case and 900 + 75 = 975 in the other
    // two.
    const Case cases[] = {
        {6, true, {"Reihennr", "Schein", "Tippfeld", "ZW0"}},
        {6, false, {"Reihennr", "ZW0"}},
        {0, true, {"Reihennr", "ZW0"}},
    };
    for (const Case& c : cases) {
        evaluationTip({"102", "102", "102", "102"}, 3);
        // Belongs between evaluationTip and ShownView: the columns present at the first fill
        // depend on this flag.
        g_WETTART_logTippscheindruck = c.slipPrinting;
        ShownView shown(3675, c.view);
        widgets::DataGrid* g = shown.grid();
        int expected = 0;
        for (const char* key : c.passed)
            expected += widgets::twipsToPixels(lookupWidth(key));
        EXPECT_EQ(g->scrollLeft(), expected) << c.view << c.slipPrinting; // opened there
        // Moves away from the target first; otherwise the last checks would pass without any
        // scrolling.
        g->setScrollLeft(0);
        g->setFocus();
        // The grid must have received the focus before it can lose it, so events run between the
        // two calls.
        processEvents();
        shown.other->setFocus();
        processEvents();
        EXPECT_EQ(g->scrollLeft(), expected) << c.view << c.slipPrinting;
        EXPECT_EQ(g->columnViewportPosition(g->columnNumber(evaluation::columns::kTipp1) - 1), 0);
    }
}

// Uses the search through the cell texts as the reference for the fast one. Each column is
// searched for each text from two starting lines, and both ways have to return the same result,
// also when nothing matches.
TEST(TipRowsView, FastSearchFindsTheLineTheTextSearchFinds)
{
    struct Case {
        int evaluation;
        int rowsPerSlip;
    };
    // Besides plain signs: an empty text, both cases of the cross, numbers of several digits, one
    // too large for 32 bits, a lone minus, a trailing blank and a non-ASCII letter. With such
    // inputs a search by number could part from a comparison of texts.
    const QStringList texts = {"", "1", "2", "x", "X", "0", "3", "12", "21", "9", "1234", "99999999999999999", "a", "-", "1 ", "ü"};
    for (const Case& c : {Case{0, 5}, Case{1, 7}}) {
        // Seven games, three of them open; a cross for the draw; every state code from 0 to 10.
        evaluationTip({"102", "102", "10", "102", "1", "02", "102"}, 2, {"1", "0", "1", "2", "", "", ""});
        g_WETTART_sTippzeichen[0] = QStringLiteral("X");
        // Codes repeat every eleven rows: row 10 gets 10, row 11 gets 0. The plan has 3 x 3 x 2 x
        // 3 x 1 x 2 x 3 = 324 rows, so each code occurs many times.
        for (std::int32_t r = 1; r <= vvTipp.lastRow(); ++r)
            vvTipp.state(r) = std::uint8_t(r % 11);
        ShownView shown(14830, 0);
        shown.view->setEvaluation(c.evaluation);
        shown.view->setRowsPerSlip(c.rowsPerSlip);
        // The constructor filled the grid before the evaluation and the slip size were set; this
        // fill follows them.
        shown.view->TIPPREIHEN_GridTippreihen_Anzeigen(true);
        widgets::DataGrid* g = shown.grid();
        // The second starting line, 17, has to lie inside the list.
        ASSERT_GT(g->gridRowCount(), 20) << c.evaluation;
        // Kept as a copy, because the loop takes the function out of the grid and puts it back.
        const widgets::DataGrid::SearchFunction fast = g->searchFunction();
        ASSERT_TRUE(fast);
        EXPECT_TRUE(fast(evaluation::columns::kTreffer, QStringLiteral("1"), 1, g->gridRowCount()).has_value()); // not left to the texts
        for (int column = 1; column <= evaluation::kTipRowColumns; ++column)
            for (const QString& text : texts)
                for (int from : {1, 17}) {
                    // The same query runs twice, first with the fast function installed, then with
                    // an empty one, which leaves findRow to the texts.
                    g->setSearchFunction(fast);
                    const int found = g->findRow(column, text, from);
                    g->setSearchFunction({});
                    EXPECT_EQ(found, g->findRow(column, text, from))
                        << g->columnKey(column).text().toStdString() << " '" << text.toStdString() << "' from " << from << " evaluation "
                        << c.evaluation;
                }
    }
}

// A measurement, run by hand (--gtest_also_run_disabled_tests): the search row on a 13-game
// tip, a hit near the end and searches without a hit through every line.
TEST(TipRowsSearchTime, DISABLED_HitNearTheEndOfThirteenGames)
{
    evaluationTip(threeWayPlan(13), 4);
    ShownView shown(14830);
    const int n = 1594323;
    ASSERT_EQ(shown.grid()->gridRowCount(), n);
    struct Step {
        widgets::ColumnKey key;
        QString text;
        int line; // expected current line, 0: unchanged
    };
    // The first step hits the last line but one, so nearly the whole list lies before it. The
    // others cannot match: V is not a sign stored in a row, and 13 games cannot give 99 hits, a
    // run of 99 or 99 changes.
    const Step steps[] = {{evaluation::columns::kReihennr, QString::number(n - 1), n - 1},
                          {widgets::ColumnKey::numbered(u"Tipp", 13), QStringLiteral("V"), 0},
                          {evaluation::columns::kTreffer, QStringLiteral("99"), 0},
                          {evaluation::columns::kTZ_FOL_V, QStringLiteral("99"), 0},
                          {evaluation::columns::kGT_WECHSEL, QStringLiteral("99"), 0}};
    for (const Step& s : steps) {
        shown.grid()->setCurrentCell(1, evaluation::columns::kTipp1);
        QLineEdit* edit = shown.grid()->filterEdit(s.key);
        QElapsedTimer t;
        t.start();
        // setText emits textChanged before it returns, so a search run directly from that signal
        // falls inside the measured time. The time is printed, not checked.
        edit->setText(s.text);
        const qint64 ms = t.elapsed();
        EXPECT_EQ(shown.grid()->currentRowNumber(), s.line ? s.line : 1) << s.key.text().toStdString();
        std::printf("search row %s '%s': line %d of %d after %lld ms\n", qPrintable(s.key.text()), qPrintable(s.text),
                    shown.grid()->currentRowNumber(), n, static_cast<long long>(ms));
        // Leaves no text of this step in the search row for the next one.
        edit->clear();
    }
}
