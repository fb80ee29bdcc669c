#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/base_filter_batch.h"
#include "platform/file_io.h"
#include "platform/print_target.h"
#include "reductions/random_reduction.h"
#include "tipfiles/tip_save.h"
#include "tipfiles/tip_settings.h"
#include "tipwindow/filter_block_inputs.h"
#include "tipwindow/tip_file_area_state.h"
#include <QFileInfo>
#include <optional>
#include "tipwindow/filter_area.h"
#include "filters/block_filter_panel.h"
#include "filters/probability_panel.h"
#include "filters/result_row_forecast.h"
#include "filters/tip_counts_panel.h"
#include "reductions/random_panel.h"
#include "reductions/simulation_grid.h"
#include "tipwindow/plan_area.h"
#include "reductions/simulation_grid.h"
#include "tipwindow/stretch_placement.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/win_evaluation_panel.h"
#include "tipwindow/fixture_list_button.h"
#include "tipwindow/tip_info_panel.h"
#include "tipwindow/auxiliary_area.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/progress_display.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "core/window_placement.h"
#include "core/window_titles.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/tip_slips_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/difference_filter.h"
#include "filters/frame_lock.h"
#include "filters/open_matches_grid.h"
#include "filters/structure_grid.h"
#include "filters/tip_counts_panel.h"
#include "filters/tip_create_panel.h"
#include "filters/tip_plan_filter_grid.h"
#include "core/control_hints.h"
#include "core/startup_tables.h"
#include "widgets/popup_menu.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "filters/block_filter_model.h"
#include "evaluation/evaluation_state.h"
#include "filters/block_help.h"
#include "filters/probability_panel.h"
#include "filters/result_row_forecast.h"
#include "filters/sign_filter.h"
#include "reductions/random_panel.h"
#include "reductions/rank_panel.h"
#include "tipplan/carry_over.h"
#include "tipplan/plan_keys.h"
#include "tipplan/tip_basis.h"
#include "fixtures/prediction_state.h"
#include "tipwindow/auxiliary_menu.h"
#include "filters/block_filter_ops.h"
#include "filters/block_filter_panel.h"
#include "filters/pipeline.h"
#include "filters/probability_filter.h"
#include "filters/structure_count.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "platform/path_resolver.h"
#include "predictions/prognosis_choice.h"
#include "predictions/prognosis_grid.h"
#include "predictions/ranking.h"
#include "printing/tip_list_printout.h"
#include "systems/window_link.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "widgets/teardown.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/auxiliary_menu.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

const QString kScheindruck = QStringLiteral("SCHEINDRUCK");
const QString kFelderKey = QStringLiteral("Max. Druck Tipps je Schein");

// What each part shows: its title, the marked part button, the block-filter function and
// kind, which areas it shows and the views of the middle frame.
struct PartLayout {
    const char* code;
    const char16_t* title;
    int button;
    int function;
    int kind;
    bool blockArea;
    bool planInput;
    int panel;   // picSpRkZk_ index, 0 = none
    const char* view;
    const char* choice;
};

constexpr PartLayout kPartLayouts[] = {
    {"TP", u"Tipp-Plan und Tipp-Basis", 0, 99, 99, false, true, 0, "Prognose", ""},
    {"TZ", u"Tippzeichenfilter", 1, 1, 0, true, false, 0, "Filter", ""},
    {"GT", u"Grundtippfilter", 2, 2, 1, true, false, 0, "Filter", ""},
    {"SQ", u"Sequenzenfilter", 3, 3, 2, true, false, 0, "Filter", ""},
    {"DF", u"Differenzenfilter", 4, 4, 3, true, false, 0, "Filter", ""},
    {"WQ", u"Wahrscheinlichkeits- und Quoten-Filter", 5, 6, 4, false, false, 1, "Prognose", "Filter"},
    {"RK", u"Rangkürzung", 6, 7, 99, false, false, 2, "Struktur", ""},
    {"ZK", u"Zufallskürzung", 7, 8, 99, false, false, 3, "Struktur", ""},
    {"GW", u"Gewinnauswertung", 8, 99, 99, false, false, 0, "Trefferbilanz", ""},
};

const PartLayout* partLayout(const QString& sTeil)
{
    const QString t = sTeil == QLatin1String("YV") ? QStringLiteral("TP") : sTeil;
    for (const PartLayout& p : kPartLayouts)
        if (t == QLatin1String(p.code))
            return &p;
    return nullptr;
}

// Part codes by the index of their part button.
const char* const kParts[] = {"TP", "TZ", "GT", "SQ", "DF", "WQ", "RK", "ZK", "GW"};


// An empty, named place for a panel that another area of the program builds.
QWidget* container(const QString& name, const QString& what, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    auto* box = new QVBoxLayout(w);
    auto* note = new QLabel(what, w);
    note->setObjectName(name + QStringLiteral("_Platz"));
    note->setEnabled(false);
    box->addWidget(note);
    box->addStretch(1);
    return w;
}

QString colourSheet(unsigned from, unsigned to)
{
    return QStringLiteral("QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }")
        .arg(windowsColour(from).name(), windowsColour(to).name());
}

} // namespace

QColor windowsColour(unsigned bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

void ANZEIGE_Control_Platzieren(QWidget* oControl, int nLeft, int nTop, int nWidth, int nHeight)
{
    if (!oControl)
        return;
    const QRect r = tipwindow::designGeometry(oControl);
    const int x = nLeft >= 0 ? widgets::twipsToPixels(nLeft) : r.x();
    const int y = nTop >= 0 ? widgets::twipsToPixels(nTop) : r.y();
    const int w = nWidth >= 0 ? widgets::twipsToPixels(nWidth) : r.width();
    const int h = nHeight >= 0 ? widgets::twipsToPixels(nHeight) : r.height();
    oControl->setGeometry(x, y, w, h);
}

void ANZEIGE_Ansichtsbutton_Markieren(QPushButton* oButton, bool logAktiv)
{
    const unsigned from = logAktiv ? 0xFFFF80 : 0xFBFCFC, to = logAktiv ? 0xFFFF80 : 0xEBF0F0;
    oButton->setProperty("BackColorFrom", windowsColour(from));
    oButton->setProperty("BackColorTo", windowsColour(to));
    oButton->setProperty("BackColorDisabledFrom", windowsColour(from));
    oButton->setProperty("BackColorDisabledTo", windowsColour(to));
    oButton->setStyleSheet(colourSheet(from, to));
}

void ANZEIGE_Button_Aktiv_Markieren(QPushButton* oButton, bool logAktiv)
{
    oButton->setEnabled(oButton->menu() != nullptr || !logAktiv);
    const unsigned from = logAktiv ? 0xFFFF80 : 0xFBFCFC, to = logAktiv ? 0xFFFF80 : 0xEBF0F0;
    const unsigned disabled = logAktiv ? 0xFFFF80 : 0xEAF4F5;
    oButton->setProperty("BackColorFrom", windowsColour(from));
    oButton->setProperty("BackColorTo", windowsColour(to));
    oButton->setProperty("BackColorDisabledFrom", windowsColour(disabled));
    oButton->setProperty("BackColorDisabledTo", windowsColour(disabled));
    oButton->setStyleSheet(colourSheet(from, to));
}

QRect superGameLine(const GridLineMeasures& m, const QString& sWettartKZ)
{
    if (sWettartKZ != QLatin1String("DE15"))
        return {};
    const int t = widgets::kTwipsPerPixel;
    const int caption = m.captionVisible ? t * m.captionHeight : 0;
    const int header = m.headersVisible ? t * m.headerHeight : 0;
    const int bar = m.scrollBars == 1 || m.scrollBars == 3 ? t * m.scrollBarSize : 0;
    return QRect(m.left + t * m.gridLineWidth, m.top + caption + header + 13 * t * (m.rowHeight + 2 * m.gridLineWidth),
                 m.width - bar - t * 3 * m.gridLineWidth, 20);
}

void ANZEIGE_Superspiel_Trennlinie_Setzen(QWidget* oContainer, widgets::DataGrid* oGrid, QFrame* oLinie)
{
    GridLineMeasures m;
    const QPoint origin = oContainer ? oContainer->pos() : QPoint();
    m.left = widgets::pixelsToTwips(oGrid->x() + origin.x());
    m.top = widgets::pixelsToTwips(oGrid->y() + origin.y());
    m.width = widgets::pixelsToTwips(oGrid->width());
    m.headersVisible = !oGrid->horizontalHeader()->isHidden();
    m.headerHeight = oGrid->horizontalHeader()->height();
    m.rowHeight = oGrid->verticalHeader()->defaultSectionSize();
    m.gridLineWidth = oGrid->showGrid() ? 1 : 0;
    const bool vertical = oGrid->verticalScrollBar()->isVisible(), horizontal = oGrid->horizontalScrollBar()->isVisible();
    m.scrollBars = vertical && horizontal ? 3 : vertical ? 1 : horizontal ? 2 : 0;
    m.scrollBarSize = oGrid->verticalScrollBar()->sizeHint().width();
    const QRect r = superGameLine(m, g_WETTART_sWettartKZ);
    if (r.isNull()) {
        oLinie->hide();
        return;
    }
    oLinie->setFrameShape(QFrame::HLine);
    oLinie->setFrameShadow(QFrame::Sunken);
    ANZEIGE_Control_Platzieren(oLinie, r.x(), r.y(), r.width(), r.height());
    oLinie->show();
    oLinie->raise();
}

void ANZEIGE_Superspiel_Trennlinie_Setzen_Direkt(widgets::DataGrid* oGrid, QFrame* oLinie)
{
    ANZEIGE_Superspiel_Trennlinie_Setzen(nullptr, oGrid, oLinie);
}

// The window's size when it opens: larger than drawn where the screen has room (a panel and
// the title bar left over), at most half as large again.
static QSize openingSize(const QSize& design)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return design;
    const QRect free = screen->availableGeometry().adjusted(0, 0, -40, -100);
    return QSize(std::clamp(free.width(), design.width(), design.width() * 3 / 2),
                 std::clamp(free.height(), design.height(), design.height() * 3 / 2));
}

