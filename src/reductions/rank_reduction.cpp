#include "reductions/rank_reduction.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "filters/block_filter_ops.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "reductions/rank_base_files.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "platform/thread_pool.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace reductions {

namespace {

const QString kRkEingabe = QStringLiteral("RK-FILTER EINGABEWERTE");
const QString kRkErgebnis = QStringLiteral("RK-FILTER ERGEBNISSE");
const QString kKeinHinweis = QStringLiteral("Es wurde keine Rangkürzung durchgeführt");


int floorHalf(double x) { return int(std::floor(x + 0.5)); }

// Numeric value of a text box's text (empty or no number: 0).
double numberOf(const QString& text) { return core::Val(text); }

// "a;b;c" of the elements from..to.
template <typename Array>
QString joined(const Array& values, int from, int to, bool leadingEmpty)
{
    QString s;
    if (leadingEmpty)
        s += QLatin1Char(';');
    for (int i = from; i <= to; ++i) {
        if (i > from)
            s += QLatin1Char(';');
        s += QString::number(values[std::size_t(i)]);
    }
    return s;
}

// Field i of a ";" list as a rounded whole number; a missing or empty field gives 0.
int fieldNumber(const QStringList& fields, int i)
{
    if (i < 0 || i >= fields.size())
        return 0;
    return core::CLngOrZero(core::Val(fields.at(i)));
}

} // namespace

bool RankView::rankOneSelected() const { return g_RK_iRang == 1; }
QString RankView::percentText() const { return g_RK_iVorgabeProzBis > 0 ? QString::number(g_RK_iVorgabeProzBis) : QString(); }
QString RankView::rowsText() const { return g_RK_nVorgabeTipps > 0 ? QString::number(g_RK_nVorgabeTipps) : QString(); }
bool RankView::optimalChecked() const { return g_RK_logModusOptimal; }

RankView& rankView(const filters::RunContext& context)
{
    static RankView none;
    return context.rankViewRole ? *context.rankViewRole : none;
}

QString modeLetter(int iModus) { return iModus >= 1 && iModus <= 5 ? QString(QChar(u'A' + iModus - 1)) : QString(); }

int defaultMode(int iRang)
{
    const bool fullThreeWays = g_WETTART_iAnzSpiele > 0 && g_TIPP_iAnzDreiwege == g_WETTART_iAnzSpiele;
    if (fullThreeWays && iRang == 2)
        return 3;
    if (fullThreeWays && iRang == 3)
        return 5;
    return 1;
}

} // namespace reductions

using namespace reductions;

void RK_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse)
{
    if (logEingabewerte) {
        g_RK_iGewünscht = 0;
        g_RK_iRang = 0;
        g_RK_iProzentstufe = 10;
        g_RK_iModus = 0;
        g_RK_logModusOptimal = false;
        g_RK_iVorgabeProzVon = 100;
        g_RK_iVorgabeProzBis = 100;
        g_RK_nVorgabeTipps = 0;
        g_RK_iZufallsverteilung = 0;
        logErgebnisse = true;
    }
    if (!logErgebnisse)
        return;
    g_RK_nTippsJeProz.fill(0);
    g_RK_iProzAufwand.fill(0);
    for (auto& row : g_RK_nTrefferRang)
        row.fill(0);
    g_RK_nErsttrefferTippreihe.fill(0);
    g_RK_iErreichteGarantie = 0;
    g_TIPP_nAnzEntfRK = 0;
    g_RK_sHinweis = QStringLiteral("Es wurde keine Rangkürzung durchgeführt");
}

bool RK_FUNC_logRangkürzung_Möglich(RankView& oForm)
{
    bool ok = false;
    if (g_RK_iGewünscht == 0) {
        g_RK_sHinweis = g_TIPP_iBasisSystemart == 1
            ? QStringLiteral("Es soll keine Rangkürzung durchgeführt werden!")
            : QStringLiteral("Es kann keine Rangkürzung durchgeführt werden, weil das Basis-System für diesen Tipp kein Vollsystem ist.");
        oForm.setGridCaption(QStringLiteral("Keine Rangkürzung"));
    } else {
        QString caption = QStringLiteral("Rangkürzung - Kürzung auf den ") + QString::number(g_RK_iRang) + QStringLiteral(". Rang");
        caption += g_RK_iModus <= 0 ? QStringLiteral(" - optimaler Modus") : QStringLiteral(" - Modus ") + modeLetter(g_RK_iModus);
        oForm.setGridCaption(caption);
        const double prozBis = numberOf(oForm.percentText());
        const double tipps = numberOf(oForm.rowsText());
        if (oForm.rankOneSelected() && prozBis == 100) {
            g_RK_sHinweis = QStringLiteral("Bei der Einstellung 100 Prozent für die 1. Rang-Garantie werden alle Tippreihen benötigt, "
                                           "bei dieser Konstellation können keine Tippreihen entfernt werden!");
        } else if (!oForm.optimalChecked() && g_RK_iModus == 0) {
            g_RK_sHinweis = QStringLiteral("Es kann erst dann eine Rangkürzung durchgeführt werden, wenn ein Kürzungsmodus (A-E) "
                                           "ausgewählt oder der optimale Modus automatisch ermittelt werden soll. ") +
                            QStringLiteral("Entweder Modus (A-E) auswählen oder unten das Kästchen bei 'Optimalen Modus ...' aktivieren.");
        } else if (g_TIPP_nAnzTippsVorRK < 2) {
            g_RK_sHinweis = QStringLiteral("Es kann erst dann eine Rangkürzung durchgeführt werden, sobald mindestens zwei "
                                           "Tippreihen vor der Rangkürzung vorhanden sind. Zurzeit ") +
                            (g_TIPP_nAnzTippsVorRK == 1 ? QStringLiteral("ist nur eine Tippreihe vorhanden.")
                                                        : QStringLiteral("sind keine Tippreihen verfügbar."));
        } else if (tipps + prozBis == 0) {
            g_RK_sHinweis = QStringLiteral("Es kann keine Rangkürzung durchgeführt werden, da weder eine gewünschte Prozentangabe "
                                           "noch eine gewünschte Tippreihenanzahl vorgegeben ist!");
        } else if (tipps >= g_TIPP_nAnzTippsVorRK) {
            g_RK_sHinweis = QStringLiteral("Es kann keine Rangkürzung durchgeführt werden, weil die gewünschte Anzahl Tippreihen "
                                           "nicht kleiner ist als die Tippreihenanzahl nach dem Zustand aller Filterungen (=") +
                            core::Format(g_TIPP_nAnzTippsVorRK, u"#,###") + QStringLiteral(" Tippreihen).");
        } else if (g_TIPP_nAnzEntfRK != 0) {
            // The stage has run on these rows: its result text stays.
        } else {
            QString s = QStringLiteral("Die Rangkürzung wurde bisher noch nicht durchgeführt! ");
            if (prozBis > 0)
                s += QStringLiteral("Gewünscht ist eine Kürzung auf den ") + QString::number(g_RK_iRang) +
                     QStringLiteral(". Rang mit einer Garantie von ") + oForm.percentText() + QStringLiteral("%. ");
            if (tipps > 0)
                s += QStringLiteral("Die Rangkürzung soll nach max. ") + oForm.rowsText() +
                     QStringLiteral(" ermittelten Tippreihen beendet werden. ");
            s += oForm.optimalChecked()
                ? QStringLiteral("Es finden fünf Kürzungsläufe für jeden Modus statt, der dabei ermittelte optimale Modus wird dann genommen.")
                : QStringLiteral("Es soll nach dem Modus ") + modeLetter(g_RK_iModus) + QStringLiteral(" gekürzt werden.");
            g_RK_sHinweis = s;
            ok = true;
        }
    }
    oForm.setHint(g_RK_sHinweis);
    return ok;
}

void RK_Programmfunktion_Beschriften(RankView& oForm)
{
    const bool nothing = g_RK_iGewünscht != 1 || (g_RK_iRang == 1 && g_RK_iVorgabeProzBis == 100 && g_RK_nVorgabeTipps == 0);
    oForm.setButtonCaption(nothing ? QStringLiteral("Rang- kürzung") : QStringLiteral("Rangkür- zung [1]"));
}

