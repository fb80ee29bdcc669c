// The plan area of the tip window: the basis choice, the prognosis panel and the plan grids.
#include "tipwindow/plan_area.h"
#include "tipwindow/tip_file_area_state.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/difference_filter.h"
#include "filters/pipeline.h"
#include "filters/result_row_forecast.h"
#include "filters/run_context.h"
#include "filters/tip_counts_panel.h"
#include "filters/tip_plan_filter_grid.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "predictions/plan_transfer.h"
#include "predictions/prognosis_choice.h"
#include "predictions/prognosis_grid.h"
#include "systems/guarantee_state.h"
#include "systems/systems_state.h"
#include "systems/window_link.h"
#include "tipplan/plan_grid_support.h"
#include "tipplan/plan_model.h"
#include "tipplan/prognosis_plan_access.h"
#include "tipplan/system_file.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_basis_panel.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "widgets/popup_menu.h"
#include "widgets/basic_controls.h"
#include "widgets/control_tags.h"
#include "widgets/twips.h"
#include "tipwindow/grid_columns.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Part code of the plan. It is compared with the first two letters of the window code and handed
// to the resets as the part to start from.
const QString kTP = QStringLiteral("TP");
// Indexed by g_BLOCKFILTER_iFilterArtNr, so the order must match the filter kinds 0 to 3. The
// click handlers check that range before they look up a code.
const char* const kKindCodes[] = {"TZ", "GT", "SQ", "DF"};

// A guarded pointer under a short name: it turns null by itself once the area is destroyed, so a
// late refresh finds nothing instead of a dead object.
QPointer<tipwindow::PlanArea>& g_planWindow = tipFileAreaState.planWindow;

// Registered with the plan model in installPlanHost. It goes through the global pointer, so it
// reaches the area built last and does nothing when there is none.
void refreshPlanWindow()
{
    if (g_planWindow)
        g_planWindow->planChanged();
}

// Falls back to "0" when the bet type has no sign in its first slot, so that a two-way built from
// it still has two characters.
QString drawSymbol() { return g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0]; }

QString lines(const QStringList& l) { return l.join(QStringLiteral("\r\n")); }

// One kind of event of a control reaches the window through this filter.
class EventHook : public QObject {
public:
    // The parent owns the hook, because installEventFilter takes no ownership.
    EventHook(QObject* parent, QEvent::Type type, std::function<void()> action)
        : QObject(parent), type_(type), action_(std::move(action)) {}
    // The action runs before the watched control sees the event. The event is then passed on
    // through the base class, so the control still handles it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_)
            action_();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

// Shared by the display of a tip's origin and by the choice of a prognosis, which shows it again
// when the chosen table is the one the tip was made with.
const QString kMitDieserPrognose = QStringLiteral("Der Tipp wurde aufgrund dieser Prognose erstellt!");

// A label normally leaves its background to its parent. Without autoFillBackground the new Window
// colour would not be painted.
void setBackColour(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setAutoFillBackground(true);
    l->setPalette(p);
}

} // namespace

namespace {

// A page of the basis and prognosis tabs in a frameless scroll area: the plan grid above
// keeps its rows, the page scrolls when the frame is too low for it.
QScrollArea* scrolled(QWidget* page)
{
    // Made without a parent: addTab takes over the area, and setWidget hands the page to the area.
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with the area. Scroll bars come up when the page's minimum size no longer
    // fits.
    area->setWidgetResizable(true);
    area->setWidget(page);
    area->setMinimumHeight(widgets::twipsToPixels(600));
    return area;
}

} // namespace

