#include "reductions/rank_reduction.h"

#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "filters/block_filter_ops.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "reductions/rank_base_files.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"

#include <cmath>

namespace reductions {

namespace {

const QString kRkEingabe = QStringLiteral("RK-FILTER EINGABEWERTE");
const QString kRkErgebnis = QStringLiteral("RK-FILTER ERGEBNISSE");
const QString kKeinHinweis = QStringLiteral("Es wurde keine Rangkürzung durchgeführt");

RankView g_defaultRankView;
RankView* g_rankView = nullptr;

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

void setRankView(RankView* view) { g_rankView = view; }
RankView& rankView() { return g_rankView ? *g_rankView : g_defaultRankView; }

QString modeLetter(int iModus) { return iModus >= 1 && iModus <= 5 ? QString(QChar(u'A' + iModus - 1)) : QString(); }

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

// Row numbers of the rows that differ from a row in chosen games, each with one of the two
// other signs: row - weight(g, s) + weight(g, other).
struct NeighbourSteps {
    int n = 0;
    // step[g][k]: the change of the row number when game g moves from sign value s to
    // its k-th other sign (k = 0, 1), for s = 0..2: steps[g][s][k].
    std::int32_t steps[16][3][2] = {};

    explicit NeighbourSteps(int games) : n(games)
    {
        static const int other[3][2] = {{1, 2}, {0, 2}, {0, 1}};
        std::int32_t power = 1;
        for (int g = n; g >= 1; --g) {
            const std::int32_t w[3] = {power, 0, 2 * power};   // sign values 0 (draw), 1, 2
            for (int s = 0; s < 3; ++s)
                for (int k = 0; k < 2; ++k)
                    steps[g][s][k] = w[other[s][k]] - w[s];
            power *= 3;
        }
    }
};

// How many free-list positions ahead of the sweep the neighbours of a class row are fetched.
constexpr int kPrefetchAhead = 96;

// Removes (240) every free row within 1..depth wrong signs of row x; returns how many.
int coverAround(const NeighbourSteps& ns, const std::uint8_t* signs, std::int32_t x, int depth, int first,
                std::uint8_t* m, int stride)
{
    int removed = 0;
    for (int g = first; g <= ns.n; ++g) {
        const int s = signs[g];
        for (int k = 0; k < 2; ++k) {
            const std::int32_t y = x + ns.steps[g][s][k];
            std::uint8_t& code = m[std::ptrdiff_t(y) * stride];
            if (code == 0) {
                code = tipplan::kCodeRK;
                ++removed;
            }
            if (depth > 1)
                removed += coverAround(ns, signs, y, depth - 1, g + 1, m, stride);
        }
    }
    return removed;
}

} // namespace

RankRunOutcome rankPasses(const RankRunSettings& s, const std::uint8_t* classes, int iKlassen)
{
    const int n = vvTipp.games();
    const int stride = vvTipp.stride();
    std::uint8_t* m = vvTipp.data();
    auto state = [&](std::int32_t r) -> std::uint8_t& { return m[std::ptrdiff_t(r) * stride]; };
    const NeighbourSteps ns(n);

    // Free rows in processing order.
    static std::vector<std::int32_t> free;   // reused by every run
    free.clear();
    free.reserve(std::size_t(g_TIPP_nAnzKombiTippPlan));
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
        if (state(vvPosNr[k]) == 0)
            free.push_back(vvPosNr[k]);
    int F = int(free.size());

    const int before = s.anzTippsVorRK;
    int targetKind = s.vorgabeTipps > 0 ? 2 : s.vorgabeProzBis < 100 ? 1 : 0;
    const int targetCover = floorHalf(double(F) * s.vorgabeProzBis / 100.0);
    int L = s.vorgabeTipps > 0 ? s.vorgabeTipps : before;
    std::array<int, 101> T{};
    for (int p = 1; p <= 99; ++p)
        T[std::size_t(p)] = floorHalf(double(p) * before / 100.0);
    T[100] = before;
    int M = 0;
    for (int g = 1; g <= n; ++g)
        M += g_TIPP_iWegeJeSpiel[std::size_t(g)] == 3 ? 2 : g_TIPP_iWegeJeSpiel[std::size_t(g)] == 2 ? 1 : 0;

    g_RK_iErreichteGarantie = 100;
    int P = 0, B = 0, R = 0;
    int classMode = 0, lastPos = 0, lastPercent = 0;
    bool stopped = false;
    std::array<int, 7> H{};
    std::array<bool, 7> seen{};
    g_RK_nErsttrefferTippreihe.fill(0);
    std::vector<int> perClass(std::size_t(iKlassen) + 1, 0);

    while (F > 0) {
        // 10. The class of this pass.
        int c = 0;
        if (classMode == 0) {
            int b = 0;
            if (lastPos >= F)
                lastPos = 0;
            int stopAt = 0;
            auto visit = [&](int pos) {
                const std::int32_t x = free[std::size_t(pos - 1)];
                const std::uint8_t* signs = vvTipp.row(x);
                int count = 0;
                for (int g = 1; g <= n; ++g) {
                    const int sg = signs[g];
                    count += state(x + ns.steps[g][sg][0]) == 0;
                    count += state(x + ns.steps[g][sg][1]) == 0;
                }
                if (count > b) {
                    b = count;
                    c = classes[x];
                }
                return b == M;
            };
            for (int pos = lastPos + 1; pos <= F && !stopAt; ++pos)
                if (visit(pos))
                    stopAt = pos;
            for (int pos = 1; pos <= lastPos && !stopAt; ++pos)
                if (visit(pos))
                    stopAt = pos;
            lastPos = stopAt;
            M = b;
            if (c == 0)
                classMode = 1;
        }
        if (classMode == 1) {
            std::fill(perClass.begin(), perClass.end(), 0);
            for (int i = 0; i < F; ++i)
                ++perClass[classes[free[std::size_t(i)]]];
            int most = 0;
            for (int k = 1; k <= iKlassen; ++k)
                if (perClass[std::size_t(k)] > most) {
                    most = perClass[std::size_t(k)];
                    c = k;
                }
        }

        // 11. Sweep the class. The covering writes land all over the matrix: the neighbours of
        // a class row a few rows ahead are fetched early, so the writes do not wait on memory.
        // The neighbours at two wrong signs only for sparse classes (81 and more): in denser
        // ones the fetches cost more than the waits they save (measured, bench/reductions.cpp).
        const bool deepPrefetch = s.rank >= 3 && iKlassen >= 81;
        for (int i = 0; i < F; ++i) {
            if (s.rank >= 2 && i + kPrefetchAhead < F) {
                const std::int32_t z = free[std::size_t(i + kPrefetchAhead)];
                if (classes[z] == c) {
                    const std::uint8_t* zs = vvTipp.row(z);
                    for (int g = 1; g <= n; ++g)
                        for (int k = 0; k < 2; ++k) {
                            const std::int32_t y = z + ns.steps[g][zs[g]][k];
                            __builtin_prefetch(m + std::ptrdiff_t(y) * stride, 1);
                            if (deepPrefetch)
                                for (int h = g + 1; h <= n; ++h) {
                                    __builtin_prefetch(m + std::ptrdiff_t(y + ns.steps[h][zs[h]][0]) * stride, 1);
                                    __builtin_prefetch(m + std::ptrdiff_t(y + ns.steps[h][zs[h]][1]) * stride, 1);
                                }
                        }
                }
            }
            const std::int32_t x = free[std::size_t(i)];
            if (classes[x] != c || state(x) != 0)
                continue;
            if (P < L) {
                state(x) = 254;
                ++P;
            } else {
                state(x) = tipplan::kCodeRK;
                ++R;
                ++B;
            }
            const std::uint8_t* signs = vvTipp.row(x);
            if (s.rank >= 2)
                R += coverAround(ns, signs, x, s.rank - 1, 1, m, stride);
            const int C = P + B;
            const int V = R + P;
            if (s.resultsKnown) {
                int hits = 0;
                for (int g = 1; g <= n; ++g)
                    hits += signs[g] == s.result[std::size_t(g)];
                if (hits > n - 6) {
                    const int k = n - hits + 1;
                    ++H[std::size_t(k)];
                    if (!seen[std::size_t(k)]) {
                        g_RK_nErsttrefferTippreihe[std::size_t(k)] = C;
                        seen[std::size_t(k)] = true;
                    }
                }
            }
            while (lastPercent < 100 && V >= T[std::size_t(lastPercent + 1)]) {
                ++lastPercent;
                g_RK_nTippsJeProz[std::size_t(lastPercent)] = C;
                for (int k = 1; k <= 6; ++k)
                    g_RK_nTrefferRang[std::size_t(lastPercent)][std::size_t(k)] = H[std::size_t(k)];
            }
            if ((targetKind == 1 && V >= targetCover) || (targetKind == 2 && C == L)) {
                g_RK_iErreichteGarantie = before > 0 ? floorHalf(double(V) * 100.0 / before) : 100;
                for (int k = 1; k <= 6; ++k)
                    g_RK_nTrefferRang[0][std::size_t(k)] = H[std::size_t(k)];
                L = C;
                targetKind = 0;
                stopped = true;
            }
        }

        // 12. Compaction; the search position moves with its row.
        int kept = 0, newLast = 0;
        for (int i = 0; i < F; ++i) {
            const std::int32_t x = free[std::size_t(i)];
            if (state(x) == 0)
                free[std::size_t(kept++)] = x;
            if (i + 1 == lastPos)
                newLast = kept;
        }
        lastPos = newLast;
        F = kept;
    }

    if (!stopped)
        for (int k = 1; k <= 6; ++k)
            g_RK_nTrefferRang[0][std::size_t(k)] = H[std::size_t(k)];
    g_RK_nTippsJeProz[0] = P;
    return {P, R};
}

} // namespace reductions
