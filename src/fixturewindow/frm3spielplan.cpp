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
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using fixturewindow::button;

// The head buttons over the prognosis grid's class columns, its Bombe column and its rank
// column, kept over their columns; in this window they only show their hints.
class PrognosisHeadRow : public QWidget {
public:
    PrognosisHeadRow(widgets::DataGrid* grid, QWidget* parent) : QWidget(parent), grid_(grid)
    {
        const struct {
            const char* name;
            const char* caption;
            const char* tag;
        } heads[3] = {{"cmdGtRhfProgHead", "A-B-C", "0,Die Grundtippreihenfolge für alle Spiele auf 1-0-2 bzw. 1-X-2 zurücksetzen"},
                      {"cmdBombeProgHead", "B", "0,Alle Bomben löschen"},
                      {"cmdRangFolgeProgHead", "RF", "0,Alle Rangfolgen zurücksetzen (1-x)"}};
        for (int i = 0; i < 3; ++i) {
            buttons_[i] = button(this, QString::fromLatin1(heads[i].name), QString::fromLatin1(heads[i].caption));
            widgets::setTag(buttons_[i], QString::fromUtf8(heads[i].tag));
        }
        setFixedHeight(buttons_[0]->sizeHint().height());
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &PrognosisHeadRow::place);
        connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &PrognosisHeadRow::place);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }

private:
    void place()
    {
        using namespace fixturewindow::columns;
        const std::pair<widgets::ColumnKey, widgets::ColumnKey> spans[3] = {{kA_G, kC_Ü}, {kBombe, kBombe}, {kRF, kRF}};
        const int offset = grid_->x() + grid_->viewport()->x() - x();
        for (int i = 0; i < 3; ++i) {
            const int first = grid_->columnNumber(spans[i].first) - 1, last = grid_->columnNumber(spans[i].second) - 1;
            const int left = grid_->columnViewportPosition(first);
            buttons_[i]->setGeometry(offset + left, 0, grid_->columnViewportPosition(last) + grid_->columnWidth(last) - left, height());
        }
    }

public:
    const std::array<QPushButton*, 3>& buttons() const { return buttons_; }

