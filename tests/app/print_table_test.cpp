// Every printout written to a PDF file both ways a user can: through the print dialog's file
// output and through the program's "PDF-Datei" printer. Each file must be sound (qpdf), its
// text readable (pdftotext), and it must carry a title, an author and a subject (pdfinfo).
#include "core/ini_access.h"
#include "core/main_state.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "platform/print_target.h"
#include "platform/shell.h"
#include "printing/frm3scheinparameter.h"
#include "printing/pdf_writer.h"
#include "printing/tip_list_printout.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/desktop_user.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/shown_box_responder.h"
#include "support/system_window_controls.h"
#include "support/tip_window_fixture.h"
#include "support/tool_output.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "widgets/drop_down_button.h"
#include "systems/frm3garantie.h"
#include "systems/frm3garantieberechnen.h"
#include "systems/frm3systemuebersicht.h"
#include "systems/grid_columns.h"
#include "syndicate/frm3tgbuchungen.h"
#include "syndicate/frm3tgtippdaten.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "test_grid_columns.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <functional>

using namespace systemcontrols;

namespace {

// The values double as numbers in the output file names, because the table test casts the route to
// int: DialogFile gives 0 and PdfPrinter gives 1.
enum class PdfRoute { DialogFile, PdfPrinter };

const char* routeName(PdfRoute r) { return r == PdfRoute::DialogFile ? "print dialog to file" : "PDF-Datei printer"; }

// What the three command line tools report about one file. checkExit starts at -1 rather than 0,
// so a check that never delivered an exit code cannot pass for a successful one.
struct PrintedPdf {
    int checkExit = -1;
    QString checkOutput, text, title, author, subject;
};

// Runs qpdf, pdftotext and pdfinfo one after the other on the same path and gathers their output.
// It asserts nothing itself: a field whose line is absent from the pdfinfo output stays empty, and
// the calling test decides what that means.
PrintedPdf readPrintedPdf(const QString& path)
{
    PrintedPdf f;
    f.checkOutput = kvtest::toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &f.checkExit);
    // The dash as output name makes pdftotext write to standard output instead of a text file
    // beside the PDF.
    f.text = kvtest::toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const QString& line : kvtest::toolOutput(QStringLiteral("pdfinfo"), {path}).split(u'\n')) {
        // Takes everything after the first colon, so a value that holds colons itself stays whole:
        // "Title:   A: B" becomes "A: B". The padding that pdfinfo puts before the value is
        // trimmed off.
        const QString value = line.section(u':', 1).trimmed();
        if (line.startsWith(QLatin1String("Title:")))
            f.title = value;
        else if (line.startsWith(QLatin1String("Author:")))
            f.author = value;
        else if (line.startsWith(QLatin1String("Subject:")))
            f.subject = value;
    }
    return f;
}

// Finds an open window by its C++ type instead of its object name. Hidden windows are passed over,
// so a window that was closed but still exists counts as not open. The result is nullptr when none
// is visible, and the callers use that to decide whether they must open it first.
template <class T>
T* shownPrintWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

class PrintTableTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override
    {
        // The windows go before the printing state, the syndicate state and the base fixture are
        // taken down, so none of them is still on screen when the data behind it is reset. A test
        // that opens a further kind of window should add its name here.
        for (const char* name : {"frm3SpielPlan", "frm3SpielplanAnlegenNeu", "frm3Scheinparameter", "frm3GarantieBerechnen",
                                 "frm3Garantie", "frm3SystemUebersicht", "frm3TGTippdaten", "frm3TGBuchungen"})
            kvtest::deleteWindows(QString::fromLatin1(name));
        platform::resetPrinting();
        platform::setDocumentOpenerForTest({});
        g_TG_sDropBoxPfad.clear();
        syndicateState.reset();
        TipWindowFixture::TearDown();
    }

    // The entry of a menu of the main window whose caption holds `caption`.
    int entry(int button, const QString& caption)
    {
        // Positions count from 1 and the search ends at 40. The first caption that contains the
        // text wins, so a short text may also match a longer entry. When nothing matches, the
        // failure is recorded and 1 is returned, so the caller goes on and opens the first entry.
        for (int i = 1; i <= 40; ++i)
            if (QAction* a = mainWindow()->menuEntry(button, i); a && a->text().contains(caption))
                return i;
        ADD_FAILURE() << "no menu entry " << caption.toStdString();
        return 1;
    }

    // The next printout goes to `path` the way `route` says: the list printer is a printer
    // of this PC and the print dialog is left with its file output, or the list printer is
    // the PDF entry, the dialog is confirmed as it stands and the file is chosen when asked.
    void prepare(PdfRoute route, const QString& path)
    {
        platform::resetPrinting();
        platform::setInstalledPrintersForTest({QStringLiteral("Laser")});
        const QString printer = route == PdfRoute::DialogFile ? QStringLiteral("Laser") : platform::pdfPrinterName();
        // Slips and lists have separate printer settings. Both get the same printer, so the route
        // holds whichever of the two a printout reads.
        for (const char* key : {"Drucker Tippscheine", "Drucker Tipplisten"})
            INI_SetString(QStringLiteral("DRUCKEN"), QString::fromLatin1(key), printer, g_MAIN_sProgrammIni);
        if (route == PdfRoute::DialogFile) {
            platform::setPrintDialogStandIn([path](QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(path);
                return true;
            });
        } else {
            // The printer is left untouched here, so the output file can only come from the file
            // question, whose answer is lined up in the next line.
            platform::setPrintDialogStandIn([](QPrinter&) { return true; });
            dialogs.answer(path);
        }
    }

    // A saved tip of nine rows, its window closed again.
    void savedTip(const QString& name)
    {
        // The answers to the message boxes are lined up before the action that brings the boxes
        // up. An ASSERT in this helper leaves the helper alone and not the test, which is why the
        // calling test checks the tip window once more.
        weekFixtureList();
        boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), vbYes);
        frm3TippErstellung* w = openTip(name + QStringLiteral(".TIPP"));
        ASSERT_NE(w, nullptr);
        nineRowPlan(w);
        kvtest::click(kvtest::cmdTippErstellen(w));
        boxes.expect(QStringLiteral("Soll der Tipp %1 gespeichert werden?").arg(name), vbYes).expect(QStringLiteral("Export - Ausgabe in Textdatei"), vbOK);
        // The click lands 8 pixels from the left edge at half height, not in the centre as the
        // clicks that open a drop-down menu elsewhere in these tests.
        kvtest::clickAt(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), QPoint(8, kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->height() / 2));
    }

    // A syndicate of the leader and one member with a tip in the previous and in this week,
    // the week of the fixed clock (2026/11); its folder sits in the program folder.
    void syndicateWeeks()
    {
        using syndicate::Table;
        // The leader's name set here is the author that the statements and the accounting must
        // carry later, so the expected "Gerd Leiter" in the table test depends on this line.
        INI_SetString(QStringLiteral("KV3-TG"), QStringLiteral("Leiter"), QStringLiteral("Gerd Leiter"), g_MAIN_sProgrammIni);
        // The path ends with a slash because the quarter's files are built from it, and the table
        // helper below cuts the same folder path off again.
        g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
        // The calendar is set from the fixed clock before the quarter's tag is read in the next
        // line. The file names below are made with that tag, so the order must stay.
        syndicate::setCalendar(clock.now());
        const QString tag = g_TG_sQuartalKennung;
        QStringList draws, tips, bookings;
        for (int week : {10, 11}) {
            const QString w = QString::number(week);
            // Monday 9 March 2026 begins week 11. Week 10 gives 7 * (10 - 11) = -7 days and so 2
            // March.
            const QDate monday = QDate(2026, 3, 9).addDays(7 * (week - 11));
            // Day offsets count from that Monday and may be negative: for week 11, day(5) is
            // Saturday 14.03.2026, the day of the fixed clock, and day(-2) is Saturday 07.03.2026.
            const auto day = [&](int d) { return monday.addDays(d).toString(QStringLiteral("dd.MM.yyyy")); };
            // Week 10 is the finished one, with prize amounts and no star in its tip line. Week 11
            // still has 0,00 for its prizes and a star in the tip line.
            const bool done = week == 10;
            draws << syndicate::formatLine(Table::DrawData, {QStringLiteral("2026"), w, day(5), day(6), day(4), day(8), QString(),
                                                             done ? QStringLiteral("12.345,60") : QStringLiteral("0,00"),
                                                             done ? QStringLiteral("1.001,00") : QStringLiteral("0,00"),
                                                             done ? QStringLiteral("33,30") : QStringLiteral("0,00"),
                                                             done ? QStringLiteral("7,10") : QStringLiteral("0,00")});
            // Ten fields stand here and the loop below adds five amounts of 0,00, so a tip line
            // has 15 fields.
            QStringList tip{QStringLiteral("2026"), w, QStringLiteral("Q25A"), QStringLiteral("13DW"), QStringLiteral("720"),
                            done ? QString() : QStringLiteral("*"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                            QStringLiteral("2")};
            for (int i = 0; i < 5; ++i)
                tip << QStringLiteral("0,00");
            tips << syndicate::formatLine(Table::TipData, tip);
            bookings << syndicate::formatLine(Table::Bookings,
                                              {QStringLiteral("2026"), w, QStringLiteral("10001-AA"), QStringLiteral("Q25A"),
                                               QStringLiteral("13DW"), QStringLiteral("720"), QString(), QStringLiteral("E-MAIL"),
                                               day(-2), QStringLiteral("10:00:00"), QStringLiteral("2026"), QStringLiteral("13"),
                                               QStringLiteral("12")});
        }
        // quarterFile gives a full path while writeText takes one relative to the program folder.
        // The mid call therefore drops the folder path and one more character, the slash. This
        // holds only while g_TG_sDropBoxPfad points into that folder. Lines are joined with CR LF
        // and the last one is ended too.
        const auto table = [&](const char* name, const QStringList& lines) {
            folder.writeText(syndicate::quarterFile(tag, QString::fromLatin1(name)).mid(folder.path().size() + 1),
                             lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        };
        table("Liste.txt", {QStringLiteral("1;Q25A;13DW")});
        table("Mitspieler.txt", {syndicate::formatLine(Table::Members, {QStringLiteral("10001-AA"), QStringLiteral("Herrn"),
                                                                         QStringLiteral("Muster"), QStringLiteral("Max"), QString(),
                                                                         QStringLiteral("1"), QStringLiteral("1"), QString(), QString(),
                                                                         QString(), QString(), QString()})});
        table("VA-Daten.txt", draws);
        table("Tipp-Daten.txt", tips);
        table("Buchungen.txt", bookings);
        // Payments are written differently from the draws: the date runs year.month.day and the
        // amount has a decimal point, 300.00, where the draw table has 12.345,60.
        table("Einzahlungen.txt", {syndicate::formatLine(Table::Payments, {QStringLiteral("2026.01.06"), QStringLiteral("10001-AA"),
                                                                            QStringLiteral("Einzahlung"), QStringLiteral("300.00"),
                                                                            QStringLiteral("0.00")})});
        // The member's folder is named surname_first name, the same form that ends the name of the
        // statement file, Muster_Max.
        QDir().mkpath(folder.file(QStringLiteral("KV3-TG/Muster_Max")));
    }

    // Saturday 14 March 2026 lies in week 11 and in the first quarter, which is where the 2026-11
    // and 2026-Q1 in the expected file names come from. As members, the clock and the two
    // responders exist before SetUp starts the program.
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
};

// The rows are printed in table order and build on one another: the tip saved here serves the
// first rows and the guarantee table, and the syndicate tables written for the packing slip serve
// the last two. A row cannot be moved or run alone without giving it that groundwork.
TEST_F(PrintTableTest, EveryPrintoutGoesIntoASoundPdfWithItsTextAndInformation)
{
    savedTip(QStringLiteral("PRINTS"));
    frm3TippErstellung* tip = shownTipWindow();
    ASSERT_NE(tip, nullptr);
    QStringList results;
    // Forty lines of 13 outcomes each, one character for a game, written as an import file for the
    // program.
    for (int k = 1; k <= 40; ++k)
        results << QStringLiteral("1021012101210");
    folder.writeText(QStringLiteral("TIPPS/IMPORT/857-VA.TXT"), results.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    // A new fixture list, its teams typed; the window stays open for its two printouts.
    const auto openFixtureList = [this]() -> frm3SpielPlan* {
        // Two printouts with two routes each ask for this window. The first call creates the list,
        // the other three find it open and keep the typed teams.
        if (auto* shown = shownPrintWindow<frm3SpielPlan>())
            return shown;
        mainMenu(2, entry(2, QStringLiteral("Neuen Spielplan anlegen")));
        auto* creator = shownPrintWindow<frm3SpielplanAnlegenNeu>();
        if (!creator)
            return nullptr;
        {
            // This responder lives in its own block, so its yes to everything ends before the
            // typing below gets a responder that answers OK.
            kvtest::MessageBoxResponder creating;
            creating.allowAny(vbYes);
            kvtest::click(creator, QStringLiteral("cmdNeuanlage"));
        }
        auto* list = shownPrintWindow<frm3SpielPlan>();
        if (!list)
            return nullptr;
        kvtest::MessageBoxResponder typing;
        typing.allowAny(vbOK);
        // The numbered names make the printout recognisable: the fixture list row looks for
        // "Heimelf 7", the home team typed for game 7.
        for (int g = 1; g <= 13; ++g) {
            kvtest::typeIntoCell(kvtest::gridSpielplanSP(*list), g, testgrid::kHeim, QStringLiteral("Heimelf %1").arg(g));
            kvtest::typeIntoCell(kvtest::gridSpielplanSP(*list), g, testgrid::kGast, QStringLiteral("Gastelf %1").arg(g));
        }
        return list;
    };
    // The first entry of a button's drop-down menu, chosen once the click has opened it.
    const auto chooseFirst = [](QWidget* button, QMenu* menu) {
        // The choice is arranged before the click, because the menu does not appear until the
        // click opens it.
        kvtest::chooseWhenShown(menu, menu->actions().at(0));
        kvtest::clickAt(button, button->rect().center());
        kvtest::processEvents();
    };
    // A null window records a fatal failure but leaves only this lambda. The row then goes on
    // without a click, and the check for the written file ends the test.
    const auto clickIn = [](QWidget* window, const char* control) {
        ASSERT_NE(window, nullptr);
        kvtest::click(window, QString::fromUtf8(control));
    };

    // One row for each printout. A row that allows the dialog has its print function called twice,
    // once for each route, so that function must cope with a window that its first call left open.
    const struct {
        const char* printout;
        const char* text; // a text the file must show
        bool dialog;      // the print dialog comes before it (else only the PDF entry applies)
        // The lambdas capture the local variables by reference, which is sound because the rows
        // are used up before the test function returns.
        std::function<void()> print;
        // The program's own PDF writer puts the file here (no printer, no file question).
        std::function<QString()> ownFile = {};
        // Printouts that go through a printer carry the program's name as author. The two rows
        // with a file of their own replace it with the syndicate leader's name.
        QString author = QCoreApplication::applicationName();
    } rows[] = {
        {"tip list", "PRINTS", true,
         [&] {
             boxes.expect(QStringLiteral("Tippliste drucken"), vbYes);
             DRUCKEN_Tippliste_Drucken(tip);
         }},
        // The fixture-list window may tell about its predictions; the printout is what counts.
        {"fixture list", "Heimelf 7", true,
         [&] {
             // From here on the pointer tip is no longer valid. The tip list has gone through both
             // routes by now, and no later row may use that pointer.
             kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
             kvtest::MessageBoxResponder any;
             any.allowAny(vbOK);
             clickIn(openFixtureList(), "cmdDrucken");
         }},
        {"bank statistics", "Bänke auf", true,
         [&] {
             kvtest::MessageBoxResponder any;
             any.allowAny(vbOK);
             clickIn(openFixtureList(), "Command3");
         }},
        {"older guarantee calculator", "PRINTS", true,
         [&] {
             // The calculation is done on the first route only. On the second the window is still
             // open with its result, and just the print button is pressed.
             if (!shownPrintWindow<frm3GarantieBerechnen>()) {
                 g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
                 mainMenu(6, entry(6, QStringLiteral("Garantieberechnung aus KV2")));
                 auto* calc = shownPrintWindow<frm3GarantieBerechnen>();
                 ASSERT_NE(calc, nullptr);
                 auto* files = kvtest::control<QListWidget>(calc, QStringLiteral("fileDateiListe"));
                 // MatchFixedString compares whole entries without regard to case, so a
                 // differently spelled file ending in the list still matches.
                 const auto found = files->findItems(QStringLiteral("PRINTS.TIPP"), Qt::MatchFixedString);
                 ASSERT_FALSE(found.isEmpty());
                 files->setCurrentItem(found.constFirst());
                 boxes.expect(QStringLiteral("Fertig"), vbYes);
                 clickIn(calc, "cmdBerechnen");
             }
             clickIn(shownPrintWindow<frm3GarantieBerechnen>(), "cmdDrucken");
         }},
        {"test slip", "X", false,
         [&] {
             frm3Scheinparameter* w = shownPrintWindow<frm3Scheinparameter>();
             if (!w) {
                 // The hint before a test print is switched off in the settings before the window
                 // opens, so that no further box has to be answered.
                 INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 0, g_MAIN_sProgrammIni);
                 boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
                 mainMenu(4, entry(4, QStringLiteral("Tippschein-Druckparameter")));
                 w = shownPrintWindow<frm3Scheinparameter>();
                 ASSERT_NE(w, nullptr);
             }
             // prepare has already put the PDF printer into the settings, but this window has a
             // printer field of its own, so the name is typed there as well before the test print.
             kvtest::typeText(kvtest::control<QComboBox>(w, QStringLiteral("txtScheindrucker")), platform::pdfPrinterName(), true, false);
             clickIn(w, "cmdProbedruck_1");
         }},
        // The guarantee of the saved tip over its played rows, printed from "Drucken- Export".
        {"guarantee table", "PRINTS", true,
         [&] {
             auto* g = shownPrintWindow<frm3Garantie>();
             if (!g) {
                 // "Garantieberechnung aus KV2" contains this text too. The right window opens
                 // because entry returns the first match, so the order of the menu matters here.
                 mainMenu(6, entry(6, QStringLiteral("Garantieberechnung")));
                 g = shownPrintWindow<frm3Garantie>();
                 ASSERT_NE(g, nullptr);
                 kvtest::click(optSystemOderTipp(*g, 2));
                 boxes.expect(QStringLiteral("Soll die Garantie berechnet werden?"), vbYes);
                 kvtest::chooseWhenShown(menuBerechnen(*g), menuBerechnen(*g)->actions().at(0));
                 kvtest::clickAt(cmdGarantieBerechnen(*g), cmdGarantieBerechnen(*g)->rect().center());
                 kvtest::processEvents();
             }
             chooseFirst(cmdSystemDrucken(*g), menuDrucken(*g));
         }},
        // A standard system of the library chosen in the overview, printed from "Drucken & Install".
        {"system", "S3-04-02", true,
         [&] {
             kvtest::deleteWindows(QStringLiteral("frm3Garantie"));
             auto* o = shownPrintWindow<frm3SystemUebersicht>();
             if (!o) {
                 // The library as a fresh install unpacks it, in place of the start's samples.
                 QDir library(folder.file(QStringLiteral("StandardSysteme")));
                 // Everything but the .DAT files is removed before Form_Activate runs and the
                 // overview is opened, so both work on the reduced library.
                 for (const QString& f : library.entryList(QDir::Files))
                     if (!f.endsWith(QLatin1String(".DAT"), Qt::CaseInsensitive))
                         library.remove(f);
                 mainWindow()->Form_Activate();
                 mainMenu(6, entry(6, QStringLiteral("Übersicht")));
                 o = shownPrintWindow<frm3SystemUebersicht>();
                 ASSERT_NE(o, nullptr);
                 const std::vector<systems::SystemListRow>& listed = o->systemRows();
                 const auto it = std::find_if(listed.begin(), listed.end(),
                                              [](const systems::SystemListRow& r) { return r.name == QLatin1String("S3-04-02"); });
                 ASSERT_NE(it, listed.end());
                 // The list counts from 0 and the grid's rows from 1, so the system at index 4 is
                 // clicked in row 5.
                 kvtest::clickCell(gridSystemDateien(*o), int(it - listed.begin()) + 1, systems::columns::kSystemname);
             }
             boxes.expect(QStringLiteral("System drucken"), vbYes);
             chooseFirst(cmdSystemDrucken(*o), mnuSystemDrucken(*o));
         }},
        // The syndicate's slips of this week handed in: the list and a cover sheet.
        {"packing slip", "Q25A", true,
         [&] {
             kvtest::deleteWindows(QStringLiteral("frm3SystemUebersicht"));
             auto* t = shownPrintWindow<frm3TGTippdaten>();
             if (!t) {
                 // Written on the first route only. The member statements and the leader's
                 // accounting further down rely on these tables and do not write them again.
                 syndicateWeeks();
                 kvtest::MessageBoxResponder opening;
                 opening.allowAny(vbOK);
                 mainMenu(8, entry(8, QStringLiteral("TG Tipps incl. Treffer")));
                 t = shownPrintWindow<frm3TGTippdaten>();
                 ASSERT_NE(t, nullptr);
             }
             clickIn(t, "cmdPackzettelDrucken");
         }},
        {"member statements", "Abrechnung KV3-TG für Mitglied 10001-AA", false,
         [&] {
             kvtest::deleteWindows(QStringLiteral("frm3TGTippdaten"));
             kvtest::MessageBoxResponder any;
             any.allowAny(vbOK);
             mainMenu(8, entry(8, QStringLiteral("Anteile buchen")));
             clickIn(shownPrintWindow<frm3TGBuchungen>(), "cmdPDFErstellen");
         },
         [] { return syndicate::quarterFolder(g_TG_sQuartalKennung) + QStringLiteral("PDF/2026-Q1-KV3-TG-Abrechnung-Muster_Max.pdf"); },
         QStringLiteral("Gerd Leiter")},
        {"leader's accounting", "Abrechnung für Toto-Veranstaltung 2026/11", false,
         [&] {
             kvtest::MessageBoxResponder any;
             any.allowAny(vbOK);
             // The window that the member statements opened is normally still there and is used
             // again; the menu is needed only if it is not.
             if (!shownPrintWindow<frm3TGBuchungen>())
                 mainMenu(8, entry(8, QStringLiteral("Anteile buchen")));
             clickIn(shownPrintWindow<frm3TGBuchungen>(), "cmdTGAbrechnung");
         },
         [] { return syndicate::quarterFolder(g_TG_sQuartalKennung) + QStringLiteral("PDF/KV3-TG-Abrechnung-2026-11.pdf"); },
         QStringLiteral("Gerd Leiter")},
    };
    // The finished documents are not opened in a viewer.
    platform::setDocumentOpenerForTest([](const QString&) { return true; });
    QTemporaryDir out;
    for (const auto& row : rows) {
        for (PdfRoute route : {PdfRoute::DialogFile, PdfRoute::PdfPrinter}) {
            // Rows without a dialog run once, under the PDF printer route. That includes the two
            // whose file the program's own writer names.
            if (route == PdfRoute::DialogFile && !row.dialog)
                continue;
            SCOPED_TRACE(std::string(row.printout) + " / " + routeName(route));
            // The route number keeps the two files of a printout apart, "tip list-0.pdf" and "tip
            // list-1.pdf". With one shared name the second route could pass on the file left by
            // the first.
            QString path = out.filePath(QStringLiteral("%1-%2.pdf").arg(QString::fromUtf8(row.printout)).arg(int(route)));
            // A printout with its own file gets no printer and no dialog answer, and whatever the
            // previous row had set up is cleared.
            if (row.ownFile)
                platform::resetPrinting();
            else
                prepare(route, path);
            row.print();
            // The path is worked out after printing, because it is made from the quarter's tag
            // that the syndicate's data brings with it.
            if (row.ownFile)
                path = row.ownFile();
            // A missing file ends the whole test, since the tools would have nothing to read. The
            // checks after it merely record a failure and let the remaining rows run.
            ASSERT_TRUE(QFile::exists(path)) << "nothing written";
            const PrintedPdf f = readPrintedPdf(path);
            // qpdf returns 0 only for a file without errors and warnings; a file with mere
            // warnings gives 3 and fails here as well.
            EXPECT_EQ(f.checkExit, 0) << f.checkOutput.toStdString();
            EXPECT_TRUE(f.text.contains(QString::fromUtf8(row.text))) << f.text.left(400).toStdString();
            EXPECT_FALSE(f.title.isEmpty());
            EXPECT_EQ(f.author, row.author);
            EXPECT_FALSE(f.subject.isEmpty());
        }
    }
}

// The program's PDF writer (statements, the leader's accounting) puts the author and the
// subject where a reader looks for them.
TEST_F(PrintTableTest, PdfWriterKeepsTitleAuthorAndSubject)
{
    QTemporaryDir out;
    VB2PDF pdf;
    pdf.FileName = out.filePath(QStringLiteral("abrechnung.pdf"));
    // The umlaut is there on purpose of the check: the title must come back from pdfinfo exactly
    // as set, including a character outside ASCII.
    pdf.Title = QStringLiteral("KV3-TG Abrechnung für Müller");
    pdf.Subject = QStringLiteral("PDF-Dateien erstellen");
    pdf.Author = QStringLiteral("Gerd Leiter");
    ASSERT_TRUE(pdf.StartPDF());
    pdf.WritePDF(QStringLiteral("Kontostand 50,00"), true);
    ASSERT_TRUE(pdf.EndPDF());
    const PrintedPdf f = readPrintedPdf(pdf.FileName);
    EXPECT_EQ(f.checkExit, 0) << f.checkOutput.toStdString();
    EXPECT_TRUE(f.text.contains(QStringLiteral("Kontostand 50,00"))) << f.text.toStdString();
    EXPECT_EQ(f.title, pdf.Title);
    EXPECT_EQ(f.author, pdf.Author);
    EXPECT_EQ(f.subject, pdf.Subject);
}

} // namespace

