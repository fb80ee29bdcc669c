#include "evaluation/rank_class_lookup.h"

#include "platform/codec.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace evaluation;

namespace {

TEST(RankClassLookup, HitClassIsTheClassWhoseSignIsTheResult)
{
    struct Case {
        QString a, b, c, result, draw;
        QChar hit;
    } const cases[] = {
        {"1", "0", "2", "1", "0", u'1'},  {"1", "0", "2", "0", "0", u'0'},  {"1", "0", "2", "2", "0", u'2'},
        {"1", "X", "2", "0", "X", u'0'},  {"X", "1", "2", "x", "0", u'1'},  {"2", "1", "X", "0", "X", u'2'},
        {"1", "0", "2", "", "0", QChar()}, {"1", "0", "", "2", "0", QChar()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitClass(c.a, c.b, c.c, c.result, c.draw), c.hit) << (c.a + c.b + c.c + "/" + c.result).toStdString();
}

TEST(RankClassLookup, RowTakesTheFirstRowOfEachRankAndSkipsWhatIsMissing)
{
    struct Case {
        const char* name;
        std::vector<RankedGame> rows;
        int n;
        QString row;
    } const cases[] = {
        {"ranks in any grid order", {{3, u'2'}, {1, u'1'}, {2, u'0'}}, 3, "102"},
        {"first row of a rank wins", {{1, u'0'}, {1, u'2'}, {2, u'1'}}, 2, "01"},
        {"rank without a row", {{1, u'1'}, {3, u'0'}}, 3, "10"},
        {"row without a hit", {{1, u'1'}, {2, QChar()}, {3, u'2'}}, 3, "12"},
        {"empty rank cell", {{0, u'1'}, {1, u'2'}}, 2, "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rankClassRow(c.rows, c.n), c.row) << c.name;
}

TEST(RankClassLookup, MatchComparesTheClassFieldsAfterNumberDifferenceAndTargetAndKeepsTheLastMatch)
{
    struct Case {
        const char* name;
        QString row;
        QStringList lines;
        QString match;
    } const cases[] = {
        {"two fields match every row with that start", "1021", {"n;a;b;1;0"}, "n;a;b;1;0"},
        {"a row with another start does not match", "1221", {"n;a;b;1;0"}, ""},
        {"an empty first class field never matches and keeps the earlier match", "10", {"n;x;y;1;0", "n;p;q;;1"}, "n;x;y;1;0"},
        {"of two matching lines the later", "10", {"n;a;b;1", "n;c;d;1;0", "n;e;f;2"}, "n;c;d;1;0"},
        {"a line without a class field", "1", {"n;a;b", "n;a"}, ""},
        {"the list as the base-filter window writes it", "1102", {"7;2;162;1;1;V;;;;;;", "8;2;162;1;1;0;;;;;;"}, "8;2;162;1;1;0;;;;;;"},
        {"difference after the first fields", "101", {"n;a;b;1;0;2"}, ""},
        {"an empty field ends the comparison", "102", {"n;a;b;1;;2"}, "n;a;b;1;;2"},
        {"fields beyond the row do not match", "1", {"n;a;b;1;0"}, ""},
        {"only ranks 1 to 9 are compared", "1021021021", {"n;a;b;1;0;2;1;0;2;1;0;2;2"}, "n;a;b;1;0;2;1;0;2;1;0;2;2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rankClassMatch(c.row, c.lines), c.match) << c.name;
}

TEST(RankClassLookup, TextShowsTheMatchOnlyForACompleteRowAndAnExistingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u'/';
    EXPECT_EQ(rankClassLookupText("10", 2, folder), "RF-Reihe: 10\r\nSequenz: ");
    QFile file(folder + "GTX-FILTER.TXT");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(platform::toCp1252(QStringLiteral("1;Muster;Ä;1;0\r\n2;Anders;B;2\r\n")));
    file.close();
    EXPECT_EQ(rankClassLookupText("10", 2, folder), "RF-Reihe: 10\r\nSequenz: 1 Muster Ä 1 0");
    EXPECT_EQ(rankClassLookupText("10", 3, folder), "RF-Reihe: 10\r\nSequenz: ");
    EXPECT_EQ(rankClassLookupText("01", 2, folder), "RF-Reihe: 01\r\nSequenz: ");
}

} // namespace
