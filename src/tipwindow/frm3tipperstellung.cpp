#include "tipwindow/frm3tipperstellung.h"

#include "core/bettype_values.h"
#include "core/main_state.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/window_placement.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "tipfiles/tip_data_reset.h"
#include "filters/block_filter_panel.h"
#include "filters/pipeline.h"
#include "filters/probability_panel.h"
#include "filters/result_row_forecast.h"
#include "filters/structure_grid.h"
#include "filters/tip_counts_panel.h"
#include "filters/tip_create_panel.h"
#include "fixtures/prediction_state.h"
#include "predictions/prognosis_choice.h"
#include "predictions/prognosis_grid.h"
#include "reductions/random_panel.h"
#include "reductions/rank_panel.h"
#include "reductions/simulation_grid.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/auxiliary_area.h"
#include "tipwindow/auxiliary_menu.h"
#include "tipwindow/backtest_command.h"
#include "tipwindow/base_filter_run.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/filter_block_inputs.h"
#include "tipwindow/fixture_frame.h"
#include "tipwindow/fixture_list_button.h"
#include "tipwindow/frame_columns.h"
#include "tipwindow/frame_switches.h"
#include "tipwindow/hit_evaluation.h"
#include "tipwindow/new_tip_presets.h"
#include "tipwindow/part_arrangement.h"
#include "tipwindow/part_commands.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/range_preview_panel.h"
#include "tipwindow/run_status.h"
#include "tipwindow/stretch_placement.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/tip_file_save_link.h"
#include "tipwindow/tip_info_panel.h"
#include "tipwindow/tip_life_cycle.h"
#include "tipwindow/tip_link.h"
#include "tipwindow/tip_window_frame.h"
#include "tipwindow/win_evaluation_panel.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/teardown.h"
#include "widgets/twips.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// An empty, named place for a panel that another area of the program builds; its note says
// what comes there until the panel does.
QWidget* container(const QString& name, const QString& what, QWidget* parent, QWidget*& note)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0); // the panel's own frames keep it off the edges
    note = new QLabel(what, w);
    note->setObjectName(name + QStringLiteral("_Platz"));
    note->setEnabled(false);
    box->addWidget(note);
    box->addStretch(1);
    return w;
}

// The least height of the window with a plan of 13 games.
constexpr int kLeastHeight = 700;

// Puts a panel into a container in place of its placeholder note.
void fill(QWidget* container, QWidget* note, QWidget* panel)
{
    note->hide();
    auto* box = static_cast<QVBoxLayout*>(container->layout());
    // The stretch under the note would take half the height the panel's grids need.
    for (int i = box->count() - 1; i >= 0; --i)
        if (box->itemAt(i)->spacerItem())
            delete box->takeAt(i);
    box->insertWidget(0, panel, 1);
}

// The window's size when it opens: larger than drawn where the screen has room (its title bar
// and frame left over: the free area already leaves out the desktop's panel), at most half as
// large again.
QSize openingSize(const QSize& design)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return design;
    const QRect free = screen->availableGeometry().adjusted(0, 0, -40, -40);
    return QSize(std::clamp(free.width(), design.width(), design.width() * 3 / 2),
                 std::clamp(free.height(), design.height(), design.height() * 3 / 2));
}

} // namespace

frm3TippErstellung::frm3TippErstellung(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3TippErstellung"));
    buildLayout();
    // Load: the tip data start empty, the views read their options from the program settings.
    TIPP_Alle_Tippdaten_Initialisieren();
    lifeCycle_->readDisplayOptions();
    // Drawn for 15360 x 9030 twips; larger, the grids take the room.
    const QSize design(widgets::twipsToPixels(15360), widgets::twipsToPixels(9030));
    tipwindow::keepWidth(tipCreate_); // the evaluation pair waits beyond its right edge
    new tipwindow::StretchPlacement(this, design, widgets::twipsToPixels(6330));
    new tipwindow::StretchPlacement(partPanels_, QSize());
    new tipwindow::StretchPlacement(info_->choiceHolder(), QSize());
    // The parts' controls need more than drawn: the plan with its basis, the filter frames; a
    // plan of more than 13 games its further rows, as far as the screen holds them (else the
    // basis below the plan and the INFO frame beside it would scroll).
    screenLeastHeight_ = std::max(kLeastHeight, std::min(wholePlanHeight(), openingSize(design).height()));
    setMinimumSize(design.expandedTo(QSize(1240, screenLeastHeight_)));
    resize(openingSize(design));
    ANZEIGE_Formgroesse_Merken(this);
    // The record may name another window (the simulation window's "SI"): only a part of this
    // window is taken up again.
    parts_->arrange(tipwindow::PartArrangement::isPart(g_MAIN_sFensterKZ) ? g_MAIN_sFensterKZ : QStringLiteral("TP"));
}

