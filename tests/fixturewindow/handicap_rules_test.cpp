/*
 * Runs the handicap rules as plain functions, without a window. Table rows pass a typed cell
 * through normalising, then judging and deriving the sign, so one row covers the whole path.
 * Further tables pin when a sign contradicts a handicap and what becomes of a typed character. The
 * last test steps from game to game past cancelled ones, where 0 means that no game is left in
 * that direction.
 */
#include "fixturewindow/handicap_rules.h"

#include <gtest/gtest.h>

using namespace fixturewindow;

TEST(HandicapRules, CellTextVerdictAndSign)
{
    const struct {
        const char* cell;
        const char* handicap;
        HandicapVerdict verdict;
        const char* sign; // with the draw symbol "X"
    } cases[] = {
        {"1: ", "1:0", HandicapVerdict::Valid, "1"},
        {" :2", "0:2", HandicapVerdict::Valid, "2"},
        {"1:1", "1:1", HandicapVerdict::Invalid, "X"},
        {"0:0", "0:0", HandicapVerdict::Empty, "X"},
        {" : ", "", HandicapVerdict::NoHandicap, ""},
        {"", "", HandicapVerdict::NoHandicap, ""},
        // a part no whole number holds counts as no goals, as a part that is no number
        {"1e30:0", "1e30:0", HandicapVerdict::Empty, "X"},
        {"x:2", "x:2", HandicapVerdict::Valid, "2"},
        {"3e9:2", "3e9:2", HandicapVerdict::Valid, "2"},
    };
    for (const auto& c : cases) {
        // Both later calls get the normalised text, not the typed cell: "1: " first becomes "1:0",
        // which is then valid with the sign 1.
        const QString h = normaliseHandicapCell(QString::fromUtf8(c.cell));
        EXPECT_EQ(h, QString::fromUtf8(c.handicap)) << c.cell;
        EXPECT_EQ(judgeHandicap(h), c.verdict) << c.cell;
        EXPECT_EQ(signOfHandicap(h, QStringLiteral("X")), QString::fromUtf8(c.sign)) << c.cell;
    }
}

TEST(HandicapRules, ASignContradictingTheHandicap)
{
    const struct {
        const char* sign;
        const char* handicap;
        bool contradicts;
    } cases[] = {
        {"1", "1:0", false}, {"X", "1:0", true}, {"2", "1:0", true}, {"2", "0:2", false},
        {"1", "0:2", true},  {"", "1:0", false}, {"1", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(signContradictsHandicap(QString::fromUtf8(c.sign), QString::fromUtf8(c.handicap), QStringLiteral("X")),
                  c.contradicts)
            << c.sign << " " << c.handicap;
}

TEST(HandicapRules, TypedCharacters)
{
    // In column 2 a key for the draw turns into the draw symbol in use: x gives 0 where that
    // symbol is 0, and 0 gives X where it is X.
    const struct {
        int column;
        char16_t typed;
        const char* draw;
        char16_t taken; // 0: swallowed
    } cases[] = {
        {1, u'3', "0", u'3'}, {1, u':', "0", u':'}, {1, u'a', "0", 0},    {2, u'x', "0", u'0'}, {2, u'0', "X", u'X'},
        {2, u'n', "N", u'N'}, {2, u'1', "X", u'1'}, {2, u'3', "X", 0},    {2, u'\r', "X", u'\r'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterHandicapKey(c.column, QChar(c.typed), QString::fromUtf8(c.draw)), QChar(c.taken))
            << c.column << " " << char(c.typed);
}

TEST(HandicapRules, MovementSkipsCancelledGames)
{
    const auto cancelled = [](int g) { return g == 2 || g == 13; };
    // Game 2 is cancelled, so 1 leads to 3; after 12 only the cancelled 13 remains, hence 0.
    EXPECT_EQ(nextHandicapGame(1, 13, cancelled), 3);
    EXPECT_EQ(nextHandicapGame(12, 13, cancelled), 0);
    EXPECT_EQ(previousHandicapGame(3, cancelled), 1);
    EXPECT_EQ(previousHandicapGame(1, cancelled), 0);
    EXPECT_EQ(nextHandicapGame(1, 13, [](int) { return false; }), 2);
}
