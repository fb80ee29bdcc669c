// A tip's slips printed as a player does it: the tip created and saved in the tip window, the
// slip window opened from its print menu, the slips paged through in the preview, one slip
// printed, a series to a PDF file stopped in the middle, a test print, the print shifted by
// fine-tuning and taken into the layout. The open tip is the same afterwards.
#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "printing/frm3scheindruck.h"
#include "printing/frm3scheinparameter.h"
#include "printing/slip_layout.h"
#include "printing/slip_print_panels.h"
#include "printing/slip_settings_panels.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/recorded_printer.h"
#include "support/tip_rows.h"
#include "support/tip_window_fixture.h"
#include "support/tip_window_controls.h"
#include "support/tool_output.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "widgets/control_tags.h"
#include "test_grid_columns.h"
#include "support/program_folder_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QPushButton>
#include <QToolButton>
#include <optional>
#include <set>

namespace {

// Walks the application's top-level widgets and returns the first slip window that is visible, or
// null. The tests use it in both directions: a pointer proves that a menu entry opened the window,
// null proves that closing worked. A window that is hidden but not yet deleted counts as closed.
frm3ScheinDruck* shownSlipWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frm3ScheinDruck*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

// The crosses of page `page` of a record: their positions.
std::vector<std::pair<double, double>> slipCrosses(const platform::PrintRecord& rec, int page)
{
    // A cross is a text item that reads exactly "X", so a slip-number text such as "SLIPS #2" is
    // left out. The positions keep the order of the record, which lets two prints of the same slip
    // be compared index by index.
    std::vector<std::pair<double, double>> out;
    for (const auto& i : rec.items)
        if (i.kind == platform::PrintItem::Text && i.page == page && i.text == QLatin1String("X"))
            out.emplace_back(i.x, i.y);
    return out;
}

// Starts the program anew for each test and gives the tests a saved tip to print. Message boxes
// and file dialogs are answered by the two responders, so an answer has to be set before the click
// that raises the box or dialog.
class SlipRoadTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override
    {
        // A failed ASSERT leaves a test early with its slip window still open. The windows go
        // first, then the printing set up for the test, and the base fixture takes down the rest
        // last.
        kvtest::deleteWindows(QStringLiteral("frm3ScheinDruck"));
        platform::resetPrinting();
        TipWindowFixture::TearDown();
    }
    // A new tip `name` (without ".TIPP") of nine rows, created and saved in the tip window.
    frm3TippErstellung* savedNineRowTip(const QString& name)
    {
        // The week's fixture list has to be there before the tip window opens on it. The result is
        // null when no window came up, so callers check it before they go on.
        weekFixtureList();
        boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), vbYes);
        frm3TippErstellung* w = openTip(name + QStringLiteral(".TIPP"));
        if (!w)
            return nullptr;
        nineRowPlan(w);
        kvtest::click(kvtest::cmdTippErstellen(w));
        // Both boxes belong to the one click on the save button: the question whether to save,
        // then the notice about the export to a text file. They are queued together before that
        // click.
        boxes.expect(QStringLiteral("Soll der Tipp %1 gespeichert werden?").arg(name), vbYes).expect(QStringLiteral("Export - Ausgabe in Textdatei"), vbOK);
        // The click lands near the left edge at half height, because a drop-down button also has
        // an arrow that opens its menu. The tests reach that one through arrowPoint().
        kvtest::clickAt(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), QPoint(8, kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->height() / 2));
        return w;
    }

    // Each expectation pairs a piece of the box's text with the button that answers it. An
    // optional third value sets the box's tick, as the tests of the advice before a test print use
    // it.
    kvtest::MessageBoxResponder boxes;
    // Holds the paths that the file dialogs return, in the order in which the dialogs come up, and
    // keeps a list of the requests with the file names they suggested.
    kvtest::FileDialogResponder dialogs;
};