frm3TippErstellung::~frm3TippErstellung()
{
    // Deleting the panels moves the focus, and the plan grid evaluates its cell on leaving it:
    // nothing may reach this window's views any more.
    tipplan::setPlanViewsRefresh(nullptr);
    planGrid_->setHost({});
    planGrid_->setRoles(tipplan::noTipWindow(), core::noProgress());
    widgets::silenceChildren(this);
    for (QObject* o : findChildren<QObject*>())
        disconnect(o, nullptr, this, nullptr);
    delete filter_;
}

void frm3TippErstellung::buildLayout()
{
    frameSpielplan_ = namedFrame(QStringLiteral("frameSpielplan"), QStringLiteral("Spielplan"), this);
    fixtureGrid_ = new evaluation::TipFixtureGrid(frameSpielplan_);
    auto* fixtureBox = new QVBoxLayout(frameSpielplan_);
    // Narrow side margins: the grid needs the width for two long club names side by side.
    const QMargins margins = fixtureBox->contentsMargins();
    fixtureBox->setContentsMargins(4, margins.top(), 4, margins.bottom());
    fixtureBox->addWidget(fixtureGrid_);
    widgets::setTag(frameSpielplan_,
                    QStringLiteral("0,Spielpaarungen - Mannschaften anklicken für Filterauswahl - Ergebnisse können eingegeben werden"));

    info_ = new tipwindow::TipInfoPanel(this, typing_);
    info_->setFixtureSource([this] { return fixtureGrid_->cells(); });
    frameBrevalonSimulation_ = namedFrame(QStringLiteral("frameBrevalonSimulation"), QStringLiteral("Simulation Brevalonkürzungen"), this);
    frameBrevalonSimulation_->hide();
    simulationGrid_ = new reductions::SimulationGrid(frameBrevalonSimulation_);
    (new QVBoxLayout(frameBrevalonSimulation_))->addWidget(simulationGrid_);

    // The part containers share the right-hand area; the part shown decides which is visible.
    partPanels_ = new QWidget(this);
    partPanels_->setObjectName(QStringLiteral("picTeilbereiche"));
    frameTippplanFürEingabe_ = namedFrame(QStringLiteral("frameTippplanFürEingabe"), QStringLiteral("Tipp-Plan"), partPanels_);
    // The grid comes before the roles it reports to; they are handed to it once made.
    planGrid_ = new tipplan::TipPlanInputGrid(tipplan::noTipWindow(), core::noProgress(), frameTippplanFürEingabe_);
    auto* planBox = new QVBoxLayout(frameTippplanFürEingabe_);
    planBox->setSpacing(0); // the plan of 15 games leaves its basis pages little height
    planBox->setContentsMargins(4, 2, 4, 2);
    // The grid keeps the height of its rows; the basis pages below take the rest.
    planBox->addWidget(planGrid_);
    auto* stake = new QHBoxLayout;
    txtEinsatzJeTipp_ = new QLineEdit(frameTippplanFürEingabe_);
    txtEinsatzJeTipp_->setObjectName(QStringLiteral("txtEinsatzJeTipp"));
    txtEinsatzJeTipp_->setMaxLength(6);
    connect(txtEinsatzJeTipp_, &QLineEdit::editingFinished, this, [this] {
        if (const auto v = core::parseInForce(txtEinsatzJeTipp_->text()))
            g_TIPP_dEinsatzJeTipp = *v;
        showSlipStake();
        emit stakePerRowChanged(txtEinsatzJeTipp_->text());
    });
    stake->addWidget(new QLabel(QStringLiteral("Einsatz je Tipp"), frameTippplanFürEingabe_));
    stake->addWidget(txtEinsatzJeTipp_);
    txtEinsatzJeSchein_ = new QLineEdit(frameTippplanFürEingabe_);
    txtEinsatzJeSchein_->setObjectName(QStringLiteral("txtEinsatzJeSchein"));
    txtEinsatzJeSchein_->setReadOnly(true);
    stake->addWidget(new QLabel(QStringLiteral("je Schein"), frameTippplanFürEingabe_));
    stake->addWidget(txtEinsatzJeSchein_);
    planBox->addLayout(stake);
    picBlockfilter_ = container(QStringLiteral("picBlockfilter"), QStringLiteral("Blockfilter-Eingaben"), partPanels_, picBlockfilterNote_);
    frameBlockfilter_ = namedFrame(QStringLiteral("frameBlockfilter"), QString(), picBlockfilter_);
    widgets::setTag(frameBlockfilter_, QStringLiteral("1,Block-Auswahl (grün: aktueller Block, hellgelb=belegter Block, grau=nicht belegt)"));
    frameBlockfilter_->setTitle(QStringLiteral("Filterblock-Auswahl"));
    frameBlockfilter_->setToolTip(QStringLiteral("Block-Auswahl (grün: aktueller Block, hellgelb=belegter Block, grau=nicht belegt)"));
    picBlockfilter_->layout()->addWidget(frameBlockfilter_);
    const char* partNotes[] = {"Wahrscheinlichkeits- und Quoten-Filter", "Rangkürzung", "Zufallskürzung"};
    for (int i = 1; i <= 3; ++i) {
        QWidget* note = nullptr;
        picSpRkZk_.set(i, container(QStringLiteral("picSpRkZk_%1").arg(i), QString::fromUtf8(partNotes[i - 1]), partPanels_, note));
        picSpRkZkNote_.set(i, note);
    }
    winPanel_ = new tipwindow::WinEvaluationPanel(partPanels_, typing_);
    winPanel_->view()->setFixtureSource([this] { return fixtureGrid_->cells(); });
    for (QWidget* w : {static_cast<QWidget*>(frameTippplanFürEingabe_), picBlockfilter_, picSpRkZk_(1), picSpRkZk_(2), picSpRkZk_(3),
                       static_cast<QWidget*>(winPanel_)})
        w->setGeometry(0, 0, widgets::twipsToPixels(6830), widgets::twipsToPixels(6300));
    programFunctions_ = new filters::ProgramFunctionBar(this);

    buildBottomStrip();
    placeFrames();
    buildAreas();
    createControllers();
    tipwindow::placeFrameSwitches(frameBlockfilter_, frameSpielplan_);
    connect(info_, &tipwindow::TipInfoPanel::winningsListEntryWanted, this, [this] { tipwindow::enterIntoWinningsList(*this); });
    connect(info_, &tipwindow::TipInfoPanel::rowsPerSlipShown, this, [this] { showSlipStake(); });
    adoptPlacedControls();
    connectAreas();
}

