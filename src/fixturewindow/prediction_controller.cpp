/*
 * Keeps the prediction part of the fixture window in step: the shown type A to F, the shown option
 * 0 to 3, the input grids, the limits and the evaluation. Signals of the panels arrive here,
 * change the global tables or shown_, and end in evaluate(), which recomputes and refreshes the
 * panels. The shown type lives in the global g_PROGNOSE_iPrognTab, the shown option in shown_. The
 * evaluation panel is created separately by addEvaluationPanel, which must run before anything
 * that evaluates or shows a type, because its pointer is used unchecked.
 */
#include "fixturewindow/prediction_controller.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "filters/result_row_forecast.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "fixturewindow/grid_columns.h"
#include "fixturewindow/prediction_inputs_panel.h"
#include "fixturewindow/prognosis_frame.h"
#include "fixturewindow/prognosis_type_panel.h"
#include "fixturewindow/type_protection.h"
#include "predictions/evaluation_panel.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_grid.h"
#include "predictions/ranking.h"
#include "fixturewindow/list_printout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace fixturewindow {

// The panels and this controller are all children of the window, which destroys them. The roles
// are the callbacks through which the controller reaches the rest of the window.
PredictionController::PredictionController(QWidget* window, PredictionRoles roles) : QObject(window), roles_(std::move(roles))
{
    types_ = new PrognosisTypePanel(window);
    connect(types_, &PrognosisTypePanel::typeChosen, this, &PredictionController::showType);
    // The step to the next type wraps around: after 5 comes 6, after 6 comes 1.
    connect(types_, &PrognosisTypePanel::nextTypeRequested, this,
            [this] { showType(g_PROGNOSE_iPrognTab >= 6 ? 1 : g_PROGNOSE_iPrognTab + 1); });
    connect(types_, &PrognosisTypePanel::protectionSwitchRequested, this, &PredictionController::switchProtection);
    inputs_ = new PredictionInputsPanel(window);
    connect(inputs_, &PredictionInputsPanel::tendenciesToPercentRequested, this, &PredictionController::tendenciesToPercent);
    connect(inputs_, &PredictionInputsPanel::percentMenuItem, this, &PredictionController::percentMenuItem);
    connect(inputs_, &PredictionInputsPanel::resetMenuItem, this, &PredictionController::resetMenuItem);
    connect(inputs_, &PredictionInputsPanel::limitMenuItem, this, &PredictionController::limitMenuItem);
    connect(inputs_, &PredictionInputsPanel::limitEdited, this, &PredictionController::limitEdited);
    connect(inputs_, &PredictionInputsPanel::inputsChanged, this, &PredictionController::evaluate);
    connect(inputs_, &PredictionInputsPanel::rowMarked, this, [this](int game) { roles_.markRow(game); });
    connect(inputs_, &PredictionInputsPanel::nextOptionRequested, this, &PredictionController::nextOption);
    frame_ = new PrognosisFrame(window);
    // An option asked for by the inputs goes to the frame first and comes back as optionChosen, so
    // the marked button and shown_ stay the same.
    connect(inputs_, &PredictionInputsPanel::optionWanted, frame_, &PrognosisFrame::setOption);
    connect(frame_, &PrognosisFrame::optionChosen, this, &PredictionController::optionChosen);
}

predictions::EvaluationPanel* PredictionController::addEvaluationPanel(QWidget* window)
{
    evaluation_ = new predictions::EvaluationPanel(window);
    evaluation_->loadAreas(predictions::games());
    // The panel may outlive the controller while the window is torn down.
    const QPointer<PredictionController> self(this);
    // The callbacks hold the guarded pointer instead of this. It turns null when the controller is
    // destroyed, and a late call then does nothing.
    evaluation_->setOptionChooser([self](int o) {
        if (self)
            self->frame_->setOption(o);
    });
    evaluation_->setAreaChanged([self] {
        if (self)
            self->evaluate();
    });
    evaluation_->setAreaFocused([self] {
        if (self)
            self->roles_.markRow(0);
    });
    return evaluation_;
}

// Sets the starting state: the protection flags are read before they are shown, and the type is
// set to 1 before showProtection looks it up.
void PredictionController::load()
{
    readProtection();
    limitStandard_ = predictions::readSurpriseDefaults();
    g_PROGNOSE_iPrognTab = 1;
    showProtection();
    // A preferred option outside 0 to 3 falls back to option 0.
    const int preferred = g_USER_iBevorzugtePrognoseart >= 0 && g_USER_iBevorzugtePrognoseart <= 3 ? g_USER_iBevorzugtePrognoseart : 0;
    frame_->setOption(preferred);
    // Set here as well, so that shown_ is right even if the frame already had this option and
    // sends no signal.
    shown_ = preferred;
}

