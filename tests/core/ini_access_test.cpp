/*
 * Exercises the typed readers and writers for INI files on files in a temporary program folder. A
 * typical test stores raw text, calls a reader or writer with the program's own path spelling,
 * then checks the result, the text left in the file, the correction log and the message boxes.
 * Reading can change the file: a number with grouping marks is written back without them and
 * logged in a section for its type. Boxes have to be announced before the call that shows them.
 * Several tests also inject write errors or move the folder away, to see that a failure is
 * returned each time but told only once for a run of writes.
 */
#include "core/ini_access.h"
#include "core/main_state.h"

#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>

namespace {

// GoogleTest builds a new fixture for each test, so files and log entries do not carry over. The
// folder is the first member: it exists before the clock and the box responder and is destroyed
// after them.
class IniAccess : public ::testing::Test {
protected:
    IniAccess() : folder(false)
    {
        // Makes sure the INI folder exists before a test stores anything; a write into a missing
        // folder counts as a failure.
        folder.writeText(QStringLiteral("INI/Dummy.txt"), QString());
    }

    // Replaces the whole file, so a loop can call it once for each row without remains of the row
    // before.
    void put(const QString& content) { folder.writeText(QStringLiteral("INI/Test.INI"), content); }
    QString stored() const { return folder.readText(QStringLiteral("INI/Test.INI")); }
    QString log() const
    {
        // The log may not exist before the first correction. A missing log reads as empty text, so
        // a test can ask for "nothing logged" in either case.
        return folder.exists(QStringLiteral("INI/PROTOKOLL.INI")) ? folder.readText(QStringLiteral("INI/PROTOKOLL.INI")) : QString();
    }
    QStringList logKeys(const QString& section) const { return platform::profileKeys(section, core::correctionLogPath()); }

    kvtest::TempProgramFolder folder;
    // Time stands still for the whole test, so the log keys begin with a known text, "14.03.2026
    // 10:05:07".
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 7))};
    kvtest::MessageBoxResponder boxes;
    // Spelled with the folder placeholder, backslashes and capitals, while put() creates
    // INI/Test.INI. Each access through this name therefore also tests the mapping to the real
    // path, including the match that ignores case.
    const QString file = QStringLiteral("<KV3-ORDNER>\\INI\\TEST.INI");
};

} // namespace

// The text from the dot on gives way to ".INI", even when the dot is in a folder name: "C:\T.V\A"
// becomes "C:\T.INI". A name without a dot, or with its only dot in front, comes back unchanged.
TEST(IniFileName, ExtensionRule)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\T\\A.TIPP", "C:\\T\\A.INI"},
        {"C:\\T\\A", "C:\\T\\A"},
        {"C:\\T.V\\A", "C:\\T.INI"},
        {".TIPP", ".TIPP"},
        {"", ""},
        {"X.INI", "X.INI"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(INI_FUNC_sIniDatei(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// An empty value means off and is not the same as a missing key: "k=" reads as 0 although the
// default is 1, while the absent key gives the default.
TEST_F(IniAccess, CheckBoxAndBooleanAcceptTheirTexts)
{
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"0", 0}, {"false", 0}, {"FALSCH", 0}, {"falsch", 0},
        {"-1", 1}, {"1", 1}, {"True", 1}, {"WAHR", 1}, {"wahr", 1},
    };
    for (const auto& [text, expected] : cases) {
        put(QStringLiteral("[A]\r\nk=%1\r\n").arg(QString::fromUtf8(text)));
        // The defaults are 1 and true, so a result of 0 or false can only come from the stored
        // text.
        EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("A"), QStringLiteral("k"), 1, file), expected) << text;
        EXPECT_EQ(INI_FUNC_logGetBoolean(QStringLiteral("A"), QStringLiteral("k"), true, file), expected == 1) << text;
    }
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("A"), QStringLiteral("fehlt"), 1, file), 1);
    EXPECT_TRUE(INI_FUNC_logGetBoolean(QStringLiteral("A"), QStringLiteral("fehlt"), true, file));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(IniAccess, UnknownCheckBoxTextShowsFiveLinesAndReadsZero)
{
    put(QStringLiteral("[A]\r\nk=2\r\nb=Ja\r\n"));
    // The responder is given the names of the readers here, in the order of the calls; the names
    // are not part of the box text compared below.
    boxes.expect(QStringLiteral("INI_FUNC_iGetCheckBox")).expect(QStringLiteral("INI_FUNC_logGetBoolean"));
    // The caller may pass the name of a tip file; its extension is changed to INI before the read,
    // and the box names the changed path.
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("A"), QStringLiteral("k"), 1, QStringLiteral("<KV3-ORDNER>\\INI\\TEST.TIPP")), 0);
    // The lines are section, key, default, text found and file, so 1 is the default and 2 the
    // stored value.
    EXPECT_EQ(boxes.last().text, QStringLiteral("A\r\nk\r\n1\r\n2\r\n<KV3-ORDNER>\\INI\\TEST.INI"));
    EXPECT_FALSE(INI_FUNC_logGetBoolean(QStringLiteral("A"), QStringLiteral("b"), false, file));
    // The default false is told as "Falsch", and the text found appears in lower case: the file
    // holds "Ja", the box says "ja".
    EXPECT_EQ(boxes.last().text, QStringLiteral("A\r\nb\r\nFalsch\r\nja\r\n") + file);
    // Unlike a number with grouping marks, an unknown text is neither corrected in the file nor
    // logged.
    EXPECT_EQ(stored(), QStringLiteral("[A]\r\nk=2\r\nb=Ja\r\n"));
    EXPECT_TRUE(log().isEmpty());
}

