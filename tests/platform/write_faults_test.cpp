// File writes under faults: failing system calls, links, permissions, the user's umask,
// a second process writing the same file, and a writer killed at any moment.
#include "support/child_process.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "platform/thread_pool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

class WriteFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        setProgramFolder(root);
        profileClearCache();
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("INI")));
    }
    void TearDown() override
    {
        setFileFaultForTest({});
        setFilesystemSyncForTest(-1);
        profileClearCache();
        setProgramFolder(QString());
    }

    QString local(const char* name = "T.INI") const { return root + QStringLiteral("/INI/") + QLatin1String(name); }
    QByteArray bytes(const QString& path) const { return readWholeFile(path).value_or("<missing>"); }
    QStringList entries() const
    {
        return QDir(root + QStringLiteral("/INI")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                             QDir::Name);
    }
    // More files than are opened at a time, of random content; every `oldEvery`-th exists
    // already with an old content, which `before` holds.
    std::vector<std::pair<QString, QByteArray>> manyFiles(const char* prefix, unsigned seed, int maxSize, int oldEvery,
                                                          std::map<QString, QByteArray>& before) const
    {
        std::mt19937 rnd(seed);
        std::vector<std::pair<QString, QByteArray>> files;
        for (int k = 0; k < 70; ++k) {
            const QString name = local(prefix) + QString::number(k) + QStringLiteral(".TXT");
            QByteArray content;
            for (int n = int(rnd() % unsigned(maxSize)); n > 0; --n)
                content += char(rnd());
            if (k % oldEvery == 0) {
                EXPECT_TRUE(writeFileAtomically(name, "alt" + QByteArray::number(k)));
                before[name] = "alt" + QByteArray::number(k);
            }
            files.emplace_back(name, content);
        }
        return files;
    }
    static unsigned modeOf(const QString& path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
    }

    QTemporaryDir dir;
    QString root;
};

using kvtest::inChild;

} // namespace

TEST_F(WriteFaults, EveryFailingStepLeavesTheOldFileAndNoTemporaryFile)
{
    const QString file = local();
    ASSERT_TRUE(writeFileAtomically(file, "alt"));
    QList<FileStep> seen;
    setFileFaultForTest([&](FileStep step, const QString&) {
        seen << step;
        return 0;
    });
    ASSERT_TRUE(writeFileAtomically(file, "neu", Durability::Flushed));
    // Flushed: the data reaches the disk before the rename, the rename before the call returns.
    EXPECT_EQ(seen, (QList<FileStep>{FileStep::Open, FileStep::Write, FileStep::Chmod, FileStep::Sync, FileStep::Close,
                                     FileStep::Rename, FileStep::SyncFolder}));
    seen.clear();
    ASSERT_TRUE(writeFileAtomically(file, "alt"));
    EXPECT_FALSE(seen.contains(FileStep::Sync));
    EXPECT_TRUE(seen.contains(FileStep::Close));

    for (const FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Chmod, FileStep::Sync, FileStep::Close,
                                   FileStep::Rename}) {
        setFileFaultForTest([&](FileStep step, const QString&) { return step == failing ? EIO : 0; });
        EXPECT_FALSE(writeFileAtomically(file, "neu", Durability::Flushed)) << int(failing);
        setFileFaultForTest({});
        EXPECT_EQ(bytes(file), QByteArray("alt")) << int(failing);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("T.INI")}) << int(failing);
    }
}

TEST_F(WriteFaults, ASetOfFilesIsWrittenWholeOrNotAtAll)
{
    ASSERT_TRUE(writeFileAtomically(local("A.TXT"), "alt"));
    const std::vector<std::pair<QString, QByteArray>> set = {
        {local("A.TXT"), "neu"}, {local("B.TXT"), "b"}, {local("C.TXT"), "c"}};
    for (const FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Chmod, FileStep::Sync, FileStep::Close,
                                   FileStep::Rename}) {
        // The fault hits a later file of the set, after the first one was staged.
        setFileFaultForTest([&](FileStep step, const QString& path) {
            return step == failing && (path.contains(QStringLiteral("C.TXT")) || failing == FileStep::Chmod) ? EIO : 0;
        });
        EXPECT_FALSE(writeFilesTogether(set, Durability::Flushed)) << int(failing);
        setFileFaultForTest({});
        EXPECT_EQ(bytes(local("A.TXT")), QByteArray("alt")) << int(failing);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("A.TXT")}) << int(failing);
    }
    QDir().mkpath(local("D.TXT"));
    EXPECT_FALSE(writeFilesTogether({{local("A.TXT"), "neu"}, {local("D.TXT"), "d"}})) << "a folder is no file";
    EXPECT_EQ(bytes(local("A.TXT")), QByteArray("alt"));
    QDir().rmdir(local("D.TXT"));

    ASSERT_TRUE(writeFilesTogether(set));
    EXPECT_EQ(bytes(local("A.TXT")), QByteArray("neu"));
    EXPECT_EQ(bytes(local("C.TXT")), QByteArray("c"));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("A.TXT"), QStringLiteral("B.TXT"), QStringLiteral("C.TXT")}));
}

