#include "app/wiring.h"

#include <QPointer>
#include <QInputDialog>
#include <QLineEdit>

#include <algorithm>

#include "bettypes/base_files.h"
#include "bettypes/bettype_context.h"
#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/fixture_slots.h"
#include "core/foreign_notes.h"
#include "core/kit_defaults.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "platform/print_target.h"
#include "evaluation/evaluation_state.h"
#include "filters/filter_state.h"
#include "fixtures/frm3datenbank.h"
#include "fixturewindow/frm3spielplan.h"
#include "syndicate/frm3tg.h"
#include "syndicate/frm3tgbuchungen.h"
#include "syndicate/frm3tgeinzahlungen.h"
#include "syndicate/frm3tgmitspieler.h"
#include "syndicate/frm3tgtippdaten.h"
#include "syndicate/frm3tgvadaten.h"
#include "syndicate/syndicate_state.h"
#include "core/control_hints.h"
#include "fixtures/data_service.h"
#include "fixtures/club_names.h"
#include "fixtures/fixture_file.h"
#include "tipfiles/tip_settings.h"
#include "fixtures/fixture_list.h"
#include "fixtures/league_files.h"
#include "fixtures/prediction_state.h"
#include "filters/middle_filter_state.h"
#include "filters/probability_filter.h"
#include "filters/sequence_filter.h"
#include "filters/sign_filter.h"
#include "filters/stage_helpers.h"
#include "filters/stage.h"
#include "reductions/reduction_state.h"
#include "reductions/stages.h"
#include "predictions/predictions_state.h"
#include "predictions/ranking.h"
#include "printing/tip_list_printout.h"
#include "printing/frm3scheindruck.h"
#include "printing/frm3scheinparameter.h"
#include "tipfiles/frm3tippimport.h"
#include "tipfiles/frm3tippuebersicht.h"
#include "tipfiles/new_tip.h"
#include "tipfiles/tipfiles_state.h"
#include "tools/frm3simulation.h"
#include "widgets/window_opener.h"
#include "shell/frm3about.h"
#include "shell/frm3spielsucht.h"
#include "shell/frm3user.h"
#include "shell/frm3wettartanlegen.h"
#include "shell/frm3wettarten.h"
#include "shell/frm3wettartuser.h"
#include "shell/main_menu.h"
#include "systems/frm3garantie.h"
#include "tipwindow/backtest_command.h"
#include "tipwindow/tip_info_panel.h"
#include "tools/backtest_run.h"
#include "systems/frm3garantieberechnen.h"
#include "systems/frm3garantietabelle.h"
#include "systems/guarantee_state.h"
#include "systems/guarantee_texts.h"
#include "shell/window_registry.h"
#include "systems/frm3systemimport.h"
#include "systems/frm3systemuebersicht.h"
#include "systems/systems_state.h"
#include "systems/window_link.h"
#include "tipwindow/base_filter_batch.h"
#include "tipwindow/frame_switches.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tools/frm3basisfilter.h"
#include "tipwindow/tip_file_area_state.h"
#include "tipwindow/tip_info_panel.h"
#include "tools/quick_evaluation.h"
#include "tools/syndicate_winnings_list.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tipplan_state.h"

