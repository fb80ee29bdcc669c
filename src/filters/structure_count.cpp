/*
 * Tallies how many plan rows carry each of the three signs in each game, split by the rows' state
 * codes, and derives the remaining figures from that table. STRUKTUR_Ermitteln drives the work: it
 * clears the shared globals, counts the rows, groups the codes into blocks and stages, and
 * subtracts stage after stage to get the views. Clearing must come first because the counting
 * functions only add. View totals are checked against the stage counters before percentages are
 * made. The INI functions store and reload the finished views without the tables behind them.
 */
#include "filters/structure_count.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "filters/block_filter_model.h"
#include "tipplan/tip_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "platform/thread_pool.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>
#include <utility>

namespace {

int* const kCounters[] = {&g_TIPP_nAnzTippsVorTZ, &g_TIPP_nAnzTippsVorGT, &g_TIPP_nAnzTippsVorSQ,
                          &g_TIPP_nAnzTippsVorDF, &g_TIPP_nAnzTippsVorWQ, &g_TIPP_nAnzTippsVorRK,
                          &g_TIPP_nAnzTippsVorZK, &g_TIPP_nAnzEntfGesamt,  &g_TIPP_nAnzEntfTZ,
                          &g_TIPP_nAnzEntfGT,     &g_TIPP_nAnzEntfSQ,     &g_TIPP_nAnzEntfDF,
                          &g_TIPP_nAnzEntfWQ,     &g_TIPP_nAnzEntfRK,     &g_TIPP_nAnzEntfZK,
                          &g_TIPP_nAnzTippsGespielt};

// Kind (1 TZ .. 8 ZK) and block of a removal code; block 0 for codes of no block.
int blockOf(int code, int& kind)
{
    // Set before the range tests, so a code that fits none of them leaves with kind 0 and block 0.
    kind = 0;
    if (code >= 1 && code <= 64) {
        kind = 1;
    } else if (code >= 65 && code <= 128) {
        kind = 2;
        // Shifted down so that 65 to 128 share the block rule at the end with 1 to 64: code 101
        // becomes 37, which is block 4.
        code -= 64;
    } else if (code >= 181 && code <= 200) {
        kind = 3;
        return code - 180;
    } else if (code >= 201 && code <= 220) {
        kind = 4;
        return code - 200;
    } else {
        // The position in this list gives the kind, 5 to 8, so the order must stay as it is.
        static const int single[4] = {tipplan::kCodeW, tipplan::kCodeQ, tipplan::kCodeRK, tipplan::kCodeZK};
        for (int i = 0; i < 4; ++i)
            if (code == single[i]) {
                kind = 5 + i;
                return 1;
            }
        return 0;
    }
    // Codes 1 to 36 fill blocks 1 to 3, twelve codes each: 12 gives 1, 13 gives 2. From 37 on a
    // code has a block of its own: 37 gives 4, 53 gives 20. Codes 54 to 64 give block 0 although
    // kind is already set, so callers must test the block, not the kind.
    if (code <= 36)
        return (code - 1) / 12 + 1;
    return code <= 53 ? code - 33 : 0;
}

int signIndexOfSymbol(int s) { return s == 0 ? 0 : s == 1 ? 1 : 2; } // g_WETTART_sTippzeichen index

} // namespace

// Rounds down first, then hands the missing points to the largest remainders. Counts 1, 1, 4 give
// 16, 16, 66 with remainder 4 each; the sum is 98, so the first two signs get a point and the
// result is 17, 17, 66. On a tie the earlier argument wins, so the argument order matters.
std::array<int, 3> filters::wholePercentages(int n1, int n0, int n2)
{
    const long long total = (long long)n1 + n0 + n2;
    if (total == 0)
        return {0, 0, 0};
    if (n1 == n0 && n0 == n2)
        return {34, 33, 33};
    const long long n[3] = {n1, n0, n2};
    std::array<int, 3> p{};
    long long rest[3];
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
        p[std::size_t(i)] = int(n[i] * 100 / total);
        rest[i] = n[i] * 100 % total;
        sum += p[std::size_t(i)];
    }
    // Rounding down three shares loses at most two points. A raised share has its remainder set to
    // 0 so that the next largest gets its turn, and a sign without rows has remainder 0 and is
    // never raised.
    for (int pass = 0; pass < 3 && sum < 100; ++pass)
        for (int i = 0; i < 3 && sum < 100; ++i)
            if (rest[i] > 0 && rest[i] >= rest[(i + 1) % 3] && rest[i] >= rest[(i + 2) % 3]) {
                ++p[std::size_t(i)];
                ++sum;
                rest[i] = 0;
            }
    return p;
}

