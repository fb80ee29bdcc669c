#include "syndicate/weekly_rollover.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "platform/clock.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "syndicate/member_account.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"
#include "syndicate/tip_winnings.h"

#include <array>
#include <cmath>

using namespace syndicate;

namespace {

// The table's lines, or nothing after telling the user that the file is damaged.
std::optional<QStringList> tableLines(const QString& path, Table table)
{
    const TableFile f = readTable(path, table);
    if (!usableOrTell(f))
        return std::nullopt;
    return f.lines;
}

QString currentKey() { return weekKey(g_TG_sAktJahr, g_TG_sAktWoche); }

QString previousKey()
{
    const QString j = YV_FUNC_sJahrWoche(platform::today().addDays(-7));
    return weekKey(j.left(4), j.right(2));
}

// The previous week's lines: in the first week of a quarter they lie in the closing quarter's
// table, so that the new quarter's first week is opened from the old quarter's last.
QStringList previousWeekLines(const QStringList& current, const QString& tableName, Table table)
{
    const QString prev = previousKey();
    const QString tag = quarterTag(prev.left(4), quarterOfWeek(prev.right(2).toInt()));
    QStringList source = current;
    if (tag != g_TG_sQuartalKennung) {
        const TableFile f = readTable(quarterFile(tag, tableName), table);
        source = f.lines;
    }
    QStringList out;
    for (const QString& l : source)
        if (l.trimmed().startsWith(prev))
            out << l.trimmed();
    return out;
}

bool anyLineBeginsWith(const QStringList& lines, const QString& key)
{
    for (const QString& l : lines)
        if (l.startsWith(key))
            return true;
    return false;
}

// Prize per winning row (cents) and winners of ranks 1..4 of a week's fixture archive file;
// the fixture list in memory is left as it was.
struct Prizes {
    qint64 quotes[5]{};
    double winners[5]{};
};
QString archiveFileOfWeek(const QString& year, const QString& week)
{
    const QString kz = g_WETTART_sWettartKZ;
    return platform::programFolder() + QStringLiteral("/SPIELPLAN/") + kz + QLatin1Char('/') + kz + QStringLiteral("-SPIELPLAN-") +
           year + QLatin1Char('-') + week + QStringLiteral(".INI");
}

Prizes prizesOfWeek(const QString& year, const QString& week)
{
    Prizes p;
    const QString file = archiveFileOfWeek(year, week);
    if (g_WETTART_sWettartKZ.isEmpty() || !platform::fileExists(file))
        return p;
    const fixtures::FixtureListState saved = fixtures::g_fixtureList;
    SPIELPLAN_Gewinndaten_Einlesen(file, false);
    for (int n = 1; n <= 4; ++n) {
        p.quotes[n] = std::llround(g_SPIELPLAN_dGewinnquote[n] * 100.0);
        p.winners[n] = g_SPIELPLAN_dAnzGewinner[n];
    }
    fixtures::g_fixtureList = saved;
    return p;
}

} // namespace

namespace syndicate {

QString newDrawLine(int weekYear, int week)
{
    const QDate f = fridayOfWeek(weekYear, week);
    const auto d = [](const QDate& x) { return x.toString(QStringLiteral("dd.MM.yyyy")); };
    return QString::number(weekYear) + QLatin1Char(';') + QString::number(week).rightJustified(2, QLatin1Char('0')) +
           QLatin1Char(';') + d(f.addDays(1)) + QLatin1Char(';') + d(f.addDays(2)) + QLatin1Char(';') + d(f) +
           QLatin1Char(';') + d(f.addDays(3)) + QStringLiteral(";  ;        0,00;      0,00;     0,00;   0,00");
}

QString carriedTipLine(const QString& line, const QString& key)
{
    QStringList f = splitLine(key + line.mid(7));
    while (f.size() < 15)
        f << QString();
    f[5] = QStringLiteral("*");
    for (int i : {4, 6, 7, 8, 9})
        f[i] = formatField(Table::TipData, i, QStringLiteral("0"));
    for (int i = 10; i <= 14; ++i)
        f[i] = formatField(Table::TipData, i, QStringLiteral("0,00"));
    return f.join(QLatin1Char(';'));
}

QString carriedBookingLine(const QString& line, const QString& year, const QString& week, const QString& drawDate)
{
    QStringList f = splitLine(line);
    if (f.size() < 13)
        return QString();
    f[0] = year;
    f[1] = week;
    const QString next = f[12].trimmed();
    if (!next.isEmpty() && !next.contains(QLatin1String("JP"))) {
        f[5] = next;
        f[12] = QString();
    }
    f[5] = formatField(Table::Bookings, 5, f[5].trimmed());
    f[7] = QStringLiteral("DA    ");
    f[8] = drawDate;
    f[9] = QStringLiteral("00:00:00");
    f[10] = QStringLiteral("2029");
    f[11] = QStringLiteral("52");
    f[12] = f[12].trimmed();
    if (parseShare(f[5]).value_or(0) == 0)
        return QString();
    return f.join(QLatin1Char(';'));
}

} // namespace syndicate

