// Package installation: .DAT packages and zip archives built on the fly, refused entries that
// would leave the folder or overrun the file, and the installation run at activation.
#include "bettypes/packages.h"
#include "bettypes/base_files_state.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/thread_pool.h"
#include "support/child_process.h"
#include "support/message_box_responder.h"
#include "support/main_window_stub.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <map>
#include <cerrno>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

struct PackageFile {
    QByteArray name;
    QByteArray content;
};

QByteArray datPackage(const std::vector<PackageFile>& dateien, qint32 anzahl = -1)
{
    QByteArray b;
    auto i32 = [&](qint32 v) { v = qToLittleEndian(v); b.append(reinterpret_cast<const char*>(&v), 4); };
    auto i16 = [&](qint16 v) { v = qToLittleEndian(v); b.append(reinterpret_cast<const char*>(&v), 2); };
    i32(anzahl < 0 ? qint32(dateien.size()) : anzahl);
    for (const PackageFile& d : dateien) {
        i16(qint16(d.name.size()));
        b += d.name;
        i32(qint32(d.content.size()));
        b += d.content;
    }
    return b;
}

void writeZip(const QString& pfad, const std::vector<PackageFile>& dateien)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const PackageFile& d : dateien) {
        zip_source_t* src = zip_source_buffer(za, d.content.constData(), zip_uint64_t(d.content.size()), 0);
        ASSERT_GE(zip_file_add(za, d.name.constData(), src, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(za), 0);
}

class PackagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString p = platform::programFolder();
        g_SYSTEM_sStandardOrdner = p + QStringLiteral("\\StandardSysteme\\");
        g_SYSTEM_sProfiOrdner = p + QStringLiteral("\\ProfiSysteme\\");
        g_SYSTEM_sEigenOrdner = p + QStringLiteral("\\EigenSysteme\\");
        g_SQ_sSequenzenOrdner = (p + QStringLiteral("\\Sequenzen\\")).toUpper();
    }
    QString target() const { return folder.file(QStringLiteral("Ziel")); }
    bool empty(const QString& rel) const { return !folder.exists(rel) || QDir(folder.file(rel)).isEmpty(); }

    kvtest::TempProgramFolder folder{false};
};

TEST_F(PackagesTest, DatPackageWritesEveryFileExactly)
{
    folder.writeFile(QStringLiteral("p.DAT"), datPackage({{"02\\KV-SQ-02-03-A.TXT", "1X\r\n2"}, {"S2-00-01.GAR", QByteArray("\0\1\2", 3)}}));
    EXPECT_EQ(bettypes::installPackage(folder.file(QStringLiteral("p.DAT")), target()), QString());
    EXPECT_EQ(folder.readFile(QStringLiteral("Ziel/02/KV-SQ-02-03-A.TXT")), QByteArray("1X\r\n2"));
    EXPECT_EQ(folder.readFile(QStringLiteral("Ziel/S2-00-01.GAR")), QByteArray("\0\1\2", 3));

    folder.writeFile(QStringLiteral("leer.DAT"), datPackage({}));
    EXPECT_EQ(bettypes::installPackage(folder.file(QStringLiteral("leer.DAT")), folder.file(QStringLiteral("Z2"))), QString());
    EXPECT_TRUE(empty(QStringLiteral("Z2")));
}

