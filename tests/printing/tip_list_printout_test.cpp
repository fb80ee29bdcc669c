// The tip list on the list printer and as a PDF file: the questions and refusals before
// anything is printed or written, the file dialog, the overwrite and in-use guards, and
// what reaches the paper and the file.
#include "core/ini_access.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "printing/tip_list_fixture.h"
#include "printing/tip_list_printout.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/recorded_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

using namespace kvtest;

namespace {

class TipListPrintout : public TipListFixture {
protected:
    void SetUp() override
    {
        TipListFixture::SetUp();
        record = recordedPrinter();
        platform::setInstalledPrintersForTest({QStringLiteral("Laser"), QStringLiteral("Schein")});
        platform::setPrintDialogResponder([this](const platform::PrintDialogRequest&) {
            platform::PrintDialogAnswer a;
            a.status = dialogCancels ? platform::PrintDialogAnswer::Cancelled : platform::PrintDialogAnswer::Chosen;
            a.printer.deviceName = QStringLiteral("Laser");
            return a;
        });
        setPrinters(QStringLiteral("Schein"), QStringLiteral("Laser"));
    }
    void setPrinters(const QString& slips, const QString& lists)
    {
        INI_SetString(QStringLiteral("DRUCKEN"), QStringLiteral("Drucker Tippscheine"), slips, g_MAIN_sProgrammIni);
        INI_SetString(QStringLiteral("DRUCKEN"), QStringLiteral("Drucker Tipplisten"), lists, g_MAIN_sProgrammIni);
    }

    std::shared_ptr<platform::PrintRecord> record;
    bool dialogCancels = false;
};

// The text of a PDF file, pages separated by form feeds.
QString pdfText(const QString& path, const QStringList& options = {QStringLiteral("-layout")})
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
    if (!tool.waitForFinished(-1))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// One field of the PDF's document information ("Title", "Author", "Subject").
QString pdfInfo(const QString& path, const QString& field)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {path});
    tool.waitForFinished(-1);
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return QString();
}

const QString kNoRows = QStringLiteral("Das Drucken der Tippliste ist nicht möglich,\r\nda keine Tippreihen vorhanden sind.");

} // namespace

TEST_F(TipListPrintout, PaperListIsRefusedOrStoppedBeforeAnythingIsPrinted)
{
    {
        playRows(0);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Aktion unzulässig!"));
        DRUCKEN_Tippliste_Drucken(nullptr);
        EXPECT_EQ(boxes.last().text, kNoRows);
    }
    playRows(30);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Tippliste drucken"), vbNo);
        DRUCKEN_Tippliste_Drucken(nullptr);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Soll die Tippliste gedruckt werden?\r\nDer Ausdruck erfolgt auf Normalpapier im DIN A4-Format.\r\n"
                                                    "(Bitte Drucker einschalten und Papier einlegen)"));
    }
    {
        // Both printers must be named, also for a list.
        setPrinters(QStringLiteral("Schein"), QString());
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Tippliste drucken"), vbYes).expect(QStringLiteral("Fehlender Listendrucker"));
        DRUCKEN_Tippliste_Drucken(nullptr);
    }
    {
        setPrinters(QStringLiteral("Schein"), QStringLiteral("Laser"));
        dialogCancels = true;
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Tippliste drucken"), vbYes);
        DRUCKEN_Tippliste_Drucken(nullptr);
    }
    EXPECT_TRUE(record->items.empty());
}

