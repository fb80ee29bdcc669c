/*
 * Turns one row of the system list into its betting rows and structure, its texts, the selection
 * answer or the guarantee request, and deletes its files. A betting row is kept as one number
 * whose base 3 digits are the signs, so loadSystemRows() stores numbers and rowSigns() decodes
 * them when they are shown. Most results go into globals, so loading another system replaces the
 * previous one.
 */
#include "systems/system_overview.h"

#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "platform/path_resolver.h"
#include "systems/system_save.h"
#include "systems/system_structure.h"
#include "systems/systems_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/system_file.h"

namespace systems {

namespace {

QString signSymbol(int digit)
{
    // Digit 0 "1", 1 the draw, 2 "2".
    static const int entry[3] = {1, 0, 2};
    // The sign table holds the draw at index 0, so the digits 0, 1, 2 read its entries 1, 0, 2.
    const QString& s = g_WETTART_sTippzeichen[std::size_t(entry[digit])];
    if (!s.isEmpty())
        return s;
    static const char* fallback[3] = {"1", "0", "2"};
    return QString::fromLatin1(fallback[digit]);
}

} // namespace

bool calledFromTip(const QString& sFormNameBefore)
{
    return sFormNameBefore != QLatin1String("frm3Main");
}

QString fullSystemBaseFile(int W)
{
    return platform::kProgramFolderPlaceholder + QStringLiteral("\\BASEN\\VOLL") + signSymbol(0) + signSymbol(1)
        + signSymbol(2) + QLatin1Char('-') + core::Format(W, u"00") + QStringLiteral(".TXT");
}

QString rowSigns(std::int32_t nPosNr, int W)
{
    QString s(W, QLatin1Char(' '));
    // Row numbers start at 1, the code at 0, and the last way is the lowest base 3 digit. Row 6
    // with W = 3 has code 5 = 012, which gives "102" with the fallback signs.
    std::int32_t code = nPosNr - 1;
    for (int j = W - 1; j >= 0; --j, code /= 3)
        s[j] = signSymbol(code % 3).at(0);
    return s;
}

bool loadSystemRows(const SystemListRow& row)
{
    // Index 0 is a placeholder, so row r sits at index r and the count is the size minus 1.
    g_SYSTEM_nReihenPosNr.assign(1, 0);
    g_SYSTEM_nAnzReihen = 0;
    const int W = row.twoWays + row.threeWays;
    // Rows and structure are kept for at most 15 games: a system of more ways (a full system
    // the list offers up to its bounds) has no rows to show, and its count would not fit.
    if (W > 15)
        return false;
    if (row.kind == kFull) {
        // The rows whose two-way positions hold no "2"; counts straight from the ways.
        const std::int32_t last = tipplan::fullCombinationRows(W);
        for (std::int32_t r = 1; r <= last; ++r) {
            std::int32_t code = r - 1;
            bool ok = true;
            // The two-ways take the first positions. With 1 two-way and 1 three-way, 9 codes are
            // tested and those with first digit 0 or 1 stay: 6 rows = 2 * 3.
            for (int j = W; j >= 1; --j, code /= 3)
                ok = ok && (j > row.twoWays || code % 3 != 2);
            if (ok)
                g_SYSTEM_nReihenPosNr.push_back(r);
        }
        g_SYSTEM_nAnzReihen = int(g_SYSTEM_nReihenPosNr.size()) - 1;
        const int* rows = g_SYSTEM_nReihenPosNr.data() + 1;
        countStructure(rows, g_SYSTEM_nAnzReihen, W);
        completeStructure(W);
        return true;
    }
    const QString path = row.path();
    SYSTEM_Struktur_Einlesen(path);
    if (!SYSTEM_Systemdatei_Einlesen(core::noProgress(), path))
        return false;
    // Position 0 holds the overall count per sign; three zeros mean there is no stored structure,
    // so it is counted from the rows just read.
    const bool stored = g_SYSTEM_nStrukturAnzahl[0][0] + g_SYSTEM_nStrukturAnzahl[1][0] + g_SYSTEM_nStrukturAnzahl[2][0] > 0;
    if (!stored)
        countStructure(g_SYSTEM_nReihenPosNr.data() + 1, g_SYSTEM_nAnzReihen, W);
    SYSTEM_Struktur_Errechnen(path, W);
    return true;
}

QString systemText(const SystemListRow& row)
{
    return ANZEIGE_FUNC_sSystemText(row.twoWays, row.threeWays, row.rows, core::CLngOrZero(core::Fix(core::Val(row.texts[0]))), false);
}

bool differsFromPlan(const SystemListRow& row)
{
    // A plan without ways differs from nothing.
    return g_TIPP_iAnzZweiwege + g_TIPP_iAnzDreiwege > 0
        && (row.twoWays != g_TIPP_iAnzZweiwege || row.threeWays != g_TIPP_iAnzDreiwege);
}

void writeSelectionAnswer(const SystemListRow& row)
{
    g_SYSTEM_iAuswahlZW = row.twoWays;
    g_SYSTEM_iAuswahlDW = row.threeWays;
    g_SYSTEM_nAnzReihen = row.rows;
    g_SYSTEM_iAuswahlBasisSystemKZ = row.kind;
    g_SYSTEM_iAuswahlGarantieRangKZ = row.rank;
    g_SYSTEM_sAuswahlPfad = row.path();
    // The 0 for the other kinds clears the count of an own system chosen earlier.
    g_SYSTEM_nSysInfoTab(0, 0, 9) = row.kind == kOwn ? row.rows : 0;
}

void fillGuaranteeRequest(const SystemListRow& row)
{
    g_GARANTIE_nAnzZW = row.twoWays;
    g_GARANTIE_nAnzDW = row.threeWays;
    g_GARANTIE_nAnzWege = row.twoWays + row.threeWays;
    g_GARANTIE_nAnzTipps = row.rows;
    g_GARANTIE_iBasisSystemKZ = row.kind;
    g_GARANTIE_sPfad = row.path();
}

void deleteSystemFiles(const SystemListRow& row)
{
    if (row.kind == kFull)
        return;
    const QString path = row.path();
    for (const char* ext : {".SYSTEM", ".INI", ".GAR", ".TXT", ".PDF"})
        platform::removeFile(siblingPath(path, QString::fromLatin1(ext)));
}

} // namespace systems
