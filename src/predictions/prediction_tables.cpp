/*
 * Sets the shared tables of g_prediction to neutral values and turns an option and a type into a
 * table number. Result tables 1 to 6 belong to the percentages of the six types, 7 to 12 to their
 * odds and 13 to the tendencies. A reset of inputs writes the defaults, passes them to the
 * installed GridView, and then resets the result table that belongs to them. The view pointer
 * lives in predictionsState and may be null, so it is tested before each use.
 */
#include "predictions/prediction_tables.h"
#include "predictions/predictions_state.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "fixtures/fixture_list.h"

#include <algorithm>

namespace predictions {

// The upper limit 15 fits the 16 slots per game; loops start at game 1, so a count of 0 makes them
// do nothing.
int games() { return std::clamp(g_WETTART_iAnzSpiele, 0, 15); }
int mainGames() { return std::clamp(g_WETTART_iAnzHauptspiele, 0, games()); }

// Signs 1 and 2 read as their digits; sign 0 takes whatever symbol the bet type sets, so texts
// built here change with the bet type.
QString symbol(int sign)
{
    return sign == 0 ? g_WETTART_sTippzeichen[0] : QString::number(sign);
}

void setGridView(GridView* view) { predictionsState.gridView = view; }
GridView* gridView() { return predictionsState.gridView; }

} // namespace predictions

using fixtures::g_prediction;

// Clears slot 0 of each array as well, and does not call the grid view, so a window showing the
// values has to be filled again by its owner.
void PROGNOSE_Alle_Prognosen_Zurücksetzen()
{
    auto& p = g_prediction;
    p.iOptionNr = p.iTabellenNr = p.iTabElementNr = 0;
    p.iOptionNrTippplan = p.iTabellenNrTippplan = p.iTabElementNrTippplan = 0;
    p.iOptionNrAnzeige = p.iTabellenNrAnzeige = p.iTabElementNrAnzeige = 0;
    std::fill(std::begin(p.sTendenz), std::end(p.sTendenz), QString());
    for (int t = 0; t <= 6; ++t) {
        for (int g = 0; g <= 15; ++g) {
            for (int o = 0; o <= 2; ++o) {
                p.vvProzent[t][g][o].clear();
                p.vvQuote[t][g][o] = 0;
            }
            p.vvFairProzent[t][g].clear();
        }
        for (int o = 0; o <= 2; ++o)
            p.vvKracherQuote[t][o] = p.vvBombeQuote[t][o] = p.vvKracherProzent[t][o] = p.vvBombeProzent[t][o] = 0;
    }
    for (int u = 0; u <= 13; ++u)
        for (int g = 0; g <= 15; ++g) {
            std::fill(std::begin(p.vvZeichenfolge[u][g]), std::end(p.vvZeichenfolge[u][g]), 0);
            p.vvGrundtipp[u][g].clear();
            p.vvKracher[u][g].clear();
            p.vvBombe[u][g].clear();
            p.vvRangfolge[u][g].clear();
            p.vvRang[u][g] = 0;
        }
}

void PROGNOSE_Ergebnistabelle_Zurücksetzen(int iTab)
{
    if (iTab < 0 || iTab > 13)
        return;
    auto& p = g_prediction;
    // With a draw symbol X this gives "1-X-2". The signs stand at characters 0, 2 and 4, where the
    // grid reads them.
    const QString neutral = predictions::symbol(1) + u'-' + predictions::symbol(0) + u'-' + predictions::symbol(2);
    for (int g = 1; g <= predictions::games(); ++g) {
        // The same order as numbers, in places 1 to 3; here the draw stays 0 whatever its symbol
        // is.
        p.vvZeichenfolge[iTab][g][1] = 1;
        p.vvZeichenfolge[iTab][g][2] = 0;
        p.vvZeichenfolge[iTab][g][3] = 2;
        p.vvGrundtipp[iTab][g] = neutral;
        p.vvKracher[iTab][g] = QStringLiteral("-");
        p.vvBombe[iTab][g] = QStringLiteral("-");
        p.vvRangfolge[iTab][g] = QString::number(g);
        p.vvRang[iTab][g] = g;
    }
}

void SPIELPLAN_Tendenzen_Zurücksetzen()
{
    for (int g = 1; g <= predictions::games(); ++g) {
        g_prediction.sTendenz[g] = QStringLiteral("4-3-3");
        if (auto* v = predictions::gridView())
            v->showTendency(g, g_prediction.sTendenz[g]);
    }
    PROGNOSE_Ergebnistabelle_Zurücksetzen(13);
}

