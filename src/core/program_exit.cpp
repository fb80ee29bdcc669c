#include "core/program_exit.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/windows_helpers.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"

#include <QApplication>
#include <QFile>
#include <QLockFile>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/sysmacros.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <utility>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// How this process ends: the lock that keeps a second instance out, whether the player let this
// instance run beside another one, the way out a test installs instead of ending the process,
// and whether the ending is under way.
struct ProgramEnd {
    std::unique_ptr<QLockFile> instanceLock;
    int heldLockFile = -1; // the lock file held by flock alone, where Qt could not write its own
    QString heldLockPath;
    bool besideAnother = false;
    QString unreadableLock; // a lock file that could not be read and that no running program holds
    int unreadableLockError = 0;
    ProgramExitFunction processEnd = nullptr;
    bool exitRunning = false;
};

ProgramEnd& programEnd()
{
    static ProgramEnd e;
    return e;
}

std::unique_ptr<QLockFile>& instanceLock() { return programEnd().instanceLock; }
ProgramExitFunction& processEnd() { return programEnd().processEnd; }
bool& exitRunning() { return programEnd().exitRunning; }

// Holds the lock file with flock, which needs no free space: a running instance always holds it
// (Qt's lock does too), a gone one never. 1: held now; 0: held by a running instance; -1: the
// place holds no file that can be locked.
int holdLockFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return errno == EWOULDBLOCK ? 0 : -1;
    }
    programEnd().heldLockFile = fd;
    programEnd().heldLockPath = path;
    return 1;
}

// True when some process holds a lock on the file (`st` of it), as the kernel lists them: a lock
// file that cannot be opened cannot be tried with flock.
bool lockedByAnyProcess(const struct stat& st)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return true; // not known: as before, the lock counts as held
    // "1: FLOCK  ADVISORY  WRITE 4711 fe:00:5318909 0 EOF"; a waiting request has "->" in it.
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 6 || f.at(1) == "->")
            continue;
        const QList<QByteArray> id = f.at(5).split(':');
        bool okMajor = false, okMinor = false, okInode = false;
        if (id.size() == 3 && id.at(0).toUInt(&okMajor, 16) == major(st.st_dev) && id.at(1).toUInt(&okMinor, 16) == minor(st.st_dev)
            && id.at(2).toULongLong(&okInode) == qulonglong(st.st_ino) && okMajor && okMinor && okInode)
            return true;
    }
    return false;
}

QString readCauseOf(int error, const struct stat* st)
{
    if (error == EACCES || error == EPERM) {
        QString owner;
        if (st && st->st_uid != ::geteuid()) {
            const struct passwd* pw = ::getpwuid(st->st_uid);
            owner = pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(st->st_uid);
        }
        return owner.isEmpty() ? QStringLiteral("Sie haben keine Leserechte für diese Datei.")
                               : QStringLiteral("Sie haben keine Leserechte für diese Datei; sie gehört ") + owner + QStringLiteral(", nicht Ihnen.");
    }
    return QStringLiteral("Das System meldet: ") + QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
}

} // namespace

bool tellUnreadableInstanceLock()
{
    const QString path = std::exchange(programEnd().unreadableLock, QString());
    if (path.isEmpty())
        return false;
    struct stat st;
    const bool known = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    const bool ours = known && st.st_uid == ::geteuid();
    const QString shown = platform::displayPath(path);
    yvMsgBoxText(QStringLiteral("KelvoraIII kann seine Sperrdatei im Ordner für Ihre Dateien nicht lesen:\r\n") + shown +
                     QStringLiteral("\r\n") + readCauseOf(programEnd().unreadableLockError, known ? &st : nullptr) +
                     QStringLiteral("\r\n\r\nKein laufendes Programm hält diese Datei: KelvoraIII läuft nicht. Sie bleibt etwa nach\r\n"
                                    "einem Start mit sudo zurück. Solange sie dort liegt, kann KelvoraIII nicht starten.\r\n\r\n"
                                    "Löschen Sie die Datei und starten Sie KelvoraIII dann neu, zum Beispiel mit:\r\n    ") +
                     (ours ? QStringLiteral("rm -f \"") : QStringLiteral("sudo rm \"")) + shown + QLatin1Char('"'),
                 vbOKOnly + vbCritical, QStringLiteral("Sperrdatei nicht lesbar"));
    return true;
}

