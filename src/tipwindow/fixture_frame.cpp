#include "tipwindow/fixture_frame.h"
#include "tipwindow/part_arrangement.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/tip_info_panel.h"

#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "evaluation/rank_class_lookup.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "filters/difference_filter.h"
#include "filters/pipeline.h"
#include "filters/run_context.h"
#include "filters/structure_grid.h"
#include "filters/tip_create_panel.h"
#include "filters/tip_plan_filter_grid.h"
#include "predictions/prognosis_grid.h"
#include "tipplan/tip_basis_panel.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/win_evaluation_panel.h"
#include "tipwindow/window_display.h"
#include "widgets/data_grid.h"
#include "widgets/twips.h"
#include "platform/path_resolver.h"
#include "tipwindow/frame_columns.h"
#include "tipwindow/grid_columns.h"

#include <QApplication>
#include <QGroupBox>

namespace {

constexpr int kWideTwips = 8390;
constexpr int kNarrowTwips = tipwindow::frameColumns::kFixtureWidth;
constexpr int kGridMarginTwips = 240;

// Rank and hit class of each prognosis row (row j is game j); the hit is read from the signs
// and the result, not from how the grid draws it.
std::vector<evaluation::RankedGame> rankedGames(const tipwindow::PlanArea& plan, const evaluation::FixtureCells& results, int n)
{
    std::vector<evaluation::RankedGame> rows;
    for (int j = 1; j <= std::min({n, plan.prognosisRows(), 15}); ++j) {
        evaluation::RankedGame g;
        g.rank = plan.prognosisCell(j, tipwindow::columns::kRF).trimmed().toInt();
        g.hitClass = evaluation::hitClass(plan.prognosisCell(j, tipwindow::columns::kA_G), plan.prognosisCell(j, tipwindow::columns::kB_A),
                                          plan.prognosisCell(j, tipwindow::columns::kC_Ü), results.resultSign[std::size_t(j)],
                                          g_WETTART_sTippzeichen[0]);
        rows.push_back(g);
    }
    return rows;
}

} // namespace

namespace tipwindow {

FixtureFrame::FixtureFrame(const Parts& parts, const filters::RunContext& run, QObject* parent) : QObject(parent), p_(parts), run_(run)
{
    p_.grid->setGridWidthTwips(widgets::pixelsToTwips(p_.frame->width()) - kGridMarginTwips);
    connect(p_.grid, &evaluation::TipFixtureGrid::filled, this, [this] { p_.tipFile->showFolderLink(); });
    connect(p_.grid, &evaluation::TipFixtureGrid::image1Clicked, this, &FixtureFrame::flagClicked);
    connect(p_.grid, &evaluation::TipFixtureGrid::oddsLevelLabelClicked, this, [this] { labelClicked(12); });
    ANZEIGE_Landesflagge_Anzeigen(p_.frame);

    connect(p_.tipFile, &TipFilePanel::folderLinkClicked, this, [this] { labelClicked(20); });
    connect(p_.plan, &PlanArea::guaranteeLabelClicked, this, [this] { labelClicked(19); });
}
bool FixtureFrame::isWide() const
{
    return p_.grid->gridWidthTwips() > 7000;
}

void FixtureFrame::setWide(bool logBreit)
{
    p_.grid->emptyForWidthChange(); // whoever switches, a typed result is not lost
    p_.info->setVisible(!logBreit);
    ANZEIGE_Control_Platzieren(p_.frame, -1, -1, logBreit ? kWideTwips : kNarrowTwips, -1);
    p_.grid->refillAtWidth(logBreit, widgets::pixelsToTwips(p_.frame->width()) - kGridMarginTwips);
    // The new rows show the games chosen in the current block again.
    p_.grid->SPIELPLAN_GridSpielplan_Spielauswahl_Färben(0);
}

void FixtureFrame::flagClicked()
{
    // A result still being typed is entered before the rows are made anew.
    p_.grid->commitOpenResultEdit();
    if (isWide()) {
        setWide(false);
        emit viewsStale();
        return;
    }
    // The panel's own state, not its width: a window larger than drawn scales a narrow panel
    // beyond the wide one's twips.
    p_.winPanel->narrow();
    if (p_.info->wideTipDisplay())
        p_.info->TIPPREIHEN_GridTippreihen_Breit_Schmal(false);
    setWide(true);
}

void FixtureFrame::labelClicked(int iIndex)
{
    if (iIndex == 19) {
        p_.plan->showGuaranteeTable();
    } else if (iIndex == 20) {
        const QString file = YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad);
        yvMsgBoxText(platform::displayPath(YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad)), vbOKOnly, QStringLiteral("Speicherort des Tipps: ") + file);
    } else if (iIndex == 12) {
        const int n = g_WETTART_iAnzSpiele;
        const QString row = evaluation::rankClassRow(rankedGames(*p_.plan, p_.grid->cells(), n), n);
        yvMsgBoxText(evaluation::rankClassLookupText(row, n, g_WETTART_sTippOrdner));
    }
}

// The six grids with a row per game: gridSpielplan, gridTippplanFürEingabe,
// gridTippplanImFilterfenster, gridPrognose and gridStruktur. The rank reduction's grid
// (gridRangkürzung) lists guarantee percentages, not games, so it keeps its row headers.
void FixtureFrame::setGameNumbers()
{
    if (g_WETTART_sLandKZ != QLatin1String("AT"))
        return;
    p_.grid->showGameNumbers();
    p_.planGrid->showGameNumbers();
    p_.plan->showGameNumbers();
    p_.info->showGameNumbers();
}

void FixtureFrame::narrowViews()
{
    p_.winPanel->narrow();
    if (isWide())
        setWide(false);
}

void FixtureFrame::placeSuperMatchLines()
{
    const int after = g_WETTART_sWettartKZ == QLatin1String("DE15") ? 13 : 0;
    p_.info->setSuperMatchLine(after);
    p_.plan->setSuperMatchLine(after);
    p_.planGrid->setSuperMatchLine(after);
}

// The tip is reset from the filter whose block the game is chosen for.
void FixtureFrame::chooseGame(int g)
{
    const int kind = g_BLOCKFILTER_iFilterArtNr;
    if (!PartArrangement::isBlockPart(g_MAIN_sFensterKZ) || p_.create->editOffered() || kind < 0 || kind > 3 || g < 1 || g > 15)
        return;
    const int block = g_BLOCKFILTER_iAktBlockNr[kind];
    if (block < 1 || block > 20 || !DF_FUNC_logVergleichsdatei_Vorhanden(block))
        return;
    FILTERUNG_FUNC_logTippZurücksetzenAb(run_, g_BLOCKFILTER_sFilterArtKZ[kind]);
    int& chosen = g_BLOCKFILTER_iSpielauswahl[kind][block][g];
    chosen = chosen == 0 ? 1 : 0;
    BLOCKFILTER_Spielauswahl_Aktualisieren(run_);
    p_.grid->SPIELPLAN_GridSpielplan_Spielauswahl_Färben(block);
}

} // namespace tipwindow
