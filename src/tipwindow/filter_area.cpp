// The filter area of the tip window: the panels of the filter and reduction stages are built
// with their stages; the area places them, routes the block display of the pipeline to the
// panel of the shown kind and binds the commands of the panels.
#include "tipwindow/filter_area.h"
#include "tipwindow/plan_area.h"
#include "bettypes/master_file.h"

#include "core/bettype_values.h"
#include "core/control_hints.h"
#include "core/display_helpers.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "core/typed_names.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/block_filter_panel.h"
#include "filters/difference_filter.h"
#include "filters/difference_panel.h"
#include "filters/limit_check.h"
#include "filters/pipeline.h"
#include "filters/tip_create_panel.h"
#include "reductions/simulation_grid.h"
#include "filters/probability_analysis_grids.h"
#include "filters/probability_filter.h"
#include "filters/probability_panel.h"
#include "filters/result_checks.h"
#include "filters/result_row_forecast.h"
#include "filters/sequence_files.h"
#include "filters/sequence_filter.h"
#include "filters/sequence_panel.h"
#include "filters/sign_criteria.h"
#include "filters/structure_grid.h"
#include "filters/tip_counts_panel.h"
#include "platform/file_dialog.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "reductions/random_panel.h"
#include "reductions/frm3zkparameter.h"
#include "reductions/random_reduction.h"
#include "reductions/rank_panel.h"
#include "reductions/rank_reduction.h"
#include "reductions/reduction_state.h"
#include "systems/guarantee_export.h"
#include "fixtures/prediction_state.h"
#include "tipplan/plan_grid_support.h"
#include "tipplan/plan_model.h"
#include "tipwindow/filter_block_inputs.h"
#include "tipwindow/range_preview_panel.h"
#include "widgets/popup_menu.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"
#include "widgets/window_opener.h"
#include "tipwindow/grid_columns.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace {

using bettypes::kAllgemein;
// The same key is written when the user clicks the box and read by showOptimalDefault; changing it
// in one place only would lose the stored choice.
const QString kOptimalKey = QStringLiteral("Rangkürzung Modus Optimal");

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The counts panel's program function: 1..4 for the block filters, 5 for W/Q.
int programFunction()
{
    // The filter kind counts from 0 and the program function from 1, so sequences, kind 2, give 3.
    // Kinds outside 0..4 give 99.
    const int k = g_BLOCKFILTER_iFilterArtNr;
    return k >= 0 && k <= 4 ? k + 1 : 99;
}

} // namespace