bool takeInstanceLock()
{
    auto& lock = instanceLock();
    if (lock && lock->isLocked())
        return true;
    if (programEnd().heldLockFile >= 0)
        return true;
    const QString path =
        platform::resolvePath(platform::programFolder() + QLatin1Char('/') + core::kProgramName + QStringLiteral(".lock"));
    programEnd().unreadableLock.clear();
    // Through the read door first: QLockFile would wait on a pipe there and read a device without
    // end. An entry that is no lock says nothing about other instances; the door tells the start.
    const platform::FileRead read = platform::readLocalFileAs(path, platform::FileKind::Lock);
    if (read.refused()) {
        lock.reset();
        return true;
    }
    // A lock file that cannot be read (root's after a start with sudo) cannot be taken either; it
    // means a running instance only when a process holds it.
    if (struct stat st; read.failure == platform::ReadFailure::Unreadable && ::stat(QFile::encodeName(path).constData(), &st) == 0) {
        lock.reset();
        if (!lockedByAnyProcess(st)) {
            programEnd().unreadableLock = path;
            programEnd().unreadableLockError = read.error;
        }
        return false;
    }
    lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (lock->tryLock(0))
        return true;
    // Qt neither writes its lock nor clears a gone process's one on a full disk: the flock on the
    // lock file tells a running instance from a gone one without a byte written.
    const bool logAndereInstanz = lock->error() == QLockFile::LockFailedError;
    lock.reset();
    const int held = holdLockFile(path);
    // A place that holds no lockable file says nothing about other instances.
    return held < 0 ? !logAndereInstanz : held == 1;
}

bool checkSingleInstance()
{
    // Asked once per run: the start asks before it changes the folder, the start-up again.
    if (programEnd().besideAnother || takeInstanceLock())
        return true;
    if (tellUnreadableInstanceLock())
        return false;
    if (INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), QStringLiteral("Mehrere Instanzen zulassen"), false,
                               g_MAIN_sProgrammIni)) {
        programEnd().besideAnother = yvMsgBox(QStringLiteral("KV-MSG: INSTANZ HINWEIS"), vbYesNo) != vbNo;
        return programEnd().besideAnother;
    }
    yvMsgBox(QStringLiteral("KV-MSG: START VERBIETEN"), vbFehlerHinweis);
    return false;
}

void releaseInstanceLock()
{
    instanceLock().reset();
    // As Qt's lock does: the file goes with the instance.
    if (int& fd = programEnd().heldLockFile; fd >= 0) {
        ::unlink(QFile::encodeName(programEnd().heldLockPath).constData());
        ::close(std::exchange(fd, -1));
    }
    programEnd().besideAnother = false;
}

void cleanUpOnExit()
{
    // 1. The user's number symbols back.
    if (!g_YV_sDezimalzeichenBenutzer.isEmpty())
        API_FUNC_logTrennzeichen_Setzen(g_YV_sDezimalzeichenBenutzer, g_YV_sTausenderzeichenBenutzer, false);

    // 2. Temporary list files: only in the tips folder of a loaded bet type. Without one the
    // pattern would name the current folder, whatever that is.
    if (!g_WETTART_sTippOrdner.isEmpty() && !g_WETTART_sWettartKZ.isEmpty())
        API_FUNC_logDateien_Loeschen(g_WETTART_sTippOrdner + QStringLiteral("*.TRF"));
}

void API_Programm_Beenden()
{
    // Closing the windows below runs the main window's close event, which calls this again.
    if (exitRunning())
        return;
    exitRunning() = true;

    cleanUpOnExit();
    releaseInstanceLock();

    // 3. Unload every window.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->close();
    }

    // 4. End the process at once.
    if (ProgramExitFunction f = processEnd()) {
        f();
        exitRunning() = false;
        return;
    }
    std::fflush(nullptr);
    ::_exit(0);
}

void setProgramExitFunction(ProgramExitFunction pfEnde)
{
    processEnd() = pfEnde;
}
