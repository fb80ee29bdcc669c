#include "syndicate/quarter_split.h"

#include "core/message_box.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_tables.h"

#include <QDir>

namespace syndicate {

SplitPlan splitPlan(int year, int quarter)
{
    SplitPlan p;
    const int closingYear = quarter == 1 ? year - 1 : year;
    const int closingQuarter = quarter == 1 ? 4 : quarter - 1;
    p.closingTag = quarterTag(QString::number(closingYear), closingQuarter);
    p.openingTag = quarterTag(QString::number(year), quarter);
    const int first = firstWeekOfQuarter(quarter);
    p.firstWeekKey = weekKey(QString::number(year), QString::number(first).rightJustified(2, QLatin1Char('0')));
    p.firstDate = mondayOfWeek(year, first).toString(QStringLiteral("yyyy.MM.dd"));
    return p;
}

bool movesToOpeningQuarter(const QString& line, bool payments, const SplitPlan& plan)
{
    const QStringList f = splitLine(line);
    if (payments)
        return f[0].trimmed() >= plan.firstDate;
    return f.size() > 1 && weekKey(f[0].trimmed(), f[1].trimmed()) >= plan.firstWeekKey;
}

} // namespace syndicate

using namespace syndicate;

void TG_Quartal_Splitten()
{
    const SplitPlan plan = splitPlan(g_TG_sAktJahr.toInt(), g_TG_iQuartalNr);
    g_TG_sQuartal = QStringLiteral("Q") + QString::number(g_TG_iQuartalNr);
    if (yvMsgBoxText(QStringLiteral("Sollen die Quartale ") + plan.closingTag + QLatin1Char('/') + plan.openingTag +
                         QStringLiteral(" gesplittet werden?"),
                     vbYesNo, QStringLiteral("Split")) != vbYes)
        return;

    struct Part {
        const char* name;
        Table table;
    };
    static const Part parts[] = {{"Einzahlungen.txt", Table::Payments},
                                 {"Buchungen.txt", Table::Bookings},
                                 {"Tipp-Daten.txt", Table::TipData},
                                 {"VA-Daten.txt", Table::DrawData}};
    // No "Einzahlungen.tmp", "Buchungen.tmp", "Tipp-Daten.tmp" or "VA-Daten.tmp": every table is
    // written through the atomic writer, which names its own temporary file.
    // Everything is read and checked before the first file changes, so that a missing or
    // damaged table leaves both quarters as they were.
    std::vector<std::pair<QString, QByteArray>> writes;
    auto lines = [](const QStringList& l) {
        QString text;
        for (const QString& x : l)
            text += x + QStringLiteral("\r\n");
        return text;
    };
    QStringList missing;
    for (const Part& part : parts) {
        const QString name = QLatin1String(part.name);
        const QString from = quarterFile(plan.closingTag, name);
        const TableFile f = readTable(from, part.table);
        if (!f.exists) {
            missing << platform::displayPath(from);
            continue;
        }
        if (!usableOrTell(f))
            return;
        QStringList keep, move;
        for (const QString& l : f.lines)
            (movesToOpeningQuarter(l, part.table == Table::Payments, plan) ? move : keep) << l;
        writes.push_back({quarterFile(plan.openingTag, name), platform::toCp1252(lines(move))});
        writes.push_back({from, platform::toCp1252(lines(keep))});
    }
    const QString members = quarterFile(plan.closingTag, QStringLiteral("Mitspieler.txt"));
    if (!platform::fileExists(members))
        missing << platform::displayPath(members);
    if (!missing.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Der Quartalsplit ist nicht möglich, es fehlt:\r\n") + missing.join(QStringLiteral("\r\n")),
                     vbOKOnly | vbExclamation, QStringLiteral("Split"));
        return;
    }
    // Copies; the list and the balances exist only once the statements have been made.
    const std::pair<QString, QString> copies[] = {{QStringLiteral("Mitspieler.txt"), QStringLiteral("Mitspieler.txt")},
                                                  {QStringLiteral("Liste.txt"), QStringLiteral("Liste.txt")},
                                                  {QStringLiteral("Endsaldo.txt"), QStringLiteral("Beginnsaldo.txt")}};
    for (const auto& [from, to] : copies)
        if (const platform::FileRead bytes = platform::readFileAs(quarterFile(plan.closingTag, from), platform::FileKind::Any); bytes.ok())
            writes.push_back({quarterFile(plan.openingTag, to), bytes.bytes});

    g_TG_logQuartalGesplittet = true;
    const QString folder = quarterFolder(plan.openingTag);
    platform::createFolder(folder);
    platform::createFolder(folder + QStringLiteral("PDF/"));
    // The new quarter's files and the shortened old ones are renamed into place together:
    // no line is removed from the closing quarter before its copy is on the disk.
    if (!platform::writeFilesTogether(writes, platform::Durability::Flushed)) {
        yvMsgBoxText(QStringLiteral("Der Quartalsplit konnte nicht geschrieben werden; keine Datei wurde geändert."),
                     vbOKOnly | vbCritical, QStringLiteral("Split"));
        return;
    }
    yvMsgBoxText(QStringLiteral("Fertig"), vbOKOnly, QStringLiteral("Quartalsplit"));
}
