#include "tipplan/carry_over.h"

#include "core/bettype_values.h"
#include "core/startup_tables.h"
#include "tipplan/tip_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"

#include <algorithm>
#include <vector>

namespace {

int anzahlSpiele()
{
    return std::clamp(g_WETTART_iAnzSpiele, 0, 15);
}

// Old game -> new game, and per old game the translation of its sign values.
struct Übertragung {
    int neuesSpiel[16] = {};            // by old game; 0 = no partner
    int zeichen[16][3] = {};            // by old game, old sign value -> new sign value
};

// Sign translation between an old and a new base tip: position k of the old
// one becomes position k of the new one. Positions only one of them has are
// left out; an old sign without a new place becomes the draw.
void übersetzung(int (&t)[3], const QString& alt, const QString& neu, int wegeNeu)
{
    const int bis = std::min<int>(wegeNeu, std::min<qsizetype>(alt.size(), neu.size()));
    for (int k = 0; k < bis; ++k)
        t[tipplan::signValue(alt.at(k))] = tipplan::signValue(neu.at(k));
}

// Pairs the games left without a partner: same position first, then the first free one.
void ergänzePaare(Übertragung& ü, int n)
{
    bool neuVergeben[16] = {};
    for (int o = 1; o <= n; ++o)
        if (ü.neuesSpiel[o])
            neuVergeben[ü.neuesSpiel[o]] = true;
    for (int o = 1; o <= n; ++o) {
        if (ü.neuesSpiel[o])
            continue;
        int j = !neuVergeben[o] ? o : 0;
        for (int h = 1; h <= n && !j; ++h)
            if (!neuVergeben[h])
                j = h;
        ü.neuesSpiel[o] = j;
        neuVergeben[j] = true;
    }
}

// Common to both once the games are matched: pair the games left over, build
// the sign translations from the snapshot's base tips, list the new plan and
// mark the translated rows played.
void übertragen(const std::vector<std::int32_t>& reihen, Übertragung& ü, core::Progress& progress)
{
    const int n = anzahlSpiele();
    ergänzePaare(ü, n);
    for (int o = 1; o <= n; ++o) {
        const int g = ü.neuesSpiel[o];
        übersetzung(ü.zeichen[o], g_TIPPPLAN_sGrundtippGemerkt[o], g_TIPPPLAN_sGrundtipp[g],
                    g_TIPP_iWegeJeSpiel[g]);
    }
    VollVariationTippPlan(g_TIPP_iAnzSpiele, 255, progress);
    const auto& gewicht = g_TIPP_nReihenGewicht;
    for (std::int32_t reihe : reihen) {
        int neu = 1;
        for (int o = 1; o <= n; ++o) {
            const int j = ü.neuesSpiel[o];
            neu += gewicht(n, j, ü.zeichen[o][vvTipp(reihe, o)]);
        }
        vvTipp(neu, 0) = 0;
    }
    const int anzahl = int(reihen.size());
    g_TIPP_nAnzTippsVorTZ = anzahl;
    g_TIPP_nAnzTippsGespielt = anzahl;
    TIPPPLAN_Tippplan_Merken();
    FILTERUNG_Stufenzähler_Ermitteln();
    g_TIPP_logTippGeändert = true;
}

std::vector<std::int32_t> sammleReihen(bool überPosNr)
{
    std::vector<std::int32_t> reihen;
    reihen.reserve(std::size_t(std::max(g_TIPPPLAN_nAnzTippsGemerkt, 0)));
    auto nimm = [&](std::int32_t r) {
        if (vvTipp(r, 0) != 255) {
            reihen.push_back(r);
            vvTipp(r, 0) = 255;
        }
    };
    if (überPosNr) {
        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
            nimm(vvPosNr(k));
    } else {
        const std::ptrdiff_t N = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
        for (std::ptrdiff_t r = 1; r <= N; ++r)
            nimm(std::int32_t(r));
    }
    return reihen;
}

} // namespace

void TIPPPLAN_Tippplan_Merken()
{
    const int n = anzahlSpiele();
    g_TIPPPLAN_nAnzTippsGemerkt = g_TIPP_nAnzTippsVorTZ;
    // A rank no game has (or only a later game repeating it) names no game.
    for (int r = 1; r <= 15; ++r) {
        g_TIPPPLAN_iSpielJeRangGemerkt[r] = 0;
        g_TIPPPLAN_sGrundtippJeRangGemerkt[r].clear();
    }
    for (int g = 1; g <= n; ++g) {
        const int r = tipplan::validRank(g, n);
        if (r) {
            g_TIPPPLAN_iSpielJeRangGemerkt[r] = g;
            g_TIPPPLAN_sGrundtippJeRangGemerkt[r] = g_TIPPPLAN_sGrundtipp[g];
        }
    }
    for (int g = 1; g <= n; ++g) {
        g_TIPPPLAN_iSpielReihenfolge[g] = g;
        g_TIPPPLAN_sGrundtippGemerkt[g] = g_TIPPPLAN_sGrundtipp[g];
    }
}

void TIPPBASIS_Tippreihen_Auf_Neuen_Grundtipp_Übertragen(core::Progress& progress)
{
    const int n = anzahlSpiele();
    g_TIPP_nAnzTippsVorTZ = g_TIPPPLAN_nAnzTippsGemerkt;
    g_TIPP_nAnzTippsGespielt = g_TIPPPLAN_nAnzTippsGemerkt;
    const auto reihen = sammleReihen(true);

    Übertragung ü;
    int neuesSpielJeRang[16] = {};
    for (int j = 1; j <= n; ++j)
        if (const int r = tipplan::validRank(j, n))
            neuesSpielJeRang[r] = j;
    for (int r = 1; r <= n; ++r) {
        const int o = g_TIPPPLAN_iSpielJeRangGemerkt[r];
        const int j = neuesSpielJeRang[r];
        if (o >= 1 && o <= n && j && !ü.neuesSpiel[o])
            ü.neuesSpiel[o] = j;
    }
    übertragen(reihen, ü, progress);
}

void TIPPBASIS_Tippreihen_Auf_Geänderten_Tippplan_Übertragen(core::Progress& progress)
{
    const int n = anzahlSpiele();
    g_TIPP_nAnzTippsVorTZ = g_TIPPPLAN_nAnzTippsGemerkt;
    g_TIPP_nAnzTippsGespielt = g_TIPPPLAN_nAnzTippsGemerkt;

    bool geändert = false;
    for (int g = 1; g <= n; ++g)
        if (g_TIPPPLAN_iSpielReihenfolge[g] != g
            || !tipplan::sameSigns(g_TIPPPLAN_sGrundtipp[g], g_TIPPPLAN_sGrundtippGemerkt[g]))
            geändert = true;
    if (!geändert)
        return;

    const auto reihen = sammleReihen(false);
    Übertragung ü;
    for (int g = 1; g <= n; ++g) {
        const int o = g_TIPPPLAN_iSpielReihenfolge[g];
        if (o >= 1 && o <= n && !ü.neuesSpiel[o])
            ü.neuesSpiel[o] = g;
    }
    übertragen(reihen, ü, progress);
}