// Runs as one long walk in which the parts build on each other: the rows per slip set for the
// preview also decide the printed slips, and the advice switched off by the first test print keeps
// the later ones free of boxes. A new step in the middle can therefore change what later steps
// find.
TEST_F(SlipRoadTest, SlipsOfASavedTipOnPaperAndInAPdf)
{
    auto paper = kvtest::recordedPrinter(QStringLiteral("Laser"));
    // ---- a tip of nine rows, saved ----
    frm3TippErstellung* w = savedNineRowTip(QStringLiteral("SLIPS"));
    ASSERT_NE(w, nullptr);
    // The rows and the path of the tip are kept here and compared again at the very end, after all
    // the printing.
    const auto rows = kvtest::playedSignRows();
    ASSERT_EQ(rows.size(), 9u);
    const QString tip = g_TIPP_sAktTippMitPfad;
    ASSERT_TRUE(platform::fileExists(tip));

    // ---- the print menu of the tip window opens the slip window ----
    auto* printMenu = kvtest::control<QMenu>(w, QStringLiteral("mnuProgrammfunktion_9"));
    ASSERT_NE(printMenu, nullptr);
    // The slip print is the first entry of this menu. constFirst() needs a menu that is not empty.
    QAction* slipsItem = printMenu->actions().constFirst();
    ASSERT_TRUE(slipsItem->isEnabled());
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK); // the first opening creates the layouts
    // The choice is arranged before the click, since the entry can only be picked while the menu
    // opened by that click is showing.
    kvtest::chooseWhenShown(printMenu, slipsItem);
    kvtest::click(kvtest::control<QToolButton>(w, QStringLiteral("cmdProgrammfunktion_9_Menü")));
    kvtest::processEvents();
    // The slip window takes the place of the tip window. The tip itself stays the current one,
    // which the comparison of the paths below confirms.
    EXPECT_EQ(shownTipWindow(), nullptr);
    frm3ScheinDruck* s = shownSlipWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tipPath(), tip);
    EXPECT_EQ(s->rows(), 9);
    // All nine rows fit on one slip until a smaller number of rows per slip is typed.
    EXPECT_EQ(s->slips(), 1);
    EXPECT_EQ(kvtest::control<QLineEdit>(s, QStringLiteral("txtTippreihenGesamt"))->text(), QStringLiteral("9"));

    // ---- four rows a slip: three slips, paged through ----
    kvtest::typeText(s, QStringLiteral("txtMaxDruckTippsJeSchein"), QStringLiteral("4"));
    // The number of slips is the rows divided by the rows per slip, rounded up: 9 / 4 gives 3
    // slips with rows 1 to 4, 5 to 8 and 9 alone.
    EXPECT_EQ(s->slips(), 3);
    EXPECT_EQ(kvtest::control<QLabel>(s, QStringLiteral("lblTippschein"))->text(),
              QStringLiteral("SLIPS  /  Tippschein 1 von 3  /  Tippreihen 1 - 4 von 9"));
    kvtest::click(s, QStringLiteral("cmdPlus"));
    kvtest::click(s, QStringLiteral("cmdPlus"));
    EXPECT_EQ(kvtest::control<QLabel>(s, QStringLiteral("lblTippschein"))->text(),
              QStringLiteral("SLIPS  /  Tippschein 3 von 3  /  Tippreihen 9 - 9 von 9"));
    // On the last slip there is nothing left to page to, so the button locks itself.
    EXPECT_FALSE(kvtest::control<QPushButton>(s, QStringLiteral("cmdPlus"))->isEnabled());
    widgets::DataGrid* grid = s->previewPanel()->slipGrid();
    // The grid's row is the game. The boxes of field 1 begin at column kC2 and those of field 2 at
    // kC6. Slip 3 holds only row 9, so field 1 is filled and field 2 has to stay uncrossed.
    EXPECT_EQ(grid->cellBackColor(1, testgrid::kC2), QColor(Qt::black)); // game 1 of row 9 is a bank "1"
    EXPECT_NE(grid->cellBackColor(1, testgrid::kC6), QColor(Qt::black)); // field 2 is empty on the last slip
    // A typed number beyond the slips shows the last slip, one below the first the first.
    auto* current = kvtest::control<QLineEdit>(s, QStringLiteral("txtAktuellerScheinNr"));
    kvtest::typeText(current, QStringLiteral("5"));
    EXPECT_EQ(current->text(), QStringLiteral("3"));
    kvtest::typeText(current, QStringLiteral("0"));
    EXPECT_EQ(current->text(), QStringLiteral("1"));
    // The arrow keys step the rows per slip within 1..12, each step pausing 250 ms and recounting
    // from the first slip.
    {
        // The test reads the time from this clock, which makes the pause of each key step
        // measurable as exactly 250 ms. It lives in its own block so that it covers these steps
        // only.
        kvtest::FixedClock clock;
        auto* perSlip = kvtest::control<QLineEdit>(s, QStringLiteral("txtMaxDruckTippsJeSchein"));
        // Starting from 4 rows per slip, the nine rows give 9 / 3 = 3 slips, 9 / 4 rounded up = 3,
        // 9 / 5 rounded up = 2, and 3 again.
        const struct {
            int key;
            const char* value;
            int slips;
        } steps[] = {{Qt::Key_Down, "3", 3}, {Qt::Key_Up, "4", 3}, {Qt::Key_Up, "5", 2}, {Qt::Key_Down, "4", 3}};
        for (const auto& step : steps) {
            // Leaves slip 1 first. Otherwise the "1" found after the key would not show that the
            // key step went back to the first slip. There are at least two slips before every
            // step, so the click has somewhere to go.
            kvtest::click(s, QStringLiteral("cmdPlus"));
            const QDateTime before = clock.now();
            kvtest::pressKey(perSlip, step.key);
            EXPECT_EQ(perSlip->text(), QString::fromLatin1(step.value));
            EXPECT_EQ(s->slips(), step.slips) << step.value;
            EXPECT_EQ(current->text(), QStringLiteral("1")) << step.value;
            EXPECT_EQ(before.msecsTo(clock.now()), 250) << step.value;
        }
    }
    // The key steps ended on slip 1, so this click shows slip 2, and the start of the print range
    // follows the slip that is shown.
    kvtest::click(s, QStringLiteral("cmdPlus"));
    EXPECT_EQ(kvtest::control<QLineEdit>(s, QStringLiteral("txtScheinVon"))->text(), QStringLiteral("2"));

    // ---- slip 2 on paper, then the walk is cancelled ----
    boxes.expect(QStringLiteral("Einzeldruck - Info über den Ablauf"), vbYes)
        .expect(QStringLiteral("War der Druck des Tippscheins Nr. 2 in Ordnung?"), vbYes)
        .expect(QStringLiteral("Soll jetzt der Tippschein Nr. 3 gedruckt werden?"), vbCancel);
    kvtest::click(s, QStringLiteral("cmdEinzeldruck"));
    ASSERT_EQ(paper->pages(), 1);
    // Four rows of 13 games and the three "Nein" boxes of the extra lotteries.
    EXPECT_EQ(slipCrosses(*paper, 1).size(), 4u * 13u + 3u);
    // A set merges only values that are exactly equal. Fourteen entries therefore also prove that
    // the crosses of one game lie at precisely the same height in all four rows.
    std::set<double> tops;
    for (const auto& [x, y] : slipCrosses(*paper, 1))
        tops.insert(y);
    EXPECT_EQ(tops.size(), 13u + 1u); // the games and the line of the "Nein" boxes
    // Everything printed that is not a cross is gathered here. The only text allowed is the
    // slip-number text, made of the tip's name and the number of the slip.
    QStringList texts;
    for (const auto& i : paper->items)
        if (i.kind == platform::PrintItem::Text && i.text != QLatin1String("X"))
            texts << i.text;
    EXPECT_EQ(texts, QStringList{QStringLiteral("SLIPS #2")});

    // ---- the series as a PDF, stopped at the pause after slip 2 ----
    auto* printer = kvtest::control<QComboBox>(s, QStringLiteral("txtScheindrucker"));
    // With this entry chosen as printer the slips go into a file, and its path comes from the file
    // dialog answered below.
    printer->setCurrentText(kSlipPdfPrinter);
    kvtest::typeText(s, QStringLiteral("txtIntervallSekunden"), QStringLiteral("0"));
    // One slip per interval puts a pause after every slip. That is where the questions about slip
    // 2 and slip 3 come from; with 0 seconds there is no time to wait.
    kvtest::typeText(s, QStringLiteral("txtIntervallScheine"), QStringLiteral("1"));
    // Paging through the preview has moved the start of the range to slip 2, so the series has to
    // be set back to slip 1.
    kvtest::typeText(s, QStringLiteral("txtScheinVon"), QStringLiteral("1"));
    const QString pdf = folder.file(QStringLiteral("SLIPS.PDF"));
    dialogs.answer(pdf);
    // Yes before slip 2 and No before slip 3 leave a file with two slips. The last box tells that
    // the series ended early.
    boxes.expect(QStringLiteral("Seriendruck - Info über den Ablauf"), vbYes)
        .expect(QStringLiteral("Soll der Seriendruck mit dem Druck des Tippscheins Nr. 2"), vbYes)
        .expect(QStringLiteral("Soll der Seriendruck mit dem Druck des Tippscheins Nr. 3"), vbNo)
        .expect(QStringLiteral("Seriendruck vorzeitig beendet"), vbOK);
    kvtest::click(s, QStringLiteral("cmdSeriendruck"));
    ASSERT_TRUE(platform::fileExists(pdf));
    // The start value is no success code, so a check that delivers no exit code cannot pass for a
    // good one.
    int exit = -1;
    // A series that is stopped halfway still has to end its file properly: qpdf checks the
    // structure of the PDF and returns 0 when it finds nothing to report.
    kvtest::toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &exit);
    EXPECT_EQ(exit, 0);
    const QString text = kvtest::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so two form feeds mean two pages.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SLIPS #1")) && text.contains(QStringLiteral("SLIPS #2")) && !text.contains(QStringLiteral("SLIPS #3")))
        << text.toStdString();
    EXPECT_EQ(kvtest::control<QLineEdit>(s, QStringLiteral("txtAktuellerScheinNr"))->text(), QStringLiteral("3")); // the next slip to print

    // ---- the test slip as a PDF ----
    const QString testPdf = folder.file(QStringLiteral("PROBEDRUCK.PDF"));
    dialogs.answer(testPdf);
    // The advice before a test print, switched off for the next ones.
    boxes.expect(QStringLiteral("Probedruck: Testdruck mit allen Kreuzchen"), vbYes, 1);
    kvtest::click(s, QStringLiteral("cmdProbedruck"));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral(" eingeschaltet ist und die Tippscheine vom Bundesland"))) << boxes.last().text.toStdString();
    // The default passed to the read is 1, so a 0 can only come from a value that was really
    // written.
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 1, g_MAIN_sProgrammIni), 0);
    kvtest::toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), testPdf}, &exit);
    EXPECT_EQ(exit, 0);
    const QString testText = kvtest::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), testPdf, QStringLiteral("-")});
    EXPECT_TRUE(testText.contains(QStringLiteral(" - Probedruck #1"))) << testText.toStdString();
    // The test slip crosses every box: 13 games * 12 fields * 3 boxes = 468, and 6 more for the
    // yes and no boxes of the three lotteries, 474 in all. Each capital X in the file counts, so
    // the tip's name and the texts of the slip must not contain one.
    EXPECT_EQ(testText.count(QLatin1Char('X')), 13 * 12 * 3 + 6);
    // scripts/slip-pdf-samples keeps both files for a person to look at.
    if (const QString keep = qEnvironmentVariable("KV_SLIP_PDF"); !keep.isEmpty())
        for (const QString& f : {pdf, testPdf})
            QFile::copy(f, keep + QLatin1Char('/') + QFileInfo(f).fileName());

    // ---- test print, shifted 1 mm down, taken into the layout ----
    printer->setCurrentText(QStringLiteral("Laser"));
    // Every call sets up a record of its own, so the positions it returns belong to that one print
    // and not to an earlier one. The lambda holds the window's plain pointer and may only be
    // called while the window is open.
    auto testPrint = [s] {
        auto page = std::make_shared<platform::PrintRecord>();
        platform::recordPrintoutsForTest(page);
        kvtest::click(s, QStringLiteral("cmdProbedruck"));
        EXPECT_EQ(page->pages(), 1);
        EXPECT_TRUE(page->ended);
        return slipCrosses(*page, 1);
    };
    const auto plain = testPrint();
    // The fields of the fine-tuning count in 1/100 mm, so 100 is one millimetre. Positive values
    // at the top edge move the print down.
    kvtest::typeText(s, QStringLiteral("txtKorrekturAbstandOben"), QStringLiteral("100"));
    const auto shifted = testPrint();
    // The sizes are checked with ASSERT because the loop below reads both lists with the same
    // index.
    ASSERT_EQ(plain.size(), 13u * 12u * 3u + 6u);
    ASSERT_EQ(shifted.size(), plain.size());
    // Both prints record their crosses in the same order, so each pair is the same box. Its
    // horizontal place has to be unchanged and its vertical place exactly 100 greater.
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_DOUBLE_EQ(shifted[i].first, plain[i].first);
        EXPECT_DOUBLE_EQ(shifted[i].second, plain[i].second + 100);
    }
    // The section of a stored layout is named after the country, the code of the current state and
    // the number of the layout, here 1.
    const QString geometry = QStringLiteral("TIPPSCHEIN-EINGABEWERTE DE-%1-1").arg(g_DRUCKEN_sBundeslandKZ[std::size_t(g_DRUCKEN_iAktBundesland)]);
    const int topBefore = INI_FUNC_nGetLong(geometry, QStringLiteral("Abstand oben Rand"), 0, g_WETTART_sUserIni);
    boxes.expect(QStringLiteral("Feinjustierungen in Druckeinstellungen übernehmen"), vbYes);
    kvtest::click(s, QStringLiteral("imgSafeOpen"));
    EXPECT_EQ(INI_FUNC_nGetLong(geometry, QStringLiteral("Abstand oben Rand"), 0, g_WETTART_sUserIni), topBefore + 100);
    // The correction has moved from the field into the stored margin. Were it still in the field,
    // the next print would be shifted twice.
    EXPECT_TRUE(kvtest::control<QLineEdit>(s, QStringLiteral("txtKorrekturAbstandOben"))->text().isEmpty());
    // With the field empty the same positions can only come from the layout itself, and the exact
    // comparison shows that the shift went in once.
    EXPECT_EQ(testPrint(), shifted); // the layout keeps the shift

    // ---- closed without saving the changed settings; the tip is untouched ----
    boxes.expect(QStringLiteral("Drucker-Einstellungen wurden geändert"), vbNo);
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_EQ(shownSlipWindow(), nullptr);
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, tip);
    EXPECT_EQ(kvtest::playedSignRows(), rows);
}

} // namespace

