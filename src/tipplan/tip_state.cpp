/*
 * Keeps the state bytes of the rows and the counters derived from them in step. A row's byte in
 * vvTipp holds 0 while it is played, otherwise the code of what took it out, and vvPosNr lists the
 * row numbers of the plan; both are used from index 1. Counters come about in two ways: by
 * recounting the bytes of the listed rows, or, after a reset or undo, by zeroing the affected
 * removal counters and subtracting down again from g_TIPP_nAnzTippsVorTZ. Results live in globals,
 * and the row counters can be stored in and read back from an ini file.
 */
#include "tipplan/tip_state.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/startup_tables.h"
#include "platform/thread_pool.h"
#include "tipplan/row_matrix.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Each rows-before counter from the previous one less the previous stage's removed rows.
void tipplan::rowsBeforeChain()
{
    // The order matters, as each line reads the value set just above it. With 1000 rows before TZ,
    // 200 removed by TZ and 50 by GT, GT starts at 800 and SQ at 750.
    g_TIPP_nAnzTippsVorGT = g_TIPP_nAnzTippsVorTZ - g_TIPP_nAnzEntfTZ;
    g_TIPP_nAnzTippsVorSQ = g_TIPP_nAnzTippsVorGT - g_TIPP_nAnzEntfGT;
    g_TIPP_nAnzTippsVorDF = g_TIPP_nAnzTippsVorSQ - g_TIPP_nAnzEntfSQ;
    g_TIPP_nAnzTippsVorWQ = g_TIPP_nAnzTippsVorDF - g_TIPP_nAnzEntfDF;
    g_TIPP_nAnzTippsVorRK = g_TIPP_nAnzTippsVorWQ - g_TIPP_nAnzEntfWQ;
    g_TIPP_nAnzTippsVorZK = g_TIPP_nAnzTippsVorRK - g_TIPP_nAnzEntfRK;
}


// Needs g_TIPP_nAnzTippsVorTZ and the seven removal counters to be current; the rest is derived
// from them, so played plus removed equals the rows before TZ.
void TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen()
{
    tipplan::rowsBeforeChain();
    g_TIPP_nAnzTippsGespielt = g_TIPP_nAnzTippsVorZK - g_TIPP_nAnzEntfZK;
    g_TIPP_nAnzEntfGesamt = g_TIPP_nAnzEntfTZ + g_TIPP_nAnzEntfGT + g_TIPP_nAnzEntfSQ + g_TIPP_nAnzEntfDF
        + g_TIPP_nAnzEntfWQ + g_TIPP_nAnzEntfRK + g_TIPP_nAnzEntfZK;
}

void TIPP_Vollvariation_Zurücksetzen(bool logPosNrNeu)
{
    // The smaller of the two bounds keeps the memset inside the array when fewer rows are held
    // than the bet type has.
    const std::ptrdiff_t last = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
    if (last > 0) {
        std::memset(vvTipp.states() + 1, tipplan::kCodeOutside, std::size_t(last));
        // The list needs more than last entries because index 0 is unused and index last is
        // written. A list already known to be the identity that far is skipped.
        if (logPosNrNeu && vvPosNr.size() > last && vvPosNr.knownIdentity() < last) {
            // After a plan listing only the listed entries need their own numbers back.
            const std::ptrdiff_t differing = vvPosNr.differingUpTo(last);
            std::int32_t* pos = vvPosNr.data();
            for (std::ptrdiff_t i = 1; i <= differing; ++i)
                pos[i] = std::int32_t(i);
            // Recorded after the loop, so that the next reset can skip the rewriting.
            vvPosNr.markIdentity(last);
        }
    }
    g_TIPP_nAnzEntfTZ = g_TIPP_nAnzEntfGT = g_TIPP_nAnzEntfSQ = g_TIPP_nAnzEntfDF = 0;
    g_TIPP_nAnzEntfWQ = g_TIPP_nAnzEntfRK = g_TIPP_nAnzEntfZK = 0;
    TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();
}