TEST_F(PackagesTest, DamagedOrEscapingPackagesWriteNothing)
{
    const QByteArray gut = datPackage({{"gut.txt", "x"}});
    QByteArray zuLang = datPackage({{"gut.txt", "x"}, {"b.txt", "yyyy"}});
    zuLang.chop(2); // the last content length overruns the file
    QByteArray nameZuLang = datPackage({{"gut.txt", "x"}}, 2);
    nameZuLang += QByteArray("\x20\x00" "ab", 4);
    struct Case {
        const char* name;
        QByteArray package;
        const char* message;
    };
    const Case cases[] = {
        {"parent", datPackage({{"gut.txt", "x"}, {"..\\..\\boese.txt", "y"}}), "außerhalb des Zielordners"},
        {"absolute", datPackage({{"gut.txt", "x"}, {"/tmp/boese.txt", "y"}}), "außerhalb des Zielordners"},
        {"placeholder", datPackage({{"<KV3-ORDNER>\\INI\\X.INI", "y"}}), "außerhalb des Zielordners"},
        {"content overrun", zuLang, "beschädigt"},
        {"name overrun", nameZuLang, "beschädigt"},
        {"count beyond entries", datPackage({{"gut.txt", "x"}}, 2), "beschädigt"},
        {"negative count", datPackage({}, -5).replace(0, 4, QByteArray("\xfb\xff\xff\xff", 4)), "beschädigt"},
        {"empty name", datPackage({{"", "x"}}), "beschädigt"},
    };
    EXPECT_FALSE(gut.isEmpty());
    for (const Case& f : cases) {
        folder.writeFile(QStringLiteral("p.DAT"), f.package);
        const QString m = bettypes::installPackage(folder.file(QStringLiteral("p.DAT")), target());
        EXPECT_TRUE(m.contains(QString::fromUtf8(f.message))) << f.name << " " << m.toStdString();
        EXPECT_TRUE(empty(QStringLiteral("Ziel"))) << f.name;
        EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/boese.txt"))) << f.name;
    }
}

