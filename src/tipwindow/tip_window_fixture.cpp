// The tip-creation window: the fixture frame, its wide layout and the labels that act on a click.
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/tip_info_panel.h"

#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/message_box.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "evaluation/rank_class_lookup.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/structure_grid.h"
#include "filters/tip_plan_filter_grid.h"
#include "predictions/prognosis_grid.h"
#include "tipplan/tip_basis_panel.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/win_evaluation_panel.h"
#include "widgets/data_grid.h"
#include "widgets/twips.h"
#include "platform/path_resolver.h"
#include "tipwindow/grid_columns.h"

#include <QApplication>
#include <QMouseEvent>
#include <functional>

namespace {

constexpr int kWideTwips = 8390;
constexpr int kNarrowTwips = 4395;
constexpr int kGridMarginTwips = 240;

// Left clicks on enabled labels go to one handler.
class LabelClicks : public QObject {
public:
    LabelClicks(QObject* parent, std::function<void(QObject*)> onClick) : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isEnabled())
                onClick_(watched);
            return true;
        }
        return false;
    }

private:
    std::function<void(QObject*)> onClick_;
};

// Rank and hit class of each prognosis row (row j is game j); the hit is read from the signs
// and the result, not from how the grid draws it.
std::vector<evaluation::RankedGame> rankedGames(const widgets::DataGrid& grid, const evaluation::FixtureCells& results, int n)
{
    std::vector<evaluation::RankedGame> rows;
    for (int j = 1; j <= std::min({n, grid.gridRowCount(), 15}); ++j) {
        evaluation::RankedGame g;
        g.rank = grid.cellText(j, tipwindow::columns::kRF).trimmed().toInt();
        g.hitClass = evaluation::hitClass(grid.cellText(j, tipwindow::columns::kA_G), grid.cellText(j, tipwindow::columns::kB_A),
                                          grid.cellText(j, tipwindow::columns::kC_Ü), results.totoKZ[std::size_t(j)],
                                          g_WETTART_sTippzeichen[0]);
        rows.push_back(g);
    }
    return rows;
}

} // namespace

void frm3TippErstellung::placeFixtureArea()
{
    fixtureGrid_->setGridWidthTwips(widgets::pixelsToTwips(frameSpielplan_->width()) - kGridMarginTwips);
    // The fixture grid lays its own separator line, inside its rows, so that it scrolls along.
    LineGrid0_ = fixtureGrid_->LineGrid0;
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::filled, this, &frm3TippErstellung::fixtureGridFilled);
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::image1Clicked, this, &frm3TippErstellung::Image1_Click);
    connect(fixtureGrid_, &evaluation::TipFixtureGrid::oddsLevelLabelClicked, this, [this] { lblDIV_Click(12); });
    ANZEIGE_Landesflagge_Anzeigen(this);

    connect(tipFile_, &tipwindow::TipFilePanel::folderLinkClicked, this, [this] { lblDIV_Click(20); });
    plan_->basisPanel->lblDIV19->installEventFilter(new LabelClicks(this, [this](QObject*) { lblDIV_Click(19); }));
}

void frm3TippErstellung::fixtureGridFilled()
{
    tipFile_->showFolderLink();
}

bool frm3TippErstellung::spielplanBreit() const
{
    return fixtureGrid_->gridWidthTwips() > 7000;
}

void frm3TippErstellung::SPIELPLAN_GridSpielplan_Größe_Anpassen(bool logBreit)
{
    widgets::DataGrid* grid = fixtureGrid_->gridSpielplan;
    fixtureGrid_->commitOpenResultEdit(); // whoever switches, a typed result is not lost
    grid->setLockUpdate(true);
    grid->clearRows();
    info_->setVisible(!logBreit);
    ANZEIGE_Control_Platzieren(frameSpielplan_, -1, -1, logBreit ? kWideTwips : kNarrowTwips, -1);
    grid->setColumnWidthTwips(tipwindow::columns::kStrich, logBreit ? 210 : 170);
    // The fill scrolls: a wide grid to its first column, a narrow one to the home team.
    fixtureGrid_->setGridWidthTwips(widgets::pixelsToTwips(frameSpielplan_->width()) - kGridMarginTwips);
    grid->setLockUpdate(false);
    fixtureGrid_->SPIELPLAN_GridSpielplan_Anzeigen();
    // The new rows show the games chosen in the current block again.
    fixtureGrid_->SPIELPLAN_GridSpielplan_Spielauswahl_Färben(0);
}

void frm3TippErstellung::Image1_Click()
{
    // A result still being typed is entered before the rows are made anew.
    fixtureGrid_->commitOpenResultEdit();
    if (spielplanBreit()) {
        SPIELPLAN_GridSpielplan_Größe_Anpassen(false);
        ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
        return;
    }
    if (widgets::pixelsToTwips(winPanel_->width()) > 7000)
        winPanel_->toggleWidth();
    if (info_->tippAnzeigeBreit())
        info_->TIPPREIHEN_GridTippreihen_Breit_Schmal(false);
    SPIELPLAN_GridSpielplan_Größe_Anpassen(true);
}

void frm3TippErstellung::lblDIV_Click(int iIndex)
{
    if (iIndex == 19) {
        plan_->cmdGarantieTabelle_Click();
    } else if (iIndex == 20) {
        const QString file = YV_FUNC_sDateiname(g_TIPP_sAktTippMitPfad);
        yvMsgBoxText(platform::displayPath(YV_FUNC_sOrdner(g_TIPP_sAktTippMitPfad)), vbOKOnly, QStringLiteral("Speicherort des Tipps: ") + file);
    } else if (iIndex == 12) {
        const int n = g_WETTART_iAnzSpiele;
        const QString row = evaluation::rankClassRow(rankedGames(*plan_->gridPrognose, fixtureGrid_->cells(), n), n);
        yvMsgBoxText(evaluation::rankClassLookupText(row, n, g_WETTART_sTippOrdner));
    }
}

// The six grids with a row per game: gridSpielplan, gridTippplanFürEingabe,
// gridTippplanImFilterfenster, gridPrognose and gridStruktur. The rank reduction's grid
// (gridRangkürzung) lists guarantee percentages, not games, so it keeps its row headers.
void frm3TippErstellung::SPIELPLAN_Tippgrids_Spielnummern_Setzen()
{
    if (g_WETTART_sLandKZ != QLatin1String("AT"))
        return;
    widgets::DataGrid* const grids[] = {fixtureGrid_->gridSpielplan, planGrid_->gridTippplanFürEingabe,
                                        plan_->planFilterGrid ? plan_->planFilterGrid->gridTippplanImFilterfenster : nullptr, plan_->gridPrognose,
                                        info_->structureView->gridStruktur};
    for (widgets::DataGrid* grid : grids) {
        if (!grid)
            continue;
        grid->setLockUpdate(true);
        for (int g = 1; g <= std::min({grid->gridRowCount(), g_WETTART_iAnzSpiele, 15}); ++g)
            grid->setRowLabel(g, g_SPIELPLAN_sSpielnummer[g]);
        grid->setLockUpdate(false);
        grid->refresh();
    }
}
