#include "platform/shipped_files.h"

#include "platform/file_io.h"
#include "platform/path_resolver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

using ShippedRecord = QMap<QString, QByteArray>; // relative path -> SHA-256 (hex)

// Regular files below `root` that are not hidden, as sorted relative paths.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString rel = base.relativeFilePath(it.next());
        if (rel.startsWith(QLatin1Char('.')) || rel.contains(QStringLiteral("/.")))
            continue;
        files << rel;
    }
    files.sort();
    return files;
}

QByteArray checksumOf(const QString& local)
{
    QFile f(local);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return QByteArray();
    return hash.result().toHex();
}

QString recordPath(const QString& folder) { return folder + QLatin1Char('/') + kShippedRecordName; }

// Lines "<checksum> <relative path>"; a line that is no such pair is left out, which only makes
// its file count as changed (kept).
ShippedRecord readRecord(const QString& folder)
{
    ShippedRecord record;
    const std::optional<QString> text = readCp1252File(recordPath(folder));
    if (!text)
        return record;
    for (const QString& line : text->split(QStringLiteral("\r\n"))) {
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (line.startsWith(QLatin1Char('#')) || space != 64 || line.size() <= space + 1)
            continue;
        record.insert(line.mid(space + 1), line.left(space).toLatin1());
    }
    return record;
}

bool writeRecord(const QString& folder, const ShippedRecord& record)
{
    QString text = QStringLiteral("# Von KelvoraIII mitgelieferte Dateien mit der Prüfsumme, mit der sie in diesen Ordner kamen.\r\n"
                                  "# Eine Datei mit anderer Prüfsumme wurde geändert und wird bei einem Update nicht ersetzt.\r\n");
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        text += QString::fromLatin1(it.value()) + QLatin1Char(' ') + it.key() + QStringLiteral("\r\n");
    return writeCp1252File(recordPath(folder), text, Durability::Flushed);
}

// Copies one file through a temporary file and a rename; the errno of a failure, else 0.
// Without `flush` the caller makes the copies durable at once.
int copyFile(const QString& from, const QString& to, bool flush)
{
    if (!createFolder(QFileInfo(to).absolutePath()))
        return errno ? errno : EACCES;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return EIO;
    errno = 0;
    StreamedFileWriter writer(to);
    QByteArray chunk;
    while (writer.ok() && !(chunk = source.read(1 << 20)).isEmpty())
        writer.write(chunk.constData(), chunk.size());
    if (source.error() != QFileDevice::NoError)
        return EIO;
    if (!writer.commit(flush))
        return errno ? errno : EIO;
    return 0;
}

void fail(FolderFill& result, const QString& path, int error)
{
    result.ok = false;
    result.failedPath = path;
    result.error = error;
}

} // namespace

FolderFill fillFromShipped(const QString& shipped, const QString& folder)
{
    FolderFill result;
    if (!QFileInfo(shipped).isDir())
        return result;
    errno = 0;
    if (!createFolder(folder)) {
        fail(result, folder, errno ? errno : EACCES);
        return result;
    }
    const ShippedRecord before = readRecord(folder);
    ShippedRecord record = before;
    for (const QString& rel : filesBelow(shipped)) {
        const QByteArray fresh = checksumOf(shipped + QLatin1Char('/') + rel);
        // An entry that differs only in letter case is the same file to the program.
        const QString target = resolvePath(folder + QLatin1Char('/') + rel);
        const QFileInfo info(target);
        if (fresh.isEmpty() || (info.exists() && !info.isFile()))
            continue;
        if (info.exists() && before.value(rel) == fresh)
            continue; // up to date, or changed after this version came: either way it stays
        const QByteArray current = info.exists() ? checksumOf(target) : QByteArray();
        if (current == fresh) {
            record.insert(rel, fresh);
            continue;
        }
        const bool untouched = !info.exists() || (!current.isEmpty() && before.value(rel) == current);
        if (!untouched) {
            result.kept << rel;
            continue;
        }
        if (const int error = copyFile(shipped + QLatin1Char('/') + rel, target, true)) {
            fail(result, target, error);
            break;
        }
        (info.exists() ? result.updated : result.added) << rel;
        record.insert(rel, fresh);
    }
    // Even after a failure: the files copied so far are recorded as shipped.
    if (record != before && !writeRecord(folder, record) && result.ok)
        fail(result, recordPath(folder), lastWriteError());
    return result;
}

bool holdsShippedRecord(const QString& folder)
{
    return QFileInfo(recordPath(folder)).isFile();
}

bool holdsOnlyCopiesFrom(const QString& folder, const QString& earlier)
{
    if (!QFileInfo(folder).isDir())
        return true;
    for (const QString& rel : filesBelow(folder)) {
        const QString original = earlier + QLatin1Char('/') + rel;
        if (!QFileInfo(original).isFile() || checksumOf(original) != checksumOf(folder + QLatin1Char('/') + rel))
            return false;
    }
    return true;
}

QStringList playerFilesIn(const QString& earlier, const QString& shipped, const QStringList& skip)
{
    QStringList files;
    if (!QFileInfo(earlier).isDir())
        return files;
    for (const QString& rel : filesBelow(earlier)) {
        bool skipped = false;
        for (const QString& s : skip)
            skipped = skipped || rel == s || rel.startsWith(s + QLatin1Char('/'));
        if (skipped)
            continue;
        const QString own = shipped + QLatin1Char('/') + rel;
        if (QFileInfo(own).isFile() && checksumOf(own) == checksumOf(earlier + QLatin1Char('/') + rel))
            continue;
        files << rel;
    }
    return files;
}

FolderFill takeOverFiles(const QString& earlier, const QStringList& files, const QString& folder)
{
    FolderFill result;
    for (const QString& rel : files) {
        const QString target = resolvePath(folder + QLatin1Char('/') + rel);
        if (QFileInfo::exists(target))
            continue;
        if (const int error = copyFile(earlier + QLatin1Char('/') + rel, target, false)) {
            fail(result, target, error);
            break;
        }
        result.added << rel;
    }
    // Thousands of files (unpacked systems, tips): one sync for all instead of one per file.
    // The earlier folder keeps every file meanwhile.
    if (!result.added.isEmpty())
        ::sync();
    return result;
}

} // namespace platform
