#include "predictions/evaluation.h"
#include "predictions/ranking.h"
#include "predictions/week_derivation.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

using namespace predictions;

namespace {

// A list of 13 games whose every game has the percentages h/d/a and the odds qh/qd/qa of type 1.
QByteArray weekOf(int h, int d, int a, const QString& qh, const QString& qd, const QString& qa)
{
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