// A writer killed among the renames of a set (the favourite series' level files are one):
// whether the next reader settles the folder first or the next writer into it does, the set is
// the whole old one or the whole new one, never files of two runs side by side.
TEST_F(WriteFaults, ASetKilledAmongItsRenamesIsSeenWholeAfterwards)
{
    const char* const names[] = {"A.TXT", "B.TXT", "C.TXT"};
    const auto setOf = [&](const QByteArray& content) {
        std::vector<std::pair<QString, QByteArray>> set;
        for (const char* name : names)
            set.emplace_back(local(name), content + name);
        return set;
    };
    const auto contents = [&] {
        QList<QByteArray> c;
        for (const char* name : names)
            c << bytes(local(name));
        return c;
    };
    const QList<QByteArray> oldSet{"altA.TXT", "altB.TXT", "altC.TXT"}, newSet{"neuA.TXT", "neuB.TXT", "neuC.TXT"};
    // Killed at the n-th rename of a file of the set (0: before the first, while its note goes in).
    for (int killAt = 0; killAt <= 3; ++killAt)
        for (const bool byReader : {true, false}) {
            SCOPED_TRACE(testing::Message() << "killed at rename " << killAt << (byReader ? ", then read" : ", then written"));
            ASSERT_TRUE(writeFilesTogether(setOf("alt")));
            EXPECT_EQ(inChild([&] {
                          setPoolThreadLimit(1);
                          int renames = 0;
                          setFileFaultForTest([&](FileStep step, const QString& path) {
                              const bool ofTheSet = !path.contains(QStringLiteral(".set."));
                              if (step == FileStep::Rename && (ofTheSet ? ++renames == killAt : killAt == 0))
                                  ::_exit(9);
                              return 0;
                          });
                          writeFilesTogether(setOf("neu"));
                          return 0;
                      }),
                      9);
            if (byReader)
                settleFilesWrittenTogether(root + QStringLiteral("/INI"));
            else
                ASSERT_TRUE(writeFileAtomically(local("ANDERE.TXT"), "x"));
            EXPECT_EQ(contents(), killAt == 0 ? oldSet : newSet);
            if (!byReader) {
                EXPECT_EQ(entries(), (QStringList{QStringLiteral("A.TXT"), QStringLiteral("ANDERE.TXT"), QStringLiteral("B.TXT"),
                                                  QStringLiteral("C.TXT")}))
                    << "nothing of the killed writer stays";
            }
            QFile::remove(local("ANDERE.TXT"));
        }
}

