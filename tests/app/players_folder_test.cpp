// The player's folder outlives the build: filled from the shipped data staged beside the
// executable, updated without replacing what the player or the program changed, taken over once
// from the folder an earlier version used, and untouched when the build is removed.
#include "app/program_folder_setup.h"
#include "app/startup.h"
#include "bettypes/packages.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/shipped_files.h"
#include "platform/thread_pool.h"
#include "support/child_process.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/program_start.h"
#include "support/progress_box_watch.h"
#include "support/ui_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>
#include <map>
#include <sys/stat.h>
#include <vector>

namespace {

using FolderFiles = std::map<QString, QByteArray>; // relative path -> content

// Every file below `root`, hidden ones included.
FolderFiles folderFilesIn(const QString& root)
{
    FolderFiles files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        files[QDir(root).relativeFilePath(path)] = f.readAll();
    }
    return files;
}

// A library package: an i32 count, then per file an i16 name length, the name, an i32 length and the content.
QByteArray datPackage(const FolderFiles& files)
{
    QByteArray b;
    const auto put = [&b](auto value) { b.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(qint32(files.size()));
    for (const auto& [name, bytes] : files) {
        put(qint16(name.size()));
        b += name.toLatin1();
        put(qint32(bytes.size()));
        b += bytes;
    }
    return b;
}

void noExit() {}

// The files (relative paths) that are in only one of `a` and `b`, or differ; empty for none.
std::string differingFiles(const FolderFiles& a, const FolderFiles& b)
{
    QStringList names;
    for (const auto& [rel, bytes] : a)
        if (!b.count(rel) || b.at(rel) != bytes)
            names << rel;
    for (const auto& [rel, bytes] : b)
        if (!a.count(rel))
            names << rel;
    return names.join(QStringLiteral(", ")).toStdString();
}

void setModified(const QString& path, const QDateTime& when)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime)) << path.toStdString();
}

// The folder as a start killed now leaves it. Its instance lock names a process that is gone
// then, which the next start takes for no lock: it is left out here, as this process lives on.
void leaveAsKilled(const QString& folder, const QString& left)
{
    ASSERT_TRUE(kvtest::copyFolder(folder, left));
    QFile::remove(left + QLatin1Char('/') + core::kProgramName + QStringLiteral(".lock"));
    for (const auto& [rel, bytes] : folderFilesIn(left))
        setModified(left + QLatin1Char('/') + rel, QFileInfo(folder + QLatin1Char('/') + rel).lastModified());
}

void putFiles(const QString& root, const FolderFiles& files)
{
    for (const auto& [rel, bytes] : files) {
        const QString path = root + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(bytes);
    }
}

// A build folder of its own (build/KelvoraIII: the executable and the shipped data in
// Auslieferung/) and an empty player's folder named by KELVORA_ORDNER.
class PlayersFolderTest : public ::testing::Test {
protected:
    void TearDown() override { platform::setFileFaultForTest({}); }

    QString exeFolder() const { return build.path() + QStringLiteral("/KelvoraIII"); }
    QString shipped() const { return exeFolder() + QStringLiteral("/Auslieferung"); }
    // What the build does: the executable, and the shipped data mirrored beside it.
    void stage(const FolderFiles& data)
    {
        QDir(shipped()).removeRecursively();
        putFiles(exeFolder(), {{QStringLiteral("KelvoraIII"), "\x7f" "ELF"}});
        putFiles(shipped(), data);
    }
    void stageShippedData()
    {
        QDir(shipped()).removeRecursively();
        putFiles(exeFolder(), {{QStringLiteral("KelvoraIII"), "\x7f" "ELF"}});
        ASSERT_TRUE(kvtest::copyFolder(QStringLiteral(KV_DATA_DIR), shipped()));
    }
    // The folder made ready, as a start does it; the run ends after it (its lock goes).
    bool start() { return start(exeFolder()); }
    bool start(const QString& earlier)
    {
        const bool ok = app::prepareProgramFolder(shipped(), earlier);
        releaseInstanceLock();
        return ok;
    }
    // The whole start before the main window, as `make run` does it; then the run ends.
    bool startWhole()
    {
        setProgramExitFunction(&noExit);
        const bool ok = startProgram(shipped(), exeFolder());
        releaseInstanceLock();
        setProgramExitFunction(nullptr);
        return ok;
    }
    FolderFiles playersFiles() const { return folderFilesIn(folder.path()); }
    // `make clean` of the build folder, for the player's folder `players` named by KELVORA_ORDNER
    // (none: the default folder below `dataHome`); what it said.
    QString makeClean(const QString& players, const QString& dataHome = QString())
    {
        QProcess clean;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (players.isEmpty())
            env.remove(QStringLiteral("KELVORA_ORDNER"));
        else
            env.insert(QStringLiteral("KELVORA_ORDNER"), players);
        if (!dataHome.isEmpty())
            env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        clean.setProcessEnvironment(env);
        clean.start(QStringLiteral("bash"), {QStringLiteral(KV_SOURCE_DIR "/scripts/clean-build"), build.path()});
        EXPECT_TRUE(clean.waitForFinished(-1));
        EXPECT_EQ(clean.exitCode(), 0) << clean.readAllStandardError().toStdString();
        return QString::fromUtf8(clean.readAllStandardOutput());
    }

    QTemporaryDir build;
    kvtest::TempProgramFolder folder{false};
};

// The first start fills the player's folder from the shipped data; then removing the build
// folder (`make clean`) and building and starting again (`make run`) leave every file of it
// as it was, the player's own files and changes included.
TEST_F(PlayersFolderTest, MakeCleanAndMakeRunLeaveEveryFileOfThePlayersFolderAsItWas)
{
    stageShippedData();
    const FolderFiles shippedFiles = folderFilesIn(shipped());
    ASSERT_TRUE(start());
    for (const auto& [rel, bytes] : shippedFiles)
        EXPECT_EQ(folder.readFile(rel), bytes) << rel.toStdString();

    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QStringLiteral("[Wettart]\nLand-Kennzeichen=AT\nAnzahl Spiele=12\n"));
    folder.writeFile(QStringLiteral("TIPPS/DE13/WOCHE12.TIPP"), "tipp");
    folder.writeFile(QStringLiteral("Tippgemeinschaft/KASSENBUCH.INI"), "buch");
    folder.writeFile(QStringLiteral("SPIELPLAN/DE13-2026-12.SPL"), "liste");
    const FolderFiles before = playersFiles();

    ASSERT_TRUE(QDir(build.path()).removeRecursively()); // make clean
    EXPECT_EQ(playersFiles(), before);
    stageShippedData(); // make run: build, stage and start
    EXPECT_TRUE(start());
    EXPECT_EQ(playersFiles(), before);
}