private:
    widgets::DataGrid* grid_;
    std::array<QPushButton*, 3> buttons_{};
};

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
    main->addWidget(frameSpielPlan_, 0);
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
    auto* middle = new QHBoxLayout;
    middle->addLayout(typeControls());
    auto* inputs = new QVBoxLayout;
    auto* commands = new QHBoxLayout;
    cmdTendenzToProzent = button(this, QStringLiteral("cmdTendenzToProzent"), QStringLiteral("Tendenzen -> %"),
                                 QStringLiteral("Amtliche Tendenzen in Prozentwerte umrechnen"));
    cmdTendenzToProzent->setVisible(g_WETTART_logDeutsch);
    cmdProzentToQuotex = button(this, QStringLiteral("cmdProzentToQuotex"), QStringLiteral("% ..."),
                                QStringLiteral("Prozentwerte umrechnen oder übertragen"));
    cmdQuotexToProzent = button(this, QStringLiteral("cmdQuotexToProzent"), QStringLiteral("Quoten ..."),
                                QStringLiteral("Quoten umrechnen oder übertragen"));
    cmdPrz0 = button(this, QStringLiteral("cmdPrz_0"), QStringLiteral("Faire Quoten"),
                     QStringLiteral("Faire Quoten für alle Spiele errechnen"));
    cmdProzentHead1 = button(this, QStringLiteral("cmdProzentHead_1"), QStringLiteral("Zurücksetzen ..."),
                             QStringLiteral("Prozentwerte und Quoten auf die Standardwerte zurücksetzen"));
    for (auto* b : {cmdTendenzToProzent, cmdProzentToQuotex, cmdQuotexToProzent, cmdPrz0, cmdProzentHead1})
        commands->addWidget(b);
    widgets::setTag(cmdTendenzToProzent, QStringLiteral("0,Errechnung der Prozentwerte aufgrund den amtlichen Tendenzen"));
    widgets::setTag(cmdProzentToQuotex, QStringLiteral("0,Errechnung der Prozentwerte aufgrund der Buchmacher-Quoten"));
    widgets::setTag(cmdQuotexToProzent, QStringLiteral("0,Errechnung der Prozentwerte aufgrund der Buchmacher-Quoten"));
    widgets::setTag(cmdPrz0, QStringLiteral("0,Für alle Spiele die fairen Quoten errechnen und einsetzen"));
    widgets::setTag(cmdProzentHead1, QStringLiteral("0,Alle Prozentwerte zurücksetzen (Standardwerte:  34%-33%-33%)"));
    commands->addStretch();
    inputs->addLayout(commands);
    connect(cmdTendenzToProzent, &QPushButton::clicked, this, [this] { cmdTendenzToProzent_Click(); });
    connect(cmdProzentToQuotex, &QPushButton::clicked, this, [this] { popupMenu(cmdProzentToQuotex, fixturewindow::percentMenu(g_PROGNOSE_iPrognTab), MenuKind::Percent); });
    connect(cmdQuotexToProzent, &QPushButton::clicked, this, [this] { popupMenu(cmdQuotexToProzent, fixturewindow::oddsMenu(g_PROGNOSE_iPrognTab), MenuKind::Odds); });
    connect(cmdProzentHead1, &QPushButton::clicked, this, [this] { cmdProzentHead_Click(1); });
    connect(cmdPrz0, &QPushButton::clicked, this, [this] { frameProzente->fairOdds(0); });
    frameProzente = new predictions::PredictionInputGrids(this);
    frameProzente->setChanged([this] { SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen(); });
    frameProzente->installEventFilter(this);
    frameProzente->setOptionFocus([this](int o) {
        if (optPrognoseArt(o) && !optPrognoseArt(o)->isChecked())
            optPrognoseArt(o)->setChecked(true);
    });
    frameProzente->setRowHighlight([this](int game) { SPIELPLAN_Spielzeile_Hervorheben(game); });
    frameProzente->setBackOut([this](int game) { games_->focusSign(game); });
    inputs->addWidget(frameProzente);
    // The column heads of the percentage and odds grids open the reset menu.
    widgets::setTag(frameProzente->percentGrid()->horizontalHeader(),
                    QStringLiteral("0,Alle Prozentwerte zurücksetzen (Standardwerte:  34%-33%-33%)"));
    widgets::setTag(frameProzente->oddsGrid()->horizontalHeader(),
                    QStringLiteral("0,Alle Festquoten zurücksetzen (Standardwerte: 3,00 - 3,00 - 3,00)"));
    connect(frameProzente->percentGrid()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { cmdProzentHead_Click(column); });
    connect(frameProzente->oddsGrid()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { cmdQuotexHead_Click(column); });
    inputs->addLayout(limitBoxes());
    middle->addLayout(inputs, 4);
    auto* framePrognose = framePrognose_ = new QGroupBox(QStringLiteral("Prognose"), this);
    framePrognose->setObjectName(QStringLiteral("framePrognose"));
    auto* fp = new QVBoxLayout(framePrognose);
    auto* group = new QButtonGroup(this);
    const QString draw = predictions::symbol(0);
    const QString captions[4] = {QStringLiteral("Keine Prognose (1") + draw + QStringLiteral("2)"),
                                 QStringLiteral("Amtliche Tendenzen"), QStringLiteral("Proz."),
                                 QStringLiteral("Bookie")};
    const QString optionTags[4] = {QStringLiteral("0,Keine Prognose"), QStringLiteral("0,Prognose-Ergebnis aufgrund den amtlichen Tendenzen"),
                                   QStringLiteral("0,Prognose-Ergebnis aufgrund den Prozentwerten"),
                                   QStringLiteral("0,Prognose-Ergebnis aufgrund den Festquoten")};
    const QString explanations[4] = {QStringLiteral("Keine Prognose Tippkennzeichen\r\n A=1er B=") + draw + QStringLiteral("er C=2er"),
                                     QStringLiteral("Prognose aufgrund den amtlichen Tendenzen"),
                                     QStringLiteral("Prognose aufgrund prozentualer Einschätzungen"),
                                     QStringLiteral("Prognose aufgrund von Festquoten bzw. Buchmacherquoten")};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(captions[i], framePrognose);
        o->setObjectName(QStringLiteral("optPrognoseArt_%1").arg(i));
        o->setToolTip(explanations[i]);
        widgets::setTag(o, optionTags[i]);
        group->addButton(o, i);
        optPrognoseArt.set(i, o);
        fp->addWidget(o);
    }
    optPrognoseArt(1)->setVisible(g_WETTART_logDeutsch);
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            optPrognoseArt_Click(id);
    });
    // The p-value and first-rank odds of the known results, above the prognosis grid.
    auto* forecast = new QHBoxLayout;
    for (auto [array, name] : {std::pair{&lblPWert, "lblPWert_2"}, std::pair{&lblQuote, "lblQuote_2"}}) {
        auto* label = new QLabel(framePrognose);
        label->setObjectName(QString::fromLatin1(name));
        array->set(2, label);
        forecast->addWidget(label);
    }
    forecast->addStretch();
    fp->addLayout(forecast);
    gridPrognose = new predictions::PrognosisGrid(predictions::PrognosisGrid::Host::FixtureWindow, framePrognose);
    gridPrognose->showRowsWithoutScrolling(predictions::games());
    auto* headRow = new PrognosisHeadRow(gridPrognose, framePrognose);
    for (QPushButton* b : headRow->buttons())
        unmarkOnFocus_ << b;
    fp->addWidget(headRow);
    fp->addWidget(gridPrognose);
    middle->addWidget(framePrognose, 3);
    // Takes the place of the prognosis while the list is transferred into tips.
    frameÜbertragen_ = new fixturewindow::TipTransferFrame(this);
    frameÜbertragen_->hide();
    middle->addWidget(frameÜbertragen_, 3);
    main->addLayout(middle, 1);

    pnlAuswertung = new predictions::EvaluationPanel(this);
    pnlAuswertung->loadAreas(predictions::games());
    pnlAuswertung->setOptionChooser([this](int o) {
        if (optPrognoseArt(o))
            optPrognoseArt(o)->setChecked(true);
    });
    pnlAuswertung->setAreaChanged([this] { SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen(); });
    pnlAuswertung->setAreaFocused([this] { SPIELPLAN_Spielzeile_Hervorheben(0); });
    main->addWidget(pnlAuswertung);

    // The command bar and the life cycle of the shown list.
    commandBar_ = new fixturewindow::ListCommandBar(this);
    lifeCycle_ = new fixturewindow::ListLifeCycle(
        {sAktSpielplanPfad, sAktSpielplanDatei, sEingabeSicherung, sPrognoseSicherung, logFensterFüllen, m_logStapeldurchlauf},
        {this, commandBar_, frameEinsatz_, frameÜbertragen_, framePrognose_, [this] { return header_->eventId(); }, [this] { showList(); },
         [this] { SPIELPLAN_Veranstaltungsdaten_Anzeigen(); }, [this](const QString& kind) { frameSpielPlan_->setTitle(kind); },
         [this] { cmdPrognAuswRechts_Click(g_PROGNOSE_iPrognTab); }, [this] { return iAngezeigtePrognose; },
         [this](const QString& path) {
             fixturewindow::storePredictionInputs(path, *frameProzente, txtTendenzKracher->text(), txtTendenzBombe->text());
         },
         [this](int g) { return fixturewindow::infoGameOf(g, *games_, *frameProzente); }},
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
                                                     .prognosis = gridPrognose,
                                                     .stakes = frameEinsatz_,
                                                     .shownOption = [this] { return iAngezeigtePrognose; },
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
                                                                .shownOption = [this] { return iAngezeigtePrognose; },
                                                                .eventKey = [this] { return header_->eventId(); }},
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
    bars->addWidget(commandBar_);
    bars->addLayout(bar3);
    bars->addLayout(bar4);
    for (QWidget* c : std::as_const(unmarkOnFocus_))
        c->installEventFilter(this);

    API_Fenster_Icon_Setzen(this, QStringLiteral("A00"));
    // The window opens as large as the screen lets it show its content and grows with it; what
    // does not fit scrolls.
    setMinimumSize(widgets::sizeOnScreen(this, QSize(1024, 600)));
    resize(widgets::sizeOnScreen(this, inhalt->sizeHint() + QSize(30, 60)));
    SPIELPLAN_Prognoseschutz_Einlesen();
    frameEinsatz_->Form_Load();
    limitStandard_ = predictions::readSurpriseDefaults();
    g_PROGNOSE_iPrognTab = 1;
    showProtection();
    const int preferred = g_USER_iBevorzugtePrognoseart >= 0 && g_USER_iBevorzugtePrognoseart <= 3 ? g_USER_iBevorzugtePrognoseart : 0;
    optPrognoseArt(preferred)->setChecked(true);
    iAngezeigtePrognose = preferred;
    // DE15: a line under game 13 of every grid of games sets the goal rows of the super match apart.
    const std::pair<widgets::DataGrid*, const char*> lines[5] = {
        {gridPrognose, "lineGridPrognoseYV"},
        {frameProzente->tendencyGrid(), "lineGridTendenzen"}, {frameProzente->percentGrid(), "lineGridProzentPrognose"},
        {frameProzente->oddsGrid(), "lineGridQuotenPrognose"}, {frameProzente->fairPercentGrid(), "lineGridFairProzente"}};
    for (const auto& [grid, name] : lines) {
        grid->rowLine()->setObjectName(QString::fromLatin1(name));
        grid->setLineAfterRow(g_WETTART_sWettartKZ == u"DE15" ? 13 : 0);
    }
}