// Notes of renames that other hands put into a folder the program writes into (a shared
// syndicate folder): none of them deletes or moves a file, each stays as it is and is told once,
// and the writes into the folder go on.
TEST_F(WriteFaults, ForgedNotesOfRenamesChangeNothing)
{
    QStringList told;
    const auto previous = foreignSetJournalSink();
    setForeignSetJournalSink([&](const QString& path) { told << path; });
    const QString elsewhere = root + QStringLiteral("/ANDERS");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const auto at = [](const QString& path) { return QFile::encodeName(path); };
    const QByteArray own = at(root + QStringLiteral("/INI")), other = at(elsewhere);
    const QByteArray R = "AbC123";
    const QByteArray noteName = ".~kvset.~kv" + R + ".set";
    const auto record = [](std::initializer_list<QByteArray> fields) {
        QByteArray r;
        for (const QByteArray& f : fields)
            r += f + '\0';
        return r;
    };
    const QByteArray end = record({"E"});
    struct Case {
        const char* what;
        QByteArray name;                          // of the note in the folder
        QByteArray text;                          // its records
        std::vector<std::pair<QByteArray, QByteArray>> planted; // files put there beforehand
    };
    const std::vector<Case> cases = {
        {"deletes a file elsewhere", noteName, record({"J", other + "/WICHTIG.TXT"}) + end, {}},
        {"deletes a file of its folder", noteName, record({"J", own + "/A.TXT"}) + end, {}},
        {"moves a file of its folder over another", noteName, record({"F", own + "/X.TXT", own + "/A.TXT"}) + end, {}},
        {"has no end record", noteName, record({"F", own + "/.A.TXT.~kvset" + R, own + "/A.TXT"}),
         {{own + "/.A.TXT.~kvset" + R, "böse"}}},
        {"moves a file from elsewhere", noteName, record({"F", other + "/.A.TXT.~kvset" + R, own + "/A.TXT"}) + end,
         {{other + "/.A.TXT.~kvset" + R, "böse"}}},
        {"reaches elsewhere through ..", noteName,
         record({"F", own + "/../ANDERS/.WICHTIG.TXT.~kvset" + R, own + "/../ANDERS/WICHTIG.TXT"}) + end,
         {{other + "/.WICHTIG.TXT.~kvset" + R, "böse"}}},
        {"names relative paths", noteName, record({"F", ".A.TXT.~kvset" + R, "A.TXT"}) + end, {{own + "/.A.TXT.~kvset" + R, "böse"}}},
        {"moves a killed single writer's half file", noteName, record({"F", own + "/.A.TXT.~kv" + R, own + "/A.TXT"}) + end,
         {{own + "/.A.TXT.~kv" + R, "ha"}}},
        {"is not named as a writer names it", ".~kvset-fremd.set", record({"F", own + "/.A.TXT.~kvset" + R, own + "/A.TXT"}) + end,
         {{own + "/.A.TXT.~kvset" + R, "böse"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeFileAtomically(local("A.TXT"), "alt"));
        ASSERT_TRUE(writeFileAtomically(local("X.TXT"), "fremd"));
        ASSERT_TRUE(writeFileAtomically(elsewhere + QStringLiteral("/WICHTIG.TXT"), "wichtig"));
        for (const auto& [path, content] : c.planted)
            ASSERT_TRUE(writeFileAtomically(QFile::decodeName(path), content));
        const QString note = QFile::decodeName(own + '/' + c.name);
        ASSERT_TRUE(writeFileAtomically(note, c.text));
        told.clear();
        // Written into and read from twice: the note is told once.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(writeFileAtomically(local("ANDERE.TXT"), "x"));
            settleFilesWrittenTogether(root + QStringLiteral("/INI"));
            ASSERT_TRUE(writeFilesTogether({{local("B.TXT"), "b"}, {local("C.TXT"), "c"}}));
        }
        EXPECT_EQ(bytes(local("A.TXT")), QByteArray("alt"));
        EXPECT_EQ(bytes(local("X.TXT")), QByteArray("fremd"));
        EXPECT_EQ(bytes(elsewhere + QStringLiteral("/WICHTIG.TXT")), QByteArray("wichtig"));
        EXPECT_EQ(bytes(note), c.text) << "left as it is";
        EXPECT_EQ(told, QStringList{note});
        QFile::remove(note);
        for (const auto& [path, content] : c.planted)
            QFile::remove(QFile::decodeName(path));
    }
    setForeignSetJournalSink(previous);
}

// A rename whose folder could not be synced may be gone after a power cut: each flushed
// writer reports it as a failed write; a plain write does not sync its folder at all.
TEST_F(WriteFaults, AFolderThatCannotBeSyncedFailsAFlushedWrite)
{
    setFileFaultForTest([](FileStep step, const QString&) { return step == FileStep::SyncFolder ? EIO : 0; });
    const std::function<bool()> writes[] = {
        [&] { return writeFileAtomically(local(), "neu", Durability::Flushed); },
        [&] { return writeFilesTogether({{local("A.TXT"), "a"}, {local("B.TXT"), "b"}}, Durability::Flushed); },
        [&] {
            StreamedFileWriter out(local("S.TXT"));
            out.write("s", 1);
            return out.commit(true);
        },
    };
    for (std::size_t i = 0; i < std::size(writes); ++i)
        EXPECT_FALSE(writes[i]()) << i;
    EXPECT_FALSE(writeFileAtomically(local(), "neu", Durability::Flushed));
    EXPECT_EQ(lastWriteError(), EIO) << "the message can tell why";
    EXPECT_TRUE(writeFileAtomically(local(), "neu")) << "a plain write does not sync its folder";
    EXPECT_TRUE(writeFilesTogether({{local("A.TXT"), "a"}}));
    StreamedFileWriter out(local("S.TXT"));
    out.write("s", 1);
    EXPECT_TRUE(out.commit(false));
}

// Many independent files written flushed at once, at one, two and all threads: each ends as
// the single flushed writer leaves it, a file whose write fails stays as it was while the
// others are written, and their folder is synced once; a folder that cannot be synced fails
// every file renamed into it.
TEST_F(WriteFaults, ManyFlushedFilesShareOneFolderSync)
{
    for (const int threads : {1, 2, 0}) {
        SCOPED_TRACE(threads);
        setPoolThreadLimit(threads);
        std::map<QString, QByteArray> before;
        const std::vector<std::pair<QString, QByteArray>> files = manyFiles("F", unsigned(threads + 1), 3000, 3, before);
        const QString failing = local("F7.TXT");
        std::atomic<int> folderSyncs = 0;
        setFileFaultForTest([&](FileStep step, const QString& path) {
            folderSyncs += step == FileStep::SyncFolder;
            return step == FileStep::Write && path.contains(QStringLiteral("F7.TXT")) ? ENOSPC : 0;
        });
        const std::vector<bool> ok = writeFilesFlushed(files);
        setFileFaultForTest({});
        ASSERT_EQ(ok.size(), files.size());
        EXPECT_EQ(folderSyncs, 1);
        for (std::size_t k = 0; k < files.size(); ++k) {
            const QString& name = files[k].first;
            EXPECT_EQ(ok[k], name != failing) << k;
            EXPECT_EQ(bytes(name), name != failing ? files[k].second : before.count(name) ? before[name] : "<missing>") << k;
        }
        EXPECT_EQ(lastWriteError(), ENOSPC);
        for (const QString& entry : entries())
            EXPECT_FALSE(entry.startsWith(u'.')) << "no temporary file is left: " << entry.toStdString();

        setFileFaultForTest([](FileStep step, const QString&) { return step == FileStep::SyncFolder ? EIO : 0; });
        const std::vector<bool> unsynced = writeFilesFlushed({files[0], files[1]});
        setFileFaultForTest({});
        EXPECT_EQ(unsynced, (std::vector<bool>{false, false}));
        for (const QString& entry : entries())
            QFile::remove(root + QStringLiteral("/INI/") + entry);
    }
    setPoolThreadLimit(0);
}

// Flushed independently, every file's data is flushed before the first of them is renamed, at
// one, two and all threads; a flush, close or rename failing for one file in a later chunk fails
// that file alone, which keeps its old content and leaves no temporary file.
TEST_F(WriteFaults, ManyFlushedFilesAreAllFlushedBeforeTheFirstRename)
{
    setFilesystemSyncForTest(0);
    for (const int threads : {1, 2, 0})
        for (const FileStep failing : {FileStep::Sync, FileStep::Close, FileStep::Rename}) {
            const std::string what = "threads " + std::to_string(threads) + " step " + std::to_string(int(failing));
            setPoolThreadLimit(threads);
            std::map<QString, QByteArray> before;
            const std::vector<std::pair<QString, QByteArray>> files = manyFiles("N", unsigned(threads + 5), 2000, 2, before);
            std::mutex m;
            int synced = 0, syncedAtFirstRename = -1;
            setFileFaultForTest([&](FileStep step, const QString& path) {
                std::lock_guard lock(m);
                synced += step == FileStep::Sync;
                if (step == FileStep::Rename && syncedAtFirstRename < 0)
                    syncedAtFirstRename = synced;
                return step == failing && path.contains(QStringLiteral(".N66.TXT.")) ? EIO : 0;
            });
            const std::vector<bool> ok = writeFilesFlushed(files);
            setFileFaultForTest({});
            EXPECT_EQ(syncedAtFirstRename, int(files.size())) << what;
            for (std::size_t k = 0; k < files.size(); ++k) {
                const QString& name = files[k].first;
                const bool victim = name.endsWith(QStringLiteral("/N66.TXT"));
                EXPECT_EQ(ok[k], !victim) << what << " " << k;
                EXPECT_EQ(bytes(name), !victim ? files[k].second : before[name]) << what << " " << k;
            }
            EXPECT_EQ(lastWriteError(), EIO) << what;
            for (const QString& entry : entries()) {
                EXPECT_FALSE(entry.startsWith(u'.')) << what << " leaves " << entry.toStdString();
                QFile::remove(root + QStringLiteral("/INI/") + entry);
            }
        }
    setPoolThreadLimit(0);
}

// A large set is written on the pool, in chunks of open files: a step failing for one file in
// the middle of a chunk or in a later chunk, plain or flushed, at one, two and all threads,
// leaves every old file as it was, creates no new one and leaves no temporary file.
TEST_F(WriteFaults, ASetWrittenOnThePoolIsWholeOrNotAtAll)
{
    std::map<QString, QByteArray> before;
    const std::vector<std::pair<QString, QByteArray>> set = manyFiles("S", 7, 5000, 4, before);
    const auto unchanged = [&](const std::string& what) {
        for (const auto& [name, content] : set)
            EXPECT_EQ(bytes(name), before.count(name) ? before[name] : "<missing>") << what << " " << name.toStdString();
        for (const QString& entry : entries())
            EXPECT_FALSE(entry.startsWith(u'.')) << what << " leaves " << entry.toStdString();
    };
    for (const int threads : {1, 2, 0}) {
        setPoolThreadLimit(threads);
        for (const Durability durability : {Durability::Plain, Durability::Flushed})
            for (const FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Chmod, FileStep::Sync, FileStep::Close, FileStep::Rename})
                for (const char* victim : {"/S32.TXT", "/S66.TXT"}) { // Chmod only happens to old files
                    if (failing == FileStep::Sync && durability == Durability::Plain)
                        continue;
                    const QString failingName = failing == FileStep::Chmod ? QStringLiteral("S64.TXT") : QLatin1String(victim).mid(1);
                    setFileFaultForTest([&](FileStep step, const QString& path) {
                        return step == failing && path.contains(u'.' + failingName + u'.') ? EIO : 0;
                    });
                    const bool written = writeFilesTogether(set, durability);
                    setFileFaultForTest({});
                    const std::string what = "threads " + std::to_string(threads) + " step " + std::to_string(int(failing)) + " " +
                                             failingName.toStdString() + (durability == Durability::Flushed ? " flushed" : " plain");
                    EXPECT_FALSE(written) << what;
                    unchanged(what);
                }
    }
    ASSERT_TRUE(writeFilesTogether(set, Durability::Flushed));
    for (const auto& [name, content] : set)
        EXPECT_EQ(bytes(name), content) << name.toStdString();
    setPoolThreadLimit(0);
}