// An update from an older shipped set: what the player changed (settings, preferences) and what
// the program computed (the odds-level tables in a bet type's file) stays; files nobody changed
// follow the new version; a new shipped file is added; a file no longer shipped stays.
TEST_F(PlayersFolderTest, AnUpdateKeepsWhatThePlayerOrTheProgramChangedAndFollowsTheRest)
{
    const FolderFiles v1{{QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=DE\r\n"},
                   {QStringLiteral("INI/USER-DE13.INI"), "[Prognose]\r\nKracher=60\r\n"},
                   {QStringLiteral("INI/WETTART-DE13.INI"), "[Wettart]\r\nTippreihenpreis=0,50\r\n"},
                   {QStringLiteral("INI/WETTART-AT12.INI"), "[Wettart]\r\nTippreihenpreis=0,40\r\n"},
                   {QStringLiteral("INI/DEU-TEXTE.HTM"), "Texte"},
                   {QStringLiteral("Dokumente/Spielsucht.htm"), "alt"},
                   {QStringLiteral("SPIELPLAN/ALT.TXT"), "alt"}};
    stage(v1);
    ASSERT_TRUE(start());
    const QByteArray player = "[Wettart]\r\nLand-Kennzeichen=AT\r\n";
    const QByteArray preferences = "[Prognose]\r\nKracher=75\r\n";
    const QByteArray computed = "[Wettart]\r\nTippreihenpreis=0,50\r\n[Quotenniveau]\r\nStufe 1=12,5\r\n";
    folder.writeFile(QStringLiteral("INI/KelvoraIII.INI"), player);
    folder.writeFile(QStringLiteral("INI/USER-DE13.INI"), preferences);
    folder.writeFile(QStringLiteral("INI/WETTART-DE13.INI"), computed);

    FolderFiles v2 = v1;
    for (auto& [rel, bytes] : v2)
        if (rel != QLatin1String("INI/DEU-TEXTE.HTM"))
            bytes += "\r\n; neu";
    v2.erase(QStringLiteral("SPIELPLAN/ALT.TXT"));
    v2[QStringLiteral("INI/WETTART-NL13.INI")] = "[Wettart]\r\nLand-Kennzeichen=NL\r\n";
    stage(v2);
    ASSERT_TRUE(start());
    ASSERT_TRUE(start()); // a second start with the same version changes nothing

    struct Case { const char* file; QByteArray content; };
    const Case cases[] = {
        {"INI/KelvoraIII.INI", player},
        {"INI/USER-DE13.INI", preferences},
        {"INI/WETTART-DE13.INI", computed},
        {"INI/WETTART-AT12.INI", v2.at(QStringLiteral("INI/WETTART-AT12.INI"))},
        {"Dokumente/Spielsucht.htm", v2.at(QStringLiteral("Dokumente/Spielsucht.htm"))},
        {"INI/DEU-TEXTE.HTM", "Texte"},
        {"SPIELPLAN/ALT.TXT", "alt"},
        {"INI/WETTART-NL13.INI", v2.at(QStringLiteral("INI/WETTART-NL13.INI"))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(folder.readFile(QString::fromLatin1(c.file)), c.content) << c.file;

    // The next version again: the changed files still stay, the others follow it.
    FolderFiles v3 = v2;
    for (auto& [rel, bytes] : v3)
        bytes += "\r\n; v3";
    stage(v3);
    ASSERT_TRUE(start());
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/WETTART-DE13.INI")), computed);
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), player);
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/WETTART-AT12.INI")), v3.at(QStringLiteral("INI/WETTART-AT12.INI")));
}

// The folder of an earlier version (the build's staged folder, which it used as the program
// folder) is taken over once: every file of the player's comes over unchanged, with a message
// that says where the files now are; the executable, the staged data and temporary files stay
// behind, and the earlier folder is not changed.
TEST_F(PlayersFolderTest, TheFolderOfAnEarlierVersionIsTakenOverOnceWithoutLoss)
{
    const FolderFiles data{{QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=DE\r\n"},
                     {QStringLiteral("INI/WETTART-DE13.INI"), "[Wettart]\r\nTippreihenpreis=0,50\r\n"},
                     {QStringLiteral("INI/WETTART-AT12.INI"), "[Wettart]\r\nTippreihenpreis=0,40\r\n"}};
    stage(data);
    const FolderFiles earlier{{QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=AT\r\n"},
                        {QStringLiteral("INI/WETTART-DE13.INI"), data.at(QStringLiteral("INI/WETTART-DE13.INI"))},
                        {QStringLiteral("INI/WETTART-AT12.INI"), "[Wettart]\r\nTippreihenpreis=0,40\r\n[Quotenniveau]\r\nStufe 1=9\r\n"},
                        {QStringLiteral("TIPPS/AT12/WOCHE12.TIPP"), "tipp"},
                        {QStringLiteral("Tippgemeinschaft/KASSENBUCH.INI"), "buch"},
                        {QStringLiteral("Basen/.VOLL102-13.TXT.a1B2c3"), "halb"}};
    putFiles(exeFolder(), earlier);
    // When the player last changed them: the copies say the same.
    const QDateTime changed(QDate(2024, 5, 1), QTime(10, 0));
    for (const auto& [rel, bytes] : earlier)
        setModified(exeFolder() + QLatin1Char('/') + rel, changed);
    const FolderFiles buildBefore = folderFilesIn(exeFolder());
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
        ASSERT_TRUE(start());
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.contains(platform::displayPath(exeFolder()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("liegen jetzt im Ordner\r\n") + platform::displayPath(folder.path())))
            << text.toStdString();
    }
    FolderFiles expected = earlier;
    expected.erase(QStringLiteral("Basen/.VOLL102-13.TXT.a1B2c3"));
    FolderFiles got = playersFiles();
    got.erase(platform::kShippedRecordName);
    got.erase(platform::kTakeoverNoteName);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(folderFilesIn(exeFolder()), buildBefore);
    for (const char* rel : {"INI/KelvoraIII.INI", "INI/WETTART-AT12.INI", "TIPPS/AT12/WOCHE12.TIPP", "Tippgemeinschaft/KASSENBUCH.INI"})
        EXPECT_EQ(QFileInfo(folder.file(QString::fromLatin1(rel))).lastModified(), changed) << rel;

    folder.writeFile(QStringLiteral("TIPPS/AT12/WOCHE13.TIPP"), "neu");
    const FolderFiles now = playersFiles();
    ASSERT_TRUE(start()); // once only: no second message
    EXPECT_EQ(playersFiles(), now);
    ASSERT_TRUE(QDir(build.path()).removeRecursively());
    EXPECT_EQ(playersFiles(), now);
}

// A folder that KELVORA_ORDNER names and that already holds the player's files (as an earlier
// version used it) is theirs once they say so: nothing of the build's folder is brought into it,
// and a file that differs from the shipped one stays.
TEST_F(PlayersFolderTest, AFolderThePlayerNamedIsKeptAsItIs)
{
    stage({{QStringLiteral("INI/KelvoraIII.INI"), "shipped"}, {QStringLiteral("INI/WETTART-DE13.INI"), "de13"}});
    putFiles(exeFolder(), {{QStringLiteral("TIPPS/DE13/ALT.TIPP"), "from the build"}});
    folder.writeFile(QStringLiteral("INI/KelvoraIII.INI"), "mine");
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Ordner enthält fremde Dateien"), vbYes);
    ASSERT_TRUE(start());
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), QByteArray("mine"));
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/WETTART-DE13.INI")), QByteArray("de13"));
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/ALT.TIPP")));
}

// A folder that cannot be written ends the start with a message that names the folder, the
// cause and the way out; an interrupted takeover is resumed at the next start.
TEST_F(PlayersFolderTest, AFolderThatCannotBeWrittenIsNamedWithTheWayOut)
{
    stage({{QStringLiteral("INI/KelvoraIII.INI"), "shipped"}});
    struct Case { const char* name; bool fileInTheWay; int error; const char* cause; const char* title; const char* advice; };
    for (const Case& c : {Case{"a file where a folder belongs", true, 0, "blocked ist kein Ordner, sondern eine Datei",
                               "Ordner für Ihre Dateien ist kein Ordner", "einen Ordner für Ihre Dateien"},
                          Case{"a full disk", false, ENOSPC, "nicht genug Platz", "Ordner für Ihre Dateien nicht beschreibbar",
                               "(Schreibrechte, Platz)"}}) {
        SCOPED_TRACE(c.name);
        QString target = folder.file(QStringLiteral("home/KelvoraIII"));
        if (c.fileInTheWay) {
            folder.writeFile(QStringLiteral("blocked"), "x");
            target = folder.file(QStringLiteral("blocked/KelvoraIII"));
        }
        platform::setProgramFolder(target);
        platform::setFileFaultForTest([&](platform::FileStep step, const QString&) { return step == platform::FileStep::Write ? c.error : 0; });
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QString::fromUtf8(c.title));
        EXPECT_FALSE(start());
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.contains(platform::displayPath(target))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.cause))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.advice))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("KELVORA_ORDNER="))) << text.toStdString();
        platform::setFileFaultForTest({});
    }

    const QString target = folder.file(QStringLiteral("takeover"));
    platform::setProgramFolder(target);
    putFiles(exeFolder(), {{QStringLiteral("TIPPS/DE13/A.TIPP"), "a"}, {QStringLiteral("TIPPS/DE13/B.TIPP"), "b"}});
    platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
        return step == platform::FileStep::Write && path.contains(QStringLiteral("B.TIPP")) ? ENOSPC : 0;
    });
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Übernahme Ihrer Dateien fehlgeschlagen"));
        EXPECT_FALSE(start());
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("nicht genug Platz")));
    }
    platform::setFileFaultForTest({});
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
    EXPECT_TRUE(start());
    EXPECT_EQ(folderFilesIn(target + QStringLiteral("/TIPPS")), (FolderFiles{{QStringLiteral("DE13/A.TIPP"), "a"}, {QStringLiteral("DE13/B.TIPP"), "b"}}));
}

// Every start checks that the player's folder can be written, before anything else: a folder
// where no file can be made (a read-only mount, another owner's folder) is named with the cause
// and the way out, also when a killed run left its lock there, which is no running instance.
TEST_F(PlayersFolderTest, AFolderThatCannotBeWrittenIsSaidAtTheStartEvenWithALockLeftBehind)
{
    stageShippedData();
    ASSERT_TRUE(start()); // complete: the next start has nothing to copy
    folder.writeFile(QStringLiteral("KelvoraIII.lock"), "2147483000\nKelvoraIII\nelsewhere\n");
    const FolderFiles before = playersFiles();
    // No new file can be made there (every write goes through a hidden temporary file).
    platform::setFileFaultForTest([](platform::FileStep step, const QString& path) {
        return step == platform::FileStep::Open && QFileInfo(path).fileName().startsWith(QLatin1Char('.')) ? EROFS : 0;
    });
    setProgramExitFunction(&noExit);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ordner für Ihre Dateien nicht beschreibbar"));
        EXPECT_FALSE(startProgram(shipped(), exeFolder()));
        const QString text = boxes.last().text;
        for (const QString& part : {platform::displayPath(folder.path()), QStringLiteral("schreibgeschützt"), QStringLiteral("KELVORA_ORDNER=")})
            EXPECT_TRUE(text.contains(part)) << text.toStdString();
    }
    releaseInstanceLock();
    setProgramExitFunction(nullptr);
    platform::setFileFaultForTest({});
    EXPECT_EQ(playersFiles(), before);
}

