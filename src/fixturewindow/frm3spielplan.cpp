#include "fixturewindow/frm3spielplan.h"

#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/fixture_slots.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/utilities.h"
#include "core/window_titles.h"
#include "core/windows_helpers.h"
#include "fixtures/archive_roles.h"
#include "fixtures/bookmaker_import.h"
#include "fixtures/club_names.h"
#include "fixtures/country_table.h"
#include "fixtures/data_service.h"
#include "fixtures/fixture_list.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "fixtures/league_files.h"
#include "fixtures/new_fixture_list.h"
#include "fixtures/prediction_state.h"
#include "fixtures/results_history.h"
#include "fixturewindow/batch_conversion.h"
#include "fixturewindow/fixture_window_logic.h"
#include "fixturewindow/archive_commands.h"
#include "fixturewindow/club_exchange.h"
#include "fixturewindow/column_delete.h"
#include "fixturewindow/command_button.h"
#include "fixturewindow/list_header_panel.h"
#include "fixturewindow/info_text.h"
#include "fixturewindow/archive_tools_panel.h"
#include "fixturewindow/import_menu_panel.h"
#include "fixturewindow/level_files_panel.h"
#include "fixturewindow/list_command_bar.h"
#include "fixturewindow/list_life_cycle.h"
#include "fixturewindow/list_print_panel.h"
#include "fixturewindow/tip_transfer_frame.h"
#include "fixturewindow/kickoff_schedule.h"
#include "fixturewindow/match_grids_panel.h"
#include "fixturewindow/result_rules.h"
#include "fixturewindow/stakes_frame.h"
#include "evaluation/result_entry.h"
#include "filters/result_row_forecast.h"
#include "fixturewindow/prediction_commands.h"
#include "fixturewindow/list_printout.h"
#include "fixturewindow/prediction_controller.h"
#include "fixturewindow/prediction_inputs_panel.h"
#include "fixturewindow/prognosis_frame.h"
#include "fixturewindow/prognosis_type_panel.h"
#include "platform/clipboard.h"
#include "platform/file_dialog.h"
#include "platform/path_resolver.h"
#include "predictions/conversions.h"
#include "predictions/evaluation.h"
#include "predictions/evaluation_panel.h"
#include "predictions/prediction_input_grids.h"
#include "predictions/prediction_tables.h"
#include "predictions/prognosis_grid.h"
#include "predictions/ranking.h"
#include "predictions/surprise_limits.h"
#include "fixturewindow/type_protection.h"
#include "fixturewindow/window_settings.h"
#include "core/control_hints.h"
#include "widgets/teardown.h"
#include "widgets/text_box.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/popup_menu.h"
#include "widgets/window_opener.h"
#include "widgets/screen_fit.h"
#include "fixturewindow/grid_columns.h"

#include <QAction>
#include <QApplication>
#include <cmath>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using fixturewindow::button;

} // namespace

frm3SpielPlan::frm3SpielPlan(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3SpielPlan"));
    setWindowTitle(QStringLiteral("KelvoraIII - Spielplan und Prognosen"));
    setWindowFlags((windowFlags() & ~Qt::WindowMinimizeButtonHint) | Qt::WindowMaximizeButtonHint);
    Form_Load();
}

