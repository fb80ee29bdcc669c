/*
 * Removes rows of a tip by comparing them with the rows of a text file: the number of games in
 * which two rows differ has to keep to the bounds of a block. Choosing a file gives the block its
 * games and default bounds; a run then reads the file anew for each block with a condition, turns
 * it into a table of differences and marks the rows that fail with the block's code. Bounds,
 * files, marks and counts live in global tables and are written to and read from the tip's ini
 * file, apart from the marks; counts must be cleared before a run, because it adds to them.
 */
#include "filters/difference_filter.h"

#include "core/read_failure.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/main_state.h"
#include "core/windows_helpers.h"
#include "filters/block_filter_model.h"
#include "filters/exchange_tables.h"
#include "filters/middle_blocks.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "filters/row_patterns.h"
#include "filters/stage_helpers.h"
#include "filters/structure_count.h"
#include "core/recent_tips.h"
#include "platform/file_dialog.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "tipplan/row_matrix.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace filters;
using namespace tipplan;

namespace {

constexpr int kDfRow = 14;
const QString kDfSettings = QStringLiteral("DF-FILTER EINGABEWERTE");
const QString kDfResults = QStringLiteral("DF-FILTER ERGEBNISSE");

bool hasCondition(int b) { return blockCondition(kKindDF, b, kDfRow); }

bool folderExists(const QString& folder) { return !folder.isEmpty() && platform::folderExists(folder); }

// The rows of a comparison file: its lines, the last one counted also without a line end.
qsizetype comparisonLines(const QByteArray& text)
{
    return text.count('\n') + qsizetype(!text.isEmpty() && !text.endsWith('\n'));
}

// A new comparison file compares over every game of the bet type.
void selectAllGames(int b)
{
    // The cap keeps the index inside the table. Element 0 holds the number of chosen games, which
    // is read elsewhere in place of counting the marks, so both have to change together.
    const int n = std::min(g_WETTART_iAnzSpiele, kGames);
    for (int g = 1; g <= n; ++g)
        g_BLOCKFILTER_iSpielauswahl[kKindDF][b][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[kKindDF][b][0] = n;
}

// Runs parallel to kAnalysisKeys: writing and reading pair the two by index, so a changed order in
// one of them would load saved counts into the wrong table. Each entry is a table by block and
// then by difference 0..15.
int (*const kAnalysis[4])[16] = {g_DF_nAnalyseBetroffenMin, g_DF_nAnalyseEntfernbarMin, g_DF_nAnalyseBetroffenMax,
                                 g_DF_nAnalyseEntfernbarMax};
const char* const kAnalysisKeys[4] = {"Analyse Betroffen MIN", "Analyse Entfernbar MIN", "Analyse Betroffen MAX",
                                      "Analyse Entfernbar MAX"};

QStringList fields(const QString& text)
{
    // Padding to 22 fields lets callers index by block or by difference without a size check, even
    // when the saved text is short or empty.
    QStringList f = text.split(QLatin1Char(';'));
    while (f.size() < 22)
        f << QString();
    return f;
}

} // namespace

namespace {

// The comparison file and analysis of blocks from..to besides the shared settings.
void clearDifferenceSettings(bool settings, bool results, int from, int to)
{
    for (int b = from; b <= to; ++b) {
        if (settings) {
            g_DF_iTZoderGT[b] = 0;
            g_DF_sVergleichsdatei[b].clear();
        }
        // The analysis goes in both cases, since counts made with other settings mean nothing for
        // the new ones.
        if (settings || results)
            for (auto* table : kAnalysis)
                std::fill(std::begin(table[b]), std::end(table[b]), 0);
    }
}

} // namespace

const MiddleBlockKind& filters::differenceBlocks()
{
    // The description the shared block-filter code works from: indexes, codes, references to this
    // filter's globals, and the functions that clear its tables, run it and check a file. The
    // values go by position, so their order must follow the struct. Being static, it can be handed
    // out by reference.
    static const MiddleBlockKind k{kKindDF,
                                   kDfRow,
                                   kStageDF,
                                   kCodeDFBase,
                                   false,
                                   "Differenzen-Filterung",
                                   g_TIPP_iStartBlockDF,
                                   g_TIPP_nAnzEntfDF,
                                   clearDifferenceSettings,
                                   [](const RunContext& oForm, int) { DF_Filterung_Durchführen(oForm); },
                                   [](int iBlockNr) { DF_Textdatei_Prüfen_und_Zuweisungen(iBlockNr); }};
    return k;
}

void DF_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock)
{
    clearBlocks(differenceBlocks(), logEingabewerte, logErgebnisse, iVonBlock, iBisBlock);
}

