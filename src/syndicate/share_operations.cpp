#include "syndicate/share_operations.h"

#include "syndicate/booking_rules.h"
#include "syndicate/syndicate_tables.h"

namespace syndicate {

namespace {

QStringList newShare(const QString& code, const QString& name, const QString& kind, const QString& count,
                     const QString& mark, const QString& year, const QString& week, const QDateTime& now)
{
    return {year, week, code, name, kind, count, mark, QStringLiteral("DA"),
            now.date().toString(QStringLiteral("dd.MM.yyyy")), now.time().toString(QStringLiteral("hh:mm:ss")),
            QStringLiteral("2029"), QString(), QString()};
}

} // namespace

std::vector<QStringList> standingOrderRows(const QString& code, int rows, const QString& year,
                                           const QString& week, const QDateTime& now)
{
    static const char* const set[] = {"Q25A", "Q25B", "Q25C", "Q25K", "Q36A", "Q36B", "Q57A", "Q77A", "KTRA"};
    std::vector<QStringList> out;
    const QString n = QString::number(rows);
    for (const char* name : set)
        out.push_back(newShare(code, QLatin1String(name), kindForName(QLatin1String(name)), n, QStringLiteral("F") + n, year, week, now));
    return out;
}

void returnJackpotShares(std::vector<QStringList>& bookings)
{
    std::vector<QStringList> kept;
    for (QStringList r : bookings) {
        if (r.size() > 12 && r[12].startsWith(QLatin1String("JP"))) {
            const qint64 c = parseShare(r[12].mid(3).trimmed()).value_or(0);
            if (c == 0)
                continue;
            r[5] = shareText(c);
            r[12].clear();
        }
        kept.push_back(r);
    }
    bookings = kept;
}

qint64 leaderTopUp(qint64 others)
{
    if (others < 0)
        others = 0;
    return 12 * ((others + 19) / 12) - others;
}

void topUpLeader(std::vector<QStringList>& leaderBookings, const std::vector<QStringList>& tipRows,
                 const QString& leaderCode, const QString& year, const QString& week, const QDateTime& now)
{
    for (const QStringList& t : tipRows) {
        if (t.size() < 5 || t[2].trimmed() == QLatin1String("TGBO"))
            continue;
        const QString name = t[2].trimmed();
        QStringList* mine = nullptr;
        for (QStringList& b : leaderBookings)
            if (b.size() > 5 && b[3].trimmed() == name)
                mine = &b;
        const qint64 a = mine ? wholeRows(parseShare((*mine)[5]).value_or(0)) : 0;
        const qint64 others = wholeRows(parseShare(t[4]).value_or(0)) - a;
        const QString count = QString::number(leaderTopUp(others));
        if (mine)
            (*mine)[5] = count;
        else
            leaderBookings.push_back(newShare(leaderCode, name, t[3].trimmed(), count, QString(), year, week, now));
    }
}

} // namespace syndicate
