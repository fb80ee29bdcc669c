#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "platform/thread_pool.h"
#include "support/program_folder_fixture.h"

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
    QString text() const { return fromCp1252(kvtest::readWholeFile(local()).value_or(QByteArray("<missing>"))); }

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

// Every value reads back as written, line breaks (CR, LF, CR LF) included, through the cache,
// from the disk and from the text; a value with a break is stored on its line in single quotes
// with its breaks and backslashes escaped, every other value byte for byte as before.
TEST_F(ProfileFile, EveryValueReadsBackWithItsLineBreaks)
{
    const struct {
        const char16_t* value;
        const char* stored;
    } cases[] = {
        {u"x\ry", "'x\\ry'"},
        {u"x\ny", "'x\\ny'"},
        {u"x\r\ny", "'x\\r\\ny'"},
        {u"\r", "'\\r'"},
        {u"\n\r\r\n", "'\\n\\r\\r\\n'"},
        {u";1;\r;3;", "';1;\\r;3;'"},
        {u"C:\\Daten\r\n", "'C:\\\\Daten\\r\\n'"},
        {u" a \n", "' a \\n'"},
        {u"'\n'", "''\\n''"},
        {u"\"q\"\n[X]\nk=1", "'\"q\"\\n[X]\\nk=1'"},
        {u"Größe\r\n€", "'Gr\xF6\xDF" "e\\r\\n\x80'"},
        // Without a break as ever: backslashes, quotes and blanks as the plain writer keeps them.
        {u"C:\\Daten\\neu", "C:\\Daten\\neu"},
        {u"x//y", "x//y"},
        {u"'a'", "\"'a'\""},
        {u" b ", "\" b \""},
        {u"'\\n'", "\"'\\n'\""},
    };
    for (const auto& c : cases) {
        const QString value = QString::fromUtf16(c.value);
        SCOPED_TRACE(c.stored);
        put(QByteArray("[S]\r\nvor=1\r\n"));
        profileClearCache();
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), value, file));
        const QByteArray expected = "[S]\r\nvor=1\r\nk=" + QByteArray(c.stored) + "\r\n";
        EXPECT_EQ(kvtest::readWholeFile(local()).value_or("<missing>"), expected);
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), value);
        profileClearCache();
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), value);
        EXPECT_EQ(profileKeys(QStringLiteral("S"), file), (QStringList{"vor", "k"}));
        EXPECT_EQ(ProfileText(expected).find(QStringLiteral("S"), QStringLiteral("k")), value);
        EXPECT_EQ(ProfileText("[S]\r\nvor=1\r\n").withValues(QStringLiteral("S"), {{QStringLiteral("k"), value}}), expected);
        // Written once more, the same value changes nothing.
        bool changed = true;
        EXPECT_EQ(ProfileText(expected).withValues(QStringLiteral("S"), {{QStringLiteral("k"), value}}, &changed), expected);
        EXPECT_FALSE(changed);
    }
    // Quoted texts typed by hand read as before: only the exact escaped form holds breaks.
    put(QByteArray("[S]\r\na='C:\\Daten'\r\nb='a\\\\b'\r\nc=\"x\\ny\"\r\nd='x\\ny\\'\r\n"));
    profileClearCache();
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), {}, file), QStringLiteral("C:\\Daten"));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("b"), {}, file), QStringLiteral("a\\\\b"));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("c"), {}, file), QStringLiteral("x\\ny"));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("d"), {}, file), QStringLiteral("x\\ny\\"));
}

