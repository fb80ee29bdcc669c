// Paths that earlier versions stored absolutely into their program folder mean the same place in
// the player's folder; a folder the player chose outside it stays where it is.
#include "platform/codec.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "platform/stored_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The player's folder, and beside it: the build folder of a clone an earlier version used, a
// folder KELVORA_ORDNER once named, a clone's build folder removed since, and a folder of the
// player's own outside every program folder.
class EarlierFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        current = root + QStringLiteral("/home/.local/share/KelvoraIII");
        oldBuild = root + QStringLiteral("/clone/build/KelvoraIII");
        oldEnv = root + QStringLiteral("/usb/kv");
        removedBuild = root + QStringLiteral("/clone2/build/KelvoraIII");
        outside = root + QStringLiteral("/home/Dokumente");
        for (const QString& f : {current, oldBuild, oldEnv})
            touch(f + QStringLiteral("/INI/KelvoraIII.INI"));
        QDir().mkpath(current + QStringLiteral("/EigenSysteme"));
        QDir().mkpath(outside + QStringLiteral("/Tipps"));
        setProgramFolder(current);
    }
    void TearDown() override
    {
        profileClearCache();
        setProgramFolder(QString());
    }

    static void touch(const QString& path, const QByteArray& bytes = {})
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QString root, current, oldBuild, oldEnv, removedBuild, outside;
};

} // namespace

