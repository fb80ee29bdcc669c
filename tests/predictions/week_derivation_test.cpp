/*
 * Checks how deriveArchivedWeek turns the bytes of a stored game list into a week with fair odds,
 * ranks and hit data. One test feeds it two hand-built lists and compares the fair odds of three
 * options with expected values. The other feeds it random lists and compares each week with the
 * one from deriveArchivedWeekFromEveryKey, so a key that matters but is not read can show up as a
 * difference.
 */
#include "predictions/evaluation.h"
#include "predictions/ranking.h"
#include "predictions/week_derivation.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

using namespace predictions;

namespace {

// A list of 13 games whose every game has the percentages h/d/a and the odds qh/qd/qa of type 1.
QByteArray weekOf(int h, int d, int a, const QString& qh, const QString& qd, const QString& qa)
{
    // Values sit between semicolons at the index of their game. The leading semicolon leaves index
    // 0 empty, and the closing ";;" gives empty entries for games 14 and 15: 50 becomes ";50;50;"
    // and so on up to game 13, then ";;".
    const auto games = [](const QString& v) {
        QString s = QStringLiteral(";");
        for (int g = 1; g <= 13; ++g)
            s += v + u';';
        return s + QStringLiteral(";;");
    };
    QString t = QStringLiteral("[SPIEL-PLAN]\r\nVA Kennung=01/2020\r\n");
    t += QStringLiteral("Prognose ProzentArt 1/1=") + games(QString::number(h)) + QStringLiteral("\r\n");
    t += QStringLiteral("Prognose ProzentArt 1/0=") + games(QString::number(d)) + QStringLiteral("\r\n");
    t += QStringLiteral("Prognose ProzentArt 1/2=") + games(QString::number(a)) + QStringLiteral("\r\n");
    t += QStringLiteral("Prognose QuotenArt 1/1=") + games(qh) + QStringLiteral("\r\n");
    t += QStringLiteral("Prognose QuotenArt 1/0=") + games(qd) + QStringLiteral("\r\n");
    t += QStringLiteral("Prognose QuotenArt 1/2=") + games(qa) + QStringLiteral("\r\n");
    return t.toLatin1();
}

} // namespace

// Each week carries the fair odds of the option's table computed from its own predictions,
// not from the list in memory: two weeks of different predictions get different tables.
TEST(WeekDerivation, FairOddsOfTheOptionsTableComeFromTheWeeksOwnPredictions)
{
    const QByteArray weeks[2] = {weekOf(50, 30, 20, QStringLiteral("1,80"), QStringLiteral("3,40"), QStringLiteral("4,50")),
                                 weekOf(40, 30, 30, QStringLiteral("2,50"), QStringLiteral("3,10"), QStringLiteral("2,90"))};
    // The fair odds each week's values give (home, draw, away), per option.
    struct Case {
        int option;
        double expected[2][3];
    };
    // The percentages row is empty because the loop below fills it through cases[0], so
    // ShowPercentages has to stay first. With ShowOdds the fair odds are the week's own odds, and
    // with ShowNoPrognosis the three outcomes are equal, 3 each.
    Case cases[] = {{ShowPercentages, {}}, {ShowOdds, {{1.80, 3.40, 4.50}, {2.50, 3.10, 2.90}}}, {ShowNoPrognosis, {{3, 3, 3}, {3, 3, 3}}}};
    const QString percent[2][3] = {{QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("20")},
                                   {QStringLiteral("40"), QStringLiteral("30"), QStringLiteral("30")}};
    for (int i = 0; i < 2; ++i) {
        double* q = cases[0].expected[i];
        ASSERT_EQ(fairOddsFromPercentages(percent[i][0], percent[i][1], percent[i][2], q[0], q[1], q[2], false), FairOddsResult::Done);
    }
    WeekOptions o;
    o.shape.games = o.shape.mainGames = 13;
    o.shape.draw = QStringLiteral("0");
    for (const Case& c : cases) {
        o.option = c.option;
        for (int i = 0; i < 2; ++i) {
            const auto w = deriveArchivedWeek(weeks[i], o);
            ASSERT_TRUE(w);
            for (int g : {1, 13}) {
                // The week's arrays are indexed by sign, the expected values by home, draw and
                // away: home is sign 1, draw 0, away 2.
                const int sign[3] = {1, 0, 2};
                for (int k = 0; k < 3; ++k) {
                    EXPECT_DOUBLE_EQ(w->fairOdds[g][sign[k]], c.expected[i][k]) << "option " << c.option << " week " << i << " game " << g;
                    EXPECT_DOUBLE_EQ(w->fairInverse[g][sign[k]], 1 / c.expected[i][k]);
                }
            }
            // Games the bet type does not have keep no values.
            EXPECT_EQ(w->fairOdds[14][1], 0.0);
        }
    }
}