// Builds all controls first and installs the plan host last, because the host's callbacks reach
// into gridPrognose and basisPanel. Both grids are kept by reference and must outlive this object,
// which belongs to the window.
tipwindow::PlanArea::PlanArea(const filters::RunContext& run, tipplan::TipPlanInputGrid& planGrid, evaluation::TipFixtureGrid& fixtureGrid,
                              QWidget* window)
    : QObject(window), run_(run), planGrid_(planGrid), fixtureGrid_(fixtureGrid), window_(window)
{
    // Basis and prognosis share the room under the input grid, one page each.
    auto* pages = new QTabWidget(window);
    pages_ = pages;
    pages->setObjectName(QStringLiteral("tabBasisPrognose"));
    auto* basisPage = new QWidget(pages);

    // Basis choice: kind, rank and guarantee from the basis panel, the system command beside it.
    auto* basisColumn = new QVBoxLayout(basisPage);
    basisColumn->setContentsMargins(0, 2, 0, 0);
    basisPanel = new tipplan::TipBasisPanel(basisPage);
    connect(basisPanel, &tipplan::TipBasisPanel::kindClicked, this, &PlanArea::optBasisSystem_Click);
    connect(basisPanel, &tipplan::TipBasisPanel::rankClicked, this, &PlanArea::optGarRang_Click);
    connect(basisPanel, &tipplan::TipBasisPanel::guaranteeTableWanted, this, &PlanArea::cmdGarantieTabelle_Click);
    connect(basisPanel, &tipplan::TipBasisPanel::guaranteeLabelClicked, this, &PlanArea::guaranteeLabelClicked);
    basisColumn->addWidget(basisPanel);
    cmdSystemLaden = new QPushButton(QStringLiteral("S&ystem laden"), basisPage);
    cmdSystemLaden->setObjectName(QStringLiteral("cmdSystemLaden"));
    widgets::setTag(cmdSystemLaden, QStringLiteral("0,Laden eines Systems"));
    mnuSystemLaden = new widgets::PopupMenu(cmdSystemLaden);
    mnuSystemLaden->setObjectName(QStringLiteral("mnuSystemLaden"));
    // The empty first entry shifts the captions so that an index equals the item number that
    // cmdSystemLaden_MenuClick expects.
    const char* const items[] = {"", "Alle für diesen Tipp-Plan passenden Systeme anzeigen",
                                 "Alle verfügbaren Systeme unabhängig vom Tipp-Plan anzeigen",
                                 "Alle verfügbaren Vollsysteme unabhängig vom Tipp-Plan anzeigen",
                                 "Alle verfügbaren Standardsysteme unabhängig vom Tipp-Plan anzeigen",
                                 "Alle verfügbaren Profisysteme unabhängig vom Tipp-Plan anzeigen",
                                 "Alle verfügbaren Eigensysteme unabhängig vom Tipp-Plan anzeigen",
                                 "INFO für 'System laden' anzeigen"};
    for (int i = 1; i <= 7; ++i) {
        QAction* a = mnuSystemLaden->addAction(QString::fromUtf8(items[i]));
        a->setData(i);
        // The item number is captured by value, since the loop variable is gone by the time the
        // item is chosen.
        widgets::connectMenuItem(a, this, [this, i] { cmdSystemLaden_MenuClick(i); });
    }
    // The first caption names the plan's current counts, so it is written anew each time the menu
    // opens.
    connect(mnuSystemLaden, &QMenu::aboutToShow, this, [this] { cmdSystemLaden_DropDown(); });
    // The button itself loads as item 1 does; its menu offers the other scopes.
    connect(cmdSystemLaden, &QPushButton::clicked, this, [this] { cmdSystemLaden_MenuClick(1); });
    auto* systemBar = new QWidget(basisPage);
    systemBar->setObjectName(QStringLiteral("picSystemLaden"));
    auto* systemRow = new QHBoxLayout(systemBar);
    systemRow->setContentsMargins(0, 0, 0, 0);
    systemRow->setSpacing(2);
    systemRow->addWidget(cmdSystemLaden);
    auto* menuButton = new QPushButton(QStringLiteral("▾"), basisPage);
    menuButton->setObjectName(QStringLiteral("cmdSystemLadenMenü"));
    menuButton->setMenu(mnuSystemLaden);
    systemRow->addWidget(menuButton);
    systemRow->addStretch(1);
    widgets::fitButtonToText(menuButton);
    for (QPushButton* b : {cmdSystemLaden, menuButton})
        widgets::shrinkToTextHeight(b);
    basisPanel->placeBesideOrigin(systemBar);
    basisColumn->addStretch(1);
    pages->addTab(scrolled(basisPage), QStringLiteral("Tipp-Basis"));

    // Prognosis panel.
    framePrognoseAuswahl = new QGroupBox(QStringLiteral("Prognose"), pages);
    framePrognoseAuswahl->setObjectName(QStringLiteral("framePrognoseAuswahl"));
    widgets::setTag(framePrognoseAuswahl, QStringLiteral("0,Art der Prognose, die auf den Tipp-Plan angewandt wird"));
    framePrognoseAuswahl->installEventFilter(
        new EventHook(this, QEvent::MouseButtonDblClick, [this] { framePrognoseAuswahl_DblClick(); }));
    auto* prog = new QVBoxLayout(framePrognoseAuswahl);
    const char* const optCaptions[] = {"keine Prognose", "amtliche Tendenzen", "proz. Chancen", "Festquoten Tab:"};
    const char* const optHints[] = {"keine Prognose", "Prognose aufgrund den amtlichen Tendenzen",
                                    "Prognose aufgrund prozentualer Einschätzungen",
                                    "Prognose aufgrund Festquoten (Buchmacherquoten)"};
    // Options 0 and 1 fill the first row, 2 and 3 the second. The table choice follows in row 1,
    // column 2, right after the caption ending in "Tab:".
    auto* options = new QGridLayout;
    for (int i = 0; i <= 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(optCaptions[i]), framePrognoseAuswahl);
        o->setObjectName(QStringLiteral("optPrognoseArt_%1").arg(i));
        widgets::setTag(o, QStringLiteral("0,") + QString::fromUtf8(optHints[i]));
        optPrognoseArt.set(i, o);
        // The long caption above the table choice takes its column too.
        options->addWidget(o, i / 2, i % 2, 1, i == 1 ? 2 : 1);
        // clicked comes from the user and not from setChecked, so the code can tick an option to
        // show a state without applying the prognosis again.
        connect(o, &QRadioButton::clicked, this, [this, i] { optPrognoseArt_Click(i); });
    }
    txtPrognTab = new QComboBox(framePrognoseAuswahl);
    txtPrognTab->setObjectName(QStringLiteral("txtPrognTab"));
    widgets::setTag(txtPrognTab, QStringLiteral("0,Prognosetabelle 1-6 auswählen"));
    // A chooser row is split at its tabs: the first field becomes the entry, the rest its tooltip.
    for (const QString& r : predictions::tableChooserRows()) {
        txtPrognTab->addItem(r.section(QLatin1Char('\t'), 0, 0));
        txtPrognTab->setItemData(txtPrognTab->count() - 1, r.section(QLatin1Char('\t'), 1), Qt::ToolTipRole);
    }
    // Adding the first entry made it current, so the selection is taken back here. An empty text
    // then means that no table is chosen.
    txtPrognTab->setCurrentIndex(-1);
    txtPrognTab->setEnabled(false);
    // activated fires for a choice by the user, not for setCurrentIndex, so setting the table from
    // code does not come back into txtPrognTab_Chosen.
    connect(txtPrognTab, &QComboBox::activated, this, [this](int) { txtPrognTab_Chosen(); });
    options->addWidget(txtPrognTab, 1, 2);
    prog->addLayout(options);
    cmdPrognosenHinweis = new QPushButton(QStringLiteral("?"), framePrognoseAuswahl);
    cmdPrognosenHinweis->setObjectName(QStringLiteral("cmdPrognosenHinweis"));
    widgets::setTag(cmdPrognosenHinweis, QStringLiteral("0,Information zur Prognose-Anzeige"));
    connect(cmdPrognosenHinweis, &QPushButton::clicked, this, [this] {
        emit narrowWanted();
        PROGNOSE_Prognosehinweis_Anzeigen(0);
    });
    chkRangfolgeFärben = new QCheckBox(QStringLiteral("Rangfolge"), framePrognoseAuswahl);
    chkRangfolgeFärben->setObjectName(QStringLiteral("chkRangfolgeFärben"));
    widgets::setTag(chkRangfolgeFärben, QStringLiteral("0,Rangfolge einfärben grün=Grundtipp gelb=Ausweichtipp hellrot=Überraschung "
                                                       "rot=Kracher violett=Bombe"));
    chkRangfolgeFärben->setChecked(INI_FUNC_iGetCheckBox(QStringLiteral("DARSTELLUNG"), QStringLiteral("Rangfolge färben"), 1,
                                                         g_MAIN_sProgrammIni) == 1);
    // A redraw is enough here, because PROGNOSE_Prognose_Anzeigen reads the state of this box
    // itself.
    connect(chkRangfolgeFärben, &QCheckBox::clicked, this, [this] {
        emit narrowWanted();
        PROGNOSE_Prognose_Anzeigen();
    });
    chkAutomatik = new QCheckBox(QStringLiteral("Autom. übertragen"), framePrognoseAuswahl);
    chkAutomatik->setObjectName(QStringLiteral("chkAutomatik"));
    chkAutomatik->setEnabled(false);
    widgets::setTag(chkAutomatik, QStringLiteral("0,Die jeweils ausgewälte Prognose wird automatisch auf den Tipp-Plan übertragen"));
    // A setChecked from code does not trigger this, which is why tipResetFrom calls the handler
    // itself after removing the tick.
    connect(chkAutomatik, &QCheckBox::clicked, this, [this] { chkAutomatik_Click(); });
    cmdPrognoseÜbertragen = new QPushButton(QStringLiteral("Prognose übertragen"), framePrognoseAuswahl);
    cmdPrognoseÜbertragen->setObjectName(QStringLiteral("cmdPrognoseÜbertragen"));
    cmdPrognoseÜbertragen->setEnabled(false);
    widgets::setTag(cmdPrognoseÜbertragen, QStringLiteral("0,Die komplette Prognose wird übertragen (Positionieren der Bänke, ZW, DW)"));
    connect(cmdPrognoseÜbertragen, &QPushButton::clicked, this, [this] { cmdPrognoseÜbertragen_Click(); });
    cmdGrundtippÜbertragen = new QPushButton(QStringLiteral("Gr&undtipp anwenden"), framePrognoseAuswahl);
    cmdGrundtippÜbertragen->setObjectName(QStringLiteral("cmdGrundtippÜbertragen"));
    cmdGrundtippÜbertragen->setEnabled(false);
    widgets::setTag(cmdGrundtippÜbertragen,
                    QStringLiteral("0,Der Grundtipp wird auf den Tipp-Plan übertragen (Bänke/ZW/DW bleiben an ihrer Position)"));
    connect(cmdGrundtippÜbertragen, &QPushButton::clicked, this, [this] { cmdGrundtippÜbertragen_Click(); });
    lblHinweisPrognose = new QLabel(framePrognoseAuswahl);
    lblHinweisPrognose->setObjectName(QStringLiteral("lblHinweisPrognose"));
    // Transfer controls or information controls show (by part and lock), each in two short rows
    // (switches, then commands or the hint): the frame is as narrow as the middle column.
    auto* switchRow = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(chkAutomatik), static_cast<QWidget*>(cmdPrognosenHinweis),
                       static_cast<QWidget*>(chkRangfolgeFärben)})
        switchRow->addWidget(w);
    switchRow->addStretch(1);
    prog->addLayout(switchRow);
    auto* commandRow = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(cmdPrognoseÜbertragen), static_cast<QWidget*>(cmdGrundtippÜbertragen),
                       static_cast<QWidget*>(lblHinweisPrognose)})
        commandRow->addWidget(w);
    // Index 2 is the hint label. It takes the spare width when it is shown in place of the two
    // commands.
    commandRow->setStretch(2, 1);
    prog->addLayout(commandRow);
    gridPrognose = new predictions::PrognosisGrid(predictions::PrognosisGrid::Host::TipWindow, framePrognoseAuswahl);
    gridPrognose->setObjectName(QStringLiteral("gridPrognose"));
    widgets::setTag(gridPrognose, QStringLiteral("0,Anzeige der Tippstruktur je nach Filterzustand, prozentual und absolut"));
    prog->addWidget(gridPrognose, 1);
    // The frame is the prognosis view's choice frame of the middle column (the info panel takes
    // it), not a page of its own: a page here would stand empty.
    // Every game of the plan in view; the pages below give way and scroll.
    planGrid_.keepAllGamesInView();

    // The plan beside the block view of the four block filters.
    frameTippplanFürFilter = new QGroupBox(QStringLiteral("Spielauswahl"), window);
    frameTippplanFürFilter->setObjectName(QStringLiteral("frameTippplanFürFilter"));
    planFilterGrid = new filters::TipPlanFilterGrid(frameTippplanFürFilter);
    auto* planFilterBox = new QVBoxLayout(frameTippplanFürFilter);
    planFilterBox->setContentsMargins(4, 2, 4, 2); // beside the criterion frames, as high as their rows
    planFilterBox->addWidget(planFilterGrid);
    connect(planFilterGrid, &filters::TipPlanFilterGrid::gameClicked, this, &PlanArea::gridTippplanImFilterfenster_Click);
    connect(planFilterGrid, &filters::TipPlanFilterGrid::selectionHeaderClicked, this,
            &PlanArea::gridTippplanImFilterfenster_HeaderClick);

    // The input grid: the window clears a game on a double-click; the rest is the grid's own.
    connect(&planGrid_, &tipplan::TipPlanInputGrid::rowDoubleClicked, this, &PlanArea::gridTippplanFürEingabe_DblClick);
    installPlanHost();
}

