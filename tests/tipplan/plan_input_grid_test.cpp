/*
 * Drives the input grid of the tip plan with made-up keys, clicks and mouse events and compares
 * its cells with the global plan arrays. The fixture prepares the globals before it builds and
 * shows the grid. From there a test either changes the globals and has
 * TIPPPLAN_GridTippplanFürEingabe_Anzeigen show them, or changes cells and has
 * TIPPPLAN_Zelleneingabe_Übernehmen take them into the globals. A counting link records every
 * request to reset the tip, and expected message boxes are answered from a prepared list. The key
 * rules are also checked without a widget, through planKeyEntry.
 */
#include "tips_fixture.h"

#include "core/program_settings_values.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "tipplan/plan_input.h"
#include "tipplan/plan_keys.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_window_link.h"
#include "tipplan/grid_columns.h"
#include "widgets/control_tags.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <memory>

using namespace tipstest;

namespace {

// One key typed into a widget, with its text, as the keyboard gives it.
void typeKey(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // sendEvent delivers at once and straight to w, whether or not it has the focus. The widget
    // must survive the press, since the release goes to it too.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

void typeChar(QWidget* w, char c)
{
    const QChar ch = QLatin1Char(c);
    // Both cases of a letter share one key code, as in 'x' giving Qt::Key_A + 23 = Qt::Key_X; only
    // the text still carries the case that was typed.
    typeKey(w, ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : Qt::Key_0 + (c - '0'), QString(ch));
}

// Stands in for the tip window and keeps the argument of each reset, so a test can tell by the
// size how many changes asked for one.
struct CountingLink : tipplan::TipWindowLink {
    QStringList resets;
    void resetTipFrom(const QString& sTeil) override { resets << sTeil; }
};

class PlanGridTest : public ::testing::Test {
protected:
    // remis is the sign used for a draw, "0" or "X"; the plans and the expected cells of a test
    // must use the same one.
    void open(int n, const char* remis = "0")
    {
        setBetType(n, QString::fromUtf8(remis));
        // The signs sit at 1 to 3, with the slots before and after them empty.
        g_TIPP_sGrundtippZeichen = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString()};
        // Kind 1 leaves the plan open to input; kinds 4 and 5 are refused, as a later test shows.
        g_TIPP_iBasisSystemart = 1;
        TIPPPLAN_Initialisieren();
        TIPPPLAN_Wege_Zählen();
        grid = std::make_unique<tipplan::TipPlanInputGrid>(link);
        grid->resize(500, 600);
        kvtest::showWindow(grid.get());
        // Called after the globals are set up and the widget is shown, so the cells start from the
        // freshly initialised plan.
        grid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
        g = panels::gridTippplanFürEingabe(*grid);
    }
    void start(int row, const widgets::ColumnKey& key) { g->setCurrentCell(row, key); }
    void type(const char* keys)
    {
        // Enter, Tab and Backspace are written as \n, \t and \b, and other characters are typed as
        // they stand. All keys go to the grid itself, not to a cell editor.
        for (const char* k = keys; *k; ++k) {
            if (*k == '\n')
                typeKey(g, Qt::Key_Return, QStringLiteral("\r"));
            else if (*k == '\t')
                typeKey(g, Qt::Key_Tab, QStringLiteral("\t"));
            else if (*k == '\b')
                typeKey(g, Qt::Key_Backspace, QStringLiteral("\b"));
            else
                typeChar(g, *k);
        }
    }
    QString row(int r) const
    {
        // Joins the cells A, B and C; an empty cell keeps its bar, so a bank 2 reads "2||".
        return g->cellText(r, tipplan::columns::kA) + QLatin1Char('|') + g->cellText(r, tipplan::columns::kB) + QLatin1Char('|')
            + g->cellText(r, tipplan::columns::kC);
    }
    QString section(kvtest::TempProgramFolder& folder, const char* name)
    {
        // Starts from an empty settings file, so the text read back holds only what the plan
        // writes and two results can be compared whole.
        folder.writeText(QStringLiteral("TIPPS/DE13/") + QString::fromUtf8(name) + QStringLiteral(".INI"), QString());
        const QString tip = folder.file(QStringLiteral("TIPPS/DE13/") + QString::fromUtf8(name) + QStringLiteral(".TIPP"));
        // The writer gets the path of the tip and puts its text into the .INI beside it. An ASSERT
        // is not possible here, because it needs a function returning void.
        EXPECT_TRUE(TIPPPLAN_Daten_Schreiben(tip));
        return folder.readText(QStringLiteral("TIPPS/DE13/") + QString::fromUtf8(name) + QStringLiteral(".INI"));
    }

    // Declared before the grid, so it is destroyed after the grid that was given it.
    CountingLink link;
    std::unique_ptr<tipplan::TipPlanInputGrid> grid;
    // Points to the inner table that belongs to grid; it is valid only after open().
    widgets::DataGrid* g = nullptr;
};

} // namespace