// Dots, commas and apostrophes are dropped wherever they stand, so "1,5" becomes 15 and not 1 or
// 2. The result is written back only if it fits the type: "40.000" stays as it is after a 16-bit
// read and becomes "40000" after a long read.
TEST_F(IniAccess, IntegerReaders)
{
    struct Case {
        const char* raw;
        bool sixteenBit;
        int result;
        const char* storedAfter; // the value in the file after the read
        const char* message;     // expected message, empty for none
    };
    // The lowest value of each width, -32768 and -2147483648, is refused with a box although the
    // type could hold it. Text such as "12abc" reads as 0 without a box and not as the default 7.
    const Case cases[] = {
        {"1.000", true, 1000, "1000", ""},
        {"32767", true, 32767, "32767", ""},
        {"-32767", true, -32767, "-32767", ""},
        {"-32768", true, 0, "-32768", "Wert -32768 ist kein Integer-Wert"},
        {"40.000", true, 0, "40.000", "Wert 40000 ist kein Integer-Wert"},
        {"abc", true, 0, "abc", ""},
        {"12abc", true, 0, "12abc", ""},
        {"1,5", true, 15, "15", ""},
        {"1'234", true, 1234, "1234", ""},
        {"2.147.483.647", false, 2147483647, "2147483647", ""},
        {"-2147483648", false, 0, "-2147483648", "Wert -2147483648 ist kein Long-Wert"},
        {"40.000", false, 40000, "40000", ""},
    };
    // The log grows over all rows while put() replaces only the INI file, so the expected number
    // of entries has to be a running total.
    qsizetype logged = 0;
    for (const Case& c : cases) {
        const QString raw = QString::fromUtf8(c.raw);
        put(QStringLiteral("[ALLGEMEIN]\r\nAnzahl=%1\r\n").arg(raw));
        if (*c.message)
            boxes.expect(QString::fromUtf8(c.message));
        const int got = c.sixteenBit ? INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Anzahl"), 7, file)
                                     : INI_FUNC_nGetLong(QStringLiteral("ALLGEMEIN"), QStringLiteral("Anzahl"), 7, file);
        EXPECT_EQ(got, c.result) << c.raw;
        EXPECT_EQ(stored(), QStringLiteral("[ALLGEMEIN]\r\nAnzahl=%1\r\n").arg(QString::fromUtf8(c.storedAfter))) << c.raw;
        if (*c.message) {
            EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.message));
        }
        // A row counts as a correction exactly when the file text differs after the read, which
        // ties each rewrite to one log entry.
        if (raw != QString::fromUtf8(c.storedAfter))
            ++logged;
        // The rows switch between the two readers and each logs in its own section, hence the sum.
        EXPECT_EQ(logKeys(QStringLiteral("INTEGER")).size() + logKeys(QStringLiteral("LONG")).size(), logged) << c.raw;
    }
    // Only a key that is absent gives the default; a text that cannot be read gives 0.
    EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("fehlt"), -3, file), -3);
}

TEST_F(IniAccess, OutOfRangeBoxIsShownInSilentRunsToo)
{
    put(QStringLiteral("[A]\r\nk=99999\r\n"));
    // Stays in force to the end of the test and so covers the read below; the range box has to
    // come all the same.
    SilentMessages silent;
    boxes.expect(QStringLiteral("Wert 99999 ist kein Integer-Wert"));
    EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("A"), QStringLiteral("k"), 1, file), 0);
}