void RK_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse)
{
    const QString f = sTippDatei;
    auto i = [&](const char* key, int def) { return INI_FUNC_iGetInteger(kRkEingabe, QString::fromUtf8(key), def, f); };
    g_RK_iGewünscht = i("Rangkürzung gewünscht", 0);
    g_RK_iRang = i("Rang", 0);
    // A stored rank outside 0..6 (the old marker 7 among them) reads as no rank.
    if (g_RK_iRang < 0 || g_RK_iRang > 6)
        g_RK_iRang = 0;
    g_RK_iModus = i("Modus", 0);
    if (g_RK_iModus < 0 || g_RK_iModus > 5)
        g_RK_iModus = 0;
    g_RK_iProzentstufe = i("Prozentstufe", 10);
    g_RK_iVorgabeProzVon = i("Vorgabe Prozent von", 0);
    g_RK_iVorgabeProzBis = i("Vorgabe Prozent bis", 100);
    g_RK_nVorgabeTipps = INI_FUNC_nGetLong(kRkEingabe, QStringLiteral("Vorgabe Tipps"), 0, f);
    g_RK_iZufallsverteilung = i("Zufallsverteilung", 0);
    g_RK_iErreichteGarantie = i("Erreichte Garantie", 0);
    g_RK_logModusOptimal = INI_FUNC_logGetBoolean(kRkEingabe, QStringLiteral("Rangkürzung Modus Optimal"), false, f);
    if (!logErgebnisse)
        return;
    const QString empty101 = QString(101, QLatin1Char(';'));
    auto fields = [&](const QString& key, const QString& def) {
        return INI_FUNC_sGetString(kRkErgebnis, key, def, f).split(QLatin1Char(';'));
    };
    const QStringList aufwand = fields(QStringLiteral("Proz. Aufwand"), empty101);
    const QStringList reihen = fields(QStringLiteral("Reihen Aufwand"), empty101);
    for (int p = 0; p <= 100; ++p) {
        g_RK_iProzAufwand[std::size_t(p)] = fieldNumber(aufwand, p);
        g_RK_nTippsJeProz[std::size_t(p)] = fieldNumber(reihen, p);
    }
    for (int k = 1; k <= 6; ++k) {
        const QStringList t = fields(QStringLiteral("Treffer Rang ") + QString::number(k), empty101);
        for (int p = 0; p <= 100; ++p)
            g_RK_nTrefferRang[std::size_t(p)][std::size_t(k)] = fieldNumber(t, p);
    }
    const QStringList erst = fields(QStringLiteral("Ersttreffer Tippreihe"), QString(6, QLatin1Char(';')));
    for (int k = 1; k <= 6; ++k)
        g_RK_nErsttrefferTippreihe[std::size_t(k)] = fieldNumber(erst, k);
    g_RK_sHinweis = INI_FUNC_sGetString(kRkErgebnis, QStringLiteral("Hinweis"), kKeinHinweis, f);
}

bool RK_Filterdaten_Schreiben(const QString& sTippDatei)
{
    const QString f = sTippDatei;
    bool ok = true;
    auto i = [&](const char* key, int v) { ok = INI_SetInteger(kRkEingabe, QString::fromUtf8(key), v, f) && ok; };
    i("Rangkürzung gewünscht", g_RK_iGewünscht);
    i("Rang", g_RK_iRang);
    i("Modus", g_RK_iModus);
    i("Prozentstufe", g_RK_iProzentstufe);
    i("Vorgabe Prozent von", g_RK_iVorgabeProzVon);
    i("Vorgabe Prozent bis", g_RK_iVorgabeProzBis);
    ok = INI_SetLong(kRkEingabe, QStringLiteral("Vorgabe Tipps"), g_RK_nVorgabeTipps, f) && ok;
    i("Zufallsverteilung", g_RK_iZufallsverteilung);
    i("Erreichte Garantie", g_RK_iErreichteGarantie);
    ok = INI_SetBoolean(kRkEingabe, QStringLiteral("Rangkürzung Modus Optimal"), g_RK_logModusOptimal, f) && ok;

    auto s = [&](const QString& key, const QString& v) { ok = INI_SetString(kRkErgebnis, key, v, f) && ok; };
    s(QStringLiteral("Proz. Aufwand"), joined(g_RK_iProzAufwand, 0, 100, false));
    s(QStringLiteral("Reihen Aufwand"), joined(g_RK_nTippsJeProz, 0, 100, false));
    for (int k = 1; k <= 6; ++k) {
        std::array<int, 101> column{};
        for (int p = 0; p <= 100; ++p)
            column[std::size_t(p)] = g_RK_nTrefferRang[std::size_t(p)][std::size_t(k)];
        s(QStringLiteral("Treffer Rang ") + QString::number(k), joined(column, 0, 100, false));
    }
    s(QStringLiteral("Ersttreffer Tippreihe"), joined(g_RK_nErsttrefferTippreihe, 1, 6, true));
    s(QStringLiteral("Hinweis"), g_RK_sHinweis);
    return ok;
}


namespace reductions {

namespace {

// A row is addressed by its index i = row number - 1: the digit of game g is
// (i / 3^(n-g)) % 3, digit 0 the sign 1, digit 1 the draw, digit 2 the sign 2.
constexpr std::uint8_t kSignOfDigit[3] = {1, 0, 2};

// Index changes to the rows that differ from a row in one game.
struct RankGeometry {
    int n = 0;
    std::int64_t rows = 1;
    std::int64_t power[16] = {};
    // step[g][d][k]: from digit d of game g to its k-th other digit ((d + 1 + k) % 3)
    std::int64_t step[16][3][2] = {};