namespace {

// Derives from the fixture above to reuse its saved tip and its responders. The tests of the base
// fixture are not run a second time by this. The helpers open windows through the print menu of
// the main window, which is menu 4 here.
class SlipWindowTest : public SlipRoadTest {
protected:
    // The entry of the print menu whose caption holds `caption`.
    QAction* printEntry(const QString& caption)
    {
        // The entries are found by their caption, so their order in the menu may change. Numbers
        // without an entry give null and are skipped.
        for (int i = 1; i <= 10; ++i)
            if (QAction* a = mainWindow()->menuEntry(4, i); a && a->text().contains(caption))
                return a;
        // ADD_FAILURE marks the test as failed but does not leave it, so the caller still has to
        // check for null before using the entry.
        ADD_FAILURE() << "no print entry " << caption.toStdString();
        return nullptr;
    }
    // Finds the same entry as printEntry but returns its number, which mainMenu needs. When no
    // caption matches, the result is 1 and no failure is recorded, so the caller has to check that
    // the expected window really opened.
    int printEntryNumber(const QString& caption)
    {
        for (int i = 1; i <= 10; ++i)
            if (QAction* a = mainWindow()->menuEntry(4, i); a && a->text().contains(caption))
                return i;
        return 1;
    }
    // The slip window of a new saved tip `name`, opened from the main menu with the advice
    // before slip and test prints switched off.
    frm3ScheinDruck* slipWindowWithoutAdvice(const QString& name)
    {
        frm3TippErstellung* w = savedNineRowTip(name);
        if (!w)
            return nullptr;
        kvtest::click(w->cmdProgrammfunktion(10));
        // Both switches are written to the program's settings before the window opens and before
        // any print, so the prints that follow raise no advice box.
        INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Tippscheindruck"), 0, g_MAIN_sProgrammIni);
        INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 0, g_MAIN_sProgrammIni);
        boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
        mainMenu(4, printEntryNumber(QStringLiteral("Normalschein drucken")));
        return shownSlipWindow();
    }
};