frm3TippErstellung::frm3TippErstellung(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm3TippErstellung"));
    buildLayout();
    // Load: the tip data start empty, the views read their options from the program settings.
    TIPP_Alle_Tippdaten_Initialisieren();
    readDisplayOptions();
    // Drawn for 15360 x 9030 twips; larger, the grids take the room.
    const QSize design(widgets::twipsToPixels(15360), widgets::twipsToPixels(9030));
    tipwindow::keepWidth(frameTippErstellen_); // the evaluation pair waits beyond its right edge
    new tipwindow::StretchPlacement(this, design, widgets::twipsToPixels(6330));
    new tipwindow::StretchPlacement(partPanels, QSize());
    new tipwindow::StretchPlacement(info_->picMittelGridAuswahl, QSize());
    setMinimumSize(design);
    resize(openingSize(design));
    ANZEIGE_Formgroesse_Merken(this);
    // The record may name another window (the simulation window's "SI"): only a part of this
    // window is taken up again.
    arrangeForPart(partLayout(g_MAIN_sFensterKZ) ? g_MAIN_sFensterKZ : QStringLiteral("TP"));
}

frm3TippErstellung::~frm3TippErstellung()
{
    // Deleting the panels moves the focus, and the plan grid evaluates its cell on leaving it:
    // nothing may reach this window's views any more.
    tipplan::setPlanViewsRefresh(nullptr);
    planGrid_->host = {};
    widgets::silenceChildren(this);
    for (QObject* o : findChildren<QObject*>())
        disconnect(o, nullptr, this, nullptr);
    delete filter_;
}

void frm3TippErstellung::buildLayout()
{
    frameSpielplan_ = namedFrame(QStringLiteral("frameSpielplan"), QStringLiteral("Spielplan"), this);
    fixtureGrid_ = new evaluation::TipFixtureGrid(frameSpielplan_);
    (new QVBoxLayout(frameSpielplan_))->addWidget(fixtureGrid_);
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::resultsChanged, this, [this](int g) { resultsChanged(g); });
    // A typed prize quote makes the winnings stale as a result does (no game of its own).
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::quotesChanged, this, [this] { resultsChanged(-1); });
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::gameClicked, this, &frm3TippErstellung::gameChosen);
    // The second click of a double-click arrives only as the double-click; it chooses the game
    // as well, so that every click on a team toggles the game once.
    connect(fixtureGrid_->gridSpielplan, &widgets::DataGrid::cellDoubleClicked, this, [this](int g, const QString& key) {
        if (key != QLatin1String("Spieltag") && key != QLatin1String("TorErg") && key != QLatin1String("TotoKZ"))
            gameChosen(g);
    });
    widgets::setTag(frameSpielplan_,
                    QStringLiteral("0,Spielpaarungen - Mannschaften anklicken für Filterauswahl - Ergebnisse können eingegeben werden"));

    info_ = new tipwindow::TipInfoPanel(this, logTastatureingabe_);
    info_->setFixtureSource([this] { return fixtureGrid_->cells(); });
    frameBrevalonSimulation_ = namedFrame(QStringLiteral("frameBrevalonSimulation"), QStringLiteral("Simulation Brevalonkürzungen"), this);
    frameBrevalonSimulation_->hide();
    simulationGrid_ = new reductions::SimulationGrid(frameBrevalonSimulation_);
    (new QVBoxLayout(frameBrevalonSimulation_))->addWidget(simulationGrid_);
    connect(simulationGrid_, &reductions::SimulationGrid::hideWanted, this, [this] { ZK_GridSimulation_Anzeigen(false); });

    // The part containers share the right-hand area; the part shown decides which is visible.
    partPanels = new QWidget(this);
    partPanels->setObjectName(QStringLiteral("picTeilbereiche"));
    frameTippplanFürEingabe_ = namedFrame(QStringLiteral("frameTippplanFürEingabe"), QStringLiteral("Tipp-Plan"), partPanels);
    planGrid_ = new tipplan::TipPlanInputGrid(*this, *this, frameTippplanFürEingabe_);
    auto* planBox = new QVBoxLayout(frameTippplanFürEingabe_);
    planBox->setSpacing(2);
    planBox->setContentsMargins(4, 2, 4, 2);
    planBox->addWidget(planGrid_, 1);
    auto* stake = new QHBoxLayout;
    txtEinsatzJeTipp_ = new QLineEdit(frameTippplanFürEingabe_);
    txtEinsatzJeTipp_->setObjectName(QStringLiteral("txtEinsatzJeTipp"));
    txtEinsatzJeTipp_->setMaxLength(6);
    connect(txtEinsatzJeTipp_, &QLineEdit::editingFinished, this, [this] {
        if (const auto v = core::parseInForce(txtEinsatzJeTipp_->text()))
            g_TIPP_dEinsatzJeTipp = *v;
        info_->hitBalance->setStake(g_TIPP_dEinsatzJeTipp);
        info_->hitBalance->TIPPREIHEN_GridTrefferbilanz_Anzeigen(true);
    });
    stake->addWidget(new QLabel(QStringLiteral("Einsatz je Tipp"), frameTippplanFürEingabe_));
    stake->addWidget(txtEinsatzJeTipp_);
    planBox->addLayout(stake);
    picBlockfilter_ = container(QStringLiteral("picBlockfilter"), QStringLiteral("Blockfilter-Eingaben"), partPanels);
    frameBlockfilter = namedFrame(QStringLiteral("frameBlockfilter"), QString(), picBlockfilter_);
    widgets::setTag(frameBlockfilter, QStringLiteral("1,Block-Auswahl (grün: aktueller Block, hellgelb=belegter Block, grau=nicht belegt)"));
    picBlockfilter_->layout()->addWidget(frameBlockfilter);
    picSpRkZk_.set(1, container(QStringLiteral("picSpRkZk_1"), QStringLiteral("Wahrscheinlichkeits- und Quoten-Filter"), partPanels));
    picSpRkZk_.set(2, container(QStringLiteral("picSpRkZk_2"), QStringLiteral("Rangkürzung"), partPanels));
    picSpRkZk_.set(3, container(QStringLiteral("picSpRkZk_3"), QStringLiteral("Zufallskürzung"), partPanels));
    winPanel_ = new tipwindow::WinEvaluationPanel(partPanels, logTastatureingabe_);
    winEvaluation_ = winPanel_->view;
    winEvaluation_->setFixtureSource([this] { return fixtureGrid_->cells(); });
    for (QWidget* w : {static_cast<QWidget*>(frameTippplanFürEingabe_), picBlockfilter_, picSpRkZk_(1), picSpRkZk_(2), picSpRkZk_(3),
                       static_cast<QWidget*>(winPanel_)})
        w->setGeometry(0, 0, widgets::twipsToPixels(6830), widgets::twipsToPixels(6300));

    // Part buttons; the print button's arrow opens the print menu.
    programFunctions = new filters::ProgramFunctionBar(this);
    picWechsel_ = programFunctions;
    for (int i = 0; i <= 10; ++i)
        cmdProgrammfunktion_.set(i, programFunctions->cmdProgrammfunktion(i));
    auto* printMenu = new widgets::PopupMenu(picWechsel_);
    printMenu->setObjectName(QStringLiteral("mnuProgrammfunktion_9"));
    const char16_t* const printItems[] = {u"Tippscheine drucken", u"Tippliste drucken", u"Tippliste als PDF erstellen"};
    for (int k = 1; k <= 3; ++k) {
        QAction* item = printMenu->addAction(QString::fromUtf16(printItems[k - 1]));
        item->setObjectName(QStringLiteral("mnuProgrammfunktion_9_%1").arg(k));
        widgets::connectMenuItem(item, this, [this, k] { cmdProgrammfunktion_MenuClick(k); });
    }
    programFunctions->setPrintMenu(printMenu);
    // Slip printing closes this window for its own: while that window is not part of the
    // program, its button and item stay disabled instead of closing the tip for nothing.
    const auto enableSlipPrinting = [this, printMenu] {
        const bool available = systems::windowAvailable(QStringLiteral("frm3ScheinDruck"));
        printMenu->actions().constFirst()->setEnabled(available);
        cmdProgrammfunktion_(9)->setEnabled(available);
    };
    enableSlipPrinting();
    connect(printMenu, &QMenu::aboutToShow, this, [this, enableSlipPrinting] {
        programFunctions->BLOCKFILTER_Programmfunktionen_Beschriften(9);
        enableSlipPrinting();
    });
    connect(programFunctions, &filters::ProgramFunctionBar::functionClicked, this, [this](int i) { cmdProgrammfunktion_Click(i); });

    buildBottomStrip();
    placeFrames();

    placeTipFileArea();
    placeEvaluationArea();
    placePlanArea();
    placeFilterArea();
    placeAuxiliaryArea();
    placeFrameSwitches();
    installHitColouring();
    placeFixtureArea();
    adoptPlacedControls();
    connectAreas();
}