void TG_Wochenordner_Anlegen(QStringList& notices)
{
    if (g_TG_sDateiVADaten.isEmpty() || g_TG_sDropBoxPfad.isEmpty() || !platform::folderExists(g_TG_sDropBoxPfad))
        return;
    const QString w = g_TG_sAktJahr + QLatin1Char('-') + g_TG_sAktWoche + QStringLiteral("-KV3-TG");
    const QString d = leaderFolder() + w + QLatin1Char('/');
    if (platform::folderExists(d))
        return;
    platform::createFolder(d);
    platform::createFolder(d + w + QStringLiteral("-Einzelabrechnungen/"));
    platform::createFolder(d + w + QStringLiteral("-Gesamtabrechnung/"));
    notices << QStringLiteral("Neue TG-Ordner für ") + g_TG_sAktJahr + QLatin1Char('-') + g_TG_sAktWoche
               + QStringLiteral(" wurden angelegt");
}

void TG_VADaten_Wochenzeile_Anlegen(QStringList& notices)
{
    if (g_TG_sDateiVADaten.isEmpty() || !platform::fileExists(g_TG_sDateiVADaten))
        return;
    auto lines = tableLines(g_TG_sDateiVADaten, Table::DrawData);
    if (!lines)
        return;
    if (!anyLineBeginsWith(*lines, currentKey())) {
        // The Friday is computed from the week itself, so any year has one and "Datum in VA-Daten kann
        // nicht ermittelt werden" cannot arise.
        lines->append(newDrawLine(g_TG_sAktJahr.toInt(), g_TG_sAktWoche.toInt()));
        if (!writeTableOrTell(g_TG_sDateiVADaten, *lines, QStringLiteral("VA-Daten")))
        return;
        notices << QStringLiteral("VA-Daten für ") + g_TG_sAktJahr + QLatin1Char('/') + g_TG_sAktWoche
                   + QStringLiteral(" wurde angelegt");
    }
    g_TG_sAktAbgabeDatum.clear();
    for (const QString& l : *lines) {
        const QStringList f = splitLine(l);
        if (f.size() > 2 && f[1].trimmed().toInt() == g_TG_sAktWoche.toInt() && f[0] == g_TG_sAktJahr)
            g_TG_sAktAbgabeDatum = f[2];
    }
    // Not the bare "Fehler in VA-Daten": the notice names the week and the window that mends it.
    if (g_TG_sAktAbgabeDatum.isEmpty())
        notices << QStringLiteral("Die Zeile der Woche %1/%2 in den VA-Daten hat kein VA-Beginn-Datum. Bitte im Fenster "
                                  "\"VA-Datum und Quoten\" nachtragen.")
                       .arg(g_TG_sAktWoche, g_TG_sAktJahr);
}

