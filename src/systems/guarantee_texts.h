#pragma once
// The short summary of a guarantee: per rank 1..7 the share of outcomes in which that
// rank or a better one is reached, and the minimum guarantee (text 0).
#include <QString>
#include <array>

#include "systems/guarantee_computation.h"
#include "systems/guarantee_state.h"

namespace systems {

using RankTexts = std::array<QString, 8>;

inline const QString kHundred = QStringLiteral("100,00%");
inline const QString kUnknown = QStringLiteral("unbek.");
inline const QString kNone = QStringLiteral("<keine>");

// The texts of a computed table for ranks 1..maxRank ("-" above), text 0 the first
// rank at "100,00%" with ". Rang", else "<keine>". A share that rounds to 100,00 counts.
RankTexts rankTexts(const GuaranteeTable& table, int maxRank);

} // namespace systems

// Settles text 0 and the minimum guarantee and puts "-" on the ranks that do not
// apply (above W + 1, above the limit: the bet type's prize ranks with the limit box ticked).
void GARANTIE_Mindestgarantie_Ermitteln();
// [GARANTIE] of the system's settings file (the path with ".INI"); repaired and
// written back when text 0 and "Mindestgarantie" disagree or the latter is empty.
void GARANTIE_Garantie_Daten_Einlesen(const QString& sPfad);
bool GARANTIE_Garantie_Daten_Schreiben(const QString& sPfad);
// True: the window takes the current tip's texts; false: the reverse.
void GARANTIE_Tippgarantie_Übertragen(bool logZumFenster);
// The current tip's guarantee becomes unknown.
void GARANTIE_Tippgarantie_Zurücksetzen();
// "Eigensystem von User <n>", an author's name, or "Fehler" for a file without trailer.
QString GARANTIE_FUNC_sSystemUrsprung();
