#include "platform/shipped_files.h"

#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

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

// Lines "<checksum> <relative path>" of a record or of the history, in file order; a line that
// is no such pair is left out, which only makes its file count as changed (kept).
QList<std::pair<QString, QByteArray>> checksumLines(const QString& file)
{
    QList<std::pair<QString, QByteArray>> lines;
    const std::optional<QString> text = readCp1252File(file);
    if (!text)
        return lines;
    for (const QString& line : text->split(QStringLiteral("\r\n"))) {
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (line.startsWith(QLatin1Char('#')) || space != 64 || line.size() <= space + 1)
            continue;
        lines.append({line.mid(space + 1), line.left(space).toLatin1()});
    }
    return lines;
}

ShippedRecord readRecord(const QString& folder)
{
    ShippedRecord record;
    for (const auto& [rel, sum] : checksumLines(recordPath(folder)))
        record.insert(rel, sum);
    return record;
}

// Every version each shipped file has had, and the present ones: "<checksum> <relative path>".
class ShippedVersions {
public:
    explicit ShippedVersions(const QString& shipped) : shipped_(shipped)
    {
        // Made by the build in UTF-8, LF.
        const std::optional<QByteArray> bytes = readWholeFile(shippedHistoryFile(shipped));
        for (const QString& line : QString::fromUtf8(bytes.value_or(QByteArray())).split(QLatin1Char('\n'))) {
            if (line.indexOf(QLatin1Char(' ')) == 64)
                known_.insert(line.trimmed());
        }
    }
    // True when `sum` is the checksum of a version of the shipped file `rel`.
    bool has(const QString& rel, const QByteArray& sum)
    {
        if (sum.isEmpty())
            return false;
        const QString own = shipped_ + QLatin1Char('/') + rel;
        if (!QFileInfo(own).isFile())
            return known_.contains(sum + QLatin1Char(' ') + rel);
        if (!present_.contains(rel))
            present_.insert(rel, checksumOf(own));
        return present_.value(rel) == sum || known_.contains(sum + QLatin1Char(' ') + rel);
    }

private:
    QString shipped_;
    QSet<QString> known_;
    QMap<QString, QByteArray> present_;
};

bool isSettingsFile(const QString& rel) { return rel.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive); }

// Adds each key and section of the shipped settings file that the player's copy lacks, through
// the profile layer; the player's own keys and values stay as they are. False when the copy
// cannot be written (then it is as it was).
bool addMissingKeys(const QString& shippedFile, const QString& target, bool& added)
{
    ProfileWriteBatch batch;
    added = false;
    for (const QString& section : profileSections(shippedFile)) {
        for (const QString& key : profileKeys(section, shippedFile)) {
            if (profileFindString(section, key, target))
                continue;
            profileWriteString(section, key, profileGetString(section, key, QString(), shippedFile), target);
            added = true;
        }
    }
    return batch.commit();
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
    ShippedVersions versions(shipped);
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
        const bool untouched =
            !info.exists() || (!current.isEmpty() && (before.value(rel) == current || versions.has(rel, current)));
        if (!untouched) {
            result.kept << rel;
            bool added = false;
            if (!isSettingsFile(rel) || current.isEmpty())
                continue;
            if (!addMissingKeys(shipped + QLatin1Char('/') + rel, target, added)) {
                fail(result, target, lastWriteError());
                break;
            }
            if (added)
                result.merged << rel;
            // Merged with this version once: the next start leaves it alone.
            record.insert(rel, fresh);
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

QStringList foreignFilesIn(const QString& folder, const QString& shipped, const QString& earlier)
{
    QStringList foreign;
    if (!QFileInfo(folder).isDir())
        return foreign;
    ShippedVersions versions(shipped);
    for (const QString& rel : filesBelow(folder)) {
        if (rel == kShippedRecordName || rel == kTakeoverNoteName)
            continue;
        const QByteArray sum = checksumOf(folder + QLatin1Char('/') + rel);
        if (versions.has(rel, sum))
            continue;
        const QString original = earlier.isEmpty() ? QString() : earlier + QLatin1Char('/') + rel;
        if (!original.isEmpty() && QFileInfo(original).isFile() && checksumOf(original) == sum)
            continue;
        foreign << rel;
    }
    return foreign;
}

bool holdsCopyOf(const QString& folder, const QString& earlier, const QStringList& files)
{
    for (const QString& rel : files) {
        const QString copy = resolvePath(folder + QLatin1Char('/') + rel);
        if (QFileInfo(copy).isFile() && checksumOf(copy) == checksumOf(earlier + QLatin1Char('/') + rel))
            return true;
    }
    return false;
}

bool isShippedPath(const QString& shipped, const QString& rel)
{
    return QFileInfo(shipped + QLatin1Char('/') + rel).isFile();
}

QString shippedHistoryFile(const QString& shipped)
{
    return shipped + QStringLiteral("-Historie.lst");
}

namespace {

const QString kTakenMark = QStringLiteral("übernommen ");
const QString kLeftMark = QStringLiteral("nicht übernommen ");

QString notePath(const QString& folder) { return folder + QLatin1Char('/') + kTakeoverNoteName; }

} // namespace

bool TakeoverNote::names(const QString& earlier) const
{
    const QDir wanted(earlier);
    for (const QStringList* list : {&takenFrom, &leftAlone})
        for (const QString& f : *list)
            if (QDir(f) == wanted)
                return true;
    return false;
}

TakeoverNote readTakeoverNote(const QString& folder)
{
    TakeoverNote note;
    const std::optional<QString> text = readCp1252File(notePath(folder));
    if (!text)
        return note;
    for (const QString& line : text->split(QStringLiteral("\r\n"))) {
        if (line.startsWith(kTakenMark))
            note.takenFrom << line.mid(kTakenMark.size());
        else if (line.startsWith(kLeftMark))
            note.leftAlone << line.mid(kLeftMark.size());
    }
    return note;
}

bool noteTakeover(const QString& folder, const QString& earlier, bool taken)
{
    QString text = readCp1252File(notePath(folder))
                       .value_or(QStringLiteral("# Ordner früherer Versionen von KelvoraIII: ihre Dateien kamen einmal hierher"
                                                " (übernommen) oder blieben, wo sie sind (nicht übernommen).\r\n"));
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n")))
        text += QStringLiteral("\r\n");
    text += (taken ? kTakenMark : kLeftMark) + earlier + QStringLiteral("\r\n");
    return writeCp1252File(notePath(folder), text, Durability::Flushed);
}

QStringList playerFilesIn(const QString& earlier, const QString& shipped, const QStringList& skip)
{
    QStringList files;
    if (!QFileInfo(earlier).isDir())
        return files;
    ShippedVersions versions(shipped);
    for (const QString& rel : filesBelow(earlier)) {
        bool skipped = false;
        for (const QString& s : skip)
            skipped = skipped || rel == s || rel.startsWith(s + QLatin1Char('/'));
        if (skipped)
            continue;
        if (versions.has(rel, checksumOf(earlier + QLatin1Char('/') + rel)))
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