// Resets the pending flags and start blocks alone; row states and counters keep their values.
void FILTERUNG_Filterstatus_Löschen()
{
    g_TIPP_logErzeugenNotwendig = false;
    g_TIPP_logTippPlanZurückgesetzt = false;
    g_TIPP_logTZAusstehend = g_TIPP_logGTAusstehend = g_TIPP_logSQAusstehend = false;
    g_TIPP_logDFAusstehend = g_TIPP_logWQAusstehend = false;
    g_TIPP_logRKAusstehend = g_TIPP_logZKAusstehend = false;
    g_TIPP_iStartBlockTZ = g_TIPP_iStartBlockGT = g_TIPP_iStartBlockSQ = 0;
    g_TIPP_iStartBlockDF = g_TIPP_iStartBlockWQ = 0;
}

namespace {

// Rows per state code over the plan's rows (code 255 included).
void countCodes(int (&perCode)[256])
{
    // Zeroed before the early return, so an empty plan yields zero counts and the caller may pass
    // an uninitialised array.
    for (int& c : perCode)
        c = 0;
    const int n = g_TIPP_nAnzKombiTippPlan;
    if (n <= 0 || vvTipp.empty())
        return;
    const std::uint8_t* const states = vvTipp.states();
    const std::int32_t* const pos = std::as_const(vvPosNr).data() + 1;
    constexpr std::size_t kGrain = std::size_t(1) << 16;
    const std::size_t listed = std::size_t(n);
    // Each part adds into its own zero-initialised array, so the threads need no locking; the sums
    // are merged afterwards.
    std::vector<std::array<int, 256>> perPart(std::size_t(platform::partCount(listed, kGrain)));
    platform::parallelRanges(listed, kGrain, [&, states, pos](std::size_t b, std::size_t e, int part) {
        // Four counts a code in turn: on a run of one code each increment would wait for the last.
        int count[4][256] = {};
        std::size_t k = b;
        for (; k + 4 <= e; k += 4) {
            ++count[0][states[pos[k]]];
            ++count[1][states[pos[k + 1]]];
            ++count[2][states[pos[k + 2]]];
            ++count[3][states[pos[k + 3]]];
        }
        // Takes the up to three rows left over: a range of 10 rows gives two rounds of four and
        // two rows here.
        for (; k < e; ++k)
            ++count[0][states[pos[k]]];
        for (int c = 0; c < 256; ++c)
            perPart[std::size_t(part)][std::size_t(c)] = count[0][c] + count[1][c] + count[2][c] + count[3][c];
    });
    for (const auto& part : perPart)
        for (int c = 0; c < 256; ++c)
            perCode[c] += part[std::size_t(c)];
}

// Code of block b (1..20) of a block-filter kind, for counting: TZ and GT blocks 1..3 own
// twelve codes each; the codes are mapped back to their block here.
int blockOfCode(int code, int& kind)
{
    if (code >= 1 && code <= 64) {
        kind = tipplan::kKindTZ;
    } else if (code >= 65 && code <= 128) {
        kind = tipplan::kKindGT;
        // GT uses the TZ layout moved up by 64, so both share the mapping below.
        code -= 64;
    } else if (code >= 181 && code <= 200) {
        kind = tipplan::kKindSQ;
        return code - 180;
    } else if (code >= 201 && code <= 220) {
        kind = tipplan::kKindDF;
        return code - 200;
    } else {
        return 0;
    }
    // Codes 1 to 12 give block 1, 13 to 24 block 2, 25 to 36 block 3. From 37 on a block has one
    // code: 37 is block 4 and 53 block 20. GT code 101 becomes 37 and so also block 4.
    if (code <= 36)
        return (code - 1) / 12 + 1;
    if (code <= 53)
        return code - 33;
    return 0; // inside the stage's range, written by no block
}

} // namespace

void computeStageCounters()
{
    int perCode[256];
    countCodes(perCode);
    tipplan::setCountersFromCodes(perCode);
}