TEST_F(PlanGridTest, WholePlanTypedByKeyboardGivesTheModelsSection)
{
    kvtest::TempProgramFolder folder(false);
    open(13, "X");
    start(1, tipplan::columns::kA);
    // 1: "1" Enter; 2..8 shortcuts; 9: 2 then x into B, Enter in C; 10: full three-way (jumps on);
    // 11: n 1 then Tab from C; 12: bank draw; 13: 2 1 0 ends the entry.
    type("1\nedabcrz2x\n102n1\tu210");
    // Row 0 means that no cell is being edited: the third sign of game 13 has ended the entry.
    EXPECT_EQ(grid->editRow(), 0);
    // A rank typed into game 3.
    start(3, tipplan::columns::kRF);
    // A rank is typed into a cell editor, unlike the signs, which the grid takes directly. The
    // first character opens the editor and must already stand in it.
    g->setFocus();
    typeChar(g, '1');
    kvtest::processEvents();
    auto* editor = g->findChild<QLineEdit*>();
    // The editor is used right after this, so the test has to stop here when none was opened.
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "1");
    typeKey(editor, Qt::Key_Return, QStringLiteral("\r"));
    for (int i = 0; i < 3; ++i) // the editor commits, then the grid takes the rank
        kvtest::processEvents();
    EXPECT_EQ(g->cellText(3, tipplan::columns::kRF), "1");
    // Game 3 took rank 1, and the others get the free ranks in game order: game 1 the 2, game 2
    // the 3, and from game 4 on each its own number.
    EXPECT_EQ(g->cellText(1, tipplan::columns::kRF), "2");
    EXPECT_EQ(g->cellText(13, tipplan::columns::kRF), "13");
    EXPECT_EQ(g->cellText(5, tipplan::columns::kWege), "Zweiweg");
    // Banks are the games 1, 2, 7, 8 and 12, two-ways 4, 5, 6, 9 and 11, three-ways 3, 10 and 13,
    // which makes 13 together.
    EXPECT_EQ(g_TIPP_iAnzBänke, 5);
    EXPECT_EQ(g_TIPP_iAnzZweiwege, 5);
    EXPECT_EQ(g_TIPP_iAnzDreiwege, 3);
    const QString typed = section(folder, "GETIPPT");

    setPlan({"1", "1", "1X2", "1X", "12", "X2", "X", "2", "2X", "1X2", "X1", "X", "21X"});
    // Only the typed rank is set here, and the section must still equal the one from the keyboard.
    g_TIPPPLAN_sRangfolge[3] = QStringLiteral("1");
    EXPECT_EQ(section(folder, "GESETZT"), typed);
    EXPECT_TRUE(typed.contains(QStringLiteral("Grundtipp=;1;1;1X2;1X;12;X2;X;2;2X;1X2;X1;X;21X;;\r\n")));
    // Moving on with Enter or Tab gave no rows back.
    EXPECT_EQ(link.resets.size(), 19);
}

