// The handicap grid, the prize area, the information message and the pasted pool page of the
// fixture-list window, driven by keys, clicks and menu items.
#include "fixtures/fixtures_fixture.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "fixtures/fixture_file.h"
#include "fixtures/level_hit_classes.h"
#include "fixturewindow/column_delete.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "platform/clipboard.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/secrets.h"
#include "support/fake_keyring.h"
#include "support/ftp_server.h"
#include "support/recorded_printer.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prognosis_grid.h"
#include "predictions/week_derivation.h"
#include "evaluation/odds.h"
#include "tipwindow/odds_level_buttons.h"
#include "support/edit_endings.h"
#include "support/message_box_responder.h"
#include "support/shown_box_responder.h"
#include "support/fixture_window_controls.h"
#include "support/ui_helpers.h"
#include "support/fixture_window_controls.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "widgets/window_opener.h"
#include "fixturewindow/grid_columns.h"
#include "support/program_folder_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>

using namespace kvtest;

namespace {

// Each test stores a list, opens a real frm3SpielPlan on it and drives it with keys, clicks and
// menu items. It then compares up to three places that must agree: the grid cells, the
// g_SPIELPLAN_ and g_PROGNOSE_ globals, and the INI or text files. The list has to be stored
// before the window is shown, because showing the window loads it. Message boxes are answered by a
// responder whose scope marks the steps it covers. Tests leave a changed window by answering its
// save question with No. The helpers here prepare lists, find grids by name and choose menu items
// the way a user does.
class FixtureWindowPanelsTest : public FixtureTest {
protected:
    // A list of event 12/2019 with teams, shown as the current list.
    // A stored list with a stake and winners, which the odds-level computation counts.
    QString storeListWithAStake()
    {
        // Both keys are added to the list that storeList() has just written, so the path stays the
        // same. Counted from zero, field 0 of the winners is empty and fields 1 to 4 hold 1, 10,
        // 100 and 1000. The indices therefore match g_SPIELPLAN_dAnzGewinner, where rank 1 stands
        // at index 1.
        const QString path = storeList();
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Gesamter Spieleinsatz"), QStringLiteral("1000000"), path);
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Anzahl Gewinner"), QStringLiteral(";1;10;100;1000;;;"), path);
        return path;
    }
    // Returns the path of the written file. Tests keep it for two purposes: to put further keys
    // into the file before a window reads it, and to read back afterwards what a save did or did
    // not write.
    QString storeList() { return storePairedList(); }
    // Pastes the text and chooses the tendency head's item; every question gets `answer`.
    static void pasteAndChoose(frm3SpielPlan& w, const QString& text, int item, int answer = vbYes)
    {
        // The import behind the menu item takes its input from the clipboard, so the text has to
        // be there before the item is chosen. The responder lives until the function returns and
        // chooseItem waits for the menu to close, so the questions of the import still meet
        // `answer`.
        platform::setClipboardText(text);
        MessageBoxResponder boxes;
        boxes.relaxed().allowAny(answer);
        chooseItem(fixturecontrols::cmdTendenzHead(w), item);
    }
    static widgets::DataGrid* grid(QWidget* w, const char* name) { return control<widgets::DataGrid>(w, QString::fromLatin1(name)); }
    // Opens the menu of a drop-down button by its arrow and picks one item. It returns after the
    // menu has closed and the pending events have run, so callers can check the result at once. An
    // ASSERT in a helper ends the helper and not the test that called it: with a disabled item
    // nothing is chosen and the caller's own checks fail next.
    static void chooseItem(widgets::DropDownButton* b, int item)
    {
        ASSERT_TRUE(b->item(item)->isEnabled());
        // The choice is set up before the click that opens the menu, so it is already waiting when
        // the menu appears.
        chooseWhenShown(b->dropDownMenu(), b->item(item));
        // The arrow is a separate target. A click on the button itself can run a command directly,
        // as the tests do with cmdSpielplanspeichern, and would then open no menu.
        clickAt(b, b->arrowPoint());
        // The item is chosen once the menu shows; its command runs after the menu closed.
        waitUntil([b] { return !b->dropDownMenu()->isVisible(); });
        processEvents();
    }
};

TEST_F(FixtureWindowPanelsTest, HandicapsTypedSignsFollowAndCancelledGamesArePassed)
{
    storeList();
    // The flag is rule 2 of the comments below, under which a cancelled game takes no entries. It
    // is a global that does not belong to the window, so it is set before the window is built and
    // put back at the end of the test.
    g_WETTART_logSpielausfall2 = true;
    frm3SpielPlan w;
    showWindow(&w);
    widgets::DataGrid* h = grid(&w, "gridHandicap");
    ASSERT_NE(h, nullptr);
    {
        // No box is expected in this block, so every correction in it has to happen silently; an
        // unexpected message would fail the test.
        MessageBoxResponder boxes;
        // A half-typed handicap is completed with a zero on the side left out: "1:" becomes 1:0
        // and ":2" further down becomes 0:2. The sign then follows from the completed figures, 1
        // for a home lead and 2 for an away lead. Cell and list are checked separately because
        // both have to receive the completed value, not the typed one.
        typeIntoCell(h, 1, fixturewindow::columns::kTorErg, QStringLiteral("1:"));
        EXPECT_EQ(h->cellText(1, fixturewindow::columns::kTorErg), u"1:0");
        EXPECT_EQ(h->cellText(1, fixturewindow::columns::kTotoKZ), u"1");
        EXPECT_EQ(g_SPIELPLAN_sTorErgebnisHCP[1], u"1:0");
        EXPECT_EQ(g_SPIELPLAN_sTotoKZHCP[1], u"1");
        // Enter went on to the same column of game 2.
        EXPECT_EQ(h->currentRowNumber(), 2);
        typeIntoCell(h, 2, fixturewindow::columns::kTorErg, QStringLiteral(":2"));
        EXPECT_EQ(h->cellText(2, fixturewindow::columns::kTorErg), u"0:2");
        EXPECT_EQ(h->cellText(2, fixturewindow::columns::kTotoKZ), u"2");
        // An "x" in the sign column is the draw symbol; it contradicts 1:0, which goes.
        typeIntoCell(h, 1, fixturewindow::columns::kTotoKZ, QStringLiteral("x"));
        EXPECT_EQ(h->cellText(1, fixturewindow::columns::kTotoKZ), u"0");
        EXPECT_EQ(h->cellText(1, fixturewindow::columns::kTorErg), QString());
        EXPECT_EQ(g_SPIELPLAN_sTorErgebnisHCP[1], QString());
        // 0:0 empties the handicap silently and keeps the sign.
        typeIntoCell(h, 2, fixturewindow::columns::kTorErg, QStringLiteral("0:0"));
        EXPECT_EQ(h->cellText(2, fixturewindow::columns::kTorErg), QString());
        EXPECT_EQ(h->cellText(2, fixturewindow::columns::kTotoKZ), u"2");
    }
    {
        MessageBoxResponder boxes;
        // Equal figures give neither side an advantage. 0:0 is read as "no handicap" and silently
        // emptied above, while 1:1 is refused with this message; in both cases the cell ends up
        // empty.
        boxes.expect(QStringLiteral("Ungültiges Handicap"));
        typeIntoCell(h, 5, fixturewindow::columns::kTorErg, QStringLiteral("1:1"));
        EXPECT_EQ(h->cellText(5, fixturewindow::columns::kTorErg), QString());
    }
    {   // A game cancelled under rule 2 cannot be edited and is passed by Enter and Tab.
        MessageBoxResponder boxes;
        // The mark goes straight into the list while the window is already open. The grid
        // therefore has to look at the list when it moves or opens a cell, not at something it
        // noted when it was shown. Enter in row 6 would normally lead to row 7; with the mark
        // there it lands on row 8.
        g_SPIELPLAN_sSpieltag[7] = QStringLiteral("XX");
        typeIntoCell(h, 6, fixturewindow::columns::kTorErg, QStringLiteral("2:"));
        EXPECT_EQ(h->currentRowNumber(), 8);
        clickCell(h, 7, fixturewindow::columns::kTorErg);
        // A cell editor is a QLineEdit below the viewport of the grid, so finding none proves that
        // the click on the cancelled game opened nothing.
        EXPECT_EQ(h->viewport()->findChildren<QLineEdit*>().size(), 0);
    }
    {   // Tab from the sign of the last game goes to the first percentage cell.
        MessageBoxResponder boxes;
        clickCell(h, 13, fixturewindow::columns::kTotoKZ);
        pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        processEvents();
        EXPECT_TRUE(frameProzente(w)->percentGrid()->hasFocus());
        EXPECT_EQ(frameProzente(w)->percentGrid()->currentRowNumber(), 1);
    }
    g_WETTART_logSpielausfall2 = false;
    w.hide();
}

TEST_F(FixtureWindowPanelsTest, InformationMessageFromTheSaveMenuIsStoredOnYes)
{
    const QString path = storeList();
    frm3SpielPlan w;
    showWindow(&w);
    widgets::DataGrid* h = grid(&w, "gridHandicap");
    widgets::DataGrid* odds = frameProzente(w)->oddsGrid();
    {
        MessageBoxResponder boxes;
        typeIntoCell(h, 4, fixturewindow::columns::kTorErg, QStringLiteral(":1"));
        // Twelve of the thirteen games get odds. Game 13 is left out so that the message has
        // exactly one game without a bookmaker's prognosis and must use its singular sentence. The
        // single handicap typed above does the same for the title.
        for (int g = 1; g <= 12; ++g)
            typeIntoCell(odds, g, fixturewindow::columns::kQUO1, QStringLiteral("210"));
    }
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("HINWEIS: Ein Spiel mit Handicap-Vorgabe!"), vbYes);
        chooseItem(fixturecontrols::cmdSpielplanspeichern(w), 3);
        EXPECT_EQ(boxes.count(), 1);
    }
    // Yes must put the message into the list's globals and into the file at once. The file is
    // compared with the globals, not with literals, so that the two cannot drift apart unnoticed.
    EXPECT_EQ(g_SPIELPLAN_sInfoTitel, u"HINWEIS: Ein Spiel mit Handicap-Vorgabe!");
    EXPECT_TRUE(g_SPIELPLAN_sInfoText.contains(QStringLiteral("Spiel  4: Heim 4 - Gast 4  (Handicap 0:1)")));
    EXPECT_TRUE(g_SPIELPLAN_sInfoText.endsWith(QStringLiteral("Für ein Spiel ist noch keine Buchmacherprognose bekannt!")));
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), QString(), path), g_SPIELPLAN_sInfoTitel);
    EXPECT_EQ(INI_FUNC_sGetStringLang(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Text"), QString(), path), g_SPIELPLAN_sInfoText);
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

// What a person typing into the window's boxes and editors meets.
QLineEdit* openEditor(widgets::DataGrid* g) { return qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex())); }
bool hasLetter(const QString& s) { return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); }); }
// Hides the window and answers its save question with No, which drops the changes. Cancel would
// not do here, since it keeps the window open. The window is hidden and not closed, so the object
// still exists and its owner can delete it afterwards.
void closeUnsaved(frm3SpielPlan& w)
{
    MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    w.hide();
}

// The window in front with the keyboard, so that a click into a grid gives it the focus.
void activate(QWidget* w)
{
    // activateWindow() is a request that the window system may ignore, for instance on a platform
    // without a window manager. The window is then made active directly. Without an active window
    // a clicked grid gets no keyboard focus, and everything that reacts to entering the grid would
    // stay untested.
    w->activateWindow();
    processEvents();
    if (!w->isActiveWindow())
        QApplication::setActiveWindow(w);
    processEvents();
}

