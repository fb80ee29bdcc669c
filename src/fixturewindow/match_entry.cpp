/*
 * Decides, without touching the grid itself, which match cells may be edited, what a typed country
 * code becomes, and where the editor goes next. The country check works on a copy of the row's
 * texts that the caller writes back afterwards. It settles aliases, empty and one-letter codes
 * first, then looks the code up in the global country table, and last fits the league to the
 * country, asking the user where teams are already entered. The cell functions are plain
 * arithmetic on row and column, both counted from 1.
 */
#include "fixturewindow/match_entry.h"

#include "core/message_box.h"
#include "fixtures/country_table.h"
#include "fixtures/league_files.h"

#include <QStringList>

namespace fixturewindow {
namespace {

int askLines(QStringList lines, int buttons, const QString& title)
{
    lines.prepend(QString());
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), buttons, title);
}

// The league numbered lowest of a country (the directory is in number order).
QString mainLeagueOf(const QString& p)
{
    for (int i = 1; i <= g_SPIELPLAN_iAnzLigen; ++i)
        if (g_SPIELPLAN_sLigaSpalte1[i] == p)
            return g_SPIELPLAN_sLigaSpalte3[i];
    return {};
}

// Both names are reduced to their search term before comparing, so another way of writing a league
// still finds its entry; the result is the directory's own text, or empty when the country has no
// such league.
QString directorySpelling(const QString& p, const QString& s)
{
    const QString wanted = SPIELPLAN_FUNC_sSuchbegriff(s);
    for (int i = 1; i <= g_SPIELPLAN_iAnzLigen; ++i)
        if (g_SPIELPLAN_sLigaSpalte1[i] == p && SPIELPLAN_FUNC_sSuchbegriff(g_SPIELPLAN_sLigaSpalte3[i]) == wanted)
            return g_SPIELPLAN_sLigaSpalte3[i];
    return {};
}

bool knownCountry(const QString& p)
{
    for (int i = 1; i <= g_SPIELPLAN_iAnzLänder; ++i)
        if (g_SPIELPLAN_sLänderKZ[i] == p)
            return true;
    return false;
}

QString serbia()
{
    for (int i = 1; i <= g_SPIELPLAN_iAnzLänder; ++i)
        if (g_SPIELPLAN_sLändername[i] == u"Serbien")
            return g_SPIELPLAN_sLänderKZ[i];
    // Used when the country table has no entry of that name.
    return QStringLiteral("RS");
}

} // namespace

bool isFixedGoalCountCell(MatchCell c, bool de15)
{
    return de15 && ((c.row == 14 && c.column == 5) || (c.row == 15 && c.column == 3));
}

MatchEditRefusal matchEditRefusal(MatchCell c, bool countryEmpty, bool de15)
{
    // Kept apart from Fixed because the grid shows a message for this refusal, while a fixed cell
    // is refused silently.
    if (c.column == 2 && countryEmpty)
        return MatchEditRefusal::NoCountry;
    if (c.column == 4 || isFixedGoalCountCell(c, de15))
        return MatchEditRefusal::Fixed;
    return MatchEditRefusal::None;
}