TEST(PlanKeys, SignRulesShortcutsAndMoves)
{
    // cells and after hold the signs of A, B and C, a blank standing for an empty cell; the
    // columns 3, 4 and 5 are A, B and C. jump tells whether a completed three-way moves on to the
    // next game. A next position of 0, 0 ends the entry, which happens after game 13 even without
    // jump.
    const struct {
        const char* cells; int col; char key; bool jump; int row;
        const char* after; int nextRow; int nextCol; bool changed;
    } cases[] = {
        {"   ", 3, 'x', true, 1, "X  ", 1, 4, true},   // draw keys give the draw symbol
        {"   ", 3, 'n', true, 1, "X  ", 1, 4, true},
        {"X  ", 3, 'x', true, 1, "X  ", 1, 4, false},  // the sign the cell holds moves on
        {"1  ", 3, '1', true, 1, "1  ", 1, 4, false},
        {"   ", 3, '\r', true, 1, "   ", 2, 3, false},  // Enter in an empty A: next game
        {"1  ", 3, '\r', true, 1, "1  ", 1, 4, false},  // in a filled A: B
        {"1X2", 5, '\r', true, 1, "1X2", 2, 3, false},  // in C: next game
        {"1X2", 5, '\r', true, 13, "1X2", 0, 0, false}, // last game: the edit ends
        {"1X2", 3, 'X', true, 1, "X2 ", 1, 4, true},    // the old base sign drops out
        {"1X2", 3, '2', true, 1, "2X ", 1, 4, true},
        {"1  ", 4, '1', true, 1, "1  ", 1, 4, false},   // already in A
        {"1  ", 4, '2', true, 1, "12 ", 1, 5, true},
        {"  2", 5, '1', true, 1, "12 ", 1, 4, true},    // into C with A empty
        {"1X ", 5, '2', true, 1, "1X2", 2, 3, true},
        {"1X ", 5, '2', false, 1, "1X2", 1, 5, true},
        {"1X ", 5, '2', true, 13, "1X2", 0, 0, true},
        {"1X ", 5, '2', false, 13, "1X2", 0, 0, true},
        {"   ", 4, 'd', true, 4, "1X2", 5, 3, true},    // shortcuts fill the row whatever the column
        {"2  ", 5, 'e', true, 4, "1  ", 5, 3, true},
        {"1  ", 3, 'u', true, 4, "X  ", 5, 3, true},
        {"   ", 3, 'g', true, 4, "2  ", 5, 3, true},
        {"   ", 3, 'A', true, 4, "1X ", 5, 3, true},
        {"   ", 3, 'b', true, 4, "12 ", 5, 3, true},
        {"   ", 3, 'c', true, 13, "X2 ", 0, 0, true},
        {"1X2", 3, 'd', true, 4, "1X2", 5, 3, false},   // nothing to change: no reset
        {"1X ", 4, '\b', true, 1, "1  ", 1, 4, true},   // Backspace empties the cell, edit stays
        {"1X ", 4, 'q', true, 1, "1X ", 1, 4, false},   // other keys change nothing
    };
    for (const auto& c : cases) {
        std::array<QString, 3> cells;
        for (int i = 0; i < 3; ++i)
            cells[i] = c.cells[i] == ' ' ? QString() : QString(QLatin1Char(c.cells[i]));
        // The cells are changed in place. Enter and Backspace go in as the codes 13 and 8; the 13
        // after the key is the number of games.
        const auto out = tipplan::planKeyEntry(cells, c.row, c.col, c.key == '\r' ? 13 : c.key == '\b' ? 8 : c.key, 13,
                                               QStringLiteral("X"), c.jump);
        // Turns the cells back into the three-character form of the table, so that a gap shows up
        // as well.
        QString got;
        for (const QString& s : cells)
            got += s.isEmpty() ? QStringLiteral(" ") : s;
        const std::string what = std::string(c.cells) + " col " + std::to_string(c.col) + " key " + c.key;
        // Keys that change nothing, such as 'q', are swallowed too and do not reach the grid's own
        // key handling.
        EXPECT_TRUE(out.handled && out.swallowed) << what;
        EXPECT_EQ(got, QString::fromLatin1(c.after)) << what;
        EXPECT_EQ(out.nextRow, c.nextRow) << what;
        EXPECT_EQ(out.nextCol, c.nextCol) << what;
        EXPECT_EQ(out.cellsChanged, c.changed) << what;
    }
    // The draw symbol "0": "x" enters "0". Escape and other columns pass to the grid.
    std::array<QString, 3> cells;
    tipplan::planKeyEntry(cells, 1, 3, 'x', 13, QStringLiteral("0"), true);
    EXPECT_EQ(cells[0], "0");
    // Code 27 is Escape.
    EXPECT_FALSE(tipplan::planKeyEntry(cells, 1, 3, 27, 13, QStringLiteral("0"), true).handled);
    // Column 8 holds the rank, where a digit is not a sign.
    EXPECT_FALSE(tipplan::planKeyEntry(cells, 1, 8, '1', 13, QStringLiteral("0"), true).handled);
}

