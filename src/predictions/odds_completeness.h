#pragma once
// Whether a list carries odds: the archive tools count only weeks whose odds are all known.

// False when some game 1..g_WETTART_iAnzSpiele still has the default odds 3,00 for all
// three outcomes in prediction table iTyp (1..6), else true (also for no games). A type
// outside 1..6 has no odds: false.
bool PROGNOSE_FUNC_logQuotenVollständig(int iTyp);

namespace fixtures {
struct PredictionState;
}
namespace predictions {
// The same over the first `games` games of the given tables.
bool oddsComplete(const fixtures::PredictionState& p, int games, int iTyp);
} // namespace predictions
