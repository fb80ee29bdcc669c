/*
 * Drives the fixture grid from outside, through key presses, signals and direct calls, and checks
 * what comes back in its cells, colours and columns and in the global game plan. The tests first
 * fill the globals with list(), adjust single games where a case needs it, and then call show(),
 * which builds a grid from them. Edits go through open() and type(), and their results are read
 * both from the grid and from the globals. Game and column numbers count from 1, whereas Qt's
 * model, header and row positions count from 0.
 */
#include "evaluation/tip_fixture_grid.h"

#include "core/bettype_values.h"
#include "core/utilities.h"
#include "evaluation/view_colours.h"
#include "filters/filter_fixture.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/ui_helpers.h"
#include "widgets/twips.h"
#include "evaluation/grid_columns.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <vector>
#include <memory>

using namespace evaluation;

namespace {

// Shared set-up and input helpers. The game plan itself lives in globals, so a test that changes
// it between list() and show() affects the grid built next.
class TipFixtureGridTest : public ::testing::Test {
protected:
    // Resets the state and then writes games 1 to games, so special values for a game must be set
    // after this call. A mainGames smaller than games leaves the rest as super match games: 15 and
    // 13 make games 14 and 15 such rows.
    void list(const QString& code, int games, int mainGames)
    {
        kvtest::freshState();
        g_WETTART_sWettartKZ = code;
        g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = games;
        g_WETTART_iAnzHauptspiele = mainGames;
        g_WETTART_sTippzeichen = {"0", "1", "2", "V"};
        for (int g = 1; g <= games; ++g) {
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
            g_SPIELPLAN_sSpieltag[g] = QStringLiteral("SA");
        }
    }
    // Replaces any earlier grid, which lets a test call it once per case. The default width is too
    // narrow for all columns; a test that needs them unscrolled passes a larger one.
    void show(int widthPixels = 300)
    {
        grid_ = std::make_unique<TipFixtureGrid>();
        grid_->resize(widthPixels, 400);
        kvtest::showWindow(grid_.get());
        grid_->SPIELPLAN_GridSpielplan_Anzeigen();
        kvtest::processEvents();
    }
    widgets::DataGrid* g() const { return panels::gridSpielplan(*grid_); }
    // Finds the open cell editor among the viewport's children, or returns null if no cell is
    // being edited. The visibility check passes over closed editors, which Qt hides first and
    // deletes later.
    QLineEdit* editor() const
    {
        for (QLineEdit* e : g()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // Goes through the current cell because edit() takes a model index; setting the cell by key
    // spares the caller the conversion from game and column.
    void open(int game, const widgets::ColumnKey& key)
    {
        g()->setCurrentCell(game, key);
        g()->edit(g()->currentIndex());
        settle();
    }
    // Two passes: the grid's key handling joins a new editor on the pass after it opened.
    static void settle()
    {
        kvtest::processEvents();
        kvtest::processEvents();
    }
    // Types the characters into the open cell editor, then ends the edit with Enter.
    void type(const QString& keys)
    {
        // Held for the whole entry, so the Enter below goes to the editor that got the characters.
        // If none is open, the assertion leaves only this helper, and the test goes on with a
        // recorded failure.
        QLineEdit* e = editor();
        ASSERT_NE(e, nullptr);
        for (QChar c : keys) {
            // Letters are mapped by their distance from A: 'x' becomes 'X', 23 places on, which
            // gives Qt::Key_X. The text sent along keeps its original case. Other characters than
            // letters, digits, colon and space have no valid mapping here.
            const int code = c.isDigit() ? Qt::Key_0 + c.digitValue() : c == u':' ? Qt::Key_Colon : c == u' ' ? Qt::Key_Space
                                                                                                         : Qt::Key_A + (c.toUpper().unicode() - 'A');
            kvtest::pressKey(e, code, Qt::NoModifier, QString(c));
        }
        kvtest::pressKey(e, Qt::Key_Return);
        settle();
    }
    bool editing() const { return editor() != nullptr; }
    // Walks the header by visual position, so moved columns appear where the user sees them and
    // hidden ones are left out. The 1 is added because columnKey() counts columns from 1, while
    // logicalIndex() starts at 0.
    QStringList visibleOrder() const
    {
        QStringList keys;
        const QHeaderView* h = g()->horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            if (!h->isSectionHidden(h->logicalIndex(v)))
                keys << g()->columnKey(h->logicalIndex(v) + 1).text();
        return keys;
    }

    // Null until show() has run, so g() and the helpers built on it may be called only after that.
    std::unique_ptr<TipFixtureGrid> grid_;
};

// Each case edits a game of its own, so no result carries over from an earlier case. There must
// therefore be no more cases than the 13 games listed.
TEST_F(TipFixtureGridTest, TypedResultsFollowTheMaskAndGiveTheTotoCode)
{
    list(QStringLiteral("DE13"), 13, 13);
    show();
    struct Case {
        widgets::ColumnKey key;
        QString typed, score, totoKZ;
    };
    // The sign follows from the score: more home goals give 1, a draw 0, more away goals 2. So
    // ":3" fills the empty home side with 0, becomes "0:3" and yields 2, while "213" has no place
    // for its third digit and stays "2:1". A sign typed directly leaves the score empty.
    const Case cases[] = {
        {evaluation::columns::kTorErg, "21", "2:1", "1"},
        {evaluation::columns::kTorErg, "2:1", "2:1", "1"},
        {evaluation::columns::kTorErg, "11", "1:1", "0"},
        {evaluation::columns::kTorErg, ":3", "0:3", "2"},
        {evaluation::columns::kTorErg, "213", "2:1", "1"},
        {evaluation::columns::kTorErg, "a1", "1:0", "1"},
        {evaluation::columns::kTorErg, "", "", ""},
        {evaluation::columns::kTotoKZ, "x", "", "0"},
        {evaluation::columns::kTotoKZ, "n", "", "0"},
        {evaluation::columns::kTotoKZ, "21", "", ""}, // longer than its field: refused whole, not cut to "2"
        {evaluation::columns::kTotoKZ, "3", "", ""},
    };
    int game = 0;
    for (const Case& c : cases) {
        ++game;
        open(game, c.key);
        {
            // Has to be in place before type(), since the message box comes up while that call
            // runs. Only "21" in the sign column expects one.
            kvtest::MessageBoxResponder boxes;
            if (c.typed.size() > 1 && c.key == evaluation::columns::kTotoKZ)
                boxes.expect(QStringLiteral("das Feld fasst höchstens 1 Zeichen"));
            type(c.typed);
        }
        const std::string what = c.key.text().toStdString() + " \"" + c.typed.toStdString() + '"';
        // The same result is checked in the cells, through the grid's own accessors and in the
        // globals. No takeover call comes before this, so the edit itself must have written the
        // globals.
        EXPECT_EQ(g()->cellText(game, evaluation::columns::kTorErg), c.score) << what;
        EXPECT_EQ(g()->cellText(game, evaluation::columns::kTotoKZ), c.totoKZ) << what;
        EXPECT_EQ(grid_->resultSign(game), c.totoKZ) << what;
        EXPECT_EQ(grid_->matchDay(game), "SA") << what;
        EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[game], c.score) << what;
        EXPECT_EQ(g_SPIELPLAN_sTotoKZ[game], c.totoKZ) << what;
        // Enter may have opened the next game's cell. Closing that editor keeps editor() from
        // finding it in place of the one the next case opens.
        if (QLineEdit* e = editor())
            kvtest::pressKey(e, Qt::Key_Escape);
        kvtest::processEvents();
    }
}

TEST_F(TipFixtureGridTest, EnterOpensTheSameColumnOfTheNextGame)
{
    struct Case {
        bool rule2;
        int from, next; // 0: the run of entries ends
        widgets::ColumnKey key;
    };
    // Games 5 and 13 are marked as cancelled below. With rule 2 on, Enter in game 4 skips 5 and
    // lands on 6, and Enter in game 12 finds only 13 left and ends the run. With rule 2 off the
    // mark has no effect: 4 leads to 5, and 13 ends the run as the last game.
    for (const Case& c : {Case{true, 4, 6, evaluation::columns::kTorErg}, Case{false, 4, 5, evaluation::columns::kTorErg},
             Case{true, 4, 6, evaluation::columns::kTotoKZ}, Case{true, 12, 0, evaluation::columns::kTorErg},
             Case{false, 13, 0, evaluation::columns::kTotoKZ}}) {
        list(QStringLiteral("DE13"), 13, 13);
        g_SPIELPLAN_sSpieltag[5] = g_SPIELPLAN_sSpieltag[13] = QStringLiteral("XX");
        g_WETTART_logSpielausfall2 = c.rule2;
        show();
        const widgets::ColumnKey& key = c.key;
        open(c.from, key);
        // Both entries lead to sign 1, "10" by way of the score 1:0, so one check serves both
        // columns.
        type(key == evaluation::columns::kTorErg ? QStringLiteral("10") : QStringLiteral("1"));
        EXPECT_EQ(g_SPIELPLAN_sTotoKZ[c.from], "1");
        EXPECT_EQ(editing(), c.next != 0) << c.from << c.rule2;
        if (c.next != 0) {
            EXPECT_EQ(g()->currentRowNumber(), c.next) << c.from << c.rule2;
            EXPECT_EQ(g()->currentColumnKey(), key);
        }
        // One grey for a cancelled game under rule 2, light green otherwise.
        EXPECT_EQ(g()->cellBackColor(5, evaluation::columns::kTorErg), toQColor(c.rule2 ? kActiveBorder : kLightGreen));
        // Game 4 is not cancelled and keeps its colour under either rule, which shows that the
        // grey belongs to the single game.
        EXPECT_EQ(g()->cellBackColor(4, evaluation::columns::kTorErg), toQColor(kLightGreen));
    }
}

TEST_F(TipFixtureGridTest, HandicapDecidesColumnOrderAndTeamWidths)
{
    list(QStringLiteral("DE13"), 13, 13);
    show();
    const QStringList plain{"LandKZ", "Liga", "Heim", "Strich", "Gast", "TorErg", "TotoKZ", "Spieltag", "Spielzeit", "Tendenz"};
    const QStringList withHcp{"LandKZ", "Liga", "Heim", "Strich", "Gast", "TorHCP", "TorErg", "TotoKZ", "Spieltag", "Spielzeit", "Tendenz"};
    struct Case {
        QString handicapOfGame9;
        QStringList order;
        int teamTwips;
    };
    // The teams take their width in twips, narrower with a handicap, yet never less than their
    // headings need in the platform's font.
    int plainWidth[2] = {};
    // A handicap in one game is enough to bring in the TorHCP column for the whole grid. The order
    // of the cases matters: the first records the plain widths that the second is compared with,
    // and the third proves that clearing the handicap restores the plain layout on the same grid.
    for (const Case& c : {Case{"", plain, 1490}, Case{"0:1", withHcp, 1300}, Case{"", plain, 1490}}) {
        g_SPIELPLAN_sTorErgebnisHCP[9] = c.handicapOfGame9;
        grid_->SPIELPLAN_GridSpielplan_Anzeigen();
        EXPECT_EQ(visibleOrder(), c.order);
        for (int t = 0; t < 2; ++t) {
            const int column = g()->columnNumber(t == 0 ? evaluation::columns::kHeim : evaluation::columns::kGast) - 1;
            // The model may give a heading its own font; without one the header's font is what the
            // text is measured in.
            const QVariant font = g()->model()->headerData(column, Qt::Horizontal, Qt::FontRole);
            const int heading = QFontMetrics(font.isValid() ? font.value<QFont>() : g()->horizontalHeader()->font())
                                    .horizontalAdvance(g()->model()->headerData(column, Qt::Horizontal).toString());
            const int width = g()->columnWidth(column);
            EXPECT_GE(width, widgets::twipsToPixels(c.teamTwips)) << t;
            EXPECT_GT(width, heading) << t;
            if (c.teamTwips == 1490)
                plainWidth[t] = width;
            else
                EXPECT_LE(width, plainWidth[t]) << t;
        }
    }
    // Looks of the columns: teams and codes bold, the home team of the narrow grid first.
    EXPECT_TRUE(g()->cellBold(3, evaluation::columns::kHeim));
    EXPECT_FALSE(g()->cellBold(3, evaluation::columns::kGast));
    EXPECT_TRUE(g()->cellBold(3, evaluation::columns::kTotoKZ));
    // At 300 pixels the first column in view is the home team, although LandKZ and Liga stand to
    // its left, so the grid must have scrolled past them.
    EXPECT_EQ(g()->columnAt(0), g()->columnNumber(evaluation::columns::kHeim) - 1);
    const QModelIndex strich = g()->model()->index(0, g()->columnNumber(evaluation::columns::kStrich) - 1);
    EXPECT_EQ(strich.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(panels::LineGrid0(*grid_)->isVisible()); // no super match
}

// Counterpart to the narrow grid: at 800 pixels it must not scroll to the home team, so LandKZ
// remains in view at the left edge.
TEST_F(TipFixtureGridTest, AWideGridStartsAtItsFirstColumn)
{
    list(QStringLiteral("DE13"), 13, 13);
    show(800);
    EXPECT_EQ(g()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g()->columnAt(0), 0);
}

TEST_F(TipFixtureGridTest, SuperMatchRowsAreMarkedAndLabelled)
{
    list(QStringLiteral("DE15"), 15, 13);
    show();
    // The labels replace the names "Gast 14" and "Heim 15" that list() had set, in the globals as
    // well as in the cells. The other team of each row keeps its name, as "Heim 14" shows.
    EXPECT_EQ(g_SPIELPLAN_sGast[14], "<- Anzahl Heimtore");
    EXPECT_EQ(g_SPIELPLAN_sHeim[15], "Anzahl Gasttore ->");
    EXPECT_EQ(g()->cellText(14, evaluation::columns::kGast), "<- Anzahl Heimtore");
    EXPECT_EQ(g()->cellText(15, evaluation::columns::kHeim), "Anzahl Gasttore ->");
    EXPECT_EQ(g()->cellText(14, evaluation::columns::kHeim), "Heim 14");
    const QColor title = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const QColor face = toQColor(kButtonFace);
    // Header sections 13 and 14 belong to games 14 and 15. Section 12 is game 13, the last main
    // game, and must not carry the mark.
    EXPECT_EQ(g()->model()->headerData(13, Qt::Vertical, Qt::BackgroundRole).value<QColor>(), title);
    EXPECT_EQ(g()->model()->headerData(14, Qt::Vertical, Qt::BackgroundRole).value<QColor>(), title);
    EXPECT_NE(g()->model()->headerData(12, Qt::Vertical, Qt::BackgroundRole).value<QColor>(), title);
    EXPECT_EQ(g()->cellBackColor(14, evaluation::columns::kGast), face);
    EXPECT_EQ(g()->cellBackColor(15, evaluation::columns::kHeim), face);
    EXPECT_NE(g()->cellBackColor(14, evaluation::columns::kHeim), face);
    EXPECT_EQ(g()->rowLabel(14), "H");

    // The separator under game 13 stays at its row boundary while the grid scrolls.
    const auto boundary = [this] { return g()->rowViewportPosition(12) + g()->rowHeight(12) - 1; };
    ASSERT_TRUE(panels::LineGrid0(*grid_)->isVisible());
    EXPECT_EQ(panels::LineGrid0(*grid_)->y(), boundary());
    // With less room than its rows (the grid asks for all of them; its frame scrolls instead).
    g()->setMinimumHeight(0);
    // Lets the changed minimum take effect before the resize; the pass after it settles the
    // layout, so that the scroll maximum read next is up to date.
    kvtest::processEvents();
    grid_->resize(300, 160);
    kvtest::processEvents();
    g()->verticalScrollBar()->setValue(g()->verticalScrollBar()->maximum());
    kvtest::processEvents();
    // Guards the last check: if all rows still fitted, nothing would have scrolled and the
    // separator would pass without having moved.
    ASSERT_GT(g()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(panels::LineGrid0(*grid_)->y(), boundary());
}

TEST_F(TipFixtureGridTest, TakingTheGridOverCopiesEveryKeyedField)
{
    list(QStringLiteral("DE13"), 13, 13);
    show();
    // Holds a reference to the global, so the second loop reads what the takeover wrote and not a
    // copy made beforehand.
    struct Field {
        widgets::ColumnKey key;
        QString& field;
    };
    // Two targets are not obvious from the column key: Liga goes to the remarks field, and Tendenz
    // to the prediction globals instead of the game plan.
    const Field fields[] = {
        {evaluation::columns::kLandKZ, g_SPIELPLAN_sLandKZ[7]},
        {evaluation::columns::kFifaKZ, g_SPIELPLAN_sFifaKZ[7]},
        {evaluation::columns::kLiga, g_SPIELPLAN_sBemerkungen[7]},
        {evaluation::columns::kHeim, g_SPIELPLAN_sHeim[7]},
        {evaluation::columns::kGast, g_SPIELPLAN_sGast[7]},
        {evaluation::columns::kSpieldatum, g_SPIELPLAN_sSpieldatum[7]},
        {evaluation::columns::kSpieltag, g_SPIELPLAN_sSpieltag[7]},
        {evaluation::columns::kSpielzeit, g_SPIELPLAN_sSpielzeit[7]},
        {evaluation::columns::kTorErg, g_SPIELPLAN_sTorErgebnis[7]},
        {evaluation::columns::kTotoKZ, g_SPIELPLAN_sTotoKZ[7]},
        {evaluation::columns::kTorHCP, g_SPIELPLAN_sTorErgebnisHCP[7]},
        {evaluation::columns::kTendenz, g_PROGNOSE_sTendenz[7]},
    };
    // The key's name is part of each text, so two columns written to each other's fields would be
    // noticed.
    for (const Field& f : fields)
        g()->setCellText(7, f.key, QStringLiteral("neu ") + f.key.text());
    // The game number is taken from the row label, not from a cell, and may contain letters.
    g()->setRowLabel(7, QStringLiteral("7a"));
    grid_->SPIELPLAN_GridSpielplan_Übernehmen();
    for (const Field& f : fields)
        EXPECT_EQ(f.field, QStringLiteral("neu ") + f.key.text());
    EXPECT_EQ(g_SPIELPLAN_sSpielnummer[7], "7a");
}

} // namespace

TEST_F(TipFixtureGridTest, ADoubleClickOnATeamChoosesTheGame)
{
    list(QStringLiteral("DE13"), 13, 13);
    show();
    struct Case {
        widgets::ColumnKey key;
        bool chooses;
    };
    const Case cases[] = {
        {evaluation::columns::kHeim, true},     {evaluation::columns::kGast, true},    {evaluation::columns::kStrich, true},
        {evaluation::columns::kSpieltag, false}, {evaluation::columns::kTorErg, false}, {evaluation::columns::kTotoKZ, false},
    };
    std::vector<int> chosen; // a QList compares two empty lists through memcmp of null pointers
    QObject::connect(grid_.get(), &TipFixtureGrid::gameDoubleClicked, [&chosen](int game) { chosen.push_back(game); });
    int game = 0;
    for (const Case& c : cases) {
        ++game;
        chosen.clear();
        // Emits the grid's signal directly, so the test covers the choice by column and not the
        // mouse handling. Comparing whole lists also catches a game reported twice.
        emit g()->cellDoubleClicked(game, c.key);
        EXPECT_EQ(chosen, c.chooses ? std::vector<int>{game} : std::vector<int>{}) << c.key.text().toStdString();
    }
}
