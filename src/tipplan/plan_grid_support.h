#pragma once
// What the grids with a row per game share: the game counts of the bet type as loop bounds,
// the system colours they paint with and the game numbers of their rows.
#include "core/bettype_values.h"
#include "core/utilities.h"
#include "widgets/data_grid.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <algorithm>

namespace tipplan {

inline int gridGames() { return std::clamp(g_WETTART_iAnzSpiele, 0, 15); }
inline int gridGameRows() { return std::clamp(g_WETTART_iLetzteSpielNr, 0, 15); }
inline int gridMainGames() { return std::clamp(g_WETTART_iAnzHauptspiele, 0, gridGames()); }

inline QColor infoBackground() { return QApplication::palette().color(QPalette::ToolTipBase); }
inline QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

// The game numbers of the fixture list as the row labels of a grid with a row per game.
inline void showGameNumbers(widgets::DataGrid& grid)
{
    grid.setLockUpdate(true);
    for (int g = 1; g <= std::min({grid.gridRowCount(), g_WETTART_iAnzSpiele, 15}); ++g)
        grid.setRowLabel(g, g_SPIELPLAN_sSpielnummer[g]);
    grid.setLockUpdate(false);
    grid.refresh();
}

} // namespace tipplan