// What one area shows that another area fills or follows.
void frm3TippErstellung::connectAreas()
{
    // The prognosis grid is the INFO frame's prognosis view.
    info_->setPrognosisView(plan_->gridPrognose, plan_->framePrognoseAuswahl);
    connect(info_, &tipwindow::TipInfoPanel::prognosisStale, this, [this] { plan_->PROGNOSE_Prognose_Anzeigen(); });
    connect(info_, &tipwindow::TipInfoPanel::prognosisViewChosen, this, [this] {
        // The grid shows again the prognosis option the tip was made with.
        if (plan_->optPrognoseArt(g_PROGNOSE_iOptionNr))
            plan_->optPrognoseArt_Click(g_PROGNOSE_iOptionNr);
        PROGNOSE_Prognosehinweis_Anzeigen(20);
    });
    connect(info_, &tipwindow::TipInfoPanel::filterBlocksShown, this, [this] { filter_->blockPanel()->BLOCKFILTER_Filterblockübersicht_Anzeigen(); });
    connect(info_, &tipwindow::TipInfoPanel::filterChoiceShown, this, [this] {
        if (g_BLOCKFILTER_iFilterArtNr >= 0 && g_BLOCKFILTER_iFilterArtNr <= 3)
            filter_->countsPanel()->BLOCKFILTER_Filtererfolge_Anzeigen(g_BLOCKFILTER_iAktBlockNr[g_BLOCKFILTER_iFilterArtNr],
                                                          g_BLOCKFILTER_iProgrammfunktion);
        else if (g_BLOCKFILTER_iProgrammfunktion == 5 || g_BLOCKFILTER_iProgrammfunktion == 6)
            filter_->countsPanel()->ANZEIGE_FilterErfolg_Anzeigen();
    });
    connect(info_, &tipwindow::TipInfoPanel::winEvaluationWanted, this, [this] {
        cmdProgrammfunktion_Click(8);
        // Rows still to be created: the question was asked; the part is shown all the same.
        if (g_MAIN_sFensterKZ != QLatin1String("GW"))
            arrangeForPart(QStringLiteral("GW"));
    });
    connect(info_, &tipwindow::TipInfoPanel::narrowWanted, this, [this] { Breite_Ansichten_Zurücksetzen(); });
    connect(info_, &tipwindow::TipInfoPanel::widthChanging, this, [this] {
        if (spielplanBreit())
            SPIELPLAN_GridSpielplan_Größe_Anpassen(false);
    });
    connect(info_, &tipwindow::TipInfoPanel::widthChanged, this, &frm3TippErstellung::infoWidthChanged);
    connect(info_, &tipwindow::TipInfoPanel::refreshWanted, this, [this] { ANZEIGE_Tippfenster_Ansichten_Aktualisieren(); });
    connect(info_, &tipwindow::TipInfoPanel::oddsCorrectionChanged, this,
            [this] { winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true); });
    connect(info_, &tipwindow::TipInfoPanel::rowsPerSlipChanged, this, [this](int, bool typed) { infoRowsPerSlipChanged(typed); });
    // The rows listed follow the win evaluation's choice of rows from a number of hits on.
    const auto threshold = [this] {
        info_->setRowThreshold(winEvaluation_->optGWTippreihenAnzeige[3]->isChecked(), winEvaluation_->txtGWAnzAbTrf->value());
    };
    connect(winEvaluation_->optGWTippreihenAnzeige[3], &QRadioButton::toggled, this, threshold);
    connect(winEvaluation_->txtGWAnzAbTrf, &QSpinBox::valueChanged, this, threshold);
    threshold();
    connect(info_->tipRows, &evaluation::TipRowsView::hitCaptionChanged, fixtureGrid_->lblDIV16, &QLabel::setText);
    connect(filter_->blockPanel(), &filters::BlockFilterPanel::selectionShown, this,
            [this](int, int iBlockNr) { plan_->planFilterSelectionShown(iBlockNr); });
}

// Controls that the areas put into the window's frames get the places of the frame: the
// counts panel (one of our own when no area brought one), its success frame among the
// choice frames, and the evaluation pair of the create frame.
// Rows of boxes in a frame of the bottom strip (1440 twips high): a smaller font and no gaps,
// or the boxes are crushed.
static void compactRows(QWidget* frame)
{
    QFont small = frame->font();
    small.setPointSizeF(7);
    frame->setFont(small);
    QList<QLayout*> layouts = frame->findChildren<QLayout*>();
    if (frame->layout())
        layouts.append(frame->layout());
    for (QLayout* l : layouts) {
        l->setSpacing(0);
        l->setContentsMargins(2, 0, 2, 0);
    }
}