TEST_F(PackagesTest, APackageThatCannotBeWrittenWholeChangesNoFile)
{
    // Every entry passes the checks of the package itself; the target folder or the disk stops
    // one of them only when it is written.
    folder.writeFile(QStringLiteral("Ziel/alt.txt"), "alt");
    QDir().mkpath(target() + QStringLiteral("/ordner"));
    const struct {
        const char* name;
        QByteArray package;
        QString failingFile; // a write fault on this file; empty for none
    } cases[] = {
        {"entry named like a folder", datPackage({{"neu.txt", "neu"}, {"a.txt", "a"}, {"ordner", "x"}}), QString()},
        {"file and folder of one name", datPackage({{"neu.txt", "neu"}, {"b", "b"}, {"b\\c.txt", "c"}}), QString()},
        {"disk fails on the second file", datPackage({{"neu.txt", "neu"}, {"d.txt", "d"}}), QStringLiteral("d.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setFileFaultForTest([&c](platform::FileStep step, const QString& path) {
            return !c.failingFile.isEmpty() && step == platform::FileStep::Write && path.contains(c.failingFile) ? EIO : 0;
        });
        folder.writeFile(QStringLiteral("p.DAT"), c.package);
        const QString m = bettypes::installPackage(folder.file(QStringLiteral("p.DAT")), target());
        platform::setFileFaultForTest({});
        EXPECT_TRUE(m.contains(QStringLiteral("nicht installiert"))) << m.toStdString();
        EXPECT_EQ(folder.readFile(QStringLiteral("Ziel/alt.txt")), QByteArray("alt"));
        QStringList files;
        QDirIterator it(target(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(target()).relativeFilePath(it.next());
        EXPECT_EQ(files, QStringList{QStringLiteral("alt.txt")});
    }
}

TEST_F(PackagesTest, ZipArchives)
{
    writeZip(folder.file(QStringLiteral("gut.zip")), {{"S2-00-01.GAR", "g"}, {"unter/a.SYSTEM", "abc"}});
    EXPECT_EQ(bettypes::installPackage(folder.file(QStringLiteral("gut.zip")), target()), QString());
    EXPECT_EQ(folder.readFile(QStringLiteral("Ziel/unter/a.SYSTEM")), QByteArray("abc"));

    writeZip(folder.file(QStringLiteral("boese.zip")), {{"ok.txt", "g"}, {"../boese.txt", "x"}});
    const QString z2 = folder.file(QStringLiteral("Z2"));
    EXPECT_TRUE(bettypes::installPackage(folder.file(QStringLiteral("boese.zip")), z2).contains(QStringLiteral("außerhalb")));
    EXPECT_TRUE(empty(QStringLiteral("Z2")));
    EXPECT_FALSE(folder.exists(QStringLiteral("boese.txt")));

    folder.writeFile(QStringLiteral("kaputt.zip"), "PK\3\4 not really");
    EXPECT_FALSE(bettypes::installPackage(folder.file(QStringLiteral("kaputt.zip")), z2).isEmpty());
}

TEST_F(PackagesTest, ActivationUnpacksOnlyWhatIsMissing)
{
    folder.installLibrarySamples();
    {
        kvtest::MessageBoxResponder boxes;
        INSTALL_Systeme_Und_Basen_Entpacken();
        EXPECT_EQ(boxes.count(), 0);
    }
    // Standard sample missing, its archive present: only that archive; packages untouched.
    QFile::remove(folder.file(QStringLiteral("StandardSysteme/S2-00-01.GAR")));
    writeZip(folder.file(QStringLiteral("StandardSysteme/StandardSysteme_01-13_Wege_4_Raenge.zip")),
                 {{"S2-00-01.GAR", "neu"}});
    folder.writeFile(QStringLiteral("Sequenzen/KV-SEQUENZEN.DAT"), datPackage({{"02\\KV-SQ-02-03-A.TXT", "q"}}));
    kvtest::MessageBoxResponder boxes;
    INSTALL_Systeme_Und_Basen_Entpacken();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(folder.readFile(QStringLiteral("StandardSysteme/S2-00-01.GAR")), QByteArray("neu"));
    EXPECT_FALSE(folder.exists(QStringLiteral("Sequenzen/02/KV-SQ-02-03-A.TXT")));
}

// A library without archive falls back to its package; the rank bases are built when
// needed, so their missing archive is not reported; the questions come once per run.
TEST_F(PackagesTest, MissingLibrariesFallBackToPackagesAndAskNothing)
{
    folder.writeFile(QStringLiteral("StandardSysteme/STANDARDSYSTEME.DAT"), datPackage({{"S2-00-01.GAR", "g"}}));
    folder.writeFile(QStringLiteral("ProfiSysteme/PROFISYSTEME.dat"), datPackage({{"P2-00-01.GAR", "p"}}));
    folder.writeFile(QStringLiteral("Sequenzen/KV-SEQUENZEN.DAT"), datPackage({{"02\\KV-SQ-02-03-A.TXT", "q"}}));
    {
        kvtest::MessageBoxResponder boxes;
        INSTALL_Systeme_Und_Basen_Entpacken();
        EXPECT_EQ(boxes.count(), 0);
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("StandardSysteme/S2-00-01.GAR")), QByteArray("g"));
    EXPECT_EQ(folder.readFile(QStringLiteral("ProfiSysteme/P2-00-01.GAR")), QByteArray("p"));
    EXPECT_EQ(folder.readFile(QStringLiteral("Sequenzen/02/KV-SQ-02-03-A.TXT")), QByteArray("q"));
    kvtest::MessageBoxResponder boxes;
    INSTALL_Systeme_Und_Basen_Entpacken(); // the same run: no question again
    EXPECT_EQ(boxes.count(), 0);
}

int g_libraryExits = 0;
void countLibraryExit() { ++g_libraryExits; }

// A system library that has neither its archive nor its package: the question of its kind,
// once a run; Yes ends the program, No goes on without the library.
TEST_F(PackagesTest, LibraryWithoutArchiveOrPackageAsksWhetherToEnd)
{
    const QString tail = QStringLiteral("liert werden. Wenn das nicht kommt, das Setup 'kv3setup.exe' ausführen.\r\n"
                                        "Wenn es immer noch nicht geht, die Programmbetreuung informieren.\r\n\r\n"
                                        "Beachten Sie, dass KelvoraIII ohne diese Systeme unter Umständen nicht\r\n"
                                        "richtig arbeiten kann und es zu Problemen/Abstürzen kommen kann!\r\n\r\n"
                                        "Soll KelvoraIII jetzt beendet werden?");
    const struct {
        const char* missing;  // the library folder without samples, archive and package
        const char* title;
        const char* head;     // the lines before the common tail
        int answer;
        int exits;
    } cases[] = {
        {"StandardSysteme", "Die Standard-Systembibliothek fehlt!",
         "Die Datei STANDARDSYSTEME.DAT fehlt im Verzeichnis <folder>\r\n"
         "Deswegen können die Standardsysteme nicht installiert werden.\r\n\r\n"
         "Die STANDARDSYSTEME.DAT ist in der KV3-Dropbox im Ordner \\StandardSysteme\r\n"
         "gespeichert. Beenden Sie KelvoraIII, holen sich diese Datei und starten\r\n"
         "Sie KelvoraIII neu. Es muss die Meldung kommen, dass die Systeme instal-\r\n",
         vbNo, 0},
        {"ProfiSysteme", "Die Profi-Systembibliothek fehlt!",
         "Die Datei PROFISYSTEME.DAT fehlt im Verzeichnis <folder>.\r\n"
         "Deswegen können die Profisysteme nicht installiert werden.\r\n\r\n"
         "Die PROFISYSTEME.DAT ist in der KV3-Dropbox im Ordner ..\\ProfiSysteme\r\n"
         "gespeichert. Beenden Sie KelvoraIII, holen sich diese Datei und starten\r\n"
         "Sie KelvoraIII erneut. Es muss die Meldung kommen, dass die Systeme instal-\r\n",
         vbYes, 1},
    };
    setProgramExitFunction(&countLibraryExit);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        betTypeFilesState.installationNotesShown = false; // a new run
        g_libraryExits = 0;
        folder.installLibrarySamples();
        ASSERT_TRUE(QDir(folder.file(QString::fromLatin1(c.missing))).removeRecursively());
        {
            kvtest::MessageBoxResponder boxes;
            boxes.expect(QString::fromUtf8(c.title), c.answer);
            INSTALL_Systeme_Und_Basen_Entpacken();
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().title.trimmed(), QString::fromUtf8(c.title));
            // The box names the folder where the player looks for the file.
            const QString where = platform::displayPath(folder.file(QString::fromLatin1(c.missing))) + QLatin1Char('/');
            EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.head).replace(QStringLiteral("<folder>"), where) + tail);
            EXPECT_EQ(boxes.last().buttons & 0xF, vbYesNo);
        }
        EXPECT_EQ(g_libraryExits, c.exits);
        kvtest::MessageBoxResponder boxes;
        INSTALL_Systeme_Und_Basen_Entpacken(); // asked once a run
        EXPECT_EQ(boxes.count(), 0);
    }
    setProgramExitFunction(nullptr);
}

