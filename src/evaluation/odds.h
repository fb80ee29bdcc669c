#pragma once
// The odds level of an event or prize rank as pictures, and the odds correction: the quotes
// as they would have been had the tip's own rows been played.
#include <QString>
#include <array>

namespace evaluation {

// The three level buttons: picture number (0 = hidden) and left edge, relative to button 3's
// left edge x (which stays).
struct OddsLevelPictures {
    std::array<int, 4> picture{}; // (1..3)
    std::array<int, 4> left{};    // (1..3) in twips
};
OddsLevelPictures oddsLevelPictures(int level, int x3);
// Caption of the level label: "Quoten-Niveau", "Quoten-Niveau 3" or "2. Rang Quo.Niv. 5".
QString oddsLevelCaption(int level, int rank);

} // namespace evaluation

// Fills g_SPIELPLAN_dQuoteKorrigiert(1..R) from the row counts per number of hits.
void SPIELPLAN_Quotenkorrektur_Errechnen(const std::array<int, 16>& nAnzReihen);
