/*
 * Turns a guarantee request into the data and texts a table window shows. A SheetRequest comes
 * from the open tip, the global request or a chosen file; loadSheetView() makes a SheetView of it,
 * calculated for a full system (kind 1) and read from the guarantee file otherwise, and further
 * functions derive the captions, the footer and the summary options. guaranteeState carries a
 * handed-over request from one window to the next, and per-rank texts pass through
 * g_GARANTIE_sProRang.
 */
#include "systems/guarantee_sheet.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "systems/guarantee_state.h"
#include "core/main_state.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"

#include <algorithm>
#include <optional>

namespace systems {

namespace {

QString sheetSign(int v)
{
    const QString& s = g_WETTART_sTippzeichen[std::size_t(v)];
    return s.isEmpty() ? QString::number(v) : s;
}

// The sign of a view 3, 4, 5: 1, draw, 2.
int sheetViewSign(int view) { return view == 3 ? 1 : view == 4 ? 0 : 2; }

QString sheetFolderKey(QString folder)
{
    // Slashes, the closing slash and the case are made equal, so C:\Systeme and c:/systeme/ both
    // give the key C:/SYSTEME/.
    folder.replace(u'\\', u'/');
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder.toUpper();
}

} // namespace

SheetRequest openTipSheetRequest()
{
    SheetRequest r;
    r.kind = 0;
    r.twoWays = g_TIPP_iAnzZweiwege;
    r.threeWays = g_TIPP_iAnzDreiwege;
    r.ways = g_TIPP_iAnzWege;
    if (!g_TIPP_sAktTippMitPfad.startsWith(u'*')) // "*NEU*": not saved yet
        r.path = g_TIPP_sAktTippMitPfad;
    return r;
}

// The hand-over lasts as long as this object: it must live while the table window opens, and its
// end lets the next opening fall back to the open tip. There is one slot, so a second object
// replaces the request of the first, and whichever ends first empties it.
SheetRequestHandOver::SheetRequestHandOver(const SheetRequest& request) { guaranteeState.sheetHandOver = request; }

SheetRequestHandOver::~SheetRequestHandOver() { guaranteeState.sheetHandOver.reset(); }

SheetRequest sheetRequestOnOpening() { return guaranteeState.sheetHandOver ? *guaranteeState.sheetHandOver : openTipSheetRequest(); }

SheetRequest currentSheetRequest()
{
    SheetRequest r;
    r.kind = std::clamp(g_GARANTIE_iBasisSystemKZ, 0, 4);
    r.twoWays = g_GARANTIE_nAnzZW;
    r.threeWays = g_GARANTIE_nAnzDW;
    r.ways = g_GARANTIE_nAnzWege;
    // A full system has no file, so a path left over in the globals is dropped.
    r.path = r.kind == 1 ? QString() : g_GARANTIE_sPfad;
    return r;
}

SheetRequest sheetRequestForFile(const QString& path)
{
    SheetRequest r;
    const QString folder = sheetFolderKey(YV_FUNC_sOrdner(path));
    // The whole folder is compared, not its beginning, so a file in a subfolder of either library
    // gets kind 4.
    r.kind = folder == sheetFolderKey(g_SYSTEM_sStandardOrdner) ? 2 : folder == sheetFolderKey(g_SYSTEM_sProfiOrdner) ? 3 : 4;
    const QString ini = INI_FUNC_sIniDatei(path);
    r.twoWays = INI_FUNC_iGetInteger(QStringLiteral("ECKDATEN"), QStringLiteral("Anzahl Zweiwege"), 0, ini);
    r.threeWays = INI_FUNC_iGetInteger(QStringLiteral("ECKDATEN"), QStringLiteral("Anzahl Dreiwege"), 0, ini);
    r.ways = r.twoWays + r.threeWays;
    r.path = path;
    return r;
}

void readRequestTexts(int kind, const QString& path)
{
    if (kind == 0) { // a tip's texts pass through the open tip's, which are given back
        const auto current = g_TIPP_sGarantieProRang;
        TIPPINI_Garantie_Einlesen(path);
        GARANTIE_Tippgarantie_Übertragen(true);
        g_TIPP_sGarantieProRang = current;
    } else {
        GARANTIE_Garantie_Daten_Einlesen(path);
    }
}

SheetView loadSheetView(const SheetRequest& request, int view)
{
    SheetView v;
    if (request.kind == 1) {
        // A full system reaches every rank up to W + 1 (all ways wrong) in every outcome.
        v.found = true;
        v.hasCases[1] = true;
        // 2 two-ways and 3 three-ways give 4 * 27 = 108 rows.
        v.rows = int((std::int64_t(1) << request.twoWays) * outcomeCount(request.threeWays));
        v.rankTexts[0] = QStringLiteral("1. Rang");
        // With 5 ways ranks 1 to 6 read as full and rank 7 gets the dash.
        for (int r = 1; r <= kMaxRanks; ++r)
            v.rankTexts[std::size_t(r)] = r <= request.ways + 1 ? kHundred : QStringLiteral("-");
        if (view == 1)
            v.table = fullSystemTable(request.twoWays, request.threeWays);
        return v;
    }
    v.rows = INI_FUNC_nGetLong(QStringLiteral("ECKDATEN"), QStringLiteral("Tippreihen Rest"), 0,
                               INI_FUNC_sIniDatei(request.path));
    GuaranteeFile file;
    // Without a readable guarantee file the view goes back with found false but its row count set,
    // so the caption can still name the size of the system.
    if (request.path.isEmpty()
        || readGuaranteeFile(guaranteeFilePath(request.path), file) != GuaranteeFileRead::Ok)
        return v;
    v.found = true;
    readRequestTexts(request.kind, request.path);
    v.rankTexts = g_GARANTIE_sProRang;
    for (int i = 1; i <= kViews; ++i)
        v.hasCases[std::size_t(i)] = !file.views[std::size_t(i)].empty();
    // The table holds the one view asked for, with a number outside the range brought to the
    // nearest view, while hasCases above covers all views of the file.
    v.table = viewTable(file, std::clamp(view, 1, kViews));
    return v;
}

QString sheetClassCaption(int view)
{
    if (view <= 1)
        return QStringLiteral("POS");
    if (view == 2)
        return QStringLiteral("GTF");
    return QStringLiteral("[-") + sheetSign(sheetViewSign(view)) + QStringLiteral("-]");
}

QString sheetViewTitle(int view)
{
    if (view <= 1)
        return QStringLiteral("- Sortierung: Normal");
    if (view == 2)
        return QStringLiteral("- Sortierung: GT-Fehler");
    return QStringLiteral("- Sortierung: TKZ -") + sheetSign(sheetViewSign(view)) + u'-';
}

QString sheetSystemName(const SheetRequest& request)
{
    if (request.kind == 0)
        return YV_FUNC_sDateiname(request.path).replace(QStringLiteral(".TIPP"), QString());
    if (request.kind != 1)
        return YV_FUNC_sDateiname(request.path).replace(QStringLiteral(".SYSTEM"), QString());
    const int zw = request.twoWays, dw = request.threeWays;
    if (zw == 0)
        return QString::number(dw) + (dw == 1 ? QStringLiteral(" Dreiweg") : QStringLiteral(" Dreiwege"));
    if (dw == 0)
        return QString::number(zw) + (zw == 1 ? QStringLiteral(" Zweiweg") : QStringLiteral(" Zweiwege"));
    return QStringLiteral("%1 ZW und %2 DW").arg(zw).arg(dw);
}

QString sheetCaption(const SheetRequest& request, int rows, int view)
{
    return QStringLiteral("Garantie ") + g_SYSTEM_sTippArt[std::size_t(std::clamp(request.kind, 0, 5))] + u' '
        + sheetSystemName(request) + QStringLiteral(" in ") + core::Format(rows, u"#,##0") + QStringLiteral(" Reihen  ")
        + sheetViewTitle(view);
}

std::array<QString, kMaxRanks + 1> sheetFooter(const RankTexts& texts, int shownRanks, int ways)
{
    std::array<QString, kMaxRanks + 1> f;
    f[1] = texts[1] == kHundred ? QStringLiteral("100%") : texts[1];
    // With 3 ways and 7 shown ranks, ranks 2 to 4 take their texts and 5 to 7 a dash; with 4 shown
    // ranks, 5 to 7 stay empty instead.
    for (int r = 2; r <= std::min(shownRanks, kMaxRanks); ++r)
        f[std::size_t(r)] = r <= ways + 1 ? texts[std::size_t(r)] : QStringLiteral("-");
    return f;
}

int summaryRankOptions(int ways, int shownRanks, int cases, int kind)
{
    if (kind == 1 || cases == 0)
        return 0;
    // 5 ways with 7 shown ranks give 6 options; 9 ways with 7 shown would give 8 and are held at
    // 7.
    return std::min(std::min(ways, shownRanks) + 1, kMaxRanks);
}

int guaranteedRank(const RankTexts& texts)
{
    // Goes from the best rank down, so the first match is the highest guaranteed one. The text
    // must match kHundred exactly; the footer's shortened "100%" would not be found.
    for (int r = 1; r <= kMaxRanks; ++r)
        if (texts[std::size_t(r)] == kHundred)
            return r;
    return 0;
}

} // namespace systems
