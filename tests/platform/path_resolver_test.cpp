/*
 * Checks how paths written in Windows style lead to real entries on a case-sensitive file system,
 * and how real paths are turned back into the stored form. The fixture tests build a small tree on
 * disk, name its entries in another case, with other separators or with lost characters, and
 * compare the answer with the name as it really stands on disk. Relative paths and the placeholder
 * depend on the program folder, which is set for the whole process, so it must be set before a
 * path is resolved. The last test works on text alone and needs neither a folder nor the fixture.
 */
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

// Googletest builds a new fixture object for each test, so every test starts with its own empty
// folder and may add files without disturbing another. A fatal failure in SetUp keeps the test
// body from running.
class PathResolver : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        setProgramFolder(root);
        QDir(root).mkpath(QStringLiteral("Ini"));
        QDir(root).mkpath(QStringLiteral("Wettart"));
        // The names mix upper and lower case on purpose: a spelling all in capitals can then match
        // only through the case-blind search, not by a plain comparison.
        touch(QStringLiteral("Ini/KelvoraIII.ini"));
        touch(QStringLiteral("Wettart/Länderliste.txt"));
    }
    // The program folder setting outlives the fixture object, so it is replaced here, while the
    // folder still exists; the destructor of dir deletes the tree afterwards.
    void TearDown() override { setProgramFolder(QString()); }

    // Creates an empty file through QFile, past the resolver, so the name lands on disk exactly as
    // given. The parent folder must exist already. A failed assertion only leaves this helper, and
    // the calling test goes on.
    void touch(const QString& rel)
    {
        QFile f(root + QLatin1Char('/') + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    QString root;
};

} // namespace

TEST_F(PathResolver, FindsExistingEntriesWhateverTheCaseAndSeparator)
{
    const QString actual = root + QStringLiteral("/Ini/KelvoraIII.ini");
    const QString spellings[] = {
        QStringLiteral("<KV3-ORDNER>\\INI\\KELVORAIII.INI"),
        QStringLiteral("<kv3-ordner>/ini/kelvoraiii.ini"),
        root + QStringLiteral("\\INI\\KelvoraIII.INI"),
        root + QStringLiteral("/Ini//KELVORAIII.INI"),
        QStringLiteral("INI\\KelvoraIII.INI"), // relative: from the program folder
        (root + QStringLiteral("\\INI\\KelvoraIII.INI")).toUpper(), // a path stored in upper case
    };
    // The expected path has the case found on disk, so swapping the separators alone is not
    // enough: "<KV3-ORDNER>\INI\KELVORAIII.INI" has to come back as root + "/Ini/KelvoraIII.ini".
    for (const QString& s : spellings)
        EXPECT_EQ(resolvePath(s), actual) << s.toStdString();
    // "LÄNDERLISTE.TXT" finds "Länderliste.txt", so the comparison must fold letters beyond ASCII
    // too. A folder is also found with a separator at its end.
    EXPECT_TRUE(fileExists(QStringLiteral("<KV3-ORDNER>\\WETTART\\LÄNDERLISTE.TXT")));
    EXPECT_TRUE(folderExists(QStringLiteral("<KV3-ORDNER>\\INI\\")));
}

// Each component is looked up by itself. INI exists and takes its real name "Ini", while
// PROTOKOLL.INI does not and stays as written. Below a missing folder such as TIPPS everything
// stays as given, trailing separator included.
TEST_F(PathResolver, MissingComponentsKeepTheGivenNames)
{
    EXPECT_EQ(resolvePath(QStringLiteral("<KV3-ORDNER>\\INI\\PROTOKOLL.INI")), root + QStringLiteral("/Ini/PROTOKOLL.INI"));
    EXPECT_EQ(resolvePath(QStringLiteral("<KV3-ORDNER>\\TIPPS\\DE13\\")), root + QStringLiteral("/TIPPS/DE13/"));
    // The new folder must land in the existing "Ini"; a second folder "ini" beside it would split
    // the tree in two.
    ASSERT_TRUE(createFolder(QStringLiteral("<KV3-ORDNER>\\ini\\Neu\\")));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Ini/Neu")).isDir());
}

