// The tip window's life cycle around a stored tip, offscreen: typed results and the close
// question, the fixture list reloaded from the archive, the inputs of the part opened, the
// settings read at load, the hints and checks of the activation.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"
#include "evaluation/evaluation_state.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "tipfiles/tip_data_reset.h"
#include "filters/probability_filter.h"
#include "filters/block_filter_panel.h"
#include "filters/sign_filter.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/program_folder_fixture.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "tipplan/plan_keys.h"
#include "tipplan/tip_state.h"
#include "tipwindow/auxiliary_menu.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/auxiliary_area.h"
#include "tipwindow/tip_info_panel.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "test_grid_columns.h"
#include "tipwindow/grid_columns.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// The tests take the real tip window through creating, saving, closing and reopening a tip, and
// check what survives in the file, the grids and the program's globals. Results live in global
// arrays that outlast a window, so the helpers clear them between two openings; what then appears
// must have been read from a file. Message boxes are answered from replies that have to be queued
// before the action that raises them. A window is deleted before the next one is opened, so each
// opening runs the load again.
class TipLifeCycleTest : public kvtest::TipWindowFixture {
protected:
    // The editing hints on opening a stored tip are off unless a test switches them on.
    void start()
    {
        // Every test calls this first, before it sets up a fixture list or opens a window. A test
        // that wants a hint switches it on in the program's INI afterwards.
        startProgram(QStringLiteral("Hinweis Tipp-Neuanlage anzeigen=0\nTipp-Plan Vorschlag Neuanlage=-1\n"
                                    "Hinweis Tipp-Bearbeitung anzeigen=0\n"));
    }

    // A new tip of the week with nine rows, saved through the save button; the window is
    // closed and the week's results in memory are forgotten, as after a program start.
    void storedNineRowTip(const QString& name)
    {
        // The week's fixtures have to be in place before the tip is opened on them.
        weekFixtureList();
        frm3TippErstellung* w = openTip(name + QStringLiteral(".TIPP"));
        // A fatal assertion leaves only this helper, not the calling test, and needs a void
        // function. The tests therefore check their own window again after reopening.
        ASSERT_NE(w, nullptr);
        nineRowPlan(w);
        kvtest::click(kvtest::cmdTippErstellen(w));
        ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 9);
        // Saving raises two boxes in this order, the question with the tip's name and then the
        // export message. Both replies are queued before the click, because the boxes come up
        // while it is being handled.
        boxes.expect(QStringLiteral("Soll der Tipp ") + name + QStringLiteral(" gespeichert werden?"), vbYes)
            .expect("Export - Ausgabe in Textdatei", vbOK);
        kvtest::click(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"));
        ASSERT_FALSE(g_TIPP_logTippGeändert);
        w->close();
        // From here on w points to a deleted window; a test has to fetch a new one through openTip
        // or openIn.
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
        forgetResults();
    }

    static void forgetResults()
    {
        // Clears 0 to 15, more than the games 1 to 13 the tests fill, so no stray entry remains at
        // either end.
        for (int g = 0; g <= 15; ++g) {
            g_SPIELPLAN_sTorErgebnis[g].clear();
            g_SPIELPLAN_sTotoKZ[g].clear();
        }
    }

    // Opens the stored or new tip `name` in part sTeil.
    frm3TippErstellung* openIn(const QString& sTeil, const QString& name)
    {
        // The opening call is given only the part, so the tip's full path has to be in this global
        // beforehand.
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + name;
        mainWindow()->MAIN_Tippfenster_Oeffnen(sTeil, true);
        kvtest::processEvents();
        return shownTipWindow();
    }

    // Types a result into a cell of the fixture grid through its editor, ended with Enter.
    static void typeResult(widgets::DataGrid* grid, int g, const widgets::ColumnKey& key, const QString& text)
    {
        // edit() works on the current index, so the cell is made current first.
        grid->setCurrentCell(g, key);
        grid->edit(grid->currentIndex());
        QLineEdit* editor = nullptr;
        // Item views put their editors into the viewport, and one that has been closed may still
        // linger there hidden. Only the visible one belongs to this cell.
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        // Enter commits the text and closes the editor; the events are then processed so that the
        // grid has taken the result before the test goes on.
        kvtest::pressKey(editor, Qt::Key_Return);
        kvtest::processEvents();
    }