CountryCheck SPIELPLAN_FUNC_sLandKZ_Prüfen(const QString& p, MatchRowTexts& row, const RefusalTeller& refusal)
{
    CountryCheck out;
    // Renamed before the directory lookup below, which would otherwise search for the typed form.
    if (row.league == u"1. Bundesliga" && (p == u"GE" || p == u"DE"))
        row.league = QStringLiteral("Bundesliga");
    // The aliases up to UEFA return at once: neither table is consulted, and the league and teams
    // stay as they are.
    if (p == u"XS") {
        out.code = serbia();
        return out;
    }
    if (p == u"SC") {
        out.code = QStringLiteral("SCO");
        return out;
    }
    if (p == u"WM" || p == u"LS") {
        out.code = QStringLiteral("FIFA");
        return out;
    }
    if (p == u"EM" || p == u"UE") {
        out.code = QStringLiteral("UEFA");
        return out;
    }
    // Dropping the code also drops the league, but the teams remain.
    if (p.isEmpty() || p == u"====" || p == u"----") {
        row.league.clear();
        return out;
    }
    // One letter is passed back unchecked; the grid entry then reopens the country cell with the
    // selection list for it.
    if (p.size() == 1) {
        out.code = p;
        return out;
    }
    const QString q = mainLeagueOf(p);
    if (!knownCountry(p)) {
        int answer = vbYes;
        const auto ask = [&answer, &p] {
            answer = askLines({QStringLiteral("Es gibt kein Land oder Verband mit dem Ländercode '") + p + QStringLiteral("'."),
                               QStringLiteral("Wollen Sie die Eingabe korrigieren?")},
                              vbYesNo, QStringLiteral("Unbekannter Ländercode"));
        };
        if (refusal)
            refusal(ask);
        else
            ask();
        // On No the code comes back empty and the entry is dropped, with league and teams
        // untouched.
        out.correct = answer != vbNo;
        return out;
    }
    const QString land = SPIELPLAN_FUNC_sLandname(p);
    QString s = row.league;
    if (!s.isEmpty()) {
        const QString found = directorySpelling(p, s);
        if (!found.isEmpty()) {
            s = found;
        } else if (row.hasTeam()) {
            QStringList lines{QStringLiteral("Die Liga '") + s + QStringLiteral("' ist nicht im Liga-Verzeichnis von ") + land + QStringLiteral(" enthalten."),
                              QStringLiteral("Falls die Liga zu ") + land + QStringLiteral(" gehört, beantworten Sie folgende Löschabfrage mit NEIN."),
                              QStringLiteral("Danach wird in die Spalte 'Liga' gesprungen. Nach der Eingabe/Bestätigung des Liganamens"),
                              QStringLiteral("erscheint nun eine Abfrage, ob die Liga ins Liga-Verzeichnis aufgenommen werden soll.\r\n"),
                              QStringLiteral("Handelt es sich um die Haupt-Liga in diesem Land/Verband, hängen Sie einfach ein '*' hinten an.\r\n")};
            if (!q.isEmpty())
                lines << QStringLiteral("Sollen die in diesem Spiel angezeigte Liga und Mannschaften gelöscht werden und")
                      << QStringLiteral("als Liga die '") + q + QStringLiteral("' eingesetzt werden?");
            else
                lines << QStringLiteral("Sollen die Angaben für Liga und Mannschaften in diesem Spiel gelöscht werden?");
            // No is the default button, so a hasty Enter deletes nothing; the unlisted league then
            // stays in the row.
            if (askLines(lines, vbYesNo | vbDefaultButton2, QStringLiteral("Liga nicht im ") + p + QStringLiteral("-Liga-Verzeichnis")) == vbYes) {
                row.home.clear();
                row.away.clear();
                s = q;
            }
        } else {
            // Without teams an unlisted league is discarded unasked, and the block below puts in
            // the main league.
            s.clear();
        }
    }
    if (s.isEmpty()) {
        if (row.hasTeam()) {
            if (askLines({QStringLiteral("Soll als Liga '") + q + QStringLiteral(" ' eingesetzt werden?")}, vbYesNo,
                         QStringLiteral("Hauptliga von ") + land + QStringLiteral(" wird eingesetzt")) == vbYes) {
                // Tells the caller that the league is settled, so Tab goes on to the home team
                // instead of the league cell.
                out.mainLeague = true;
                s = q;
                if (askLines({QStringLiteral("Sollen die angezeigten Mannschaften bestehen bleiben?")}, vbYesNo | vbEscapeJa,
                             QStringLiteral("Überprüfung, ob Liga und Mannschaften passen")) == vbNo) {
                    row.home.clear();
                    row.away.clear();
                }
            }
        } else {
            out.mainLeague = true;
            s = q;
        }
    }
    row.league = s;
    out.code = p;
    return out;
}

std::optional<MatchCell> previousMatchCell(MatchCell c)
{
    if (c.column == 1)
        return c.row == 1 ? std::nullopt : std::optional<MatchCell>(MatchCell{c.row - 1, 5});
    // From away (5) back to home (3), jumping the dash; otherwise one column left, such as 3 to 2.
    return MatchCell{c.row, c.column == 5 ? 3 : c.column - 1};
}

MatchCell skipGoalCountCells(MatchCell t, bool backwards, bool de15)
{
    if (!de15)
        return t;
    // Shift+Tab from {15, 1} arrives here as {14, 5} and goes on to {14, 3}. No replacement target
    // is itself a fixed cell, so one correction is enough.
    if (t == MatchCell{14, 5})
        return backwards ? MatchCell{14, 3} : MatchCell{15, 1};
    if (t == MatchCell{15, 3})
        return backwards ? MatchCell{15, 2} : MatchCell{15, 5};
    return t;
}

} // namespace fixturewindow