void SPIELPLAN_Handicap_Löschen()
{
    // Runs over all 15 games, not games(), so that results of games beyond the present bet type go
    // too.
    for (int g = 1; g <= 15; ++g) {
        g_SPIELPLAN_sTorErgebnisHCP[g].clear();
        g_SPIELPLAN_sTotoKZHCP[g].clear();
    }
}

void SPIELPLAN_Prozentprognose_Zurücksetzen(int iVonTab, int iBisTab)
{
    // The limits are clamped to types 1 to 6: a call with 0 and 99 resets all six, and a start
    // above the end resets none.
    for (int t = std::max(iVonTab, 1); t <= std::min(iBisTab, 6); ++t) {
        for (int g = 1; g <= predictions::games(); ++g) {
            // Indexed by sign: 1 home, 0 draw, 2 away. The odd point goes to home so that 34 + 33
            // + 33 is 100.
            auto& z = g_prediction.vvProzent[t][g];
            z[1] = QStringLiteral("34");
            z[0] = z[2] = QStringLiteral("33");
            if (t == g_PROGNOSE_iPrognTab && predictions::gridView())
                predictions::gridView()->showPercentages(g, z[1], z[0], z[2]);
        }
        PROGNOSE_Ergebnistabelle_Zurücksetzen(t);
    }
}

void SPIELPLAN_Quotenprognose_Zurücksetzen(int iVonTab, int iBisTab)
{
    for (int t = std::max(iVonTab, 1); t <= std::min(iBisTab, 6); ++t) {
        for (int g = 1; g <= predictions::games(); ++g) {
            for (double& q : g_prediction.vvQuote[t][g])
                q = 3.0;
            // Three odds of 3,00 have reciprocals that add up to 1, so the stored percentage has
            // to change together with them.
            g_prediction.vvFairProzent[t][g] = QStringLiteral("100,0");
            if (t == g_PROGNOSE_iPrognTab && predictions::gridView())
                predictions::gridView()->showOdds(g, 3.0, 3.0, 3.0);
        }
        // Odds results lie six tables above the percentages of the same type: type 2 resets table
        // 8.
        PROGNOSE_Ergebnistabelle_Zurücksetzen(t + 6);
    }
}

int PROGNOSE_FUNC_iPrognTabElementNr_Ermitteln(int iOption, int iTabBuchstabe, const QString& sBuchstabe)
{
    const QString titel = QStringLiteral("PROGNOSE_FUNC_iPrognTabElementNr_Ermitteln_13");
    int nr = 0;
    if (iOption == 1) {
        nr = 13;
    } else if (iOption == 2 || iOption == 3) {
        // indexOf gives -1 for an unknown letter, which becomes 0 and is refused; "C" becomes 3.
        // The length test below is needed because "AB" would otherwise be found at index 0 and
        // pass as A.
        const int buchstabe = sBuchstabe.isEmpty() ? iTabBuchstabe : int(QStringLiteral("ABCDEF").indexOf(sBuchstabe)) + 1;
        if (buchstabe < 1 || buchstabe > 6 || (!sBuchstabe.isEmpty() && sBuchstabe.size() != 1)) {
            yvMsgBoxText(QStringLiteral("Inhalt: ") + (sBuchstabe.isEmpty() ? QString::number(iTabBuchstabe) : sBuchstabe),
                         vbCritical, titel);
            return 0;
        }
        nr = iOption == 2 ? buchstabe : buchstabe + 6;
    }
    if (iOption != 2 && iOption != 3 && iTabBuchstabe > 13)
        yvMsgBoxText(QStringLiteral("Inhalt: ") + QString::number(iTabBuchstabe), vbCritical, titel);
    return nr;
}

// Takes option and type from the globals of the current tip: type 4 gives table 4 for option 2 and
// table 10 for option 3.
int PROGNOSE_FUNC_iPrognoseTabNr()
{
    const int option = g_PROGNOSE_iOptionNr;
    const int typ = g_PROGNOSE_iTabellenNr;
    if (option == 1)
        return 13;
    if (option == 2 || option == 3) {
        const int nr = option == 2 ? typ : typ + 6;
        if (typ < 1 || typ > 6)
            yvMsgBoxText(QStringLiteral("Fehler PROGNOSE_FUNC_iPrognoseTabNr"));
        return nr;
    }
    return 0;
}