void TG_Tippdaten_Von_Vorwoche_Uebernehmen(QStringList& notices)
{
    if (g_TG_sDateiTippDaten.isEmpty() || !platform::fileExists(g_TG_sDateiTippDaten))
        return;
    auto lines = tableLines(g_TG_sDateiTippDaten, Table::TipData);
    if (!lines)
        return;
    const QString key = currentKey();
    if (!anyLineBeginsWith(*lines, key)) {
        QStringList copies;
        for (const QString& l : previousWeekLines(*lines, QStringLiteral("Tipp-Daten.txt"), Table::TipData))
            copies << carriedTipLine(l, key);
        *lines += copies;
        if (!writeTableOrTell(g_TG_sDateiTippDaten, *lines, QStringLiteral("Tippdaten")))
        return;
        notices << QStringLiteral("TippDaten für ") + g_TG_sAktJahr + QLatin1Char('-') + g_TG_sAktWoche
                   + QStringLiteral(" wurden von Vorwoche übernommen");
    }
    bool extended = false;
    const QStringList drawLines = readTable(g_TG_sDateiVADaten, Table::DrawData).lines;
    for (QString& l : *lines) {
        QStringList f = splitLine(l);
        bool lacks = false;
        for (int n = 1; n <= 4; ++n)
            if (f[5 + n].trimmed().toInt() > 0 && parseCents(f[9 + n]).value_or(0) == 0)
                lacks = true;
        if (!lacks)
            continue;
        const Prizes p = prizesOfWeek(f[0], f[1]);
        RankOdds listed{};
        RankHits hits{};
        for (int n = 1; n <= 4; ++n) {
            listed[n] = p.quotes[n];
            hits[n] = f[5 + n].trimmed().toInt();
        }
        const TipWinnings w = tipWinnings(hits, tipDataOdds(listed, drawOddsOfWeek(drawLines, f[0], f[1])));
        for (int n = 1; n <= 4; ++n)
            f[9 + n] = formatField(Table::TipData, 9 + n, centsGerman(w.rankCents[n]));
        f[14] = formatField(Table::TipData, 14, centsGerman(w.totalCents));
        l = f.join(QLatin1Char(';'));
        extended = true;
    }
    if (extended) {
        if (writeTableOrTell(g_TG_sDateiTippDaten, *lines, QStringLiteral("Tippdaten")))
            notices << QStringLiteral("Die Tippdaten wurden erweitert");
    }
}

void TG_Buchungen_Von_Vorwoche_Uebernehmen(QStringList& notices)
{
    if (g_TG_sDateiBuchungen.isEmpty() || !platform::fileExists(g_TG_sDateiBuchungen))
        return;
    auto lines = tableLines(g_TG_sDateiBuchungen, Table::Bookings);
    if (!lines || anyLineBeginsWith(*lines, currentKey()))
        return;
    const QStringList previous = previousWeekLines(*lines, QStringLiteral("Buchungen.txt"), Table::Bookings);
    if (previous.isEmpty())
        return;
    // The carried bookings are dated with the week's draw: without it they wait. Not "Fehler in VA-Daten,
    // g_TG_sAktAbgabeDatum fehlt!": the notice says which line is missing and where it is made.
    if (g_TG_sAktAbgabeDatum.isEmpty()) {
        notices << QStringLiteral("Die Buchungen der Vorwoche wurden nicht in die Woche %1/%2 übernommen, weil die VA-Daten "
                                  "noch keine Zeile für diese Woche haben. Bitte im Fenster \"VA-Datum und Quoten\" mit "
                                  "\"Hinzufügen\" die Zeile der Woche anlegen und beim Schließen speichern; die Buchungen "
                                  "werden dann beim nächsten Öffnen übernommen.")
                       .arg(g_TG_sAktWoche, g_TG_sAktJahr);
        return;
    }
    QStringList carried;
    for (const QString& l : previous)
        if (const QString c = carriedBookingLine(l, g_TG_sAktJahr, g_TG_sAktWoche, g_TG_sAktAbgabeDatum); !c.isEmpty())
            carried << c;
    if (carried.isEmpty() || !writeTableOrTell(g_TG_sDateiBuchungen, *lines + carried, QStringLiteral("Buchungen")))
        return;
    notices << QStringLiteral("Buchungen für ") + g_TG_sAktJahr + QLatin1Char('-') + g_TG_sAktWoche
               + QStringLiteral(" wurden von Vorwoche übernommen");
}

void TG_VADaten_Gewinnquoten_Eintragen(QStringList& notices)
{
    if (g_TG_sDateiVADaten.isEmpty() || !platform::fileExists(g_TG_sDateiVADaten))
        return;
    auto lines = tableLines(g_TG_sDateiVADaten, Table::DrawData);
    if (!lines)
        return;
    bool write = false;
    for (QString& l : *lines) {
        QStringList f = splitLine(l);
        for (QString& x : f)
            x = x.trimmed();
        qint64 odds = 0;
        for (int n = 1; n <= 4; ++n)
            odds += parseCents(f[6 + n]).value_or(0);
        if (odds != 0)
            continue;
        const Prizes p = prizesOfWeek(f[0], f[1]);
        const bool jackpot = p.winners[1] == 0 && p.quotes[1] != 0;
        qint64 q[5] = {0, jackpot ? 0 : p.quotes[1], (p.winners[2] == 0 && p.quotes[2] != 0) ? 0 : p.quotes[2], p.quotes[3],
                       p.quotes[4]};
        if (q[1] + q[2] + q[3] + q[4] == 0)
            continue;
        f[6] = jackpot ? QStringLiteral("JP") : QStringLiteral("  ");
        for (int n = 1; n <= 4; ++n)
            f[6 + n] = formatField(Table::DrawData, 6 + n, centsGerman(q[n], false));
        l = f.join(QLatin1Char(';'));
        write = true;
    }
    if (!write)
        return;
    if (writeTableOrTell(g_TG_sDateiVADaten, *lines, QStringLiteral("VA-Daten")))
        notices << QStringLiteral("Die VA-Daten wurden um Gewinnquoten aktualisiert");
}

