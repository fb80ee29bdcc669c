/*
 * Derives and checks the times in an event's header from its begin, its end and the kick-offs of
 * its games. The functions share the list held in global variables and pass dates and times
 * through one parser, so that they can be compared and shifted as moments. Corrections go back
 * into those globals as weekday, date and time together, and some functions then write them to the
 * list's file. Closing times depend on begin and end, so they have to be derived again after
 * either one changes.
 */
#include "fixturewindow/kickoff_schedule.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/new_fixture_list.h"

#include <QDateTime>
#include <QStringList>

namespace fixturewindow {
namespace {

const QString kDateForm = QStringLiteral("dd.MM.yyyy");

// An invalid QDateTime is the sign of failure that callers test for. A blank time counts as 00:00,
// and only the first five characters are read, so "15:30h" gives 15:30.
QDateTime kickOff(const QString& date, const QString& time)
{
    const QDate d = QDate::fromString(date, kDateForm);
    const QTime t = time.trimmed().isEmpty() ? QTime(0, 0) : QTime::fromString(time.left(5), QStringLiteral("hh:mm"));
    return d.isValid() && t.isValid() ? QDateTime(d, t) : QDateTime();
}

// "01:55" gives 1 * 60 + 55 = 115 minutes. A text without exactly one colon gives 0, and so does a
// part that is not a number within its share of the sum.
int minutesOf(const QString& span)
{
    const QStringList p = span.split(u':');
    return p.size() == 2 ? p[0].toInt() * 60 + p[1].toInt() : 0;
}

// The weekday is taken from the new date, so the three texts stay consistent when a shift crosses
// midnight.
void split(const QDateTime& at, QString& weekday, QString& date, QString& time)
{
    date = at.date().toString(kDateForm);
    time = at.time().toString(QStringLiteral("hh:mm"));
    weekday = fixtures::weekdayCodeOf(date);
}

QString spoken(const QDateTime& at) { return at.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" um ") + at.toString(QStringLiteral("hh:mm")); }

} // namespace

// Begin and end are handled independently; one that cannot be parsed leaves its three closing
// values as they were.
void deriveClosingTimes()
{
    const QString span = INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Übliche Zeitspanne Annahmeschluss"),
                                             QStringLiteral("00:30"), g_WETTART_sWettartIni);
    const QDateTime begin = kickOff(g_SPIELPLAN_sVABeginnDatum, g_SPIELPLAN_sVABeginnUhrzeit);
    // With a span of 00:30, a begin at 15:30 closes at 15:00, and a begin at 00:15 closes at 23:45
    // on the day before.
    if (begin.isValid())
        split(begin.addSecs(-60LL * minutesOf(span)), g_SPIELPLAN_sAnnahmeschlussWochentag, g_SPIELPLAN_sAnnahmeschlussDatum,
              g_SPIELPLAN_sAnnahmeschlussUhrzeit);
    const QDateTime end = kickOff(g_SPIELPLAN_sVAEndeDatum, g_SPIELPLAN_sVAEndeUhrzeit);
    // The end of the event is the last kick-off, not the final whistle, hence the added match
    // time: 17:30 plus 01:55 gives 19:25.
    if (end.isValid())
        split(end.addSecs(60LL * minutesOf(g_WETTART_sSpieldauer.isEmpty() ? QStringLiteral("01:55") : g_WETTART_sSpieldauer)),
              g_SPIELPLAN_sSpieltagschlussWochentag, g_SPIELPLAN_sSpieltagschlussDatum, g_SPIELPLAN_sSpieltagschlussUhrzeit);
}

