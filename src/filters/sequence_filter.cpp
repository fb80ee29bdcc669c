/*
 * Filters the tip rows by the sequences selected for each block, stores the settings in the tip's
 * ini file and analyses how often sequences occur. SQ_Filterung_Durchführen gives back what
 * earlier runs removed and then calls SQ_Filterung_EinBlock per block, which turns the settings
 * into an sq::BlockTest and walks the plan rows with it. The functions share their state in
 * globals; g_TIPP_iStartBlockSQ and g_TIPP_logSQAusstehend carry a stopped or partial run over to
 * the next. Sequences of length L are numbered 1 to 3^L, and index 0 of a selection holds how many
 * are selected.
 */
#include "filters/sequence_filter.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/windows_helpers.h"
#include "filters/block_filter_model.h"
#include "filters/exchange_tables.h"
#include "filters/middle_blocks.h"
#include "filters/pipeline.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "filters/row_patterns.h"
#include "filters/stage_helpers.h"
#include "filters/structure_count.h"
#include "tipplan/row_matrix.h"

#include <QStringList>
#include <QStringTokenizer>
#include <algorithm>

using namespace filters;
using namespace tipplan;

namespace {

// 3^L is the number of different sequences of length L; the two lowest entries let L index the
// table directly.
constexpr int kPow3[7] = {1, 3, 9, 27, 81, 243, 729};
// Criterion row under which the sequence filter finds its minimum and maximum and keeps its result
// counts in the block filter arrays.
constexpr int kSqRow = 13;

bool hasSqCondition(int b) { return blockCondition(kKindSQ, b, kSqRow); }

// The sign digits of sequence k (1..3^L) of length L: sign values 1, 0, 2.
void signsOf(int k, int L, int* s)
{
    // Reads k - 1 as a base-3 number whose lowest digit is the last position. For L = 3 and k = 6
    // the value 5 has the digits 0, 1, 2, which gives the signs 1, 0, 2. Positions count from 1;
    // s[0] is not touched.
    static const int sign[3] = {1, 0, 2};
    int v = k - 1;
    for (int p = L; p >= 1; --p, v /= 3)
        s[p] = sign[v % 3];
}

struct ListKey {
    const char* key;
    int* values;
};
// Writing and reading both walk this table, so a setting added here is saved and loaded alike. The
// key texts are part of stored tips: a changed key no longer finds the saved values.
const ListKey kLists[] = {{"Sequenzen Groesse", g_SQ_iSequenzlänge},
                          {"Sequenzen anzeigen", g_SQ_iAnzeige},
                          {"Sequenzen separat", g_SQ_iSeparat},
                          {"Sequenzen eine/alle", g_SQ_iFiltermethode},
                          {"Sequenzen TZ oder GT", g_SQ_iTZoderGT}};

QString numberKey(int b, int L) { return QStringLiteral("Sequenzen-Nummer %1-%2").arg(b).arg(L); }

const QString kSqSettings = QStringLiteral("SQ-FILTER EINGABEWERTE");
const QString kSqResults = QStringLiteral("SQ-FILTER ERGEBNISSE");

} // namespace

namespace {

// The sequence settings of blocks from..to besides the shared ones.
void clearSequenceSettings(bool settings, bool, int from, int to)
{
    // Results are not handled here, so a call that clears only results leaves everything as it is.
    if (!settings)
        return;
    for (int b = from; b <= to; ++b) {
        g_SQ_iSequenzlänge[b] = 0;
        g_SQ_iAnzeige[b] = 0;
        // Separate counting is the one setting here that starts as 1 instead of 0.
        g_SQ_iSeparat[b] = 1;
        g_SQ_iFiltermethode[b] = 0;
        g_SQ_iTZoderGT[b] = 0;
        // Index 0 is cleared together with the flags, so the stored number of selected sequences
        // stays equal to the flags set.
        for (int L = 0; L <= 6; ++L)
            std::fill(std::begin(g_SQ_iSequenzAuswahl[b][L]), std::end(g_SQ_iSequenzAuswahl[b][L]), short(0));
    }
}

} // namespace

