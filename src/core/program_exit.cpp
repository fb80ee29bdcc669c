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
#include <QLockFile>
#include <QSysInfo>
#include <QWidget>

#include <cerrno>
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
    bool besideAnother = false;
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

// True when the lock names a process of this machine that no longer runs.
bool heldByAGoneProcess(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host, app;
    return lock.getLockInfo(&pid, &host, &app) && pid > 0 && host == QSysInfo::machineHostName() && ::kill(pid_t(pid), 0) != 0 &&
           errno == ESRCH;
}

} // namespace

bool takeInstanceLock()
{
    auto& lock = instanceLock();
    if (lock && lock->isLocked())
        return true;
    const QString path =
        platform::resolvePath(platform::programFolder() + QLatin1Char('/') + core::kProgramName + QStringLiteral(".lock"));
    // Through the read door first: QLockFile would wait on a pipe there and read a device without
    // end. An entry that is no lock says nothing about other instances; the door tells the start.
    if (platform::readLocalFileAs(path, platform::FileKind::Lock).refused()) {
        lock.reset();
        return true;
    }
    lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (lock->tryLock(0))
        return true;
    // Qt clears the lock of a process that is gone only where it can write a lock for the
    // clearing: on a full disk a killed run's lock would pass for a running instance.
    if (lock->error() == QLockFile::LockFailedError && heldByAGoneProcess(*lock) && lock->removeStaleLockFile() && lock->tryLock(0))
        return true;
    // Only a lock held by a running instance counts; a lock that cannot be written at all
    // says nothing about other instances.
    const bool logAndereInstanz = lock->error() == QLockFile::LockFailedError;
    lock.reset();
    return !logAndereInstanz;
}

bool checkSingleInstance()
{
    // Asked once per run: the start asks before it changes the folder, the start-up again.
    if (programEnd().besideAnother || takeInstanceLock())
        return true;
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
