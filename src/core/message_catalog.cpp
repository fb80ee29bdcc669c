/*
 * Finds a message in the catalogue by scanning its lines, without an HTML parser. readEntry loads
 * the file, splitLines decodes it, and findEntry walks forward once from key line to title line to
 * paragraph. The status of the Entry tells the caller how far that came.
 */
#include "core/message_catalog.h"

#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"


namespace core {

namespace {

// Removes blanks only; tabs and other white space stay.
QString trimEnd(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString trimBlanks(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && s.at(b) == QLatin1Char(' '))
        ++b;
    return trimEnd(s.mid(b));
}

QString cleanTextLine(const QString& line)
{
    QString s = line;
    s.remove(QStringLiteral("<br>"));
    return trimEnd(s);
}

} // namespace

QStringList splitLines(const QByteArray& bytes)
{
    return platform::textLines(platform::fromCp1252(bytes));
}

Entry findEntry(const QStringList& fileLines, const QString& key)
{
    Entry entry;
    const qsizetype n = fileLines.size();
    qsizetype i = 0;
    while (i < n && !fileLines.at(i).contains(key))
        ++i;
    if (i >= n)
        return entry;                                    // no key line
    ++i;
    while (i < n && !fileLines.at(i).contains(QStringLiteral("<h1>")))
        ++i;
    // The status is still KeyMissing, its initial value. The test also keeps the later access to
    // the line after the title inside the list.
    if (i + 1 >= n)
        return entry;                                    // no title line, or nothing after it

    QString title = fileLines.at(i);
    title.remove(QStringLiteral("<h1>"));
    title.remove(QStringLiteral("</h1>"));
    entry.title = trimBlanks(title);
    ++i;
    if (trimEnd(fileLines.at(i)) != QStringLiteral("<p>")) {
        entry.status = Status::NoParagraph;
        return entry;
    }
    // The end of the file closes the paragraph too and still counts as found. Lines beyond
    // kMaxLines are passed over up to the closing tag.
    for (++i; i < n; ++i) {
        const QString line = cleanTextLine(fileLines.at(i));
        if (line == QStringLiteral("</p>"))
            break;
        if (line.isEmpty())
            continue;
        // A paragraph change is stored as one blank, because the joining in message_box.cpp leaves
        // out empty entries.
        if (entry.lines.size() < kMaxLines)
            entry.lines.append(line == QStringLiteral("</p><p>") ? QStringLiteral(" ") : line);
    }
    entry.status = Status::Found;
    return entry;
}

Entry readEntry(const QString& filePath, const QString& key)
{
    platform::FileRead read = platform::readFileAs(filePath, platform::FileKind::Settings);
    if (!read.ok()) {
        Entry failed;
        failed.status = read.missing() ? Status::FileMissing : Status::FileUnreadable;
        // The failed entry carries the cause of the failure but no partly read content.
        read.bytes.clear();
        failed.read = std::move(read);
        return failed;
    }
    return findEntry(splitLines(read.bytes), key);
}

// Composed here: "\INI\DEU-TEXTE.HTM".
QString catalogPath()
{
    return platform::programFolder() + QStringLiteral("/INI/") + kFileName;
}

} // namespace core