// The tip-file frame, the short basis display and the create frame (its controls at fixed
// places of its own).
void frm3TippErstellung::buildBottomStrip()
{
    tipFile_ = new tipwindow::TipFilePanel(this);
    frameBasissystemMini_ = namedFrame(QStringLiteral("frameBasissystemMini"), QStringLiteral("Basis"), this);
    new QVBoxLayout(frameBasissystemMini_);

    tipCreate_ = new filters::TipCreatePanel(this);
}

// The fixed places of the frames, in twips.
void frm3TippErstellung::placeFrames()
{
    using namespace tipwindow::frameColumns;
    ANZEIGE_Control_Platzieren(frameSpielplan_, kFixtureLeft, 0, kFixtureWidth, 6300);
    ANZEIGE_Control_Platzieren(info_, kMiddleLeft, 0, kMiddleWidth, 6300);
    ANZEIGE_Control_Platzieren(frameBrevalonSimulation_, 60, 0, 8350, 6360);
    ANZEIGE_Control_Platzieren(partPanels_, 8470, 0, 6830, 6300);
    ANZEIGE_Control_Platzieren(tipFile_, 60, 6360, 4390, 1440);
    ANZEIGE_Control_Platzieren(info_->choiceHolder(), 4510, 6360, 3915, 1440);
    ANZEIGE_Control_Platzieren(frameBasissystemMini_, 8470, 6360, 1080, 1440);
    ANZEIGE_Control_Platzieren(tipCreate_, 13430, 6360, 1870, 1440);
    ANZEIGE_Control_Platzieren(programFunctions_, 0, 7875, 15360, 1155);
}

