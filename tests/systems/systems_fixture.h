#pragma once
// Shared set-up of the system tests: a program folder with the three system libraries,
// and system files built byte by byte.
#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/main_state.h"
#include "core/startup_tables.h"
#include "support/program_folder_fixture.h"
#include "tipfiles/rows_file.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_basis.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QList>
#include <QString>
#include <cstdint>
#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
#include "support/qstring_printer.h"
QT_END_NAMESPACE

namespace systemstest {

// The text of a PDF file as pdftotext lays it out, pages separated by form feeds.
inline QString pdfText(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(-1))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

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

// A tip of three games whose base tips "21", "201" and "01" list its plan rows out of the
// order of their row numbers, as the tip window builds them; plan positions 1, 2, 5 and 12
// cut by the rank reduction (still outcomes of the guarantee), the other eight played. Its
// rows file is written in the storage kind (the bet type becomes three games); returns the
// played row numbers, ascending.
inline std::vector<std::int32_t> writeOutOfOrderTip(const QString& path, int kind)
{
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = g_WETTART_iAnzHauptspiele = 3;
    g_WETTART_nAnzVollTipps = 27;
    g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    if (!TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(3))
        return {};
    const char* tips[4] = {"", "21", "201", "01"};
    for (int g = 1; g <= 3; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QString::fromLatin1(tips[g]);
        g_TIPP_iWegeJeSpiel[g] = int(qstrlen(tips[g]));
    }
    for (int r = 1; r <= 27; ++r)
        vvTipp(r, 0) = 255;
    VollVariationTippPlan(3, 0);
    tipfiles::PlanRows plan = tipfiles::currentPlanRows();
    for (int k : {1, 2, 5, 12})
        plan.at(k) = 240;
    std::vector<std::int32_t> played;
    for (int r = 1; r <= 27; ++r)
        if (vvTipp(r, 0) == 0)
            played.push_back(r);
    const QString code = TIPPDATEI_FUNC_sTippPlanCode(3);
    char planCode[15];
    for (int i = 0; i < 15; ++i)
        planCode[i] = char(code.at(i).unicode());
    tipfiles::Header h;
    h.games = 3;
    h.twoWays = 2;
    h.threeWays = 1;
    std::vector<std::uint8_t> bytes;
    tipfiles::encodeRowsFile(plan, kind, planCode, h, bytes);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return played;
}

// The standard system S3-02-01 (four rows over two two-ways and a three-way) with its settings
// in the program folder's library, before the program starts.
inline void writeSmallStandardSystem(kvtest::TempProgramFolder& folder)
{
    folder.writeFile("StandardSysteme/S3-02-01.SYSTEM", systemBytes({1, 5, 9, 14}, 2, 1));
    folder.writeFile("StandardSysteme/S3-02-01.INI",
                     "[ALLGEMEIN]\r\nSystem/Tipp=System\r\n[ECKDATEN]\r\nAnzahl Zweiwege=2\r\nAnzahl Dreiwege=1\r\nTippreihen Rest=4\r\n");
}

// Once the program has started: its libraries in the folder, S3-02-01 the open tip's system.
inline void chooseSmallStandardSystem(const kvtest::TempProgramFolder& folder)
{
    g_SYSTEM_sStandardOrdner = folder.path() + QStringLiteral("/StandardSysteme/");
    g_SYSTEM_sProfiOrdner = folder.path() + QStringLiteral("/ProfiSysteme/");
    g_TIPP_sTippOderSystem = QStringLiteral("System");
    g_TIPP_sUrsprung = QStringLiteral("S3-02-01.SYSTEM");
}

} // namespace systemstest