TEST_F(PlanGridTest, SignCellsTakenIntoThePlanAndTabWraps)
{
    open(13);
    setPlan({"102", "102"});
    // Both marks sit on the 2, which stays in the plan as the bank; they must go all the same,
    // because the game is no longer a three-way.
    g_TIPPPLAN_sKracher[1] = g_TIPPPLAN_sBomben[1] = QStringLiteral("2");
    g_TIPPPLAN_sKracher[2] = QStringLiteral("0");
    // Brings the plan and the marks into the cells, which the following lines then empty one by
    // one.
    grid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    // A sign in C alone moves to A; clearing B of a three-way leaves a two-way; marks go.
    g->setCellText(1, tipplan::columns::kA, QString());
    g->setCellText(1, tipplan::columns::kB, QString());
    grid->TIPPPLAN_Zelleneingabe_Übernehmen(1, 3);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "2");
    EXPECT_EQ(row(1), "2||");
    EXPECT_TRUE(g_TIPPPLAN_sKracher[1].isEmpty() && g_TIPPPLAN_sBomben[1].isEmpty());
    // Takes the 0 out of 1, 0, 2. The gap is closed, which leaves the two-way 12, and the Kracher
    // on 0 goes with its sign.
    g->setCellText(2, tipplan::columns::kB, QString());
    grid->TIPPPLAN_Zelleneingabe_Übernehmen(2, 4);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "12");
    EXPECT_EQ(g_TIPP_iWegeJeSpiel[2], 2);
    EXPECT_EQ(g->cellText(2, tipplan::columns::kKracher), "");
    EXPECT_EQ(g->cellText(2, tipplan::columns::kWege), "Zweiweg");
    EXPECT_EQ(g->cellText(3, tipplan::columns::kWege), ""); // no entry

    // Tab in C of the last game goes on to A of the first, and Shift+Tab leads the same way back.
    start(13, tipplan::columns::kC);
    typeKey(g, Qt::Key_Tab);
    EXPECT_EQ(g->currentRowNumber(), 1);
    EXPECT_EQ(g->currentColumnKey(), tipplan::columns::kA);
    typeKey(g, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(g->currentRowNumber(), 13);
    EXPECT_EQ(g->currentColumnKey(), tipplan::columns::kC);
    // Taking over cells that were set by the program and moving around ask for no reset.
    EXPECT_TRUE(link.resets.isEmpty());
}

