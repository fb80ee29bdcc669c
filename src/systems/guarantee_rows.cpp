#include "systems/guarantee_rows.h"

#include "core/read_failure.h"
#include "core/bettype_values.h"
#include "core/message_box.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "tipfiles/rows_file.h"
#include "systems/system_structure.h"
#include "tipplan/system_file.h"

#include <QStringList>
#include <cstring>

namespace systems {
namespace {

// Sign value of the digit of a row number at a position: 0 -> 1, 1 -> draw 0, 2 -> 2.
constexpr int kSignOfDigit[3] = {1, 0, 2};

// States of the plan whose signs per position are allowed: `plan` inside, 255 outside.
void markPlan(int W, const bool (&allowed)[kMaxWays + 1][3], std::uint8_t plan, std::vector<std::uint8_t>& states,
              std::vector<std::int32_t>* planRows)
{
    const std::int64_t n = outcomeCount(W);
    states.assign(std::size_t(n + 1), 255);
    for (std::int64_t o = 0; o < n; ++o) {
        bool in = true;
        std::int64_t rest = o;
        for (int p = W; p >= 1 && in; --p, rest /= 3)
            in = allowed[p][rest % 3];
        if (in) {
            states[std::size_t(o + 1)] = plan;
            if (planRows)
                planRows->push_back(std::int32_t(o + 1));
        }
    }
}

// The plan rows of a tip in the order its rows file lists them: the games' signs in the order
// of their base tips, the last game changing fastest, as the tip window builds its plan.
void markTipPlan(int W, const QString (&tips)[kMaxWays + 1], std::uint8_t plan, std::vector<std::uint8_t>& states,
                 std::vector<std::int32_t>& planRows)
{
    states.assign(std::size_t(outcomeCount(W) + 1), 255);
    int digits[kMaxWays + 1][3] = {};
    int ways[kMaxWays + 1] = {};
    std::int64_t weight[kMaxWays + 1] = {};
    for (int g = W, w = 1; g >= 1; --g, w *= 3) {
        weight[g] = w;
        ways[g] = int(tips[g].size());
        for (int k = 0; k < ways[g]; ++k)
            digits[g][k] = tips[g][k] == u'1' ? 0 : tips[g][k] == u'0' ? 1 : 2;
    }
    int idx[kMaxWays + 1] = {};
    for (;;) {
        std::int64_t row = 1;
        for (int g = 1; g <= W; ++g)
            row += digits[g][idx[g]] * weight[g];
        states[std::size_t(row)] = plan;
        planRows.push_back(std::int32_t(row));
        int g = W;
        while (g >= 1 && idx[g] + 1 == ways[g])
            idx[g--] = 0;
        if (g < 1)
            break;
        ++idx[g];
    }
}

} // namespace

RowsLoad loadSystemRows(core::Progress& progress, const QString& sPfad, int ways, GuaranteeRows& out)
{
    out = GuaranteeRows();
    if (ways < 1 || ways > kMaxWays)
        return RowsLoad::Failed;
    // The sign structure of the system's settings; counted from the rows when missing.
    std::memset(g_SYSTEM_nStrukturAnzahl, 0, sizeof g_SYSTEM_nStrukturAnzahl);
    std::memset(g_SYSTEM_dStrukturProzent, 0, sizeof g_SYSTEM_dStrukturProzent);
    SYSTEM_Struktur_Einlesen(sPfad);
    const bool structureStored = g_SYSTEM_nStrukturAnzahl[0][0] + g_SYSTEM_nStrukturAnzahl[1][0] + g_SYSTEM_nStrukturAnzahl[2][0] > 0;
    if (!SYSTEM_Systemdatei_Einlesen(progress, sPfad))
        return RowsLoad::Failed;
    const std::int64_t n = outcomeCount(ways);
    for (int j = 1; j <= g_SYSTEM_nAnzReihen; ++j)
        if (g_SYSTEM_nReihenPosNr[std::size_t(j)] > n) {
            yvMsgBoxText(QStringLiteral("Ungültiges System"), vbCritical, QStringLiteral("Abbruch"), QString(), 0, 0,
                         QString(), -2, 5);
            return RowsLoad::Invalid;
        }
    out.ways = ways;
    out.rows.assign(g_SYSTEM_nReihenPosNr.begin() + 1, g_SYSTEM_nReihenPosNr.begin() + 1 + g_SYSTEM_nAnzReihen);
    if (!structureStored) {
        countStructure(g_SYSTEM_nReihenPosNr.data() + 1, g_SYSTEM_nAnzReihen, ways);
        out.structureCounted = true;
    }

    // Ways analysis: the marks that occur at each position make the derived plan.
    bool occurs[kMaxWays + 1][3] = {};
    for (std::int32_t r : out.rows) {
        std::int32_t rest = r - 1;
        for (int p = ways; p >= 1; --p, rest /= 3)
            occurs[p][rest % 3] = true;
    }
    for (int p = 1; p <= ways; ++p) {
        QString tip;
        for (int digit = 0; digit < 3; ++digit)
            if (occurs[p][digit])
                tip += kSignOfDigit[digit] == 0 ? g_WETTART_sTippzeichen[0] : QString::number(kSignOfDigit[digit]);
        out.baseTips[std::size_t(p)] = tip;
        if (tip.size() == 1)
            ++out.banks;
        else if (tip.size() == 2)
            ++out.twoWays;
        else if (tip.size() == 3)
            ++out.threeWays;
    }
    if (out.banks + out.twoWays + out.threeWays != ways)
        yvMsgBoxText(QStringList{QStringLiteral("Anzahl Bänke: %1").arg(out.banks),
                                 QStringLiteral("Anzahl Zweiwege: %1").arg(out.twoWays),
                                 QStringLiteral("Anzahl Dreiwege: %1").arg(out.threeWays),
                                 QStringLiteral("Anzahl Wege gesamt: %1").arg(ways)}
                         .join(QStringLiteral("\r\n")),
                     vbOKOnly, QStringLiteral("Anzahl der Wege weicht ab!"));
    markPlan(ways, occurs, 0, out.states, nullptr);
    return RowsLoad::Ok;
}

RowsLoad loadTipRows(const QString& sPfad, int ways, GuaranteeRows& out)
{
    out = GuaranteeRows();
    if (sPfad.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Der Systemname ist leer"));
        return RowsLoad::Failed;
    }
    if (!platform::fileExists(sPfad)) {
        yvMsgBoxText(QStringLiteral("Das System ") + platform::displayPath(sPfad) + QStringLiteral(" existiert nicht"));
        return RowsLoad::Failed;
    }
    const platform::FileRead bytes = platform::readFileAs(sPfad, platform::FileKind::Tip);
    tipfiles::ParsedRowsFile file;
    QString reason = QStringLiteral("Die Datei ") + core::readFailureCause(bytes);
    bool ok = bytes.ok()
        && tipfiles::parseTrailer(reinterpret_cast<const std::uint8_t*>(bytes.bytes.constData()), std::size_t(bytes.bytes.size()),
                                  file, reason);
    if (ok && (file.header.games != ways || ways < 1 || ways > kMaxWays)) {
        reason = QStringLiteral("Die Anzahl der Spiele passt nicht zur Garantieberechnung.");
        ok = false;
    }
    QString tips[kMaxWays + 1];
    std::int64_t plan = 1;
    for (int g = 1; ok && g <= ways; ++g) {
        tips[g] = tipfiles::planCodeBaseTip(file.planCode[g - 1]);
        plan *= tips[g].size();
    }
    if (ok && (plan == 0 || !tipfiles::checkData(file, plan, outcomeCount(ways), reason)))
        ok = false;
    if (!ok) {
        yvMsgBoxText(QStringLiteral("Der Tipp ") + platform::displayPath(sPfad) + QStringLiteral(" kann nicht gelesen werden:\r\n") + reason,
                     vbOKOnly, QStringLiteral("Fehler:"));
        return RowsLoad::Failed;
    }
    std::vector<std::int32_t> planRows(1, 0);
    markTipPlan(ways, tips, tipfiles::initialState(file, true), out.states, planRows);
    tipfiles::PlanRows rows{out.states.data(), 1, planRows.data(), std::int64_t(planRows.size()) - 1};
    tipfiles::applyData(file, rows, out.states.data(), 1);
    out.ways = ways;
    for (int g = 1; g <= ways; ++g)
        out.baseTips[std::size_t(g)] = tips[g];
    for (std::size_t o = 1; o < out.states.size(); ++o)
        if (out.states[o] == 0)
            out.rows.push_back(std::int32_t(o));
    return RowsLoad::Ok;
}

} // namespace systems