void frm3SpielPlan::Form_Load()
{
    logFensterFüllen = true;
    // Everything but the command bar scrolls where the screen is too low for all of it.
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("inhalt"));
    auto* main = new QVBoxLayout(inhalt);
    main->setContentsMargins(0, 0, 0, 0);

    // Matches, kick-offs and results.
    frameSpielPlan_ = new QGroupBox(this);
    frameSpielPlan_->setObjectName(QStringLiteral("frameSpielPlan"));
    widgets::setTag(frameSpielPlan_, QStringLiteral("0,Alle Spielpaarungen mit Angaben zur Liga, Spielzeiten und Ergebnissen"));
    frameSpielPlan_->installEventFilter(this);
    auto* sp = new QVBoxLayout(frameSpielPlan_);
    sp->setContentsMargins(4, 4, 4, 4);
    header_ = new fixturewindow::ListHeaderPanel(frameSpielPlan_);
    connect(header_, &fixturewindow::ListHeaderPanel::prognosisProtectionSwitched, this, [this] {
        SPIELPLAN_Prognoseschutz_Einlesen();
        showProtection();
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    });
    connect(header_, &fixturewindow::ListHeaderPanel::focusEntered, this, [this] { SPIELPLAN_Spielzeile_Hervorheben(0); });
    sp->addWidget(header_);
    games_ = new fixturewindow::MatchGridsPanel(this, frameSpielPlan_);
    sp->addWidget(games_);
    sp->addStretch();
    // The games, the predictions and the evaluation take turns on the room, one page each, so
    // that every grid shows all its games without scrolling. The page bar comes after the games
    // in the keyboard's order: the event's week still has the focus when the window opens.
    tabBereiche_ = new QTabWidget(inhalt);
    tabBereiche_->setObjectName(QStringLiteral("tabBereiche"));
    main->addWidget(tabBereiche_, 1);
    tabBereiche_->addTab(frameSpielPlan_, QStringLiteral("&Spiele"));
    frameEinsatz_ = games_->stakes();
    frameEinsatz_->setShownPath([this] { return sAktSpielplanPfad; });
    connect(games_, &fixturewindow::MatchGridsPanel::resultsChanged, this, [this] { SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen(); });
    connect(games_, &fixturewindow::MatchGridsPanel::leftForward, this, [this] { editFirstPercentage(); });
    // The prediction grids name the games by their numbers too.
    connect(games_, &fixturewindow::MatchGridsPanel::gameNumbersChanged, this, [this] {
        const bool filling = logFensterFüllen;
        logFensterFüllen = true;
        frameProzente->showType();
        logFensterFüllen = filling;
    });
    connect(games_, &fixturewindow::MatchGridsPanel::columnDeletionChosen, this, [this](const auto& d) { deleteColumns(d); });

    // Prediction inputs of the shown type, the prognosis grid and the display options.
    prediction_ = new fixturewindow::PredictionController(this, {[this] { return logFensterFüllen; },
                                                                 [this] { frameEinsatz_->SPIELPLAN_Quotenniveau_Ermitteln(); },
                                                                 [this](int game) { SPIELPLAN_Spielzeile_Hervorheben(game); }});
    auto* inputs = prediction_->inputsPanel();
    frameProzente = inputs->inputGrids();
    connect(inputs, &fixturewindow::PredictionInputsPanel::oddsMenuItem, this, [this](int item) { cmdQuotexToProzent_MenuClick(item); });
    connect(inputs, &fixturewindow::PredictionInputsPanel::backOut, this, [this](int game) {
        showPageOf(games_);
        games_->focusSign(game);
    });
    connect(inputs, &fixturewindow::PredictionInputsPanel::batchRequested, this, [this] { pnlImporte_->startOddsBatch(); });
    connect(inputs, &fixturewindow::PredictionInputsPanel::specialStatisticsRequested, this, [this] { pnlArchivwerkzeuge_->writeSpecialStatistics(); });
    connect(inputs, &fixturewindow::PredictionInputsPanel::limitTablesRequested, this, [this] { pnlArchivwerkzeuge_->printLimitTables(); });
    auto* prognosen = new QWidget(tabBereiche_);
    prognosen->setObjectName(QStringLiteral("pnlPrognosen"));
    auto* middle = new QHBoxLayout(prognosen);
    middle->setContentsMargins(4, 4, 4, 4);
    middle->addWidget(prediction_->typePanel());
    middle->addWidget(inputs, 4);
    framePrognose_ = prediction_->frame();
    for (QPushButton* b : prediction_->frame()->headButtons())
        unmarkOnFocus_ << b;
    middle->addWidget(framePrognose_, 3);
    // Takes the place of the prognosis while the list is transferred into tips.
    frameÜbertragen_ = new fixturewindow::TipTransferFrame(this);
    frameÜbertragen_->hide();
    frameÜbertragen_->installEventFilter(this);
    middle->addWidget(frameÜbertragen_, 3);
    tabBereiche_->addTab(prognosen, QStringLiteral("&Prognosen"));
    auto* auswertung = new QWidget(tabBereiche_);
    auswertung->setObjectName(QStringLiteral("pnlAuswertungSeite"));
    auto* figures = new QGridLayout(auswertung);
    figures->addWidget(prediction_->addEvaluationPanel(this), 0, 0);
    figures->setRowStretch(1, 1);
    figures->setColumnStretch(1, 1);
    tabBereiche_->addTab(auswertung, QStringLiteral("&Auswertung"));

    // The command bar and the life cycle of the shown list.
    commandBar_ = new fixturewindow::ListCommandBar(this);
    lifeCycle_ = new fixturewindow::ListLifeCycle(
        {sAktSpielplanPfad, sAktSpielplanDatei, sEingabeSicherung, sPrognoseSicherung, logFensterFüllen, m_logStapeldurchlauf},
        {this, commandBar_, frameEinsatz_, frameÜbertragen_, framePrognose_, [this] { return header_->eventId(); }, [this] { showList(); },
         [this] { SPIELPLAN_Veranstaltungsdaten_Anzeigen(); }, [this](const QString& kind) { frameSpielPlan_->setTitle(kind); },
         [this] { cmdPrognAuswRechts_Click(g_PROGNOSE_iPrognTab); }, [this] { return prediction_->shownPrognosis(); },
         [this](const fixtures::ListPrognosis& stored) { prediction_->showPrognosis(stored); },
         [this](const fixtures::ListPrognosis& p) { return prediction_->prognosisCaption(p); },
         [this](const QString& path) {
             const auto [kracher, bombe] = prediction_->inputsPanel()->limitTexts(1);
             fixturewindow::storePredictionInputs(path, *frameProzente, kracher, bombe);
         },
         [this](int g) { return fixturewindow::infoGameOf(g, *games_, *frameProzente); },
         [this] {
             showPageOf(games_);
             games_->focusFirstPairing();
         }},
        this);
    connect(commandBar_, &fixturewindow::ListCommandBar::fileNameClicked, this, [this] { pnlImporte_->recomputeBookmakerList(); });
    connect(commandBar_, &fixturewindow::ListCommandBar::focusEntered, this, [this] { SPIELPLAN_Spielzeile_Hervorheben(0); });
    // The head of the tendency grid carries the import menu.
    pnlImporte_ = new fixturewindow::ImportMenuPanel(
        {.inputs = frameProzente,
         .stakes = frameEinsatz_,
         .showList = [this] { showList(); },
         .evaluate = [this] { SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen(); },
         .showType = [this](int type) { cmdPrognAuswRechts_Click(type); },
         .setScore = [this](int g, const QString& score) { return SPIELPLAN_FUNC_logTorergebnis_Setzen(g, score); },
         .eventKey = [this] { return header_->eventId(); },
         .endDateEmpty = [this] { return header_->endDate().isEmpty(); },
         .convertOdds =
             [this](bool batch) {
                 (batch ? m_logStapeldurchlauf : recomputing_) = true;
                 cmdQuotexToProzent_MenuClick(batch ? 2 : 1);
                 recomputing_ = false;
             }},
        this);
    commandBar_->placeBeforeDownload(pnlImporte_);
    pnlDrucken_ = new fixturewindow::ListPrintPanel({.window = this,
                                                     .inputs = frameProzente,
                                                     .prognosis = prediction_->frame()->grid(),
                                                     .stakes = frameEinsatz_,
                                                     .shownOption = [this] { return prediction_->shownOption(); },
                                                     .showOption = [this](int o) { selectPrognosis(o); },
                                                     .evaluate = [this](int kind) { return shownPrediction(kind); },
                                                     .eventKey = [this] { return header_->eventId(); }},
                                                    this);
    connect(pnlDrucken_, &fixturewindow::ListPrintPanel::focused, this, [this] { SPIELPLAN_Spielzeile_Hervorheben(0); });
    // The archive tools.
    auto* bar3 = new QHBoxLayout;
    pnlArchivwerkzeuge_ = new fixturewindow::ArchiveToolsPanel({.window = this,
                                                                .stakes = frameEinsatz_,
                                                                .changesSaved = [this] { return SPIELPLAN_FUNC_logÄnderungen_Sichern(); },
                                                                .shownOption = [this] { return prediction_->shownOption(); },
                                                                .eventKey = [this] { return header_->eventId(); },
                                                                .shownPath = [this] { return sAktSpielplanPfad; }},
                                                               this);
    bar3->addWidget(pnlArchivwerkzeuge_);
    // Its caption says under the mouse that it uploads.
    cmdDownloadHeader_ = button(this, QStringLiteral("cmdDownloadHeader"), QStringLiteral("Download aus Internet"),
                                QStringLiteral("Spielpläne speichern und auf den Server hochladen"));
    widgets::setTag(cmdDownloadHeader_, QStringLiteral("0,Spielpläne speichern und auf den Server hochladen"));
    cmdDownloadHeader_->installEventFilter(this);
    cmdDownloadHeader_->setVisible(g_WETTART_sWettartKZ != u"DE15");
    connect(cmdDownloadHeader_, &QPushButton::clicked, this, [this] { lifeCycle_->upload(widgets::tag(cmdDownloadHeader_)); });
    connect(frameEinsatz_, &fixturewindow::StakesFrame::uploadRequested, this, [this] { lifeCycle_->upload(widgets::tag(cmdDownloadHeader_)); });
    pnlNiveauDateien_ = new fixturewindow::LevelFilesPanel(this);
    pnlArchivwerkzeuge_->runLevelFiles(pnlNiveauDateien_);
    bar3->addWidget(cmdDownloadHeader_);
    bar3->addStretch();
    // The level files of the archive get a row of their own.
    auto* bar4 = new QHBoxLayout;
    bar4->addWidget(pnlNiveauDateien_);
    bar4->addStretch();
    commandBar_->placeBeforeFileName(pnlDrucken_);
    commandBar_->settingsAfterLastControl();
    auto* bars = widgets::scrollingContent(this, inhalt);
    bars->setContentsMargins(4, 4, 4, 4); // the room goes to the grids
    bars->addWidget(commandBar_);
    bars->addLayout(bar3);
    bars->addLayout(bar4);
    for (QWidget* c : std::as_const(unmarkOnFocus_))
        c->installEventFilter(this);

    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    // The window opens as large as the screen lets it show its content and grows with it; what
    // does not fit scrolls.
    setMinimumSize(widgets::sizeOnScreen(this, QSize(1024, 600)));
    // The tallest page sets the height; the bars below the pages come on top of it.
    const QSize pages = inhalt->sizeHint().expandedTo(inhalt->minimumSizeHint());
    const int below = bars->sizeHint().height() - bars->itemAt(0)->sizeHint().height();
    resize(widgets::sizeOnScreen(this, QSize(pages.width() + 30, pages.height() + below + 10)));
    frameEinsatz_->Form_Load();
    prediction_->load();
    // DE15: a line under game 13 of every grid of games sets the goal rows of the super match apart.
    const std::pair<widgets::DataGrid*, const char*> lines[5] = {
        {prediction_->frame()->grid(), "lineGridPrognoseYV"},
        {frameProzente->tendencyGrid(), "lineGridTendenzen"}, {frameProzente->percentGrid(), "lineGridProzentPrognose"},
        {frameProzente->oddsGrid(), "lineGridQuotenPrognose"}, {frameProzente->fairPercentGrid(), "lineGridFairProzente"}};
    for (const auto& [grid, name] : lines) {
        grid->rowLine()->setObjectName(QString::fromLatin1(name));
        grid->setLineAfterRow(g_WETTART_sWettartKZ == u"DE15" ? 13 : 0);
    }
}

