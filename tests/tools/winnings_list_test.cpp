// The syndicate's winnings list: one line per tip of a name group, re-entry replaces the line,
// and winnings keep their cents and counts their digits however large.
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "syndicate/syndicate_state.h"
#include "tools/winnings_list.h"

#include <gtest/gtest.h>

namespace {

// Enters tips through TG_Gewinnliste_Eintragen, which finds its list by the global syndicate
// folder and the tip's name and tells the outcome in a message box. Tests therefore set up a
// MessageBoxResponder with the expected texts before the first call, then compare the file's lines
// or the entries parsed from them.
class WinningsListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This global keeps its value after a test, so it has to be set anew for each temporary
        // folder. The path ends with a slash.
        g_TG_sTGOrdner = folder.path() + QStringLiteral("/TG/");
        folder.writeFile(QStringLiteral("TG/_Marvento/KW11-26-KV3-TG/LIESMICH.TXT"), {}); // the list's folder exists
    }
    // Adds up the total from the four winnings, so the last amount of a written line can be
    // checked against the four before it.
    static evaluation::HitBalance balance(std::array<int, 4> rows, std::array<double, 4> winnings)
    {
        evaluation::HitBalance b;
        for (int k = 0; k < 4; ++k) {
            evaluation::HitBalanceRow r;
            r.treffer = QString::number(rows[std::size_t(k)]);
            r.gewinn = winnings[std::size_t(k)];
            b.total += r.gewinn;
            b.rows.push_back(r);
        }
        return b;
    }
    QStringList lines() const
    {
        QStringList l = folder.readText(QStringLiteral("TG/_Marvento/KW11-26-KV3-TG/KW11-26-KV3-TG-Gewinne.txt")).split(QStringLiteral("\r\n"));
        // The line break at the end of the file leaves an empty piece, which would otherwise count
        // as a line.
        l.removeAll(QString());
        return l;
    }
    kvtest::TempProgramFolder folder;
};

TEST_F(WinningsListTest, EachTipKeepsOneLineAtTheEndOfItsLatestEntry)
{
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("KW11-26A wurde in TG-Liste aufgenommen/geändert"))
        .expect(QStringLiteral("KW11-26B wurde in TG-Liste aufgenommen/geändert"))
        .expect(QStringLiteral("KW11-26A wurde in TG-Liste aufgenommen/geändert"));
    ASSERT_EQ(tools::TG_Gewinnliste_Eintragen(QStringLiteral("KW11-26A"), balance({0, 0, 1, 3}, {0, 0, 1234.56, 36.3}), 96),
              tools::WinningsListWrite::Written);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("KW11-26A; 0; 0; 1; 3;      0,00;      0,00;  1.234,56;     36,30;  1.270,86;   96")});
    ASSERT_EQ(tools::TG_Gewinnliste_Eintragen(QStringLiteral("KW11-26B"), balance({0, 0, 0, 0}, {0, 0, 0, 0}), 12),
              tools::WinningsListWrite::Written);
    // Entered again with other results: one line, the new values, now the last one.
    ASSERT_EQ(tools::TG_Gewinnliste_Eintragen(QStringLiteral("KW11-26A"), balance({0, 1, 2, 140}, {0, 45678.9, 2469.12, 1694}), 2187),
              tools::WinningsListWrite::Written);
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("KW11-26B;")));
    // 140 needs three characters in a field of two and is written whole. The total is 45,678.90 +
    // 2,469.12 + 1,694.00 = 49,842.02.
    EXPECT_EQ(l[1], QStringLiteral("KW11-26A; 0; 1; 2;140;      0,00; 45.678,90;  2.469,12;  1.694,00; 49.842,02;2.187"));
}

// Read back, the list gives the numbers it was given: no rounding to whole euros, no 16-bit
// limit, no digit cut off by a column width.
TEST_F(WinningsListTest, NumbersSurviveTheRoundTrip)
{
    struct Case {
        int rows;
        double winning;
        int played;
    };
    // 40000 lies beyond the signed 16-bit limit of 32767, and 1.234.567,89 has 12 characters where
    // the column has ten.
    const Case cases[] = {{3, 1234.56, 96}, {40000, 40000.01, 1594323}, {1, 1234567.89, 1}};
    for (const Case& c : cases) {
        tools::WinningsEntry e;
        e.tipp = QStringLiteral("T");
        e.treffer[4] = c.rows;
        e.gewinn[4] = c.winning;
        e.total = c.winning;
        e.gespielt = c.played;
        // The reader takes the text of a whole list; a single line without a line break has to
        // give exactly one entry.
        const std::vector<tools::WinningsEntry> back = tools::winningsListEntries(tools::winningsListLine(e));
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].treffer[4], c.rows);
        EXPECT_DOUBLE_EQ(back[0].gewinn[4], c.winning);
        EXPECT_DOUBLE_EQ(back[0].total, c.winning);
        EXPECT_EQ(back[0].gespielt, c.played);
    }
}

TEST_F(WinningsListTest, MissingFolderIsToldAndNothingWritten)
{
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("ist nicht vorhanden. Der Tipp wurde nicht aufgenommen."));
    // SetUp creates the folder of KW11-26 only, so this tip's group has none.
    EXPECT_EQ(tools::TG_Gewinnliste_Eintragen(QStringLiteral("KW12-26A"), balance({}, {}), 9), tools::WinningsListWrite::NoFolder);
    // The refused entry must not have created the folder either.
    EXPECT_FALSE(folder.exists(QStringLiteral("TG/_Marvento/KW12-26-KV3-TG")));
}

} // namespace