// The two completions are independent: the header is written on its own, before the game dates are
// looked at.
void SPIELPLAN_Anpfiffzeiten_Vervollständigen(const QString& sDatei)
{
    if (g_SPIELPLAN_sAnnahmeschlussUhrzeit.isEmpty()) {
        deriveClosingTimes();
        SPIELPLAN_Veranstaltungsdaten_Schreiben(sDatei);
    }
    const int n = g_WETTART_iAnzSpiele;
    // A single date already present stops the completion, so dates that were entered are not
    // overwritten or mixed with derived ones.
    for (int g = 1; g <= n; ++g)
        if (!g_SPIELPLAN_sSpieldatum[g].isEmpty())
            return;
    static const QString codes[8] = {QString(), QStringLiteral("SO"), QStringLiteral("MO"), QStringLiteral("DI"), QStringLiteral("MI"),
                                     QStringLiteral("DO"), QStringLiteral("FR"), QStringLiteral("SA")};
    int j = 0;
    // j becomes the begin's place in the table, 1 for SO to 7 for SA, and stays 0 for an unknown
    // code.
    for (int k = 1; k <= 7; ++k)
        if (codes[k] == g_SPIELPLAN_sVABeginnWochentag)
            j = k;
    const QDate begin = QDate::fromString(g_SPIELPLAN_sVABeginnDatum, kDateForm);
    if (j == 0 || !begin.isValid())
        return;
    bool any = false;
    for (int g = 1; g <= n; ++g) {
        const QString& code = g_SPIELPLAN_sSpieltag[g];
        if (code.isEmpty() || code == u"XX")
            continue;
        // Searches the seven days from the begin on, wrapping from SA to SO. With a begin on FR (j
        // = 6) and a game on SO, d = 2 gives (5 + 2) % 7 + 1 = 1, so the game is dated two days
        // after the begin. A code outside the table leaves the date empty.
        for (int d = 0; d <= 6; ++d)
            if (codes[(j - 1 + d) % 7 + 1] == code) {
                g_SPIELPLAN_sSpieldatum[g] = begin.addDays(d).toString(kDateForm);
                any = true;
                break;
            }
    }
    if (!any)
        return;
    // The entry has 15 fields whatever the number of games, with a semicolon before the first and
    // after the last; games without a date leave empty fields.
    QString dates = QStringLiteral(";");
    for (int g = 1; g <= 15; ++g)
        dates += g_SPIELPLAN_sSpieldatum[g] + u';';
    INI_SetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Spieldatum"), dates, sDatei);
}