// The Kracher and Bombe limits of the shown type, one box per outcome (home, draw, away).
QGridLayout* frm3SpielPlan::limitBoxes()
{
    auto* g = new QGridLayout;
    const QString names[4] = {QStringLiteral("txtProzentKracher"), QStringLiteral("txtProzentBombe"),
                              QStringLiteral("txtQuotexKracher"), QStringLiteral("txtQuotexBombe")};
    const QString captions[4] = {QStringLiteral("Kracher %"), QStringLiteral("Bombe %"), QStringLiteral("Kracher Quote"),
                                 QStringLiteral("Bombe Quote")};
    for (int r = 0; r < 4; ++r) {
        g->addWidget(new QLabel(captions[r], this), r, 0);
        int column = 1;
        for (int o : {1, 0, 2}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(names[r] + u'_' + QString::number(o));
            box->setMaximumWidth(60);
            box->setAlignment(Qt::AlignRight);
            limitBox_[r][o] = box;
            g->addWidget(box, r, column++);
            connect(box, &QLineEdit::editingFinished, this, [this, r, o] { limitEdited(r, o); });
            box->installEventFilter(this);
        }
    }
    // The fixed limits of the official tendencies, shown only.
    const struct {
        QLineEdit** box;
        const char* name;
        QString text;
        QString tag;
    } tendency[2] = {{&txtTendenzKracher, "txtTendenzKracher", QStringLiteral("2-2-2"), QStringLiteral("0,Der Grenzwert für den Kracher ist 2 (nicht änderbar!)")},
                     {&txtTendenzBombe, "txtTendenzBombe", QStringLiteral("1-1-1"), QStringLiteral("0,Der Grenzwert für die Bombe ist 1 (nicht änderbar!)")}};
    for (int r = 0; r < 2; ++r) {
        auto* box = new QLineEdit(tendency[r].text, this);
        box->setObjectName(QString::fromLatin1(tendency[r].name));
        box->setReadOnly(true);
        box->setMaximumWidth(60);
        box->setToolTip(tendency[r].tag.mid(2));
        widgets::setTag(box, tendency[r].tag);
        *tendency[r].box = box;
        g->addWidget(box, r, 4);
    }
    const QString sevCaptions[2] = {QStringLiteral("Prozenteinteilung bei Überraschungen"), QStringLiteral("Quoteneinteilung bei Überraschungen")};
    for (int r = 0; r < 2; ++r) {
        auto* l = new QLabel(sevCaptions[r], this);
        l->setObjectName(QStringLiteral("lblSevDiv_%1").arg(r * 24));
        l->setWordWrap(true);
        l->setMaximumWidth(140);
        l->installEventFilter(this);
        lblSevDiv.set(r * 24, l);
        g->addWidget(l, 2 + r, 4);
    }
    // The limit menu hangs on the drop-down part of each of the three buttons; button i first
    // shows the display option i.
    const QString captions3[4] = {QString(), QStringLiteral("Grenzw."), QStringLiteral("Grenzwerte"), QStringLiteral("Grenzw. Krach/Bomben")};
    const QString items[7] = {QString(),
                              QStringLiteral("Die Prozent-Grenzwerte für diese Prognoseart zurücksetzen"),
                              QStringLiteral("Die Quoten-Grenzwerte für diese Prognoseart zurücksetzen"),
                              QStringLiteral("Die Prozent- und Quoten-Grenzwerte für diese Prognoseart zurücksetzen"),
                              QStringLiteral("Die Prozent-Grenzwerte für alle Prognosearten zurücksetzen"),
                              QStringLiteral("Die Quoten-Grenzwerte für alle Prognosearten zurücksetzen"),
                              QStringLiteral("Die Prozent- und Quoten-Grenzwerte für alle Prognosearten zurücksetzen")};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new widgets::DropDownButton(captions3[i], this);
        b->setObjectName(QStringLiteral("cmdGrenzwerte_%1").arg(i));
        for (int item = 1; item <= 6; ++item)
            b->addItem(QString::number(item), items[item]);
        b->setOpeningCheck([this, i] {
            optPrognoseArt(i)->setChecked(true);
            return true;
        });
        connect(b, &widgets::DropDownButton::itemClicked, this, [this](int item, const QString&) { cmdGrenzwerte_MenuClick(item); });
        connect(b, &QToolButton::clicked, this, [this] { pnlArchivwerkzeuge_->printLimitTables(); });
        cmdGrenzwerte.set(i, b);
        g->addWidget(b, i - 1, 5);
    }
    cmdPrognosenAuswahl = button(this, QStringLiteral("cmdPrognosenAuswahl"), QStringLiteral("Prognose auswählen"));
    widgets::setTag(cmdPrognosenAuswahl, QStringLiteral("0,Prognoseart wechseln"));
    connect(cmdPrognosenAuswahl, &QPushButton::clicked, this, [this] { cmdPrognosenAuswahl_Click(); });
    g->addWidget(cmdPrognosenAuswahl, 3, 5);
    return g;
}

