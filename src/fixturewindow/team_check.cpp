#include "fixturewindow/team_check.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/read_failure.h"
#include "fixtures/club_names.h"
#include "fixtures/country_table.h"
#include "fixtures/league_files.h"
#include "fixturewindow/club_exchange.h"
#include "fixturewindow/league_directory.h"
#include "platform/path_resolver.h"

#include <algorithm>

namespace fixturewindow {
namespace {

int teamBox(QStringList lines, int buttons, const QString& title, const ButtonCaptions& captions = {})
{
    lines.prepend(QString());
    return yvMsgBoxCaptions(YV_FUNC_sZeilen_Verbinden(lines, 0), buttons, title, captions);
}

bool holdsClub(const QStringList& lines, const QString& t)
{
    const QString wanted = SPIELPLAN_FUNC_sSuchbegriff(t);
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return SPIELPLAN_FUNC_sSuchbegriff(l) == wanted; });
}

void writeClubFile(const QString& file, QStringList lines)
{
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (fixtures::writeLines(file, lines))
        SPIELPLAN_Clubnamen_Gesamtdatei_Aufbauen();
}

QString addStep(const QString& t, const MatchRowTexts& row)
{
    if (row.country.isEmpty() || row.league.isEmpty()) {
        teamBox({QStringLiteral("Eine Mannschaft kann nur in ein Liga-Verzeichnis aufgenommen werden,"), QStringLiteral("wenn eine Liga ausgewählt ist.")},
                vbOKOnly, QStringLiteral("Es ist keine Aufnahme in ein Liga-Verzeichnis möglich!"));
        return t;
    }
    const QString f = SPIELPLAN_FUNC_sClubdatei(row.country, row.league);
    const fixtures::LinesRead read = fixtures::readLines(f);
    if (core::toldUnreadable(read, QStringLiteral("Die Mannschaft wurde nicht aufgenommen.")))
        return t;
    QStringList lines = read.lines;
    const QString l = row.league;
    if (holdsClub(lines, t)) {
        teamBox({QStringLiteral("Die Mannschaft '") + t + QStringLiteral("' ist bereits im Liga-Verzeichnis"), QStringLiteral("der '") + l + QStringLiteral("' enthalten.")},
                vbOKOnly, QStringLiteral("Eintrag schon vorhanden"));
        return t;
    }
    if (teamBox({QStringLiteral("Die Mannschaft '") + t + QStringLiteral("' ist nicht in der '") + l + QStringLiteral("' enthalten.\r\n"),
                 QStringLiteral("Sie kann jetzt in dieses Liga-Verzeichnis aufgenommen werden.\r\n"),
                 QStringLiteral("Wenn die Mannschaft wieder aus dieser Liga gelöscht werden soll, hängen Sie an den"),
                 QStringLiteral("Clubnamen einfach ein Minuszeichen hinten an, also z.B. '") + t + QStringLiteral("-'.\r\n"),
                 QStringLiteral("Generell kann man den Club-Editor aufrufen, um die Mannschaften im jeweiligen"),
                 QStringLiteral("Liga-Verzeichnis zu bearbeiten: Sofern das Landes-Kennzeichen und die Liga"),
                 QStringLiteral("eingetragen sind, wird der Editor durch einen Klick mit der rechten Maus- "),
                 QStringLiteral("taste im Eingabefeld für die Heim- und/oder Gastmannschaft gestartet.\r\n"),
                 QStringLiteral("Soll die Mannschaft '") + t + QStringLiteral("' in die '") + l + QStringLiteral("' aufgenommen werden?")},
                vbYesNo, QStringLiteral("Mannschaft kann in die '") + l + QStringLiteral("' aufgenommen werden")) == vbYes) {
        lines << t;
        writeClubFile(f, lines);
    }
    return t;
}