// Gives the input grid its way back to the window as a set of callbacks, then registers this area
// with the prediction transfer and the plan model. The callbacks capture this, so they are valid
// only while the area lives.
void tipwindow::PlanArea::installPlanHost()
{
    tipplan::PlanGridHost host;
    host.prognosisMark = [this](int g, const widgets::ColumnKey& key) { return gridPrognose->cellText(g, key); };
    // With adapt the whole prognosis is transferred, otherwise just the tip signs. The flag true
    // sets this call apart from cmdGrundtippÜbertragen, which passes false.
    host.takePrognosis = [](bool adapt) {
        if (adapt)
            PROGNOSE_Prognose_Auf_Tippplan_Übertragen();
        else
            PROGNOSE_Tippzeichen_Auf_Tippplan_Übertragen(true);
    };
    host.loadBasis = [this] { TIPPBASIS_Basissystem_Laden(*basisPanel); };
    host.showBasisInfo = [this] { basisPanel->TIPPBASIS_Basisinfo_Anzeigen(); };
    host.checkAgainstResults = [this](int from, int to) { fixtureGrid_.SPIELPLAN_Tipp_Plan_Gegen_Ergebnis_Prüfen(from, to); };
    // Collects the ratings of the table the tip was made with, not of the table on display.
    host.ratings = [] {
        PlanRating b;
        // Keeps a table number from outside within the 14 tables 0 to 13 before it is used as an
        // index.
        const int table = std::clamp(g_PROGNOSE_iTabElementNr, 0, 13);
        for (int g = 1; g <= 15; ++g)
            for (int v = 0; v < 3; ++v) {
                b.rating[g][v] = g_PROGNOSE_vvBewertung[table][g][v];
                // The sequence is read one slot further than the rating: v = 0 to 2 takes the
                // slots 1 to 3 of g_PROGNOSE_vvZeichenfolge.
                b.prediction[g][v] = g_PROGNOSE_vvZeichenfolge[table][g][v + 1];
            }
        return b;
    };
    host.prognosisName = [] { return g_PROGNOSE_sTabellenName[std::clamp(g_PROGNOSE_iTabElementNr, 0, 13)]; };
    planGrid_.setHost(std::move(host));

    // The prediction transfer writes the plan through this window (its reset from the plan part).
    auto* access = new tipplan::PrognosisPlanAccess([this] { FILTERUNG_FUNC_logTippZurücksetzenAb(run_, kTP); },
                                                   [this]() -> core::Progress& { return run_.progress(); });
    // The deleter withdraws the access from the prediction code before deleting it, so the pointer
    // registered below does not outlive the object. A plain delete would leave it dangling.
    prognosisAccess_ = std::shared_ptr<tipplan::PrognosisPlanAccess>(access, [](tipplan::PrognosisPlanAccess* p) {
        predictions::setTipPlanAccess(nullptr);
        delete p;
    });
    predictions::setTipPlanAccess(access);
    // Set before the refresh function is registered, so a refresh that comes in finds this area.
    // An area built later takes the place over.
    g_planWindow = this;
    tipplan::setPlanViewsRefresh(&refreshPlanWindow);
}