void DF_Filterdaten_Schreiben(const QString& sTippDatei)
{
    const QString ini = INI_FUNC_sIniDatei(sTippDatei);
    IniWriteBatch batch;
    BLOCKFILTER_Eingabewerte_Schreiben(kDfSettings, sTippDatei);
    // Element 0 is written too, so that field b of the split text belongs to block b when it is
    // read back.
    QString files = platform::toStoredFolder(g_DF_sVergleichsdatei[0]);
    for (int b = 1; b <= kBlocks; ++b)
        files += QLatin1Char(';') + platform::toStoredFolder(g_DF_sVergleichsdatei[b]);
    INI_SetString(kDfSettings, QStringLiteral("Differenzen Tippdatei"), files, ini);
    INI_SetString(kDfSettings, QStringLiteral("Differenzen TZ oder GT"), blockListText(g_DF_iTZoderGT), ini);
    BLOCKFILTER_Ergebnisse_Schreiben(kDfResults, sTippDatei);
    for (int b = 1; b <= kBlocks; ++b)
        for (int t = 0; t < 4; ++t) {
            QStringList v;
            for (int d = 0; d <= 15; ++d)
                v << QString::number(kAnalysis[t][b][d]);
            INI_SetString(kDfResults, QString::fromLatin1(kAnalysisKeys[t]) + QString::number(b), v.join(QLatin1Char(';')),
                          ini);
        }
}

void DF_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse)
{
    const QString ini = INI_FUNC_sIniDatei(sTippDatei);
    const QString empty(21, QLatin1Char(';'));
    BLOCKFILTER_Eingabewerte_Einlesen(kDfSettings, sTippDatei);
    readBlockListText(INI_FUNC_sGetString(kDfSettings, QStringLiteral("Differenzen TZ oder GT"), empty, ini, 2048), g_DF_iTZoderGT);
    const QStringList files = fields(INI_FUNC_sGetString(kDfSettings, QStringLiteral("Differenzen Tippdatei"), empty, ini, 2048));
    for (int b = 1; b <= kBlocks; ++b) {
        // In the form a chosen file has here, so that choosing it again is seen as the same.
        g_DF_sVergleichsdatei[b] = files[b].isEmpty() ? QString() : platform::normalizedPath(platform::fromStoredPath(files[b])).toUpper();
        // Runs for each block with a file, so the folder of the last one remains and becomes a
        // possible start folder for the file dialog.
        if (!files[b].isEmpty())
            g_DF_sOrdner = platform::folderOf(g_DF_sVergleichsdatei[b]);
    }
    if (!logErgebnisse)
        return;
    BLOCKFILTER_Ergebnisse_Einlesen(kDfResults, sTippDatei);
    for (int b = 1; b <= kBlocks; ++b)
        for (int t = 0; t < 4; ++t) {
            const QStringList v = fields(
                INI_FUNC_sGetString(kDfResults, QString::fromLatin1(kAnalysisKeys[t]) + QString::number(b), empty, ini, 2048));
            for (int d = 0; d <= 15; ++d)
                kAnalysis[t][b][d] = boundValue(v[d], 0);
        }
}

void DF_Blocknummer_Prüfen(int& iBlockNr) { checkBlockNumber(differenceBlocks(), iBlockNr); }

bool filters::readComparisonFile(const QString& sPfad, int n, df::ComparisonRows& rows, bool logMeldung)
{
    const QString local = platform::resolvePath(sPfad);
    if (!QFileInfo::exists(local)) {
        if (logMeldung)
            yvMsgBoxText(QStringLiteral("Die Datei ") + platform::displayPath(sPfad) + QStringLiteral(" fehlt"), vbOKOnly,
                         QStringLiteral("Differenzen-Filter: Die angegebene Datei ist nicht mehr vorhanden"));
        return false;
    }
    const platform::FileRead bytes = platform::readLocalFileAs(local, platform::FileKind::Any);
    QString error;
    if (!bytes.ok() || !df::parseComparisonText(bytes.bytes, n, rows, error)) {
        if (logMeldung) {
            QString lines[3] = {QString(), QStringLiteral("Diese Datei wird wegen ungültigem Inhalt abgelehnt"),
                                bytes.ok() ? error : QStringLiteral("Die Datei ") + core::readFailureCause(bytes)};
            yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly, QStringLiteral("Fehler in der Tippdatei"));
        }
        return false;
    }
    return true;
}

