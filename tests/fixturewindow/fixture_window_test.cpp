/*
 * Exercises the fixture list window frm3SpielPlan as a user would: a test writes list files into
 * the archive folder, records a path for a view, opens the window, then types, clicks and presses
 * keys. The results are checked in the grid cells, in the shared g_ values behind the window and
 * in the files read back from disk. Because window and tests share those g_ values, order matters:
 * the list is stored and the view number set before the window is opened, and a message box is
 * announced to a responder before the action that raises it. Two helper fixtures carry this setup,
 * the second adding lists with known odds for the p-value and odds labels. A few tests call the
 * logic functions directly, without a window.
 */
#include "fixtures/fixtures_fixture.h"

#include "core/core_state.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "fixtures/fixture_file.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "fixturewindow/type_protection.h"
#include "widgets/drop_down_button.h"
#include "platform/clipboard.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "predictions/conversions.h"
#include "predictions/input_validation.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prognosis_grid.h"
#include "support/main_window_stub.h"
#include "support/recorded_printer.h"
#include "widgets/text_box.h"
#include "support/shown_box_responder.h"
#include "support/fixture_window_controls.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "fixturewindow/grid_columns.h"
#include "test_grid_columns.h"
#include "support/program_folder_fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionFrame>

#include <functional>

using namespace kvtest;

namespace {

// Base for the window tests. storeList leaves a list on disk but empties the values in memory, so
// whatever a window shows after opening must have come through its own reading of the file. edit
// then changes a cell the short way, through the grid's model.
class FixtureWindowTest : public FixtureTest {
protected:
    // Writes the list of event `key` into the archive file `name` and records it for `view`;
    // `fill` adds to the list in memory before it is written.
    QString storeList(const QString& name, const QString& key, int view, const std::function<void()>& fill = {})
    {
        // Starting from a cleared list keeps values of an earlier list, or of an earlier pass of a
        // loop in the same test, out of the file about to be written.
        fixturewindow::clearList();
        g_SPIELPLAN_sVAKennung = key;
        // Games count from 1 to 13. The number in the name ties a cell to its game, so a test can
        // tell from "Heim 3" in row 3 that no row has moved.
        for (int g = 1; g <= 13; ++g) {
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
        }
        // The extra values come after the default names, so a caller may also replace the teams,
        // as fillALongList does.
        if (fill)
            fill();
        const QString path = g_WETTART_sSpielplanOrdner + name;
        EXPECT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, path, 0));
        SPIELPLAN_Aktualitätspfad_Speichern(view, path);
        // Writing needs the list and the prediction in memory; after it both are emptied. Without
        // this a window that failed to read its file could still show the right texts left over
        // from here.
        fixtures::g_fixtureList.reset();
        fixtures::g_prediction.reset();
        return path;
    }
    // Writes a cell through the model with the edit role, so no editor is opened and no key events
    // are sent; tests about typing use typeIntoCell or key presses instead. Row and column number
    // count from 1 and the model from 0: row 1 of the grid is model row 0.
    static void edit(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key, const QString& text)
    {
        grid->model()->setData(grid->model()->index(row - 1, grid->columnNumber(key) - 1), text, Qt::EditRole);
    }
};

} // namespace

// One long pass through a session: open, edit in several grids, refuse to close twice, save on
// closing and read the file again. The edits build on one another, so a step moved or removed
// changes what the checks at the end find.
TEST_F(FixtureWindowTest, ShowsTheListEditsGamesAndPredictionsAndSavesOnClose)
{
    const QString path = storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    // The view must match the number the path was recorded for in storeList, and it has to be set
    // before the window is opened, because that is where the list to show is chosen.
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    EXPECT_EQ(txtWWJJJJ(w)->text(), u"12/2019");
    EXPECT_EQ(frameSpielPlan(w)->title(), u"Aktueller Spielplan");
    EXPECT_EQ(fixturecontrols::cmdSpielplanDatei(w)->text(), u"DE13-SPIELPLAN-2019-12.INI");
    EXPECT_EQ(gridSpielplanSP(w)->cellText(3, fixturewindow::columns::kHeim), u"Heim 3");
    EXPECT_EQ(frameProzente(w)->percentGrid()->cellText(1, fixturewindow::columns::kPRZ1), u"34");

    edit(gridSpielplanSP(w), 2, fixturewindow::columns::kHeim, QStringLiteral("FC Neu"));
    // Typing one percentage makes the window balance the row to 100. The row starts as 34-33-33;
    // with 60 for the home win and the draw kept at 33, the away win becomes 100 - 60 - 33 = 7.
    edit(frameProzente(w)->percentGrid(), 1, fixturewindow::columns::kPRZ1, QStringLiteral("60"));
    EXPECT_EQ(frameProzente(w)->percentGrid()->cellText(1, fixturewindow::columns::kPRZ2), u"7");
    // The indexes are type, game and outcome, where outcome 1 is the home win, 0 the draw and 2
    // the away win. The same order 1, 0, 2 is used for odds and tendencies.
    EXPECT_EQ(g_PROGNOSE_vvProzent[1][1][2], u"7");
    // Odds may be typed without a separator: "185" is taken as 1,85. The cell shows the decimal
    // comma while the value behind it is the number 1.85.
    edit(frameProzente(w)->oddsGrid(), 4, fixturewindow::columns::kQUO1, QStringLiteral("185"));
    EXPECT_EQ(frameProzente(w)->oddsGrid()->cellText(4, fixturewindow::columns::kQUO1), u"1,85");
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[1][4][1], 1.85);
    // The game's fair-odds button comes on with the unfair odds; one click asks and makes them fair.
    auto* fair = frameProzente(w);
    // The button is fetched per game and used through its pointer in the next lines, so a missing
    // one has to end the test here.
    ASSERT_NE(fair->cmdPrz(4), nullptr);
    EXPECT_TRUE(fair->cmdPrz(4)->isEnabled());
    // Game 1 still has the odds 3/3/3, whose reciprocals add up to 1, so there is nothing to make
    // fair. Game 4 now has 1/1.85 + 1/3 + 1/3, about 1.21.
    EXPECT_FALSE(fair->cmdPrz(1)->isEnabled());
    {
        // The responder lives in its own block, so its expected answer applies to this one click
        // and does not reach into the later questions of the test.
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Im Spiel Nr. 4 können die Quoten"), vbYes);
        click(fair->cmdPrz(4));
    }
    EXPECT_EQ(fair->fairPercentGrid()->cellText(4, testgrid::kFAIR), g_PROGNOSE_vvFairProzent[1][4]);
    // The fair percentage is kept as text with a decimal comma, which is turned into a point
    // before Val reads the number.
    EXPECT_NEAR(core::Val(QString(g_PROGNOSE_vvFairProzent[1][4]).replace(u',', u'.')), 100.0, 0.1);
    // Odds are fair when their reciprocals add up to 1. The tolerance of 0.02 is far below the
    // surplus of about 0.21 that the typed 1.85 had caused.
    EXPECT_NEAR(1 / g_PROGNOSE_vvQuote[1][4][1] + 1 / g_PROGNOSE_vvQuote[1][4][0] + 1 / g_PROGNOSE_vvQuote[1][4][2], 1.0, 0.02);
    EXPECT_FALSE(fair->cmdPrz(4)->isEnabled());
    // Kept for the end of the test, where the odds read back from the file must equal the fair
    // value and not the 1.85 first typed.
    const double fairHome = g_PROGNOSE_vvQuote[1][4][1];
    EXPECT_NE(fairHome, 1.85);
    // A tendency is stored as one text in the order home, draw, away, and its three digits add up
    // to 10: 5 + 2 + 3. Typing the home digit adjusts the others.
    edit(frameProzente(w)->tendencyGrid(), 5, fixturewindow::columns::kTDZ1, QStringLiteral("5"));
    EXPECT_EQ(g_PROGNOSE_sTendenz[5], u"5-2-3");
    edit(frameProzente(w)->tendencyGrid(), 5, fixturewindow::columns::kTDZ0, QStringLiteral("9")); // no tenth: refused
    EXPECT_EQ(frameProzente(w)->tendencyGrid()->cellText(5, fixturewindow::columns::kTDZ0), u"2");
    // A typed score also sets the toto sign of the game: 2:1 is a home win and gives "1".
    edit(gridErgebnisse(w), 1, fixturewindow::columns::kTorErg, QStringLiteral("2:1"));
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[1], u"1");
    // The percentage table of type A ranks game 1 first now; its hit shows in the prognosis grid.
    optPrognoseArt(w, 2)->setChecked(true);
    EXPECT_EQ(g_PROGNOSE_iTabElementNrAnzeige, 1);

    {
        MessageBoxResponder boxes;
        // Two identical questions are queued, the first for the close button and the second for
        // Escape. If Escape closed without asking, the window would be gone and the last check of
        // this block would fail.
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbCancel)
            .expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbCancel);
        click(fixturecontrols::cmdBeenden(w));
        processEvents();
        EXPECT_TRUE(w.isVisible()); // cancelled: nothing written, window open
        pressKey(&w, Qt::Key_Escape); // Escape asks the same
        processEvents();
        EXPECT_TRUE(w.isVisible());
    }
    {
        MessageBoxResponder boxes;
        // The question is recognised here by another part of its text, the line naming the file,
        // which shows that the user is told which list would be written.
        boxes.expect(QStringLiteral("Spielplan: DE13-SPIELPLAN-2019-12.INI"), vbYes);
        click(fixturecontrols::cmdBeenden(w));
        processEvents();
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(g_SPIELPLAN_sPrognoseDatum, u"20.03.2019"); // predictions changed: stamped now

    // Emptying both structures before reading makes the checks below depend on the file alone;
    // otherwise the values still in memory from the window would satisfy them.
    fixtures::g_fixtureList.reset();
    fixtures::g_prediction.reset();
    int mitPrognose = 0;
    TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, path, mitPrognose);
    EXPECT_EQ(g_SPIELPLAN_sHeim[2], u"FC Neu");
    EXPECT_EQ(g_PROGNOSE_vvProzent[1][1][1], u"60");
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[1][4][1], fairHome);
    EXPECT_EQ(g_PROGNOSE_sTendenz[5], u"5-2-3");
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[1], u"2:1");
}