// Escape with a changed prognosis choice asks the save question; "Abbrechen" keeps the window.
TEST_F(FixtureWindowPanelsTest, EscapeAfterAChangedPrognosisChoiceAsksFirst)
{
    storeList();
    QPointer<frm3SpielPlan> w = new frm3SpielPlan;
    // Escape closes this window and the test shows the same object again. With the attribute set,
    // the first close would delete it. Because it is switched off, the test has to delete the
    // window itself at the end.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    showWindow(w);
    {
        MessageBoxResponder none; // nothing changed: Escape closes without a question
        pressKey(optPrognoseArt(*w, 0), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(none.count(), 0);
    }
    showWindow(w);
    // Option 3 is taken if option 2 is already checked, otherwise option 2. The click is therefore
    // a real change whatever option the window opened with; clicking the checked one would change
    // nothing and raise no question.
    QRadioButton* choice = optPrognoseArt(*w, optPrognoseArt(*w, 2)->isChecked() ? 3 : 2);
    click(choice);
    ASSERT_TRUE(choice->isChecked());
    {
        MessageBoxResponder boxes;
        // The same Escape is pressed twice with different answers. Cancel must leave both the
        // window and the new choice as they are; No, in the next block, lets the window go without
        // saving.
        boxes.expect(QStringLiteral("Der Spielplan bzw. die Prognose wurde geändert."), vbCancel);
        pressKey(choice, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(choice->isChecked());
    }
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Der Spielplan bzw. die Prognose wurde geändert."), vbNo);
        pressKey(choice, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    }
    delete w.data();
}

// The prognosis chosen for a list is stored with it: the save writes it, closing asks nothing
// more, and the list opens on it again.
TEST_F(FixtureWindowPanelsTest, APrognosisChosenForTheListIsSavedAndShownAgain)
{
    const QString path = storeList();
    // Sets the user's preferred option to 0, so that a list without a stored choice opens on
    // option 0. The later click on option 3 is then sure to be a change that has to be saved.
    g_USER_iBevorzugtePrognoseart = 0;
    const auto stored = [&path](const char* k) { return INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QString::fromLatin1(k), QString(), path); };
    QPointer<frm3SpielPlan> w = new frm3SpielPlan;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    showWindow(w);
    ASSERT_TRUE(optPrognoseArt(*w, 0)->isChecked());
    click(optPrognoseArt(*w, 3)); // type A's odds
    EXPECT_TRUE(optPrognoseArt(*w, 3)->isChecked());
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Der Spielplan bzw. die Prognose wurde geändert."), vbYes)
            .expect(QStringLiteral("Der Spielplan ist gespeichert"), vbOK);
        // The menu action is triggered directly, without opening the menu, since this test is
        // about what the save writes. The save first asks about the changes and then confirms,
        // hence two boxes in this order.
        fixturecontrols::cmdSpielplanspeichern(*w)->item(1)->trigger();
        EXPECT_EQ(boxes.count(), 2);
    }
    // One choice is stored as three keys that belong together: option 3, table 1 and element 7.
    // The tests below write the same three values to start from a list that already has option 3
    // chosen.
    EXPECT_EQ(stored("Prognose Option Nummer"), u"3");
    EXPECT_EQ(stored("Prognose Tabelle Nummer"), u"1");
    EXPECT_EQ(stored("Prognose Tabelle Element"), u"7");
    {
        MessageBoxResponder none;
        pressKey(optPrognoseArt(*w, 3), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(none.count(), 0);
    }
    delete w.data();

    // A second window object has fresh radio buttons, so option 3 being checked here shows that
    // opening the list restored the choice and that it was not left over in the widgets of the
    // first window.
    frm3SpielPlan again;
    showWindow(&again);
    EXPECT_TRUE(optPrognoseArt(again, 3)->isChecked());
    EXPECT_EQ(g_PROGNOSE_iPrognTab, 1);
    closeUnsaved(again);
}

// A stored prognosis survives every menu of the prediction inputs opened through its popup
// and escaped: the option stays, closing asks nothing, the file keeps it. A reset item chosen
// shows the table it works on first.
TEST_F(FixtureWindowPanelsTest, AMenuOpenedAndEscapedKeepsTheStoredPrognosis)
{
    const QString path = storeList();
    g_USER_iBevorzugtePrognoseart = 0;
    // Seeds the file with the three keys that a save of option 3 writes, before the window exists.
    // The preferred option is 0, so the check for option 3 after opening also proves that the
    // stored choice goes before the preference.
    for (const auto& [key, value] : {std::pair{"Prognose Option Nummer", "3"}, {"Prognose Tabelle Nummer", "1"}, {"Prognose Tabelle Element", "7"}})
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QString::fromLatin1(key), QString::fromLatin1(value), path);
    QPointer<frm3SpielPlan> w = new frm3SpielPlan;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    showWindow(w);
    ASSERT_TRUE(optPrognoseArt(*w, 3)->isChecked());
    predictions::PredictionInputGrids* inputs = frameProzente(*w);
    // Gives the place to click for the header section with index 1, the second one counted from
    // zero. The horizontal centre is the left edge of the section plus half its width: an edge at
    // 30 and a width of 40 give 50. The header's viewport is returned with the point, because that
    // widget receives the mouse events and the coordinates belong to it.
    const auto headCentre = [](widgets::DataGrid* g) {
        QHeaderView* h = g->horizontalHeader();
        return std::pair{h->viewport(), QPoint(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2)};
    };
    // Each entry pairs a label for the failure trace with an action that opens one menu. The
    // actions are closures of different types, so std::function lets them share one table. They
    // capture by reference, so the window and its input grids must outlive the loop.
    const struct {
        const char* opener;
        std::function<void()> open;
    } openers[] = {
        {"Zurücksetzen ...", [&] { click(w, QStringLiteral("cmdProzentHead_1")); }},
        {"percent head", [&] { const auto [v, at] = headCentre(inputs->percentGrid()); clickAt(v, at); }},
        {"odds head", [&] { const auto [v, at] = headCentre(inputs->oddsGrid()); clickAt(v, at); }},
        {"% ...", [&] { click(w, QStringLiteral("cmdProzentToQuotex")); }},
        {"Quoten ...", [&] { click(w, QStringLiteral("cmdQuotexToProzent")); }},
        {"Grenzw.", [&] { auto* b = control<widgets::DropDownButton>(w, QStringLiteral("cmdGrenzwerte_1")); clickAt(b, b->arrowPoint()); }},
        {"Grenzwerte", [&] { auto* b = control<widgets::DropDownButton>(w, QStringLiteral("cmdGrenzwerte_2")); clickAt(b, b->arrowPoint()); }},
        {"Grenzw. Krach/Bomben", [&] { auto* b = control<widgets::DropDownButton>(w, QStringLiteral("cmdGrenzwerte_3")); clickAt(b, b->arrowPoint()); }},
    };
    for (const auto& o : openers) {
        SCOPED_TRACE(o.opener);
        MessageBoxResponder none;
        o.open();
        processEvents();
        // The popup is looked up through the application and not through its button, so one check
        // serves header clicks, plain buttons and drop-down arrows alike. Without an open menu the
        // Escape below would have no target, hence the ASSERT.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        pressKey(menu, Qt::Key_Escape);
        processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // Checked after each menu, not once at the end, so that the trace names the opener that
        // changed the option. A later opener could otherwise hide the change by switching back.
        EXPECT_TRUE(optPrognoseArt(*w, 3)->isChecked());
        EXPECT_EQ(none.count(), 0);
    }
    {
        MessageBoxResponder none; // nothing changed: Escape closes without a question
        pressKey(optPrognoseArt(*w, 3), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(none.count(), 0);
    }
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognose Option Nummer"), QString(), path), u"3");
    // A reset chosen (and answered No) shows the percentages it works on.
    showWindow(w);
    ASSERT_TRUE(optPrognoseArt(*w, 3)->isChecked());
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("34%-33%-33% zurückgesetzt werden?"), vbNo);
        click(w, QStringLiteral("cmdProzentHead_1"));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The first action is clicked at its drawn position, so the choice goes through the menu's
        // own mouse handling. The question is answered with No and nothing is reset, yet the
        // option moves from 3 to 2: the table the question is about is shown before the question
        // is decided.
        clickAt(menu, menu->actionGeometry(menu->actions().value(0)).center());
        processEvents();
    }
    EXPECT_TRUE(optPrognoseArt(*w, 2)->isChecked());
    closeUnsaved(*w);
    delete w.data();
}

// Entering an input grid shows the prognosis it feeds. Closing then names what changed; a
// changed choice alone defaults to keeping the stored one, so a reflex Return writes nothing.
TEST_F(FixtureWindowPanelsTest, EnteringAnInputGridShowsItsPrognosisAndTheCloseQuestionNamesTheChange)
{
    const QString path = storeList();
    g_USER_iBevorzugtePrognoseart = 0;
    for (const auto& [key, value] : {std::pair{"Prognose Option Nummer", "3"}, {"Prognose Tabelle Nummer", "1"}, {"Prognose Tabelle Element", "7"}})
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QString::fromLatin1(key), QString::fromLatin1(value), path);
    const auto stored = [&path] { return INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognose Option Nummer"), QString(), path); };
    QPointer<frm3SpielPlan> w = new frm3SpielPlan;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    showWindow(w);
    // The option follows the focus entering a grid, so the window must be active before the first
    // click.
    activate(w);
    predictions::PredictionInputGrids* inputs = frameProzente(*w);
    pickTabOf(inputs);
    // The captions are read from the buttons and reused below to build the expected text. The test
    // then compares the question with what the user sees on the buttons and does not repeat the
    // wording.
    const QString quo = optPrognoseArt(*w, 3)->text(), prz = optPrognoseArt(*w, 2)->text();
    ASSERT_TRUE(quo.endsWith(QStringLiteral(" Quo")));
    // The order of the rows matters. The list opens on option 3, so the grids are entered as
    // tendency (1), odds (3) and percentages (2). Each click must then switch to another option,
    // and no row can pass because the right one was checked already.
    const struct {
        widgets::DataGrid* grid;
        widgets::ColumnKey cell;
        int option;
    } entered[] = {{inputs->tendencyGrid(), fixturewindow::columns::kTDZ1, 1},
                   {inputs->oddsGrid(), fixturewindow::columns::kQUO1, 3},
                   {inputs->percentGrid(), fixturewindow::columns::kPRZ1, 2}};
    for (const auto& e : entered) {
        SCOPED_TRACE(e.option);
        QTest::mouseClick(e.grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(e.grid, 2, e.cell));
        processEvents();
        EXPECT_TRUE(optPrognoseArt(*w, e.option)->isChecked());
    }
    // A box over the grid gives the focus back to it: no entry, the option chosen stays.
    const auto chooseOdds = [&] {
        // A radio button reacts to clicks on its indicator and text, and the centre of a wide one
        // can lie beside both. The click is therefore placed 8 pixels from the left edge at half
        // height.
        QTest::mouseClick(optPrognoseArt(*w, 3), Qt::LeftButton, Qt::NoModifier, QPoint(8, optPrognoseArt(*w, 3)->height() / 2));
        processEvents();
        ASSERT_TRUE(optPrognoseArt(*w, 3)->isChecked());
    };
    chooseOdds();
    // Qt gives this focus reason when a window becomes active again, for instance after a box over
    // it has closed. The grid has to tell it apart from a user entering it; otherwise each closed
    // message would switch the prognosis from 3 to 2.
    inputs->percentGrid()->setFocus(Qt::ActiveWindowFocusReason);
    processEvents();
    EXPECT_TRUE(optPrognoseArt(*w, 3)->isChecked());
    chooseOdds();
    QTest::mouseClick(inputs->percentGrid()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(inputs->percentGrid(), 1, fixturewindow::columns::kPRZ1));
    processEvents();
    ASSERT_TRUE(optPrognoseArt(*w, 2)->isChecked());
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbNo);
        pressKey(optPrognoseArt(*w, 2), Qt::Key_Escape);
        ASSERT_EQ(boxes.count(), 1);
        const RecordedBox& box = boxes.last();
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Der Spielplan bzw. die Prognose wurde geändert.\r\n"))) << box.text.toStdString();
        // The change is written as old caption, arrow, new caption. No value was typed in this
        // round, so the part that begins with "Geändert:" must be missing; the typed value further
        // down reverses both checks.
        EXPECT_TRUE(box.text.contains(QStringLiteral("Gewählte Prognose: '") + quo + QStringLiteral("' --> '") + prz + u'\''))
            << box.text.toStdString();
        EXPECT_FALSE(box.text.contains(QStringLiteral("Geändert:"))) << box.text.toStdString();
        EXPECT_EQ(widgets::defaultButtonOf(box.buttons), vbNo);
    }
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stored(), u"3");
    // A typed value is named too, and then the default saves.
    delete w.data();
    // A new window is opened because the old one still had option 2 checked. After the answer No
    // the file still holds option 3, and the second round has to start from that stored state.
    w = new frm3SpielPlan;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    showWindow(w);
    activate(w);
    // The grids belong to the window that was just deleted, so the pointer must be fetched again
    // from the new one.
    inputs = frameProzente(*w);
    pickTabOf(inputs);
    ASSERT_TRUE(optPrognoseArt(*w, 3)->isChecked());
    // Option 3 is already chosen and the value goes into the odds grid that feeds it. The value is
    // thus the sole change and the question may not mention a changed choice.
    typeIntoCell(inputs->oddsGrid(), 1, fixturewindow::columns::kQUO1, QStringLiteral("2,50"));
    {
        MessageBoxResponder boxes;
        // Cancel keeps the window open, so the text and the default button can be checked without
        // anything being written. The window is closed unsaved afterwards.
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbCancel);
        pressKey(optPrognoseArt(*w, 3), Qt::Key_Escape);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Geändert: Prognosewerte"))) << boxes.last().text.toStdString();
        EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("Gewählte Prognose")));
        EXPECT_EQ(widgets::defaultButtonOf(boxes.last().buttons), vbYes);
    }
    EXPECT_TRUE(w->isVisible());
    closeUnsaved(*w);
    delete w.data();
}