// Opens the window twice, first with no tip loaded and then with a saved one. Only the first
// opening expects the box about the created layouts, because they exist the second time.
TEST_F(SlipWindowTest, MainMenuOpensTheCurrentTipWithManualCrossesAndLotteries)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    // Without a tip the window shows no slip and nothing can be printed.
    QAction* entry = printEntry(QStringLiteral("Normalschein drucken"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    mainMenu(4, printEntryNumber(QStringLiteral("Normalschein drucken")));
    frm3ScheinDruck* s = shownSlipWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->slips(), 0);
    EXPECT_EQ(kvtest::control<QLabel>(s, QStringLiteral("lblVeranstaltung"))->text(), QStringLiteral("unbekannt (kein Tipp geladen)"));
    // The frame is locked as a whole, so none of the controls inside it can start a print.
    EXPECT_FALSE(kvtest::control<QWidget>(s, QStringLiteral("frameEinzeldruck"))->isEnabled());
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    ASSERT_EQ(shownSlipWindow(), nullptr);

    // A saved tip, its window closed: the menu shows that tip.
    frm3TippErstellung* w = savedNineRowTip(QStringLiteral("HAND"));
    ASSERT_NE(w, nullptr);
    // Closes the tip window. The tip stays the current one, and that is what the menu entry then
    // opens.
    kvtest::click(w->cmdProgrammfunktion(10));
    mainMenu(4, printEntryNumber(QStringLiteral("Normalschein drucken")));
    s = shownSlipWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rows(), 9);
    // Only the first eleven characters are compared, which leaves the date that follows them open.
    EXPECT_EQ(kvtest::control<QLabel>(s, QStringLiteral("lblVeranstaltung"))->text().left(11), QStringLiteral("2026-11 vom"));

    // Manual mode: the first click asks, the next ones cross by hand.
    widgets::DataGrid* grid = s->previewPanel()->slipGrid();
    boxes.expect(QStringLiteral("TD-MSG: SCHEINDRUCK MANUELLER MODUS"), vbYes);
    kvtest::clickCell(grid, 1, testgrid::kC3);
    EXPECT_TRUE(s->manualMode());
    EXPECT_NE(grid->cellBackColor(1, testgrid::kC3), QColor(Qt::blue)); // the asking click crosses nothing
    kvtest::clickCell(grid, 1, testgrid::kC3);                         // game 1 is a bank "1": box 1 is the tip's
    // A cross set by hand is blue and one from the tip is black, so the two kinds can be told
    // apart in the preview.
    EXPECT_EQ(grid->cellBackColor(1, testgrid::kC3), QColor(Qt::blue));
    EXPECT_EQ(grid->cellForeColor(1, testgrid::kC2), QColor(Qt::black)); // the tip's box, now not printed
    // The colours belong to the grid and the kind of cross to the sheet behind it. Column 3 of the
    // sheet is the same box as kC3, so this proves that both agree.
    EXPECT_EQ(s->previewPanel()->preview().sheet.at(1, 3), printing::SlipCell::Hand);

    // Lotteries: a click moves the cross to "Ja", and the default option follows.
    auto* s77Ja = kvtest::control<QLineEdit>(s, QStringLiteral("txtSpiel77Ja"));
    kvtest::click(s77Ja);
    EXPECT_EQ(s77Ja->text(), QStringLiteral("X"));
    EXPECT_TRUE(kvtest::control<QLineEdit>(s, QStringLiteral("txtSpiel77Nein"))->text().isEmpty());
    EXPECT_TRUE(kvtest::control<QRadioButton>(s, QStringLiteral("optSpiel77Ja"))->isChecked());
    EXPECT_FALSE(kvtest::control<QRadioButton>(s, QStringLiteral("optSpiel77Nein"))->isChecked());
    // A changed default is an unsaved change: the other layouts are locked until it is saved.
    EXPECT_FALSE(kvtest::control<QWidget>(s, QStringLiteral("optSpielscheinLayout_2"))->isEnabled());
    // Yes stores the changed default. The layout has no short name of its own yet, so saving puts
    // one in and tells of it.
    boxes.expect(QStringLiteral("Drucker-Einstellungen wurden geändert"), vbYes)
        .expect(QStringLiteral("Kurzbezeichnung für Drucker-Layout wurde eingesetzt"), vbOK);
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_EQ(shownSlipWindow(), nullptr);
    const QString section = QStringLiteral("TIPPSCHEIN-BENUTZER-EINSTELLUNGEN DE-%1-1").arg(g_DRUCKEN_sBundeslandKZ[std::size_t(g_DRUCKEN_iAktBundesland)]);
    // The fallback of the read is false, so true proves that the default was stored.
    EXPECT_TRUE(INI_FUNC_logGetBoolean(section, QStringLiteral("Spiel77 Ja Default"), false, g_WETTART_sUserIni));
    // The chosen layouts are stored in one line separated by semicolons, with the number of the
    // state as the index from 0 to 16. The length is asserted first because the next step reads by
    // that index.
    const QStringList chosen = INI_FUNC_sGetString(QStringLiteral("TIPPSCHEIN-DRUCK"), QStringLiteral("Layout aktuell DE"), QString(), g_WETTART_sUserIni).split(u';');
    ASSERT_EQ(chosen.size(), 17);
    EXPECT_EQ(chosen[g_DRUCKEN_iAktBundesland], QStringLiteral("1"));
}

} // namespace

