#include "fixturewindow/club_exchange.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/read_failure.h"
#include "fixtures/club_names.h"
#include "fixtures/country_table.h"
#include "fixtures/league_files.h"

#include <QStringList>

#include <algorithm>

namespace fixturewindow {
namespace {

QString exchangeTable() { return g_WETTART_sLigenOrdner + QStringLiteral("_DEU-Clubnamen-USER.txt"); }

// The table is rewritten whole, in sorted order, and the lookup reloaded from both files.
void writeExchangeTable(QStringList lines)
{
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (fixtures::writeLines(exchangeTable(), lines))
        SPIELPLAN_Clubnamen_Einlesen(true, true);
}

int box(QStringList lines, int buttons, const QString& title)
{
    lines.prepend(QString());
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 0), buttons, title);
}

} // namespace

QString SPIELPLAN_FUNC_sClubnamenAustausch(const QString& e)
{
    const int eq = e.indexOf(u'=');
    if (eq < 0)
        return e;
    const QString v = e.left(eq);
    const QString z = e.mid(eq + 1);
    const QString s = SPIELPLAN_FUNC_sSuchbegriff(v);
    const QString x = SPIELPLAN_FUNC_sSuchbegriff(z);
    if (s.isEmpty() || x == s)
        return v;
    const fixtures::LinesRead read = fixtures::readLines(exchangeTable());
    // The table is rewritten from what was read: one that could not be read stays as it is.
    if (core::toldUnreadable(read, QStringLiteral("Die Austauschtabelle wurde nicht geändert.")))
        return v;
    const QStringList& table = read.lines;

    if (x.isEmpty()) { // deletion
        QStringList kept;
        QString removed;
        for (const QString& line : table) {
            const QStringList f = (line + u';').split(u';');
            if (SPIELPLAN_FUNC_sSuchbegriff(f[0]) == s || f[1] == s)
                removed = line;
            else
                kept << line;
        }
        if (removed.isEmpty()) {
            box({QStringLiteral("'") + v + QStringLiteral("' ist weder als Mannschaft noch als Kurzwort"),
                 QStringLiteral("in Ihrer persönlichen Austauschtabelle hinterlegt. Deshalb"),
                 QStringLiteral("kann keine Löschung durchgeführt werden.")},
                vbOKOnly, QStringLiteral("Löschen ist nicht möglich"));
            return v;
        }
        const QStringList f = (removed + u';').split(u';');
        if (box({QStringLiteral("Soll die Austauschbedingung: Aus '") + f[1] + QStringLiteral("' wird '") + f[0] + u'\'',
                 QStringLiteral("aus Ihrer persönlichen Clubnamen-Austauschtabelle gelöscht werden?")},
                vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Eintrag aus Clubnamen-Austauschtabelle löschen")) != vbYes)
            return v;
        writeExchangeTable(kept);
        return QString();
    }

    // Country and FIFA codes stay reserved: a short name must not hide a country.
    if (x.size() == 2 || x.size() == 3) {
        const QString X = x.toUpper();
        for (int i = 1; i <= g_SPIELPLAN_iAnzLänder; ++i) {
            QString second;
            if (g_SPIELPLAN_sLänderKZ[i] == X)
                second = QStringLiteral("das Länderkennzeichen von '") + SPIELPLAN_FUNC_sLandname(X) + QStringLiteral("' ist!");
            else if (g_SPIELPLAN_sLänderFifaKZ[i] == X)
                second = QStringLiteral("das FIFA-Kennzeichen von '") + SPIELPLAN_FUNC_sLandnameZuFifaKZ(X) + QStringLiteral("' ist!");
            if (!second.isEmpty()) {
                box({QStringLiteral("Das Anlegen dieser Kurzbezeichnung ist nicht zulässig, da '") + X + u'\'', second}, vbOKOnly,
                    QStringLiteral("Dieser Begriff ist reserviert"));
                return v;
            }
        }
    }

    for (const QString& line : table) {
        const QStringList f = (line + u';').split(u';');
        if (SPIELPLAN_FUNC_sSuchbegriff(f[0]) == x) {
            box({QStringLiteral("Die Kurzbezeichnung '") + z + QStringLiteral("' kann nicht angelegt werden, denn"),
                 QStringLiteral("dieser Name ist bereits als Mannschaft in Ihrer persönlichen"), QStringLiteral("Austauschtabelle angelegt.")},
                vbOKOnly, QStringLiteral("Keine Anlage dieses Begriffs möglich"));
            return v;
        }
        if (f[1] == x) {
            box({QStringLiteral("Die Kurzbezeichnung '") + z + QStringLiteral("' ist bereits für die Mannschaft"),
                 QStringLiteral("'") + f[0] + QStringLiteral("' in Ihrer persönlichen Austauschtabelle angelegt. ")},
                vbOKOnly, QStringLiteral("Keine Anlage dieses Begriffs möglich"));
            return v;
        }
    }
    g_YV_iAnzPlatzhalter = 2;
    g_YV_sPlatzhalter[1][1] = QStringLiteral("#KURZNAME#");
    g_YV_sPlatzhalter[1][2] = z;
    g_YV_sPlatzhalter[2][1] = QStringLiteral("#VOLLNAME#");
    g_YV_sPlatzhalter[2][2] = v;
    if (yvMsgBox(QStringLiteral("SP-INF: NEUEINTRAG CLUBNAMEN AUSTAUSCH"), vbYesNo | vbQuestion) == vbYes)
        writeExchangeTable(table + QStringList{v + u';' + x});
    return v;
}

QString completeTeamName(const QString& sEingabe)
{
    QString t = SPIELPLAN_FUNC_sClubnamenAustausch(sEingabe);
    if (t.isEmpty())
        return t;
    const QString key = SPIELPLAN_FUNC_sSuchbegriff(t);
    if (key.isEmpty())
        return t;
    const auto& rows = fixtures::g_clubs.rows;
    for (int i = 1; i < int(rows.size()); ++i)
        if (rows[std::size_t(i)][1] == key)
            return rows[std::size_t(i)][0];
    return t;
}

} // namespace fixturewindow