// After the plan was evaluated: the plan grids, the basis panel and the prognosis columns.
void tipwindow::PlanArea::planChanged()
{
    // Called through refreshPlanWindow and redraws from the current globals. It changes no plan
    // data itself.
    planGrid_.TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    basisPanel->TIPPBASIS_Basisoptionen_Anzeigen();
    basisPanel->TIPPBASIS_Basisinfo_Anzeigen();
    // A hidden filter plan is left as it is. planAreaShown sets it up and fills it when a block
    // filter part comes into view.
    if (frameTippplanFürFilter->isVisible())
        planFilterGrid->TIPPPLAN_GridTippplanImFilterfenster_Anzeigen();
}

void tipwindow::PlanArea::tipResetFrom(const QString& sTeil)
{
    // The automatic promised to end with the first entry by hand (the transfer resets on its own way).
    if (sTeil == kTP && chkAutomatik->isChecked()) {
        // setChecked does not emit clicked, so the handler is called by hand. It finds the box
        // off, frees both transfer buttons and tells the user that the automatic has ended.
        chkAutomatik->setChecked(false);
        chkAutomatik_Click();
    }
}

void tipwindow::PlanArea::planAreaShown(const QString& sTeil)
{
    // A tip read or set up anew shows the prediction it was made with.
    if (planShownTip_ != g_TIPP_sAktTippMitPfad) {
        // Remembering the path shows the origin once per tip. Without it, each change of part
        // would throw away a prognosis the user has picked for viewing.
        planShownTip_ = g_TIPP_sAktTippMitPfad;
        PROGNOSE_Prognoseursprung_Anzeigen();
    }
    // The part and the locks may have changed since the last display, so the set of controls is
    // chosen anew before the contents are filled.
    PROGNOSE_Steuerelemente_Einblenden();
    if (sTeil == kTP) {
        PROGNOSE_Prognose_Anzeigen();
        basisPanel->TIPPBASIS_Basisoptionen_Anzeigen();
        basisPanel->TIPPBASIS_Basisinfo_Anzeigen();
        return;
    }
    // Outside the plan part the filter plan is needed for the four block filter kinds only. The
    // check also protects the index into g_BLOCKFILTER_iAktBlockNr below.
    const int k = g_BLOCKFILTER_iFilterArtNr;
    if (k < 0 || k > 3)
        return;
    planFilterGrid->TIPPPLAN_GridTippplanImFilterfenster_Einrichten();
    planFilterGrid->TIPPPLAN_GridTippplanImFilterfenster_Anzeigen();
    planFilterSelectionShown(g_BLOCKFILTER_iAktBlockNr[k]);
}

// ---------------------------------------------------------------- basis choice

void tipwindow::PlanArea::optBasisSystem_Click(int iIndex)
{
    // Index 0 counts as kind 1, so the globals never get a zero from here.
    const int k = iIndex == 0 ? 1 : iIndex;
    // The reset comes before the globals change, so the tip is taken back while they still
    // describe the old basis.
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, kTP);
    g_TIPP_iBasisSystemart = k;
    // Kind 1 and rank 1 belong together. Changing from kind 1 to kind 3 lifts rank 1 to 2, while a
    // rank 4 chosen before stays. optGarRang_Click keeps the same rule from the other side.
    if (k == 1)
        g_TIPP_iBasisGarantie = 1;
    else if (g_TIPP_iBasisGarantie < 2)
        g_TIPP_iBasisGarantie = 2;
    TIPPBASIS_Basissystem_Laden(*basisPanel);
}

void tipwindow::PlanArea::optGarRang_Click(int iIndex)
{
    const int r = iIndex == 0 ? 1 : iIndex;
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, kTP);
    g_TIPP_iBasisGarantie = r;
    // The mirror of the rule in optBasisSystem_Click: rank 1 forces kind 1, and a higher rank
    // lifts kind 1 to 2. Rank 3 with kind 3 leaves the kind alone.
    if (r == 1)
        g_TIPP_iBasisSystemart = 1;
    else if (g_TIPP_iBasisSystemart < 2)
        g_TIPP_iBasisSystemart = 2;
    TIPPBASIS_Basissystem_Laden(*basisPanel);
}