TEST_F(PathResolver, ExactNameWinsOverOtherCase)
{
    // These are two separate files only where the file system tells case apart. A case-blind
    // search alone would fit either of them to both spellings, so the exact name has to be tried
    // first.
    touch(QStringLiteral("Ini/a.txt"));
    touch(QStringLiteral("Ini/A.TXT"));
    EXPECT_EQ(resolvePath(QStringLiteral("<KV3-ORDNER>\\Ini\\A.TXT")), root + QStringLiteral("/Ini/A.TXT"));
    EXPECT_EQ(resolvePath(QStringLiteral("<KV3-ORDNER>\\Ini\\a.txt")), root + QStringLiteral("/Ini/a.txt"));
}

// The folder is given by the caller and only the name comes from elsewhere. The name may lead down
// into subfolders, existing or not, but an answer outside the folder is refused with an empty
// string.
TEST_F(PathResolver, NamesFromOutsideStayInTheirFolder)
{
    const QString folder = QStringLiteral("<KV3-ORDNER>\\INI\\");
    EXPECT_EQ(resolveInside(folder, QStringLiteral("kelvoraiii.INI")), root + QStringLiteral("/Ini/KelvoraIII.ini"));
    EXPECT_EQ(resolveInside(folder, QStringLiteral("Neu\\a.txt")), root + QStringLiteral("/Ini/Neu/a.txt"));
    // A ".." is allowed as long as it only takes back a step made within the name: "a\..\b.txt"
    // ends as "b.txt", although no folder "a" exists.
    EXPECT_EQ(resolveInside(folder, QStringLiteral("a\\..\\b.txt")), root + QStringLiteral("/Ini/b.txt"));
    // Refused are names that mean the folder itself or lead above it, and those that start from a
    // place of their own. "a/../../x" goes one step down and two up, so it ends outside.
    for (const char* name : {"", ".", "..", "..\\Wettart\\x.txt", "a/../../x", "/etc/passwd", "\\x",
                             "C:\\x", "<KV3-ORDNER>\\x"})
        EXPECT_TRUE(resolveInside(folder, QString::fromUtf8(name)).isEmpty()) << name;
}

TEST_F(PathResolver, PatternListingIgnoresCaseAndIsSorted)
{
    QDir(root).mkpath(QStringLiteral("Tipps/DE13"));
    for (const char* name : {"b.tipp", "A.TIPP", "c.Tipp", "a.ini", "x.tippx"})
        touch(QStringLiteral("Tipps/DE13/") + QLatin1String(name));
    // The pattern has to fit the whole name, which keeps "x.tippx" out. listEntries gives bare
    // names, while listMatchingFiles below takes folder and pattern in one string and gives full
    // paths.
    EXPECT_EQ(listEntries(QStringLiteral("<KV3-ORDNER>\\TIPPS\\DE13\\"), QStringLiteral("*.TIPP")),
              (QStringList{"A.TIPP", "b.tipp", "c.Tipp"}));
    EXPECT_EQ(listEntries(QStringLiteral("<KV3-ORDNER>\\TIPPS\\DE13\\"), QStringLiteral("*.*")).size(), 5);
    EXPECT_EQ(listMatchingFiles(QStringLiteral("<KV3-ORDNER>\\TIPPS\\DE13\\*.ini")),
              QStringList{root + QStringLiteral("/Tipps/DE13/a.ini")});
    EXPECT_EQ(listEntries(QStringLiteral("<KV3-ORDNER>"), QStringLiteral("*"), EntryKind::Folders),
              (QStringList{"Ini", "Tipps", "Wettart"}));
}