    // The archive list of the week with the results given (game -> goal result).
    static void archiveWithResults(const std::map<int, QString>& results)
    {
        // The toto sign is set to "1" whatever the result, so callers may pass home wins only,
        // such as 3:0 or 2:1. Games missing from the map keep what is in memory.
        for (const auto& [g, r] : results) {
            g_SPIELPLAN_sTorErgebnis[g] = r;
            g_SPIELPLAN_sTotoKZ[g] = QStringLiteral("1");
        }
        platform::createFolder(g_WETTART_sSpielplanOrdner);
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(QStringLiteral("_AKTUELLER-SPIELPLAN_"), SPIELPLAN_FUNC_sArchivdatei(), -1));
        // Wiped again after writing, so a result seen later in the test can only have come from
        // the archive file.
        forgetResults();
    }

    QByteArray tipFile(const QString& name) const
    {
        // A tip's data is read from the INI file that belongs to its name. If that cannot be read
        // the result is an empty array, not an error.
        return kvtest::readWholeFile(INI_FUNC_sIniDatei(g_WETTART_sTippOrdner + name)).value_or(QByteArray());
    }

    // 14 March 2026 lies in ISO week 11, the week the tip names begin with. Changing the date
    // means changing those names too.
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    // Replies queued with expect() answer the boxes; last() and count() tell what was shown, and
    // clear() starts the count afresh.
    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
};

TEST_F(TipLifeCycleTest, ResultsTypedIntoAStoredTipAreAskedForAtCloseYesSavesNoLeavesTheFile)
{
    start();
    storedNineRowTip(QStringLiteral("2026-11 ERGEBNIS"));
    const QString file = QStringLiteral("2026-11 ERGEBNIS.TIPP");

    // No: the question comes for the typed result, the file stays as it was.
    frm3TippErstellung* w = openTip(file);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(g_TIPP_logTippGeändert);
    // The whole file is kept, so the comparison after the No notices any change and not just a
    // stored result.
    const QByteArray before = tipFile(file);
    // A goal result also sets the toto sign: 0:0 is a draw and gives "0". The 2:1 typed further
    // down gives "1".
    typeResult(panels::gridSpielplan(*w->fixtureGrid()), 1, tipwindow::columns::kTorErg, QStringLiteral("0:0"));
    ASSERT_EQ(g_SPIELPLAN_sTotoKZ[1], "0");
    boxes.expect(QStringLiteral("Die geänderten Spielergebnisse können jetzt im Tipp gespeichert werden."), vbNo);
    w->close();
    EXPECT_EQ(boxes.last().title.trimmed(), "Änderungen am Spielplan speichern?");
    EXPECT_EQ(tipFile(file), before);

    // Yes: the saved tip holds the result when it is read again.
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    // The refused 0:0 is still in the global arrays; left there, it could show up in the reopened
    // tip as if it had been saved.
    forgetResults();
    w = openTip(file);
    ASSERT_NE(w, nullptr);
    // Game 1 is empty again, which confirms the No from the reading side as well.
    EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellText(1, tipwindow::columns::kTorErg), "");
    typeResult(panels::gridSpielplan(*w->fixtureGrid()), 2, tipwindow::columns::kTorErg, QStringLiteral("2:1"));
    boxes.expect(QStringLiteral("Die geänderten Spielergebnisse können jetzt im Tipp gespeichert werden."), vbYes);
    w->close();
    EXPECT_FALSE(w->isVisible());
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    forgetResults();
    w = openTip(file);
    ASSERT_NE(w, nullptr);
    // The goal result, the sign derived from it and the nine rows must all come back, so saving
    // results may not cost the tip its rows.
    EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellText(2, tipwindow::columns::kTorErg), "2:1");
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[2], "1");
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);

    // Closing again asks nothing: the saved results are the tip's own.
    boxes.clear();
    w->close();
    // The records were cleared just before closing, so the zero speaks for this close alone.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(TipLifeCycleTest, WithTippToArchivTheSavedResultsGoIntoTheArchiveListToo)
{
    start();
    storedNineRowTip(QStringLiteral("2026-11 ARCHIV"));
    // An archive list without any results, so the 1:2 found at the end can only have been put
    // there by the close.
    archiveWithResults({});
    // With this switch on, close asks a differently worded question, whose text also names the
    // archive list.
    g_SPIELPLAN_logTippToArchiv = true;
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 ARCHIV.TIPP"));
    ASSERT_NE(w, nullptr);
    typeResult(panels::gridSpielplan(*w->fixtureGrid()), 5, tipwindow::columns::kTorErg, QStringLiteral("1:2"));
    boxes.expect(QStringLiteral("Eingaben/Änderungen bei den Spielergebnissen speichern?"), vbYes);
    w->close();
    // The box shows the archive's bare file name in capitals, without folder or ending, so the
    // expected text is brought into the same form.
    const QString archive = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(SPIELPLAN_FUNC_sArchivdatei())).toUpper();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("In den Archiv-Spielplan ") + archive)) << boxes.last().text.toStdString();
    // The archive is read directly into the global arrays next, so the typed 1:2 must be gone from
    // them first. An away win then reads back as sign "2".
    forgetResults();
    int withPrognosis = -1;
    TIPPINI_Spielplan_Einlesen(QStringLiteral("_AKTUELLER-SPIELPLAN_"), SPIELPLAN_FUNC_sArchivdatei(), withPrognosis, false);
    EXPECT_EQ(g_SPIELPLAN_sTorErgebnis[5], "1:2");
    EXPECT_EQ(g_SPIELPLAN_sTotoKZ[5], "2");
}

