/*
 * Fills one grid from the global tip plan arrays and then colours it for one block of the current
 * filter kind. The first display call builds the columns and rows, and later calls reuse them.
 * Showing the plan writes the cell texts and then goes on to the selection step, which reads those
 * texts back, compares them with the result signs and puts the hit counts in the footer. So the
 * texts must be current before the selection step is called on its own. Clicks only leave as
 * signals; the block selection is read here, not changed.
 */
#include "filters/tip_plan_filter_grid.h"

#include "core/bettype_values.h"
#include "tipplan/plan_grid_support.h"
#include "core/program_settings_values.h"
#include "filters/block_filter_model.h"
#include "fixtures/fixture_list.h"
#include "tipplan/plan_model.h"
#include "widgets/control_tags.h"
#include "widgets/palette.h"
#include "filters/grid_columns.h"

#include <QApplication>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace filters {

namespace {

// Entry i takes character i of a base tip and the caption g_TIPP_sGrundtippZeichen[i + 1]. The
// signs also become grid columns 1 to 3, which the highlighting addresses by number.
const widgets::ColumnKey kSigns[3] = {filters::columns::kA_G, filters::columns::kB_A, filters::columns::kC_Ü};

using widgets::kOrange;
using widgets::kLightCyan;
using widgets::kLightGreen;
using widgets::kBlue;
using widgets::kBlack;
using widgets::kWhite;

int planGames() { return tipplan::gridGames(); }
int gameRows() { return tipplan::gridGameRows(); }
int mainGames() { return tipplan::gridMainGames(); }
using tipplan::buttonFace;
using tipplan::infoBackground;

} // namespace

TipPlanFilterGrid::TipPlanFilterGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frameTippplanFürFilter"));
    gridTippplanImFilterfenster_ = new widgets::DataGrid(this);
    gridTippplanImFilterfenster_->setObjectName(QStringLiteral("gridTippplanImFilterfenster"));
    lblFooter_ = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gridTippplanImFilterfenster_);
    layout->addWidget(lblFooter_);
    // The plan stands beside the criterion frames, its thirteen games as high as their rows; its
    // columns fit its width, so no scroll bar takes a row's room.
    gridTippplanImFilterfenster_->verticalHeader()->setDefaultSectionSize(gridTippplanImFilterfenster_->fontMetrics().height() + 4);
    gridTippplanImFilterfenster_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widgets::setTag(gridTippplanImFilterfenster_, QStringLiteral("0,Tabellenübersicht mit allen Prognose-Werten"));
    // The fixture list is read at each call, so signs entered later are seen. A game number
    // outside 1 to 15 gives an empty sign instead of an array access.
    resultSign_ = [](int g) { return g >= 1 && g <= 15 ? g_SPIELPLAN_sTotoKZ[g] : QString(); };
    connect(gridTippplanImFilterfenster_, &widgets::DataGrid::cellClicked, this,
            [this](int row, const widgets::ColumnKey&) { emit gameClicked(row); });
    gridTippplanImFilterfenster_->horizontalHeader()->setSectionsClickable(true);
    // The header counts its logical sections from 0, the grid its columns from 1, hence the + 1.
    // Moving a section changes only its visual position, so this lookup survives the reordering of
    // the line columns.
    connect(gridTippplanImFilterfenster_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        auto* g = gridTippplanImFilterfenster_;
        if (g->columnKey(logical + 1) == filters::columns::kSpielauswahl)
            emit selectionHeaderClicked(g->columnCaption(filters::columns::kSpielauswahl) == QLatin1String("-"));
    });
}

// The caption doubles as state: the header click reads it to tell deselecting from selecting. The
// click itself leaves it unchanged, so the next sign has to be set through here.
void TipPlanFilterGrid::showSelectionSign(bool plus)
{
    gridTippplanImFilterfenster_->setColumnCaption(filters::columns::kSpielauswahl, plus ? QStringLiteral("+") : QStringLiteral("-"));
}