void tipplan::setCountersFromCodes(const int (&perCode)[256])
{
    int perStage[11] = {};
    // Code 255 belongs to no stage and is left out. The stage table must yield 0 to 10 for the
    // other codes, or the write leaves perStage.
    for (int c = 0; c < 255; ++c)
        perStage[g_FILTERUNG_iFilterArt[c]] += perCode[c];

    for (int k = 0; k < tipplan::kKinds; ++k)
        for (int b = 1; b <= tipplan::kBlocks; ++b)
            g_BLOCKFILTER_nGefiltertProBlock[k][b] = 0;
    for (int c = 1; c < 255; ++c) {
        int kind = -1;
        const int b = blockOfCode(c, kind);
        // The test must come before the indexing, since kind is still -1 for codes outside the
        // four block ranges.
        if (b > 0)
            g_BLOCKFILTER_nGefiltertProBlock[kind][b] += perCode[c];
    }
    g_STRUKTUR_iAktiveBlöcke.fill(0);
    // Counts blocks that removed at least one row, so it needs the per-block numbers from above.
    // Kind k goes to entry k + 1.
    for (int k = 0; k < tipplan::kKinds; ++k)
        for (int b = 1; b <= tipplan::kBlocks; ++b)
            if (g_BLOCKFILTER_nGefiltertProBlock[k][b] > 0)
                ++g_STRUKTUR_iAktiveBlöcke[k + 1];
    g_STRUKTUR_iAktiveBlöcke[5] = perCode[tipplan::kCodeW] > 0 ? 1 : 0;
    g_STRUKTUR_iAktiveBlöcke[6] = perCode[tipplan::kCodeQ] > 0 ? 1 : 0;

    tipplan::setCountersFromStages(perStage, perCode[0]);
}

// Reads perStage[1] to perStage[9]. With 300 played, 500 in stage 1 and 50 in stage 9, the total
// is 550 and 850 rows stand before TZ; the chain then ends at 350, while played stays 300.
void tipplan::setCountersFromStages(const int* perStage, int played)
{
    g_TIPP_nAnzTippsGespielt = played;
    g_TIPP_nAnzEntfTZ = perStage[1];
    g_TIPP_nAnzEntfGT = perStage[2];
    g_TIPP_nAnzEntfSQ = perStage[3];
    g_TIPP_nAnzEntfDF = perStage[4];
    // Stages 5 and 6 share one counter.
    g_TIPP_nAnzEntfWQ = perStage[5] + perStage[6];
    g_TIPP_nAnzEntfRK = perStage[7];
    g_TIPP_nAnzEntfZK = perStage[8];
    int total = 0;
    for (int s = 1; s <= 9; ++s)
        total += perStage[s];
    g_TIPP_nAnzEntfGesamt = total;
    // The rows-before chain from the top; played and total stay as counted, so that working
    // marks of the reductions (stage 9) count as removed, not as played.
    g_TIPP_nAnzTippsVorTZ = total + g_TIPP_nAnzTippsGespielt;
    tipplan::rowsBeforeChain();
}

// Sets the codes from..to back to 0 on the plan's rows. The counters are untouched, so the caller
// must adjust them.
void tipplan::giveBackCodes(int from, int to)
{
    if (from < 0)
        from = 0;
    // Code 255 stays outside the range, whatever the caller passes.
    if (to > 254)
        to = 254;
    if (from > to || vvTipp.empty())
        return;
    std::uint8_t map[256];
    // With 65 to 128 given back, 70 maps to 0 while 130 maps to itself.
    for (int c = 0; c < 256; ++c)
        map[c] = std::uint8_t(c >= from && c <= to ? 0 : c);
    // Part by part on the pool: the list names each row once; a full plan lists every row,
    // which are then gone through in row order without the list.
    std::uint8_t* const states = vvTipp.states();
    const std::size_t listed = std::size_t(std::max(g_TIPP_nAnzKombiTippPlan, 0));
    if (g_TIPP_nAnzKombiTippPlan == g_WETTART_nAnzVollTipps) {
        platform::parallelRanges(listed, std::size_t(1) << 16, [&map, states](std::size_t b, std::size_t e, int) {
            for (std::size_t i = b + 1; i <= e; ++i)
                states[i] = map[states[i]];
        });
        return;
    }
    const std::int32_t* const pos = std::as_const(vvPosNr).data() + 1;
    platform::parallelRanges(listed, std::size_t(1) << 16, [&map, states, pos](std::size_t b, std::size_t e, int) {
        for (std::size_t k = b; k < e; ++k) {
            std::uint8_t& code = states[pos[k]];
            code = map[code];
        }
    });
}

