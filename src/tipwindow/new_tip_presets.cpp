#include "tipwindow/new_tip_presets.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/tip_file_panel.h"
#include "tipplan/tip_state.h"
#include "tipwindow/plan_area.h"
#include "bettypes/master_file.h"

#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/block_filter_model.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/path_resolver.h"
#include "predictions/plan_transfer.h"
#include "predictions/prognosis_choice.h"
#include "predictions/ranking.h"
#include "reductions/random_panel.h"
#include "reductions/random_reduction.h"
#include "widgets/text_box.h"
#include "systems/systems_state.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_keys.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipwindow/new_tip_hint_dialog.h"
#include "tipwindow/tip_file_panel.h"


namespace {

using bettypes::kAllgemein;

// The fixture list a new tip starts from: the one of its name, else next week's, this
// week's or last week's list; empty when none of them is at hand.
QString newTipFixtureList()
{
    if (!g_TIPPDATEI_sSpielplanNeuerTipp.isEmpty() && !platform::fileExists(g_TIPPDATEI_sSpielplanNeuerTipp))
        g_TIPPDATEI_sSpielplanNeuerTipp.clear();
    for (const QString& p : {g_TIPPDATEI_sSpielplanNeuerTipp, SPIELPLAN_FUNC_sAktualitätspfad(3), SPIELPLAN_FUNC_sAktualitätspfad(1),
                             SPIELPLAN_FUNC_sAktualitätspfad(2)})
        if (!p.isEmpty())
            return platform::fileExists(p) ? p : QString();
    return QString();
}

} // namespace