bool frm3SpielPlan::eventFilter(QObject* watched, QEvent* event)
{
    // The tips to transfer take the prognosis's place: its page comes to the front.
    if (watched == frameÜbertragen_ && event->type() == QEvent::ShowToParent)
        showPageOf(frameÜbertragen_);
    if (watched == frameSpielPlan_ && event->type() == QEvent::MouseButtonRelease) {
        lifeCycle_->stampPrognosisWithBegin();
        return true;
    }
    if (watched == cmdDownloadHeader_ && event->type() == QEvent::Enter)
        cmdDownloadHeader_->setText(QStringLiteral("Upload auf den Server"));
    if (watched == cmdDownloadHeader_ && event->type() == QEvent::Leave)
        cmdDownloadHeader_->setText(QStringLiteral("Download vom Internet"));
    // The frame shows its hint under the mouse; the program's hint filter leaves frames out.
    if (watched == frameSpielPlan_ && event->type() == QEvent::Enter)
        core::showHint(widgets::tag(frameSpielPlan_));
    // These controls show their hint through the hint filter; no match is worked on while they have the focus.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && unmarkOnFocus_.contains(static_cast<QWidget*>(watched)))
        SPIELPLAN_Spielzeile_Hervorheben(0);
    return QDialog::eventFilter(watched, event);
}