namespace {

// Frees the rows coded from..254, which covers the given stage and whatever is coded above it; the
// callers zero the counters to match.
void undoReductions(int from)
{
    if (vvTipp.empty())
        return;
    if (g_TIPP_nAnzKombiTippPlan == g_WETTART_nAnzVollTipps) {
        std::uint8_t* const p = vvTipp.states() + 1;
        const std::size_t rows = std::size_t(std::max(g_WETTART_nAnzVollTipps, 0));
        platform::parallelRanges(rows, std::size_t(1) << 16, [p, from](std::size_t b, std::size_t e, int) {
            for (std::size_t i = b; i < e; ++i)
                if (p[i] >= from && p[i] <= 254)
                    p[i] = 0;
        });
    } else {
        tipplan::giveBackCodes(from, 254);
    }
}

} // namespace

void TIPP_Reduktionen_Zurücknehmen()
{
    // With nothing removed, the pass over the rows is spared; the sums are renewed either way.
    if (g_TIPP_nAnzEntfRK + g_TIPP_nAnzEntfZK > 0) {
        undoReductions(tipplan::kCodeRK);
        g_TIPP_nAnzEntfRK = 0;
        g_TIPP_nAnzEntfZK = 0;
    }
    TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();
}

void FILTERUNG_Zufallskürzung_Zurücknehmen()
{
    // The Rangkürzung counter is kept, which relies on its codes lying below kCodeZK. With 400
    // rows before this stage and 150 removed, played goes from 250 back to 400.
    if (g_TIPP_nAnzEntfZK > 0) {
        undoReductions(tipplan::kCodeZK);
        g_TIPP_nAnzEntfZK = 0;
    }
    TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();
}

namespace {

struct CounterKey {
    const char* key;
    int* value;
};

// Writing and reading share this table, so a counter added here is both stored and restored. The
// texts are the keys in the file: after a rename, values stored under the old key are no longer
// found.
const CounterKey kCounterKeys[] = {
    {"Max. Kombi Tipp-Plan", &g_TIPP_nAnzKombiTippPlan},  {"Tipps vor TZ-Filter", &g_TIPP_nAnzTippsVorTZ},
    {"Tipps vor GT-Filter", &g_TIPP_nAnzTippsVorGT},      {"Tipps vor SQ-Filter", &g_TIPP_nAnzTippsVorSQ},
    {"Tipps vor DF-Filter", &g_TIPP_nAnzTippsVorDF},      {"Tipps vor WQ-Filter", &g_TIPP_nAnzTippsVorWQ},
    {"Tipps vor Rangkürzung", &g_TIPP_nAnzTippsVorRK},    {"Tipps vor Reduktion", &g_TIPP_nAnzTippsVorZK},
    {"Entfernt TZ-Filter", &g_TIPP_nAnzEntfTZ},           {"Entfernt GT-Filter", &g_TIPP_nAnzEntfGT},
    {"Entfernt SQ-Filter", &g_TIPP_nAnzEntfSQ},           {"Entfernt DF-Filter", &g_TIPP_nAnzEntfDF},
    {"Entfernt WQ-Filter", &g_TIPP_nAnzEntfWQ},           {"Entfernt Rangkürzung", &g_TIPP_nAnzEntfRK},
    {"Entfernt Zufallskürzung", &g_TIPP_nAnzEntfZK},      {"Tippreihen Entf", &g_TIPP_nAnzEntfGesamt},
    {"Tippreihen Rest", &g_TIPP_nAnzTippsGespielt},
};

const QString kEckdaten = QStringLiteral("ECKDATEN");

} // namespace

void tipplan::writeCounterKeys(const QString& sTippDatei)
{
    // Lives until the function returns and so spans all the writes of the loop.
    IniWriteBatch batch;
    for (const CounterKey& k : kCounterKeys)
        INI_SetLong(kEckdaten, QString::fromUtf8(k.key), *k.value, sTippDatei);
}

// Takes the numbers as stored, without running the chain or counting rows; the per-block counts
// and active blocks are not among them and keep their values.
void tipplan::readCounterKeys(const QString& sTippDatei)
{
    for (const CounterKey& k : kCounterKeys)
        *k.value = INI_FUNC_nGetLong(kEckdaten, QString::fromUtf8(k.key), 0, sTippDatei, 2048);
}