TEST_F(TipLifeCycleTest, ReloadingTheFixtureListKeepsEveryRowOfTheTip)
{
    start();
    weekFixtureList();
    archiveWithResults({{1, QStringLiteral("3:0")}});
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 NACHLADEN.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    // Creating the rows may have set the flag; cleared by hand, it shows below that the reload
    // itself marks the tip as changed.
    g_TIPP_logTippGeändert = false;

    boxes.expect(QStringLiteral("Spielplan nachladen/aktualisieren - ohne Prognosen"), vbYes);
    // Item 1 of the fixture list button leads to the reload, which asks first; that is why the
    // reply is queued above.
    w->auxiliaryArea()->fixtureListButton()->itemChosen(1);
    EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellText(1, tipwindow::columns::kTorErg), "3:0");
    // The window stays in the part it was in, and the rows, the button's text and the plan entry
    // show that the reload did not reset the tip.
    EXPECT_EQ(g_MAIN_sFensterKZ, "TP");
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
    EXPECT_EQ(kvtest::cmdTippErstellen(w)->text(), "Tippreihen vollständig");
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[12], "102");
    EXPECT_TRUE(g_TIPP_logTippGeändert);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippreihenAnzeigenX"));
    // The rows are counted in the grid too, since the global count alone would not show that they
    // can still be displayed.
    EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->gridRowCount(), 9);
}

TEST_F(TipLifeCycleTest, ResultsReloadedFromTheArchiveAreCountedByTheHitAutomatic)
{
    start();
    weekFixtureList();
    std::map<int, QString> homeWins;
    // All 13 games end 2:1, so a row's hits are simply the number of its home-win signs.
    for (int g = 1; g <= 13; ++g)
        homeWins[g] = QStringLiteral("2:1");
    archiveWithResults(homeWins);
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 AUTOTREFFER.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);
    kvtest::click(kvtest::cmdTippErstellen(w));
    kvtest::click(w->cmdProgrammfunktion(8));
    ASSERT_EQ(g_MAIN_sFensterKZ, "GW");
    // The reload refills the evaluation only through the automatic, so it has to be on before the
    // item is chosen.
    ASSERT_TRUE(kvtest::chkTrefferAutomatik(w)->isChecked());

    boxes.expect(QStringLiteral("Spielplan nachladen/aktualisieren - ohne Prognosen"), vbYes);
    w->auxiliaryArea()->fixtureListButton()->itemChosen(1);
    auto* gw = panels::gridGewinnauswertung(*w->winEvaluation());
    // The row of home wins alone hits all 13, the four with one other sign 12.
    ASSERT_GE(gw->gridRowCount(), 5);
    // The rows with the most hits are expected at the top: row 1 with 13, then rows 2 to 5 with
    // 12. Row 5 is the last of those four, hence the check for at least five rows.
    EXPECT_EQ(gw->cellText(1, testgrid::kTreffer), "13");
    EXPECT_EQ(gw->cellText(5, testgrid::kTreffer), "12");
}