void frm3SpielPlan::showLimits()
{
    const int t = g_PROGNOSE_iPrognTab;
    for (int o = 0; o < 3; ++o) {
        limitBox_[0][o]->setText(QString::number(g_PROGNOSE_vvKracherProzent[t][o]));
        limitBox_[1][o]->setText(QString::number(g_PROGNOSE_vvBombeProzent[t][o]));
        limitBox_[2][o]->setText(core::Format(g_PROGNOSE_vvKracherQuote[t][o], u"#0.00"));
        limitBox_[3][o]->setText(core::Format(g_PROGNOSE_vvBombeQuote[t][o], u"#0.00"));
    }
}

void frm3SpielPlan::limitEdited(int r, int o)
{
    if (logFensterFüllen)
        return;
    const int t = g_PROGNOSE_iPrognTab;
    const auto number = [this](int row, int out) { return core::Val(limitBox_[row][out]->text().replace(u',', u'.')); };
    // Every edit ends twice (Return, then the focus leaving); only a changed value counts.
    const double before[4] = {double(g_PROGNOSE_vvKracherProzent[t][o]), double(g_PROGNOSE_vvBombeProzent[t][o]),
                              g_PROGNOSE_vvKracherQuote[t][o], g_PROGNOSE_vvBombeQuote[t][o]};
    if (r == 0)
        g_PROGNOSE_vvKracherProzent[t][o] = predictions::kracherPercentLimit(int(std::lround(number(0, o))), int(std::lround(number(1, o))));
    else if (r == 1)
        g_PROGNOSE_vvBombeProzent[t][o] = predictions::bombePercentLimit(int(std::lround(number(1, o))), int(std::lround(number(0, o))));
    else if (r == 2)
        g_PROGNOSE_vvKracherQuote[t][o] = number(2, o);
    else
        g_PROGNOSE_vvBombeQuote[t][o] = number(3, o);
    const double after[4] = {double(g_PROGNOSE_vvKracherProzent[t][o]), double(g_PROGNOSE_vvBombeProzent[t][o]),
                             g_PROGNOSE_vvKracherQuote[t][o], g_PROGNOSE_vvBombeQuote[t][o]};
    showLimits();
    if (before[r] != after[r])
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

bool frm3SpielPlan::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == frameProzente) {
        pnlImporte_->startOddsBatch();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && (watched == lblSevDiv(0) || watched == lblSevDiv(24))) {
        pnlArchivwerkzeuge_->writeSpecialStatistics();
        return true;
    }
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
    // The type menu's button reads "..." under the mouse and its letter again afterwards.
    if (watched == cmdPrognAuswLinks && g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6) {
        const QString letter = u'[' + QChar(u'A' + g_PROGNOSE_iPrognTab - 1) + u']';
        if (event->type() == QEvent::Enter)
            cmdPrognAuswLinks->setText(QStringLiteral("..."));
        else if (event->type() == QEvent::Leave)
            cmdPrognAuswLinks->setText(letter);
        else if (event->type() == QEvent::FocusOut) {
            cmdPrognAuswLinks->setText(letter);
            cmdPrognAuswMitte(0)->setText(fixturewindow::designation(g_PROGNOSE_iPrognTab));
        }
    }
    // A limit box getting the focus shows the display option its limits work on.
    if (event->type() == QEvent::FocusIn)
        for (int r = 0; r < 4; ++r)
            for (int o = 0; o < 3; ++o)
                if (watched == limitBox_[r][o] && !optPrognoseArt(r < 2 ? 2 : 3)->isChecked())
                    optPrognoseArt(r < 2 ? 2 : 3)->setChecked(true);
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
    if (lifeCycle_->mayClose())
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