bool DF_Textdatei_Prüfen_und_Zuweisungen(int iBlockNr, int* nZeilen)
{
    DF_Blocknummer_Prüfen(iBlockNr);
    // A reference into the table: clearing it below drops the stored path of the block and not a
    // copy, so a rejected file is gone from the settings.
    QString& file = g_DF_sVergleichsdatei[iBlockNr];
    if (nZeilen)
        *nZeilen = 0;
    if (!file.isEmpty()) {
        df::ComparisonRows rows;
        if (!readComparisonFile(file, g_WETTART_iAnzSpiele, rows, true))
            file.clear();
        else if (nZeilen)
            *nZeilen = rows.rows();
    }
    if (file.isEmpty())
        return false;
    QString& min = g_BLOCKFILTER_sMinimum[kKindDF][iBlockNr][kDfRow];
    QString& max = g_BLOCKFILTER_sMaximum[kKindDF][iBlockNr][kDfRow];
    // Fills in a bound when neither is entered. A minimum of 1 removes rows equal to a comparison
    // row on the chosen games, 2 also those that differ in a single game; a negated block with
    // maximum 0 keeps just the rows equal to some comparison row. One bound already entered is
    // enough to leave both alone.
    if (min.isEmpty() && max.isEmpty()) {
        if (g_BLOCKFILTER_iNegierung[kKindDF][iBlockNr] == 1)
            max = QStringLiteral("0");
        else
            min = g_YV_logKeineMeldungen ? QStringLiteral("2") : QStringLiteral("1");
    }
    return true;
}