    explicit RankGeometry(int games) : n(games)
    {
        for (int g = n; g >= 1; --g) {
            power[g] = rows;
            for (int d = 0; d < 3; ++d)
                for (int k = 0; k < 2; ++k)
                    step[g][d][k] = ((d + 1 + k) % 3 - d) * power[g];
            rows *= 3;
        }
    }
    // Three digits per division: the chain of dependent divisions is a third as long.
    void digitsOf(std::int64_t i, int* digit) const
    {
        std::uint32_t v = std::uint32_t(i);
        int g = n;
        for (; g >= 3; g -= 3) {
            const std::uint32_t r = v % 27;
            v /= 27;
            digit[g] = int(r % 3);
            digit[g - 1] = int(r / 3 % 3);
            digit[g - 2] = int(r / 9);
        }
        for (; g >= 1; --g, v /= 3)
            digit[g] = int(v % 3);
    }
    // The signs of row x into `digit`, which holds those of row `at` (-1: none); rows swept
    // in order mostly lie a few rows on: count up to them.
    void moveTo(std::int64_t& at, std::int64_t x, int* digit) const
    {
        if (at >= 0 && x > at && x - at <= 8) {
            for (std::int64_t d = x - at; d > 0; --d) {
                int g = n;
                while (digit[g] == 2)
                    digit[g--] = 0;
                ++digit[g];
            }
        } else {
            digitsOf(x, digit);
        }
        at = x;
    }
};

// Rows in blocks of 81 (the last four games), one bit a row: lane k of a block holds rows
// 27k..27k+26 in bits 0..26, lane 3 stays 0. A game among the first n - 4 moves a whole
// block to another block; the last four permute the bits within it.
using RowBlock = __m128i;

// A block as it is stored.
struct alignas(16) BlockBits {
    std::uint32_t lane[4];
};
inline RowBlock loadBlock(const BlockBits& b) { return _mm_load_si128(reinterpret_cast<const __m128i*>(b.lane)); }

inline bool anyBit(RowBlock v) { return _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) != 0xFFFF; }

// Bits 0..26 of the rows whose digit of weight q is d.
constexpr std::uint32_t digitBits(int q, int d)
{
    std::uint32_t m = 0;
    for (int r = 0; r < 27; ++r)
        if (r / q % 3 == d)
            m |= 1u << r;
    return m;
}

// Free neighbours in the game of weight q (1, 3, 9) within each lane: each row gets the bit
// of its row with the next digit (up) and with the digit after that (down).
template <int q>
inline RowBlock innerUp(RowBlock x)
{
    return _mm_or_si128(_mm_and_si128(_mm_srli_epi32(x, q), _mm_set1_epi32(int(digitBits(q, 0) | digitBits(q, 1)))),
                        _mm_and_si128(_mm_slli_epi32(x, 2 * q), _mm_set1_epi32(int(digitBits(q, 2)))));
}
template <int q>
inline RowBlock innerDown(RowBlock x)
{
    return _mm_or_si128(_mm_and_si128(_mm_slli_epi32(x, q), _mm_set1_epi32(int(digitBits(q, 1) | digitBits(q, 2)))),
                        _mm_and_si128(_mm_srli_epi32(x, 2 * q), _mm_set1_epi32(int(digitBits(q, 0)))));
}

// Per row the number of set bits among the inputs added so far, one bit plane per binary
// digit (counts up to 31).
struct BitCounter {
    RowBlock plane[5];
    BitCounter() { plane[0] = plane[1] = plane[2] = plane[3] = plane[4] = _mm_setzero_si128(); }
    // Adds two inputs: a half adder into the ones, the carry rippled up.
    void addPair(RowBlock a, RowBlock b)
    {
        const RowBlock sum = _mm_xor_si128(a, b);
        RowBlock carry = _mm_or_si128(_mm_and_si128(a, b), _mm_and_si128(plane[0], sum));
        plane[0] = _mm_xor_si128(plane[0], sum);
        for (int k = 1; k < 5; ++k) {
            const RowBlock next = _mm_and_si128(plane[k], carry);
            plane[k] = _mm_xor_si128(plane[k], carry);
            carry = next;
        }
    }
    // Rows of `among` whose count is at least t.
    RowBlock atLeast(RowBlock among, int t) const
    {
        RowBlock equal = among, greater = _mm_setzero_si128();
        for (int k = 4; k >= 0; --k) {
            if ((t >> k) & 1)
                equal = _mm_and_si128(equal, plane[k]);
            else
                greater = _mm_or_si128(greater, _mm_and_si128(equal, plane[k]));
        }
        return _mm_or_si128(greater, equal);
    }
    // The largest count among the rows of `among` (not empty); `among` becomes its rows.
    int largest(RowBlock& among) const
    {
        int most = 0;
        for (int k = 4; k >= 0; --k) {
            const RowBlock with = _mm_and_si128(among, plane[k]);
            if (anyBit(with)) {
                among = with;
                most |= 1 << k;
            }
        }
        return most;
    }
};

// The first row (0..80) of a block's bits; -1 when none.
inline int firstRow(RowBlock v)
{
    std::uint32_t lane[4];
    std::memcpy(lane, &v, sizeof lane);
    for (int k = 0; k < 3; ++k)
        if (lane[k])
            return 27 * k + __builtin_ctz(lane[k]);
    return -1;
}

// Rows lo..hi-1 of a block.
inline RowBlock rowRange(int lo, int hi)
{
    std::uint32_t lane[4] = {};
    for (int r = lo; r < hi; ++r)
        lane[r / 27] |= 1u << (r % 27);
    RowBlock v;
    std::memcpy(&v, lane, sizeof v);
    return v;
}

// The flag byte per row index that the search reads; the states get the run's marks at its end.
constexpr std::uint8_t kFree = 1;      // state 0 (any row)
constexpr std::uint8_t kLive = 2;      // free and in the plan's list: the rows a pass may choose
constexpr int kMaxClasses = 255;       // a class is one byte of the base file

// Eight bits to eight bytes of 0 or 1.
struct SpreadTable {
    std::uint64_t bytes[256];
    SpreadTable()
    {
        for (int v = 0; v < 256; ++v) {
            bytes[v] = 0;
            for (int j = 0; j < 8; ++j)
                bytes[v] |= std::uint64_t((v >> j) & 1) << (8 * j);
        }
    }
};

struct RankWork {
    std::vector<std::uint8_t> flags;               // whole words of 64 rows
    std::vector<std::int32_t> order;               // listed free rows in processing order
    // Per block of 81 rows (row order): at least the largest search key of its rows, 255
    // before the first count. Counts only fall, so a block below what a search seeks is
    // passed over.
    std::vector<std::uint8_t> blockMost;
    std::vector<std::int32_t> classRows;           // the same, grouped by class
    std::vector<int> classStart, freeInClass;
    // During the passes the state is kept one bit a row, where all rows fit in the cache:
    // free, live, played. Before each search they are written out again for it: as flag
    // bytes, or in row order as blocks of 81 rows; a leaving row touches neither.
    std::vector<std::uint64_t> freeBits, liveBits, playedBits;
    std::vector<BlockBits> freeBlocks, liveBlocks;
    std::vector<std::int32_t> ball;                // free rows within the rank of the row just taken
    // A sweep in row order: its rows, and the rows it removes around them; per row how many
    // rows its taking removes (0 between sweeps).
    std::vector<std::uint64_t> classBits, coveredBits;
    std::vector<std::uint8_t> around;
};

// Rows within 1..radius wrong signs of a row of n games.
std::int64_t ballSize(int n, int radius)
{
    std::int64_t size = 0, choose = 1, twos = 1;
    for (int j = 1; j <= radius && j <= n; ++j) {
        choose = choose * (n - j + 1) / j;
        twos *= 2;
        size += choose * twos;
    }
    return size;
}

RankWork& rankWork()
{
    static RankWork w; // reused by every run: no fresh pages for each
    return w;
}

// Which row a pass takes its class from: the first row, going round from `start`, at
// which the running maximum of free neighbours reaches the maximum of the pass before
// (M); without such a row, the first row with the most free neighbours, and the next
// search starts at the front.
struct RankChoice {
    std::int64_t row = -1;   // index, -1: no row has a free neighbour
    int most = 0;            // the new M
    std::int64_t next = 0;   // where the next search starts
};

class RankSearch {
public:
    // `pooled`: the round runs in parts on the pool's threads.
    RankSearch(const RankGeometry& geo, RankWork& w, bool pooled)
        : geo_(geo), w_(w), most_(w.blockMost.data()), pooled_(pooled)
    {
    }

    int freeNeighbours(std::int64_t i) const
    {
        int digit[16];
        geo_.digitsOf(i, digit);
        int count = 0;
        for (int g = 1; g <= geo_.n; ++g)
            count += (w_.flags[std::size_t(i + geo_.step[g][digit[g]][0])] & kFree) +
                     (w_.flags[std::size_t(i + geo_.step[g][digit[g]][1])] & kFree);
        return count;
    }

    // The search in list order, row by row (any order of the list).
    RankChoice inListOrder(std::int64_t start, int M) const
    {
        RankChoice ch;
        int b = 0;
        std::int64_t stopAt = -1;
        const std::int64_t size = std::int64_t(w_.order.size());
        auto visit = [&](std::int64_t pos) {
            const std::int64_t i = w_.order[std::size_t(pos)];
            if (!(w_.flags[std::size_t(i)] & kLive))
                return false;
            const int count = freeNeighbours(i);
            if (count > b) {
                b = count;
                ch.row = i;
            }
            return b == M;
        };
        for (std::int64_t pos = start; pos < size && stopAt < 0; ++pos)
            if (visit(pos))
                stopAt = pos;
        for (std::int64_t pos = 0; pos < start && stopAt < 0; ++pos)
            if (visit(pos))
                stopAt = pos;
        ch.most = b;
        ch.next = stopAt >= 0 ? stopAt + 1 : 0;
        return ch;
    }

    // The same search when the list is in row order (n >= 4): 81 rows at a time from the
    // blocks of free and live bits, the free neighbours of all 81 counted in bit planes.
    // Positions are row indices.
    RankChoice inRowOrder(std::int64_t start, int M) const
    {
        RankChoice ch;
        if (M == 0) // the first free row already reaches the maximum: no neighbours left
            return ch;
        if (start >= geo_.rows)
            start = 0;
        const std::uint8_t threshold = std::uint8_t(M + 1);
        const std::int64_t steps = geo_.rows / 81 + 1;
        constexpr std::int64_t kProbe = 8;
        Scan r = scan(start, 0, std::min(kProbe, steps), threshold, false);
        if (r.first >= 0 && r.firstKey == threshold)
            return {r.first, M, r.first + 1};
        if (!pooled_ && r.first < 0 && steps > kProbe) {
            // On one thread the round goes on to the first row that reaches the maximum; the
            // best is only wanted when there is none, and then the scan has seen every block.
            r = scan(start, 0, steps, threshold, false);
            if (r.first >= 0 && r.firstKey == threshold)
                return {r.first, M, r.first + 1};
        }
        if (r.first >= 0 || (steps > kProbe && pooled_)) {
            // Round the whole list, in parts whose bounds depend only on its size.
            constexpr std::size_t kGrain = 64;
            std::vector<Scan> parts(std::size_t(platform::partCount(std::size_t(steps), kGrain)));
            platform::parallelRanges(std::size_t(steps), kGrain, [&](std::size_t b, std::size_t e, int part) {
                parts[std::size_t(part)] = scan(start, std::int64_t(b), std::int64_t(e), threshold, true);
            });
            r = Scan{};
            for (const Scan& p : parts) {
                if (r.first < 0 && p.first >= 0) {
                    r.first = p.first;
                    r.firstKey = p.firstKey;
                }
                if (p.best > r.best) {
                    r.best = p.best;
                    r.bestRow = p.bestRow;
                }
            }
            if (r.first >= 0 && r.firstKey == threshold)
                return {r.first, M, r.first + 1};
        }
        if (r.best > 1) {
            ch.row = r.bestRow;
            ch.most = r.best - 1;
        }
        return ch;
    }

private:
    struct Scan {
        std::int64_t first = -1;   // first row with a key >= threshold
        std::uint8_t firstKey = 0;
        std::uint8_t best = 0;     // the largest key and its first row
        std::int64_t bestRow = -1;
    };