namespace app {

namespace {

// The bet-type loader's row build, followed by the tables that depend on the bet type's
// rows: the alternating sequences of the sequence filter.
bool buildRowsOfBetType(int iAnzSpiele)
{
    const bool built = TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(iAnzSpiele);
    if (built)
        SQ_Wechselsequenzen_Aufbauen();
    return built;
}

} // namespace

void wireProgram()
{
    core::installKitDefaults();
    core::installForeignNoteWarning();
    bettypes::setFullVariationBuilder(&buildRowsOfBetType);
    bettypes::setLeagueLoader(&loadLeaguesAndClubs);
    filters::registerStage(filters::kStageTZ, &filters::tipSignStage());
    filters::registerStage(filters::kStageGT, &filters::baseTipStage());
    filters::registerMiddleStages();
    filters::setTipGuaranteeReset(&GARANTIE_Tippgarantie_Zurücksetzen);
    WQ_Klassentabellen_Aufbauen();
    reductions::registerStages();
    fixtures::setRatingsRecompute([] { PROGNOSE_FUNC_logBewertungen_Errechnen(); });
    fixtures::setPasswordPrompt([](const QString& sTitel, const QString& sText) -> std::optional<QString> {
        bool ok = false;
        const QString s = QInputDialog::getText(nullptr, sTitel, sText, QLineEdit::Password, QString(), &ok);
        return ok ? std::optional<QString>(s) : std::nullopt;
    });
    registerWindow(QStringLiteral("frm3User"), [](QWidget* owner) -> QDialog* { return new frm3User(owner); });
    registerWindow(QStringLiteral("frm3Garantie"), [](QWidget* owner) -> QDialog* { return new frm3Garantie(owner); });
    registerWindow(QStringLiteral("frm3ScheinDruck"), [](QWidget* owner) -> QDialog* { return new frm3ScheinDruck(owner); });
    registerWindow(QStringLiteral("frm3Scheinparameter"), [](QWidget* owner) -> QDialog* { return new frm3Scheinparameter(owner); });
    registerWindow(QStringLiteral("frm3TippUebersicht"),
                              [](QWidget* owner) -> QDialog* { return new frm3TippUebersicht(owner); });
    tipfiles::setOverviewPrinting({[] { openRegisteredWindow(QStringLiteral("frm3ScheinDruck")); }, &DRUCKEN_Tippliste_Drucken,
                                   &DRUCKEN_Tippliste_Als_PDF_Speichern,
                                   [] { return windowExists(QStringLiteral("frm3ScheinDruck")); }});
    registerWindow(QStringLiteral("frm3TippImport"), [](QWidget* owner) -> QDialog* { return new frm3TippImport(owner); });
    registerCommand(shell::kCommandNewTip, [](const QString&) { TIPPDATEI_Neuen_Tipp_Anlegen(); });
    // The download's argument is "from;to" of the download numbering (1 previous .. 3 next).
    registerCommand(shell::kCommandFixtureDownload, [](const QString& sArgument) {
        const QStringList range = sArgument.split(u';');
        const int iVon = std::clamp(range.value(0).toInt(), 1, 3), iBis = std::clamp(range.value(1, range.value(0)).toInt(), 1, 3);
        if (iVon <= iBis)
            SPIELPLAN_Spielpläne_Herunterladen(iVon, iBis);
    });
    fixtures::setFtpStatusSink([](const QString& sText) { core::setStatusPanelText(2, sText); });
    tipfiles::setManualFixtureEntry([] { openRegisteredWindow(QStringLiteral("frm3SpielPlan")); });
    registerWindow(QStringLiteral("frm3GarantieBerechnen"),
                              [](QWidget* owner) -> QDialog* { return new frm3GarantieBerechnen(owner); });
    registerWindow(QStringLiteral("frm3GarantieTabelle"),
                              [](QWidget* owner) -> QDialog* { return new frm3GarantieTabelle(owner); });
    registerWindow(QStringLiteral("frm3SystemUebersicht"),
                              [](QWidget* owner) -> QDialog* { return new frm3SystemUebersicht(owner); });
    systems::setWindowOpener(&openRegisteredWindow);
    systems::setWindowQuery(&windowExists);
    registerWindow(QStringLiteral("frm3SystemImport"), [](QWidget* owner) -> QDialog* { return new frm3SystemImport(owner); });
    registerWindow(QStringLiteral("frm3TippErstellung"), [](QWidget* owner) -> QDialog* { return new frm3TippErstellung(owner); });
    tipwindow::installBacktestCommand([](frm3TippErstellung& w) {
        tools::BacktestHooks hooks;
        // The tip window may go while the run shows its windows: it is reached through a guard.
        const QPointer<frm3TippErstellung> tip(&w);
        // Owned by the tip window: the run belongs to it and the window must stay above it.
        hooks.showSimulationWindow = [tip] {
            QWidget* owner = tip ? static_cast<QWidget*>(tip.data()) : widgets::mainWindow();
            auto* simulation = new frm3Simulation(owner);
            simulation->setAttribute(Qt::WA_DeleteOnClose);
            widgets::openWindow(simulation, owner);
        };
        hooks.oddsCorrectionChecked = [tip] { return tip && tip->infoPanel()->oddsCorrection(); };
        hooks.tipStored = [tip] { return tip && tipwindow::backtestTipStored(*tip); };
        hooks.stopWanted = [tip] { return !tip || tipwindow::backtestStopRequested(); };
        hooks.restoreTip = [tip] {
            if (tip)
                tipwindow::backtestRestoreTip(*tip);
        };
        // Each week's tip is created by the tip window's pipeline, every reduction included.
        hooks.runContext = [tip]() -> const filters::RunContext& { return tip ? tip->runContext() : filters::noContext(); };
        return tools::SIMULATION_Wochen_Durchlaufen(hooks) >= 0;
    });
    // A tip keeps its own copy of its fixture list, results and prognosis included.
    tipfiles::registerSectionOwner(
        5,
        [](const QString& sPfad) {
            int iOhnePrognose = 0;
            TIPPINI_Spielplan_Einlesen(sPfad, QStringLiteral("SPIEL-PLAN"), iOhnePrognose, false);
        },
        [](const QString& sPfad) { TIPPINI_Spielplan_Schreiben(sPfad, QStringLiteral("SPIEL-PLAN"), 0); });
    registerWindow(QStringLiteral("frm3SpielPlan"), [](QWidget* owner) -> QDialog* { return new frm3SpielPlan(owner); });
    fixturewindow::setTipWindowOpener([] { openRegisteredWindow(QStringLiteral("frm3TippErstellung")); });
    tipwindow::setWinningsListEntry(&TG_Gewinnliste_Eintragen);
    registerWindow(QStringLiteral("frm3Datenbank"), [](QWidget* owner) -> QDialog* { return new frm3Datenbank(owner); });
    tipwindow::setQuickEvaluation([](QWidget* tip) { SIMULATION_Schnellauswertung(tip); });
    registerWindow(QStringLiteral("frm3Simulation"), [](QWidget* owner) -> QDialog* { return new frm3Simulation(owner); });
    registerWindow(QStringLiteral("frm3About"), [](QWidget* owner) -> QDialog* { return new frm3About(owner); });
    registerWindow(QStringLiteral("frm3Spielsucht"), [](QWidget* owner) -> QDialog* { return new frm3Spielsucht(owner); });
    registerWindow(QStringLiteral("frm3TG"), [](QWidget* owner) -> QDialog* { return new frm3TG(owner); });
    registerWindow(QStringLiteral("frm3TGBuchungen"), [](QWidget* owner) -> QDialog* { return new frm3TGBuchungen(owner); });
    registerWindow(QStringLiteral("frm3TGMitspieler"), [](QWidget* owner) -> QDialog* { return new frm3TGMitspieler(owner); });
    registerWindow(QStringLiteral("frm3TGEinzahlungen"), [](QWidget* owner) -> QDialog* { return new frm3TGEinzahlungen(owner); });
    registerWindow(QStringLiteral("frm3TGVADaten"), [](QWidget* owner) -> QDialog* { return new frm3TGVADaten(owner); });
    registerWindow(QStringLiteral("frm3TGTippdaten"), [](QWidget* owner) -> QDialog* { return new frm3TGTippdaten(owner); });
    registerWindow(QStringLiteral("frm3WettartUser"), [](QWidget* owner) -> QDialog* { return new frm3WettartUser(owner); });
    registerWindow(QStringLiteral("frm3Wettarten"), [](QWidget* owner) -> QDialog* { return new frm3Wettarten(owner); });
    registerWindow(QStringLiteral("frm3Basisfilter"), [](QWidget* owner) -> QDialog* { return new frm3Basisfilter(owner); });
    tipwindow::setBaseFilterWindowOpener([] {
        auto* w = new frm3Basisfilter(widgets::mainWindow());
        // Only its command to process the lines goes on; a window that does not block goes on.
        return widgets::openWindow(w) != QDialog::Rejected;
    });
    registerWindow(QStringLiteral("frm3WettartAnlegen"),
                              [](QWidget* owner) -> QDialog* { return new frm3WettartAnlegen(owner); });
}

void resetProgramState()
{
    coreState.reset();
    syndicateState.reset();
    betTypeState.reset();
    betTypeFilesState.reset();
    shellState.reset();
    fixtureState.reset();
    fixtures::g_fixtureList.reset();
    fixtures::g_prediction.reset();
    fixtures::g_leagues.reset();
    fixtures::g_clubs.reset();
    predictionsState.reset();
    tipFileState.reset();
    tipPlanState.reset();
    filterState.reset();
    sequenceDifferenceState.reset();
    probabilityStructureState.reset();
    reductionState.reset();
    tipFilesState.reset();
    systemsState.reset();
    platform::resetPrinting();
    guaranteeState.reset();
    evaluationState.reset();
    tipFileAreaState.reset();
}

} // namespace app
