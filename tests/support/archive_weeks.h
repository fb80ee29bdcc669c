#pragma once
// Generated weekly fixture lists of 13 games for archive runs (tests and benchmarks): pairings,
// results (mostly home wins, so that planned rows reach the prize ranks), prize data, the odds
// level and the six prediction tables.
#include "platform/codec.h"

#include <QByteArray>
#include <QString>
#include <random>

namespace kvtest {

// level < 0: the list has no "Quotenniveau".
inline QByteArray archiveWeekList(int year, int week, int level, std::mt19937& rnd)
{
    const auto games = [](auto value) {
        QString s;
        for (int g = 0; g <= 15; ++g)
            s += (g == 0 || g > 13 ? QString() : value(g)) + u';';
        return s;
    };
    QString t = QStringLiteral("[SPIEL-PLAN]\r\nVA Kennung=%1/%2\r\n").arg(week).arg(year);
    if (level >= 0)
        t += QStringLiteral("Quotenniveau=%1\r\n").arg(level);
    t += QStringLiteral("Heim=") + games([](int g) { return QStringLiteral("Heim %1").arg(g); }) + "\r\n";
    t += QStringLiteral("Gast=") + games([](int g) { return QStringLiteral("Gast %1").arg(g); }) + "\r\n";
    // Mostly home wins, so that the rows of the plan reach the prize ranks.
    t += QStringLiteral("Toto-Kennziffer=") + games([&](int) { return QString::number(rnd() % 5 < 3 ? 1 : rnd() % 3); }) + "\r\n";
    t += QStringLiteral("Anzahl Gewinner=;%1;%2;%3;%4;;;\r\n").arg(rnd() % 6).arg(20 + rnd() % 400).arg(400 + rnd() % 4000).arg(3000 + rnd() % 30000);
    t += QStringLiteral("Gewinnquoten=;%1,00;%2,50;%3,10;%4,20;;;\r\n").arg(5000 + rnd() % 90000).arg(100 + rnd() % 900).arg(10 + rnd() % 90).arg(1 + rnd() % 9);
    for (int type = 1; type <= 6; ++type) {
        int percent[16][3];
        for (auto& p : percent) {
            p[0] = 20 + int(rnd() % 30);
            p[1] = 20 + int(rnd() % 30);
            p[2] = 100 - p[0] - p[1];
        }
        for (int o = 0; o <= 2; ++o) {
            t += QStringLiteral("Prognose ProzentArt %1/%2=").arg(type).arg(o) + games([&](int g) { return QString::number(percent[g][o]); }) + "\r\n";
            t += QStringLiteral("Prognose QuotenArt %1/%2=").arg(type).arg(o) +
                 games([&](int) { return QStringLiteral("%1,%2").arg(1 + rnd() % 6).arg(rnd() % 100, 2, 10, QChar(u'0')); }) + "\r\n";
        }
    }
    return platform::toCp1252(t);
}

} // namespace kvtest