    // Keys (free neighbours + 1 for live rows, 0 for the others) of steps [t0, t1) of the
    // round from `start`: step 0 the block of `start` from it on, the last step the same
    // block before it.
    Scan scan(std::int64_t start, std::int64_t t0, std::int64_t t1, std::uint8_t threshold, bool wantBest) const
    {
        const int high = geo_.n - 4;
        const std::int64_t blocks = geo_.rows / 81, first = start / 81;
        const BlockBits* const fr = w_.freeBlocks.data();
        const BlockBits* const lv = w_.liveBlocks.data();
        // RowBlock steps of the first n - 4 games.
        std::int64_t step[16][3][2];
        for (int g = 1; g <= high; ++g)
            for (int d = 0; d < 3; ++d)
                for (int k = 0; k < 2; ++k)
                    step[g][d][k] = geo_.step[g][d][k] / 81;
        Scan r;
        int digit[16] = {};
        std::int64_t current = -2;
        for (std::int64_t t = t0; t < t1; ++t) {
            const std::int64_t block = t < blocks ? (first + t) % blocks : first;
            const int lo = t == 0 ? int(start % 81) : 0;
            const int hi = t == blocks ? int(start % 81) : 81;
            // No key of the block can be first or better than the best so far. The block of
            // `start` is left alone at the end of the round: its first step may be writing it.
            if (t != blocks && most_[block] < threshold && most_[block] <= r.best)
                continue;
            RowBlock live = loadBlock(lv[block]);
            if (lo != 0 || hi != 81)
                live = _mm_and_si128(live, rowRange(lo, hi));
            if (!anyBit(live))
                continue;
            if (block != current + 1) {
                std::int64_t rest = block;
                for (int g = high; g >= 1; --g, rest /= 3)
                    digit[g] = int(rest % 3);
            } else {
                int g = high;
                while (g >= 1 && digit[g] == 2)
                    digit[g--] = 0;
                if (g >= 1)
                    ++digit[g];
            }
            current = block;
            const RowBlock own = loadBlock(fr[block]);
            BitCounter count;
            for (int g = 1; g <= high; ++g) {
                const std::int64_t* s = step[g][digit[g]];
                count.addPair(loadBlock(fr[block + s[0]]), loadBlock(fr[block + s[1]]));
            }
            count.addPair(_mm_shuffle_epi32(own, _MM_SHUFFLE(3, 0, 2, 1)), _mm_shuffle_epi32(own, _MM_SHUFFLE(3, 1, 0, 2)));
            count.addPair(innerUp<9>(own), innerDown<9>(own));
            count.addPair(innerUp<3>(own), innerDown<3>(own));
            count.addPair(innerUp<1>(own), innerDown<1>(own));
            RowBlock withMost = live;
            const std::uint8_t largest = std::uint8_t(count.largest(withMost) + 1);
            if (lo == 0 && hi == 81)
                most_[block] = largest;
            // Most blocks hold no key that is first or better: their largest key decides.
            if (largest < threshold && largest <= r.best)
                continue;
            if (r.first < 0 && largest >= threshold) {
                const RowBlock reaching = count.atLeast(live, threshold - 1);
                const int j = firstRow(reaching);
                r.first = block * 81 + j;
                // The key of the first row that reaches the threshold.
                int key = 1;
                const RowBlock single = rowRange(j, j + 1);
                for (int k = 0; k < 5; ++k)
                    key += anyBit(_mm_and_si128(single, count.plane[k])) << k;
                r.firstKey = std::uint8_t(key);
                if (!wantBest)
                    return r;
            }
            if (largest > r.best) {
                r.best = largest;
                r.bestRow = block * 81 + firstRow(withMost);
            }
        }
        return r;
    }

    const RankGeometry& geo_;
    const RankWork& w_;
    std::uint8_t* most_;
    bool pooled_;
};

constexpr std::size_t kListGrain = std::size_t(1) << 14;
constexpr std::size_t kWordGrain = std::size_t(1) << 10;

// The rows of `count` entries (rowOf(k): the row of entry k, -1 for none) in their order,
// and by class in the same order: each part counts its rows per class, then writes them
// at its place.
template <typename RowOf>
void listRows(RankWork& w, const std::uint8_t* classes, int iKlassen, std::size_t count, std::vector<std::int32_t>* inOrder,
              const RowOf& rowOf)
{
    const std::size_t width = std::size_t(iKlassen) + 1;
    const int listParts = platform::partCount(count, kListGrain);
    std::vector<int> perPart(std::size_t(listParts) * width, 0);   // [part][class], class 0: all
    platform::parallelRanges(count, kListGrain, [&](std::size_t b, std::size_t e, int part) {
        int perClass[kMaxClasses + 1] = {}; // on the stack: parts side by side would share cache lines
        for (std::size_t k = b; k < e; ++k) {
            const std::int32_t i = rowOf(k);
            if (i < 0)
                continue;
            ++perClass[0];
            ++perClass[classes[i + 1]];
        }
        std::copy(perClass, perClass + width, perPart.data() + std::size_t(part) * width);
    });
    // Turn the counts into the places where each part writes.
    w.classStart.assign(width + 1, 0);
    for (int k = 1; k <= iKlassen; ++k) {
        int total = 0;
        for (int part = 0; part < listParts; ++part)
            total += perPart[std::size_t(part) * width + std::size_t(k)];
        w.classStart[std::size_t(k) + 1] = w.classStart[std::size_t(k)] + total;
    }
    std::vector<int> next(w.classStart.begin(), w.classStart.end() - 1);
    next[0] = 0;
    for (int part = 0; part < listParts; ++part)
        for (std::size_t k = 0; k < width; ++k) {
            int& slot = perPart[std::size_t(part) * width + k];
            const int rowsOf = slot;
            slot = next[k];
            next[k] += rowsOf;
        }
    const std::size_t total = std::size_t(w.classStart[width]);
    if (inOrder)
        inOrder->resize(total);
    w.classRows.resize(total);
    std::int32_t* const order = inOrder ? inOrder->data() : nullptr;
    std::int32_t* const byClass = w.classRows.data();
    platform::parallelRanges(count, kListGrain, [&, order, byClass](std::size_t b, std::size_t e, int part) {
        // Locals, not the captured state: every store may alias what is behind a
        // reference and would make the compiler load it again.
        const std::uint8_t* const cls = classes + 1;
        int at[kMaxClasses + 1];
        std::copy_n(perPart.data() + std::size_t(part) * width, width, at);
        int listedAt = at[0];
        for (std::size_t k = b; k < e; ++k) {
            const std::int32_t i = rowOf(k);
            if (i < 0)
                continue;
            if (order)
                order[listedAt++] = i;
            byClass[at[cls[i]]++] = i;
        }
    });
}

// The free rows at the start of a run as the passes read them.
struct RankStart {
    bool rowOrder = false;   // the plan's list is in row order (n >= 4)
    int freeRows = 0;        // free rows of the list
};

// The flags, the free and live bits and (out of row order) the list of free rows and the
// lists by class of `classes`, from the states and the plan's list.
RankStart readStart(RankWork& w, const std::uint8_t* classes, int iKlassen)
{
    const int n = vvTipp.games();
    const std::uint8_t* const states = vvTipp.states();
    const std::size_t rows = std::size_t(power3(n));

    // The flags from the states; whole words of 64 rows, the bytes past the last row 0.
    const std::size_t words = rows / 64 + 1;
    w.flags.resize(words * 64);
    std::uint8_t* const fl = w.flags.data();
    platform::parallelRanges(rows, std::size_t(1) << 16, [&](std::size_t b, std::size_t e, int) {
        for (std::size_t i = b; i < e; ++i)
            fl[i] = states[i + 1] == 0 ? kFree : 0;
    });
    std::memset(fl + rows, 0, w.flags.size() - rows);

    // The free rows of the plan's list become live; each part of the list counts them and
    // notes whether they come in row order.
    const std::size_t listed = std::size_t(std::max(g_TIPP_nAnzKombiTippPlan, 0));
    const std::int32_t* const pos = std::as_const(vvPosNr).data() + 1;
    const int parts = platform::partCount(listed, kListGrain);
    std::vector<int> freePerPart(std::size_t(parts), 0);
    std::vector<std::int32_t> firstLast(std::size_t(parts) * 2, -1);
    std::vector<char> ascending(std::size_t(parts), 1);
    platform::parallelRanges(listed, kListGrain, [&](std::size_t b, std::size_t e, int part) {
        std::uint8_t* const f = fl;
        const std::int32_t* const p = pos;
        int count = 0;
        std::int32_t previous = -1, first = -1;
        bool up = true;
        for (std::size_t k = b; k < e; ++k) {
            const std::int32_t i = p[k] - 1;
            if (!(f[i] & kFree))
                continue;
            f[i] = kFree | kLive;
            if (first < 0)
                first = i;
            up = up && i > previous;
            previous = i;
            ++count;
        }
        freePerPart[std::size_t(part)] = count;
        firstLast[std::size_t(part) * 2] = first;
        firstLast[std::size_t(part) * 2 + 1] = previous;
        ascending[std::size_t(part)] = up;
    });
    bool rowOrder = n >= 4;
    std::int32_t previousLast = -1;
    std::size_t freeRows = 0;
    for (int part = 0; part < parts; ++part) {
        freeRows += std::size_t(freePerPart[std::size_t(part)]);
        rowOrder = rowOrder && ascending[std::size_t(part)];
        if (firstLast[std::size_t(part) * 2] >= 0) {
            rowOrder = rowOrder && firstLast[std::size_t(part) * 2] > previousLast;
            previousLast = firstLast[std::size_t(part) * 2 + 1];
        }
    }

    // In row order neither the search nor the first sweeps need a list: a sweep reads the
    // classes in row order. Out of row order both lists are written now.
    w.order.clear();
    if (!rowOrder)
        listRows(w, classes, iKlassen, listed, &w.order, [fl, pos](std::size_t k) -> std::int32_t {
            const std::int32_t i = pos[k] - 1;
            return fl[i] & kFree ? i : -1;
        });

    // The bits from the flags.
    w.freeBits.resize(words);
    w.liveBits.resize(words);
    std::uint64_t* const fb = w.freeBits.data();
    std::uint64_t* const lb = w.liveBits.data();
    platform::parallelRanges(words, kWordGrain, [&, fl](std::size_t b, std::size_t e, int) {
        for (std::size_t k = b; k < e; ++k) {
            std::uint64_t f = 0, l = 0;
            for (int j = 0; j < 64; j += 16) {
                // Each flag bit moved to the top of its byte, sixteen rows to a mask.
                __m128i v;
                std::memcpy(&v, fl + k * 64 + std::size_t(j), sizeof v);
                f |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 7)))) << j;
                l |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 6)))) << j;
            }
            fb[k] = f;
            lb[k] = l;
        }
    });
    return {rowOrder, int(freeRows)};
}