// A value written with its line breaks by an earlier version left lines after its key that a
// read skips; a new value of the key, or its removal, takes them along, and nothing else.
TEST_F(ProfileFile, ARewrittenKeyTakesTheLinesAnEarlierValueLeft)
{
    const struct {
        const char* what;
        const char* before;
        const char16_t* value; // nullptr deletes the key
        const char* after;
    } cases[] = {
        {"lines and empty lines up to the next section", "[S]\r\nk=a\r\nrest\r\n\r\nmehr\r\n\r\n[T]\r\nx=1\r\n", u"b",
         "[S]\r\nk=b\r\n\r\n[T]\r\nx=1\r\n"},
        {"the same value", "[S]\r\nk=a\r\nrest\r\n", u"a", "[S]\r\nk=a\r\n"},
        {"up to the next key", "[S]\r\nk=a\r\nrest\r\nn=1\r\nweiter\r\n", u"b", "[S]\r\nk=b\r\nn=1\r\nweiter\r\n"},
        {"a comment stays", "[S]\r\nk=a\r\n; notiz\r\nrest\r\n", u"b", "[S]\r\nk=b\r\n; notiz\r\nrest\r\n"},
        {"a removed key", "[S]\r\nk=a\r\nrest\r\nn=1\r\n", nullptr, "[S]\r\nn=1\r\n"},
        {"the last line of the file", "[S]\r\nk=a\r\nrest", u"b", "[S]\r\nk=b\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(QByteArray(c.before));
        profileClearCache();
        if (c.value)
            ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QString::fromUtf16(c.value), file));
        else
            ASSERT_TRUE(profileDeleteKey(QStringLiteral("S"), QStringLiteral("k"), file));
        EXPECT_EQ(kvtest::readWholeFile(local()).value_or("<missing>"), QByteArray(c.after));
        if (c.value) {
            bool changed = false;
            EXPECT_EQ(ProfileText(QByteArray(c.before)).withValues(QStringLiteral("S"), {{QStringLiteral("k"), QString::fromUtf16(c.value)}}, &changed),
                      QByteArray(c.after));
            EXPECT_TRUE(changed);
        }
    }
}

namespace {

// One write, key delete or section delete; `key` empty means the whole section.
struct Op {
    const char16_t* section;
    const char16_t* key;
    const char16_t* value; // nullptr deletes
};

bool apply(const Op& op, const QString& file)
{
    const QString section = QString::fromUtf16(op.section);
    if (!op.key)
        return profileDeleteSection(section, file);
    const QString key = QString::fromUtf16(op.key);
    if (!op.value)
        return profileDeleteKey(section, key, file);
    return profileWriteString(section, key, QString::fromUtf16(op.value), file);
}

const Op kOps[] = {
    {u"allgemein", u"ANZAHL", u"13"},            // in place, first of two keys
    {u"Allgemein", u"Neu", u"ä b"},              // added after the last non-empty line
    {u"ALLGEMEIN", u"neu", u"ä b"},              // unchanged: no effect
    {u"Allgemein", u"Einzel", nullptr},          // key removed
    {u"Allgemein", u"Fehlt", nullptr},           // nothing to remove
    {u"GRÖSSE", u"x", u"1"},                     // ß is not SS: a new section
    {u"größe", u"ÜBERSCHRIFT", u"Ö"},
    {u"Neu ", u"k", u"a\r\n[Allgemein]\r\nb=2"}, // line breaks stay inside the value
    {u"allgemein", u"b", u"3"},                  // the first [Allgemein] still wins
    {u"Neu", u"k", u"v"},
    {u"Allgemein", u"[Klammer", u"1"},
    {u"allgemein", u"[klammer", u"x]"},          // the line now reads as a section header
    {u"Klammer=X", u"k", u"v"},
    {u"ALLGEMEIN", nullptr, nullptr},            // first of the two sections removed
    {u"allgemein", u"Zweiter", u"2b"},           // now the second one
    {u"Fehlt", nullptr, nullptr},
    {u"Größe", nullptr, nullptr},
    {u"Letzte", u"k", u""},
    {u"a", u"neu", u"1"},                        // into the first [A] of "[A] [B] [A]"
    {u"B", u"neu", u"2"},
};

// Every section, key and value as the reads find them.
QStringList everything(const QString& file)
{
    QStringList out;
    for (const QString& section : profileSections(file))
        for (const QString& key : profileKeys(section, file))
            out << section + u'/' + key + u'=' + profileGetString(section, key, QStringLiteral("-"), file);
    return out;
}

} // namespace

