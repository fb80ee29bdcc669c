#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform;

namespace {

const QString kSample = QStringLiteral(
    "; Kommentar\r\n"
    "[Allgemein]\r\n"
    "Anzahl = 12 \r\n"
    "Name=\"  Müller  \"\r\n"
    "Einzel='x'\r\n"
    "Anzahl=99\r\n"
    "\r\n"
    "[ Größe ]\r\n"
    "Überschrift=Ä\r\n"
    "\r\n"
    "[ALLGEMEIN]\r\n"
    "Zweiter=2\r\n");

class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setProgramFolder(dir.path());
        profileClearCache();
        QDir(dir.path()).mkpath(QStringLiteral("INI"));
    }
    void TearDown() override
    {
        profileClearCache();
        setProgramFolder(QString());
    }

    QString local() const { return dir.path() + QStringLiteral("/INI/T.INI"); }

    void put(const QByteArray& content)
    {
        QFile f(local());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    void put(const QString& text) { put(toCp1252(text)); }
    QString text() const { return fromCp1252(readWholeFile(local()).value_or(QByteArray("<missing>"))); }

    QTemporaryDir dir;
    const QString file = QStringLiteral("<KV3-ORDNER>\\ini\\T.INI");
};

} // namespace

TEST_F(ProfileFile, ReadsWithCaseInsensitiveNamesFirstMatchTrimmingAndQuotes)
{
    put(kSample);
    struct Case { const char16_t* section; const char16_t* key; const char16_t* expected; };
    const Case cases[] = {
        {u"allgemein", u"ANZAHL", u"12"},           // trimmed, first of two keys
        {u"Allgemein", u"name", u"  Müller  "},     // quotes removed, inner blanks kept
        {u"Allgemein", u"Einzel", u"x"},
        {u"GRÖSSE", u"Überschrift", u"<default>"},  // no folding of ß to SS
        {u"größe", u"ÜBERSCHRIFT", u"Ä"},           // umlauts match without regard to case
        {u"ALLGEMEIN", u"Zweiter", u"<default>"},   // a second section of the same name is not seen
        {u"Fehlt", u"Anzahl", u"<default>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profileGetString(QString::fromUtf16(c.section), QString::fromUtf16(c.key), QStringLiteral("<default>"), file),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.section).toStdString() << "/" << QString::fromUtf16(c.key).toStdString();
    EXPECT_EQ(profileSections(file), (QStringList{"Allgemein", "Größe"}));
    EXPECT_EQ(profileKeys(QStringLiteral("ALLGEMEIN"), file), (QStringList{"Anzahl", "Name", "Einzel"}));
    EXPECT_EQ(profileGetString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d"), QStringLiteral("<KV3-ORDNER>\\INI\\NONE.INI")),
              QStringLiteral("d"));
}

TEST_F(ProfileFile, LinefeedOnlyFilesAreRead)
{
    put(QByteArray("[A]\nk=1\n[B]\nk=2"));
    EXPECT_EQ(profileGetString(QStringLiteral("b"), QStringLiteral("K"), {}, file), QStringLiteral("2"));
    ASSERT_TRUE(profileWriteString(QStringLiteral("B"), QStringLiteral("n"), QStringLiteral("3"), file));
    EXPECT_EQ(text(), QStringLiteral("[A]\nk=1\n[B]\nk=2\r\nn=3\r\n"));
}

TEST_F(ProfileFile, WritesChangeOnlyWhatTheyMust)
{
    put(kSample);
    QString expected = kSample;
    // Replace in place: only the first Anzahl line changes.
    ASSERT_TRUE(profileWriteString(QStringLiteral("ALLGEMEIN"), QStringLiteral("anzahl"), QStringLiteral("13"), file));
    expected.replace(QStringLiteral("Anzahl = 12 \r\n"), QStringLiteral("Anzahl=13\r\n"));
    EXPECT_EQ(text(), expected);
    // A new key goes after the last non-empty line of its section.
    ASSERT_TRUE(profileWriteString(QStringLiteral("allgemein"), QStringLiteral("Neu"), QStringLiteral("ä b"), file));
    expected.replace(QStringLiteral("Anzahl=99\r\n"), QStringLiteral("Anzahl=99\r\nNeu=ä b\r\n"));
    EXPECT_EQ(text(), expected);
    // A new section is appended with its name exactly as given.
    ASSERT_TRUE(profileWriteString(QStringLiteral("DOUBLE "), QStringLiteral("k"), QStringLiteral("v"), file));
    expected += QStringLiteral("[DOUBLE ]\r\nk=v\r\n");
    EXPECT_EQ(text(), expected);
    EXPECT_EQ(profileGetString(QStringLiteral("DOUBLE "), QStringLiteral("K"), {}, file), QStringLiteral("v"));
    // Deleting a key removes its line only.
    ASSERT_TRUE(profileDeleteKey(QStringLiteral("Allgemein"), QStringLiteral("Einzel"), file));
    expected.remove(QStringLiteral("Einzel='x'\r\n"));
    EXPECT_EQ(text(), expected);
    ASSERT_TRUE(profileDeleteKey(QStringLiteral("Allgemein"), QStringLiteral("Fehlt"), file));
    EXPECT_EQ(text(), expected);
    // Deleting a section removes it up to the next one.
    ASSERT_TRUE(profileDeleteSection(QStringLiteral("größe"), file));
    expected.remove(QStringLiteral("[ Größe ]\r\nÜberschrift=Ä\r\n\r\n"));
    EXPECT_EQ(text(), expected);
}

TEST_F(ProfileFile, WritingCreatesTheFileAndAddsALineEndWhereMissing)
{
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"), file));
    EXPECT_EQ(text(), QStringLiteral("[S]\r\nk=1\r\n"));
    put(QByteArray("[S]\r\nk=1"));
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("m"), QStringLiteral("2"), file));
    EXPECT_EQ(text(), QStringLiteral("[S]\r\nk=1\r\nm=2\r\n"));
    EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"),
                                    QStringLiteral("<KV3-ORDNER>\\FEHLT\\X.INI")));
}