// Every pattern lists the names its regular expression matches (without regard to case, "*"
// and "?" never standing for a "/"), in the order of the case-blind comparison with the exact
// one deciding ties, also for names and patterns beyond ASCII.
TEST_F(PathResolver, PatternListingMatchesTheRegularExpression)
{
    QDir(root).mkpath(QStringLiteral("Liste"));
    // Several names differ only in case, such as "a.ini" and "A.ini", to force ties in the order.
    // "a[1].txt" holds characters with a meaning in patterns, and ".hidden" shows that a leading
    // dot does not hide a file.
    const QStringList names = {"DE13-SPIELPLAN-2019-01.INI", "de13-spielplan-2019-1.ini", "DE13-Spielplan-2020-52.INI", "DE13-Spezial.txt",
                               "a.ini", "A.ini", "ab", "Ab.tipp", "Äb.tipp", "äB.TIPP", "straße.txt", "STRASSE.TXT", "x y.z", ".hidden",
                               "a[1].txt", "zz", "Z", "aaa", "ß", "a.b.c"};
    for (const QString& name : names)
        touch(QStringLiteral("Liste/") + name);
    const char* const patterns[] = {"*", "*.*", "", "DE13*.INI", "de13-spielplan-\?\?\?\?-\?\?.ini", "*SPIEL*20\?\?*", "*a*b*", "?", "??",
                                    "?b*", "*.TIPP", "ä*", "*ß*", "a[1]*", "*.", "a*a", "*.hidden", "Z*", "*z", "**.ini"};
    // The names are all different, so the second comparison leaves no ties and std::sort can give
    // just one order. "A.ini" and "a.ini" are equal without regard to case; the exact comparison
    // puts "A.ini" first.
    const auto before = [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    };
    for (const char* pattern : patterns) {
        const QString p = QString::fromUtf8(pattern);
        // An empty pattern and "*.*" both mean every name, as on Windows, so they are turned into
        // "*" first; taken literally, "*.*" would miss names without a dot such as "ab". The
        // expression is anchored, so hasMatch tests the whole name. "*." fits none of the names
        // and expects an empty list.
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p.isEmpty() || p == u"*.*" ? QStringLiteral("*") : p),
                                    QRegularExpression::CaseInsensitiveOption);
        QStringList expected;
        for (const QString& name : names)
            if (re.match(name).hasMatch())
                expected << name;
        std::sort(expected.begin(), expected.end(), before);
        EXPECT_EQ(listEntries(QStringLiteral("<KV3-ORDNER>\\LISTE"), p), expected) << pattern;
    }
}

TEST_F(PathResolver, StoredPathsUsePlaceholderAndUpperCase)
{
    EXPECT_EQ(toStoredPath(root + QStringLiteral("/Tipps/DE13/mein Tipp.tipp")),
              QStringLiteral("<KV3-ORDNER>\\TIPPS\\DE13\\MEIN TIPP.TIPP"));
    EXPECT_EQ(toStoredPath(root + QStringLiteral("\\Tipps\\x.tipp")), QStringLiteral("<KV3-ORDNER>\\TIPPS\\X.TIPP"));
    // Outside the program folder there is no placeholder, but the separators and the case are
    // changed all the same.
    EXPECT_EQ(toStoredPath(QStringLiteral("/elsewhere/a.tipp")), QStringLiteral("\\ELSEWHERE\\A.TIPP"));
    // A folder that merely starts like the program folder is not inside it.
    EXPECT_FALSE(toStoredPath(root + QStringLiteral("X/a")).startsWith(kProgramFolderPlaceholder));
    // Upper case loses the real spelling, so the stored text alone cannot restore it; resolvePath
    // takes it from the disk again.
    const QString back = fromStoredPath(QStringLiteral("<KV3-ORDNER>\\INI\\KELVORAIII.INI"));
    EXPECT_EQ(resolvePath(back), root + QStringLiteral("/Ini/KelvoraIII.ini"));
}