void tipwindow::PlanArea::cmdSystemLaden_DropDown()
{
    // Relies on the constructor having added the plan-related item first. With three two-ways and
    // two three-ways its caption reads "(3 Zweiwege und 2 Dreiwege)".
    QAction* first = mnuSystemLaden->actions().value(0);
    first->setText(QStringLiteral("Alle für diesen Tipp-Plan (") + QString::number(g_TIPP_iAnzZweiwege) + QStringLiteral(" Zweiwege und ")
                   + QString::number(g_TIPP_iAnzDreiwege) + QStringLiteral(" Dreiwege) passenden Systeme anzeigen"));
    // A plan without two-ways or three-ways gives nothing to match systems against.
    first->setEnabled(g_TIPP_iAnzWege > 0);
}

void tipwindow::PlanArea::cmdSystemLaden_MenuClick(int iItem)
{
    emit functionsFocusWanted();
    // The information item comes before the check for imported tips, so it can be read for any
    // tip.
    if (iItem == 7) {
        yvMsgBox(QStringLiteral("TP-CMD: SYSTEM-LADEN"));
        return;
    }
    if (iItem < 1 || iItem > 6)
        return;
    if (g_TIPP_iBasisSystemart == 5) {
        yvMsgBoxText(lines({QStringLiteral("Bei einem importierten Tipp gibt es kein"), QStringLiteral("zugrundeliegendes System.")}),
                     vbOKOnly, QStringLiteral("Aufruf nicht möglich"));
        return;
    }
    // Items 1 and 2 show all four kinds, items 3 to 6 one kind each. The scope is the item itself
    // for 1 and 2, and 2 for the rest: item 4 sets the standard flag alone with scope 2.
    const bool all = iItem <= 2;
    g_SYSTEM_logZeigeVoll = all || iItem == 3;
    g_SYSTEM_logZeigeStandard = all || iItem == 4;
    g_SYSTEM_logZeigeProfi = all || iItem == 5;
    g_SYSTEM_logZeigeEigen = all || iItem == 6;
    g_SYSTEM_iAnzeigeUmfang = all ? iItem : 2;
    // The g_SYSTEM values carry data both ways. They tell the system window about the present plan
    // and are read back below as the user's choice.
    g_SYSTEM_iAuswahlZW = g_TIPP_iAnzZweiwege;
    g_SYSTEM_iAuswahlDW = g_TIPP_iAnzDreiwege;
    g_SYSTEM_iAuswahlWege = g_TIPP_iAnzZweiwege + g_TIPP_iAnzDreiwege;
    g_SYSTEM_iAuswahlBasisSystemKZ = g_TIPP_iBasisSystemart;
    g_SYSTEM_iAuswahlGarantieRangKZ = g_TIPP_iBasisGarantie;
    g_SYSTEM_nAnzReihen = g_TIPP_nAnzTippsVorTZ;
    // Preset with the current origin as a marker: if the path is the same after the window has
    // closed, nothing was chosen. Picking the system already loaded counts as no choice too.
    g_SYSTEM_sAuswahlPfad = g_TIPP_sUrsprung;
    // Tells the opened window which window called it.
    g_MAIN_sFormName = window_->objectName();
    // The result is read straight after this call, so the call must not return before the system
    // window is closed.
    systems::openWindow(QStringLiteral("frm3SystemUebersicht"));
    if (g_SYSTEM_sAuswahlPfad == g_TIPP_sUrsprung)
        return; // closed without a choice
    // Reset only once a choice is certain, so that leaving the window without one costs no rows.
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, kTP);
    const int zw = g_SYSTEM_iAuswahlZW;
    const int dw = g_SYSTEM_iAuswahlDW;
    // Compared before the counts are overwritten below; afterwards the difference could no longer
    // be seen.
    const bool changed = zw != g_TIPP_iAnzZweiwege || dw != g_TIPP_iAnzDreiwege;
    const int n = std::clamp(g_WETTART_iAnzHauptspiele, 0, 15);
    g_TIPP_iAnzZweiwege = zw;
    g_TIPP_iAnzDreiwege = dw;
    g_TIPP_iAnzWege = zw + dw;
    // The games left over are the banks: 11 main games with 3 two-ways and 2 three-ways leave 6.
    g_TIPP_iAnzBänke = n - zw - dw;
    g_TIPP_iAnzSpiele = n;
    g_TIPP_iBasisGarantie = g_SYSTEM_iAuswahlGarantieRangKZ;
    g_TIPP_iBasisSystemart = g_SYSTEM_iAuswahlBasisSystemKZ;
    g_TIPP_nAnzTippsVorTZ = g_SYSTEM_nAnzReihen;
    g_TIPP_sUrsprung = g_SYSTEM_sAuswahlPfad;
    if (changed) {
        // Banks first, then the two-ways, then the three-ways; the prognosis orders them afterwards.
        const int banks = g_TIPP_iAnzBänke;
        for (int g = 1; g <= n; ++g) {
            // With 6 banks, 3 two-ways and 2 three-ways, games 1 to 6 get one way, 7 to 9 two and
            // 10 to 11 three.
            const int wege = g <= banks ? 1 : g <= banks + zw ? 2 : 3;
            // With "0" as the draw sign, the basic tips are "1", "10" and "102". Their length
            // equals the number of ways.
            g_TIPPPLAN_sGrundtipp[g] = wege == 1 ? QStringLiteral("1")
                : wege == 2                      ? QStringLiteral("1") + drawSymbol()
                                                 : QStringLiteral("1") + drawSymbol() + QStringLiteral("2");
            g_TIPP_iWegeJeSpiel[g] = wege;
            g_TIPPPLAN_sRangfolge[g] = QString::number(g);
        }
        // The new layout is evaluated before the transfer, which then works on a plan whose counts
        // fit the chosen system.
        TIPPPLAN_Wege_Auswerten();
        PROGNOSE_Prognose_Auf_Tippplan_Übertragen();
    } else {
        // With the same counts the user's own layout fits the chosen system, so the plan stays and
        // just the system is loaded.
        TIPPBASIS_Basissystem_Laden(*basisPanel);
    }
    TIPPBASIS_FUNC_logGarantieAnzeigen(*basisPanel);
}