namespace {

// A list with every prediction key filled at random, some left out, and values the tables
// handle apart: percentages of 0, ties, equal odds of 3,00, stored orders and ranks that do
// not fit the values, tendencies of any digits.
QByteArray randomWeek(std::mt19937& rnd)
{
    const auto pick = [&](int n) { return int(rnd() % unsigned(n)); };
    const auto games = [&](const std::function<QString()>& value) {
        QString s = QStringLiteral(";");
        // An empty value, drawn one time in 20, still gets its semicolon, so the games after it
        // keep their index.
        for (int g = 1; g <= 15; ++g)
            s += (pick(20) == 0 ? QString() : value()) + u';';
        return s;
    };
    // One line in eight is dropped whole. The value is an argument and has been drawn by then, so
    // a dropped line uses up its random numbers as well.
    const auto line = [&](const QString& key, const QString& value) { return pick(8) == 0 ? QString() : key + u'=' + value + QStringLiteral("\r\n"); };
    const QString signs[3] = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2")};
    QString t = QStringLiteral("[SPIEL-PLAN]\r\nVA Kennung=%1/2020\r\n").arg(1 + pick(52));
    // Results write a draw as 0, whereas the comparison below runs with X as the draw symbol, so
    // both spellings meet.
    t += line(QStringLiteral("Toto-Kennziffer"), games([&] { return signs[pick(3)]; }));
    t += line(QStringLiteral("Amtliche Tendenzen"), games([&] { return QStringLiteral("%1-%2-%3").arg(pick(10)).arg(pick(10)).arg(pick(10)); }));
    for (int type = 1; type <= 6; ++type) {
        for (int o = 0; o <= 2; ++o) {
            // One draw in four gives 33, which makes ties frequent; the others run from 0 to 59.
            // The three outcomes are drawn separately and need not add up to 100.
            t += line(QStringLiteral("Prognose ProzentArt %1/%2").arg(type).arg(o), games([&] { return QString::number(pick(4) == 0 ? 33 : pick(60)); }));
            // The decimals are not padded: 2 and 5 give "2,5", not "2,05".
            t += line(QStringLiteral("Prognose QuotenArt %1/%2").arg(type).arg(o),
                      games([&] { return pick(4) == 0 ? QStringLiteral("3,00") : QStringLiteral("%1,%2").arg(1 + pick(8)).arg(pick(100)); }));
        }
        t += line(QStringLiteral("Prozentsatz Faire Quote %1").arg(type), games([&] { return QString::number(pick(100)); }));
        for (const char* key : {"Prognose Kracher ProzentArt ", "Prognose Bombe ProzentArt "})
            t += line(QString::fromLatin1(key) + QString::number(type), QStringLiteral("%1;%2;%3").arg(pick(40)).arg(pick(40)).arg(pick(40)));
        for (const char* key : {"Prognose Kracher QuotenArt ", "Prognose Bombe QuotenArt "})
            t += line(QString::fromLatin1(key) + QString::number(type), QStringLiteral("%1,5;%2,0;%3,25").arg(pick(12)).arg(pick(12)).arg(pick(12)));
    }
    for (int u = 0; u <= 13; ++u) {
        // The three signs are drawn separately, so an order may name one sign twice, such as
        // 1-1-0, and leave another out.
        t += line(QStringLiteral("Prognose-Ergebnis Grundtipp %1").arg(u), games([&] { return signs[pick(3)] + u'-' + signs[pick(3)] + u'-' + signs[pick(3)]; }));
        t += line(QStringLiteral("Prognose-Ergebnis Kracher %1").arg(u), games([&] { return signs[pick(3)]; }));
        t += line(QStringLiteral("Prognose-Ergebnis Bombe %1").arg(u), games([&] { return signs[pick(3)]; }));
        // This key has no blank before the number, unlike the three above. Ranks run from 0 to 15
        // and may repeat.
        t += line(QStringLiteral("Prognose-Ergebnis Rangfolge%1").arg(u), games([&] { return QString::number(pick(16)); }));
    }
    return t.toLatin1();
}

// Index 0 and the games the bet type lacks are compared too, so unused entries have to agree as
// well. Fair odds and inverses are compared exactly, without a tolerance, because the two ways of
// reading must lead to identical values.
void expectSameWeek(const ArchivedWeek& a, const ArchivedWeek& b, const std::string& where)
{
    for (int g = 0; g <= 15; ++g) {
        const fixtures::RankedGame &x = a.games[std::size_t(g)], &y = b.games[std::size_t(g)];
        EXPECT_EQ(x.rank, y.rank) << where << " game " << g;
        EXPECT_EQ(x.likelySign, y.likelySign) << where << " game " << g;
        EXPECT_EQ(x.hitClass, y.hitClass) << where << " game " << g;
        EXPECT_EQ(x.result, y.result) << where << " game " << g;
        EXPECT_EQ(x.percent, y.percent) << where << " game " << g;
        for (int o = 0; o < 3; ++o) {
            EXPECT_EQ(a.fairOdds[g][o], b.fairOdds[g][o]) << where << " game " << g;
            EXPECT_EQ(a.fairInverse[g][o], b.fairInverse[g][o]) << where << " game " << g;
        }
    }
    EXPECT_EQ(a.eventKey, b.eventKey) << where;
    EXPECT_EQ(a.oddsComplete1, b.oddsComplete1) << where;
    EXPECT_EQ(a.levels, b.levels) << where;
}

} // namespace