// Letters typed into the stake, the winners, a kick-off date or time are not taken; an
// impossible date or time is refused with a message and never stored or handed on.
TEST_F(FixtureWindowPanelsTest, NumberFieldsTakeNoLetters)
{
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    // Each box gets letters first and then a valid number, so that a box that simply refuses all
    // keys would fail as well. The numbers use the German form, with a comma for decimals and a
    // point for thousands, and must stand in the box exactly as typed.
    const struct {
        const char* box;
        const char* letters;
        const char* number;
    } boxes[] = {{"txtEinsatzJeTipp", "abc", "0,75"}, {"txtAnzGew_1", "drei", "3"}, {"txtEinsGesamt", "viel", "1.000,00"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        auto* box = control<widgets::TextBox>(&w, QString::fromLatin1(b.box));
        ASSERT_NE(box, nullptr);
        focusIn(box);
        box->selectAll();
        typeKeys(box, QString::fromLatin1(b.letters));
        EXPECT_FALSE(hasLetter(box->text())) << box->text().toStdString();
        box->selectAll();
        typeKeys(box, QString::fromUtf8(b.number));
        EXPECT_EQ(box->text(), QString::fromUtf8(b.number));
    }
    // Moves the focus out of the last box, so that every box has been left and its value handed
    // over before the list is read.
    focusIn(gridSpielplanSP(w));
    EXPECT_EQ(g_SPIELPLAN_dAnzGewinner[1], 3.0);

    auto* k = gridAnpfiffzeiten(w);
    MessageBoxResponder shown;
    clickCell(k, 1, fixturewindow::columns::kSpielzeit); // the first click opens the date column
    clickCell(k, 1, fixturewindow::columns::kSpieldatum);
    // The rows follow the way Tab goes through the grid: from the date to the time of the same
    // game, then to the next row. Each pass starts where the one before ended, which is why the
    // current column is asserted first.
    const struct {
        const widgets::ColumnKey* key;
        const char* letters;
        const char* impossible;
        const char* title;
        const char* good;
    } cells[] = {{&fixturewindow::columns::kSpieldatum, "ab", "31.02.2019", "Ungültiges Datum", "23.03.2019"},
                 {&fixturewindow::columns::kSpielzeit, "xx", "25:99", "Ungültige Uhrzeit", "15:30"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.title);
        ASSERT_EQ(k->currentColumnKey(), *c.key);
        QLineEdit* e = openEditor(k);
        ASSERT_NE(e, nullptr);
        // The old text is kept because a refused entry must bring back exactly what the cell held,
        // which may be empty, and not some default.
        const QString before = k->cellText(1, *c.key);
        e->selectAll();
        typeKeys(e, QString::fromLatin1(c.letters));
        EXPECT_FALSE(hasLetter(e->text()));
        e->selectAll();
        typeKeys(e, QString::fromLatin1(c.impossible));
        shown.expect(QString::fromUtf8(c.title));
        pressKey(e, Qt::Key_Tab);
        processEvents();
        EXPECT_EQ(k->cellText(1, *c.key), before);
        EXPECT_EQ(k->currentColumnKey(), *c.key); // the cell is open again for the correction
        // The editor is looked up again after the refusal. The earlier pointer belongs to the edit
        // that just ended and may no longer be the widget that is open.
        e = openEditor(k);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        typeKeys(e, QString::fromLatin1(c.good));
        pressKey(e, Qt::Key_Tab);
        processEvents();
        EXPECT_EQ(k->cellText(1, *c.key), QString::fromLatin1(c.good));
    }
    // The next row takes the kick-off of the game above.
    EXPECT_EQ(k->currentRowNumber(), 2);
    EXPECT_EQ(k->cellText(2, fixturewindow::columns::kSpieldatum), u"23.03.2019");
    EXPECT_EQ(k->cellText(2, fixturewindow::columns::kSpielzeit), u"15:30");
    shown.allowAny(vbNo);
    w.hide();
}

// A kick-off date or time left by a click elsewhere is checked like one left by Tab: the
// refusal names the game, the cell and the list keep what they held while the refused text
// stays in its editor until Escape takes it back, and leaving the window afterwards meets no
// damaged date.
TEST_F(FixtureWindowPanelsTest, AKickOffLeftByAClickIsCheckedAndTheRefusalNamesTheGame)
{
    const QString path = storeList();
    frm3SpielPlan w;
    showWindow(&w);
    auto* k = gridAnpfiffzeiten(w);
    // Both texts consist of digits alone, so the filter against letters lets them through and the
    // check at the end of the entry has to catch them. The expected message contains the game
    // number, the typed text and the kind of value.
    const struct {
        const widgets::ColumnKey* key;
        const char* typed;
        const char* refusal;
    } cells[] = {{&fixturewindow::columns::kSpieldatum, "1111111111", "Spiel 3: '1111111111' ist kein gültiges Datum."},
                 {&fixturewindow::columns::kSpielzeit, "9999", "Spiel 3: '9999' ist keine gültige Uhrzeit."}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.typed);
        MessageBoxResponder boxes;
        clickCell(k, 3, fixturewindow::columns::kSpielzeit); // the first click opens the date column
        clickCell(k, 3, *c.key);
        QLineEdit* e = openEditor(k);
        ASSERT_NE(e, nullptr);
        const QString before = k->cellText(3, *c.key);
        e->selectAll();
        typeKeys(e, QString::fromLatin1(c.typed));
        boxes.expect(QString::fromUtf8(c.refusal));
        clickCell(gridErgebnisse(w), 1, fixturewindow::columns::kTotoKZ); // the entry ends by a click elsewhere
        processEvents();
        // One click elsewhere can end an edit in several ways, as the focus leaves and another
        // grid becomes current. The count makes sure that these do not each report the same value.
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(k->cellText(3, *c.key), before);
        e = openEditor(k);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text(), QString::fromLatin1(c.typed));
        // Escape discards the refused text. Without it the next pass would begin with an editor
        // that still holds a value the grid does not accept.
        pressKey(e, Qt::Key_Escape);
        processEvents();
    }
    EXPECT_NE(g_SPIELPLAN_sSpieldatum[3], u"1111111111");
    EXPECT_NE(g_SPIELPLAN_sSpielzeit[3], u"9999");
    {   // The same in the real modal box: the window lives on and the cell keeps its time.
        MessageBoxResponder opening;
        clickCell(k, 3, fixturewindow::columns::kSpielzeit);
        clickCell(k, 3, fixturewindow::columns::kSpielzeit);
    }
    QLineEdit* e = openEditor(k);
    ASSERT_NE(e, nullptr);
    const QString time = k->cellText(3, fixturewindow::columns::kSpielzeit);
    e->selectAll();
    typeKeys(e, QStringLiteral("9999"));
    {
        // This responder lets a real modal box appear and answers it there, while
        // MessageBoxResponder replies without showing one. The nested event loop of a real box
        // lets focus changes and deletions happen in the middle of ending the edit, so the case is
        // repeated here.
        ShownBoxResponder shown;
        shown.expect(QStringLiteral("Spiel 3: '9999' ist keine gültige Uhrzeit."));
        clickCell(gridErgebnisse(w), 1, fixturewindow::columns::kTotoKZ);
        processEvents();
        // Carries out the deletions that were postponed with deleteLater(). An editor released
        // during the box is gone after this line, so code that still relied on it would show up in
        // this test and not at some later time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(k->cellText(3, fixturewindow::columns::kSpielzeit), time);
    // The refused text may still stand in an editor here. It is taken back if so, because the
    // closing below is to be judged by what the list holds.
    if (QLineEdit* refused = openEditor(k))
        pressKey(refused, Qt::Key_Escape);
    processEvents();
    {
        MessageBoxResponder boxes;
        // Yes lets the save go ahead. The two checks of the file at the end therefore look at a
        // list that was written after the refusals, not at one left untouched.
        boxes.relaxed().allowAny(vbYes);
        click(fixturecontrols::cmdBeenden(w));
        processEvents();
        EXPECT_FALSE(boxes.saw(QStringLiteral("Fehlerhafte Datumsangaben")));
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Spielzeit"), QString(), path).contains(u"9999"));
    EXPECT_FALSE(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Spieldatum"), QString(), path).contains(u"1111111111"));
}

// The refusal of an impossible time in the real modal box: the window lives on and the
// cell keeps its valid time.
TEST_F(FixtureWindowPanelsTest, AnImpossibleTimeRefusedInTheRealBoxIsNotStored)
{
    storeList();
    // The QPointer becomes null as soon as the window is destroyed. This is how the test notices a
    // window that did not survive the modal box, before it reads any of its grids.
    QPointer<frm3SpielPlan> w = new frm3SpielPlan;
    showWindow(w);
    auto* k = gridAnpfiffzeiten(*w);
    {
        MessageBoxResponder scripted;
        clickCell(k, 1, fixturewindow::columns::kSpielzeit);
        clickCell(k, 1, fixturewindow::columns::kSpieldatum);
        // Date and time of game 1, on to game 2 and back to the time of game 1.
        for (const char* typed : {"23.03.2019", "15:30"}) {
            QLineEdit* e = openEditor(k);
            ASSERT_NE(e, nullptr);
            e->selectAll();
            typeKeys(e, QString::fromLatin1(typed));
            pressKey(e, Qt::Key_Tab);
            processEvents();
        }
        ASSERT_EQ(k->currentRowNumber(), 2);
        // Tab after the time went on to game 2. Shift+Tab goes back one cell, to the time of game
        // 1, which now holds the valid 15:30 that the refusal has to preserve.
        pressKey(openEditor(k), Qt::Key_Tab, Qt::ShiftModifier);
        processEvents();
    }
    ASSERT_EQ(k->currentRowNumber(), 1);
    ASSERT_EQ(k->currentColumnKey(), fixturewindow::columns::kSpielzeit);
    QLineEdit* e = openEditor(k);
    ASSERT_NE(e, nullptr);
    e->selectAll();
    typeKeys(e, QStringLiteral("99:99"));
    {
        ShownBoxResponder boxes;
        boxes.expect(QStringLiteral("'99:99' ist keine gültige Uhrzeit."));
        pressKey(e, Qt::Key_Tab);
        processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(k->cellText(1, fixturewindow::columns::kSpielzeit), u"15:30");
    // The list is compared as well as the cell, because a grid could restore its display while the
    // refused 99:99 had already been handed on.
    EXPECT_EQ(g_SPIELPLAN_sSpielzeit[1], u"15:30");
    closeUnsaved(*w);
    delete w.data();
}

// Typed bookmaker percentages are a known prognosis; a refused message is not kept for the
// next save and does not come back at the next opening.
TEST_F(FixtureWindowPanelsTest, TypedPercentagesCountAsKnownAndARefusedMessageIsNotStored)
{
    const QString path = storeList();
    {
        frm3SpielPlan w;
        showWindow(&w);
        widgets::DataGrid* percent = frameProzente(w)->percentGrid();
        {
            MessageBoxResponder typing;
            typing.relaxed().allowAny(vbNo);
            // Games 1 to 12 get a percentage and game 13 does not, so the message must speak of
            // one game without a prognosis. If typed percentages did not count as known, it would
            // have to name more.
            for (int g = 1; g <= 12; ++g)
                typeIntoCell(percent, g, fixturewindow::columns::kPRZ1, QStringLiteral("50"));
        }
        ASSERT_EQ(frameProzente(w)->oddsGrid()->cellText(1, fixturewindow::columns::kQUO1), u"3,00");
        {
            MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Die Prognosen sind noch unvollständig!"), vbNo);
            chooseItem(fixturecontrols::cmdSpielplanspeichern(w), 3);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Für ein Spiel ist noch keine Buchmacherprognose bekannt!")))
                << boxes.last().text.toStdString();
        }
        // No means more than not saving now. The message must also leave the globals, or the
        // ordinary save that follows would write it to the file after all.
        EXPECT_TRUE(g_SPIELPLAN_sInfoTitel.isEmpty());
        {
            MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Der Spielplan bzw. die Prognose wurde geändert."), vbYes)
                .expect(QStringLiteral("Der Spielplan ist gespeichert"));
            click(&w, QStringLiteral("cmdSpielplanspeichern"));
        }
        EXPECT_TRUE(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), QString(), path).isEmpty());
        {
            MessageBoxResponder typing;
            typing.relaxed().allowAny(vbNo);
            // Fills the gap of game 13. After that the menu item has nothing to report and must
            // stay silent, which the next responder checks.
            typeIntoCell(percent, 13, fixturewindow::columns::kPRZ1, QStringLiteral("40"));
        }
        MessageBoxResponder none; // every game has its percentages: nothing to tell
        chooseItem(fixturecontrols::cmdSpielplanspeichern(w), 3);
        EXPECT_EQ(none.count(), 0);
        closeUnsaved(w);
    }
    // The responder is created before the window, because a stored message would appear while the
    // window is being shown.
    MessageBoxResponder none;
    frm3SpielPlan again;
    showWindow(&again);
    EXPECT_EQ(none.count(), 0);
    again.hide();
}

// The odds-level run asks before it rewrites the archive and the bet type's file; every box
// of it has a title.
TEST_F(FixtureWindowPanelsTest, OddsLevelRunAsksFirstAndTitlesItsBoxes)
{
    const QString list = storeListWithAStake();
    frm3SpielPlan w;
    showWindow(&w);
    // A missing file yields a marker text, so it can be told apart from an empty one: a file that
    // disappears or is newly created counts as a change in the comparisons below.
    const auto bytes = [](const QString& path) { return kvtest::readWholeFile(path).value_or(QByteArray("(fehlt)")); };
    // Both files are recorded after the window was opened, so whatever opening writes does not
    // count as an effect of the run. After No they must be equal byte by byte; after Yes the bet
    // type's file must differ.
    const QByteArray betType = bytes(g_WETTART_sWettartIni), listBefore = bytes(list);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll das Quotenniveau jetzt errechnet werden?"), vbNo);
        click(&w, QStringLiteral("cmdErrechneQuotenNiveau"));
        EXPECT_EQ(boxes.last().title.trimmed(), u"Errechnung Quotenniveau");
    }
    EXPECT_EQ(bytes(g_WETTART_sWettartIni), betType);
    EXPECT_EQ(bytes(list), listBefore);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll das Quotenniveau jetzt errechnet werden?"), vbYes).expect(QStringLiteral("FERTIG"));
        click(&w, QStringLiteral("cmdErrechneQuotenNiveau"));
        for (const RecordedBox& b : boxes.boxes())
            EXPECT_FALSE(b.title.trimmed().isEmpty()) << b.text.toStdString();
    }
    EXPECT_NE(bytes(g_WETTART_sWettartIni), betType);
    closeUnsaved(w);
}

// The level buttons show the pictures of each level whatever they showed before; the level shown
// again polishes no button anew (the list's level is shown at every save check of the window).
TEST_F(FixtureWindowPanelsTest, OddsLevelButtonsShowEachLevelAndLeaveTheShownOneAlone)
{
    QWidget window;
    auto* buttons = new OddsLevelButtons(&window);
    showWindow(&window);
    EventCounter changes(QEvent::StyleChange);
    const QString texts[] = {QStringLiteral("●"), QStringLiteral("★"), QStringLiteral("✓")};
    // The sequence mixes repetitions (3-3, 5-5, 0-0, 4-4) with jumps in both directions, including
    // from the highest level to a low one and from level 5 to 0. Pictures left over from the level
    // before would show at the jumps, needless work at the repetitions.
    for (const int level : {3, 3, 0, 7, 1, 5, 5, 0, 0, 4, 4}) {
        const evaluation::OddsLevelPictures want = evaluation::oddsLevelPictures(level, 540);
        // The pictures are noted before the call to decide afterwards whether anything had to
        // change. The comparison uses pictures and not levels, so two levels that share their
        // pictures also count as unchanged.
        const std::array<int, 3> before{buttons->picture(1), buttons->picture(2), buttons->picture(3)};
        for (int i = 1; i <= 3; ++i)
            control<QPushButton>(buttons, QStringLiteral("cmdQuotenNiveau_%1").arg(i))->installEventFilter(&changes);
        // The counter is cleared directly before the call and the filters are taken off after it,
        // so the style changes counted belong to this one call.
        changes.count = 0;
        buttons->SPIELPLAN_Quotenniveau_Anzeigen(level, 0, false);
        for (int i = 1; i <= 3; ++i) {
            auto* b = control<QPushButton>(buttons, QStringLiteral("cmdQuotenNiveau_%1").arg(i));
            const int picture = want.picture[std::size_t(i)];
            EXPECT_EQ(buttons->picture(i), picture) << level << " " << i;
            // The expected caption follows from the picture number: three numbers have a symbol of
            // their own and any other number shows the empty circle.
            EXPECT_EQ(b->text(), picture == 6954 ? texts[0] : picture == 6206 ? texts[1] : picture == 6936 ? texts[2] : QStringLiteral("○"));
            b->removeEventFilter(&changes);
        }
        if (before == std::array<int, 3>{buttons->picture(1), buttons->picture(2), buttons->picture(3)}) {
            EXPECT_EQ(changes.count, 0) << level;
        }
    }
}

// "Errechnung Quotenniveau" over fewer lists than a rating needs says so once, in its closing
// message; the lists carry the levels it wrote, and the window shows the shown list's level
// at every opening without a further word, as the tip window does.
TEST_F(FixtureWindowPanelsTest, AShortOddsLevelRunIsToldOnceAndTheListShowsTheLevelItWrote)
{
    const QString shown = storeListWithAStake();
    // A level stands only beside prize quotes.
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Gewinnquoten"), QStringLiteral(";210000;2520;252;31,5;;;"), shown);
    // Two more archived weeks with other stakes, so that the three lists rank apart.
    for (const auto& [week, stake] : {std::pair{"10", "500000"}, std::pair{"11", "2000000"}}) {
        const QString other = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-SPIELPLAN-2019-%1.INI").arg(QLatin1String(week));
        // The shown list is copied as a whole and then given another stake, so the weeks agree in
        // winners and prize quotes. The stakes are 500000, 2000000 and, for the shown week,
        // 1000000. The copy is made after the quotes were added, so all three lists have them.
        ASSERT_TRUE(platform::writeFileAtomically(other, kvtest::readWholeFile(shown).value_or(QByteArray())));
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Gesamter Spieleinsatz"), QLatin1String(stake), other);
    }
    const auto shownPictures = [](QWidget& w) {
        auto* level = w.findChild<OddsLevelButtons*>(QStringLiteral("picQuotenNiveau"));
        // An ASSERT cannot be used in a function that returns a value. The missing widget is
        // reported here and three zeros are returned in its place, so the test goes on without
        // following a null pointer.
        EXPECT_TRUE(level);
        return level ? std::array<int, 3>{level->picture(1), level->picture(2), level->picture(3)} : std::array<int, 3>{};
    };
    // Turns a level into the pictures the buttons should show. The source array counts its
    // pictures from 1 and the result counts from 0, so that it can be compared directly with
    // shownPictures.
    const auto picturesOf = [](int level) {
        const evaluation::OddsLevelPictures p = evaluation::oddsLevelPictures(level, 540);
        std::array<int, 3> shown{};
        for (int i = 1; i <= 3; ++i)
            shown[std::size_t(i - 1)] = p.picture[std::size_t(i)];
        return shown;
    };
    {
        frm3SpielPlan w;
        showWindow(&w);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll das Quotenniveau jetzt errechnet werden?"), vbYes).expect(QStringLiteral("FERTIG"));
        click(&w, QStringLiteral("cmdErrechneQuotenNiveau"));
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("erst ein, wenn die Tabellen aus mindestens 499"))) << boxes.last().text.toStdString();
        const int written = INI_FUNC_iGetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenniveau"), 0, shown);
        // A level above 0 is needed for the rest of the test. With 0 the later comparison with the
        // pictures of level 0 could not tell a shown level from none.
        ASSERT_GT(written, 0);
        EXPECT_EQ(g_SPIELPLAN_iQuotenniveau[0], written);
        EXPECT_EQ(shownPictures(w), picturesOf(written));
        boxes.allowAny(vbNo);
        w.hide();
    }
    // Opened twice, since a notice that is given once per run could still come back at the second
    // opening, and showing the list could change the stored level.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        MessageBoxResponder boxes;
        frm3SpielPlan w;
        showWindow(&w);
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(shownPictures(w), picturesOf(INI_FUNC_iGetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenniveau"), 0, shown)));
        EXPECT_NE(shownPictures(w), picturesOf(0));
        boxes.allowAny(vbNo);
        w.hide();
    }
}