TEST_F(TipListPrintout, PaperListGoesToTheListPrinterInBoldCourier)
{
    playRows(433);
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Tippliste drucken"), vbYes);
    DRUCKEN_Tippliste_Drucken(nullptr);
    EXPECT_EQ(platform::currentPrinter().deviceName, QStringLiteral("Laser"));
    ASSERT_TRUE(record->ended);
    EXPECT_EQ(record->documentName, QStringLiteral("Tippliste WOCHE11"));
    EXPECT_EQ(record->pages(), 3);
    // What the composer gives, page by page and line by line.
    QStringList expected;
    for (const QStringList& page : compose(printing::TipListMedium::Paper))
        expected << page;
    EXPECT_EQ(record->lines(), expected);
    for (const platform::PrintItem& item : record->items)
        if (item.kind == platform::PrintItem::Text) {
            EXPECT_EQ(item.font, (platform::PrintFont{QStringLiteral("Courier New"), 10, true}));
            EXPECT_EQ(item.x, 0);
        }
    // The empty first line pushes the page-1 rule down one line; other pages start at the top.
    EXPECT_EQ(record->items[1].text, QString(87, QLatin1Char('=')));
    EXPECT_GT(record->items[1].y, 0);
    const auto pageTwo = std::find_if(record->items.begin(), record->items.end(),
                                      [](const auto& i) { return i.page == 2 && i.kind == platform::PrintItem::Text; });
    ASSERT_NE(pageTwo, record->items.end());
    EXPECT_EQ(pageTwo->text, QString(87, QLatin1Char('=')));
    EXPECT_EQ(pageTwo->y, 0);
}

TEST_F(TipListPrintout, PdfIsProposedWrittenInUpperCaseAndReported)
{
    playRows(433);
    const QString tips = g_WETTART_sTippOrdner;
    ASSERT_TRUE(QDir().mkpath(tips));
    FileDialogResponder files;
    files.answer(tips + QStringLiteral("woche11-tippliste.pdf"));
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Für den Tipp wurde die Tippliste im PDF-Format erstellt"));
    DRUCKEN_Tippliste_Als_PDF_Speichern(nullptr);

    ASSERT_EQ(files.requests().size(), 1u);
    const platform::FileDialogRequest& req = files.requests()[0];
    EXPECT_TRUE(req.save);
    EXPECT_EQ(req.title, QStringLiteral("PDF schreiben..."));
    EXPECT_EQ(req.filter, QStringLiteral("*.PDF|*.PDF|"));
    EXPECT_EQ(req.startFolder, tips); // nothing remembered yet: the tips folder
    EXPECT_EQ(req.fileName, QStringLiteral("WOCHE11-TIPPLISTE.PDF")); // as it will be stored

    const QString written = folder.file(QStringLiteral("TIPPS/DE13/WOCHE11-TIPPLISTE.PDF"));
    ASSERT_TRUE(QFile::exists(written));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("TIPPS/DE13/woche11-tippliste.pdf"))));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Für den Tipp 'WOCHE11.TIPP' wurde eine Tippliste im Ordner\r\n'") + tips
                                     + QStringLiteral("'\r\nim PDF-Format unter dem Namen: 'WOCHE11-TIPPLISTE.PDF' erstellt."));
    // Stored so that it follows the program folder.
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("TIPPSCHEIN-DRUCK"), QStringLiteral("Speicherort PDF-Tippliste"), QString(), g_MAIN_sProgrammIni),
              QStringLiteral("<KV3-ORDNER>\\TIPPS\\DE13\\"));
    EXPECT_EQ(pdfInfo(written, QStringLiteral("Title")), written); // what a person reads: the real path
    EXPECT_EQ(pdfInfo(written, QStringLiteral("Author")), QStringLiteral("Marvento"));
    EXPECT_EQ(pdfInfo(written, QStringLiteral("Subject")), QStringLiteral("PDF-Dateien erstellen"));

    // The text of the file, page by page, equals the composed list (text extraction does not
    // keep runs of blanks, so both sides are compared with single blanks).
    auto plain = [](const QStringList& lines) {
        QStringList out;
        for (const QString& l : lines)
            if (!l.simplified().isEmpty())
                out << l.simplified();
        return out;
    };
    const QStringList pages = pdfText(written).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    const auto composed = compose(printing::TipListMedium::Pdf);
    ASSERT_EQ(composed.size(), 3u);
    ASSERT_EQ(pages.size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(plain(pages[k].split(QLatin1Char('\n'))), plain(composed[std::size_t(k)])) << "page " << k + 1;
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Seite: 3 von 3")));

    // Placement on the A4 page (points): the rule 50 from the left edge, its baseline one
    // leading of 11 below the top margin of 50, the header one leading further down.
    const QString boxes1 = pdfText(written, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1")});
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const auto size = page.match(boxes1);
    ASSERT_TRUE(size.hasMatch()) << boxes1.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), 595, 1);
    EXPECT_NEAR(size.captured(2).toDouble(), 842, 1);
    auto it = word.globalMatch(boxes1);
    ASSERT_TRUE(it.hasNext());
    const auto rule = it.next();
    const auto header = it.next();
    EXPECT_NEAR(rule.captured(1).toDouble(), 50, 1);
    EXPECT_NEAR(header.captured(2).toDouble() - rule.captured(2).toDouble(), 11, 0.5);
    EXPECT_LT(rule.captured(2).toDouble(), 61) << "baseline within the text box";
    EXPECT_GT(rule.captured(3).toDouble(), 61);

    // The next dialog starts in the folder used last, by its real names.
    FileDialogResponder again;
    again.cancel();
    DRUCKEN_Tippliste_Als_PDF_Speichern(nullptr);
    EXPECT_EQ(again.requests()[0].startFolder, tips);
}