// Checks the season text first as a plain function, then the setting that turns the numbering on,
// and finally both together in the window's season box.
TEST_F(FixtureWindowTest, SeasonBoxNumbersTheEventWithinItsSeason)
{
    // With numbering on, "12/2025" becomes the event number, the year before and the year:
    // 12-2024/2025. A year that reads as 0 goes through the same subtraction and gives -1 and 0,
    // which is where the double hyphen in "12--1/0" comes from.
    const struct {
        const char16_t* id;
        bool numbering;
        const char16_t* shown;
        const char16_t* expected;
    } cases[] = {
        {u"12/2025", true, u"", u"12-2024/2025"},
        {u"05/2024", true, u"alt", u"05-2023/2024"},
        {u"123", true, u"alt", u"alt"}, // no "/": the box keeps its text
        {u"12/2025", false, u"alt", u"12/2025"},
        // a year no whole number holds reads as 0, like one that is no number
        {u"12/abc", true, u"alt", u"12--1/0"},
        {u"12/1e30", true, u"alt", u"12--1/0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixturewindow::seasonBoxText(QString::fromUtf16(c.id), c.numbering, QString::fromUtf16(c.shown)), QStringView(c.expected))
            << QString::fromUtf16(c.id).toStdString();
    // "-" and the setting's text make a number: "1" is on, a text that is no number is off.
    const struct {
        const char* setting;
        bool on;
    } settings[] = {{"1", true}, {"0", false}, {"ja", false}};
    for (const auto& c : settings) {
        INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Saison-Nummerierung"), QString::fromLatin1(c.setting), g_WETTART_sWettartIni);
        EXPECT_EQ(fixturewindow::seasonNumbering(), c.on) << c.setting;
    }
    // The loop above ends with "ja", which counts as off. The setting has to be "1" again before
    // the window opens, or the box would show plain "12/2019" instead of 12-2018/2019.
    INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Saison-Nummerierung"), QStringLiteral("1"), g_WETTART_sWettartIni);
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    EXPECT_EQ(txtNrSaison(w)->text(), u"12-2018/2019");
    // The responder is declared after the window and so is destroyed before it. Hiding the window
    // here lets a question about unsaved changes be answered with No while the responder still
    // exists.
    MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    w.hide();
}

// Runs the same edit and save twice, under a German and a Spanish context, and looks for the
// additional prediction sections in the saved file. They are expected under DE and must be missing
// under ES.
TEST_F(FixtureWindowTest, SavingRecordsTheShownPredictionInputsForGermanBetTypesOnly)
{
    for (const bool german : {true, false}) {
        // The context is set before the list is stored and the window opened, so that both work
        // under the same bet type in each pass.
        betTypeContext(german ? QStringLiteral("DE") : QStringLiteral("ES"), 13);
        const QString path = storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
        g_SPIELPLAN_iAnsicht = 1;
        frm3SpielPlan w;
        showWindow(&w);
        MessageBoxResponder boxes;
        edit(frameProzente(w)->percentGrid(), 1, fixturewindow::columns::kPRZ1, QStringLiteral("60"));
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbYes);
        // Calls the save step directly instead of closing the window. True is the result after the
        // user agreed to save; the expected box above supplies that Yes.
        EXPECT_TRUE(w.SPIELPLAN_FUNC_logÄnderungen_Sichern());
        const auto read = [&path](const char* section, const char* key) {
            // The default "fehlt" stands for a key that is not in the file, which keeps a missing
            // key apart from one stored with an empty value.
            return INI_FUNC_sGetString(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("fehlt"), path);
        };
        if (german) {
            // The line starts with an empty field, so the value of game 1 comes second. The 34
            // after the 60 is the untouched home value of the next game; the draw of game 1 would
            // be 33.
            EXPECT_TRUE(read("PROGNOSE-EINGABE", "Prozentwerte 1").startsWith(u";60;34;"));
            // Sixteen separators make seventeen fields with the empty one in front, more than the
            // thirteen games of this bet type.
            EXPECT_EQ(read("PROGNOSE-EINGABE", "Prozentwerte 1").count(u';'), 16);
            EXPECT_EQ(read("PROGNOSE-GRENZWERTE", "Tendenz Kracher"), u"2-2-2");
            EXPECT_EQ(read("PROGNOSE-GRENZWERTE", "Kalkulationswert 2"), u"100");
        } else {
            EXPECT_EQ(read("PROGNOSE-EINGABE", "Prozentwerte 1"), u"fehlt");
            EXPECT_EQ(read("PROGNOSE-GRENZWERTE", "Tendenz Kracher"), u"fehlt");
        }
        // From here on an expected text is no longer needed: whatever is asked while the window is
        // hidden gets a No, so the next pass starts without an open window.
        boxes.allowAny(vbNo);
        w.hide();
    }
}

// Checks the colour function at the edges of its bands and then the same colours in the grid,
// where the percentage comes from typed odds.
TEST_F(FixtureWindowTest, BookPercentagesAreColouredByTheirBand)
{
    // The tested values show gaps between the bands: 100.1 is grey and 100.2 pale green, but
    // 100.15 lies between them and falls to magenta. The same happens with 99.85 below 100, and
    // beyond the outer limits with 121 and 75.
    const QColor grey = QApplication::palette().color(QPalette::Button), magenta(255, 0, 255);
    const struct {
        double x;
        QColor colour;
    } cases[] = {
        {100.0, grey}, {100.1, grey}, {99.9, grey}, {100.15, magenta}, {99.85, magenta}, {100.2, QColor(192, 255, 192)},
        {105.0, QColor(192, 255, 192)}, {105.1, QColor(0, 255, 0)}, {120.0, QColor(0, 255, 0)}, {121.0, magenta},
        {95.0, QColor(255, 224, 192)}, {99.8, QColor(255, 224, 192)}, {80.0, QColor(255, 0, 0)}, {94.9, QColor(255, 0, 0)},
        {75.0, magenta}, {0.0, magenta},
    };
    for (const auto& c : cases)
        EXPECT_EQ(predictions::fairPercentColour(c.x), c.colour) << c.x;
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    widgets::DataGrid* fair = frameProzente(w)->fairPercentGrid();
    // The odds 1,85/3/3 have the reciprocal sum 1.2072, and 100 / 1.2072 gives 82,8. That is in
    // the band from 80 to 94.9, hence red.
    edit(frameProzente(w)->oddsGrid(), 4, fixturewindow::columns::kQUO1, QStringLiteral("185"));
    EXPECT_EQ(fair->cellText(4, testgrid::kFAIR), u"82,8");
    EXPECT_EQ(fair->cellBackColor(4, testgrid::kFAIR), QColor(255, 0, 0));
    // Game 1 was not touched and stays at 100, so the colour belongs to the single cell and not to
    // the column.
    EXPECT_EQ(fair->cellBackColor(1, testgrid::kFAIR), predictions::fairPercentColour(100.0));
    MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    w.hide();
}

// Opens the window with nothing stored in the archive. The window brings up its dialog for a new
// list, and the list made there has to end up shown in the window.
TEST_F(FixtureWindowTest, ANewListOnAnEmptyArchiveIsCreatedAndShown)
{
    // The usual start and end days and times of an event are supplied here for the dialog to work
    // from; storeList is not used, since the test needs an archive without a list.
    folder_->writeText(QStringLiteral("INI/WETTART-DE13.INI"),
                       QStringLiteral("[ALLGEMEIN]\nSA- Üblicher Anfangstag einer Veranstaltung=-1\n"
                                      "SA- Übliche Startzeit des ersten Spiels=15:30\nSA- Üblicher Endetag einer Veranstaltung=SO\n"
                                      "SA- Übliche Startzeit des letzten Spiels=17:30\n"));
    // The settings file was written straight to disk, past the INI functions, so remembered
    // contents are dropped before the bet type is read again.
    platform::profileClearCache();
    currentBetTypeFile();
    // View 99 asks for a new list instead of one of the recorded ones; the dialog is then found as
    // a child of the window.
    g_SPIELPLAN_iAnsicht = 99;
    frm3SpielPlan w;
    showWindow(&w);
    auto* dlg = w.findChild<frm3SpielplanAnlegenNeu*>();
    ASSERT_NE(dlg, nullptr);
    // The proposed file name is read before the dialog is confirmed, to be compared afterwards
    // with the name on the window's own button.
    const QString name = control<QPushButton>(dlg, QStringLiteral("cmdSpielplanDatei"))->text();
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Dieser Spielplan ist noch nicht bekannt"), vbNo);
        click(dlg, QStringLiteral("cmdNeuanlage"));
        // Pending events have to run so that the dialog can finish and the window can take over
        // the new list before it is checked.
        processEvents();
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(fixturecontrols::cmdSpielplanDatei(w)->text(), name);
    EXPECT_FALSE(txtWWJJJJ(w)->text().isEmpty());
    EXPECT_EQ(frameProzente(w)->percentGrid()->gridRowCount(), 13);
}

// Goes through the commands that convert or copy predictions between odds, percentages and
// tendencies. The shown type changes on the way, from A to E, back to A and then to C, so each
// check depends on the command before it.
TEST_F(FixtureWindowTest, ConversionCommandsAskFirstAndShowTheirResult)
{
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    edit(frameProzente(w)->percentGrid(), 1, fixturewindow::columns::kPRZ1, QStringLiteral("50"));
    edit(frameProzente(w)->tendencyGrid(), 2, fixturewindow::columns::kTDZ1, QStringLiteral("6"));
    MessageBoxResponder boxes;
    // The answers are queued in the order of the calls below: the first conversion is declined,
    // the second accepted, then come the question and the report of the copy, and last the
    // question of the tendency conversion.
    boxes.expect(QStringLiteral("Sollen die Quoten aufgrund den Prozentwerten"), vbNo)
        .expect(QStringLiteral("Sollen die Quoten aufgrund den Prozentwerten"), vbYes)
        .expect(QStringLiteral("in die Prognoseart '"), vbYes)
        .expect(QStringLiteral("Übertragung wurde durchgeführt"))
        .expect(QStringLiteral("Umrechnung Tendenzen in Prozentwerte"), vbYes);
    w.prediction()->percentMenuItem(1);
    EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[1][1][1], 3.0); // No: nothing changed
    w.prediction()->percentMenuItem(1);
    // Odds follow from the percentage as 100 / 50 = 2.00. The tolerance allows for rounding of the
    // stored value.
    EXPECT_NEAR(g_PROGNOSE_vvQuote[1][1][1], 2.0, 0.01);
    // After converting into odds the window also selects the odds option, so the prognosis is
    // evaluated with the new values.
    EXPECT_TRUE(optPrognoseArt(w, 3)->isChecked());
    EXPECT_EQ(frameProzente(w)->oddsGrid()->cellText(1, fixturewindow::columns::kQUO1),
              core::Format(g_PROGNOSE_vvQuote[1][1][1], u"#0.00"));
    // The menu item number is one higher than the type it copies into: item 6 writes type 5, which
    // is E.
    w.cmdQuotexToProzent_MenuClick(6); // items 3..7 copy into B, C, D, E, F
    EXPECT_EQ(g_PROGNOSE_vvProzent[5][1][1], u"50");
    EXPECT_EQ(g_PROGNOSE_iPrognTab, 5); // this menu's copy shows its target
    // Its odds lie on the coarse grid of 100 / 18: a share of 50 % stays 2,00.
    EXPECT_NEAR(g_PROGNOSE_vvQuote[5][1][1], 2.0, 0.01);
    // The copy has left type E on display. Type A must be shown again first, because the tendency
    // conversion is meant to start from there.
    w.cmdPrognAuswRechts_Click(1);
    w.prediction()->tendenciesToPercent(); // into type C, which the window shows then
    EXPECT_EQ(g_PROGNOSE_iPrognTab, 3);
    // A tendency digit becomes ten times its value in percent: the 6 typed for game 2 gives 60,
    // and the untouched 4 of game 1 gives 40.
    EXPECT_EQ(frameProzente(w)->percentGrid()->cellText(2, fixturewindow::columns::kPRZ1), u"60");
    EXPECT_EQ(g_PROGNOSE_vvProzent[3][1][1], u"40");

    boxes.expect(QStringLiteral("auf die Standardwerte"), vbYes);
    w.prediction()->resetMenuItem(1); // percentages of the shown type C back to 34-33-33
    EXPECT_EQ(frameProzente(w)->percentGrid()->cellText(2, fixturewindow::columns::kPRZ1), u"34");
    // The copy made in type E keeps its 50, which shows that the reset reaches the shown type and
    // leaves this other one alone.
    EXPECT_EQ(g_PROGNOSE_vvProzent[5][1][1], u"50");

    // The order of typing matters: the Kracher limit of 20 has to stand before the Bombe limit is
    // entered, as that one is cut to 20 - 1 = 19. Both the value in memory and the text in the box
    // must show the corrected number.
    typeText(&w, QStringLiteral("txtProzentKracher_1"), QStringLiteral("20"));
    typeText(&w, QStringLiteral("txtProzentBombe_1"), QStringLiteral("25")); // kept below its Kracher limit
    EXPECT_EQ(g_PROGNOSE_vvKracherProzent[3][1], 20);
    EXPECT_EQ(g_PROGNOSE_vvBombeProzent[3][1], 19);
    EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("txtProzentBombe_1"))->text(), u"19");
    // The limits typed belong to the percentages, and typing them leaves the percentage option
    // selected.
    EXPECT_TRUE(optPrognoseArt(w, 2)->isChecked());

    click(chkPrognoseSchutz(w)); // every type protected, stored at once
    EXPECT_TRUE(g_SPIELPLAN_logPrognoseschutz);
    // The check box is written to the user settings at the click, without saving the list. The
    // default 0 makes sure that the 1 really comes from the file.
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognoseschutz"), 0, g_WETTART_sUserIni), 1);
    EXPECT_EQ(lblPrognoseArt(w)->text(), u"Prognoseschutz aktiv - kein Überschreiben bei Download");
}