TEST_F(PlanGridTest, RankInputGivesFreeRanksToTheOthers)
{
    open(13);
    // Together with the two lines after the loop this gives the ranks 1, 2, 8, 4, 7, 6, 5, 3, 9 to
    // 13, so each rank occurs once and none equals its game by chance where it matters.
    for (int r = 1; r <= 13; ++r)
        g_TIPPPLAN_sRangfolge[r] = QString::number(r == 5 ? 7 : r == 7 ? 5 : r);
    g_TIPPPLAN_sRangfolge[8] = QStringLiteral("3");
    g_TIPPPLAN_sRangfolge[3] = QStringLiteral("8");
    grid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    // Game 5 gives up rank 7 for rank 3, which game 8 holds. Game 8 therefore gets the 7 that
    // became free, and the other ranks need no change.
    g->setCellText(5, tipplan::columns::kRF, QStringLiteral("3"));
    grid->TIPPPLAN_Zelleneingabe_Übernehmen(5, 8);
    EXPECT_EQ(g->cellText(8, tipplan::columns::kRF), "7");
    EXPECT_EQ(g->cellText(5, tipplan::columns::kRF), "3");
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[5], "3");
    // The entry moves down to the next game and stays in the rank column.
    EXPECT_EQ(grid->editRow(), 6);
    EXPECT_EQ(grid->editColumn(), 8);

    // All empty, 1 typed into game 3: the others get the free ranks in game order.
    g_TIPPPLAN_sRangfolge.fill(QString());
    grid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    g->setCellText(3, tipplan::columns::kRF, QStringLiteral("1"));
    grid->TIPPPLAN_Zelleneingabe_Übernehmen(3, 8);
    EXPECT_EQ(g->cellText(1, tipplan::columns::kRF), "2");
    EXPECT_EQ(g->cellText(2, tipplan::columns::kRF), "3");
    EXPECT_EQ(g->cellText(4, tipplan::columns::kRF), "4");
    EXPECT_EQ(g->cellText(13, tipplan::columns::kRF), "13");
    // A rank outside 1..n is refused.
    g->setCellText(4, tipplan::columns::kRF, QStringLiteral("99"));
    grid->TIPPPLAN_Zelleneingabe_Übernehmen(4, 8);
    // The refused number is not kept anywhere: the plan's rank and the cell are both empty.
    EXPECT_EQ(g_TIPPPLAN_sRangfolge[4], "");
    EXPECT_EQ(g->cellText(4, tipplan::columns::kRF), "");
}

TEST_F(PlanGridTest, HeaderTooltipsAndCaptions)
{
    open(13, "X");
    EXPECT_EQ(g->columnCaption(tipplan::columns::kWege), "B/Z/D");
    // D is the direct swap mode; the caption turns to V when the mode is switched.
    EXPECT_EQ(g->columnCaption(tipplan::columns::kSpielauswahl), "D");
    // The way of a game shows whole in its column.
    QFont bold = g->font();
    // Measured in bold, so the width is held against the wider form of the text.
    bold.setBold(true);
    // columnNumber counts from 1 and columnWidth from 0, hence the - 1.
    EXPECT_GT(g->columnWidth(g->columnNumber(tipplan::columns::kWege) - 1), QFontMetrics(bold).horizontalAdvance(QStringLiteral("Dreiweg")));
    const auto a = grid->TIPPPLAN_Spalteninfo_Anzeigen(3);
    EXPECT_EQ(a.title, "'A' = Wahrscheinlichstes Ergebnis (Grundtipp)");
    EXPECT_EQ(a.text, "Zusatzfunktion beim Klick auf die Spaltenüberschrift 'A':\r\nIn allen 13 Spielen werden Bänke "
                      "eingesetzt, auf Wunsch\r\ngleich an die aktuell eingestellte Prognose angepasst.");
    // Column 2 is the order button. Its help follows the signs in use, so with the draw sign X it
    // speaks of 2X1 and 1X2.
    const auto w = grid->TIPPPLAN_Spalteninfo_Anzeigen(2);
    EXPECT_EQ(w.text.split(QStringLiteral("\r\n")).size(), 20); // 17 lines and three empty ones
    EXPECT_TRUE(w.text.contains(QStringLiteral("- Beim Klick auf den Dreiweg '2X1' wechselt der Dreiweg auf '1X2'")));
    EXPECT_TRUE(w.text.contains(QStringLiteral("- Beim Klick auf die Bank '2' wechselt die Bank auf '1'\r\n\r\n")));
    EXPECT_EQ(grid->TIPPPLAN_Spalteninfo_Anzeigen(9).title, "'D' = Direkt-Tauschmodus");
    // A column without help gives an empty title.
    EXPECT_TRUE(grid->TIPPPLAN_Spalteninfo_Anzeigen(10).title.isEmpty());
}