// Builds the panels from top to bottom of the pipeline and connects them to this object. The
// panels are children of the frames passed in, not of the area, so they may outlive it; that is
// why the destructor takes back the callbacks that capture this. The sequence and difference
// panels and the preview need the block panel, and the block inputs need the preview, which fixes
// the order of creation.
tipwindow::FilterArea::FilterArea(const filters::RunContext& run, evaluation::TipFixtureGrid& fixtureGrid,
                                  filters::ProgramFunctionBar& functions, PlanArea& plan, const FilterAreaPlaces& places,
                                  filters::TipCreatePanel& create, QWidget* window)
    : QObject(window), run_(run), fixtureGrid_(fixtureGrid), functions_(functions), plan_(plan),
      create_(create), window_(window)
{
    QGroupBox* frameBlockfilter = places.blockFrame;
    QWidget* picBlockfilter = places.blockInputs;
    // These two callbacks are handed to several panels, which thereby read the current contents of
    // the fixture grid on each call instead of keeping a copy.
    auto resultSign = [this](int g) { return fixtureGrid_.resultSign(g); };
    auto matchDay = [this](int g) { return fixtureGrid_.matchDay(g); };

    // ---- block filters: the block frame, the sequence and difference panels, the counts ----
    blockPanel_ = new filters::BlockFilterPanel(frameBlockfilter);
    blockPanel_->setRunContext(&run_);
    blockPanel_->setFixtureCells(resultSign, matchDay);
    sequencePanel_ = new filters::SequencePanel(*blockPanel_, picBlockfilter);
    sequencePanel_->setObjectName(QStringLiteral("picSPFilterSQ"));
    differencePanel_ = new filters::DifferencePanel(*blockPanel_, picBlockfilter);
    differencePanel_->setObjectName(QStringLiteral("picSPFilterDF"));
    countsPanel_ = new filters::TipCountsPanel(picBlockfilter);
    countsPanel_->setObjectName(QStringLiteral("frameFilterErfolge"));
    connect(blockPanel_, &filters::BlockFilterPanel::countsRequested, this,
            [this](int b) { countsPanel_->BLOCKFILTER_Tippanzahlen_Anzeigen(b, programFunction()); });
    // Help texts and a new game selection close the range preview (it is made further down).
    auto closePreview = [this] {
        // The lambda is connected before the preview is created, so a signal arriving during
        // construction must find the pointer still empty and do nothing.
        if (rangePreview_)
            rangePreview_->closePreview();
    };
    connect(blockPanel_, &filters::BlockFilterPanel::previewCloseWanted, this, closePreview);
    connect(sequencePanel_, &filters::SequencePanel::previewCloseWanted, this, closePreview);

    // A click on the sequence table's caption runs the nine-sequence test series.
    connect(sequencePanel_, &filters::SequencePanel::captionClicked, this, [this] { gridSequenzen_CaptionClick(); });
    // A right click on the sequence panel offers the simulation series.
    sequencePanel_->setContextMenuPolicy(Qt::CustomContextMenu);
    // No menu is opened here; the request is passed on as a signal, and the owner decides when the
    // series starts.
    connect(sequencePanel_, &QWidget::customContextMenuRequested, this, [this] { emit sequenceSimulationWanted(); });
    connect(sequencePanel_, &filters::SequencePanel::sequenceDoubleClicked, this, [this](int row) { gridSequenzen_DoubleClick(row); });

    // ---- probability and odds filter ----
    auto* wq = new QWidget(places.probability);
    probabilityPage_ = wq;
    wq->setObjectName(QStringLiteral("picWQFilter"));
    auto* wqBox = new QVBoxLayout(wq);
    wqBox->setContentsMargins(0, 0, 0, 0);
    wqBox->setSpacing(2);
    wqForecast_ = new filters::ResultRowForecastView(wq);
    wqForecast_->setResultSign(resultSign);
    probabilityPanel_ = new filters::ProbabilityPanel(run_, *wqForecast_, wq);
    probabilityPanel_->setFixtureCells(resultSign, matchDay);
    // The table number is turned into a letter by counting from A, so 3 gives "C". A number
    // outside 1..6 gives an empty text, which stands for no table chosen.
    probabilityPanel_->setPrognosisTableSource([this](int iArt) {
        // The box shows the tip's table (a tip just loaded must not take the letter of the last
        // one); an empty box takes the preferred table, and its letter becomes the setting.
        const QString letter = g_WQ_iPrognoseTab >= 1 && g_WQ_iPrognoseTab <= 6
                                   ? QString(QChar(u'A' + g_WQ_iPrognoseTab - 1))
                                   : QString();
        probabilityPanel_->presetPrognosisTable(iArt, letter, g_WQ_iPrognoseTab);
    });
    probabilityPanel_->setPlanPrognosisSource([] { return std::pair<int, int>(g_WQ_iPrognoseArt, g_WQ_iPrognoseTab); });
    connect(probabilityPanel_, &filters::ProbabilityPanel::filteringClicked, this, [this](int i) { optWQFilterungOnOff_click(i); });
    connect(probabilityPanel_, &filters::ProbabilityPanel::prognosisKindClicked, this, [this](int k) { optWQPrognArt_Click(k); });
    connect(probabilityPanel_, &filters::ProbabilityPanel::prognosisTableEdited, this, [this] { txtWQPrognTab_Change(); });
    // The analysis button takes the same path as the first entry of the menu, so both behave
    // alike.
    connect(probabilityPanel_, &filters::ProbabilityPanel::analysisClicked, this, [this] { cmdWQAnalyse_MenuItem(1); });
    mnuWQAnalyse_ = new widgets::PopupMenu(wq);
    const char* items[] = {"Tipp-Analyse durchführen", "Export Wahrscheinlichkeits-Tabelle im Textformat",
                           "Export Wahrscheinlichkeits-Tabelle im Excelformat", "Export Quotentabelle im Textformat",
                           "Export Quoten-Tabelle im Excelformat"};
    // The position in the list is the number cmdWQAnalyse_MenuItem decides by: 1 analyses, 2 to 5
    // export. Reordering the captions alone would start the wrong action. k is captured by value
    // because the loop variable is gone when an entry is chosen.
    for (int k = 1; k <= 5; ++k)
        widgets::connectMenuItem(mnuWQAnalyse_->addAction(QString::fromUtf8(items[k - 1])), this,
                [this, k] { cmdWQAnalyse_MenuItem(k); });
    auto* menuButton = button(QStringLiteral("cmdWQAnalyseMenü"), QStringLiteral("▼"), wq);
    menuButton->setMenu(mnuWQAnalyse_);
    connect(probabilityPanel_, &filters::ProbabilityPanel::boundsChanged, this,
            [this] { functions_.showProbabilityCaption(); });
    // Rows 15 and 16 continue the numbering of the block filter rows 1..14. Their count labels are
    // made here, placed by the panel further down and filled by showWQCounts.
    for (int r = 15; r <= 16; ++r) {
        const QString nr = QString::number(r);
        auto* hit = new QLabel(wq);
        hit->setObjectName(QStringLiteral("lblBetroffen_") + nr);
        auto* gone = new QLabel(wq);
        gone->setObjectName(QStringLiteral("lblGefiltert_") + nr);
        lblBetroffenWQ_.set(r, hit);
        lblGefiltertWQ_.set(r, gone);
        filters::setCountLabelHints(hit, gone);
    }
    auto* tools = new QHBoxLayout;
    tools->addWidget(menuButton);
    const char* infoKeys[] = {"WQ-INF: ANALYSE-HINWEIS", "WQ-INF: WAHRSCHEINLICHKEITSFILTER", "WQ-INF: QUOTENFILTER"};
    const char* infoHints[] = {"3,Hinweise zur Tipp-Analyse", "3,Hinweise zum Wahrscheinlichkeitsfilter", "3,Hinweise zum Quotenfilter"};
    // Keys and hints run in parallel, one pair per button. The key is copied into the lambda,
    // since the click comes long after the loop has ended.
    for (int j = 0; j <= 2; ++j) {
        auto* b = button(QStringLiteral("cmdWQFilterINFO_%1").arg(j), QStringLiteral("?"), wq);
        widgets::setTag(b, QString::fromUtf8(infoHints[j]));
        cmdWQFilterINFO_.set(j, b);
        tools->addWidget(b);
        const QString key = QString::fromUtf8(infoKeys[j]);
        connect(b, &QPushButton::clicked, this, [key] { yvMsgBox(key); });
    }
    for (int r = 15; r <= 16; ++r)
        probabilityPanel_->placeCounts(r, lblBetroffenWQ_(r), lblGefiltertWQ_(r));
    connect(wqForecast_, &filters::ResultRowForecastView::resultInfoWanted, this, [](const QString& details) {
        const QString lines = QStringLiteral("Wenn alle Spielergebnisse bekannt sind, kann verglichen werden,\r\n"
                                             "wie stark sich die berechneten und die realen Quoten voneinander\r\n"
                                             "unterscheiden. Die Quote für den untersten Rang sollte dabei\r\n"
                                             "am ehesten zutreffen.\r\n\r\n");
        yvMsgBoxText(lines + details, vbOKOnly, QStringLiteral("Info zur Quotenberechnung"));
    });
    wqAnalysis_ = new filters::ProbabilityAnalysisGrids(wq);
    connect(wqAnalysis_, &filters::ProbabilityAnalysisGrids::tableDoubleClicked, this,
            [this](bool odds) { quickExportWQTable(odds); });
    wqBox->addWidget(probabilityPanel_);
    wqBox->addLayout(tools);
    wqBox->addWidget(wqForecast_);
    wqBox->addWidget(wqAnalysis_, 1);

    // ---- rank reduction ----
    rankPanel_ = new reductions::RankPanel(places.rank);
    rankPanel_->setObjectName(QStringLiteral("picRangkürzung"));
    connect(rankPanel_, &reductions::RankPanel::tipResetWanted, this,
            [this] { FILTERUNG_FUNC_logTippZurücksetzenAb(run_, QStringLiteral("RK")); });
    // The list starts at index 0 while games start at 1, so the sign of game g ends up at index g
    // - 1. A game without a sign must still add an entry, or the later ones would move up.
    rankPanel_->setResultSigns([resultSign] {
        QStringList signs;
        for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g)
            signs << resultSign(g);
        return signs;
    });
    connect(rankPanel_, &reductions::RankPanel::buttonCaptionChanged, this, [this](const QString& s) { functions_.showRankCaption(s); });
    // The optimal mode is the user's default for the next window too.
    connect(rankPanel_, &reductions::RankPanel::optimalModeClicked, this,
            [](int on) { INI_SetCheckBox(kAllgemein, kOptimalKey, on, g_MAIN_sProgrammIni); });
    // A new window starts with the stored default, before any tip's rank settings are shown.
    showOptimalDefault();

    // ---- random reduction ----
    randomPanel_ = new reductions::RandomPanel(places.random);
    randomPanel_->setObjectName(QStringLiteral("picZufallskürzung"));
    connect(randomPanel_, &reductions::RandomPanel::tipResetWanted, this,
            [this] { FILTERUNG_FUNC_logTippZurücksetzenAb(run_, QStringLiteral("ZK")); });
    connect(randomPanel_, &reductions::RandomPanel::buttonCaptionChanged, this,
            [this](const QString& s) { functions_.showRandomCaption(s); });
    // Captioning the part buttons includes the marks of W/Q, the rank and the random
    // reduction, which their settings give whether or not their part was shown.
    connect(&functions_, &filters::ProgramFunctionBar::otherCaptionsWanted, this, [this] {
        // All three captions are worked out from the settings, so the parts need not have been
        // opened before. The call goes through a signal because the button bar does not know the
        // rank and random panels.
        functions_.showProbabilityCaption();
        RK_Programmfunktion_Beschriften(*rankPanel_);
        ZK_Programmfunktion_Beschriften(*randomPanel_);
    });
    randomPanel_->setGameSources(resultSign, matchDay);
    randomPanel_->setWindowPrognosisTable([this] { return plan_.prognosisTableName(); });
    // The clamp keeps the option within 0..3. The lambda captures nothing of this object, so it
    // needs no reset in the destructor.
    randomPanel_->setPrognosisKind([] { return std::clamp(g_PROGNOSE_iOptionNr, 0, 3); });
    connect(randomPanel_, &reductions::RandomPanel::playedStructureWanted, this, &FilterArea::playedStructureWanted);
    connect(randomPanel_, &reductions::RandomPanel::parametersWanted, this, [this] {
        // The dialog deletes itself when it closes; no pointer to it is kept, and each request
        // makes a new one.
        auto* dialog = new frm3ZKParameter(window_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        widgets::openWindow(dialog);
    });
    // A right click on the panel is its simulation gesture; the double click switches the part.
    randomPanel_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(randomPanel_, &QWidget::customContextMenuRequested, this, [this] { emit simulationWanted(); });

    // ---- range preview and the inputs of the block filters ----
    rangePreview_ = new tipwindow::RangePreviewPanel(run_, *blockPanel_, picBlockfilter);
    // While the preview counts, the create button is hidden, and it comes back when counting ends,
    // so no creation can be started from that button in between.
    connect(rangePreview_, &RangePreviewPanel::countingChanged, this,
            [this](bool counting) { create_.setCreateShown(!counting); });
    blockInputs_ = new tipwindow::FilterBlockInputs(run_, window_, *blockPanel_, *rangePreview_, picBlockfilter);
    // The block inputs ask for the state of the create panel through these callbacks each time
    // they need it, and so do not have to know that panel.
    blockInputs_->createVisible = [this] { return create_.createShown(); };
    blockInputs_->editButtonHidden = [this] { return !create_.editOffered(); };
    blockInputs_->clearProbabilityBounds = [this] {
        // Whether there was a bound is worked out before the two deletions; afterwards the answer
        // would be lost. The caller learns from it if anything was cleared.
        const bool any = !(g_WQ_sMin[1].isEmpty() && g_WQ_sMax[1].isEmpty() && g_WQ_sMin[2].isEmpty() && g_WQ_sMax[2].isEmpty());
        probabilityPanel_->deleteBound(15);
        probabilityPanel_->deleteBound(16);
        return any;
    };
    blockInputs_->differenceShown = [this](int b) { differencePanel_->DF_Filterblock_Anzeigen(b); };
    connect(probabilityPanel_, &filters::ProbabilityPanel::boundFocused, blockInputs_,
            &FilterBlockInputs::txtMinMax_GotFocus);
}