// The panels an area put into a part container keep their heights; when they need more room
// than the container has, they scroll instead of being crushed.
static void scrollContents(QWidget* container)
{
    auto* old = qobject_cast<QBoxLayout*>(container->layout());
    if (!old)
        return;
    auto* inner = new QWidget;
    inner->setObjectName(container->objectName() + QStringLiteral("_Inhalt"));
    // Only the height scrolls: the width follows the container as before.
    inner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* box = new QVBoxLayout(inner);
    box->setSizeConstraint(QLayout::SetNoConstraint);
    box->setContentsMargins(old->contentsMargins());
    box->setSpacing(old->spacing());
    while (old->count() > 0) {
        const int stretch = old->stretch(0);
        QLayoutItem* item = old->takeAt(0);
        if (QWidget* w = item->widget()) {
            box->addWidget(w, stretch);
            delete item;
        } else if (QLayout* l = item->layout()) {
            l->setParent(nullptr);
            box->addLayout(l, stretch);
        } else if (item->spacerItem()) {
            box->addStretch(stretch);
            delete item;
        }
    }
    auto* area = new QScrollArea(container);
    area->setObjectName(container->objectName() + QStringLiteral("_Rollbereich"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(inner);
    old->setContentsMargins(0, 0, 0, 0);
    old->addWidget(area);
}

void frm3TippErstellung::adoptPlacedControls()
{
    filters::TipCountsPanel* panel = filter_->countsPanel();
    frameFilterErfolge = panel;
    // The counts have their own place in the bottom strip, whichever area built them: in the
    // block-filter area they took the room of the criterion rows.
    if (panel->parentWidget() != this) {
        panel->setParent(this);
        panel->show();
    }
    ANZEIGE_Control_Platzieren(panel, 9610, 6360, 3760, 1440);
    info_->setFilterView(filter_->blockPanel()->gridFilterblöcke, panel->frameFilterErfolgINFO);
    compactRows(panel);
    compactRows(panel->frameFilterErfolgINFO);
    for (QWidget* c : {picBlockfilter_, picSpRkZk_(1), picSpRkZk_(2), picSpRkZk_(3)})
        scrollContents(c);
}

void frm3TippErstellung::buildBottomStrip()
{
    tipFile_ = new tipwindow::TipFilePanel(this);
    connect(tipFile_->cmdTippDateiName, &QPushButton::clicked, this, [this] { BASISFILTER_Stapellauf_Durchführen(); });

    frameBasissystemMini = namedFrame(QStringLiteral("frameBasissystemMini"), QStringLiteral("Basis"), this);
    new QVBoxLayout(frameBasissystemMini);

    // The create frame: its controls sit at fixed places; the evaluation pair waits outside
    // the frame's visible width until the win evaluation swaps them in.
    tipCreate_ = new filters::TipCreatePanel(this);
    frameTippErstellen_ = tipCreate_;
    createPage = new QWidget(tipCreate_);
    createPage->setObjectName(QStringLiteral("picTippErstellen"));
    tipCreate_->layout()->addWidget(createPage);
    tipCreate_->layout()->setContentsMargins(2, 2, 2, 2);
    lblHinweis_ = tipCreate_->lblHinweis;
    progBar_ = tipCreate_->progBar;
    cmdTippErstellen_ = tipCreate_->cmdTippErstellen;
    cmdTippBearbeiten_ = tipCreate_->cmdTippBearbeiten;
    cmdBitteWarten_ = tipCreate_->cmdBitteWarten;
    cmdAbbrechen_ = tipCreate_->cmdAbbrechen;
    for (QWidget* w : {static_cast<QWidget*>(lblHinweis_), static_cast<QWidget*>(cmdTippErstellen_), static_cast<QWidget*>(cmdTippBearbeiten_),
                       static_cast<QWidget*>(cmdBitteWarten_), static_cast<QWidget*>(cmdAbbrechen_), static_cast<QWidget*>(progBar_)}) {
        const bool hidden = w->isHidden();
        w->setParent(createPage);
        w->setVisible(!hidden);
    }
    ANZEIGE_Control_Platzieren(lblHinweis_, 15, 0, 1760, 450);
    for (QWidget* w : {static_cast<QWidget*>(cmdTippErstellen_), static_cast<QWidget*>(cmdTippBearbeiten_),
                       static_cast<QWidget*>(cmdBitteWarten_), static_cast<QWidget*>(cmdAbbrechen_)})
        ANZEIGE_Control_Platzieren(w, 90, 480, 1680, 480);
    ANZEIGE_Control_Platzieren(progBar_, 90, 990, 1680, 120);
    QFont small = createPage->font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    createPage->setFont(small);
    for (QWidget* w : createPage->findChildren<QWidget*>())
        w->setFont(small);
    widgets::setTag(cmdTippErstellen_, QStringLiteral("0,Tippreihen erstellen: Tipp-Plan, Basis und alle Filter anwenden"));
    connect(tipCreate_, &filters::TipCreatePanel::createClicked, this, [this] { cmdTippErstellen_Click(); });
    connect(tipCreate_, &filters::TipCreatePanel::editClicked, this, [this] { cmdTippBearbeiten_Click(); });
    // The create button's menu: a run from the part shown or from the start, without the
    // question of the plain click; the hint switch is the auxiliary menu's.
    auto runFrom = [this](const QString& sTeilKZ) {
        planGrid_->commitEdit();
        FILTERUNG_FUNC_logTippZurücksetzenAb(context_, sTeilKZ);
        TIPP_Gesamt_Filterung_Durchführen(context_);
    };
    connect(tipCreate_, &filters::TipCreatePanel::filterFromPartChosen, this, [runFrom] { runFrom(g_MAIN_sFensterKZ); });
    connect(tipCreate_, &filters::TipCreatePanel::completeRunChosen, this, [runFrom] { runFrom(QStringLiteral("TP")); });
    connect(tipCreate_, &filters::TipCreatePanel::hintSwitchChosen, this, [this] {
        auxiliary_->menu()->choose(3);
    });
    connect(tipCreate_, &filters::TipCreatePanel::stateSet, this, [this](bool released) { tipStateSet(released); });
    tipCreate_->installEventFilter(this);
    cmdTippBearbeiten_->installEventFilter(this);
}

// The fixed places of the frames, in twips.
void frm3TippErstellung::placeFrames()
{
    ANZEIGE_Control_Platzieren(frameSpielplan_, 60, 0, 4390, 6300);
    ANZEIGE_Control_Platzieren(info_, 4510, 0, 3915, 6300);
    ANZEIGE_Control_Platzieren(frameBrevalonSimulation_, 60, 0, 8350, 6360);
    ANZEIGE_Control_Platzieren(partPanels, 8470, 0, 6830, 6300);
    ANZEIGE_Control_Platzieren(tipFile_, 60, 6360, 4390, 1440);
    ANZEIGE_Control_Platzieren(info_->picMittelGridAuswahl, 4510, 6360, 3915, 1440);
    ANZEIGE_Control_Platzieren(frameBasissystemMini, 8470, 6360, 1080, 1440);
    ANZEIGE_Control_Platzieren(frameTippErstellen_, 13430, 6360, 1870, 1440);
    ANZEIGE_Control_Platzieren(picWechsel_, 0, 7875, 15360, 1155);
}

void frm3TippErstellung::readDisplayOptions()
{
    info_->readOptions();

    // The user's settings that filter runs, plan entry and tip loading read from memory.
    const QString allgemein = QStringLiteral("ALLGEMEIN");
    int seconds = INI_FUNC_iGetInteger(allgemein, QStringLiteral("Filtererfolg-Anzeige Sekunden"), 5, g_MAIN_sProgrammIni);
    g_FILTERUNG_logErfolgMeldung = seconds > 0;
    if (seconds == 99)
        seconds = 0; // shown until the user closes them
    g_FILTERUNG_iErfolgSekunden = seconds;
    g_TIPP_logDreiwegsprung =
        core::Val(INI_FUNC_sGetString(allgemein, QStringLiteral("Dreiwegsprung"), QStringLiteral("1"), g_MAIN_sProgrammIni)) == 1;
    g_TIPP_logBearbeitungSofortFreigeben =
        INI_FUNC_logGetBoolean(allgemein, QStringLiteral("Bearbeitung sofort freigeben"), false, g_MAIN_sProgrammIni);
    auxiliary_->menu()->setLoadCaptions();
    showAutomaticTooltip();
    connect(chkTrefferAutomatik_, &QCheckBox::toggled, this, [this] { showAutomaticTooltip(); });
    winEvaluation_->txtGWAnzAbTrf->setMaximum(g_WETTART_iAnzSpiele);
    // A stake other than the bet type's only where the bet type allows a higher row price.
    txtEinsatzJeTipp_->setEnabled(g_WETTART_vHoehererPreis.isValid() && g_WETTART_vHoehererPreis.toBool());
    txtEinsatzJeTipp_->setMaxLength(6);
}

void frm3TippErstellung::showAutomaticTooltip()
{
    chkTrefferAutomatik_->setToolTip(chkTrefferAutomatik_->isChecked() ? QStringLiteral("Automatik ist an")
                                                                     : QStringLiteral("Automatik ist aus"));
    cmdTrefferAuswerten_->setEnabled(!chkTrefferAutomatik_->isChecked());
}

// The rows per slip: the tip's own setting, else the user's (12 when none is stored).
static QString rowsPerSlipSetting()
{
    QString s;
    if (!g_TIPP_sAktTippMitPfad.isEmpty())
        s = INI_FUNC_sGetString(kScheindruck, kFelderKey, QString(), INI_FUNC_sIniDatei(g_TIPP_sAktTippMitPfad));
    if (s.isEmpty())
        s = INI_FUNC_sGetString(kScheindruck, kFelderKey, QStringLiteral("12"), g_WETTART_sUserIni);
    return s;
}

void frm3TippErstellung::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ANZEIGE_Form_Positionieren(this);
    Form_Activate();
}

void frm3TippErstellung::Form_Activate()
{
    if (activating_)
        return;
    activating_ = true;
    g_MAIN_sFormName = objectName();
    g_MAIN_sFensterTitel = QStringLiteral("Tipp-Erstellung");
    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    g_MAIN_logTippFensterOeffnen = false;
    if (g_TIPP_sAktTippMitPfad == sAngezeigterTipp && !sAngezeigterTipp.isEmpty()) {
        activating_ = false;
        return;
    }
    ANZEIGE_BitteWarten_Anzeigen(QString());
    g_TIPP_logTippGesperrt = false;
    clearRowGrids();
    if (g_TIPP_sTippOderSystem == QLatin1String("System")) {
        g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
        g_TIPP_sAktTippMitPfad.clear();
    }
    if (g_TIPP_sAktTippMitPfad.isEmpty()) {
        YV_Datenfehler_Formular(this, QStringLiteral("g_TIPP_sAktTippMitPfad"), QString(), 1);
        activating_ = false;
        logOhneSpeicherAbfrage = true;
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    g_TIPP_sAktTippMitPfad = g_TIPP_sAktTippMitPfad.toUpper();
    sAngezeigterTipp = g_TIPP_sAktTippMitPfad;
    g_TIPP_sAktTippOhnePfad = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad));
    FILTERUNG_Filterstatus_Löschen();
    g_TIPP_logTippGeändert = false;
    const bool stored = platform::fileExists(g_TIPP_sAktTippMitPfad);
    g_TIPP_logBearbeitungGesperrt = stored;
    if (stored) {
        if (!TIPPDATEI_Tipp_Einlesen(*this, tipfiles::frameLockOf(*this), g_TIPP_sAktTippMitPfad, g_WETTART_iAnzSpiele)) {
            // The reader told what is wrong; the window keeps nothing of a damaged tip.
            TIPP_Alle_Tippdaten_Initialisieren();
        }
        PROGNOSE_FUNC_logBewertungen_Errechnen();
        // Rows carried over after a later plan change start from this tip's plan.
        TIPPPLAN_Tippplan_Merken();
        Tippfenster_Aktualisieren();
        // A stored tip opens locked for editing (unless the setting releases it at once).
        tipCreate_->TIPP_Fensterstatus_Setzen(true, g_TIPP_logErzeugenNotwendig);
        tipCreate_->TIPP_Fensterstatus_Setzen(false, false);
        showEditingHints();
    } else {
        g_TIPP_logBearbeitungGesperrt = false;
        TIPP_Alle_Tippdaten_Initialisieren();
        // The presets of a new tip that the user settings give: stake and basis system.
        if (g_TIPP_dEinsatzJeTipp == 0)
            g_TIPP_dEinsatzJeTipp = g_WETTART_dEinsatzJeTipp;
        g_TIPP_iBasisSystemart = INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugtes Basissystem"), 1,
                                                      g_WETTART_sUserIni);
        if (g_TIPP_iBasisSystemart < 1 || g_TIPP_iBasisSystemart > 4)
            g_TIPP_iBasisSystemart = 1;
        Tippfenster_Aktualisieren();
        tipCreate_->TIPP_Fensterstatus_Setzen(true, true);
        g_TIPP_logTippGeändert = true;
    }
    // The part shown gets the inputs of this tip: the current block of a block filter, the
    // W/Q, rank and random inputs of the other parts.
    BLOCKFILTER_Aktuellen_Block_Prüfen(0, 3);
    filter_->filterAreaShown(g_MAIN_sFensterKZ);
    if (const PartLayout* part = partLayout(g_MAIN_sFensterKZ); part && !part->blockArea)
        programFunctions->BLOCKFILTER_Programmfunktionen_Beschriften(part->button);
    checkTipNameWeek();
    activating_ = false;
}

void frm3TippErstellung::Tippfenster_Aktualisieren()
{
    txtEinsatzJeTipp_->setText(core::Format(g_TIPP_dEinsatzJeTipp, u"#,##0.00"));
    winEvaluation_->setStake(g_TIPP_dEinsatzJeTipp);
    g_SPIELPLAN_sArchivdatei = SPIELPLAN_FUNC_sArchivdatei();
    // Results entered in the archive since the tip was stored come in by themselves.
    if (g_TIPP_logBearbeitungGesperrt && g_SPIELPLAN_logArchivToTippAutomatik)
        auxiliary_->fixtureListButton()->exchange(1, false);
    fixtureGrid_->SPIELPLAN_GridSpielplan_Anzeigen();
    // What the tip holds: results typed later are found against it at the save question.
    g_SPIELPLAN_sGridInhalt = fixtureGrid_->SPIELPLAN_FUNC_sGridSpielplanInhalt();
    const QString felder = rowsPerSlipSetting();
    info_->showTip(felder);
    winEvaluation_->TIPPREIHEN_Tippfelder_Je_Schein_Einlesen(felder);
    placeSuperMatchLines();
    planGrid_->TIPPPLAN_GridTippplanFürEingabe_Einrichten();
    planGrid_->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    // The random-reduction panel shows what the tip holds (or what a new tip was preset to),
    // so that no reduction runs that the panel does not show.
    if (filter_ && filter_->randomPanel())
        filter_->randomPanel()->ZK_Eingabewerte_Anzeigen();
    tipFile_->showTipName(34);
    ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
    // The counts per stage of the tip read (or of the empty new tip), not of the one before.
    BLOCKFILTER_Tippanzahlen_Anzeigen(context_, 0);
    TIPPDATEI_Tipphistory_Aktualisieren(true);
    tipFileAreaRefreshed();
    plan_->planAreaShown(g_MAIN_sFensterKZ.left(2).toUpper());
}

