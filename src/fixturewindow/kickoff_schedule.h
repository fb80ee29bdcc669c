#pragma once
// The event header derived from the kick-offs: acceptance closing and end of the match days,
// the completion of a loaded list's schedule, and the check before saving that the event's
// begin and end agree with the earliest and latest kick-off.
#include <QString>

namespace fixturewindow {

// Acceptance closing = begin minus the bet type's usual span; end of the match days = end
// plus the usual total match time (both in the list in memory).
void deriveClosingTimes();

// SPIELPLAN_Anpfiffzeiten_Vervollständigen: a header without closing time gets its derived
// times, and a list without any date gets the dates of its weekday codes from the begin on;
// what was completed is written into the list's file.
void SPIELPLAN_Anpfiffzeiten_Vervollständigen(const QString& sDatei);

// SPIELPLAN_FUNC_logVeranstaltungsdaten_Prüfen: re-reads the header from the file and asks
// when begin or end disagree with the kick-offs; Yes corrects and writes the header. False
// (Cancel, or a date that is no date) tells the save to stop. `shownFileName` titles the box.
bool SPIELPLAN_FUNC_logVeranstaltungsdaten_Prüfen(const QString& sDatei, const QString& shownFileName, int view);

// What the window's header shows besides the plain dates.
struct EventHeaderTexts {
    QString beginUnit, endUnit;                                  // "15:30h bis", "17:30h"
    QString closingCaption, closingWeekday, closingDate, closingTime;
    QString prognosisWeekday, prognosisDate, prognosisTime;
};

// The current and the next list show the acceptance closing, the others the end of the match
// days (all from the list in memory).
EventHeaderTexts eventHeaderTexts(int view);

// For MB15 in views 0, 2 and 4 the prognosis moment is the event begin; true when it was
// moved (in memory only: reading a list never writes its file).
bool SPIELPLAN_Prognosedatum_Angleichen(int view);

} // namespace fixturewindow