// Takes back what the constructor handed to the panels, since these belong to their frames and may
// still call or signal while the window is being torn down. Callbacks are replaced by empty ones,
// the block inputs are disarmed, and the rank and random panels lose their connections to this
// object. A new callback that captures this and is given to a panel needs its counterpart here.
tipwindow::FilterArea::~FilterArea()
{
    blockPanel_->setRunContext(nullptr);
    blockPanel_->setFixtureCells({}, {});
    blockInputs_->disarm();
    disconnect(probabilityPanel_, &filters::ProbabilityPanel::boundFocused, blockInputs_, nullptr);
    probabilityPanel_->setFixtureCells({}, {});
    probabilityPanel_->setPrognosisTableSource({});
    probabilityPanel_->setPlanPrognosisSource({});
    wqForecast_->setResultSign({});
    disconnect(rankPanel_, nullptr, this, nullptr);
    rankPanel_->setResultSigns({});
    disconnect(randomPanel_, nullptr, this, nullptr);
    randomPanel_->setGameSources({}, {});
    randomPanel_->setWindowPrognosisTable({});
}

// Prepares the view for the part just chosen. Only the first two letters count, in either case:
// "TZ", "GT", "SQ" and "DF" become the kinds 0 to 3, and the remaining parts become 99 and are
// told apart by their letters below. For a block filter the titles and captions are set first,
// then the overview and the current block are drawn.
void tipwindow::FilterArea::filterAreaShown(const QString& sTeil)
{
    const QString t = sTeil.left(2).toUpper();
    const int kind = t == QLatin1String("TZ") ? 0 : t == QLatin1String("GT") ? 1 : t == QLatin1String("SQ") ? 2 : t == QLatin1String("DF") ? 3 : 99;
    // The preview belongs to one row of one part: another part closes it.
    rangePreview_->closePreview();
    blockInputs_->showPreviewButton(kind <= 1);
    sequencePanel_->setVisible(kind == 2);
    differencePanel_->setVisible(kind == 3);
    blockPanel_->showFramesOfKind(kind);
    if (kind <= 3) {
        if (kind <= 1) {
            // TZ and GT share the same four frames, so the titles have to be set anew on each
            // change between them; otherwise those of the other part would remain.
            g_BLOCKFILTER_sRahmenTitel[1] = kind == 0 ? QStringLiteral("Tippzeichen-Anzahl") : QStringLiteral("Grundtipp-Anzahl");
            g_BLOCKFILTER_sRahmenTitel[2] = kind == 0 ? QStringLiteral("Tippzeichen-Folgen") : QStringLiteral("Grundtipp-Folgen");
            g_BLOCKFILTER_sRahmenTitel[3] = kind == 0 ? QStringLiteral("Tippzeichen-Wechsel") : QStringLiteral("Grundtipp-Wechsel");
            g_BLOCKFILTER_sRahmenTitel[4] = QStringLiteral("Kracher und Bomben");
            // The count and run rows name the signs or base-tip classes counted.
            if (kind == 1)
                blockPanel_->showSignCaptions(g_TIPP_sGrundtippZeichen[1], g_TIPP_sGrundtippZeichen[2], g_TIPP_sGrundtippZeichen[3]);
            else
                blockPanel_->showSignCaptions(QStringLiteral("1"), g_WETTART_sTippzeichen[0], QStringLiteral("2"));
        }
        g_BLOCKFILTER_sRahmenTitel[5] = QStringLiteral("Sequenzen");
        g_BLOCKFILTER_sRahmenTitel[6] = QStringLiteral("Differenzen");
        // Negation is presented as a group condition for sequences alone, and this call also takes
        // it back when another block filter is shown.
        blockPanel_->showNegationAsGroupCondition(kind == 2);
        if (kind == 3)
            differencePanel_->setQuickMode(g_DF_logSchnellmodus != 0);
        // The current block number is read from the array only after this check, so a number
        // corrected there is the one displayed.
        BLOCKFILTER_Aktuellen_Block_Prüfen(kind, kind);
        blockPanel_->BLOCKFILTER_Filterblockübersicht_Anzeigen();
        BLOCKFILTER_Filterblock_Anzeigen(run_, g_BLOCKFILTER_iAktBlockNr[kind]);
    } else if (t == QLatin1String("WQ")) {
        // Inputs come first, then the two analysis grids, then the caption of the part button, so
        // that all three agree with the tip's settings.
        probabilityPanel_->WQ_Eingabewerte_Anzeigen();
        redrawWQGrids();
        functions_.showProbabilityCaption();
    } else if (t == QLatin1String("RK")) {
        showRankInputs();
        rankPanel_->RK_GridRangkürzung_Anzeigen();
    } else if (t == QLatin1String("ZK")) {
        randomPanel_->ZK_Hinweis_Anzeigen();
        randomPanel_->showWishGrid();
    }
}

