#include "platform/file_io.h"

#include "platform/codec.h"
#include "platform/path_resolver.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QHash>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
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

// Temporary files are named ".<target>.~kv" plus six letters or digits, hidden beside
// their target.
const char kTempMark[] = ".~kv";
constexpr int kTempRandom = 6;

bool isTemporaryName(const char* name)
{
    const size_t n = std::strlen(name);
    const size_t mark = sizeof kTempMark - 1;
    if (name[0] != '.' || n < 2 + mark + kTempRandom)
        return false;
    if (std::memcmp(name + n - kTempRandom - mark, kTempMark, mark) != 0)
        return false;
    for (size_t i = n - kTempRandom; i < n; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// Every writer holds the folder's lock from creating its temporary file to the rename,
// so under the lock a temporary file of ours belongs to a writer that was killed.
void removeStaleTemporaries(const QByteArray& folder)
{
    DIR* d = ::opendir(folder.constData());
    if (!d)
        return;
    while (const dirent* e = ::readdir(d)) {
        if (!isTemporaryName(e->d_name))
            continue;
        const QByteArray path = folder + '/' + e->d_name;
        struct stat st;
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.constData());
    }
    ::closedir(d);
}

QByteArray temporaryName(const QByteArray& folder, const QByteArray& fileName)
{
    std::mt19937& random = fileAccess().random;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = folder + "/." + fileName + kTempMark;
    for (int i = 0; i < kTempRandom; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name;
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
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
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

std::optional<QByteArray> readLocalFile(const QString& localPath)
{
    if (!stepAllowed(FileStep::Read, localPath))
        return std::nullopt;
    const int fd = ::open(native(localPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Read at the size the file has now, straight into the result; a file that grows
    // meanwhile is read on to its end.
    struct stat st;
    const qsizetype expected = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? qsizetype(st.st_size) : 0;
    QByteArray bytes(expected + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(size + std::max<qsizetype>(size, 16384));
        const ssize_t n = ::read(fd, bytes.data() + size, std::size_t(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        size += n;
    }
    ::close(fd);
    bytes.truncate(size);
    return bytes;
}

std::optional<QByteArray> readWholeFile(const QString& path)
{
    return readLocalFile(resolvePath(path));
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

bool writeFileAtomicallyImpl(const QString& path, const QByteArray& bytes, Durability durability)
{
    // The new content goes into a temporary file beside the target, which then replaces
    // the target by a rename: readers see the old or the new file, never a part.
    struct stat st;
    bool exists = false;
    const std::optional<QByteArray> target = writeTarget(resolvePath(path), st, exists);
    if (!target || target->endsWith('/'))
        return false;
    const qsizetype slash = target->lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray("/") : target->left(slash);
    const QString localFolder = QFile::decodeName(folder);
    FolderLock lock(localFolder);
    removeStaleTemporaries(folder);

    // Created with the permissions the user's umask gives a new file.
    QByteArray temp;
    QString tempPath;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = temporaryName(folder, target->mid(slash + 1));
        tempPath = QFile::decodeName(temp);
        if (!stepAllowed(FileStep::Open, tempPath))
            return false;
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    const bool written = stepAllowed(FileStep::Write, tempPath) && writeAll(fd, bytes)
        && (!exists || (stepAllowed(FileStep::Chmod, tempPath) && ::fchmod(fd, st.st_mode & 07777) == 0))
        && (durability == Durability::Plain || (stepAllowed(FileStep::Sync, tempPath) && ::fsync(fd) == 0));
    // Some file systems report a failed write only when the file closes.
    const bool closed = stepAllowed(FileStep::Close, tempPath) ? ::close(fd) == 0 : (::close(fd), false);
    if (!written || !closed || !stepAllowed(FileStep::Rename, tempPath)
        || ::rename(temp.constData(), target->constData()) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        errno = error;
        return false;
    }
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

std::optional<QString> readCp1252File(const QString& path)
{
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return normalizedToCrLf(fromCp1252(*bytes));
}

bool writeCp1252File(const QString& path, const QString& text, Durability durability)
{
    return writeFileAtomically(path, toCp1252(text), durability);
}

bool writeFilesTogether(const std::vector<std::pair<QString, QByteArray>>& files, Durability durability)
{
    std::vector<StreamedContent> streamed;
    streamed.reserve(files.size());
    for (const auto& [path, bytes] : files)
        streamed.push_back({path, [&bytes = bytes](const PieceSink& put) { return put(bytes.constData(), bytes.size()); }});
    return writeFilesTogether(streamed, durability);
}

bool writeFilesTogether(const std::vector<StreamedContent>& files, Durability durability)
{
    // Every content goes into a temporary file beside its target first; the renames follow
    // only when all of them are written. An existing target keeps a second name (a hard link)
    // until every rename is done, so that a failing rename can put the earlier ones back.
    struct Staged {
        QByteArray temp;
        QByteArray target;
        QByteArray backup; // empty when the target did not exist or cannot have a second name
        bool existed = false;
    };
    std::vector<Staged> staged;
    // Each folder stays locked until the set is in place, as a single write holds its lock.
    std::vector<std::unique_ptr<FolderLock>> locks;
    std::set<QByteArray> lockedFolders;
    const auto discard = [&staged] {
        for (const Staged& s : staged) {
            ::unlink(s.temp.constData());
            if (!s.backup.isEmpty())
                ::unlink(s.backup.constData());
        }
        return false;
    };
    std::vector<QString> paths;
    paths.reserve(files.size());
    for (const StreamedContent& file : files)
        paths.push_back(file.path);
    const std::vector<QString> local = resolvePaths(paths);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const StreamedContent& file = files[i];
        struct stat st;
        bool exists = false;
        const std::optional<QByteArray> target = writeTarget(local[i], st, exists);
        if (!target || target->endsWith('/'))
            return discard();
        const qsizetype slash = target->lastIndexOf('/');
        const QByteArray folder = slash <= 0 ? QByteArray("/") : target->left(slash);
        const QByteArray name = target->mid(slash + 1);
        if (lockedFolders.insert(folder).second) {
            locks.push_back(std::make_unique<FolderLock>(QFile::decodeName(folder)));
            removeStaleTemporaries(folder);
        }
        Staged entry{temporaryName(folder, name), *target, QByteArray(), exists};
        const QString tempPath = QFile::decodeName(entry.temp);
        if (!stepAllowed(FileStep::Open, tempPath))
            return discard();
        const int fd = ::open(entry.temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return discard();
        if (exists) {
            entry.backup = temporaryName(folder, name);
            if (::link(target->constData(), entry.backup.constData()) != 0)
                entry.backup.clear();
        }
        staged.push_back(entry);
        const PieceSink put = [fd](const char* data, qsizetype size) {
            return writeAll(fd, QByteArray::fromRawData(data, size));
        };
        const bool written = stepAllowed(FileStep::Write, tempPath) && file.produce(put)
            && (!exists || (stepAllowed(FileStep::Chmod, tempPath) && ::fchmod(fd, st.st_mode & 07777) == 0))
            && (durability == Durability::Plain || (stepAllowed(FileStep::Sync, tempPath) && ::fsync(fd) == 0));
        const bool closed = stepAllowed(FileStep::Close, tempPath) ? ::close(fd) == 0 : (::close(fd), false);
        if (!written || !closed)
            return discard();
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (stepAllowed(FileStep::Rename, QFile::decodeName(staged[i].temp))
            && ::rename(staged[i].temp.constData(), staged[i].target.constData()) == 0)
            continue;
        // Back to the old set: earlier targets get their old content again or go.
        for (std::size_t k = 0; k < i; ++k) {
            if (!staged[k].existed)
                ::unlink(staged[k].target.constData());
            else if (!staged[k].backup.isEmpty())
                ::rename(staged[k].backup.constData(), staged[k].target.constData());
            staged[k].backup.clear();
        }
        return discard();
    }
    bool synced = true;
    for (const Staged& s : staged)
        if (!s.backup.isEmpty())
            ::unlink(s.backup.constData());
    if (durability == Durability::Flushed)
        for (const QByteArray& folder : lockedFolders)
            synced = syncFolder(QFile::decodeName(folder)) && synced;
    return synced;
}

void setFileFaultForTest(std::function<int(FileStep, const QString&)> hook)
{
    faultHook() = std::move(hook);
}

// A streamed file goes into a temporary file beside the target, which then replaces the
// target by a rename: readers see the old or the new file, never a part.
struct StreamedFileWriter::Impl {
    QFileInfo target;
    QTemporaryFile temp;
    explicit Impl(const QFileInfo& t)
        : target(t), temp(t.absolutePath() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".XXXXXX")) {}
};

StreamedFileWriter::StreamedFileWriter(const QString& path)
{
    QFileInfo target(resolvePath(path));
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget());
    if (target.isDir())
        return;
    impl_ = new Impl(target);
    ok_ = impl_->temp.open();
}

StreamedFileWriter::~StreamedFileWriter() { delete impl_; }

void StreamedFileWriter::write(const char* data, qsizetype size)
{
    if (ok_ && impl_->temp.write(data, size) != size)
        ok_ = false;
}

bool StreamedFileWriter::commit(bool sync)
{
    if (!ok_ || !impl_->temp.flush())
        return ok_ = false;
    if (sync && ::fsync(impl_->temp.handle()) != 0)
        return ok_ = false;
    const QFileInfo& target = impl_->target;
    const QFileDevice::Permissions keep = target.exists()
        ? QFile::permissions(target.absoluteFilePath())
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    impl_->temp.setPermissions(keep);
    impl_->temp.unsetError();
    impl_->temp.close();
    if (impl_->temp.error() != QFileDevice::NoError)
        return ok_ = false;
    if (::rename(QFile::encodeName(impl_->temp.fileName()).constData(),
                 QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return ok_ = false;
    impl_->temp.setAutoRemove(false);
    ok_ = false; // committed once
    return !sync || syncFolder(target.absolutePath());
}

} // namespace platform