// The files of a set are flushed side by side: two of them are inside their flush at once.
TEST_F(WriteFaults, TheFlushesOfASetOverlap)
{
    setPoolThreadLimit(2);
    std::vector<std::pair<QString, QByteArray>> set;
    for (int k = 0; k < 4; ++k)
        set.emplace_back(local("P") + QString::number(k) + QStringLiteral(".TXT"), QByteArray(1000, char('a' + k)));
    std::mutex m;
    std::condition_variable cv;
    int inside = 0;
    bool overlapped = false;
    setFileFaultForTest([&](FileStep step, const QString&) {
        if (step != FileStep::Sync)
            return 0;
        std::unique_lock lock(m);
        ++inside;
        overlapped = overlapped || inside > 1;
        cv.notify_all();
        // The first flush is held until a second one has begun: flushes one after another
        // never get past here (the suite's time limit ends such a run).
        cv.wait(lock, [&] { return overlapped; });
        --inside;
        return 0;
    });
    EXPECT_TRUE(writeFilesTogether(set, Durability::Flushed));
    setFileFaultForTest({});
    EXPECT_TRUE(overlapped);
    for (const auto& [name, content] : set)
        EXPECT_EQ(bytes(name), content);
    setPoolThreadLimit(0);
}

// A file staged in two steps: other writes into its folder meanwhile leave its temporary file
// alone; a failing step or a stage dropped before its commit leaves the old file and no
// temporary file.
TEST_F(WriteFaults, AStagedFileIsNamedOnlyByItsCommit)
{
    const QString file = local("R.TXT");
    ASSERT_TRUE(writeFileAtomically(file, "alt"));
    {
        FlushedFileStage stage(file);
        ASSERT_TRUE(writeFileAtomically(local("OTHER.TXT"), "x", Durability::Flushed));
        ASSERT_TRUE(stage.fill("neu", 3));
        ASSERT_TRUE(writeFileAtomically(local("OTHER.TXT"), "y", Durability::Flushed));
        EXPECT_EQ(bytes(file), QByteArray("alt"));
        EXPECT_TRUE(stage.commit());
    }
    EXPECT_EQ(bytes(file), QByteArray("neu"));
    for (const FileStep failing : {FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename, FileStep::SyncFolder}) {
        setFileFaultForTest([&](FileStep step, const QString&) { return step == failing ? EIO : 0; });
        {
            FlushedFileStage stage(file);
            EXPECT_FALSE(stage.fill("kaputt", 6) && stage.commit()) << int(failing);
        }
        setFileFaultForTest({});
        if (failing != FileStep::SyncFolder) {
            EXPECT_EQ(bytes(file), QByteArray("neu")) << int(failing);
        }
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("OTHER.TXT"), QStringLiteral("R.TXT")})) << int(failing);
        ASSERT_TRUE(writeFileAtomically(file, "neu"));
    }
    {
        FlushedFileStage filled(file), empty(file);
        ASSERT_TRUE(filled.fill("weg", 3));
    }
    EXPECT_EQ(bytes(file), QByteArray("neu"));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("OTHER.TXT"), QStringLiteral("R.TXT")}));
}

