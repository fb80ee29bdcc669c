#pragma once
// The six steps that open a new syndicate week in the current quarter's tables. Each step
// finds out for itself what is still to be done; the first five add what they did to
// `notices`, which the week set-up shows in one box.
#include <QString>
#include <QStringList>

void TG_Wochenordner_Anlegen(QStringList& notices);
void TG_VADaten_Wochenzeile_Anlegen(QStringList& notices);
void TG_Tippdaten_Von_Vorwoche_Uebernehmen(QStringList& notices);
void TG_Buchungen_Von_Vorwoche_Uebernehmen(QStringList& notices);
void TG_VADaten_Gewinnquoten_Eintragen(QStringList& notices);
void TG_Belegung_Pruefen();

namespace syndicate {
// The line of the draw-data table that step 2 appends for a week.
QString newDrawLine(int weekYear, int week);
// A tip-data line of the previous week carried into the week `key` ("2021;02").
QString carriedTipLine(const QString& line, const QString& key);
// A booking line of the previous week carried into the current week with the draw date;
// empty when the booking has no rows for the new week.
QString carriedBookingLine(const QString& line, const QString& year, const QString& week, const QString& drawDate);
} // namespace syndicate