// The first start in a folder that holds files the program did not put there names the folder
// and what it found, the earlier folder whose files would not come over, and uses the folder
// only when the player says so: the default answer changes nothing and ends.
TEST_F(PlayersFolderTest, AForeignFolderIsNamedAndUsedOnlyWhenThePlayerSaysSo)
{
    stage({{QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=DE\r\n"},
           {QStringLiteral("Dokumente/Nutzungsbedingungen.htm"), "Bedingungen"}});
    putFiles(exeFolder(), {{QStringLiteral("TIPPS/DE13/WOCHE12.TIPP"), "tipp"}});
    folder.writeFile(QStringLiteral("Dokumente/Nutzungsbedingungen.htm"), "meine Notizen");
    folder.writeFile(QStringLiteral("Urlaub/Bild.jpg"), "jpg");
    // Bases an earlier program made: named after the player's files, which the box names first.
    for (int n = 1; n <= 9; ++n)
        folder.writeFile(QStringLiteral("Basen/VOLL102-%1.TXT").arg(n, 2, 10, QLatin1Char('0')), "v");
    const FolderFiles before = playersFiles();
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ordner enthält fremde Dateien"), vbNo);
        EXPECT_FALSE(start());
        const kvtest::RecordedBox& box = boxes.last();
        EXPECT_EQ(box.buttons & vbDefaultButton2, vbDefaultButton2);
        for (const QString& part : {platform::displayPath(folder.path()), QStringLiteral("Urlaub/Bild.jpg"),
                                    QStringLiteral("Dokumente/Nutzungsbedingungen.htm   (an der Stelle einer Datei, die KelvoraIII mitliefert)"),
                                    platform::displayPath(exeFolder())})
            EXPECT_TRUE(box.text.contains(part)) << box.text.toStdString();
    }
    EXPECT_EQ(playersFiles(), before);

    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ordner enthält fremde Dateien"), vbYes);
        ASSERT_TRUE(start());
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("Dokumente/Nutzungsbedingungen.htm")), QByteArray("meine Notizen"));
    EXPECT_EQ(folder.readFile(QStringLiteral("Urlaub/Bild.jpg")), QByteArray("jpg"));
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), QByteArray("[Wettart]\r\nLand-Kennzeichen=DE\r\n"));
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/WOCHE12.TIPP")));
    EXPECT_TRUE(start()); // asked once: no box
}

// A takeover is done once: a lost record brings back nothing the player deleted, and the files
// of another earlier folder (another clone's build) do not come over, which is said once.
TEST_F(PlayersFolderTest, ATakeoverIsDoneOnceWhateverHappensToTheRecord)
{
    stage({{QStringLiteral("INI/KelvoraIII.INI"), "shipped"}});
    putFiles(exeFolder(), {{QStringLiteral("TIPPS/DE13/A.TIPP"), "a"}, {QStringLiteral("TIPPS/DE13/B.TIPP"), "b"}});
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
        ASSERT_TRUE(start());
    }
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("TIPPS/DE13/A.TIPP"))));
    ASSERT_TRUE(QFile::remove(folder.file(platform::kShippedRecordName)));
    ASSERT_TRUE(start());
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/A.TIPP")));
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/DE13/B.TIPP")));

    QTemporaryDir otherClone;
    const QString otherBuild = otherClone.path() + QStringLiteral("/KelvoraIII");
    putFiles(otherBuild, {{QStringLiteral("TIPPS/DE13/C.TIPP"), "c"}});
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Dateien einer früheren Version nicht übernommen"));
        ASSERT_TRUE(start(otherBuild));
        const QString text = boxes.last().text;
        for (const QString& part : {platform::displayPath(otherBuild), platform::displayPath(folder.path()), QStringLiteral("TIPPS/DE13/C.TIPP")})
            EXPECT_TRUE(text.contains(part)) << text.toStdString();
    }
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/C.TIPP")));
    EXPECT_TRUE(start(otherBuild)); // said once
}

// A file equal to any version the program ever shipped at its place is the program's: the
// takeover leaves it behind and the update replaces it, also after the record was lost.
TEST_F(PlayersFolderTest, AFileEqualToAnyShippedVersionFollowsTheNewOne)
{
    const QByteArray older = "Spielsucht 1", newer = "Spielsucht 2";
    stage({{QStringLiteral("Dokumente/Spielsucht.htm"), newer}, {QStringLiteral("INI/KelvoraIII.INI"), "shipped"}});
    QFile history(platform::shippedHistoryFile(shipped()));
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(QCryptographicHash::hash(older, QCryptographicHash::Sha256).toHex() + " Dokumente/Spielsucht.htm\n");
    history.close();
    putFiles(exeFolder(), {{QStringLiteral("Dokumente/Spielsucht.htm"), older}, {QStringLiteral("TIPPS/DE13/A.TIPP"), "a"}});
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
        ASSERT_TRUE(start());
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("Dokumente/Spielsucht.htm")), newer);
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/A.TIPP")), QByteArray("a"));

    folder.writeFile(QStringLiteral("Dokumente/Spielsucht.htm"), older);
    ASSERT_TRUE(QFile::remove(folder.file(platform::kShippedRecordName)));
    ASSERT_TRUE(start());
    EXPECT_EQ(folder.readFile(QStringLiteral("Dokumente/Spielsucht.htm")), newer);
    folder.writeFile(QStringLiteral("Dokumente/Spielsucht.htm"), "geändert");
    ASSERT_TRUE(start());
    EXPECT_EQ(folder.readFile(QStringLiteral("Dokumente/Spielsucht.htm")), QByteArray("geändert"));
}

// A settings file that both the player (or the program) and a new version changed receives the
// keys and sections the new version adds, once; every value the player holds stays.
TEST_F(PlayersFolderTest, ANewVersionAddsItsNewKeysToSettingsThePlayerChanged)
{
    stage({{QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=DE\r\n[ALLGEMEIN]\r\nNamensvorschlag Initialen-Text=\r\n"}});
    ASSERT_TRUE(start());
    folder.writeFile(QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=AT\r\n[ALLGEMEIN]\r\nNamensvorschlag Initialen-Text=KV\r\n");
    // When the player last changed it: the keys they never saw do not change that.
    const QDateTime changed(QDate(2024, 5, 1), QTime(10, 0));
    setModified(folder.file(QStringLiteral("INI/KelvoraIII.INI")), changed);
    stage({{QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=DE\r\nAnzahl Spiele=13\r\n[ALLGEMEIN]\r\n"
                                                   "Namensvorschlag Initialen-Text=\r\nMehrere Instanzen zulassen=0\r\n[Druck]\r\nRand=10\r\n"}});
    ASSERT_TRUE(start());
    const QByteArray merged = "[Wettart]\r\nLand-Kennzeichen=AT\r\nAnzahl Spiele=13\r\n[ALLGEMEIN]\r\nNamensvorschlag Initialen-Text=KV\r\n"
                              "Mehrere Instanzen zulassen=0\r\n[Druck]\r\nRand=10\r\n";
    EXPECT_EQ(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")), merged);
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("INI/KelvoraIII.INI"))).lastModified(), changed);
    // Once: a key the player removes afterwards stays away.
    folder.writeFile(QStringLiteral("INI/KelvoraIII.INI"), QByteArray(merged).replace("[Druck]\r\nRand=10\r\n", ""));
    ASSERT_TRUE(start());
    EXPECT_FALSE(folder.readFile(QStringLiteral("INI/KelvoraIII.INI")).contains("Rand"));
}

// The systems unpacked from a shipped library follow its new package; a system the player
// changed or made stays, and one they deleted does not come back.
TEST_F(PlayersFolderTest, SystemsUnpackedFromALibraryFollowItsNewPackage)
{
    const QString package = QStringLiteral("StandardSysteme/STANDARDSYSTEME.DAT");
    stage({{package, datPackage({{QStringLiteral("S2-00-01.SYSTEM"), "a1"}, {QStringLiteral("S2-00-02.SYSTEM"), "b1"},
                                  {QStringLiteral("S3-00-01.SYSTEM"), "c1"}})}});
    ASSERT_TRUE(start());
    ASSERT_TRUE(bettypes::installPackage(folder.file(package), folder.file(QStringLiteral("StandardSysteme"))).isEmpty());
    folder.writeFile(QStringLiteral("StandardSysteme/S2-00-02.SYSTEM"), "mine");
    folder.writeFile(QStringLiteral("StandardSysteme/S9-99-99.SYSTEM"), "own");
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("StandardSysteme/S3-00-01.SYSTEM"))));

    stage({{package, datPackage({{QStringLiteral("S2-00-01.SYSTEM"), "a2"}, {QStringLiteral("S2-00-02.SYSTEM"), "b2"},
                                  {QStringLiteral("S3-00-01.SYSTEM"), "c2"}, {QStringLiteral("S4-00-01.SYSTEM"), "d2"}})}});
    ASSERT_TRUE(start());
    FolderFiles systems = folderFilesIn(folder.file(QStringLiteral("StandardSysteme")));
    systems.erase(QStringLiteral("STANDARDSYSTEME.DAT"));
    EXPECT_EQ(systems, (FolderFiles{{QStringLiteral("S2-00-01.SYSTEM"), "a2"}, {QStringLiteral("S2-00-02.SYSTEM"), "mine"},
                                    {QStringLiteral("S4-00-01.SYSTEM"), "d2"}, {QStringLiteral("S9-99-99.SYSTEM"), "own"}}));
}