// Two situations in which the window may not stay open: no list is recorded for the view, or the
// recorded file is named for event 11 while its content says 12/2019.
TEST_F(FixtureWindowTest, ClosesWhenNoListFitsAndOffersToDeleteAMisnamedList)
{
    struct Case {
        const char* name;   // stored list, empty: none recorded
        int answer;         // to "Ungültiger Spielplan", 0: no box
        bool fileRemains;
    };
    // With No the file stays and a second box tells of the abort; with Yes the file is deleted. In
    // all three cases the window must end up closed.
    const Case cases[] = {{"", 0, false}, {"DE13-SPIELPLAN-2019-11.INI", vbNo, true}, {"DE13-SPIELPLAN-2019-11.INI", vbYes, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each pass starts without recorded paths, both in memory and in the stored settings, or
        // the first case would find a list left by other code.
        g_SPIELPLAN_sAktualitätspfad.fill(QString());
        SPIELPLAN_Aktualitätspfad_Speichern(1, QString());
        QString path;
        // An empty name means that no file is written; path then stays empty, which also skips the
        // file check further down.
        if (*c.name)
            path = storeList(QString::fromLatin1(c.name), QStringLiteral("12/2019"), 1);
        MessageBoxResponder boxes;
        if (c.answer) {
            boxes.expect(QStringLiteral("passt nicht zum Dateinamen"), c.answer);
            if (c.answer == vbNo)
                boxes.expect(QStringLiteral("Abbruch wegen DE13-SPIELPLAN-2019-11.INI"));
        }
        // The answers are queued before the window is shown, because the questions come up while
        // it is opening.
        g_SPIELPLAN_iAnsicht = 1;
        frm3SpielPlan w;
        showWindow(&w);
        // Handles events still waiting after the opening, so that a close requested there has
        // taken effect before the visibility is checked.
        processEvents();
        EXPECT_FALSE(w.isVisible());
        if (!path.isEmpty()) {
            EXPECT_EQ(platform::fileExists(path), c.fileRemains);
        }
        // Deleting the file must also clear its recorded path; otherwise the next opening would
        // look for a list that no longer exists.
        if (c.answer == vbYes) {
            EXPECT_TRUE(SPIELPLAN_FUNC_sAktualitätspfad(1).isEmpty());
        }
    }
}

// Works without the fixture class and sets the few shared values it needs itself. The same file
// name part is read differently depending on country and numbering mode.
TEST(FixtureWindowLogic, EventIdOfAFileName)
{
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_logSpielplanNummer = false;
    EXPECT_EQ(fixturewindow::eventIdFromFileName(QStringLiteral("DE13-SPIELPLAN-2024-05.INI")), u"05/2024");
    g_WETTART_sLandKZ = QStringLiteral("AT");
    // Under AT a letter after the event number stays part of the id, yet it is ignored when two
    // ids are compared: 05A and 05 of 2024 count as the same event. Under DE the same pair counts
    // as different.
    EXPECT_EQ(fixturewindow::eventIdFromFileName(QStringLiteral("AT13-SPIELPLAN-2024-05A.INI")), u"05A/2024");
    EXPECT_TRUE(fixturewindow::sameEvent(QStringLiteral("05A/2024"), QStringLiteral("05/2024")));
    g_WETTART_sLandKZ = QStringLiteral("DE");
    EXPECT_FALSE(fixturewindow::sameEvent(QStringLiteral("05A/2024"), QStringLiteral("05/2024")));
    g_WETTART_logSpielplanNummer = true;
    // With running numbers the id is the number alone, without a year, and its leading zero is
    // dropped: 0123 becomes 123.
    EXPECT_EQ(fixturewindow::eventIdFromFileName(QStringLiteral("1X12-SPIELPLAN-0123.INI")), u"123");
    // The flag is shared by the whole test program, so it is put back before other tests read
    // event ids.
    g_WETTART_logSpielplanNummer = false;
}

// Follows the buttons that switch the prediction type, then the protection per type and for all
// types, the limit menu and the display options. Two windows are opened one after the other to see
// what a new one takes over.
TEST_F(FixtureWindowTest, TypeSwitchProtectionAndLimitMenu)
{
    // Each name begins with its letter in brackets: t = 3 gives "[C] Name C". The checks can thus
    // tell whether a caption uses the letter, the name without it or the short name.
    for (int t = 1; t <= 6; ++t) {
        const QString l = u'[' + QChar(u'A' + t - 1) + QStringLiteral("] ");
        g_PROGNOSE_sArtName[t] = l + QStringLiteral("Name ") + QChar(u'A' + t - 1);
        g_PROGNOSE_sArtKurzname[t] = l + QStringLiteral("K") + QChar(u'A' + t - 1);
    }
    // These stored limits of type B are the standard values that the limit menu brings back later,
    // so they have to be in the settings before the window is opened.
    INI_SetInteger(QStringLiteral("Prognoseart B"), QStringLiteral("ProzentKracher 1"), 20, g_WETTART_sUserIni);
    INI_SetInteger(QStringLiteral("Prognoseart B"), QStringLiteral("ProzentBombe 1"), 9, g_WETTART_sUserIni);
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    {
        frm3SpielPlan w;
        showWindow(&w);
        EXPECT_EQ(cmdPrognAuswMitte(w, 0)->text(), u"Name A");
        // The designation button runs through the types and back to A; each switch is recorded.
        const char* shown[] = {"B", "C", "D", "E", "F", "A"};
        // Starting from A, six clicks lead through B to F and back to A, which covers the step
        // from the last type to the first.
        for (const char* letter : shown) {
            click(cmdPrognAuswMitte(w, 0));
            EXPECT_EQ(cmdPrognAuswLinks(w)->text(), u'[' + QString::fromLatin1(letter) + u']');
        }
        EXPECT_EQ(g_PROGNOSE_iPrognTab, 1);
        // Picking item 3 of the menu goes straight to type C. The choice is recorded in the user
        // settings and the captions of the other pages take over its letter.
        cmdPrognAuswLinks(w)->item(3)->trigger();
        EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognoseart "), 0, g_WETTART_sUserIni), 3);
        EXPECT_EQ(control<QLabel>(&w, QStringLiteral("lblTrfBld_2"))->text(), u"[C] Prz");
        EXPECT_EQ(control<QLabel>(&w, QStringLiteral("lblTrfBld_3"))->text(), u"[C] Quo");
        EXPECT_EQ(control<QLabel>(&w, QStringLiteral("lblStatistik_3"))->text(), u"[C]  Quo");
        EXPECT_EQ(optPrognoseArt(w, 2)->text(), u"[C] KC Prz");

        // Protection of type C: No changes nothing, Yes stores it and shows it.
        MessageBoxResponder boxes;
        // Both entries belong to the same command, recognised by different parts of the text. The
        // No must leave the type open, otherwise the second click would ask about lifting the
        // protection instead.
        boxes.expect(QStringLiteral("Prognoseschutz für die Prognosetabellen [C] \"Name C\" aktivieren?"), vbNo)
            .expect(QStringLiteral("ist der Prognoseschutz nicht aktiv"), vbYes);
        click(cmdPrognoseschutz(w));
        EXPECT_FALSE(fixturewindow::typeProtected(3));
        EXPECT_EQ(cmdPrognoseschutz(w)->text(), u"[C] Prognoseschutz aktivieren");
        click(cmdPrognoseschutz(w));
        EXPECT_TRUE(fixturewindow::typeProtected(3));
        EXPECT_EQ(lblPrognoseArt(w)->text(), u"Prognoseschutz aktiv - kein Überschreiben bei Download");
        EXPECT_EQ(cmdPrognoseschutz(w)->text(), u"[C] Prognoseschutz aufheben");
        boxes.expect(QStringLiteral("aufgehoben werden?"), vbYes);
        click(cmdPrognoseschutz(w));
        EXPECT_FALSE(fixturewindow::typeProtected(3));
        EXPECT_EQ(lblPrognoseArt(w)->text(), u"Prognose-Art:");

        // Type A of a German bet type asks twice; a No to the second question keeps it open.
        w.cmdPrognAuswRechts_Click(1);
        // Four answers for two clicks. In the first click the recommendation is accepted but the
        // confirmation declined, in the second both are accepted, so protection needs two times
        // Yes in a row.
        boxes.expect(QStringLiteral("Bei der Prognoseart [A] ist das auch empfehlenswert!"), vbYes)
            .expect(QStringLiteral("Wirklich den Download von Prognoseart [A] sperren?"), vbNo)
            .expect(QStringLiteral("ist der Prognoseschutz nicht aktiv"), vbYes)
            .expect(QStringLiteral("Wirklich den Download von Prognoseart [A] sperren?"), vbYes);
        click(cmdPrognoseschutz(w));
        EXPECT_FALSE(fixturewindow::typeProtected(1));
        click(cmdPrognoseschutz(w));
        EXPECT_TRUE(fixturewindow::typeProtected(1));

        // The global protection hides the switch and shows the no-download note.
        click(chkPrognoseSchutz(w));
        EXPECT_TRUE(cmdPrognoseschutz(w)->isHidden());
        EXPECT_FALSE(lblHinweisKeinDownload(w)->isHidden());
        // A second click takes the global protection back, so that the switch for the single type
        // is shown again and the rest of the test runs without it.
        click(chkPrognoseSchutz(w));
        EXPECT_FALSE(cmdPrognoseschutz(w)->isHidden());

        // The limit menu resets the shown type B to its standard values only on Yes, and
        // the evaluation runs whatever the answer.
        w.cmdPrognAuswRechts_Click(2);
        // 28 differs from the stored standard of 20, so the check after No can tell a kept value
        // from a reset one.
        typeText(&w, QStringLiteral("txtProzentKracher_1"), QStringLiteral("28"));
        boxes.expect(QStringLiteral("Grenzewerte Prognoseart: [B] Name B"), vbNo)
            .expect(QStringLiteral("Grenzewerte Prognoseart: [B] Name B"), vbYes);
        w.prediction()->limitMenuItem(1);
        EXPECT_EQ(g_PROGNOSE_vvKracherProzent[2][1], 28);
        w.prediction()->limitMenuItem(1);
        EXPECT_EQ(g_PROGNOSE_vvKracherProzent[2][1], 20);
        EXPECT_EQ(g_PROGNOSE_vvBombeProzent[2][1], 9);
        EXPECT_EQ(control<QLineEdit>(&w, QStringLiteral("txtProzentKracher_1"))->text(), u"20");
        EXPECT_EQ(txtTendenzKracher(w)->text(), u"2-2-2");

        // The display option steps cyclically.
        optPrognoseArt(w, 3)->setChecked(true);
        // Option 3 is the last one, so the next step leads back to option 0.
        click(cmdPrognosenAuswahl(w));
        EXPECT_TRUE(optPrognoseArt(w, 0)->isChecked());
        boxes.allowAny(vbNo);
    }
    // The last choice is recorded, but the window starts with type A again.
    frm3SpielPlan again;
    // The responder must exist before the second window is shown, so that a question raised during
    // opening finds an answer.
    MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    showWindow(&again);
    EXPECT_EQ(g_PROGNOSE_iPrognTab, 1);
    EXPECT_EQ(cmdPrognAuswLinks(again)->text(), u"[A]");
}

namespace {
// Same as pressKey with the text placed before the modifiers. The text matters when the key goes
// to a text field, which inserts the text of the event and not the key code.
void typeKey(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    pressKey(w, key, modifiers, text);
}
// Gives the editor open in the current cell, or null if there is none; callers therefore check it
// before sending keys to it. It has to be fetched anew after each move of the cursor, as the
// editor belongs to one cell.
QWidget* editorOf(widgets::DataGrid* g) { return g->indexWidget(g->currentIndex()); }
} // namespace

// Follows the keyboard path through three grids: from the tendencies on into the percentages with
// TAB or Enter, and with Shift+TAB back again and further into the results.
TEST_F(FixtureWindowTest, KeysMoveAlongTheInputGridsAndTenthsMoveOnAfterTheirDigit)
{
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    g_SPIELPLAN_sSpieltag[13] = QStringLiteral("XX"); // cancelled: Shift+TAB passes it over
    auto* tdz = frameProzente(w)->tendencyGrid();
    auto* prz = frameProzente(w)->percentGrid();
    // A widget on a hidden page cannot take the focus, so its page is brought to the front first.
    pickTabOf(tdz);
    tdz->setFocus();
    tdz->setCurrentCell(1, fixturewindow::columns::kTDZ1);
    // The key goes to the grid itself, not to an editor. One digit completes a tendency cell, so
    // no Enter is needed to reach the draw column.
    typeKey(tdz, Qt::Key_5, QStringLiteral("5")); // the cell takes the digit and the cursor moves on
    EXPECT_EQ(g_PROGNOSE_sTendenz[1], u"5-2-3");
    EXPECT_EQ(tdz->currentColumnKey(), fixturewindow::columns::kTDZ0);
    // The row of the game being worked on is also marked in the grid of the matches, and the mark
    // follows the cursor.
    EXPECT_EQ(gridSpielplanSP(w)->cellBackColor(1, fixturewindow::columns::kHeim), fixturewindow::kHighlightedMatch);
    ASSERT_NE(editorOf(tdz), nullptr);
    // The cursor has moved on to a cell with an open editor, so the next keys go to that editor.
    // The refused digit leaves both the cursor and the stored 5-2-3 as they were.
    typeKey(editorOf(tdz), Qt::Key_9, QStringLiteral("9")); // no tenth: dropped
    EXPECT_EQ(tdz->currentColumnKey(), fixturewindow::columns::kTDZ0);
    typeKey(editorOf(tdz), Qt::Key_Return, QStringLiteral("\r")); // Enter works as TAB
    EXPECT_EQ(tdz->currentColumnKey(), fixturewindow::columns::kTDZ2);
    EXPECT_EQ(g_PROGNOSE_sTendenz[1], u"5-2-3");

    // From the last cell of the tendencies TAB leads into the first cell of the percentages, which
    // is in another grid.
    tdz->setCurrentCell(13, fixturewindow::columns::kTDZ2);
    typeKey(tdz, Qt::Key_Tab);
    EXPECT_EQ(prz->currentRowNumber(), 1);
    EXPECT_EQ(prz->currentColumnKey(), fixturewindow::columns::kPRZ1);
    ASSERT_NE(editorOf(prz), nullptr);
    // The text is put into the editor directly; it reaches the model with the Enter that follows.
    // The row is then balanced as with any other entry: 100 - 60 - 33 = 7.
    qobject_cast<QLineEdit*>(editorOf(prz))->setText(QStringLiteral("60"));
    typeKey(editorOf(prz), Qt::Key_Enter, QStringLiteral("\r")); // written, balanced, moved on
    EXPECT_EQ(g_PROGNOSE_vvProzent[1][1][2], u"7");
    EXPECT_EQ(prz->currentColumnKey(), fixturewindow::columns::kPRZ0);
    // The way back from the first percentage cell must end in the last tendency cell, the exact
    // reverse of the TAB above.
    prz->setCurrentCell(1, fixturewindow::columns::kPRZ1);
    typeKey(prz, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(tdz->currentRowNumber(), 13);
    EXPECT_EQ(tdz->currentColumnKey(), fixturewindow::columns::kTDZ2);
    tdz->setCurrentCell(1, fixturewindow::columns::kTDZ1);
    typeKey(tdz, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_TRUE(gridErgebnisse(w)->hasFocus());
    // Row 12 and not 13, because game 13 was given the day "XX" above. The mark in the matches has
    // to move to that row as well and leave game 1.
    EXPECT_EQ(gridErgebnisse(w)->currentRowNumber(), 12);
    EXPECT_EQ(gridErgebnisse(w)->currentColumnKey(), fixturewindow::columns::kTotoKZ);
    EXPECT_EQ(gridSpielplanSP(w)->cellBackColor(12, fixturewindow::columns::kHeim), fixturewindow::kHighlightedMatch);
    EXPECT_NE(gridSpielplanSP(w)->cellBackColor(1, fixturewindow::columns::kHeim), fixturewindow::kHighlightedMatch);
}

// The percentage menu as the user meets it: the real popup, an item that asks in a real
// modal box, "Ja". The window survives and keeps the typed, unsaved pairing and tendency.
TEST_F(FixtureWindowTest, PercentMenuItemWithAModalBoxKeepsTheWindowAndTheTypedList)
{
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    // The window is created on the heap and held by a QPointer, which turns null if the window is
    // destroyed. That makes its survival something the test can check.
    QPointer<frm3SpielPlan> w = new frm3SpielPlan;
    showWindow(w);
    edit(gridSpielplanSP(*w), 1, fixturewindow::columns::kHeim, QStringLiteral("Neue Heimelf"));
    click(cmdPrognAuswRechts(*w, 3));
    ASSERT_EQ(g_PROGNOSE_iPrognTab, 3);
    edit(frameProzente(*w)->tendencyGrid(), 2, fixturewindow::columns::kTDZ1, QStringLiteral("6"));
    edit(frameProzente(*w)->percentGrid(), 1, fixturewindow::columns::kPRZ1, QStringLiteral("50"));

    {
        // This responder answers a box that is really on screen by pressing the named button, so
        // the modal event loop runs inside the menu's action as it does for a user.
        ShownBoxResponder boxes;
        boxes.expect(QStringLiteral("Sollen die Quoten aufgrund den Prozentwerten"), QStringLiteral("cmdJa"));
        click(cmdProzentToQuotex(*w));
        // The menu is built at the click and is not a member one could ask for; it is found as the
        // popup currently open.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* item = nullptr;
        // The item is looked up by the start of its text, so its position in the menu does not
        // matter. The end of the text must name type C, the type being shown.
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QStringLiteral("Prozente in Quoten umrechnen für: ")))
                item = a;
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->text().endsWith(g_PROGNOSE_sArtName[3]));
        // Remembers the menu without owning it, to see after the click whether it has been
        // deleted.
        QPointer<QMenu> shown = menu;
        clickAt(menu, menu->actionGeometry(item).center());
        processEvents();
        // processEvents does not carry out deletions requested with deleteLater at this point, so
        // they are sent explicitly before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull()); // the one-off menu is gone once its item has run
        EXPECT_EQ(boxes.texts().size(), 1);
    }
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    // The type chosen by the button was used: 50 percent gives 100 / 50 = 2.00 in type 3.
    EXPECT_NEAR(g_PROGNOSE_vvQuote[3][1][1], 2.0, 0.01);
    EXPECT_TRUE(optPrognoseArt(*w, 3)->isChecked());
    EXPECT_EQ(gridSpielplanSP(*w)->cellText(1, fixturewindow::columns::kHeim), u"Neue Heimelf");
    EXPECT_EQ(g_SPIELPLAN_sHeim[1], u"Neue Heimelf");
    EXPECT_EQ(frameProzente(*w)->tendencyGrid()->cellText(2, fixturewindow::columns::kTDZ1), u"6");
    // Created with new and without a parent, so the test deletes it; if an earlier assertion ends
    // the test, this line is not reached.
    delete w.data();
}