// A stored odds level beyond the seven classes is refused when the list is shown: the list is
// named and its level is unknown.
TEST_F(FixtureWindowPanelsTest, AStoredOddsLevelBeyondTheClassesIsRefusedAndTheListNamed)
{
    // The values lie just outside the range on both sides: 8 and 9 above, -1 below. One case sits
    // in the key of rank 3, so the ranks are checked like the total. The 0 is inside the range and
    // must pass without a message.
    const struct {
        const char* key;
        int value;
        bool refused;
    } cases[] = {{"Quotenniveau", 9, true}, {"Quotenniveau Rang 3", 8, true}, {"Quotenniveau", -1, true}, {"Quotenniveau", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        // The list is written anew for each case. Otherwise the 8 stored for rank 3 in the second
        // case would still be refused in the last one, which expects no message.
        const QString list = storeList();
        INI_SetInteger(QStringLiteral("SPIEL-PLAN"), QString::fromLatin1(c.key), c.value, list);
        MessageBoxResponder boxes;
        if (c.refused)
            boxes.expect(QStringLiteral("Das gespeicherte Quotenniveau des Spielplans DE13-SPIELPLAN-2019-12.INI ist keine der Klassen 0 bis 7."));
        frm3SpielPlan w;
        showWindow(&w);
        EXPECT_EQ(boxes.count(), c.refused ? 1 : 0);
        // One bad key discards the whole set: the total and the levels of all ranks become 0, not
        // just the entry that was out of range.
        EXPECT_EQ(g_SPIELPLAN_iQuotenniveau, (std::array<int, 8>{}));
        boxes.allowAny(vbNo);
        w.hide();
    }
}

// "Abbrechen" at the save question of "Veröffentlichen" stops it: the list file stays as it
// was and nothing is published.
TEST_F(FixtureWindowPanelsTest, CancelAtTheSaveQuestionStopsPublishing)
{
    const QString list = storeList();
    // A stored odds level that the window rates anew (no tables: 0).
    INI_SetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenniveau"), 5, list);
    // An empty folder stands in for the members' folder. Publishing would put files there, so an
    // empty listing at the end shows that the cancel came before any copying.
    QTemporaryDir members;
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Mitgliederordner 1"), members.path(), g_MAIN_sProgrammIni);
    frm3SpielPlan w;
    showWindow(&w);
    // The file is recorded after the window was shown, because showing a list may already rewrite
    // its level. What counts here is that clicking and cancelling add nothing to that.
    const QByteArray before = kvtest::readWholeFile(list).value_or(QByteArray());
    {
        MessageBoxResponder typing;
        typing.relaxed().allowAny(vbNo);
        // Changes a team name so that there is something to save; without a change the button
        // would have no reason to ask. The name must still stand in the grid after the cancel.
        typeIntoCell(gridSpielplanSP(w), 1, fixturewindow::columns::kHeim, QStringLiteral("Neue Heimelf"));
    }
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Der Spielplan bzw. die Prognose wurde geändert."), vbCancel);
        click(&w, QStringLiteral("cmdDownloadHeader"));
        EXPECT_EQ(boxes.count(), 1);
    }
    EXPECT_EQ(kvtest::readWholeFile(list).value_or(QByteArray()), before);
    EXPECT_TRUE(QDir(members.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(gridSpielplanSP(w)->cellText(1, fixturewindow::columns::kHeim), u"Neue Heimelf");
    closeUnsaved(w);
}

TEST_F(FixtureWindowPanelsTest, PrizeAreaComputesPayoutAndQuotesAndGivesTheMailText)
{
    // The rule starts in week 1 of 2000, so it covers the stored event 12/2019. The keys have to
    // be in the bet type's file before the window reads them.
    INI_SetString(QStringLiteral("Regelung 1"), QStringLiteral("Beginnjahr"), QStringLiteral("2000"), g_WETTART_sWettartIni);
    INI_SetString(QStringLiteral("Regelung 1"), QStringLiteral("Beginnwoche"), QStringLiteral("01"), g_WETTART_sWettartIni);
    INI_SetString(QStringLiteral("Regelung 1"), QStringLiteral("Ausschüttungsprozentsatz"), QStringLiteral("50"), g_WETTART_sWettartIni);
    INI_SetString(QStringLiteral("Regelung 1"), QStringLiteral("Einsatz je Tipp"), QStringLiteral("0,5"), g_WETTART_sWettartIni);
    for (int r = 1; r <= 3; ++r)
        INI_SetString(QStringLiteral("Regelung 1"), QStringLiteral("Faktor Anteil Rang %1").arg(r), QStringLiteral("0,1"),
                      g_WETTART_sWettartIni);
    INI_SetString(QStringLiteral("Regelung 1"), QStringLiteral("Rundung Stufe"), QStringLiteral("0,10"), g_WETTART_sWettartIni);
    g_WETTART_iAnzGewinnraenge = 3;
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    auto* menu = control<widgets::DropDownButton>(&w, QStringLiteral("cmdGewinndaten_1"));
    ASSERT_NE(menu, nullptr);
    {
        MessageBoxResponder boxes;
        // The automatic calculation is off at first and the figures below depend on it, so this
        // step has to come before the stake is typed. The choice is kept in the user's file as 1.
        boxes.expect(QStringLiteral("Die Berechnungsautomatik ist zurzeit ausgeschaltet. Soll sie eingeschaltet werden?"), vbYes);
        chooseItem(menu, 5);
    }
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenautomatik"), QString(), g_WETTART_sUserIni), u"1");
    {
        MessageBoxResponder boxes;
        // With a payout of 50 per cent, 1,000,003 gives 500,001.50. At 0.50 for each tip the same
        // stake is 2,000,006 tips. The factor 0.1 of rank 1 applies to the stake and not to the
        // payout, which gives 100,000.30. Divided among three winners this is 33,333.43, cut down
        // to the step of 0.10 as 33,333.40.
        typeText(&w, QStringLiteral("txtEinsGesamt"), QStringLiteral("1000003"));
        EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("txtAusschüttung"))->text(), u"500.001,50");
        EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("txtAnzGesTipps"))->text(), u"2.000.006");
        typeText(&w, QStringLiteral("txtAnzGew_1"), QStringLiteral("3"));
        // 100.000,30 / 3 rounded down to the step 0,10.
        EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("txtQuote_1"))->text(), u"33.333,40");
        EXPECT_DOUBLE_EQ(g_SPIELPLAN_dAnzGewinner[1], 3);
    }
    g_SPIELPLAN_dGewinnquote[1] = 33333.4;
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("in die Zwischenablage eingestellt werden?"), vbYes);
        // The clipboard is emptied first, so the text found afterwards can only come from this
        // menu item.
        platform::setClipboardText(QString());
        chooseItem(menu, 7);
    }
    EXPECT_TRUE(platform::clipboardText().contains(QStringLiteral("13-er:        3-mal  33.333,40 Euro\r\n")));
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sollen alle Anzahl Gewinne gelöscht werden?"), vbYes);
        chooseItem(menu, 2);
        EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("txtAnzGew_1"))->text(), u"0");
    }
    // The upload runs as the upload button does: the changes first, then the lists of the week,
    // which need a server.
    EXPECT_TRUE(menu->item(8)->isEnabled());
    {
        MessageBoxResponder boxes;
        // Every question is answered with No, the one about saving included. The upload must go on
        // all the same and reach its own check for a configured server.
        boxes.allowAny(vbNo);
        chooseItem(menu, 8);
        EXPECT_TRUE(boxes.saw(QStringLiteral("Für das Hochladen der Spielpläne ist kein Server eingerichtet.")));
    }
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

// Return in the window presses no button: "Anz. Gewinne" and "Quoten" open the prize menu, whose
// first items delete. Its deleting items, answered with Return, keep the data.
TEST_F(FixtureWindowPanelsTest, ReturnNeverReachesThePrizeMenuAndItsDeletingItemsDefaultToNo)
{
    storeList();
    g_SPIELPLAN_dGesamtEinsatz = 1000000;
    frm3SpielPlan w;
    widgets::openWindow(&w); // as the program opens its windows
    processEvents();
    {
        MessageBoxResponder boxes; // a box here fails the test
        pressKey(&w, Qt::Key_Return);
        processEvents();
        EXPECT_FALSE(control<widgets::DropDownButton>(&w, QStringLiteral("cmdGewinndaten_1"))->dropDownMenu()->isVisible());
    }
    auto* stake = control<QLineEdit>(&w, QStringLiteral("txtEinsGesamt"));
    const QString before = stake->text();
    // The items tried next delete prize data. If the field were empty to begin with, an unchanged
    // text would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    auto* menu = control<widgets::DropDownButton>(&w, QStringLiteral("cmdGewinndaten_1"));
    for (int item : {1, 4}) {
        // The boxes are really shown and answered with their own default button, so the test
        // depends on which button the program made the default. A fixed answer would hide a
        // deleting default.
        ShownBoxResponder shown;
        shown.allowAny(); // each box answered with its default button, as Return does
        chooseItem(menu, item);
        EXPECT_EQ(shown.texts().size(), 1) << item;
        EXPECT_EQ(stake->text(), before) << item;
    }
    MessageBoxResponder boxes;
    boxes.relaxed().allowAny(vbNo);
    w.hide();
}

TEST_F(FixtureWindowPanelsTest, PastedPoolPageFillsPairingsKickOffsAndPercentages)
{
    // Switches to the Austrian bet type before the list is stored, so list and window use the same
    // type. The page carries 13 lines; the checks look at the first, the third and the twelfth
    // game.
    betTypeContext(QStringLiteral("AT"), 12);
    storeList();
    QString page = QStringLiteral("Runde 12\r\nFixspiele\r\n");
    for (int i = 1; i <= 13; ++i)
        page += QStringLiteral("%1 Rapid Wien%1:Austria Wien B SA 18:30 45 30 25\r\n").arg(i);
    platform::setClipboardText(page);
    frm3SpielPlan w;
    showWindow(&w);
    {
        MessageBoxResponder boxes;
        boxes.relaxed().allowAny(vbNo);
        chooseItem(fixturecontrols::cmdTendenzHead(w), 5);
    }
    EXPECT_EQ(gridSpielplanSP(w)->cellText(12, fixturewindow::columns::kHeim), u"Rapid Wien12");
    // The line reads "Austria Wien B SA 18:30". The single letter before the weekday is not part
    // of the away team's name and must be cut off.
    EXPECT_EQ(gridSpielplanSP(w)->cellText(12, fixturewindow::columns::kGast), u"Austria Wien");
    EXPECT_EQ(gridAnpfiffzeiten(w)->cellText(3, fixturewindow::columns::kSpielzeit), u"18:30");
    EXPECT_EQ(frameProzente(w)->percentGrid()->cellText(1, fixturewindow::columns::kPRZ1), u"45");
    // The inner index is the sign: 0 the draw, 1 the home win, 2 the away win. The line ends in 45
    // 30 25, and the draw receives 25, so the page gives its shares in the order home, away, draw
    // and not in the order of the grid.
    EXPECT_EQ(g_PROGNOSE_vvProzent[1][1][0], u"25");
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

} // namespace

namespace {

TEST_F(FixtureWindowPanelsTest, ResultsFollowTheirRulesAndTheGoalRowsOfDe15HoldDigits)
{
    betTypeContext(QStringLiteral("DE"), 15, QStringLiteral("X"));
    ASSERT_EQ(g_WETTART_sWettartKZ, u"DE15");
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    widgets::DataGrid* r = gridErgebnisse(w);
    MessageBoxResponder boxes;
    typeIntoCell(r, 1, fixturewindow::columns::kTorErg, QStringLiteral("0:2"));
    EXPECT_EQ(r->cellText(1, fixturewindow::columns::kTotoKZ), u"2");
    typeIntoCell(r, 1, fixturewindow::columns::kTotoKZ, QStringLiteral("1")); // contradicts 0:2: the result goes
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[1], QString());
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[1], u"1");
    typeIntoCell(r, 2, fixturewindow::columns::kTorErg, QStringLiteral("1:1"));
    // DE15 is set up here with "X" as its draw symbol, so a 1:1 gives X where the other bet type
    // gives 0. The symbol has to be taken from the bet type and may not be fixed in the grid.
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[2], u"X");
    // The goal rows: 3:1 in row 14 fills both rows, the signs are the goals.
    typeIntoCell(r, 14, fixturewindow::columns::kTorErg, QStringLiteral("3:1"));
    EXPECT_EQ(r->cellText(15, fixturewindow::columns::kTorErg), u"3:1");
    // The three home goals appear as sign 2, not 3, while the single away goal stays 1. The full
    // 3:1 is kept as the result in both rows, so the true number of goals is not lost by the
    // shortened sign.
    EXPECT_EQ(r->cellText(14, fixturewindow::columns::kTotoKZ), u"2");
    EXPECT_EQ(r->cellText(15, fixturewindow::columns::kTotoKZ), u"1");
    // A "0" in the away row means no away goal, whatever the draw symbol is.
    typeIntoCell(r, 15, fixturewindow::columns::kTotoKZ, QStringLiteral("0"));
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[15], u"0");
    // Rows 14 and 15 share one result. Changing the away sign from 1 to 0 turns 3:1 into 3:0, and
    // both rows have to be rewritten; the home goals stay at 3, although their sign alone would
    // say 2.
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[14], u"3:0");
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[15], u"3:0");
    // Emptying row 15 (its empty mask) empties both goal rows.
    typeIntoCell(r, 15, fixturewindow::columns::kTorErg, QStringLiteral(":"));
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[14], QString());
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[14], QString());
    boxes.allowAny(vbNo);
    w.hide();
}

} // namespace