namespace {

// A document whose file cannot be written is reported, never counted as written or opened.
TEST_F(PrintTableTest, ADocumentThatCannotBeWrittenIsReported)
{
    syndicateWeeks();
    QStringList opened;
    platform::setDocumentOpenerForTest([&opened](const QString& path) {
        opened << path;
        return true;
    });
    const QString pdfs = syndicate::quarterFolder(g_TG_sQuartalKennung) + QStringLiteral("PDF/");
    // Two ways to make writing fail: the packing slip is sent to a file in the folder "fehlt",
    // which does not exist, and the other two find a folder where their file should go.
    const struct {
        const char* printout;
        const char* window; // its entry in the syndicate menu
        const char* button;
        QString file;       // chosen for the PDF printer, or blocked by a folder of its name
        bool chosen;
        const char* told;   // a text the boxes must show
        const char* notTold;
    } cases[] = {
        {"packing slip", "TG Tipps incl. Treffer", "cmdPackzettelDrucken", folder.file(QStringLiteral("fehlt/packzettel.pdf")), true,
         "Der Packzettel konnte nicht gedruckt werden.", nullptr},
        {"member statements", "Anteile buchen", "cmdPDFErstellen", pdfs + QStringLiteral("2026-Q1-KV3-TG-Abrechnung-Muster_Max.pdf"),
         false, "KV3-TG-Abrechnung-Muster_Max.pdf\r\n\r\nBitte prüfen Sie", "wurde erstellt"},
        {"leader's accounting", "Anteile buchen", "cmdTGAbrechnung", pdfs + QStringLiteral("KV3-TG-Abrechnung-2026-11.pdf"), false,
         "KV3-TG-Abrechnung-2026-11.pdf konnte nicht geschrieben werden", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printout);
        if (c.chosen) {
            prepare(PdfRoute::PdfPrinter, c.file);
        } else {
            // A path that is already a folder cannot be opened as a file. mkpath also creates the
            // PDF folder above it, so the blocked name is the one obstacle.
            ASSERT_TRUE(QDir().mkpath(c.file));
        }
        // A fresh responder for each case, so that a text seen in an earlier case cannot satisfy
        // this one.
        kvtest::MessageBoxResponder told;
        told.allowAny(vbOK);
        mainMenu(8, entry(8, QString::fromUtf8(c.window)));
        QWidget* w = nullptr;
        // The cases use different window classes, so the window is recognised by the button it
        // holds and not by its type.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->findChild<QWidget*>(QString::fromLatin1(c.button)))
                w = top;
        ASSERT_NE(w, nullptr);
        kvtest::click(w, QString::fromLatin1(c.button));
        EXPECT_TRUE(told.saw(QString::fromUtf8(c.told)));
        if (c.notTold) {
            EXPECT_FALSE(told.saw(QString::fromUtf8(c.notTold)));
        }
        EXPECT_FALSE(opened.contains(c.file));
        // Asks for a regular file and not for mere existence, because in the blocked cases a
        // folder of that name is there by design.
        EXPECT_FALSE(QFileInfo(c.file).isFile());
        // The last two cases open the same window. Closing it lets the next case start from the
        // menu again.
        w->close();
        kvtest::processEvents();
        platform::resetPrinting();
        QDir(c.file).removeRecursively();
    }
}

} // namespace