bool DF_FUNC_logVergleichsdatei_Vorhanden(int iBlockNr)
{
    if (g_BLOCKFILTER_iFilterArtNr != kKindDF || (iBlockNr >= 1 && iBlockNr <= kBlocks && !g_DF_sVergleichsdatei[iBlockNr].isEmpty()))
        return true;
    QString lines[4] = {QString(), QStringLiteral("Im Differenzen-Filter können Spiele erst dann ausgewählt werden,"),
                        QStringLiteral("wenn eine Vergleichsdatei vorhanden ist. Für den Filterblock ") + QString::number(iBlockNr),
                        QStringLiteral("ist jedoch noch keine Vergleichsdatei bestimmt worden.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbOKOnly,
                 QStringLiteral("Block ") + QString::number(iBlockNr) + QStringLiteral("- Vergleichsdatei fehlt"));
    return false;
}

bool compareWithTipTextFile(const RunContext& oForm, const QString& sAktTippMitPfad)
{
    QString path = sAktTippMitPfad;
    if (path.endsWith(QStringLiteral(".TIPP"), Qt::CaseInsensitive))
        path.chop(5);
    path += QStringLiteral(".TXT");
    // An existing file of that name is the user's: it is used as it is, never emptied.
    const QString local = platform::resolvePath(path);
    if (!QFileInfo::exists(local) && !platform::writeFileAtomically(local, QByteArray())) {
        yvMsgBoxText(QStringLiteral("Die Datei ") + platform::displayPath(path) + QStringLiteral(" kann nicht angelegt werden."), vbOKOnly,
                     QStringLiteral("Differenzen-Filter"));
        return false;
    }
    g_BLOCKFILTER_iFilterArtNr = kKindDF;
    g_BLOCKFILTER_iAktBlockNr[kKindDF] = 1;
    // The same file again keeps the block's results. Paths stand in the table in capitals, hence
    // the conversion before comparing.
    if (g_DF_sVergleichsdatei[1] == path.toUpper())
        return true;
    g_DF_sVergleichsdatei[1] = path.toUpper();
    selectAllGames(1);
    DF_Tippergebnisse_Zurücksetzen(oForm, QStringLiteral("1"));
    return DF_Textdatei_Prüfen_und_Zuweisungen(1);
}

bool DF_Vergleichsdatei_Auswählen(const RunContext& oForm, bool& logAbbruch, bool logTippTextdatei)
{
    logAbbruch = true;
    if (logTippTextdatei)
        return compareWithTipTextFile(oForm, g_TIPP_sAktTippMitPfad);
    int b = g_BLOCKFILTER_iAktBlockNr[kKindDF];
    DF_Blocknummer_Prüfen(b);
    const QString kKey = QStringLiteral("DF-Ordner TXT Einlesen");
    // The start folder comes from the block's own file, else the folder used last, else the saved
    // one, else the tip folder. The saved entry is asked for just when no last folder is set; a
    // last folder that no longer exists leads straight to the tip folder.
    QString start = platform::folderOf(g_DF_sVergleichsdatei[b]);
    if (!folderExists(start))
        start = g_DF_sOrdner;
    if (start.isEmpty())
        start = iniGetPath(QStringLiteral("ALLGEMEIN"), kKey, g_WETTART_sTippOrdner, g_WETTART_sUserIni);
    if (!folderExists(start))
        start = g_WETTART_sTippOrdner;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Öffnen...");
    request.filter = QStringLiteral("*.TXT|*.TXT|");
    request.startFolder = start;
    const QString chosen = platform::askFileName(request).toUpper();
    // Cancelling and picking the file already set both end here, before the results of the block
    // are touched.
    if (chosen.isEmpty() || chosen == g_DF_sVergleichsdatei[b])
        return false;
    const QString folder = platform::folderOf(chosen);
    if (!folderExists(folder)) {
        yvMsgBoxText(QStringLiteral("DF-Pfad leer - sollte eigentlich nicht passieren"), vbOKOnly);
    } else {
        g_DF_sOrdner = folder;
        iniSetPath(QStringLiteral("ALLGEMEIN"), kKey, folder, g_WETTART_sUserIni);
    }
    g_DF_sVergleichsdatei[b] = chosen;
    if (g_BLOCKFILTER_iSpielauswahl[kKindDF][b][0] != std::min(g_WETTART_iAnzSpiele, kGames))
        selectAllGames(b);
    DF_Tippergebnisse_Zurücksetzen(oForm, QString::number(b));
    DF_Textdatei_Prüfen_und_Zuweisungen(b);
    return true;
}

bool filters::differenceBlock(const RunContext& oForm, int b, const df::ComparisonRows& rows, bool quick, bool allMatches)
{
    // Filters one block over the whole plan. The parsed rows become a table with one entry per
    // sign pattern of the chosen games, so a plan row costs a lookup and not a comparison with
    // each file row. The block's counters are added to and must be zero at the start; the table is
    // static, so two calls may not overlap.
    const int n = g_WETTART_iAnzSpiele;
    FILTERUNG_Spielauswahl_Ermitteln(kKindDF, b);
    std::vector<int> columns;
    // Over all matches the mode is quick whatever was passed, and with the maximum set to n below,
    // just the minimum can remove a row.
    if (allMatches) {
        quick = true;
        for (int g = 1; g <= std::min(n, kGames); ++g)
            columns.push_back(g);
    } else {
        for (int j = 1; j <= g_FILTERUNG_iAnzAuswahlSpiele; ++j)
            columns.push_back(g_FILTERUNG_iAuswahlSpiele[std::size_t(j)]);
    }
    const int k = int(columns.size());
    GT_Austauschtabelle_Für_DF(g_DF_iTZoderGT[b] == 1);
    // Only equal and unequal signs count, so the table may name each sign by its place in the
    // full variation's order (1, draw, 2): rows in their natural order then walk the table
    // forwards entry by entry.
    constexpr std::uint32_t kPlaceOfSign[3] = {1, 0, 2};
    std::uint8_t valueOf[3][16];
    for (int v = 0; v < 3; ++v)
        for (int g = 0; g < 16; ++g) {
            const QString& c = g_GT_sAustauschtabelle[v][g];
            // An empty entry leaves the sign v itself. Otherwise the first character counts: 1
            // gives place 0, 0 gives place 1, 2 gives place 2; a character that is no digit has
            // the digit value -1 and is clamped to 0, the draw.
            valueOf[v][g] = std::uint8_t(kPlaceOfSign[c.isEmpty() ? v : std::clamp(c.at(0).digitValue(), 0, 2)]);
        }
    const bool negated = g_BLOCKFILTER_iNegierung[kKindDF][b] == 1;
    const int min = boundValue(g_BLOCKFILTER_sMinimum[kKindDF][b][kDfRow], 0);
    const int max = allMatches ? n : boundValue(g_BLOCKFILTER_sMaximum[kKindDF][b][kDfRow], n);
    // Kept between runs: a fresh table of up to 28.7 MB costs its page faults every run.
    static std::vector<std::uint16_t> sets;
    // Entry p has bit d set when some comparison row differs from pattern p in exactly d of the
    // chosen games. Bits 2 and 5, for example, mean that there are comparison rows at the
    // distances 2 and 5 and at no others. With 15 games there are 3 to the power of 15, or
    // 14,348,907, entries of two bytes.
    df::differenceSets(rows, columns, valueOf, sets);
    const std::uint16_t within = df::rangeMask(min, max);
    std::uint32_t weight[16];
    df::patternWeights(k, weight);
    // The analysis tables have 16 columns; a bound beyond them is booked at the nearest end, 20 at
    // 15.
    const int minIndex = std::clamp(min, 0, 15), maxIndex = std::clamp(max, 0, 15);

    // Each block marks with a code of its own, which lets a later run give back the rows of
    // certain blocks and leave those of others.
    const std::uint8_t code = std::uint8_t(kCodeDFBase + b);
    Twelfths progress;
    progress.start(oForm.progress(), QStringLiteral("Diff.-Filterung ..."), g_TIPP_nAnzKombiTippPlan);
    // The normal mode counts rows per smallest and largest difference and whether the row is
    // still played, in two copies by row parity (runs of equal rows would otherwise wait on
    // their own last increment); the four analysis tables, and without negation the affected
    // rows, come from them per part. The quick mode counts the removals under the minimum; the
    // others fell under the maximum. Every per-row counter that could be derived is: a counter
    // the compiler keeps on the stack makes each row wait on the row before.
    struct Counts {
        int affected = 0;
        int belowMin = 0;
        int byRange[2][2][16][16] = {};
    };
    // A row's pattern from its number: the sum of df::patternOf over the places of its signs.
    std::uint32_t contribution[16][3] = {};
    // Games outside the selection keep 0, so their signs do not change the pattern.
    for (int j = 0; j < k; ++j)
        for (int v = 0; v < 3; ++v)
            contribution[columns[std::size_t(j)]][v] = weight[j] * kPlaceOfSign[v];
    const RowPatterns patterns(contribution);
    const RowPatterns::View view = patterns.view();
    // Over every game of the full variation the pattern is the row number less one: the two
    // lookups per row are left out then.
    bool numbered = k == vvTipp.games();
    // Tests the lookup tables themselves: low must give back its index and high a multiple of the
    // low size, so with a size of 729 high[2] has to be 1458. The first mismatch ends the test and
    // keeps the lookups.
    for (std::uint32_t t = 0; numbered && t < view.lowSize; ++t)
        numbered = view.low[t] == t;
    for (std::uint32_t h = 0, size = std::uint32_t(sets.size()); numbered && h * view.lowSize < size; ++h)
        numbered = view.high[h] == h * view.lowSize;
    // The verdict of a normal block for each pair of smallest and largest difference, worked out
    // once so that merge can sum whole cells and not single rows.
    bool removesAt[16][16];
    for (int lo = 0; lo < 16; ++lo)
        for (int hi = 0; hi < 16; ++hi)
            removesAt[lo][hi] = lo < min || hi > max;
    // Taken after the table is filled, as filling may move its memory; the table must stay
    // untouched until the walk is over.
    const std::uint16_t* setOf = sets.data();
    // The differences below the minimum.
    const std::uint16_t below = min <= 0 ? 0 : min >= 16 ? 0xFFFF : std::uint16_t((1u << min) - 1);
    // The modes as constants, so that each walk carries only its own work.
    auto walk = [&](auto quickMode, auto negatedMode, auto numberedRows) {
        constexpr bool kQuick = decltype(quickMode)::value;
        constexpr bool kNegated = decltype(negatedMode)::value;
        constexpr bool kNumbered = decltype(numberedRows)::value;
        auto perRow = [setOf, view, within, min, max](const std::uint8_t*, std::uint8_t state, std::int32_t r, Counts& n) __attribute__((always_inline)) {
            const bool played = state == 0;
            const std::uint16_t set = setOf[kNumbered ? std::uint32_t(r - 1) : view.of(r)];
            if (!set) // no comparison row at all
                return false;
            const int dmin = df::smallest(set), dmax = df::largest(set);
            // With the differences 2 and 5 in the set and the bounds 3..6, a normal block removes
            // the row, because 2 lies below 3; a negated block keeps it, because 5 lies within.
            const bool removes = kNegated ? (set & within) == 0 : (dmin < min || dmax > max);
            if constexpr (!kQuick) {
                // Rows that already carry a code are counted under played = 0: they are affected
                // but no longer removable.
                ++n.byRange[r & 1][played][dmin][dmax];
                if constexpr (kNegated)
                    n.affected += removes;
            } else {
                // Only rows still played count, each removal under the bound that decided it
                // (below the minimum: dmin < min, which a minimum of 0 never is).
                n.belowMin += int(removes && played) & int(dmin < min);
            }
            return removes && played;
        };
        auto merge = [b, minIndex, maxIndex, &removesAt](const Counts& n, int marked) {
            (void)minIndex; // only the quick analysis reads the bounds' indexes
            (void)maxIndex;
            g_BLOCKFILTER_nGefiltert[kKindDF][b][kDfRow] += marked;
            if constexpr (kQuick) {
                // marked holds all removals of the part: of 100 with 70 below the minimum, 70 go
                // to the minimum and 30 to the maximum.
                g_DF_nAnalyseEntfernbarMin[b][minIndex] += n.belowMin;
                g_DF_nAnalyseEntfernbarMax[b][maxIndex] += marked - n.belowMin;
                return;
            }
            // A negated block needs this separate count, since smallest and largest do not decide
            // it: for the bounds 3..4 the sets {2, 5} and {2, 3, 5} share one cell of byRange, yet
            // just the first is removed.
            g_BLOCKFILTER_nBetroffen[kKindDF][b][kDfRow] += n.affected;
            for (const auto& copy : n.byRange)
                for (int played = 0; played < 2; ++played)
                    for (int lo = 0; lo < 16; ++lo)
                        for (int hi = 0; hi < 16; ++hi) {
                            const int rowsThere = copy[played][lo][hi];
                            if (!kNegated && removesAt[lo][hi])
                                g_BLOCKFILTER_nBetroffen[kKindDF][b][kDfRow] += rowsThere;
                            // Each row enters the minimum table at its smallest and the maximum
                            // table at its largest difference; summing over d is left to the
                            // analysis grid.
                            g_DF_nAnalyseBetroffenMin[b][lo] += rowsThere;
                            g_DF_nAnalyseBetroffenMax[b][hi] += rowsThere;
                            if (played) {
                                g_DF_nAnalyseEntfernbarMin[b][lo] += rowsThere;
                                g_DF_nAnalyseEntfernbarMax[b][hi] += rowsThere;
                            }
                        }
        };
        auto onStep = [&] {
            oForm.blockView().showResults(kKindDF, b, kDfRow, kDfRow, true);
            // The results so far are shown before the user can be asked; false ends the walk
            // early.
            if (confirmBlockCancel(oForm, differenceBlocks(), b))
                return false;
            if (!g_FILTERUNG_logErfolgBeiBlockende)
                oForm.blockView().showCounts(b);
            return true;
        };
        if constexpr (kNumbered) {
            // Rows in their natural order read their table entries and states side by side.
            if (vvPosNr.knownIdentity() >= g_TIPP_nAnzKombiTippPlan) {
                auto perRange = [setOf, states = vvTipp.states(), within, below, code](int first, int last, Counts& n) {
                    // Moved by one because rows count from 1, so that row r reads set[r], the same
                    // index as its state.
                    const std::uint16_t* const set = setOf - 1;
                    std::uint8_t* const state = states;
                    const std::uint16_t inside = within, outside = std::uint16_t(~within), under = below;
                    const std::uint8_t mark = code;
                    // A row's verdict: it has a comparison row, and none (negated: some) within the range.
                    auto removes = [inside, outside](std::uint16_t s) {
                        // A bit outside the bounds means the same as a smallest value below min or
                        // a largest above max, so neither has to be searched for.
                        return kNegated ? s != 0 && (s & inside) == 0 : (s & outside) != 0;
                    };
                    // The normal mode's counts of a row in the plan (its state before the run).
                    Counts counts{};
                    // now must be the state before this block marks the row; read afterwards, a
                    // row removed here would count as one no longer played.
                    auto count = [&counts](std::int32_t r, std::uint16_t s, std::uint8_t now, bool removed) {
                        if (now == tipplan::kCodeOutside || !s)
                            return;
                        ++counts.byRange[r & 1][now == 0][df::smallest(s)][df::largest(s)];
                        if constexpr (kNegated)
                            counts.affected += removed;
                    };
                    int marked = 0, belowMin = 0;
                    // Shared by both loops: the vector loop stops at the first row it cannot take
                    // in a full sixteen, and the loop below goes on from there.
                    int r = first;
#if defined(__SSE2__)
                    // Sixteen rows at a time: two vectors of table entries, one of states.
                    const __m128i zero = _mm_setzero_si128(), ones = _mm_cmpeq_epi8(zero, zero);
                    const __m128i in = _mm_set1_epi16(short(inside)), out = _mm_set1_epi16(short(outside));
                    const __m128i low = _mm_set1_epi16(short(under)), marks = _mm_set1_epi8(char(mark));
                    // Counted in byte lanes, added up before they can overflow (a popcount
                    // instruction is not among the ones the build may assume).
                    __m128i markedLanes = zero, belowLanes = zero;
                    int steps = 0;
                    auto addUp = [&] {
                        // The sum of differences from zero adds up the eight bytes of each half.
                        // At most 8 * 255 = 2040 fits in 16 bits, so extracting word 4 gets the
                        // upper sum whole.
                        const __m128i m = _mm_sad_epu8(markedLanes, zero), u = _mm_sad_epu8(belowLanes, zero);
                        marked += _mm_cvtsi128_si32(m) + _mm_extract_epi16(m, 4);
                        belowMin += _mm_cvtsi128_si32(u) + _mm_extract_epi16(u, 4);
                        markedLanes = belowLanes = zero;
                        steps = 0;
                    };
                    auto verdicts = [&](__m128i s) {
                        // Gives 0xFFFF per removed row and 0 per kept one. The negated form also
                        // asks for a non-empty set, since an empty one has nothing inside the
                        // bounds either and would otherwise be removed.
                        if constexpr (kNegated)
                            return _mm_andnot_si128(_mm_cmpeq_epi16(s, zero), _mm_cmpeq_epi16(_mm_and_si128(s, in), zero));
                        else // an empty set has no difference outside either
                            return _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(s, out), zero), ones);
                    };
                    for (; r + 16 <= last; r += 16) {
                        const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(set + r));
                        const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(set + r + 8));
                        const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + r));
                        // Signed packing turns 0xFFFF, which is -1, into 0xFF, leaves 0 as it is
                        // and keeps the order of the rows, so byte i speaks for row r + i just as
                        // the states do.
                        const __m128i removed = _mm_packs_epi16(verdicts(s0), verdicts(s1));
                        if constexpr (!kQuick) {
                            const unsigned removedBits = unsigned(_mm_movemask_epi8(removed));
                            alignas(16) std::uint8_t before[16];
                            _mm_store_si128(reinterpret_cast<__m128i*>(before), now);
                            for (int i = 0; i < 16; ++i)
                                count(r + i, set[r + i], before[i], (removedBits >> i) & 1);
                        }
                        // Removed by the verdict and still in play, that is with state 0. Rows
                        // with another code keep it, and a step without any such row writes
                        // nothing.
                        const __m128i taken = _mm_and_si128(removed, _mm_cmpeq_epi8(now, zero));
                        if (!_mm_movemask_epi8(taken))
                            continue;
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(state + r),
                                         _mm_or_si128(_mm_andnot_si128(taken, now), _mm_and_si128(taken, marks)));
                        // A taken lane is 0xFF, or -1, so subtracting it adds 1.
                        markedLanes = _mm_sub_epi8(markedLanes, taken);
                        if constexpr (kQuick) {
                            // A row with a difference below the minimum is booked there even if it
                            // also exceeds the maximum, as in perRow.
                            const __m128i notUnder = _mm_packs_epi16(_mm_cmpeq_epi16(_mm_and_si128(s0, low), zero),
                                                                     _mm_cmpeq_epi16(_mm_and_si128(s1, low), zero));
                            belowLanes = _mm_sub_epi8(belowLanes, _mm_andnot_si128(notUnder, taken));
                        }
                        // Each step adds at most 1 to a lane, so 255 steps are the most a byte can
                        // hold.
                        if (++steps == 255)
                            addUp();
                    }
                    addUp();