namespace {

// Differences of finished tips that the leader chose to keep, by quarter, in the program
// settings: such a tip takes no more bookings, so the same answer stands at every opening.
const QString kKeptOccupancySection = QStringLiteral("KV3-TG");
QString keptOccupancyKey() { return QStringLiteral("Belegung beibehalten ") + g_TG_sQuartalKennung; }
const QString kKeptOccupancySeparator = QStringLiteral("|");

QStringList keptOccupancy()
{
    if (g_MAIN_sProgrammIni.isEmpty())
        return {};
    return INI_FUNC_sGetString(kKeptOccupancySection, keptOccupancyKey(), QString(), g_MAIN_sProgrammIni)
        .split(kKeptOccupancySeparator, Qt::SkipEmptyParts);
}

} // namespace

void TG_Belegung_Pruefen()
{
    if (!platform::fileExists(g_TG_sDateiTippDaten) || !platform::fileExists(g_TG_sDateiBuchungen))
        return;
    auto tips = tableLines(g_TG_sDateiTippDaten, Table::TipData);
    auto bookings = tableLines(g_TG_sDateiBuchungen, Table::Bookings);
    if (!tips || !bookings)
        return;
    std::vector<QStringList> booked;
    for (const QString& b : *bookings)
        booked.push_back(splitLine(b.trimmed()));
    const QStringList kept = keptOccupancy();
    QStringList differences;
    QStringList stillKept;     // the kept differences that still stand
    QStringList finishedAsked; // the differences of finished tips in the question
    int noted = 0;
    for (QString& l : *tips) {
        QStringList f = splitLine(l);
        if (f[2].trimmed() == QLatin1String("TGBO"))
            continue;
        qint64 s = 0;
        for (const QStringList& b : booked)
            if (b[0].trimmed() == f[0].trimmed() && b[1].trimmed() == f[1].trimmed() &&
                b[3].trimmed() == f[2].trimmed() && b[4].trimmed() == f[3].trimmed())
                s += parseShare(b[5]).value_or(0);
        s = wholeRows(s);
        if (parseShare(f[4]).value_or(0) != s * 100) {
            const QString difference = QStringList{f[0], f[1], f[2], f[3], f[4]}.join(QLatin1Char('-')) +
                                       QStringLiteral(" --> ") + QString::number(s);
            const bool finished = f[5].trimmed() != QLatin1String("*");
            if (finished && kept.contains(difference)) {
                stillKept << difference; // answered before: left as the leader kept it
                continue;
            }
            if (noted < 29) {
                differences << difference;
                if (finished)
                    finishedAsked << difference;
            }
            ++noted;
        }
        f[4] = formatField(Table::TipData, 4, QString::number(s));
        l = f.join(QLatin1Char(';'));
    }
    if (differences.isEmpty())
        return;
    const QString text = differences.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\nÄnderungen speichern?");
    // Yes overwrites the rows of the tip data, finished tips' included: Return answers No.
    if (yvMsgBoxText(text, vbYesNo | vbDefaultButton2, QStringLiteral("Änderungen an der Belegung in den TG-Tippdaten")) != vbYes) {
        if (!finishedAsked.isEmpty() && !g_MAIN_sProgrammIni.isEmpty())
            INI_SetString(kKeptOccupancySection, keptOccupancyKey(), (stillKept + finishedAsked).join(kKeptOccupancySeparator),
                          g_MAIN_sProgrammIni);
        return;
    }
    writeTableOrTell(g_TG_sDateiTippDaten, *tips, QStringLiteral("Tippdaten"));
}
