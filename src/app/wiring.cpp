#include "app/wiring.h"

#include <QInputDialog>
#include <QLineEdit>

#include "bettypes/base_files.h"
#include "bettypes/bettype_context.h"
#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/fixture_slots.h"
#include "core/kit_defaults.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "filters/filter_state.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "filters/middle_filter_state.h"
#include "filters/probability_filter.h"
#include "filters/sequence_filter.h"
#include "filters/sign_filter.h"
#include "filters/stage_helpers.h"
#include "filters/stage.h"
#include "reductions/reduction_state.h"
#include "reductions/stages.h"
#include "predictions/ranking.h"
#include "tipfiles/tipfiles_state.h"
#include "shell/frm3about.h"
#include "shell/frm3spielsucht.h"
#include "shell/frm3user.h"
#include "shell/frm3wettartuser.h"
#include "shell/window_registry.h"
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
    bettypes::setFullVariationBuilder(&buildRowsOfBetType);
    filters::registerStage(filters::kStageTZ, &filters::tipSignStage());
    filters::registerStage(filters::kStageGT, &filters::baseTipStage());
    filters::registerMiddleStages();
    WQ_Klassentabellen_Aufbauen();
    reductions::registerStages();
    fixtures::setRatingsRecompute([] { PROGNOSE_FUNC_logBewertungen_Errechnen(); });
    fixtures::setPasswordPrompt([](const QString& sServer, const QString& sBenutzer) -> std::optional<QString> {
        bool ok = false;
        const QString s = QInputDialog::getText(nullptr, QStringLiteral("Datenservice"),
                                                QStringLiteral("Kennwort für ") + sBenutzer + QStringLiteral(" auf ") + sServer + u':',
                                                QLineEdit::Password, QString(), &ok);
        return ok ? std::optional<QString>(s) : std::nullopt;
    });
    MAIN_Fenster_Registrieren(QStringLiteral("frm3User"), [](QWidget* owner) -> QDialog* { return new frm3User(owner); });
    MAIN_Fenster_Registrieren(QStringLiteral("frm3About"), [](QWidget* owner) -> QDialog* { return new frm3About(owner); });
    MAIN_Fenster_Registrieren(QStringLiteral("frm3Spielsucht"), [](QWidget* owner) -> QDialog* { return new frm3Spielsucht(owner); });
    MAIN_Fenster_Registrieren(QStringLiteral("frm3WettartUser"), [](QWidget* owner) -> QDialog* { return new frm3WettartUser(owner); });
}

void resetProgramState()
{
    coreState.reset();
    betTypeState.reset();
    betTypeFilesState.reset();
    shellState.reset();
    fixtureState.reset();
    fixtures::g_fixtureList.reset();
    fixtures::g_prediction.reset();
    tipFileState.reset();
    tipPlanState.reset();
    filterState.reset();
    sequenceDifferenceState.reset();
    probabilityStructureState.reset();
    reductionState.reset();
    tipFilesState.reset();
}

} // namespace app
