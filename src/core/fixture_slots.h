#pragma once
// The stored paths of the current, previous, next and archive fixture lists: section
// [SPIEL-PLAN] of the bet type's user settings file, upper case, with "<KV3-ORDNER>" for the
// program folder. The main menu names the lists by them and opens the archive list through them.

#include "core/fixture_slots_state.h"

#include <QString>
#include <array>

// Slots 1..4: current, previous, next and archive list, the program folder resolved (0 unused).
inline auto& g_SPIELPLAN_sAktualitätspfad = fixtureState.g_SPIELPLAN_sAktualitätspfad;

// Reads slot 1..4, upper case with the program folder resolved, and keeps it in
// g_SPIELPLAN_sAktualitätspfad. An empty key gives an empty path.
QString SPIELPLAN_FUNC_sAktualitätspfad(int iNr);

// Writes slot 1..4 in its stored form; an empty path writes an empty value. Does not
// change g_SPIELPLAN_sAktualitätspfad.
void SPIELPLAN_Aktualitätspfad_Speichern(int iNr, const QString& sPfad);