namespace {

// Damages one value of the stored layout at a time. Each time the window has to tell it, print the
// standard's boxes instead and leave the settings file as it is.
TEST_F(SlipWindowTest, ADamagedLayoutIsToldAndTheStandardPrints)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    // This first opening serves only to create the stored layouts, since there has to be one
    // before it can be damaged.
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    mainMenu(4, printEntryNumber(QStringLiteral("Normalschein drucken")));
    frm3ScheinDruck* s = shownSlipWindow();
    ASSERT_NE(s, nullptr);
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 0, g_MAIN_sProgrammIni);
    const QString geometry = printing::slipSection(printing::kSectionGeometry, QStringLiteral("DE"), g_DRUCKEN_iAktBundesland, 1);
    // Each case names a key, the value written to it and the piece of text the message has to
    // contain. The counts are far too large for a slip, the margins push the print past its edges:
    // 29000 is 290 mm from the top and -25000 lies 250 mm to the left.
    const struct {
        const char* key;
        const char* value;
        const char* named;
    } cases[] = {
        {"Anzahl Tippfelder", "1000000000", "Anzahl Tippfelder"},
        {"Anzahl Tippfelder", "100000", "Anzahl Tippfelder"},
        {"Anzahl Blöcke", "2000000000", "Blöcke"},
        {"Abstand oben Rand", "29000", "außerhalb des Tippscheins"},
        {"Abstand links Rand", "-25000", "außerhalb des Tippscheins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        const QString key = QString::fromUtf8(c.key);
        // The good value is kept and written back at the end of the round, so every case damages
        // only its own key.
        const QString before = INI_FUNC_sGetString(geometry, key, QString(), g_WETTART_sUserIni);
        INI_SetString(geometry, key, QString::fromUtf8(c.value), g_WETTART_sUserIni);
        // The copy is taken after the damage was written. Comparing it later shows that opening,
        // printing and closing neither repair nor overwrite the file.
        const std::optional<QByteArray> file = kvtest::readWholeFile(g_WETTART_sUserIni);
        boxes.expect(QStringLiteral("Tippschein-Layout beschädigt"), vbOK);
        mainMenu(4, printEntryNumber(QStringLiteral("Normalschein drucken")));
        s = shownSlipWindow();
        ASSERT_NE(s, nullptr);
        const QString text = boxes.last().text;
        // The message has to name both the cause and the settings file, with the path in the form
        // that is shown to the user.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.named)) && text.contains(platform::displayPath(g_WETTART_sUserIni))) << text.toStdString();
        // The test slip crosses the standard's boxes, all on the paper.
        auto page = std::make_shared<platform::PrintRecord>();
        platform::recordPrintoutsForTest(page);
        kvtest::click(s, QStringLiteral("cmdProbedruck"));
        EXPECT_EQ(slipCrosses(*page, 1).size(), 13u * 12u * 3u + 6u);
        kvtest::click(s, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
        ASSERT_EQ(shownSlipWindow(), nullptr);
        EXPECT_EQ(kvtest::readWholeFile(g_WETTART_sUserIni), file); // nothing changes
        INI_SetString(geometry, key, before, g_WETTART_sUserIni);
    }
}

// The slip-layout window shows what the general settings preset, as the slip window does: the
// loaded tip's name as the slip-number text (or the slip text, or the layout's own text when
// no preset is wanted), and the slip printer chosen there, here the PDF entry on a PC without
// printers, with which its test slip goes into a PDF file.
TEST_F(SlipWindowTest, TheLayoutWindowTakesTheTipsNameAndTheChosenSlipPrinter)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    frm3TippErstellung* w = savedNineRowTip(QStringLiteral("WOCHE11"));
    ASSERT_NE(w, nullptr);
    kvtest::click(w->cmdProgrammfunktion(10));
    // With no printers installed, the PDF entry is the one printer choice that can still work.
    platform::setInstalledPrintersForTest({});
    const QString prog = g_MAIN_sProgrammIni;
    INI_SetString(QStringLiteral("DRUCKEN"), QStringLiteral("Drucker Tippscheine"), kSlipPdfPrinter, prog);
    INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 0, prog);
    // The first flag asks for no preset at all, the second for the slip text in place of the tip's
    // name. With both off, the tip's name is shown.
    const struct {
        const char* what;
        bool noPreset, slipText;
        const char* shown;
    } cases[] = {
        {"the tip's name", false, false, "WOCHE11"},
        {"the slip text", false, true, "TG Nord"},
        {"the layout's own text", true, false, "Kein Tipp geladen!\""},
    };
    // The slip text is stored for all three cases, so the first and the last also show that it is
    // ignored unless it was asked for.
    INI_SetString(QStringLiteral("DRUCKEN"), QStringLiteral("Scheintext"), QStringLiteral("TG Nord"), prog);
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        INI_SetBoolean(QStringLiteral("DRUCKEN"), QStringLiteral("Keine Voreinstellung Scheinnummer"), c.noPreset, prog);
        INI_SetBoolean(QStringLiteral("DRUCKEN"), QStringLiteral("Text und Scheinnummer drucken"), c.slipText, prog);
        // The layouts are created by the first opening only, so the later rounds must not expect
        // this box.
        if (first)
            boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
        first = false;
        mainMenu(4, printEntryNumber(QStringLiteral("Tippschein-Druckparameter")));
        kvtest::processEvents();
        frm3Scheinparameter* l = kvtest::shownWindow<frm3Scheinparameter>();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(kvtest::control<QLineEdit>(l, QStringLiteral("txtScheinNr"))->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(kvtest::control<QComboBox>(l, QStringLiteral("txtScheindrucker"))->currentText(), kSlipPdfPrinter);
        // Filling in the presets does not count as a change by the user. This is also why closing
        // the window below needs no answer to a question.
        EXPECT_FALSE(l->unsavedChanges());
        // One test print is enough, so only the first case makes it. In the other cases the file
        // would already exist and its presence would prove nothing.
        if (!c.noPreset && !c.slipText) {
            const QString pdf = folder.file(QStringLiteral("PROBE.PDF"));
            dialogs.answer(pdf);
            kvtest::click(l, QStringLiteral("cmdProbedruck_1"));
            EXPECT_TRUE(platform::fileExists(pdf));
            EXPECT_FALSE(boxes.saw(QStringLiteral("Druckerproblem")));
        }
        kvtest::click(l, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
        // The next round looks for a shown window again and must not find the one of this round.
        ASSERT_EQ(kvtest::shownWindow<frm3Scheinparameter>(), nullptr);
    }
}

// A single print into PDF files offers each slip a file of its own.
TEST_F(SlipWindowTest, EachSlipOfASinglePrintIsOfferedItsOwnPdfFile)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    frm3TippErstellung* w = savedNineRowTip(QStringLiteral("SLIPS"));
    ASSERT_NE(w, nullptr);
    kvtest::click(w->cmdProgrammfunktion(10));
    INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Tippscheindruck"), 0, g_MAIN_sProgrammIni);
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    mainMenu(4, printEntryNumber(QStringLiteral("Normalschein drucken")));
    frm3ScheinDruck* s = shownSlipWindow();
    ASSERT_NE(s, nullptr);
    kvtest::typeText(s, QStringLiteral("txtMaxDruckTippsJeSchein"), QStringLiteral("4"));
    ASSERT_EQ(s->slips(), 3);
    kvtest::control<QComboBox>(s, QStringLiteral("txtScheindrucker"))->setCurrentText(kSlipPdfPrinter);
    const QString first = folder.file(QStringLiteral("ERSTER.PDF")), second = folder.file(QStringLiteral("ZWEITER.PDF"));
    // The two answers are used in this order, the first path for slip 1 and the second for slip 2.
    dialogs.answer(first).answer(second);
    boxes.expect(QStringLiteral("War der Druck des Tippscheins Nr. 1 in Ordnung?"), vbYes)
        .expect(QStringLiteral("Soll jetzt der Tippschein Nr. 2 gedruckt werden?"), vbYes)
        .expect(QStringLiteral("War der Druck des Tippscheins Nr. 2 in Ordnung?"), vbYes)
        .expect(QStringLiteral("Soll jetzt der Tippschein Nr. 3 gedruckt werden?"), vbCancel);
    kvtest::click(s, QStringLiteral("cmdEinzeldruck"));
    // Slip 3 was cancelled before its print began, so no third dialog may have come up. The size
    // is asserted before the entries are read.
    ASSERT_EQ(dialogs.requests().size(), 2u);
    // The suggested name is made of the tip's name and the number of the slip, so the slips do not
    // suggest the same file. The test answers with other names, which shows that the user's choice
    // decides.
    EXPECT_EQ(dialogs.requests()[0].fileName, QStringLiteral("SLIPS-Schein-1.PDF"));
    EXPECT_EQ(dialogs.requests()[1].fileName, QStringLiteral("SLIPS-Schein-2.PDF"));
    const QString text1 = kvtest::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), first, QStringLiteral("-")});
    const QString text2 = kvtest::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), second, QStringLiteral("-")});
    EXPECT_TRUE(text1.contains(QStringLiteral("SLIPS #1"))) << text1.toStdString();
    EXPECT_TRUE(text2.contains(QStringLiteral("SLIPS #2"))) << text2.toStdString();
    // The rows per slip and the printer were changed, so closing may ask about them. That question
    // is not part of this test, so any box is simply answered with No.
    boxes.allowAny(vbNo);
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