QString removeStep(const QString& t, const MatchRowTexts& row)
{
    if (row.country.isEmpty() || row.league.isEmpty()) {
        teamBox({QStringLiteral("Eine Mannschaft kann nur in aus einem Liga-Verzeichnis gelöscht werden,"), QStringLiteral("wenn eine Liga ausgewählt ist.")},
                vbOKOnly, QStringLiteral("Es ist keine Löschung möglich!"));
        return t;
    }
    const QString f = SPIELPLAN_FUNC_sClubdatei(row.country, row.league);
    const fixtures::LinesRead read = fixtures::readLines(f);
    if (read.missing() || core::toldUnreadable(read, QStringLiteral("Die Mannschaft wurde nicht gelöscht.")))
        return t;
    const QString l = row.league;
    const QString wanted = SPIELPLAN_FUNC_sSuchbegriff(t);
    QStringList kept;
    bool left = false;
    for (const QString& line : read.lines) {
        if (SPIELPLAN_FUNC_sSuchbegriff(line) == wanted)
            left = true;
        else
            kept << line;
    }
    if (!left) {
        teamBox({QStringLiteral("Die Mannschaft '") + t + QStringLiteral("' ist nicht im Liga-Verzeichnis"),
                 QStringLiteral("der '") + l + QStringLiteral("' enthalten und kann deswegen nicht gelöscht werden.")},
                vbOKOnly, QStringLiteral("Eintrag ist nicht vorhanden"));
        return t;
    }
    if (teamBox({QStringLiteral("Die Mannschaft '") + t + QStringLiteral("' kann aus der '") + l + QStringLiteral("' entfernt werden.\r\n"),
                 QStringLiteral("Hinweise: Eine Mannschaft kann hinzugefügt werden, wenn an den Clubnamen"),
                 QStringLiteral("ein Pluszeichen hinten angestellt wird, also z.B. '") + t + QStringLiteral("+'."),
                 QStringLiteral("Alternativ kann man den Club-Editor aufrufen, um Mannschaften im jeweiligen"),
                 QStringLiteral("Liga-Verzeichnis zu bearbeiten: Sofern das Landes-Kennzeichen und die Liga ,"),
                 QStringLiteral("eingetragen sind, wird der Editor durch einen Klick mit der rechten Maus- "),
                 QStringLiteral("taste im Eingabefeld für die Heim- und/oder Gastmannschaft gestartet.\r\n"),
                 QStringLiteral("Soll die Mannschaft '") + t + QStringLiteral("' aus der '") + l + QStringLiteral("' gelöscht werden?")},
                vbYesNo | vbDefaultButton2, QStringLiteral("Mannschaft kann aus '") + l + QStringLiteral("' entfernt werden")) != vbYes)
        return t;
    writeClubFile(f, kept);
    return {};
}

// The country code of a full club name in the total club file, and the first league of that
// country whose club file holds it.
std::pair<QString, QString> leagueElsewhere(const QString& t)
{
    const auto& rows = fixtures::g_clubs.rows;
    if (std::none_of(rows.begin() + 1, rows.end(), [&](const auto& p) { return p[0] == t; }))
        return {};
    QString k;
    for (const QString& line : fixtures::readLines(g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Clubnamen.txt")).lines) {
        const QStringList f = line.split(u';');
        if (f.size() >= 3 && f[0] == t) {
            k = f[2].trimmed().toUpper();
            break;
        }
    }
    if (k.isEmpty())
        return {};
    for (int i = 1; i <= g_SPIELPLAN_iAnzLigen; ++i)
        if (g_SPIELPLAN_sLigaSpalte1[i] == k) {
            const QString file = SPIELPLAN_FUNC_sClubdatei(k, g_SPIELPLAN_sLigaSpalte3[i]);
            if (holdsClub(fixtures::readLines(file).lines, t))
                return {k, g_SPIELPLAN_sLigaSpalte3[i]};
        }
    return {k, QString()};
}

} // namespace

