#pragma once
// Captions written for a narrow two-line button ("Rang- kürzung": hyphen and blank where
// the caption may break) as they read on one line.
#include <QString>

namespace widgets {

// "Rang- kürzung" reads "Rangkürzung", "Grundtipp- Filter" keeps its hyphen as
// "Grundtipp-Filter", an abbreviation keeps it too ("Wahrsch.- filter" reads "Wahrsch.-filter"),
// "Spei& chern" reads "Spei&chern"; anything else stays as it is.
QString oneLineCaption(const QString& caption);

} // namespace widgets