const MiddleBlockKind& filters::sequenceBlocks()
{
    // The shared block functions for clearing, checking, cancelling and resetting receive this
    // description, and so does the stage; that is how they act on the sequence filter. It is built
    // once, at the first call.
    static const MiddleBlockKind k{kKindSQ,
                                   kSqRow,
                                   kStageSQ,
                                   kCodeSQBase,
                                   true,
                                   "Sequenzen-Filterung",
                                   g_TIPP_iStartBlockSQ,
                                   g_TIPP_nAnzEntfSQ,
                                   clearSequenceSettings,
                                   SQ_Filterung_Durchführen,
                                   nullptr};
    return k;
}

void SQ_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock)
{
    clearBlocks(sequenceBlocks(), logEingabewerte, logErgebnisse, iVonBlock, iBisBlock);
}

void SQ_Wechselsequenzen_Aufbauen()
{
    // With fewer than six games nothing is built and the lists keep their former content.
    if (g_WETTART_iAnzSpiele < 6)
        return;
    for (int L = 2; L <= 6; ++L) {
        g_SQ_sWechselsequenzListe[L].clear();
        int e = 0;
        // Six is the full number for each length: the first two signs can be chosen in 3 * 2 ways,
        // and each later one must be the sign that differs from the two before it.
        for (int k = 1; k <= kPow3[L] && e < 6; ++k) {
            int s[8] = {};
            signsOf(k, L, s);
            // The loop below looks two positions ahead and ends at L - 2, so the last pair is
            // checked on its own. For L = 4, 1021 passes, while 1012 fails because its first and
            // third signs are equal.
            bool alternating = s[L - 1] != s[L];
            for (int p = 1; p <= L - 2 && alternating; ++p)
                alternating = s[p] != s[p + 1] && s[p] != s[p + 2];
            if (!alternating)
                continue;
            ++e;
            g_SQ_iWechselsequenzNr[e][L] = k;
            for (int p = 1; p <= L; ++p) {
                g_SQ_iWechselsequenzZeichen[e][p][L] = s[p];
                // The text lists the sequences in number order; for L = 2 it becomes "10, 12, 01,
                // 02, 21, 20".
                g_SQ_sWechselsequenzListe[L] += QString::number(s[p]);
            }
            if (e < 6)
                g_SQ_sWechselsequenzListe[L] += QStringLiteral(", ");
        }
    }
}

void SQ_Blocknummer_Prüfen(int& iBlockNr) { checkBlockNumber(sequenceBlocks(), iBlockNr); }

void SQ_Filterdaten_Schreiben(const QString& sTippDatei)
{
    const QString ini = INI_FUNC_sIniDatei(sTippDatei);
    IniWriteBatch batch;
    BLOCKFILTER_Eingabewerte_Schreiben(kSqSettings, sTippDatei);
    for (const ListKey& l : kLists)
        INI_SetString(kSqSettings, QString::fromUtf8(l.key), blockListText(l.values), ini);
    for (int b = 1; b <= kBlocks; ++b)
        for (int L = 2; L <= 6; ++L) {
            // The count at index 0 goes in front of the flags, so a list has 3^L + 1 fields, 10 of
            // them for L = 2. Reading relies on the same layout.
            QStringList f;
            for (int k = 0; k <= kPow3[L]; ++k)
                f << QString::number(g_SQ_iSequenzAuswahl[b][L][k]);
            INI_SetString(kSqSettings, numberKey(b, L), f.join(QLatin1Char(';')), ini);
        }
    BLOCKFILTER_Ergebnisse_Schreiben(kSqResults, sTippDatei);
}

void SQ_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse)
{
    const QString ini = INI_FUNC_sIniDatei(sTippDatei);
    BLOCKFILTER_Eingabewerte_Einlesen(kSqSettings, sTippDatei);
    for (const ListKey& l : kLists)
        readBlockListText(INI_FUNC_sGetString(kSqSettings, QString::fromUtf8(l.key), QString(21, QLatin1Char(';')), ini, 2048),
                      l.values);
    // An unknown method from the file falls back to 0, the same rule that sequenceBlockTest
    // applies.
    for (int b = 1; b <= kBlocks; ++b)
        if (g_SQ_iFiltermethode[b] < 0 || g_SQ_iFiltermethode[b] > 2)
            g_SQ_iFiltermethode[b] = 0;
    for (int b = 1; b <= kBlocks; ++b)
        for (int L = 2; L <= 6; ++L) {
            // Fields as views: a tip holds 100 of these lists with up to 730 fields each.
            const QString text = INI_FUNC_sGetString(kSqSettings, numberKey(b, L), QString(kPow3[L], QLatin1Char(';')), ini, 2048);
            short* values = g_SQ_iSequenzAuswahl[b][L];
            int k = 0;
            for (const QStringView field : QStringTokenizer(text, u';')) {
                // Surplus fields are dropped, so nothing is written past index 3^L; the loop after
                // this one sets missing fields to 0, so no value of a tip loaded before remains.
                if (k > kPow3[L])
                    break;
                values[k++] = short(boundValue(field, 0));
            }
            for (; k <= kPow3[L]; ++k)
                values[k] = 0;
        }
    if (logErgebnisse)
        BLOCKFILTER_Ergebnisse_Einlesen(kSqResults, sTippDatei);
}