// A library's unpack or update killed among its renames, or before the first of them, leaves
// part of the set and hidden temporary files: the next start completes it from its notes, or
// removes the temporary files so that it is done again whole (an update at once, an unpack at
// the library check of the main window). A killed single write's temporary file goes too.
TEST_F(PlayersFolderTest, AnUnpackOrUpdateKilledAmongItsRenamesIsWholeAfterTheNextStart)
{
    const QString package = QStringLiteral("StandardSysteme/STANDARDSYSTEME.DAT");
    const FolderFiles v1{{QStringLiteral("S2-00-01.SYSTEM"), "a1"}, {QStringLiteral("S2-00-02.SYSTEM"), "b1"},
                         {QStringLiteral("S3-00-01.SYSTEM"), "c1"}};
    const FolderFiles v2{{QStringLiteral("S2-00-01.SYSTEM"), "a2"}, {QStringLiteral("S2-00-02.SYSTEM"), "b2"},
                         {QStringLiteral("S3-00-01.SYSTEM"), "c2"}, {QStringLiteral("S4-00-01.SYSTEM"), "d2"}};
    FolderFiles unpacked = v1, updated = v2;
    unpacked[QStringLiteral("STANDARDSYSTEME.DAT")] = datPackage(v1);
    updated[QStringLiteral("STANDARDSYSTEME.DAT")] = datPackage(v2);
    const struct {
        bool update;
        int killAt; // the rename of a file of the set that is not done (0: while its notes go in)
    } cases[] = {{false, 0}, {false, 1}, {false, 3}, {true, 0}, {true, 1}, {true, 2}, {true, 4}, {true, 5}};
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.update ? "update" : "unpack") << " killed at rename " << c.killAt);
        platform::setProgramFolder(folder.file(QStringLiteral("spieler%1").arg(++round)));
        const QString library = platform::programFolder() + QStringLiteral("/StandardSysteme");
        const QString ownPackage = platform::programFolder() + u'/' + package;
        stage({{package, datPackage(v1)}});
        ASSERT_TRUE(start());
        if (c.update) {
            ASSERT_TRUE(bettypes::installPackage(ownPackage, library).isEmpty());
            stage({{package, datPackage(v2)}});
        }
        EXPECT_EQ(kvtest::inChild([&] {
                      platform::setPoolThreadLimit(1);
                      int renames = 0;
                      platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
                          if (step == platform::FileStep::Rename && path.contains(QStringLiteral("StandardSysteme"))
                              && (!path.contains(QStringLiteral(".set.")) ? ++renames == c.killAt : c.killAt == 0))
                              ::_exit(9);
                          return 0;
                      });
                      if (c.update)
                          start();
                      else
                          bettypes::installPackage(ownPackage, library);
                      return 0;
                  }),
                  9);
        EXPECT_NE(folderFilesIn(library), c.update ? updated : unpacked) << "the kill came too late";
        QFile::remove(platform::programFolder() + u'/' + core::kProgramName + QStringLiteral(".lock"));
        putFiles(platform::programFolder(), {{QStringLiteral("TIPPS/DE13/.WOCHE12.TIPP.~kvAbC123"), "halb"}});
        ASSERT_TRUE(start());
        EXPECT_FALSE(QFileInfo::exists(platform::programFolder() + QStringLiteral("/TIPPS/DE13/.WOCHE12.TIPP.~kvAbC123")));
        if (!c.update && c.killAt == 0) {
            EXPECT_EQ(folderFilesIn(library), (FolderFiles{{QStringLiteral("STANDARDSYSTEME.DAT"), datPackage(v1)}}));
            ASSERT_TRUE(bettypes::installPackage(ownPackage, library).isEmpty()); // the library check
        }
        EXPECT_EQ(folderFilesIn(library), c.update ? updated : unpacked);
    }
}

// The start opens no entry that is no regular file (a link to a pipe would block it for good, one
// to a device read on without end) and reads no file whose size no version the program shipped
// at its place had (a film of gigabytes): it asks about the folder at once and names them; in the
// folder of an earlier version it leaves them where they are.
TEST_F(PlayersFolderTest, TheStartOpensNoPipeOrDeviceAndReadsNoFileOfAnotherSize)
{
    stageShippedData();
    QTemporaryDir outside;
    const QString pipe = outside.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    constexpr qint64 kFilm = qint64(2) << 30;
    struct Case { const char* name; const char* rel; QString linkTo; bool inEarlier; };
    const Case cases[] = {
        {"a link to a pipe", "TIPPS/DE13/PIPELINK.TIP", pipe, false},
        {"a link to a device", "TIPPS/DE13/NULLEN.TIP", QStringLiteral("/dev/zero"), false},
        {"a film of 2 GB", "Film.mkv", QString(), false},
        {"a link to a pipe in the earlier folder", "TIPPS/DE13/PIPELINK.TIP", pipe, true},
        {"a link to a device in the earlier folder", "TIPPS/DE13/NULLEN.TIP", QStringLiteral("/dev/zero"), true},
    };
    putFiles(exeFolder(), {{QStringLiteral("TIPPS/DE13/WOCHE12.TIPP"), "tipp"}});
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString rel = QString::fromLatin1(c.rel);
        platform::setProgramFolder(folder.file(QStringLiteral("spieler%1").arg(++n)));
        const QString place = (c.inEarlier ? exeFolder() : platform::programFolder()) + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(place).absolutePath());
        if (c.linkTo.isEmpty()) {
            QFile film(place);
            ASSERT_TRUE(film.open(QIODevice::WriteOnly) && film.resize(kFilm)); // sparse: no room taken
        } else {
            ASSERT_TRUE(QFile::link(c.linkTo, place));
        }
        const qint64 readBefore = kvtest::bytesReadSoFar();
        {
            kvtest::MessageBoxResponder boxes;
            if (c.inEarlier) {
                boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
            } else {
                boxes.expect(QStringLiteral("Ordner enthält fremde Dateien"), vbYes);
            }
            EXPECT_TRUE(startWhole());
            if (!c.inEarlier) {
                EXPECT_TRUE(boxes.boxes().front().text.contains(rel)) << boxes.boxes().front().text.toStdString();
            }
        }
        EXPECT_LT(kvtest::bytesReadSoFar() - readBefore, kFilm / 8);
        if (c.inEarlier) {
            EXPECT_EQ(folder.readFile(QStringLiteral("spieler%1/TIPPS/DE13/WOCHE12.TIPP").arg(n)), QByteArray("tipp"));
            EXPECT_FALSE(QFileInfo(platform::programFolder() + QLatin1Char('/') + rel).isSymLink());
            ASSERT_TRUE(QFile::remove(place));
        }
    }
}

// A takeover that takes longer than a moment shows how far it got; one done in a moment shows
// nothing but its message.
TEST_F(PlayersFolderTest, ATakeoverThatTakesLongerThanAMomentShowsItsProgress)
{
    stage({{QStringLiteral("INI/KelvoraIII.INI"), "shipped"}});
    FolderFiles tips;
    for (int n = 1; n <= 12; ++n)
        tips[QStringLiteral("TIPPS/DE13/WOCHE%1.TIPP").arg(n)] = "tipp";
    putFiles(exeFolder(), tips);
    for (const bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "each file a tenth of a second" : "all in a moment");
        platform::setProgramFolder(folder.file(slow ? QStringLiteral("langsam") : QStringLiteral("schnell")));
        kvtest::FixedClock clock;
        platform::setFileFaultForTest([&](platform::FileStep step, const QString&) {
            if (slow && step == platform::FileStep::Write)
                clock.advance(100);
            return 0;
        });
        kvtest::ProgressBoxWatch watch(QStringLiteral("StartSchritt"), false);
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
        EXPECT_TRUE(start());
        platform::setFileFaultForTest({});
        EXPECT_EQ(watch.seen, slow);
    }
}