// The areas whose panels fill the part containers. The hit evaluation comes first: its odds
// levels sit directly below the INFO frame's views.
void frm3TippErstellung::buildAreas()
{
    hits_ = new tipwindow::HitEvaluation(*info_, *winPanel_, *tipCreate_, this);
    plan_ = new tipwindow::PlanArea(context_, *planGrid_, *fixtureGrid_, this);
    connect(plan_, &tipwindow::PlanArea::functionsFocusWanted, programFunctions_, &filters::ProgramFunctionBar::focusFirstFunction);
    connect(plan_, &tipwindow::PlanArea::blockFunctionsStale, programFunctions_,
            [this] { programFunctions_->BLOCKFILTER_Programmfunktionen_Beschriften(g_BLOCKFILTER_iMarkierteFunktion); });
    placePlanPanels();
    filter_ = new tipwindow::FilterArea(context_, *fixtureGrid_, *programFunctions_, *plan_,
                                        {frameBlockfilter_, picBlockfilter_, picSpRkZk_(1), picSpRkZk_(2), picSpRkZk_(3)},
                                        *tipCreate_, this);
    placeFilterPanels();
    context_.blockViewRole = filter_;
    context_.rankViewRole = filter_->rankPanel();
    context_.randomViewRole = filter_->randomPanel();
    auxiliary_ = new tipwindow::AuxiliaryArea(context_, *fixtureGrid_, frameSpielplan_, *info_, this);
    if (auto* box = qobject_cast<QBoxLayout*>(frameSpielplan_->layout()))
        box->insertWidget(0, auxiliary_->fixtureListButton(), 0, Qt::AlignLeft);
}

// The plan area's pages fill the room between the input grid and the stake.
void frm3TippErstellung::placePlanPanels()
{
    static_cast<QVBoxLayout*>(frameTippplanFürEingabe_->layout())->insertWidget(1, plan_->pages(), 1);
}

// The filter area's panels take the places of the notes: the block buttons in their frame with
// the criterion frames under them, the sequence and difference panels above those frames, the
// plan of the block filters with the block inputs' buttons beside them, the range preview
// under the plan, the W/Q page and the reductions in their part containers. The open preview
// takes the place of the plan and its buttons.
void frm3TippErstellung::placeFilterPanels()
{
    filters::BlockFilterPanel* blocks = filter_->blockPanel();
    auto* blockFrameBox = new QVBoxLayout(frameBlockfilter_);
    blockFrameBox->setContentsMargins(4, 2, 4, 2);
    blockFrameBox->addWidget(blocks);
    auto* blockBox = static_cast<QVBoxLayout*>(picBlockfilter_->layout());
    blockBox->setContentsMargins(0, 0, 0, 0);
    blocks->placeAboveFrames(filter_->differencePanel());
    blocks->placeAboveFrames(filter_->sequencePanel());
    // The criterion frames and the plan start right under the block buttons.
    for (int i = blockBox->count() - 1; i >= 0; --i)
        if (blockBox->itemAt(i)->spacerItem())
            delete blockBox->takeAt(i);
    blockBox->insertWidget(1, filter_->countsPanel());
    blockBox->addStretch(1);
    auto* planSide = new QWidget(picBlockfilter_);
    planSide->setObjectName(QStringLiteral("picTippplanFürFilter"));
    auto* planBox = new QVBoxLayout(planSide);
    planBox->setContentsMargins(0, 0, 0, 0);
    planBox->setSpacing(2);
    planBox->addWidget(plan_->filterPlanView());
    planBox->addWidget(filter_->blockInputs()->buttonStrip());
    blocks->placeBesideFrames(planSide);
    blocks->placeBesideFrames(filter_->rangePreview());
    picBlockfilterNote_->hide();
    fill(picSpRkZk_(1), picSpRkZkNote_(1), filter_->probabilityPage());
    fill(picSpRkZk_(2), picSpRkZkNote_(2), filter_->rankPanel());
    fill(picSpRkZk_(3), picSpRkZkNote_(3), filter_->randomPanel());
    connect(filter_->rangePreview(), &tipwindow::RangePreviewPanel::openChanged, planSide,
            [planSide](bool open) { planSide->setVisible(!open); });
}

