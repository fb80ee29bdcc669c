#pragma once
// How well each prediction did: the derived tables of the four display options (none,
// official tendencies, percentages and odds of the shown type), their hits by class, the
// class changes, the surprise-mark hits and the hits, sums and odds products per statistics
// area. Plain figures only; the fixture-list window colours and captions from them.
#include <QString>

#include <array>

namespace predictions {

// Display options and the table each one evaluates.
enum DisplayOption { ShowNoPrognosis = 0, ShowTendencies = 1, ShowPercentages = 2, ShowOdds = 3 };
int optionTable(int option, int shownType);
// The sign orders and the ranking of the option's table, from the list in memory.
void deriveOptionTable(int option);

// Value of a result text: its leading number ("1" 1, "0" and "X" 0, "2" 2, "" 0).
int resultValue(const QString& sTotoKZ);

// Tables 0..13 holding something other than their defaults (34/33/33 as text, 3.0, "4-3-3");
// table 0 always counts as filled.
std::array<bool, 14> tablesWithData();

// A range of rank positions; an area whose first position lies above its last is empty.
struct StatArea {
    int from = 0, to = 0;
};

// Games at the rank positions 1..n of a table (index 0 unused). Games whose rank text has no
// leading number take the position they are scanned for (listed in `unranked` once each);
// `missingPosition` is the first position no game holds (0 when all are held).
struct RankPositions {
    std::array<int, 16> game{};
    std::array<bool, 16> unranked{};
    int missingPosition = 0;
};
RankPositions rankPositions(int table, int n);

// Class of a result value k in a game of a table: 1 A, 2 B, 3 C.
int hitClass(int table, int game, int k);

// Figures of one option. Counters 1 A, 2 B, 3 C, 4 class changes, 5 Kracher, 6 Bombe hits.
struct OptionFigures {
    std::array<int, 7> hits{};
    int areaHits[4][4] = {};  // area 1..3, class 1..3
    double whole = 0;         // sum (tendencies, percentages) or product (odds)
    std::array<double, 4> area{};
    std::array<int, 16> gameClass{}; // class of every game with a result, for the colouring
};

// Evaluates option o on its table (already derived and ranked): hits over the main games,
// areas over the rank positions. `values` holds per game and outcome what the figure adds
// (o 1, 2) or multiplies (o 3).
OptionFigures evaluateOption(int option, int table, bool hasData, const RankPositions& positions,
                             const StatArea areas[4], const double values[16][3]);

// The hit letters of games 1..n ("-" for a game without a class), "_" after games 3, 6 and 9,
// and the longest runs of A, B, C and V (B or C) hits (index 1..4); a game without a class
// neither counts nor breaks a run.
struct HitSequence {
    QString letters;
    std::array<int, 5> longest{};
};
HitSequence hitSequence(const std::array<int, 16>& gameClass, int n);

// Per game and outcome the tendency, percentage (leading numbers) or odds of the shown type.
void optionValues(int option, int shownType, double values[16][3]);

// The product as the "Faktor" column shows it ("1,00", "1.234", "3,2 Mio", "12 Mio", "1,5 Mrd").
QString formatProduct(double p);
// A figure as its label shows it: the sum as a whole number, the product formatted.
QString figureText(int option, double figure);

// The percentage and odds tables of the shown type differ in games 1..n: 1 sign order or
// ranking, 2 Kracher, 3 Bombe (index 0 unused).
std::array<bool, 4> differenceFlags(int shownType, int n);

// Back colour of the button of type a (1..6): the plain button colour when its tables hold
// nothing, light orange when download-protected, else light green; the shown type's button is
// always coloured (and bold), data or not.
enum class TypeButtonColour { Plain, LightOrange, LightGreen };
TypeButtonColour typeButtonColour(int a, int shownType, const std::array<bool, 14>& hasData, bool isProtected);

// One run over the four options, as the fixture-list window evaluates after every change.
struct Evaluation {
    std::array<bool, 14> hasData{};
    std::array<OptionFigures, 4> option{};
    std::array<bool, 4> differences{};
    int shownTable = 0;
    bool complete = false; // false when a rank position was held by no game (the run stopped)
    int evaluatedOptions = 0;
};
// Derives the tables of the four options (sign order, marks, ranking), counts their hits and
// figures and compares percentages with odds. Copies nothing from any grid: the result
// texts are g_SPIELPLAN_sTotoKZ. Games without a rank are told in one message per option.
Evaluation evaluate(int shownOption, const StatArea areas[4]);

} // namespace predictions
