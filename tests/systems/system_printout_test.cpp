/*
 * Checks how a betting system gets onto paper, in three stages: the sentence that counts its ways
 * and rows, the page layout built from row numbers, and a whole print run started from the
 * overview window. The first two compare returned text; the last one replaces printers, print
 * dialog and message boxes by prepared answers and reads the lines back from a print record. The
 * tip signs are global state, so they have to be set before pages are laid out.
 */
#include "systems_fixture.h"

#include "core/ini_access.h"
#include "platform/print_target.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "systems/frm3systemuebersicht.h"
#include "systems/system_printout.h"
#include "widgets/data_grid.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>

using namespace systemstest;

TEST(SystemPrintout, CountsLines)
{
    // Thousands take a dot in the row count, and a kind of way that counts 0 drops out together
    // with its "und".
    EXPECT_EQ(systems::printCountsLine(7, 3, 3456), "7 Zweiwege und 3 Dreiwege in 3.456 Systemreihen");
    EXPECT_EQ(systems::printCountsLine(1, 1, 6), "1 Zweiweg und 1 Dreiweg in 6 Systemreihen");
    EXPECT_EQ(systems::printCountsLine(7, 0, 128), "7 Zweiwege in 128 Systemreihen");
    EXPECT_EQ(systems::printCountsLine(0, 4, 81), "4 Dreiwege in 81 Systemreihen");
}

TEST(SystemPrintout, BlocksAndPages)
{
    // Index 0 is the draw sign, but row numbers run through the signs in the order "1", draw, "2".
    g_WETTART_sTippzeichen = {QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    std::vector<std::int32_t> rows(100);
    std::iota(rows.begin(), rows.end(), 1);
    // 5 ways, 100 rows: one page, blocks of 48, 48 and 4 rows.
    const auto pages = systems::systemPrintPages("S3-03-02", 3, 2, rows.data(), 100);
    ASSERT_EQ(pages.size(), 1u);
    const auto& p = pages[0];
    EXPECT_EQ(p[1].text, "     " + QString(63, '='));
    EXPECT_EQ(p[2].text, QString(5 + 18, ' ') + "KelvoraIII-System \"S3-03-02\""); // 17.5 to the even 18
    EXPECT_EQ(p[3].text.trimmed(), "3 Zweiwege und 2 Dreiwege in 100 Systemreihen");
    // Block 1, position 5 of rows 1..48: the last sign runs 1, X, 2.
    EXPECT_EQ(p[10].text, "      5:   1X21X21X21X2   1X21X21X21X2   1X21X21X21X2   1X21X21X21X2   ");
    EXPECT_EQ(p[6].text.left(9), "      1: ");
    EXPECT_TRUE(p[11].text.isEmpty() && p[12].text.isEmpty());
    // A block takes 5 + 2 lines, so position 5 stands at 10, 17 and 24. Row 97 starts again with
    // "1" because 96 is a multiple of 3.
    EXPECT_EQ(p[24].text, "      5:   1X21"); // block 3: rows 97..100, then two empty lines
    EXPECT_TRUE(p[25].text.isEmpty() && p[26].text.isEmpty());
    EXPECT_EQ(p.size(), 53u + 3u);
    // 58 blanks and 10 characters end at column 68, flush with the rule of 63 signs behind its
    // margin of 5.
    EXPECT_EQ(p[54].text, QString(58, ' ') + "  Seite: 1");
    EXPECT_EQ(p[54].underlineFrom, 5);

    // 15 ways, 96 rows: two blocks fill exactly one page.
    std::vector<std::int32_t> wide(96);
    std::iota(wide.begin(), wide.end(), 1);
    EXPECT_EQ(systems::systemPrintPages("P", 10, 5, wide.data(), 96).size(), 1u);
    wide.push_back(97);
    // Row 97 opens a third block of 15 + 2 lines: 6 + 3 * 17 = 57 goes past the 53 lines before
    // the footer. push_back may move the storage, so data() is taken again.
    EXPECT_EQ(systems::systemPrintPages("P", 10, 5, wide.data(), 97).size(), 2u);
}

TEST(SystemPrintout, OverviewPrintsTheCurrentSystem)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    g_WETTART_iAnzHauptspiele = 13;
    INI_SetString("DRUCKEN", "Drucker Tippscheine", "Laser", g_MAIN_sProgrammIni);
    INI_SetString("DRUCKEN", "Drucker Tipplisten", "Laser", g_MAIN_sProgrammIni);
    platform::setInstalledPrintersForTest({QStringLiteral("Laser")});
    platform::setPrintDialogResponder([](const platform::PrintDialogRequest&) {
        platform::PrintDialogAnswer a;
        a.status = platform::PrintDialogAnswer::Chosen;
        a.printer.deviceName = QStringLiteral("Laser");
        return a;
    });
    auto record = std::make_shared<platform::PrintRecord>();
    platform::recordPrintoutsForTest(record);
    // Number minus 1, in base 3, gives the signs: row 6 is 5 = 1 * 3 + 2, so draw and "2". Read
    // down the four rows, position 1 is 1022 and position 2 is 1202.
    folder.writeFile("EigenSysteme/DRUCK.SYSTEM", systemBytes({1, 6, 8, 9}, 0, 2));

    g_MAIN_sFormName = QStringLiteral("frm3Main");
    INI_SetCheckBox("SYSTEMAUSWAHL", "Vollsysteme", 0, g_WETTART_sUserIni);
    INI_SetCheckBox("SYSTEMAUSWAHL", "Eigensysteme", 1, g_WETTART_sUserIni);
    auto w = std::make_unique<frm3SystemUebersicht>();
    kvtest::showWindow(w.get());
    ASSERT_EQ(w->systemRows().size(), 1u);
    {
        kvtest::MessageBoxResponder boxes;
        // The answers are used in this order: the No must leave the record empty, and only the
        // second click prints.
        boxes.expect("System drucken", vbNo).expect("System drucken", vbYes);
        w->cmdSystemDrucken_ItemClick(1);
        EXPECT_TRUE(record->items.empty());
        w->cmdSystemDrucken_ItemClick(1);
    }
    ASSERT_TRUE(record->ended);
    const QStringList lines = record->lines();
    EXPECT_TRUE(lines.contains(QString(5 + 19, ' ') + "KelvoraIII-System \"DRUCK\"")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("      1:   1022")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("      2:   1202"));
    EXPECT_EQ(record->pages(), 1);
    EXPECT_TRUE(std::any_of(record->items.begin(), record->items.end(), [](const platform::PrintItem& i) {
        return i.font.underline && i.text.endsWith("Seite: 1");
    }));
}