void frm3TippErstellung::ANZEIGE_Tippfenster_Ansichten_Aktualisieren()
{
    STRUKTUR_Ermitteln();
    plan_->PROGNOSE_Prognose_Anzeigen();
    info_->refreshViews();
    winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(false);
    // The game grids may have made their rows anew: Austrian game numbers again.
    SPIELPLAN_Tippgrids_Spielnummern_Setzen();
    QApplication::processEvents();
}

void frm3TippErstellung::resultsChanged(int iSpiel)
{
    fixtureGrid_->SPIELPLAN_GridSpielplan_Übernehmen();
    clearRowGrids();
    // All results deleted (game 0): the W/Q check goes back to the prognosis chosen in the window.
    if (iSpiel == 0) {
        g_WQ_iPrognoseArt = 0;
        for (const auto& [i, o] : plan_->optPrognoseArt)
            if (o && o->isChecked()) {
                g_WQ_iPrognoseArt = i;
                break;
            }
        g_WQ_iPrognoseTab = g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1;
    }
    resultForecastAndChecks();
    // In the win evaluation without its automatic the cleared views wait for "Treffer ermitteln".
    if (g_MAIN_sFensterKZ != QLatin1String("GW")) {
        ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
    } else if (chkTrefferAutomatik_->isChecked()) {
        ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
        winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(false);
    }
}

// The odds forecast of the result row with the W/Q check, then the bound check of the block
// shown: both mark bounds that the results already break.
void frm3TippErstellung::resultForecastAndChecks()
{
    filter_->wqForecast()->WQ_Quotenvorhersage_Und_Filterkontrolle_Anzeigen(g_WQ_iPrognoseArt, g_WQ_iPrognoseTab);
    filter_->probabilityPanel()->WQ_FILTERKONTROLLE_Durchführen(15, 16);
    const PartLayout* part = partLayout(g_MAIN_sFensterKZ);
    if (part && part->blockArea)
        filter_->blockPanel()->FILTERKONTROLLE_Durchführen(0);
}

// ---- the part switch ----

void frm3TippErstellung::cmdProgrammfunktion_Click(int iIndex)
{
    planGrid_->commitEdit(); // a value still being typed is kept
    if (g_BLOCKFILTER_iFilterArtNr == 99)
        g_BLOCKFILTER_iFilterArtNr = 0;
    if (iIndex == 0) {
        arrangeForPart(QStringLiteral("TP"));
    } else if (iIndex >= 1 && iIndex <= 4) {
        if (g_BLOCKFILTER_iProgrammfunktion == iIndex)
            return;
        const int k = iIndex - 1;
        arrangeForPart(QString::fromLatin1(kParts[iIndex]));
        BLOCKFILTER_Aktuellen_Block_Prüfen(k, k);
        BLOCKFILTER_Filterblock_Anzeigen(context_, g_BLOCKFILTER_iAktBlockNr[k]);
        fixtureGrid_->SPIELPLAN_GridSpielplan_Spielauswahl_Färben(0);
    } else if (iIndex >= 5 && iIndex <= 7) {
        arrangeForPart(QString::fromLatin1(kParts[iIndex]));
    } else if (iIndex == 8) {
        if (!tipCreate_->rowsMustBeCreated()) {
            arrangeForPart(QStringLiteral("GW"));
            return;
        }
        QStringList z{QString(), QStringLiteral("Die Tippreihen sind noch nicht vollständig erzeugt."),
                            QStringLiteral("Die Gewinnauswertung kann deshalb nicht durchgeführt"),
                            QStringLiteral("werden. Sollen die Tippreihen jetzt erzeugt werden?")};
        const QString title = QStringLiteral("Tipp ") + g_TIPP_sAktTippOhnePfad + QStringLiteral(" unvollständig");
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 3), vbYesNo, title) == vbYes)
            TIPP_Gesamt_Filterung_Durchführen(context_);
    } else if (iIndex == 9) {
        programFunctions->BLOCKFILTER_Programmfunktionen_Beschriften(9);
        cmdProgrammfunktion_MenuClick(1);
    } else if (iIndex == 10) {
        if (askLeaveTip(QStringLiteral("Soll das Programm vorerst noch nicht verlassen werden,"))) {
            logOhneSpeicherAbfrage = true;
            close();
        }
    }
}

void frm3TippErstellung::cmdProgrammfunktion_MenuClick(int iItem)
{
    if (iItem == 1) {
        if (!systems::windowAvailable(QStringLiteral("frm3ScheinDruck")))
            return;
        if (!g_WETTART_logTippscheindruck) {
            yvMsgBoxText(QStringLiteral("Für diese Wettart ist lt. Wettart-Stammdaten kein Tippscheindruck möglich"), vbOKOnly,
                         QStringLiteral("Nicht möglich"));
            return;
        }
        if (!askLeaveTip(QStringLiteral("Soll zum Tippscheindruck noch nicht gewechselt werden,")))
            return;
        g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
        logOhneSpeicherAbfrage = true;
        close();
        systems::openWindow(QStringLiteral("frm3ScheinDruck"));
    } else if (iItem == 2) {
        DRUCKEN_Tippliste_Drucken(this);
    } else if (iItem == 3) {
        DRUCKEN_Tippliste_Als_PDF_Speichern(this);
    }
}

void frm3TippErstellung::arrangeForPart(const QString& sTeil)
{
    if (sTeil.size() != 2)
        return;
    // Games left open in a plan become banks; a plan with no game entered stays empty.
    if (sTeil != QLatin1String("TP") && !filters::planIsEmpty())
        TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen();
    g_ANZEIGE_sAktTeil = sTeil;

    const bool gw = sTeil == QLatin1String("GW");
    ANZEIGE_Control_Platzieren(lblHinweis_, gw ? 2060 : 15, -1, -1, -1);
    for (QWidget* w : {static_cast<QWidget*>(cmdTippErstellen_), static_cast<QWidget*>(cmdTippBearbeiten_),
                       static_cast<QWidget*>(cmdBitteWarten_), static_cast<QWidget*>(cmdAbbrechen_)})
        ANZEIGE_Control_Platzieren(w, gw ? 2060 : 90, -1, -1, -1);
    ANZEIGE_Control_Platzieren(cmdTrefferAuswerten_, gw ? 90 : 2060, -1, -1, -1);
    ANZEIGE_Control_Platzieren(chkTrefferAutomatik_, gw ? 90 : 2060, -1, -1, -1);
    frameTippErstellen_->setTitle(gw ? QStringLiteral("Auswertung") : QStringLiteral("Tipp-Erstellung"));

    g_FILTERKONTROLLE_nFarbeGelb =
        g_TIPP_logFilterungLäuft || g_TIPP_logSperreAngezeigt || g_TIPP_logTippGesperrt ? 0x80FFFFu : 0xFFFFu;
    g_MAIN_sFensterKZ = sTeil;

    const PartLayout* part = partLayout(sTeil);
    if (part) {
        // The random reduction keeps the simulation area as it is.
        if (sTeil != QLatin1String("ZK"))
            ANZEIGE_Simulationsbereich_Anzeigen();
        for (int i = 1; i <= 3; ++i)
            picSpRkZk_(i)->setVisible(part->panel == i);
        winPanel_->setVisible(gw);
        g_MAIN_sFensterTitel = QString::fromUtf16(part->title);
        g_BLOCKFILTER_iProgrammfunktion = part->function;
        g_BLOCKFILTER_iFilterArtNr = part->kind;
        programFunctions->BLOCKFILTER_Programmfunktionen_Beschriften(part->button);
        ANZEIGE_Blockfilterbereich_Anzeigen(part->blockArea, part->planInput);
        setFrameTitles(sTeil);
        info_->showPart(sTeil);
        if (gw) {
            QApplication::processEvents();
            winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(false);
        }
        if (sTeil == QLatin1String("TP"))
            planGrid_->TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
        if (!part->blockArea)
            fixtureGrid_->SPIELPLAN_GridSpielplan_Spielauswahl_Färben(0);
    } else {
        yvMsgBoxText(QStringLiteral("ANZEIGE_Form_Anpassen - ") + sTeil);
    }
    filter_->filterAreaShown(sTeil);
    evaluationAreaShown(sTeil);
    plan_->planAreaShown(sTeil);
    emit partArranged(sTeil);
    info_->showPlayedCount();

    ANZEIGE_Fenstertitel_Setzen(this, g_MAIN_sFensterTitel);
    info_->ANZEIGE_GridImMittelframe_Anzeigen(part ? QString::fromLatin1(part->view) : QString(),
                                              part ? QString::fromLatin1(part->choice) : QString(), false);
    QApplication::processEvents();
}

void frm3TippErstellung::ANZEIGE_Simulationsbereich_Anzeigen()
{
    if (frameBrevalonSimulation_->isHidden())
        return;
    ZK_GridSimulation_Anzeigen(false);
}

void frm3TippErstellung::ZK_GridSimulation_Anzeigen(bool logAnzeigen)
{
    simulationGrid_->gridBrevalonSimulation->clearRows();
    if (logAnzeigen) {
        frameSpielplan_->hide();
        info_->hide();
        simulationGrid_->fillFromStoredRows();
        frameBrevalonSimulation_->show();
        frameBrevalonSimulation_->raise();
        return;
    }
    frameBrevalonSimulation_->hide();
    frameSpielplan_->show();
    info_->show();
}