// While the own systems or the rank bases are unpacked, the wait notice says so in its own words.
TEST_F(PackagesTest, UnpackingOwnSystemsAndBasesNamesItOnTheWaitNotice)
{
    const struct {
        const char* archive;
        const char* sample;
        const char* caption;
    } cases[] = {
        {"EigenSysteme/EigenSysteme_01-07_Wege_4_Raenge.zip", "E2-01-01.GAR", "Eigensysteme werden entpackt"},
        {"Basen/Basen.zip", "R0200003.DAT", "BASIS-Dateien für Rangkürzung werden entpackt"},
    };
    kvtest::MainWindowStub main;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        folder.installLibrarySamples();
        QFile::remove(folder.file(QStringLiteral("Basen/R0200003.DAT")));
        QFile::remove(folder.file(QStringLiteral("EigenSysteme/E2-01-01.GAR")));
        if (QString::fromLatin1(c.archive).startsWith(QLatin1String("Eigen")))
            folder.writeFile(QStringLiteral("Basen/R0200003.DAT"), "b");
        else
            folder.writeFile(QStringLiteral("EigenSysteme/E2-01-01.GAR"), "g");
        writeZip(folder.file(QString::fromLatin1(c.archive)), {{c.sample, "neu"}});
        main.notice->setText(QString());
        kvtest::MessageBoxResponder boxes;
        INSTALL_Systeme_Und_Basen_Entpacken();
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(main.notice->text(), QString::fromUtf8(c.caption));
        EXPECT_FALSE(main.notice->isVisible());
        EXPECT_TRUE(folder.exists(QString::fromLatin1(c.archive).section(u'/', 0, 0) + u'/' + QString::fromLatin1(c.sample)));
        QFile::remove(folder.file(QString::fromLatin1(c.archive)));
    }
}

} // namespace