void frm3SpielPlan::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Form_Activate();
    }
}

// A hint of this window must not stay in the status bar once another window is active or this one is gone.
void frm3SpielPlan::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        core::showHint(QString());
}

void frm3SpielPlan::done(int result)
{
    QDialog::done(result);
    core::showHint(QString());
}

void frm3SpielPlan::reject()
{
    // A value a cell refuses stays in it, and the window with it.
    if (widgets::endCellEdits(this) && lifeCycle_->mayClose())
        QDialog::reject();
}

void frm3SpielPlan::Form_Activate() { lifeCycle_->activate(); }

void frm3SpielPlan::showList()
{
    header_->showList();
    games_->showList();
    frameEinsatz_->showList();
    frameProzente->showType();
}

bool frm3SpielPlan::savePlan(const QString& path, QString& prognosisShot) { return lifeCycle_->save(path, prognosisShot); }

void frm3SpielPlan::SPIELPLAN_Veranstaltungsdaten_Anzeigen() { header_->showEventDates(); }

void frm3SpielPlan::showPageOf(QWidget* control)
{
    for (int i = 0; i < tabBereiche_->count(); ++i) {
        if (i == tabBereiche_->currentIndex() || !tabBereiche_->widget(i)->isAncestorOf(control))
            continue;
        // Qt would hand the focus to a control of the new page on the way, which ends the
        // match mark or picks a display option; the caller gives the focus where it belongs.
        if (QWidget* f = focusWidget(); f && tabBereiche_->currentWidget()->isAncestorOf(f))
            f->clearFocus();
        tabBereiche_->setCurrentIndex(i);
    }
}

