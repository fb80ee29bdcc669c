#include "platform/print_target.h"

#include "support/program_folder_fixture.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace platform;

TEST(PrintTarget, CursorPrintingGivesLinesWithTheirFonts)
{
    auto record = std::make_shared<PrintRecord>();
    recordPrintoutsForTest(record);
    auto target = openPrinter(QStringLiteral("Liste"));
    target->setOrigin(900, 600);
    target->setFont({QStringLiteral("Courier New"), 12});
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
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Tippreihen Gesamt 729"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite zwei")));
    EXPECT_TRUE(text.contains(QLatin1Char('\f'))) << "two pages";
}
