#pragma once
// Shared set-up of the system tests: a program folder with the three system libraries,
// and system files built byte by byte.
#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/main_state.h"
#include "core/startup_tables.h"
#include "support/program_folder_fixture.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <cstdint>
#include <ostream>

QT_BEGIN_NAMESPACE
#include "support/qstring_printer.h"
QT_END_NAMESPACE

namespace systemstest {

// Folders as the program names them ("\" separators, trailing "\").
inline void useLibraries(const kvtest::TempProgramFolder& folder)
{
    const QString base = folder.path() + QLatin1Char('\\');
    g_SYSTEM_sStandardOrdner = base + QStringLiteral("StandardSysteme\\");
    g_SYSTEM_sProfiOrdner = base + QStringLiteral("ProfiSysteme\\");
    g_SYSTEM_sEigenOrdner = base + QStringLiteral("EigenSysteme\\");
    g_WETTART_sUserIni = base + QStringLiteral("INI\\USER-DE13.INI");
    g_MAIN_sProgrammIni = base + QStringLiteral("INI\\KelvoraIII.INI");
    g_WETTART_sTippzeichen[0] = QStringLiteral("0");
    for (const char* sub : {"INI", "StandardSysteme", "ProfiSysteme", "EigenSysteme"})
        QDir().mkpath(folder.path() + QLatin1Char('/') + QString::fromLatin1(sub));
}

// A system file: rows (state 0), author record, plan code, ways record.
inline QByteArray systemBytes(const QList<int>& rows, int zw, int dw, int author = 0)
{
    QByteArray out;
    auto record = [&](unsigned char a, std::int32_t nr) {
        const auto v = std::uint32_t(nr);
        const char r[5] = {char(a), char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24)};
        out.append(r, 5);
    };
    for (int r : rows)
        record(0, r);
    record(std::uint8_t(author), 0);
    out.append(QByteArray(15, ' '));
    const char ways[5] = {char(zw + dw), 4, 0, char(zw), char(dw)};
    out.append(ways, 5);
    return out;
}

} // namespace systemstest
