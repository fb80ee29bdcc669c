#pragma once
// The batch run over the base-filter lines starts with the base-filter window, which lives in
// a higher layer: the program installs the opener here.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace tipwindow {

// Shows the base-filter window modally (over the tip window) and returns when it is closed:
// false when it was closed without the request to process its lines (a window that does not
// block, in tests, goes on).
void setBaseFilterWindowOpener(std::function<bool()> opener);
bool openBaseFilterWindow();

// The base-filter lines of [BASIS] in the settings file sIni: "#001", "#002", ... up to the
// first empty value, at most 999.
QStringList baseFilterLines(const QString& sIni);

// One base-filter line split into its fields: the minimum difference, the target number of
// rows and per game 1..15 its requirement ("" none, "1", "0", "2", "V" or any other letter).
struct BaseFilterLine {
    QString minDifference;
    QString target;
    std::array<QString, 16> games;
};
BaseFilterLine splitBaseFilterLine(const QString& sLine, int iAnzSpiele);

// The count-criterion row of the base-tip filter for a game's requirement: 1 for "1", 2 for
// "0", 3 for "2", 4 for "V"; 0 for any other letter (the game is selected without a criterion).
int baseFilterCriterionRow(const QString& sFeld);

// The played rows of the tip in plan order as lines of their sign digits (one line each,
// ending with a line break): what the collection file gets after each line.
QByteArray playedRowLines(int iAnzSpiele);

// The row numbers of the collection file's lines (1 + the row weights of the signs), each
// once; lines that are not n sign digits 1, 0, 2 are left out.
std::vector<int> collectedRowNumbers(const QByteArray& text, int iAnzSpiele);

} // namespace tipwindow