TEST_F(TipListPrintout, PdfIsNotWrittenOverAFileWithoutYesNorIntoAFileInUse)
{
    playRows(30);
    ASSERT_TRUE(QDir().mkpath(g_WETTART_sTippOrdner));
    folder.writeFile(QStringLiteral("TIPPS/DE13/WOCHE11-TIPPLISTE.PDF"), "old list");
    const QString path = g_WETTART_sTippOrdner + QStringLiteral("WOCHE11-TIPPLISTE.PDF");
    {
        FileDialogResponder files;
        files.answer(path);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Dieses PDF-Dokument existiert bereits"), vbNo);
        DRUCKEN_Tippliste_Als_PDF_Speichern(nullptr);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Die Tippliste WOCHE11-TIPPLISTE.PDF besteht bereits.\r\n"
                                                    "Soll diese Tippliste wirklich überschrieben werden?"));
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/WOCHE11-TIPPLISTE.PDF")), QByteArray("old list"));
    {
        FileDialogResponder files;
        files.answer(path);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Dieses PDF-Dokument existiert bereits"), vbYes).expect(QStringLiteral("im PDF-Format erstellt"));
        DRUCKEN_Tippliste_Als_PDF_Speichern(nullptr);
    }
    EXPECT_TRUE(folder.readFile(QStringLiteral("TIPPS/DE13/WOCHE11-TIPPLISTE.PDF")).startsWith("%PDF"));

    // A name taken by something that cannot be written as a file: the in-use message, nothing written.
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("TIPPS/DE13/BELEGT-TIPPLISTE.PDF"))));
    {
        FileDialogResponder files;
        files.answer(g_WETTART_sTippOrdner + QStringLiteral("BELEGT-TIPPLISTE.PDF"));
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("nicht in Verwendung ist"));
        DRUCKEN_Tippliste_Als_PDF_Speichern(nullptr);
    }
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("TIPPS/DE13/BELEGT-TIPPLISTE.PDF"))).isDir());
    EXPECT_TRUE(record->items.empty()) << "nothing went to a printer";
}

TEST_F(TipListPrintout, PdfWithoutRowsOrWithAFailedWriteLeavesNoFileAndNoSuccess)
{
    ASSERT_TRUE(QDir().mkpath(g_WETTART_sTippOrdner));
    const QString path = g_WETTART_sTippOrdner + QStringLiteral("LEER-TIPPLISTE.PDF");
    playRows(0);
    {
        FileDialogResponder files;
        files.answer(path);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Aktion unzulässig!"));
        DRUCKEN_Tippliste_Als_PDF_Speichern(nullptr);
        EXPECT_EQ(boxes.last().text, kNoRows);
    }
    EXPECT_FALSE(platform::fileExists(path));

    // The folder vanished between the dialog and the write: reported, no success message,
    // nothing remembered.
    playRows(30);
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("PDF-Datei nicht erstellt"));
        DRUCKEN_Tippliste_PDF_Schreiben(nullptr, folder.path() + QStringLiteral("/FEHLT/WOCHE11-TIPPLISTE.PDF"));
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("WOCHE11-TIPPLISTE.PDF")));
    }
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/FEHLT")));
    EXPECT_TRUE(INI_FUNC_sGetString(QStringLiteral("TIPPSCHEIN-DRUCK"), QStringLiteral("Speicherort PDF-Tippliste"), QString(), g_MAIN_sProgrammIni)
                    .isEmpty());
}
