/*
 * Supplies the selection lists for the cells of a match row and maintains the directory of leagues
 * behind one of them. The column of the cell decides which list is built, and what the row already
 * holds for country and league narrows it down. Countries and leagues come from tables in memory,
 * while clubs are read from a file found through a normalised name. Adding a league rewrites the
 * directory file and then reloads the league names, so that later lists can offer it.
 */
#include "fixturewindow/league_directory.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/read_failure.h"
#include "fixtures/country_table.h"
#include "fixtures/league_files.h"
#include "platform/path_resolver.h"

#include <algorithm>

namespace fixturewindow {
namespace {

// The name is appended without a separator, so the folder text has to end with one.
QString leagueDirectoryPath() { return g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Liganamen.txt"); }

SelectionList fullCountryList()
{
    // The first number is the sum of the column widths, here 3100 + 800 + 800 + 6000 + 1450 =
    // 12150. The tab-separated parts of an item must follow the order of the headings.
    SelectionList l{12150, {QStringLiteral("Landname"), QStringLiteral("Land-KZ"), QStringLiteral("FIFA-KZ"), QStringLiteral("LandesVerband"), QStringLiteral("Verband")},
                    {3100, 800, 800, 6000, 1450}, {}, 2, {}, true};
    for (int i = 1; i <= g_SPIELPLAN_iAnzLänder; ++i)
        l.items << QStringList{g_SPIELPLAN_sLändername[i], g_SPIELPLAN_sLänderKZ[i], g_SPIELPLAN_sLänderFifaKZ[i],
                               g_SPIELPLAN_sLänderVerband[i], g_SPIELPLAN_sLänderKonföderation[i]}.join(u'\t');
    return l;
}

// Offers the countries marked "*". If the cell holds the code of a country with an empty mark,
// that one is added below a dashed row, so the current value can still be found in the list.
SelectionList shortCountryList(const QString& cell)
{
    SelectionList l{5100, {QStringLiteral("Land-KZ"), QStringLiteral("Landname (Kurzauswahl häufigste Länder)"), QStringLiteral("Verband")},
                    {700, 3100, 1300}, {}, 1, {}, false};
    QString unmarked;
    for (int i = 1; i <= g_SPIELPLAN_iAnzLänder; ++i) {
        const QString item = QStringList{g_SPIELPLAN_sLänderKZ[i], g_SPIELPLAN_sLändername[i], g_SPIELPLAN_sLänderKonföderation[i]}.join(u'\t');
        if (g_SPIELPLAN_sLänderMarke[i] == u"*")
            l.items << item;
        else if (unmarked.isEmpty() && !cell.isEmpty() && g_SPIELPLAN_sLänderKZ[i] == cell && g_SPIELPLAN_sLänderMarke[i].isEmpty())
            unmarked = item;
    }
    if (!unmarked.isEmpty())
        l.items << QStringLiteral("----\t") + QString(43, u'-') << unmarked;
    return l;
}

SelectionList clubList(MatchCell cell, const std::vector<MatchRowTexts>& games)
{
    const MatchRowTexts& g = games[std::size_t(cell.row)];
    const bool league = !g.league.isEmpty();
    SelectionList l = league ? SelectionList{2700, {QStringLiteral("Clubnamen")}, {2700}, {}, 1, {}, false}
                             : SelectionList{5100, {QStringLiteral("Clubnamen"), QStringLiteral("Land"), QStringLiteral("Landname")}, {2400, 500, 2200}, {}, 1, {}, false};
    const QString file = SPIELPLAN_FUNC_sClubdatei(g.country, g.league);
    QStringList used;
    // Clubs already entered for the same country and league are collected to be left out, those of
    // the edited row included. Index 0 is not a game.
    for (std::size_t i = 1; i < games.size(); ++i)
        if (games[i].country == g.country && games[i].league == g.league)
            used << games[i].home << games[i].away;
    bool left = false;
    if (!file.isEmpty())
        for (QString line : fixtures::readLines(file).lines) {
            // "ÿþ" is how the byte order mark of a UTF-16 file looks when its bytes are read as
            // single characters.
            line.remove(QStringLiteral("ÿþ")).remove(u'|');
            // Games with a missing club put empty names into the list of used ones; without the
            // check for an empty line, a blank line would count as a used club and change the
            // heading.
            if (!line.isEmpty() && used.contains(line)) {
                left = true;
                continue;
            }
            const QStringList f = line.split(u';');
            if (f[0].isEmpty())
                continue;
            QString item = f[0];
            if (f.size() >= 4)
                item += u'\t' + f[2].toUpper() + u'\t' + SPIELPLAN_FUNC_sLandname(f[2].toUpper());
            l.items << item;
        }
    l.header = league ? QStringLiteral("'") + g.league + QStringLiteral("' - ") + (left ? QStringLiteral("Restliche ") : QString()) + QStringLiteral("Clubs")
                      : QStringLiteral("Clubnamen-Gesamtübersicht");
    const QString current = cell.column == 3 ? g.home : g.away;
    // Opens by itself only for an empty cell, and only when there is something to choose.
    l.openAtOnce = current.isEmpty() && !l.items.isEmpty();
    return l;
}

} // namespace

// Gives different spellings of a league one common file name: "DEU-2. Bundesliga" becomes
// "DEU-2.BUNDESLIGA". Dots and hyphens stay. Umlauts are replaced after upper-casing, so the
// capital forms suffice.
QString SPIELPLAN_FUNC_sLigaDateiname(const QString& sText)
{
    QString s = sText;
    for (const QChar c : QStringLiteral("[]\\/:?*^\"<>| "))
        s.remove(c);
    s.replace(u'ß', QStringLiteral("ss"));
    s = s.toUpper();
    s.replace(u'Ä', QStringLiteral("AE")).replace(u'Ö', QStringLiteral("OE")).replace(u'Ü', QStringLiteral("UE"));
    return s;
}

// Without country and league this is the general club file; with just one of them there is no
// matching file and the result is empty. Otherwise a path is returned even if no such file exists.
QString SPIELPLAN_FUNC_sClubdatei(const QString& sLandKZ, const QString& sLiga)
{
    if (sLandKZ.isEmpty() && sLiga.isEmpty())
        return g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Clubnamen.txt");
    if (sLandKZ.isEmpty() || sLiga.isEmpty())
        return {};
    const QString name = SPIELPLAN_FUNC_sLigaDateiname(sLandKZ + u'-' + sLiga) + QStringLiteral(".TXT");
    if (!platform::fileExists(g_WETTART_sLigenOrdner + name))
        // The shipped club files keep the blanks of their league names.
        for (const QString& file : platform::listEntries(g_WETTART_sLigenOrdner, QStringLiteral("*.TXT")))
            if (SPIELPLAN_FUNC_sLigaDateiname(file) == name)
                return g_WETTART_sLigenOrdner + file;
    return g_WETTART_sLigenOrdner + name;
}

// Files a league for country c in lines of the form country;number;name. A trailing "*" asks for
// the front place: the country's other leagues move up by one. Nothing is written before the whole
// file has been read and, for an unknown league, the question answered with Yes.
QString SPIELPLAN_Liga_Hinzufügen(const QString& c, const QString& typed)
{
    QString t = typed;
    if (t.isEmpty() || !platform::fileExists(leagueDirectoryPath()))
        return t;
    const bool main = t.endsWith(u'*');
    if (main)
        t.chop(1);
    QStringList kept;
    // Indexes 0 to 100 match the clamping below, so a number that is missing or too large cannot
    // reach outside the array.
    bool taken[101] = {};
    bool exists = false;
    const QString wanted = SPIELPLAN_FUNC_sSuchbegriff(t);
    const fixtures::LinesRead read = fixtures::readLines(leagueDirectoryPath());
    // The directory is rewritten from what was read: one that could not be read stays as it is.
    if (core::toldUnreadable(read, QStringLiteral("Das Liga-Verzeichnis wurde nicht geändert.")))
        return t;
    for (const QString& line : read.lines) {
        const QStringList f = line.split(u';');
        if (f.value(0).trimmed() != c) {
            kept << line;
            continue;
        }
        if (SPIELPLAN_FUNC_sSuchbegriff(f.value(2)) == wanted) {
            exists = true;
            // A league typed again keeps its number; only a new spelling is filed.
            if (!main) {
                if (f.value(2) == t)
                    return t;
                kept << f.value(0) + u';' + f.value(1) + u';' + t;
                taken[std::clamp(f.value(1).toInt(), 0, 100)] = true;
            }
            // With "*" the old line is dropped here and filed again below under a new number.
            continue;
        }
        // For "C*" with 01 A, 02 B and 03 C, A becomes 02 and B becomes 03, which leaves 01 free
        // for C.
        const int nn = std::clamp(f.value(1).toInt() + (main ? 1 : 0), 0, 100);
        taken[nn] = true;
        kept << f.value(0) + u';' + QStringLiteral("%1").arg(nn, 2, 10, QChar(u'0')) + u';' + f.value(2);
    }
    if (!exists) {
        QStringList lines{QString(), QStringLiteral("Die Liga '") + t + u'\'', QStringLiteral("ist noch nicht im Liga-Verzeichnis von "),
                          SPIELPLAN_FUNC_sLandname(c) + QStringLiteral(" enthalten.\r\n"), QStringLiteral("Soll die Liga hinzugefügt werden?")};
        if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), vbYesNo, QStringLiteral("Neue Liga hinzufügen?")) != vbYes)
            return t;
    }
    // Takes the lowest free number. A league that was merely respelled already has its line and
    // skips the loop; if 1 to 99 are all taken, no line is added.
    for (int nn = 1; nn <= 99 && (main || !exists); ++nn)
        if (!taken[nn]) {
            // The code is padded to four places, which is why the comparison above trims it.
            kept << c.leftJustified(4, u' ') + u';' + QStringLiteral("%1").arg(nn, 2, 10, QChar(u'0')) + u';' + t;
            break;
        }
    // Lines start with country and two-digit number, so sorting them as text groups the countries
    // and orders their leagues by number.
    std::sort(kept.begin(), kept.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    fixtures::writeLines(leagueDirectoryPath(), kept);
    SPIELPLAN_Liganamen_Einlesen();
    return t;
}

SelectionList matchSelectionList(MatchCell cell, const std::vector<MatchRowTexts>& games)
{
    // Rows count from 1 and must lie within the vector; otherwise the list is empty, as it is for
    // columns without a selection.
    if (cell.row < 1 || std::size_t(cell.row) >= games.size())
        return {};
    const MatchRowTexts& g = games[std::size_t(cell.row)];
    switch (cell.column) {
    case 1:
        // A single character in the country cell brings up the full list, anything else the short
        // one.
        return g.country.size() == 1 ? fullCountryList() : shortCountryList(g.country);
    case 2: {
        // Leagues are looked up by country, so without one there is nothing to offer.
        if (g.country.isEmpty())
            return {};
        SelectionList l{3700, {QStringLiteral("Liga/Turnier/Event")}, {3700}, {}, 1, {}, false};
        for (int i = 1; i <= g_SPIELPLAN_iAnzLigen; ++i)
            if (g_SPIELPLAN_sLigaSpalte1[i] == g.country)
                l.items << g_SPIELPLAN_sLigaSpalte3[i];
        return l;
    }
    case 3:
    case 5:
        return clubList(cell, games);
    default:
        return {};
    }
}

} // namespace fixturewindow
