#include "filters/difference_filter.h"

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

using namespace filters;
using namespace tipplan;

namespace {

constexpr int kDfRow = 14;
const QString kDfSettings = QStringLiteral("DF-FILTER EINGABEWERTE");
const QString kDfResults = QStringLiteral("DF-FILTER ERGEBNISSE");

bool hasCondition(int b) { return blockCondition(kKindDF, b, kDfRow); }

bool folderExists(const QString& folder) { return !folder.isEmpty() && platform::folderExists(folder); }

// A new comparison file compares over every game of the bet type.
void selectAllGames(int b)
{
    const int n = std::min(g_WETTART_iAnzSpiele, kGames);
    for (int g = 1; g <= n; ++g)
        g_BLOCKFILTER_iSpielauswahl[kKindDF][b][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[kKindDF][b][0] = n;
}

int (*const kAnalysis[4])[16] = {g_DF_nAnalyseBetroffenMin, g_DF_nAnalyseEntfernbarMin, g_DF_nAnalyseBetroffenMax,
                                 g_DF_nAnalyseEntfernbarMax};
const char* const kAnalysisKeys[4] = {"Analyse Betroffen MIN", "Analyse Entfernbar MIN", "Analyse Betroffen MAX",
                                      "Analyse Entfernbar MAX"};

QStringList fields(const QString& text)
{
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
        if (settings || results)
            for (auto* table : kAnalysis)
                std::fill(std::begin(table[b]), std::end(table[b]), 0);
    }
}

} // namespace

const MiddleBlockKind& filters::differenceBlocks()
{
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
    QString files = g_DF_sVergleichsdatei[0];
    for (int b = 1; b <= kBlocks; ++b)
        files += QLatin1Char(';') + g_DF_sVergleichsdatei[b];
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
        g_DF_sVergleichsdatei[b] = files[b];
        if (!files[b].isEmpty())
            g_DF_sOrdner = platform::folderOf(files[b]);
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
            yvMsgBoxText(QStringLiteral("Die Datei ") + sPfad + QStringLiteral(" fehlt"), vbOKOnly,
                         QStringLiteral("Differenzen-Filter: Die angegebene Datei ist nicht mehr vorhanden"));
        return false;
    }
    const std::optional<QByteArray> bytes = platform::readWholeFile(local);
    QString error;
    if (!bytes || !df::parseComparisonText(*bytes, n, rows, error)) {
        if (logMeldung) {
            QString lines[3] = {QString(), QStringLiteral("Diese Datei wird wegen ungültigem Inhalt abgelehnt"),
                                bytes ? error : QStringLiteral("Die Datei kann nicht gelesen werden.")};
            yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly, QStringLiteral("Fehler in der Tippdatei"));
        }
        return false;
    }
    return true;
}