void frm3SpielPlan::editFirstPercentage()
{
    widgets::DataGrid* g = frameProzente->percentGrid();
    g->setFocus(Qt::TabFocusReason);
    g->setCurrentCell(1, g->columnKey(1));
    SPIELPLAN_Spielzeile_Hervorheben(1);
    g->edit(g->currentIndex());
}

// The download protection of each prognosis type: all while the global protection is on.
void frm3SpielPlan::SPIELPLAN_Prognoseschutz_Einlesen()
{
    m_logPrognoseschutzArt[0] = false;
    for (int t = 1; t <= 6; ++t) {
        m_logPrognoseschutzArt[t] =
            g_SPIELPLAN_logPrognoseschutz ||
            INI_FUNC_iGetCheckBox(QStringLiteral("Prognoseart ") + QChar(u'A' + t - 1), QStringLiteral("Prognoseschutz"), 0,
                                  g_WETTART_sUserIni) != 0;
        m_logPrognoseschutzArt[0] = m_logPrognoseschutzArt[0] || m_logPrognoseschutzArt[t];
    }
}

void frm3SpielPlan::colourTypeButtons()
{
    const auto hasData = predictions::tablesWithData();
    lblPrognoseArt->setText(fixturewindow::protectionFrameCaption(m_logPrognoseschutzArt[g_PROGNOSE_iPrognTab]));
    cmdPrognoseschutz->setStyleSheet(cmdPrognoseschutz->text().contains(QStringLiteral("aufheben")) ? QStringLiteral("color: rgb(255, 0, 0);")
                                                                                                   : QString());
    for (int a = 1; a <= 6; ++a) {
        QPushButton* b = cmdPrognAuswRechts(a);
        const auto c = predictions::typeButtonColour(a, g_PROGNOSE_iPrognTab, hasData, m_logPrognoseschutzArt[a]);
        QString style;
        if (c == predictions::TypeButtonColour::LightGreen)
            style = QStringLiteral("background-color: rgb(192, 255, 192);");
        else if (c == predictions::TypeButtonColour::LightOrange)
            style = QStringLiteral("background-color: rgb(255, 224, 192);");
        if (a == g_PROGNOSE_iPrognTab)
            style += QStringLiteral("font-weight: bold;");
        b->setStyleSheet(style);
    }
}

frm3SpielPlan::~frm3SpielPlan()
{
    // Hiding the dialog while it is destroyed moves the focus out of a text box; its handler
    // must not run on the half-destroyed window.
    widgets::silenceChildren(this);
}