void frm3TippErstellung::frameFilterart_Simulation(int iFrame)
{
    if (iFrame != 9 && iFrame != 5)
        return;
    if (yvMsgBoxText(QStringLiteral("Simulation"), vbYesNo) != vbYes)
        return;
    if (iFrame == 5)
        filter_->sequenceSimulationSeries();
    else
        ZK_GridSimulation_Anzeigen(true);
}

// The titles of the criterion frames that the block model shows for the part.
void frm3TippErstellung::setFrameTitles(const QString& sTeil)
{
    if (sTeil == QLatin1String("TZ") || sTeil == QLatin1String("GT")) {
        const QString stem = sTeil == QLatin1String("TZ") ? QStringLiteral("Tippzeichen-") : QStringLiteral("Grundtipp-");
        g_BLOCKFILTER_sRahmenTitel[1] = stem + QStringLiteral("Anzahl");
        g_BLOCKFILTER_sRahmenTitel[2] = stem + QStringLiteral("Folgen");
        g_BLOCKFILTER_sRahmenTitel[3] = stem + QStringLiteral("Wechsel");
        g_BLOCKFILTER_sRahmenTitel[4] = QStringLiteral("Kracher und Bomben");
    } else if (sTeil == QLatin1String("SQ") || sTeil == QLatin1String("DF")) {
        g_BLOCKFILTER_sRahmenTitel[5] = QStringLiteral("Sequenzen");
        g_BLOCKFILTER_sRahmenTitel[6] = QStringLiteral("Differenzen");
    }
}

void frm3TippErstellung::ANZEIGE_Blockfilterbereich_Anzeigen(bool logBlockfilter, bool logTippplanEingabe)
{
    picBlockfilter_->setVisible(logBlockfilter);
    frameBlockfilter->setVisible(logBlockfilter);
    info_->viewFilterblöcke->setVisible(logBlockfilter && info_->shownView() == QLatin1String("filter"));
    frameTippplanFürEingabe_->setVisible(logTippplanEingabe);
}

QString frm3TippErstellung::partShown() const
{
    return g_MAIN_sFensterKZ;
}

// ---- the create frame ----

void frm3TippErstellung::cmdTippErstellen_Click()
{
    planGrid_->commitEdit();
    if (filters::refuseEmptyPlan())
        return;
    TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen();
    if (!tipCreate_->rowsMustBeCreated()) {
        const QString title = QStringLiteral("Tipp-Erstellung durchführen");
        if (g_MAIN_sFensterKZ == QLatin1String("TP")) {
            QStringList z{QString(), QStringLiteral("Die Tippreihen sind bereits vollständig erstellt worden. Dennoch kann"),
                                QStringLiteral("die Tipp-Erstellungsprozedur erneut komplett durchgeführt werden.\r\n"),
                                QStringLiteral("Soll die Tipp-Erstellung durchgeführt werden?")};
            if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 3), vbYesNo, title) != vbYes)
                return;
            FILTERUNG_FUNC_logTippZurücksetzenAb(context_, QStringLiteral("TP"));
        } else {
            QStringList z{QString(), QStringLiteral("Die Tippreihen sind bereits vollständig erstellt worden. Dennoch kann"),
                                QStringLiteral("die Tipp-Erstellungsprozedur erneut durchgeführt werden. Sie können "),
                                QStringLiteral("dabei wählen, ab welchem Zustand die Tipp-Erstellung gestartet werden"),
                                QStringLiteral("soll, bei [JA] von Anfang an, bei [NEIN] ab ") + g_MAIN_sFensterTitel + QStringLiteral("\r\n"),
                                QStringLiteral("Soll die Tipp-Erstellung komplett durchgeführt werden?")};
            const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 5), vbYesNoCancel, title);
            if (answer == vbCancel)
                return;
            FILTERUNG_FUNC_logTippZurücksetzenAb(context_, answer == vbYes ? QStringLiteral("TP") : g_MAIN_sFensterKZ);
        }
    }
    TIPP_Gesamt_Filterung_Durchführen(context_);
}

void frm3TippErstellung::frameTippErstellen_DblClick()
{
    if (g_TIPP_logTippGesperrt || g_TIPP_logFilterungLäuft)
        return;
    FILTERUNG_FUNC_logTippZurücksetzenAb(context_, QStringLiteral("TP"));
    cmdTippErstellen_Click();
}

void frm3TippErstellung::cmdTippBearbeiten_Click()
{
    QString sTeil = QStringLiteral("TZ");
    for (int j = 0; j <= 7; ++j)
        if (g_FILTERUNG_sTeilName[j] == g_MAIN_sFensterTitel)
            sTeil = g_FILTERUNG_sTeilKZ[j];
    if (TIPP_Hinweis_Tippänderung_Anzeigen(sTeil))
        tipCreate_->TIPP_Fensterstatus_Setzen(true, false);
}

// A click on a game in a block-filter part chooses it for the current block or takes it out;
// the tip is reset from that filter on.
void frm3TippErstellung::gameChosen(int g)
{
    static const QStringList blockParts = {QStringLiteral("TZ"), QStringLiteral("GT"), QStringLiteral("SQ"), QStringLiteral("DF")};
    const int kind = g_BLOCKFILTER_iFilterArtNr;
    if (!blockParts.contains(g_MAIN_sFensterKZ) || !cmdTippBearbeiten_->isHidden() || kind < 0 || kind > 3 || g < 1 || g > 15)
        return;
    const int block = g_BLOCKFILTER_iAktBlockNr[kind];
    if (block < 1 || block > 20 || !DF_FUNC_logVergleichsdatei_Vorhanden(block))
        return;
    FILTERUNG_FUNC_logTippZurücksetzenAb(context_, g_BLOCKFILTER_sFilterArtKZ[kind]);
    int& chosen = g_BLOCKFILTER_iSpielauswahl[kind][block][g];
    chosen = chosen == 0 ? 1 : 0;
    BLOCKFILTER_Spielauswahl_Aktualisieren(context_);
    fixtureGrid_->SPIELPLAN_GridSpielplan_Spielauswahl_Färben(block);
}

// The panels take changes only while the tip is open for editing; results and the win
// evaluation stay usable on a locked tip.
void frm3TippErstellung::tipStateSet(bool released)
{
    for (QWidget* w : {static_cast<QWidget*>(frameTippplanFürEingabe_), picBlockfilter_, picSpRkZk_(1), picSpRkZk_(2), picSpRkZk_(3),
                       static_cast<QWidget*>(frameBasissystemMini)})
        w->setEnabled(released);
    // A stored tip released for editing offers the prognosis transfer.
    if (released)
        plan_->planAreaShown(g_MAIN_sFensterKZ.left(2).toUpper());
}

bool frm3TippErstellung::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tipCreate_ && event->type() == QEvent::MouseButtonDblClick) {
        frameTippErstellen_DblClick();
        return true;
    }
    if (watched == cmdTippBearbeiten_) {
        if (event->type() == QEvent::Enter && !g_TIPP_logTippGesperrt)
            cmdTippBearbeiten_->setText(QStringLiteral("Bearbeitung zulassen"));
        else if (event->type() == QEvent::Leave)
            cmdTippBearbeiten_->setText(QStringLiteral("Bearbeitung ist gesperrt"));
    }
    return QDialog::eventFilter(watched, event);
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

// ---- the window interfaces of the pipeline ----

void frm3TippErstellung::setBarVisible(bool visible) { progBar_->setVisible(visible); }
void frm3TippErstellung::setRange(int maximum) { progBar_->setRange(0, maximum); }
void frm3TippErstellung::setValue(int value) { progBar_->setValue(std::min(value, progBar_->maximum())); }
void frm3TippErstellung::setHint(const QString& text) { lblHinweis_->setText(text); }
bool frm3TippErstellung::cancelRequested() const { return g_TIPP_logAbbruchAngefordert; }
void frm3TippErstellung::processEvents() { QApplication::processEvents(); }
void frm3TippErstellung::refreshViews() { ANZEIGE_Tippfenster_Ansichten_Aktualisieren(); }
void frm3TippErstellung::setCreateFrameCaption(const QString& sCaption) { frameTippErstellen_->setTitle(sCaption); }

void frm3TippErstellung::showHintState(bool logWarten, const QString& sHinweis)
{
    tipCreate_->FILTERUNG_Hinweis_Setzen(logWarten, sHinweis);
}

void frm3TippErstellung::clearRowGrids()
{
    info_->clearViews();
    winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Leeren();
}

void frm3TippErstellung::clearTipRows() { info_->tipRows->TIPPREIHEN_GridTippreihen_Leeren(); }

void frm3TippErstellung::showRunning(bool logLäuft) { tipCreate_->FILTERUNG_Filterlauf_Anzeigen(logLäuft); }
void frm3TippErstellung::showCancelButton(bool logLäuft) { tipCreate_->FILTERUNG_Abbruchschalter_Anzeigen(logLäuft); }
void frm3TippErstellung::lockFrames(const QString& sSperrKey, bool logSperren) { TIPP_Frames_Sperren(this, sSperrKey, logSperren); }

