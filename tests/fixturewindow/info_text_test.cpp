/*
 * Pins the exact wording of the notes on handicaps and missing odds. A list in which every game
 * has odds is the common start; the tests then set handicaps or put the home odds to "3,00", which
 * counts as not yet known. One composer reports handicaps and missing odds together, the other
 * prepares the handicap note alone for publishing, and their titles differ for the same number of
 * games. Both return title and text, and both stay empty when there is nothing to report.
 */
#include "fixturewindow/info_text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fixturewindow;

namespace {

// The composed texts mark a line break by two backslashes, which this escaped literal yields.
// infoTextForDisplay turns each pair into one newline, so two BR in a row show as an empty line.
const QString BR = QStringLiteral("\\\\");

// Every game with odds, teams "H<i>" and "G<i>".
std::array<InfoGame, 16> listWithOdds()
{
    // Slot 0 stays empty so that the game number is the index, and 16 slots hold games 1 to 15.
    std::array<InfoGame, 16> g;
    for (int i = 1; i <= 15; ++i)
        g[std::size_t(i)] = {QString(), QStringLiteral("H%1").arg(i), QStringLiteral("G%1").arg(i), QStringLiteral("2,10")};
    return g;
}

} // namespace

TEST(InfoText, OneHandicapGameWithOdds)
{
    auto g = listWithOdds();
    // One handicap with known odds gives the singular wording and the sentence that the handicap
    // is already counted in. The game number is padded to two places, hence the two blanks before
    // the 4.
    g[4].handicap = QStringLiteral("1:0");
    const InfoMessage m = composeInfoText(g, 13);
    EXPECT_EQ(m.title, QStringLiteral("HINWEIS: Ein Spiel mit Handicap-Vorgabe!"));
    EXPECT_EQ(m.text, QStringLiteral("Zu beachten ist, dass für das folgende Spiel ein Handicap") + BR + "vorgegeben ist:" + BR + BR +
                          "Spiel  4: H4 - G4  (Handicap 1:0)" + BR + BR +
                          "Bei den Prognosen für dieses Spiel wurde das Handicap" + BR + "(European Handicap lt. " +
                          kHandicapOddsSite + ") bereits eingerechnet.");
    EXPECT_EQ(infoTextForDisplay(QStringLiteral("a") + BR + BR + "b"), QStringLiteral("a\n\nb"));
}

TEST(InfoText, HandicapGamesWithoutOddsCountAmongTheMissingOdds)
{
    auto g = listWithOdds();
    g[2].handicap = QStringLiteral("0:1");
    // Without known odds there is nothing the handicap could be counted into, so the text ends
    // with the number of missing odds in place of that sentence.
    g[2].homeOdds = QStringLiteral("3,00");
    g[11].handicap = QStringLiteral("2:0");
    g[11].homeOdds = QStringLiteral("3,00");
    const InfoMessage m = composeInfoText(g, 13);
    EXPECT_EQ(m.title, QStringLiteral("HINWEIS: Zwei Spiele mit Handicap-Vorgabe!"));
    EXPECT_EQ(m.text, QStringLiteral("Zu beachten ist, dass für die folgenden Spiele Handicaps") + BR + "vorgegeben sind:" + BR +
                          BR + "Spiel  2: H2 - G2  (Handicap 0:1)" + BR + "Spiel 11: H11 - G11  (Handicap 2:0)" + BR + BR +
                          "Für 2 Spiele sind noch keine Buchmacherprognosen bekannt!");
}