TEST_F(TipLifeCycleTest, AStoredTipTakesChangedResultsFromTheArchiveOnlyWithTheAutomatic)
{
    start();
    storedNineRowTip(QStringLiteral("2026-11 AUTOMATIK"));
    archiveWithResults({{4, QStringLiteral("1:0")}});
    // The order matters: the pass without the automatic must leave the tip unchanged, so that the
    // second pass starts from the same stored tip.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        g_SPIELPLAN_logArchivToTippAutomatik = automatic;
        boxes.clear();
        frm3TippErstellung* w = openTip(QStringLiteral("2026-11 AUTOMATIK.TIPP"));
        ASSERT_NE(w, nullptr);
        // The results are taken over, or left alone, without asking.
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellText(4, tipwindow::columns::kTorErg), automatic ? "1:0" : "");
        // Taking over a result from the archive counts as a change to the tip, so the flag follows
        // the switch.
        EXPECT_EQ(g_TIPP_logTippGeändert, automatic);
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 9);
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
        forgetResults();
    }
}

TEST_F(TipLifeCycleTest, AStoredTipOpenedInTheTipSignFilterShowsItsBounds)
{
    start();
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 GRENZEN.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);
    for (int g = 1; g <= 13; ++g)
        g_BLOCKFILTER_iSpielauswahl[0][1][g] = 1;
    // Index 0 holds the number of games chosen, here the 13 marked by the loop, and has to agree
    // with the entries 1 to 13.
    g_BLOCKFILTER_iSpielauswahl[0][1][0] = 13;
    // The last index is the number of the input field: this maximum is expected in txtMax(3), the
    // minimum below in txtMin(1).
    g_BLOCKFILTER_sMaximum[0][1][3] = QStringLiteral("0");
    g_BLOCKFILTER_sMinimum[0][1][1] = QStringLiteral("11");
    // The bounds were written straight into the arrays, past the panel, so this call for the part
    // "TZ" is made by hand before the rows are created.
    FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TZ"));
    kvtest::click(kvtest::cmdTippErstellen(w));
    boxes.expect(QStringLiteral("gespeichert werden?"), vbYes).expect("Export - Ausgabe in Textdatei", vbOK);
    kvtest::click(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"));
    w->close();
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    // Without this the bounds still in memory could pass for bounds read from the file.
    TIPP_Alle_Tippdaten_Initialisieren();

    // Opened directly in the filter part, so its inputs have to be filled by the opening and not
    // by a later change of part.
    w = openIn(QStringLiteral("TZ"), QStringLiteral("2026-11 GRENZEN.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_MAIN_sFensterKZ, "TZ");
    EXPECT_EQ(w->filterArea()->blockPanel()->txtMax(3)->text(), "0");
    EXPECT_EQ(w->filterArea()->blockPanel()->txtMin(1)->text(), "11");
}

TEST_F(TipLifeCycleTest, SettingsReadAtLoadTakeEffect)
{
    struct Case {
        const char* general;
        int seconds;
        bool messages;
        bool threeWayJump;
        bool releaseAtOnce;
        const char* item3;
        const char* item5;
    };
    // The first case has no keys and shows the defaults. 99 and 0 both give 0 seconds, but only 0
    // turns the messages off. Item 3 offers to hide the hints while the seconds are 5 and to show
    // them while they are 0; item 5 likewise names the opposite of the present setting.
    const Case cases[] = {
        {"", 5, true, true, false, "Hinweise während den Filterungen nicht anzeigen",
         "Bearbeitung eines bestehenden Tipps künftig ohne Abfrage zulassen"},
        {"Filtererfolg-Anzeige Sekunden=99\nDreiwegsprung=0\nBearbeitung sofort freigeben=True\n", 0, true, false, true,
         "Hinweise während den Filterungen anzeigen", "Bearbeitung eines bestehenden Tipps künftig nicht ohne Abfrage zulassen"},
        {"Filtererfolg-Anzeige Sekunden=0\nDreiwegsprung=1\n", 0, false, true, false, "Hinweise während den Filterungen anzeigen",
         "Bearbeitung eines bestehenden Tipps künftig ohne Abfrage zulassen"},
    };
    start();
    weekFixtureList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        // A key from the previous case would otherwise stay in the INI: the third case does not
        // set "Bearbeitung sofort freigeben" and would still find the True of the second.
        for (const char* key : {"Filtererfolg-Anzeige Sekunden", "Dreiwegsprung", "Bearbeitung sofort freigeben"})
            iniDeleteKey(QStringLiteral("ALLGEMEIN"), QString::fromUtf8(key), g_MAIN_sProgrammIni);
        // The text before the first equals sign is the key, all after it the value. Empty parts
        // are skipped, so the final line break and the empty first case write nothing.
        for (const QString& line : QString::fromUtf8(c.general).split(u'\n', Qt::SkipEmptyParts))
            INI_SetString(QStringLiteral("ALLGEMEIN"), line.section(u'=', 0, 0), line.section(u'=', 1), g_MAIN_sProgrammIni);
        frm3TippErstellung* w = openTip(QStringLiteral("2026-11 EINSTELLUNG.TIPP"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(g_FILTERUNG_iErfolgSekunden, c.seconds);
        EXPECT_EQ(g_FILTERUNG_logErfolgMeldung, c.messages);
        EXPECT_EQ(g_TIPP_logDreiwegsprung, c.threeWayJump);
        EXPECT_EQ(g_TIPP_logBearbeitungSofortFreigeben, c.releaseAtOnce);
        EXPECT_EQ(w->auxiliaryArea()->menu()->item(3)->text(), QString::fromUtf8(c.item3));
        EXPECT_EQ(w->auxiliaryArea()->menu()->item(5)->text(), QString::fromUtf8(c.item5));
        // The settings are read when a window loads, so the next case needs a new one.
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    }
}

TEST_F(TipLifeCycleTest, LoadSetsTheWinInputsStakeAndAutomaticTooltip)
{
    start();
    weekFixtureList();
    // Decides at load whether the stakes can be edited, so it is set before the window is opened
    // and the second half of the test needs a new window.
    g_WETTART_vHoehererPreis = false;
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 LADEN.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(panels::txtGWAnzAbTrf(*w->winEvaluation())->maximum(), g_WETTART_iAnzSpiele);
    EXPECT_FALSE(w->txtEinsatzJeTipp()->isEnabled());
    EXPECT_FALSE(w->txtEinsatzJeSchein()->isEnabled());
    EXPECT_EQ(kvtest::chkTrefferAutomatik(w)->toolTip(), "Automatik ist an");
    // Counting by hand is offered only while the automatic is off; the button must follow the
    // check box at once.
    EXPECT_FALSE(kvtest::cmdTrefferAuswerten(w)->isEnabled());
    kvtest::chkTrefferAutomatik(w)->setChecked(false);
    EXPECT_EQ(kvtest::chkTrefferAutomatik(w)->toolTip(), "Automatik ist aus");
    EXPECT_TRUE(kvtest::cmdTrefferAuswerten(w)->isEnabled());
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));

    g_WETTART_vHoehererPreis = true;
    w = openTip(QStringLiteral("2026-11 LADEN.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->txtEinsatzJeTipp()->isEnabled());
    EXPECT_TRUE(w->txtEinsatzJeSchein()->isEnabled());
    // The stake of a full slip follows the stake per row and the rows per slip.
    kvtest::typeText(w->txtEinsatzJeTipp(), QStringLiteral("0,50"));
    // 12 rows at 0,50 make 6,00. This change comes from the number of rows, the next one from the
    // stake per row: 12 times 1,25 is 15,00.
    kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtAnzTippfelder")->setText(QStringLiteral("12"));
    EXPECT_EQ(w->txtEinsatzJeSchein()->text(), QStringLiteral("6,00"));
    kvtest::typeText(w->txtEinsatzJeTipp(), QStringLiteral("1,25"));
    EXPECT_EQ(w->txtEinsatzJeSchein()->text(), QStringLiteral("15,00"));
}

TEST_F(TipLifeCycleTest, AStoredTipShowsTheEditingHintOfItsPartAndItsYesReleasesTheTip)
{
    struct Case {
        const char* part;
        const char* title;
    };
    // Each part has a hint of its own, so the title proves that the part opened decides which one
    // comes.
    const Case cases[] = {{"TP", "Info zur Bearbeitung eines bestehenden Tipps"}, {"TZ", "Info zum Tippzeichen-Filter"}};
    start();
    storedNineRowTip(QStringLiteral("2026-11 HINWEIS"));
    // Switched on only after the tip is stored; start() had turned it off.
    INI_SetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), true, g_MAIN_sProgrammIni);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        boxes.clear();
        boxes.expect(QString::fromUtf8(c.title), vbYes);
        frm3TippErstellung* w = openIn(QString::fromUtf8(c.part), QStringLiteral("2026-11 HINWEIS.TIPP"));
        ASSERT_NE(w, nullptr);
        // Exactly one box, so the general hint does not come on top of the filter's.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title.trimmed(), c.title);
        // The Yes releases the tip: the button for editing goes and the one for creating rows
        // takes over. A locked tip keeps the editing button, as the end of this test checks.
        EXPECT_TRUE(kvtest::cmdTippBearbeiten(w)->isHidden());
        EXPECT_TRUE(kvtest::cmdTippErstellen(w)->isVisible());
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    }

    // Switched off: a stored tip opens locked without a word.
    INI_SetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), false, g_MAIN_sProgrammIni);
    boxes.clear();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 HINWEIS.TIPP"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(kvtest::cmdTippBearbeiten(w)->isVisible());
}