filters::SaveState frm3TippErstellung::saveState()
{
    filters::SaveState s;
    s.rowsIncomplete = tipCreate_->rowsMustBeCreated();
    s.played = g_TIPP_nAnzTippsGespielt;
    s.tipChanged = g_TIPP_logTippGeändert;
    s.tipExists = platform::fileExists(g_TIPP_sAktTippMitPfad);
    s.tippToArchiv = g_SPIELPLAN_logTippToArchiv;
    s.name = g_TIPP_sAktTippOhnePfad;
    s.weekYear = g_SPIELPLAN_sVAKennung;
    // Results typed since the tip was shown or saved are found against the grid's snapshot.
    s.resultsChanged = fixtureGrid_->SPIELPLAN_FUNC_sGridSpielplanInhalt() != g_SPIELPLAN_sGridInhalt;
    s.archiveName = YV_FUNC_sOhneEndung(YV_FUNC_sDateiname(g_SPIELPLAN_sArchivdatei)).toUpper();
    return s;
}

void frm3TippErstellung::saveTip()
{
    fixtureGrid_->SPIELPLAN_GridSpielplan_Übernehmen();
    if (TIPPDATEI_Tipp_Schreiben(*this, tipfiles::frameLockOf(*this), g_TIPP_sAktTippMitPfad, g_WETTART_iAnzSpiele)) {
        g_TIPP_logTippGeändert = false;
        g_SPIELPLAN_sGridInhalt = fixtureGrid_->SPIELPLAN_FUNC_sGridSpielplanInhalt();
    }
}

// The tip's save has written its results; by setting they go into the archive list as well.
void frm3TippErstellung::saveResults()
{
    if (!g_SPIELPLAN_logTippToArchiv || !platform::fileExists(g_SPIELPLAN_sArchivdatei))
        return;
    fixtureGrid_->SPIELPLAN_GridSpielplan_Übernehmen();
    TIPPINI_Spielplan_Schreiben(QStringLiteral("_AKTUELLER-SPIELPLAN_"), g_SPIELPLAN_sArchivdatei, -1);
}

// The hints on a stored tip, each where its own part and conditions call for it; a hint
// that offers to release the tip does so on Yes.
void frm3TippErstellung::showEditingHints()
{
    if (!INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"), true,
                                g_MAIN_sProgrammIni))
        return;
    const auto release = [this] {
        if (g_TIPP_logSperreAngezeigt)
            tipCreate_->TIPP_Fensterstatus_Setzen(true, false);
    };
    if (TIPPBASIS_Hinweis_Tippbearbeitung_Anzeigen(g_MAIN_sFensterKZ, g_TIPP_logBearbeitungSofortFreigeben))
        release();
    if (BLOCKFILTER_Hilfetext_TZ_GT_Anzeigen(20))
        release();
    reductions::RK_Info_Anzeigen(20, g_TIPP_logBearbeitungSofortFreigeben, release);
    reductions::ZK_Info_Anzeigen(20, g_TIPP_logBearbeitungSofortFreigeben, release);
}

// Year and week of the tip's name against those of its fixture list: a tip made for
// another week is pointed out; it stays loaded.
void frm3TippErstellung::checkTipNameWeek()
{
    if (!g_TIPP_logJJJJWWPruefen)
        return;
    const QString caption = g_SPIELPLAN_sVAKennung.isEmpty() ? QStringLiteral("Spielplan")
                                                             : QStringLiteral("Spielplan Veranstaltung ") + g_SPIELPLAN_sVAKennung;
    const QString plan = YV_FUNC_sJJJJ_WW_Aus_Text(caption);
    const QString name = YV_FUNC_sJJJJ_WW_Aus_Text(g_TIPP_sAktTippOhnePfad);
    if (plan == name)
        return;
    QStringList z{QString(),
                  QStringLiteral("Der Spielplan passt nicht zum Namen der Tippdatei!"),
                  QString(),
                  QStringLiteral("Im Spielplan: ") + plan,
                  QStringLiteral("Im Tippnamen: ") + name,
                  QString(),
                  QStringLiteral("Diese Art der Überprüfung kann im Menü 'Wettart' bei"),
                  QStringLiteral("'") + g_WETTART_sWettartKZ + QStringLiteral(" - Anwenderdaten und -Einstellungen' für jede"),
                  QStringLiteral("Wettart separat aktiviert bzw. deaktiviert werden.")};
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("Hinweis - evtl. ungewünschte Tipperstellung!"), QString(),
                 0, 0, QString(), -2, 20);
}

