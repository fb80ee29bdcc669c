#pragma once
// Syndicate weeks and quarters: ISO weeks, quarters ending with weeks 16, 26, 39 and 53.
// This one calendar decides the quarter everywhere (folders, roll-over, quarter split).
#include <QDate>
#include <QDateTime>
#include <QString>

namespace syndicate {

// Quarter 1..4 of a week 1..53.
int quarterOfWeek(int week);
// First week of a quarter: 1, 17, 27, 40.
int firstWeekOfQuarter(int quarter);
// First week a quarter's statements cover: 1, 14, 27 or 40 by the quarter letters of the tag
// ("2017-Q4"); the syndicate's 2017-Q4 began early, at week 36.
int statementFirstWeek(const QString& tag);
// Monday and Friday of an ISO week of a week-year (any year, no search).
QDate mondayOfWeek(int weekYear, int week);
QDate fridayOfWeek(int weekYear, int week);
// "2023-Q1"
QString quarterTag(const QString& year, int quarter);
// The quarter folder of a tag and a table file of it ("Buchungen.txt").
QString quarterFolder(const QString& tag);
QString quarterFile(const QString& tag, const QString& tableName);
// The leader's folder, holding the week folders and the administration folder.
QString leaderFolder();

// Sets every calendar value and table path for the moment `now` (no files touched).
void setCalendar(const QDateTime& now);

} // namespace syndicate

// Calendar set-up of every syndicate window: values for the present moment, the quarter
// folder when missing, then the six roll-over steps.
void TG_Woche_Und_Quartal_Einrichten();