// What a person reads is the real path: real case, the program folder written out, "/" on
// Linux; a folder keeps its trailing separator and a name not yet on disk keeps its own.
TEST_F(PathResolver, DisplayPathIsTheRealPath)
{
    struct Case { const char* stored; QString shown; };
    // The empty case matters on its own: an unset path must be shown as nothing and not as the
    // program folder.
    for (const Case& c : {Case{"<KV3-ORDNER>\\INI\\KELVORAIII.INI", root + QStringLiteral("/Ini/KelvoraIII.ini")},
                          Case{"<KV3-ORDNER>\\WETTART\\", root + QStringLiteral("/Wettart/")},
                          Case{"<KV3-ORDNER>\\WETTART\\NEU.TXT", root + QStringLiteral("/Wettart/NEU.TXT")},
                          Case{"", QString()}})
        EXPECT_EQ(displayPath(QString::fromUtf8(c.stored)), c.shown) << c.stored;
    EXPECT_EQ(displayPath(toStoredPath(root + QStringLiteral("/Ini/KelvoraIII.ini"))), root + QStringLiteral("/Ini/KelvoraIII.ini"));
}

TEST_F(PathResolver, AtomicWriteAndCp1252Text)
{
    ASSERT_TRUE(writeCp1252File(QStringLiteral("<KV3-ORDNER>\\INI\\T.TXT"), QStringLiteral("Grüße\r\n")));
    // In Windows-1252 "ü" is the byte FC and "ß" the byte DF. The literal is split before "e"
    // because "e" is a hex digit and would be taken into the escape.
    EXPECT_EQ(*kvtest::readWholeFile(root + QStringLiteral("/Ini/T.TXT")), QByteArray("Gr\xFC\xDF" "e\r\n"));
    QFile lf(root + QStringLiteral("/Ini/lf.txt"));
    ASSERT_TRUE(lf.open(QIODevice::WriteOnly));
    lf.write("a\nb\r\nc\n");
    lf.close();
    // A lone LF becomes CR LF on reading, while the CR LF already in the file is not doubled.
    EXPECT_EQ(readCp1252File(QStringLiteral("<KV3-ORDNER>\\ini\\LF.TXT")).text, QStringLiteral("a\r\nb\r\nc\r\n"));
    // Writing does not create a missing folder; it reports failure instead.
    EXPECT_FALSE(writeFileAtomically(QStringLiteral("<KV3-ORDNER>\\FEHLT\\X.TXT"), "x"));
}

TEST_F(PathResolver, UpperCasedPathsLeadBackForEveryCharacter)
{
    // Characters whose capital is longer ("ß" -> "SS"), lies in another block ("µ" -> "Μ"),
    // or is shared with another letter ("ſ", "ı", the Kelvin sign).
    const QString prog = root + QStringLiteral("/Groß µ ƒ/Programm");
    ASSERT_TRUE(QDir().mkpath(prog));
    // Replaces the folder from SetUp for the rest of this test, so that the program folder's own
    // path holds such characters too. It lies below root and is deleted with it.
    setProgramFolder(prog);
    const char* names[] = {"Fußball", "µ-Wette", "ƒ Datei", "ſtrich", "ŉ", "ﬁnal", "ı", "ǅ", "ΐ",
                           "\xE2\x84\xAA" "elvin", "Straße.tipp"};
    for (const char* utf8 : names) {
        const QString name = QString::fromUtf8(utf8);
        ASSERT_TRUE(QDir().mkpath(prog + QStringLiteral("/TIPPS/") + name));
        // Each name serves as a folder and as the start of a file name, so both a middle component
        // and the last one have to be found again.
        const QString actual = prog + QStringLiteral("/TIPPS/") + name + QLatin1Char('/') + name + QStringLiteral(".ini");
        QFile f(actual);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        const QString stored = toStoredPath(actual);
        EXPECT_TRUE(stored.startsWith(kProgramFolderPlaceholder)) << stored.toStdString();
        // "Fußball" is stored as "FUSSBALL", one character longer, so comparing character by
        // character would not find it.
        EXPECT_EQ(resolvePath(fromStoredPath(stored)), actual) << stored.toStdString();
        EXPECT_EQ(resolvePath(stored), actual) << stored.toStdString();
        // The whole absolute path upper-cased, program folder included.
        EXPECT_EQ(resolvePath(actual.toUpper()), actual) << actual.toUpper().toStdString();
        EXPECT_EQ(toStoredPath(actual.toUpper()), stored) << actual.toUpper().toStdString();
        EXPECT_TRUE(fileExists(actual.toUpper())) << actual.toUpper().toStdString();
    }
    // Creating an upper-cased folder that exists makes no second tree.
    ASSERT_TRUE(createFolder(prog.toUpper() + QStringLiteral("/TIPPS/FUSSBALL/")));
    ASSERT_TRUE(createFolder(QStringLiteral("<KV3-ORDNER>\\TIPPS\\STRASSE.TIPP")));
    // One folder per name: had either createFolder call missed the existing "Fußball" or
    // "Straße.tipp", the count would be higher.
    EXPECT_EQ(listEntries(QStringLiteral("<KV3-ORDNER>\\TIPPS"), QStringLiteral("*"), EntryKind::Folders).size(),
              qsizetype(std::size(names)));
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3); // Ini, Wettart, the program's parent
}

