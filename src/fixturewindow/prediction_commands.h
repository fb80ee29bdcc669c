#pragma once
// The conversion commands beside the prediction grids of the fixture-list window: each asks
// first and then changes the tables; the window shows the result and runs the evaluation.
#include <QString>
#include <QStringList>

#include <vector>

namespace fixturewindow {

// The prognosis type that stands for the official tendencies (user settings, default C).
int tendencyType();

// Tendencies into the percentages of the tendency type after the question; that type, or 0
// when the user said no.
int tendenciesToPercentages();

// One menu item: its caption and the target type of a copy item (0: no copy).
struct MenuItem {
    QString caption;
    int target = 0;
};
// Percentage menu of type t: 1 odds, 2..6 copies, 7 tendencies (only for the tendency type),
// 8 close. Entry 0 unused; a hidden item has an empty caption.
std::vector<MenuItem> percentMenu(int t);
// Odds menu of type t: 1 one-to-one, 2 draw never lowest, 3..7 copies, 8 close.
std::vector<MenuItem> oddsMenu(int t);

// Reset menu of the column heads: 1..3 the shown type, 4..6 all types, 7 close.
std::vector<MenuItem> resetMenu();

// What the window does after a menu item ran.
// ShowTarget: the target type of the copy item becomes the shown type.
enum class After { Nothing, ShowAndEvaluate, ShowOdds, ShowTarget };
After percentMenuClick(int t, int item);
After oddsMenuClick(int t, int item);
// Items 1..6 ask and reset on Yes; the evaluation runs after them whatever the answer.
After resetMenuClick(int t, int item);

} // namespace fixturewindow