QString SPIELPLAN_FUNC_sMannschaft_Prüfen(const QString& typed, MatchRowTexts& row, int game, bool check)
{
    QString t = typed;
    if (t.isEmpty())
        return t;
    if (t.endsWith(u'+')) {
        t.chop(1);
        return addStep(t.trimmed(), row);
    }
    if (t.endsWith(u'-')) {
        t.chop(1);
        return removeStep(t.trimmed(), row);
    }
    t = completeTeamName(t);
    if (t.isEmpty() || !check)
        return t;
    const bool placed = !row.country.isEmpty() && !row.league.isEmpty();
    if (placed) {
        const QString f = SPIELPLAN_FUNC_sClubdatei(row.country, row.league);
        if (holdsClub(fixtures::readLines(f).lines, t))
            return t;
    }
    const auto [k, g] = leagueElsewhere(t);
    const QString nr = QString::number(game);
    const QString l = row.league;
    if (!k.isEmpty() && !g.isEmpty()) {
        const QString land = SPIELPLAN_FUNC_sLandname(k);
        if (placed) {
            const int answer = teamBox({QStringLiteral("Die Mannschaft '") + t + QStringLiteral("' ist nicht in der '") + l + QStringLiteral("' enthalten.\r\n"),
                                        QStringLiteral("'") + t + QStringLiteral("' ist allerdings in der '") + g + QStringLiteral("' von '") + land + QStringLiteral("' enthalten.\r\n"),
                                        QStringLiteral("Im Spiel Nr. ") + nr + QStringLiteral(" kann als Land '") + k + QStringLiteral("' (") + land +
                                            QStringLiteral(") und als Liga '") + g + QStringLiteral("' eingesetzt werden.\r\n"),
                                        QStringLiteral("Falls die Mannschaft jedoch in die '") + l + QStringLiteral("' gehört, wählen Sie diese "),
                                        QStringLiteral("Möglichkeit aus. Dann erscheint die Abfrage zur Aufnahme in diese Liga.")},
                                       vbYesNoCancel | vbEscapeJa, QStringLiteral("Diese Mannschaft ist nicht in der '") + l + QStringLiteral("' enthalten."),
                                       {QStringLiteral("Keine Änderung"), QStringLiteral("'") + k + QStringLiteral("'-'") + g + QStringLiteral("' einsetzen"),
                                        QStringLiteral("'") + l + QStringLiteral("' stimmt")});
            if (answer == vbNo)
                row.country = k, row.league = g;
            else if (answer == vbCancel)
                addStep(t, row);
        } else if (teamBox({QStringLiteral("Im Spiel Nr. ") + nr + QStringLiteral(" ist noch kein Land und keine Liga eingetragen."),
                            QStringLiteral("Die Mannschaft '") + t + QStringLiteral("' befindet sich in der Liga '") + g + QStringLiteral("' von "),
                            land + QStringLiteral(" (") + k + QStringLiteral(").\r\n"), QStringLiteral("Diese Angaben können jetzt auf Wunsch eingesetzt werden.")},
                           vbYesNo | vbEscapeJa, QStringLiteral("Land und Liga können eingesetzt werden"),
                           {QStringLiteral("Nicht einsetzen"), QStringLiteral("'") + k + QStringLiteral("'-'") + g + QStringLiteral("' einsetzen"), QString()}) == vbNo) {
            row.country = k, row.league = g;
        }
    } else if (placed) {
        if (teamBox({QStringLiteral("Die Mannschaft '") + t + QStringLiteral("' ist nicht in der '") + l + QStringLiteral("' enthalten.\r\n"),
                     QStringLiteral("Eine Mannschaft kann in das Mannschaftsverzeichnis einer Liga aufgenommen"),
                     QStringLiteral("werden, wenn hinter dem Mannschaftsnamen ein '+' (=Pluszeichen) eingegeben"), QStringLiteral("worden ist.\r\n"),
                     QStringLiteral("Gelöscht werden kann die Mannschaft, wenn an den Clubnamen hinten ein '-'"), QStringLiteral("Minuszeichen angestellt wird.\r\n"),
                     QStringLiteral("Die Mannschaft kann auch jetzt direkt in dieses Mannschaftsverzeichnis aufgenommen werden.")},
                    vbYesNo | vbEscapeJa, QStringLiteral("Diese Mannschaft ist nicht in der '") + l + QStringLiteral("' enthalten."),
                    {QStringLiteral("Nicht einsetzen"), QStringLiteral("'") + row.country + QStringLiteral("'-'") + l + QStringLiteral("' stimmt"), QString()}) == vbNo)
            addStep(t, row);
    }
    return t;
}

} // namespace fixturewindow
