// The first start on a fresh program folder (a copy of the shipped data) up to the shown and
// activated main window, against starting the program on a folder that has been started
// before, alternately in the same run; the aim is the yardstick plus one second, written as
// a ratio: aim = (yardstick + 1 s) / yardstick. And the first switch to a bet type (DE15)
// against switching to it again once it is known, within three times that. Both without the
// one-time build of the full-system base files (they stand in every fresh folder as links),
// which has a line of its own: the files of 15 and 14 games that the first switch to DE15
// writes after a start in DE13, against writing as many bytes in one plain loop.
#include "app/startup.h"
#include "bettypes/base_files.h"
#include "app/wiring.h"
#include "core/message_box.h"
#include "core/program_exit.h"
#include "platform/memory_block.h"
#include "platform/program_folder.h"
#include "shell/bettype_menu.h"
#include "shell/frm3main.h"
#include "widgets/window_opener.h"
#include "sequential_pass.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

void noExit() {}

// The full-system base files of DE13 and DE15, written once per run.
const QString& builtBaseFiles()
{
    static QTemporaryDir dir;
    static const bool built = [] {
        for (int n = 1; n <= 15; ++n)
            bettypes::writeFullSystemFile(dir.path() + QLatin1Char('/') + bettypes::fileName(n, u'1', u'0', u'2'), n, '1', '0', '2');
        return true;
    }();
    (void)built;
    static const QString path = dir.path();
    return path;
}

// The shipped data/ folder and the user's initials, so that the start opens no window of its
// own; the base files as links to the ones built once.
void freshFolder(const QString& to)
{
    QDir().mkpath(to + QStringLiteral("/BASEN"));
    for (int n = 1; n <= 15; ++n) {
        const QString name = bettypes::fileName(n, u'1', u'0', u'2');
        QFile::link(builtBaseFiles() + QLatin1Char('/') + name, to + QStringLiteral("/BASEN/") + name);
    }

    const QString from = QStringLiteral(KV_DATA_DIR);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
    QFile ini(to + QStringLiteral("/INI/KelvoraIII.INI"));
    if (ini.open(QIODevice::Append))
        ini.write("\r\n[ALLGEMEIN]\r\nNamensvorschlag Initialen-Text=KV\r\n");
}

// Start-up, the main window shown and activated, and everything it queued handled; the
// window is kept in `keep` when given.
double start(const QString& folder, std::unique_ptr<frm3Main>* keep = nullptr)
{
    app::resetProgramState();
    platform::setProgramFolder(folder);
    const auto t0 = std::chrono::steady_clock::now();
    if (!runStartup())
        std::fprintf(stderr, "start-up refused in %s\n", qPrintable(folder));
    auto frm = std::make_unique<frm3Main>();
    frm->show();
    frm->Form_Activate();
    QApplication::processEvents();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (keep) {
        *keep = std::move(frm);
    } else {
        frm.reset();
        releaseInstanceLock();
    }
    return seconds;
}

void printRatios()
{
    QTemporaryDir known;
    freshFolder(known.path());
    start(known.path());
    std::vector<double> fresh, again;
    for (int r = 0; r < 5; ++r) {
        again.push_back(start(known.path()));
        QTemporaryDir dir;
        freshFolder(dir.path());
        fresh.push_back(start(dir.path()));
    }
    std::sort(fresh.begin(), fresh.end());
    std::sort(again.begin(), again.end());
    const double k = fresh.front(), p = again.front();
    std::printf("first start on a fresh folder %.2f ms (median %.2f ms) pass %.2f ms (median %.2f ms) ratio %.1fx aim %.1fx\n",
                k * 1e3, fresh[fresh.size() / 2] * 1e3, p * 1e3, again[again.size() / 2] * 1e3, k / p, (p + 1.0) / p);
    std::fflush(stdout);
}

// The menu's entry of a bet type.
QString betTypePath(const QString& code)
{
    for (const shell::BetTypeEntry& e : shell::betTypeMenuEntries())
        if (e.caption.startsWith(code))
            return e.sPfad;
    std::fprintf(stderr, "no bet type %s in the menu\n", qPrintable(code));
    return QString();
}

double switchTo(frm3Main& frm, const QString& code)
{
    const QString path = betTypePath(code);
    const auto t0 = std::chrono::steady_clock::now();
    frm.MAIN_Wettart_Wechseln(path);
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void closeOtherWindows(frm3Main& frm)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &frm && w->isVisible())
            w->close();
    QApplication::processEvents();
}

void printSwitchRatios()
{
    std::vector<double> first, known;
    for (int r = 0; r < 3; ++r) {
        QTemporaryDir dir;
        freshFolder(dir.path());
        std::unique_ptr<frm3Main> frm;
        start(dir.path(), &frm);
        platform::freeSpareBlocks(); // the matrix of 15 games of the round before
        first.push_back(switchTo(*frm, QStringLiteral("DE15")));
        closeOtherWindows(*frm);
        switchTo(*frm, QStringLiteral("DE13"));
        closeOtherWindows(*frm);
        known.push_back(switchTo(*frm, QStringLiteral("DE15")));
        closeOtherWindows(*frm);
        frm.reset();
        releaseInstanceLock();
    }
    std::sort(first.begin(), first.end());
    std::sort(known.begin(), known.end());
    const double k = first.front(), p = known.front();
    std::printf("first switch to DE15 %.2f ms (median %.2f ms) pass %.2f ms (median %.2f ms) ratio %.1fx aim %.1fx\n",
                k * 1e3, first[first.size() / 2] * 1e3, p * 1e3, known[known.size() / 2] * 1e3, k / p, 3.0);
    std::fflush(stdout);
}

// The window's turns during the build, as the main window gives them.
struct WindowTurns : core::Progress {
    void processEvents() override { QApplication::processEvents(); }
};

// The build the first switch to DE15 runs after a start in DE13: the files of 15 and 14 games.
void printBuildRatio()
{
    QTemporaryDir dir;
    freshFolder(dir.path());
    std::unique_ptr<frm3Main> frm;
    start(dir.path(), &frm);
    switchTo(*frm, QStringLiteral("DE15"));
    closeOtherWindows(*frm);
    const QString bases = dir.path() + QStringLiteral("/BASEN/");
    const long long bytes = (14348907LL + 4782969LL) * bettypes::kSatzLaenge;
    const QByteArray plain = (dir.path() + QStringLiteral("/plain.bin")).toLocal8Bit();
    WindowTurns turns;
    bench::compareWithPass(
        "full-system files of the first switch to DE15", 3.0, [&] { MAIN_Vollbasisdateien_Aufbauen(turns); },
        [&] { bench::writePlain(plain, bytes); }, 3,
        [&] {
            QFile::remove(bases + bettypes::fileName(15, u'1', u'0', u'2'));
            QFile::remove(bases + bettypes::fileName(14, u'1', u'0', u'2'));
        });
    frm.reset();
    releaseInstanceLock();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::wireProgram();
    // Every box takes its default answer; neither start nor switch should show one.
    core::setPresenter([](const widgets::MessageRequest&) { return widgets::MessageAnswer{}; });
    setProgramExitFunction(&noExit);
    widgets::setOpenMode(widgets::OpenMode::NonBlocking);
    printRatios();
    printSwitchRatios();
    printBuildRatio();
    return 0;
}
