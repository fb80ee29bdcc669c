#pragma once
// The sign structure of the current tip: per state code, game and sign the rows, and from
// that table the stage counters, the rows removed per block and seven structure views.
#include "filters/middle_filter_state.h"

#include <QString>
#include <array>

#include "tipplan/row_matrix.h" // g_STRUKTUR_nAnzahlJeCode

inline auto& g_STRUKTUR_nZeichenJeCode = probabilityStructureState.g_STRUKTUR_nZeichenJeCode;
inline auto& g_STRUKTUR_nEntferntJeBlock = probabilityStructureState.g_STRUKTUR_nEntferntJeBlock;
inline auto& g_STRUKTUR_nZeichenJeStufe = probabilityStructureState.g_STRUKTUR_nZeichenJeStufe;
inline auto& g_STRUKTUR_nAnzahlJeStufe = probabilityStructureState.g_STRUKTUR_nAnzahlJeStufe;
inline auto& g_STRUKTUR_nAnzDivStrukturen = probabilityStructureState.g_STRUKTUR_nAnzDivStrukturen;
inline auto& g_STRUKTUR_nAnzDivStrukturenSUM = probabilityStructureState.g_STRUKTUR_nAnzDivStrukturenSUM;
inline auto& g_STRUKTUR_sPrzDivStrukturen = probabilityStructureState.g_STRUKTUR_sPrzDivStrukturen;

// Clears every structure array, the rows removed per block and the sixteen stage counters.
void STRUKTUR_Initialisieren();
// The recount from the state codes of the plan's rows (rows outside the plan carry 255 and
// are never counted, so the plan's rows give the same counts as all rows).
void STRUKTUR_Ermitteln();
// The rows-before chain from the removed counters, the played rows and the removed total.
void STRUKTUR_Tippanzahlen_Vor_Filterarten_Errechnen();
// Section [STRUKTUR] of the tip's INI (the path may end in .TIPP or .INI).
void STRUKTUR_Daten_Schreiben(const QString& sTippDatei);
void STRUKTUR_Daten_Einlesen(const QString& sTippDatei);

namespace filters {
// Three counts as whole percentages that add up to 100 (0, 0, 0 for no rows).
std::array<int, 3> wholePercentages(int n1, int n0, int n2);
// The text of a sign's share in game g (sign value s, whole percent): "N %", "0 %" for a sign
// of the game's base tip that no row carries, else empty.
QString percentText(int g, int s, int percent);
// The stage counter a structure view's row total must equal (view 0..6).
int structureViewCounter(int view);
// The hint of a view (0..6) without rows: 5 the removed rows, 6 the played rows, else all rows.
QString emptyViewText(int view);
// Adds the signs of plan rows vvPosNr(1..rows) at games 1..n to g_STRUKTUR_nZeichenJeCode by
// their state code (rows outside the plan not counted): the recount's walk. The plain form
// is the reference the tests hold it to.
void countSignsPerCode(int n, int rows);
void countSignsPerCodePlain(int n, int rows);
}