namespace filters {

// Walks the positions one by one; vvPosNr entry p names the row, whose byte g is the sign of game
// g. It agrees with the lane version as long as sign bytes are 0 to 2: a larger value is folded by
// the modulo here but counted as sign 2 there.
void countSignsPerCodePlain(int n, int rows)
{
    const std::uint8_t* base = vvTipp.data();
    const std::uint8_t* states = vvTipp.states();
    const std::ptrdiff_t stride = vvTipp.stride();
    const std::int32_t* pos = std::as_const(vvPosNr).data();
    for (int p = 1; p <= rows; ++p) {
        const std::uint8_t* row = base + std::ptrdiff_t(pos[p]) * stride;
        const int code = states[pos[p]];
        if (code == tipplan::kCodeOutside)
            continue;
        int(*perGame)[3] = g_STRUKTUR_nZeichenJeCode[code];
        for (int g = 1; g <= n; ++g)
            ++perGame[g][row[g] % 3];
    }
}

namespace {

// Sixteen byte counters, one per byte of a row (byte g is game g's sign).
using Lanes = std::uint8_t __attribute__((vector_size(16)));

// Counters of one code in one set. No lane can exceed rows, so watching rows alone is enough to
// keep the bytes from overflowing.
struct CodeLanes {
    Lanes zeros;
    Lanes ones;
    int rows;
};

} // namespace

namespace {

// The counts of one part of the positions, for the codes it met.
struct PartSigns {
    std::vector<int> codes;                   // in the order met
    std::vector<std::array<int, 48>> perGame; // [g * 3 + s], g = 0..15
};

} // namespace

// The same counts 16 bytes at a time: per code two byte-lane counters (signs 0 and 1; sign 2
// is the rest), emptied into the part's int counts before a lane can overflow. Two sets of
// counters (odd and even positions) keep runs of one code from waiting on their own last
// store. The parts run on the pool; their counts are added in part order.
void countSignsPerCode(int n, int rows)
{
    const std::uint8_t* base = vvTipp.data();
    const std::uint8_t* states = vvTipp.states();
    const std::ptrdiff_t stride = vvTipp.stride();
    const std::int32_t* pos = std::as_const(vvPosNr).data();
    // Rows are read as 16 bytes: the matrix has 16 bytes of slack behind its last row.
    constexpr std::size_t kPartRows = 65536;
    // Must be sized from the same row count and part size as the parallelRanges call, because part
    // indexes this vector. Each part writes its own entry, so no locking is needed. A negative row
    // count, which an empty vvPosNr leads to, is treated as none.
    std::vector<PartSigns> parts(std::size_t(platform::partCount(std::size_t(std::max(rows, 0)), kPartRows)));
    platform::parallelRanges(std::size_t(std::max(rows, 0)), kPartRows, [&](std::size_t begin, std::size_t end, int part) {
        PartSigns& out = parts[std::size_t(part)];
        // The first 256 entries serve even positions, the next 256 odd ones.
        std::vector<CodeLanes> lanes(2 * 256, CodeLanes{Lanes{}, Lanes{}, 0});
        std::array<int, 256> slot;
        slot.fill(-1);
        // Moves one counter into the part's int counts and zeroes it for reuse. The first call for
        // a code gives it a slot; the odd and even counters of that code then add into the same
        // slot.
        auto empty = [&](int code, CodeLanes& l) {
            if (slot[std::size_t(code)] < 0) {
                slot[std::size_t(code)] = int(out.codes.size());
                out.codes.push_back(code);
                out.perGame.emplace_back().fill(0);
            }
            std::array<int, 48>& perGame = out.perGame[std::size_t(slot[std::size_t(code)])];
            // Starts at 1 because byte 0 holds no game. A row is 16 lanes wide, so n may not
            // exceed 15.
            for (int g = 1; g <= n; ++g) {
                const int zeros = l.zeros[g], ones = l.ones[g];
                perGame[std::size_t(g * 3)] += zeros;
                perGame[std::size_t(g * 3 + 1)] += ones;
                perGame[std::size_t(g * 3 + 2)] += l.rows - zeros - ones;
            }
            l = CodeLanes{Lanes{}, Lanes{}, 0};
        };
        // Ranges are zero-based and half-open while positions start at 1: range 0 to 10 covers
        // positions 1 to 10.
        for (std::size_t p = begin + 1; p <= end; ++p) {
            const int code = states[pos[p]];
            if (code == tipplan::kCodeOutside)
                continue;
            const std::uint8_t* row = base + std::ptrdiff_t(pos[p]) * stride;
            Lanes v;
            std::memcpy(&v, row, sizeof v);
            CodeLanes& l = lanes[std::size_t((p & 1) * 256 + std::size_t(code))];
            // A true comparison is all ones (255): subtracting it adds one.
            l.zeros -= (Lanes)(v == 0);
            l.ones -= (Lanes)(v == 1);
            // 255 is the most a byte lane can hold; one more row could wrap it to 0.
            if (++l.rows == 255)
                empty(code, l);
        }
        // Empties what stayed below 255 rows. Masking with 255 drops the odd or even set: entry
        // 263 belongs to code 7.
        for (int k = 0; k < 512; ++k)
            if (lanes[std::size_t(k)].rows > 0)
                empty(k & 255, lanes[std::size_t(k)]);
    });
    // Runs after the parallel section, so the shared table has a single writer.
    for (const PartSigns& part : parts)
        for (std::size_t i = 0; i < part.codes.size(); ++i) {
            int(*perGame)[3] = g_STRUKTUR_nZeichenJeCode[part.codes[i]];
            for (int g = 1; g <= n; ++g)
                for (int s = 0; s < 3; ++s)
                    perGame[g][s] += part.perGame[i][std::size_t(g * 3 + s)];
        }
}

} // namespace filters

