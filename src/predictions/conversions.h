#pragma once
// Conversions between official tendencies, percentages and odds of one prognosis type, and
// the copy of a type into another.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace fixtures {
struct PredictionState;
}

namespace predictions {

// Percentage text of one tenth of a tendency: the tenth rounded (halves to even) times 10.
QString percentFromTenth(const QString& tenth);

// Odds of one game from its percentages (home, draw, away), before normalising: 3,00 each
// for 34/33/33 in any order, else 100 / p. Nothing when a percentage is not above 0.
std::optional<std::array<double, 3>> oddsFromPercentages(double p1, double p0, double p2);

// Official tendency "h-d-a" from three percentages; nothing when it cannot be formed and
// must be set by hand.
std::optional<QString> tendencyFromPercentages(double p1, double p0, double p2);

enum class OddsMode { OneToOne, DrawNotLowest };
struct Percentages {
    int home = 0, draw = 0, away = 0;
    QString error; // "Umrechnungsfehler 20," ... when the draw-aware mode had to swap
};
// Whole percentages from odds (0 odds give the share 0).
Percentages percentagesFromOdds(OddsMode mode, double o1, double o0, double o2);

} // namespace predictions

// The official tendencies of every game into the percentage table of type t (no question
// here; the window asks and switches the shown type first).
void convertTendenciesToPercentages(int t);

// Odds of type t from its percentages, made fair (8 normalising passes on the two-decimal
// odds) with their fair percentage. A game with a percentage of 0 or less has no odds: the
// games are told in one message and nothing changes (false).
bool convertPercentagesToOdds(int t);

// Official tendencies from the percentages of type t; the games that cannot be converted
// keep their tendency and are told in one message.
void convertPercentagesToTendencies(int t);

namespace predictions {
// Percentages of type t from its odds, silently; the notes of the draw-aware mode
// ("Umrechnungsfehler 20,7") are returned.
QStringList percentagesOfType(int t, OddsMode mode);
// The same on a list's tables of `games` games, touching nothing else: for lists on the pool.
QStringList percentagesOfType(fixtures::PredictionState& p, int games, int t, OddsMode mode);
} // namespace predictions

// Percentages of type t from its odds; the swaps of the draw-aware mode are told in one
// message.
void convertOddsToPercentages(int t, predictions::OddsMode mode);

// Percentages, odds, fair percentage and the derived results of percentage table t into
// type u (odds-table results and limits are not copied).
void copyPredictionKind(int t, int u);