void tipwindow::PlanArea::cmdGarantieTabelle_Click()
{
    emit functionsFocusWanted();
    // The guarantee window gets its input through these globals, so they are filled from the
    // current plan before it opens.
    g_GARANTIE_nAnzDW = g_TIPP_iAnzDreiwege;
    g_GARANTIE_nAnzZW = g_TIPP_iAnzZweiwege;
    g_GARANTIE_nAnzWege = g_TIPP_iAnzWege;
    g_GARANTIE_iBasisSystemKZ = g_TIPP_iBasisSystemart;
    g_GARANTIE_nAnzTipps = g_TIPP_nAnzTippsVorTZ;
    g_GARANTIE_sPfad = g_TIPP_sUrsprung;
    // Marks the call as coming from outside and holds only while the window is open, so a later
    // opening by another way does not find the flag still set.
    g_GARANTIE_logAufrufVonAussen = true;
    systems::openWindow(QStringLiteral("frm3Garantie"));
    g_GARANTIE_logAufrufVonAussen = false;
}

// ---------------------------------------------------------------- prognosis panel

void tipwindow::PlanArea::PROGNOSE_Prognose_Anzeigen()
{
    std::array<QString, 16> results;
    // The games use the slots 1 to 15; slot 0 stays an empty string.
    for (int g = 1; g <= 15; ++g)
        results[g] = g_SPIELPLAN_sTotoKZ[g];
    gridPrognose->setRankColours(chkRangfolgeFärben->isChecked());
    // Uses the number of the table on display, which can differ from the one the tip was made with
    // (g_PROGNOSE_iTabElementNr).
    gridPrognose->showTable(std::clamp(g_PROGNOSE_iTabElementNrAnzeige, 0, 13), results);
}

QString tipwindow::PlanArea::choosePrognosisTable(int iTabelle)
{
    // Tables count from 1, entries from 0. Table 0 therefore clears the choice and gives back an
    // empty text.
    txtPrognTab->setCurrentIndex(iTabelle - 1);
    return txtPrognTab->currentText();
}

void tipwindow::PlanArea::PROGNOSE_Prognoseursprung_Anzeigen()
{
    const int letter = g_PROGNOSE_iTabellenNr;
    // Letters 1 to 6 map to the entries 0 to 5; any other value clears the choice.
    txtPrognTab->setCurrentIndex(letter >= 1 && letter <= 6 ? letter - 1 : -1);
    // Kinds 0 and 1 do without a table choice, so the box opens from kind 2 on.
    txtPrognTab->setEnabled(g_PROGNOSE_iOptionNr > 1);
    lblHinweisPrognose->setText(kMitDieserPrognose);
    setBackColour(lblHinweisPrognose, QColor(255, 255, 225));
    planGrid_.showPrognosisOrigin(g_PROGNOSE_sTabellenName[std::clamp(g_PROGNOSE_iTabElementNr, 0, 13)]);
    // Ticking from code does not run optPrognoseArt_Click, so showing the origin cannot start a
    // transfer.
    if (QRadioButton* o = optPrognoseArt(std::clamp(g_PROGNOSE_iOptionNr, 0, 3)))
        o->setChecked(true);
}

void tipwindow::PlanArea::PROGNOSE_Steuerelemente_Einblenden()
{
    // The transfer belongs to the plan part of a tip open for editing; elsewhere the panel informs.
    const bool transfer = g_MAIN_sFensterKZ.left(2).toUpper() == kTP && !g_TIPP_logBearbeitungGesperrt && !g_TIPP_logTippGesperrt;
    // The two groups take turns: one is visible exactly when the other is not, as both share the
    // same two rows.
    for (QWidget* w : {static_cast<QWidget*>(chkAutomatik), static_cast<QWidget*>(cmdPrognoseÜbertragen),
                       static_cast<QWidget*>(cmdGrundtippÜbertragen)})
        w->setVisible(transfer);
    for (QWidget* w : {static_cast<QWidget*>(lblHinweisPrognose), static_cast<QWidget*>(chkRangfolgeFärben),
                       static_cast<QWidget*>(cmdPrognosenHinweis)})
        w->setVisible(!transfer);
    chkAutomatik->setEnabled(transfer);
    // While the automatic is on, the commands by hand stay disabled, since each choice of a
    // prognosis is transferred anyway.
    cmdPrognoseÜbertragen->setEnabled(transfer && !chkAutomatik->isChecked());
    cmdGrundtippÜbertragen->setEnabled(transfer && !chkAutomatik->isChecked());
}

void tipwindow::PlanArea::optPrognoseArt_Click(int iIndex)
{
    ANZEIGE_Hinweis_In_Statuszeile(widgets::tag(optPrognoseArt(iIndex)));
    // Three sets of numbers are in play: those ending in Tippplan hold the choice made here, those
    // ending in Anzeige the table on display, and the plain ones the table the tip was made with.
    g_PROGNOSE_iOptionNrTippplan = iIndex;
    emit narrowWanted();
    // Kind and table text together give letter and table number. They are stored before
    // PROGNOSE_Prognoseauswahl_Übernehmen, which may start a transfer at once.
    const predictions::TablePreset p = predictions::presetTable(iIndex, txtPrognTab->currentText());
    g_PROGNOSE_iTabellenNrTippplan = p.letter;
    g_PROGNOSE_iTabElementNrTippplan = p.table;
    PROGNOSE_Prognoseauswahl_Übernehmen(iIndex);
}

void tipwindow::PlanArea::txtPrognTab_Chosen()
{
    emit narrowWanted();
    // Choosing another table keeps the kind from the last optPrognoseArt_Click.
    const predictions::TablePreset p = predictions::presetTable(g_PROGNOSE_iOptionNrTippplan, txtPrognTab->currentText());
    g_PROGNOSE_iTabellenNrTippplan = p.letter;
    g_PROGNOSE_iTabElementNrTippplan = p.table;
    PROGNOSE_Prognoseauswahl_Übernehmen(g_PROGNOSE_iOptionNrTippplan);
}