// The memset calls rely on sizeof seeing whole arrays; turning one of them into a pointer or
// container would leave counts behind. The percent texts are QString objects and have to be
// cleared one by one.
void STRUKTUR_Initialisieren()
{
    std::memset(g_STRUKTUR_nZeichenJeCode, 0, sizeof g_STRUKTUR_nZeichenJeCode);
    std::memset(g_STRUKTUR_nAnzahlJeCode, 0, sizeof g_STRUKTUR_nAnzahlJeCode);
    std::memset(g_STRUKTUR_nEntferntJeBlock, 0, sizeof g_STRUKTUR_nEntferntJeBlock);
    std::memset(g_STRUKTUR_nZeichenJeStufe, 0, sizeof g_STRUKTUR_nZeichenJeStufe);
    std::memset(g_STRUKTUR_nAnzahlJeStufe, 0, sizeof g_STRUKTUR_nAnzahlJeStufe);
    std::memset(g_STRUKTUR_nAnzDivStrukturen, 0, sizeof g_STRUKTUR_nAnzDivStrukturen);
    std::memset(g_STRUKTUR_nAnzDivStrukturenSUM, 0, sizeof g_STRUKTUR_nAnzDivStrukturenSUM);
    for (auto& v : g_STRUKTUR_sPrzDivStrukturen)
        for (auto& g : v)
            for (QString& s : g)
                s.clear();
    g_STRUKTUR_iAktiveBlöcke.fill(0);
    std::memset(g_BLOCKFILTER_nGefiltertProBlock, 0, sizeof g_BLOCKFILTER_nGefiltertProBlock);
    for (int* c : kCounters)
        *c = 0;
}