namespace {

// Keys a person types on into the save question of a changed list ("1500000", Tab, "45000",
// meant for a quote field clicked in vain meanwhile), one per pass or all at once, answer
// nothing and go nowhere: after "Abbrechen" every grid of the window holds what it held, the
// typed result included.
TEST_F(FixtureWindowPanelsTest, KeysTypedIntoTheSaveQuestionChangeNoCell)
{
    storeList();
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "all at once" : "one per pass");
        frm3SpielPlan w;
        showWindow(&w);
        w.activateWindow();
        processEvents();
        {
            MessageBoxResponder boxes;
            boxes.allowAny();
            typeIntoCell(gridErgebnisse(w), 13, fixturewindow::columns::kTorErg, QStringLiteral("2:2"));
        }
        // Collects every cell of all grids of the window as text, with rows and columns counted
        // from 1. Grid name and position are put before each value, so a difference between the
        // two snapshots tells where a stray key ended up.
        const auto cells = [&w] {
            QStringList all;
            for (const widgets::DataGrid* g : w.findChildren<widgets::DataGrid*>())
                for (int r = 1; r <= g->gridRowCount(); ++r)
                    for (int c = 1; c <= g->gridColumnCount(); ++c)
                        all << g->objectName() + QStringLiteral(" %1/%2: ").arg(r).arg(c) + g->cellText(r, g->columnKey(c));
            return all;
        };
        const QStringList before = cells();
        {
            ShownBoxResponder shown;
            shown.typeIntoBoxesAtOnce(atOnce).expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), QStringLiteral("cmdAbbrechen"),
                                                     QStringLiteral("1500000\t45000"));
            // The key is sent to the native window and not to a widget, so Qt routes it to
            // whatever has the focus, as it does for a real keyboard. Keys sent straight to a
            // widget would bypass the routing that is tested here.
            QTest::sendKeyEvent(QTest::Click, w.windowHandle(), Qt::Key_Escape, QString(), Qt::NoModifier);
            waitUntil(noBoxPending);
            processEvents();
            // The typed text contains a Tab and many digits. None of them may count as an answer
            // or raise the question a second time, so exactly one box was shown.
            EXPECT_EQ(shown.texts().size(), 1);
        }
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(cells(), before);
        EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[13], u"2:2");
        MessageBoxResponder closing;
        closing.allowAny(vbNo);
        w.hide();
    }
}

TEST_F(FixtureWindowPanelsTest, ImportSettersAskBeforeTheyReplaceAContradictingResult)
{
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    MessageBoxResponder boxes;
    EXPECT_TRUE(w.SPIELPLAN_FUNC_logTorergebnis_Setzen(1, QStringLiteral("2:1")));
    EXPECT_EQ(gridErgebnisse(w)->cellText(1, fixturewindow::columns::kTotoKZ), u"1");
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[1], u"2:1");
    EXPECT_TRUE(w.SPIELPLAN_FUNC_logTotoKZ_Setzen(1, QStringLiteral("1"))); // fits: no question
    // Sign 2 contradicts 2:1, so the setter has to ask. No makes it return false and leaves the
    // sign at 1; the caller learns from the return value that its value was not taken.
    boxes.expect(QStringLiteral("Das Torergebnis: 2:1"), vbNo);
    EXPECT_FALSE(w.SPIELPLAN_FUNC_logTotoKZ_Setzen(1, QStringLiteral("2")));
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[1], u"1");
    boxes.expect(QStringLiteral("Das bisherige Torergebnis: 2:1"), vbYes);
    // Yes replaces the old result, and the sign follows to 0 because 0:0 is a draw. The two
    // fitting calls before asked nothing, so the total stays at two boxes.
    EXPECT_TRUE(w.SPIELPLAN_FUNC_logTorergebnis_Setzen(1, QStringLiteral("0:0")));
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[1], u"0");
    EXPECT_EQ(boxes.count(), 2);
    boxes.allowAny(vbNo);
    w.hide();
}

} // namespace

namespace {

TEST_F(FixtureWindowPanelsTest, AClickOnTheWeekdayMarksAGameCancelledAndBack)
{
    storeList();
    g_WETTART_logSpielausfall2 = true;
    frm3SpielPlan w;
    showWindow(&w);
    MessageBoxResponder boxes;
    // Gives the game a result, so that marking it as cancelled has something to clear under rule
    // 2.
    typeIntoCell(gridErgebnisse(w), 3, fixturewindow::columns::kTorErg, QStringLiteral("1:0"));
    clickCell(gridAnpfiffzeiten(w), 3, fixturewindow::columns::kSpielzeit); // the first click shows the dates
    typeIntoCell(gridAnpfiffzeiten(w), 3, fixturewindow::columns::kSpieldatum, QStringLiteral("23.03.2019"));
    EXPECT_EQ(g_SPIELPLAN_sSpieltag[3], u"SA");
    boxes.expect(QStringLiteral("als ausgefallen gekennzeichnet werden?"), vbYes);
    clickCell(gridAnpfiffzeiten(w), 3, fixturewindow::columns::kSpieltag);
    EXPECT_EQ(gridAnpfiffzeiten(w)->cellText(3, fixturewindow::columns::kSpieltag), u"XX");
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[3], QString());
    EXPECT_EQ(gridErgebnisse(w)->cellText(3, fixturewindow::columns::kTotoKZ), QString());
    boxes.expect(QStringLiteral("Soll diese Kennzeichnung wieder aufgehoben werden?"), vbYes);
    clickCell(gridAnpfiffzeiten(w), 3, fixturewindow::columns::kSpieltag);
    // The weekday can come back because the date is still in the list: 23.03.2019 is a Saturday,
    // hence SA. Marking the game replaced just the weekday and removed the result.
    EXPECT_EQ(g_SPIELPLAN_sSpieltag[3], u"SA");
    EXPECT_EQ(boxes.count(), 2);
    g_WETTART_logSpielausfall2 = false;
    boxes.allowAny(vbNo);
    w.hide();
}

TEST_F(FixtureWindowPanelsTest, TypingTheDateOfACancelledGameClearsItsResultsUnderRuleTwo)
{
    const QString path = storeList();
    ASSERT_TRUE(fixturewindow::loadList(path));
    // These states are written directly into the loaded list: a cancelled game that still has a
    // result. Under rule 2 marking a game in the window would clear the result at once.
    for (int g : {3, 5}) {
        g_SPIELPLAN_sSpieltag[g] = QStringLiteral("XX");
        g_SPIELPLAN_sTorErgebnis[g] = QStringLiteral("2:1");
        g_SPIELPLAN_sTotoKZ[g] = QStringLiteral("1");
    }
    ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
    // The globals are emptied after the file was written, so the window has to read the prepared
    // games from the file and cannot find them in memory.
    fixtures::g_fixtureList.reset();
    // The same entry is made under both settings. Rule 2 clears the result of game 3, without it
    // game 5 keeps its 2:1. Two games are used so that the first pass leaves the second one's data
    // alone.
    const struct {
        bool rule2;
        int game;
        const char16_t* result;
    } cases[] = {{true, 3, u""}, {false, 5, u"2:1"}};
    for (const auto& c : cases) {
        g_WETTART_logSpielausfall2 = c.rule2;
        frm3SpielPlan w;
        showWindow(&w);
        MessageBoxResponder boxes;
        clickCell(gridAnpfiffzeiten(w), c.game, fixturewindow::columns::kSpielzeit); // the first click shows the dates
        typeIntoCell(gridAnpfiffzeiten(w), c.game, fixturewindow::columns::kSpieldatum, QStringLiteral("23.03.2019"));
        // The typed date is a Saturday and would normally set the weekday to SA. The mark XX has
        // to win, or entering a date would quietly undo the cancellation.
        EXPECT_EQ(g_SPIELPLAN_sSpieltag[c.game], u"XX");
        EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[c.game], QStringView(c.result));
        EXPECT_EQ(gridErgebnisse(w)->cellText(c.game, fixturewindow::columns::kTorErg), QStringView(c.result));
        EXPECT_EQ(gridErgebnisse(w)->cellText(c.game, fixturewindow::columns::kTotoKZ).isEmpty(), c.rule2);
        boxes.allowAny(vbNo);
        w.hide();
    }
    g_WETTART_logSpielausfall2 = false;
}

TEST_F(FixtureWindowPanelsTest, SettingsMenuShowsTheHintAndSwitchesCompletionAndTooltips)
{
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Floskelautomatik"), QStringLiteral("1"), g_WETTART_sUserIni);
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    auto* menu = fixturecontrols::cmdEinstellungen(w);
    ASSERT_NE(menu, nullptr);
    const auto userSetting = [](const char* section, const char* key) {
        return INI_FUNC_sGetString(QString::fromUtf8(section), QString::fromUtf8(key), QString(), g_WETTART_sUserIni);
    };
    {
        // The hint, a text of the message catalogue, ticked "do not show again".
        QFile catalogue(QStringLiteral(KV_DATA_DIR "/INI/DEU-TEXTE.HTM"));
        ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
        // The program looks for its message catalogue in its own folder, which is a temporary one
        // in the tests. The catalogue is therefore copied there before the hint is called up.
        folder_->writeFile(QStringLiteral("INI/DEU-TEXTE.HTM"), catalogue.readAll());
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("SP-INF: HINWEIS SPIELPLAN-EINGABE"), vbOK, 1);
        chooseItem(menu, 1);
    }
    // The stored value is the reverse of the tick: "do not show again" writes 0. The default
    // passed here is 1, so a key that was not written at all would fail the check too.
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), 1, g_MAIN_sProgrammIni), 0);
    // The captions name what a click will do, not the present state. Completion is on, so its item
    // offers to switch it off; tooltips are off, so theirs offers to switch them on.
    EXPECT_EQ(menu->item(2)->text(), u"Automatische Vervollständigung der Ligen- und Mannschaftslisten ausschalten");
    EXPECT_EQ(menu->item(3)->text(), u"Tooltipps Anzeigefunktion einschalten");
    // The steps build on each other. Completion starts at 1, stays 1 after No, and then goes to 0
    // and back to 1. Tooltips go to 1 and back to 0. Each question also proves the state the step
    // before left, since its wording depends on it.
    const struct {
        int item;
        int answer;
        const char* question;
        const char *section, *key, *stored;
    } steps[] = {
        {2, vbNo, "Soll die Automatik ausgeschaltet werden?", "SPIEL-PLAN", "Floskelautomatik", "1"},
        {2, vbYes, "Soll die Automatik ausgeschaltet werden?", "SPIEL-PLAN", "Floskelautomatik", "0"},
        {2, vbYes, "Soll die Automatik eingeschaltet werden?", "SPIEL-PLAN", "Floskelautomatik", "1"},
        {3, vbYes, "Sollen die Tooltipps eingeschaltet werden?", "ALLGEMEIN", "ToolTipps anzeigen", "1"},
        {3, vbYes, "Sollen die Tooltipps ausgeschaltet werden?", "ALLGEMEIN", "ToolTipps anzeigen", "0"},
    };
    for (const auto& st : steps) {
        MessageBoxResponder boxes;
        boxes.expect(QString::fromUtf8(st.question), st.answer);
        chooseItem(menu, st.item);
        EXPECT_EQ(userSetting(st.section, st.key), QString::fromUtf8(st.stored)) << st.question;
        // Switched on, the hints show as tooltips; switched off, they are gone.
        if (st.item == 3) {
            EXPECT_EQ(menu->toolTip().isEmpty(), QString::fromUtf8(st.stored) == u"0") << st.question;
        }
    }
    {
        MessageBoxResponder boxes; // item 4 only closes the menu
        chooseItem(menu, 4);
        EXPECT_EQ(boxes.count(), 0);
    }
    MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    w.hide();
}