// The grid tells a double-clicked game to its host, keeps every game in view and ends its
// cell editing when the focus leaves it (not when its own editor takes it).
TEST_F(PlanGridTest, DoubleClickedGameAndLeavingTheGrid)
{
    open(13);
    EXPECT_EQ(widgets::tag(g), "0,Tipp-Plan mit Bänken,Zwei- und Dreiwege in der Grundtipp-Reihenfolge");
    grid->keepAllGamesInView();
    // Room for all 13 rows at their default height, so no game has to be scrolled to.
    EXPECT_GE(g->minimumHeight(), 13 * g->verticalHeader()->defaultSectionSize());

    QList<int> told;
    QObject::connect(grid.get(), &tipplan::TipPlanInputGrid::rowDoubleClicked, [&](int r) { told << r; });
    // The point is in the coordinates of the viewport, which is where the mouse events below are
    // sent.
    const QPoint p = kvtest::cellCentre(g, 4, tipplan::columns::kRF);
    // What the mouse gives for a double-click: press, release, double-click, release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // In a release event the button is named as the cause but no longer counts as held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), QPointF(g->viewport()->mapToGlobal(p)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &e);
    }
    kvtest::processEvents();
    // One signal for the whole sequence, with the game number counted from 1.
    EXPECT_EQ(told, QList<int>{4});

    // Lies inside the plan widget but outside its table, so giving it the focus counts as leaving
    // the table.
    auto* elsewhere = new QLineEdit(grid.get());
    elsewhere->show();
    g->setFocus();
    grid->DoEdit(2, tipplan::kColA);
    kvtest::processEvents();
    // Shows that the editor taking the focus did not end the editing; without an open edit the
    // last check would prove nothing.
    ASSERT_NE(grid->editRow(), 0);
    elsewhere->setFocus();
    kvtest::processEvents();
    EXPECT_EQ(grid->editRow(), 0);
}

TEST_F(PlanGridTest, CellClicksStepWaysOrdersAndMarks)
{
    open(13);
    setPlan({"2", "20", "201", "102", "1"});
    // The Kracher is on the second sign of 102 and the Bombe on the third; the order button is
    // tried on this game further down.
    g_TIPPPLAN_sKracher[4] = QStringLiteral("0");
    g_TIPPPLAN_sBomben[4] = QStringLiteral("2");
    grid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    bool cancel = false;
    // cancel is put back before each click, so a value seen afterwards comes from that click.
    const auto click = [&](int r, int c) {
        cancel = false;
        grid->TIPPPLAN_Zelle_Klick(r, c, cancel);
    };
    // Way kind: bank 2 -> two-way 20 -> three-way 201 -> bank 2 without marks.
    click(1, 1);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "20");
    EXPECT_TRUE(cancel);
    click(1, 1);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "201");
    // Puts a mark on the three-way, so that the step back to a bank has something to clear.
    g_TIPPPLAN_sKracher[1] = QStringLiteral("1");
    click(1, 1);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "2");
    EXPECT_TRUE(g_TIPPPLAN_sKracher[1].isEmpty());
    EXPECT_EQ(g->cellText(1, tipplan::columns::kWege), "Bank");

    // Order button.
    click(1, 2);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "1");
    click(2, 2);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "10");
    click(3, 2);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[3], "102");
    click(4, 2);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[4], "120");
    // The marks keep their place, not their sign. In going from 102 to 120 the second place
    // changes from 0 to 2 and the third from 2 to 0, and Kracher and Bombe change with them.
    EXPECT_EQ(g_TIPPPLAN_sKracher[4], "2");
    EXPECT_EQ(g_TIPPPLAN_sBomben[4], "0");
    EXPECT_EQ(row(4), "1|2|0");

    // Kracher and Bombe cells of the three-way 102.
    setPlan({"102"});
    // Each step builds on the one before. The Kracher takes the 2 and a second click removes it.
    // While the Bombe holds the 2 the Kracher gets the 0 instead, and when the Bombe is clicked
    // away the Kracher moves over to the 2.
    const struct { int col; const char* kracher; const char* bombe; } steps[] = {
        {6, "2", ""}, {6, "", ""}, {7, "", "2"}, {6, "0", "2"}, {7, "2", ""},
    };
    for (const auto& s : steps) {
        click(1, s.col);
        EXPECT_EQ(g_TIPPPLAN_sKracher[1], s.kracher);
        EXPECT_EQ(g_TIPPPLAN_sBomben[1], s.bombe);
    }
    EXPECT_EQ(g->cellText(1, tipplan::columns::kKracher), "2");
    // Three clicks on the way, four on the order and five on the marks, each with one reset.
    EXPECT_EQ(link.resets.size(), 12);

    // Actions that change nothing leave the tip as it was.
    setPlan({"102", "1"});
    // Clears the 12 resets from above, so the check below sees only the clicks that follow.
    link.resets.clear();
    click(2, 6);  // Kracher of a bank
    click(2, 7);
    click(3, 2);  // order of a game without entry
    click(3, 8);  // rank cell
    EXPECT_TRUE(link.resets.isEmpty());
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[3], "");
}