void STRUKTUR_Tippanzahlen_Vor_Filterarten_Errechnen()
{
    // With 900 rows removed and 100 played, 1000 stood before the first filter.
    g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzEntfGesamt + g_TIPP_nAnzTippsGespielt;
    tipplan::rowsBeforeChain();
}

void STRUKTUR_Ermitteln()
{
    STRUKTUR_Initialisieren();
    // Game 15 is the last that fits a 16-byte row whose byte 0 is not a game.
    const int n = std::min(g_WETTART_iAnzSpiele, 15);
    // Entry 0 of vvPosNr is not a position, hence the size less one; the smaller of the two limits
    // keeps the walk inside the list.
    if (n > 0 && !vvTipp.empty() && vvTipp.games() >= n)
        filters::countSignsPerCode(n, std::min<std::ptrdiff_t>(g_TIPP_nAnzKombiTippPlan, std::ptrdiff_t(vvPosNr.size()) - 1));
    // A row has exactly one sign in game 1, so the three counts of that game add up to the rows of
    // the code: 40, 30 and 30 mean 100 rows.
    for (int k = 0; k < 255; ++k)
        g_STRUKTUR_nAnzahlJeCode[k] = g_STRUKTUR_nZeichenJeCode[k][1][0] + g_STRUKTUR_nZeichenJeCode[k][1][1]
            + g_STRUKTUR_nZeichenJeCode[k][1][2];
    for (int k = 1; k < 255; ++k) {
        int kind = 0;
        const int b = blockOf(k, kind);
        if (b > 0)
            g_STRUKTUR_nEntferntJeBlock[kind][b] += g_STRUKTUR_nAnzahlJeCode[k];
    }
    // Kinds 1 to 4 have up to 20 blocks. A block is active once it has removed at least one row.
    // The block filter table numbers the kinds from 0, hence k - 1.
    for (int b = 1; b <= 20; ++b)
        for (int k = 1; k <= 4; ++k) {
            if (g_STRUKTUR_nEntferntJeBlock[k][b] > 0)
                ++g_STRUKTUR_iAktiveBlöcke[std::size_t(k)];
            g_BLOCKFILTER_nGefiltertProBlock[k - 1][b] += g_STRUKTUR_nEntferntJeBlock[k][b];
        }
    // These kinds have just block 1, so their number of active blocks is 0 or 1.
    for (int k = 5; k <= 8; ++k)
        g_STRUKTUR_iAktiveBlöcke[std::size_t(k)] = g_STRUKTUR_nEntferntJeBlock[k][1] > 0 ? 1 : 0;

    // Regroups the codes into stages. The table's value is used as an index unchecked, so it must
    // stay within the stages 0 to 10.
    for (int k = 0; k < 255; ++k) {
        const int t = g_FILTERUNG_iFilterArt[std::size_t(k)];
        for (int g = 1; g <= n; ++g)
            for (int s = 0; s < 3; ++s)
                g_STRUKTUR_nZeichenJeStufe[t][g][s] += g_STRUKTUR_nZeichenJeCode[k][g][s];
    }
    for (int t = 0; t <= 10; ++t)
        g_STRUKTUR_nAnzahlJeStufe[t] = g_STRUKTUR_nZeichenJeStufe[t][1][0] + g_STRUKTUR_nZeichenJeStufe[t][1][1]
            + g_STRUKTUR_nZeichenJeStufe[t][1][2];
    // Refills counters that the clearing set to 0. It must run before the view check below, or a
    // tip with rows would fail that check.
    tipplan::setCountersFromStages(g_STRUKTUR_nAnzahlJeStufe, g_STRUKTUR_nAnzahlJeStufe[0]);

    auto& v = g_STRUKTUR_nAnzDivStrukturen;
    const auto& z = g_STRUKTUR_nZeichenJeStufe;
    // Each view is the one before it less the rows its stages removed. With 100 rows and 10, 20,
    // 15, 5 and 10 removed, views 0 to 4 hold 100, 90, 70, 55 and 50, and view 6 holds 40. View 5
    // is the difference of views 0 and 6, here 60, so view 6 has to be ready first. Stage 10
    // enters no view.
    for (int g = 1; g <= n; ++g)
        for (int s = 0; s < 3; ++s) {
            int all = 0;
            for (int t = 0; t <= 9; ++t)
                all += z[t][g][s];
            v[0][g][s] = all;
            v[1][g][s] = v[0][g][s] - z[1][g][s];
            v[2][g][s] = v[1][g][s] - z[2][g][s];
            v[3][g][s] = v[2][g][s] - z[3][g][s] - z[4][g][s] - z[5][g][s] - z[6][g][s];
            v[4][g][s] = v[3][g][s] - z[7][g][s];
            v[6][g][s] = v[4][g][s] - z[8][g][s];
            v[5][g][s] = v[0][g][s] - v[6][g][s];
        }
    // On the first mismatch the function stops: totals of later views in this order stay 0 and no
    // percent text is written.
    const int order[7] = {0, 1, 2, 3, 4, 6, 5};
    for (int view : order) {
        g_STRUKTUR_nAnzDivStrukturenSUM[view] = v[view][1][0] + v[view][1][1] + v[view][1][2];
        if (n > 0 && g_STRUKTUR_nAnzDivStrukturenSUM[view] != filters::structureViewCounter(view)) {
            yvMsgBoxText(QStringLiteral("Fehler Struktur-Ermittlung"), vbOKOnly);
            return;
        }
    }

    for (int view = 0; view < 7; ++view) {
        // A view without rows keeps the empty texts from the clearing, which the grid shows as a
        // dash.
        if (g_STRUKTUR_nAnzDivStrukturenSUM[view] <= 0)
            continue;
        for (int g = 1; g <= n; ++g) {
            // Percentages in the order sign 1, draw, sign 2; sign values 1, 0, 2.
            const auto pct = filters::wholePercentages(v[view][g][1], v[view][g][0], v[view][g][2]);
            // Translates the position in the result back to the sign value that indexes the
            // arrays.
            const int signOf[3] = {1, 0, 2};
            for (int i = 0; i < 3; ++i)
                g_STRUKTUR_sPrzDivStrukturen[view][g][signOf[i]] = filters::percentText(g, signOf[i], pct[std::size_t(i)]);
        }
    }
}