TEST_F(IniAccess, CorrectionIsLoggedAndWrittenBackOnce)
{
    // The same raw value stands under another key and in another section, so a replacement that
    // went by value, or by key alone, would show up in the comparison.
    const QString original = QStringLiteral(
        "; notes\r\n[ALLGEMEIN]\r\nName=Test\r\n  Anzahl = 1.000 \r\nDanach=1.000\r\n\r\n[WEITER]\r\nAnzahl=1.000\r\n");
    put(original);
    // Section and key are asked for in another case than the file has, and must still be found.
    EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("allgemein"), QStringLiteral("ANZAHL"), 0, file), 1000);
    // Only the corrected line changed.
    QString expected = original;
    // The new line drops the indent and the blanks around the equals sign but keeps the file's
    // spelling of the key, "Anzahl", not the "ANZAHL" that was asked for.
    expected.replace(QStringLiteral("  Anzahl = 1.000 \r\n"), QStringLiteral("Anzahl=1000\r\n"));
    EXPECT_EQ(stored(), expected);

    const QStringList keys = logKeys(QStringLiteral("INTEGER"));
    ASSERT_EQ(keys.size(), 1);
    // One to four digits follow the time, which leaves room for different keys within the same
    // second.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^14\\.03\\.2026 10:05:07\\d{1,4}$")).match(keys.first()).hasMatch())
        << keys.first().toStdString();
    // An entry holds five fields parted by tabs: section and key as the caller spelled them, the
    // old text, the new text and the file.
    EXPECT_EQ(platform::profileGetString(QStringLiteral("INTEGER"), keys.first(), {}, core::correctionLogPath()),
              QStringLiteral("allgemein\tANZAHL\t1.000\t1000\t") + file);

    // The next read finds a clean value: no further entry.
    EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Anzahl"), 0, file), 1000);
    EXPECT_EQ(logKeys(QStringLiteral("INTEGER")).size(), 1);
}

// With the clock fixed, these entries all share one time text. If two of them got the same key,
// the later would overwrite the earlier, so three corrections must leave three keys.
TEST_F(IniAccess, CorrectionsWithinOneSecondAreAllKept)
{
    put(QStringLiteral("[A]\r\na=1.000\r\nb=2.000\r\nc=3.000\r\n[L]\r\nx=4.000\r\n"));
    EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("A"), QStringLiteral("a"), 0, file), 1000);
    EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("A"), QStringLiteral("b"), 0, file), 2000);
    EXPECT_EQ(INI_FUNC_iGetInteger(QStringLiteral("A"), QStringLiteral("c"), 0, file), 3000);
    EXPECT_EQ(INI_FUNC_nGetLong(QStringLiteral("L"), QStringLiteral("x"), 0, file), 4000);
    const QStringList keys = logKeys(QStringLiteral("INTEGER"));
    ASSERT_EQ(keys.size(), 3);
    QStringList values;
    // The second field of an entry is the corrected key; the list also proves that the entries
    // stand in the order of the reads.
    for (const QString& k : keys)
        values << platform::profileGetString(QStringLiteral("INTEGER"), k, {}, core::correctionLogPath()).section(QLatin1Char('\t'), 1, 1);
    EXPECT_EQ(values, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(logKeys(QStringLiteral("LONG")).size(), 1);
}

// The comma is the decimal mark and the dot groups digits, so "1.5" reads as 15. If a comma or an
// apostrophe stands before the last dot, the dot is the decimal mark: "1,234.5" gives 1234.5 and
// is stored as "1234,5".
TEST_F(IniAccess, DoubleReader)
{
    struct Case {
        const char* raw;
        double result;
        const char* storedAfter; // empty: unchanged, nothing logged
    };
    // "12 €" reads as 12 and keeps its sign in the file without a log entry. An empty value reads
    // as 0, not as the default 9.5.
    const Case cases[] = {
        {"1,5", 1.5, ""},
        {"1.5", 15.0, "15"},
        {"1.234,5", 1234.5, "1234,5"},
        {"1,234.5", 1234.5, "1234,5"},
        {"1'234.5", 1234.5, "1234,5"},
        {"12 €", 12.0, ""},
        {"1.234.567,8", 1234567.8, "1234567,8"},
        {"1,234,567.89", 1234567.89, "1234567,89"},
        {"2.500", 2500.0, "2500"},
        {"1234,5", 1234.5, ""},
        {"-0,25", -0.25, ""},
        {"", 0.0, ""},
    };
    int logged = 0;
    for (const Case& c : cases) {
        const QString raw = QString::fromUtf8(c.raw);
        put(QStringLiteral("[Q]\r\nd=%1\r\n").arg(raw));
        EXPECT_DOUBLE_EQ(INI_FUNC_dGetDouble(QStringLiteral("Q"), QStringLiteral("d"), 9.5, file), c.result) << c.raw;
        const QString after = *c.storedAfter ? QString::fromUtf8(c.storedAfter) : raw;
        EXPECT_EQ(stored(), QStringLiteral("[Q]\r\nd=%1\r\n").arg(after)) << c.raw;
        if (*c.storedAfter)
            ++logged;
        // The section name ends in a blank, and so must any lookup in the log.
        EXPECT_EQ(logKeys(QStringLiteral("DOUBLE ")).size(), logged) << c.raw;
    }
    // Looks at the raw log, because a lookup by name might not show whether the blank reached the
    // file. The heading can be the first line or follow other text.
    EXPECT_TRUE(log().contains(QStringLiteral("\r\n[DOUBLE ]\r\n")) || log().startsWith(QStringLiteral("[DOUBLE ]\r\n")));
    EXPECT_DOUBLE_EQ(INI_FUNC_dGetDouble(QStringLiteral("Q"), QStringLiteral("fehlt"), 1234.5, file), 1234.5);
    EXPECT_EQ(boxes.count(), 0);
}

