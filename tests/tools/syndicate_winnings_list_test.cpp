// The syndicate's winnings list: where it lies, its line format, replacing a tip's line and
// the limits of one list.
#include "evaluation/hit_balance.h"
#include "platform/codec.h"
#include "platform/path_resolver.h"
#include "support/program_folder_fixture.h"
#include "tools/syndicate_winnings_list.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tools;

namespace {

// Enters tips into a group's winnings list below a temporary syndicate folder and checks the path,
// the line format and the outcome of each entry. The tests build the path with winningsListPath,
// but listText reads the file under a name written out by hand, so a wrong path shows up as a
// wrong text. The group's folder is not there at the start: a test that expects an entry to be
// written has to call makeGroupFolder first.
class WinningsList : public ::testing::Test {
protected:
    kvtest::TempProgramFolder folder{false};
    QString root() const { return folder.file(QStringLiteral("KV3-TG")) + u'/'; }
    QString list() const { return winningsListPath(root(), QStringLiteral("2026-11 A")); }
    void makeGroupFolder() const { QDir().mkpath(folder.file(QStringLiteral("KV3-TG/_Marvento/2026-11-KV3-TG"))); }
    QString listText() const { return folder.readText(QStringLiteral("KV3-TG/_Marvento/2026-11-KV3-TG/2026-11-KV3-TG-Gewinne.txt")); }
};

// Slots 1 to 4 hold the ranks that appear in a line; slot 0 stays 0 and is not printed. The total
// is taken as given, so a caller who wants a consistent line passes first + 440, as in 1235 + 440
// = 1675.
WinningsListEntry winningsEntry(const QString& name, qint64 first, qint64 total, qint64 played)
{
    WinningsListEntry e;
    e.tip = name;
    e.hits = {0, 1, 4, 4, 0};
    e.winnings = {0, first, 400, 40, 0};
    e.total = total;
    e.played = played;
    return e;
}

} // namespace

TEST_F(WinningsList, PathStaysInsideTheSyndicateFolder)
{
    struct Case {
        QString root, tip, expected;  // expected relative to root(); empty: no path
    };
    const QString r = root();
    // The name is cut to seven characters, separators and colons become underscores, and leading
    // dots go: "../../x" has exactly seven characters, turns into ".._.._x" and ends as "_.._x".
    // "..." has nothing left after that, and without a name or a root there is no path.
    const Case cases[] = {
        {r, QStringLiteral("2026-11 A"), QStringLiteral("_Marvento/2026-11-KV3-TG/2026-11-KV3-TG-Gewinne.txt")},
        // only the first seven characters name the group
        {r, QStringLiteral("2026-11-XYZ#004"), QStringLiteral("_Marvento/2026-11-KV3-TG/2026-11-KV3-TG-Gewinne.txt")},
        // separators and ".." in a tip's name never leave the folder
        {r, QStringLiteral("../../x"), QStringLiteral("_Marvento/_.._x-KV3-TG/_.._x-KV3-TG-Gewinne.txt")},
        {r, QStringLiteral("a\\b:c"), QStringLiteral("_Marvento/a_b_c-KV3-TG/a_b_c-KV3-TG-Gewinne.txt")},
        {r, QStringLiteral("..."), QString()},
        {r, QString(), QString()},
        {QString(), QStringLiteral("2026-11 A"), QString()},
    };
    for (const Case& c : cases) {
        const QString p = winningsListPath(c.root, c.tip);
        if (c.expected.isEmpty())
            EXPECT_TRUE(p.isEmpty()) << c.tip.toStdString() << " -> " << p.toStdString();
        else
            EXPECT_EQ(p, platform::normalizedPath(r + c.expected)) << c.tip.toStdString();
    }
}