// True lets the save go on, which includes the answer No; in that case nothing is changed or
// written.
bool SPIELPLAN_FUNC_logVeranstaltungsdaten_Prüfen(const QString& sDatei, const QString& shownFileName, int view)
{
    SPIELPLAN_Veranstaltungsdaten_Einlesen(sDatei, false);
    // The message names what is to be corrected: the game, or the event's begin and end.
    const auto faulty = [](const QString& what, const QString& date, const QString& time) {
        // Returns false itself, so that a caller can report and stop in one statement.
        yvMsgBoxText(QStringLiteral("Fehlerhafte Datumsangaben\r\n\r\n") + what + QStringLiteral(": Datum '") + date +
                         QStringLiteral("', Uhrzeit '") + time + QStringLiteral("'\r\nBitte das Datum in der Form TT.MM.JJJJ und ") +
                         QStringLiteral("die Uhrzeit in der Form HH:MM korrigieren."),
                     vbOKOnly, QStringLiteral("Spielplan enthält Fehler"));
        return false;
    };
    // Extreme start values, so that the first kick-off within them replaces both.
    QDateTime earliest = kickOff(QStringLiteral("31.12.2099"), QStringLiteral("00:00"));
    QDateTime latest = kickOff(QStringLiteral("01.01.1950"), QStringLiteral("00:00"));
    int e = 0, l = 0;
    bool incomplete = false;
    for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g) {
        const QString& date = g_SPIELPLAN_sSpieldatum[g];
        const QString& time = g_SPIELPLAN_sSpielzeit[g];
        if (date.isEmpty() || time.isEmpty()) {
            // A missing date or time makes the list incomplete unless the game's weekday is "XX";
            // such a game is skipped without loosening the comparison below.
            incomplete = incomplete || g_SPIELPLAN_sSpieltag[g] != u"XX";
            continue;
        }
        const QDateTime k = kickOff(date, time);
        if (!k.isValid())
            return faulty(QStringLiteral("Spiel ") + QString::number(g), date, time);
        // Strict comparisons keep the lowest game number when several games share the earliest or
        // latest kick-off.
        if (k < earliest)
            earliest = k, e = g;
        if (k > latest)
            latest = k, l = g;
    }
    // Without a usable kick-off there is nothing to compare, so begin and end are not even parsed.
    if (e == 0)
        return true;
    const QDateTime begin = kickOff(g_SPIELPLAN_sVABeginnDatum, g_SPIELPLAN_sVABeginnUhrzeit);
    const QDateTime end = kickOff(g_SPIELPLAN_sVAEndeDatum, g_SPIELPLAN_sVAEndeUhrzeit);
    if (!begin.isValid())
        return faulty(QStringLiteral("Beginn der Veranstaltung"), g_SPIELPLAN_sVABeginnDatum, g_SPIELPLAN_sVABeginnUhrzeit);
    if (!end.isValid())
        return faulty(QStringLiteral("Ende der Veranstaltung"), g_SPIELPLAN_sVAEndeDatum, g_SPIELPLAN_sVAEndeUhrzeit);
    // In an incomplete list a game still without a time could be the first one, so a begin before
    // the earliest known kick-off is accepted. With a begin at 15:30 and the earliest game at
    // 18:00, a complete list asks and an incomplete one does not. The end is treated the same way
    // in the other direction.
    const bool beginWrong = incomplete ? begin > earliest : begin != earliest;
    const bool endWrong = incomplete ? latest > end : latest != end;
    if (!beginWrong && !endWrong)
        return true;
    QStringList lines{QString()};
    QString question;
    if (beginWrong) {
        lines << QStringLiteral("Das Beginndatum für diese Toto-Veranstaltung ist der ") + spoken(begin) + QStringLiteral("h.")
              << QStringLiteral("Das zuerst stattfindende Spiel ") + QString::number(e) +
                     (incomplete ? QStringLiteral(" beginnt aber früher, am ") : QStringLiteral(" beginnt aber am ")) + spoken(earliest) + QStringLiteral("h.")
              << QStringLiteral("Falls die Angaben im Spiel ") + QString::number(e) + QStringLiteral(" nicht stimmen, bitte abbrechen und korrigieren.\r\n");
        question = QStringLiteral("Wenn jedoch die Zeitangabe im Spiel ") + QString::number(e) + QStringLiteral(" stimmt, soll das Beginndatum in den \r\n") +
                   QStringLiteral("Veranstaltungs-Kopfdaten korrigiert werden?");
    }
    if (endWrong) {
        lines << QStringLiteral("Das Endedatum für diese Toto-Veranstaltung ist der ") + spoken(end) + QStringLiteral("h.")
              << QStringLiteral("Das zuletzt stattfindende Spiel ") + QString::number(l) +
                     (incomplete ? QStringLiteral(" beginnt aber später, am ") : QStringLiteral(" beginnt aber am ")) + spoken(latest) + QStringLiteral("h.")
              << QStringLiteral("Falls die Angaben im Spiel ") + QString::number(l) + QStringLiteral(" nicht stimmen, bitte abbrechen und korrigieren.\r\n");
        // Replaces the question about the begin when both are wrong, so the box ends with a single
        // question for both corrections.
        question = beginWrong ? QStringLiteral("Wenn die Zeitangaben in den Spielen ") + QString::number(e) + QStringLiteral(" und ") + QString::number(l) +
                                    QStringLiteral(" stimmen, sollen dann das\r\nVeranstaltungsbeginn- und -endedatum korrigiert werden?")
                              : QStringLiteral("Wenn die Zeitangabe im Spiel ") + QString::number(l) + QStringLiteral(" stimmt, soll das Endedatum in den \r\n") +
                                    QStringLiteral("Veranstaltungs-Kopfdaten korrigiert werden?");
    }
    lines << question;
    const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbYesNoCancel,
                                    shownFileName + QStringLiteral(" - Zeiten stimmen nicht überein!"));
    if (answer == vbCancel)
        return false;
    if (answer != vbYes)
        return true;
    if (beginWrong)
        split(earliest, g_SPIELPLAN_sVABeginnWochentag, g_SPIELPLAN_sVABeginnDatum, g_SPIELPLAN_sVABeginnUhrzeit);
    if (endWrong)
        split(latest, g_SPIELPLAN_sVAEndeWochentag, g_SPIELPLAN_sVAEndeDatum, g_SPIELPLAN_sVAEndeUhrzeit);
    // Must follow the corrections above, since it calculates from the new begin and end.
    deriveClosingTimes();
    const QDateTime prognosis = kickOff(g_SPIELPLAN_sPrognoseDatum, g_SPIELPLAN_sPrognoseUhrzeit);
    const QDateTime newBegin = kickOff(g_SPIELPLAN_sVABeginnDatum, g_SPIELPLAN_sVABeginnUhrzeit);
    // In views 0 and 2 the prognosis moment follows the begin even if only the end was corrected.
    // In other views it stays, unless it is invalid or would lie after the new begin.
    if (view == 0 || view == 2 || !prognosis.isValid() || newBegin < prognosis) {
        g_SPIELPLAN_sPrognoseDatum = g_SPIELPLAN_sVABeginnDatum;
        g_SPIELPLAN_sPrognoseUhrzeit = g_SPIELPLAN_sVABeginnUhrzeit;
        g_SPIELPLAN_sPrognoseWochentag = g_SPIELPLAN_sVABeginnWochentag;
    }
    SPIELPLAN_Veranstaltungsdaten_Schreiben(sDatei);
    return true;
}