void frm3TippErstellung::closeEvent(QCloseEvent* event)
{
    if (!logOhneSpeicherAbfrage && !sAngezeigterTipp.isEmpty()
        && !askLeaveTip(QStringLiteral("Soll das Programm vorerst noch nicht verlassen werden,"))) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Wide, the INFO frame lies over the part area: the part's panels give way; narrow, they come back.
void frm3TippErstellung::infoWidthChanged(bool logBreit)
{
    QList<QWidget*> partPanel;
    const QString teil = g_MAIN_sFensterKZ;
    if (teil == QLatin1String("TP"))
        partPanel = {frameTippplanFürEingabe_};
    else if (teil == QLatin1String("WQ"))
        partPanel = {picSpRkZk_(1)};
    else if (teil == QLatin1String("TZ") || teil == QLatin1String("GT") || teil == QLatin1String("SQ") || teil == QLatin1String("DF"))
        partPanel = {picBlockfilter_, frameBlockfilter};
    else if (teil == QLatin1String("RK"))
        partPanel = {picSpRkZk_(2)};
    else if (teil == QLatin1String("ZK"))
        partPanel = {picSpRkZk_(3)};
    else if (teil == QLatin1String("GW"))
        partPanel = {winPanel_};
    if (logBreit) {
        for (QWidget* w : partPanel)
            w->hide();
        for (QWidget* w : {static_cast<QWidget*>(frameSpielplan_), static_cast<QWidget*>(frameTippplanFürEingabe_), picSpRkZk_(1),
                           picSpRkZk_(2), picSpRkZk_(3), static_cast<QWidget*>(winPanel_)})
            w->hide();
    } else {
        for (QWidget* w : partPanel)
            w->show();
        frameSpielplan_->show();
    }
}

void frm3TippErstellung::infoRowsPerSlipChanged(bool logGetippt)
{
    if (!logGetippt)
        Breite_Ansichten_Zurücksetzen();
    evaluation::TipSlipsView* slips = info_->tipSlips;
    if (chkTrefferAutomatik_->isChecked()) {
        slips->TIPPREIHEN_Anzahl_Tippscheine_Errechnen();
        slips->TIPPREIHEN_GridTippscheine_Anzeigen(true, true);
        info_->tipRows->TIPPREIHEN_GridTippreihen_Anzeigen(true);
        winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Anzeigen(true);
    } else {
        slips->TIPPREIHEN_GridTippscheine_Leeren(false);
        info_->tipRows->TIPPREIHEN_GridTippreihen_Leeren();
        info_->openMatches->STRUKTUR_GridOffeneSpiele_Leeren(false);
        winEvaluation_->TIPPREIHEN_GridGewinnauswertung_Leeren();
    }
}

void frm3TippErstellung::placeSuperMatchLines()
{
    const int after = g_WETTART_sWettartKZ == QLatin1String("DE15") ? 13 : 0;
    info_->setSuperMatchLine(after);
    for (widgets::DataGrid* g : {static_cast<widgets::DataGrid*>(plan_->gridPrognose), planGrid_->gridTippplanFürEingabe,
                                 plan_->planFilterGrid->gridTippplanImFilterfenster})
        g->setLineAfterRow(after);
}

void frm3TippErstellung::placeAuxiliaryArea()
{
    auxiliary_ = new tipwindow::AuxiliaryArea(context_, *fixtureGrid_, frameSpielplan_, *info_, this);
    connect(auxiliary_, &tipwindow::AuxiliaryArea::releaseWanted, this, [this] {
        if (!cmdTippBearbeiten_->isHidden() && !g_TIPP_logTippGesperrt)
            cmdTippBearbeiten_Click();
    });
    connect(auxiliary_, &tipwindow::AuxiliaryArea::partWanted, this, &frm3TippErstellung::arrangeForPart);
    connect(auxiliary_, &tipwindow::AuxiliaryArea::probabilityInputsTaken, this, [this] {
        filter_->probabilityPanel()->WQ_Eingabewerte_Anzeigen();
        showWQBounds();
    });
    connect(auxiliary_, &tipwindow::AuxiliaryArea::viewsStale, this, [this] {
        plan_->PROGNOSE_Prognose_Anzeigen();
        ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
        resultForecastAndChecks();
    });
    connect(auxiliary_, &tipwindow::AuxiliaryArea::prognosisTransferWanted, this, [this] {
        arrangeForPart(QStringLiteral("TP"));
        plan_->cmdPrognoseÜbertragen_Click();
    });
    if (auto* box = qobject_cast<QBoxLayout*>(frameSpielplan_->layout()))
        box->insertWidget(0, auxiliary_->fixtureListButton(), 0, Qt::AlignLeft);
}

void frm3TippErstellung::placePlanArea()
{
    plan_ = new tipwindow::PlanArea(context_, *planGrid_, *fixtureGrid_, *programFunctions, frameTippplanFürEingabe_, picBlockfilter_, this);
    connect(plan_, &tipwindow::PlanArea::narrowWanted, this, [this] { Breite_Ansichten_Zurücksetzen(); });
    connect(plan_, &tipwindow::PlanArea::prognosisShown, this, [this](int iOption, int iTabelle) {
        if (filter_ && filter_->wqForecast())
            filter_->wqForecast()->WQ_Quotenvorhersage_Anzeigen(iOption, iTabelle);
    });
}

void frm3TippErstellung::resetTipFrom(const QString& sTeil)
{
    FILTERUNG_FUNC_logTippZurücksetzenAb(context_, sTeil);
    plan_->tipResetFrom(sTeil);
}

void frm3TippErstellung::countsChanged(int iBlockNr) { BLOCKFILTER_Tippanzahlen_Anzeigen(context_, iBlockNr); }

void frm3TippErstellung::BASISFILTER_Stapellauf_Durchführen()
{
    tipwindow::openBaseFilterWindow();
    const QString sIni = QString(g_TIPP_sAktTippMitPfad).replace(QStringLiteral(".TIPP"), QStringLiteral(".INI"));
    const QStringList lines = tipwindow::baseFilterLines(sIni);
    if (lines.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Es gibt nix zu tun"), vbOKOnly);
        return;
    }
    const int nLines = int(lines.size());
    if (yvMsgBoxText(QStringLiteral("Sollen ") + QString::number(nLines) + QStringLiteral(" Filter  verarbeitet werden?"), vbYesNo)
        != vbYes)
        return;
    // The guard ends the silent mode on every way out of the run.
    std::optional<SilentMessages> silent(std::in_place, true);

    cmdProgrammfunktion_Click(4);
    BLOCKFILTER_Filterblock_Anzeigen(context_, 1);
    bool logAbbruch = false;
    DF_Vergleichsdatei_Auswählen(context_, logAbbruch, false);
    const QString sSammeldatei = g_DF_sVergleichsdatei[1];
    // Without a comparison file the lines would not see each other's rows: no run.
    if (sSammeldatei.isEmpty())
        return;
    const QString sLokal = platform::resolvePath(sSammeldatei);
    // The chosen file may hold rows of the user's that the run would wipe out: asked first.
    if (QFileInfo(sLokal).size() > 0) {
        silent.reset();
        const int antwort = yvMsgBoxText(QStringLiteral("Die Datei ") + sSammeldatei
                                             + QStringLiteral(" enthält bereits Tippreihen.\r\nSie wird für die Basisfilter geleert. Fortfahren?"),
                                         vbYesNo, QStringLiteral("Vergleichsdatei"));
        if (antwort != vbYes)
            return;
        silent.emplace(true);
    }
    arrangeForPart(QStringLiteral("ZK"));
    reductions::RandomPanel* random = filter_->randomPanel();
    random->optZKFilterungOnOff_Click(2);
    random->optZKWunschPrz_Click(6);

    g_TIPPDATEI_logSchnellspeichern = true;
    QByteArray gesammelt;
    if (!platform::writeFileAtomically(sLokal, gesammelt)) {
        silent.reset();
        yvMsgBoxText(QStringLiteral("Die Datei ") + sSammeldatei + QStringLiteral(" kann nicht angelegt werden."), vbOKOnly,
                     QStringLiteral("Vergleichsdatei"));
        return;
    }

    const int n = g_WETTART_iAnzSpiele;
    auto* counts = filter_->countsPanel();
    filters::BlockFilterPanel* blocks = filter_->blockPanel();
    QStringList verfehlt;
    for (int j = 1; j <= nLines; ++j) {
        counts->frameFilterErfolgINFO->setTitle(QString::number(j) + QStringLiteral(" von ") + QString::number(nLines));
        cmdProgrammfunktion_Click(2);
        GT_Filterblock_Löschen(context_, 1, 20, true);
        const tipwindow::BaseFilterLine line = tipwindow::splitBaseFilterLine(lines[j - 1], n);
        QString sMinDiff = line.minDifference;
        random->txtZKVorgabeTipps->setText(line.target);
        g_ZK_nAnzahlGewünscht = random->txtZKVorgabeTipps->text().toInt();
        int nSpiele = 0;
        for (int g = 1; g <= std::min(n, filters::kBlocks); ++g) {
            if (line.games[g].isEmpty())
                continue;
            filter_->blockInputs()->gridFilterblöcke_Click(g, g);
            if (const int row = tipwindow::baseFilterCriterionRow(line.games[g])) {
                blocks->txtMin(row)->setText(QStringLiteral("1"));
                g_BLOCKFILTER_sMinimum[filters::kKindGT][g][row] = QStringLiteral("1");
            }
            ++nSpiele;
        }
        if (nSpiele > 6)
            sMinDiff = QStringLiteral("1");
        g_BLOCKFILTER_sMinimum[filters::kKindDF][1][14] = sMinDiff;
        cmdTippErstellen_Click();

        gesammelt += tipwindow::playedRowLines(n);
        // A file that cannot take the rows ends the loop; the rows so far still become the tip.
        if (!platform::writeFileAtomically(sLokal, gesammelt)) {
            silent.reset();
            yvMsgBoxText(QStringLiteral("Die Datei ") + sSammeldatei + QStringLiteral(" kann nicht geschrieben werden."), vbOKOnly,
                         QStringLiteral("Vergleichsdatei"));
            silent.emplace(true);
            break;
        }
        if (g_ZK_nAnzahlGewünscht != g_TIPP_nAnzTippsGespielt)
            verfehlt << QStringLiteral("Vorgabe %1, gespielt %2: %3").arg(g_ZK_nAnzahlGewünscht).arg(g_TIPP_nAnzTippsGespielt).arg(lines[j - 1]);

        silent.reset();
        const int antwort = yvMsgBoxText(QStringLiteral("Fortfahren?"), vbYesNo,
                                         QString::number(j) + QStringLiteral(". von ") + QString::number(nLines) + QStringLiteral(" Filterungen"),
                                         QString(), 0, 0, QString(), -2, 2);
        if (antwort == vbNo)
            break;
        silent.emplace(true);
    }
    counts->frameFilterErfolgINFO->setTitle(QStringLiteral("Filter-Erfolge"));
    if (!verfehlt.isEmpty()) {
        if (auto target = platform::openPrinter(QStringLiteral("Basisfilter")))
            for (const QString& s : verfehlt)
                target->printLine(s);
    }

    STRUKTUR_Initialisieren();
    for (std::ptrdiff_t r = 0; r <= vvTipp.lastRow(); ++r)
        vvTipp.state(r) = 255;
    const std::vector<int> rows = tipwindow::collectedRowNumbers(gesammelt, n);
    for (int r : rows)
        vvTipp.state(r) = 0;
    g_TIPP_nAnzTippsGespielt = int(rows.size());
    TIPPDATEI_Nur_Gespielte_Tippreihen_Speichern(*this, tipfiles::frameLockOf(*this), false, false);
    TIPPINI_Basisparameter_Schreiben(sIni);
    g_TIPP_logTippGeändert = false;
    silent.reset();
    Form_Activate();
}

// ---- the filter area ----

void frm3TippErstellung::placeFilterArea()
{
    filter_ = new tipwindow::FilterArea(context_, *fixtureGrid_, *programFunctions, *plan_,
                                        {frameBlockfilter, picBlockfilter_, picSpRkZk_(1), picSpRkZk_(2), picSpRkZk_(3)},
                                        {cmdTippErstellen_, cmdTippBearbeiten_}, this);
    context_.rankViewRole = filter_->rankPanel();
    context_.randomViewRole = filter_->randomPanel();
    connect(filter_, &tipwindow::FilterArea::simulationWanted, this, [this] { frameFilterart_Simulation(9); });
    connect(filter_, &tipwindow::FilterArea::createWanted, this, [this] { cmdTippErstellen_Click(); });
    connect(filter_, &tipwindow::FilterArea::sequenceSimulationWanted, this, [this] { frameFilterart_Simulation(5); });
    connect(filter_, &tipwindow::FilterArea::seriesStepLoaded, this, [this] {
        // Built anew from the sequence part on, without the create command's question each step.
        if (!tipCreate_->rowsMustBeCreated())
            FILTERUNG_FUNC_logTippZurücksetzenAb(context_, QStringLiteral("SQ"));
        cmdTippErstellen_Click();
    });
    connect(filter_, &tipwindow::FilterArea::seriesFinished, this, [this] { simulationGrid_->ZK_GridSimulation_Drucken(); });
    connect(filter_, &tipwindow::FilterArea::playedStructureWanted, this, [this] {
        info_->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("struktur"));
        info_->showStructure(6, 2);
        info_->structureView->STRUKTUR_GridStruktur_Anzeigen();
    });
}

bool frm3TippErstellung::invalidLimit(int iZeile, QString& sTitel, QString& sTooltip)
{
    return filter_->invalidLimit(iZeile, sTitel, sTooltip);
}
void frm3TippErstellung::showBlock(int iArt, int iBlockNr, bool logNullWerteAnzeigen) { filter_->showBlock(iArt, iBlockNr, logNullWerteAnzeigen); }
void frm3TippErstellung::showSelection(int iArt, int iBlockNr) { filter_->showSelection(iArt, iBlockNr); }
void frm3TippErstellung::showCounts(int iBlockNr) { filter_->showCounts(iBlockNr); }
void frm3TippErstellung::showResults(int iArt, int iBlockNr, int iVonZeile, int iBisZeile, bool logNullWerteAnzeigen)
{
    filter_->showResults(iArt, iBlockNr, iVonZeile, iBisZeile, logNullWerteAnzeigen);
}
void frm3TippErstellung::clearResultLabels(int iVonZeile, int iBisZeile) { filter_->clearResultLabels(iVonZeile, iBisZeile); }
void frm3TippErstellung::showSequenceCounts(int iBlockNr, int iMaxH) { filter_->showSequenceCounts(iBlockNr, iMaxH); }
void frm3TippErstellung::showWQCounts(int iZeile, const QString& sBetroffen, const QString& sGefiltert)
{
    filter_->showWQCounts(iZeile, sBetroffen, sGefiltert);
}
void frm3TippErstellung::showWQBounds() { filter_->showWQBounds(); }
void frm3TippErstellung::redrawWQGrids() { filter_->redrawWQGrids(); }
void frm3TippErstellung::setDifferenceModeCaption(const QString& sCaption) { filter_->setDifferenceModeCaption(sCaption); }