TEST_F(EarlierFolders, APathIntoAnEarlierProgramFolderMeansTheSamePlaceHere)
{
    struct Case { QString stored; QString meant; };
    const Case cases[] = {
        {oldBuild + QStringLiteral("/EigenSysteme/"), current + QStringLiteral("/EigenSysteme/")},
        {oldBuild.toUpper() + QStringLiteral("/TIPPS/DE13/"), current + QStringLiteral("/TIPPS/DE13/")},
        {QString(oldBuild).replace(u'/', u'\\').toUpper() + QStringLiteral("\\TIPPS\\X.TXT"), current + QStringLiteral("/TIPPS/X.TXT")},
        {oldBuild, current},
        {oldEnv + QStringLiteral("/Tipps/IMPORT/"), current + QStringLiteral("/Tipps/IMPORT/")},
        {removedBuild + QStringLiteral("/EigenSysteme/Neu/"), current + QStringLiteral("/EigenSysteme/Neu/")},
        // A program folder moved since: its old place is gone, the rest of the path is here.
        {root + QStringLiteral("/moved/kv/EigenSysteme/"), current + QStringLiteral("/EigenSysteme/")},
        {root + QStringLiteral("/moved/kv/EigenSysteme/Weg/"), QString()},
        {root + QStringLiteral("/moved/kv/"), QString()},
        // Not into an earlier program folder: the player's own place, the current folder, stored forms.
        {outside + QStringLiteral("/Tipps/"), QString()},
        {outside.toUpper() + QStringLiteral("/TIPPS/"), QString()},
        {root + QStringLiteral("/gone/Tipps/"), QString()},
        {current + QStringLiteral("/EigenSysteme/"), QString()},
        {QStringLiteral("<KV3-ORDNER>\\EIGENSYSTEME\\"), QString()},
        {QStringLiteral("EigenSysteme\\"), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeInProgramFolder(c.stored), c.meant) << c.stored.toStdString();
    // The folder being taken over counts whatever its name and contents.
    EXPECT_EQ(placeInProgramFolder(outside + QStringLiteral("/Tipps/"), outside), current + QStringLiteral("/Tipps/"));
    // What the program reads from a stored value.
    EXPECT_EQ(fromStoredPath(oldBuild + QStringLiteral("/EigenSysteme/")), current + QStringLiteral("/EigenSysteme/"));
    EXPECT_EQ(fromStoredPath(outside + QStringLiteral("/Tipps/")), outside + QStringLiteral("/Tipps/"));
}

TEST_F(EarlierFolders, AChosenFolderIsStoredRelativeInsideAndAsChosenOutside)
{
    struct Case { QString chosen; QString stored; };
    const Case cases[] = {
        {current + QStringLiteral("/EigenSysteme/"), QStringLiteral("<KV3-ORDNER>\\EIGENSYSTEME\\")},
        {current + QStringLiteral("/eigensysteme/Neu.SYSTEM"), QStringLiteral("<KV3-ORDNER>\\EIGENSYSTEME\\NEU.SYSTEM")},
        {oldBuild + QStringLiteral("/EigenSysteme/"), QStringLiteral("<KV3-ORDNER>\\EIGENSYSTEME\\")},
        {outside + QStringLiteral("/Tipps/"), outside + QStringLiteral("/Tipps/")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toStoredFolder(c.chosen), c.stored) << c.chosen.toStdString();
    EXPECT_EQ(rebasedStoredValue(QStringLiteral("x;") + oldBuild + QStringLiteral("/TIPPS/A.TXT;;") + outside + QStringLiteral("/B.TXT;") +
                                     current + QStringLiteral("/EigenSysteme/"),
                                 QString()),
              QStringLiteral("x;<KV3-ORDNER>\\TIPPS\\A.TXT;;") + outside + QStringLiteral("/B.TXT;<KV3-ORDNER>\\EIGENSYSTEME\\"));
}

// The takeover rewrites the settings files it copied: only the paths into the earlier folder
// change, every other byte stays; a file without such a path is not written at all.
TEST_F(EarlierFolders, TheTakeoverRewritesOnlyThePathsIntoTheEarlierFolder)
{
    const QString old = oldBuild.toUpper();
    const QByteArray user = toCp1252(QStringLiteral("[SYSTEMIMPORT]\r\nOrdner Eigensysteme Speichern=%1/EigenSysteme/\r\nAnzahl Wege=7\r\n"
                                                     "[ALLGEMEIN]\r\nImport-Ordner TXT Einlesen=%2/TIPPS/IMPORT/\r\n"
                                                     "DF-Ordner TXT Einlesen=%3/Tipps/\r\n; Größe\r\n")
                                          .arg(oldBuild, old, outside));
    const QByteArray tipIni = "[DF-EINGABEWERTE]\r\nDifferenzen Tippdatei=;" + old.toLatin1() + "/TIPPS/DE13/A.TXT;;\r\n";
    const QByteArray plain = "[Wettart]\r\nLand-Kennzeichen=DE\r\nWoche/Jahr=12/2026\r\n";
    touch(current + QStringLiteral("/INI/USER-DE13.INI"), user);
    touch(current + QStringLiteral("/TIPPS/DE13/A.INI"), tipIni);
    touch(current + QStringLiteral("/INI/WETTART-DE13.INI"), plain);
    touch(current + QStringLiteral("/TIPPS/DE13/A.TXT"), "/x/y=/z");
    const QFileInfo plainBefore(current + QStringLiteral("/INI/WETTART-DE13.INI"));
    ASSERT_TRUE(rewriteEarlierPaths({QStringLiteral("INI/USER-DE13.INI"), QStringLiteral("TIPPS/DE13/A.INI"),
                                     QStringLiteral("INI/WETTART-DE13.INI"), QStringLiteral("TIPPS/DE13/A.TXT")},
                                    oldBuild));
    auto read = [&](const QString& rel) {
        QFile f(current + u'/' + rel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(read(QStringLiteral("INI/USER-DE13.INI")),
              toCp1252(QStringLiteral("[SYSTEMIMPORT]\r\nOrdner Eigensysteme Speichern=<KV3-ORDNER>\\EIGENSYSTEME\\\r\nAnzahl Wege=7\r\n"
                                      "[ALLGEMEIN]\r\nImport-Ordner TXT Einlesen=<KV3-ORDNER>\\TIPPS\\IMPORT\\\r\n"
                                      "DF-Ordner TXT Einlesen=%1/Tipps/\r\n; Größe\r\n")
                           .arg(outside)));
    EXPECT_EQ(read(QStringLiteral("TIPPS/DE13/A.INI")), QByteArray("[DF-EINGABEWERTE]\r\nDifferenzen Tippdatei=;<KV3-ORDNER>\\TIPPS\\DE13\\A.TXT;;\r\n"));
    EXPECT_EQ(read(QStringLiteral("INI/WETTART-DE13.INI")), plain);
    EXPECT_EQ(QFileInfo(current + QStringLiteral("/INI/WETTART-DE13.INI")).lastModified(), plainBefore.lastModified());
    EXPECT_EQ(read(QStringLiteral("TIPPS/DE13/A.TXT")), QByteArray("/x/y=/z"));
}