// What a run finds besides its rows; a run starts from the figures as they are.
struct RankFigures {
    std::array<int, 101> rowsPerPercent{};                 // g_RK_nTippsJeProz
    std::array<std::array<int, 7>, 101> hitsPerRank{};     // g_RK_nTrefferRang
    std::array<int, 7> firstHits{};                        // g_RK_nErsttrefferTippreihe
    int guarantee = 0;                                     // g_RK_iErreichteGarantie

    bool operator==(const RankFigures&) const = default;

    static RankFigures ofGlobals()
    {
        return {g_RK_nTippsJeProz, g_RK_nTrefferRang, g_RK_nErsttrefferTippreihe, g_RK_iErreichteGarantie};
    }
    void toGlobals() const
    {
        g_RK_nTippsJeProz = rowsPerPercent;
        g_RK_nTrefferRang = hitsPerRank;
        g_RK_nErsttrefferTippreihe = firstHits;
        g_RK_iErreichteGarantie = guarantee;
    }
};

// The neighbours of the rows of a set (one bit a row, 64 rows a word) 64 rows at a time:
// for each game the set shifted by the steps to the game's other signs, kept where the rows
// have the sign the step leaves from.
class WordNeighbours {
public:
    explicit WordNeighbours(const RankGeometry& geo, std::size_t words) : geo_(geo), words_(words)
    {
        for (int g = 1; g <= geo.n; ++g) {
            const std::int64_t p = geo.power[g];
            // The steps to the game's other signs in ascending order.
            step_[g][0] = -2 * p;
            step_[g][1] = -p;
            step_[g][2] = p;
            step_[g][3] = 2 * p;
        }
        for (int q = 0; q < 4; ++q) {
            const int p = smallPower(q);
            for (int phase = 0; phase < 3 * p; ++phase)
                for (int j = 0; j < 64; ++j)
                    small_[q][phase][(phase + j) / p % 3] |= std::uint64_t(1) << j;
        }
    }

    // Calls f(k, digits) for the words [b, e): digits[g][d] the rows of word k whose digit of
    // game g is d.
    template <typename F>
    void eachWord(std::size_t b, std::size_t e, const F& f) const
    {
        const int n = geo_.n;
        std::int64_t rest[16];   // the word's first row within its run of one digit of the game
        int digit[16], phase[16];
        for (int g = 1; g <= n; ++g) {
            const std::int64_t p = geo_.power[g], s = std::int64_t(b * 64);
            rest[g] = s % p;
            digit[g] = int(s / p % 3);
            phase[g] = int(s % (3 * p));
        }
        std::uint64_t digits[16][3];
        for (std::size_t k = b; k < e; ++k) {
            for (int g = 1; g <= n; ++g) {
                const std::int64_t p = geo_.power[g];
                if (p < 64) {
                    const std::uint64_t* m = small_[smallIndex(p)][phase[g]];
                    digits[g][0] = m[0];
                    digits[g][1] = m[1];
                    digits[g][2] = m[2];
                    phase[g] = int((phase[g] + 64) % (3 * p));
                } else {
                    const int d = digit[g], next = d == 2 ? 0 : d + 1;
                    const std::int64_t left = p - rest[g];   // rows of the word before the digit changes
                    const std::uint64_t before = left >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << left) - 1;
                    digits[g][0] = digits[g][1] = digits[g][2] = 0;
                    digits[g][d] = before;
                    digits[g][next] |= ~before;
                    rest[g] += 64;
                    if (rest[g] >= p) {
                        rest[g] -= p;
                        digit[g] = next;
                    }
                }
            }
            f(k, digits);
        }
    }

    // Bits of rows s + j + o (j = 0..63) of the set; rows outside it count as not in it.
    std::uint64_t shifted(const std::uint64_t* set, std::int64_t at) const
    {
        const std::int64_t end = std::int64_t(words_ * 64);
        if (at >= 0 && at + 64 <= end) {
            const std::size_t k = std::size_t(at >> 6);
            const int sh = int(at & 63);
            return sh ? (set[k] >> sh) | (set[k + 1] << (64 - sh)) : set[k];
        }
        std::uint64_t v = 0;
        for (int j = 0; j < 64; ++j) {
            const std::int64_t y = at + j;
            if (y >= 0 && y < end)
                v |= ((set[y >> 6] >> (y & 63)) & 1) << j;
        }
        return v;
    }

    // The rows of word k (among `rows`) with a neighbour in `set` below them.
    std::uint64_t withLowerNeighbour(const std::uint64_t* set, std::size_t k, const std::uint64_t (*digits)[3],
                                     std::uint64_t rows) const
    {
        std::uint64_t found = 0;
        const std::int64_t s = std::int64_t(k * 64);
        for (int g = 1; g <= geo_.n && rows & ~found; ++g) {
            found |= rows & digits[g][2] & shifted(set, s + step_[g][0]);
            found |= rows & (digits[g][1] | digits[g][2]) & shifted(set, s + step_[g][1]);
        }
        return found;
    }

    // For each row of word k among `rows` with a neighbour in `set`: f(row, its smallest such
    // neighbour).
    template <typename F>
    void smallestNeighbours(const std::uint64_t* set, std::size_t k, const std::uint64_t (*digits)[3], std::uint64_t rows,
                            const F& f) const
    {
        const std::int64_t s = std::int64_t(k * 64);
        auto take = [&](std::uint64_t leaving, std::int64_t step, std::int64_t at) {
            std::uint64_t hit = rows & leaving & shifted(set, at);
            rows &= ~hit;
            for (; hit; hit &= hit - 1) {
                const std::int64_t y = s + __builtin_ctzll(hit);
                f(y, y + step);
            }
        };
        const int n = geo_.n;
        for (int g = 1; g <= n && rows; ++g) {
            take(digits[g][2], step_[g][0], s + step_[g][0]);
            take(digits[g][1] | digits[g][2], step_[g][1], s + step_[g][1]);
        }
        for (int g = n; g >= 1 && rows; --g) {
            take(digits[g][0] | digits[g][1], step_[g][2], s + step_[g][2]);
            take(digits[g][0], step_[g][3], s + step_[g][3]);
        }
    }

