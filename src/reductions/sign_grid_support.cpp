/*
 * Builds and colours sign grids with one row per game: setUpSignGrid() adds the columns,
 * fillGameRows() the rows, then paintPlan() and paintResults() colour the cells from the plan and
 * the results. The columns must exist before cells are painted, and paintPlan() goes first because
 * paintResults() leaves games without a result untouched.
 */
#include "reductions/sign_grid_support.h"

#include "core/bettype_values.h"
#include "reductions/panel_support.h"
#include "tipplan/plan_model.h"

#include <QHeaderView>
#include <algorithm>

namespace reductions {

int signGridGames() { return std::clamp(g_WETTART_iAnzSpiele, 0, 15); }

bool signInPlan(int g, int s)
{
    const QString& symbol = g_WETTART_sTippzeichen[std::size_t(s)];
    // An empty symbol is refused because contains() finds an empty string in any text.
    return g >= 1 && g <= 15 && !symbol.isEmpty() && g_TIPPPLAN_sGrundtipp[std::size_t(g)].contains(symbol);
}

void setUpSignGrid(widgets::DataGrid* grid, const QString& headerSuffix, bool editable)
{
    for (int c = 1; c <= 3; ++c) {
        grid->addColumn(kSignKeys[c], QStringLiteral("- ") + g_WETTART_sTippzeichen[std::size_t(kSignOfColumn[c])] + headerSuffix,
                        890, widgets::ColumnKind::Decimal, Qt::AlignCenter);
        grid->setColumnEditable(kSignKeys[c], editable);
    }
    // Moves only the displayed position: the third section, sign 2, goes second, while keys and
    // column indices stay in the order 1, 0, 2.
    if (g_WETTART_log12XDarstellung)
        grid->horizontalHeader()->moveSection(2, 1);
    QFont bold = grid->font();
    bold.setBold(true);
    grid->setFont(bold);
    grid->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #D8E4F8; }"));
}

void fillGameRows(widgets::DataGrid* grid)
{
    grid->clearRows();
    grid->setRowCount(signGridGames());   // the row header shows the game number
    grid->showRowsWithoutScrolling(signGridGames());
}

void paintPlan(widgets::DataGrid* grid)
{
    // White is more than a look: WishPercentGrid::white() reads it as a cell outside the plan, so
    // the plan colour must differ from white.
    for (int g = 1; g <= std::min(signGridGames(), grid->gridRowCount()); ++g)
        for (int c = 1; c <= 3; ++c)
            grid->setCellBackColor(g, kSignKeys[c], signInPlan(g, kSignOfColumn[c]) ? winColour(kWinInfoBack) : QColor(Qt::white));
}

void paintResults(widgets::DataGrid* grid, const QStringList& resultSigns)
{
    for (int g = 1; g <= std::min(signGridGames(), grid->gridRowCount()); ++g) {
        const QString result = g - 1 < resultSigns.size() ? resultSigns.at(g - 1) : QString();
        int resultColumn = 0;
        for (int c = 1; c <= 3 && resultColumn == 0; ++c)
            if (!result.isEmpty() && result == g_WETTART_sTippzeichen[std::size_t(kSignOfColumn[c])])
                resultColumn = c;
        if (resultColumn == 0)
            continue;
        for (int c = 1; c <= 3; ++c) {
            const bool hit = c == resultColumn;
            // A result sign outside the plan keeps a white cell but still gets the blue bold text
            // below.
            const QColor back = !signInPlan(g, kSignOfColumn[c]) ? QColor(Qt::white) : winColour(hit ? 0xC0FFC0 : 0xC0E0FF);
            grid->setCellBackColor(g, kSignKeys[c], back);
            grid->setCellForeColor(g, kSignKeys[c], hit ? winColour(0xFF0000) : QColor(Qt::black));
            grid->setCellBold(g, kSignKeys[c], hit);
        }
    }
}

} // namespace reductions
