#pragma once
// The base-tip exchange table: per game, which class character ("1" base tip, "0"
// alternative, "2" surprise) a sign has (for the sequence filter), or which sign a class
// character stands for (for the difference filter).
#include <QString>
#include "filters/filter_state.h"

// Entries (value 0..2, game 1..15), each "1", "0" or "2"; game 0 is never filled.
inline auto& g_GT_sAustauschtabelle = filterState.g_GT_sAustauschtabelle;

// Fills the table for the games 1..g_WETTART_iAnzSpiele: without logGT every sign stands
// for itself; with logGT by the game's base tip. A game whose ways or base tip do not fit
// shows the message "GT_Austauschtabelle" and keeps its entries.
void GT_Austauschtabelle_Für_SQ(bool logGT);
void GT_Austauschtabelle_Für_DF(bool logGT);