// The protection captions show their text as written: "&" is shown, no letter or blank is
// underlined as a shortcut.
TEST_F(FixtureWindowTest, ProtectionCaptionsShowTheirAmpersandAndNoShortcut)
{
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    const struct {
        QCheckBox* box;
        const char* shown;
    } captions[] = {{chkErgebnisSchutz(w), "Tore & Quoten nicht überschr."},
                    {chkSpielplanSchutz(w), "Spielplan nicht überschreiben"},
                    {chkPrognoseSchutz(w), "Alle Prognosen schützen"}};
    for (const auto& c : captions) {
        // Qt treats a single "&" as the mark of a shortcut letter and "&&" as a visible ampersand.
        // An empty key sequence therefore means that no letter is underlined.
        EXPECT_TRUE(QKeySequence::mnemonic(c.box->text()).isEmpty()) << c.shown;
        // Doubled ampersands are reduced to one, which gives the text as the user sees it. The
        // comparison text is UTF-8 because of its umlauts.
        EXPECT_EQ(QString(c.box->text()).replace(QStringLiteral("&&"), QStringLiteral("&")), QString::fromUtf8(c.shown));
    }
}

// Escape on the question of the complete download answers "Nein": nothing is downloaded and the
// shown list stays.
TEST_F(FixtureWindowTest, EscapeOnTheCompleteDownloadQuestionDownloadsNothing)
{
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 2);
    g_SPIELPLAN_iAnsicht = 2;
    frm3SpielPlan w;
    showWindow(&w);
    // The names of the stored lists before the click are compared with those after it, so a new or
    // missing file would be noticed.
    const QStringList before = platform::listEntries(g_WETTART_sSpielplanOrdner, QStringLiteral("*.INI"));
    {
        kvtest::ShownBoxResponder shown;
        shown.expect(QStringLiteral("Kompletter Spielplan-Download"), kvtest::ShownBoxResponder::kEscape);
        click(fixturecontrols::cmdVAAktuellLaden(w));
        kvtest::processEvents();
        // Escape has to come out of the box as No. Were it treated as an unanswered box, the code
        // after the question might go on with the download.
        EXPECT_EQ(shown.answers(), std::vector<int>{vbNo});
    }
    EXPECT_EQ(platform::listEntries(g_WETTART_sSpielplanOrdner, QStringLiteral("*.INI")), before);
    MessageBoxResponder closing;
    closing.allowAny(vbNo);
    w.hide();
}