// Runs after each change of type, option, inputs or limits. The steps up to roles_.evaluated()
// happen for incomplete predictions too; the fair odds and the quote forecast need a complete one.
void PredictionController::evaluate()
{
    // While the window fills its fields, change signals arrive with half of the values in place,
    // so they are ignored.
    if (roles_.filling())
        return;
    const predictions::Evaluation e = predictions::evaluate(shown_, evaluation_->areas());
    // Kept for all options, so that shownPrediction can read them afterwards.
    figures_ = e.option;
    if (shown_ >= 0 && shown_ <= 3) {
        const predictions::HitSequence seq = predictions::hitSequence(e.option[std::size_t(shown_)].gameClass, predictions::mainGames());
        // The letters are appended, so they pile up over several evaluations until shownPrediction
        // clears them. The longest runs below are overwritten each time.
        hitLetters_[shown_] += seq.letters;
        for (int k = 1; k <= 4; ++k)
            maxRun_[shown_][k] = seq.longest[std::size_t(k)];
    }
    evaluation_->showEvaluation(e, shown_);
    g_PROGNOSE_iOptionNrAnzeige = shown_;
    // Options 0 and 1 do not depend on a type, so 0 is stored for them; options 2 and 3 store the
    // shown type.
    g_PROGNOSE_iTabellenNrAnzeige = shown_ >= 2 ? g_PROGNOSE_iPrognTab : 0;
    g_PROGNOSE_iTabElementNrAnzeige = e.shownTable;
    frame_->grid()->showTable(e.shownTable, g_SPIELPLAN_sTotoKZ, !e.hasData[e.shownTable]);
    types_->colourTypes(g_PROGNOSE_iPrognTab, predictions::tablesWithData(), protected_);
    roles_.evaluated();
    if (!e.complete)
        return;
    // The forecast, and later the printout, read the fair odds of all tables: from the
    // inputs of this list, not those of the list shown before.
    PROGNOSE_Alle_FairQuoten_Ermitteln();
    // The forecast needs a valid type even when none is set, so a number outside 1 to 6 is passed
    // as 1.
    filters::WQ_Quotenvorhersage_Anzeigen(frame_->forecastLabels(), shown_,
                                          g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1);
}

namespace {

// The short name of type k (1..6) as the options show it; its bracketed letter when it has none.
QString typeShortName(int k)
{
    // The letter is counted from A, so type 3 without a short name appears as "[C]".
    return g_PROGNOSE_sArtKurzname[k].isEmpty() ? u'[' + QChar(u'A' + k - 1) + u']' : g_PROGNOSE_sArtKurzname[k];
}

} // namespace

// Makes k the shown type everywhere and evaluates. A number outside 1 to 6 changes nothing.
void PredictionController::showType(int k)
{
    if (k < 1 || k > 6)
        return;
    // Set before the refreshes below, because showProtection and evaluate take the type from this
    // global and not from k.
    g_PROGNOSE_iPrognTab = k;
    const QString l = u'[' + QChar(u'A' + k - 1) + QStringLiteral("] ");
    INI_SetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognoseart "), k, g_WETTART_sUserIni);
    types_->showType(k);
    frame_->showTypeName(typeShortName(k));
    // The labels belong to the evaluation panel and are looked up by object name; a name that is
    // not found is skipped. For type 2 the first becomes "[B] Prz".
    const std::pair<const char*, QString> labels[] = {{"lblTrfBld_2", l + QStringLiteral("Prz")}, {"lblStatistik_2", l + QStringLiteral("Prz")},
                                                      {"lblTrfBld_3", l + QStringLiteral("Quo")}, {"lblStatistik_3", l + QStringLiteral(" Quo")}};
    for (const auto& [name, text] : labels)
        if (auto* label = evaluation_->findChild<QLabel*>(QString::fromLatin1(name)))
            label->setText(text);
    showProtection();
    inputs_->inputGrids()->showType();
    inputs_->showLimits(k);
    evaluate();
}