TEST_F(SlipWindowTest, TestPrintAdviceInformationAndHints)
{
    auto paper = kvtest::recordedPrinter(QStringLiteral("Laser"));
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    mainMenu(4, printEntryNumber(QStringLiteral("Normalschein drucken")));
    frm3ScheinDruck* s = shownSlipWindow();
    ASSERT_NE(s, nullptr);
    // The names of the controls with the hints they have to carry. A hint is stored in the
    // control's tag behind a leading "0,".
    const std::pair<const char*, const char*> hints[] = {
        {"cmdProbedruck", "Probedruck - die Feinjustierungswerte werden dabei temporär berücksichtigt"},
        {"cmdInfoProbedruck", "Information zu den Feinjustierungen"},
        {"imgTop", "Verschieben des Druckbeginns nach oben bzw. Ausdehnung des vertikalen Druckbereichs"},
        {"imgBottom", "Verschiebung nach unten bzw. Schrumpfen des vertikalen Druckbereichs"},
        {"imgLeft", "Druckbeginn nach links verschieben bzw. Schrumpfen des horizontalen Druckbereiches"},
        {"imgRight", "Druckbeginn nach rechts verschieben bzw. Ausdehnung des horizontalen Druckbereichs"},
    };
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(widgets::tag(kvtest::control<QWidget>(s, QString::fromUtf8(name))), QStringLiteral("0,") + QString::fromUtf8(hint)) << name;
    boxes.expect(QStringLiteral("TD-INF: SCHEINDRUCK PROBEDRUCK"), vbOK);
    kvtest::click(s, QStringLiteral("cmdInfoProbedruck"));
    EXPECT_TRUE(boxes.saw(QStringLiteral("TD-INF: SCHEINDRUCK PROBEDRUCK")));

    // The advice names printer, state and feed; "Nein" prints nothing, the tick silences it.
    paper->items.clear();
    // The box is answered with No but ticked. The tick has to be stored even though the print is
    // refused.
    boxes.expect(QStringLiteral("Probedruck: Testdruck mit allen Kreuzchen"), vbNo, 1);
    kvtest::click(s, QStringLiteral("cmdProbedruck"));
    // Whole lines are compared, not pieces of the text. This fixes where the message breaks and
    // that the names of printer and state stand at the beginning of their lines.
    const QStringList lines = boxes.last().text.split(QStringLiteral("\r\n"));
    const QString state = kvtest::control<QComboBox>(s, QStringLiteral("txtBundesland"))->currentText();
    EXPECT_TRUE(lines.contains(QStringLiteral("Laser eingeschaltet ist und die Tippscheine vom Bundesland"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(lines.contains(state + QStringLiteral(" in der Mitte und senkrecht am Drucker angelegt sind."))) << boxes.last().text.toStdString();
    EXPECT_TRUE(paper->items.empty());
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 1, g_MAIN_sProgrammIni), 0);
    // The tick now keeps the advice away, so this click expects no box and prints at once.
    kvtest::click(s, QStringLiteral("cmdProbedruck"));
    EXPECT_EQ(slipCrosses(*paper, 1).size(), 13u * 12u * 3u + 6u);
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

// The slips go only to a printer named as this PC names it (or the PDF entry); a layout count
// of 0 is told and the print goes on. The step reads in 1/100 mm between its two labels.
TEST_F(SlipWindowTest, PrintsNeedANamedPrinterAndGoPastAZeroCount)
{
    auto paper = kvtest::recordedPrinter(QStringLiteral("Laser"));
    frm3ScheinDruck* s = slipWindowWithoutAdvice(QStringLiteral("NAMED"));
    ASSERT_NE(s, nullptr);
    // The texts of all labels are gathered, so the check does not depend on the names of the
    // controls.
    QStringList labels;
    for (const QLabel* l : s->findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Schrittweite:")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Pfeiltasten & Counter")));
    EXPECT_EQ(kvtest::control<QRadioButton>(s, QStringLiteral("optSchrittweite_1"))->text(), QStringLiteral("  1/100"));

    auto* printer = kvtest::control<QComboBox>(s, QStringLiteral("txtScheindrucker"));
    // An empty printer name is refused before anything is printed. The record has to be still
    // empty afterwards.
    printer->setCurrentText(QString());
    boxes.expect(QStringLiteral("Druckerproblem"), vbOK);
    kvtest::click(s, QStringLiteral("cmdEinzeldruck"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Es ist noch kein Drucker für den Scheindruck ausgewählt.\r\n"
                                                "Der Probedruck kann nicht durchgeführt werden."));
    EXPECT_TRUE(paper->items.empty());
    printer->setCurrentText(QStringLiteral("Laser"));
    boxes.allowAny(vbNo);
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();

    // A layout without its number of games: told, and the test print crosses every box as ever.
    boxes.clear();
    // The count is set to 0 in all four layouts of the state, so it does not matter which of them
    // the window opens with.
    for (int n = 1; n <= 4; ++n)
        INI_SetInteger(printing::slipSection(printing::kSectionGeometry, QStringLiteral("DE"), g_DRUCKEN_iAktBundesland, n), QStringLiteral("Anzahl Spiele"), 0,
                       g_WETTART_sUserIni);
    mainMenu(4, printEntryNumber(QStringLiteral("Normalschein drucken")));
    s = shownSlipWindow();
    ASSERT_NE(s, nullptr);
    // The record is shared by the whole test and is emptied here, so that the count below covers
    // this print alone.
    paper->items.clear();
    boxes.expect(QStringLiteral("Parameter-Fehler"), vbOK);
    kvtest::click(s, QStringLiteral("cmdProbedruck"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Fehler: nAnzSpiele = 0"));
    // The message about the zero count does not stop the print: the full 13 * 12 * 3 + 6 = 474
    // crosses still arrive.
    EXPECT_EQ(slipCrosses(*paper, 1).size(), 13u * 12u * 3u + 6u);
    boxes.allowAny(vbNo);
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

TEST_F(SlipWindowTest, APrinterThatCannotStartIsToldByEveryPrint)
{
    auto paper = kvtest::recordedPrinter(QStringLiteral("Laser"));
    frm3ScheinDruck* s = slipWindowWithoutAdvice(QStringLiteral("STUMM"));
    ASSERT_NE(s, nullptr);
    // With both intervals at 0 the series has no pause that would bring up a question of its own.
    kvtest::typeText(s, QStringLiteral("txtIntervallSekunden"), QStringLiteral("0"));
    kvtest::typeText(s, QStringLiteral("txtIntervallScheine"), QStringLiteral("0"));
    // From here on the recorded printer refuses to start, until the flag is taken back before the
    // window closes.
    paper->cannotStart = true;
    // No print asks whether the slip came out right or tells a finished series.
    for (const char* button : {"cmdEinzeldruck", "cmdSeriendruck", "cmdProbedruck"}) {
        SCOPED_TRACE(button);
        // Counting the boxes before and after the click proves that each kind of print shows
        // exactly one box and stops there.
        const int before = boxes.count();
        boxes.expect(QStringLiteral("Kein Druck möglich!"), vbOK);
        kvtest::click(s, QString::fromLatin1(button));
        ASSERT_EQ(boxes.count(), before + 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Der Drucker Laser konnte nicht gestartet werden.\r\n"
                                                    "Bitte prüfen Sie, ob er eingeschaltet und bereit ist."));
    }
    EXPECT_FALSE(paper->ended);
    paper->cannotStart = false;
    boxes.allowAny(vbNo);
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

TEST_F(SlipWindowTest, AnotherTipFromTheLoadMenuAndTheFineTuningModes)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    frm3TippErstellung* w = savedNineRowTip(QStringLiteral("ONE"));
    ASSERT_NE(w, nullptr);
    // The path is kept now, because saving the second tip makes that one the current tip.
    const QString one = g_TIPP_sAktTippMitPfad;
    kvtest::click(w->cmdProgrammfunktion(10));
    w = savedNineRowTip(QStringLiteral("TWO"));
    ASSERT_NE(w, nullptr);
    kvtest::click(w->cmdProgrammfunktion(10));
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    mainMenu(4, printEntryNumber(QStringLiteral("Normalschein drucken")));
    frm3ScheinDruck* s = shownSlipWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->tipPath().endsWith(QStringLiteral("TWO.TIPP")));

    // The settings file of a tip chosen in the open dialog stands for its tip.
    widgets::DropDownButton* load = kvtest::control<widgets::DropDownButton>(s, QStringLiteral("cmdTippLaden"));
    // Sets the answer of the file dialog, opens the menu at the button's arrow and clicks its
    // first entry. An ASSERT in here leaves only the lambda and not the test, so the checks after
    // each call still run.
    auto chooseFile = [&](const QString& path) {
        dialogs.answer(path);
        kvtest::clickAt(load, load->arrowPoint());
        QMenu* menu = load->dropDownMenu();
        ASSERT_TRUE(menu->isVisible());
        kvtest::clickAt(menu, menu->actionGeometry(load->item(1)).center());
        kvtest::processEvents();
    };
    // No tip belongs to this settings file. The choice is refused with a message and the loaded
    // tip has to stay.
    boxes.expect(QStringLiteral("Unzulässige Tippdatei"), vbOK);
    chooseFile(g_WETTART_sTippOrdner + QStringLiteral("KEIN.INI"));
    EXPECT_TRUE(s->tipPath().endsWith(QStringLiteral("TWO.TIPP")));
    // Gives the settings file that lies beside the first tip. The window has to turn it back into
    // the path of the tip, which is compared without regard to upper and lower case.
    chooseFile(QString(one).replace(QStringLiteral(".TIPP"), QStringLiteral(".INI")));
    EXPECT_EQ(s->tipPath().compare(one, Qt::CaseInsensitive), 0) << s->tipPath().toStdString();
    EXPECT_EQ(s->rows(), 9);
    EXPECT_EQ(g_TIPP_sAktTippMitPfad.compare(one, Qt::CaseInsensitive), 0); // a tip loaded here is the current tip
    EXPECT_EQ(core::statusPanelText(4), QStringLiteral("ONE.TIPP"));            // and the one the status bar names

    boxes.expect(QStringLiteral("Speicherort des Tipps: ONE.TIPP"), vbOK);
    kvtest::click(s, QStringLiteral("lblTippDatei_1"));

    // The recent tips by name, as the main window's Tipps menu lists them: no stored path.
    kvtest::clickAt(load, load->arrowPoint());
    ASSERT_TRUE(load->dropDownMenu()->isVisible());
    ASSERT_EQ(load->itemCount(), 4);
    EXPECT_EQ(load->item(3)->text(), QStringLiteral("ONE.TIPP"));
    EXPECT_EQ(load->item(4)->text(), QStringLiteral("TWO.TIPP"));
    // The menu is closed again so that the following clicks reach the window.
    load->dropDownMenu()->close();
    kvtest::processEvents();

    // Step 5 in the start mode: three clicks up shift the print 0,15 mm up and open the safe,
    // three clicks down bring it back and close the safe.
    auto* top = kvtest::control<QLineEdit>(s, QStringLiteral("txtKorrekturAbstandOben"));
    kvtest::click(s, QStringLiteral("optFeinjustierung_1"));
    for (int i = 0; i < 3; ++i)
        kvtest::click(s, QStringLiteral("imgTop"));
    EXPECT_EQ(top->text(), QStringLiteral("-15"));
    // isHidden() asks for the state of the widget itself, whether or not its parents are on the
    // screen, so it tells exactly which of the two safe pictures was switched off.
    EXPECT_FALSE(kvtest::control<QWidget>(s, QStringLiteral("imgSafeOpen"))->isHidden());
    for (int i = 0; i < 3; ++i)
        kvtest::click(s, QStringLiteral("imgBottom"));
    // The field now reads "0" and is not empty. Both mean that there is nothing to take over, so
    // the safe closes.
    EXPECT_EQ(top->text(), QStringLiteral("0"));
    EXPECT_TRUE(kvtest::control<QWidget>(s, QStringLiteral("imgSafeOpen"))->isHidden());
    EXPECT_FALSE(kvtest::control<QWidget>(s, QStringLiteral("imgSafeClose"))->isHidden());

    // Unticking the slip number unticks and disables the red print; ticking it again leaves that unticked.
    auto* number = kvtest::control<QCheckBox>(s, QStringLiteral("chkScheinNrDrucken"));
    auto* red = kvtest::control<QCheckBox>(s, QStringLiteral("chkScheinNrInRot"));
    // The steps below start from both boxes being ticked, so this is asserted and not just
    // expected.
    ASSERT_TRUE(number->isChecked() && red->isChecked());
    kvtest::click(number);
    EXPECT_FALSE(red->isChecked());
    EXPECT_FALSE(red->isEnabled());
    kvtest::click(number);
    EXPECT_TRUE(red->isEnabled());
    EXPECT_FALSE(red->isChecked());
    EXPECT_EQ(kvtest::control<QLineEdit>(s, QStringLiteral("txtScheinNr"))->text(), QStringLiteral("ONE")); // the tip's name again

    // The height field selects the extent mode: the up arrow shrinks the height by the step.
    auto* height = kvtest::control<QLineEdit>(s, QStringLiteral("txtKorrekturHöhe"));
    // Setting the focus is enough to change the mode. The same up arrow that moved the top margin
    // before now changes the height.
    kvtest::focusIn(height);
    EXPECT_TRUE(kvtest::control<QRadioButton>(s, QStringLiteral("optFeinjustierung_2"))->isChecked());
    kvtest::click(s, QStringLiteral("imgTop"));
    EXPECT_EQ(height->text(), QStringLiteral("-5"));
    EXPECT_FALSE(kvtest::control<QWidget>(s, QStringLiteral("imgSafeOpen"))->isHidden());
    // Taken over, the height stretches the stored game positions only: margins and spans stay.
    const QString code = g_DRUCKEN_sBundeslandKZ[std::size_t(g_DRUCKEN_iAktBundesland)];
    const QString geometry = QStringLiteral("TIPPSCHEIN-EINGABEWERTE DE-%1-1").arg(code);
    const QString positions = QStringLiteral("TIPPSCHEIN-DRUCKPARAMETER DE-%1-1").arg(code);
    // The span and the margin are read before the correction is taken over, as the values that
    // have to remain.
    const int span = INI_FUNC_nGetLong(geometry, QStringLiteral("Strecke Spiele"), 0, g_WETTART_sUserIni);
    const int margin = INI_FUNC_nGetLong(geometry, QStringLiteral("Abstand oben Rand"), 0, g_WETTART_sUserIni);
    boxes.expect(QStringLiteral("Feinjustierungen in Druckeinstellungen übernehmen"), vbYes);
    kvtest::click(s, QStringLiteral("imgSafeOpen"));
    EXPECT_EQ(INI_FUNC_nGetLong(geometry, QStringLiteral("Strecke Spiele"), 0, g_WETTART_sUserIni), span);
    EXPECT_EQ(INI_FUNC_nGetLong(geometry, QStringLiteral("Abstand oben Rand"), 0, g_WETTART_sUserIni), margin);
    const QStringList games = INI_FUNC_sGetString(positions, QStringLiteral("Druckpositionen Spiele"), QString(), g_WETTART_sUserIni).split(u';');
    ASSERT_GE(games.size(), 13);
    // The list counts from 0, so entry 12 is game 13. Its position was the whole span and is now 5
    // smaller, the amount of the correction.
    EXPECT_EQ(games[12].toInt(), span - 5); // game 13 ends the shrunk span
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("TIPPSCHEIN-DRUCK"), QStringLiteral("Layout Hinweis DE-%1-1").arg(code), QString(), g_WETTART_sUserIni),
              QStringLiteral("<angelegt>"));
    // Leaving asks only about the changed settings now; No keeps the stored ones.
    boxes.expect(QStringLiteral("Drucker-Einstellungen wurden geändert"), vbNo);
    kvtest::click(s, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_EQ(shownSlipWindow(), nullptr);
}

} // namespace

