#pragma once
// The week roll-over of a stored tip: "JJJJ-WW..." moves to the following calendar week
// (a year of 53 weeks goes to its week 53 first), a template "........XXnn" is copied to
// the numbered tip "........YVnn+1". The tip's files move or are copied as one set.
#include <QString>

namespace tipfiles {

// The name (with ".TIPP") the roll-over gives NAME, and the replacements for the lines of
// its settings file; empty name when NAME has neither form.
struct Rollover {
    QString newName;
    bool copy = false; // the template case: NAME stays
    QString from1, to1, from2, to2;
};
Rollover rolloverOf(const QString& sName, const QString& sWettartKZ);

// Carries out the roll-over of NAME in sOrdner (ending in "\"); the new name, or empty
// when nothing was done (no form, or the target exists already, or a file failed).
QString rollTip(const QString& sOrdner, const QString& sName, const QString& sWettartKZ);

} // namespace tipfiles