TEST_F(PackagesTest, ZipBeyondTheLimitsIsRefusedBeforeAnythingIsWritten)
{
    // A few kilobytes that would unpack to megabytes of zeros, a file beyond the size limit
    // in a harmless archive next to it: refused with a message, nothing written.
    const QByteArray nullen(8 << 20, '\0');
    const struct {
        const char* name;
        std::vector<PackageFile> dateien;
    } cases[] = {
        {"bombe.zip", {{"a.GAR", "g"}, {"b.GAR", nullen}}},
        {"riesig.zip", {{"a.GAR", "g"}, {"c.GAR", QByteArray(65 << 20, 'x')}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeZip(folder.file(QString::fromUtf8(c.name)), c.dateien);
        QStringList added{QStringLiteral("x")};
        EXPECT_TRUE(bettypes::installPackage(folder.file(QString::fromUtf8(c.name)), target(), QString(), &added).contains(QStringLiteral("zu groß")));
        EXPECT_TRUE(added.isEmpty());
        EXPECT_TRUE(empty(QStringLiteral("Ziel")));
    }
    // Real data of a few megabytes is unpacked exactly.
    QByteArray daten;
    for (int i = 0; daten.size() < (3 << 20); ++i)
        daten += QByteArray::number(i * 2654435761u) + ';';
    writeZip(folder.file(QStringLiteral("gross.zip")), {{"g/d.SYSTEM", daten}});
    QStringList added;
    EXPECT_EQ(bettypes::installPackage(folder.file(QStringLiteral("gross.zip")), target(), QString(), &added), QString());
    EXPECT_EQ(added, QStringList{QStringLiteral("g/d.SYSTEM")});
    EXPECT_EQ(folder.readFile(QStringLiteral("Ziel/g/d.SYSTEM")), daten);
}

namespace {

// Every file below the folder, hidden ones included, with its content.
std::map<QString, QByteArray> filesBelow(const QString& root)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files[QDir(root).relativeFilePath(path)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return files;
}

// A package or archive of these files at `path`.
void writePackage(const QString& path, const std::vector<PackageFile>& files)
{
    if (path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) {
        writeZip(path, files);
        return;
    }
    std::vector<PackageFile> dat;
    for (PackageFile f : files)
        dat.push_back({f.name.replace('/', '\\'), f.content});
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(datPackage(dat));
}

} // namespace

// Every road that installs a package or an archive (the start's activation with a library's,
// the own systems' or the bases' archive; the package fallback of a library and of the
// sequences) puts every file in where none of it lies; once it lies there, no run replaces a
// file the player changed or puts back one the player deleted, and nothing is said.
TEST_F(PackagesTest, EveryInstallRoadNeverReplacesAndNeverPutsBackADeletedFile)
{
    const struct {
        const char* road;
        const char* package; // in the folder it installs into
        const char* sample;  // the file whose absence makes the road look at the package
        const char* kind;    // of a package road; nullptr: the activation's archive road
    } cases[] = {
        {"standard archive at activation", "StandardSysteme/StandardSysteme_01-13_Wege_4_Raenge.zip", "S2-00-01.GAR", nullptr},
        {"profi archive at activation", "ProfiSysteme/ProfiSysteme_01-13_Wege_4_Raenge.zip", "P2-00-01.GAR", nullptr},
        {"own-systems archive at activation", "EigenSysteme/EigenSysteme_01-07_Wege_4_Raenge.zip", "E2-01-02.GAR", nullptr},
        {"bases archive at activation", "Basen/Basen.zip", "R0200003.DAT", nullptr},
        {"standard package", "StandardSysteme/STANDARDSYSTEME.DAT", "S2-00-01.GAR", "Standardsysteme"},
        {"sequences package", "Sequenzen/KV-SEQUENZEN.DAT", "02/KV-SQ-02-03-A.TXT", "Sequenzen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        betTypeFilesState.installationNotesShown = false;
        folder.installLibrarySamples();
        const QString rel = QString::fromLatin1(c.package);
        const QString sub = rel.section(u'/', 0, 0);
        ASSERT_TRUE(QDir(folder.file(sub)).removeRecursively());
        writePackage(folder.file(rel), {{c.sample, "probe"}, {"X1.GAR", "x1"}, {"X2.SYSTEM", "x2"}, {"unter/X3.GAR", "x3"}});
        const auto run = [&] {
            kvtest::MessageBoxResponder boxes;
            if (c.kind)
                INSTALL_Paket_Auspacken(folder.file(rel), folder.file(sub), QString::fromLatin1(c.kind));
            else
                INSTALL_Systeme_Und_Basen_Entpacken();
            EXPECT_EQ(boxes.count(), 0);
        };
        run();
        std::map<QString, QByteArray> expected{{QString::fromLatin1(c.sample), "probe"}, {QStringLiteral("X1.GAR"), "x1"},
                                               {QStringLiteral("X2.SYSTEM"), "x2"}, {QStringLiteral("unter/X3.GAR"), "x3"},
                                               {rel.section(u'/', 1), folder.readFile(rel)}};
        EXPECT_EQ(filesBelow(folder.file(sub)), expected);
        // The player deletes the sample and changes a system: every later run leaves both so.
        ASSERT_TRUE(QFile::remove(folder.file(sub + u'/' + QString::fromLatin1(c.sample))));
        folder.writeFile(sub + QStringLiteral("/X2.SYSTEM"), "mine");
        expected.erase(QString::fromLatin1(c.sample));
        expected[QStringLiteral("X2.SYSTEM")] = "mine";
        run();
        run();
        EXPECT_EQ(filesBelow(folder.file(sub)), expected);
    }
}

// The installation says what it put in: every file the first time, nothing once it lies there.
TEST_F(PackagesTest, TheInstallationNamesTheFilesItPutIn)
{
    for (const char* name : {"p.DAT", "p.zip"}) {
        SCOPED_TRACE(name);
        QDir(target()).removeRecursively();
        writePackage(folder.file(QString::fromLatin1(name)), {{"a.GAR", "a"}, {"unter/b.SYSTEM", "b"}});
        QStringList added;
        EXPECT_EQ(bettypes::installPackage(folder.file(QString::fromLatin1(name)), target(), QString(), &added), QString());
        EXPECT_EQ(added, (QStringList{QStringLiteral("a.GAR"), QStringLiteral("unter/b.SYSTEM")}));
        folder.writeFile(QStringLiteral("Ziel/a.GAR"), "geändert");
        EXPECT_EQ(bettypes::installPackage(folder.file(QString::fromLatin1(name)), target(), QString(), &added), QString());
        EXPECT_TRUE(added.isEmpty());
        EXPECT_EQ(folder.readFile(QStringLiteral("Ziel/a.GAR")), QByteArray("geändert"));
    }
}

// An installation killed among its renames (or before the first, while its notes go in) leaves
// the library half in place and hidden temporary files beside it; the next start completes it
// from its notes, or removes the temporary files so that the library comes in whole, in every
// folder it wrote into.
TEST_F(PackagesTest, AnInstallationKilledAmongItsRenamesIsWholeAfterTheNextStart)
{
    std::vector<PackageFile> files;
    std::map<QString, QByteArray> whole;
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = (i % 2 ? "unter/S" : "S") + QByteArray::number(i) + ".SYSTEM";
        files.push_back({name, "inhalt" + QByteArray::number(i)});
        whole[QString::fromLatin1(name)] = files.back().content;
    }
    const QString library = folder.file(QStringLiteral("StandardSysteme"));
    for (const char* name : {"StandardSysteme_01-13_Wege_4_Raenge.zip", "STANDARDSYSTEME.DAT"})
        for (const int killAt : {0, 1, 3, 6}) {
            SCOPED_TRACE(testing::Message() << name << ", killed at rename " << killAt);
            QDir(library).removeRecursively();
            const QString package = folder.file(QStringLiteral("Pakete/") + QString::fromLatin1(name));
            writePackage(package, files);
            EXPECT_EQ(kvtest::inChild([&] {
                          platform::setPoolThreadLimit(1);
                          int renames = 0;
                          platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
                              const bool ofTheSet = !path.contains(QStringLiteral(".set."));
                              if (step == platform::FileStep::Rename && (ofTheSet ? ++renames == killAt : killAt == 0))
                                  ::_exit(9);
                              return 0;
                          });
                          bettypes::installPackage(package, library);
                          return 0;
                      }),
                      9);
            EXPECT_NE(filesBelow(library), whole) << "the kill came too late";
            platform::settleInterruptedWrites(platform::programFolder());
            if (killAt == 0) {
                EXPECT_TRUE(filesBelow(library).empty());
                QStringList added;
                EXPECT_EQ(bettypes::installPackage(package, library, QString(), &added), QString());
                EXPECT_EQ(added.size(), 6);
            }
            EXPECT_EQ(filesBelow(library), whole);
        }
}