namespace {

// Starts the program itself instead of using the fixture, because it needs the Austrian pool with
// 12 games. It stores a standard slip with even distances and then gives the list a gap in its
// numbers.
TEST(SlipWindowAt12, GamesAreCrossedInTheRowsOfTheirNumbers)
{
    kvtest::TempProgramFolder folder;
    // The program has to be built while the first responder is alive and has to outlast it. The
    // optional allows both. Being declared after the folder, it is also destroyed before the
    // folder goes away.
    std::optional<kvtest::StartedProgram> started;
    {
        kvtest::MessageBoxResponder starting;
        starting.allowAny(vbOK);
        started.emplace(folder, QString(), 12, QStringLiteral("AT"));
    }
    kvtest::StartedProgram& program = *started;
    ASSERT_TRUE(program.started());
    // The standard slip: twelve rows 1000 apart, stored evenly.
    printing::StoredSlipLayout standard;
    // The lengths are in 1/100 mm and fit together: 12 games have 11 gaps of 1000, which makes
    // 11000, and 12 fields have 11 gaps of 1500, which makes 16500.
    standard.layout = {.nStreckeLangeSeite = 19000, .nStreckeSchmaleSeite = 14500, .nAbstandObenRand = 1500, .nAbstandLinksRand = 1000,
                       .nAnzSpiele = 12, .nStreckeSpiele = 11000, .nAnzTippfelder = 12, .nStreckeTippfelder = 16500, .nAnzBlöcke = 1};
    standard.settings.iDruckSpiegeln = 0; // upright: game 1 on top
    // Game 1 lies at 0 and game 12 at 11000, measured from the first game.
    for (int g = 1; g <= 12; ++g)
        standard.positions.nPosSpiele[std::size_t(g)] = 1000 * (g - 1);
    // The fields are 1500 apart and the three boxes of a field 500. Box 3 of field 2 lies at 1500
    // + 1000 = 2500.
    for (int f = 1; f <= 12; ++f)
        for (int b = 1; b <= 3; ++b)
            standard.positions.nPosTippKZ[std::size_t(printing::boxColumn(f, b))] = 1500 * (f - 1) + 500 * (b - 1);
    // The standard goes into the pool's own settings file and not into the user's. It has to be
    // written before the window opens, since the window makes its layouts then.
    printing::writeSlipLayout(standard, QStringLiteral("AT"), 0, 0, g_WETTART_sWettartIni);
    // This week's list skips number 12.
    for (int g = 1; g <= 12; ++g)
        g_SPIELPLAN_sSpielnummer[std::size_t(g)] = QString::number(g < 12 ? g : 13);
    INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 0, g_MAIN_sProgrammIni);

    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG"), vbOK);
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    auto* s = new frm3ScheinDruck(program.mainWindow());
    kvtest::showWindow(s);
    auto page = std::make_shared<platform::PrintRecord>();
    platform::recordPrintoutsForTest(page);
    kvtest::click(s, QStringLiteral("cmdProbedruck"));
    // The set sorts the heights upwards and drops the repeats, leaving one entry per printed line
    // with the topmost first.
    std::set<double> tops;
    for (const auto& [x, y] : slipCrosses(*page, 1))
        tops.insert(y);
    const std::vector<double> t(tops.begin(), tops.end());
    ASSERT_EQ(t.size(), 12u);
    // Games 1 to 11 are ten steps of 1000 apart.
    EXPECT_DOUBLE_EQ(t[10] - t[0], 10000);
    // Number 11 lies at 10000 and number 13 at 12000, so the row of the missing number 12 stays
    // empty. Crossing by place in the list would give 1000 here.
    EXPECT_DOUBLE_EQ(t[11] - t[10], 2000); // number 13 lies in the 13th row
    // The test made this window and deletes it itself, while the program and the printing it uses
    // are still there.
    delete s;
    platform::resetPrinting();
}