void tipwindow::PlanArea::PROGNOSE_Prognoseauswahl_Übernehmen(int iOption)
{
    // The common end of a chosen kind, a chosen table and the switched-on automatic. The option is
    // ticked here too, as choosePrognosisKind comes in without a click of the user.
    if (optPrognoseArt(iOption))
        optPrognoseArt(iOption)->setChecked(true);
    g_PROGNOSE_iOptionNrAnzeige = iOption;
    const predictions::TablePreset p = predictions::presetTable(iOption, txtPrognTab->currentText());
    // The preset decides the text of the box: an empty one clears the choice, and a text missing
    // from the list does the same, as findText then returns -1.
    txtPrognTab->setCurrentIndex(p.fieldText.isEmpty() ? -1 : txtPrognTab->findText(p.fieldText));
    txtPrognTab->setEnabled(p.enabled);
    g_PROGNOSE_iTabellenNrAnzeige = p.letter;
    g_PROGNOSE_iTabElementNrAnzeige = p.table;
    // The hint and its colour depend on the table number alone, not on the kind or the letter.
    const bool same = p.table == g_PROGNOSE_iTabElementNr;
    lblHinweisPrognose->setText(same ? kMitDieserPrognose : QStringLiteral("Hinweis: Tipp wurde mit anderer Prognose erstellt!"));
    setBackColour(lblHinweisPrognose, same ? QColor(255, 255, 225) : QColor(255, 224, 192));
    PROGNOSE_Prognose_Anzeigen();
    // Outside the plan part a choice is for viewing. Taking the tick away here keeps the check
    // below from writing the plan.
    if (g_MAIN_sFensterKZ.left(2).toUpper() != kTP) {
        // Silences the signals of setChecked, so that this quiet switch-off is not taken for an
        // action of the user.
        const QSignalBlocker quiet(chkAutomatik);
        chkAutomatik->setChecked(false);
        cmdPrognoseÜbertragen->setEnabled(true);
        cmdGrundtippÜbertragen->setEnabled(true);
    }
    // Comes after the display numbers and the grid are up to date, so the transfer finds the new
    // choice in place.
    if (chkAutomatik->isChecked())
        PROGNOSE_Prognose_Auf_Tippplan_Übertragen();
    emit prognosisShown(iOption, g_PROGNOSE_iTabellenNrAnzeige);
}

void tipwindow::PlanArea::chkAutomatik_Click()
{
    emit narrowWanted();
    // The box already has its new state, whether the user clicked it or tipResetFrom removed the
    // tick.
    const bool on = chkAutomatik->isChecked();
    cmdPrognoseÜbertragen->setEnabled(!on);
    cmdGrundtippÜbertragen->setEnabled(!on);
    if (!on) {
        yvMsgBoxText(lines({QStringLiteral("Aufgrund der manuellen Eingabe bzw. Änderung am Tipp-Plan wurde"),
                            QStringLiteral("die automatische Prognosen-Übertragung deaktiviert.")}),
                     vbOKOnly, QStringLiteral("Automatik wurde deaktiviert"));
        return;
    }
    const QString question = lines({QStringLiteral("Die automatische Prognosen-Übertragung wurde nun aktiviert. Dadurch"),
                                    QStringLiteral("wird die jeweils ausgewählte Prognose automatisch auf den Tipp-Plan"),
                                    QStringLiteral("übertragen. Evtl. eigene Eingaben im Tipp-Plan können dabei geändert"),
                                    QStringLiteral("werden. Diese Automatik wird automatisch abgeschaltet, sobald man am"),
                                    QStringLiteral("Tipp-Plan irgendwelche manuelle Eingaben/Änderungen vornimmt."), QString(),
                                    QStringLiteral("Soll die automatische Prognosen-Übertragung wirklich aktiviert werden?")});
    if (yvMsgBoxText(question, vbYesNo, QStringLiteral("Die Automatik 'Prognose auf Tipp-Plan übertragen' wurde aktiviert")) != vbYes) {
        // On a refusal the state from before the click is restored. The blocker keeps the change
        // silent, and the buttons disabled above are freed again.
        const QSignalBlocker quiet(chkAutomatik);
        chkAutomatik->setChecked(false);
        cmdPrognoseÜbertragen->setEnabled(true);
        cmdGrundtippÜbertragen->setEnabled(true);
        return;
    }
    // Applies the option ticked at present once more. As the automatic is now on, this also
    // transfers it to the plan, so the user need not choose again.
    for (int i = 0; i <= 3; ++i)
        if (optPrognoseArt(i)->isChecked())
            PROGNOSE_Prognoseauswahl_Übernehmen(i);
}

void tipwindow::PlanArea::cmdPrognoseÜbertragen_Click()
{
    emit narrowWanted();
    // The answer is passed to the transfer through a global flag: Yes transfers the prognosis
    // without changing the tips.
    g_PROGNOSE_logOhneTippreihenÜbertragung =
        yvMsgBoxText(QStringLiteral("Prognose übertragen ohne Tipps zu verändern"), vbYesNo, QStringLiteral("Spezial")) == vbYes;
    PROGNOSE_Prognose_Auf_Tippplan_Übertragen();
    // Cleared at once, because the automatic and the plan grid start the same transfer and would
    // otherwise inherit the answer.
    g_PROGNOSE_logOhneTippreihenÜbertragung = false;
}

void tipwindow::PlanArea::cmdGrundtippÜbertragen_Click()
{
    emit narrowWanted();
    PROGNOSE_Tippzeichen_Auf_Tippplan_Übertragen(false);
}

void tipwindow::PlanArea::framePrognoseAuswahl_DblClick()
{
    // columnKey counts from 1 but isColumnHidden from 0, so column 8 is asked for as 7. Passing
    // the hidden state as the new visibility flips the column, and columns without a key are
    // skipped.
    for (int c = 8; c <= 10; ++c) {
        const widgets::ColumnKey key = gridPrognose->columnKey(c);
        if (!key.isEmpty())
            gridPrognose->setColumnVisible(key, gridPrognose->isColumnHidden(c - 1));
    }
}

// ---------------------------------------------------------------- plan grids

