#pragma once
// What the two plan grids share: the game counts of the bet type as loop bounds and the
// system colours they paint with.
#include "core/bettype_values.h"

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

} // namespace tipplan
