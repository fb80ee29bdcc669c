#pragma once
// The sign structure of a system: per position how many rows carry the draw, "1" or "2",
// and the same as percentages, kept in the [STRUKTUR] section of the system INI.
#include <QString>

#include "systems/systems_state.h"

namespace systems {
// Completes the structure from the counts of positions 1..W: averages and percentages
// of every position and of the whole (position 0). Positions after W keep their values.
void completeStructure(int iAnzSpiele);
// Counts positions 1..W of the rows given as row numbers in the full combination of W ways.
void countStructure(const int* rows, int count, int iAnzSpiele);
} // namespace systems

void SYSTEM_Struktur_Errechnen(const QString& sSystemPfad, int iAnzSpiele);
void SYSTEM_Struktur_Schreiben(const QString& sSystemPfad);
void SYSTEM_Struktur_Einlesen(const QString& sSystemPfad);