void TipPlanFilterGrid::TIPPPLAN_GridTippplanImFilterfenster_Einrichten()
{
    auto* g = gridTippplanImFilterfenster_;
    // The display methods call this each time; the test keeps them from setting the grid up twice.
    // Columns that exist without rows pass it, and the second test then adds only the rows.
    if (g->gridColumnCount() > 0 && g->gridRowCount() > 0)
        return;
    g->setLockUpdate(true);
    if (g->gridColumnCount() == 0)
        TIPPPLAN_GridTippplanImFilterfenster_Spalten_Anlegen();
    g->setRowCount(gameRows());
    g->showRowsWithoutScrolling(gameRows());
    // Rows below the main games carry no marks or rank, so those cells are greyed. With 13 main
    // games and 15 rows these are rows 14 and 15.
    for (int r = mainGames() + 1; r <= gameRows(); ++r)
        for (const widgets::ColumnKey& k :
            {filters::columns::kKracher, filters::columns::kBombe, filters::columns::kRF, filters::columns::kSpielauswahl})
            g->setCellBackColor(r, k, buttonFace());
    g->setLockUpdate(false);
    g->refresh();
}

void TipPlanFilterGrid::TIPPPLAN_GridTippplanImFilterfenster_Spalten_Anlegen()
{
    auto* g = gridTippplanImFilterfenster_;
    const auto center = Qt::AlignCenter;
    // Columns as narrow as drawn (the lines a pixel wide), wider only where a caption needs it:
    // the plan stands beside the criterion frames.
    g->horizontalHeader()->setMinimumSectionSize(1);
    for (int i = 0; i < 3; ++i)
        g->addColumn(kSigns[i], g_TIPP_sGrundtippZeichen[i + 1], 235, widgets::ColumnKind::Text, center);
    g->addColumn(filters::columns::kKracher, QStringLiteral("K"), 235, widgets::ColumnKind::Text, center);
    g->addColumn(filters::columns::kBombe, QStringLiteral("B"), 235, widgets::ColumnKind::Text, center);
    g->addColumn(filters::columns::kRF, QStringLiteral("RF"), 330, widgets::ColumnKind::Text, center);
    g->addColumn(filters::columns::kSpielauswahl, QStringLiteral("+"), 290, widgets::ColumnKind::CheckBox, center);
    g->setColumnEditable(filters::columns::kSpielauswahl, true);
    // The line columns come after the seven content columns, so the content keeps column numbers 1
    // to 7. The loops over columns 1 to 5 rely on this.
    for (const widgets::ColumnKey& line : {filters::columns::kLINE1, filters::columns::kLINE2, filters::columns::kLINE3})
        g->addColumn(line, QString(), 10);
    g->widenColumnsToContents(0);
    g->widenColumnFor(filters::columns::kRF, QStringLiteral("00"));
    // Measured after both widenings. The horizontal scroll bar is off, so a narrower grid would
    // cut off columns on the right.
    g->setMinimumWidth(g->widthOfColumns());
    QHeaderView* h = g->horizontalHeader();
    // The targets fit only this order of moves. Logical sections 0 to 9 become 0 1 2 7 3 4 5 6 8
    // 9, then 0 1 2 7 3 4 8 5 6 9, then 0 1 2 7 3 4 8 5 9 6: a line after the signs, after the
    // marks and after the rank.
    h->moveSection(h->visualIndex(7), 3);
    h->moveSection(h->visualIndex(8), 6);
    h->moveSection(h->visualIndex(9), 8);
}