TEST_F(WriteFaults, BatchesOfTheUsersWorkAreFlushedSingleSettingsAreNot)
{
    const QString file = QStringLiteral("<KV3-ORDNER>\\INI\\T.INI");
    int syncs = 0;
    setFileFaultForTest([&](FileStep step, const QString&) {
        syncs += step == FileStep::Sync;
        return 0;
    });
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"), file));
    EXPECT_EQ(syncs, 0);
    ProfileWriteBatch batch;
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), file));
    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(syncs, 1);
}

TEST_F(WriteFaults, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode)
{
    const mode_t saved = ::umask(022);
    for (const auto& [mask, expected] : {std::pair{mode_t(077), 0600u}, {mode_t(022), 0644u}, {mode_t(002), 0664u}}) {
        ::umask(mask);
        const QString file = local("NEU.INI");
        QFile::remove(file);
        ASSERT_TRUE(writeFileAtomically(file, "x"));
        EXPECT_EQ(modeOf(file), expected) << std::oct << mask;
    }
    ::umask(saved);
    ASSERT_TRUE(::chmod(QFile::encodeName(local("NEU.INI")).constData(), 0640) == 0);
    ASSERT_TRUE(writeFileAtomically(local("NEU.INI"), "y"));
    EXPECT_EQ(modeOf(local("NEU.INI")), 0640u);
}