// ---- block display: the pipeline shows a block through the panel of its kind ----

bool tipwindow::FilterArea::invalidLimit(int iZeile, QString& sTitel, QString& sTooltip)
{
    return blockPanel_->invalidLimit(iZeile, sTitel, sTooltip);
}

// SQ and DF have panels of their own; the remaining kinds, TZ and GT, share the block panel. The
// flag for showing zero values matters only to the latter.
void tipwindow::FilterArea::showBlock(int iArt, int iBlockNr, bool logNullWerteAnzeigen)
{
    if (iArt == tipplan::kKindSQ)
        sequencePanel_->SQ_Filterblock_Anzeigen(iBlockNr);
    else if (iArt == tipplan::kKindDF)
        differencePanel_->DF_Filterblock_Anzeigen(iBlockNr);
    else
        blockPanel_->showBlock(iArt, iBlockNr, logNullWerteAnzeigen);
}

// The sequence panel takes a changed game selection itself: the lengths that fit the games,
// its rule sentence and its control states follow the selection only there.
void tipwindow::FilterArea::showSelection(int iArt, int iBlockNr)
{
    // The kind alone is not enough: the sequence panel is used only while sequences are the part
    // on display. A selection change for SQ during another part goes to the block panel.
    if (iArt == tipplan::kKindSQ && sequencePanel_ && g_BLOCKFILTER_iFilterArtNr == tipplan::kKindSQ)
        sequencePanel_->SQ_Spielauswahl_Übernehmen(iBlockNr);
    else
        blockPanel_->showSelection(iArt, iBlockNr);
}

