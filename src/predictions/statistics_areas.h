#pragma once
// The three statistics areas of the evaluation: names and ranges in the bet type's user
// settings, the "##-##" range text of each area's box, the evaluation labels' clicks and the
// information box.
#include "predictions/evaluation.h"

#include <QString>

#include <array>

namespace predictions {

struct AreaSetting {
    QString name;    // caption of the area
    QString boxText; // "01-13"
    StatArea range;
};

// The range of a box text: first position from characters 1-2, last from 4-5; a first below
// 1 becomes 1 ("01-.."), a last above n becomes n (its last two characters, " 9" for 9).
// The box text is corrected alongside.
StatArea applyAreaText(QString& boxText, int n);

// Areas 1..3 (index 0 unused) from [SPIEL-PLAN] of the user settings, for n games.
std::array<AreaSetting, 4> readStatisticsAreas(int n);

// Stores the typed range of area `index` as typed (the parts before and after the "-") and
// returns the area's range as the evaluation uses it; boxText is corrected.
StatArea storeAreaText(int index, QString& boxText, int n);

// The evaluation labels: row heads, area hits, figures.
enum class EvaluationLabel { RowHead, AreaHits1, AreaHits2, AreaHits3, StatisticsHead, Figure1, Figure2, Figure3 };
// The display option a click on element i of a label checks, or -1 when it does nothing.
int optionOfLabelClick(EvaluationLabel label, int i);

// The information box on the evaluation.
QString statisticsInfoText();
void showStatisticsInfo();

} // namespace predictions