TEST_F(WriteFaults, LinksAreWrittenThroughOnlyWhenTheirTargetExists)
{
    QTemporaryDir outside;
    const QString target = outside.path() + QStringLiteral("/ZIEL.INI");
    ASSERT_TRUE(QFile::link(target, local("LINK.INI")));
    // Dangling: nothing is created outside, the write fails.
    EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"),
                                    QStringLiteral("<KV3-ORDNER>\\INI\\LINK.INI")));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QFileInfo(local("LINK.INI")).isSymLink());
    // A link to an existing file: the file is replaced, the link stays a link.
    ASSERT_TRUE(writeFileAtomically(target, "[S]\r\nk=0\r\n"));
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"),
                                   QStringLiteral("<KV3-ORDNER>\\INI\\LINK.INI")));
    EXPECT_EQ(bytes(target), QByteArray("[S]\r\nk=1\r\n"));
    EXPECT_TRUE(QFileInfo(local("LINK.INI")).isSymLink());
}

TEST_F(WriteFaults, StaleTemporaryFilesAreRemovedWhenTheFolderIsNextWritten)
{
    ASSERT_TRUE(writeFileAtomically(local(), "alt"));
    ASSERT_TRUE(writeFileAtomically(local(".versteckt"), "bleibt"));
    ASSERT_TRUE(writeFileAtomically(local("T.INI.bak"), "bleibt"));
    const QStringList before = entries();
    // A writer that dies between creating its temporary file and the rename.
    EXPECT_EQ(inChild([&] {
                  setFileFaultForTest([](FileStep step, const QString&) {
                      if (step == FileStep::Rename)
                          ::_exit(7);
                      return 0;
                  });
                  writeFileAtomically(local(), "neu");
                  return 0;
              }),
              7);
    EXPECT_EQ(entries().size(), before.size() + 1);
    EXPECT_EQ(bytes(local()), QByteArray("alt"));
    ASSERT_TRUE(writeFileAtomically(local("ANDERE.INI"), "x"));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral(".versteckt"), QStringLiteral("ANDERE.INI"), QStringLiteral("T.INI"),
                                      QStringLiteral("T.INI.bak")}));
}

// A streamed writer (a base file of 15 games, a download) killed at any moment leaves a hidden
// temporary file of the program's one kind, which the next write into the folder removes; one
// of a writer still at work, in this process or another, stays.
TEST_F(WriteFaults, AKilledStreamedWriterLeavesNothingThatStays)
{
    const QByteArray piece(64 * 1024, 'x');
    // Killed while writing, and killed at its rename.
    for (const FileStep killedAt : {FileStep::Write, FileStep::Rename}) {
        EXPECT_EQ(inChild([&] {
                      int writes = 0;
                      setFileFaultForTest([&](FileStep step, const QString&) {
                          if (step == killedAt && (step != FileStep::Write || ++writes == 5))
                              ::_exit(9);
                          return 0;
                      });
                      StreamedFileWriter out(local("VOLL102-15.TXT"));
                      for (int i = 0; i < 10; ++i)
                          out.write(piece.constData(), piece.size());
                      out.commit();
                      return 0;
                  }),
                  9);
        ASSERT_EQ(entries().size(), 1) << int(killedAt);
        EXPECT_TRUE(entries().first().startsWith(QStringLiteral(".VOLL102-15.TXT."))) << int(killedAt);
        ASSERT_TRUE(writeFileAtomically(local("ANDERE.INI"), "x"));
        EXPECT_EQ(entries(), QStringList{QStringLiteral("ANDERE.INI")}) << int(killedAt);
        QFile::remove(local("ANDERE.INI"));
    }

    // A writer at work in another process: its file stays until it is gone.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        StreamedFileWriter out(local("DOWNLOAD.TXT"));
        out.write(piece.constData(), piece.size());
        char c = 'r';
        if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1)
            ::_exit(1);
        ::_exit(out.commit() ? 0 : 1);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    // And one in this process.
    StreamedFileWriter mine(local("GROSS.TXT"));
    mine.write("neu", 3);
    ASSERT_TRUE(writeFileAtomically(local("ANDERE.INI"), "x"));
    EXPECT_EQ(entries().size(), 3) << entries().join(u' ').toStdString();
    EXPECT_TRUE(mine.commit());
    EXPECT_EQ(bytes(local("GROSS.TXT")), QByteArray("neu"));
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(bytes(local("DOWNLOAD.TXT")), piece);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("ANDERE.INI"), QStringLiteral("DOWNLOAD.TXT"), QStringLiteral("GROSS.TXT")}));
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);
}

