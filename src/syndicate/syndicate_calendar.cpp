/*
 * Works out the syndicate's current week, the week before and the quarter from one point in time,
 * and derives the folder and file paths of that quarter. The results live in the g_TG_ globals,
 * which setCalendar fills and the path and quarter helpers read back, so it has to run before
 * them. TG_Woche_Und_Quartal_Einrichten drives the start: calendar first, then interrupted writes
 * and the quarter folder, then the weekly roll-over steps. The date functions and
 * statementFirstWeek depend only on their arguments.
 */
#include "syndicate/syndicate_calendar.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/weekly_rollover.h"

#include <QLocale>

namespace syndicate {

// Takes the first quarter whose last week is not before the given one. With the ends 16, 26, 39
// and 53, week 16 gives 1 and week 17 gives 2. Needs the table that setCalendar fills.
int quarterOfWeek(int week)
{
    for (int q = 1; q <= 4; ++q)
        if (g_TG_iQuartalsEnde[q] >= week)
            return q;
    // Reached only by a week beyond the last quarter's end, which still counts as quarter 4.
    return 4;
}

// One week after the previous quarter's end: quarter 2 starts at 16 + 1 = 17. Quarter 1 and
// anything below it give week 1.
int firstWeekOfQuarter(int quarter)
{
    return quarter <= 1 ? 1 : g_TG_iQuartalsEnde[quarter - 1] + 1;
}

// These starts are fixed and do not follow g_TG_iQuartalsEnde: Q2 begins at 14 here, while
// firstWeekOfQuarter(2) gives 17. A change to one does not reach the other.
int statementFirstWeek(const QString& tag)
{
    if (tag == QStringLiteral("2017-Q4"))
        return 36;
    static const QStringList quarters{QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3"), QStringLiteral("Q4")};
    static const int firstWeeks[] = {1, 14, 27, 40};
    // Characters 5 and 6 of "2024-Q3" are "Q3", index 2, so week 27. A tag without a known quarter
    // there falls back to week 1.
    const qsizetype q = quarters.indexOf(tag.mid(5, 2));
    return q < 0 ? 1 : firstWeeks[q];
}

QDate mondayOfWeek(int weekYear, int week)
{
    // 4 January always lies in week 1.
    const QDate jan4(weekYear, 1, 4);
    // Qt counts Monday as 1. In 2020, 4 January is a Saturday (6), so week 1 starts 5 days
    // earlier, on 30 December 2019: the result can lie in the neighbouring calendar year.
    return jan4.addDays(1 - jan4.dayOfWeek() + 7 * (week - 1));
}

QDate fridayOfWeek(int weekYear, int week)
{
    return mondayOfWeek(weekYear, week).addDays(4);
}

// statementFirstWeek reads the quarter back by position, so the year must have four digits.
QString quarterTag(const QString& year, int quarter)
{
    return year + QStringLiteral("-Q") + QString::number(quarter);
}

QString leaderFolder()
{
    return g_TG_sTGOrdner + QStringLiteral("_Marvento/");
}

QString quarterFolder(const QString& tag)
{
    // "_Marvento\KV3-TG-Verwaltung\": written with "/", which the path resolver takes on every system.
    return leaderFolder() + QStringLiteral("KV3-TG-Verwaltung/") + tag + QLatin1Char('/');
}

// The tag appears twice, as folder and as file prefix: ".../2024-Q3/2024-Q3-Liste.txt".
QString quarterFile(const QString& tag, const QString& tableName)
{
    return quarterFolder(tag) + tag + QLatin1Char('-') + tableName;
}

void setCalendar(const QDateTime& now)
{
    // Must be set before quarterOfWeek is called below; entry 0 is a filler so that the quarter
    // number is the index.
    g_TG_iQuartalsEnde = {0, 16, 26, 39, 53};
    g_TG_dJetzt = now;
    g_TG_sJetzt = now.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    const QString j = YV_FUNC_sJahrWoche(now.date());
    g_TG_sAktJahr = j.left(4);
    g_TG_sAktWoche = j.right(2);
    g_TG_iQuartalNr = quarterOfWeek(g_TG_sAktWoche.toInt());
    g_TG_logQuartalGesplittet = false;
    // Going back seven days instead of subtracting 1 from the week number keeps the turn of the
    // year right. g_TG_sVorJahr is therefore the year of the previous week, often the same as
    // g_TG_sAktJahr.
    const QString v = YV_FUNC_sJahrWoche(now.date().addDays(-7));
    g_TG_sVorJahr = v.left(4);
    g_TG_sVorWoche = v.right(2);
    g_TG_sQuartalKennung = quarterTag(g_TG_sAktJahr, g_TG_iQuartalNr);
    // Has to precede quarterFolder and quarterFile, which build on it through leaderFolder.
    g_TG_sTGOrdner = g_TG_sDropBoxPfad + QStringLiteral("KV3-TG/");
    g_TG_sQuartalsordner = quarterFolder(g_TG_sQuartalKennung);
    const QString& t = g_TG_sQuartalKennung;
    g_TG_sDateiMitspieler = quarterFile(t, QStringLiteral("Mitspieler.txt"));
    g_TG_sDateiBuchungen = quarterFile(t, QStringLiteral("Buchungen.txt"));
    g_TG_sDateiEinzahlungen = quarterFile(t, QStringLiteral("Einzahlungen.txt"));
    g_TG_sDateiTippDaten = quarterFile(t, QStringLiteral("Tipp-Daten.txt"));
    g_TG_sDateiVADaten = quarterFile(t, QStringLiteral("VA-Daten.txt"));
    g_TG_sDateiListe = quarterFile(t, QStringLiteral("Liste.txt"));
    g_TG_sDateiMitspielerSaldo = quarterFile(t, QStringLiteral("Mitspieler-Saldo.txt"));
    g_TG_sLeiterName = INI_FUNC_sGetString(QStringLiteral("KV3-TG"), QStringLiteral("Leiter"),
                                           QStringLiteral("KV3-Tippgemeinschaft"), g_MAIN_sProgrammIni);
    g_TG_sLeiterKennung = INI_FUNC_sGetString(QStringLiteral("KV3-TG"), QStringLiteral("Leiter-Kennung"), QString(),
                                              g_MAIN_sProgrammIni);
    g_TG_sSonstigeKennung = INI_FUNC_sGetString(QStringLiteral("KV3-TG"), QStringLiteral("Sonstige-Kennung"), QString(),
                                                g_MAIN_sProgrammIni);
    // The leader's name serves as the default here and for the address, so it has to be read
    // first.
    g_TG_sLeiterZeile = INI_FUNC_sGetString(QStringLiteral("KV3-TG"), QStringLiteral("Leiter-Zeile"), g_TG_sLeiterName,
                                            g_MAIN_sProgrammIni);
    g_TG_sLeiterAnschrift = INI_FUNC_sGetString(QStringLiteral("KV3-TG"), QStringLiteral("Leiter-Anschrift"), g_TG_sLeiterName,
                                                g_MAIN_sProgrammIni);
    g_TG_sAnnahmestelle = INI_FUNC_sGetString(QStringLiteral("KV3-TG"), QStringLiteral("Annahmestelle"), QStringLiteral("Annahmestelle"),
                                              g_MAIN_sProgrammIni);
}

} // namespace syndicate

void TG_Woche_Und_Quartal_Einrichten()
{
    syndicate::setCalendar(platform::now());
    // The syndicate's sets of files (a quarter split, a week's tip lists) that a killed run left
    // among their renames are completed before anything of them is read.
    if (!g_TG_sDropBoxPfad.isEmpty() && platform::folderExists(g_TG_sTGOrdner))
        platform::settleInterruptedWrites(g_TG_sTGOrdner);
    // The tree is made below the configured root only: a missing root means a wrong
    // setting, and the program must not build folders somewhere the user did not choose.
    if (!platform::folderExists(g_TG_sQuartalsordner) && !g_TG_sDropBoxPfad.isEmpty()
        && platform::folderExists(g_TG_sDropBoxPfad))
        platform::createFolder(g_TG_sQuartalsordner);
    // What the roll-over did is told in one box.
    QStringList notices;
    // Each step may add to the same list; an empty list at the end means no box is shown.
    TG_Wochenordner_Anlegen(notices);
    TG_VADaten_Wochenzeile_Anlegen(notices);
    TG_Tippdaten_Von_Vorwoche_Uebernehmen(notices);
    TG_Buchungen_Von_Vorwoche_Uebernehmen(notices);
    TG_VADaten_Gewinnquoten_Eintragen(notices);
    if (!notices.isEmpty())
        yvMsgBoxText(notices.join(QStringLiteral("\r\n\r\n")), vbOKOnly | vbInformation,
                     QStringLiteral("TG-Woche ") + g_TG_sAktWoche + QLatin1Char('/') + g_TG_sAktJahr);
    TG_Belegung_Pruefen();
}