TEST_F(ProfileFile, BatchGivesTheBytesOfSingleWritesAndWritesOnlyAtTheEnd)
{
    for (const QByteArray& start :
         {toCp1252(kSample), QByteArray("[A]\r\nk=1"), QByteArray("[A]\r\nk=1\r\n[B]\r\n[A]\r\nk=2"), QByteArray()}) {
        // Every prefix of the table, so that each step is compared.
        for (size_t n = 1; n <= std::size(kOps); ++n) {
            if (start.isEmpty())
                QFile::remove(local());
            else
                put(start);
            profileClearCache();
            for (size_t i = 0; i < n; ++i)
                ASSERT_TRUE(apply(kOps[i], file)) << i;
            const QByteArray single = kvtest::readWholeFile(local()).value_or("<missing>");
            const QStringList sections = profileSections(file);

            if (start.isEmpty())
                QFile::remove(local());
            else
                put(start);
            profileClearCache();
            const QByteArray before = kvtest::readWholeFile(local()).value_or("<missing>");
            ProfileWriteBatch batch;
            for (size_t i = 0; i < n; ++i)
                ASSERT_TRUE(apply(kOps[i], file)) << i;
            EXPECT_EQ(kvtest::readWholeFile(local()).value_or("<missing>"), before) << n;
            EXPECT_EQ(profileSections(file), sections) << n;
            // The index the writes kept up finds what a read of the written file finds.
            const QStringList pending = everything(file);
            ASSERT_TRUE(batch.commit());
            EXPECT_EQ(kvtest::readWholeFile(local()).value_or("<missing>"), single) << n;
            EXPECT_EQ(batch.writtenFiles(), single == before ? QStringList() : QStringList{file}) << n;
            profileClearCache();
            EXPECT_EQ(everything(file), pending) << n;
        }
    }
}

TEST_F(ProfileFile, ReadsInsideABatchSeeThePendingValues)
{
    put(kSample);
    const auto get = [&](const char16_t* s, const char16_t* k) {
        return profileGetString(QString::fromUtf16(s), QString::fromUtf16(k), QStringLiteral("-"), file);
    };
    {
        ProfileWriteBatch batch;
        ASSERT_TRUE(profileWriteString(QStringLiteral("Allgemein"), QStringLiteral("Anzahl"), QStringLiteral("5"), file));
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("x\n[T]\nm=1"), file));
        ASSERT_TRUE(profileDeleteKey(QStringLiteral("Allgemein"), QStringLiteral("Name"), file));
        ASSERT_TRUE(profileDeleteSection(QStringLiteral("Größe"), file));
        profileClearCache(); // pending changes are not thrown away
        EXPECT_EQ(get(u"ALLGEMEIN", u"anzahl"), QStringLiteral("5"));
        EXPECT_EQ(get(u"S", u"k"), QStringLiteral("x\n[T]\nm=1")); // its breaks stay in the value
        EXPECT_EQ(get(u"T", u"m"), QStringLiteral("-"));
        EXPECT_EQ(get(u"Allgemein", u"Name"), QStringLiteral("-"));
        EXPECT_EQ(get(u"Größe", u"Überschrift"), QStringLiteral("-"));
        EXPECT_EQ(profileSections(file), (QStringList{"Allgemein", "S"}));
        EXPECT_EQ(profileKeys(QStringLiteral("allgemein"), file), (QStringList{"Anzahl", "Einzel"}));
        // An edit on disk meanwhile does not replace the pending document.
        put(QByteArray("[Allgemein]\r\nAnzahl=77\r\n"));
        EXPECT_EQ(get(u"Allgemein", u"Anzahl"), QStringLiteral("5"));
        EXPECT_EQ(text(), QStringLiteral("[Allgemein]\r\nAnzahl=77\r\n"));
    } // the destructor commits
    EXPECT_EQ(get(u"Allgemein", u"Anzahl"), QStringLiteral("5"));
    profileClearCache();
    EXPECT_EQ(get(u"Allgemein", u"Anzahl"), QStringLiteral("5"));
    EXPECT_EQ(get(u"S", u"k"), QStringLiteral("x\n[T]\nm=1"));
}