// Covers the two ways into the download, one list by menu item and all lists by the button, each
// answered with No, and then the refusal for a bet type that is not German.
TEST_F(FixtureWindowTest, DownloadMenuAsksFirstAndIsRefusedForOtherBetTypes)
{
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 2);
    g_SPIELPLAN_iAnsicht = 2;
    frm3SpielPlan w;
    showWindow(&w);
    EXPECT_EQ(fixturecontrols::cmdVAAktuellLaden(w)->item(2)->text(), u"Download 'Spielplan der letzten Veranstaltung'");
    MessageBoxResponder boxes;
    // The shown list alone: the question names it; No downloads nothing, and the roles are
    // assigned by date again (the only list, not over, becomes the current one).
    boxes.expect(QStringLiteral("Letzten Spielplan downloaden"), vbNo);
    fixturecontrols::cmdVAAktuellLaden(w)->item(2)->trigger();
    // The list was recorded for view 2 at first. That it is found under view 1 now shows that the
    // roles were assigned anew although the download was declined.
    EXPECT_TRUE(SPIELPLAN_FUNC_sAktualitätspfad(1).endsWith(QStringLiteral("DE13-SPIELPLAN-2019-12.INI")));
    boxes.expect(QStringLiteral("Kompletter Spielplan-Download"), vbNo);
    click(fixturecontrols::cmdVAAktuellLaden(w));
    EXPECT_EQ(g_SPIELPLAN_iAnsicht, 1); // all three lists: the window shows the current one
    // The hint names the protection check boxes as the window shows them.
    QStringList shown;
    for (const QCheckBox* c : {chkErgebnisSchutz(w), chkSpielplanSchutz(w), chkPrognoseSchutz(w)})
        shown << QString(c->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    // The text of the last box, the question for the complete download, is searched for names in
    // quotes after the word "bei", to compare them with the real captions.
    const QString hint = boxes.last().text;
    QStringList named;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("bei '([^']+)'")).globalMatch(hint))
        named << m.captured(1);
    // The count is checked first: with no match at all the loop below would have nothing to
    // compare and would pass.
    EXPECT_EQ(named.size(), 2) << hint.toStdString();
    for (const QString& name : named)
        EXPECT_TRUE(shown.contains(name)) << name.toStdString();
    g_WETTART_logDeutsch = false;
    boxes.expect(QStringLiteral("Ein Datenservice wird für diese Wettart nicht angeboten"));
    fixturecontrols::cmdVAAktuellLaden(w)->item(1)->trigger();
    // The flag is shared between tests and goes back to German before the next one starts.
    g_WETTART_logDeutsch = true;
}

// Three lists are in the archive, and the batch has to rewrite exactly one of them. The message,
// the bytes of an untouched file and the values of the converted file are checked against one
// another.
TEST_F(FixtureWindowTest, BatchConvertsTheOlderListsWritesOnlyChangedOnesAndTellsOnce)
{
    // Game 1 of type A: odds of each list.
    const auto write = [](const QString& name, const QString& key, double q1, double q0, double q2, int level) {
        // Starts each file from a cleared list, so apart from the event key, the level and the
        // odds of game 1 the files have the same contents.
        fixturewindow::clearList();
        g_SPIELPLAN_sVAKennung = key;
        g_PROGNOSE_vvQuote[1][1][1] = q1, g_PROGNOSE_vvQuote[1][1][0] = q0, g_PROGNOSE_vvQuote[1][1][2] = q2;
        g_SPIELPLAN_iQuotenniveau[0] = level; // an odds level without prize quotes: a read would clear it
        EXPECT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, g_WETTART_sSpielplanOrdner + name, 0));
    };
    write(QStringLiteral("DE13-SPIELPLAN-2019-10.INI"), QStringLiteral("10/2019"), 1.30, 8.70, 8.75, 0);
    write(QStringLiteral("DE13-SPIELPLAN-2019-11.INI"), QStringLiteral("11/2019"), 3.0, 3.0, 3.0, 5);
    // The raw bytes are kept because reading the list and writing it again could change the file
    // even with equal percentages.
    const QByteArray untouched = folder_->readFile(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2019-11.INI"));
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);

    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Stapeldurchlauf"));
    // The point lies in the corner of the frame, away from its grids and buttons, so the click
    // reaches the frame itself.
    clickAt(control<QWidget>(&w, QStringLiteral("frameProzente")), QPoint(1, 1)); // the draw-aware mode, no question
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.contains(QStringLiteral("DE13-SPIELPLAN-2019-10.INI: Umrechnungsfehler 20,1"))) << text.toStdString();
    // One and two add up to the three files in the folder, the shown list included.
    EXPECT_TRUE(text.contains(QStringLiteral("1 Spielpläne wurden umgerechnet und gespeichert, 2 blieben unverändert."))) << text.toStdString();
    EXPECT_FALSE(w.oddsRunUnderWay());
    // A list the batch only read is left byte for byte; the converted one holds its percentages.
    EXPECT_EQ(folder_->readFile(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2019-11.INI")), untouched);
    fixtures::g_prediction.reset();
    int mitPrognose = 0;
    TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2019-10.INI"),
                               mitPrognose);
    // The odds 1.30/8.70/8.75 have the shares 77.0, 11.5 and 11.4 percent, stored as 77, 12 and
    // 11, which add up to 100.
    EXPECT_EQ(QStringList({g_PROGNOSE_vvProzent[1][1][1], g_PROGNOSE_vvProzent[1][1][0], g_PROGNOSE_vvProzent[1][1][2]}),
              QStringList({QStringLiteral("77"), QStringLiteral("12"), QStringLiteral("11")}));
    // The window shows its own list again.
    EXPECT_EQ(txtWWJJJJ(w)->text(), u"12/2019");
}

// The file-name button recomputes the shown list without a question: the bookmaker's odds
// from the clipboard (a refused clipboard leaves the odds in the window), made fair and turned
// into percentages exactly as the single fair-odds and conversion steps do by hand.
TEST_F(FixtureWindowTest, TheFileNameButtonRecomputesTheShownListsOddsWithoutAQuestion)
{
    // Four rows of odds are spread over the thirteen games by (g - 1) % 4, so games 1, 5, 9 and 13
    // share the first row and game 3 has 1.30/8.70/8.75. The last row is already fair.
    const double odds[][3] = {{1.80, 3.40, 4.20}, {2.50, 3.10, 2.80}, {1.30, 8.70, 8.75}, {3.0, 3.0, 3.0}};
    const struct {
        const char* landKZ;
        const char* clipboard;
        const char* refusal; // the box of a refused clipboard, or nothing
        double game1[3];     // odds of game 1 before they are made fair
    } cases[] = {
        {"DE", "1\tX\t2\r\n", "Falsche Wettart", {1.80, 3.40, 4.20}},
        {"MB", "#12/2019 1\tX\t2\r\n1\t15:30\tA vs B\t45/\t30/\t25/\r\n", nullptr, {2.22, 3.33, 4.00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.landKZ);
        storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1, [&odds] {
            // The odds go into all six types, so the test does not depend on the type the window
            // shows after opening.
            for (int t = 1; t <= 6; ++t)
                for (int g = 1; g <= 13; ++g) {
                    const double* q = odds[(g - 1) % 4];
                    g_PROGNOSE_vvQuote[t][g][1] = q[0], g_PROGNOSE_vvQuote[t][g][0] = q[1], g_PROGNOSE_vvQuote[t][g][2] = q[2];
                }
        });
        g_SPIELPLAN_iAnsicht = 1;
        frm3SpielPlan w;
        showWindow(&w);
        const int t = g_PROGNOSE_iPrognTab;
        ASSERT_GE(t, 1);

        // The expected values: the fair odds of each game, then the draw-aware conversion of them.
        auto expected = fixtures::g_prediction;
        {
            // The conversion works on the shared prediction, which belongs to the open window. It
            // is saved here and put back after the expected values are copied out, or the click
            // would start from results already converted.
            const auto shown = fixtures::g_prediction;
            double* q1 = fixtures::g_prediction.vvQuote[t][1];
            q1[1] = c.game1[0], q1[0] = c.game1[1], q1[2] = c.game1[2];
            for (int g = 1; g <= 13; ++g) {
                double* q = fixtures::g_prediction.vvQuote[t][g];
                // Both the arguments and the results run home, draw, away, while the array holds
                // the draw at index 0; hence the order 1, 0, 2.
                const predictions::FairRow f = predictions::fairRow(q[1], q[0], q[2]);
                q[1] = f.q1, q[0] = f.q0, q[2] = f.q2;
            }
            // Has to follow the loop, because the percentages are worked out from the odds made
            // fair there.
            predictions::percentagesOfType(t, predictions::OddsMode::DrawNotLowest);
            expected = fixtures::g_prediction;
            fixtures::g_prediction = shown;
        }

        const QString landKZ = g_WETTART_sLandKZ;
        // The country is changed after the window is open and the expected values are done, and
        // put back right after the click, so it affects the reading of the clipboard alone.
        g_WETTART_sLandKZ = QString::fromLatin1(c.landKZ);
        platform::setClipboardText(QString::fromUtf8(c.clipboard));
        {
            MessageBoxResponder boxes; // any other box (a question) fails the test
            if (c.refusal)
                boxes.expect(QString::fromUtf8(c.refusal));
            click(fixturecontrols::cmdSpielplanDatei(w));
            // In the refused case exactly one box may appear, in the other none. The recompute has
            // to run in both.
            EXPECT_EQ(boxes.count(), c.refusal ? 1 : 0);
        }
        g_WETTART_sLandKZ = landKZ;
        EXPECT_FALSE(w.oddsRunUnderWay());
        for (int g = 1; g <= 13; ++g) {
            SCOPED_TRACE(g);
            for (int o = 0; o <= 2; ++o) {
                EXPECT_DOUBLE_EQ(g_PROGNOSE_vvQuote[t][g][o], expected.vvQuote[t][g][o]);
                EXPECT_EQ(g_PROGNOSE_vvProzent[t][g][o], expected.vvProzent[t][g][o]);
            }
        }
        // The unfair games did change: the recompute is no no-op on these odds.
        EXPECT_NE(g_PROGNOSE_vvQuote[t][3][0], 8.70);
        EXPECT_EQ(frameProzente(w)->percentGrid()->cellText(1, fixturewindow::columns::kPRZ1), expected.vvProzent[t][1][1]);
    }
}

