#include "tipfiles/tip_file_set.h"

#include "core/ini_access.h"
#include "core/windows_helpers.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/thread_pool.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace tipfiles {

namespace {

const QString kTipp = QStringLiteral(".TIPP");
const QString kIni = QStringLiteral(".INI");
const QString kGar = QStringLiteral(".GAR");

QByteArray local(const QString& path) { return QFile::encodeName(platform::resolvePath(path)); }

bool renameOver(const QString& from, const QString& to)
{
    // The target keeps the name the program gives it, the source is found as it is stored.
    const QByteArray target = QFile::encodeName(platform::resolvePath(to));
    const QByteArray source = local(from);
    struct stat st;
    if (::lstat(target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // A linked set file is written through to its target, as every other file is; the
        // pending file goes only after that, so an interruption repeats the copy.
        const platform::FileRead bytes = platform::readLocalFileAs(QFile::decodeName(source), platform::FileKind::Any);
        return bytes.ok() && platform::writeFileAtomically(QFile::decodeName(target), bytes.bytes, platform::Durability::Flushed)
            && ::unlink(source.constData()) == 0;
    }
    // A replaced file keeps its permissions.
    if (::lstat(target.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::chmod(source.constData(), st.st_mode & 07777) != 0)
        return false;
    return ::rename(source.constData(), target.constData()) == 0;
}

// False when an existing file of the set may not be replaced: no write permission (the mode
// bits count, also for the superuser), a link that leads nowhere, or no plain file.
bool replaceable(const QString& path)
{
    const QByteArray name = local(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 && ::access(name.constData(), W_OK) == 0;
}

bool exists(const QString& path) { return platform::fileExists(path); }

// True when the rows file holds exactly these bytes. Read piece by piece into one small buffer:
// a whole copy of a large tip costs more in fresh pages than the comparison itself, and the
// first difference ends the read.
bool holdsRows(const QString& rowsPath, const std::uint8_t* rows, std::size_t size)
{
    if (rowsPath.isEmpty())
        return false;
    const int fd = platform::openLocalFileAs(platform::resolvePath(rowsPath), platform::FileKind::Tip);
    if (fd < 0)
        return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && std::size_t(st.st_size) == size;
    std::vector<char> buffer(same ? std::min<std::size_t>(size, std::size_t(1) << 20) : 0);
    for (std::size_t at = 0; same && at < size;) {
        const ssize_t n = ::read(fd, buffer.data(), std::min(buffer.size(), size - at));
        if (n < 0 && errno == EINTR)
            continue;
        same = n > 0 && std::memcmp(buffer.data(), rows + at, std::size_t(n)) == 0;
        at += n > 0 ? std::size_t(n) : 0;
    }
    // Nothing may follow: the file grew while it was read.
    char more = 0;
    same = same && ::read(fd, &more, 1) == 0;
    ::close(fd);
    return same;
}

} // namespace

QString setFolder(const QString& sPfad)
{
    const QString path = platform::resolvePath(sPfad);
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString setStem(const QString& sPfad)
{
    return platform::withoutExtension(sPfad);
}

QString pendingPath(const QString& sPfad, const QString& sEndung)
{
    const platform::PathParts stem = platform::splitPath(setStem(sPfad));
    return stem.folder + u'.' + stem.name + QStringLiteral("~NEU") + sEndung;
}

bool writeFlushed(const QString& path, const char* data, std::size_t size)
{
    // The platform's writer: temporary file beside the target under the folder lock (which
    // nests in the lock the save holds), flushed, renamed, folder synced.
    return platform::writeFileAtomically(path, QByteArray::fromRawData(data, qsizetype(size)), platform::Durability::Flushed);
}

bool settlePendingSave(const QString& sPfad)
{
    platform::FolderLock lock(setFolder(sPfad));
    const QString rows = pendingPath(sPfad, kTipp);
    const QString ini = pendingPath(sPfad, kIni);
    const QString gar = pendingPath(sPfad, kGar);
    const QString stem = setStem(sPfad);
    for (const QString& p : {rows, ini, gar})
        platform::removeFile(p + QStringLiteral(".tmp")); // left by a save of an earlier version
    if (!exists(rows)) {
        // The new set was never complete: the old one stands.
        platform::removeFile(ini);
        platform::removeFile(gar);
        return true;
    }
    platform::profileClearCache();
    if (exists(ini) && !renameOver(ini, stem + kIni))
        return false;
    if (exists(gar)) {
        // An empty pending guarantee file stands for "the new set has none".
        const bool none = QFileInfo(platform::resolvePath(gar)).size() == 0;
        if (none ? !(platform::removeFile(stem + kGar) && platform::removeFile(gar)) : !renameOver(gar, stem + kGar))
            return false;
    }
    if (!renameOver(rows, stem + kTipp))
        return false;
    platform::profileClearCache();
    return platform::syncFolder(setFolder(sPfad));
}

bool saveFileSet(const QString& sPfad, const std::uint8_t* rows, std::size_t rowsSize, SettingsWriter writeSettings,
                 const QString& sQuelle, bool rowsOfSource, bool* resultsKept)
{
    // From the first look at the pending files to the last rename no other instance may
    // settle, write or read the set.
    platform::FolderLock lock(setFolder(sPfad));
    if (!settlePendingSave(sPfad))
        return false;
    const QString stem = setStem(sPfad);
    for (const QString& ext : {kTipp, kIni, kGar})
        if (!replaceable(stem + ext))
            return false;
    const QString pendingRows = pendingPath(sPfad, kTipp);
    const QString pendingIni = pendingPath(sPfad, kIni);
    const QString pendingGar = pendingPath(sPfad, kGar);
    platform::removeFile(pendingIni);
    platform::profileClearCache();
    // The rows go into their temporary file and to the disk on a worker while this thread
    // writes the settings (the settings file is the profile layer's, which only this thread
    // touches); the rows are named only after the settings, so that a pending rows file always
    // comes with its settings.
    platform::FlushedFileStage rowsStage(pendingRows);
    bool settingsWritten = false, settingsOk = false, rowsOk = false, withResults = false;
    std::atomic<bool> rowsTaken = false;
    const std::thread::id caller = std::this_thread::get_id();
    const auto settings = [&] {
        settingsWritten = true;
        // Results go with the new set only when they were computed for its rows; the source's
        // rows file is read here, under the lock and while the new rows go to the disk.
        withResults = rowsOfSource || holdsRows(sQuelle, rows, rowsSize);
        // The settings are written whole into the pending settings file.
        platform::ProfileWriteBatch batch;
        writeSettings(pendingRows, sQuelle, withResults);
        settingsOk = batch.commit();
    };
    platform::runParts(2, [&](int) {
        if (std::this_thread::get_id() == caller && !settingsWritten)
            settings();
        if (!rowsTaken.exchange(true))
            rowsOk = rowsStage.fill(reinterpret_cast<const char*>(rows), rowsSize);
    });
    if (!settingsWritten)
        settings();
    if (!settingsOk) {
        platform::removeFile(pendingIni);
        return false;
    }
    platform::profileClearCache();
    const bool sameSet =
        platform::normalizedPath(sQuelle).compare(platform::normalizedPath(sPfad), Qt::CaseInsensitive) == 0;
    const QString garSource = setStem(sQuelle) + kGar;
    const bool copyGuarantee = withResults && !sameSet && exists(garSource);
    const bool dropGuarantee = !withResults || (!sameSet && !copyGuarantee);
    if (resultsKept)
        *resultsKept = withResults;
    // The batch wrote the file flushed and its name synced: no second sync is needed.
    bool ok = exists(pendingIni);
    if (ok && copyGuarantee) {
        const platform::FileRead bytes = platform::readFileAs(garSource, platform::FileKind::Any);
        ok = bytes.ok() && writeFlushed(pendingGar, bytes.bytes.constData(), std::size_t(bytes.bytes.size()));
    }
    if (ok && dropGuarantee && exists(stem + kGar))
        ok = writeFlushed(pendingGar, "", 0);
    // The rows file last: from here on the new set is complete.
    ok = ok && rowsOk && rowsStage.commit();
    if (!ok) {
        platform::removeFile(pendingIni);
        platform::removeFile(pendingGar);
        platform::removeFile(pendingRows);
        return false;
    }
    return settlePendingSave(sPfad);
}

} // namespace tipfiles

void TIPPDATEI_Tippdateien_Löschen(const QString& sPfad)
{
    // Exactly the files of the set: NAME is cut at a "." of the file name only, never at
    // one of a folder, so no other tip's files can be hit.
    platform::FolderLock lock(tipfiles::setFolder(sPfad));
    tipfiles::settlePendingSave(sPfad);
    const QString stem = tipfiles::setStem(sPfad);
    // A file that stays (no trash) keeps the rest of the set with it, so that the tip still opens.
    for (const QString& ext : {QStringLiteral(".TIPP"), QStringLiteral(".INI"), QStringLiteral(".GAR")})
        if (platform::fileExists(stem + ext) && !API_FUNC_logDateien_Loeschen(stem + ext, true, false, false))
            break;
    platform::profileClearCache();
}

void TIPPDATEI_Textdatei_Löschen(const QString& sPfad)
{
    if (sPfad.indexOf(u'.', 1) < 1)
        return;
    const QString txt = tipfiles::setStem(sPfad) + QStringLiteral(".TXT");
    if (platform::fileExists(txt))
        API_FUNC_logDateien_Loeschen(txt, true, false, false);
}