TEST_F(ProfileFile, NestedBatchesWriteOnceAtTheOuterEnd)
{
    put(QByteArray("[S]\r\nk=1\r\n"));
    ProfileWriteBatch outer;
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"), file));
    {
        ProfileWriteBatch inner;
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("2"), file));
        // A file new in the batch is found again under another letter case.
        ASSERT_TRUE(profileWriteString(QStringLiteral("N"), QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("<KV3-ORDNER>\\INI\\NEU.INI")));
        ASSERT_TRUE(profileWriteString(QStringLiteral("N"), QStringLiteral("y"), QStringLiteral("2"), QStringLiteral("<KV3-ORDNER>\\ini\\neu.ini")));
        EXPECT_TRUE(inner.commit());
        EXPECT_TRUE(inner.writtenFiles().isEmpty());
    }
    EXPECT_EQ(text(), QStringLiteral("[S]\r\nk=1\r\n"));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/INI/NEU.INI")));
    ASSERT_TRUE(outer.commit());
    EXPECT_TRUE(outer.commit()); // once only
    EXPECT_EQ(text(), QStringLiteral("[S]\r\nk=1\r\na=1\r\nb=2\r\n"));
    EXPECT_EQ(kvtest::readWholeFile(dir.path() + QStringLiteral("/INI/NEU.INI")).value_or("-"), QByteArray("[N]\r\nx=1\r\ny=2\r\n"));
    EXPECT_EQ(outer.writtenFiles().size(), 2);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/INI/neu.ini")));
}

TEST_F(ProfileFile, FailedCommitIsReportedAndNotRemembered)
{
    // The folder is taken away, or a file put in its place, before the commit.
    for (const bool asFile : {false, true}) {
        const QString ini = dir.path() + QStringLiteral("/INI");
        put(QByteArray("[S]\r\nk=1\r\n"));
        profileClearCache();
        const QString other = QStringLiteral("<KV3-ORDNER>\\INI\\NEU.INI");
        const QString kept = QStringLiteral("<KV3-ORDNER>\\K.INI");
        ProfileWriteBatch batch;
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), file));
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("3"), other));
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("4"), kept));
        ASSERT_TRUE(QDir().rename(ini, dir.path() + QStringLiteral("/weg")));
        if (asFile) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EXPECT_FALSE(batch.commit());
        EXPECT_EQ(batch.failedFiles(), (QStringList{file, other}));
        EXPECT_EQ(batch.writtenFiles(), QStringList{kept});
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("-"), file), QStringLiteral("-"));
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("-"), other), QStringLiteral("-"));
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("-"), kept), QStringLiteral("4"));
        QFile::remove(ini);
        ASSERT_TRUE(QDir().rename(dir.path() + QStringLiteral("/weg"), ini));
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, file), QStringLiteral("1"));
        EXPECT_EQ(text(), QStringLiteral("[S]\r\nk=1\r\n"));
        QFile::remove(dir.path() + QStringLiteral("/K.INI"));
    }
}

TEST_F(ProfileFile, PendingDocumentsSurviveCachePressure)
{
    // More files than the cache holds, each changed inside one batch, and read in between.
    const int files = 150;
    const auto name = [](int i) { return QStringLiteral("<KV3-ORDNER>\\INI\\F%1.INI").arg(i); };
    ProfileWriteBatch batch;
    for (int i = 0; i < files; ++i) {
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QString::number(i), name(i)));
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, name(i / 2)), QString::number(i / 2));
    }
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/INI/F0.INI")));
    for (int i = 0; i < files; ++i)
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("m"), QString::number(i), name(i)));
    ASSERT_TRUE(batch.commit());
    for (int i = 0; i < files; ++i)
        EXPECT_EQ(kvtest::readWholeFile(dir.path() + QStringLiteral("/INI/F%1.INI").arg(i)).value_or("-"),
                  QStringLiteral("[S]\r\nk=%1\r\nm=%1\r\n").arg(i).toLatin1());
}