namespace {

const QString kSection = QStringLiteral("STRUKTUR");

// View first, then sign value: view 5 and sign 2 end in 5-2. Reader and writer share these
// helpers, so stored tips depend on the exact wording.
QString countKey(int v, int s) { return QStringLiteral("Filterbereich Opt Anzahl %1-%2").arg(v).arg(s); }
QString percentKey(int v, int s) { return QStringLiteral("Filterbereich Opt Prozent %1-%2").arg(v).arg(s); }
const QString kSumKey = QStringLiteral("Filterbereich Opt Summe 7-3");

// Pads short values, so fields 0 to 15 can be indexed whatever the INI holds; longer lists keep
// their extra fields.
QStringList fieldsOf(const QString& value)
{
    QStringList f = value.split(QLatin1Char(';'));
    while (f.size() < 16)
        f << QString();
    return f;
}

int countOf(const QString& field) { return core::CLngOrZero(core::Val(field)); }

} // namespace

// The field number is the game number, and games beyond the tip's own are written as 0 counts. One
// list is reused for all lines; the reader takes fields 0 to 6 of the sum line and 1 to 15 of the
// others, so what else the list still holds has no effect on reading.
void STRUKTUR_Daten_Schreiben(const QString& sTippDatei)
{
    const QString ini = INI_FUNC_sIniDatei(sTippDatei);
    // Lives to the end of the function, so the writes below all fall within its lifetime.
    IniWriteBatch batch;
    QStringList f;
    for (int i = 0; i < 16; ++i)
        f << QString();
    const int n = g_WETTART_iAnzSpiele;
    for (int v = 0; v < 7; ++v)
        for (int s = 0; s < 3; ++s) {
            for (int g = 1; g <= 15; ++g)
                f[g] = QString::number(g <= n ? g_STRUKTUR_nAnzDivStrukturen[v][g][s] : 0);
            INI_SetString(kSection, countKey(v, s), f.join(QLatin1Char(';')), ini);
        }
    for (int v = 0; v < 7; ++v)
        f[v] = QString::number(g_STRUKTUR_nAnzDivStrukturenSUM[v]);
    INI_SetString(kSection, kSumKey, f.join(QLatin1Char(';')), ini);
    for (int v = 0; v < 7; ++v)
        for (int s = 0; s < 3; ++s) {
            for (int g = 1; g <= 15; ++g)
                f[g] = g_STRUKTUR_sPrzDivStrukturen[v][g][s];
            INI_SetString(kSection, percentKey(v, s), f.join(QLatin1Char(';')), ini);
        }
}