void frm3SpielPlan::popupMenu(QPushButton* b, const std::vector<fixturewindow::MenuItem>& items, MenuKind kind)
{
    auto* menu = new widgets::PopupMenu(this);
    for (int i = 1; i < int(items.size()); ++i) {
        if (items[i].caption.isEmpty())
            continue;
        widgets::connectMenuItem(menu->addAction(items[i].caption), this, [this, i, kind] {
            if (kind == MenuKind::Percent)
                cmdProzentToQuotex_MenuClick(i);
            else if (kind == MenuKind::Odds)
                cmdQuotexToProzent_MenuClick(i);
            else
                cmdProzentHead_MenuClick(i);
        });
    }
    menu->popupOnce(b->mapToGlobal(QPoint(0, b->height())));
}

void frm3SpielPlan::afterCommand(fixturewindow::After after)
{
    if (after == fixturewindow::After::ShowOdds) {
        frameProzente->showType();
        optPrognoseArt(3)->setChecked(true);
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    } else if (after == fixturewindow::After::ShowAndEvaluate) {
        frameProzente->showType();
        SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    }
}

void frm3SpielPlan::cmdTendenzToProzent_Click()
{
    if (const int t = fixturewindow::tendenciesToPercentages())
        cmdPrognAuswRechts_Click(t);
}

void frm3SpielPlan::cmdProzentToQuotex_MenuClick(int item)
{
    afterCommand(fixturewindow::percentMenuClick(g_PROGNOSE_iPrognTab, item));
}

void frm3SpielPlan::cmdProzentHead_MenuClick(int item)
{
    afterCommand(fixturewindow::resetMenuClick(g_PROGNOSE_iPrognTab, item));
}

