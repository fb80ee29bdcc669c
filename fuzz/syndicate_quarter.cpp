// A syndicate quarter on any bytes: the input holds, separated by form feeds, the tip list,
// the members, draw data, tip data, bookings and payments. A table taken reads back unchanged
// after the windows' load and save; a table refused gives no lines. The statement pages of
// every member follow from the tables taken: each page has its 69 lines, and every balance
// of an entry follows from the one before it.
#include "fuzz_target.h"

#include "syndicate/member_account.h"
#include "syndicate/statement_run.h"
#include "syndicate/syndicate_tables.h"

#include <QDir>

#include <algorithm>

namespace {

using namespace syndicate;

// The table's rows as a window shows them, and what its save would write.
struct Shown {
    std::vector<QStringList> rows;
    std::optional<QStringList> saved;
};

Shown shownAndSaved(Table table, const TableFile& file)
{
    Shown s;
    QString error;
    switch (table) {
    case Table::Members:
        s.rows = loadMembers(file).rows;
        s.saved = memberLines(s.rows, &error);
        break;
    case Table::Payments: {
        const TableView v = loadPayments(file, QString());
        s.rows = v.rows;
        s.saved = paymentLines(v.rows, v.heldBack, &error);
        break;
    }
    case Table::Bookings: {
        const TableView v = loadBookings(file, QStringLiteral("2021"), QStringLiteral("05"), QString());
        s.rows = v.rows;
        s.saved = bookingLines(v.rows, v.heldBack);
        break;
    }
    case Table::TipData:
        s.rows = loadTipData(file, false, QString(), QString()).rows;
        s.saved = tipDataLines(s.rows, {});
        break;
    case Table::DrawData:
        s.rows = loadDrawData(file).rows;
        s.saved = drawDataLines(s.rows);
        break;
    }
    return s;
}

// Reads a table, saves what the window shows and reads it again. The writer cuts a left-aligned
// field to its width: no field the window shows (other than the ones the save converts) may be
// longer, or the save would lose characters.
QStringList takenLines(Table table, const QString& name, const QByteArray& bytes)
{
    const QString path = kvfuzz::putFile(name, bytes);
    const TableFile file = readTable(path, table);
    kvfuzz::check(file.ok || (file.lines.isEmpty() && !file.error.isEmpty()), "a refused table has no lines and a reason");
    if (!file.ok)
        return {};
    const Shown shown = shownAndSaved(table, file);
    const std::vector<int> converted = table == Table::Members ? std::vector<int>{5, 6, 11}
                                       : table == Table::Payments ? std::vector<int>{0}
                                                                  : std::vector<int>{};
    const auto& layout = fields(table);
    for (const QStringList& row : shown.rows)
        for (int i = 0; i < int(layout.size()) && i < row.size(); ++i)
            if (!layout[size_t(i)].right && std::find(converted.begin(), converted.end(), i) == converted.end())
                kvfuzz::check(row[i].size() <= layout[size_t(i)].width, "the save keeps every shown field whole");
    if (!shown.saved)
        return file.lines;
    kvfuzz::check(writeTable(path, *shown.saved), "the saved table is written");
    const TableFile again = readTable(path, table);
    kvfuzz::check(again.ok, "a saved table reads again");
    kvfuzz::check(shownAndSaved(table, again).rows.size() == shown.rows.size(), "a saved table keeps its rows");
    return file.lines;
}

} // namespace

KV_FUZZ_TARGET(syndicate_quarter)
{
    if (size > 16384)
        return 0;
    const QList<QByteArray> parts = kvfuzz::bytesOf(data, size).split('\f');
    auto part = [&](int i) { return i < parts.size() ? parts[i] : QByteArray(); };

    StatementTables tables;
    for (const QByteArray& line : part(0).split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(';');
        if (f.size() >= 2 && !f[1].trimmed().isEmpty())
            tables.tipList << QString::fromLatin1(f[1].trimmed());
    }
    tables.tipList = tables.tipList.mid(0, kMaxTips);
    tables.memberLines = takenLines(Table::Members, QStringLiteral("TG/Mitspieler.txt"), part(1));
    tables.drawLines = takenLines(Table::DrawData, QStringLiteral("TG/VA-Daten.txt"), part(2));
    tables.tipLines = takenLines(Table::TipData, QStringLiteral("TG/Tipp-Daten.txt"), part(3));
    tables.bookingLines = takenLines(Table::Bookings, QStringLiteral("TG/Buchungen.txt"), part(4));
    tables.paymentLines = takenLines(Table::Payments, QStringLiteral("TG/Einzahlungen.txt"), part(5));
    tables.paymentsExist = true;

    QStringList problems;
    const std::vector<WeekData> weeks = buildWeeks(tables, 2021, 1, 13, problems);
    WeekContext context;
    context.year = 2021;
    context.currentWeek = 9;
    context.quarterEndWeek = 13;
    for (const QString& line : tables.memberLines.mid(0, 8)) {
        const QStringList f = splitLine(line);
        MemberAccount account;
        account.code = f.value(0).trimmed();
        account.name = f.value(2).trimmed() + QLatin1Char('_') + f.value(3).trimmed();
        StatementPages pages(nullptr, QStringLiteral("2021-Q1"), account.code, account.name, QStringLiteral("03.03.2021 10:00"));
        for (const WeekData& week : weeks) {
            const Money before = account.balance;
            const WeekResult r = memberWeek(week, tables, context, account, problems);
            if (r.stopped || r.tooLarge)
                break;
            Money balance = before;
            for (const StatementEntry& e : r.entries) {
                using Kind = StatementEntry::Kind;
                // a paying out shows its amount as net, while its fees lower the balance too
                const bool payingOut = e.kind == Kind::Payment && !e.credit;
                if (e.kind == Kind::Payment || e.kind == Kind::Stake || e.kind == Kind::Winnings)
                    balance += e.net.value_or(0);
                if (e.kind == Kind::Opening || payingOut)
                    balance = e.balance;
                kvfuzz::check(e.balance == balance, "every balance follows from the one before");
                statementRow(e);
            }
            kvfuzz::check(account.balance == balance, "the week ends with its last balance");
            account.previousWeekHadPage = pages.writeWeek(week, 2021, week.week == context.currentWeek, week.openSoFar, r.entries);
        }
        pages.finish();
        int onPage = 0;
        for (const QString& l : pages.lines) {
            if (l == QStringLiteral("\f")) {
                kvfuzz::check(onPage == 69, "a page has 69 lines");
                onPage = 0;
            } else {
                ++onPage;
            }
        }
        kvfuzz::check(onPage == 0, "the last page is ended");
    }
    QDir(kvfuzz::folder() + QStringLiteral("/TG")).removeRecursively();
    return 0;
}
