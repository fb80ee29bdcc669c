// Every file the start reads in the player's folder, in a fresh and in a settled folder: with a
// link to a pipe, a link to a device, a sparse file of 3 GB or a folder at its place, the start
// returns (a start that waits on the pipe is freed and fails), says which file it could not read,
// and takes no more bytes from it than the limit of its kind.
#include "app/startup.h"
#include "bettypes/packages.h"
#include "core/program_exit.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "reductions/rank_base_files.h"
#include "systems/guarantee_list.h"
#include "tipfiles/tip_import.h"
#include "tipplan/system_file.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void noExitOfStartReads() {}

struct DoorEntry {
    QString local;
    platform::FileKind kind;
    platform::ReadFailure failure;
    qint64 taken;
};

// Every read through the door while it lives (reads come from pool threads too).
class DoorLog {
public:
    DoorLog()
    {
        platform::setReadRecorderForTest([this](const platform::FileRead& read, qint64 taken) {
            const std::lock_guard lock(mutex_);
            entries_.push_back({read.localPath, read.kind, read.failure, taken});
        });
    }
    ~DoorLog() { platform::setReadRecorderForTest({}); }
    std::vector<DoorEntry> entries() const
    {
        const std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<DoorEntry> entries_;
};

// A start that still runs after `patience` waits on the pipe (nothing else can hold it): the pipe
// is opened for writing, which frees the waiting open, and the start counts as stalled.
class PipeWatchdog {
public:
    PipeWatchdog(const QString& pipe, std::chrono::seconds patience) : pipe_(QFile::encodeName(pipe))
    {
        thread_ = std::thread([this, patience] {
            std::unique_lock lock(mutex_);
            if (cv_.wait_for(lock, patience, [this] { return done_; }))
                return;
            while (!done_) {
                const int fd = ::open(pipe_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    stalled_ = true;
                    ::close(fd);
                }
                cv_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; });
            }
        });
    }
    ~PipeWatchdog() { stop(); }
    // True when the start had to be freed.
    bool stop()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return stalled_;
    }

private:
    QByteArray pipe_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::atomic<bool> stalled_ = false;
    std::thread thread_;
};

enum class StartFolderState { Fresh, Settled };

// Every entry below the folder (relative path -> bytes), read past the door; the instance lock,
// which every start takes and leaves, is no file of the player's.
std::map<QString, QByteArray> startEntriesBelow(const QString& root)
{
    std::map<QString, QByteArray> files = kvtest::entriesBelow(root);
    files.erase(QStringLiteral("KelvoraIII.lock"));
    return files;
}
enum class PlacedEntry { LinkToPipe, LinkToDevice, SparseFile, Folder, Unreadable };

const char* placedEntryName(PlacedEntry e)
{
    switch (e) {
    case PlacedEntry::LinkToPipe:
        return "a link to a pipe";
    case PlacedEntry::LinkToDevice:
        return "a link to /dev/zero";
    case PlacedEntry::SparseFile:
        return "a sparse file of 3 GB";
    case PlacedEntry::Folder:
        return "a folder";
    case PlacedEntry::Unreadable:
        return "a file it may not read";
    }
    return "";
}

class StartReadsTest : public ::testing::TestWithParam<std::tuple<StartFolderState, PlacedEntry>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(build.isValid() && outside.isValid());
        QDir().mkpath(exeFolder());
        QFile exe(exeFolder() + QStringLiteral("/KelvoraIII"));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.write("\x7f" "ELF");
        exe.close();
        ASSERT_TRUE(kvtest::copyFolder(QStringLiteral(KV_DATA_DIR), shipped()));
        pipe = outside.filePath(QStringLiteral("pipe"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    }
    void TearDown() override
    {
        platform::setReadRecorderForTest({});
        platform::setFileFaultForTest({});
    }

    QString exeFolder() const { return build.path() + QStringLiteral("/KelvoraIII"); }
    QString shipped() const { return exeFolder() + QStringLiteral("/Auslieferung"); }

    // The whole start before the main window, as `make run` does it; then the run ends.
    bool startWhole()
    {
        platform::profileClearCache();
        setProgramExitFunction(&noExitOfStartReads);
        const bool ok = startProgram(shipped(), exeFolder());
        releaseInstanceLock();
        setProgramExitFunction(nullptr);
        return ok;
    }

    // The files of the player's folder (relative) that a start of it reads through the door.
    QStringList filesReadByAStart()
    {
        DoorLog log;
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        EXPECT_TRUE(startWhole());
        std::set<QString> files;
        const QString root = platform::programFolder() + QLatin1Char('/');
        for (const DoorEntry& e : log.entries())
            if (e.local.startsWith(root))
                files.insert(e.local.mid(root.size()));
        return QStringList(files.begin(), files.end());
    }

    QTemporaryDir build, outside;
    kvtest::TempProgramFolder players{false};
    QString pipe;
};