// The double reader answers unreadable text with a box and the caller's default, where the integer
// readers return 0. Nothing is rewritten or logged, so the text stays for the user to see.
TEST_F(IniAccess, DoubleThatIsNoNumberGivesTheDefault)
{
    put(QStringLiteral("[Q]\r\nd=1.2x\r\n"));
    boxes.expect(QStringLiteral("INI_FUNC_dGetDouble"));
    EXPECT_DOUBLE_EQ(INI_FUNC_dGetDouble(QStringLiteral("Q"), QStringLiteral("d"), 2.5, file), 2.5);
    EXPECT_EQ(stored(), QStringLiteral("[Q]\r\nd=1.2x\r\n"));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(IniAccess, ParserCalledDirectlyWithoutLog)
{
    put(QStringLiteral("[Q]\r\nd=1\r\n"));
    // The second argument turns the log off. With a file behind it, "1.5" would count as a
    // correction and leave an entry.
    EXPECT_DOUBLE_EQ(INI_FUNC_dDouble_Aus_Text(QStringLiteral("1.5"), false), 15.0);
    EXPECT_DOUBLE_EQ(INI_FUNC_dDouble_Aus_Text(QStringLiteral("2,25"), false), 2.25);
    EXPECT_TRUE(log().isEmpty());
}

// The texts this program writes ("12", "3,50") with either decimal mark in force, and texts
// beside them that take the longer way.
TEST_F(IniAccess, PlainDecimalTextsReadAsBefore)
{
    // The last two fields are the values expected while the global decimal mark is a comma or a
    // point. They agree in each row: the mark in force must not change the reading, so "1.5" is 15
    // under both.
    struct Case { const char* text; double comma; double point; };
    const Case cases[] = {
        {"3,00", 3.0, 3.0},
        {"12", 12.0, 12.0},
        {"0,1", 0.1, 0.1},
        {"1234,5", 1234.5, 1234.5},
        {"0000000000000,1", 0.1, 0.1},
        {"12345678901234567", 12345678901234567.0, 12345678901234567.0}, // longer than the short way takes
        {"1.5", 15.0, 15.0},
        {"1.234,5", 1234.5, 1234.5},
        {" 7", 7.0, 7.0},
    };
    // The mark is a global, so it is put back at the end. The loop uses EXPECT and not ASSERT, as
    // a failed ASSERT would leave the test before that line.
    const QString before = g_YV_sDezimalzeichen;
    for (const Case& c : cases) {
        g_YV_sDezimalzeichen = QStringLiteral(",");
        EXPECT_EQ(INI_FUNC_dDouble_Aus_Text(QString::fromLatin1(c.text), false), c.comma) << c.text;
        g_YV_sDezimalzeichen = QStringLiteral(".");
        EXPECT_EQ(INI_FUNC_dDouble_Aus_Text(QString::fromLatin1(c.text), false), c.point) << c.text;
    }
    g_YV_sDezimalzeichen = before;
    EXPECT_TRUE(log().isEmpty());
}

// Digits with at most one decimal comma inside are read as the C++ library reads them with a
// point, also where the short way divides the whole digits by a power of ten.
TEST(PlainDecimals, AreReadAsTheLibraryReadsThem)
{
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 rnd(31);
    for (int k = 0; k < 100000; ++k) {
        const int n = 1 + int(rnd() % 16);
        std::string text;
        for (int i = 0; i < n; ++i)
            text += char('0' + rnd() % 10);
        // About three of four texts with at least three characters get a comma, at index 1 to n -
        // 2, so a digit stands on both sides. With n = 3 only index 1 is left.
        if (n >= 3 && rnd() % 4 != 0)
            text[std::size_t(1 + rnd() % unsigned(n - 2))] = ',';
        std::string point = text;
        // std::from_chars knows only the point as decimal mark, whatever the locale, so it serves
        // as the reference after the swap.
        std::replace(point.begin(), point.end(), ',', '.');
        double expected = 0;
        std::from_chars(point.data(), point.data() + point.size(), expected);
        const std::optional<double> read = core::plainDecimalValue(QString::fromStdString(text));
        // ASSERT stops at the first bad text, which spares thousands of messages and keeps an
        // empty optional from being read below.
        ASSERT_TRUE(read) << text;
        // Compared exactly and without tolerance: a last bit that differs is already a failure.
        ASSERT_EQ(*read, expected) << text;
    }
}

TEST_F(IniAccess, WritersStoreTheirTexts)
{
    put(QStringLiteral("[W]\r\n"));
    EXPECT_TRUE(INI_SetCheckBox(QStringLiteral("W"), QStringLiteral("c1"), 1, file));
    // Only 1 counts as on here; the value 2 is stored as 0, so the reader never meets a text it
    // would complain about.
    EXPECT_TRUE(INI_SetCheckBox(QStringLiteral("W"), QStringLiteral("c2"), 2, file));
    // True is stored as -1, one of the texts that the boolean reader accepts.
    EXPECT_TRUE(INI_SetBoolean(QStringLiteral("W"), QStringLiteral("b1"), true, file));
    EXPECT_TRUE(INI_SetBoolean(QStringLiteral("W"), QStringLiteral("b0"), false, file));
    EXPECT_TRUE(INI_SetInteger(QStringLiteral("W"), QStringLiteral("i"), -5, file));
    EXPECT_TRUE(INI_SetLong(QStringLiteral("W"), QStringLiteral("n"), 1234567, file));
    EXPECT_TRUE(INI_SetDouble(QStringLiteral("W"), QStringLiteral("d"), 1234.5, file));
    // The sum is not exactly 0.3; it needs 17 digits to read back as the same double, so the file
    // gets 0,30000000000000004.
    EXPECT_TRUE(INI_SetDouble(QStringLiteral("W"), QStringLiteral("e"), 0.1 + 0.2, file));
    EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("s"), QStringLiteral("Größe €"), file));
    EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("leer"), QString(), file));
    // A value with line breaks stays on its line and reads back with each of its breaks; the
    // notes keep their "//" marks, put in and taken out by their own writers and readers.
    const QString lines = QStringLiteral("eins\r\n[zwei]\nx=drei\rvier");
    EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("z"), lines, file));
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("W"), QStringLiteral("z"), QString(), file), lines);
    // The note form turns each kind of line break into "//", so the kind is lost: "\n" and "\r"
    // both come back as "\r\n".
    EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("Notizen"), core::iniOneLine(lines), file));
    EXPECT_EQ(core::iniLineBreaksRestored(INI_FUNC_sGetString(QStringLiteral("W"), QStringLiteral("Notizen"), QString(), file)),
              QStringLiteral("eins\r\n[zwei]\r\nx=drei\r\nvier"));
    // The value z stands in quotes with its breaks escaped. Written raw, its second line "[zwei]"
    // would start a new section and the third would look like a key.
    EXPECT_EQ(stored(), QStringLiteral("[W]\r\nc1=1\r\nc2=0\r\nb1=-1\r\nb0=0\r\ni=-5\r\nn=1234567\r\nd=1234,5\r\ne=0,30000000000000004\r\n"
                                       "s=Größe €\r\nleer=\r\nz='eins\\r\\n[zwei]\\nx=drei\\rvier'\r\nNotizen=eins//[zwei]//x=drei//vier\r\n"));
    // The file is in Windows-1252, one byte for each character, with the euro sign as 0x80. The
    // literal is split after \xDF because the "e" that follows is a hex digit and would be taken
    // into the escape.
    EXPECT_TRUE(folder.readFile(QStringLiteral("INI/Test.INI")).contains("s=Gr\xF6\xDF" "e \x80\r\n"));
    EXPECT_TRUE(iniDeleteKey(QStringLiteral("W"), QStringLiteral("leer"), file));
    // The section is named in lower case and still found; as it was the only one, the file is left
    // empty.
    EXPECT_TRUE(iniDeleteSection(QStringLiteral("w"), file));
    EXPECT_EQ(stored(), QString());
}