// The editing hint of a stored tip leads to a button of the window and to an item of its menu,
// each named as the window shows it.
TEST_F(TipLifeCycleTest, TheEditingHintNamesTheButtonAndItemTheWindowShows)
{
    start();
    storedNineRowTip(QStringLiteral("2026-11 HINWEIS"));
    INI_SetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), true, g_MAIN_sProgrammIni);
    boxes.clear();
    boxes.expect(QStringLiteral("Info zur Bearbeitung eines bestehenden Tipps"), vbYes);
    frm3TippErstellung* w = openIn(QStringLiteral("TP"), QStringLiteral("2026-11 HINWEIS.TIPP"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(boxes.count(), 1);
    const QString hint = boxes.last().text;
    // The hint names the button in square brackets after "Schalter" and the menu item in quotes
    // after "Position:". Rewording the hint without these marks makes the test stop at the check
    // below.
    const QRegularExpressionMatch button = QRegularExpression(QStringLiteral("Schalter \\[([^\\]]+)\\]")).match(hint);
    const QRegularExpressionMatch item = QRegularExpression(QStringLiteral("Position: '([^']+)'")).match(hint);
    ASSERT_TRUE(button.hasMatch() && item.hasMatch()) << hint.toStdString();
    QPushButton* named = nullptr;
    // Qt marks a keyboard shortcut with an ampersand in the text, which the user does not see as a
    // character; it is removed before comparing. Hidden buttons do not count, because the hint has
    // to lead to something on screen.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible() && QString(b->text()).remove(u'&') == button.captured(1))
            named = b;
    ASSERT_NE(named, nullptr) << button.captured(1).toStdString();
    // The menu hangs on a small arrow button inside the named button, so it is opened the way a
    // user would open it.
    auto* arrow = named->findChild<QToolButton*>();
    ASSERT_NE(arrow, nullptr);
    kvtest::click(arrow);
    QMenu* menu = w->auxiliaryArea()->menu();
    ASSERT_TRUE(menu->isVisible());
    QStringList items;
    // Only visible items are collected, as an item the user cannot see would be no help.
    for (const QAction* a : menu->actions())
        if (a->isVisible())
            items << QString(a->text()).remove(u'&');
    EXPECT_TRUE(items.contains(item.captured(1))) << item.captured(1).toStdString();
    // An open menu is a popup; it is closed before the window is torn down.
    menu->hide();
}

TEST_F(TipLifeCycleTest, AResultInTheWinEvaluationRefreshesItOnlyWithItsAutomatic)
{
    start();
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 GEWINN.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);
    kvtest::click(kvtest::cmdTippErstellen(w));
    // Game 13 is left open on purpose, so that the result entered in the evaluation part is the
    // one that completes the thirteen.
    for (int g = 1; g <= 12; ++g)
        w->fixtureGrid()->enterResult(g, tipwindow::columns::kTorErg, QStringLiteral("2:1"));
    kvtest::click(w->cmdProgrammfunktion(8));
    ASSERT_EQ(g_MAIN_sFensterKZ, "GW");
    auto* gw = panels::gridGewinnauswertung(*w->winEvaluation());

    ASSERT_TRUE(kvtest::chkTrefferAutomatik(w)->isChecked());
    // No button is clicked after this: with the automatic on, the result alone must bring up the
    // row with 13 hits.
    w->fixtureGrid()->enterResult(13, tipwindow::columns::kTorErg, QStringLiteral("2:1"));
    ASSERT_GE(gw->gridRowCount(), 1);
    EXPECT_EQ(gw->cellText(1, testgrid::kTreffer), "13");

    kvtest::click(kvtest::chkTrefferAutomatik(w));
    ASSERT_FALSE(kvtest::chkTrefferAutomatik(w)->isChecked());
    w->fixtureGrid()->enterResult(13, tipwindow::columns::kTorErg, QStringLiteral("0:1"));
    // With the automatic off the old hits no longer fit the changed result, so the table is
    // emptied and stays so until the button counts again.
    EXPECT_EQ(gw->gridRowCount(), 0);
    kvtest::click(kvtest::cmdTrefferAuswerten(w));
    EXPECT_GE(gw->gridRowCount(), 1);
}