// The download protection of each prognosis type: all while the global protection is on.
void PredictionController::readProtection()
{
    // Entry 0 tells whether at least one type is protected; entries 1 to 6 belong to the types. It
    // starts as false and collects the others in the loop.
    protected_[0] = false;
    for (int t = 1; t <= 6; ++t) {
        protected_[std::size_t(t)] = g_SPIELPLAN_logPrognoseschutz || typeProtected(t);
        protected_[0] = protected_[0] || protected_[std::size_t(t)];
    }
}

void PredictionController::showProtection()
{
    // Before a valid type is set the display uses type 1, which keeps the index inside the array.
    const int t = g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1;
    types_->showProtection(g_SPIELPLAN_logPrognoseschutz, t, protected_[std::size_t(t)]);
}

void PredictionController::switchProtection()
{
    const int t = g_PROGNOSE_iPrognTab;
    showType(t);
    // The call returns the state that holds afterwards. If it equals the old one the switch did
    // not take place, and nothing needs refreshing.
    const bool now = fixturewindow::switchTypeProtection(t, protected_[std::size_t(t)]);
    if (now == protected_[std::size_t(t)])
        return;
    protected_[std::size_t(t)] = now;
    // Collected anew, because one type does not settle the whole: if types 2 and 5 were protected
    // and 2 is released, entry 0 must stay true.
    protected_[0] = false;
    for (int a = 1; a <= 6; ++a)
        protected_[0] = protected_[0] || protected_[std::size_t(a)];
    showProtection();
    evaluate();
}

void PredictionController::optionChosen(int option)
{
    // shown_ has to change before the evaluation, which picks its figures and table by it.
    shown_ = option;
    evaluate();
}

// Makes sure that exactly this option is shown and evaluated, also when it was already chosen.
void PredictionController::selectOption(int option)
{
    if (option >= 0 && option <= 3 && !frame_->isOptionChecked(option)) {
        frame_->setOption(option); // its handler runs the evaluation
    } else {
        // Checking a button that is already checked would bring no signal, so the evaluation is
        // started directly. Options outside 0 to 3, which have no button to set, take this way
        // too.
        shown_ = option;
        evaluate();
    }
    // Lets waiting events such as repaints run before the caller goes on.
    QCoreApplication::processEvents();
}

fixtures::ListPrognosis PredictionController::shownPrognosis() const
{
    fixtures::ListPrognosis p;
    p.option = shown_ >= 0 && shown_ <= 3 ? shown_ : 0;
    const int type = g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1;
    p.letter = p.option >= 2 ? type : 0;
    // Table numbers are 0 for option 0, 13 for option 1, the type itself for percentages and the
    // type plus 6 for odds. Type 3 therefore gives table 3 with option 2 and table 9 with option
    // 3.
    p.table = p.option == 1 ? 13 : p.option == 2 ? type : p.option == 3 ? type + 6 : 0;
    return p;
}

QString PredictionController::prognosisCaption(const fixtures::ListPrognosis& p) const
{
    // Without a valid type letter there is no type name to show, so the frame's caption of option
    // 0 or 1 is used; option 2 with letter 0 is clamped to 1.
    if (p.option < 2 || p.option > 3 || p.letter < 1 || p.letter > 6)
        return frame_->optionCaption(std::clamp(p.option, 0, 1));
    return typeShortName(p.letter) + (p.option == 2 ? QStringLiteral(" Prz") : QStringLiteral(" Quo"));
}

// Brings back a stored prognosis. Option 0 and numbers above 3 leave the display as it is.
void PredictionController::showPrognosis(const fixtures::ListPrognosis& stored)
{
    if (stored.option < 1 || stored.option > 3)
        return;
    // The type comes before the option, so that selectOption evaluates the tables of the stored
    // type. The change is skipped when that type is already shown, which saves one evaluation.
    if (stored.option >= 2 && stored.letter >= 1 && stored.letter <= 6 && stored.letter != g_PROGNOSE_iPrognTab)
        showType(stored.letter);
    selectOption(stored.option);
}

void PredictionController::nextOption()
{
    const int next = predictions::nextDisplayOption(frame_->checkedOption());
    // A negative number means there is no next option, and the present one stays.
    if (next >= 0)
        frame_->setOption(next);
}

void PredictionController::afterCommand(After after)
{
    // ShowOdds also moves to option 3, the odds. evaluate() is called in addition because
    // setOption may bring no signal when option 3 is already checked. ShowTarget needs the menu's
    // target and is handled in oddsMenuItem.
    if (after == After::ShowOdds) {
        inputs_->inputGrids()->showType();
        frame_->setOption(3);
        evaluate();
    } else if (after == After::ShowAndEvaluate) {
        inputs_->inputGrids()->showType();
        evaluate();
    }
}