TEST_F(IniAccess, FailedWriteIsToldOnceAndReported)
{
    const QString missing = QStringLiteral("<KV3-ORDNER>\\FEHLT\\X.INI");
    boxes.expect(QStringLiteral("konnte nicht geschrieben werden"));
    EXPECT_FALSE(INI_SetString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), missing));
    // The second failure for the same file shows no box, but its result still has to be false.
    EXPECT_FALSE(INI_SetInteger(QStringLiteral("S"), QStringLiteral("k"), 1, missing));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("'") + folder.file(QStringLiteral("FEHLT/X.INI")) + QStringLiteral("'")))
        << boxes.last().text.toStdString();
}

// The box names the file as a person finds it: its real name in its real folder, with the
// system's separators, however the program spelled the path.
TEST_F(IniAccess, AFailedWriteNamesTheRealPath)
{
    put(QStringLiteral("[W]\r\nk=1\r\n"));
    // The hook returns an error number for the write step and 0 for the other steps, which lets
    // those go on as usual.
    platform::setFileFaultForTest([](platform::FileStep step, const QString&) { return step == platform::FileStep::Write ? ENOSPC : 0; });
    boxes.expect(QStringLiteral("konnte nicht geschrieben werden"));
    const bool written = INI_SetString(QStringLiteral("W"), QStringLiteral("k"), QStringLiteral("2"), file);
    // Taken out before the checks, because the hook is not tied to the fixture and would also hit
    // later file access.
    platform::setFileFaultForTest({});
    EXPECT_FALSE(written);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.contains(QStringLiteral("'") + folder.file(QStringLiteral("INI/Test.INI")) + QStringLiteral("'"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u'\\')) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("nicht genug Platz"))) << text.toStdString();
}

