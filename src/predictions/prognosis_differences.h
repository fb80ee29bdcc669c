#pragma once
// What differs between the percentage and the odds table of the shown prognosis type, and
// the key to the colours of the evaluation.
#include <QString>

namespace predictions {

// What a difference button explains: 1 sign order or ranking, 2 Kracher, 3 Bombe.
enum class DifferenceKind { SignOrder, Ranking, Kracher, Bombe };

// Games 1..15 whose text of `kind` differs between table t + 6 and table t, introduced:
// "im Spiel: 7", "in den Spielen: 3,  12"; empty when none differs.
QString differenceList(DifferenceKind kind, int t);
// The text of difference button `index` (1..3) for the shown type t, without the message's
// introduction.
QString differenceText(int index, int t);
// Shows the message of difference button `index` for the shown type g_PROGNOSE_iPrognTab.
void showDifferences(int index);

QString colourKeyText();
void showColourKey();

} // namespace predictions