private:
    static int smallPower(int q) { return q == 0 ? 1 : q == 1 ? 3 : q == 2 ? 9 : 27; }
    static int smallIndex(std::int64_t p) { return p == 1 ? 0 : p == 3 ? 1 : p == 9 ? 2 : 3; }

    const RankGeometry& geo_;
    std::size_t words_;
    std::int64_t step_[16][4] = {};
    std::uint64_t small_[4][81][3] = {};
};

// The passes over the free and live bits of `w` as readStart left them (the lists by class
// out of row order made from `classes` when `classListsMade`); the rows played and left
// end in w's free and played bits. `pooled`: the sweeps may use the pool's threads.
RankRunOutcome runPasses(const RankRunSettings& s, const std::uint8_t* classes, int iKlassen, const RankStart& start,
                         bool classListsMade, RankWork& w, RankFigures& fig, bool pooled)
{
    const int n = vvTipp.games();
    const RankGeometry geo(n);
    const std::size_t rows = std::size_t(geo.rows);
    const std::size_t words = rows / 64 + 1;
    const std::size_t width = std::size_t(iKlassen) + 1;
    const bool rowOrder = start.rowOrder;
    int F = start.freeRows;
    std::uint8_t* const fl = w.flags.data();
    std::uint64_t* const fb = w.freeBits.data();
    std::uint64_t* const lb = w.liveBits.data();
    w.playedBits.assign(words, 0);
    std::uint64_t* const pb = w.playedBits.data();
    bool classLists = !rowOrder;
    if (classLists && !classListsMade) {
        const std::int32_t* const order = w.order.data();
        listRows(w, classes, iKlassen, w.order.size(), nullptr, [order](std::size_t k) { return order[k]; });
    }
    // And back, before a search.
    auto flagsFromBits = [&, fl, fb, lb] {
        static const SpreadTable spread;
        platform::parallelRanges(words, kWordGrain, [&, fl, fb, lb](std::size_t b, std::size_t e, int) {
            for (std::size_t k = b; k < e; ++k)
                for (int j = 0; j < 64; j += 8) {
                    const std::uint64_t v = spread.bytes[(fb[k] >> j) & 255] | spread.bytes[(lb[k] >> j) & 255] << 1;
                    std::memcpy(fl + k * 64 + std::size_t(j), &v, sizeof v);
                }
        });
    };

    // Or into blocks of 81 rows for the search in row order: 27 bits a lane.
    auto blocksFromBits = [&, fb, lb] {
        const std::size_t blocks = rows / 81;
        w.freeBlocks.resize(blocks);
        w.liveBlocks.resize(blocks);
        BlockBits* const fr = w.freeBlocks.data();
        BlockBits* const lv = w.liveBlocks.data();
        auto bits27 = [](const std::uint64_t* b, std::size_t at) {
            const std::size_t k = at >> 6, shift = at & 63;
            std::uint64_t v = b[k] >> shift;
            if (shift > 37)
                v |= b[k + 1] << (64 - shift);
            return std::uint32_t(v & 0x7FFFFFFu);
        };
        platform::parallelRanges(blocks, kWordGrain, [&, fb, lb, fr, lv](std::size_t b, std::size_t e, int) {
            for (std::size_t q = b; q < e; ++q) {
                const std::size_t at = q * 81;
                fr[q] = {{bits27(fb, at), bits27(fb, at + 27), bits27(fb, at + 54), 0}};
                lv[q] = {{bits27(lb, at), bits27(lb, at + 27), bits27(lb, at + 54), 0}};
            }
        });
    };

    const int before = s.rowsBeforeRankReduction;
    int targetKind = s.targetRows > 0 ? 2 : s.targetPercentTo < 100 ? 1 : 0;
    const int targetCover = floorHalf(double(F) * s.targetPercentTo / 100.0);
    int L = s.targetRows > 0 ? s.targetRows : before;
    std::array<int, 101> T{};
    for (int p = 1; p <= 99; ++p)
        T[std::size_t(p)] = floorHalf(double(p) * before / 100.0);
    T[100] = before;
    int M = 0;
    for (int g = 1; g <= n; ++g)
        M += g_TIPP_iWegeJeSpiel[std::size_t(g)] == 3 ? 2 : g_TIPP_iWegeJeSpiel[std::size_t(g)] == 2 ? 1 : 0;

    fig.guarantee = 100;
    int P = 0, B = 0, R = 0;
    int classMode = 0, lastPercent = 0;
    std::int64_t searchFrom = 0;
    bool stopped = false;
    std::array<int, 7> H{};
    std::array<bool, 7> seen{};
    fig.firstHits.fill(0);
    w.blockMost.assign(rows / 81 + 1, 255);
    const RankSearch search(geo, w, pooled);

    // A row leaves the free rows: removed (covered) or taken by the sweep. The rows per
    // class are only counted once the passes choose by them.
    bool countClasses = false;
    auto leave = [&, fb, lb, pb](std::int64_t y, bool played) {
        const std::size_t k = std::size_t(y >> 6);
        const std::uint64_t bit = std::uint64_t(1) << (y & 63);
        const bool live = lb[k] & bit;
        fb[k] &= ~bit;
        lb[k] &= ~bit;
        if (played)
            pb[k] |= bit;
        F -= live;
        if (countClasses && live)
            --w.freeInClass[classes[y + 1]];
    };
    // Removes every free row within 1..depth wrong signs of row x; returns how many. The
    // free rows of the ball are listed first, each row written and kept by its free bit
    // without a branch, so that the cache misses overlap instead of waiting behind a
    // mispredicted branch each. Every row of the ball is listed once, so the order of
    // leaving changes nothing.
    std::vector<std::int32_t>& ball = w.ball;
    ball.resize(std::size_t(ballSize(n, s.rank - 1)) + 1);
    std::int32_t* const ballRows = ball.data();
    auto listBall = [&, fb](auto& self, const int* digit, std::int32_t x, int depth, int firstGame, std::int32_t* out)
        -> std::int32_t* {
        for (int g = firstGame; g <= n; ++g) {
            const std::int64_t* step = geo.step[g][digit[g]];
            for (int k = 0; k < 2; ++k) {
                const std::int32_t y = x + std::int32_t(step[k]);
                *out = y;
                out += (fb[y >> 6] >> (y & 63)) & 1;
                if (depth > 1)
                    out = self(self, digit, y, depth - 1, g + 1, out);
            }
        }
        return out;
    };
    auto coverAround = [&, ballRows, fb](const int* digit, std::int64_t x, int depth) -> int {
        std::int32_t* end = ballRows;
        if (depth == 1) {
            // The neighbours alone, without the recursion's bookkeeping.
            for (int g = 1; g <= n; ++g) {
                const std::int64_t* step = geo.step[g][digit[g]];
                const std::int32_t y0 = std::int32_t(x + step[0]), y1 = std::int32_t(x + step[1]);
                *end = y0;
                end += (fb[y0 >> 6] >> (y0 & 63)) & 1;
                *end = y1;
                end += (fb[y1 >> 6] >> (y1 & 63)) & 1;
            }
        } else if (depth == 2) {
            // The same for the rows two games away, each once: the second game after the first.
            for (int g = 1; g <= n; ++g) {
                const std::int64_t* step = geo.step[g][digit[g]];
                for (int k = 0; k < 2; ++k) {
                    const std::int32_t y = std::int32_t(x + step[k]);
                    *end = y;
                    end += (fb[y >> 6] >> (y & 63)) & 1;
                    for (int h = g + 1; h <= n; ++h) {
                        const std::int64_t* next = geo.step[h][digit[h]];
                        const std::int32_t z0 = std::int32_t(y + next[0]), z1 = std::int32_t(y + next[1]);
                        *end = z0;
                        end += (fb[z0 >> 6] >> (z0 & 63)) & 1;
                        *end = z1;
                        end += (fb[z1 >> 6] >> (z1 & 63)) & 1;
                    }
                }
            }
        } else {
            end = listBall(listBall, digit, std::int32_t(x), depth, 1, ballRows);
        }
        for (const std::int32_t* y = ballRows; y != end; ++y)
            leave(*y, false);
        return int(end - ballRows);
    };

    int digit[16] = {};
    std::int64_t digitRow = -1;   // the row whose signs `digit` holds
    // Whether the row taken next is played (while rows may be played) or removed.
    auto choose = [&] {
        if (P < L) {
            ++P;
            return true;
        }
        ++R;
        ++B;
        return false;
    };
    auto signsOf = [&](std::int64_t x) { geo.moveTo(digitRow, x, digit); };
    // The figures after a row was taken and its rows around removed.
    auto account = [&] {
        const int C = P + B;
        const int V = R + P;
        if (s.resultsKnown) {
            int hits = 0;
            for (int g = 1; g <= n; ++g)
                hits += kSignOfDigit[digit[g]] == s.result[std::size_t(g)];
            if (hits > n - 6) {
                const int k = n - hits + 1;
                ++H[std::size_t(k)];
                if (!seen[std::size_t(k)]) {
                    fig.firstHits[std::size_t(k)] = C;
                    seen[std::size_t(k)] = true;
                }
            }
        }
        while (lastPercent < 100 && V >= T[std::size_t(lastPercent + 1)]) {
            ++lastPercent;
            fig.rowsPerPercent[std::size_t(lastPercent)] = C;
            for (int k = 1; k <= 6; ++k)
                fig.hitsPerRank[std::size_t(lastPercent)][std::size_t(k)] = H[std::size_t(k)];
        }
        if ((targetKind == 1 && V >= targetCover) || (targetKind == 2 && C == L)) {
            fig.guarantee = before > 0 ? floorHalf(double(V) * 100.0 / before) : 100;
            for (int k = 1; k <= 6; ++k)
                fig.hitsPerRank[0][std::size_t(k)] = H[std::size_t(k)];
            L = C;
            targetKind = 0;
            stopped = true;
        }
    };
    // Row x of the class swept is taken.
    auto take = [&](std::int64_t x) {
        leave(x, choose());
        signsOf(x);
        if (s.rank >= 2)
            R += coverAround(digit, x, s.rank - 1);
        account();
    };
    // A sweep at rank 2 whose rows (the bits of classBits) have none of the others as
    // neighbour takes every one of them in any order. Each free row around them is then
    // removed by the first of them in row order that has it as neighbour: that is found 64
    // rows at a time and counted part by part, and only the figures go row by row. False,
    // with nothing changed, when two rows of the sweep are neighbours. Its round reads every
    // word of free rows: it pays where the sweep holds a good share of them.
    constexpr std::int64_t kSweepAtOnce = std::int64_t(1) << 12;
    const WordNeighbours neighbours(geo, words);
    auto sweepAtOnce = [&, fb, lb, pb]() -> bool {
        const std::uint64_t* const cb = w.classBits.data();
        // A pair of neighbours is found by the later of the two.
        std::atomic<bool> apart{true};
        platform::parallelRanges(words, kWordGrain, [&, cb](std::size_t b, std::size_t e, int) {
            neighbours.eachWord(b, e, [&](std::size_t k, const std::uint64_t (*digits)[3]) {
                if (cb[k] && neighbours.withLowerNeighbour(cb, k, digits, cb[k]))
                    apart.store(false, std::memory_order_relaxed);
            });
        });
        if (!apart.load())
            return false;
        w.coveredBits.resize(words);
        w.around.resize(rows);
        std::uint64_t* const cov = w.coveredBits.data();
        std::uint8_t* const around = w.around.data();
        // Every other free row goes to its smallest neighbour in the sweep.
        platform::parallelRanges(words, kWordGrain, [&, cb, cov, around, fb](std::size_t b, std::size_t e, int) {
            neighbours.eachWord(b, e, [&](std::size_t k, const std::uint64_t (*digits)[3]) {
                std::uint64_t covered = 0;
                neighbours.smallestNeighbours(cb, k, digits, fb[k] & ~cb[k], [&](std::int64_t y, std::int64_t x) {
                    std::atomic_ref<std::uint8_t>(around[x]).fetch_add(1, std::memory_order_relaxed);
                    covered |= std::uint64_t(1) << (y & 63);
                });
                cov[k] = covered;
            });
        });
        // The figures row by row, in row order.
        for (std::size_t k = 0; k < words; ++k)
            for (std::uint64_t m = cb[k]; m; m &= m - 1) {
                const int j = __builtin_ctzll(m);
                const std::int64_t x = std::int64_t(k * 64) + j;
                if (choose())
                    pb[k] |= std::uint64_t(1) << j;
                if (s.resultsKnown)
                    signsOf(x);
                R += around[x];
                around[x] = 0;
                account();
            }
        // The rows leave, part by part.
        const std::size_t parts = std::size_t(platform::partCount(words, kWordGrain));
        std::vector<int> liveGone(parts, 0);
        std::vector<int> goneInClass(countClasses ? parts * width : 0, 0);
        platform::parallelRanges(words, kWordGrain, [&, cb, cov, fb, lb](std::size_t b, std::size_t e, int part) {
            int count[kMaxClasses + 1] = {};
            int gone = 0;
            for (std::size_t k = b; k < e; ++k) {
                const std::uint64_t leaving = cb[k] | cov[k];
                const std::uint64_t live = lb[k] & leaving;
                gone += __builtin_popcountll(live);
                if (countClasses)
                    for (std::uint64_t m = live; m; m &= m - 1)
                        ++count[classes[k * 64 + std::size_t(__builtin_ctzll(m)) + 1]];
                fb[k] &= ~leaving;
                lb[k] &= ~leaving;
            }
            liveGone[std::size_t(part)] = gone;
            if (countClasses)
                std::copy(count, count + width, goneInClass.data() + std::size_t(part) * width);
        });
        for (const int gone : liveGone)
            F -= gone;
        for (std::size_t at = 0; at < goneInClass.size(); ++at)
            w.freeInClass[at % width] -= goneInClass[at];
        return true;
    };
    // Many classes are swept one by one when the search finds no row: from so many sweeps on
    // the lists by class pay.
    constexpr int kSweepsByScan = 24;
    int sweepsByScan = 0;

    // Rows played or removed when the flag bytes or blocks were written; the blocks are
    // first written before the first search.
    int leftAtLastSearch = rowOrder ? -1 : 0;
    while (F > 0) {
        // The class of this pass.
        int c = 0;
        if (classMode == 0) {
            // The bytes are current until the first row leaves.
            if (P + R != leftAtLastSearch)
                rowOrder ? blocksFromBits() : flagsFromBits();
            leftAtLastSearch = P + R;
            const RankChoice ch = rowOrder ? search.inRowOrder(searchFrom, M) : search.inListOrder(searchFrom, M);
            searchFrom = ch.next;
            M = ch.most;
            if (ch.row >= 0)
                c = classes[ch.row + 1];
            else
                classMode = 1;
        }
        if (classMode == 1 && !countClasses) {
            countClasses = true;
            // In row order, part by part: the lists by class would jump through the flags.
            constexpr std::size_t kCountGrain = std::size_t(1) << 16;
            std::vector<int> counts(std::size_t(platform::partCount(rows, kCountGrain)) * width, 0);
            platform::parallelRanges(rows, kCountGrain, [&, lb](std::size_t b, std::size_t e, int part) {
                int count[kMaxClasses + 1] = {};
                for (std::size_t i = b; i < e; ++i)
                    count[classes[i + 1]] += (lb[i >> 6] >> (i & 63)) & 1;
                std::copy(count, count + width, counts.data() + std::size_t(part) * width);
            });
            w.freeInClass.assign(width, 0);
            for (std::size_t at = 0; at < counts.size(); ++at)
                w.freeInClass[at % width] += counts[at];
        }
        if (classMode == 1) {
            int most = 0;
            for (int k = 1; k <= iKlassen; ++k)
                if (w.freeInClass[std::size_t(k)] > most) {
                    most = w.freeInClass[std::size_t(k)];
                    c = k;
                }
        }

        if (!classLists && sweepsByScan == kSweepsByScan) {
            // From the live rows in row order: the order of the plan's list, less rows gone.
            listRows(w, classes, iKlassen, rows, nullptr, [lb](std::size_t i) -> std::int32_t {
                return (lb[i >> 6] >> (i & 63)) & 1 ? std::int32_t(i) : -1;
            });
            classLists = true;
        }
        if (classLists) {
            // Sweep the class in list order.
            const std::int32_t* list = w.classRows.data() + w.classStart[std::size_t(c)];
            const std::int32_t* const listEnd = w.classRows.data() + w.classStart[std::size_t(c) + 1];
            for (; list != listEnd; ++list)
                if ((fb[*list >> 6] >> (*list & 63)) & 1)
                    take(*list);
        } else {
            // Or in row order through the classes: first the live rows of the class as bits,
            // 64 rows to a word, part by part.
            ++sweepsByScan;
            w.classBits.resize(words);
            std::uint64_t* const cb = w.classBits.data();
            std::vector<std::int64_t> inPart(std::size_t(platform::partCount(words, kWordGrain)), 0);
            platform::parallelRanges(words, kWordGrain, [&, cb, lb](std::size_t b, std::size_t e, int part) {
                const __m128i wanted = _mm_set1_epi8(char(c));
                const std::uint8_t* const cls = classes + 1;
                std::int64_t count = 0;
                for (std::size_t k = b; k < e; ++k) {
                    std::uint64_t match = 0;
                    if (!lb[k]) {
                    } else if ((k + 1) * 64 <= rows) {
                        for (int j = 0; j < 64; j += 16) {
                            __m128i v;
                            std::memcpy(&v, cls + k * 64 + std::size_t(j), sizeof v);
                            match |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted)))) << j;
                        }
                    } else {
                        for (std::size_t j = 0; k * 64 + j < rows; ++j)
                            match |= std::uint64_t(cls[k * 64 + j] == c) << j;
                    }
                    cb[k] = match & lb[k];
                    count += __builtin_popcountll(cb[k]);
                }
                inPart[std::size_t(part)] = count;
            });
            std::int64_t inClass = 0;
            for (const std::int64_t count : inPart)
                inClass += count;
            // On one thread the round must also be short beside the rows it saves probing.
            const bool atOnce = s.rank == 2 && inClass >= kSweepAtOnce && inClass * 4 >= F &&
                                (pooled || inClass >= std::int64_t(words) * 4);
            if (!(atOnce && sweepAtOnce()))
                for (std::size_t k = 0; k < words; ++k) {
                    // A row taken may remove later rows of the same word.
                    for (std::uint64_t match = cb[k] & lb[k]; match; match &= match - 1) {
                        const int j = __builtin_ctzll(match);
                        if ((lb[k] >> j) & 1)
                            take(std::int64_t(k * 64) + j);
                    }
                }
        }
    }

    if (!stopped)
        for (int k = 1; k <= 6; ++k)
            fig.hitsPerRank[0][std::size_t(k)] = H[std::size_t(k)];
    fig.rowsPerPercent[0] = P;
    return {P, R};
}