// The roles of a run come first: the controllers hold the context that points at them.
void frm3TippErstellung::createControllers()
{
    runStatus_ = std::make_unique<tipwindow::RunStatus>(this, *tipCreate_, programFunctions_);
    tipLink_ = std::make_unique<tipwindow::TipLink>(context_, *plan_, *fixtureGrid_, *tipCreate_);
    runStatus_->setViews({info_, fixtureGrid_, filter_->probabilityPanel(), filter_->randomPanel(), tipLink_.get()});
    context_.progressRole = runStatus_.get();
    winPanel_->view()->setProgress(runStatus_.get());
    context_.displayRole = runStatus_.get();
    context_.linkRole = tipLink_.get();
    planGrid_->setRoles(*tipLink_, *runStatus_);
    tipwindow::PartFrames frames;
    frames.window = this;
    frames.fixtureFrame = frameSpielplan_;
    frames.fixtureGrid = fixtureGrid_;
    frames.info = info_;
    frames.simulationFrame = frameBrevalonSimulation_;
    frames.simulationGrid = simulationGrid_;
    frames.partPanels = partPanels_;
    frames.planFrame = frameTippplanFürEingabe_;
    frames.planGrid = planGrid_;
    frames.blockInputs = picBlockfilter_;
    frames.blockFrame = frameBlockfilter_;
    frames.partContainers = {nullptr, picSpRkZk_(1), picSpRkZk_(2), picSpRkZk_(3)};
    frames.winPanel = winPanel_;
    frames.winEvaluation = winPanel_->view();
    frames.basisMini = frameBasissystemMini_;
    frames.tipFile = tipFile_;
    frames.create = tipCreate_;
    frames.functions = programFunctions_;
    parts_ = new tipwindow::PartArrangement(frames, this);
    frame_ = std::make_unique<tipwindow::TipWindowFrame>(
        tipwindow::TipWindowFrame::Parts{parts_, tipCreate_, tipFile_, info_, winPanel_->view(), filter_});
    context_.frameRole = frame_.get();
    fixtureFrame_ = new tipwindow::FixtureFrame({frameSpielplan_, fixtureGrid_, info_, winPanel_, plan_, planGrid_, tipFile_, tipCreate_},
                                                context_, this);
    presets_ = std::make_unique<tipwindow::NewTipPresets>(
        tipwindow::NewTipPresets::Parts{plan_, planGrid_, filter_->randomPanel(), tipFile_, fixtureGrid_}, *tipLink_);
    saveLink_ = std::make_shared<tipwindow::TipFileSaveLink>(*tipLink_, *tipFile_, *fixtureGrid_);
    tipFile_->setSaveWindow(saveLink_.get());
    winPanel_->setSaveWindow(tipLink_.get());
    lifeCycle_ = new tipwindow::TipLifeCycle({this, info_, fixtureGrid_, planGrid_, plan_, filter_, tipFile_, winPanel_->view(), tipCreate_,
                                              [this](const QString& s) {
                                                  txtEinsatzJeTipp_->setText(s);
                                                  showSlipStake();
                                              },
                                              [this](bool on) {
                                                  txtEinsatzJeTipp_->setEnabled(on);
                                                  txtEinsatzJeSchein_->setEnabled(on);
                                              }, auxiliary_, programFunctions_, fixtureFrame_, hits_, presets_.get()},
                                             context_, *saveLink_, this);
    tipLink_->setLifeCycle(*lifeCycle_);
    commands_ = new tipwindow::PartCommands({this, programFunctions_, tipCreate_, planGrid_, fixtureGrid_,
                                             parts_, lifeCycle_},
                                            context_, this);
    baseFilterRun_ = std::make_unique<tipwindow::BaseFilterRun>(context_, *filter_, *commands_, *parts_, *lifeCycle_);
}

// Controls that the areas put into the window's frames get the places of the frame: the
// counts panel, its success frame among the choice frames, the part containers' contents.
void frm3TippErstellung::adoptPlacedControls()
{
    filters::TipCountsPanel* panel = filter_->countsPanel();
    // The counts have their own place in the bottom strip, whichever area built them: in the
    // block-filter area they took the room of the criterion rows.
    if (panel->parentWidget() != this) {
        panel->setParent(this);
        panel->show();
    }
    ANZEIGE_Control_Platzieren(panel, 9610, 6360, 3760, 1440);
    info_->setFilterView(filter_->blockPanel()->blockView(), panel->successFrame());
    compactRows(panel);
    compactRows(panel->successFrame());
    for (QWidget* c : {picBlockfilter_, picSpRkZk_(1), picSpRkZk_(2), picSpRkZk_(3)})
        scrollContents(c);
    // The fixture list's games all show; at the window's least size the frame scrolls for them.
    scrollContents(frameSpielplan_, false);
}