TEST_F(IniAccess, BufferSizeNeverCutsAValue)
{
    const QString longValue(3000, QLatin1Char('n'));
    put(QStringLiteral("[N]\r\nkurz=abcdefgh\r\nlang=%1\r\n").arg(longValue));
    // The last argument, 5, is smaller than the eight characters of the value; it must not shorten
    // the result.
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("N"), QStringLiteral("kurz"), {}, file, 5), QStringLiteral("abcdefgh"));
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("N"), QStringLiteral("lang"), {}, file), longValue);
    EXPECT_EQ(INI_FUNC_sGetStringLang(QStringLiteral("N"), QStringLiteral("lang"), {}, file), longValue);
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("N"), QStringLiteral("fehlt"), QStringLiteral("vorgabe"), file), QStringLiteral("vorgabe"));
}

TEST_F(IniAccess, CorrectionLineGoesToTheNotifier)
{
    QStringList shown;
    // The notifier holds a reference to the local list, so it has to be removed before the list
    // goes out of scope.
    core::setCorrectionNotifier([&](const QString& line) { shown << line; });
    put(QStringLiteral("[A]\r\nk=1.5\r\n"));
    EXPECT_EQ(INI_FUNC_nGetLong(QStringLiteral("A"), QStringLiteral("k"), 0, QStringLiteral("<KV3-ORDNER>\\INI\\TEST.TIPP")), 15);
    core::setCorrectionNotifier({});
    // This line has the same five fields as a log entry, but parted by three blanks; the file name
    // already carries the INI extension.
    EXPECT_EQ(shown, QStringList{QStringLiteral("A   k   1.5   15   <KV3-ORDNER>\\INI\\TEST.INI")});
}

TEST_F(IniAccess, BatchedWritesReachTheFileOnceWithTheSameBytes)
{
    put(QStringLiteral("[W]\r\nalt=1\r\n"));
    {
        IniWriteBatch batch;
        // The calls spell the file as TIPP and as INI, and the section as "W" and "w"; the batch
        // must gather them all for one file and one section.
        EXPECT_TRUE(INI_SetLong(QStringLiteral("W"), QStringLiteral("n"), 7, QStringLiteral("<KV3-ORDNER>\\INI\\TEST.TIPP")));
        EXPECT_TRUE(INI_SetDouble(QStringLiteral("w"), QStringLiteral("d"), 2.5, file));
        EXPECT_TRUE(iniDeleteKey(QStringLiteral("W"), QStringLiteral("alt"), file));
        // A read within the batch sees the pending value, although the next check shows that the
        // file itself is still unchanged.
        EXPECT_EQ(INI_FUNC_nGetLong(QStringLiteral("W"), QStringLiteral("n"), 0, file), 7);
        EXPECT_EQ(stored(), QStringLiteral("[W]\r\nalt=1\r\n"));
        EXPECT_TRUE(batch.commit());
        EXPECT_EQ(stored(), QStringLiteral("[W]\r\nn=7\r\nd=2,5\r\n"));
        EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("n"), QStringLiteral("7"), file));
    } // committed already: the destructor writes nothing more
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(IniAccess, FailedBatchIsToldOnceAndNeverReportedAsSuccess)
{
    put(QStringLiteral("[W]\r\nk=1\r\n"));
    boxes.expect(QStringLiteral("konnte nicht geschrieben werden"));
    const QString ini = folder.file(QStringLiteral("INI"));
    const QString away = folder.file(QStringLiteral("WEG"));
    // The second round repeats the same failure, which must again return false but show no further
    // box.
    for (int round = 0; round < 2; ++round) {
        IniWriteBatch batch;
        EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("k"), QStringLiteral("2"), file)); // pending
        EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("m"), QStringLiteral("3"), file));
        // The folder is moved only after the values are queued, so the setters have succeeded and
        // the failure can only show in commit().
        ASSERT_TRUE(QDir().rename(ini, away));
        EXPECT_FALSE(batch.commit());
        // A second commit must not report success just because there is nothing left to write.
        EXPECT_FALSE(batch.commit());
        ASSERT_TRUE(QDir().rename(away, ini));
        // The failed batch gives up its pending values: reads return what is on disk, not "2" and
        // "3".
        EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("W"), QStringLiteral("k"), {}, file), QStringLiteral("1"));
        EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("W"), QStringLiteral("m"), QStringLiteral("-"), file), QStringLiteral("-"));
    }
    EXPECT_EQ(boxes.count(), 1); // once per file, as for single writes
    EXPECT_TRUE(boxes.last().text.contains(folder.path() + QStringLiteral("/INI/"))) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), QStringLiteral("[W]\r\nk=1\r\n"));
    // A batch that reaches the disk clears the failure: the next one is told again.
    {
        // Has no commit() of its own; the destructor writes the pending value at the end of the
        // block.
        IniWriteBatch batch;
        EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("k"), QStringLiteral("2"), file));
    }
    EXPECT_EQ(stored(), QStringLiteral("[W]\r\nk=2\r\n"));
    IniWriteBatch batch;
    EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("k"), QStringLiteral("3"), file));
    ASSERT_TRUE(QDir().rename(ini, away));
    boxes.expect(QStringLiteral("konnte nicht geschrieben werden"));
    EXPECT_FALSE(batch.commit());
    ASSERT_TRUE(QDir().rename(away, ini));
    EXPECT_EQ(boxes.count(), 2);
}