// A takeover killed while its message is on the screen, or between the rewrites of its two
// settings files, goes on at the next start: no question about the files it brought, every
// setting leads into the player's folder, and each file keeps the time the player changed it.
TEST_F(PlayersFolderTest, AKilledTakeoverGoesOnAtTheNextStartWithoutAQuestion)
{
    stageShippedData();
    const QByteArray old = exeFolder().toUtf8();
    const FolderFiles earlier{
        {QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=DE\r\nAnzahl Spiele=13\r\n[PDF]\r\nSpeicherort PDF-Tippliste=" + old +
                                                    "/TIPPS/DE13/\r\n"},
        {QStringLiteral("INI/USER-DE13.INI"), "[SYSTEMIMPORT]\r\nOrdner Eigensysteme Speichern=" + old + "/EigenSysteme/\r\n"},
        {QStringLiteral("TIPPS/DE13/WOCHE12.TIPP"), "tipp"}};
    putFiles(exeFolder(), earlier);
    const QDateTime changed(QDate(2024, 5, 1), QTime(10, 0));
    for (const auto& [rel, bytes] : earlier)
        setModified(exeFolder() + QLatin1Char('/') + rel, changed);

    struct Case { const char* name; bool atTheMessage; };
    for (const Case& c : {Case{"killed while the message is shown", true}, Case{"killed between the rewrites", false}}) {
        SCOPED_TRACE(c.name);
        const QString killedIn = folder.file(QStringLiteral("getötet-%1").arg(c.atTheMessage));
        const QString left = folder.file(QStringLiteral("hinterlassen-%1").arg(c.atTheMessage));
        platform::setProgramFolder(killedIn);
        bool killed = false;
        const auto kill = [&] {
            if (!std::exchange(killed, true))
                leaveAsKilled(killedIn, left);
        };
        // USER-DE13.INI is written twice: copied, then rewritten after KelvoraIII.INI was.
        int userWrites = 0;
        if (!c.atTheMessage)
            platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
                if (step == platform::FileStep::Rename && QFileInfo(path).fileName().startsWith(QStringLiteral(".USER-DE13.INI")) &&
                    ++userWrites == 2)
                    kill();
                return 0;
            });
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"), vbOK, 0, c.atTheMessage ? std::function<void()>(kill) : nullptr);
            ASSERT_TRUE(startWhole());
        }
        platform::setFileFaultForTest({});
        ASSERT_TRUE(killed);
        if (!c.atTheMessage) {
            const FolderFiles atTheKill = folderFilesIn(left);
            ASSERT_TRUE(atTheKill.at(QStringLiteral("INI/KelvoraIII.INI")).contains("<KV3-ORDNER>"));
            ASSERT_TRUE(atTheKill.at(QStringLiteral("INI/USER-DE13.INI")).contains(old));
        }

        platform::setProgramFolder(left);
        {
            kvtest::MessageBoxResponder boxes;
            if (!c.atTheMessage) // never shown before: the takeover was not done
                boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
            ASSERT_TRUE(startWhole());
        }
        for (const char* rel : {"INI/KelvoraIII.INI", "INI/USER-DE13.INI"}) {
            const QByteArray bytes = folderFilesIn(left)[QString::fromLatin1(rel)];
            EXPECT_TRUE(bytes.contains("<KV3-ORDNER>")) << rel << "\n" << bytes.toStdString();
            EXPECT_FALSE(bytes.toUpper().contains(old.toUpper())) << rel << "\n" << bytes.toStdString();
        }
        for (const auto& [rel, bytes] : earlier)
            EXPECT_EQ(QFileInfo(left + QLatin1Char('/') + rel).lastModified(), changed) << rel.toStdString();
        EXPECT_TRUE(platform::holdsShippedRecord(left));
        kvtest::MessageBoxResponder boxes;
        EXPECT_TRUE(startWhole()); // done: nothing more to say
    }
}