// The marks of a run into the states, in row order: every free row that has left; eight
// rows at a time, without a branch per row.
void writeMarks(const RankWork& w)
{
    std::uint8_t* const states = vvTipp.states();
    const std::size_t rows = std::size_t(power3(vvTipp.games()));
    const std::size_t words = rows / 64 + 1;
    const std::uint64_t* const fb = w.freeBits.data();
    const std::uint64_t* const pb = w.playedBits.data();
    platform::parallelRanges(words, kWordGrain, [&, fb, pb](std::size_t b, std::size_t e, int) {
        static const SpreadTable spread;
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kOnes = 0x0101010101010101ull;
        for (std::size_t k = b; k < e; ++k) {
            const std::size_t end = std::min(rows - k * 64, std::size_t(64));
            std::size_t j = 0;
            for (; j + 8 <= end; j += 8) {
                std::uint8_t* const at = states + 1 + k * 64 + j;
                std::uint64_t st;
                std::memcpy(&st, at, sizeof st);
                const std::uint64_t nonZero = ((((st & kLow7) + kLow7) | st) >> 7) & kOnes;
                const std::uint64_t gone = (kOnes ^ nonZero) & ~spread.bytes[(fb[k] >> j) & 255];
                const std::uint64_t played = spread.bytes[(pb[k] >> j) & 255];
                st |= (gone * 0xFF) & ((played * 254) | ((kOnes ^ played) * tipplan::kCodeRK));
                std::memcpy(at, &st, sizeof st);
            }
            for (; j < end; ++j) {
                std::uint8_t& st = states[1 + k * 64 + j];
                if (st == 0 && !((fb[k] >> j) & 1))
                    st = (pb[k] >> j) & 1 ? 254 : tipplan::kCodeRK;
            }
        }
    });
}

} // namespace