// A full disk: each save of the list is told, however often the user tries again; the keys and
// batches of one save are told once.
TEST_F(IniAccess, EveryFailedSaveIsToldAgain)
{
    put(QStringLiteral("[W]\r\nk=1\r\n"));
    // Stands for one save by the user: two batches and a single write to the same file. With the
    // write fault in place all three fail, and together they may show one box only.
    const auto save = [&](const QString& value) {
        bool ok = true;
        for (int batchNo = 0; batchNo < 2; ++batchNo) {
            IniWriteBatch batch;
            INI_SetString(QStringLiteral("W"), QStringLiteral("k"), value, file);
            // commit() comes first in the expression; the other way round, a failure in the first
            // batch would skip the second commit.
            ok = batch.commit() && ok;
        }
        ok = INI_SetString(QStringLiteral("W"), QStringLiteral("m"), value, file) && ok;
        // Running the event loop ends the save. A failure told before this point is told again
        // after it, which is why the number of boxes equals the number of attempts.
        QCoreApplication::processEvents(); // back at rest: the user's next step
        return ok;
    };
    platform::setFileFaultForTest([](platform::FileStep step, const QString&) { return step == platform::FileStep::Write ? ENOSPC : 0; });
    for (int attempt = 1; attempt <= 3; ++attempt) {
        boxes.expect(QStringLiteral("nicht genug Platz"));
        EXPECT_FALSE(save(QStringLiteral("2")));
        EXPECT_EQ(boxes.count(), attempt);
    }
    platform::setFileFaultForTest({});
    EXPECT_TRUE(save(QStringLiteral("3")));
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_EQ(stored(), QStringLiteral("[W]\r\nk=3\r\nm=3\r\n"));
}

TEST_F(IniAccess, DoublesReadBackToTheValueWritten)
{
    // Mostly values that need many digits or lie at the edges of the type: -5e-324 is the smallest
    // step below zero, and 1e15 + 0.5 still has an exact half.
    const double values[] = {0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0 * 1e-7, 123456789.12345678, 1e300 / 7.0, -5e-324,
                             1234.5, 0.0, 1e15 + 0.5, 9007199254740993.0};
    put(QString());
    for (const double d : values) {
        ASSERT_TRUE(INI_SetDouble(QStringLiteral("D"), QStringLiteral("d"), d, file));
        // Compared with plain equality, so a single digit too few in the file would fail.
        EXPECT_EQ(INI_FUNC_dGetDouble(QStringLiteral("D"), QStringLiteral("d"), -1.0, file), d) << stored().toStdString();
    }
    // A corrected value is written back so that the next read gives what the first one gave.
    put(QStringLiteral("[D]\r\nd=1.234.567,891234567891\r\n"));
    // This read drops the two dots and writes the value back; the next one reads the rewritten
    // text, and a rounded rewrite would give another number.
    const double first = INI_FUNC_dGetDouble(QStringLiteral("D"), QStringLiteral("d"), -1.0, file);
    EXPECT_EQ(INI_FUNC_dGetDouble(QStringLiteral("D"), QStringLiteral("d"), -1.0, file), first) << stored().toStdString();
    // One entry for two reads: the second found nothing to correct.
    EXPECT_EQ(logKeys(QStringLiteral("DOUBLE ")).size(), 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(IniAccess, StringsWithQuotesOrOuterBlanksReadBackUnchanged)
{
    // All but the last have a blank or a quote at an end, the places where a profile reader that
    // trims blanks and removes quotes could change the value. "plain" comes last so that the file
    // can be checked for it below.
    const char* values[] = {"''", "\"\"", "'x'", "\"a b\"", " a", "a ", "  ", "\t", "'", "\"x", "x'", "'a\"",
                            "\"'x'\"", " 'x' ", ";1;2;3;4;5;6;7;8;9;10;11;12;13;14;15 ", "plain"};
    put(QString());
    for (const char* v : values) {
        const QString value = QString::fromUtf8(v);
        ASSERT_TRUE(INI_SetString(QStringLiteral("S"), QStringLiteral("k"), value, file));
        // Without this the read could be answered from memory and would prove nothing about the
        // text in the file.
        platform::profileClearCache();
        EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("-"), file), value) << v;
    }
    // Values that need nothing are written as they are.
    EXPECT_EQ(stored(), QStringLiteral("[S]\r\nk=plain\r\n"));
}