#endif
                    // Takes what is left, up to 15 rows, or the whole range where SSE2 is missing:
                    // of 100 rows the vectors do 96 and this loop 4. Both loops have to reach the
                    // same verdicts.
                    for (; r < last; ++r) {
                        const std::uint16_t s = set[r];
                        const bool removed = removes(s);
                        if constexpr (!kQuick)
                            count(r, s, state[r], removed);
                        const bool taken = removed && state[r] == 0;
                        if (taken)
                            state[r] = mark;
                        marked += int(taken);
                        belowMin += int(taken && (s & under) != 0);
                    }
                    counts.belowMin = kQuick ? belowMin : 0;
                    n = counts;
                    return marked;
                };
                return walkPlanRangesOnPool<Counts>(oForm, progress, perRange, merge, onStep);
            }
        }
        // Taken when the pattern is not simply the row number or the plan is not known to be in
        // its natural order. Here the walk gets the code and perRow just gives the verdict,
        // whereas perRange writes the marks itself.
        return walkPlanRowsOnPool<Counts>(oForm, progress, code, perRow, merge, onStep);
    };
    auto withRows = [&](auto quickMode, auto negatedMode) {
        // Turns the run-time flags into types; with the two choices below, eight versions of walk
        // are built and one of them is run.
        return numbered ? walk(quickMode, negatedMode, std::true_type{}) : walk(quickMode, negatedMode, std::false_type{});
    };
    auto withNegation = [&](auto quickMode) {
        return negated ? withRows(quickMode, std::true_type{}) : withRows(quickMode, std::false_type{});
    };
    return quick ? withNegation(std::true_type{}) : withNegation(std::false_type{});
}