TEST_F(FixtureWindowPanelsTest, WinnersTypedPerFiftyCentStayApartFromThePlainWinners)
{
    betTypeContext(QStringLiteral("MB"), 15);
    g_WETTART_iAnzGewinnraenge = 3;
    const QString path = storeList();
    ASSERT_TRUE(fixturewindow::loadList(path));
    // The two counts differ, 2 and 4, so the box shows at once which of them it holds. They are
    // stored through the file, and the globals are reset afterwards, so the window has to load
    // both.
    g_SPIELPLAN_dAnzGewinner[1] = 2;
    g_SPIELPLAN_dAnzGewinner50Cent[1] = 4;
    ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
    fixtures::g_fixtureList.reset();
    frm3SpielPlan w;
    showWindow(&w);
    auto* winners = control<QLineEdit>(&w, QStringLiteral("txtAnzGew_1"));
    EXPECT_EQ(winners->text(), u"2");
    MessageBoxResponder boxes;
    // The button moves through the stake settings one step a click. The box holds the list's plain
    // winners at first and changes to the other count when the second click reaches 50 cent.
    click(&w, QStringLiteral("cmdEinsatzJeTipp")); // 1 euro
    click(&w, QStringLiteral("cmdEinsatzJeTipp")); // 50 cent
    EXPECT_EQ(winners->text(), u"4");
    typeText(&w, QStringLiteral("txtAnzGew_1"), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(g_SPIELPLAN_dAnzGewinner50Cent[1], 7);
    // While 50 cent is chosen, typing 7 may change that count alone. The reverse is checked below:
    // the 3 typed at 1 euro leaves the 7 untouched.
    EXPECT_DOUBLE_EQ(g_SPIELPLAN_dAnzGewinner[1], 2);
    click(&w, QStringLiteral("cmdEinsatzJeTipp")); // back to 1 euro: the list's own winners
    EXPECT_EQ(winners->text(), u"2");
    typeText(&w, QStringLiteral("txtAnzGew_1"), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(g_SPIELPLAN_dAnzGewinner[1], 3);
    EXPECT_DOUBLE_EQ(g_SPIELPLAN_dAnzGewinner50Cent[1], 7);
    boxes.allowAny(vbNo);
    w.hide();
}

TEST_F(FixtureWindowPanelsTest, ColumnDeleteMenuEmptiesTheChosenColumnsAfterItsQuestion)
{
    const QString path = storeList();
    ASSERT_TRUE(fixturewindow::loadList(path));
    // Every column gets a value in every game, so each item can be checked in both ways: the
    // columns it names are emptied and the others keep their content.
    for (int g = 1; g <= 13; ++g) {
        g_SPIELPLAN_sLandKZ[g] = QStringLiteral("D");
        g_SPIELPLAN_sSpieldatum[g] = QStringLiteral("23.03.2019");
        g_SPIELPLAN_sSpieltag[g] = QStringLiteral("SA");
        g_SPIELPLAN_sSpielzeit[g] = QStringLiteral("15:30");
        g_SPIELPLAN_sTorErgebnis[g] = QStringLiteral("1:0");
        g_SPIELPLAN_sTotoKZ[g] = QStringLiteral("1");
        g_PROGNOSE_sTendenz[g] = QStringLiteral("5-3-2");
    }
    ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
    // The expected texts are those of game 2 after the item ran. Some items take a dependent
    // column along: 7 removes date and weekday, 12 the result and the sign. Item 14 empties all of
    // them except the tendency, which goes back to 4-3-3 instead of becoming blank. The first row
    // answers No and must change nothing.
    const struct {
        int item;
        int answer;
        const char16_t *land, *heim, *datum, *tag, *zeit, *tor, *kz, *tendenz;
    } cases[] = {
        {4, vbNo, u"D", u"Heim 2", u"23.03.2019", u"SA", u"15:30", u"1:0", u"1", u"5-3-2"},
        {7, vbYes, u"D", u"Heim 2", u"", u"", u"15:30", u"1:0", u"1", u"5-3-2"},
        {3, vbYes, u"", u"Heim 2", u"23.03.2019", u"SA", u"15:30", u"1:0", u"1", u"5-3-2"},
        {12, vbYes, u"D", u"Heim 2", u"23.03.2019", u"SA", u"15:30", u"", u"", u"5-3-2"},
        {14, vbYes, u"", u"", u"", u"", u"", u"", u"", u"4-3-3"},
    };
    for (const auto& c : cases) {
        // List and prediction are dropped so that each pass loads the full file again. The windows
        // are closed with No, so the deletions of one pass do not reach the file and the next.
        fixtures::g_fixtureList.reset();
        fixtures::g_prediction.reset();
        frm3SpielPlan w;
        showWindow(&w);
        {
            MessageBoxResponder boxes;
            // The expected question comes from the same function for the item's number, so the
            // test checks that the menu asks the question belonging to the item, without repeating
            // its wording.
            boxes.expect(fixturewindow::columnDeleteQuestion(c.item), c.answer);
            chooseItem(cmdLandKZ(w), c.item);
        }
        const QString at = QStringLiteral("item %1").arg(c.item);
        EXPECT_EQ(gridSpielplanSP(w)->cellText(2, fixturewindow::columns::kLandKZ), QStringView(c.land)) << at.toStdString();
        EXPECT_EQ(g_SPIELPLAN_sLandKZ[2], QStringView(c.land)) << at.toStdString();
        EXPECT_EQ(g_SPIELPLAN_sHeim[2], QStringView(c.heim)) << at.toStdString();
        EXPECT_EQ(gridAnpfiffzeiten(w)->cellText(2, fixturewindow::columns::kSpieldatum), QStringView(c.datum)) << at.toStdString();
        EXPECT_EQ(g_SPIELPLAN_sSpieltag[2], QStringView(c.tag)) << at.toStdString();
        EXPECT_EQ(g_SPIELPLAN_sSpielzeit[2], QStringView(c.zeit)) << at.toStdString();
        EXPECT_EQ(gridErgebnisse(w)->cellText(2, fixturewindow::columns::kTorErg), QStringView(c.tor)) << at.toStdString();
        EXPECT_EQ(g_SPIELPLAN_sTotoKZ[2], QStringView(c.kz)) << at.toStdString();
        EXPECT_EQ(g_PROGNOSE_sTendenz[2], QStringView(c.tendenz)) << at.toStdString();
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

TEST_F(FixtureWindowPanelsTest, De15GoalRowsAreLabelledAndKeepTheirColourUnderTheHighlight)
{
    betTypeContext(QStringLiteral("DE"), 15);
    ASSERT_EQ(g_WETTART_sWettartKZ, u"DE15");
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    widgets::DataGrid* g = gridSpielplanSP(w);
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(g->cellText(14, fixturewindow::columns::kGast), u"<- Anzahl Heimtore");
    EXPECT_EQ(g->cellText(15, fixturewindow::columns::kHeim), u"Anzahl Gasttore ->");
    // In the goal rows one team cell is a label: the away cell in row 14 and the home cell in row
    // 15. These keep the button colour while the row is highlighted, and the remaining cells take
    // the highlight colour.
    const struct {
        int row;
        widgets::ColumnKey key;
        QColor marked;
    } cells[] = {{14, fixturewindow::columns::kLandKZ, fixturewindow::kHighlightedMatch},
        {14, fixturewindow::columns::kHeim, fixturewindow::kHighlightedMatch}, {14, fixturewindow::columns::kGast, face},
        {15, fixturewindow::columns::kHeim, face}, {15, fixturewindow::columns::kGast, fixturewindow::kHighlightedMatch}};
    for (const auto& c : cells) {
        const widgets::ColumnKey& key = c.key;
        // The colour is read before the highlight is set, because row 0 has to restore exactly
        // this one and the normal colours differ between cells.
        const QColor normal = g->cellBackColor(c.row, key);
        w.SPIELPLAN_Spielzeile_Hervorheben(c.row);
        EXPECT_EQ(g->cellBackColor(c.row, key), c.marked) << c.row << c.key.text().toStdString();
        w.SPIELPLAN_Spielzeile_Hervorheben(0);
        EXPECT_EQ(g->cellBackColor(c.row, key), normal) << c.row << c.key.text().toStdString();
    }
    MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    w.hide();
}

TEST_F(FixtureWindowPanelsTest, AustrianGameNumbersMoveOnByAClickOnTheirRow)
{
    // The index is the row, the value its game number, and `a` the clicked row. In the first case
    // row 6 moves from 6 to 7 and pushes the next ones to 8 and 9; 12 stays, as the gap absorbs
    // the shift. In the second, row 10 holds 16 with 17 and 18 behind it. Nothing can move beyond
    // 18, so the row returns to 10, one above its predecessor.
    const struct {
        int a;
        std::array<int, 17> before, after;
    } cases[] = {
        {6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12}, {0, 1, 2, 3, 4, 5, 7, 8, 9, 12}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18}},
        {6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}},
        {6, {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18}, {0, 1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18}},
        {5, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}}, // the first five never move
    };
    for (const auto& c : cases) {
        std::array<int, 17> p = c.before;
        fixturewindow::renumberAustrianGames(p, c.a);
        EXPECT_EQ(p, c.after) << c.a;
    }
    betTypeContext(QStringLiteral("AT"), 12);
    // The input hint is switched off beforehand, so that no box interrupts the click into the
    // grid.
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Hinweis Spielplan eingeben"), QStringLiteral("0"), g_MAIN_sProgrammIni);
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    MessageBoxResponder boxes;
    clickCell(gridSpielplanSP(w), 6, fixturewindow::columns::kNR);
    EXPECT_EQ(g_SPIELPLAN_sSpielnummer[6], u"7");
    EXPECT_EQ(g_SPIELPLAN_sSpielnummer[12], u"13");
    EXPECT_EQ(gridSpielplanSP(w)->cellText(12, fixturewindow::columns::kNR), u"13");
    // The number column of the percentages repeats the game numbers, so it has to follow the
    // change as well; otherwise the two grids would name the same game differently.
    EXPECT_EQ(frameProzente(w)->percentGrid()->cellText(12, fixturewindow::columns::kNR), u"13");
    boxes.allowAny(vbNo);
    w.hide();
}

TEST_F(FixtureWindowPanelsTest, KickOffHeadSwitchesAndFollowsTheFormOfTheKickOffGrid)
{
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    auto* head = cmdSpielbeginn(w);
    auto* results = control<QPushButton>(&w, QStringLiteral("cmdErgebnis"));
    // Column numbers of the grid count from 1, while the table view's isColumnHidden counts from
    // 0, hence the subtraction.
    const auto dateShown = [&w] { return !gridAnpfiffzeiten(w)->isColumnHidden(gridAnpfiffzeiten(w)->columnNumber(fixturewindow::columns::kSpieldatum) - 1); };
    EXPECT_EQ(head->text(), u"Anpfiff");
    const bool wide[] = {true, false};
    for (const bool expanded : wide) {
        click(head);
        EXPECT_EQ(dateShown(), expanded);
        EXPECT_EQ(head->text(), expanded ? u" Datum    TG  Zeit" : u"Anpfiff");
        // The wide form of the kick-off grid takes the place of the results button, so the button
        // is visible exactly when the date column is not.
        EXPECT_EQ(results->isVisible(), !expanded);
    }
    // The first click into the narrow grid expands it; the head follows.
    MessageBoxResponder boxes;
    clickCell(gridAnpfiffzeiten(w), 2, fixturewindow::columns::kSpielzeit);
    EXPECT_EQ(head->text(), u" Datum    TG  Zeit");
    boxes.allowAny(vbNo);
    w.hide();
}

} // namespace

namespace {

// Rank k's archived quotes: position i holds i x step, closed by the end mark of the lists.
QString rankList(double step)
{
    // Builds 499 rising quotes with a decimal comma: a step of 1000 gives 1000,00;2000,00; and so
    // on up to 499000,00. Because the values are evenly spaced, a quote divided by the step gives
    // its position in the list, which keeps the positions easy to work out by hand.
    QString s;
    for (int i = 1; i < 500; ++i)
        s += QString::number(i * step, 'f', 2).replace(u'.', u',') + u';';
    return s + QStringLiteral("9999999999,9999;");
}

TEST_F(FixtureWindowPanelsTest, TheOddsLevelOfTypedWinnersIsRatedShownAndStoredWithoutAQuestion)
{
    const QString ini = g_WETTART_sWettartIni;
    // The first line holds upper limits for the position within a rank, the second for the sum
    // over the ranks. Both rise, and the last value is far above anything the test reaches, so
    // every position finds a class.
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("QUOTEN-NIVEAU GRENZEN"), QStringLiteral("71;143;214;286;357;429;9999;"), ini);
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("QUOTEN-NIVEAU SUMMEN"), QStringLiteral("100;400;800;1000;1200;1600;99999;"), ini);
    const double steps[5] = {0, 1000, 100, 10, 1};
    for (int k = 1; k <= 4; ++k)
        INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("QUOTEN-NIVEAU RANG %1").arg(k), rankList(steps[k]), ini);
    g_WETTART_iAnzGewinnraenge = 4;
    const QString path = storeList();
    frm3SpielPlan w;
    showWindow(&w);
    {
        MessageBoxResponder boxes;
        typeText(&w, QStringLiteral("txtEinsGesamt"), QStringLiteral("1000000"));
        const char* winners[5] = {nullptr, "1", "10", "100", "1000"};
        for (int k = 1; k <= 4; ++k)
            typeText(&w, QStringLiteral("txtAnzGew_%1").arg(k), QString::fromLatin1(winners[k]));
    }
    // Positions 210, 120, 120 and 150: sum 600 lies in the third sum class, class 1.
    EXPECT_EQ(g_SPIELPLAN_iQuotenniveau[0], 1);
    // Rank 1 stands at position 210 and rank 4 at 150. Both lie above the second limit of 143 and
    // not above the third of 214, so both get class 3, although their quotes are far apart.
    EXPECT_EQ(g_SPIELPLAN_iQuotenniveau[1], 3);
    EXPECT_EQ(g_SPIELPLAN_iQuotenniveau[4], 3);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbNo);
        click(&w, QStringLiteral("cmdSpielplanspeichern"));
    }
    // The question about saving was answered with No, yet the levels are in the file. The rating
    // writes its own keys independently of the user's changes.
    EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenniveau"), 0, path), 1);
    EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenniveau Rang 1"), 0, path), 3);
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

} // namespace