RankRunOutcome rankPasses(const RankRunSettings& s, const std::uint8_t* classes, int iKlassen)
{
    RankWork& w = rankWork();
    const RankStart start = readStart(w, classes, iKlassen);
    RankFigures fig = RankFigures::ofGlobals();
    const RankRunOutcome out = runPasses(s, classes, iKlassen, start, true, w, fig, platform::poolThreads() > 1);
    writeMarks(w);
    fig.toGlobals();
    return out;
}

namespace {

// The rows of every mode found at once for a search over the modes, with what they were
// found from: each run of a mode takes its rows only when it starts from the same.
struct RankModeSearch {
    bool open = false;
    bool made = false;                   // the modes were found (or could not all be read)
    RankRunSettings settings;
    RankFigures figuresBefore;
    int listed = 0;
    const std::int32_t* list = nullptr;
    std::vector<std::uint8_t> states;    // the states the rows were found from
    struct Found {
        bool valid = false;
        std::vector<std::uint8_t> classes;
        RankRunOutcome out;
        RankFigures figures;
        RankWork work;                   // its free and played bits at the end
    };
    std::array<Found, kModes + 1> found;
};

RankModeSearch& modeSearch()
{
    static RankModeSearch search; // its works are reused by every search: no fresh pages for each
    return search;
}

// Whether `a` holds the `size` bytes of b, compared part by part on the pool.
bool bytesEqual(const std::vector<std::uint8_t>& a, const std::uint8_t* b, std::size_t size)
{
    if (a.size() != size)
        return false;
    std::atomic<bool> equal{true};
    platform::parallelRanges(size, std::size_t(1) << 18, [&, b](std::size_t from, std::size_t to, int) {
        if (std::memcmp(a.data() + from, b + from, to - from) != 0)
            equal.store(false, std::memory_order_relaxed);
    });
    return equal.load();
}

// Finds the rows of every mode whose classes are at hand from the current states, side by
// side on the pool, each mode's passes on one thread; the states and the list are read once.
void findEveryMode(RankModeSearch& ms, const RankRunSettings& s, const RankModeClasses& classesOf)
{
    const std::size_t size = std::size_t(power3(vvTipp.games())) + 1;
    std::array<const std::vector<std::uint8_t>*, kModes + 1> cls{};
    int first = 0;
    for (int m = 1; m <= kModes; ++m) {
        ms.found[std::size_t(m)].valid = false;
        cls[std::size_t(m)] = classesOf(m);
        if (cls[std::size_t(m)] && cls[std::size_t(m)]->size() != size)
            cls[std::size_t(m)] = nullptr;
        if (cls[std::size_t(m)] && first == 0)
            first = m;
    }
    if (first == 0)
        return;
    ms.settings = s;
    ms.figuresBefore = RankFigures::ofGlobals();
    ms.listed = g_TIPP_nAnzKombiTippPlan;
    ms.list = std::as_const(vvPosNr).data();
    ms.states.assign(vvTipp.states(), vvTipp.states() + size);
    RankWork& ws = rankWork();
    const RankStart start = readStart(ws, cls[std::size_t(first)]->data(), classesOfMode(first));
    std::vector<int> modes;
    for (int m = 1; m <= kModes; ++m)
        if (cls[std::size_t(m)])
            modes.push_back(m);
    platform::runParts(int(modes.size()), [&](int part) {
        const int m = modes[std::size_t(part)];
        RankModeSearch::Found& f = ms.found[std::size_t(m)];
        f.classes = *cls[std::size_t(m)];
        RankWork& w = f.work;
        w.freeBits = ws.freeBits;
        w.liveBits = ws.liveBits;
        w.order = ws.order;
        if (!start.rowOrder)
            w.flags = ws.flags;
        f.figures = ms.figuresBefore;
        f.out = runPasses(s, f.classes.data(), classesOfMode(m), start, false, w, f.figures, false);
        f.valid = true;
    });
}

} // namespace

void openRankModeSearch()
{
    RankModeSearch& ms = modeSearch();
    ms.open = true;
    ms.made = false;
}

void closeRankModeSearch()
{
    RankModeSearch& ms = modeSearch();
    ms.open = false;
    ms.made = false;
    for (RankModeSearch::Found& f : ms.found)
        f.valid = false;
}

RankRunOutcome rankPassesOfMode(const RankRunSettings& s, int mode, const std::uint8_t* classes,
                                const RankModeClasses& classesOf)
{
    RankModeSearch& ms = modeSearch();
    const std::size_t size = std::size_t(power3(vvTipp.games())) + 1;
    if (ms.open && !ms.made && mode >= 1 && mode <= kModes) {
        ms.made = true;
        findEveryMode(ms, s, classesOf);
    }
    if (ms.open && mode >= 1 && mode <= kModes) {
        RankModeSearch::Found& f = ms.found[std::size_t(mode)];
        if (f.valid && ms.settings == s && ms.figuresBefore == RankFigures::ofGlobals() &&
            ms.listed == g_TIPP_nAnzKombiTippPlan && ms.list == std::as_const(vvPosNr).data() &&
            bytesEqual(f.classes, classes, size) && bytesEqual(ms.states, vvTipp.states(), size)) {
            writeMarks(f.work);
            f.figures.toGlobals();
            return f.out;
        }
    }
    return rankPasses(s, classes, classesOfMode(mode));
}

} // namespace reductions