// A folder that holds the program's own settings and layout is the program's, whatever became of
// its records: no question about the hundreds of files the program made there (bases, systems),
// and the record is rebuilt.
TEST_F(PlayersFolderTest, AFolderOfTheProgramNeedsNoQuestionWhateverBecameOfItsRecords)
{
    stageShippedData();
    struct Case { const char* name; bool takenOver; bool noteLost; bool movedEarlierFolder; };
    const Case cases[] = {
        {"the record lost", false, false, false},
        {"both lists lost after a takeover", true, true, false},
        {"the folder of the version before, moved and named", false, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setProgramFolder(folder.file(QStringLiteral("spieler%1").arg(++n)));
        const QString mine = platform::programFolder();
        if (c.movedEarlierFolder) {
            // What the version before left in its own folder: the shipped data, changed settings,
            // the folders each start made, what the program and the player made.
            ASSERT_TRUE(kvtest::copyFolder(QStringLiteral(KV_DATA_DIR), mine));
            for (const char* made : {"EigenSysteme", "Sequenzen/02"})
                QDir().mkpath(mine + QLatin1Char('/') + QLatin1String(made));
            putFiles(mine, {{QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=DE\r\nAnzahl Spiele=13\r\n"}});
        } else {
            if (c.takenOver)
                putFiles(exeFolder(), {{QStringLiteral("TIPPS/DE13/ALT.TIPP"), "alt"}});
            kvtest::MessageBoxResponder boxes;
            if (c.takenOver)
                boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
            ASSERT_TRUE(startWhole());
        }
        kvtest::installLibrarySamples(mine);
        putFiles(mine, {{QStringLiteral("TIPPS/DE13/WOCHE12.TIPP"), "tipp"}, {QStringLiteral("INI/USER-DE13.INI"), "[Prognose]\r\nKracher=75\r\n"}});
        QFile::remove(mine + QLatin1Char('/') + platform::kShippedRecordName);
        if (c.noteLost)
            QFile::remove(mine + QLatin1Char('/') + platform::kTakeoverNoteName);
        FolderFiles before = folderFilesIn(mine);
        {
            kvtest::MessageBoxResponder boxes;
            EXPECT_TRUE(startWhole());
        }
        EXPECT_TRUE(platform::holdsShippedRecord(mine));
        FolderFiles after = folderFilesIn(mine);
        for (FolderFiles* files : {&before, &after})
            for (const QString& list : {platform::kShippedRecordName, platform::kTakeoverNoteName})
                files->erase(list);
        // The settings receive the keys of the shipped ones they lack; the player's values stay.
        EXPECT_TRUE(after.at(QStringLiteral("INI/USER-DE13.INI")).contains("Kracher=75"));
        for (FolderFiles* files : {&before, &after})
            for (const QString& settings : {QStringLiteral("INI/USER-DE13.INI"), QStringLiteral("INI/KelvoraIII.INI")})
                files->erase(settings);
        EXPECT_EQ(differingFiles(after, before), "");
        if (c.takenOver) {
            ASSERT_TRUE(QFile::remove(exeFolder() + QStringLiteral("/TIPPS/DE13/ALT.TIPP")));
        }
    }
}

// A second start while the program runs, or while another start sets a new folder up, ends
// before it writes anything into the folder (here it would take an earlier folder over, or say
// that it leaves one); the probe a killed start left goes meanwhile.
TEST_F(PlayersFolderTest, ASecondStartEndsBeforeItWritesIntoTheFolder)
{
    stageShippedData();
    struct Case { const char* name; bool running; const char* box; bool fullDisk; };
    const Case cases[] = {
        {"the program runs", true, "KV-MSG: START VERBIETEN", false},
        {"another start sets the folder up", false, "Programm läuft bereits", false},
        // Said alone: no "Datenträger voll ... startet trotzdem" before it.
        {"the program runs on a full disk", true, "KV-MSG: START VERBIETEN", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setProgramFolder(folder.file(QStringLiteral("spieler%1").arg(++n)));
        const QString mine = platform::programFolder();
        QDir().mkpath(mine);
        if (c.running) {
            kvtest::MessageBoxResponder boxes; // the tips of the cases before come over
            boxes.allowAny();
            ASSERT_TRUE(startWhole());
        }
        putFiles(exeFolder(), {{QStringLiteral("TIPPS/DE13/WOCHE%1.TIPP").arg(n), "tipp"}});
        QLockFile running(mine + QStringLiteral("/KelvoraIII.lock")); // the other instance
        ASSERT_TRUE(running.tryLock(0));
        const FolderFiles before = folderFilesIn(mine);
        putFiles(mine, {{QStringLiteral(".KelvoraIII-Schreibprobe.~kvAb12Cd"), "x"}}); // a killed start's probe
        if (c.fullDisk)
            platform::setFileFaultForTest([](platform::FileStep step, const QString&) { return step == platform::FileStep::Write ? ENOSPC : 0; });
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QString::fromUtf8(c.box));
            EXPECT_FALSE(startWhole());
            EXPECT_EQ(boxes.count(), 1);
        }
        platform::setFileFaultForTest({});
        EXPECT_EQ(differingFiles(folderFilesIn(mine), before), "");
    }
}

// A folder in use on a full disk: the start says so and opens, so that the player can make room;
// each save then tells its failure. The lock of a run killed before is no running instance,
// though the full disk keeps Qt from clearing it (it cannot write its lock for the clearing,
// stood in for by a folder in that lock's place).
TEST_F(PlayersFolderTest, AFolderInUseOnAFullDiskOpensAndSaysSo)
{
    stageShippedData();
    ASSERT_TRUE(startWhole());
    const FolderFiles before = playersFiles();
    folder.writeFile(QStringLiteral("KelvoraIII.lock"), "2147483000\nKelvoraIII\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("KelvoraIII.lock.rmlock"))));
    platform::setFileFaultForTest([](platform::FileStep step, const QString&) { return step == platform::FileStep::Write ? ENOSPC : 0; });
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Datenträger voll"));
    setProgramExitFunction(&noExit);
    EXPECT_TRUE(startProgram(shipped(), exeFolder()));
    for (const QString& part : {platform::displayPath(folder.path()), QStringLiteral("nicht genug Platz frei")})
        EXPECT_TRUE(boxes.last().text.contains(part)) << boxes.last().text.toStdString();
    boxes.expect(QStringLiteral("nicht genug Platz"));
    EXPECT_FALSE(INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Namensvorschlag Initialen-Text"), QStringLiteral("KV"),
                               g_MAIN_sProgrammIni));
    releaseInstanceLock();
    setProgramExitFunction(nullptr);
    platform::setFileFaultForTest({});
    EXPECT_EQ(playersFiles(), before);
}

// The library check of every start puts back no system the player deleted and replaces none they
// changed: over many starts, at other times of the day, the systems stay as the player left them.
TEST_F(PlayersFolderTest, TheLibraryCheckOfEveryStartKeepsThePlayersSystemsAsTheyAre)
{
    stageShippedData();
    kvtest::FixedClock clock;
    const auto startAndActivate = [&] {
        kvtest::MessageBoxResponder boxes;
        kvtest::StartedProgram program(shipped(), exeFolder());
        EXPECT_TRUE(program.started());
    };
    kvtest::firstStart(shipped(), exeFolder());
    const auto libraries = [&] {
        return QDir(folder.file(QStringLiteral("StandardSysteme"))).entryList(QDir::Files) +
               QDir(folder.file(QStringLiteral("ProfiSysteme"))).entryList(QDir::Files);
    };
    ASSERT_GT(libraries().size(), 1000);
    for (const char* deleted : {"StandardSysteme/S2-00-01", "StandardSysteme/S3-03-03", "ProfiSysteme/P2-00-01"})
        for (const char* ext : {".SYSTEM", ".INI", ".GAR"})
            ASSERT_TRUE(QFile::remove(folder.file(QString::fromLatin1(deleted) + QString::fromLatin1(ext)))) << deleted << ext;
    const QString changed = QStringLiteral("StandardSysteme/S3-02-04.INI");
    const QByteArray mine = folder.readFile(changed) + "; geändert\r\n";
    folder.writeFile(changed, mine);
    const QStringList before = libraries();
    for (int start = 1; start <= 20; ++start) {
        clock.set(QDateTime(QDate(2026, 3, 14), QTime(0, 0).addSecs(start * 4099)));
        startAndActivate();
        ASSERT_EQ(libraries(), before) << "start " << start;
        ASSERT_EQ(folder.readFile(changed), mine) << "start " << start;
    }
}

// `make clean` keeps the folder of an earlier version while it holds files of the player's that
// the start has not taken over, and says so; a build of this version, and that folder once its
// files came over, go whole.
TEST_F(PlayersFolderTest, MakeCleanKeepsAnEarlierVersionsFilesUntilTheyCameOver)
{
    const auto makeClean = [&] { return PlayersFolderTest::makeClean(folder.path()); };
    const auto buildAgain = [&] {
        stageShippedData();
        putFiles(build.path(), {{QStringLiteral("CMakeFiles/main.o"), "o"}});
    };
    // Beside the build's own files only a shipped file where an earlier version had it, and a
    // version shipped before that the build's list of versions names: nothing of the player's.
    buildAgain();
    QDir().mkpath(exeFolder() + QStringLiteral("/INI"));
    ASSERT_TRUE(QFile::copy(shipped() + QStringLiteral("/INI/WETTART-DE13.INI"), exeFolder() + QStringLiteral("/INI/WETTART-DE13.INI")));
    const QByteArray olderTexts = "<html>Texte einer früheren Version</html>";
    putFiles(exeFolder(), {{QStringLiteral("INI/DEU-TEXTE.HTM"), olderTexts},
                           {QStringLiteral("Auslieferung-Historie.lst"),
                            QCryptographicHash::hash(olderTexts, QCryptographicHash::Sha256).toHex() + ' ' +
                                QByteArray::number(olderTexts.size()) + " INI/DEU-TEXTE.HTM\n"}});
    EXPECT_EQ(makeClean(), QString());
    EXPECT_FALSE(QFileInfo::exists(build.path()));

    buildAgain();
    const FolderFiles earlier{{QStringLiteral("TIPPS/DE13/WOCHE12.TIPP"), "tipp"},
                              {QStringLiteral("INI/KelvoraIII.INI"), "[Wettart]\r\nLand-Kennzeichen=DE\r\nAnzahl Spiele=13\r\n"}};
    putFiles(exeFolder(), earlier);
    const QString said = makeClean();
    EXPECT_TRUE(said.contains(exeFolder() + QStringLiteral(" bleibt erhalten"))) << said.toStdString();
    EXPECT_TRUE(said.contains(folder.path())) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(build.path() + QStringLiteral("/CMakeFiles")));
    for (const auto& [rel, bytes] : earlier) {
        QFile kept(exeFolder() + u'/' + rel);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << rel.toStdString();
        EXPECT_EQ(kept.readAll(), bytes) << rel.toStdString();
    }

    buildAgain(); // make run: the start takes the files over
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen")).allowAny(vbOK);
        kvtest::StartedProgram program(shipped(), exeFolder());
        ASSERT_TRUE(program.started());
    }
    kvtest::deleteWindows(QStringLiteral("frm3User"));
    EXPECT_EQ(makeClean(), QString());
    EXPECT_FALSE(QFileInfo::exists(build.path()));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/WOCHE12.TIPP")), QByteArray("tipp"));
}

// The checked-in list of shipped versions holds every version of data/ that the history of this
// clone knows (a clone without history skips): scripts/update-shipped-history writes it.
TEST(ShippedHistory, TheCheckedInListHoldsEveryVersionInTheHistory)
{
    QProcess shallow;
    shallow.start(QStringLiteral("git"), {QStringLiteral("-C"), QStringLiteral(KV_SOURCE_DIR), QStringLiteral("rev-parse"), QStringLiteral("--is-shallow-repository")});
    if (!shallow.waitForFinished(-1) || shallow.exitCode() != 0 || shallow.readAll().trimmed() != "false")
        GTEST_SKIP() << "no full git history in this clone";
    QProcess script;
    script.start(QStringLiteral(KV_SOURCE_DIR "/scripts/update-shipped-history"), {QStringLiteral("--print")});
    ASSERT_TRUE(script.waitForFinished(-1));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    QFile list(QStringLiteral(KV_SOURCE_DIR "/cmake/shipped_history.lst"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray known = list.readAll();
    for (const QByteArray& line : script.readAllStandardOutput().split('\n'))
        EXPECT_TRUE(line.isEmpty() || known.contains(line + '\n')) << "run scripts/update-shipped-history: " << line.toStdString();
}

} // namespace


// An earlier folder that holds nothing of the player's gives nothing and is noted nowhere: not
// the lock of a killed run, not what the program made there (bases, library systems), and not
// the player's folder when it lies inside (a portable setup beside the executable), which the
// scan never enters.
TEST_F(PlayersFolderTest, NothingComesOverFromAFolderWithoutAFileOfThePlayers)
{
    stageShippedData();
    const QString lock = core::kProgramName + QStringLiteral(".lock");
    struct Case { const char* name; FolderFiles earlier; const char* players; };
    const Case cases[] = {
        {"a killed run's lock", {{lock, "4711\nKelvoraIII\nhost\n"}}, nullptr},
        {"bases and library systems", {{lock, ""}, {QStringLiteral("BASEN/VOLL102-13.TXT"), "basis"},
                                       {QStringLiteral("StandardSysteme/S2-00-01.SYSTEM"), "system"}}, nullptr},
        {"the player's folder inside it", {}, "daten"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString earlier = build.path() + QStringLiteral("/frueher%1").arg(++n);
        QDir().mkpath(earlier);
        putFiles(earlier, c.earlier);
        const QString players = c.players ? earlier + u'/' + QString::fromLatin1(c.players) : folder.file(QStringLiteral("spieler%1").arg(n));
        platform::setProgramFolder(players);
        for (int start = 1; start <= 2; ++start) {
            kvtest::MessageBoxResponder boxes; // no box: nothing came over, nothing left behind
            ASSERT_TRUE(this->start(earlier)) << "start " << start;
        }
        EXPECT_FALSE(QFileInfo::exists(players + u'/' + platform::kTakeoverNoteName));
        for (const auto& [rel, bytes] : c.earlier)
            EXPECT_FALSE(QFileInfo::exists(players + u'/' + rel) && rel != lock) << rel.toStdString();
        EXPECT_FALSE(QFileInfo::exists(players + QStringLiteral("/daten")));
    }
}

// A player's folder inside the build (build/KelvoraIII/daten, which KELVORA_ORDNER named for
// `make run`) is known by its marks, whatever the variable says now and whatever the usual
// folder's note says of the build: a start never takes it over as files of an earlier version,
// and `make clean` keeps every file of it, names one of the player's files (not the program's
// record, not a base) and removes the rest of the build.
TEST_F(PlayersFolderTest, APlayersFolderInsideTheBuildIsKnownByItsMarks)
{
    struct Case { const char* name; bool variable; bool noteNamesBuild; };
    const Case cases[] = {
        {"the variable names it", true, false},
        {"the variable names it, the usual folder's note names the build", true, true},
        {"without the variable", false, false},
        // A player who once updated from a version that kept the files in the build.
        {"without the variable, the usual folder's note names the build", false, true},
    };
    const QString players = exeFolder() + QStringLiteral("/daten");
    const QString tip = QStringLiteral("TIPPS/DE13/WOCHE12.TIPP");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(build.path()).removeRecursively();
        stageShippedData();
        putFiles(build.path(), {{QStringLiteral("CMakeFiles/main.o"), "o"}});
        platform::setProgramFolder(players); // make run with the variable
        {
            kvtest::MessageBoxResponder boxes;
            ASSERT_TRUE(start());
        }
        putFiles(players, {{QStringLiteral("BASEN/VOLL102-13.TXT"), "basis"}, {tip, "tipp"}});
        QTemporaryDir dataHome;
        const QString usual = dataHome.path() + QStringLiteral("/KelvoraIII");
        if (c.noteNamesBuild) {
            ASSERT_TRUE(QDir().mkpath(usual));
            ASSERT_TRUE(platform::noteTakeover(usual, exeFolder(), platform::TakeoverStep::Taken));
        }

        const FolderFiles before = folderFilesIn(players);
        platform::setProgramFolder(c.variable ? players : usual);
        {
            kvtest::MessageBoxResponder boxes; // nothing comes over, nothing is left behind: no box
            ASSERT_TRUE(start());
        }
        if (!c.variable) {
            EXPECT_EQ(differingFiles(folderFilesIn(players), before), "");
            EXPECT_FALSE(QFileInfo::exists(usual + QStringLiteral("/daten")));
            EXPECT_FALSE(QFileInfo::exists(usual + u'/' + tip));
            EXPECT_TRUE(platform::readTakeoverNote(usual).names(exeFolder()) == c.noteNamesBuild);
        }

        const FolderFiles beforeClean = folderFilesIn(players);
        const QString said = makeClean(c.variable ? players : QString(), dataHome.path());
        EXPECT_EQ(differingFiles(folderFilesIn(players), beforeClean), "");
        EXPECT_TRUE(said.contains(players)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("zum Beispiel ") + tip)) << said.toStdString();
        for (const char* never : {"BASEN", "Auslieferung.lst", "früheren Version"})
            EXPECT_FALSE(said.contains(QString::fromUtf8(never))) << never << ": " << said.toStdString();
        for (const QString& gone : {build.path() + QStringLiteral("/CMakeFiles"), exeFolder() + QStringLiteral("/KelvoraIII"), shipped()})
            EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    }
}

// A takeover says what it did: a note that names a folder where no version of the program ever
// was takes nothing from it; one whose earlier folder went before it completed says how many
// files came over; a takeover keeps a sparse file sparse.
TEST_F(PlayersFolderTest, ATakeoverSaysWhatCameOver)
{
    stageShippedData();
    const QString other = build.path() + QStringLiteral("/Dokumente");
    putFiles(other, {{QStringLiteral("Brief.txt"), "privat"}});
    struct Case { const char* name; QString begunFrom; FolderFiles before; const char* box; const char* says; };
    const Case cases[] = {
        {"a note naming a folder of other files", other, {}, nullptr, nullptr},
        {"a begun takeover whose folder is gone", build.path() + QStringLiteral("/weg"),
         {{QStringLiteral("TIPPS/DE13/A.TIPP"), "a"}, {QStringLiteral("TIPPS/DE13/B.TIPP"), "b"}}, "Übernahme unvollständig",
         "kamen 2 Dateien"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString players = folder.file(QStringLiteral("spieler%1").arg(++n));
        platform::setProgramFolder(players);
        QDir().mkpath(players);
        putFiles(players, c.before);
        ASSERT_TRUE(platform::noteTakeover(players, c.begunFrom, platform::TakeoverStep::Begun));
        {
            kvtest::MessageBoxResponder boxes;
            if (c.box)
                boxes.expect(QString::fromUtf8(c.box));
            ASSERT_TRUE(start(QString()));
            if (c.says) {
                EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(c.says))) << boxes.last().text.toStdString();
            }
        }
        EXPECT_FALSE(QFileInfo::exists(players + QStringLiteral("/Brief.txt")));
        EXPECT_TRUE(platform::readTakeoverNote(players).begun.isEmpty());
        kvtest::MessageBoxResponder boxes;
        ASSERT_TRUE(start(QString())); // said once
    }

    // The earlier folder goes while its first file is copied.
    const QString earlier = build.path() + QStringLiteral("/alt");
    putFiles(earlier, {{QStringLiteral("TIPPS/DE13/A.TIPP"), "a"}, {QStringLiteral("TIPPS/DE13/B.TIPP"), "b"},
                       {QStringLiteral("TIPPS/DE13/C.TIPP"), "c"}});
    platform::setProgramFolder(folder.file(QStringLiteral("mitten")));
    platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
        if (step == platform::FileStep::Write && path.contains(QStringLiteral("A.TIPP")))
            QDir(earlier).removeRecursively();
        return 0;
    });
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Übernahme unvollständig"));
        ASSERT_TRUE(start(earlier));
        for (const char* part : {"kam eine Datei", "Weitere 2 Dateien"})
            EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(part))) << boxes.last().text.toStdString();
    }
    platform::setFileFaultForTest({});
    EXPECT_EQ(folderFilesIn(folder.file(QStringLiteral("mitten/TIPPS"))), (FolderFiles{{QStringLiteral("DE13/A.TIPP"), "a"}}));

    // A sparse file of 1 GB with a few bytes at its start and end.
    const QString sparse = QStringLiteral("TIPPS/DE13/GROSS.TIPP");
    putFiles(earlier, {{sparse, "anfang"}});
    {
        QFile f(earlier + u'/' + sparse);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(qint64(1) << 30));
        f.write("ende");
    }
    const QString players = folder.file(QStringLiteral("duenn"));
    platform::setProgramFolder(players);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ihre Dateien sind umgezogen"));
        ASSERT_TRUE(start(earlier));
    }
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(players + u'/' + sparse).constData(), &st), 0);
    EXPECT_EQ(st.st_size, (qint64(1) << 30) + 4);
    EXPECT_LT(qint64(st.st_blocks) * 512, qint64(1) << 20);
    QFile copy(players + u'/' + sparse);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.read(6), QByteArray("anfang"));
    ASSERT_TRUE(copy.seek(qint64(1) << 30));
    EXPECT_EQ(copy.readAll(), QByteArray("ende"));
}