bool DF_Textdatei_Prüfen_und_Zuweisungen(int iBlockNr, int* nZeilen)
{
    DF_Blocknummer_Prüfen(iBlockNr);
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
        yvMsgBoxText(QStringLiteral("Die Datei ") + path + QStringLiteral(" kann nicht angelegt werden."), vbOKOnly,
                     QStringLiteral("Differenzen-Filter"));
        return false;
    }
    g_BLOCKFILTER_iFilterArtNr = kKindDF;
    g_BLOCKFILTER_iAktBlockNr[kKindDF] = 1;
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
    QString start = platform::folderOf(g_DF_sVergleichsdatei[b]);
    if (!folderExists(start))
        start = g_DF_sOrdner;
    if (start.isEmpty())
        start = INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), kKey, g_WETTART_sTippOrdner, g_WETTART_sUserIni, 2048);
    if (!folderExists(start))
        start = g_WETTART_sTippOrdner;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Öffnen...");
    request.filter = QStringLiteral("*.TXT|*.TXT|");
    request.startFolder = start;
    const QString chosen = platform::askFileName(request).toUpper();
    if (chosen.isEmpty() || chosen == g_DF_sVergleichsdatei[b])
        return false;
    const QString folder = platform::folderOf(chosen);
    if (!folderExists(folder)) {
        yvMsgBoxText(QStringLiteral("DF-Pfad leer - sollte eigentlich nicht passieren"), vbOKOnly);
    } else {
        g_DF_sOrdner = folder;
        INI_SetString(QStringLiteral("ALLGEMEIN"), kKey, folder, g_WETTART_sUserIni);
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
    const int n = g_WETTART_iAnzSpiele;
    FILTERUNG_Spielauswahl_Ermitteln(kKindDF, b);
    std::vector<int> columns;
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
    std::uint8_t valueOf[3][16];
    for (int v = 0; v < 3; ++v)
        for (int g = 0; g < 16; ++g) {
            const QString& c = g_GT_sAustauschtabelle[v][g];
            valueOf[v][g] = std::uint8_t(c.isEmpty() ? v : std::clamp(c.at(0).digitValue(), 0, 2));
        }
    const bool negated = g_BLOCKFILTER_iNegierung[kKindDF][b] == 1;
    const int min = boundValue(g_BLOCKFILTER_sMinimum[kKindDF][b][kDfRow], 0);
    const int max = allMatches ? n : boundValue(g_BLOCKFILTER_sMaximum[kKindDF][b][kDfRow], n);
    // Kept between runs: a fresh table of up to 28.7 MB costs its page faults every run.
    static std::vector<std::uint16_t> sets;
    df::differenceSets(rows, columns, valueOf, sets);
    const std::uint16_t within = df::rangeMask(min, max);
    std::uint32_t weight[16];
    df::patternWeights(k, weight);
    const int minIndex = std::clamp(min, 0, 15), maxIndex = std::clamp(max, 0, 15);

    const std::uint8_t code = std::uint8_t(kCodeDFBase + b);
    Twelfths progress;
    progress.start(oForm.progress(), QStringLiteral("Diff.-Filterung ..."), g_TIPP_nAnzKombiTippPlan);
    // The normal mode counts rows per smallest and largest difference and whether the row is
    // still played, in two copies by row parity (runs of equal rows would otherwise wait on
    // their own last increment); the four analysis tables come from them per part. The quick
    // mode counts removals under the bound that decided them, the minimum or the maximum: two
    // plain counters, since an increment of a table entry would wait on the row before.
    struct Counts {
        int betroffen = 0;
        int belowMin = 0, aboveMax = 0;
        int byRange[2][2][16][16] = {};
    };
    // A row's pattern from its number (the same sum as df::patternOf over its bytes).
    std::uint32_t contribution[16][3] = {};
    for (int j = 0; j < k; ++j)
        for (int v = 0; v < 3; ++v)
            contribution[columns[std::size_t(j)]][v] = weight[j] * std::uint32_t(v);
    const RowPatterns patterns(contribution);
    const std::uint16_t* setOf = sets.data();
    auto perRow = [setOf, patterns = patterns.view(), quick, negated, within, min, max](const std::uint8_t*, std::uint8_t state, std::int32_t r, Counts& n) __attribute__((always_inline)) {
        const bool played = state == 0;
        const std::uint16_t set = setOf[patterns.of(r)];
        if (!set) // no comparison row at all
            return false;
        const int dmin = df::smallest(set), dmax = df::largest(set);
        const bool removes = negated ? (set & within) == 0 : (dmin < min || dmax > max);
        if (!quick) {
            ++n.byRange[r & 1][played][dmin][dmax];
            n.betroffen += removes;
        } else {
            // Only rows still played count, each removal under the bound that decided it.
            const bool belowMin = negated ? dmin < min : (min > 0 && dmin < min);
            const int taken = int(removes && played);
            n.belowMin += taken & int(belowMin);
            n.aboveMax += taken & int(!belowMin);
        }
        return removes && played;
    };
    auto merge = [b, minIndex, maxIndex](const Counts& n, int marked) {
        g_BLOCKFILTER_nBetroffen[kKindDF][b][kDfRow] += n.betroffen;
        g_BLOCKFILTER_nGefiltert[kKindDF][b][kDfRow] += marked;
        g_DF_nAnalyseEntfernbarMin[b][minIndex] += n.belowMin;
        g_DF_nAnalyseEntfernbarMax[b][maxIndex] += n.aboveMax;
        for (const auto& copy : n.byRange)
            for (int played = 0; played < 2; ++played)
                for (int lo = 0; lo < 16; ++lo)
                    for (int hi = 0; hi < 16; ++hi) {
                        const int rowsThere = copy[played][lo][hi];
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
        if (confirmBlockCancel(oForm, differenceBlocks(), b))
            return false;
        if (!g_FILTERUNG_logErfolgBeiBlockende)
            oForm.blockView().showCounts(b);
        return true;
    };
    return walkPlanRowsOnPool<Counts>(oForm, progress, code, perRow, merge, onStep);
}

void DF_Filterung_Durchführen(const RunContext& oForm)
{
    g_BLOCKFILTER_iFilterArtNr = kKindDF;
    g_TIPP_logAbbruchAngefordert = false;
    g_FILTERUNG_iLetzterBlock = 0;
    const int first = std::max(g_TIPP_iStartBlockDF, 1);
    for (int b = first; b <= kBlocks; ++b)
        if (hasCondition(b))
            g_FILTERUNG_iLetzterBlock = b;
    if (g_FILTERUNG_iLetzterBlock == 0) {
        g_TIPP_logDFAusstehend = false;
        g_TIPP_iStartBlockDF = 0;
        return;
    }
    giveBackCodes(kCodeDFBase + first, kCodeDFBase + kBlocks);
    DF_Filterdaten_Initialisieren(false, true, first, kBlocks);
    STRUKTUR_Ermitteln();
    const QString question = QStringLiteral("Diese Filterung überspringen oder Abbrechen?");
    auto prepare = [&question](const RunContext& w, int a, bool& skip) {
        w.frame().setCreateFrameCaption(QStringLiteral("Filterblock ") + QString::number(a));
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
        df::ComparisonRows rows;
        w.progress().setHintColoured(QStringLiteral("Diff.-Datei einlesen...."), 255);
        if (!readComparisonFile(g_DF_sVergleichsdatei[a], g_WETTART_iAnzSpiele, rows, false)) {
            yvMsgBoxText(QStringLiteral("Einlesen-Fehler"));
            return true;
        }
        const int max = boundValue(g_BLOCKFILTER_sMaximum[kKindDF][a][kDfRow], 0);
        if (!g_DF_logSchnellmodus && rows.rows() >= 1000 && max > 0
            && yvMsgBoxText(QStringLiteral("Schnellmodus einschalten?"), vbYesNo, QStringLiteral("Differenzen-Filter")) == vbYes) {
            g_DF_logSchnellmodus = 1;
            INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Differenzenfilter Schnellmodus"), QStringLiteral("1"),
                          g_MAIN_sProgrammIni);
        }
        const bool negated = g_BLOCKFILTER_iNegierung[kKindDF][a] == 1;
        if (negated && g_BLOCKFILTER_sMinimum[kKindDF][a][kDfRow].trimmed() == QLatin1String("0")
            && g_BLOCKFILTER_sMaximum[kKindDF][a][kDfRow].trimmed() == QLatin1String("0"))
            g_BLOCKFILTER_sMinimum[kKindDF][a][kDfRow].clear();
        // Quick mode with a small minimum alone takes the Brevalon run: the minimum over all matches.
        const int min = boundValue(g_BLOCKFILTER_sMinimum[kKindDF][a][kDfRow], 0);
        const bool brevalon = g_DF_logSchnellmodus && !negated && g_BLOCKFILTER_sMaximum[kKindDF][a][kDfRow].isEmpty()
                              && min >= 0 && min <= 6;
        const bool quick = negated || g_DF_logSchnellmodus;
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
    static MiddleBlockStage stage = MiddleBlockStage(differenceBlocks());
    return stage;
}