TEST_F(IniAccess, ReadOnlyFileIsNotReplaced)
{
    put(QStringLiteral("[W]\r\nk=1\r\n"));
    const QString local = folder.file(QStringLiteral("INI/Test.INI"));
    // On a POSIX system a new file can be renamed over a read-only one if the folder is writable,
    // so the writer itself has to respect the missing write permission.
    ASSERT_TRUE(QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    boxes.expect(QStringLiteral("schreibgeschützt"));
    EXPECT_FALSE(INI_SetString(QStringLiteral("W"), QStringLiteral("k"), QStringLiteral("2"), file));
    EXPECT_EQ(stored(), QStringLiteral("[W]\r\nk=1\r\n"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(local).constData(), &st), 0);
    // The mask removes the file type and leaves the permission bits, which must be the same as
    // before the attempt.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    // The refused value must not linger in memory either: the read still gives 1.
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("W"), QStringLiteral("k"), {}, file), QStringLiteral("1"));
    QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(IniAccess, FailureMessageNamesTheCauseTheSystemGave)
{
    put(QStringLiteral("[W]\r\nk=1\r\n"));
    // A write that reaches the disk: a failure of this file told before is told again.
    ASSERT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("k"), QStringLiteral("1"), file));
    struct Case {
        int error;
        const char* told;
        const char* notTold;
    };
    // A full disk and a used-up quota share one message; a refused access gets the other. The last
    // column guards against a text that names both causes.
    const Case cases[] = {
        {ENOSPC, "nicht genug Platz", "schreibgeschützt"},
        {EDQUOT, "nicht genug Platz", "schreibgeschützt"},
        {EACCES, "schreibgeschützt", "Platz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The hook refers to the current row, so it is valid only within this round and is removed
        // before the round ends.
        platform::setFileFaultForTest([&](platform::FileStep step, const QString&) {
            return step == platform::FileStep::Write ? c.error : 0;
        });
        // One box for two failures: the single write is told, and the batch after it fails on the
        // same file without another box.
        boxes.expect(QString::fromUtf8(c.told));
        EXPECT_FALSE(INI_SetString(QStringLiteral("W"), QStringLiteral("k"), QStringLiteral("2"), file));
        {
            // The setter only queues the value. The write happens, and fails, in the destructor at
            // the end of the block, while the fault is still in place.
            IniWriteBatch batch;
            EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("m"), QStringLiteral("3"), file));
        }
        platform::setFileFaultForTest({});
        EXPECT_FALSE(boxes.last().text.contains(QString::fromUtf8(c.notTold)));
        EXPECT_EQ(stored(), QStringLiteral("[W]\r\nk=1\r\n"));
        // A write that reaches the disk clears the failure, so the next case is told again.
        EXPECT_TRUE(INI_SetString(QStringLiteral("W"), QStringLiteral("k"), QStringLiteral("1"), file));
    }
}

// In Unicode the upper case of the micro sign is the Greek capital letter Mu, which Windows-1252
// does not have. The file therefore has to hold a character that becomes the same letter again
// when the text is upper-cased.
TEST_F(IniAccess, UpperCasedNameWithMicroSignFindsItsFileAgain)
{
    // A tip named "µ" is kept upper-cased; stored and read back, the name still leads to its file.
    const QString name = QStringLiteral("<KV3-ORDNER>\\TIPPS\\µ-tipp.TIPP").toUpper();
    folder.writeText(QStringLiteral("TIPPS/") + QStringLiteral("µ-tipp.TIPP").toUpper(), QStringLiteral("x"));
    ASSERT_TRUE(platform::fileExists(name));
    ASSERT_TRUE(INI_SetString(QStringLiteral("AKTUELL"), QStringLiteral("Tipp"), name, file));
    // Forces the next read to decode the bytes in the file instead of returning the remembered
    // text.
    platform::profileClearCache();
    // The upper-casing is part of the round trip: only after it does the name have to equal the
    // one that was stored.
    const QString back = INI_FUNC_sGetString(QStringLiteral("AKTUELL"), QStringLiteral("Tipp"), {}, file).toUpper();
    EXPECT_EQ(back, name);
    EXPECT_TRUE(platform::fileExists(back));
}