// A set over two folders killed among its renames: each folder's note renames only into its own
// folder, and settling either folder completes the whole set.
TEST_F(WriteFaults, ASetOverTwoFoldersKilledAmongItsRenamesIsCompletedFromEitherFolder)
{
    const QString second = root + QStringLiteral("/ZWEI");
    ASSERT_TRUE(QDir().mkpath(second));
    const auto setOf = [&](const QByteArray& content) {
        return std::vector<std::pair<QString, QByteArray>>{{local("A.TXT"), content + "A"},
                                                           {second + QStringLiteral("/B.TXT"), content + "B"},
                                                           {local("C.TXT"), content + "C"}};
    };
    for (const bool fromFirst : {true, false}) {
        SCOPED_TRACE(fromFirst ? "settled from the first folder" : "settled from the second folder");
        ASSERT_TRUE(writeFilesTogether(setOf("alt")));
        EXPECT_EQ(inChild([&] {
                      setPoolThreadLimit(1);
                      setFileFaultForTest([&](FileStep step, const QString& path) {
                          if (step == FileStep::Rename && !path.contains(QStringLiteral(".set.")))
                              ::_exit(9);
                          return 0;
                      });
                      writeFilesTogether(setOf("neu"));
                      return 0;
                  }),
                  9);
        settleFilesWrittenTogether(fromFirst ? root + QStringLiteral("/INI") : second);
        EXPECT_EQ(bytes(local("A.TXT")), QByteArray("neuA"));
        EXPECT_EQ(bytes(second + QStringLiteral("/B.TXT")), QByteArray("neuB"));
        EXPECT_EQ(bytes(local("C.TXT")), QByteArray("neuC"));
        // The next writes into the folders leave nothing of the killed writer.
        ASSERT_TRUE(writeFileAtomically(local("X.TXT"), "x"));
        ASSERT_TRUE(writeFileAtomically(second + QStringLiteral("/X.TXT"), "x"));
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("A.TXT"), QStringLiteral("C.TXT"), QStringLiteral("X.TXT")}));
        EXPECT_EQ(QDir(second).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{QStringLiteral("B.TXT"), QStringLiteral("X.TXT")}));
    }
}

TEST_F(WriteFaults, TwoProcessesWritingTheSameFileLoseNothing)
{
    // Single writes and batches: every key each process wrote is there afterwards.
    const QString file = QStringLiteral("<KV3-ORDNER>\\INI\\GEMEINSAM.INI");
    const int perProcess = 150;
    for (const bool batched : {false, true}) {
        QFile::remove(local("GEMEINSAM.INI"));
        profileClearCache();
        pid_t pids[2];
        for (int p = 0; p < 2; ++p) {
            pids[p] = ::fork();
            if (pids[p] == 0) {
                bool ok = true;
                for (int i = 0; i < perProcess; i += batched ? 10 : 1) {
                    std::optional<ProfileWriteBatch> batch;
                    if (batched)
                        batch.emplace();
                    for (int j = i; j < i + (batched ? 10 : 1); ++j)
                        ok = profileWriteString(QStringLiteral("S%1").arg(j % 3), QStringLiteral("p%1-%2").arg(p).arg(j),
                                                QString::number(j), file)
                            && ok;
                    ok = (!batch || batch->commit()) && ok;
                }
                ::_exit(ok ? 0 : 1);
            }
        }
        for (const pid_t pid : pids) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << batched;
        }
        profileClearCache();
        int missing = 0;
        for (int p = 0; p < 2; ++p)
            for (int j = 0; j < perProcess; ++j)
                missing += profileGetString(QStringLiteral("S%1").arg(j % 3), QStringLiteral("p%1-%2").arg(p).arg(j),
                                            QStringLiteral("-"), file)
                    != QString::number(j);
        EXPECT_EQ(missing, 0) << batched;
        EXPECT_EQ(profileSections(file).size(), 3) << batched;
    }
}