TEST_F(ProfileFile, ByteOrderMarkIsSkippedAndKept)
{
    const QByteArray bom("\xEF\xBB\xBF");
    put(bom + "[Allgemein]\r\nk=1\r\n");
    EXPECT_EQ(profileGetString(QStringLiteral("allgemein"), QStringLiteral("K"), QStringLiteral("-"), file), QStringLiteral("1"));
    EXPECT_EQ(profileSections(file), QStringList{QStringLiteral("Allgemein")});
    ASSERT_TRUE(profileWriteString(QStringLiteral("Allgemein"), QStringLiteral("k"), QStringLiteral("2"), file));
    ASSERT_TRUE(profileWriteString(QStringLiteral("Allgemein"), QStringLiteral("m"), QStringLiteral("3"), file));
    EXPECT_EQ(kvtest::readWholeFile(local()).value_or("-"), bom + "[Allgemein]\r\nk=2\r\nm=3\r\n");
    ASSERT_TRUE(profileDeleteSection(QStringLiteral("Allgemein"), file));
    ASSERT_TRUE(profileWriteString(QStringLiteral("Neu"), QStringLiteral("k"), QStringLiteral("1"), file));
    EXPECT_EQ(kvtest::readWholeFile(local()).value_or("-"), bom + "[Neu]\r\nk=1\r\n");
    // A key before the first section keeps the mark as well.
    put(bom + "k=1\r\n[S]\r\n");
    ASSERT_TRUE(profileDeleteSection(QStringLiteral("S"), file));
    EXPECT_EQ(kvtest::readWholeFile(local()).value_or("-"), bom + "k=1\r\n");
}

TEST_F(ProfileFile, RefusedWriteFailsTheBatchAndManyPendingFilesStay)
{
    // More files pending than the cache holds, and one that cannot be read: its write is
    // refused, the others are written, and the batch says it failed.
    const auto name = [](int i) { return QStringLiteral("<KV3-ORDNER>\\INI\\F%1.INI").arg(i); };
    put(QByteArray("[S]\r\nk=1\r\n"));
    setFileFaultForTest([&](FileStep step, const QString& path) {
        return step == FileStep::Read && path == local() ? EIO : 0;
    });
    ProfileWriteBatch batch;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QString::number(i), name(i)));
    EXPECT_FALSE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), file));
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, name(i)), QString::number(i));
    EXPECT_FALSE(batch.commit());
    setFileFaultForTest({});
    EXPECT_EQ(batch.failedFiles(), QStringList{file});
    EXPECT_EQ(batch.writtenFiles().size(), 100);
    EXPECT_EQ(text(), QStringLiteral("[S]\r\nk=1\r\n"));
    profileClearCache();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), {}, name(i)), QString::number(i));
}

TEST_F(ProfileFile, AnotherFileReadAndWrittenWhileTheCacheIsFullOfPendingFiles)
{
    // Every cache place taken by a pending file: the file read next is still read from the
    // disk and may still be changed.
    const auto name = [](int i) { return QStringLiteral("<KV3-ORDNER>\\INI\\F%1.INI").arg(i); };
    put(QByteArray("[S]\r\nk=alt\r\n"));
    ProfileWriteBatch batch;
    for (int i = 0; i < 80; ++i)
        ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("k"), QString::number(i), name(i)));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("-"), file), QStringLiteral("alt"));
    EXPECT_EQ(profileSections(file), QStringList{QStringLiteral("S")});
    EXPECT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("m"), QStringLiteral("neu"), file));
    EXPECT_TRUE(batch.commit());
    EXPECT_EQ(text(), QStringLiteral("[S]\r\nk=alt\r\nm=neu\r\n"));
}