// An archive of three older lists, the middle one damaged (its header lost): the batch
// skips it unread and unwritten, names it in its one message, and converts the other two to
// what the single-list conversion gives on their odds.
TEST_F(FixtureWindowTest, BatchSkipsADamagedListNamesItAndConvertsTheOthers)
{
    // The home odds rise by 0.1 per game: the list starting at 1.40 gets 1.50 for game 1 and 2.70
    // for game 13. Values of a wrong game or of the wrong list would therefore be noticed.
    const auto write = [](const QString& name, const QString& key, double q1, double q0, double q2) {
        fixturewindow::clearList();
        g_SPIELPLAN_sVAKennung = key;
        for (int t = 1; t <= 6; ++t)
            for (int g = 1; g <= 13; ++g)
                g_PROGNOSE_vvQuote[t][g][1] = q1 + 0.1 * g, g_PROGNOSE_vvQuote[t][g][0] = q0, g_PROGNOSE_vvQuote[t][g][2] = q2;
        EXPECT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, g_WETTART_sSpielplanOrdner + name, 0));
    };
    const QString good[2] = {QStringLiteral("DE13-SPIELPLAN-2019-09.INI"), QStringLiteral("DE13-SPIELPLAN-2019-11.INI")};
    write(good[0], QStringLiteral("09/2019"), 1.40, 4.50, 7.00);
    write(good[1], QStringLiteral("11/2019"), 2.20, 3.30, 3.10);
    // The damaged list keeps its odds but its event key is overwritten with zero bytes.
    const QString damagedName = QStringLiteral("DE13-SPIELPLAN-2019-10.INI");
    write(damagedName, QStringLiteral("10/2019"), 1.70, 3.60, 4.80);
    QByteArray damaged = folder_->readFile(QStringLiteral("SPIELPLAN/DE13/") + damagedName);
    const QByteArray key("VA Kennung=10/2019");
    // If the key were not found, the replacement below would have no valid place to start, so the
    // test ends here.
    ASSERT_GE(damaged.indexOf(key), 0);
    // The zero bytes have the same length as the key line, so the rest of the file keeps its
    // position and its odds.
    damaged.replace(damaged.indexOf(key), key.size(), QByteArray(key.size(), '\0'));
    folder_->writeFile(QStringLiteral("SPIELPLAN/DE13/") + damagedName, damaged);
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    const int t = g_PROGNOSE_iPrognTab;

    // The single-list conversion applied by hand to each good list as stored.
    const auto percentages = [t](const QString& name) {
        // Reads one list from disk and returns its percentages game by game. It overwrites the
        // shared prediction, so it is used after the batch has finished.
        fixtures::g_prediction.reset();
        int mitPrognose = 0;
        TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, g_WETTART_sSpielplanOrdner + name, mitPrognose, false);
        QStringList p;
        for (int g = 1; g <= 13; ++g)
            p << g_PROGNOSE_vvProzent[t][g][1] << g_PROGNOSE_vvProzent[t][g][0] << g_PROGNOSE_vvProzent[t][g][2];
        return p;
    };
    QStringList expected[2];
    {
        // Reading the good lists would replace what the open window holds, both its list and its
        // prediction, so the two are copied and put back afterwards.
        const auto shown = fixtures::g_prediction;
        const auto list = fixtures::g_fixtureList;
        // The expected values must be worked out before the click, while the files still hold
        // their original percentages; the batch writes over them.
        for (int i = 0; i < 2; ++i) {
            fixtures::g_prediction.reset();
            int mitPrognose = 0;
            TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, g_WETTART_sSpielplanOrdner + good[i], mitPrognose, false);
            predictions::percentagesOfType(t, predictions::OddsMode::DrawNotLowest);
            for (int g = 1; g <= 13; ++g)
                expected[i] << g_PROGNOSE_vvProzent[t][g][1] << g_PROGNOSE_vvProzent[t][g][0] << g_PROGNOSE_vvProzent[t][g][2];
        }
        fixtures::g_prediction = shown;
        fixtures::g_fixtureList = list;
    }

    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Stapeldurchlauf"));
    clickAt(frameProzente(w), QPoint(1, 1));
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    // The name of the damaged list has to follow directly after the sentence about skipped lists,
    // on a line of its own.
    EXPECT_TRUE(text.contains(QStringLiteral("übersprungen und unverändert gelassen:\r\n") + damagedName)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2 Spielpläne wurden umgerechnet und gespeichert"))) << text.toStdString();
    EXPECT_FALSE(w.oddsRunUnderWay());
    // Compared with the bytes including the zeros: the skipped file must be neither repaired nor
    // rewritten.
    EXPECT_EQ(folder_->readFile(QStringLiteral("SPIELPLAN/DE13/") + damagedName), damaged);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(good[i].toStdString());
        // Rules out empty percentages in the expected values, since two failed readings would
        // otherwise compare as equal.
        EXPECT_FALSE(expected[i].contains(QString()));
        EXPECT_EQ(percentages(good[i]), expected[i]);
    }
    EXPECT_EQ(txtWWJJJJ(w)->text(), u"12/2019");
}

// The list shown is the only one in the archive, so the batch ends with a message that there are
// no older ones and must not be left marked as running.
TEST_F(FixtureWindowTest, AClickOnThePredictionFrameStartsTheBatch)
{
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Keine älteren Spielpläne vorhanden"));
    clickAt(frameProzente(w), QPoint(1, 1));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(w.oddsRunUnderWay());
}

// The message is part of the list file. It is offered on opening, kept on No and removed on Yes,
// so the window is opened three times on the same file.
TEST_F(FixtureWindowTest, AStoredMessageComesAtEveryOpeningUntilTheUserDeletesIt)
{
    const QString path = storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Titel"), QStringLiteral("Hinweis der Woche"), path);
    // The file holds two backslashes between the lines, written as four in the source. In the box
    // they have to appear as a line break.
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("INFO-Text"), QStringLiteral("Erste Zeile\\\\Zweite Zeile"), path);
    const auto stored = [&path](const char* key) {
        return INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QString::fromLatin1(key), QStringLiteral("(fehlt)"), path);
    };
    // No comes first on purpose: the second pass can ask again only because the message was kept.
    // The Yes then removes it for the opening after the loop.
    const struct {
        int answer;
        bool kept;
    } cases[] = {{vbNo, true}, {vbYes, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Hinweis der Woche"), c.answer);
        g_SPIELPLAN_iAnsicht = 1;
        frm3SpielPlan w;
        showWindow(&w);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Erste Zeile\nZweite Zeile"))) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("Soll die Nachricht gelöscht werden?")));
        EXPECT_EQ(g_SPIELPLAN_sInfoTitel.isEmpty(), !c.kept);
        EXPECT_EQ(g_SPIELPLAN_sInfoText.isEmpty(), !c.kept);
        // Deleted means the keys are gone, not written empty.
        EXPECT_EQ(stored("INFO-Titel"), c.kept ? QStringLiteral("Hinweis der Woche") : QStringLiteral("(fehlt)"));
        EXPECT_EQ(stored("INFO-Text"), c.kept ? QStringLiteral("Erste Zeile\\\\Zweite Zeile") : QStringLiteral("(fehlt)"));
        EXPECT_TRUE(w.isVisible());
    }
    // A responder without expectations, created before the window, shows that the deleted message
    // is not offered a third time.
    MessageBoxResponder none;
    frm3SpielPlan w;
    showWindow(&w);
    EXPECT_EQ(none.count(), 0);
}

// Goes through a table of controls and checks the status bar text for focus and hover, then the
// end of the match mark, and lastly the position of the buttons above the prognosis grid.
TEST_F(FixtureWindowTest, ControlsShowTheirHintsAndTheirFocusEndsTheMatchMark)
{
    // Stands in for the main window whose status bar shows the hints; it is created before the
    // fixture window so that the texts have a place to go.
    MainWindowStub main;
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    const auto named = [&w](const char* name) { return w.findChild<QWidget*>(QString::fromLatin1(name)); };
    // In a scroll area the mouse is over the viewport and not over the area itself, so the hover
    // has to be sent there for the grids.
    const auto viewport = [&named](const char* name) { return static_cast<QAbstractScrollArea*>(named(name))->viewport(); };
    const char* const event = "Veranstaltungswoche oder lfd. Veranstaltungsnummer und Jahr";
    const char* const teams = "Alle Heim- und Gast-Mannschaften löschen";
    // The values are bits: 1 for focus and 2 for hover, with 3 for both, and are tested with & in
    // the loop below.
    enum Show { Focus = 1, Hover = 2, Both = 3 };
    const struct {
        QWidget* control;
        const char* hint;
        int shows;
        bool unmarks; // the focus ends the mark of the match being worked on
    } cases[] = {{fixturecontrols::cmdEinstellungen(w), "Ein- und Ausschalten für das automatische Ergänzen der Hilfstabellen", Both, true},
                 {fixturecontrols::cmdTippfenster(w), "Wechsel zum aktuellen Tipp", Both, true},
                 {fixturecontrols::cmdBeenden(w), "Programm beenden - Rückkehr ins Menü", Both, true},
                 {named("cmdDrucken"), "Alle Angaben auf dem Drucker protokollieren", Both, true},
                 {txtWWJJJJ(w), event, Focus, true},
                 {txtNrSaison(w), event, Focus, true},
                 {txtTTMMJJJJ(w), "Beginndatum dieser Veranstaltung (wann das erste Spiel stattfindet)", Focus, false},
                 {txtTTMMJJJJBis(w), "Enddatum dieser Veranstaltung (wann das letzte Spiel stattfindet)", Focus, true},
                 {named("cmdLandKZ"), "Alle Länderkennzeichen löschen", Focus, true},
                 {named("cmdBemerk"), "Alle Liga-Einträge löschen", Both, true},
                 {named("cmdMannschaften_0"), teams, Both, true},
                 {named("cmdMannschaften_1"), teams, Both, true},
                 {viewport("gridSpielplanSP"), "Spielpaarungen: Länderkennzeichen, Liga/Bemerkung, Heim- und Gastmannschaft", Hover, false},
                 {viewport("gridErgebnisse"), "Tor-Ergebnisse und Toto-Kennzeichen der Spiele", Hover, false},
                 {viewport("gridHandicap"), "Handicap-Vorgabe: Tore für die Heim- bzw. Gastmannschaft (z.B. 1:0)", Hover, false},
                 {named("txtStatistikBereich_1"), " Bereich, der ausgewertet werden soll", Focus, true},
                 {named("txtStatistikBereich_2"), "Bereich der ausgewertet werden soll", Focus, true},
                 {named("txtStatistikBereich_3"), "Bereich der ausgewertet werden soll", Focus, true},
                 {named("cmdGtRhfProgHead"), "Die Grundtippreihenfolge für alle Spiele auf 1-0-2 bzw. 1-X-2 zurücksetzen", Both, true},
                 {named("cmdBombeProgHead"), "Alle Bomben löschen", Both, true},
                 {named("cmdRangFolgeProgHead"), "Alle Rangfolgen zurücksetzen (1-x)", Both, true}};
    QLabel* hint = main.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel3"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        ASSERT_NE(c.control, nullptr);
        if (c.shows & Hover) {
            // The panel is emptied before each attempt. Neighbouring rows share a text, and the
            // one left from the row before would otherwise count as a success.
            hint->clear();
            hover(c.control);
            EXPECT_EQ(main.panel(3), QString::fromUtf8(c.hint));
        }
        if (c.shows & Focus) {
            hint->clear();
            // Game 3 is marked first, so that the check afterwards shows the focus removing a mark
            // that was there.
            w.SPIELPLAN_Spielzeile_Hervorheben(3);
            focusIn(c.control);
            EXPECT_EQ(main.panel(3), QString::fromUtf8(c.hint));
            // For the begin date the mark is not checked at all; false in the table does not
            // demand that it stays.
            if (c.unmarks) {
                EXPECT_NE(gridSpielplanSP(w)->cellBackColor(3, fixturewindow::columns::kHeim), fixturewindow::kHighlightedMatch);
            }
        }
    }
    hover(frameSpielPlan(w));
    EXPECT_EQ(main.panel(3), u"Alle Spielpaarungen mit Angaben zur Liga, Spielzeiten und Ergebnissen");
    // The statistics ranges show their hint with the focus only.
    hint->clear();
    hover(named("txtStatistikBereich_2"));
    EXPECT_EQ(main.panel(3), QString());
    // The head buttons stand over their columns of the prognosis grid.
    pickTabOf(named("gridPrognose"));
    const auto* grid = static_cast<widgets::DataGrid*>(named("gridPrognose"));
    const auto gridX = [grid](const widgets::ColumnKey& key) {
        // Takes the left edge of the column inside the viewport and converts it to window
        // coordinates. The column number counts from 1, the position function from 0.
        return grid->viewport()->mapTo(grid->window(), QPoint(grid->columnViewportPosition(grid->columnNumber(key) - 1), 0)).x();
    };
    const struct {
        const char* name;
        widgets::ColumnKey column;
    } heads[] = {{"cmdGtRhfProgHead", fixturewindow::columns::kA_G},
                 {"cmdBombeProgHead", fixturewindow::columns::kBombe},
                 {"cmdRangFolgeProgHead", fixturewindow::columns::kRF}};
    for (const auto& h : heads) {
        SCOPED_TRACE(h.name);
        EXPECT_TRUE(named(h.name)->isVisible());
        EXPECT_EQ(named(h.name)->mapTo(&w, QPoint(0, 0)).x(), gridX(h.column));
    }
    EXPECT_EQ(static_cast<QPushButton*>(named("cmdGtRhfProgHead"))->text(), QStringLiteral("A-B-C"));
    EXPECT_EQ(static_cast<QPushButton*>(named("cmdRangFolgeProgHead"))->text(), QStringLiteral("RF"));
}