namespace {

QString lotteryResults()
{
    // The text starts with a column of signs and then gives each game four lines: number, home
    // team, away team and tendency. The first figure of the tendency is the game number modulo 5,
    // so game 4 has 4-3-3 and neighbouring games differ; a shift by one game would show.
    QString text = QStringLiteral("Ergebnisse\r\n    1\r\n    0\r\n    2");
    for (int g = 1; g <= 13; ++g)
        text += QStringLiteral("\r\n%1\r\nHeim%1\r\nGast%1\r\n%2-3-3").arg(g).arg(g % 5);
    return text;
}

TEST_F(FixtureWindowPanelsTest, TendencyHeadImportsFillTheWindowOrRefuseWithOneMessage)
{
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    // A foreign text: one message, and the list stays as it was.
    {
        platform::setClipboardText(QStringLiteral("1\tX\t2\r\n"));
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Kein Marathon"));
        chooseItem(fixturecontrols::cmdTendenzHead(w), 8);
        EXPECT_EQ(boxes.count(), 1);
    }
    EXPECT_EQ(gridSpielplanSP(w)->cellText(3, fixturewindow::columns::kHeim), u"Heim 3");
    // The lottery's results: pairings and its tendencies, which stay out of the player's table.
    const QString ownTendency = g_PROGNOSE_sTendenz[4];
    {
        platform::setClipboardText(lotteryResults());
        MessageBoxResponder boxes;
        boxes.relaxed().allowAny(vbNo);
        chooseItem(fixturecontrols::cmdTendenzHead(w), 6);
    }
    EXPECT_EQ(gridSpielplanSP(w)->cellText(3, fixturewindow::columns::kHeim), u"Heim3");
    EXPECT_EQ(gridSpielplanSP(w)->cellText(13, fixturewindow::columns::kGast), u"Gast13");
    EXPECT_EQ(frameProzente(w)->tendencyGrid()->cellText(4, fixturewindow::columns::kTDZ1), u"4");
    EXPECT_EQ(g_PROGNOSE_sTendenz[4], ownTendency);
    // The Spanish analysis page: the window changes to its type before the shares arrive.
    {
        platform::setClipboardText(spanishAnalysisPage());
        MessageBoxResponder boxes;
        boxes.relaxed().allowAny(vbNo);
        chooseItem(fixturecontrols::cmdTendenzHead(w), 2);
    }
    // The imported shares belong to table 5, not to the table of the user's own entries. The value
    // is checked in the grid and in that table, and under the new bet type item 7 is no longer
    // available.
    EXPECT_EQ(g_PROGNOSE_iPrognTab, 5);
    EXPECT_EQ(frameProzente(w)->percentGrid()->cellText(2, fixturewindow::columns::kPRZ1), u"44");
    EXPECT_EQ(g_PROGNOSE_vvProzent[5][2][2], u"26");
    EXPECT_FALSE(fixturecontrols::cmdTendenzHead(w)->item(7)->isEnabled());
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

// The pairings of the German lottery text (item 5), the Spanish results page (item 4) and the
// Spanish week page (item 3) arrive in the grids.
TEST_F(FixtureWindowPanelsTest, PairingsAndSpanishResultsFromTheTendencyHead)
{
    storeList();
    {
        frm3SpielPlan w;
        showWindow(&w);
        QString text = QStringLiteral("Tendenz\r\n");
        for (int g = 1; g <= 13; ++g)
            text += QStringLiteral("%1  A%1  B%1  5-3-2\r\n").arg(g);
        pasteAndChoose(w, text, 5, vbNo);
        EXPECT_EQ(gridSpielplanSP(w)->cellText(1, fixturewindow::columns::kHeim), u"A1");
        EXPECT_EQ(gridSpielplanSP(w)->cellText(13, fixturewindow::columns::kGast), u"B13");
        EXPECT_EQ(frameProzente(w)->tendencyGrid()->cellText(7, fixturewindow::columns::kTDZ1), u"5");
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
    // The bet type is changed after the first window has left its scope, so the second one is
    // built entirely for the Spanish type and its stored list.
    betTypeContext(QStringLiteral("ES"), 15);
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    pasteAndChoose(w, loteriaPage(QStringLiteral("Fondo para bote: 1.234.567,00 €")), 4);
    EXPECT_EQ(gridErgebnisse(w)->cellText(1, fixturewindow::columns::kTorErg), u"1:1");
    EXPECT_EQ(gridErgebnisse(w)->cellText(15, fixturewindow::columns::kTorErg), u"M:2");
    // A text without the jackpot marker is passed over without a message; the results stay.
    {
        platform::setClipboardText(QStringLiteral("Resultados"));
        MessageBoxResponder boxes;
        // No answer is prepared here, so the item must return without any box. The results of the
        // earlier import are compared again afterwards, since a failed reading may not empty them.
        chooseItem(fixturecontrols::cmdTendenzHead(w), 4);
        EXPECT_EQ(boxes.count(), 0);
    }
    EXPECT_EQ(gridErgebnisse(w)->cellText(1, fixturewindow::columns::kTorErg), u"1:1");
    // The week page (item 3): matches, signs and the event's dates.
    pasteAndChoose(w, jornadaPage(true), 3);
    EXPECT_EQ(gridSpielplanSP(w)->cellText(1, fixturewindow::columns::kHeim), u"BETIS 1");
    EXPECT_EQ(gridSpielplanSP(w)->cellText(15, fixturewindow::columns::kGast), u"SEVILLA 15");
    MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    w.hide();
}

// A bookmaker page of the shown event (item 8) brings matches, odds and prize quotes.
TEST_F(FixtureWindowPanelsTest, BookmakerPageFromTheTendencyHead)
{
    betTypeContext(QStringLiteral("MB"), 13);
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    // The page names event 12/2019, the one the stored list has. The three blocks follow each
    // other: the matches with a pair of figures for each sign, the ranks with their quotes, and
    // the jackpot line. The second match has figures before the slash only.
    const QString page = QStringLiteral("Toto #12/2019\t1\tX\t2\r\n"
                                        "12\r\n"
                                        "1\t15:30\tEintracht vs Borussia\t45/55\t30/70\t100\r\n"
                                        "Football. Germany. First Division\r\n"
                                        "2\t18:00\tHertha vs Union\t50/\t25/\t25/\r\n"
                                        "Wetten\tQuote\t\r\n"
                                        "1\t13 Richtige\t12345.5\r\n2\t12\t800\r\n3\t11\t60\r\n4\t10\t10\r\n"
                                        "5\t9\t0\r\n6\t-\t0\r\n7\t-\t0\r\n"
                                        "Jackpot: €1,234,567.00\r\n");
    pasteAndChoose(w, page, 8);
    EXPECT_EQ(gridSpielplanSP(w)->cellText(1, fixturewindow::columns::kHeim), u"Eintracht");
    EXPECT_EQ(gridSpielplanSP(w)->cellText(2, fixturewindow::columns::kGast), u"Union");
    // The first figure of the pair 45/55 is a share in per cent, and the odds are its reciprocal:
    // 100 / 45 = 2.22.
    EXPECT_EQ(frameProzente(w)->oddsGrid()->cellText(1, fixturewindow::columns::kQUO1), u"2,22");
    MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    w.hide();
}

// The download header's publish command sends the shown current list to the data service
// (the local FTP server) and the web server's week folder.
TEST_F(FixtureWindowPanelsTest, PublishingFromTheDownloadHeader)
{
    LocalFtpServer server;
    ASSERT_TRUE(server.running());
    FakeKeyring keyring;
    QTemporaryDir members;
    useLocalDataService(keyring, *folder_, server.port(),
                        QStringLiteral("[WEBSERVER]\nServer=127.0.0.1\nPort=%1\nBenutzer=tipper\nKurzname=Web\n"
                                       "Unverschlüsselt erlauben=1\nHinweis unverschlüsselt anzeigen=0\n"
                                       "[SPIEL-PLAN]\nMitgliederordner 1=%2\nHinweis Spielplan anzeigen=0\n")
                            .arg(server.port())
                            .arg(members.path()));
    keyring.entries[QStringLiteral("WEBSERVER/tipper@127.0.0.1")] = QStringLiteral("geheim");
    // Writing a placeholder file creates the folder on the test server, so that the uploads find
    // their target folders.
    for (const char* folder : {"kelvora/spielplan/de13", "html/kelvoraII", "html/Vorwoche"})
        server.writeFile(QString::fromLatin1(folder) + QStringLiteral("/.keep"), QByteArray());
    // The lists of the weeks around it, which this folder no longer has, are taken off the server.
    for (const char* stale : {"DE13-SPIELPLAN-VORWOCHE.INI", "DE13-SPIELPLAN-FOLGEWOCHE.INI"})
        server.writeFile(QStringLiteral("kelvora/spielplan/de13/") + QLatin1String(stale), "[SPIEL-PLAN]\r\n");
    storeList();
    {
        frm3SpielPlan w;
        showWindow(&w);
        {
            MessageBoxResponder boxes;
            // The order is fixed: first the two transfers, to the data service and to the web
            // server, then one deletion message for each of the two outdated lists.
            boxes.expect(QStringLiteral("YV-Server-Übertragung hat geklappt")).expect(QStringLiteral("Web-Server-Übertragung hat geklappt"));
            boxes.expect(QStringLiteral("YV-Server-Killen hat geklappt")).expect(QStringLiteral("YV-Server-Killen hat geklappt"));
            click(&w, QStringLiteral("cmdDownloadHeader"));
        }
        EXPECT_FALSE(server.exists(QStringLiteral("kelvora/spielplan/de13/DE13-SPIELPLAN-VORWOCHE.INI")));
        EXPECT_FALSE(server.exists(QStringLiteral("kelvora/spielplan/de13/DE13-SPIELPLAN-FOLGEWOCHE.INI")));
        EXPECT_TRUE(server.exists(QStringLiteral("kelvora/spielplan/de13/DE13-SPIELPLAN-AKTUELL.INI")));
        EXPECT_TRUE(server.exists(QStringLiteral("html/kelvoraII/DE13-SPIELPLAN.INI")));
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
    // The keyring is a local object and was registered globally. The registration is removed while
    // the keyring still exists, so that no later access follows a pointer to a destroyed object.
    platform::installSecretStore(nullptr);
}

TEST_F(FixtureWindowPanelsTest, ArchiveToolButtonsRunTheirToolsAndTheListPrints)
{
    const QString list = storeList();
    frm3SpielPlan w;
    showWindow(&w);
    const QString folder = g_WETTART_sSpielplanOrdner;
    // Command1: the DE13 archive copied under GE13.
    click(&w, QStringLiteral("Command1"));
    EXPECT_TRUE(platform::fileExists(folder + QStringLiteral("GE13-SPIELPLAN-2019-12.INI")));
    // Command2: without the prize data one message; with them the first 13 characters a line.
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("DE13-GEWDAT.TXT"));
        click(&w, QStringLiteral("Command2"));
    }
    // The input line has 13 signs followed by two more fields. The output keeps the signs alone,
    // and a field separator in the result would show that the cut was wrong.
    ASSERT_TRUE(platform::writeFileAtomically(folder + QStringLiteral("DE13-GEWDAT.TXT"), "1022102210221;5;7\r\n"));
    click(&w, QStringLiteral("Command2"));
    EXPECT_EQ(kvtest::readWholeFile(folder + QStringLiteral("DE13-GEWZHL.TXT")), QByteArray("1022102210221\r\n"));
    // The printout of the list: what the window shows, with the result tally.
    const auto paper = recordedPrinter();
    // The signs 1, 1, 2 give the tally 2-0-1: two ones, no zero, one two. The sign changes once,
    // between games 2 and 3, which is the 1 at the end of the printed line. They are set directly
    // in the list, and the printout has to take them from there.
    g_SPIELPLAN_sTotoKZ[1] = QStringLiteral("1");
    g_SPIELPLAN_sTotoKZ[2] = QStringLiteral("1");
    g_SPIELPLAN_sTotoKZ[3] = QStringLiteral("2");
    click(&w, QStringLiteral("cmdDrucken"));
    EXPECT_TRUE(paper->ended);
    const QString printed = paper->lines().join(u'\n');
    EXPECT_TRUE(printed.contains(QStringLiteral("Heim 3")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Anzahl: Eins-Null-Zwei: 2-0-1 (V=1)     Folge: Eins-Null-Zwei: 2-0-1 (V=1)    Tippzeichenwechsel:  1"))) << printed.toStdString();
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
    EXPECT_TRUE(platform::fileExists(list));
}

// The print button: the dialog's printer, or the one named under [Normalscheindrucker]; the
// dialog's printer is current again afterwards with its own orientation.
TEST_F(FixtureWindowPanelsTest, PrintButtonPrintsOnTheChosenOrTheNamedPrinter)
{
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    const auto paper = recordedPrinter(QStringLiteral("Laser"));
    platform::setInstalledPrintersForTest({QStringLiteral("Laser"), QStringLiteral("Tinte")});
    bool cancel = false;
    // The responder captures `cancel` by reference, so setting the variable later turns the same
    // dialog from "chosen" to "cancelled". It answers with the landscape format, while the list
    // itself is printed in portrait; this shows whether the two settings are kept apart.
    platform::setPrintDialogResponder([&](const platform::PrintDialogRequest&) {
        platform::PrintDialogAnswer a;
        a.status = cancel ? platform::PrintDialogAnswer::Cancelled : platform::PrintDialogAnswer::Chosen;
        a.printer.deviceName = QStringLiteral("Laser");
        a.printer.orientation = platform::PrintOrientation::Landscape;
        return a;
    });
    g_SPIELPLAN_sTotoKZ[1] = QStringLiteral("1");
    // Remembers which option is checked before printing. The printout covers three predictions,
    // and for that it may switch between them, so the option has to be restored afterwards.
    QString shownOption;
    for (const QRadioButton* o : w.findChildren<QRadioButton*>())
        if (o->objectName().startsWith(QLatin1String("optPrognoseArt_")) && o->isChecked())
            shownOption = o->objectName();
    ASSERT_FALSE(shownOption.isEmpty());
    // An empty name means the printer of the dialog. A name counts only if it matches an installed
    // printer exactly: "tinte" differs in one capital letter and is treated like an unknown name,
    // so printing falls back to the dialog's choice.
    const struct {
        const char* iniName;
        const char* printedOn;
    } cases[] = {{"", "Laser"}, {"Tinte", "Tinte"}, {"tinte", "Laser"}, {"Fehlt", "Laser"}};
    for (const auto& c : cases) {
        INI_SetString(QStringLiteral("Normalscheindrucker"), QStringLiteral("Name"), QString::fromLatin1(c.iniName), g_MAIN_sProgrammIni);
        paper->items.clear();
        paper->printerName.clear();
        click(&w, QStringLiteral("cmdDrucken"));
        EXPECT_EQ(paper->printerName, QString::fromLatin1(c.printedOn)) << c.iniName;
        EXPECT_EQ(paper->orientation, platform::PrintOrientation::Portrait);
        EXPECT_EQ(platform::currentPrinter().deviceName, u"Laser") << c.iniName;
        EXPECT_EQ(platform::currentPrinter().orientation, platform::PrintOrientation::Landscape) << c.iniName;
        EXPECT_TRUE(control<QPushButton>(&w, QStringLiteral("cmdDrucken"))->isEnabled());
    }
    // The three prediction sections follow the match table; the option shown before stays selected.
    const QString printed = paper->lines().join(u'\n');
    for (const char* title : {"¦ Prognose lt Amtliche Tendenzen - Auslosung bei Spielausfall!", " - Prozentprognose - ", " - Quotenprognose  - ",
                              "Einsätze /Gewinnquoten /Quoten-Niveau ¦ Nr  Erg T  Tendz  A-B-C KB  RF ¦ Auswertung d. Totoparameter",
                              "Anzahl gesp. Tippreihen: ", "13er-Quote ohne JP: "})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(title))) << title;
    EXPECT_TRUE(control<QRadioButton>(&w, shownOption)->isChecked()) << shownOption.toStdString();
    // Cancelled in the dialog: nothing printed.
    cancel = true;
    paper->items.clear();
    click(&w, QStringLiteral("cmdDrucken"));
    EXPECT_TRUE(paper->items.empty());
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

// A click on the surprise caption rates every archived week: signs and hit classes in ranking
// order (the plain order 1-0-2 turns the results into their classes), a line only with a stake.
// The level hit-class files read the same weeks.
TEST_F(FixtureWindowPanelsTest, SpecialStatisticsAndLevelFilesOverTheArchive)
{
    const QString own = storeList();
    const QString folder = g_WETTART_sSpielplanOrdner;
    for (int week : {10, 11}) {
        fixturewindow::clearList();
        g_SPIELPLAN_sVAKennung = QStringLiteral("%1/2019").arg(week);
        for (int g = 1; g <= 13; ++g) {
            // The signs repeat as 1, 0, 2 over the games, which gives 1021021021021 for thirteen
            // games. The results follow the same pattern with 1:0, 1:1 and 0:1, so sign and result
            // agree in every game.
            g_SPIELPLAN_sTotoKZ[g] = QString::number(g % 3 == 1 ? 1 : g % 3 == 2 ? 0 : 2);
            g_SPIELPLAN_sTorErgebnis[g] = g % 3 == 1 ? QStringLiteral("1:0") : g % 3 == 2 ? QStringLiteral("1:1") : QStringLiteral("0:1");
        }
        // Week 11 gets no stake and is therefore left out wherever a stake is required, but it
        // still counts as an archived list.
        g_SPIELPLAN_dGesamtEinsatz = week == 10 ? 1000000 : 0;
        // Index 0 is the level of the whole event and index 2 that of rank 2; both are 4. Rank 1
        // stays at 0. The selections by rank and level further down rely on these values.
        g_SPIELPLAN_iQuotenniveau[0] = g_SPIELPLAN_iQuotenniveau[2] = 4;
        for (int g = 1; g <= 13; ++g) // complete odds of type 1
            g_PROGNOSE_vvQuote[1][g][0] = 3.2, g_PROGNOSE_vvQuote[1][g][1] = 1.9, g_PROGNOSE_vvQuote[1][g][2] = 4.1;
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan,
                                                folder + QStringLiteral("DE13-SPIELPLAN-2019-%1.INI").arg(week), 0));
    }
    fixtures::g_fixtureList.reset();
    frm3SpielPlan w;
    showWindow(&w);
    g_USER_iBevorzugtePrognoseart = 0;
    control<QRadioButton>(&w, QStringLiteral("optPrognoseArt_0"))->setChecked(true);
    {
        // The run tells what it wrote: one line per week with a stake, one sum per archived list
        // (the three lists of weeks 10 to 12, none counted twice).
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Die Spezialstatistik ist geschrieben:"), vbOK);
        clickAt(control<QLabel>(&w, QStringLiteral("lblSevDiv_24")), QPoint(5, 5));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("DE13-Spezial.txt: 1 Wochen mit Einsatz")));
        EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("DE13-FKZ.txt: 3 Favoritensummen")));
    }
    const QStringList lines = platform::fromCp1252(kvtest::readWholeFile(folder + QStringLiteral("DE13-Spezial.txt")).value_or(QByteArray())).split(QStringLiteral("\r\n"));
    // Splitting at the line ends yields one more part than there are lines, because the text
    // closes with a line end. Two parts therefore mean one written week.
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString(); // one week with a stake, then the final line end
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2019;10;"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral(";1021021021021;1021021021021;"))) << lines[0].toStdString();
    EXPECT_EQ(platform::fromCp1252(kvtest::readWholeFile(folder + QStringLiteral("DE13-FKZ.txt")).value_or(QByteArray())).count(QStringLiteral("\r\n")), 3);
    // The progress went into the status bar; the button keeps its own caption.
    EXPECT_EQ(control<QPushButton>(&w, QStringLiteral("cmdPrognosenHeader"))->text(), QStringLiteral("Prognosen-Auswertung"));
    // The window shows its own list again.
    EXPECT_EQ(txtWWJJJJ(w)->text(), u"12/2019");
    // The level hit-class files over the same archive: only the week with stake and odds.
    fixturecontrols::runLevelFiles(w, 1, 0, 4, 4);
    EXPECT_EQ(kvtest::readWholeFile(fixtures::levelFilePath(QStringLiteral("RFc"), 0, 4, 4, 99)), QByteArray("1021021021021\r\n"));
    EXPECT_EQ(kvtest::readWholeFile(fixtures::levelFilePath(QStringLiteral("TZc"), 0, 4, 4, 99)), QByteArray("1021021021021\r\n"));
    // The week details: of rank 1, of the event's own level (rank 0, as the hit classes take it),
    // and of a range no week meets, which writes nothing and says so.
    const struct {
        // Week 10 is found for rank 1 at level 0 and for rank 0, the whole event, at level 4. For
        // rank 2 it has level 4, which lies outside the range 7 to 7, so the third case finds no
        // week.
        int rank, from, to;
        const char* told;
    } detailCases[] = {{1, 0, 0, "Die Wochendetails von 1 Wochen sind geschrieben:"},
                       {0, 4, 4, "Die Wochendetails von 1 Wochen sind geschrieben:"},
                       {2, 7, 7, "Keine Woche des Archivs mit Ergebnissen und Einsatz hat im Gewinnrang 2 ein Quotenniveau von 7 bis 7."}};
    for (const auto& c : detailCases) {
        SCOPED_TRACE(c.rank);
        const QString file = fixtures::levelFilePath(QStringLiteral("RF"), c.rank, c.from, c.to, 99);
        {
            MessageBoxResponder boxes;
            boxes.expect(QString::fromUtf8(c.told), vbOK);
            fixturecontrols::runLevelFiles(w, 3, c.rank, c.from, c.to);
        }
        const QString details = platform::fromCp1252(kvtest::readWholeFile(file).value_or(QByteArray()));
        if (c.from == 7)
            EXPECT_FALSE(platform::fileExists(file));
        else
            EXPECT_TRUE(details.startsWith(QStringLiteral(";10/2019;DIV;5;4;4;;a;b;c;a;b;c;a;b;c;a;b;c;a;"))) << details.toStdString();
    }
    EXPECT_EQ(txtWWJJJJ(w)->text(), u"12/2019");
    // The favourite series also gives the per-level rows that the limit tables print: positions
    // 10 to 13 of the week hold classes A, B, C, A.
    fixturecontrols::runLevelFiles(w, 2, 2, 0, 0);
    const auto paper = recordedPrinter();
    click(&w, QStringLiteral("cmdGrenzwerte_2"));
    EXPECT_EQ(paper->pages(), 7);
    const QStringList printed = paper->lines();
    const qsizetype level4 = printed.indexOf(QStringLiteral("Niveau         4 "));
    ASSERT_GE(level4, 0) << printed.join(u'\n').toStdString();
    // Games 10 to 13 hold the classes A, B, C, A, which makes two A, one B and one C. The row is
    // searched within 21 lines after the heading of level 4, so the same figures under another
    // level do not count.
    EXPECT_TRUE(printed.mid(level4, 21).contains(QStringLiteral(" 2             1             1             1 ")));
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
    EXPECT_TRUE(platform::fileExists(own));
}