TEST_F(WinningsList, LineFieldsAreRightAlignedAndReadBack)
{
    WinningsListEntry e = winningsEntry(QStringLiteral("2026-11 A"), 1235, 1675, 9);
    // Eleven fields: the name, four counts of two characters, four winnings and the total of ten
    // each, and the rows played in five.
    EXPECT_EQ(winningsListLine(e), "2026-11 A; 1; 4; 4; 0;  1.235,00;    400,00;     40,00;      0,00;  1.675,00;    9");
    const auto back = parseWinningsListLine(winningsListLine(e));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->winnings[1], 1235);
    EXPECT_EQ(back->total, 1675);
    // Compares slot 0 as well, which the line does not carry, so the parser has to leave it at 0.
    EXPECT_EQ(back->hits, e.hits);
    EXPECT_EQ(back->played, 9);

    // Beyond 16 bits and beyond the ten characters of a field nothing is cut.
    e.winnings[1] = 12'345'678;
    e.total = 40'000;
    e.played = 123'456;
    const QString wide = winningsListLine(e);
    // 12.345.678,00 has 13 characters, so it follows its semicolon without padding and pushes the
    // later fields to the right. Reading therefore has to go by semicolons, not by columns.
    EXPECT_TRUE(wide.contains(";12.345.678,00;")) << wide.toStdString();
    EXPECT_TRUE(wide.endsWith(";123.456")) << wide.toStdString();
    EXPECT_EQ(parseWinningsListLine(wide)->winnings[1], 12'345'678);
    EXPECT_EQ(parseWinningsListLine(wide)->total, 40'000);

    // Each text fails for its own reason: empty, too few fields, all eleven fields but no name,
    // and a last field that is no number.
    for (const char* bad : {"", "2026-11 A;1;2", ";1;2;3;4;5;6;7;8;9;10", "X;1;2;3;4;5;6;7;8;9;zehn"})
        EXPECT_FALSE(parseWinningsListLine(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST_F(WinningsList, HitBalanceRoundedToWholeNumbersAndReadBackByTheNextTip)
{
    evaluation::HitBalance b;
    struct Row {
        const char* treffer;
        double gewinn;
        qint64 whole;
    };
    // The halves show rounding to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. An empty
    // hits text counts as 0.
    const Row rows[] = {{"1", 1234.56, 1235}, {"4", 123.40, 123}, {"12", 2.5, 2}, {"", 3.5, 4}};
    for (const Row& r : rows) {
        evaluation::HitBalanceRow row;
        row.hitsText = QString::fromUtf8(r.treffer);
        row.winnings = r.gewinn;
        b.rows.push_back(row);
    }
    b.total = 1364.46;
    const WinningsListEntry e = winningsEntryOf(QStringLiteral("2026-11 A"), b, 17);
    EXPECT_EQ(e.hits, (std::array<qint64, 5>{0, 1, 4, 12, 0}));
    // The balance's rows start at 0 and the entry's ranks at 1, hence the shift by one.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(e.winnings[r], rows[r - 1].whole) << r;
    EXPECT_EQ(e.total, 1364);

    makeGroupFolder();
    ASSERT_EQ(enterIntoWinningsList(list(), e), WinningsListOutcome::Written);
    EXPECT_TRUE(listText().contains(";  1.235,00;    123,00;"));
    // The next tip of the group reads the line back with the same values.
    ASSERT_EQ(enterIntoWinningsList(list(), winningsEntryOf(QStringLiteral("2026-11 B"), b, 3)), WinningsListOutcome::Written);
    // The first tip's line has now been through the second entry's reading and rewriting of the
    // file, and it still stands first because its own tip was not entered again.
    const auto first = parseWinningsListLine(listText().split(QStringLiteral("\r\n")).front());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->winnings[1], 1235);
    // Equal in all slots only because the entry was already rounded to whole numbers before it was
    // written.
    EXPECT_EQ(first->winnings, e.winnings);
    EXPECT_EQ(first->played, 17);
}

TEST_F(WinningsList, ATipEnteredAgainMovesToTheEndWithItsNewValues)
{
    makeGroupFolder();
    EXPECT_EQ(enterIntoWinningsList(list(), winningsEntry(QStringLiteral("2026-11 A"), 1235, 1675, 9)), WinningsListOutcome::Written);
    EXPECT_EQ(listText(), "2026-11 A; 1; 4; 4; 0;  1.235,00;    400,00;     40,00;      0,00;  1.675,00;    9\r\n");

    // A stranger's line of another shape stays as it stands.
    folder.writeText(QStringLiteral("KV3-TG/_Marvento/2026-11-KV3-TG/2026-11-KV3-TG-Gewinne.txt"),
                     listText() + QStringLiteral("Notiz ohne Felder\r\n"));
    EXPECT_EQ(enterIntoWinningsList(list(), winningsEntry(QStringLiteral("2026-11 B"), 0, 440, 27)), WinningsListOutcome::Written);
    EXPECT_EQ(enterIntoWinningsList(list(), winningsEntry(QStringLiteral("2026-11 A"), 10000, 10440, 9)), WinningsListOutcome::Written);
    // Three lines, each ended by a line break, split into four pieces, the last one empty.
    const QStringList lines = listText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    // The note moves to the front because the old line of tip A, which stood before it, is removed
    // and the new one is appended.
    EXPECT_EQ(lines[0], "Notiz ohne Felder");
    EXPECT_TRUE(lines[1].startsWith("2026-11 B;"));
    EXPECT_EQ(lines[2], "2026-11 A; 1; 4; 4; 0; 10.000,00;    400,00;     40,00;      0,00; 10.440,00;    9");
    EXPECT_EQ(lines[3], "");
}

TEST_F(WinningsList, FullListAndMissingFolderChangeNothing)
{
    EXPECT_EQ(enterIntoWinningsList(list(), winningsEntry(QStringLiteral("2026-11 A"), 1, 1, 1)), WinningsListOutcome::NoFolder);
    // Not even the parent folder is created; a missing folder is reported and left missing.
    EXPECT_FALSE(platform::folderExists(folder.file(QStringLiteral("KV3-TG/_Marvento"))));
    EXPECT_EQ(enterIntoWinningsList(QString(), winningsEntry(QStringLiteral("2026-11 A"), 1, 1, 1)), WinningsListOutcome::NoFolder);

    makeGroupFolder();
    for (int i = 1; i <= kWinningsListTips; ++i)
        ASSERT_EQ(enterIntoWinningsList(list(), winningsEntry(QStringLiteral("2026-11 T%1").arg(i), i, i, i)), WinningsListOutcome::Written);
    const QString full = listText();
    EXPECT_EQ(full.count(QStringLiteral("\r\n")), kWinningsListTips);
    // T10 is a new name only as long as kWinningsListTips is below ten; with a higher limit the
    // loop would already have entered it, and the result would be Written.
    EXPECT_EQ(enterIntoWinningsList(list(), winningsEntry(QStringLiteral("2026-11 T10"), 1, 1, 1)), WinningsListOutcome::Full);
    EXPECT_EQ(listText(), full);
    // A tip already in the full list may still be entered again.
    EXPECT_EQ(enterIntoWinningsList(list(), winningsEntry(QStringLiteral("2026-11 T1"), 5, 5, 5)), WinningsListOutcome::Written);
    // Replacing takes the old line out before the limit matters, so the full list accepts T1 and
    // its line moves to the end.
    EXPECT_TRUE(listText().endsWith("2026-11 T1; 1; 4; 4; 0;      5,00;    400,00;     40,00;      0,00;      5,00;    5\r\n"));
}