TEST_P(StartReadsTest, EveryFileTheStartReadsIsReadThroughTheDoor)
{
    const auto [state, entry] = GetParam();
    // The files a fresh start reads, and those of a start in the folder it left (with a settings
    // file of the player's own beside the program's).
    platform::setProgramFolder(players.file(QStringLiteral("vorlage")));
    const QStringList freshReads = filesReadByAStart();
    QFile own(players.file(QStringLiteral("vorlage/INI/EIGENE.INI")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("[ORDNER]\r\nTipps=<KV3-ORDNER>\\TIPPS\\\r\n");
    own.close();
    const QStringList settledReads = filesReadByAStart();
    const QStringList& places = state == StartFolderState::Fresh ? freshReads : settledReads;
    for (const char* needed : {"Auslieferung.lst", "Uebernahme.lst", "KelvoraIII.lock", "INI/KelvoraIII.INI",
                               "StandardSysteme/STANDARDSYSTEME.DAT", "ProfiSysteme/PROFISYSTEME.dat"})
        EXPECT_TRUE(places.contains(QString::fromLatin1(needed))) << needed;
    if (state == StartFolderState::Settled) {
        EXPECT_TRUE(places.contains(QStringLiteral("INI/EIGENE.INI")));
    }

    int n = 0;
    for (const QString& rel : places) {
        SCOPED_TRACE((rel + QStringLiteral(" holds ") + QString::fromLatin1(placedEntryName(entry))).toStdString());
        const QString folder = players.file(QStringLiteral("spieler%1").arg(++n));
        if (state == StartFolderState::Settled) {
            ASSERT_TRUE(kvtest::copyFolder(players.file(QStringLiteral("vorlage")), folder));
        }
        platform::setProgramFolder(folder);
        const QString place = folder + QLatin1Char('/') + rel;
        QFile::remove(place);
        QDir().mkpath(QFileInfo(place).absolutePath());
        switch (entry) {
        case PlacedEntry::LinkToPipe:
            ASSERT_TRUE(QFile::link(pipe, place));
            break;
        case PlacedEntry::LinkToDevice:
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), place));
            break;
        case PlacedEntry::SparseFile: {
            QFile big(place);
            ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(3) << 30)); // sparse: no room taken
            break;
        }
        case PlacedEntry::Folder:
            ASSERT_TRUE(QDir().mkpath(place));
            break;
        case PlacedEntry::Unreadable: {
            QFile file(place);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[A]\r\nB=1\r\n");
            file.close();
            // Root reads a file of mode 000 all the same: the read is made to fail as it would.
            const QString local = place;
            platform::setFileFaultForTest([local](platform::FileStep step, const QString& path) {
                return step == platform::FileStep::Read && path == local ? EACCES : 0;
            });
            break;
        }
        }
        const std::map<QString, QByteArray> filesBefore = startEntriesBelow(folder);
        const qint64 readBefore = kvtest::bytesReadSoFar();
        DoorLog log;
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        bool started = false;
        {
            PipeWatchdog watchdog(pipe, std::chrono::seconds(3));
            started = startWhole();
            EXPECT_FALSE(watchdog.stop()) << "the start waited on the pipe";
        }
        platform::setFileFaultForTest({});
        EXPECT_LT(kvtest::bytesReadSoFar() - readBefore, qint64(1) << 30);
        bool refused = false;
        for (const DoorEntry& e : log.entries()) {
            if (e.local != place)
                continue;
            EXPECT_LE(e.taken, platform::readLimit(e.kind) + 1);
            refused = refused || e.failure == platform::ReadFailure::NotRegular || e.failure == platform::ReadFailure::TooLarge ||
                      e.failure == platform::ReadFailure::Unreadable;
        }
        // An entry the door refused ends the start with a message that names it; so does anything
        // but a file at the place of the program's settings, which the start looks at before any
        // read. One that no read looked at (a folder is no settings file to the rewrite of stored
        // paths) lets it open.
        const bool settingsPlace = rel.compare(QStringLiteral("INI/KelvoraIII.INI"), Qt::CaseInsensitive) == 0 &&
                                   entry != PlacedEntry::SparseFile && entry != PlacedEntry::Unreadable;
        if (refused || settingsPlace) {
            EXPECT_FALSE(started);
            ASSERT_FALSE(boxes.boxes().empty());
            const kvtest::RecordedBox& last = boxes.boxes().back();
            EXPECT_TRUE(last.title.contains(QStringLiteral("nicht lesbar"))) << last.title.toStdString();
            EXPECT_TRUE(last.text.contains(place)) << last.text.toStdString();
            EXPECT_TRUE(last.text.contains(entry == PlacedEntry::SparseFile   ? QStringLiteral("größer, als eine solche Datei sein kann")
                                           : entry == PlacedEntry::Unreadable ? QStringLiteral("Leserechte")
                                                                              : QStringLiteral("keine")))
                << last.text.toStdString();
            // A lock nobody can read is the one place whose way out is to delete it: no running
            // program holds it.
            const bool unreadableLock = entry == PlacedEntry::Unreadable && rel.endsWith(QStringLiteral(".lock"), Qt::CaseInsensitive);
            EXPECT_TRUE(last.text.contains(unreadableLock ? QStringLiteral("Löschen Sie die Datei") : QStringLiteral("erschieben")))
                << last.text.toStdString();
            // In a folder in use, a start that ends so has changed nothing in it.
            if (state == StartFolderState::Settled) {
                const std::map<QString, QByteArray> filesAfter = startEntriesBelow(folder);
                for (const auto& [name, bytes] : filesBefore) {
                    const auto it = filesAfter.find(name);
                    EXPECT_TRUE(it != filesAfter.end() && it->second == bytes) << name.toStdString() << " was deleted or changed";
                }
                for (const auto& [name, bytes] : filesAfter)
                    EXPECT_TRUE(filesBefore.count(name)) << name.toStdString() << " was made";
            }
        } else {
            EXPECT_TRUE(started);
        }
        QFile::remove(place);
        QDir(place).removeRecursively();
    }
}