TEST_F(TipLifeCycleTest, DeletingAllResultsTakesTheWindowsPrognosisForTheOddsCheck)
{
    start();
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 LOESCHEN.TIPP"));
    ASSERT_NE(w, nullptr);
    // Gives the deletion something to delete.
    w->fixtureGrid()->enterResult(1, tipwindow::columns::kTorErg, QStringLiteral("1:0"));
    // Start values that differ from the expected tab 1, so a call that left them alone would be
    // noticed.
    g_WQ_iPrognoseArt = 3;
    g_WQ_iPrognoseTab = 4;
    g_PROGNOSE_iPrognTab = 9; // outside 1..6
    boxes.expect(QStringLiteral("Sollen alle Spiel-Ergebnisse"), vbYes);
    w->fixtureGrid()->SPIELPLAN_Spielergebnisse_Löschen(tipwindow::columns::kTorErg);
    int ticked = 0;
    // Finds the first ticked option of 0 to 3, passing over numbers that have no button. If none
    // is ticked the count ends at 4, which the next check turns into the expected 0.
    while (ticked <= 3 && !(kvtest::control<QRadioButton>(w, QStringLiteral("optPrognoseArt_%1").arg(ticked)) && kvtest::control<QRadioButton>(w, QStringLiteral("optPrognoseArt_%1").arg(ticked))->isChecked()))
        ++ticked;
    EXPECT_EQ(g_WQ_iPrognoseArt, ticked > 3 ? 0 : ticked);
    // The window's tab is 9 and cannot be taken over, so the first tab is used instead; neither 9
    // nor the earlier 4 may remain.
    EXPECT_EQ(g_WQ_iPrognoseTab, 1);
}