void tipwindow::PlanArea::gridTippplanFürEingabe_DblClick(int iZeile)
{
    const int a = iZeile;
    // Rejects a header or empty row and keeps the index within the 15 games of the plan arrays.
    if (a < 1 || a > std::clamp(g_WETTART_iAnzSpiele, 0, 15))
        return;
    // Kinds 4 and 5 get a hint instead: the plan of an own system or an imported tip is not
    // cleared game by game.
    if (g_TIPP_iBasisSystemart == 4) {
        TIPPPLAN_Hinweis_Eigensystem();
        return;
    }
    if (g_TIPP_iBasisSystemart == 5) {
        TIPPPLAN_Hinweis_Importtipp();
        return;
    }
    // Ends an entry still open in the grid before the data beneath it is cleared.
    planGrid_.AbortEdit();
    // The rows made from the old plan do not belong to the cleared one.
    run_.link().resetTipFrom(kTP);
    g_TIPPPLAN_sGrundtipp[a].clear();
    g_TIPPPLAN_sKracher[a].clear();
    g_TIPPPLAN_sBomben[a].clear();
    // Zero ways marks a game without a tip; a bank has one.
    g_TIPP_iWegeJeSpiel[a] = 0;
    // Only this game changed, so the comparison with the results runs from row a to row a.
    fixtureGrid_.SPIELPLAN_Tipp_Plan_Gegen_Ergebnis_Prüfen(a, a);
    // The ways are counted anew first, because the basis loaded next has to fit the plan without
    // this game.
    TIPPPLAN_Wege_Auswerten();
    TIPPBASIS_Basissystem_Laden(*basisPanel);
    basisPanel->TIPPBASIS_Basisinfo_Anzeigen();
}

void tipwindow::PlanArea::planFilterSelectionShown(int iBlockNr)
{
    // Also reached with a block number straight from the globals, so kind and block (1 to 20) are
    // checked before they index the selection.
    const int k = g_BLOCKFILTER_iFilterArtNr;
    if (k < 0 || k > 3 || iBlockNr < 1 || iBlockNr > 20)
        return;
    planFilterGrid->TIPPPLAN_Spielauswahl_Im_Filterfenster_Anzeigen(iBlockNr);
    // Slot 0 is not a game; the games start at 1. A zero there gives the same sign as deselecting
    // through the header.
    planFilterGrid->showSelectionSign(g_BLOCKFILTER_iSpielauswahl[k][iBlockNr][0] == 0);
    // The part buttons count the blocks with games; the marked button stays marked.
    emit blockFunctionsStale();
}

void tipwindow::PlanArea::gridTippplanImFilterfenster_Click(int iZeile)
{
    const int k = g_BLOCKFILTER_iFilterArtNr;
    if (k < 0 || k > 3 || iZeile < 1 || iZeile > std::clamp(g_WETTART_iAnzSpiele, 0, 15))
        return;
    // These checks come before the reset, so a refused click leaves the filtered rows as they are.
    const int b = g_BLOCKFILTER_iAktBlockNr[k];
    if (b < 1 || b > 20 || !DF_FUNC_logVergleichsdatei_Vorhanden(b))
        return;
    // A changed selection runs the filter again from this block on.
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, QString::fromLatin1(kKindCodes[k]));
    // A reference into the selection of this kind and block, so the switch between 0 and 1 below
    // is stored directly.
    int& sel = g_BLOCKFILTER_iSpielauswahl[k][b][iZeile];
    sel = sel == 0 ? 1 : 0;
    // Must follow the change and come before the redraw, which reads the block's slot 0 for the
    // sign.
    BLOCKFILTER_Spielauswahl_Aktualisieren(run_);
    planFilterSelectionShown(b);
}

void tipwindow::PlanArea::gridTippplanImFilterfenster_HeaderClick(bool deselect)
{
    const int k = g_BLOCKFILTER_iFilterArtNr;
    if (k < 0 || k > 3)
        return;
    const int b = g_BLOCKFILTER_iAktBlockNr[k];
    if (b < 1 || b > 20 || !DF_FUNC_logVergleichsdatei_Vorhanden(b))
        return;
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, QString::fromLatin1(kKindCodes[k]));
    // Sets the games of the bet type, at most 15, to one value whatever they were before. Slot 0
    // is left to the update below.
    for (int g = 1; g <= std::clamp(g_WETTART_iAnzSpiele, 0, 15); ++g)
        g_BLOCKFILTER_iSpielauswahl[k][b][g] = deselect ? 0 : 1;
    BLOCKFILTER_Spielauswahl_Aktualisieren(run_);
    planFilterSelectionShown(b);
    // Comes last, because planFilterSelectionShown has just set the sign from slot 0 and the
    // header's own choice is to stand.
    planFilterGrid->showSelectionSign(deselect);
}

// ---------------------------------------------------------------- for the window and its areas

QWidget* tipwindow::PlanArea::prognosisGridView() const { return gridPrognose; }

QWidget* tipwindow::PlanArea::prognosisChoiceView() const { return framePrognoseAuswahl; }

QWidget* tipwindow::PlanArea::filterPlanView() const { return frameTippplanFürFilter; }

QString tipwindow::PlanArea::prognosisTableName() const { return txtPrognTab->currentText(); }

// Gives 0, the kind "keine Prognose", when no option is ticked.
int tipwindow::PlanArea::checkedPrognosisKind() const
{
    for (const auto& [i, o] : optPrognoseArt)
        if (o && o->isChecked())
            return i;
    return 0;
}

// Takes the same path as a click, including the status line and a transfer if the automatic is on.
// A number without an option is ignored.
void tipwindow::PlanArea::choosePrognosisKind(int iOption)
{
    if (optPrognoseArt(iOption))
        optPrognoseArt_Click(iOption);
}

// Runs the whole command, so the question about leaving the tips unchanged appears here too.
void tipwindow::PlanArea::transferPrognosis() { cmdPrognoseÜbertragen_Click(); }

void tipwindow::PlanArea::presetBasis(int iArt, int iRang) { basisPanel->presetBasis(iArt, iRang); }

void tipwindow::PlanArea::showBasisInfo() { basisPanel->TIPPBASIS_Basisinfo_Anzeigen(); }

void tipwindow::PlanArea::showGuaranteeTable() { cmdGarantieTabelle_Click(); }

// The filter plan and the prognosis grid number their games separately, so both are renewed
// together.
void tipwindow::PlanArea::showGameNumbers()
{
    planFilterGrid->showGameNumbers();
    tipplan::showGameNumbers(*gridPrognose);
}

// Both grids get the same row, so that the line stays level between the prognosis and the filter
// plan.
void tipwindow::PlanArea::setSuperMatchLine(int iNachZeile)
{
    gridPrognose->setLineAfterRow(iNachZeile);
    planFilterGrid->setSuperMatchLine(iNachZeile);
}

QString tipwindow::PlanArea::prognosisCell(int iSpiel, const widgets::ColumnKey& key) const { return gridPrognose->cellText(iSpiel, key); }

int tipwindow::PlanArea::prognosisRows() const { return gridPrognose->gridRowCount(); }