// Two ways in which a hint can outlive its reason: another window becomes active, or the window is
// closed while it was not the active one. In both the status bar has to end up empty.
TEST_F(FixtureWindowTest, AnotherActiveWindowOrClosingClearsTheHint)
{
    MainWindowStub main;
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close);
        g_SPIELPLAN_iAnsicht = 1;
        frm3SpielPlan w;
        showWindow(&w);
        QWidget other;
        // For the closing case the other window is shown first, so the fixture window is already
        // inactive when it closes and does not lose activation by closing.
        if (close)
            showWindow(&other);
        // Under the mouse the window shows its hints even while another one is active.
        hover(w.findChild<QWidget*>(QStringLiteral("cmdBemerk")));
        // Makes sure a hint is there; without it the empty panels at the end would prove nothing.
        ASSERT_EQ(main.panel(3), u"Alle Liga-Einträge löschen");
        if (close) {
            ASSERT_FALSE(w.isActiveWindow());
            MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            click(fixturecontrols::cmdBeenden(w));
        } else {
            showWindow(&other);
        }
        processEvents();
        EXPECT_FALSE(w.isActiveWindow());
        EXPECT_EQ(w.isVisible(), !close);
        EXPECT_EQ(main.panel(2), QString());
        EXPECT_EQ(main.panel(3), QString());
    }
}

TEST_F(FixtureWindowTest, AClickOnTheCountryHeadPutsTheMatchesBackIntoTheirOrder)
{
    storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    widgets::DataGrid* g = gridSpielplanSP(w);
    // The names are sorted as text, so in descending order "Heim 9" comes before "Heim 13": the
    // digit 9 is compared with the 1.
    g->sortRows(g->columnNumber(fixturewindow::columns::kHeim), Qt::DescendingOrder);
    ASSERT_EQ(g->cellText(1, fixturewindow::columns::kHeim), u"Heim 9");
    QHeaderView* head = g->horizontalHeader();
    const int section = g->columnNumber(fixturewindow::columns::kLandKZ) - 1;
    // Clicks the middle of the heading, as a click near the edge of a section could be taken as
    // the start of a resize.
    clickAt(head->viewport(), QPoint(head->sectionViewportPosition(section) + head->sectionSize(section) / 2, head->height() / 2));
    for (int i = 1; i <= 13; ++i) {
        EXPECT_EQ(g->cellText(i, fixturewindow::columns::kHeim), QStringLiteral("Heim %1").arg(i));
        // The numbers in the RF column must be back in step with the names, so whole rows were put
        // back and not single cells.
        EXPECT_EQ(g->cellText(i, fixturewindow::columns::kRF), QString::number(i));
    }
}

// Two lists are recorded in an order that does not follow their dates. Leaving the end date may
// rearrange them only when the automatic assignment is on.
TEST_F(FixtureWindowTest, LeavingTheEndDateFilesTheListsAnewOnlyWithTheAutomaticAssignment)
{
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        const QString older = storeList(QStringLiteral("DE13-SPIELPLAN-2019-11.INI"), QStringLiteral("11/2019"), 2);
        const QString shown = storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
        g_SPIELPLAN_logAktualitätAutomatisch = automatic;
        g_SPIELPLAN_iAnsicht = 1;
        frm3SpielPlan w;
        showWindow(&w);
        focusIn(txtTTMMJJJJBis(w));
        // A focus-out event with the TAB reason is sent directly, so the field is left without
        // another control having to take the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(txtTTMMJJJJBis(w), &out);
        // Neither list is over: the assignment makes the older one current and the other the next.
        EXPECT_EQ(SPIELPLAN_FUNC_sAktualitätspfad(1), automatic ? older : shown);
        EXPECT_EQ(SPIELPLAN_FUNC_sAktualitätspfad(2), automatic ? QString() : older);
        EXPECT_EQ(SPIELPLAN_FUNC_sAktualitätspfad(3), automatic ? shown : QString());
        // storeList records views 1 and 2 anew but not 3. Without clearing it here, the path filed
        // there by the automatic pass would stay for later tests.
        SPIELPLAN_Aktualitätspfad_Speichern(3, QString());
    }
    g_SPIELPLAN_logAktualitätAutomatisch = false;
}

// The texts of a full list as a user types them: long club names, dates, times, odds.
void fillALongList()
{
    g_SPIELPLAN_sVABeginnWochentag = QStringLiteral("Fr");
    g_SPIELPLAN_sVABeginnDatum = QStringLiteral("18.12.2026");
    g_SPIELPLAN_sVABeginnUhrzeit = QStringLiteral("20:30");
    g_SPIELPLAN_sVAEndeWochentag = QStringLiteral("So");
    g_SPIELPLAN_sVAEndeUhrzeit = QStringLiteral("17:30");
    g_SPIELPLAN_sVAEndeDatum = QStringLiteral("20.12.2026");
    // Every row gets the same long texts, so that a column too narrow for one game is found
    // whichever row is looked at. "10:10" and 13.75 are wider than the usual scores and odds.
    for (int g = 1; g <= 13; ++g) {
        g_SPIELPLAN_sLandKZ[g] = QStringLiteral("DE");
        g_SPIELPLAN_sBemerkungen[g] = QStringLiteral("1. Bundesliga");
        g_SPIELPLAN_sHeim[g] = QStringLiteral("Bayer 04 Leverkusen");
        g_SPIELPLAN_sGast[g] = QStringLiteral("Borussia Dortmund");
        g_SPIELPLAN_sSpieldatum[g] = QStringLiteral("18.12.2026");
        g_SPIELPLAN_sSpieltag[g] = QStringLiteral("Fr");
        g_SPIELPLAN_sSpielzeit[g] = QStringLiteral("20:30");
        g_SPIELPLAN_sTorErgebnis[g] = QStringLiteral("10:10");
        g_SPIELPLAN_sTotoKZ[g] = QStringLiteral("0");
        for (int t = 1; t <= 6; ++t)
            for (int o = 0; o <= 2; ++o) {
                g_PROGNOSE_vvProzent[t][g][o] = o == 1 ? QStringLiteral("34") : QStringLiteral("33");
                g_PROGNOSE_vvQuote[t][g][o] = 13.75;
            }
    }
}

// Every grid of the window's games shows all of them, and every cell and box its whole text,
// each on its page; the matches are in front again afterwards.
QStringList cutTexts(frm3SpielPlan& w)
{
    // Each finding is one line of text with the measured widths or heights. An empty list means
    // that nothing is cut off, and a failed comparison prints what is.
    QStringList cut;
    std::vector<widgets::DataGrid*> grids = {gridSpielplanSP(w), gridAnpfiffzeiten(w), gridErgebnisse(w),
                                             frameProzente(w)->tendencyGrid(), frameProzente(w)->percentGrid(),
                                             frameProzente(w)->oddsGrid(), frameProzente(w)->fairPercentGrid(), gridPrognose(w)};
    for (widgets::DataGrid* g : grids) {
        const QString name = g->objectName();
        // The page of the grid is brought to the front before measuring, since a hidden page may
        // not have its final layout. A grid that is still not visible then does not belong to the
        // shown view and is left out.
        pickTabOf(g);
        if (!g->isVisibleTo(&w))
            continue;
        // Room is needed for thirteen rows at the default height, without the heading, which is
        // not part of the viewport.
        const int need = 13 * g->verticalHeader()->defaultSectionSize();
        if (g->viewport()->height() < need)
            cut << QStringLiteral("%1 shows %2 of %3 px of rows").arg(name).arg(g->viewport()->height()).arg(need);
        const QFontMetrics fm(g->font());
        for (int c = 1; c <= g->gridColumnCount(); ++c) {
            if (g->isColumnHidden(c - 1))
                continue;
            for (int r = 1; r <= g->gridRowCount(); ++r) {
                const QString text = g->model()->index(r - 1, c - 1).data().toString();
                // Six pixels are added for the margins of the cell: a text 70 pixels wide needs a
                // column of at least 76. One finding per column is enough, so the loop over the
                // rows ends there.
                if (!text.isEmpty() && fm.horizontalAdvance(text) + 6 > g->columnWidth(c - 1)) {
                    cut << QStringLiteral("%1 cell %2/%3 \"%4\" has %5 px").arg(name).arg(r).arg(c).arg(text).arg(g->columnWidth(c - 1));
                    break;
                }
            }
        }
        if (g->horizontalScrollBar()->isVisible())
            cut << name + QStringLiteral(" scrolls sideways");
    }
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
        pickTabOf(e);
        // Empty fields have nothing to cut off, and fields placed directly in an item view are
        // left out of this measurement.
        if (!e->isVisibleTo(&w) || e->text().isEmpty() || e->parentWidget()->inherits("QAbstractItemView"))
            continue;
        QStyleOptionFrame o;
        o.initFrom(e);
        // The style tells how much of the field is left for its contents after the frame. The text
        // margins and four more pixels are taken off before the text width is compared.
        const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width() - e->textMargins().left()
            - e->textMargins().right() - 4;
        if (QFontMetrics(e->font()).horizontalAdvance(e->text()) > room)
            cut << QStringLiteral("%1 \"%2\" has %3 px").arg(e->objectName(), e->text()).arg(room);
    }
    pickTabOf(gridSpielplanSP(w));
    return cut;
}

