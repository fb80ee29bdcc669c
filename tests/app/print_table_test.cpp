// Every printout written to a PDF file both ways a user can: through the print dialog's file
// output and through the program's "PDF-Datei" printer. Each file must be sound (qpdf), its
// text readable (pdftotext), and it must carry a title, an author and a subject (pdfinfo).
#include "core/ini_access.h"
#include "core/main_state.h"
#include "fixturewindow/frm3spielplan.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "platform/print_target.h"
#include "printing/frm3scheinparameter.h"
#include "printing/pdf_writer.h"
#include "printing/tip_list_printout.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/tip_window_fixture.h"
#include "support/tool_output.h"
#include "support/ui_helpers.h"
#include "widgets/drop_down_button.h"
#include "systems/frm3garantieberechnen.h"
#include "test_grid_columns.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <functional>

namespace {

enum class PdfRoute { DialogFile, PdfPrinter };

const char* routeName(PdfRoute r) { return r == PdfRoute::DialogFile ? "print dialog to file" : "PDF-Datei printer"; }

struct PrintedPdf {
    int checkExit = -1;
    QString checkOutput, text, title, author, subject;
};

PrintedPdf readPrintedPdf(const QString& path)
{
    PrintedPdf f;
    f.checkOutput = kvtest::toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &f.checkExit);
    f.text = kvtest::toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const QString& line : kvtest::toolOutput(QStringLiteral("pdfinfo"), {path}).split(u'\n')) {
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
        for (const char* name : {"frm3SpielPlan", "frm3SpielplanAnlegenNeu", "frm3Scheinparameter", "frm3GarantieBerechnen"})
            kvtest::deleteWindows(QString::fromLatin1(name));
        platform::resetPrinting();
        TipWindowFixture::TearDown();
    }

    // The entry of a menu of the main window whose caption holds `caption`.
    int entry(int button, const QString& caption)
    {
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
        for (const char* key : {"Drucker Tippscheine", "Drucker Tipplisten"})
            INI_SetString(QStringLiteral("DRUCKEN"), QString::fromLatin1(key), printer, g_MAIN_sProgrammIni);
        if (route == PdfRoute::DialogFile) {
            platform::setPrintDialogStandIn([path](QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(path);
                return true;
            });
        } else {
            platform::setPrintDialogStandIn([](QPrinter&) { return true; });
            dialogs.answer(path);
        }
    }

    // A saved tip of nine rows, its window closed again.
    void savedTip(const QString& name)
    {
        weekFixtureList();
        boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), vbYes);
        frm3TippErstellung* w = openTip(name + QStringLiteral(".TIPP"));
        ASSERT_NE(w, nullptr);
        nineRowPlan(w);
        kvtest::click(kvtest::cmdTippErstellen(w));
        boxes.expect(QStringLiteral("Soll der Tipp %1 gespeichert werden?").arg(name), vbYes).expect(QStringLiteral("Export - Ausgabe in Textdatei"), vbOK);
        kvtest::clickAt(w->tipFilePanel()->cmdTippSpeichern, QPoint(8, w->tipFilePanel()->cmdTippSpeichern->height() / 2));
    }

    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
};

TEST_F(PrintTableTest, EveryPrintoutGoesIntoASoundPdfWithItsTextAndInformation)
{
    savedTip(QStringLiteral("PRINTS"));
    frm3TippErstellung* tip = shownTipWindow();
    ASSERT_NE(tip, nullptr);
    QStringList results;
    for (int k = 1; k <= 40; ++k)
        results << QStringLiteral("1021012101210");
    folder.writeText(QStringLiteral("TIPPS/IMPORT/857-VA.TXT"), results.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    // A new fixture list, its teams typed; the window stays open for its two printouts.
    const auto openFixtureList = [this]() -> frm3SpielPlan* {
        if (auto* shown = shownPrintWindow<frm3SpielPlan>())
            return shown;
        mainMenu(2, entry(2, QStringLiteral("Neuen Spielplan anlegen")));
        auto* creator = shownPrintWindow<frm3SpielplanAnlegenNeu>();
        if (!creator)
            return nullptr;
        {
            kvtest::MessageBoxResponder creating;
            creating.allowAny(vbYes);
            kvtest::click(creator->cmdNeuanlage);
        }
        auto* list = shownPrintWindow<frm3SpielPlan>();
        if (!list)
            return nullptr;
        kvtest::MessageBoxResponder typing;
        typing.allowAny(vbOK);
        for (int g = 1; g <= 13; ++g) {
            kvtest::typeIntoCell(list->gridSpielplanSP, g, testgrid::kHeim, QStringLiteral("Heimelf %1").arg(g));
            kvtest::typeIntoCell(list->gridSpielplanSP, g, testgrid::kGast, QStringLiteral("Gastelf %1").arg(g));
        }
        return list;
    };
    const auto clickIn = [](QWidget* window, const char* control) {
        ASSERT_NE(window, nullptr);
        kvtest::click(window, QString::fromUtf8(control));
    };

    const struct {
        const char* printout;
        const char* text; // a text the file must show
        bool dialog;      // the print dialog comes before it (else only the PDF entry applies)
        std::function<void()> print;
    } rows[] = {
        {"tip list", "PRINTS", true,
         [&] {
             boxes.expect(QStringLiteral("Tippliste drucken"), vbYes);
             DRUCKEN_Tippliste_Drucken(tip);
         }},
        // The fixture-list window may tell about its predictions; the printout is what counts.
        {"fixture list", "Heimelf 7", true,
         [&] {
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
             if (!shownPrintWindow<frm3GarantieBerechnen>()) {
                 g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
                 mainMenu(6, entry(6, QStringLiteral("Garantieberechnung aus KV2")));
                 auto* calc = shownPrintWindow<frm3GarantieBerechnen>();
                 ASSERT_NE(calc, nullptr);
                 auto* files = kvtest::control<QListWidget>(calc, QStringLiteral("fileDateiListe"));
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
                 INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 0, g_MAIN_sProgrammIni);
                 boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
                 mainMenu(4, entry(4, QStringLiteral("Tippschein-Druckparameter")));
                 w = shownPrintWindow<frm3Scheinparameter>();
                 ASSERT_NE(w, nullptr);
             }
             kvtest::typeText(kvtest::control<QComboBox>(w, QStringLiteral("txtScheindrucker")), platform::pdfPrinterName(), true, false);
             clickIn(w, "cmdProbedruck_1");
         }},
    };
    QTemporaryDir out;
    for (const auto& row : rows) {
        for (PdfRoute route : {PdfRoute::DialogFile, PdfRoute::PdfPrinter}) {
            if (route == PdfRoute::DialogFile && !row.dialog)
                continue;
            SCOPED_TRACE(std::string(row.printout) + " / " + routeName(route));
            const QString path = out.filePath(QStringLiteral("%1-%2.pdf").arg(QString::fromUtf8(row.printout)).arg(int(route)));
            prepare(route, path);
            row.print();
            ASSERT_TRUE(QFile::exists(path)) << "nothing written";
            const PrintedPdf f = readPrintedPdf(path);
            EXPECT_EQ(f.checkExit, 0) << f.checkOutput.toStdString();
            EXPECT_TRUE(f.text.contains(QString::fromUtf8(row.text))) << f.text.left(400).toStdString();
            EXPECT_FALSE(f.title.isEmpty());
            EXPECT_EQ(f.author, QCoreApplication::applicationName());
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
