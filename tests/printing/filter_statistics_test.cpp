#include "printing/filter_statistics.h"

#include "platform/print_target.h"

#include <gtest/gtest.h>

namespace {

using namespace printing;

TEST(FilterStatistics, LimitTableCountsTheFourLowestPositions)
{
    const QStringList rows{QStringLiteral("1111111110221"), QStringLiteral("0000000001111"), QStringLiteral("111111111022")};
    const struct {
        int nA, nB, nC, count;
    } cases[] = {{1, 1, 2, 1}, {4, 0, 0, 1}, {0, 1, 2, 1}, {0, 0, 4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(limitCount(rows, c.nA, c.nB, c.nC), c.count) << c.nA << c.nB << c.nC;
    const QStringList page = limitTablePage(rows, 3);
    ASSERT_EQ(page.size(), 21); // heading, 15 value lines in five groups
    EXPECT_EQ(page[0], QStringLiteral("Niveau         3 "));
    EXPECT_TRUE(page.contains(QStringLiteral(" 1             1             2             1 ")));
}

TEST(FilterStatistics, PagesStopAtTheSecondBoundaryRow)
{
    LevelRows rows;
    rows[1] = QStringList{QStringLiteral("1111111111111"), QStringLiteral("1111111111111")};
    rows[3] = QStringList{QStringLiteral("000000000000")}; // one position short: a B hit
    const QStringList last = filterStatisticsPage(rows, 12, 1);
    EXPECT_TRUE(last.contains(QStringLiteral("                     1 SP = Filterauswahl für das Spiel mit Rangfolge 13")));
    EXPECT_TRUE(last.contains(QStringLiteral("                    für 3 Veranstaltungen des Archivs.")));
    const QStringList page = filterStatisticsPage(rows, 2, 2);
    EXPECT_TRUE(page.contains(QStringLiteral("                    2= Auswertung mit 2 Bänke auf die höchsten Favoriten")));
    // Class A: minimum 0 (total 0) and 1 (level 3), then 2 ends the section with all weeks.
    const qsizetype a = page.indexOf(QStringLiteral("                    A-Treffer bzw. (G)rundtipps - Favoritensiege"));
    const qsizetype b = page.indexOf(QStringLiteral("                    B-Treffer bzw. (A)usweichtipps - Unentschieden"));
    ASSERT_GT(b, a);
    const QStringList block = page.mid(a, b - a);
    EXPECT_EQ(block.filter(QStringLiteral("MIN.")),
              QStringList({QStringLiteral("                    MIN. 0:      0      0      0      0      0      0      0"),
                           QStringLiteral("                    MIN. 1:      0      0      1      0      0      0      0"),
                           QStringLiteral("                    MIN. 2:      0      0      1      0      0      0      0")}));
    // Maximum 0: the two weeks of level 1 (total 2); maximum 1 the same; maximum 2: total 0 ends it.
    EXPECT_EQ(block.filter(QStringLiteral("MAX.")).size(), 3);
    // Class B: only the week of level 3 has hits.
    EXPECT_EQ(page.mid(b).filter(QStringLiteral("MAX.")).first(),
              QStringLiteral("                    MAX. 0:      0      0      1      0      0      0      0"));
}

TEST(FilterStatistics, PagesPrintOneAfterAnother)
{
    auto record = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget t(record);
    ASSERT_TRUE(printPages(t, {{QStringLiteral("eins")}, {QStringLiteral("zwei")}}));
    EXPECT_EQ(record->pages(), 2);
    EXPECT_TRUE(record->ended);
}

} // namespace