TEST_F(TipLifeCycleTest, FixtureListMenuOpensTheArchiveFolderAndStartsTheEntryInTheFirstCell)
{
    start();
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("2026-11 MENUE.TIPP"));
    ASSERT_NE(w, nullptr);

    // The cancel is queued before the item is chosen, because the dialog is answered while the
    // choice is being handled.
    dialogs.cancel();
    w->auxiliaryArea()->fixtureListButton()->itemChosen(11);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, "Öffnen...");
    // The filter carries the bet type's sign in front and the ending in both spellings.
    EXPECT_EQ(dialogs.requests()[0].filter, g_WETTART_sWettartKZ + "*.INI|" + g_WETTART_sWettartKZ + "*.ini|");
    EXPECT_EQ(dialogs.requests()[0].startFolder, g_WETTART_sSpielplanOrdner);
    // Cancelling must leave the loaded fixture list as it was.
    EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellText(1, tipwindow::columns::kHeim), "Heim 1");

    struct Case {
        int item;
        const char* title;
        widgets::ColumnKey key;
    };
    // Item 4 starts in the column of goal results, item 5 in that of the toto signs; each asks
    // first.
    const Case cases[] = {{4, "Tor-Ergebnisse für diesen Tipp eingeben/ändern", tipwindow::columns::kTorErg},
                          {5, "Toto-Kennziffern für diesen Tipp eingeben/ändern", tipwindow::columns::kTotoKZ}};
    widgets::DataGrid* grid = panels::gridSpielplan(*w->fixtureGrid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        boxes.expect(QString::fromUtf8(c.title), vbYes);
        w->auxiliaryArea()->fixtureListButton()->itemChosen(c.item);
        kvtest::processEvents();
        bool editing = false;
        // Several editors may be in the viewport, closed ones among them, so one visible editor is
        // enough.
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            editing |= e->isVisible();
        EXPECT_TRUE(editing);
        // Qt's indexes count from 0, the grid's rows and column numbers from 1, hence the added 1
        // here and in the next check.
        EXPECT_EQ(grid->currentIndex().row() + 1, 1);
        EXPECT_EQ(grid->columnKey(grid->currentIndex().column() + 1), c.key);
        grid->setFocus(); // ends the edit
        // Moves away from the first game, so the next item has to find its way back to row 1 by
        // itself.
        grid->setCurrentCell(2, tipwindow::columns::kHeim);
        kvtest::processEvents();
    }
}