// What one area shows that another area fills or follows.
void frm3TippErstellung::connectAreas()
{
    using namespace tipwindow;
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::resultsChanged, lifeCycle_, &TipLifeCycle::resultsChanged);
    // A typed prize quote makes the winnings stale as a result does (no game of its own).
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::quotesChanged, lifeCycle_, [this] { lifeCycle_->resultsChanged(-1); });
    // Queued: the balance refills after the quote, which must not happen inside its cell's edit.
    connect(info_->hitBalance(), &evaluation::HitBalanceView::quoteTyped, fixtureGrid_, &evaluation::TipFixtureGrid::typeQuote,
            Qt::QueuedConnection);
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::gameClicked, fixtureFrame_, &FixtureFrame::chooseGame);
    // The second click of a double-click arrives only as the double-click; it chooses the game
    // as well, so that every click on a team toggles the game once.
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::gameDoubleClicked, fixtureFrame_, &FixtureFrame::chooseGame);
    connect(fixtureFrame_, &FixtureFrame::viewsStale, lifeCycle_, &TipLifeCycle::refreshViews);
    connect(simulationGrid_, &reductions::SimulationGrid::hideWanted, parts_, [this] { parts_->showSimulation(false); });

    // The part's own areas follow the part shown, then the window tells its listeners.
    connect(parts_, &PartArrangement::partShown, filter_, &FilterArea::filterAreaShown);
    connect(parts_, &PartArrangement::partShown, hits_, &HitEvaluation::partShown);
    connect(parts_, &PartArrangement::partShown, plan_, &PlanArea::planAreaShown);
    connect(parts_, &PartArrangement::partShown, this, &frm3TippErstellung::partArranged);
    connect(parts_, &PartArrangement::sequenceSimulationWanted, filter_, &FilterArea::sequenceSimulationSeries);
    connect(commands_, &PartCommands::hintSwitchWanted, auxiliary_, [this] { auxiliary_->menu()->choose(3); });
    // The panels take changes only while the tip is open for editing; a stored tip released
    // for editing offers the prognosis transfer.
    connect(tipCreate_, &filters::TipCreatePanel::stateSet, parts_, [this](bool released) {
        parts_->enableForEditing(released);
        if (released)
            plan_->planAreaShown(g_MAIN_sFensterKZ.left(2).toUpper());
        filter_->releaseColours();
    });

    // The tip-file frame.
    connect(tipFile_, &TipFilePanel::fileNameClicked, this, [this] { baseFilterRun_->run(); });
    connect(tipFile_, &TipFilePanel::tipChosen, lifeCycle_, &TipLifeCycle::open);
    // Each run reads the tip back as stored when it ends (see backtestRestoreTip).
    connect(tipFile_, &TipFilePanel::backtestWanted, this, [this] { runBacktestCommand(*this); });
    connect(tipFile_, &TipFilePanel::tipReloadWanted, lifeCycle_, [this] { lifeCycle_->reload(); });
    connect(tipFile_, &TipFilePanel::newTipChosen, this, [this] {
        g_MAIN_sFensterKZ = QStringLiteral("TP");
        parts_->arrange(g_MAIN_sFensterKZ);
        lifeCycle_->open();
    });
    connect(tipFile_, &TipFilePanel::leaveWanted, lifeCycle_, &TipLifeCycle::closeQuietly);
    connect(tipFile_, &TipFilePanel::notesWidened, parts_, &PartArrangement::widenForNotes);
    connect(tipFile_, &TipFilePanel::notesEdited, this, [this] { runStatus_->setHint(QStringLiteral("Es wurden Änderun- gen vorgenommen!")); });

    // The hit evaluation.
    connect(this, &frm3TippErstellung::stakePerRowChanged, hits_, &HitEvaluation::stakeChanged);
    connect(hits_, &HitEvaluation::widthChanged, parts_, &PartArrangement::widenEvaluation);
    connect(hits_, &HitEvaluation::viewsStale, lifeCycle_, &TipLifeCycle::refreshViews);
    connect(hits_, &HitEvaluation::narrowWanted, fixtureFrame_, &FixtureFrame::narrowViews);
    connect(hits_, &HitEvaluation::rowsSavedAsTip, lifeCycle_, [this](const QString& sPfad) {
        g_TIPP_sAktTippMitPfad = sPfad;
        TIPPDATEI_Tipphistory_Aktualisieren(true);
        lifeCycle_->open();
    });

    // The plan area.
    connect(plan_, &PlanArea::narrowWanted, fixtureFrame_, &FixtureFrame::narrowViews);
    connect(plan_, &PlanArea::prognosisShown, filter_, [this](int iOption, int iTabelle) {
        if (filter_->wqForecast())
            filter_->wqForecast()->WQ_Quotenvorhersage_Anzeigen(iOption, iTabelle);
    });

    // The filter area.
    connect(filter_, &FilterArea::simulationWanted, parts_, [this] { parts_->offerSimulation(9); });
    connect(filter_, &FilterArea::createWanted, commands_, &PartCommands::createRows);
    connect(filter_, &FilterArea::sequenceSimulationWanted, parts_, [this] { parts_->offerSimulation(5); });
    connect(filter_, &FilterArea::seriesStepLoaded, commands_, [this] {
        // Built anew from the sequence part on, without the create command's question each step.
        if (!tipCreate_->rowsMustBeCreated())
            FILTERUNG_FUNC_logTippZurücksetzenAb(context_, QStringLiteral("SQ"));
        commands_->createRows();
    });
    connect(filter_, &FilterArea::seriesFinished, simulationGrid_, &reductions::SimulationGrid::ZK_GridSimulation_Drucken);
    connect(filter_, &FilterArea::playedStructureWanted, info_, [this] {
        info_->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("struktur"));
        info_->showStructure(6, 2);
        info_->structureView()->STRUKTUR_GridStruktur_Anzeigen();
    });
    connect(filter_->blockPanel(), &filters::BlockFilterPanel::selectionShown, plan_,
            [this](int, int iBlockNr) { plan_->planFilterSelectionShown(iBlockNr); });

    // The auxiliary menu.
    connect(auxiliary_, &AuxiliaryArea::releaseWanted, commands_, [this] {
        if (tipCreate_->editOffered() && !g_TIPP_logTippGesperrt)
            commands_->releaseForEditing();
    });
    connect(auxiliary_, &AuxiliaryArea::partWanted, this, [this](const QString& sTeil) { parts_->arrange(sTeil); });
    connect(auxiliary_, &AuxiliaryArea::probabilityInputsTaken, filter_, [this] {
        filter_->probabilityPanel()->WQ_Eingabewerte_Anzeigen();
        filter_->showWQBounds();
    });
    // The list read again from a file may bring results: counted as if typed.
    connect(auxiliary_, &AuxiliaryArea::viewsStale, lifeCycle_, &TipLifeCycle::resultsArrived);
    connect(auxiliary_, &AuxiliaryArea::prognosisTransferWanted, plan_, [this] {
        parts_->arrange(QStringLiteral("TP"));
        plan_->transferPrognosis();
    });

    // The INFO frame. The prognosis grid is its prognosis view.
    info_->setPrognosisView(plan_->prognosisGridView(), plan_->prognosisChoiceView());
    connect(info_, &TipInfoPanel::prognosisStale, plan_, [this] { plan_->PROGNOSE_Prognose_Anzeigen(); });
    connect(info_, &TipInfoPanel::prognosisViewChosen, plan_, [this] {
        // The grid shows again the prognosis option the tip was made with.
        plan_->choosePrognosisKind(g_PROGNOSE_iOptionNr);
        PROGNOSE_Prognosehinweis_Anzeigen(20);
    });
    connect(info_, &TipInfoPanel::filterBlocksShown, filter_, [this] { filter_->blockPanel()->BLOCKFILTER_Filterblockübersicht_Anzeigen(); });
    connect(info_, &TipInfoPanel::filterChoiceShown, filter_, [this] {
        if (g_BLOCKFILTER_iFilterArtNr >= 0 && g_BLOCKFILTER_iFilterArtNr <= 3)
            filter_->countsPanel()->BLOCKFILTER_Filtererfolge_Anzeigen(g_BLOCKFILTER_iAktBlockNr[g_BLOCKFILTER_iFilterArtNr],
                                                                       g_BLOCKFILTER_iProgrammfunktion);
        else if (g_BLOCKFILTER_iProgrammfunktion == 5 || g_BLOCKFILTER_iProgrammfunktion == 6)
            filter_->countsPanel()->ANZEIGE_FilterErfolg_Anzeigen();
    });
    connect(info_, &TipInfoPanel::winEvaluationWanted, commands_, [this] {
        commands_->functionClicked(8);
        // Rows still to be created: the question was asked; the part is shown all the same.
        if (g_MAIN_sFensterKZ != QLatin1String("GW"))
            parts_->arrange(QStringLiteral("GW"));
    });
    connect(info_, &TipInfoPanel::narrowWanted, fixtureFrame_, &FixtureFrame::narrowViews);
    connect(info_, &TipInfoPanel::widthChanging, fixtureFrame_, [this] {
        if (fixtureFrame_->isWide())
            fixtureFrame_->setWide(false);
    });
    connect(info_, &TipInfoPanel::widthChanged, parts_, &PartArrangement::infoWidthChanged);
    connect(info_, &TipInfoPanel::refreshWanted, lifeCycle_, &TipLifeCycle::refreshViews);
    connect(info_, &TipInfoPanel::oddsCorrectionChanged, winPanel_,
            [this] { winPanel_->view()->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true); });
    connect(info_, &TipInfoPanel::rowsPerSlipChanged, hits_, [this](int, bool typed) { hits_->infoRowsPerSlipChanged(typed); });
    // The rows listed follow the win evaluation's choice of rows from a number of hits on.
    evaluation::WinEvaluationView* view = winPanel_->view();
    connect(view, &evaluation::WinEvaluationView::rowDisplayChanged, info_, &TipInfoPanel::setRowThreshold);
    info_->setRowThreshold(view->rowsFromHitsOn(), view->rowsHitCount());
    connect(info_->tipRows(), &evaluation::TipRowsView::hitCaptionChanged, fixtureGrid_, &evaluation::TipFixtureGrid::setHitCaption);
}

