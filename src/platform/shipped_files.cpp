#include "platform/shipped_files.h"

#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

using ShippedRecord = QMap<QString, QByteArray>; // relative path -> SHA-256 (hex)

// True when `local` is a regular file or a link to one: no other entry is ever opened (a pipe
// would block the open, a device read without end).
bool isRegularFile(const QString& local, qint64* size = nullptr)
{
    struct stat st;
    if (::stat(QFile::encodeName(local).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (size)
        *size = st.st_size;
    return true;
}

// The entries below `root` that are no folders and not hidden (files, links, pipes, devices),
// as sorted relative paths; `progress` counts them. Links to folders are not followed, and the
// folders `pruned` (relative) are not entered.
void collectBelow(const QString& dir, const QString& rel, const QStringList& pruned, const StepProgress& progress,
                  QStringList& files)
{
    const QDir here(dir);
    for (const QString& name : here.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        files << rel + name;
        if (progress)
            progress(files.size(), 0);
    }
    for (const QString& name : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!name.startsWith(QLatin1Char('.')) && !pruned.contains(rel + name))
            collectBelow(dir + QLatin1Char('/') + name, rel + name + QLatin1Char('/'), pruned, progress, files);
    }
}

QStringList entriesBelow(const QString& root, const StepProgress& progress, const QStringList& pruned = {})
{
    QStringList files;
    collectBelow(root, QString(), pruned, progress, files);
    files.sort();
    return files;
}

// True when `path` is `folder` or lies below it, links resolved.
bool isWithin(const QString& path, const QString& folder)
{
    const auto real = [](const QString& p) {
        const QFileInfo info(p);
        return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    };
    const QString inner = real(path), outer = real(folder);
    return inner == outer || inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

// The SHA-256 of a regular file (or of the one a link leads to); empty for anything else or
// when it cannot be read.
QByteArray checksumOf(const QString& local)
{
    if (!isRegularFile(local))
        return QByteArray();
    // Not blocking in case the entry was swapped for a pipe since: then fstat refuses it.
    const int fd = ::open(QFile::encodeName(local).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    struct stat st;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::vector<char> chunk(1 << 16);
    while (ok) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        ok = n >= 0;
        if (n <= 0)
            break;
        hash.addData(QByteArrayView(chunk.data(), n));
    }
    ::close(fd);
    return ok ? hash.result().toHex() : QByteArray();
}

QString recordPath(const QString& folder) { return folder + QLatin1Char('/') + kShippedRecordName; }

// Lines "<checksum> <relative path>" of a record, in file order; a line that is no such pair is
// left out, which only makes its file count as changed (kept). Nothing when the entry is there
// and the read door refuses it.
std::optional<QList<std::pair<QString, QByteArray>>> checksumLines(const QString& file)
{
    QList<std::pair<QString, QByteArray>> lines;
    const FileRead read = readFileAs(file, FileKind::Record);
    if (read.failedThere())
        return std::nullopt;
    if (!read.ok())
        return lines;
    for (const QString& line : normalizedToCrLf(fromCp1252(read.bytes)).split(QStringLiteral("\r\n"))) {
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (line.startsWith(QLatin1Char('#')) || space != 64 || line.size() <= space + 1)
            continue;
        lines.append({line.mid(space + 1), line.left(space).toLatin1()});
    }
    return lines;
}

std::optional<ShippedRecord> readRecord(const QString& folder)
{
    const auto lines = checksumLines(recordPath(folder));
    if (!lines)
        return std::nullopt;
    ShippedRecord record;
    for (const auto& [rel, sum] : *lines)
        record.insert(rel, sum);
    return record;
}

// Every version each shipped file has had, and the present ones.
class ShippedVersions {
public:
    explicit ShippedVersions(const QString& shipped) : shipped_(shipped)
    {
        // Made by the build in UTF-8, LF: "<checksum> <size> <relative path>"; a line of an
        // older list without the size leaves the size of its version unknown.
        static const QRegularExpression line(QStringLiteral("^([0-9a-f]{64}) (?:([0-9]+) )?(.+)$"));
        const FileRead history = readFileAs(shippedHistoryFile(shipped), FileKind::Record);
        for (const QString& text : QString::fromUtf8(history.bytes).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = line.match(text.trimmed());
            if (m.hasMatch())
                known_.insert(m.captured(3), {m.captured(1).toLatin1(), m.captured(2).isEmpty() ? -1 : m.captured(2).toLongLong()});
        }
    }
    // True when a file of `size` bytes at `rel` may be a version shipped there: it has the
    // size of one, or of one whose size is not known.
    bool sizeFits(const QString& rel, qint64 size)
    {
        if (const Version* now = present(rel); now && now->size == size)
            return true;
        for (auto it = known_.constFind(rel); it != known_.cend() && it.key() == rel; ++it)
            if (it->size == size || it->size < 0)
                return true;
        return false;
    }
    // True when `sum` is the checksum of a version of the shipped file `rel`.
    bool has(const QString& rel, const QByteArray& sum)
    {
        if (sum.isEmpty())
            return false;
        if (const Version* now = present(rel); now && now->sum == sum)
            return true;
        for (auto it = known_.constFind(rel); it != known_.cend() && it.key() == rel; ++it)
            if (it->sum == sum)
                return true;
        return false;
    }
    // True when the file `local` at `rel` is a version shipped there; it is read only when its
    // size fits.
    bool holds(const QString& rel, const QString& local)
    {
        qint64 size = 0;
        return isRegularFile(local, &size) && sizeFits(rel, size) && has(rel, checksumOf(local));
    }

private:
    struct Version {
        QByteArray sum;
        qint64 size = -1;
    };
    const Version* present(const QString& rel)
    {
        if (!present_.contains(rel)) {
            const QString own = shipped_ + QLatin1Char('/') + rel;
            qint64 size = 0;
            present_.insert(rel, isRegularFile(own, &size) ? std::optional<Version>(Version{checksumOf(own), size}) : std::nullopt);
        }
        const std::optional<Version>& v = present_[rel];
        return v ? &*v : nullptr;
    }

    QString shipped_;
    QMultiHash<QString, Version> known_;
    QHash<QString, std::optional<Version>> present_;
};

std::optional<struct timespec> modificationTime(const QString& local)
{
    struct stat st;
    if (::stat(QFile::encodeName(local).constData(), &st) != 0)
        return std::nullopt;
    return st.st_mtim;
}

void setModificationTime(const QString& local, const std::optional<struct timespec>& time)
{
    if (!time)
        return;
    const struct timespec times[2] = {{0, UTIME_OMIT}, *time};
    ::utimensat(AT_FDCWD, QFile::encodeName(local).constData(), times, 0);
}

// True when a file of `size` bytes at `rel` may be a version the program put there: of the size
// of a shipped version, or recorded as a version whose size is not known.
bool sizeFitsRecorded(ShippedVersions& versions, const QString& rel, qint64 size, const ShippedRecord& record)
{
    return versions.sizeFits(rel, size) || (record.contains(rel) && !versions.has(rel, record.value(rel)));
}

// True when the file `local` has the content of `original`; each is read only when both are
// regular files of the same size.
bool sameContent(const QString& local, const QString& original)
{
    qint64 size = 0, originalSize = 0;
    return isRegularFile(local, &size) && isRegularFile(original, &originalSize) && size == originalSize
        && checksumOf(local) == checksumOf(original);
}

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

// Copies one regular file through a temporary file and a rename; the errno of a failure, else 0.
// Without `flush` the caller makes the copies durable at once. `copied` is told each chunk.
int copyFile(const QString& from, const QString& to, bool flush, const std::function<void(qint64)>& copied = {})
{
    if (!createFolder(QFileInfo(to).absolutePath()))
        return errno ? errno : EACCES;
    qint64 size = 0;
    if (!isRegularFile(from, &size))
        return EIO;
    const int fd = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return EIO;
    errno = 0;
    StreamedFileWriter writer(to);
    // Only the parts that hold data are read and written; a hole stays a hole.
    std::vector<char> chunk(1 << 20);
    bool readOk = true;
    for (off_t at = 0; writer.ok() && readOk && at < off_t(size);) {
        off_t data = ::lseek(fd, at, SEEK_DATA);
        if (data < 0)
            data = errno == ENXIO ? off_t(size) : at; // no more data, or holes not known: read on
        off_t hole = data < off_t(size) ? ::lseek(fd, data, SEEK_HOLE) : data;
        if (hole <= data)
            hole = off_t(size);
        writer.skip(data - at);
        if (copied && data > at)
            copied(data - at);
        at = data;
        while (writer.ok() && at < hole && at < off_t(size)) {
            const ssize_t n = ::pread(fd, chunk.data(), std::min<off_t>(off_t(chunk.size()), hole - at), at);
            if (n < 0 && errno == EINTR)
                continue;
            readOk = n > 0;
            if (!readOk)
                break;
            writer.write(chunk.data(), n);
            at += n;
            if (copied)
                copied(n);
        }
    }
    ::close(fd);
    if (!readOk)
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

FolderFill fillFromShipped(const QString& shipped, const QString& folder, const ShippedReplacement& replace)
{
    FolderFill result;
    if (!QFileInfo(shipped).isDir())
        return result;
    errno = 0;
    if (!createFolder(folder)) {
        fail(result, folder, errno ? errno : EACCES);
        return result;
    }
    // A record that is no file of its kind is never replaced: the start tells the player.
    const std::optional<ShippedRecord> recorded = readRecord(folder);
    if (!recorded) {
        fail(result, recordPath(folder), 0);
        return result;
    }
    const ShippedRecord before = *recorded;
    ShippedRecord record = before;
    ShippedVersions versions(shipped);
    for (const QString& rel : entriesBelow(shipped, {})) {
        const QByteArray fresh = checksumOf(shipped + QLatin1Char('/') + rel);
        // An entry that differs only in letter case is the same file to the program.
        const QString target = resolvePath(folder + QLatin1Char('/') + rel);
        const QFileInfo info(target);
        qint64 size = 0;
        const bool exists = info.exists() || info.isSymLink();
        if (fresh.isEmpty() || (exists && !isRegularFile(target, &size)))
            continue;
        if (exists && before.value(rel) == fresh)
            continue; // up to date, or changed after this version came: either way it stays
        // Read only where it may be a version the program put there: of the size of one, or
        // recorded as one whose size is not known.
        const bool mayBeShipped = sizeFitsRecorded(versions, rel, size, before);
        const QByteArray current = exists && mayBeShipped ? checksumOf(target) : QByteArray();
        if (!current.isEmpty() && current == fresh) {
            record.insert(rel, fresh);
            continue;
        }
        const bool untouched =
            !exists || (!current.isEmpty() && (before.value(rel) == current || versions.has(rel, current)));
        if (!untouched) {
            result.kept << rel;
            bool added = false;
            if (!isSettingsFile(rel) || !info.isReadable())
                continue;
            // Keys the player never saw: the file still shows when the player last changed it.
            const std::optional<struct timespec> changed = modificationTime(target);
            if (!addMissingKeys(shipped + QLatin1Char('/') + rel, target, added)) {
                fail(result, target, lastWriteError());
                break;
            }
            if (added) {
                setModificationTime(target, changed);
                result.merged << rel;
            }
            // Merged with this version once: the next start leaves it alone.
            record.insert(rel, fresh);
            continue;
        }
        const std::optional<int> replaced = replace ? replace(rel, shipped + QLatin1Char('/') + rel, target) : std::nullopt;
        if (const int error = replaced ? *replaced : copyFile(shipped + QLatin1Char('/') + rel, target, true)) {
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

bool isPlayersFolder(const QString& folder)
{
    if (holdsShippedRecord(folder))
        return true;
    if (!QFileInfo(resolvePath(folder + QStringLiteral("/INI/KelvoraIII.INI"))).isFile())
        return false;
    for (const char* made : {"StandardSysteme", "ProfiSysteme", "EigenSysteme", "Sequenzen"})
        if (!QFileInfo(resolvePath(folder + QLatin1Char('/') + QLatin1String(made))).isDir())
            return false;
    return true;
}

QStringList foreignFilesIn(const QString& folder, const QString& shipped, const QString& earlier, const StepProgress& progress)
{
    QStringList foreign;
    if (!QFileInfo(folder).isDir())
        return foreign;
    ShippedVersions versions(shipped);
    for (const QString& rel : entriesBelow(folder, progress)) {
        if (rel == kShippedRecordName || rel == kTakeoverNoteName)
            continue;
        const QString local = folder + QLatin1Char('/') + rel;
        if (versions.holds(rel, local) || (!earlier.isEmpty() && sameContent(local, earlier + QLatin1Char('/') + rel)))
            continue;
        foreign << rel;
    }
    return foreign;
}

bool holdsCopyOf(const QString& folder, const QString& earlier, const QStringList& files)
{
    for (const QString& rel : files)
        if (sameContent(resolvePath(folder + QLatin1Char('/') + rel), earlier + QLatin1Char('/') + rel))
            return true;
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
const QString kBegunMark = QStringLiteral("Übernahme begonnen ");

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
    const platform::TextRead text = readCp1252File(notePath(folder), FileKind::Record);
    if (!text.ok())
        return note;
    for (const QString& line : text.text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(kTakenMark))
            note.takenFrom << line.mid(kTakenMark.size());
        else if (line.startsWith(kLeftMark))
            note.leftAlone << line.mid(kLeftMark.size());
        else if (line.startsWith(kBegunMark))
            note.begun << line.mid(kBegunMark.size());
    }
    return note;
}

bool noteTakeover(const QString& folder, const QString& earlier, TakeoverStep step)
{
    // A note that is no file of its kind is never replaced: the start tells the player.
    const FileRead read = readFileAs(notePath(folder), FileKind::Record);
    if (read.failedThere())
        return false;
    QString text = read.ok() ? normalizedToCrLf(fromCp1252(read.bytes))
                             : QStringLiteral("# Ordner früherer Versionen von KelvoraIII: ihre Dateien kamen einmal hierher"
                                              " (übernommen) oder blieben, wo sie sind (nicht übernommen).\r\n");
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n")))
        text += QStringLiteral("\r\n");
    if (step != TakeoverStep::Begun)
        text.remove(kBegunMark + earlier + QStringLiteral("\r\n"));
    const QString& mark = step == TakeoverStep::Begun ? kBegunMark : step == TakeoverStep::Taken ? kTakenMark : kLeftMark;
    text += mark + earlier + QStringLiteral("\r\n");
    return writeCp1252File(notePath(folder), text, Durability::Flushed);
}

namespace {

// The players' folders (relative, as found) below `dir`: a look through an earlier folder never
// enters one, nor the folders `skip`. Links to folders are not followed.
void playersFoldersBelow(const QString& dir, const QString& rel, const QStringList& skip, QStringList& found)
{
    for (const QString& name : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (name.startsWith(QLatin1Char('.')) || skip.contains(rel + name))
            continue;
        const QString path = dir + QLatin1Char('/') + name;
        if (isPlayersFolder(path))
            found << rel + name;
        else
            playersFoldersBelow(path, rel + name + QLatin1Char('/'), skip, found);
    }
}

// The folders (relative) a look through an earlier folder never enters: `skip`, the player's
// folder where it lies inside, and any other player's folder inside (one that KELVORA_ORDNER
// named for a run, or another clone's): none of it is the earlier version's.
QStringList notEntered(const QString& earlier, QStringList skip)
{
    const QString players = programFolder();
    if (isWithin(players, earlier))
        skip << QDir(QFileInfo(earlier).canonicalFilePath()).relativeFilePath(QFileInfo(players).canonicalFilePath());
    QStringList nested;
    playersFoldersBelow(earlier, QString(), skip, nested);
    return skip + nested;
}

} // namespace

bool holdsShippedVersion(const QString& earlier, const QString& shipped)
{
    if (isWithin(earlier, programFolder()))
        return false;
    ShippedVersions versions(shipped);
    for (const QString& rel : entriesBelow(earlier, {}, notEntered(earlier, {QDir(earlier).relativeFilePath(shipped)})))
        if (versions.holds(rel, earlier + QLatin1Char('/') + rel))
            return true;
    return false;
}

bool madeByTheProgram(const QString& rel)
{
    static const char* const kMade[] = {"BASEN/", "StandardSysteme/", "ProfiSysteme/", "Sequenzen/"};
    if (rel == kShippedRecordName || rel == kTakeoverNoteName || rel == QStringLiteral("KelvoraIII.lock"))
        return true;
    return std::any_of(std::begin(kMade), std::end(kMade),
                       [&rel](const char* made) { return rel.startsWith(QLatin1String(made), Qt::CaseInsensitive); });
}

QStringList playerFilesIn(const QString& earlier, const QString& shipped, const QStringList& skip, const StepProgress& progress)
{
    QStringList files;
    // The player's folder is never an earlier version's, nor a part of one.
    if (!QFileInfo(earlier).isDir() || isWithin(earlier, programFolder()))
        return files;
    const QStringList pruned = notEntered(earlier, skip);
    ShippedVersions versions(shipped);
    for (const QString& rel : entriesBelow(earlier, progress, pruned)) {
        const QString local = earlier + QLatin1Char('/') + rel;
        if (pruned.contains(rel) || !isRegularFile(local) || versions.holds(rel, local))
            continue;
        files << rel;
    }
    // A folder with nothing of the player's (only what the program made there) gives nothing.
    if (std::all_of(files.cbegin(), files.cend(), madeByTheProgram))
        files.clear();
    return files;
}

FolderFill takeOverFiles(const QString& earlier, const QStringList& files, const QString& folder, const StepProgress& progress)
{
    FolderFill result;
    qint64 total = 0, done = 0;
    for (const QString& rel : files) {
        qint64 size = 0;
        if (isRegularFile(earlier + QLatin1Char('/') + rel, &size))
            total += size;
    }
    const auto copied = [&](qint64 bytes) {
        done += bytes;
        if (progress)
            progress(done, total);
    };
    for (const QString& rel : files) {
        const QString target = resolvePath(folder + QLatin1Char('/') + rel);
        if (QFileInfo::exists(target)) {
            qint64 size = 0;
            if (isRegularFile(earlier + QLatin1Char('/') + rel, &size))
                copied(size);
            continue;
        }
        const QString source = earlier + QLatin1Char('/') + rel;
        if (const int error = copyFile(source, target, false, copied)) {
            // Gone from the earlier folder meanwhile (the folder removed or moved): nothing to copy.
            if (!QFileInfo::exists(source)) {
                result.missing << rel;
                continue;
            }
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

void keepModificationTimes(const QString& earlier, const QStringList& files, const QString& folder)
{
    for (const QString& rel : files)
        setModificationTime(resolvePath(folder + QLatin1Char('/') + rel), modificationTime(earlier + QLatin1Char('/') + rel));
}

} // namespace platform