std::string startReadsCaseName(const ::testing::TestParamInfo<StartReadsTest::ParamType>& info)
{
    static const char* const states[] = {"Fresh", "Settled"};
    static const char* const entries[] = {"LinkToPipe", "LinkToDevice", "SparseFile", "Folder", "Unreadable"};
    return std::string(states[int(std::get<0>(info.param))]) + entries[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, StartReadsTest,
                         ::testing::Combine(::testing::Values(StartFolderState::Fresh, StartFolderState::Settled),
                                            ::testing::Values(PlacedEntry::LinkToPipe, PlacedEntry::LinkToDevice, PlacedEntry::SparseFile,
                                                              PlacedEntry::Folder, PlacedEntry::Unreadable)),
                         startReadsCaseName);

// The readers that read a file piece by piece open it through the same door: a link to a pipe
// at the place of a tip, a system, a text file to import, a rank base or an archive never holds
// them up.
TEST(PieceReaders, OpenThroughTheDoorAndNeverWaitOnAPipe)
{
    kvtest::TempProgramFolder folder(false);
    QTemporaryDir outside;
    const QString pipe = outside.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString tips = folder.file(QStringLiteral("TIPPS/"));
    ASSERT_TRUE(QDir().mkpath(tips));
    const QString link = tips + QStringLiteral("ROHR.TIPP");
    ASSERT_TRUE(QFile::link(pipe, link));
    platform::RefusedReads refused;
    PipeWatchdog watchdog(pipe, std::chrono::seconds(3));
    EXPECT_FALSE(tipplan::readSystemKeyData(link));
    EXPECT_TRUE(systems::fileEntries(0, tips, 13, 13).empty());
    tipfiles::ImportTable preview(QStringLiteral("VORSCHAU.TTT"));
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("keine Datei, sondern eine Pipe"));
        EXPECT_FALSE(tipfiles::parseFiles({link}, 13, QStringLiteral("0"), preview).message.isEmpty());
    }
    std::vector<std::uint8_t> classes;
    QString error;
    EXPECT_FALSE(reductions::readBaseFile(link, 13, 1, classes, error));
    const QString archive = tips + QStringLiteral("ROHR.zip");
    ASSERT_TRUE(QFile::link(pipe, archive));
    EXPECT_FALSE(bettypes::installPackage(archive, tips).isEmpty());
    EXPECT_FALSE(watchdog.stop()) << "a reader waited on the pipe";
    const std::vector<platform::FileRead> told = refused.take();
    ASSERT_EQ(told.size(), 2u); // once for each name
    for (const platform::FileRead& read : told)
        EXPECT_EQ(read.failure, platform::ReadFailure::NotRegular);
}

} // namespace