void frm3SpielPlan::editFirstPercentage()
{
    widgets::DataGrid* g = frameProzente->percentGrid();
    showPageOf(g);
    g->setFocus(Qt::TabFocusReason);
    g->setCurrentCell(1, g->columnKey(1));
    SPIELPLAN_Spielzeile_Hervorheben(1);
    g->edit(g->currentIndex());
}

void frm3SpielPlan::SPIELPLAN_Prognoseschutz_Einlesen() { prediction_->readProtection(); }

void frm3SpielPlan::showProtection() { prediction_->showProtection(); }

frm3SpielPlan::~frm3SpielPlan()
{
    // Hiding the dialog while it is destroyed moves the focus out of a text box; its handler
    // must not run on the half-destroyed window.
    widgets::silenceChildren(this);
}

void frm3SpielPlan::cmdQuotexToProzent_MenuClick(int item)
{
    if (!m_logStapeldurchlauf && !recomputing_) {
        prediction_->oddsMenuItem(item);
        return;
    }
    // Unattended: the draw-aware mode without a question.
    const int t = g_PROGNOSE_iPrognTab;
    if (!m_logStapeldurchlauf) {
        convertOddsToPercentages(t, predictions::OddsMode::DrawNotLowest);
        prediction_->afterCommand(fixturewindow::After::ShowAndEvaluate);
        return;
    }
    // The batch: the shown list, then every older list of the archive in one loop. Only the
    // lists whose percentages changed are written; the notes of all of them come in one box.
    fixturewindow::BatchResult result;
    const QString name = sAktSpielplanDatei;
    for (const QString& n : predictions::percentagesOfType(t, predictions::OddsMode::DrawNotLowest))
        result.notes << name + QStringLiteral(": ") + n;
    prediction_->afterCommand(fixturewindow::After::ShowAndEvaluate);
    if (!sAktSpielplanPfad.isEmpty() && fixturewindow::inputSnapshot() != sEingabeSicherung) {
        if (savePlan(sAktSpielplanPfad, sPrognoseSicherung))
            ++result.converted;
        else
            result.failed << name;
    } else {
        ++result.unchanged;
    }
    const fixturewindow::BatchResult older = fixturewindow::convertOlderLists(sAktSpielplanPfad, t);
    result.converted += older.converted;
    result.unchanged += older.unchanged;
    result.notes << older.notes;
    result.failed << older.failed;
    result.damaged << older.damaged;
    m_logStapeldurchlauf = false;
    fixturewindow::tellBatchResult(result);
    // The batch leaves the last list it read in memory: the window shows its own list again.
    Form_Activate();
}

void frm3SpielPlan::SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen() { prediction_->evaluate(); }

bool frm3SpielPlan::SPIELPLAN_FUNC_logTotoKZ_Setzen(int iSpiel, const QString& sTotoKZ) { return games_->setImportedSign(iSpiel, sTotoKZ); }

bool frm3SpielPlan::SPIELPLAN_FUNC_logTorergebnis_Setzen(int iSpiel, const QString& sTorergebnis)
{
    return games_->setImportedGoals(iSpiel, sTorergebnis);
}

void frm3SpielPlan::deleteColumns(const fixturewindow::ColumnDeletion& d)
{
    logFensterFüllen = true;
    games_->clearColumns(d);
    if (d.tendencies) {
        SPIELPLAN_Tendenzen_Zurücksetzen();
        SPIELPLAN_Handicap_Löschen();
        frameProzente->showType();
        games_->showHandicaps();
    }
    logFensterFüllen = false;
    if (d.signs || d.tendencies)
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

bool frm3SpielPlan::SPIELPLAN_FUNC_logÄnderungen_Sichern() { return lifeCycle_->askToSave(); }

void frm3SpielPlan::cmdPrognAuswRechts_Click(int k) { prediction_->showType(k); }

void frm3SpielPlan::SPIELPLAN_Spielzeile_Hervorheben(int iSpiel) { games_->markRow(iSpiel); }

void frm3SpielPlan::selectPrognosis(int option) { prediction_->selectOption(option); }

fixturewindow::ShownPrediction frm3SpielPlan::shownPrediction(int kind) { return prediction_->shownPrediction(kind); }