TEST_F(TipLifeCycleTest, ATipNamedForAnotherWeekIsPointedOut)
{
    struct Case {
        const char* name;
        bool hint;
        const char* nameWeek;
    };
    // The fixtures are those of 2026-11. A matching name passes in silence, another week is named
    // in the hint, and a name without a week gets the hint with nothing after "Im Tippnamen: ".
    const Case cases[] = {{"2026-11 PASST.TIPP", false, ""}, {"2026-12 ANDERE.TIPP", true, "2026-12"}, {"OHNE JAHR.TIPP", true, ""}};
    start();
    weekFixtureList();
    // Switched on before the windows are opened, since the name is checked during the opening.
    g_TIPP_logJJJJWWPruefen = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        if (c.hint)
            boxes.expect(QStringLiteral("Hinweis - evtl. ungewünschte Tipperstellung!"), vbOK);
        frm3TippErstellung* w = openTip(QString::fromUtf8(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(boxes.count(), c.hint ? 1 : 0);
        if (c.hint) {
            const kvtest::RecordedBox& b = boxes.last();
            // The lowest three bits hold the set of buttons; the mask drops the bits for icon and
            // default button.
            EXPECT_EQ(b.buttons & 7, vbOKOnly);
            EXPECT_EQ(b.countdown, 20);
            // The text is compared in full, line breaks included, with the bet type's sign filled
            // in, so any rewording of the hint has to be made here too.
            EXPECT_EQ(b.text, QStringLiteral("Der Spielplan passt nicht zum Namen der Tippdatei!\r\nIm Spielplan: 2026-11\r\nIm Tippnamen: ")
                                  + QString::fromUtf8(c.nameWeek)
                                  + QStringLiteral("\r\nDiese Art der Überprüfung kann im Menü 'Wettart' bei\r\n'")
                                  + g_WETTART_sWettartKZ
                                  + QStringLiteral(" - Anwenderdaten und -Einstellungen' für jede\r\n"
                                                   "Wettart separat aktiviert bzw. deaktiviert werden."));
        }
        kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    }
}

} // namespace
