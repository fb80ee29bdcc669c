// The syndicate's winnings list on any bytes. The first line is the tip to enter (read as a
// list line), the rest the list on the disk. A line read is written back to a line that reads
// the same; entering keeps every other tip's line in its place and puts the tip last, and a
// full list stays as it was.
#include "fuzz_target.h"

#include "platform/codec.h"
#include "platform/file_io.h"
#include "tools/syndicate_winnings_list.h"

#include <QDir>
#include <QRegularExpression>

namespace {

bool sameEntry(const tools::WinningsListEntry& a, const tools::WinningsListEntry& b)
{
    return a.tip == b.tip && a.hits == b.hits && a.winnings == b.winnings && a.total == b.total && a.played == b.played;
}

QStringList listLines(const QString& path)
{
    const auto text = platform::readCp1252File(path);
    kvfuzz::check(text.ok(), "the list reads");
    QStringList lines = text.text.split(QStringLiteral("\r\n"));
    kvfuzz::check(lines.last().isEmpty(), "the list ends with a line end");
    lines.removeLast();
    return lines;
}

} // namespace

KV_FUZZ_TARGET(syndicate_winnings_list)
{
    if (size > 8192)
        return 0;
    const QByteArray bytes = kvfuzz::bytesOf(data, size);
    const qsizetype cut = bytes.indexOf('\n');
    // a tip's name is one line: it ends at a lone CR too
    const QString first = platform::fromCp1252(cut < 0 ? bytes : bytes.left(cut)).section(QLatin1Char('\r'), 0, 0).trimmed();

    tools::WinningsListEntry entry;
    entry.tip = QStringLiteral("Q25A-13DW-01");
    entry.hits = {0, 0, 1, 3, 12};
    entry.winnings = {0, 0, 1234, 137, 148};
    entry.total = 1519;
    entry.played = 720;
    if (const auto parsed = tools::parseWinningsListLine(first)) {
        const QString line = tools::winningsListLine(*parsed);
        const auto back = tools::parseWinningsListLine(line);
        kvfuzz::check(back && sameEntry(*back, *parsed), "a written line reads the same");
        entry = *parsed;
    }

    const QString path = kvfuzz::putFile(QStringLiteral("TG/Gewinne.txt"), cut < 0 ? QByteArray() : bytes.mid(cut + 1));
    const auto before = platform::readCp1252File(path);
    QStringList others;
    for (const QString& line : before.text.split(QLatin1Char('\n')))
        if (const QString l = QString(line).remove(QRegularExpression(QStringLiteral("\r$"))); !l.isEmpty()
            && l.section(u';', 0, 0) != entry.tip)
            others << l;
    const QByteArray bytesBefore = kvfuzz::filesBelow(kvfuzz::folder() + QStringLiteral("/TG"))[QStringLiteral("Gewinne.txt")];

    switch (tools::enterIntoWinningsList(path, entry)) {
    case tools::WinningsListOutcome::Written: {
        const QStringList lines = listLines(path);
        kvfuzz::check(lines.size() == others.size() + 1, "every other tip stays");
        for (int i = 0; i < others.size(); ++i) {
            const auto was = tools::parseWinningsListLine(others[i]);
            kvfuzz::check(was ? lines[i] == tools::winningsListLine(*was) : lines[i] == others[i], "other lines keep their place");
        }
        const auto last = tools::parseWinningsListLine(lines.last());
        kvfuzz::check(last && sameEntry(*last, entry), "the tip is the last line");
        break;
    }
    case tools::WinningsListOutcome::Full:
        kvfuzz::check(others.size() >= tools::kWinningsListTips, "only a full list refuses");
        kvfuzz::check(kvfuzz::filesBelow(kvfuzz::folder() + QStringLiteral("/TG"))[QStringLiteral("Gewinne.txt")] == bytesBefore,
                      "a full list stays as it was");
        break;
    case tools::WinningsListOutcome::NoFolder:
        kvfuzz::check(false, "the folder is there");
        break;
    case tools::WinningsListOutcome::WriteFailed:
        break;
    }
    QDir(kvfuzz::folder() + QStringLiteral("/TG")).removeRecursively();
    return 0;
}