bool filters::sequenceBlockSkipped(int b, int G)
{
    // If all sequences as long as the number of games are selected, every row contains exactly one
    // of them and the selection cannot tell rows apart. With G = 3 this is the case when all 27 of
    // length 3 are selected. Under kMethodAll the block is tested nevertheless.
    for (int L = 2; L <= 6; ++L)
        if (g_SQ_iSequenzAuswahl[b][L][0] == kPow3[L] && G == L && g_SQ_iFiltermethode[b] != sq::kMethodAll)
            return true;
    return false;
}

int filters::sequenceBlockTest(int b, int G, sq::BlockTest& t)
{
    t = sq::BlockTest{};
    t.games = G;
    t.separate = g_SQ_iSeparat[b] == 1;
    // The method is checked again because the global can also be set by other means than reading
    // the file.
    t.method = g_SQ_iFiltermethode[b] >= 0 && g_SQ_iFiltermethode[b] <= 2 ? g_SQ_iFiltermethode[b] : 0;
    const QString& minText = g_BLOCKFILTER_sMinimum[kKindSQ][b][kSqRow];
    const QString& maxText = g_BLOCKFILTER_sMaximum[kKindSQ][b][kSqRow];
    t.min = boundValue(minText, 0);
    // The same text is read with two fallbacks, 999 for the upper bound and 0 for the plain value;
    // maxEntered records whether anything was entered at all.
    t.max = boundValue(maxText, 999);
    t.maxEntered = !maxText.trimmed().isEmpty();
    t.maxValue = boundValue(maxText, 0);
    int m = 0;
    for (int L = 2; L <= 6; ++L) {
        m += g_SQ_iSequenzAuswahl[b][L][0];
        for (int k = 1; k <= kPow3[L]; ++k)
            if (g_SQ_iSequenzAuswahl[b][L][k] == 1) {
                t.length.push_back(L);
                // The test numbers sequences from 0, so flag k becomes k - 1, the base-3 value
                // that the digits of a row give.
                t.number.push_back(k - 1);
            }
    }
    sq::prepare(t);
    // The stored counts must agree with the flags found; -1 reports a contradiction, and the
    // caller then refuses to filter the block.
    return int(t.length.size()) == m ? m : -1;
}

