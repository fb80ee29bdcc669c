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

int gameCount()
{
    return std::clamp(g_WETTART_iAnzSpiele, 0, 15);
}

// Old game -> new game, and per old game the translation of its sign values.
struct Transfer {
    int newGame[16] = {};            // by old game; 0 = no partner
    int signs[16][3] = {};            // by old game, old sign value -> new sign value
};

// Sign translation between an old and a new base tip: position k of the old
// one becomes position k of the new one. Positions only one of them has are
// left out; an old sign without a new place becomes the draw.
void translation(int (&t)[3], const QString& alt, const QString& neu, int waysNew)
{
    const int bis = std::min<int>(waysNew, std::min<qsizetype>(alt.size(), neu.size()));
    for (int k = 0; k < bis; ++k)
        t[tipplan::signValue(alt.at(k))] = tipplan::signValue(neu.at(k));
}

// Pairs the games left without a partner: same position first, then the first free one.
void completePairs(Transfer& ü, int n)
{
    bool newTaken[16] = {};
    for (int o = 1; o <= n; ++o)
        if (ü.newGame[o])
            newTaken[ü.newGame[o]] = true;
    for (int o = 1; o <= n; ++o) {
        if (ü.newGame[o])
            continue;
        int j = !newTaken[o] ? o : 0;
        for (int h = 1; h <= n && !j; ++h)
            if (!newTaken[h])
                j = h;
        ü.newGame[o] = j;
        newTaken[j] = true;
    }
}

// Common to both once the games are matched: pair the games left over, build
// the sign translations from the snapshot's base tips, list the new plan and
// mark the translated rows played.
void transfer(const std::vector<std::int32_t>& rows, Transfer& ü, core::Progress& progress)
{
    const int n = gameCount();
    completePairs(ü, n);
    for (int o = 1; o <= n; ++o) {
        const int g = ü.newGame[o];
        translation(ü.signs[o], g_TIPPPLAN_sGrundtippGemerkt[o], g_TIPPPLAN_sGrundtipp[g],
                    g_TIPP_iWegeJeSpiel[g]);
    }
    VollVariationTippPlan(g_TIPP_iAnzSpiele, 255, progress);
    const auto& weight = g_TIPP_nReihenGewicht;
    for (std::int32_t reihe : rows) {
        int neu = 1;
        for (int o = 1; o <= n; ++o) {
            const int j = ü.newGame[o];
            neu += weight(n, j, ü.signs[o][vvTipp(reihe, o)]);
        }
        vvTipp.state(neu) = 0;
    }
    const int anzahl = int(rows.size());
    g_TIPP_nAnzTippsVorTZ = anzahl;
    g_TIPP_nAnzTippsGespielt = anzahl;
    TIPPPLAN_Tippplan_Merken();
    computeStageCounters();
    g_TIPP_logTippGeändert = true;
}

std::vector<std::int32_t> collectRows(bool viaPosNr)
{
    std::vector<std::int32_t> reihen;
    reihen.reserve(std::size_t(std::max(g_TIPPPLAN_nAnzTippsGemerkt, 0)));
    auto take = [&](std::int32_t r) {
        if (vvTipp.state(r) != 255) {
            reihen.push_back(r);
            vvTipp.state(r) = 255;
        }
    };
    if (viaPosNr) {
        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
            take(std::as_const(vvPosNr)(k));
    } else {
        const std::ptrdiff_t N = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
        for (std::ptrdiff_t r = 1; r <= N; ++r)
            take(std::int32_t(r));
    }
    return reihen;
}

} // namespace

void TIPPPLAN_Tippplan_Merken()
{
    const int n = gameCount();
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
    const int n = gameCount();
    g_TIPP_nAnzTippsVorTZ = g_TIPPPLAN_nAnzTippsGemerkt;
    g_TIPP_nAnzTippsGespielt = g_TIPPPLAN_nAnzTippsGemerkt;
    const auto reihen = collectRows(true);

    Transfer ü;
    int newGamePerRank[16] = {};
    for (int j = 1; j <= n; ++j)
        if (const int r = tipplan::validRank(j, n))
            newGamePerRank[r] = j;
    for (int r = 1; r <= n; ++r) {
        const int o = g_TIPPPLAN_iSpielJeRangGemerkt[r];
        const int j = newGamePerRank[r];
        if (o >= 1 && o <= n && j && !ü.newGame[o])
            ü.newGame[o] = j;
    }
    transfer(reihen, ü, progress);
}

void TIPPBASIS_Tippreihen_Auf_Geänderten_Tippplan_Übertragen(core::Progress& progress)
{
    const int n = gameCount();
    g_TIPP_nAnzTippsVorTZ = g_TIPPPLAN_nAnzTippsGemerkt;
    g_TIPP_nAnzTippsGespielt = g_TIPPPLAN_nAnzTippsGemerkt;

    bool changed = false;
    for (int g = 1; g <= n; ++g)
        if (g_TIPPPLAN_iSpielReihenfolge[g] != g
            || !tipplan::sameSigns(g_TIPPPLAN_sGrundtipp[g], g_TIPPPLAN_sGrundtippGemerkt[g]))
            changed = true;
    if (!changed)
        return;

    const auto reihen = collectRows(false);
    Transfer ü;
    for (int g = 1; g <= n; ++g) {
        const int o = g_TIPPPLAN_iSpielReihenfolge[g];
        if (o >= 1 && o <= n && !ü.newGame[o])
            ü.newGame[o] = g;
    }
    transfer(reihen, ü, progress);
}