void tipwindow::FilterArea::showCounts(int iBlockNr)
{
    // The counts depend on both the block and the part, so the function number is worked out
    // afresh from the current filter kind.
    countsPanel_->BLOCKFILTER_Tippanzahlen_Anzeigen(iBlockNr, programFunction());
}

void tipwindow::FilterArea::showResults(int iArt, int iBlockNr, int iVonZeile, int iBisZeile, bool logNullWerteAnzeigen)
{
    // Results go to the block panel for all kinds, also for sequences and differences, whose
    // panels are built on it.
    blockPanel_->showResults(iArt, iBlockNr, iVonZeile, iBisZeile, logNullWerteAnzeigen);
}

void tipwindow::FilterArea::clearResultLabels(int iVonZeile, int iBisZeile) { blockPanel_->clearResultLabels(iVonZeile, iBisZeile); }

// Only the highest column is passed on; the block number plays no part in this display.
void tipwindow::FilterArea::showSequenceCounts(int iBlockNr, int iMaxH) { sequencePanel_->showAnalysisColumns(iMaxH); }

// The kind on display decides which panel gives its colours free; outside kinds 0..4 there are no
// limit rows and nothing happens.
void tipwindow::FilterArea::releaseColours()
{
    // Rows 1..14 belong to the block filters, rows 15 and 16 to the probability filter.
    if (g_BLOCKFILTER_iFilterArtNr >= 0 && g_BLOCKFILTER_iFilterArtNr <= 3)
        blockPanel_->FILTERKONTROLLE_Farben_Freigeben();
    else if (g_BLOCKFILTER_iFilterArtNr == 4)
        probabilityPanel_->FILTERKONTROLLE_Farben_Freigeben();
}

// ---- sequence table: the nine-sequence files ----

// The nine-sequence file of a letter; a missing one is told, and the caller changes nothing.
static QString nineSequenceFile(QChar letter)
{
    // Composed here: "\Sequenzen\04\KV-SQ-04-09-" and the letter.
    const QString path = g_SQ_sSequenzenOrdner + QStringLiteral("04\\KV-SQ-04-09-") + letter + QStringLiteral(".TXT");
    // The path is returned only for a file that exists. An empty result means the user has already
    // been told, so callers just stop.
    if (platform::fileExists(path))
        return path;
    yvMsgBoxText(QStringLiteral("Die Neuner-Sequenzendatei KV-SQ-04-09-") + letter
                     + QStringLiteral(".TXT ist nicht vorhanden.\r\nEs wurden keine Sequenzen geladen."),
                 vbOKOnly, QStringLiteral("Sequenzendatei fehlt"));
    return {};
}