// A player's folder that names no folder (a file, a pipe, a device) is said to be none, in German,
// with the advice to name a folder instead of one to free it (rights, room).
TEST_F(PlayersFolderTest, APlayersFolderThatIsNoFolderIsSaidSo)
{
    stageShippedData();
    const QString file = folder.file(QStringLiteral("datei"));
    const QString fifo = folder.file(QStringLiteral("pipe"));
    putFiles(folder.path(), {{QStringLiteral("datei"), "x"}});
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case { QString path; const char* what; };
    for (const Case& c : {Case{file, "eine Datei"}, Case{fifo, "eine Pipe"}, Case{QStringLiteral("/dev/null"), "ein Gerät"}}) {
        SCOPED_TRACE(c.path.toStdString());
        platform::setProgramFolder(c.path);
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Ordner für Ihre Dateien ist kein Ordner"));
        EXPECT_FALSE(start());
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.contains(c.path + QStringLiteral(" ist kein Ordner, sondern ") + QString::fromUtf8(c.what))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("KELVORA_ORDNER"))) << text.toStdString();
        for (const char* wrong : {"No such file", "Schreibrechte", "beschreibbar"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(wrong))) << wrong << ": " << text.toStdString();
    }
}

// Something else than a file at the place of the program's settings file ends the start with one
// message that names it as it is, by a path with slashes; in a new folder and in one in use.
TEST_F(PlayersFolderTest, AFolderAtThePlaceOfTheSettingsFileIsSaidOnce)
{
    stageShippedData();
    const QString settings = QStringLiteral("INI/KelvoraIII.INI");
    for (bool inUse : {false, true}) {
        SCOPED_TRACE(inUse ? "a folder in use" : "a new folder");
        platform::setProgramFolder(folder.file(QStringLiteral("spieler%1").arg(inUse)));
        const QString players = platform::programFolder();
        if (inUse) {
            kvtest::MessageBoxResponder boxes;
            ASSERT_TRUE(start());
            ASSERT_TRUE(QFile::remove(players + u'/' + settings));
        }
        ASSERT_TRUE(QDir().mkpath(players + u'/' + settings));
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Einstellungsdatei nicht lesbar"));
        EXPECT_FALSE(startWhole());
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(players + u'/' + settings + QStringLiteral("\r\nliegt ein Ordner")))
            << boxes.last().text.toStdString();
        EXPECT_FALSE(boxes.last().text.contains(u'\\')) << boxes.last().text.toStdString();
    }
    // Any settings file: a save names the folder in its way as the cause.
    const QString other = folder.file(QStringLiteral("spieler1/INI/USER-DE13.INI"));
    QFile::remove(other);
    ASSERT_TRUE(QDir().mkpath(other));
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Speichern fehlgeschlagen"));
    EXPECT_FALSE(INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Test"), QStringLiteral("1"), other));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("An der Stelle der Datei liegt ein Ordner."))) << boxes.last().text.toStdString();
}