TEST_F(PlanGridTest, RefusedForOwnSystemsAndImportedTips)
{
    kvtest::TempProgramFolder folder;
    open(13);
    setPlan({"1", "10"});
    kvtest::MessageBoxResponder boxes;
    // The boxes belong, in this order, to the click with kind 4, the click with kind 5 and the
    // click on the column head.
    boxes.expect(QStringLiteral("TP-MSG: EIGENSYSTEM-TIPPPLAN"))
        .expect(QStringLiteral("TP-MSG: IMPORTTIP-TIPPPLAN"))
        .expect(QStringLiteral("Funktion hier nicht möglich"));
    bool cancel = false;
    g_TIPP_iBasisSystemart = 4;
    grid->TIPPPLAN_Zelle_Klick(1, 1, cancel);
    g_TIPP_iBasisSystemart = 5;
    // Column 3 is a sign cell, so the refusal covers the signs and not only the buttons of columns
    // 1 and 2.
    grid->TIPPPLAN_Zelle_Klick(1, 3, cancel);
    EXPECT_TRUE(cancel);
    grid->TIPPPLAN_Spaltenkopf_Klick(3);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "1");
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "10");
    EXPECT_TRUE(link.resets.isEmpty());
}

TEST_F(PlanGridTest, HeaderActions)
{
    open(13, "X");
    // Counts the calls of the block range hook, for the check at the end of the test.
    int ranges = 0;
    tipplan::PlanGridHost host;
    host.computeBlockRanges = [&] { ++ranges; };
    host.loadBasis = [] {};
    grid->setHost(host);
    setPlan({"1X2", "2"});
    kvtest::MessageBoxResponder boxes;
    // Cancel changes nothing; No puts the fixed default into every game.
    boxes.expect(QStringLiteral("In alle Spiele Zweiwege einsetzen"), vbCancel)
        .expect(QStringLiteral("In alle Spiele Bänke einsetzen"), vbNo)
        .expect(QStringLiteral("Einsetzen ist nicht möglich"))
        .expect(QStringLiteral("In alle Spiele Dreiwege einsetzen"), vbNo)
        .expect(QStringLiteral("'Kracher' und 'Bomben' einsetzen"), vbYes)
        .expect(QStringLiteral("Kracher und Bomben löschen"), vbNo)
        .expect(QStringLiteral("Tipp-Plan leeren"), vbYes);
    // Columns 3, 4 and 5 fill all games with banks, two-ways or three-ways. Column 4 comes first
    // and is cancelled, so the bank 2 in game 2 must still be there.
    grid->TIPPPLAN_Spaltenkopf_Klick(4);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Bei [Nein] werden überall '1X'-Zweiwege eingetragen.")));
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "2");
    EXPECT_TRUE(link.resets.isEmpty());
    // No puts the bank 1 into every game, the empty ones included, and the old three-way of game 1
    // is gone from the count.
    grid->TIPPPLAN_Spaltenkopf_Klick(3);
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_TIPPPLAN_sGrundtipp[g], "1");
    EXPECT_EQ(g_TIPP_iAnzBänke, 13);
    EXPECT_EQ(g_TIPP_iAnzDreiwege, 0);
    grid->TIPPPLAN_Spaltenkopf_Klick(6); // no three-way, no marks
    grid->TIPPPLAN_Spaltenkopf_Klick(5);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[7], "1X2");
    // Game 2 has "-" as its Kracher, game 3 has "2" in both columns, and the other games have
    // nothing.
    host.prognosisMark = [](int g, const widgets::ColumnKey& key) {
        return g == 2 && key == tipplan::columns::kKracher ? QStringLiteral("-")
            : g == 3 ? QStringLiteral("2") : QString();
    };
    grid->setHost(host);
    grid->TIPPPLAN_Spaltenkopf_Klick(7);
    EXPECT_EQ(g_TIPPPLAN_sKracher[3], "2");
    EXPECT_EQ(g_TIPPPLAN_sBomben[3], "2");
    // The "-" is not taken over as a mark, although game 2 is a three-way by now.
    EXPECT_TRUE(g_TIPPPLAN_sKracher[2].isEmpty());
    grid->TIPPPLAN_Spaltenkopf_Klick(6); // a mark in the plan: only deleting is offered
    EXPECT_EQ(g_TIPPPLAN_sKracher[3], "2");
    grid->TIPPPLAN_Spaltenkopf_Klick(1);
    EXPECT_TRUE(g_TIPPPLAN_sGrundtipp[7].isEmpty());
    // As many calls as there were clicks on a column head, the cancelled and the refused one
    // included.
    EXPECT_EQ(ranges, 7);
}