namespace tipwindow {

NewTipPresets::NewTipPresets(const Parts& parts, tipplan::TipWindowLink& link) : p_(parts), link_(link) {}

void NewTipPresets::preset()
{
    // 1. Stake and the current block of the tip-sign, base-tip and sequence filters.
    g_TIPP_dEinsatzJeTipp = g_USER_dBevorzugterEinsatz;
    for (int k = 0; k <= 2; ++k)
        g_BLOCKFILTER_iAktBlockNr[k] = 1;

    // 2. The fixture list with its prognosis; without one the tip starts with none: the list in
    // memory is that of the tip shown before, of another week or bet type.
    const QString list = newTipFixtureList();
    if (!list.isEmpty()) {
        int ohnePrognose = 0;
        TIPPINI_Spielplan_Einlesen(QStringLiteral("_AKTUELLER-SPIELPLAN_"), list, ohnePrognose);
    } else {
        fixtures::forgetList();
    }
    PROGNOSE_FUNC_logBewertungen_Errechnen();

    // 3. Prognosis: the one chosen for the list in the fixture-list window, else the preferred one.
    const fixtures::ListPrognosis stored = list.isEmpty() ? fixtures::ListPrognosis{} : fixtures::storedListPrognosis(list);
    const bool fromList = stored.option >= 1 && stored.option <= 3;
    g_PROGNOSE_iOptionNr = fromList ? stored.option : g_USER_iBevorzugtePrognoseart;
    g_PROGNOSE_iTabellenNr = fromList && stored.option >= 2 && stored.letter >= 1 && stored.letter <= 6
                                 ? stored.letter
                                 : std::clamp(INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Bevorzugte Prognosetabelle"), 1, g_MAIN_sProgrammIni), 1, 6);
    const QString table = QString(QChar(64 + g_PROGNOSE_iTabellenNr));
    const predictions::TablePreset preset = predictions::presetTable(g_PROGNOSE_iOptionNr, p_.plan->choosePrognosisTable(g_PROGNOSE_iTabellenNr));
    g_PROGNOSE_iTabellenNr = preset.letter;
    g_PROGNOSE_iTabElementNr = preset.table;

    // 4. Ways: those of a system chosen before, else the user's preferred counts.
    int dw = g_SYSTEM_iAuswahlDW, zw = g_SYSTEM_iAuswahlZW, b = 0;
    if (zw + dw < 1) {
        dw = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Bevorzugte Anzahl Dreiwege"), 0, g_WETTART_sUserIni);
        zw = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Bevorzugte Anzahl Zweiwege"), 0, g_WETTART_sUserIni);
        b = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Bevorzugte Anzahl Bänke"), 0, g_WETTART_sUserIni);
    } else {
        b = g_WETTART_iAnzHauptspiele - zw - dw;
        g_SYSTEM_iAuswahlZW = g_SYSTEM_iAuswahlDW = 0;
    }
    // 5. The plan, game by game, only when the counts make up the bet type's games.
    if (b >= 0 && zw >= 0 && dw >= 0 && b + zw + dw == g_WETTART_iAnzSpiele && g_WETTART_iAnzSpiele <= 15) {
        g_TIPP_iAnzBänke = b;
        g_TIPP_iAnzZweiwege = zw;
        g_TIPP_iAnzDreiwege = dw;
        for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g) {
            const int ways = g <= b ? 1 : g <= b + zw ? 2 : 3;
            g_TIPPPLAN_sGrundtipp[g] = ways == 1 ? g_WETTART_sZeichenKombi[1] : ways == 2 ? g_WETTART_sZeichenKombi[4] : g_WETTART_sZeichenKombi[10];
            g_TIPP_iWegeJeSpiel[g] = ways;
        }
    }

    // 6. Basis system and its guarantee.
    int kind = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Bevorzugtes Basissystem"), 1, g_MAIN_sProgrammIni);
    int rank = INI_FUNC_iGetInteger(kAllgemein, QStringLiteral("Bevorzugter Garantierang"), 1, g_MAIN_sProgrammIni);
    if (kind == 0) {
        yvMsgBoxText(QStringLiteral("iTPBasisSystem=0"), vbOKOnly, QStringLiteral("Korrektur"));
        kind = 1;
    }
    // A kind the settings cannot mean is taken as the full system.
    if (kind < 1 || kind > 4)
        kind = 1;
    if (kind == 1)
        rank = 1;
    else
        rank = std::clamp(rank, 2, 7);
    g_TIPP_iBasisSystemart = kind;
    g_TIPP_iBasisGarantie = rank;
    p_.plan->presetBasis(kind, rank);

    // 7. Reduction goal and the ways counted.
    g_ZK_iKürzungszielTipp = g_ZK_iWPKuerzungsziel;
    TIPPPLAN_Wege_Auswerten();
    if (p_.random)
        p_.random->showWholePercentages();

    // 8. The random-reduction proposal. A preferred reduction of "keine" means none: the row
    // count the settings keep beside it must not cut a new tip that nobody asked to cut.
    g_ZK_nAnzahlGewünscht = INI_FUNC_nGetLong(kAllgemein, QStringLiteral("WP Vorschlag Tippreihenanzahl"), 0, g_MAIN_sProgrammIni);
    if (g_USER_iWPBevorzugteVerteilung == 0)
        g_ZK_nAnzahlGewünscht = 0;
    if (g_ZK_nAnzahlGewünscht > 0) {
        g_ZK_iWunschprozentArt = g_USER_iWPBevorzugteVerteilung == 7 ? g_PROGNOSE_iOptionNr : g_USER_iWPBevorzugteVerteilung;
        if (p_.random)
            p_.random->showPrognosisTable(g_ZK_iWunschprozentArt == 2 || g_ZK_iWunschprozentArt == 3 ? table : QString());
        g_ZK_iKürzungsart = 1;
    }

    // 9., 10. The origin of the prognosis, and the prognosis into the plan on request.
    p_.planGrid->showPrognosisOrigin(g_PROGNOSE_sTabellenName[0]);
    p_.plan->PROGNOSE_Prognoseauswahl_Übernehmen(g_PROGNOSE_iOptionNr);
    if (INI_FUNC_sGetString(kAllgemein, QStringLiteral("Tipp-Plan Vorschlag Neuanlage"), QStringLiteral("1"), g_MAIN_sProgrammIni) ==
        QLatin1String("1"))
        PROGNOSE_Prognose_Auf_Tippplan_Übertragen();
}

void NewTipPresets::showHint()
{
    if (INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Hinweis Tipp-Neuanlage anzeigen"), true, g_MAIN_sProgrammIni)) {
        tipwindow::NewTipHintDialog::Facts f;
        f.name = p_.tipFile->tipName();
        f.week = p_.fixtureGrid->weekYear();
        f.basisKind = g_TIPP_iBasisSystemart;
        f.guarantee = g_TIPP_iBasisGarantie;
        f.banks = g_TIPP_iAnzBänke;
        f.twoWays = g_TIPP_iAnzZweiwege;
        f.threeWays = g_TIPP_iAnzDreiwege;
        if (g_PROGNOSE_iOptionNr != 0 && g_PROGNOSE_iTabElementNr >= 0 && g_PROGNOSE_iTabElementNr <= 13)
            f.prognosis = g_PROGNOSE_sTabellenName[g_PROGNOSE_iTabElementNr];
        for (int i = 1; i <= 3; ++i)
            f.columns[i] = g_TIPP_sGrundtippZeichen[i];
        f.proposal = INI_FUNC_logGetBoolean(kAllgemein, QStringLiteral("Tipp-Plan Vorschlag Neuanlage"), true, g_MAIN_sProgrammIni);
        if (!tipwindow::NewTipHintDialog(f).exec()) {
            // An empty plan, no prognosis shown, the full system. The tip keeps the prognosis it
            // was set up with until a transfer changes it.
            TIPPPLAN_Änderung_Übernehmen(link_);
            g_TIPP_iBasisSystemart = 1;
            g_TIPP_iBasisGarantie = 1;
            p_.plan->presetBasis(1, 1);
            TIPPPLAN_Wege_Auswerten();
            p_.planGrid->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
            p_.plan->choosePrognosisKind(0);
            p_.plan->showBasisInfo();
        }
    }
    // The first cell shows as the cursor: what the player types goes there.
    p_.planGrid->DoEdit(1, tipplan::kColA);
    p_.planGrid->focusEdit();
}

} // namespace tipwindow