// A path kept in a Windows-1252 settings file has '?' for each character outside that code
// page; it still leads to its file, unless two files would fit it.
TEST_F(PathResolver, PathsStoredInWindows1252LeadBackToTheirFile)
{
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("TIPPS")));
    // The two names ending in "-B.TIPP" serve only the ambiguous case at the end, so the loop
    // below leaves them out.
    for (const char* utf8 : {"ŉ.TIPP", "Wette ǅ.tipp", "ΐ-A.TIPP", "ΐ-B.TIPP", "x\xF0\x9F\x98\x80x.TIPP", "ǅ-B.TIPP"})
        touch(QStringLiteral("TIPPS/") + QString::fromUtf8(utf8));
    // The last one: one '?' for a character beyond 16 bits.
    for (const char* file : {"ŉ.TIPP", "Wette ǅ.tipp", "ΐ-A.TIPP", "x\xF0\x9F\x98\x80x.TIPP"}) {
        const QString actual = root + QStringLiteral("/TIPPS/") + QString::fromUtf8(file);
        const QString kept = fromCp1252(toCp1252(toStoredPath(actual)));
        // Makes sure that a character was really lost on the way; otherwise the checks below would
        // prove nothing about '?'.
        EXPECT_TRUE(kept.contains(u'?')) << kept.toStdString();
        EXPECT_EQ(resolvePath(kept).toStdString(), actual.toStdString()) << kept.toStdString();
        EXPECT_TRUE(fileExists(kept)) << kept.toStdString();
        EXPECT_EQ(toStoredPath(kept), toStoredPath(actual)) << "its real name is stored again";
    }
    // "?-B.TIPP" fits two files: none is taken.
    EXPECT_FALSE(fileExists(QStringLiteral("<KV3-ORDNER>\\TIPPS\\?-B.TIPP")));
    // A '?' stands in for a lost character only; the rest of the name must still fit, and no file
    // here ends in ".TIPPX".
    EXPECT_FALSE(fileExists(QStringLiteral("<KV3-ORDNER>\\TIPPS\\?.TIPPX")));
}