TEST_F(WriteFaults, KilledWriterLeavesTheOldOrTheNewFile)
{
    // A child writes a large set of sections again and again, alternating two contents;
    // it is killed at random moments. The file is always one of the two whole contents,
    // and the next write in the folder leaves no temporary file behind.
    const QString file = QStringLiteral("<KV3-ORDNER>\\INI\\GROSS.INI");
    const auto writeSet = [&](const QString& fill) {
        ProfileWriteBatch batch;
        for (int s = 0; s < 10; ++s)
            for (int k = 0; k < 60; ++k)
                profileWriteString(QStringLiteral("Abschnitt %1").arg(s), QStringLiteral("Schlüssel %1").arg(k),
                                   fill.repeated(10) + QString::number(k), file);
        return batch.commit();
    };
    ASSERT_TRUE(writeSet(QStringLiteral("B")));
    const QByteArray contentB = bytes(local("GROSS.INI"));
    ASSERT_TRUE(writeSet(QStringLiteral("A")));
    const QByteArray contentA = bytes(local("GROSS.INI"));
    ASSERT_NE(contentA, contentB);

    // Kill moments spread over the time the child needs for one content.
    QElapsedTimer cycle;
    cycle.start();
    writeSet(QStringLiteral("B"));
    writeSet(QStringLiteral("A"));
    const int cycleUs = int(cycle.nsecsElapsed() / 1000);
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delayUs(0, cycleUs / 2);
    std::uniform_int_distribution<int> setsDone(0, 2);
    int oldSeen = 0, newSeen = 0;
    for (int round = 0; round < 110; ++round) {
        // The child reports each whole set it wrote, so that the kill falls after a chosen
        // number of sets plus a random time, however slow the machine is.
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(progress[0]);
            for (;;) {
                for (const char* fill : {"B", "A"}) {
                    writeSet(QString::fromLatin1(fill));
                    if (::write(progress[1], "x", 1) != 1)
                        ::_exit(1);
                }
            }
        }
        ::close(progress[1]);
        char done;
        for (int n = setsDone(random); n > 0 && ::read(progress[0], &done, 1) == 1; --n) {
        }
        ::usleep(useconds_t(delayUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(progress[0]);
        const QByteArray now = bytes(local("GROSS.INI"));
        ASSERT_TRUE(now == contentA || now == contentB) << "round " << round << ", " << now.size() << " bytes";
        (now == contentA ? oldSeen : newSeen)++;
        ASSERT_TRUE(writeFileAtomically(local("ANDERE.INI"), "x"));
        ASSERT_EQ(entries(), (QStringList{QStringLiteral("ANDERE.INI"), QStringLiteral("GROSS.INI")})) << round;
    }
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

// On a local disk the files' data is flushed by one sync of the file system, before the first
// rename, at one, two and all threads; when that sync fails, no file replaces its target and no
// temporary file stays.
TEST_F(WriteFaults, ManyFlushedFilesOnALocalDiskShareOneFileSystemSync)
{
    setFilesystemSyncForTest(1);
    for (const int threads : {1, 2, 0})
        for (const bool failing : {false, true}) {
            const std::string what = "threads " + std::to_string(threads) + (failing ? " failing" : "");
            setPoolThreadLimit(threads);
            std::map<QString, QByteArray> before;
            const std::vector<std::pair<QString, QByteArray>> files = manyFiles("L", unsigned(threads + 9), 2000, 2, before);
            std::mutex m;
            QStringList synced;
            int syncedAtFirstRename = -1;
            setFileFaultForTest([&](FileStep step, const QString& path) {
                std::lock_guard lock(m);
                if (step == FileStep::Sync)
                    synced << path;
                if (step == FileStep::Rename && syncedAtFirstRename < 0)
                    syncedAtFirstRename = int(synced.size());
                return failing && step == FileStep::Sync ? EIO : 0;
            });
            const std::vector<bool> ok = writeFilesFlushed(files);
            setFileFaultForTest({});
            EXPECT_EQ(synced, QStringList{root + QStringLiteral("/INI")}) << what;
            EXPECT_EQ(syncedAtFirstRename, failing ? -1 : 1) << what;
            for (std::size_t k = 0; k < files.size(); ++k) {
                const QString& name = files[k].first;
                EXPECT_EQ(ok[k], !failing) << what << " " << k;
                EXPECT_EQ(bytes(name), !failing ? files[k].second : before.count(name) ? before[name] : "<missing>") << what << " " << k;
            }
            if (failing) {
                EXPECT_EQ(lastWriteError(), EIO) << what;
            }
            for (const QString& entry : entries()) {
                EXPECT_FALSE(entry.startsWith(u'.')) << what << " leaves " << entry.toStdString();
                QFile::remove(root + QStringLiteral("/INI/") + entry);
            }
        }
    setPoolThreadLimit(0);
}