TEST_F(FixtureWindowPanelsTest, OddsLevelQuotesInfoBankStatisticsAndResultFilesFromTheirButtons)
{
    storeListWithAStake();
    frm3SpielPlan w;
    showWindow(&w);
    const QString folder = g_WETTART_sSpielplanOrdner;
    // The result history files are written as the button takes the focus.
    focusIn(control<QWidget>(&w, QStringLiteral("cmdPrognosenHeader")));
    EXPECT_TRUE(platform::fileExists(folder + QStringLiteral("DE13-GEWZHL.TXT")));
    EXPECT_TRUE(platform::fileExists(folder + QStringLiteral("DE13-GEWDAT.TXT")));
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll das Quotenniveau jetzt errechnet werden?"), vbYes).expect(QStringLiteral("FERTIG"));
        click(&w, QStringLiteral("cmdErrechneQuotenNiveau"));
    }
    {
        MessageBoxResponder boxes;
        boxes.relaxed().allowAny();
        click(&w, QStringLiteral("cmdInfoQuoten"));
        EXPECT_GE(boxes.count(), 1);
    }
    // Without bank results the statistics say so before any printer is opened.
    const auto paper = recordedPrinter();
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Bankenstatistik"));
        click(&w, QStringLiteral("Command3"));
    }
    // Nothing was printed and no print job was broken off either, so the missing data was noticed
    // before printing began.
    EXPECT_FALSE(paper->aborted);
    EXPECT_TRUE(paper->lines().isEmpty());
    {
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
}

} // namespace

namespace {

// What an archive tool reads of the window's grids for one game.
QString shownGame(frm3SpielPlan& w, int g)
{
    // The order of the fields is the rank, the three signs, the result and the percentages.
    // derivedGame() has to join its fields in the same order, as the two texts are compared whole.
    QStringList cells;
    for (const widgets::ColumnKey& key :
        {fixturewindow::columns::kRF, fixturewindow::columns::kA_G, fixturewindow::columns::kB_A, fixturewindow::columns::kC_Ü})
        cells << gridPrognose(w)->cellText(g, key);
    cells << gridErgebnisse(w)->cellText(g, fixturewindow::columns::kTotoKZ);
    for (const widgets::ColumnKey& key : {fixturewindow::columns::kPRZ1, fixturewindow::columns::kPRZ0, fixturewindow::columns::kPRZ2})
        cells << QString::number(core::Val(frameProzente(w)->percentGrid()->cellText(g, key)));
    // The cell text is turned into a number and back, so that different spellings of the same
    // value, such as trailing zeros, do not count as a difference.
    return cells.join(u' ');
}

// Writes a derived game in the form of shownGame(). Rank 0 means that the game has no rank and
// becomes an empty text, as the window leaves that cell empty.
QString derivedGame(const fixtures::RankedGame& r, frm3SpielPlan& w, int g)
{
    // The second and third sign are not kept by the derivation; the window's cells stand in for
    // them, and the hit class must follow from them as the display marks it.
    QStringList cells{r.rank == 0 ? QString() : QString::number(r.rank), r.likelySign,
                      gridPrognose(w)->cellText(g, fixturewindow::columns::kB_A), gridPrognose(w)->cellText(g, fixturewindow::columns::kC_Ü), r.result};
    for (double v : r.percent)
        cells << QString::number(v);
    return cells.join(u' ');
}

} // namespace

// The archive tools derive each week without the window: the ranking, likely sign, result,
// hit class and percentages equal what the window shows for the same list and option.
TEST_F(FixtureWindowPanelsTest, WeekDerivationEqualsTheWindowsGrids)
{
    const QString folder = g_WETTART_sSpielplanOrdner;
    QStringList paths;
    // Percentages with ties and a favourite away win, odds with a draw favourite, tendencies, and
    // results with a missing game and draws.
    for (int week : {20, 21, 22}) {
        // The list is emptied before each week, so the missing result of game 5 in week 21 stays
        // missing and is not inherited from week 20.
        fixturewindow::clearList();
        g_SPIELPLAN_sVAKennung = QStringLiteral("%1/2019").arg(week);
        for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g) {
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
            // The week steers the pattern of signs. 21 is divisible by 3, so that week consists of
            // draws; week 20 runs 2, 1, 0 and week 22 runs 1, 2, 0.
            const int sign = (g * week) % 3;
            if (!(week == 21 && g == 5))
                g_SPIELPLAN_sTotoKZ[g] = QString::number(sign);
            // The first share lies between 20 and 59 and the second between 15 and 39. Together
            // they are at most 98, so the rest that goes to the away win stays above zero and the
            // three add up to 100.
            const int a = 20 + (g * 7 + week) % 40, b = 15 + (g * 3 + week) % 25;
            // The first three games of week 22 get the same 40, 30 and 30. They tie with one
            // another and also within each game, between draw and away win, so both rankings have
            // to settle ties in the same way.
            g_PROGNOSE_vvProzent[1][g][1] = QString::number(week == 22 && g < 4 ? 40 : a);
            g_PROGNOSE_vvProzent[1][g][0] = QString::number(week == 22 && g < 4 ? 30 : b);
            g_PROGNOSE_vvProzent[1][g][2] = QString::number(100 - (week == 22 && g < 4 ? 70 : a + b));
            g_PROGNOSE_vvQuote[1][g][1] = 1.5 + ((g + week) % 5) * 0.4;
            g_PROGNOSE_vvQuote[1][g][0] = 2.8 + (g % 3) * 0.3;
            g_PROGNOSE_vvQuote[1][g][2] = 2.0 + ((g * week) % 7) * 0.5;
            // The three parts add up to 10. The largest first two are 6 and 4, for instance game 3
            // in week 20, which gives 6-4-0; the third part can reach zero but not fall below it.
            fixtures::g_prediction.sTendenz[g] = QStringLiteral("%1-%2-%3").arg(3 + g % 4).arg(2 + week % 3).arg(10 - (3 + g % 4) - (2 + week % 3));
        }
        const QString path = folder + QStringLiteral("DE13-SPIELPLAN-2019-%1.INI").arg(week);
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
        paths << path;
    }
    fixtures::g_fixtureList.reset();
    fixtures::g_prediction.reset();
    frm3SpielPlan w;
    for (const QString& path : paths) {
        for (int option = 0; option <= 3; ++option) {
            // Makes the archived file the list the window shows. The first pass opens the window;
            // the later ones activate the open one again, which has to load the newly set path.
            SPIELPLAN_Aktualitätspfad_Speichern(1, path);
            g_SPIELPLAN_iAnsicht = 1;
            if (!w.isVisible())
                showWindow(&w);
            else
                w.Form_Activate();
            // The option is set after the list was loaded, because loading a list may choose an
            // option of its own.
            optPrognoseArt(w, option)->setChecked(true);
            std::array<QString, 16> shown;
            // The cells are recorded before the derivation runs, so a derivation that disturbed
            // the window or the globals could not adjust both sides of the comparison.
            for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g)
                shown[std::size_t(g)] = shownGame(w, g);
            const auto derived = predictions::archivedWeekGames(path, option);
            ASSERT_TRUE(derived.has_value());
            for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g) {
                const fixtures::RankedGame& r = (*derived)[std::size_t(g)];
                EXPECT_EQ(derivedGame(r, w, g), shown[std::size_t(g)]) << path.toStdString() << " option " << option << " game " << g;
                const QString result = gridErgebnisse(w)->cellText(g, fixturewindow::columns::kTotoKZ);
                // Works out the class from the visible signs: A for the likeliest one, B and C for
                // the next two. An empty result is handled first, because it would otherwise equal
                // an empty sign cell and count as a hit.
                const char cls = result.isEmpty()                                                          ? 0
                                 : result == gridPrognose(w)->cellText(g, fixturewindow::columns::kC_Ü)            ? 'C'
                                 : result == gridPrognose(w)->cellText(g, fixturewindow::columns::kB_A)            ? 'B'
                                 : result == gridPrognose(w)->cellText(g, fixturewindow::columns::kA_G)            ? 'A'
                                                                                                           : 0;
                EXPECT_EQ(r.hitClass, cls) << path.toStdString() << " option " << option << " game " << g;
            }
        }
    }
    // A week without a file yields no value, so callers can tell a missing week from one whose
    // games are empty.
    EXPECT_FALSE(predictions::archivedWeekGames(folder + QStringLiteral("DE13-SPIELPLAN-2019-99.INI"), 2).has_value());
    MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    w.hide();
}

// Every way an entry of the list's grids ends passes one check: Tab, Enter, a click on another
// cell, a click on any control the window shows, the title bar's closing. A date, result or
// quote the list cannot use is told once, stays in its editor with the keyboard, the cell and
// the list keep what they held, nothing else happens and the window stays open.
TEST_F(FixtureWindowPanelsTest, ARefusedEntryIsToldOnceAndStaysHoweverItEnds)
{
    storeList();
    frm3SpielPlan w;
    showWindow(&w);
    const auto kickOffs = [&w] {
        widgets::DataGrid* k = gridAnpfiffzeiten(w);
        personClicks(k->viewport(), cellCentre(k, 3, fixturewindow::columns::kSpielzeit)); // the first click shows the dates
        personClicks(k->viewport(), cellCentre(k, 3, fixturewindow::columns::kSpieldatum));
        return k;
    };
    // Depending on what the case before left behind, the first click either opens the time cell or
    // merely changes the form of the grid. The second click is made only if no editor is open yet.
    const auto kickOffTimes = [&w] {
        widgets::DataGrid* k = gridAnpfiffzeiten(w);
        personClicks(k->viewport(), cellCentre(k, 3, fixturewindow::columns::kSpielzeit));
        if (!openEditor(k))
            personClicks(k->viewport(), cellCentre(k, 3, fixturewindow::columns::kSpielzeit));
        return k;
    };
    const auto results = [&w] {
        widgets::DataGrid* r = gridErgebnisse(w);
        personClicks(r->viewport(), cellCentre(r, 3, fixturewindow::columns::kTorErg));
        return r;
    };
    const auto odds = [&w] {
        widgets::DataGrid* q = frameProzente(w)->oddsGrid();
        pickTabOf(q);
        personClicks(q->viewport(), cellCentre(q, 3, fixturewindow::columns::kQUO1));
        // If the click has selected the cell without opening an editor, F2 opens it, so the caller
        // gets an open editor in either case.
        if (!openEditor(q))
            pressKey(q, Qt::Key_F2);
        return q;
    };
    // Each row names the way to open a cell of game 3, the text to type and the expected message.
    // Every text is made of characters the field accepts, so the refusal concerns the value and
    // not a single key.
    const struct {
        const char* what;
        std::function<widgets::DataGrid*()> open;
        widgets::ColumnKey key;
        const char* typed;
        const char* told;
    } cases[] = {
        {"kick-off date", kickOffs, fixturewindow::columns::kSpieldatum, "31.02.2019", "Spiel 3: '31.02.2019' ist kein gültiges Datum."},
        {"kick-off time", kickOffTimes, fixturewindow::columns::kSpielzeit, "25:70", "Spiel 3: '25:70' ist keine gültige Uhrzeit."},
        {"result", results, fixturewindow::columns::kTorErg, "1500000", "Das Ergebnis \"1500000\" ist ungültig."},
        {"quote", odds, fixturewindow::columns::kQUO1, "1,234", "kein gültiger Wert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxResponder opening;
        opening.relaxed().allowAny(vbNo);
        widgets::DataGrid* g = c.open();
        QLineEdit* e = openEditor(g);
        ASSERT_NE(e, nullptr);
        const QString typed = QString::fromLatin1(c.typed);
        e->selectAll();
        typeKeys(e, typed);
        // Makes sure the text arrived in full. Had the input filter dropped a character, the check
        // at the end would judge another value than the one named in the message.
        ASSERT_EQ(e->text(), typed);
        expectRefusedHoweverTheEditEnds(&w, g, 3, c.key, typed, QString::fromUtf8(c.told), 5, c.key);
        // Takes the refused text back before the next case. As long as it stands in the editor,
        // each attempt to leave the cell is refused, and the next case could not open its own
        // cell.
        pressKey(openEditor(g), Qt::Key_Escape);
        processEvents();
    }
    EXPECT_NE(g_SPIELPLAN_sSpieldatum[3], u"31.02.2019");
    EXPECT_NE(g_SPIELPLAN_sTorErgebnis[3], u"1500000");
    closeUnsaved(w);
}