void frm3SpielPlan::cmdQuotexToProzent_MenuClick(int item)
{
    if (!m_logStapeldurchlauf && !recomputing_) {
        const auto menu = fixturewindow::oddsMenu(g_PROGNOSE_iPrognTab);
        const fixturewindow::After after = fixturewindow::oddsMenuClick(g_PROGNOSE_iPrognTab, item);
        if (after == fixturewindow::After::ShowTarget)
            cmdPrognAuswRechts_Click(menu[item].target);
        else
            afterCommand(after);
        return;
    }
    // Unattended: the draw-aware mode without a question.
    const int t = g_PROGNOSE_iPrognTab;
    if (!m_logStapeldurchlauf) {
        convertOddsToPercentages(t, predictions::OddsMode::DrawNotLowest);
        afterCommand(fixturewindow::After::ShowAndEvaluate);
        return;
    }
    // The batch: the shown list, then every older list of the archive in one loop. Only the
    // lists whose percentages changed are written; the notes of all of them come in one box.
    fixturewindow::BatchResult result;
    const QString name = sAktSpielplanDatei;
    for (const QString& n : predictions::percentagesOfType(t, predictions::OddsMode::DrawNotLowest))
        result.notes << name + QStringLiteral(": ") + n;
    afterCommand(fixturewindow::After::ShowAndEvaluate);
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

void frm3SpielPlan::optPrognoseArt_Click(int index)
{
    iAngezeigtePrognose = index;
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen()
{
    if (logFensterFüllen)
        return;
    const predictions::Evaluation e = predictions::evaluate(iAngezeigtePrognose, pnlAuswertung->areas());
    optionFigures_ = e.option;
    if (iAngezeigtePrognose >= 0 && iAngezeigtePrognose <= 3) {
        const predictions::HitSequence seq = predictions::hitSequence(e.option[std::size_t(iAngezeigtePrognose)].gameClass,
                                                                      predictions::mainGames());
        m_sGrundtippFolge[iAngezeigtePrognose] += seq.letters;
        for (int k = 1; k <= 4; ++k)
            m_iMaxFolge[iAngezeigtePrognose][k] = seq.longest[std::size_t(k)];
    }
    pnlAuswertung->showEvaluation(e, iAngezeigtePrognose);
    g_PROGNOSE_iOptionNrAnzeige = iAngezeigtePrognose;
    g_PROGNOSE_iTabellenNrAnzeige = iAngezeigtePrognose >= 2 ? g_PROGNOSE_iPrognTab : 0;
    g_PROGNOSE_iTabElementNrAnzeige = e.shownTable;
    gridPrognose->showTable(e.shownTable, g_SPIELPLAN_sTotoKZ, !e.hasData[e.shownTable]);
    colourTypeButtons();
    frameEinsatz_->SPIELPLAN_Quotenniveau_Ermitteln();
    if (!e.complete)
        return;
    // The forecast, and later the printout, read the fair odds of all tables: from the
    // inputs of this list, not those of the list shown before.
    PROGNOSE_Alle_FairQuoten_Ermitteln();
    filters::WQ_Quotenvorhersage_Anzeigen({lblPWert(2), lblQuote(2)}, iAngezeigtePrognose,
                                          g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1);
}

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

// The type controls left of the input grids: the type menu, the designation (next type), the
// letter buttons, the protection switch and the two information buttons.
QLayout* frm3SpielPlan::typeControls()
{
    auto* types = new QVBoxLayout;
    lblPrognoseArt = new QLabel(fixturewindow::protectionFrameCaption(false), this);
    lblPrognoseArt->setObjectName(QStringLiteral("lblPrognoseArt"));
    lblPrognoseArt->setWordWrap(true);
    types->addWidget(lblPrognoseArt);
    cmdPrognAuswLinks = new widgets::DropDownButton(QStringLiteral("[A]"), this);
    cmdPrognAuswLinks->setObjectName(QStringLiteral("cmdPrognAuswLinks"));
    widgets::setTag(cmdPrognAuswLinks, QStringLiteral("0,Auswahl einer anderen Prognose-Art"));
    for (int k = 1; k <= 6; ++k)
        cmdPrognAuswLinks->addItem(QString::number(k), QStringLiteral("Prognose-Art ") + g_PROGNOSE_sArtName[k] + QStringLiteral(" anzeigen/bearbeiten"));
    cmdPrognAuswLinks->addItem(QStringLiteral("7"), QStringLiteral("Schließen"));
    cmdPrognAuswLinks->setOpeningCheck([this] {
        cmdPrognAuswMitte(0)->setText(QStringLiteral("Prognose-Art auswählen"));
        return true;
    });
    connect(cmdPrognAuswLinks, &QToolButton::clicked, this, [this] { cmdPrognAuswLinks->openMenu(); });
    connect(cmdPrognAuswLinks, &widgets::DropDownButton::itemClicked, this, [this](int i, const QString&) { cmdPrognAuswLinks_MenuClick(i); });
    cmdPrognAuswLinks->installEventFilter(this);
    types->addWidget(cmdPrognAuswLinks);
    auto* mitte = button(this, QStringLiteral("cmdPrognAuswMitte_0"), QStringLiteral("Prognose-Art"));
    widgets::setTag(mitte, QStringLiteral("0,Clicken: Wechseln zur nächsten Prognosetabelle"));
    cmdPrognAuswMitte.set(0, mitte);
    types->addWidget(mitte);
    connect(mitte, &QPushButton::clicked, this, [this] { cmdPrognAuswMitte_Click(); });

    const QString tips[7] = {QString(),
                             QStringLiteral("Prognose aufgrund den besten Buchmacherquoten"),
                             QStringLiteral("Prognose aufgrund den durchschnittlichen Buchmacherquoten"),
                             QStringLiteral("Prognose aufgrund den amtlichen Tendenzen falls ausgelost wird"),
                             QStringLiteral("Eigene Einschätzungen"),
                             QStringLiteral("Eigene Einschätzungen ES: Analysis Quinielista"),
                             QStringLiteral("Eigene Einschätzungen, ES: gespielte Tippreihen (geschätzt)")};
    const QString hints[7] = {QString(),
                              QStringLiteral("0,Prognose aufgrund den besten Quoten vieler Buchmacher"),
                              QStringLiteral("0,Progrnose aufgrund den durchschnittlichen Quoten vieler Buchmacher"),
                              QStringLiteral("0,DE: Amtliche Tendenzen - ES: Prognosticos lt. LAE"),
                              QStringLiteral("0,Eigene Einschätzungen"),
                              QStringLiteral("0,DE: eigene Einschätzungen #2 - ES: Einschätzungen einer Analyse"),
                              QStringLiteral("0,DE: eigene Einschätzungen #3 - ES: tatsächlich gespielt - Jourgados!")};
    auto* letters = new QGridLayout;
    for (int t = 1; t <= 6; ++t) {
        auto* b = button(this, QStringLiteral("cmdPrognAuswRechts_%1").arg(t), QString(QChar(u'A' + t - 1)), tips[t]);
        widgets::setTag(b, hints[t]);
        b->setMaximumWidth(40);
        cmdPrognAuswRechts.set(t, b);
        letters->addWidget(b, (t - 1) / 3, (t - 1) % 3);
        connect(b, &QPushButton::clicked, this, [this, t] { cmdPrognAuswRechts_Click(t); });
    }
    types->addLayout(letters);
    cmdPrognoseschutz = button(this, QStringLiteral("cmdPrognoseschutz"), fixturewindow::protectionButtonCaption(1, false));
    connect(cmdPrognoseschutz, &QPushButton::clicked, this, [this] { cmdPrognoseschutz_Click(); });
    types->addWidget(cmdPrognoseschutz);
    lblHinweisKeinDownload = new QLabel(QStringLiteral("Alle Prognosen geschützt:\r\nkein Überschreiben bei Download"), this);
    lblHinweisKeinDownload->setObjectName(QStringLiteral("lblHinweisKeinDownload"));
    lblHinweisKeinDownload->setWordWrap(true);
    types->addWidget(lblHinweisKeinDownload);
    auto* info = new QHBoxLayout;
    cmdInfoProzent = button(this, QStringLiteral("cmdInfoProzent"), QStringLiteral("Info %"), QStringLiteral("Hinweise zu den Prozentwerten"));
    cmdInfoFaireQuoten = button(this, QStringLiteral("cmdInfoFaireQuoten"), QStringLiteral("Info Quoten"),
                                QStringLiteral("Hinweise zu den Buchmacherquoten"));
    for (auto [b, key] : {std::pair{cmdInfoProzent, "SP-INF: INFO PROZENT"}, std::pair{cmdInfoFaireQuoten, "SP-INF: BUCHMACHER-QUOTEN"}}) {
        info->addWidget(b);
        const QString k = QString::fromUtf8(key);
        connect(b, &QPushButton::clicked, this, [k] { yvMsgBox(k, vbOKOnly); });
    }
    types->addLayout(info);
    types->addStretch();
    return types;
}

// The protection switch is offered while not every type is protected anyway.
void frm3SpielPlan::showProtection()
{
    cmdPrognoseschutz->setVisible(!g_SPIELPLAN_logPrognoseschutz);
    lblHinweisKeinDownload->setVisible(g_SPIELPLAN_logPrognoseschutz);
    const int t = g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1;
    lblPrognoseArt->setText(fixturewindow::protectionFrameCaption(m_logPrognoseschutzArt[t]));
    cmdPrognoseschutz->setText(fixturewindow::protectionButtonCaption(t, m_logPrognoseschutzArt[t]));
}

void frm3SpielPlan::cmdPrognAuswRechts_Click(int k)
{
    if (k < 1 || k > 6)
        return;
    g_PROGNOSE_iPrognTab = k;
    const QString l = u'[' + QChar(u'A' + k - 1) + QStringLiteral("] ");
    INI_SetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Prognoseart "), k, g_WETTART_sUserIni);
    cmdPrognAuswLinks->setText(l.left(3));
    cmdPrognAuswMitte(0)->setText(fixturewindow::designation(k));
    const QString kurz = g_PROGNOSE_sArtKurzname[k].isEmpty() ? l.left(3) : g_PROGNOSE_sArtKurzname[k];
    optPrognoseArt(2)->setText(kurz + QStringLiteral(" Prz"));
    optPrognoseArt(3)->setText(kurz + QStringLiteral(" Quo"));
    const std::pair<const char*, QString> labels[] = {{"lblTrfBld_2", l + QStringLiteral("Prz")}, {"lblStatistik_2", l + QStringLiteral("Prz")},
                                                      {"lblTrfBld_3", l + QStringLiteral("Quo")}, {"lblStatistik_3", l + QStringLiteral(" Quo")}};
    for (const auto& [name, text] : labels)
        if (auto* label = pnlAuswertung->findChild<QLabel*>(QString::fromLatin1(name)))
            label->setText(text);
    showProtection();
    frameProzente->showType();
    showLimits();
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::cmdPrognAuswLinks_MenuClick(int item)
{
    if (item >= 1 && item <= 6)
        cmdPrognAuswRechts_Click(item);
    cmdPrognAuswMitte(0)->setText(fixturewindow::designation(g_PROGNOSE_iPrognTab));
}

void frm3SpielPlan::cmdPrognAuswMitte_Click()
{
    cmdPrognAuswRechts_Click(g_PROGNOSE_iPrognTab >= 6 ? 1 : g_PROGNOSE_iPrognTab + 1);
}

void frm3SpielPlan::cmdPrognoseschutz_Click()
{
    const int t = g_PROGNOSE_iPrognTab;
    cmdPrognAuswRechts_Click(t);
    const bool now = fixturewindow::switchTypeProtection(t, m_logPrognoseschutzArt[t]);
    if (now == m_logPrognoseschutzArt[t])
        return;
    m_logPrognoseschutzArt[t] = now;
    m_logPrognoseschutzArt[0] = false;
    for (int a = 1; a <= 6; ++a)
        m_logPrognoseschutzArt[0] = m_logPrognoseschutzArt[0] || m_logPrognoseschutzArt[a];
    showProtection();
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::cmdProzentHead_Click(int)
{
    optPrognoseArt(2)->setChecked(true);
    popupMenu(cmdProzentHead1, fixturewindow::resetMenu(), MenuKind::Reset);
}

void frm3SpielPlan::cmdQuotexHead_Click(int)
{
    optPrognoseArt(3)->setChecked(true);
    popupMenu(cmdProzentHead1, fixturewindow::resetMenu(), MenuKind::Reset);
}

void frm3SpielPlan::cmdGrenzwerte_MenuClick(int item)
{
    if (item < 1 || item > 6)
        return;
    if (runLimitsMenuItem(item, g_PROGNOSE_iPrognTab, limitStandard_))
        showLimits();
    SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
}

void frm3SpielPlan::cmdPrognosenAuswahl_Click()
{
    int checked = -1;
    for (int i = 0; i <= 3; ++i)
        if (optPrognoseArt(i)->isChecked())
            checked = i;
    const int next = predictions::nextDisplayOption(checked);
    if (next >= 0)
        optPrognoseArt(next)->setChecked(true);
}

void frm3SpielPlan::SPIELPLAN_Spielzeile_Hervorheben(int iSpiel) { games_->markRow(iSpiel); }