void DF_Filterung_Durchführen(const RunContext& oForm)
{
    g_BLOCKFILTER_iFilterArtNr = kKindDF;
    g_TIPP_logAbbruchAngefordert = false;
    g_FILTERUNG_iLetzterBlock = 0;
    // A start block of 0 means no interrupted run and so block 1; a cancelled run leaves the block
    // to go on from.
    const int first = std::max(g_TIPP_iStartBlockDF, 1);
    for (int b = first; b <= kBlocks; ++b)
        if (hasCondition(b))
            g_FILTERUNG_iLetzterBlock = b;
    if (g_FILTERUNG_iLetzterBlock == 0) {
        g_TIPP_logDFAusstehend = false;
        g_TIPP_iStartBlockDF = 0;
        return;
    }
    // Rows taken by these blocks in an earlier run have to be back in play before the new count,
    // and old counts must be cleared because merge adds to them. When starting at block 3, the
    // codes and results of blocks 1 and 2 stay.
    giveBackCodes(kCodeDFBase + first, kCodeDFBase + kBlocks);
    DF_Filterdaten_Initialisieren(false, true, first, kBlocks);
    STRUKTUR_Ermitteln();
    const QString question = QStringLiteral("Diese Filterung überspringen oder Abbrechen?");
    auto prepare = [&question](const RunContext& w, int a, bool& skip) {
        w.frame().setCreateFrameCaption(QStringLiteral("Filterblock ") + QString::number(a));
        // Three ways out: true runs the block, true with skip set passes over it, and false with
        // the cancel flag set ends the run.
        if (!g_DF_sVergleichsdatei[a].isEmpty())
            return true;
        QString lines[3] = {QString(), QStringLiteral("Es fehlt die Tippdatei für die Differenzen-Ermittlung"), question};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKCancel, QStringLiteral("Eingaben unvollständig"))
            == vbCancel) {
            g_TIPP_logAbbruchAngefordert = true;
            return false;
        }
        skip = true;
        return true;
    };
    auto runBlock = [](const RunContext& w, int a) {
        // The quick mode is offered before the rows are taken in, so that their hint names the run they are read for.
        const platform::FileRead bytes = platform::readFileAs(g_DF_sVergleichsdatei[a], platform::FileKind::Any);
        // The fallback of 0 makes an empty maximum fail the test for max > 0, so the question
        // comes up just for blocks with a maximum entered.
        const int max = boundValue(g_BLOCKFILTER_sMaximum[kKindDF][a][kDfRow], 0);
        if (!g_DF_logSchnellmodus && bytes.ok() && comparisonLines(bytes.bytes) >= 1000 && max > 0
            && yvMsgBoxText(QStringLiteral("Schnellmodus einschalten?"), vbYesNo, QStringLiteral("Differenzen-Filter")) == vbYes) {
            g_DF_logSchnellmodus = 1;
            INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Differenzenfilter Schnellmodus"), QStringLiteral("1"),
                          g_MAIN_sProgrammIni);
        }
        const bool negated = g_BLOCKFILTER_iNegierung[kKindDF][a] == 1;
        // Quick mode with a small minimum alone takes the Brevalon run: the minimum over all matches.
        const int min = boundValue(g_BLOCKFILTER_sMinimum[kKindDF][a][kDfRow], 0);
        const bool brevalon = g_DF_logSchnellmodus && !negated && g_BLOCKFILTER_sMaximum[kKindDF][a][kDfRow].isEmpty()
                              && min >= 0 && min <= 6;
        const bool quick = negated || g_DF_logSchnellmodus;
        w.progress().setHintColoured(quick ? QStringLiteral("Diff-Datei einlesen....") : QStringLiteral("Diff.-Datei einlesen...."), 255);
        df::ComparisonRows rows;
        QString error;
        if (core::toldUnreadable(bytes))
            return true;
        if (!bytes.ok() || !df::parseComparisonText(bytes.bytes, g_WETTART_iAnzSpiele, rows, error)) {
            yvMsgBoxText(QStringLiteral("Einlesen-Fehler"));
            // Returns true as a finished block would, although no row has been marked.
            return true;
        }
        // Clears just the text: an empty minimum is read as 0 again, so the range stays 0..0.
        if (negated && g_BLOCKFILTER_sMinimum[kKindDF][a][kDfRow].trimmed() == QLatin1String("0")
            && g_BLOCKFILTER_sMaximum[kKindDF][a][kDfRow].trimmed() == QLatin1String("0"))
            g_BLOCKFILTER_sMinimum[kKindDF][a][kDfRow].clear();
        if (quick)
            w.frame().setDifferenceModeCaption(brevalon ? QStringLiteral("Brevalonmodus") : QStringLiteral("Schnellmodus"));
        const bool done = differenceBlock(w, a, rows, quick, brevalon);
        w.frame().setDifferenceModeCaption(QStringLiteral("Schnellmodus"));
        return done;
    };
    BlockLoop loop{kKindDF,
                   kDfRow,
                   QStringLiteral("DF"),
                   QStringLiteral("Differenzen-Filterung"),
                   QStringLiteral("Ergebnis der Differenzen-Filterung im Block-Nr. "),
                   question,
                   &g_TIPP_nAnzTippsVorWQ,
                   prepare,
                   runBlock};
    const int kept = std::max(runBlockLoop(oForm, loop, first, kBlocks), 0);
    if (g_TIPP_logAbbruchAngefordert) {
        // Remembered as the start block of the next call; the flags tell that this filter was
        // broken off and is still due.
        g_TIPP_iStartBlockDF = kept;
        g_TIPP_logFilterAbbruch = true;
        g_TIPP_logDFAusstehend = true;
    } else {
        showDoneHint(oForm.progress(), QStringLiteral("Differenzen-Filterung\nwurde durchgeführt"));
        g_TIPP_iStartBlockDF = 0;
        g_TIPP_logDFAusstehend = false;
    }
    oForm.link().refreshViews();
}

void DF_Tippergebnisse_Zurücksetzen(const RunContext& oForm, const QString& sBlockNr)
{
    resetBlocksFrom(oForm, differenceBlocks(), sBlockNr);
}

Stage& filters::differenceStage()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static MiddleBlockStage stage = MiddleBlockStage(differenceBlocks());
    return stage;
}