// Fills the list with long texts and measures three states: as opened, with each of the first
// three types shown, and after the window has been made larger.
TEST_F(FixtureWindowTest, ShowsEveryRowAndCellWholeAndGrowsWithTheWindow)
{
    storeList(QStringLiteral("DE13-SPIELPLAN-2026-51.INI"), QStringLiteral("51/2026"), 1, fillALongList);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    const QRect screen = w.screen()->availableGeometry();
    EXPECT_LE(w.frameGeometry().height(), screen.height());
    EXPECT_LE(w.width(), screen.width());
    // Comparing with an empty list instead of asking whether it is empty puts the cut texts into
    // the failure message.
    EXPECT_EQ(cutTexts(w), QStringList());
    for (int k = 1; k <= 3; ++k) {
        w.cmdPrognAuswRechts_Click(k);
        processEvents();
        EXPECT_EQ(cutTexts(w), QStringList()) << k;
    }
    // A picture is saved when the environment variable names a folder; a normal run leaves it
    // unset and writes nothing.
    if (!qEnvironmentVariableIsEmpty("KV_SCREENSHOTS"))
        w.grab().save(qEnvironmentVariable("KV_SCREENSHOTS") + QStringLiteral("/fixture-list.png"));

    // Maximised, the grids take the room.
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QSize opened = w.size();
    const int matches = gridSpielplanSP(w)->width();
    w.resize(opened + QSize(300, 200));
    processEvents();
    // The window must accept the new size exactly, so neither a fixed size nor a maximum may hold
    // it back.
    EXPECT_EQ(w.size(), opened + QSize(300, 200));
    // Of the 300 pixels added in width more than 100 have to go to the matches; the rest may go to
    // the other parts of the window.
    EXPECT_GT(gridSpielplanSP(w)->width(), matches + 100);
    EXPECT_EQ(cutTexts(w), QStringList());
}

namespace {

// Lists whose odds of type A are fair as they stand (1/q sums to 1), the percentages of type A
// the same, and the rank factor 1 of 1.
class ForecastLabelsTest : public FixtureWindowTest {
protected:
    void SetUp() override
    {
        FixtureWindowTest::SetUp();
        g_WETTART_dRangFaktor[1] = 1;
    }
    // Event `week`/2019 for `view` with the odds q of every game, a total stake, and results
    // for the first `known` games: 1-7 home wins, then draws and away wins by turns.
    void storeOddsList(int week, int view, double q1, double q0, double q2, int known)
    {
        // The week goes into both the file name and the event key, since a list whose name and key
        // disagree is not shown. The lambda copies the arguments and runs inside storeList, after
        // the default names are set.
        storeList(QStringLiteral("DE13-SPIELPLAN-2019-%1.INI").arg(week), QStringLiteral("%1/2019").arg(week), view, [=] {
            for (int g = 1; g <= 13; ++g) {
                g_PROGNOSE_vvQuote[1][g][1] = q1, g_PROGNOSE_vvQuote[1][g][0] = q0, g_PROGNOSE_vvQuote[1][g][2] = q2;
                for (int o = 0; o < 3; ++o)
                    g_PROGNOSE_vvProzent[1][g][o] = QString::number(100 / g_PROGNOSE_vvQuote[1][g][o]);
            }
            for (int g = 1; g <= known; ++g)
                g_SPIELPLAN_sTotoKZ[g] = g <= 7 ? QStringLiteral("1") : g % 2 == 0 ? QStringLiteral("0") : QStringLiteral("2");
            g_SPIELPLAN_dGesamtEinsatz = 1000000;
        });
    }
    // Opens the window on the current list and clicks the prognosis option.
    static void open(frm3SpielPlan& w, int option)
    {
        g_SPIELPLAN_iAnsicht = 1;
        showWindow(&w);
        // A click is used and not setChecked, so the option is chosen the way a user does it. The
        // assertions guard the label pointers used by the tests, but a failure ends this helper
        // alone, not the calling test.
        click(optPrognoseArt(w, option));
        ASSERT_TRUE(optPrognoseArt(w, option)->isChecked());
        ASSERT_NE(lblPWert(w, 2), nullptr);
        ASSERT_NE(lblQuote(w, 2), nullptr);
    }
    static void close(frm3SpielPlan& w)
    {
        // Answers a question about unsaved changes with No, so the stored list stays as it was for
        // the next window on it.
        MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        w.hide();
    }
};

} // namespace

// The labels show the relative p-value and the theoretical first-rank odds of the results
// known so far under the shown prognosis: with the odds 2/4/4 every home win counts 3/2 and
// 2 €, every draw or away win 3/4 and 4 €, every open game 1 and 3 €.
TEST_F(ForecastLabelsTest, PValueAndOddsLabelsShowTheKnownResultsOfTheShownPrognosis)
{
    // In the second row games 12 and 13 are open: four of the results count 3/4 and the two open
    // games count 1 for the p-value and 3 for the odds. Without a prognosis the thirteen known
    // results give the same labels as no results at all.
    const struct {
        int known, option;
        const char* pValue;
        const char* odds;
    } cases[] = {
        {13, 3, "3,04 p", "524.288 €"},   // 1.5^7 * 0.75^6; 2^7 * 4^6
        {11, 3, "5,41 p", "294.912 €"},   // 1.5^7 * 0.75^4; 2^7 * 4^4 * 3^2
        {0, 3, "1,00 p", "1,6 Mio €"},    // 3^13 = 1,594,323
        {13, 2, "3,04 p", "524.288 €"},   // percentages 50/25/25: the same fair odds
        {13, 0, "1,00 p", "1,6 Mio €"},   // no prognosis
    };
    for (const auto& c : cases) {
        storeOddsList(12, 1, 2, 4, 4, c.known);
        // The list is written again for each row and a new window opened, because the number of
        // known results is part of the file.
        frm3SpielPlan w;
        open(w, c.option);
        EXPECT_EQ(lblPWert(w, 2)->text(), QString::fromUtf8(c.pValue)) << c.known << " results, option " << c.option;
        EXPECT_EQ(lblQuote(w, 2)->text(), QString::fromUtf8(c.odds)) << c.known << " results, option " << c.option;
        close(w);
    }
}

// Printing evaluates every prediction section in the window; the user's choice is shown again
// afterwards, "Keine Prognose" included.
TEST_F(ForecastLabelsTest, PrintingLeavesTheChosenPrognosisAsItWas)
{
    storeOddsList(12, 1, 2, 4, 4, 13);
    // Covers all four options, because printing switches through the sections and could leave any
    // one of them behind as the new choice.
    for (int option : {0, 1, 2, 3}) {
        frm3SpielPlan w;
        open(w, option);
        // The label is compared besides the option: the right button could be checked again while
        // the label still showed the last section printed.
        const QString pValue = lblPWert(w, 2)->text();
        // The recorder has to be in place before the print button is pressed; its ended flag then
        // shows that the print job was completed.
        const auto paper = recordedPrinter();
        click(&w, QStringLiteral("cmdDrucken"));
        EXPECT_TRUE(paper->ended) << option;
        EXPECT_TRUE(optPrognoseArt(w, option)->isChecked()) << option;
        EXPECT_EQ(lblPWert(w, 2)->text(), pValue) << option;
        close(w);
    }
}

// Typed results change the labels at once; a result taken back leaves its game open.
TEST_F(ForecastLabelsTest, TypedResultsChangeThePValueAndOddsLabels)
{
    // Game 13 is left without a result, so typing one fills the last gap: the p-value changes by
    // the factor 3/4, from 4,05 to 3,04, and the odds from 3 € to 4 € for this game.
    storeOddsList(12, 1, 2, 4, 4, 12);
    frm3SpielPlan w;
    open(w, 3);
    EXPECT_EQ(lblPWert(w, 2)->text(), u"4,05 p"); // 1.5^7 * 0.75^5
    EXPECT_EQ(lblQuote(w, 2)->text(), u"393.216 €"); // 2^7 * 4^5 * 3
    typeIntoCell(gridErgebnisse(w), 13, fixturewindow::columns::kTorErg, QStringLiteral("0:1"));
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[13], u"2");
    EXPECT_EQ(lblPWert(w, 2)->text(), u"3,04 p");
    EXPECT_EQ(lblQuote(w, 2)->text(), u"524.288 €");
    // A colon without goals takes the result back. One home win less means 3,04 / 1.5 = 2,03 for
    // the p-value, and 524.288 / 2 * 3 = 786.432 € for the odds.
    typeIntoCell(gridErgebnisse(w), 1, fixturewindow::columns::kTorErg, QStringLiteral(":"));
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[1], QString());
    EXPECT_EQ(lblPWert(w, 2)->text(), u"2,03 p"); // 1.5^6 * 0.75^6
    EXPECT_EQ(lblQuote(w, 2)->text(), u"786.432 €"); // 2^6 * 4^6 * 3
    close(w);
}

// Another list loaded brings the fair odds of its own predictions: the labels and the printout
// show its p-value, not that of the list shown before (the printout read the fair odds last
// worked out elsewhere).
TEST_F(ForecastLabelsTest, AnotherListLoadedShowsAndPrintsThePValueOfItsOwnPredictions)
{
    // The other list favours the draw with 4/2/4, so the same results give quite different
    // figures. A label still working with the odds of the first list would show 3,04 again.
    storeOddsList(11, 2, 4, 2, 4, 13);
    storeOddsList(12, 1, 2, 4, 4, 13);
    frm3SpielPlan w;
    open(w, 3);
    EXPECT_EQ(lblPWert(w, 2)->text(), u"3,04 p");
    // Switches to view 2 with the button of the window, so the second list is loaded into the open
    // window and not into a new one.
    click(fixturecontrols::cmdSpielplanWechsel(w, 2));
    ASSERT_EQ(txtWWJJJJ(w)->text(), u"11/2019");
    ASSERT_TRUE(optPrognoseArt(w, 3)->isChecked());
    // Ten games at 4,00, three draws at 2,00: 0.75^10 * 1.5^3 and 4^10 * 2^3.
    EXPECT_EQ(lblPWert(w, 2)->text(), u"0,19 p");
    EXPECT_EQ(lblQuote(w, 2)->text(), u"8,4 Mio €");
    const auto paper = recordedPrinter();
    click(&w, QStringLiteral("cmdDrucken"));
    // The printed lines are joined into one text, so the checks do not depend on the line on which
    // the values stand.
    const QString printed = paper->lines().join(u'\n');
    EXPECT_TRUE(printed.contains(QStringLiteral("Wahrscheinl/p-Wert:    0,19"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Theoretische Quote: 8,4 Mio"))) << printed.toStdString();
    close(w);
}

// A typed odds value saved with "speich." leaves nothing to save: closing asks no question.
TEST_F(FixtureWindowTest, ClosingRightAfterASaveAsksNothing)
{
    const QString path = storeList(QStringLiteral("DE13-SPIELPLAN-2019-12.INI"), QStringLiteral("12/2019"), 1);
    g_SPIELPLAN_iAnsicht = 1;
    frm3SpielPlan w;
    showWindow(&w);
    {
        MessageBoxResponder typing;
        // Boxes that may come up while typing are not the subject here, so this responder accepts
        // them. It is gone before the strict ones below are created.
        typing.relaxed().allowAny(vbNo);
        typeIntoCell(frameProzente(w)->oddsGrid(), 4, fixturewindow::columns::kQUO1, QStringLiteral("185"));
    }
    {
        MessageBoxResponder boxes;
        // Saving brings a question and then a confirmation, in this order.
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), vbYes)
            .expect(QStringLiteral("Der Spielplan ist gespeichert"));
        click(&w, QStringLiteral("cmdSpielplanspeichern"));
    }
    // The contents right after saving are kept to see at the end that closing has not written the
    // file once more.
    const QByteArray saved = kvtest::readWholeFile(path).value_or(QByteArray());
    {
        MessageBoxResponder none; // any box fails
        click(fixturecontrols::cmdBeenden(w));
        processEvents();
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(kvtest::readWholeFile(path).value_or(QByteArray()), saved);
}