void TipPlanFilterGrid::TIPPPLAN_GridTippplanImFilterfenster_Anzeigen()
{
    TIPPPLAN_GridTippplanImFilterfenster_Einrichten();
    auto* g = gridTippplanImFilterfenster_;
    g->setLockUpdate(true);
    for (int game = 1; game <= planGames(); ++game) {
        // A base tip "1X" gives "1", "X" and an empty text; the empty text also clears a sign left
        // from an earlier tip.
        for (int i = 0; i < 3; ++i)
            g->setCellText(game, kSigns[i], g_TIPPPLAN_sGrundtipp[game].mid(i, 1));
        if (game <= mainGames()) {
            g->setCellText(game, filters::columns::kKracher, g_TIPPPLAN_sKracher[game]);
            g->setCellText(game, filters::columns::kBombe, g_TIPPPLAN_sBomben[game]);
            g->setCellText(game, filters::columns::kRF, g_TIPPPLAN_sRangfolge[game]);
            g->setCellBold(game, filters::columns::kRF, true);
        }
    }
    g->setLockUpdate(false);
    g->refresh();
    // Runs last because the hits are found by comparing the cell texts just written.
    const int kind = g_BLOCKFILTER_iFilterArtNr;
    if (kind >= 0 && kind <= 3)
        TIPPPLAN_Spielauswahl_Im_Filterfenster_Anzeigen(g_BLOCKFILTER_iAktBlockNr[kind]);
}

void TipPlanFilterGrid::TIPPPLAN_Spielauswahl_Im_Filterfenster_Anzeigen(int iBlockNr)
{
    const int kind = g_BLOCKFILTER_iFilterArtNr;
    // Block 0 passes this test. Values outside the ranges leave the grid and the footer as they
    // were.
    if (kind < 0 || kind > 3 || iBlockNr < 0 || iBlockNr > kBlocks)
        return;
    TIPPPLAN_GridTippplanImFilterfenster_Einrichten();
    auto* g = gridTippplanImFilterfenster_;
    g->setLockUpdate(true);
    int hits[6] = {};
    for (int game = 1; game <= planGames(); ++game) {
        QString result = resultSign_ ? resultSign_(game) : QString();
        if (result.isEmpty() || result == QLatin1String(" "))
            result = QStringLiteral("-");
        // The draw is one sign in any spelling.
        const auto same = [&](const QString& cell) {
            // Both sides need exactly one character, so an empty cell is no hit. With the result
            // "1" and the base tip "1X", column 1 is a hit and column 2 is not.
            return cell.size() == 1 && result.size() == 1 && tipplan::sameSigns(cell, result);
        };
        if (g_BLOCKFILTER_iSpielauswahl[kind][iBlockNr][game] < 1) {
            g->setCellChecked(game, filters::columns::kSpielauswahl, false);
            g->setCellBackColor(game, filters::columns::kSpielauswahl, infoBackground());
            // The marks lose an old highlight too, so no stale hit stays on show.
            for (int c = 1; c <= 5; ++c) {
                const widgets::ColumnKey key = g->columnKey(c);
                // Only the sign columns change their background; the two mark columns keep theirs,
                // including the grey below the main games.
                if (c <= 3)
                    g->setCellBackColor(game, key, g->cellText(game, key).isEmpty() ? kWhite : infoBackground());
                g->setCellForeColor(game, key, kBlack);
                g->setCellBold(game, key, false);
            }
            continue;
        }
        g->setCellChecked(game, filters::columns::kSpielauswahl, true);
        g->setCellBackColor(game, filters::columns::kSpielauswahl, kLightCyan);
        for (int c = 1; c <= 5; ++c) {
            const widgets::ColumnKey key = g->columnKey(c);
            const bool hit = same(g->cellText(game, key));
            if (c <= 3)
                g->setCellBackColor(game, key, hit ? kLightGreen : kLightCyan);
            g->setCellForeColor(game, key, hit ? kBlue : kBlack);
            g->setCellBold(game, key, hit);
            if (hit)
                ++hits[c];
        }
    }
    footer_[0] = QStringLiteral("S:");
    // Only ticked games reach the counters. Hits of 3, 1, 0, 2 and 0 give the footer "S: 3 1 0 2
    // 0".
    for (int c = 1; c <= 5; ++c)
        footer_[c] = QString::number(hits[c]);
    lblFooter_->setText(QStringList(std::begin(footer_), std::end(footer_)).join(QLatin1Char(' ')));
    g->setLockUpdate(false);
    g->refresh();
}

void TipPlanFilterGrid::showGameNumbers()
{
    tipplan::showGameNumbers(*gridTippplanImFilterfenster_);
}

} // namespace filters