namespace {

// Each system a new library package may replace is read with a system's limit, not the general
// one: a sparse system of 1,000 MB at its place is never taken into memory and stays as it is,
// and so does a folder or a file that may not be read, while the unchanged systems follow.
TEST_F(PackagesTest, FollowingANewPackageReadsEachSystemWithinASystemsLimit)
{
    const QString lib = folder.file(QStringLiteral("StandardSysteme"));
    ASSERT_TRUE(QDir().mkpath(lib));
    const QByteArray oldPackage = datPackage({{"S2-00-03.SYSTEM", "alt3"}, {"S2-00-04.SYSTEM", "alt4"},
                                              {"S2-00-05.SYSTEM", "alt5"}, {"S2-00-06.SYSTEM", "alt6"}});
    folder.writeFile(QStringLiteral("neu.DAT"), datPackage({{"S2-00-03.SYSTEM", "neu3"}, {"S2-00-04.SYSTEM", "neu4"},
                                                             {"S2-00-05.SYSTEM", "neu5"}, {"S2-00-06.SYSTEM", "neu6"}}));
    folder.writeFile(QStringLiteral("StandardSysteme/STANDARDSYSTEME.DAT"), oldPackage);
    folder.writeFile(QStringLiteral("StandardSysteme/S2-00-04.SYSTEM"), "alt4");
    folder.writeFile(QStringLiteral("StandardSysteme/S2-00-06.SYSTEM"), "alt6");
    const QString big = lib + QStringLiteral("/S2-00-03.SYSTEM");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(1000) << 20)); // sparse: no room taken
    }
    ASSERT_TRUE(QDir().mkpath(lib + QStringLiteral("/S2-00-05.SYSTEM")));
    const QString unreadable = lib + QStringLiteral("/S2-00-06.SYSTEM");
    platform::setFileFaultForTest([unreadable](platform::FileStep step, const QString& path) {
        return step == platform::FileStep::Read && path == unreadable ? EACCES : 0;
    });
    qint64 taken = 0;
    std::vector<platform::FileKind> kinds;
    platform::setReadRecorderForTest([&](const platform::FileRead& read, qint64 bytes) {
        taken += bytes;
        if (read.localPath == big)
            kinds.push_back(read.kind);
    });
    int written = -1;
    const QString failure = bettypes::followNewPackage(oldPackage, folder.file(QStringLiteral("neu.DAT")),
                                                       folder.file(QStringLiteral("StandardSysteme/STANDARDSYSTEME.DAT")), lib, &written);
    platform::setReadRecorderForTest({});
    platform::setFileFaultForTest({});
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(written, 1);
    EXPECT_EQ(kinds, std::vector<platform::FileKind>{platform::FileKind::System});
    EXPECT_LT(taken, qint64(1) << 20) << "a system was read beyond a system's limit";
    EXPECT_EQ(QFileInfo(big).size(), qint64(1000) << 20);
    EXPECT_TRUE(QFileInfo(lib + QStringLiteral("/S2-00-05.SYSTEM")).isDir());
    EXPECT_EQ(folder.readFile(QStringLiteral("StandardSysteme/S2-00-06.SYSTEM")), QByteArray("alt6"));
    EXPECT_EQ(folder.readFile(QStringLiteral("StandardSysteme/S2-00-04.SYSTEM")), QByteArray("neu4"));
}

} // namespace
