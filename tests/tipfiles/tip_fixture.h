#pragma once
// Tips made for the tests of the tip files: a plan of three-ways, two-ways and banks, some
// of its rows given a state code; the bytes of a file.
#include "filters/filter_fixture.h"
#include "tipplan/tip_state.h"
#include "platform/path_resolver.h"
#include "tipfiles/tipfiles_state.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace kvtest {

inline QStringList planOf(int games, int threeWays, int twoWays)
{
    QStringList tips;
    for (int g = 1; g <= games; ++g)
        tips << (g <= threeWays ? QStringLiteral("1X2") : g <= threeWays + twoWays ? QStringLiteral("1X") : QStringLiteral("1"));
    return tips;
}

// A tip of the plan with every k-th plan row given a code (0 = every row played).
inline void makeTip(int games, const QStringList& tips, int every, std::uint8_t code)
{
    freshState();
    betType(games, QStringLiteral("X"));
    plan(tips);
    if (every > 0)
        for (std::int64_t k = 1; k <= g_TIPP_nAnzKombiTippPlan; k += every)
            vvTipp.state(vvPosNr[k]) = code;
    computeStageCounters();
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    g_TIPP_dEinsatzJeTipp = 0.5;
    g_TIPP_sNotizen = QStringLiteral("Zeile eins\r\nZeile zwei");
}

inline std::vector<std::uint8_t> allCodes()
{
    std::vector<std::uint8_t> out;
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        out.push_back(vvTipp.state(r));
    return out;
}

inline QByteArray bytesOf(const QString& path)
{
    QFile f(platform::resolvePath(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kvtest