void tipwindow::FilterArea::gridSequenzen_CaptionClick()
{
    const int b = g_BLOCKFILTER_iAktBlockNr[tipplan::kKindSQ];
    const QString letters = SQ_FUNC_sSequenzdateien_Erkennen(b);
    sequencePanel_->showNineSequenceFiles(letters);
    // Only a single recognised letter counts; with none or several the result is a null character
    // and the series cannot tell where it stands.
    const QChar found = letters.size() == 1 ? letters.at(0) : QChar();
    // sqSeriesLetter_ is the file the last click loaded. If the block now holds something else, it
    // was changed in between; the user gets a hint, and the series goes on from what was found.
    if (!sqSeriesLetter_.isNull() && sqSeriesLetter_ != found)
        yvMsgBoxText(QStringLiteral("Vortipp bzgl. Seq-Vergabe überprüfen"));
    if (found.isNull())
        return;
    const QChar next = found == u'I' ? QChar(u'A') : QChar(found.unicode() + 1);
    // The block's sequences are cleared only when the next file can take their place.
    const QString file = nineSequenceFile(next);
    if (file.isEmpty())
        return;
    // The letter is remembered once the file is known to exist, so a failed step leaves both the
    // series and the block as they were.
    sqSeriesLetter_ = next;
    sequencePanel_->SQ_Sequenzenmenü_Ausführen(5, QString());
    sequencePanel_->SQ_Sequenzenmenü_Ausführen(8, file);
    emit createWanted();
}

// Runs 27 fixed combinations of the nine files through the sequence block. Each step clears the
// block, loads one to three files and emits seriesStepLoaded; seriesFinished follows after the
// last step only. If a file is missing, neither signal is sent and the block stays untouched.
void tipwindow::FilterArea::sequenceSimulationSeries()
{
    // Nine steps of one file, nine of two neighbours, nine of three: 9, 18 and 27 sequences.
    static const char* const steps[27] = {"A",   "B",   "C",   "D",   "E",   "F",   "G",   "H",   "I",
                                          "AB",  "BC",  "CD",  "DE",  "EF",  "FG",  "GH",  "HI",  "IA",
                                          "ABC", "DEF", "GHI", "ADG", "BEH", "CFI", "AEI", "BFG", "CDH"};
    // Every file is looked for first: a missing one stops the series before its first creation.
    QString files[9];
    for (int i = 0; i < 9; ++i) {
        files[i] = nineSequenceFile(QChar(u'A' + i));
        if (files[i].isEmpty())
            return;
    }
    for (const char* step : steps) {
        sequencePanel_->SQ_Sequenzenmenü_Ausführen(5, QString());
        // Each letter is an index from A, so "AB" loads files[0] and files[1]. The files add up
        // because the block is cleared once per step, not once per file.
        for (const char* c = step; *c; ++c)
            sequencePanel_->SQ_Sequenzenmenü_Ausführen(8, files[*c - 'A']);
        // With a direct connection the receiver finishes before emit returns, so it can create and
        // record the tip before the next step clears the block.
        emit seriesStepLoaded();
    }
    emit seriesFinished();
}

void tipwindow::FilterArea::gridSequenzen_DoubleClick(int iZeile)
{
    // Rows 1..9 stand for the files A..I; a row beyond names a file that does not exist.
    if (iZeile < 1 || iZeile > 26)
        return;
    // The character '@' stands directly before 'A', so row 1 gives A and row 9 gives I. Unlike the
    // click on the caption, the file is added to the sequences already loaded.
    const QString file = nineSequenceFile(QChar(u'@' + iZeile));
    if (!file.isEmpty())
        sequencePanel_->SQ_Sequenzenmenü_Ausführen(8, file);
}

// ---- probability and odds filter ----

// "A".."F" -> 1..6, anything else 0.
static int tableLetterNumber(const QString& text)
{
    // Blanks and lower case are accepted: " c " gives 3, while "G", "AB" or an empty text gives 0.
    const QString t = text.trimmed().toUpper();
    return t.size() == 1 && t.at(0) >= u'A' && t.at(0) <= u'F' ? t.at(0).unicode() - u'A' + 1 : 0;
}

// Index 0 switches the filter off, any other value is kept as the wanted mode. Switching off also
// clears the prognosis kind and both bounds, so no old limit stays behind in rows 15 and 16.
// Either way the inputs are redrawn and the part button gets its new caption.
void tipwindow::FilterArea::optWQFilterungOnOff_click(int iIndex)
{
    g_WQ_iGewünscht = iIndex;
    if (iIndex != 0) {
        // The filter takes the table of the window's prognosis box.
        if (!plan_.prognosisTableName().isEmpty())
            g_WQ_iPrognoseTab = tableLetterNumber(plan_.prognosisTableName());
        probabilityPanel_->WQ_Eingabewerte_Anzeigen();
    } else {
        g_WQ_iPrognoseArt = 0;
        probabilityPanel_->WQ_Eingabewerte_Anzeigen();
        probabilityPanel_->deleteBound(15);
        probabilityPanel_->deleteBound(16);
    }
    functions_.showProbabilityCaption();
}