// A running instance holds its lock where no byte can be written (a full disk, stood in for by a
// file size limit of 0): a second start finds it; a lock file no process holds is taken.
TEST_F(PlayersFolderTest, ASecondStartFindsTheRunningOneOnAFullDisk)
{
    stageShippedData();
    {
        kvtest::MessageBoxResponder boxes;
        ASSERT_TRUE(start());
    }
    const QByteArray lock = QFile::encodeName(folder.file(core::kProgramName + QStringLiteral(".lock")));
    const auto heldByAnother = [&] {
        const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC);
        const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (fd >= 0)
            ::close(fd);
        return held;
    };
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit full{0, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);

    EXPECT_TRUE(takeInstanceLock());
    EXPECT_TRUE(heldByAnother());
    releaseInstanceLock();
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(lock)));

    const int running = ::open(lock.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("KV-MSG: START VERBIETEN"));
        EXPECT_FALSE(checkSingleInstance());
    }
    ::close(running); // gone: its lock file stays behind, held by no process
    EXPECT_TRUE(takeInstanceLock());
    EXPECT_TRUE(heldByAnother());
    releaseInstanceLock();

    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::signal(SIGXFSZ, previousSignal);
}

// A lock file the start cannot read (owned by root with mode 000, as a start with sudo leaves it;
// stood in for by a refused open, as the tests run as root) is a running instance only while a
// process holds it; else the start names the file, the cause and the way out, and ends without
// deleting it or changing the folder.
TEST_F(PlayersFolderTest, AnUnreadableLockIsRunningOnlyWhileAProgramHoldsIt)
{
    stageShippedData();
    {
        kvtest::MessageBoxResponder boxes;
        ASSERT_TRUE(start());
    }
    const QString lock = folder.file(core::kProgramName + QStringLiteral(".lock"));
    folder.writeFile(QFileInfo(lock).fileName(), "2147483000\nKelvoraIII\nelsewhere\n");
    const FolderFiles before = playersFiles();
    struct Case { const char* name; bool held; const char* box; };
    for (const Case& c : {Case{"no program holds it", false, "Sperrdatei nicht lesbar"},
                          Case{"a running program holds it", true, "KV-MSG: START VERBIETEN"}}) {
        SCOPED_TRACE(c.name);
        const int running = c.held ? ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC) : -1;
        if (c.held) {
            ASSERT_GE(running, 0);
            ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0);
        }
        platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
            return step == platform::FileStep::Read && path == lock ? EACCES : 0;
        });
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QString::fromUtf8(c.box));
            EXPECT_FALSE(startWhole());
            EXPECT_EQ(boxes.count(), 1);
            if (!c.held) {
                const QString text = boxes.last().text;
                for (const QString& part : {platform::displayPath(lock), QStringLiteral("keine Leserechte"), QStringLiteral("KelvoraIII läuft nicht"),
                                            QStringLiteral("rm -f \"") + platform::displayPath(lock) + u'"'})
                    EXPECT_TRUE(text.contains(part)) << part.toStdString() << ": " << text.toStdString();
            }
        }
        platform::setFileFaultForTest({});
        if (running >= 0)
            ::close(running);
        EXPECT_EQ(differingFiles(playersFiles(), before), "");
    }
    kvtest::MessageBoxResponder boxes; // readable again and held by none: the start goes on
    EXPECT_TRUE(startWhole());
}

namespace {

// A note of renames of the set `random` in `folder` with the given records ("J" <note>, "F" <temporary>
// <target>), each field ending in a NUL, and the end record.
void writeRenameNote(const QString& folder, const QByteArray& random, const std::vector<std::vector<QByteArray>>& records)
{
    QByteArray text;
    for (const auto& record : records)
        for (const QByteArray& field : record)
            text += field + '\0';
    text += QByteArray("E") + '\0';
    putFiles(folder, {{QStringLiteral(".~kvset.~kv") + QString::fromLatin1(random) + QStringLiteral(".set"), text}});
}

QByteArray notePathBytes(const QString& path) { return QFile::encodeName(path); }

} // namespace

// Notes of renames a killed run left act only where the program writes: every start completes
// the sets in the player's folder and in the syndicate's folder (a shared folder outside it),
// follows a note into the syndicate's folder, and never into any other folder, whose files and
// note stay as they are; such a note is told at the start, changed in nothing.
TEST_F(PlayersFolderTest, NotesOfRenamesActOnlyWhereTheProgramWrites)
{
    stageShippedData();
    ASSERT_TRUE(startWhole());
    QTemporaryDir home, elsewhere;
    const QString syndicate = home.path() + QStringLiteral("/Dropbox/KV3-TG/_Marvento");
    const QString ini = folder.file(QStringLiteral("INI"));
    const QString other = elsewhere.path();
    // Each folder holds an old file and the new content a killed set left beside it.
    for (const QString& where : {ini, syndicate, other}) {
        putFiles(where, {{QStringLiteral("X.TXT"), "alt"}, {QStringLiteral("Y.TXT"), "alt"}});
    }
    // A set of the player's folder and the syndicate's folder.
    putFiles(ini, {{QStringLiteral(".X.TXT.~kvsetSyn123"), "neu"}});
    putFiles(syndicate, {{QStringLiteral(".X.TXT.~kvsetSyn123"), "neu"}});
    writeRenameNote(ini, "Syn123", {{"J", notePathBytes(syndicate + QStringLiteral("/.~kvset.~kvSyn123.set"))},
                                 {"F", notePathBytes(ini + QStringLiteral("/.X.TXT.~kvsetSyn123")), notePathBytes(ini + QStringLiteral("/X.TXT"))}});
    writeRenameNote(syndicate, "Syn123", {{"J", notePathBytes(ini + QStringLiteral("/.~kvset.~kvSyn123.set"))},
                                       {"F", notePathBytes(syndicate + QStringLiteral("/.X.TXT.~kvsetSyn123")), notePathBytes(syndicate + QStringLiteral("/X.TXT"))}});
    // A set of the syndicate's folder alone.
    putFiles(syndicate, {{QStringLiteral(".Y.TXT.~kvsetTgOnly"), "neu"}});
    writeRenameNote(syndicate, "TgOnly", {{"F", notePathBytes(syndicate + QStringLiteral("/.Y.TXT.~kvsetTgOnly")), notePathBytes(syndicate + QStringLiteral("/Y.TXT"))}});
    // A note in the player's folder that leads elsewhere, to a note that is plainly one of ours there.
    putFiles(other, {{QStringLiteral(".X.TXT.~kvsetABCDEF"), "fremd"}});
    writeRenameNote(other, "ABCDEF", {{"F", notePathBytes(other + QStringLiteral("/.X.TXT.~kvsetABCDEF")), notePathBytes(other + QStringLiteral("/X.TXT"))}});
    writeRenameNote(ini, "ABCDEF", {{"J", notePathBytes(other + QStringLiteral("/.~kvset.~kvABCDEF.set"))}});
    const FolderFiles otherBefore = folderFilesIn(other);

    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Fremde Datei im Ordner"));
        EXPECT_TRUE(startWhole());
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.count(), 1);
        if (boxes.count() > 0) {
            EXPECT_TRUE(boxes.last().text.contains(QStringLiteral(".~kvset.~kvABCDEF.set"))) << boxes.last().text.toStdString();
            EXPECT_TRUE(boxes.last().text.contains(platform::displayPath(ini))) << boxes.last().text.toStdString();
        }
    }
    qputenv("HOME", previousHome);

    EXPECT_EQ(differingFiles(folderFilesIn(other), otherBefore), "") << "nothing elsewhere changed";
    EXPECT_TRUE(QFileInfo::exists(ini + QStringLiteral("/.~kvset.~kvABCDEF.set"))) << "left as it is";
    for (const QString& where : {ini, syndicate}) {
        SCOPED_TRACE(where.toStdString());
        const FolderFiles now = folderFilesIn(where);
        EXPECT_EQ(now.at(QStringLiteral("X.TXT")), QByteArray("neu"));
        EXPECT_FALSE(now.count(QStringLiteral(".~kvset.~kvSyn123.set")));
    }
    EXPECT_EQ(folderFilesIn(syndicate).at(QStringLiteral("Y.TXT")), QByteArray("neu"));
    EXPECT_FALSE(QFileInfo::exists(syndicate + QStringLiteral("/.~kvset.~kvTgOnly.set")));
}
