#include "systems_fixture.h"

#include "systems/system_printout.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace systemstest;

TEST(SystemPrintout, CountsLines)
{
    EXPECT_EQ(systems::printCountsLine(7, 3, 3456), "7 Zweiwege und 3 Dreiwege in 3.456 Systemreihen");
    EXPECT_EQ(systems::printCountsLine(1, 1, 6), "1 Zweiweg und 1 Dreiweg in 6 Systemreihen");
    EXPECT_EQ(systems::printCountsLine(7, 0, 128), "7 Zweiwege in 128 Systemreihen");
    EXPECT_EQ(systems::printCountsLine(0, 4, 81), "4 Dreiwege in 81 Systemreihen");
}

TEST(SystemPrintout, BlocksAndPages)
{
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
    EXPECT_EQ(p[24].text, "      5:   1X21"); // block 3: rows 97..100, then two empty lines
    EXPECT_TRUE(p[25].text.isEmpty() && p[26].text.isEmpty());
    EXPECT_EQ(p.size(), 53u + 3u);
    EXPECT_EQ(p[54].text, QString(58, ' ') + "  Seite: 1");
    EXPECT_EQ(p[54].underlineFrom, 5);

    // 15 ways, 96 rows: two blocks fill exactly one page.
    std::vector<std::int32_t> wide(96);
    std::iota(wide.begin(), wide.end(), 1);
    EXPECT_EQ(systems::systemPrintPages("P", 10, 5, wide.data(), 96).size(), 1u);
    wide.push_back(97);
    EXPECT_EQ(systems::systemPrintPages("P", 10, 5, wide.data(), 97).size(), 2u);
}
