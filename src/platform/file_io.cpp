#include "platform/file_io.h"

#include "platform/codec.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/thread_pool.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {

namespace {

struct HeldLock {
    int fd = -1;
    int depth = 0;
};

// The process's side of its file access: the folder locks it holds, the generator of
// temporary names and the hook a test installs to fail a step.
struct FileAccess {
    std::function<int(FileStep, const QString&)> faultHook;
    QHash<QString, HeldLock> heldLocks;
    std::mt19937 random{std::random_device{}()};
    std::mutex randomLock;
    std::set<QByteArray> stagedTemporaries; // being filled by a FlushedFileStage of this process
    std::set<QByteArray> liveSetJournals;   // of sets this process is renaming into place
    std::set<QByteArray> reportedJournals;  // notes that are not ours, told already
    std::function<void(const QString&)> foreignJournalSink;
    QStringList setJournalFolders;          // besides the player's folder, where a note's J record may lead
    std::mutex journalLock;
    int filesystemSync = -1;                // tests: 0 flush each file, 1 flush the file system, -1 by its type
    std::function<void(const FileRead&, qint64)> readRecorder;
    std::vector<FileRead> refusedReads;     // kept while a RefusedReads lives
    int refusedReadsWatchers = 0;
    std::mutex refusedLock;
};

FileAccess& fileAccess()
{
    static FileAccess a;
    return a;
}

std::function<int(FileStep, const QString&)>& faultHook() { return fileAccess().faultHook; }

// True when the step may go ahead; otherwise errno holds the injected error.
bool stepAllowed(FileStep step, const QString& localPath)
{
    if (!faultHook())
        return true;
    const int error = faultHook()(step, localPath);
    if (error != 0)
        errno = error;
    return error == 0;
}

QByteArray native(const QString& localPath) { return QFile::encodeName(localPath); }

QHash<QString, HeldLock>& heldLocks() { return fileAccess().heldLocks; }

// Every temporary file of the program is hidden beside its target: ".<target>.~kv" and six
// letters or digits for a file written alone, ".<target>.~kvset" and the six of its set for a
// file of a set written together (all files of a set share them with its note of renames).
const char kTempMark[] = ".~kv";
const char kSetTempMark[] = ".~kvset";
constexpr int kTempRandom = 6;

bool isRandomPart(const char* p, size_t n)
{
    if (n != size_t(kTempRandom))
        return false;
    for (size_t i = 0; i < n; ++i)
        if (!std::isalnum(static_cast<unsigned char>(p[i])))
            return false;
    return true;
}

// True when `name` ends in `mark` and a random part, with a target name in front.
bool endsInTempMark(const char* name, size_t n, const char* mark)
{
    const size_t m = std::strlen(mark);
    return n >= 2 + m + kTempRandom && isRandomPart(name + n - kTempRandom, kTempRandom)
        && std::memcmp(name + n - kTempRandom - m, mark, m) == 0;
}

bool isTemporaryName(const char* name)
{
    const size_t n = std::strlen(name);
    return name[0] == '.' && (endsInTempMark(name, n, kTempMark) || endsInTempMark(name, n, kSetTempMark));
}

// Every writer holds the folder's lock from creating its temporary file to the rename, so
// under the lock a temporary file of ours belongs to a writer that was killed; only a streamed
// writer, which lets go of the lock while it writes, holds a lock on its temporary file instead.
// A set of files written together names its renames in a note in each of its folders before
// the first of them; a writer killed among the renames leaves the note, and the next writer or
// reader of the folder completes the renames from it, so that the set is seen whole.
// Notes are named ".~kvset.~kv" + the set's random part + ".set" (not a temporary name: they
// outlive their writer). A folder may be shared with other people (a syndicate's folder in a
// synchronised cloud folder): a note is acted on only when it is plainly one of ours, and then
// only on its own set's temporary files in its own folder.
const char kSetJournalStart[] = ".~kvset";
const char kSetJournalEnd[] = ".set";

bool isSetJournalName(const char* name)
{
    const size_t n = std::strlen(name), start = sizeof kSetJournalStart - 1, end = sizeof kSetJournalEnd - 1;
    return n > start + end && std::memcmp(name, kSetJournalStart, start) == 0 && std::memcmp(name + n - end, kSetJournalEnd, end) == 0;
}

QByteArray setJournalName(const QByteArray& random) { return QByteArray(kSetJournalStart) + kTempMark + random + kSetJournalEnd; }

// The random part of a note's name, empty when the name is not one a writer gives.
QByteArray setJournalRandom(const QByteArray& name)
{
    const QByteArray prefix = QByteArray(kSetJournalStart) + kTempMark;
    const qsizetype end = sizeof kSetJournalEnd - 1;
    if (name.size() != prefix.size() + kTempRandom + end || !name.startsWith(prefix) || !name.endsWith(kSetJournalEnd))
        return QByteArray();
    const QByteArray random = name.mid(prefix.size(), kTempRandom);
    return isRandomPart(random.constData(), size_t(random.size())) ? random : QByteArray();
}

// The note's records: "J" and the path of the set's note in another folder, "F", a temporary
// file and its target in the note's folder; each field ends in a NUL, the last record is "E".
QByteArray setJournalText(const std::vector<QByteArray>& journals, const std::vector<std::pair<QByteArray, QByteArray>>& renames)
{
    QByteArray t;
    for (const QByteArray& j : journals)
        t += QByteArray("J") + '\0' + j + '\0';
    for (const auto& [temp, target] : renames)
        t += QByteArray("F") + '\0' + temp + '\0' + target + '\0';
    return t + QByteArray("E") + '\0';
}

// An absolute path without empty, "." or ".." components, split into its folder and name.
bool plainAbsolutePath(const QByteArray& path, QByteArray& folder, QByteArray& name)
{
    if (!path.startsWith('/') || path.size() < 2)
        return false;
    const QList<QByteArray> parts = path.mid(1).split('/');
    for (const QByteArray& part : parts)
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    name = parts.last();
    folder = path.left(path.size() - name.size() - 1);
    if (folder.isEmpty())
        folder = "/";
    return true;
}

bool sameFolder(const QByteArray& folder, const struct stat& own)
{
    struct stat st;
    return ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == own.st_dev && st.st_ino == own.st_ino;
}

// True when `folder` (a folder that is there) lies in the player's folder or in one of the folders
// set with setSetJournalFolders: the only places where the program writes sets of files.
bool setJournalMayLeadInto(const QByteArray& folder)
{
    char* real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return false;
    const QByteArray inner = QByteArray(real) + '/';
    std::free(real);
    QStringList roots{programFolder()};
    {
        const std::lock_guard lock(fileAccess().journalLock);
        roots += fileAccess().setJournalFolders;
    }
    for (const QString& root : roots) {
        char* outer = ::realpath(QFile::encodeName(resolvePath(root)).constData(), nullptr);
        if (!outer)
            continue;
        const QByteArray prefix = outer == QByteArray("/") ? QByteArray("/") : QByteArray(outer) + '/';
        std::free(outer);
        if (inner.startsWith(prefix))
            return true;
    }
    return false;
}

// What a note of ours asks for: the renames inside its folder and the notes of the same set in
// other folders. Nothing when the note is not plainly one of ours.
struct SetJournalPlan {
    std::vector<std::pair<QByteArray, QByteArray>> renames;
    std::vector<QByteArray> others;
};

std::optional<SetJournalPlan> readSetJournal(const QByteArray& folder, const QByteArray& name)
{
    const QByteArray random = setJournalRandom(name);
    struct stat own, st;
    if (random.isEmpty() || ::stat(folder.constData(), &own) != 0)
        return std::nullopt;
    // Written whole through a temporary file by a writer of ours: a plain file of a few records.
    constexpr qsizetype kLargestNote = 1 << 20;
    const QByteArray path = folder + '/' + name;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestNote) {
        char buffer[8192];
        for (ssize_t got; text.size() <= kLargestNote && (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, got);
    }
    ::close(fd);
    if (!text.endsWith(QByteArray("E") + '\0'))
        return std::nullopt;
    const QList<QByteArray> f = text.left(text.size() - 1).split('\0');
    if (f.last() != "E")
        return std::nullopt;
    SetJournalPlan plan;
    QByteArray where, what;
    for (qsizetype i = 0; i + 1 < f.size();) {
        if (f[i] == "J" && i + 2 < f.size()) {
            // The same set's note, in a folder of its own.
            if (!plainAbsolutePath(f[i + 1], where, what) || what != name)
                return std::nullopt;
            // Followed only where the program writes: a note that leads elsewhere is not ours.
            struct stat there;
            if (::stat(where.constData(), &there) == 0 && !sameFolder(where, own)) {
                if (!setJournalMayLeadInto(where))
                    return std::nullopt;
                plan.others.push_back(f[i + 1]);
            }
            i += 2;
        } else if (f[i] == "F" && i + 3 < f.size()) {
            // A temporary file of this set beside its target in this folder.
            if (!plainAbsolutePath(f[i + 2], where, what) || !sameFolder(where, own)
                || f[i + 1] != where + "/." + what + kSetTempMark + random)
                return std::nullopt;
            plan.renames.emplace_back(f[i + 1], f[i + 2]);
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return plan;
}

// Notes that are not ours: left alone, and told once each (a note put there anew is told again).
void reportForeignSetJournal(const QByteArray& path, const struct stat& st)
{
    const QByteArray key = path + '\0' + QByteArray::number(qulonglong(st.st_ino)) + ':' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
    std::function<void(const QString&)> sink;
    {
        const std::lock_guard lock(fileAccess().journalLock);
        if (!fileAccess().reportedJournals.insert(key).second)
            return;
        sink = fileAccess().foreignJournalSink;
    }
    if (sink)
        sink(QFile::decodeName(path));
}

// Completes the renames of a note's set that its writer did not get to, then removes the note;
// with `followOthers` the same for the set's notes in its other folders, each acting in its own.
void settleSetJournal(const QByteArray& folder, const QByteArray& name, bool followOthers)
{
    const QByteArray path = folder + '/' + name;
    const std::optional<SetJournalPlan> plan = readSetJournal(folder, name);
    if (!plan) {
        struct stat st;
        if (::lstat(path.constData(), &st) == 0)
            reportForeignSetJournal(path, st);
        return;
    }
    for (const auto& [temp, target] : plan->renames) {
        struct stat st;
        if (::lstat(temp.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::rename(temp.constData(), target.constData());
    }
    ::unlink(path.constData());
    if (!followOthers)
        return;
    for (const QByteArray& other : plan->others) {
        const qsizetype slash = other.lastIndexOf('/');
        settleSetJournal(slash == 0 ? QByteArray("/") : other.left(slash), other.mid(slash + 1), false);
    }
}

void settleSetJournals(const QByteArray& folder)
{
    DIR* d = ::opendir(folder.constData());
    if (!d)
        return;
    std::vector<QByteArray> found;
    while (const dirent* e = ::readdir(d))
        if (isSetJournalName(e->d_name))
            found.push_back(e->d_name);
    ::closedir(d);
    for (const QByteArray& name : found) {
        {
            const std::lock_guard lock(fileAccess().journalLock);
            if (fileAccess().liveSetJournals.count(folder + '/' + name))
                continue;
        }
        settleSetJournal(folder, name, true);
    }
}

// A temporary file that is ours (by its name and its owner) and whose writer is gone: a
// streamed writer holds a lock on its file while it lives.
bool staleTemporary(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES; // a write-only copy of a target's mode: no writer of ours reads it
    const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unlocked;
}

void removeStaleTemporaries(const QByteArray& folder)
{
    // A killed set's temporary files are its new content: put in place, not removed.
    settleSetJournals(folder);
    DIR* d = ::opendir(folder.constData());
    if (!d)
        return;
    std::vector<QByteArray> found;
    while (const dirent* e = ::readdir(d))
        if (isTemporaryName(e->d_name))
            found.push_back(folder + '/' + e->d_name);
    ::closedir(d);
    for (const QByteArray& path : found)
        if (!fileAccess().stagedTemporaries.count(path) && staleTemporary(path))
            ::unlink(path.constData());
}

QByteArray randomPart()
{
    // Pool workers name temporary files too.
    const std::lock_guard lock(fileAccess().randomLock);
    std::mt19937& random = fileAccess().random;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray part;
    for (int i = 0; i < kTempRandom; ++i)
        part += letters[random() % (sizeof letters - 1)];
    return part;
}

QByteArray temporaryName(const QByteArray& folder, const QByteArray& fileName)
{
    return folder + "/." + fileName + kTempMark + randomPart();
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// The file a write to `local` replaces: the path itself, or the existing file a link
// leads to. Nothing for a folder, a link that leads nowhere, or a file without write
// permission (checked on the mode bits too, which the superuser would otherwise ignore).
std::optional<QByteArray> writeTarget(const QString& local, struct stat& st, bool& exists)
{
    QByteArray path = native(local);
    exists = false;
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? std::optional(path) : std::nullopt;
    if (S_ISLNK(st.st_mode)) {
        char* real = ::realpath(path.constData(), nullptr);
        if (!real)
            return std::nullopt;
        path = real;
        ::free(real);
        if (::stat(path.constData(), &st) != 0)
            return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL; // a folder or a pipe is never written over
        return std::nullopt;
    }
    if ((st.st_mode & 0222) == 0 || ::access(path.constData(), W_OK) != 0) {
        errno = EACCES;
        return std::nullopt;
    }
    exists = true;
    return path;
}

} // namespace

FolderLock::FolderLock(const QString& localFolder) : folder_(localFolder)
{
    // One key per folder however it is named: a second flock of the same folder through
    // another name would wait for this process itself.
    if (char* real = ::realpath(native(localFolder).constData(), nullptr)) {
        folder_ = QFile::decodeName(real);
        ::free(real);
    }
    HeldLock& held = heldLocks()[folder_];
    if (held.depth++ > 0)
        return;
    held.fd = ::open(native(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held.fd < 0)
        return;
    while (::flock(held.fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(held.fd);
            held.fd = -1;
            return;
        }
    }
}

FolderLock::~FolderLock()
{
    auto it = heldLocks().find(folder_);
    if (it == heldLocks().end() || --it->depth > 0)
        return;
    if (it->fd >= 0)
        ::close(it->fd); // closing releases the lock
    heldLocks().erase(it);
}

qint64 readLimit(FileKind kind)
{
    // Generous, yet finite: many times what the program ships or writes for each kind.
    constexpr qint64 kMiB = qint64(1) << 20;
    switch (kind) {
    case FileKind::Settings:
        return 16 * kMiB; // shipped ones hold under 50 KB
    case FileKind::Record:
        return 16 * kMiB; // a line per shipped file or earlier folder
    case FileKind::Package:
        return 256 * kMiB; // shipped libraries hold 3 to 6 MB
    case FileKind::Tip:
    case FileKind::System:
        return 128 * kMiB; // 5 bytes a row, 3^15 rows at most: 72 MB
    case FileKind::Lock:
        return 64 * 1024; // a process id, a program and a machine name
    case FileKind::Any:
        break;
    }
    return 1024 * kMiB;
}

namespace {

void noteRead(const FileRead& read, qint64 taken)
{
    if (read.failedThere()) {
        const std::lock_guard lock(fileAccess().refusedLock);
        std::vector<FileRead>& kept = fileAccess().refusedReads;
        const bool known = std::any_of(kept.begin(), kept.end(), [&read](const FileRead& r) { return r.localPath == read.localPath; });
        if (fileAccess().refusedReadsWatchers > 0 && !known) {
            FileRead told = read;
            told.bytes.clear();
            kept.push_back(told);
        }
    }
    if (fileAccess().readRecorder)
        fileAccess().readRecorder(read, taken);
}

// Reads the open regular file to its end, at most `limit` + 1 bytes; -1 when a read fails.
qint64 readUpTo(int fd, qint64 expected, qint64 limit, QByteArray& bytes)
{
    bytes.resize(std::min(expected, limit) + 1);
    qsizetype size = 0;
    while (size <= limit) {
        if (size == bytes.size())
            bytes.resize(std::min<qsizetype>(limit + 1, size + std::max<qsizetype>(size, 16384)));
        const ssize_t n = ::read(fd, bytes.data() + size, std::size_t(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        size += n;
    }
    bytes.truncate(size);
    return size;
}

// The door's open: a descriptor of the regular file within its kind's limit, or -1 with the
// cause in `read`; `st` then holds what was opened.
int openChecked(FileRead& read, struct stat& st)
{
    const QByteArray path = native(read.localPath);
    const auto failed = [&read](ReadFailure failure, int error) {
        read.failure = failure;
        read.error = error;
        return -1;
    };
    if (!stepAllowed(FileStep::Read, read.localPath))
        return failed(ReadFailure::Unreadable, errno);
    if (::stat(path.constData(), &st) != 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable, errno);
    if (!S_ISREG(st.st_mode))
        return failed(ReadFailure::NotRegular, 0); // never opened: a pipe would wait, a device give without end
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(errno == ENOENT ? ReadFailure::Missing : ReadFailure::Unreadable, errno);
    // Swapped for another entry since the look above: what was opened decides.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed(ReadFailure::NotRegular, 0);
    }
    if (qint64(st.st_size) > readLimit(read.kind)) {
        ::close(fd);
        read.size = qint64(st.st_size);
        return failed(ReadFailure::TooLarge, 0);
    }
    return fd;
}

} // namespace

FileRead readLocalFileAs(const QString& localPath, FileKind kind)
{
    FileRead read;
    read.localPath = localPath;
    read.kind = kind;
    const qint64 limit = readLimit(kind);
    struct stat st;
    qint64 taken = 0;
    if (const int fd = openChecked(read, st); fd >= 0) {
        if ((taken = readUpTo(fd, qint64(st.st_size), limit, read.bytes)) < 0) {
            read.failure = ReadFailure::Unreadable;
            read.error = errno;
            taken = 0;
        } else if (taken > limit) {
            // Grew beyond its kind while read.
            read.failure = ReadFailure::TooLarge;
            read.size = taken;
        }
        ::close(fd);
    }
    if (!read.ok())
        read.bytes.clear();
    noteRead(read, taken);
    return read;
}

int openLocalFileAs(const QString& localPath, FileKind kind, FileRead* why)
{
    FileRead read;
    read.localPath = localPath;
    read.kind = kind;
    struct stat st;
    const int fd = openChecked(read, st);
    if (fd < 0)
        noteRead(read, 0);
    if (why)
        *why = read;
    return fd;
}

bool openFileAs(QFile& file, FileKind kind, FileRead* why)
{
    const int fd = openLocalFileAs(file.fileName(), kind, why);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

FileRead readFileAs(const QString& path, FileKind kind)
{
    return readLocalFileAs(resolvePath(path), kind);
}

RefusedReads::RefusedReads()
{
    const std::lock_guard lock(fileAccess().refusedLock);
    ++fileAccess().refusedReadsWatchers;
}

RefusedReads::~RefusedReads()
{
    const std::lock_guard lock(fileAccess().refusedLock);
    if (--fileAccess().refusedReadsWatchers == 0)
        fileAccess().refusedReads.clear();
}

bool RefusedReads::watching()
{
    const std::lock_guard lock(fileAccess().refusedLock);
    return fileAccess().refusedReadsWatchers > 0;
}

std::vector<FileRead> RefusedReads::take()
{
    const std::lock_guard lock(fileAccess().refusedLock);
    return std::exchange(fileAccess().refusedReads, {});
}

void setReadRecorderForTest(std::function<void(const FileRead&, qint64)> recorder)
{
    fileAccess().readRecorder = std::move(recorder);
}

bool syncFolder(const QString& localFolder)
{
    if (!stepAllowed(FileStep::SyncFolder, localFolder))
        return false;
    const int fd = ::open(native(localFolder.isEmpty() ? QStringLiteral("/") : localFolder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

thread_local int latestWriteErrno = 0;

int lastWriteError() { return latestWriteErrno; }

namespace {

bool writeFileAtomicallyImpl(const QString& path, const QByteArray& bytes, Durability durability);

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, Durability durability)
{
    errno = 0;
    const bool ok = writeFileAtomicallyImpl(path, bytes, durability);
    if (!ok)
        latestWriteErrno = errno != 0 ? errno : EIO;
    return ok;
}

namespace {

// Creates a new temporary file beside `name` in `folder` (a locked folder); -1 when that fails.
int openTemporary(const QByteArray& folder, const QByteArray& name, QByteArray& temp)
{
    // Created with the permissions the user's umask gives a new file.
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = temporaryName(folder, name);
        if (!stepAllowed(FileStep::Open, QFile::decodeName(temp)))
            return -1;
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return -1;
    }
    return fd;
}

// Closes (unless closed already: -1) a temporary file that could not be filled or renamed; it
// goes, and errno still tells why.
bool dropTemporary(int fd, const QByteArray& temp)
{
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    ::unlink(temp.constData());
    errno = error;
    return false;
}

// Writes the content into the open temporary file and gives it the target's permissions; on
// failure the temporary file is closed and goes. Touches no shared state: pool workers run it.
bool writeTemporary(int fd, const QByteArray& temp, const QByteArray& bytes, const struct stat& st, bool exists)
{
    const QString tempPath = QFile::decodeName(temp);
    const bool written = stepAllowed(FileStep::Write, tempPath) && writeAll(fd, bytes)
        && (!exists || (stepAllowed(FileStep::Chmod, tempPath) && ::fchmod(fd, st.st_mode & 07777) == 0));
    return written || dropTemporary(fd, temp);
}

// Flushes (when asked) and closes the written temporary file; on failure it goes.
bool closeTemporary(int fd, const QByteArray& temp, Durability durability)
{
    const QString tempPath = QFile::decodeName(temp);
    const bool flushed = durability == Durability::Plain || (stepAllowed(FileStep::Sync, tempPath) && ::fsync(fd) == 0);
    if (!flushed)
        return dropTemporary(fd, temp);
    // Some file systems report a failed write only when the file closes.
    return (stepAllowed(FileStep::Close, tempPath) ? ::close(fd) == 0 : (::close(fd), false)) || dropTemporary(-1, temp);
}

// Fills the open temporary file and closes it; on failure the temporary file goes and errno
// tells why. Touches no shared state: pool workers run it.
bool fillTemporary(int fd, const QByteArray& temp, const QByteArray& bytes, const struct stat& st, bool exists,
                   Durability durability)
{
    return writeTemporary(fd, temp, bytes, st, exists) && closeTemporary(fd, temp, durability);
}

// Renames the filled temporary file over the target; on failure it goes.
bool renameTemporary(const QByteArray& temp, const QByteArray& target)
{
    return (stepAllowed(FileStep::Rename, QFile::decodeName(temp)) && ::rename(temp.constData(), target.constData()) == 0)
        || dropTemporary(-1, temp);
}

bool finishTemporary(int fd, const QByteArray& temp, const QByteArray& target, const QByteArray& bytes, const struct stat& st,
                     bool exists, Durability durability)
{
    return fillTemporary(fd, temp, bytes, st, exists, durability) && renameTemporary(temp, target);
}

} // namespace

int folderWriteError(const QString& localFolder)
{
    // A temporary name of ours, made under the folder's lock as every writer makes its own: a
    // probe left by a killed run goes with the next probe or write there.
    FolderLock lock(localFolder);
    removeStaleTemporaries(native(localFolder));
    QByteArray temp;
    errno = 0;
    const int fd = openTemporary(native(localFolder), QByteArrayLiteral("KelvoraIII-Schreibprobe"), temp);
    if (fd < 0)
        return errno ? errno : EACCES;
    const bool written = writeTemporary(fd, temp, QByteArrayLiteral("x"), {}, false) && closeTemporary(fd, temp, Durability::Plain);
    if (!written)
        return errno ? errno : EIO;
    if (::unlink(temp.constData()) != 0)
        return errno ? errno : EACCES;
    return 0;
}

namespace {

QByteArray folderOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : target.left(slash);
}

bool writeFileAtomicallyImpl(const QString& path, const QByteArray& bytes, Durability durability)
{
    // The new content goes into a temporary file beside the target, which then replaces
    // the target by a rename: readers see the old or the new file, never a part.
    struct stat st;
    bool exists = false;
    const std::optional<QByteArray> target = writeTarget(resolvePath(path), st, exists);
    if (!target || target->endsWith('/'))
        return false;
    const QByteArray folder = folderOf(*target);
    const QString localFolder = QFile::decodeName(folder);
    FolderLock lock(localFolder);
    removeStaleTemporaries(folder);
    QByteArray temp;
    const int fd = openTemporary(folder, target->mid(folder.size() + 1), temp);
    if (fd < 0 || !finishTemporary(fd, temp, *target, bytes, st, exists, durability))
        return false;
    // The rename is done and visible, but not durable until the folder is synced.
    return durability == Durability::Plain || syncFolder(localFolder);
}

} // namespace

QString normalizedToCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (ch == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += ch;
        }
    }
    return out;
}

TextRead readCp1252File(const QString& path, FileKind kind)
{
    TextRead read;
    static_cast<FileRead&>(read) = readFileAs(path, kind);
    if (read.ok())
        read.text = normalizedToCrLf(fromCp1252(read.bytes));
    read.bytes = QByteArray();
    return read;
}

bool writeCp1252File(const QString& path, const QString& text, Durability durability)
{
    return writeFileAtomically(path, toCp1252(text), durability);
}

namespace {

// True when one sync of the folder's file system makes every file written there durable
// (the local disk file systems, whose sync writes and waits for all data and commits the
// journal once); elsewhere, on network shares for one, each file is flushed on its own.
bool syncsWholeFilesystem(const QByteArray& folder)
{
    if (fileAccess().filesystemSync >= 0)
        return fileAccess().filesystemSync == 1;
    struct statfs fs {};
    if (::statfs(folder.constData(), &fs) != 0)
        return false;
    constexpr long kExt = 0xEF53, kXfs = 0x58465342, kBtrfs = 0x9123683E;
    const long type = long(fs.f_type);
    return type == kExt || type == kXfs || type == kBtrfs;
}

} // namespace

std::vector<bool> writeFilesFlushed(const std::vector<std::pair<QString, QByteArray>>& files)
{
    std::vector<QString> paths;
    paths.reserve(files.size());
    for (const auto& file : files)
        paths.push_back(file.first);
    return writeFilesFlushed(paths, [&](std::size_t k) { return std::optional<QByteArray>(files[k].second); });
}

std::vector<bool> writeFilesFlushed(const std::vector<QString>& paths, const std::function<std::optional<QByteArray>(std::size_t)>& content)
{
    // Names, targets and locks on this thread (the resolver and the locks are not shared); the
    // making, writing and flushing of the files on the pool.
    struct Job {
        QByteArray target, folder, temp;
        struct stat st {};
        bool exists = false;
        bool unchanged = false; // no content: the file stays as it is
        int fd = -1;
        int error = 0;
        bool ok = false;
    };
    std::vector<Job> jobs(paths.size());
    std::map<QByteArray, std::unique_ptr<FolderLock>> locks;
    // Per folder flushed as a whole: a descriptor opened before the first write, whose sync
    // reports every write error of the file system from then on.
    std::map<QByteArray, int> wholeSyncs;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        Job& job = jobs[k];
        errno = 0;
        const std::optional<QByteArray> target = writeTarget(resolvePath(paths[k]), job.st, job.exists);
        if (!target || target->endsWith('/')) {
            job.error = errno != 0 ? errno : EISDIR;
            continue;
        }
        job.target = *target;
        job.folder = folderOf(job.target);
        auto& lock = locks[job.folder];
        if (!lock) {
            lock = std::make_unique<FolderLock>(QFile::decodeName(job.folder));
            removeStaleTemporaries(job.folder);
            if (syncsWholeFilesystem(job.folder)) {
                const int fd = ::open(job.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (fd >= 0)
                    wholeSyncs[job.folder] = fd;
            }
        }
    }
    const auto whole = [&](const Job& job) { return wholeSyncs.count(job.folder) != 0; };
    // Each file made, written into its temporary file and its writeback started at once.
    const auto write = [&](std::size_t chunk, std::size_t end) {
        platform::parallelRanges(end - chunk, 1, [&](std::size_t b, std::size_t e, int) {
            for (std::size_t k = chunk + b; k < chunk + e; ++k) {
                Job& job = jobs[k];
                const std::optional<QByteArray> bytes = content(k);
                if (!bytes) {
                    job.unchanged = true;
                    continue;
                }
                if (job.target.isEmpty())
                    continue;
                errno = 0;
                job.fd = openTemporary(job.folder, job.target.mid(job.folder.size() + 1), job.temp);
                if (job.fd < 0) {
                    job.error = errno != 0 ? errno : EIO;
                    continue;
                }
                if (!writeTemporary(job.fd, job.temp, *bytes, job.st, job.exists)) {
                    job.fd = -1;
                    job.error = errno != 0 ? errno : EIO;
                    continue;
                }
                //HINT ::sync_file_range(job.fd, 0, 0, SYNC_FILE_RANGE_WRITE); // a hint: the flush below is what counts
            }
        });
    };
    // Waiting for the data of all of them first, not for a commit of the file system's
    // metadata each: the flushes then find most of it written.
    const auto flush = [&](std::size_t chunk, std::size_t end) {
        platform::parallelRanges(end - chunk, 1, [&](std::size_t b, std::size_t e, int) {
            for (std::size_t k = chunk + b; k < chunk + e; ++k)
                if (jobs[k].fd >= 0 && !whole(jobs[k]))
                    ::sync_file_range(jobs[k].fd, 0, 0, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
            for (std::size_t k = chunk + b; k < chunk + e; ++k) {
                Job& job = jobs[k];
                if (job.fd < 0)
                    continue;
                job.ok = closeTemporary(std::exchange(job.fd, -1), job.temp, whole(job) ? Durability::Plain : Durability::Flushed);
                job.error = job.ok ? 0 : errno != 0 ? errno : EIO;
            }
        });
    };
    // In chunks, so that no more files are open at a time than a process may have; a chunk is
    // written while the one before is on its way to the disk, and flushed after that one.
    constexpr std::size_t kOpenAtOnce = 64;
    for (std::size_t chunk = 0; chunk < jobs.size() + kOpenAtOnce; chunk += kOpenAtOnce) {
        const std::size_t end = std::min(jobs.size(), chunk + kOpenAtOnce);
        if (chunk < end)
            write(chunk, end);
        if (chunk > 0)
            flush(chunk - kOpenAtOnce, std::min(jobs.size(), chunk));
    }
    // A file system flushed as a whole: once for all its files, and when that fails none of
    // them replaces its target.
    for (const auto& [folder, fd] : wholeSyncs) {
        const bool synced = stepAllowed(FileStep::Sync, QFile::decodeName(folder)) && ::syncfs(fd) == 0;
        const int error = errno != 0 ? errno : EIO;
        ::close(fd);
        for (Job& job : jobs) {
            if (synced || !job.ok || job.folder != folder)
                continue;
            errno = error;
            job.ok = dropTemporary(-1, job.temp);
            job.error = error;
        }
    }
    // Every content is on the disk before the first rename, so that the renames reach the
    // file system together rather than each between two flushes. Each rename frees the old
    // file's blocks: side by side on the pool.
    platform::parallelRanges(jobs.size(), 16, [&](std::size_t b, std::size_t e, int) {
        for (std::size_t k = b; k < e; ++k) {
            Job& job = jobs[k];
            if (!job.ok)
                continue;
            job.ok = renameTemporary(job.temp, job.target);
            job.error = job.ok ? 0 : errno != 0 ? errno : EIO;
        }
    });
    // One sync per folder makes all its new names durable; a folder that fails it fails its files.
    std::set<QByteArray> written;
    for (const Job& job : jobs)
        if (job.ok)
            written.insert(job.folder);
    for (const QByteArray& folder : written) {
        if (syncFolder(QFile::decodeName(folder)))
            continue;
        const int error = errno != 0 ? errno : EIO;
        for (Job& job : jobs)
            if (job.ok && job.folder == folder)
                job.ok = false, job.error = error;
    }
    std::vector<bool> ok(jobs.size());
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        ok[k] = jobs[k].ok || jobs[k].unchanged;
        if (!ok[k])
            latestWriteErrno = jobs[k].error != 0 ? jobs[k].error : EIO;
    }
    return ok;
}

namespace {

// Writes the content of file i (0..count) into the open temporary file fd; false when it cannot be had.
using StagedFill = std::function<bool(std::size_t i, int fd)>;

// The journals of one set being renamed into place; they go when the set is in place or given
// up, and stay only when the process dies among the renames.
class SetJournals {
public:
    SetJournals() = default;
    SetJournals(const SetJournals&) = delete;
    SetJournals& operator=(const SetJournals&) = delete;
    // Unlike remove(), leaving the scope keeps the journals: only the set being in place or
    // given up ends them, as a process that dies midway leaves them for the next reader.
    ~SetJournals()
    {
        const std::lock_guard lock(fileAccess().journalLock);
        for (const QByteArray& j : paths_)
            fileAccess().liveSetJournals.erase(j);
    }
    // One note in each folder of the set, named with the set's random part: the others' paths
    // and the renames into its own folder.
    bool write(const std::set<QByteArray>& folders, const QByteArray& random,
               const std::vector<std::pair<QByteArray, QByteArray>>& renames, Durability durability)
    {
        for (const QByteArray& folder : folders)
            paths_.push_back(folder + '/' + setJournalName(random));
        {
            const std::lock_guard lock(fileAccess().journalLock);
            for (const QByteArray& j : paths_)
                fileAccess().liveSetJournals.insert(j);
        }
        struct stat none {};
        for (std::size_t k = 0; k < paths_.size(); ++k) {
            const QByteArray folder = folderOf(paths_[k]);
            std::vector<QByteArray> others;
            for (const QByteArray& j : paths_)
                if (j != paths_[k])
                    others.push_back(j);
            std::vector<std::pair<QByteArray, QByteArray>> own;
            for (const auto& rename : renames)
                if (folderOf(rename.second) == folder)
                    own.push_back(rename);
            QByteArray temp;
            const int fd = openTemporary(folder, paths_[k].mid(folder.size() + 1), temp);
            if (fd < 0 || !finishTemporary(fd, temp, paths_[k], setJournalText(others, own), none, false, durability))
                return false;
        }
        return true;
    }

    void remove()
    {
        for (const QByteArray& j : paths_)
            ::unlink(j.constData());
    }

private:
    std::vector<QByteArray> paths_;
};

bool writeStagedSet(const std::vector<QString>& paths, const StagedFill& fill, bool onPool, Durability durability)
{
    // Every content goes into a temporary file beside its target first; the renames follow
    // only when all of them are written. An existing target keeps a second name (a hard link)
    // until every rename is done, so that a failing rename can put the earlier ones back.
    struct Staged {
        QByteArray temp;
        QByteArray target;
        QByteArray backup; // empty when the target did not exist or cannot have a second name
        bool existed = false;
        mode_t mode = 0;
        int fd = -1;
        bool written = false;
    };
    std::vector<Staged> staged;
    staged.reserve(paths.size());
    // Each folder stays locked until the set is in place, as a single write holds its lock.
    std::vector<std::unique_ptr<FolderLock>> locks;
    std::set<QByteArray> lockedFolders;
    const auto discard = [&staged] {
        for (const Staged& s : staged) {
            if (s.fd >= 0)
                ::close(s.fd);
            ::unlink(s.temp.constData());
            if (!s.backup.isEmpty())
                ::unlink(s.backup.constData());
        }
        return false;
    };
    // One file's content, permissions and flush, then its close; touches nothing shared.
    const auto write = [&](std::size_t i) {
        Staged& entry = staged[i];
        const QString tempPath = QFile::decodeName(entry.temp);
        const int fd = std::exchange(entry.fd, -1);
        const bool written = stepAllowed(FileStep::Write, tempPath) && fill(i, fd)
            && (!entry.existed || (stepAllowed(FileStep::Chmod, tempPath) && ::fchmod(fd, entry.mode & 07777) == 0))
            && (durability == Durability::Plain || (stepAllowed(FileStep::Sync, tempPath) && ::fsync(fd) == 0));
        const bool closed = stepAllowed(FileStep::Close, tempPath) ? ::close(fd) == 0 : (::close(fd), false);
        entry.written = written && closed;
    };
    const std::vector<QString> local = resolvePaths(paths);
    // The set's temporary files carry its random part, which names its notes too.
    const QByteArray random = randomPart();
    // Names, locks and temporary files on this thread (the resolver, the locks and the name
    // generator are not shared); on the pool the contents are written and flushed side by
    // side, in chunks, so that no more files are open at a time than a process may have.
    constexpr std::size_t kOpenAtOnce = 64;
    for (std::size_t chunk = 0; chunk < paths.size(); chunk += kOpenAtOnce) {
        const std::size_t end = std::min(paths.size(), chunk + kOpenAtOnce);
        for (std::size_t i = chunk; i < end; ++i) {
            struct stat st;
            bool exists = false;
            const std::optional<QByteArray> target = writeTarget(local[i], st, exists);
            if (!target || target->endsWith('/'))
                return discard();
            const QByteArray folder = folderOf(*target);
            const QByteArray name = target->mid(folder.size() + 1);
            if (lockedFolders.insert(folder).second) {
                locks.push_back(std::make_unique<FolderLock>(QFile::decodeName(folder)));
                removeStaleTemporaries(folder);
            }
            Staged entry{folder + "/." + name + kSetTempMark + random, *target, QByteArray(), exists, exists ? st.st_mode : mode_t(0)};
            if (!stepAllowed(FileStep::Open, QFile::decodeName(entry.temp)))
                return discard();
            entry.fd = ::open(entry.temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (entry.fd < 0)
                return discard();
            if (exists) {
                entry.backup = temporaryName(folder, name);
                if (::link(target->constData(), entry.backup.constData()) != 0)
                    entry.backup.clear();
            }
            staged.push_back(entry);
            if (!onPool) {
                write(i);
                if (!staged[i].written)
                    return discard();
            }
        }
        if (!onPool)
            continue;
        platform::parallelRanges(end - chunk, 1, [&](std::size_t b, std::size_t e, int) {
            for (std::size_t i = chunk + b; i < chunk + e; ++i)
                write(i);
        });
        for (std::size_t i = chunk; i < end; ++i)
            if (!staged[i].written)
                return discard();
    }
    // The journal of the renames goes into each folder first: a kill among them leaves a set
    // that the next writer or reader completes.
    SetJournals journals;
    if (staged.size() > 1) {
        std::vector<std::pair<QByteArray, QByteArray>> renames;
        for (const Staged& st : staged)
            renames.emplace_back(st.temp, st.target);
        if (!journals.write(lockedFolders, random, renames, durability)) {
            journals.remove();
            return discard();
        }
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (stepAllowed(FileStep::Rename, QFile::decodeName(staged[i].temp))
            && ::rename(staged[i].temp.constData(), staged[i].target.constData()) == 0)
            continue;
        // Back to the old set: earlier targets get their old content again or go.
        journals.remove();
        for (std::size_t k = 0; k < i; ++k) {
            if (!staged[k].existed)
                ::unlink(staged[k].target.constData());
            else if (!staged[k].backup.isEmpty())
                ::rename(staged[k].backup.constData(), staged[k].target.constData());
            staged[k].backup.clear();
        }
        return discard();
    }
    journals.remove();
    bool synced = true;
    for (const Staged& s : staged)
        if (!s.backup.isEmpty())
            ::unlink(s.backup.constData());
    if (durability == Durability::Flushed)
        for (const QByteArray& folder : lockedFolders)
            synced = syncFolder(QFile::decodeName(folder)) && synced;
    return synced;
}

template <class File, class PathOf>
std::vector<QString> pathsOf(const std::vector<File>& files, PathOf pathOf)
{
    std::vector<QString> paths;
    paths.reserve(files.size());
    for (const File& file : files)
        paths.push_back(pathOf(file));
    return paths;
}

} // namespace

void settleFilesWrittenTogether(const QString& folder)
{
    const QString local = resolvePath(folder);
    FolderLock lock(local);
    QByteArray f = QFile::encodeName(local);
    while (f.size() > 1 && f.endsWith('/'))
        f.chop(1);
    settleSetJournals(f);
}

void settleInterruptedWrites(const QString& folder)
{
    QByteArray root = QFile::encodeName(resolvePath(folder));
    while (root.size() > 1 && root.endsWith('/'))
        root.chop(1);
    // Depth first over the real folders; a link to a folder may lead anywhere, even in a circle.
    constexpr int kDeepest = 64;
    std::vector<std::pair<QByteArray, int>> pending{{root, 0}};
    while (!pending.empty()) {
        const auto [here, depth] = pending.back();
        pending.pop_back();
        struct stat st;
        if (::lstat(here.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        {
            FolderLock lock(QFile::decodeName(here));
            removeStaleTemporaries(here);
        }
        if (depth >= kDeepest)
            continue;
        DIR* d = ::opendir(here.constData());
        if (!d)
            continue;
        while (const dirent* e = ::readdir(d)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            if (e->d_type == DT_DIR || e->d_type == DT_UNKNOWN)
                pending.emplace_back(here + '/' + e->d_name, depth + 1);
        }
        ::closedir(d);
    }
}

bool writeFilesTogether(const std::vector<std::pair<QString, QByteArray>>& files, Durability durability)
{
    // The contents are at hand: written and flushed on the pool.
    const auto fill = [&files](std::size_t i, int fd) { return writeAll(fd, files[i].second); };
    return writeStagedSet(pathsOf(files, [](const auto& f) { return f.first; }), fill, true, durability);
}

bool writeFilesTogether(const std::vector<StreamedContent>& files, Durability durability)
{
    // The producers may share their source (one archive read entry by entry): called one after
    // another on this thread.
    const auto fill = [&files](std::size_t i, int fd) {
        const PieceSink put = [fd](const char* data, qsizetype size) { return writeAll(fd, QByteArray::fromRawData(data, size)); };
        return files[i].produce(put);
    };
    return writeStagedSet(pathsOf(files, [](const StreamedContent& f) { return f.path; }), fill, false, durability);
}

FlushedFileStage::FlushedFileStage(const QString& path)
{
    struct stat st;
    const std::optional<QByteArray> target = writeTarget(resolvePath(path), st, exists_);
    if (!target || target->endsWith('/'))
        return;
    mode_ = exists_ ? unsigned(st.st_mode) : 0u;
    target_ = *target;
    folder_ = folderOf(target_);
    fd_ = openTemporary(folder_, target_.mid(folder_.size() + 1), temp_);
    if (fd_ >= 0)
        fileAccess().stagedTemporaries.insert(temp_);
}

FlushedFileStage::~FlushedFileStage()
{
    // Never filled or never renamed: the temporary file goes.
    if (fd_ >= 0)
        ::close(fd_);
    if (fd_ >= 0 || state_ == State::Filled)
        ::unlink(temp_.constData());
    fileAccess().stagedTemporaries.erase(temp_);
}

bool FlushedFileStage::fill(const char* data, std::size_t size)
{
    if (fd_ < 0 || state_ != State::Open)
        return false;
    const int fd = std::exchange(fd_, -1);
    struct stat st {};
    st.st_mode = mode_t(mode_);
    const bool filled = fillTemporary(fd, temp_, QByteArray::fromRawData(data, qsizetype(size)), st, exists_, Durability::Flushed);
    state_ = filled ? State::Filled : State::Failed;
    return filled;
}

bool FlushedFileStage::commit()
{
    if (state_ != State::Filled)
        return false;
    state_ = State::Failed;
    return renameTemporary(temp_, target_) && syncFolder(QFile::decodeName(folder_));
}

void setFileFaultForTest(std::function<int(FileStep, const QString&)> hook)
{
    faultHook() = std::move(hook);
}

void setFilesystemSyncForTest(int mode)
{
    fileAccess().filesystemSync = mode;
}

void setForeignSetJournalSink(std::function<void(const QString&)> sink)
{
    const std::lock_guard lock(fileAccess().journalLock);
    fileAccess().foreignJournalSink = std::move(sink);
}

void setSetJournalFolders(const QStringList& folders)
{
    const std::lock_guard lock(fileAccess().journalLock);
    fileAccess().setJournalFolders = folders;
}

std::function<void(const QString&)> foreignSetJournalSink()
{
    const std::lock_guard lock(fileAccess().journalLock);
    return fileAccess().foreignJournalSink;
}

// A streamed file goes into a temporary file beside the target, which then replaces the
// target by a rename: readers see the old or the new file, never a part. The writing may take
// minutes (a base file of 15 games), so the folder is locked only to make the temporary file
// and to rename it; meanwhile a lock on the file itself tells every clean-up that its writer lives.
struct StreamedFileWriter::Impl {
    QByteArray target, folder, temp;
    struct stat st {};
    bool exists = false;
    bool holeAtEnd = false;
    int fd = -1;
};

StreamedFileWriter::StreamedFileWriter(const QString& path) : impl_(new Impl)
{
    errno = 0;
    const std::optional<QByteArray> target = writeTarget(resolvePath(path), impl_->st, impl_->exists);
    if (target && !target->endsWith('/')) {
        impl_->target = *target;
        impl_->folder = folderOf(*target);
        FolderLock lock(QFile::decodeName(impl_->folder));
        removeStaleTemporaries(impl_->folder);
        impl_->fd = openTemporary(impl_->folder, target->mid(impl_->folder.size() + 1), impl_->temp);
        if (impl_->fd >= 0 && ::flock(impl_->fd, LOCK_EX) != 0)
            impl_->fd = (dropTemporary(impl_->fd, impl_->temp), -1);
    }
    ok_ = impl_->fd >= 0;
    if (!ok_)
        latestWriteErrno = errno != 0 ? errno : EIO;
}

StreamedFileWriter::~StreamedFileWriter()
{
    // Never committed: the temporary file goes.
    if (impl_->fd >= 0)
        dropTemporary(impl_->fd, impl_->temp);
    delete impl_;
}

void StreamedFileWriter::write(const char* data, qsizetype size)
{
    if (ok_ && !(stepAllowed(FileStep::Write, QFile::decodeName(impl_->temp)) && writeAll(impl_->fd, QByteArray::fromRawData(data, size))))
        ok_ = false, latestWriteErrno = errno != 0 ? errno : EIO;
    impl_->holeAtEnd = false;
}

void StreamedFileWriter::skip(qint64 size)
{
    if (ok_ && size > 0 && ::lseek(impl_->fd, off_t(size), SEEK_CUR) < 0)
        ok_ = false, latestWriteErrno = errno != 0 ? errno : EIO;
    impl_->holeAtEnd = impl_->holeAtEnd || size > 0;
}

bool StreamedFileWriter::commit(bool sync)
{
    // A hole at the end gives the file its length without a byte written.
    if (ok_ && impl_->holeAtEnd) {
        const off_t end = ::lseek(impl_->fd, 0, SEEK_CUR);
        if (end < 0 || ::ftruncate(impl_->fd, end) != 0)
            ok_ = false, latestWriteErrno = errno != 0 ? errno : EIO;
    }
    if (!ok_)
        return false;
    ok_ = false; // committed once
    // Locked from the close, which ends the file's own lock, to the rename.
    FolderLock lock(QFile::decodeName(impl_->folder));
    const int fd = std::exchange(impl_->fd, -1);
    const QString tempPath = QFile::decodeName(impl_->temp);
    errno = 0;
    const bool written = (!impl_->exists || (stepAllowed(FileStep::Chmod, tempPath) && ::fchmod(fd, impl_->st.st_mode & 07777) == 0))
        || dropTemporary(fd, impl_->temp);
    const bool ok = written && closeTemporary(fd, impl_->temp, sync ? Durability::Flushed : Durability::Plain)
        && renameTemporary(impl_->temp, impl_->target) && (!sync || syncFolder(QFile::decodeName(impl_->folder)));
    if (!ok)
        latestWriteErrno = errno != 0 ? errno : EIO;
    return ok;
}

} // namespace platform

