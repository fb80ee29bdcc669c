/*
 * Checks printing through a target that records each piece of text and through one that writes a
 * PDF file. Both are driven alike: set the font, print text and start pages, then finish with
 * endDoc or give up with abort. The recorded items are compared directly, while PDF files are read
 * back with pdftotext, pdfinfo and qpdf, which must be installed for these tests to pass.
 */
#include "platform/print_target.h"

#include "support/program_folder_fixture.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace platform;

TEST(PrintTarget, CursorPrintingGivesLinesWithTheirFonts)
{
    auto record = std::make_shared<PrintRecord>();
    // Has to come before openPrinter, whose target then writes into this record. The record is
    // shared, so it can still be read after the document has ended.
    recordPrintoutsForTest(record);
    auto target = openPrinter(QStringLiteral("Liste"));
    target->setOrigin(900, 600);
    target->setFont({QStringLiteral("Courier New"), 12});
    // print leaves the cursor on the line, so the bold text that follows joins it. The line is
    // thus recorded as two items, one for each font, which lines() puts together again.
    target->print(QStringLiteral("LFD |  "));
    target->setBold(true);
    target->printLine(QStringLiteral("Garantie"));
    target->setBold(false);
    target->printLine(QStringLiteral("zweite Zeile"));
    target->newPage();
    target->printLine(QStringLiteral("Seite 2"));
    ASSERT_TRUE(target->endDoc());

    EXPECT_EQ(record->documentName, QStringLiteral("Liste"));
    EXPECT_EQ(record->lines(), (QStringList{"LFD |  Garantie", "zweite Zeile", "Seite 2"}));
    EXPECT_EQ(record->pages(), 2);
    EXPECT_TRUE(record->ended);
    // The bold run starts where the plain one ended: 7 characters of 0.6 x 12 pt.
    const PrintItem& bold = record->items[1];
    EXPECT_TRUE(bold.font.bold);
    // That is 1008 twips, counted from the origin: the 900 given to setOrigin is not part of x.
    EXPECT_DOUBLE_EQ(bold.x, 7 * 12 * 20 * 0.6);
    EXPECT_FALSE(record->items[0].font.bold);
}

TEST(PrintTarget, HundredthMillimetresAreConvertedFromTwips)
{
    auto record = std::make_shared<PrintRecord>();
    RecordingPrintTarget target(record);
    target.setUnit(PrintUnit::HundredthMm);
    target.setFont({QStringLiteral("Arial"), 10});
    // 10 pt line height 1.2 em = 240 twips = 423.33 hundredths of a millimetre.
    EXPECT_NEAR(target.textHeight(), 240.0 * 2540.0 / 1440.0, 1e-9);
}

TEST(PrintTarget, PdfFileIsWrittenWholeOrNotAtAll)
{
    kvtest::TempProgramFolder folder(false);
    const QString path = folder.file(QStringLiteral("Liste.pdf"));
    {
        // The inner block destroys the target before the check, so neither abort nor the
        // destructor may leave a file behind.
        auto target = openPdfFile(path, QStringLiteral("Liste"));
        target->setFont({QStringLiteral("Courier New"), 12});
        target->printLine(QStringLiteral("Tippreihen Gesamt 729"));
        target->abort();
    }
    EXPECT_FALSE(QFile::exists(path)) << "an aborted document leaves no file";

    auto target = openPdfFile(path, QStringLiteral("Liste"));
    target->setFont({QStringLiteral("Courier New"), 12});
    target->printLine(QStringLiteral("Tippreihen Gesamt 729"));
    target->newPage();
    target->printLine(QStringLiteral("Seite zwei"));
    ASSERT_TRUE(target->endDoc());
    ASSERT_TRUE(QFile::exists(path));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Waits without a time limit, but gives false at once if the program could not be started, so
    // a missing tool fails the test here.
    ASSERT_TRUE(pdftotext.waitForFinished(-1));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Tippreihen Gesamt 729"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite zwei")));
    EXPECT_TRUE(text.contains(QLatin1Char('\f'))) << "two pages";
}

TEST(PrintTarget, CreationDateIsStampedInPlace)
{
    const QDateTime when(QDate(2021, 3, 3), QTime(10, 0, 5), Qt::UTC);
    // A date is replaced only when it is complete and closed by its parenthesis, and by text of
    // the same length. A PDF finds its objects by byte offsets, which a longer or shorter date
    // would shift.
    struct Case {
        const char* pdf;
        const char* stamped; // nullptr: left alone
    } cases[] = {
        {"<< /CreationDate (D:20261214170449Z)\n>>", "<< /CreationDate (D:20210303100005Z)\n>>"},
        {"<< /CreationDate (D:20261214180449+01'00')\n>>", "<< /CreationDate (D:20210303100005+00'00')\n>>"},
        {"<< /CreationDate (D:2026121417)\n>>", nullptr},
        {"<< /Creator (x)\n>>", nullptr},
        {"<< /CreationDate (D:20261214170449Z", nullptr},
    };
    for (const Case& c : cases) {
        QByteArray pdf(c.pdf);
        EXPECT_EQ(stampPdfCreationDate(pdf, when), c.stamped != nullptr) << c.pdf;
        // A refused date must also leave the bytes untouched, not half overwritten.
        EXPECT_EQ(pdf, QByteArray(c.stamped ? c.stamped : c.pdf));
    }

    // a written file carries the date and stays sound
    kvtest::TempProgramFolder folder(false);
    const QString path = folder.file(QStringLiteral("Abrechnung.pdf"));
    auto target = openPdfFile(path, QStringLiteral("Abrechnung"));
    // The date must be set before endDoc, which finishes the file.
    target->setCreationDate(when);
    target->printLine(QStringLiteral("Kontostand"));
    ASSERT_TRUE(target->endDoc());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), path});
    ASSERT_TRUE(info.waitForFinished(-1));
    EXPECT_TRUE(info.readAllStandardOutput().contains("2021-03-03T10:00:05"));
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    ASSERT_TRUE(check.waitForFinished(-1));
    // qpdf gives 0 only when it finds neither errors nor warnings, so shifted offsets would show
    // up here.
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
}