TEST_F(ProfileFile, CacheSeesExternalEdits)
{
    put(QByteArray("[S]\r\nk=1\r\n"));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), QStringLiteral("1"));
    put(QByteArray("[S]\r\nk=22\r\n")); // other size
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), QStringLiteral("22"));
    put(QByteArray("[S]\r\nk=33\r\n")); // same size, other modification time
    QFile f(local());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), QStringLiteral("33"));
    QFile::remove(local());
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("weg"), file), QStringLiteral("weg"));
}

TEST_F(ProfileFile, FailedWriteIsReportedAndNotRemembered)
{
    put(QByteArray("[S]\r\nk=1\r\n"));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), QStringLiteral("1"));
    // Take the folder away while the file is cached, write, and bring the folder back.
    const QString ini = dir.path() + QStringLiteral("/INI");
    const QString away = dir.path() + QStringLiteral("/weg");
    ASSERT_TRUE(QDir().rename(ini, away));
    EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), dir.path() + QStringLiteral("/INI/T.INI")));
    ASSERT_TRUE(QDir().rename(away, ini));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), QStringLiteral("1"));
    EXPECT_EQ(text(), QStringLiteral("[S]\r\nk=1\r\n"));
}

TEST_F(ProfileFile, ReadOnlyFolderMakesTheWriteFail)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write into read-only folders";
    put(QByteArray("[S]\r\nk=1\r\n"));
    const QString ini = dir.path() + QStringLiteral("/INI");
    ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), file));
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), QStringLiteral("1"));
}

TEST_F(ProfileFile, LongValuesAreReadWhole)
{
    const QString value(40000, QLatin1Char('x'));
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), value, file));
    profileClearCache();
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), value);
}

TEST_F(ProfileFile, CacheSeesRewritesThatKeepSizeAndFileTime)
{
    // Rewritten in place (same inode, same size) within one tick of the file time, then
    // replaced through the platform's own writer: every read gives what the disk holds.
    const QDateTime tick = QDateTime::currentDateTime();
    auto putAt = [&](const QByteArray& content) {
        put(content);
        QFile f(local());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(tick, QFileDevice::FileModificationTime));
    };
    const auto k = [&] { return profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file); };
    putAt("[S]\r\nk=1\r\n");
    EXPECT_EQ(k(), QStringLiteral("1"));
    putAt("[S]\r\nk=2\r\n");
    EXPECT_EQ(k(), QStringLiteral("2"));
    ASSERT_TRUE(writeFileAtomically(file, "[S]\r\nk=3\r\n"));
    EXPECT_EQ(k(), QStringLiteral("3"));
}

TEST_F(ProfileFile, ValueWithLineBreakReadsBackAsTheDiskHoldsIt)
{
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\r\n[X]\r\nn=1"), file));
    const QString cached = profileGetString(QStringLiteral("X"), QStringLiteral("n"), QStringLiteral("-"), file);
    profileClearCache();
    EXPECT_EQ(cached, profileGetString(QStringLiteral("X"), QStringLiteral("n"), QStringLiteral("-"), file));
}
