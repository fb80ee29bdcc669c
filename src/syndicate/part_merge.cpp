#include "syndicate/part_merge.h"

#include "core/message_box.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"

#include <cmath>

namespace syndicate {

QStringList mergedBookingLines(const QStringList& lines, const QString& year, const QString& week)
{
    QStringList out;
    for (const QString& l : lines) {
        if (l.trimmed().isEmpty())
            continue;
        QStringList f = splitLine(l);
        const QString name = f.value(3);
        const bool part = name == QLatin1String("Q36C") || name == QLatin1String("Q57B") || name == QLatin1String("Q67B");
        if (f.size() < 13 || f[0] != year || f[1] != week || !part || f[6].trimmed() != QLatin1String("V")) {
            out << l;
            continue;
        }
        const qint64 n = parseShare(f[5]).value_or(0); // hundredths
        for (int i = 0; i < f.size(); ++i)
            f[i] = f[i].trimmed();
        if (name == QLatin1String("Q36C")) {
            f[5] = QString::number(n * 3 / 200); // whole part of 1.5 n
            f[3] = QStringLiteral("Q36A");
            out << formatLine(Table::Bookings, f);
            f[3] = QStringLiteral("Q36B");
            out << formatLine(Table::Bookings, f);
        } else {
            f[5] = QString::number(n * 2 / 100);
            f[3] = name.left(3) + QLatin1Char('A');
            out << formatLine(Table::Bookings, f);
        }
    }
    return out;
}

} // namespace syndicate

using namespace syndicate;

bool TG_Teilbuchungen_Zusammenbauen()
{
    const TableFile f = readTable(g_TG_sDateiBuchungen, Table::Bookings);
    if (!f.exists) {
        yvMsgBoxText(QStringLiteral("Die Buchungsdatei fehlt; es wurde nichts zusammengebaut."),
                     vbOKOnly | vbExclamation, QStringLiteral("Zusammenbau"));
        return false;
    }
    if (!usableOrTell(f))
        return false;
    // The result takes the bookings file's place at once: a merge left beside the table in a
    // second file would be lost with the next save from the window.
    if (!writeTableOrTell(g_TG_sDateiBuchungen, mergedBookingLines(f.lines, g_TG_sAktJahr, g_TG_sAktWoche), QStringLiteral("Buchungen")))
        return false;
    return true;
}