// A new prognosis kind makes the tip from W/Q on outdated, so that part is reset before the
// setting changes. The panel clears the other options and returns the kind that now applies; the
// inputs are then redrawn and the bounds of rows 15 and 16 checked against it.
void tipwindow::FilterArea::optWQPrognArt_Click(int iIndex)
{
    ANZEIGE_Hinweis_In_Statuszeile(probabilityPanel_->prognosisKindHint(iIndex));
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, QStringLiteral("WQ"));
    g_WQ_iPrognoseArt = probabilityPanel_->chooseOnlyPrognosisKind(iIndex, tipplan::buttonFace());
    probabilityPanel_->WQ_Eingabewerte_Anzeigen();
    probabilityPanel_->WQ_FILTERKONTROLLE_Durchführen(15, 16);
}

// The analyses were computed with the former table, so a changed letter deletes both of them in
// addition to resetting the tip from W/Q on. Every edit counts, including an emptied box, which
// gives table 0.
void tipwindow::FilterArea::txtWQPrognTab_Change()
{
    g_WQ_iPrognoseTab = tableLetterNumber(probabilityPanel_->prognosisTableText());
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, QStringLiteral("WQ"));
    probabilityPanel_->WQ_Eingabewerte_Anzeigen();
    WQ_Wahrscheinlichkeitsanalyse_Löschen(run_);
    WQ_Quotenanalyse_Löschen(run_);
}

void tipwindow::FilterArea::cmdWQAnalyse_MenuItem(int iItem)
{
    // Entries 2 to 5 export the analysis as it stands, without computing it anew.
    if (iItem >= 2 && iItem <= 5) {
        exportWQTable(iItem);
        return;
    }
    if (iItem != 1)
        return;
    // The tip is reset and filtered again for W/Q before the analysis, so that it works on rows
    // that match the current settings.
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, QStringLiteral("WQ"));
    TIPP_Gesamt_Filterung_Durchführen(run_, QStringLiteral("WQ"), 0);
    // The array is indexed by game number, slot 0 stays unused, and -1 means that no result is
    // known. With 16 slots no more than 15 games fit, hence the limit in the loop.
    int signs[16];
    std::fill(std::begin(signs), std::end(signs), -1);
    for (int g = 1; g <= std::min(g_WETTART_iAnzSpiele, 15); ++g) {
        const QString s = fixtureGrid_.resultSign(g).trimmed();
        if (!s.isEmpty())
            signs[g] = filters::signValueOrNone(s.at(0));
    }
    WQ_Tippanalyse_Durchführen(run_, signs);
    redrawWQGrids();
}

// The class label, before and after of the p-value or odds analysis, under the table's caption.
static systems::ExportTable analysisTable(const filters::ProbabilityAnalysisGrids& analysis, bool odds, const QString& caption)
{
    // Moves the analysis grid into the structure the export functions take; the grid is a local
    // copy, so its headers and rows can be moved out.
    filters::AnalysisTable grid = analysis.classTable(odds);
    systems::ExportTable t;
    t.caption = caption;
    t.headers = std::move(grid.headers);
    t.rows = std::move(grid.rows);
    return t;
}