TEST_F(PlanGridTest, SwappingGames)
{
    open(13);
    setPlan({"1", "2", "0", "10", "102", "12"});
    grid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Tauschmodus ändern"), vbYes)
        .expect(QStringLiteral("Spiele tauschen - Verschiebemodus"), vbYes)
        .expect(QStringLiteral("Tauschmodus ändern"), vbYes)
        .expect(QStringLiteral("Spiele tauschen - Direkttausch"), vbYes);
    // Does what a user's tick does: first the box is checked, then the grid is told about it with
    // the game and column 9.
    const auto tick = [&](int r) {
        g->setCellChecked(r, tipplan::columns::kSpielauswahl, true);
        grid->TIPPPLAN_Spiele_Tauschen(r, 9);
    };
    grid->TIPPPLAN_Spaltenkopf_Klick(9);
    EXPECT_EQ(g->columnCaption(tipplan::columns::kSpielauswahl), "V");
    tick(2);
    // The one box so far is the question about the swap mode.
    EXPECT_EQ(boxes.count(), 1); // one ticked game only waits
    tick(5);
    EXPECT_EQ(boxes.last().text, "Sollen die Tipp-Vorhersagen für die folgenden\r\nbeiden Spiele miteinander vertauscht "
                                 "werden? \r\n\r\nSpiel 2: Bank 2\r\nSpiel 5: Dreiweg 102");
    // In mode V the tip of game 2 moves to place 5 and the games between close up: 2, 0, 10, 102
    // becomes 0, 10, 102, 2. Games 1 and 6 stay as they were.
    for (int g = 1; g <= 6; ++g)
        EXPECT_EQ(g_TIPPPLAN_sGrundtipp[g], QStringList({"1", "0", "10", "102", "2", "12"}).at(g - 1)) << g;
    // The ticks are taken back after the swap, so the next pair starts from none.
    EXPECT_FALSE(g->cellChecked(2, tipplan::columns::kSpielauswahl) || g->cellChecked(5, tipplan::columns::kSpielauswahl));

    grid->TIPPPLAN_Spaltenkopf_Klick(9);
    EXPECT_EQ(g->columnCaption(tipplan::columns::kSpielauswahl), "D");
    // Ticked in the reverse order this time; the question still names the lower game first.
    tick(5);
    tick(2);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Spiel 2: Bank 0\r\nSpiel 5: Bank 2")));
    // In mode D only the two ticked games trade their tips.
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], "2");
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[5], "0");
    // One reset for each swap; switching the mode asks for none.
    EXPECT_EQ(link.resets.size(), 2);
}