void PredictionController::tendenciesToPercent()
{
    // A result of 0 means the user said no. Otherwise the converted type is shown, and showType
    // also evaluates it.
    if (const int t = tendenciesToPercentages())
        showType(t);
}

void PredictionController::percentMenuItem(int item) { afterCommand(percentMenuClick(g_PROGNOSE_iPrognTab, item)); }

void PredictionController::resetMenuItem(int item) { afterCommand(resetMenuClick(g_PROGNOSE_iPrognTab, item)); }

void PredictionController::oddsMenuItem(int item)
{
    // Built for the type shown before the click, so that its target matches the one oddsMenuClick
    // copies to.
    const auto menu = oddsMenu(g_PROGNOSE_iPrognTab);
    const After after = oddsMenuClick(g_PROGNOSE_iPrognTab, item);
    if (after == After::ShowTarget)
        showType(menu[std::size_t(item)].target);
    else
        afterCommand(after);
}

void PredictionController::limitMenuItem(int item)
{
    if (item < 1 || item > 6)
        return;
    // The limit fields are refreshed only when the command reports a change, but the evaluation
    // follows in either case.
    if (runLimitsMenuItem(item, g_PROGNOSE_iPrognTab, limitStandard_))
        inputs_->showLimits(g_PROGNOSE_iPrognTab);
    evaluate();
}

// r is the row of the limit fields: 0 and 1 are percentages, 2 and 3 odds. o is the column within
// the type's limits.
void PredictionController::limitEdited(int r, int o)
{
    if (roles_.filling())
        return;
    const int t = g_PROGNOSE_iPrognTab;
    // Every edit ends twice (Return, then the focus leaving); only a changed value counts.
    const double before[4] = {double(g_PROGNOSE_vvKracherProzent[t][o]), double(g_PROGNOSE_vvBombeProzent[t][o]),
                              g_PROGNOSE_vvKracherQuote[t][o], g_PROGNOSE_vvBombeQuote[t][o]};
    // A percentage limit is checked against its partner, so both fields are read and the edited
    // one goes first. Input is rounded to whole percent, so 33.6 counts as 34. The odds limits are
    // stored as typed.
    if (r == 0)
        g_PROGNOSE_vvKracherProzent[t][o] =
            predictions::kracherPercentLimit(int(std::lround(inputs_->limitNumber(0, o))), int(std::lround(inputs_->limitNumber(1, o))));
    else if (r == 1)
        g_PROGNOSE_vvBombeProzent[t][o] =
            predictions::bombePercentLimit(int(std::lround(inputs_->limitNumber(1, o))), int(std::lround(inputs_->limitNumber(0, o))));
    else if (r == 2)
        g_PROGNOSE_vvKracherQuote[t][o] = inputs_->limitNumber(2, o);
    else
        g_PROGNOSE_vvBombeQuote[t][o] = inputs_->limitNumber(3, o);
    const double after[4] = {double(g_PROGNOSE_vvKracherProzent[t][o]), double(g_PROGNOSE_vvBombeProzent[t][o]),
                             g_PROGNOSE_vvKracherQuote[t][o], g_PROGNOSE_vvBombeQuote[t][o]};
    // The fields are rewritten from the tables even without a change, because rounding or the
    // partner limit may have turned the typed number into another one.
    inputs_->showLimits(t);
    if (before[r] != after[r])
        evaluate();
}

// Collects what is shown for one option, and leaves that option selected. kind must be 0 to 3,
// since it indexes the arrays without a check.
ShownPrediction PredictionController::shownPrediction(int kind)
{
    // Cleared before the selection, because the evaluation appends to it; otherwise letters of
    // earlier evaluations would stand in front.
    hitLetters_[kind].clear();
    selectOption(kind);
    ShownPrediction p;
    // Read after selectOption, whose evaluation fills the figures, letters and runs copied here.
    p.figures = figures_[std::size_t(kind)];
    p.hitLetters = hitLetters_[kind];
    for (int k = 1; k <= 4; ++k)
        p.longestRuns[std::size_t(k)] = maxRun_[kind][k];
    p.typeLetter = types_->letterText();
    p.typeName = types_->designationText();
    const auto [kracher, bombe] = inputs_->limitTexts(kind);
    p.limits = {kracher, bombe};
    return p;
}

} // namespace fixturewindow