TEST_F(ProfileFile, ReadScopeComparesAYoungFileOnceAndAnotherScopeAgain)
{
    // A file just written is compared with the disk at every key; inside a read scope only
    // at the first one, and a new scope looks at the disk again.
    put(QByteArray("[S]\r\na=1\r\nb=2\r\nc=3\r\n"));
    int reads = 0;
    setFileFaultForTest([&](FileStep step, const QString&) {
        reads += step == FileStep::Read;
        return 0;
    });
    const auto readKeys = [&] {
        for (const char* key : {"a", "b", "c"})
            profileGetString(QStringLiteral("S"), QString::fromLatin1(key), {}, file);
    };
    readKeys();
    EXPECT_EQ(reads, 3);
    reads = 0;
    {
        ProfileReadScope scope;
        readKeys();
        ProfileReadScope inner;
        readKeys();
    }
    EXPECT_EQ(reads, 1);
    put(QByteArray("[S]\r\na=9\r\nb=2\r\nc=3\r\n"));
    {
        ProfileReadScope scope;
        EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), {}, file), QStringLiteral("9"));
    }
    setFileFaultForTest({});
}

TEST_F(ProfileFile, ReadScopeSeesWhatThisProcessWrites)
{
    // The scope takes the file's place and stamp once; a write of the process itself, alone
    // or in a batch, and a file it creates meanwhile must still be read as they are now.
    const QString other = QStringLiteral("<KV3-ORDNER>\\ini\\NEU.INI");
    put(QByteArray("[S]\r\na=1\r\n"));
    ProfileReadScope scope;
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), {}, file), QStringLiteral("1"));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("leer"), other), QStringLiteral("leer"));
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("2"), file));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), {}, file), QStringLiteral("2"));
    {
        ProfileWriteBatch batch;
        profileWriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("3"), file);
        profileWriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("4"), other);
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), {}, file), QStringLiteral("3"));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), {}, other), QStringLiteral("4"));
    EXPECT_EQ(text(), QStringLiteral("[S]\r\na=3\r\n"));
    // A file missing when first asked for, created by a single write.
    const QString third = QStringLiteral("<KV3-ORDNER>\\ini\\DRITTE.INI");
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("leer"), third), QStringLiteral("leer"));
    ASSERT_TRUE(profileWriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("5"), third));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("leer"), third), QStringLiteral("5"));
    EXPECT_EQ(profileGetString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("leer"), third), QStringLiteral("leer"));
}

// Files parsed ahead on the pool read as files parsed at their first key: in a read scope and
// outside it, with a change pending in a batch kept, and a file changed afterwards read again.
TEST_F(ProfileFile, PreloadedFilesReadAsTheyWouldUnloaded)
{
    QStringList files;
    for (int k = 0; k < 40; ++k) {
        files << QStringLiteral("<KV3-ORDNER>\\ini\\P%1.INI").arg(k);
        ASSERT_TRUE(writeFileAtomically(dir.path() + QStringLiteral("/INI/P%1.INI").arg(k),
                                        toCp1252(kSample + QStringLiteral("[Nr]\r\nk=%1\r\n").arg(k))));
    }
    files << QStringLiteral("<KV3-ORDNER>\\ini\\FEHLT.INI");
    const auto values = [&] {
        QStringList v;
        for (const QString& f : files)
            for (const auto& [section, key] : {std::pair{"Allgemein", "Anzahl"}, {"Nr", "k"}, {"Größe", "überschrift"}, {"x", "y"}})
                v << profileGetString(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("-"), f);
        return v;
    };
    const QStringList plain = values();
    for (const int threads : {1, 2, 0}) {
        SCOPED_TRACE(threads);
        setPoolThreadLimit(threads);
        profileClearCache();
        {
            ProfileReadScope scope;
            profilePreload(files);
            EXPECT_EQ(values(), plain);
        }
        profileClearCache();
        profilePreload(files);
        EXPECT_EQ(values(), plain);
        {
            ProfileWriteBatch batch;
            ASSERT_TRUE(profileWriteString(QStringLiteral("Nr"), QStringLiteral("k"), QStringLiteral("neu"), files[0]));
            profilePreload(files);
            EXPECT_EQ(profileGetString(QStringLiteral("Nr"), QStringLiteral("k"), {}, files[0]), QStringLiteral("neu"));
            ASSERT_TRUE(batch.commit());
        }
        ASSERT_TRUE(writeFileAtomically(dir.path() + QStringLiteral("/INI/P1.INI"), QByteArray("[Nr]\r\nk=anders\r\n")));
        EXPECT_EQ(profileGetString(QStringLiteral("Nr"), QStringLiteral("k"), {}, files[1]), QStringLiteral("anders"));
        ASSERT_TRUE(writeFileAtomically(dir.path() + QStringLiteral("/INI/P0.INI"), toCp1252(kSample + QStringLiteral("[Nr]\r\nk=0\r\n"))));
        ASSERT_TRUE(writeFileAtomically(dir.path() + QStringLiteral("/INI/P1.INI"), toCp1252(kSample + QStringLiteral("[Nr]\r\nk=1\r\n"))));
    }
    setPoolThreadLimit(0);
}

