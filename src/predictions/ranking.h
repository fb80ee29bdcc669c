#pragma once
// Ranking values, the game ranking of one table and the fair odds of every table.
#include "fixtures/prediction_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace predictions {

// round2(x) = Int(100 x + 0.5) / 100.
double round2(double x);

// The normalising pass making three odds (home, draw, away) a fair book, `passes` times:
// W = 1 / (1/q1 + 1/q0 + 1/q2), each q = round2(q / W). Odds of 0 are left alone.
void normaliseOdds(double& q1, double& q0, double& q2, int passes);

enum class FairOddsResult { Done, Neutral, NotHundred, OutOfTolerance };

// Fair odds of one game from its percentage texts; outputs stay as they were when the
// percentages do not sum to 100 (the caller tells the user, once for all games).
FairOddsResult fairOddsFromPercentages(const QString& sHeim, const QString& sRemis, const QString& sGast,
                                       double& dQuoteHeim, double& dQuoteRemis, double& dQuoteGast);
// The same with the rounding setting given (wqRounding: plain 100 / percentage).
FairOddsResult fairOddsFromPercentages(const QString& sHeim, const QString& sRemis, const QString& sGast,
                                       double& dQuoteHeim, double& dQuoteRemis, double& dQuoteGast, bool wqRounding);

struct FairOddsNotes {
    QStringList notHundred; // "Tabelle t, Spiel g" of percentages that do not sum to 100
    bool outOfTolerance = false;
};
// Fair odds and their inverses of all 14 tables of p for games 1..n, from p's own values and
// without any message, so that an archived week can be rated apart from the list in memory.
// With `onlyTable` (0..13) that table alone is computed, the others are left as they are.
FairOddsNotes computeFairOdds(fixtures::PredictionState& p, int n, bool wqRounding, int onlyTable = -1);

// A list's predictions read and given their fair odds apart from the list in memory, so that the
// weeks of a replay can be prepared side by side on the pool.
struct PreparedPredictions {
    std::shared_ptr<const fixtures::PredictionState> state;
    FairOddsNotes notes;
    QString infoTitle, infoText;
};
// From the bytes of a list, for games 1..n; touches nothing shared.
PreparedPredictions preparePredictions(const QByteArray& bytes, int n, bool wqRounding);

} // namespace predictions

// Fair odds and ranking values of all 14 tables; true when the sum of the ranking values is
// unchanged or was 0 before.
bool PROGNOSE_FUNC_logBewertungen_Errechnen();
// Reading the list's predictions and PROGNOSE_FUNC_logBewertungen_Errechnen, from predictions
// prepared for predictions::games() games: the same tables, fair odds, messages and ranking values.
bool PROGNOSE_FUNC_logBewertungen_Übernehmen(const predictions::PreparedPredictions& prepared);
// Fair odds and their inverses of all 14 tables. Games whose percentages do not sum to 100
// are listed in one message.
void PROGNOSE_Alle_FairQuoten_Ermitteln();
// The same for one game, with the message for that game alone.
void FairQuoten_AufgrundProzente_Ermitteln(const QString& sHeim, const QString& sRemis, const QString& sGast,
                                           double& dQuoteHeim, double& dQuoteRemis, double& dQuoteGast);

// Ranks the main games of the table of iOption (0 none, 1 tendencies, 2 percentages and
// 3 odds of the shown type g_PROGNOSE_iPrognTab); extra games keep their number.
void SPIELPLAN_Rangfolge_Ermitteln(int iOption);
namespace predictions {
struct DerivationShape;
// The ranking of the option's table for the shown type t, on the given tables.
void rankOptionTable(fixtures::PredictionState& p, const DerivationShape& shape, int iOption, int t);
} // namespace predictions

// Sets the home, draw or away percentage to dNeu and shares the change out over the other
// two so that the three sum to 100. Two partners that are both 0 cannot share anything:
// a message, and nothing changes (false).
bool PROGNOSE_Prozent1_Setzen_Und_Ausgleichen(double dNeu, double& dP1, double& dP0, double& dP2);
bool PROGNOSE_Prozent0_Setzen_Und_Ausgleichen(double dNeu, double& dP1, double& dP0, double& dP2);
bool PROGNOSE_Prozent2_Setzen_Und_Ausgleichen(double dNeu, double& dP1, double& dP0, double& dP2);