// Restores views, totals and texts but not the stage counters, so the totals may disagree with
// structureViewCounter afterwards. A grid showing these data needs its recount switched off, or it
// would replace them.
void STRUKTUR_Daten_Einlesen(const QString& sTippDatei)
{
    const QString ini = INI_FUNC_sIniDatei(sTippDatei);
    const QString empty = QString(21, QLatin1Char(';'));
    for (int v = 0; v < 7; ++v)
        for (int s = 0; s < 3; ++s) {
            const QStringList f = fieldsOf(INI_FUNC_sGetString(kSection, countKey(v, s), empty, ini, 2048));
            for (int g = 1; g <= 15; ++g)
                g_STRUKTUR_nAnzDivStrukturen[v][g][s] = countOf(f[g]);
        }
    const QStringList sum = fieldsOf(INI_FUNC_sGetString(kSection, kSumKey, empty, ini, 2048));
    for (int v = 0; v < 7; ++v)
        g_STRUKTUR_nAnzDivStrukturenSUM[v] = countOf(sum[v]);
    for (int v = 0; v < 7; ++v)
        for (int s = 0; s < 3; ++s) {
            const QStringList f = fieldsOf(INI_FUNC_sGetString(kSection, percentKey(v, s), empty, ini, 2048));
            for (int g = 1; g <= 15; ++g)
                g_STRUKTUR_sPrzDivStrukturen[v][g][s] = f[g];
        }
}

QString filters::emptyViewText(int view)
{
    return view == 5   ? QStringLiteral("Zurzeit sind keine entfernten Tippreihen vorhanden")
           : view == 6 ? QStringLiteral("Zurzeit sind keine gespielten Tippreihen vorhanden")
                       : QStringLiteral("Zurzeit sind keine Tippreihen vorhanden");
}

// A zero share need not mean zero rows: with 1 row against 999 the rounding gives 0 and 100, and
// the single row's sign still shows as 0 % if the base tip has it.
QString filters::percentText(int g, int s, int percent)
{
    if (percent > 0)
        return QString::number(percent) + QStringLiteral(" %");
    const QString& symbol = g_WETTART_sTippzeichen[std::size_t(signIndexOfSymbol(s))];
    // An empty symbol would be found in any base tip, so it is ruled out first.
    return !symbol.isEmpty() && g_TIPPPLAN_sGrundtipp[g].contains(symbol) ? QStringLiteral("0 %") : QString();
}

// Stages 3 to 6 are taken off in one step between views 2 and 3, so the counters before DF and WQ
// have no view of their own.
int filters::structureViewCounter(int view)
{
    switch (view) {
    case 0: return g_TIPP_nAnzTippsVorTZ;
    case 1: return g_TIPP_nAnzTippsVorGT;
    case 2: return g_TIPP_nAnzTippsVorSQ;
    case 3: return g_TIPP_nAnzTippsVorRK;
    case 4: return g_TIPP_nAnzTippsVorZK;
    case 5: return g_TIPP_nAnzEntfGesamt;
    case 6: return g_TIPP_nAnzTippsGespielt;
    default: return 0;
    }
}