// Returns false only when the walk over the rows was stopped. True also covers blocks where
// nothing was filtered, so it does not mean that rows were tested.
bool SQ_Filterung_EinBlock(const RunContext& oForm, int b)
{
    oForm.frame().setCreateFrameCaption(QStringLiteral("SP Filter Blk. ") + QString::number(b));
    FILTERUNG_Spielauswahl_Ermitteln(kKindSQ, b);
    const int G = g_FILTERUNG_iAnzAuswahlSpiele;
    int columns[16] = {};
    // The list of selected games starts at index 1, the columns at 0. It is a shared global, so it
    // has to be determined for this block first.
    for (int j = 0; j < G; ++j)
        columns[j] = g_FILTERUNG_iAuswahlSpiele[std::size_t(j + 1)];
    if (G == 0) {
        yvMsgBoxText(QStringLiteral("Fehler SQ=iTPAnzBelegt"));
        return true;
    }
    QString longer;
    int m = 0;
    for (int L = 2; L <= 6; ++L) {
        m += g_SQ_iSequenzAuswahl[b][L][0];
        // A sequence longer than the number of games cannot occur in a row. With 4 games and
        // selections of length 5 and 6 the question names "5er-, 6er-".
        if (L > G && g_SQ_iSequenzAuswahl[b][L][0] > 0)
            longer += (longer.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(L) + QStringLiteral("er-");
    }
    if (!longer.isEmpty()) {
        QString lines[5] = {QString(),
                            QStringLiteral("Für die Filterung im Block Nr. %1 sind %2 Spiele ausgewählt worden,").arg(b).arg(G),
                            QStringLiteral("es gibt aber in der Sequenzenauswahl auch ") + longer + QStringLiteral("Sequenzen!"),
                            QString(), QStringLiteral("Soll die Filterung trotzdem fortgeführt werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 4), vbYesNo,
                         QStringLiteral("Überflüssige Sequenzenauswahl im Hintergrund"), QString(), 0, 0, QString(), -2, 20)
            == vbNo) {
            // The stop is passed on through this flag, not through the return value;
            // SQ_Filterung_Durchführen checks it after the loop.
            g_TIPP_logAbbruchAngefordert = true;
            return true;
        }
    }
    if (m == 0)
        return true;
    if (filters::sequenceBlockSkipped(b, G)) {
        // The display is refreshed although no row is tested, so the block still shows its
        // results.
        oForm.blockView().showResults(kKindSQ, b, kSqRow, kSqRow, true);
        return true;
    }
    sq::BlockTest t;
    if (sequenceBlockTest(b, G, t) < 0) {
        yvMsgBoxText(QStringLiteral("Sequenzenfilterung Fehler iSeqAnz<>iSeqZZ"));
        return true;
    }
    // Has to run before digitOf is filled, which reads the exchange table set up here for the
    // block's choice.
    GT_Austauschtabelle_Für_SQ(g_SQ_iTZoderGT[b] == 1);
    // Per selected game and sign value the character it counts as, in sequence order.
    std::uint8_t digitOf[16][3];
    for (int j = 0; j < G; ++j)
        for (int s = 0; s < 3; ++s) {
            // An empty table entry leaves the sign as it is. The character 1 then becomes digit 0,
            // the character 0 digit 1 and anything else digit 2, the same order in which signsOf
            // numbers the sequences.
            const QString& c = g_GT_sAustauschtabelle[s][columns[j]];
            const QChar ch = c.isEmpty() ? QLatin1Char(char('0' + s)) : c.at(0);
            digitOf[j][s] = ch == QLatin1Char('1') ? 0 : ch == QLatin1Char('0') ? 1 : 2;
        }
    // Per row string the answer from a table of all strings when the plan is large enough to
    // pay for it (kept between runs: a fresh one costs page faults), else row by row.
    static std::vector<std::uint8_t> keepOf;
    // G games allow 3^G different row strings. The table is used up to 32 strings per plan row: 10
    // games give 59049 strings, so it takes at least 1846 rows.
    long long size = 1;
    for (int j = 0; j < G; ++j)
        size *= 3;
    const bool byTable = size <= 32LL * g_TIPP_nAnzKombiTippPlan;
    // The static vector still holds the answers of an earlier block, so it must be filled anew for
    // this test before the walk reads it.
    if (byTable)
        sq::keepTable(t, keepOf);

    Twelfths progress;
    progress.start(oForm.progress(), QStringLiteral("Seq.-Filterung ..."), g_TIPP_nAnzKombiTippPlan);
    const std::uint8_t code = std::uint8_t(kCodeSQBase + b);
    // A row's pattern (its string as a base-3 number, first selected game first) from its number.
    std::uint32_t contribution[16][3] = {};
    // The last selected game has weight 1, the one before it 3, and so on. With three games and
    // the digits 0, 2, 1 the pattern is 0 * 9 + 2 * 3 + 1 = 7, the index into the table. Games
    // that are not selected contribute 0.
    for (int j = 0, w = 1; j < G; ++j, w *= 3)
        for (int s = 0; s < 3; ++s)
            contribution[columns[G - 1 - j]][s] = std::uint32_t(digitOf[G - 1 - j][s] * w);
    const RowPatterns patterns(contribution);
    struct Counts {
        int affected = 0;
    };
    // A row that goes is counted, and marked when it is still played.
    auto take = [](std::uint8_t state, bool keep, Counts& n) {
        // Rows already removed by another filter are counted as affected too but not marked again,
        // so the affected number can be higher than the filtered one.
        n.affected += !keep;
        return !keep && state == 0;
    };
    auto merge = [b](const Counts& n, int marked) {
        // Both numbers are added to, not set; the results of the block must therefore have been
        // cleared before the run, or they would be counted twice.
        g_BLOCKFILTER_nBetroffen[kKindSQ][b][kSqRow] += n.affected;
        g_BLOCKFILTER_nGefiltert[kKindSQ][b][kSqRow] += marked;
    };
    // The results are shown before the question about cancelling, so the user decides with current
    // numbers. Returning false ends the walk.
    auto onStep = [&] {
        oForm.blockView().showResults(kKindSQ, b, kSqRow, kSqRow, true);
        if (confirmBlockCancel(oForm, sequenceBlocks(), b))
            return false;
        if (!g_FILTERUNG_logErfolgBeiBlockende)
            oForm.blockView().showCounts(b);
        return true;
    };
    bool done;
    if (byTable) {
        const std::uint8_t* keep = keepOf.data();
        done = walkPlanRowsOnPool<Counts>(
            oForm, progress, code,
            [keep, patterns = patterns.view(), take](const std::uint8_t*, std::uint8_t state, std::int32_t r, Counts& n) __attribute__((always_inline)) {
                return take(state, keep[patterns.of(r)], n);
            },
            merge, onStep);
    } else {
        const sq::BlockTest* test = &t;
        const int games = G;
        int col[16];
        std::copy(columns, columns + 16, col);
        // Gives the same decision as the table but works it out per row: the signs of the selected
        // games are translated through digitOf and handed to the test in game order. The remainder
        // by 3 keeps the index within the three signs.
        auto perRow = [test, games, col, digitOf, take](const std::uint8_t* row, std::uint8_t state, std::int32_t, Counts& n) {
            std::uint8_t x[16];
            for (int j = 0; j < games; ++j)
                x[j] = digitOf[j][row[col[j]] % 3];
            return take(state, sq::keeps(*test, x), n);
        };
        done = walkPlanRowsOnPool<Counts>(oForm, progress, code, perRow, merge, onStep);
    }
    // The closing display is left out after a stop, and false tells the block loop about it.
    if (!done)
        return false;
    oForm.blockView().showResults(kKindSQ, b, kSqRow, kSqRow, true);
    return true;
}

void SQ_Filterung_Durchführen(const RunContext& oForm, int iBisBlock)
{
    g_BLOCKFILTER_iFilterArtNr = kKindSQ;
    g_TIPP_logAbbruchAngefordert = false;
    g_FILTERUNG_iLetzterBlock = 0;
    iBisBlock = std::clamp(iBisBlock, 0, kBlocks);
    // A start block of 0 means that nothing is left over from a stopped run, so the run begins
    // with block 1.
    const int first = std::max(g_TIPP_iStartBlockSQ, 1);
    // Ends with the highest block that has a condition in this run; 0 means there is nothing to
    // do.
    for (int b = first; b <= iBisBlock; ++b)
        if (hasSqCondition(b))
            g_FILTERUNG_iLetzterBlock = b;
    // A run up to a lower block (the analysis) leaves the later blocks pending.
    bool laterPending = false;
    // If the run goes up to block 3 and block 5 has a condition, the next run starts at block 4
    // and the stage stays pending.
    for (int b = std::max(first, iBisBlock + 1); b <= kBlocks; ++b)
        laterPending = laterPending || hasSqCondition(b);
    auto finish = [&] {
        g_TIPP_iStartBlockSQ = laterPending ? std::max(first, iBisBlock + 1) : 0;
        g_TIPP_logSQAusstehend = laterPending;
    };
    // Leaves before any row is given back, but the start block and the pending flag are still
    // brought up to date.
    if (g_FILTERUNG_iLetzterBlock == 0) {
        finish();
        return;
    }
    // Blocks that ran before a stop are given back, so that nothing is counted twice.
    giveBackCodes(kCodeSQBase + first, kCodeSQBase + kBlocks);
    // Clears the results of the same blocks whose rows were just given back, up to the last block
    // and not only to iBisBlock. The settings and the blocks before the first one are kept.
    SQ_Filterdaten_Initialisieren(false, true, first, kBlocks);
    STRUKTUR_Ermitteln();

    BlockLoop loop{kKindSQ,
                   kSqRow,
                   QStringLiteral("SQ"),
                   QStringLiteral("Sequenzen-Filterung"),
                   QStringLiteral("Ergebnis der Sequenzen-Filterung im Block-Nr. "),
                   QStringLiteral("Diese Filterung überspringen oder Filterung abbrechen?"),
                   &g_TIPP_nAnzTippsVorDF,
                   [](const RunContext&, int, bool&) { return true; },
                   SQ_Filterung_EinBlock};
    // A negative result of the loop becomes 0. The value is used only after a stop.
    const int stopBlock = std::max(runBlockLoop(oForm, loop, first, iBisBlock), 0);
    if (g_TIPP_logAbbruchAngefordert) {
        // The next run resumes with this block; finish() is left out here because it would
        // overwrite the start block and could clear the pending flag.
        g_TIPP_iStartBlockSQ = stopBlock;
        g_TIPP_logFilterAbbruch = true;
        g_TIPP_logSQAusstehend = true;
    } else {
        showDoneHint(oForm.progress(), QStringLiteral("Sequenzen-Filterung\nwurde durchgeführt"));
        finish();
    }
    oForm.link().refreshViews();
}

void SQ_Tippergebnisse_Zurücksetzen(const RunContext& oForm, const QString& sBlockNr)
{
    resetBlocksFrom(oForm, sequenceBlocks(), sBlockNr);
}

Stage& filters::sequenceStage()
{
    // Callers get a reference to one shared object that lives until the program ends; they do not
    // own it.
    static MiddleBlockStage stage = MiddleBlockStage(sequenceBlocks());
    return stage;
}

void SQ_Analyseergebnis_Löschen(const RunContext& oForm)
{
    for (auto& perH : g_SQ_nAnalyseAnzahl)
        std::fill(std::begin(perH), std::end(perH), 0);
    // The analysis passes the number of window positions in this place; -1 goes with the emptied
    // counts.
    oForm.blockView().showSequenceCounts(g_BLOCKFILTER_iAktBlockNr[kKindSQ], -1);
    oForm.progress().processEvents();
}

void SQ_Sequenzenanalyse_Durchführen(const RunContext& oForm)
{
    int b = g_BLOCKFILTER_iAktBlockNr[kKindSQ];
    SQ_Blocknummer_Prüfen(b);
    const QString title = QStringLiteral("Sequenzen-Analyse");
    const QString first = QStringLiteral("Um die Sequenzen-Analyse durchführen zu können, muss der Tipp auf den Zustand");
    // The analysis needs the tip as it is just before this block. Open stages call for a partial
    // run; without them, only a block that has already removed rows needs the question about
    // resetting it. Any answer but yes leaves the tip unchanged.
    if (g_TIPP_logTZAusstehend || g_TIPP_logGTAusstehend || g_TIPP_logSQAusstehend) {
        QString lines[6] = {QString(), first,
                            QStringLiteral("vor der Filterung dieses Blockes gebracht werden. Deshalb muss zuerst ein teil-"),
                            QStringLiteral("weiser Filterdurchlauf stattfinden.\r\n"),
                            QStringLiteral("Soll diese Teilfilterung und anschließend die Analyse durchgeführt werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 4), vbYesNo, title) != vbYes)
            return;
    } else if (g_BLOCKFILTER_nGefiltert[kKindSQ][b][kSqRow] > 0) {
        QString lines[4] = {QString(), first, QStringLiteral("vor der Filterung dieses Blockes zurückgesetzt werden.\r\n"),
                            QStringLiteral("Soll die Analyse durchgeführt werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbYesNo | vbDefaultButton2, title) != vbYes)
            return;
    }
    oForm.display().lockFrames(QStringLiteral("SQ-Analyse"), true);
    // The block is reset first, so that the partial run starts without its removals. For block 1
    // the run goes up to block 0, which means no sequence block is filtered.
    SQ_Tippergebnisse_Zurücksetzen(oForm, QString::number(b));
    // The run up to the block before leaves this block and the later ones pending, so their
    // filtering comes back with the next run.
    TIPP_Gesamt_Filterung_Durchführen(oForm, QStringLiteral("SQ"), b - 1);
    oForm.display().showCancelButton(true);
    // The walk below only adds to the counts, so those of an earlier analysis must go first.
    SQ_Analyseergebnis_Löschen(oForm);

    const int L = g_SQ_iSequenzlänge[b];
    FILTERUNG_Spielauswahl_Ermitteln(kKindSQ, b);
    const int G = g_FILTERUNG_iAnzAuswahlSpiele;
    int columns[16] = {};
    for (int j = 0; j < G; ++j)
        columns[j] = g_FILTERUNG_iAuswahlSpiele[std::size_t(j + 1)];
    // A window of L games fits at G - L + 1 places: 10 games and length 4 give 7. With no valid
    // length or too few games the value is not positive and the counting is skipped.
    const int positions = L >= 2 && L <= 6 ? G - L + 1 : 0;
    bool cancelledNow = false;
    int played = 0;
    if (positions > 0) {
        // Tip signs in sequence order (1 -> 0, 0 -> 1, 2 -> 2): the number of a window - 1.
        static const std::uint8_t digit[3] = {1, 0, 2};
        Twelfths progress;
        progress.start(oForm.progress(), QStringLiteral("Seq.-Analyse..."), g_TIPP_nAnzKombiTippPlan);
        int times[730] = {};
        int touched[16];
        auto perRow = [&](const std::uint8_t* row, std::uint8_t state) {
            // Only rows still played are analysed; their number is the basis for the rows without
            // a sequence below.
            if (state != 0)
                return;
            ++played;
            int nTouched = 0;
            for (int p = 0; p < positions; ++p) {
                int v = 0;
                // The signs 1, 0, 2 give the digits 0, 1, 2 and so v = 5, which is counted under
                // sequence number 6, as in signsOf.
                for (int i = 0; i < L; ++i)
                    v = v * 3 + digit[row[columns[p + i]] % 3];
                // Remembers each different sequence of the row once, so that only these counters
                // need resetting afterwards and not all 730.
                if (times[v]++ == 0)
                    touched[nTouched++] = v;
            }
            for (int i = 0; i < nTouched; ++i) {
                // The first index is how often the sequence occurs in the row. One that occurs
                // twice raises entry 2 by one and leaves entry 1 alone.
                ++g_SQ_nAnalyseAnzahl[times[touched[i]]][touched[i] + 1];
                times[touched[i]] = 0;
            }
        };
        auto onStep = [&] {
            return !confirmCancel(oForm, QStringLiteral("Soll die Sequenzen-Analyse abgebrochen werden?"),
                                  blockHint(QStringLiteral("Sequenzen-Filterung"), b, "wurde abgebrochen"), [&oForm, b] {
                                      g_TIPP_iStartBlockSQ = 99;
                                      SQ_Tippergebnisse_Zurücksetzen(oForm, QString::number(b));
                                  });
        };
        cancelledNow = !walkPlanRows(oForm, progress, perRow, onStep);
        // Rows in which a sequence does not occur at all.
        for (int v = 1; v <= kPow3[L]; ++v) {
            // With 100 rows played and 30 containing the sequence at least once, entry 0 becomes
            // 70.
            int occurring = 0;
            for (int h = 1; h <= 14; ++h)
                occurring += g_SQ_nAnalyseAnzahl[h][v];
            g_SQ_nAnalyseAnzahl[0][v] = played - occurring;
        }
    }
    oForm.progress().processEvents();
    API_Warten(150);
    oForm.progress().setBarVisible(false);
    oForm.display().showCancelButton(false);
    // Counts of a cancelled walk cover only part of the rows, so they are wiped instead of shown.
    if (cancelledNow)
        SQ_Analyseergebnis_Löschen(oForm);
    else if (positions > 0)
        oForm.blockView().showSequenceCounts(b, positions);
    // Uses the same key as the lock above. No path returns between the two, so the frames are
    // released after a cancel as well.
    oForm.display().lockFrames(QStringLiteral("SQ-Analyse"), false);
}

namespace filters {

int sequenceRangeMax(int games, int length, bool separate)
{
    // Also keeps a length of 0 away from the division below; a sequence longer than the games
    // gives 0.
    if (length <= 0 || games < length)
        return 0;
    // Separate sequences may not share games: 10 games and length 4 give 2 of them, overlapping
    // ones 7.
    return separate ? games / length : games - length + 1;
}

void SQ_Bereich_Errechnen(int iZeile)
{
    // The range maximums are not kept per kind, so they are set only while the sequence filter is
    // the current kind; a row outside 0..14 is ignored.
    if (g_BLOCKFILTER_iFilterArtNr != kKindSQ || iZeile < 0 || iZeile > 14)
        return;
    int b = g_BLOCKFILTER_iAktBlockNr[kKindSQ];
    SQ_Blocknummer_Prüfen(b);
    // Element 0 of the game selection serves as the number of games, so the maximum follows the
    // block's stored selection.
    g_BLOCKFILTER_iBereichMax[iZeile] =
        sequenceRangeMax(g_BLOCKFILTER_iSpielauswahl[kKindSQ][b][0], g_SQ_iSequenzlänge[b], g_SQ_iSeparat[b] == 1);
}

} // namespace filters
