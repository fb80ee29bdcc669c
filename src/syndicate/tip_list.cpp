/*
 * Keeps the quarter's tip list in step with the tip data: the known names are read first, then new
 * ones are added behind them, and the file is rewritten only when something was added.
 */
#include "syndicate/tip_list.h"

#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "syndicate/syndicate_tables.h"

namespace syndicate {

QStringList completeTipList(const QString& listPath, const QString& tipDataPath)
{
    QStringList names, lines;
    if (const platform::TextRead list = platform::readCp1252File(listPath); list.ok())
        for (const QString& line : list.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            if (line.trimmed().isEmpty())
                continue;
            // Each kept line adds exactly one name, even an empty one, so names.size() stays equal
            // to the number of lines.
            lines << line;
            names << line.split(QLatin1Char(';')).value(1).trimmed();
        }
    const TableFile tips = readTable(tipDataPath, Table::TipData);
    bool grown = false;
    for (const QString& line : tips.lines) {
        const QStringList f = splitLine(line);
        const QString name = f.value(2).trimmed();
        // the week's extra line "TGBO" is no syndicate tip of the statements
        if (name.isEmpty() || name == QLatin1String("TGBO") || names.contains(name))
            continue;
        names << name;
        // The name is added first, so the size is already its number: after three lines the next
        // tip is written as "4;...". A name repeated in later tip data is then skipped by the
        // contains test.
        lines << QString::number(names.size()) + QLatin1Char(';') + name + QLatin1Char(';') + f.value(3).trimmed();
        grown = true;
    }
    if (grown)
        writeTableOrTell(listPath, lines, QStringLiteral("TG-Liste"));
    return names;
}

QString missingTipListText(const QString& listPath)
{
    return QStringLiteral("Die Liste der TGs des Quartals fehlt:\r\n%1\r\n\r\nSie entsteht aus den Tippdaten, sobald dort "
                          "eine TG steht. Bitte zuerst im Fenster \"TG-Treffer und Textbau\" die TGs der Woche mit "
                          "\"Hinzufügen\" anlegen und beim Schließen speichern, dann die Abrechnung erneut erstellen.")
        .arg(platform::displayPath(listPath));
}

} // namespace syndicate
