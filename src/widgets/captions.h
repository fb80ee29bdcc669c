#pragma once
// Captions written for a narrow two-line button ("Rang- kürzung": hyphen and blank where
// the caption may break) as they read on one line.
#include <QString>

class QFontMetrics;

namespace widgets {

// "Rang- kürzung" reads "Rangkürzung", "Grundtipp- Filter" keeps its hyphen as
// "Grundtipp-Filter", an abbreviation keeps it too ("Wahrsch.- filter" reads "Wahrsch.-filter"),
// "Spei& chern" reads "Spei&chern"; anything else stays as it is.
QString oneLineCaption(const QString& caption);

// A text for a word-wrapping label `width` pixels wide: a word too long for it (a path, a list
// without blanks) gets break chances after its separators and every 24 characters without one.
QString breakableText(const QString& text, const QFontMetrics& fm, int width);

} // namespace widgets