void frm3TippErstellung::Form_Activate() { lifeCycle_->open(); }

void frm3TippErstellung::showSlipStake()
{
    const int rows = info_->rowsPerSlip();
    txtEinsatzJeSchein_->setText(rows > 0 ? core::Format(g_TIPP_dEinsatzJeTipp * rows, u"#,##0.00") : QString());
}

int frm3TippErstellung::wholePlanHeight() const
{
    return kLeastHeight + (std::clamp(g_WETTART_iAnzSpiele, 13, 15) - 13) * planGrid_->rowHeight();
}

void frm3TippErstellung::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window fits above the main window's status bar, where the hints show: the plan's
    // further rows scroll where they have no room there.
    const int room = core::roomAboveStatusBar(this);
    setMinimumHeight(room > 0 ? std::max(kLeastHeight, std::min(screenLeastHeight_, room)) : screenLeastHeight_);
    ANZEIGE_Form_Positionieren(this);
    Form_Activate();
}

void frm3TippErstellung::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Lower than the whole plan needs, its last games scroll; never fewer than 13 in view.
    const int games = std::clamp(g_WETTART_iAnzSpiele, 1, 15);
    const int rowHeight = std::max(1, planGrid_->rowHeight());
    const int missing = std::max(0, wholePlanHeight() - height());
    planGrid_->keepGamesInView(std::max(std::min(games, 13), games - (missing + rowHeight - 1) / rowHeight));
}

void frm3TippErstellung::closeEvent(QCloseEvent* event)
{
    // During a back-test the window holds a week of the run: closing it ends the run, and the
    // window reads its own tip back before it can be closed.
    if (tipwindow::backtestCloseStopsRun(*this)) {
        event->ignore();
        return;
    }
    if (lifeCycle_->closeAsks() && !lifeCycle_->askLeave(QStringLiteral("Soll das Programm vorerst noch nicht verlassen werden,"))) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frm3TippErstellung::keyPressEvent(QKeyEvent* event)
{
    // Enter that no control took (in a grid, on a caption) runs nothing: the window has no
    // default button, and the one Qt would pick is unrelated to where the user is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- controls of the frame's panels ----

evaluation::WinEvaluationView* frm3TippErstellung::winEvaluation() const { return winPanel_->view(); }
OddsLevelButtons* frm3TippErstellung::oddsLevels() const { return hits_->oddsLevels(); }
QPushButton* frm3TippErstellung::cmdProgrammfunktion(int i) const { return programFunctions_->cmdProgrammfunktion(i); }