// Exports one of the two analysis tables to a file the user names. Cancelling the dialog or
// declining to overwrite ends the export without writing. The table is read from the analysis
// grids, so they show beforehand what will be exported.
void tipwindow::FilterArea::exportWQTable(int iItem)
{
    // Two choices are packed into the entry number: from 4 on it means odds, and the odd numbers 3
    // and 5 mean Excel. Entry 4 is therefore the odds table as text.
    const bool odds = iItem >= 4;
    const bool excel = iItem == 3 || iItem == 5;
    const QString table = odds ? QStringLiteral("Quotentabelle") : QStringLiteral("Wahrscheinlichkeitstabelle");
    const QString namePart = odds ? QStringLiteral("-QUOTEN-") : QStringLiteral("-PWERTE-");
    const QString t = probabilityPanel_->prognosisTableText();
    // The prognosis kind 0..3 selects the name part, so exports made with different prognoses get
    // different proposals. Kinds 2 and 3 add the table letter; the clamp keeps the index inside
    // the array.
    const QString kinds[4] = {QStringLiteral("KEINE"), QStringLiteral("AMT-TDZ"), QStringLiteral("PRZ-TAB-") + t,
                              QStringLiteral("QUO-TAB-") + t};
    QString proposal = g_TIPP_sAktTippOhnePfad + namePart + kinds[std::clamp(g_WQ_iPrognoseArt, 0, 3)];
    proposal.replace(QStringLiteral(".TIPP"), QStringLiteral(".TXT"), Qt::CaseInsensitive);
    const QString ext = excel ? QStringLiteral(".XLS") : QStringLiteral(".TXT");
    platform::FileDialogRequest request;
    request.save = true;
    request.title = table + (excel ? QStringLiteral(" ins Excel-Format exportieren") : QStringLiteral(" ins Text-Format exportieren"));
    request.filter = excel ? QStringLiteral("*.XLS|*.XLS|") : QStringLiteral("*.TXT|*.TXT|");
    request.startFolder = g_WETTART_sTippOrdner;
    request.fileName = proposal;
    core::checkTypedName(request);
    const QString chosen = platform::askFileName(request, window_);
    if (chosen.isEmpty())
        return;
    // The final path is fixed before the existence test, so the question refers to the very file
    // that will be written.
    const QString path = systems::exportPath(chosen, ext);
    // A file already there is the user's: replaced only on Yes.
    if (platform::fileExists(path)
        && yvMsgBoxText(QStringLiteral("Die Datei\r\n") + platform::displayPath(path) + QStringLiteral("\r\nist bereits vorhanden. Soll sie überschrieben werden?"),
                        vbYesNo | vbDefaultButton2, QStringLiteral("Datei überschreiben?"))
               != vbYes)
        return;
    const systems::ExportTable data = analysisTable(*wqAnalysis_, odds, table);
    // The file is replaced as a whole or not at all, so a failed export does not leave a
    // half-written table. The success message below is reached only after the write has succeeded.
    if (!platform::writeFileAtomically(path, excel ? systems::exportExcel(data) : systems::exportText(data, QStringLiteral(";")),
                                       platform::Durability::Flushed)) {
        yvMsgBoxText(QStringLiteral("Die ") + table + QStringLiteral(" konnte nicht geschrieben werden:\r\n") + platform::displayPath(path), vbOKOnly,
                     QStringLiteral("Export fehlgeschlagen"));
        return;
    }
    yvMsgBoxText(QStringLiteral("Die ") + table + QStringLiteral(" wurde exportiert.\r\n")
                     + (excel ? QStringLiteral("Gespeichert wurde im Excel-Format - Speicherort ist:\r\n")
                              : QStringLiteral("Gespeichert wurde im Textformat - Speicherort ist:\r\n"))
                     + platform::displayPath(path),
                 vbOKOnly, excel ? QStringLiteral("Export ins Excel-Format") : QStringLiteral("Export ins Textformat"));
}

// The format follows from the table: odds are written as Excel, probabilities as text with
// semicolons. The two file names are fixed, so a reading program finds the latest copy in the same
// place.
void tipwindow::FilterArea::quickExportWQTable(bool odds)
{
    // At once and over the last quick export, without a question or a note: the program folder's
    // copy of the grid for another program to read. Only a failure is told.
    const QString path = platform::programFolder() + (odds ? QStringLiteral("\\quoten.xls") : QStringLiteral("\\pwerte.txt"));
    const QString table = odds ? QStringLiteral("Quotentabelle") : QStringLiteral("Wahrscheinlichkeitstabelle");
    const systems::ExportTable data = analysisTable(*wqAnalysis_, odds, table);
    if (!platform::writeFileAtomically(path, odds ? systems::exportExcel(data) : systems::exportText(data, QStringLiteral(";")),
                                       platform::Durability::Flushed))
        yvMsgBoxText(QStringLiteral("Die ") + table + QStringLiteral(" konnte nicht geschrieben werden:\r\n") + platform::displayPath(path), vbOKOnly,
                     QStringLiteral("Export fehlgeschlagen"));
}

void tipwindow::FilterArea::showWQCounts(int iZeile, const QString& sBetroffen, const QString& sGefiltert)
{
    // Labels were made for rows 15 and 16 only; the pointer tests let a call for a row without
    // labels pass without effect.
    if (QLabel* l = lblBetroffenWQ_(iZeile))
        l->setText(sBetroffen);
    if (QLabel* l = lblGefiltertWQ_(iZeile))
        l->setText(sGefiltert);
}

void tipwindow::FilterArea::showWQBounds()
{
    // The bounds are stored from index 1, so row 15 takes index 1 and row 16 index 2.
    for (int r = 15; r <= 16; ++r)
        probabilityPanel_->showBounds(r, g_WQ_sMin[r - 14], g_WQ_sMax[r - 14]);
}

// Both grids are drawn together because one analysis run fills the two of them.
void tipwindow::FilterArea::redrawWQGrids()
{
    wqAnalysis_->WQ_GridWahrscheinlichkeitsFilter_Anzeigen();
    wqAnalysis_->WQ_GridQuotenfilter_Anzeigen();
}

// ---- rank reduction ----

void tipwindow::FilterArea::showRankInputs()
{
    // The tip's own values are shown first. While no rank reduction is wanted, the user's stored
    // default then replaces the state of the optimal box; with one chosen, the tip's setting
    // stays.
    rankPanel_->RK_Eingabewerte_Anzeigen();
    if (g_RK_iGewünscht == 0)
        showOptimalDefault();
}

// Without an entry in the program INI the value is 0, so the box starts unchecked; only a stored 1
// checks it.
void tipwindow::FilterArea::showOptimalDefault()
{
    // Only a click runs the box's handler: setting it here changes nothing else.
    rankPanel_->setOptimalChecked(INI_FUNC_iGetCheckBox(kAllgemein, kOptimalKey, 0, g_MAIN_sProgrammIni) == 1);
}

void tipwindow::FilterArea::setDifferenceModeCaption(const QString& sCaption) { differencePanel_->setQuickModeCaption(sCaption); }