namespace {

// The same printouts on a real desktop, through the system's print dialog and its file output.
class DesktopPrintTable : public PrintTableTest {
protected:
    void SetUp() override
    {
        // Stands before the base SetUp, which starts the program, so that a run without a desktop
        // can stop before that.
        KV_DESKTOP_ONLY();
        PrintTableTest::SetUp();
    }
};

TEST_F(DesktopPrintTable, ThePackingSlipGoesThroughThePrintDialogIntoAPdf)
{
    using kvtest::DesktopUser;
    syndicateWeeks();
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("packzettel.pdf"));
    kvtest::ShownBoxResponder shown;
    shown.allowAny();
    DesktopUser user;
    // The steps are only lined up here, each tied to the name of the window it belongs to; run()
    // below carries them out in this order.
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(mainWindow(), 8, QStringLiteral("TG Tipps incl. Treffer")); });
    user.in(QStringLiteral("frm3TGTippdaten"), [](QWidget* w) {
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdPackzettelDrucken")));
    });
    // Must stand between the click on the print button and the click on cmdBeenden, because the
    // dialog appears in between.
    kvtest::printToPdfFile(user, pdf);
    user.in(QStringLiteral("frm3TGTippdaten"), [](QWidget* w) {
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
    });
    // A step with nothing to do: it still requires the main window to be reached again after the
    // syndicate window was left.
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run());
    const PrintedPdf f = readPrintedPdf(pdf);
    EXPECT_EQ(f.checkExit, 0) << f.checkOutput.toStdString();
    EXPECT_TRUE(f.text.contains(QStringLiteral("Abgabe der Toto-TG-Tipps"))) << f.text.left(400).toStdString();
    // The table test accepts any title that is not empty; here the exact title of the packing slip
    // is checked.
    EXPECT_EQ(f.title, QStringLiteral("Packzettel"));
    EXPECT_EQ(f.author, QCoreApplication::applicationName());
    EXPECT_FALSE(f.subject.isEmpty());
}

} // namespace