// Checks the pool with 15 games, where rows 14 and 15 stand for the goals of a single match. It
// uses the layout the program creates on its own, so the distances below come from there.
TEST(SlipWindowDe15, TheSuperGameLiesLowerAndItsGoalsAreNamed)
{
    kvtest::TempProgramFolder folder;
    std::optional<kvtest::StartedProgram> started;
    {
        kvtest::MessageBoxResponder starting; // the first start of DE15 creates its user file
        starting.allowAny(vbOK);
        started.emplace(folder, QString(), 15);
    }
    kvtest::StartedProgram& program = *started;
    ASSERT_TRUE(program.started());
    kvtest::MessageBoxResponder boxes;
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    auto* s = new frm3ScheinDruck(program.mainWindow());
    kvtest::showWindow(s);
    widgets::DataGrid* fixtures = s->previewPanel()->fixtureGrid();
    ASSERT_EQ(fixtures->gridRowCount(), 15);
    EXPECT_EQ(fixtures->cellText(14, testgrid::kGast), QStringLiteral("<- Anzahl Heimtore"));
    EXPECT_EQ(fixtures->cellText(15, testgrid::kHeim), QStringLiteral("Anzahl Gasttore ->"));
    // The extra games show the draw first ("0-1-2").
    EXPECT_EQ(s->previewPanel()->slipGrid()->cellText(14, testgrid::kC2), g_WETTART_sTippzeichen[0]);

    auto page = std::make_shared<platform::PrintRecord>();
    platform::recordPrintoutsForTest(page);
    // Answered with Yes but without the tick, so the print goes ahead and the advice stays
    // switched on.
    boxes.expect(QStringLiteral("Probedruck: Testdruck mit allen Kreuzchen"), vbYes);
    kvtest::click(s, QStringLiteral("cmdProbedruck"));
    std::set<double> tops;
    for (const auto& [x, y] : slipCrosses(*page, 1))
        tops.insert(y);
    const std::vector<double> t(tops.begin(), tops.end());
    // The lines of the lotteries may add further heights, so 15 is the least and not the exact
    // number.
    ASSERT_GE(t.size(), 15u);
    EXPECT_DOUBLE_EQ(t[1] - t[0], 423);
    // Entry 12 is the line of game 13 and entry 13 that of game 14. Between them lies the normal
    // step of 423 and a gap of 300, together 723.
    EXPECT_DOUBLE_EQ(t[13] - t[12], 423 + 300); // the gap of the super game
    delete s;
    platform::resetPrinting();
}

} // namespace