// The derivation reads only the keys of the option's table; the week it gives equals the one
// derived with every prediction key of the list read, in every option and shown type.
TEST(WeekDerivation, OnlyTheOptionsKeysGiveTheWeekOfAllKeys)
{
    // The fixed seed brings a failing list up again on the next run.
    std::mt19937 rnd(7);
    WeekOptions o;
    o.shape.games = 13;
    o.shape.mainGames = 11;
    o.shape.draw = QStringLiteral("X");
    for (int list = 0; list < 60; ++list) {
        const QByteArray bytes = randomWeek(rnd);
        for (int option = 0; option <= 3; ++option)
            for (int type = 1; type <= 6; ++type) {
                o.option = option;
                o.shownType = type;
                // Within one list the tie rule alternates from type to type, and rounding is on
                // for every third list: list 0 with type 1 runs without the rule but with
                // rounding. Over the 60 lists each type meets all four combinations.
                o.shape.tieRule = (list + type) % 2 == 0;
                o.shape.wqRounding = list % 3 == 0;
                const auto reference = deriveArchivedWeekFromEveryKey(bytes, o);
                const auto derived = deriveArchivedWeek(bytes, o);
                ASSERT_TRUE(reference && derived);
                expectSameWeek(*derived, *reference, "list " + std::to_string(list) + " option " + std::to_string(option) + " type " +
                                                         std::to_string(type));
            }
    }
}