// Many paths resolved at once read each folder once and give what one resolvePath each gives:
// other case, exact before other case, missing files and folders, stored names with '?'.
TEST_F(PathResolver, ManyPathsResolveAsEachAlone)
{
    touch(QStringLiteral("Ini/a.txt"));
    touch(QStringLiteral("Ini/A.TXT"));
    touch(QStringLiteral("Wettart/ŉ.TIPP"));
    const QStringList paths = {
        QStringLiteral("<KV3-ORDNER>\\INI\\KELVORAIII.INI"), QStringLiteral("<KV3-ORDNER>\\Ini\\A.TXT"),
        QStringLiteral("<KV3-ORDNER>\\Ini\\a.txt"),          QStringLiteral("<KV3-ORDNER>\\ini\\neu.txt"),
        QStringLiteral("INI\\Neu\\b.txt"),                    QStringLiteral("<KV3-ORDNER>\\TIPPS\\DE13\\"),
        QStringLiteral("<KV3-ORDNER>\\wettart\\?.tipp"),      QStringLiteral("<KV3-ORDNER>\\WETTART\\LÄNDERLISTE.TXT"),
        QStringLiteral("<KV3-ORDNER>\\Ini\\..\\Wettart\\x.txt"), root + QStringLiteral("/INI"),
    };
    const std::vector<QString> together = resolvePaths(std::vector<QString>(paths.begin(), paths.end()));
    // The loop reads both lists by the same index, so a result of another length has to stop the
    // test here. The answers come in the order of the paths given.
    ASSERT_EQ(together.size(), size_t(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i)
        EXPECT_EQ(together[size_t(i)].toStdString(), resolvePath(paths[i]).toStdString()) << paths[i].toStdString();

    // A set written together replaces the entry of another case instead of adding one.
    ASSERT_TRUE(writeFilesTogether({{QStringLiteral("<KV3-ORDNER>\\ini\\kelvoraiii.INI"), QByteArray("neu")},
                                    {QStringLiteral("<KV3-ORDNER>\\Ini\\Protokoll.ini"), QByteArray("p")}}));
    QStringList names = QDir(root + QStringLiteral("/Ini")).entryList(QDir::Files);
    // Sorted by character code, capitals come before small letters, whatever order entryList used.
    // Only Protokoll.ini is new beside the three files that were there.
    names.sort();
    EXPECT_EQ(names, (QStringList{"A.TXT", "KelvoraIII.ini", "Protokoll.ini", "a.txt"}));
    QFile f(root + QStringLiteral("/Ini/KelvoraIII.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("neu"));
}

TEST(PathSplit, FolderAndNameKeepTheirCaseWhateverTheSeparator)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    // The cut comes after the last separator of either kind, which stays with the folder. Without
    // a separator the folder is empty; with one at the end the name is.
    const Case cases[] = {
        {"<KV3-ORDNER>\\Tipps\\DE13\\Mein Tipp.TIPP", "<KV3-ORDNER>\\Tipps\\DE13\\", "Mein Tipp.TIPP"},
        {"/home/user/Tipps/mein.tipp", "/home/user/Tipps/", "mein.tipp"},
        {"C:\\Daten/gemischt\\Datei.txt", "C:\\Daten/gemischt\\", "Datei.txt"},
        {"C:\\Daten\\gemischt/Datei.txt", "C:\\Daten\\gemischt/", "Datei.txt"},
        {"NurName.GAR", "", "NurName.GAR"},
        {"Ordner\\", "Ordner\\", ""},
        {"/", "/", ""},
        {"", "", ""},
        {"Spiel\\Übersicht ä.ini", "Spiel\\", "Übersicht ä.ini"},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        const platform::PathParts parts = platform::splitPath(path);
        EXPECT_EQ(parts.folder, QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(parts.name, QString::fromUtf8(c.name)) << c.path;
        // Folder and name put together give the path again, character for character, so callers
        // may exchange one part and keep the other.
        EXPECT_EQ(platform::folderOf(path) + platform::fileNameOf(path), path) << c.path;
    }
    // Only the last dot of the last component starts an extension: "c.d.TIPP" becomes "c.d", and
    // the dot in "C:\Daten.alt\Ohne" does not count. A name that is nothing but an extension
    // leaves the folder alone.
    const char* const stems[][2] = {
        {"<KV3-ORDNER>\\Tipps\\Mein Tipp.TIPP", "<KV3-ORDNER>\\Tipps\\Mein Tipp"},
        {"C:\\Daten.alt\\Ohne", "C:\\Daten.alt\\Ohne"},
        {"/home/a.b/c.d.TIPP", "/home/a.b/c.d"},
        {"NurName.GAR", "NurName"},
        {"Ordner\\.TIPP", "Ordner\\"},
        {"", ""},
    };
    for (const auto& c : stems)
        EXPECT_EQ(platform::withoutExtension(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}
