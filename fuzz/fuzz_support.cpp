/*
 * Gives the harnesses their common ground: a registry, a folder per process, global settings and a
 * check that aborts. In the normal build harnesses enter the registry during static
 * initialisation; in both builds prepare() has to run before a harness body. A harness then
 * typically sets the bet type, puts its input into files, calls the code under test and checks the
 * result. Globals and files outlive a single input, so each harness resets what it depends on.
 */
#include "fuzz_target.h"

#include "core/bettype_values.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "platform/number_symbols.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace kvfuzz {

// A local static is built on first use, so registrations in other source files may run before this
// file's own statics exist. A name registered twice keeps the later harness.
std::map<std::string, Harness>& harnesses()
{
    static std::map<std::string, Harness> all;
    return all;
}

namespace {

// libFuzzer ends the process without running destructors: folders of harness processes
// that are gone are removed by the next one.
void removeFoldersOfEndedRuns(const QString& base)
{
    const QStringList names = QDir(base).entryList({QStringLiteral("kvfuzz-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool ok = false;
        // The process id is the second part of the name: "kvfuzz-4711-83" gives 4711.
        const int pid = name.section(QLatin1Char('-'), 1, 1).toInt(&ok);
        // Signal 0 only asks whether the process exists. ESRCH alone means it is gone; EPERM means
        // it runs under another user, and its folder stays. Ids of 0 or below would address
        // process groups.
        if (ok && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            QDir(base + QLatin1Char('/') + name).removeRecursively();
    }
}

} // namespace

QString folder()
{
    // In memory where the system offers it: the writes of the user's work are flushed,
    // which on a disk would slow every run down to a few per second.
    static const QString path = [] {
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                 : QDir::tempPath();
        removeFoldersOfEndedRuns(base);
        const QString mine = base + QStringLiteral("/kvfuzz-%1-%2").arg(::getpid()).arg(std::rand() % 100000);
        // rand() is not seeded here and can repeat its number, so a folder left under the same
        // name is emptied before use.
        QDir(mine).removeRecursively();
        QDir().mkpath(mine);
        return mine;
    }();
    return path;
}

void prepare()
{
    platform::setProgramFolder(folder());
    platform::setProcessNumberSymbols(QStringLiteral(","), QStringLiteral("."));
    // A default answer comes back at once; a real message box would halt the run.
    core::setPresenter([](const widgets::MessageRequest&) { return widgets::MessageAnswer{}; });
}

QString putFile(const QString& relative, const QByteArray& bytes)
{
    const QString path = folder() + QLatin1Char('/') + relative;
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    f.close();
    // The same path is rewritten for each input, so cached INI contents would show the previous
    // one. Clearing comes after close(), when the new bytes are in the file.
    platform::profileClearCache();
    return path;
}

// Only the number of games varies; code and folders stay those of DE13 even for 15 games. The
// folder paths end in a slash because callers append file names directly. Existing files are not
// removed.
void useBetType(int games)
{
    const QString base = folder();
    g_WETTART_iAnzSpiele = games;
    g_WETTART_sWettartKZ = QStringLiteral("DE13");
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_logDeutsch = true;
    g_WETTART_sSpielplanOrdner = base + QStringLiteral("/SPIELPLAN/DE13/");
    g_WETTART_sLigenOrdner = base + QStringLiteral("/SPIELPLAN/LIGEN/");
    g_WETTART_sTippOrdner = base + QStringLiteral("/TIPPS/DE13/");
    g_WETTART_sUserIni = base + QStringLiteral("/INI/USER-DE13.INI");
    g_WETTART_sWettartIni = base + QStringLiteral("/INI/WETTART-DE13.INI");
    g_MAIN_sProgrammIni = base + QStringLiteral("/INI/KelvoraIII.INI");
    QDir().mkpath(base + QStringLiteral("/SPIELPLAN/DE13"));
    QDir().mkpath(base + QStringLiteral("/SPIELPLAN/LIGEN"));
    QDir().mkpath(base + QStringLiteral("/INI"));
    QDir().mkpath(base + QStringLiteral("/TIPPS/DE13"));
}

std::map<QString, QByteArray> filesBelow(const QString& below)
{
    std::map<QString, QByteArray> out;
    QDirIterator it(below, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // An unreadable file stays listed with "?" as its content, so its appearing or vanishing
        // still shows in a comparison.
        out[QDir(below).relativeFilePath(path)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return out;
}

void check(bool ok, const char* what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    // Unlike assert, this also stops builds with NDEBUG.
    std::abort();
}

} // namespace kvfuzz