// A file parsed on its own reads by the same rules: names folded whether plain ASCII or not,
// blanks and tabs trimmed, damaged lines and lines outside a section ignored.
TEST(ProfileText, ReadsNamesAndValuesByTheProfileRules)
{
    const QByteArray bytes = toCp1252(QStringLiteral(
        "vorher=0\r\n"
        "[ Spiel-Plan ]\r\n"
        "\tVA Kennung \t= 12/2019 \r\n"
        "va KENNUNG=zweiter\r\n"
        "Maß=1\n"
        "MÄRZ Wert=\"a\r\n"
        "=ohne Namen\r\n"
        " ; Quote=3\r\n"
        "[kaputt\r\n"
        "Leer=\r\n"
        "Zitat=' b '\r\n"
        "[SPIEL-PLAN]\r\n"
        "Zweite=2\r\n"
        "[µ-Teil]\r\n"
        "X=µ"));
    const ProfileText text(bytes);
    struct Case { const char16_t* section; const char16_t* key; const char16_t* expected; };
    const Case cases[] = {
        {u"SPIEL-PLAN", u"va kennung", u"12/2019"}, // trimmed around tabs, first of two keys
        {u"spiel-plan", u"MASS", u"<default>"},     // no folding of ß to SS
        {u"Spiel-Plan", u"maß", u"1"},              // a line end of LF alone
        {u"SPIEL-PLAN", u"märz wert", u"\"a"},      // one quote only stays
        {u"SPIEL-PLAN", u"", u"<default>"},         // a line without a name is no key
        {u"SPIEL-PLAN", u"; Quote", u"<default>"},  // a comment
        {u"kaputt", u"Leer", u"<default>"},         // a header without "]" is no section
        {u"SPIEL-PLAN", u"Leer", u""},
        {u"SPIEL-PLAN", u"zitat", u" b "},
        {u"SPIEL-PLAN", u"Zweite", u"<default>"},   // a second section of the same name is not seen
        {u"\u039C-TEIL", u"x", u"µ"},              // µ matches its capital
        {u"", u"vorher", u"<default>"},             // a line before any section
    };
    for (const Case& c : cases) {
        const QString section = QString::fromUtf16(c.section), key = QString::fromUtf16(c.key);
        EXPECT_EQ(text.get(section, key, QStringLiteral("<default>")), QString::fromUtf16(c.expected))
            << section.toStdString() << "/" << key.toStdString();
    }
}