TEST(InfoText, TitlesAndOddsSentences)
{
    // The title spells the number out up to three and uses digits from four on. All 13 of 13 games
    // without odds get the "keines" sentence, while 15 of 15 are reported as the number 13.
    const struct {
        int handicaps, withoutOdds, games;
        const char* title;
        const char* end;
    } cases[] = {
        {3, 0, 13, "HINWEIS: Drei Spiele mit Handicap-Vorgabe!", "bereits eingerechnet."},
        {4, 0, 13, "HINWEIS: 4 Spiele mit Handicap-Vorgaben!", "bereits eingerechnet."},
        {0, 2, 13, "Die Prognosen sind noch unvollständig!", "Für 2 Spiele sind noch keine Buchmacherprognosen bekannt!"},
        {0, 1, 13, "Die Prognosen sind noch unvollständig!", "Für ein Spiel ist noch keine Buchmacherprognose bekannt!"},
        {0, 13, 13, "Die Prognosen sind noch unvollständig!", "Für keines der Spiele sind bisher Buchmacherprognosen bekannt!"},
        // Only 13 games of a 15-game list are examined.
        {0, 15, 15, "Die Prognosen sind noch unvollständig!", "Für 13 Spiele sind noch keine Buchmacherprognosen bekannt!"},
    };
    for (const auto& c : cases) {
        // A fresh list for each row keeps the handicaps and odds of the row before out of the
        // counts.
        auto g = listWithOdds();
        for (int i = 1; i <= c.handicaps; ++i)
            g[std::size_t(i)].handicap = QStringLiteral("0:1");
        for (int i = 1; i <= c.withoutOdds; ++i)
            g[std::size_t(i)].homeOdds = QStringLiteral("3,00");
        const InfoMessage m = composeInfoText(g, c.games);
        EXPECT_EQ(m.title, QString::fromUtf8(c.title)) << c.handicaps << "/" << c.withoutOdds;
        EXPECT_TRUE(m.text.endsWith(QString::fromUtf8(c.end))) << m.text.toStdString();
    }
    EXPECT_TRUE(composeInfoText(listWithOdds(), 13).empty());
}

TEST(InfoText, HandicapTextPreparedForPublishing)
{
    const QString intro1 = QStringLiteral("Zu beachten ist, dass für das folgende Spiel ein Handicap") + BR + "vorgegeben ist:" + BR;
    const QString intro2 = QStringLiteral("Zu beachten ist, dass für die folgenden Spiele Handicaps") + BR + "vorgegeben sind:" + BR;
    // The leading BR adds to the one that ends the last game line and so makes the empty line
    // before this sentence. With odds still at 3,00 the sentence is left out and the text stops
    // after the game line's own BR.
    const QString counted1 = BR + QStringLiteral("Bei den Prognosen für dieses Spiel wurde das Handicap") + BR + "(European Handicap lt. " +
                             kHandicapOddsSite + ") bereits eingerechnet.";
    const QString counted2 = BR + QStringLiteral("Bei den Prognosen für diese Spiele wurden die Handicaps") + BR + "(European Handicap lt. " +
                             kHandicapOddsSite + ") bereits eingerechnet.";
    // Here two games give "2 Spiele mit Handicap-Vorgaben", where composeInfoText writes "Zwei
    // Spiele mit Handicap-Vorgabe"; a change to one title must not be carried over to the other.
    const struct {
        std::vector<int> games;  // games with a handicap
        bool defaultOdds;        // their odds are still 3,00
        int mainGames;
        QString title, text;
    } cases[] = {
        {{4}, false, 13, QStringLiteral("HINWEIS: Ein Spiel mit Handicap-Vorgabe!"),
         intro1 + BR + "Spiel  4: H4 - G4  (Handicap 1:0)" + BR + counted1},
        {{4}, true, 13, QStringLiteral("HINWEIS: Ein Spiel mit Handicap-Vorgabe!"), intro1 + BR + "Spiel  4: H4 - G4  (Handicap 1:0)" + BR},
        {{2, 11}, false, 13, QStringLiteral("HINWEIS: 2 Spiele mit Handicap-Vorgaben!"),
         intro2 + BR + "Spiel  2: H2 - G2  (Handicap 1:0)" + BR + "Spiel 11: H11 - G11  (Handicap 1:0)" + BR + counted2},
        // Only the main games count: the goal rows of a 15-game list carry no pairing.
        {{14}, false, 13, QString(), QString()},
        {{}, false, 13, QString(), QString()},
    };
    for (const auto& c : cases) {
        auto g = listWithOdds();
        for (int i : c.games) {
            g[std::size_t(i)].handicap = QStringLiteral("1:0");
            if (c.defaultOdds)
                g[std::size_t(i)].homeOdds = QStringLiteral("3,00");
        }
        const InfoMessage m = handicapInfoText(g, c.mainGames);
        EXPECT_EQ(m.title, c.title) << c.games.size();
        EXPECT_EQ(m.text, c.text) << m.text.toStdString();
    }
}