// Reads the list in memory and changes nothing; the substitutes for blank times exist only in the
// returned texts.
EventHeaderTexts eventHeaderTexts(int view)
{
    EventHeaderTexts h;
    const QString beginTime = g_SPIELPLAN_sVABeginnUhrzeit.trimmed();
    const QString endTime = g_SPIELPLAN_sVAEndeUhrzeit.trimmed();
    h.beginUnit = beginTime.isEmpty() ? QStringLiteral("00:00h bis") : beginTime + QStringLiteral("h bis");
    h.endUnit = endTime.isEmpty() ? QStringLiteral("24:00h") : endTime + QStringLiteral("h");
    // Views 1 and 3 show the acceptance closing; the caption, weekday, date and time below all
    // hang on this one choice and must switch together.
    const bool ahead = view == 1 || view == 3;
    h.closingCaption = ahead ? QStringLiteral("Annahmeschluss") : QStringLiteral("Spieltag-Ende:");
    h.closingWeekday = (ahead ? g_SPIELPLAN_sAnnahmeschlussWochentag : g_SPIELPLAN_sSpieltagschlussWochentag) + QStringLiteral(" - ");
    h.closingDate = ahead ? g_SPIELPLAN_sAnnahmeschlussDatum : g_SPIELPLAN_sSpieltagschlussDatum;
    h.closingTime = (ahead ? g_SPIELPLAN_sAnnahmeschlussUhrzeit : g_SPIELPLAN_sSpieltagschlussUhrzeit) + QStringLiteral("h");
    h.prognosisWeekday = g_SPIELPLAN_sPrognoseWochentag + QStringLiteral(" -");
    h.prognosisDate = g_SPIELPLAN_sPrognoseDatum;
    h.prognosisTime = g_SPIELPLAN_sPrognoseUhrzeit.trimmed().isEmpty() ? QStringLiteral("12:00h") : g_SPIELPLAN_sPrognoseUhrzeit + QStringLiteral("h");
    return h;
}

// Changes memory only. The result tells the caller whether the moment was moved; other bet types,
// other views and an unusable begin give false.
bool SPIELPLAN_Prognosedatum_Angleichen(int view)
{
    if (g_WETTART_sWettartKZ != u"MB15" || !(view == 0 || view == 2 || view == 4))
        return false;
    const QDateTime begin = kickOff(g_SPIELPLAN_sVABeginnDatum, g_SPIELPLAN_sVABeginnUhrzeit);
    const QDateTime prognosis = kickOff(g_SPIELPLAN_sPrognoseDatum, g_SPIELPLAN_sPrognoseUhrzeit);
    // Equal to the minute means nothing to move. An invalid prognosis moment skips this test and
    // is replaced by the begin.
    if (!begin.isValid() || (prognosis.isValid() && prognosis.secsTo(begin) / 60 == 0))
        return false;
    g_SPIELPLAN_sPrognoseDatum = g_SPIELPLAN_sVABeginnDatum;
    g_SPIELPLAN_sPrognoseWochentag = g_SPIELPLAN_sVABeginnWochentag;
    g_SPIELPLAN_sPrognoseUhrzeit = g_SPIELPLAN_sVABeginnUhrzeit;
    return true;
}

} // namespace fixturewindow