// The bytes made in one go are those of the writer setting each key in turn, where a value
// keeps its line, changes it twice, needs quotes, adds keys, or turns a line into another kind.
TEST_F(ProfileFile, TextWithValuesWritesAsEachKeyInTurn)
{
    const QString body = QStringLiteral(
        "[S]\r\n"
        "a=1\r\n"
        " b =2\r\n"
        "c=\"x\"\r\n"
        "d=Ä\r\n"
        "[e=x\r\n"
        "f= 3\r\n"
        "\r\n"
        "[T]\r\n"
        "a=1");
    using Values = std::vector<std::pair<QString, QString>>;
    struct Case {
        const char* section;
        Values values;
    };
    const Case cases[] = {
        {"S", {{"a", "1"}, {"D", "Ä"}, {"f", " 3"}}},              // nothing changes
        {"S", {{"a", "2"}, {"a", "1"}}},                            // changed and back
        {"S", {{"a", "2"}, {"a", "3"}, {"b", "2"}}},                // changed twice; blanks around a name go
        {"S", {{"c", "\"x\""}}},                                    // a value in quotes gets a further pair
        {"S", {{"c", "x"}, {"d", " Ä"}, {"a", ""}}},                // outer blanks need quotes; an empty value
        {"S", {{"neu", "n"}, {" Zwei ", "2"}, {"NEU", "m"}, {"a", "9"}}}, // new keys before the blank line
        {"T", {{"neu", "1"}, {"a", "2"}, {"b", "3"}}},              // new keys after a last line without its end
        {"S", {{"neu", "1"}, {"; z", "2"}, {"; z", "3"}}},          // a new key that is a comment, twice
        {"S", {{"neu", "1"}, {"g=h", "2"}, {"g", "3"}}},            // a new key with "=" in its name
        {"S", {{"[e", "]"}, {"f", "4"}}},                           // a key line that becomes a section
        {"S", {{"neu", "1"}, {"[x", "]"}, {"neu2", "2"}}},          // a new key that is a section
        {"S", {{"a", "zwei\r\nZeilen"}, {"a", "1"}}},                // a line break
        {"U", {{"a", "1"}, {"b", "2"}}},                            // a new section
    };
    for (const Case& c : cases) {
        const QString section = QString::fromUtf8(c.section);
        SCOPED_TRACE(section.toStdString() + ": " + c.values.front().first.toStdString() + "=" + c.values.front().second.toStdString());
        put(body);
        profileClearCache();
        {
            ProfileWriteBatch batch;
            for (const auto& [key, value] : c.values)
                ASSERT_TRUE(profileWriteString(section, key, value, file));
            ASSERT_TRUE(batch.commit());
        }
        bool changed = false;
        const QByteArray made = ProfileText(toCp1252(body)).withValues(section, c.values, &changed);
        EXPECT_EQ(made, kvtest::readWholeFile(local()).value_or("<missing>"));
        EXPECT_EQ(changed, made != toCp1252(body));
    }
}

// A plain value is one that, written back as found, keeps its line as it stands; every other
// form is refused, even where a write of it would keep the line too.
TEST_F(ProfileFile, PlainValueIsOneAWriteOfItKeepsAsItStands)
{
    const QByteArray body = "[S]\r\na=;1;2\r\nb=\r\n c=1\r\nd =1\r\ne= 1\r\nf=1\t\r\ng=\"1\"\r\nh='1'\r\ni=\"1\r\n"
                            "j=\xE4\r\nK=x=y\r\na=2\r\nl=;\"\r\n[T]\r\nm=1";
    const ProfileText text(body);
    const std::pair<const char*, const char*> cases[] = {
        {"a", ";1;2"}, {"A", ";1;2"}, {"b", ""}, {"c", nullptr}, {"d", nullptr}, {"e", nullptr}, {"f", nullptr},
        {"g", nullptr}, {"h", nullptr}, {"i", "\"1"}, {"j", nullptr}, {"k", "x=y"}, {"l", ";\""}, {"m", nullptr}, {"n", nullptr},
    };
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key);
        const QString name = QString::fromLatin1(key);
        const std::optional<QByteArrayView> plain = text.plainValue(QStringLiteral("S"), name);
        ASSERT_EQ(plain.has_value(), expected != nullptr);
        if (!plain)
            continue;
        EXPECT_EQ(*plain, QByteArrayView(expected));
        EXPECT_EQ(text.find(QStringLiteral("S"), name), QString::fromLatin1(expected));
        bool changed = true;
        EXPECT_EQ(text.withValues(QStringLiteral("S"), {{name, QString::fromLatin1(expected)}}, &changed), body);
        EXPECT_FALSE(changed);
    }
}
