/*
 * Runs the text, file, colour, key and drawing helpers against temporary folders, an in-memory
 * image and a line edit, and compares what they return and leave behind. Many tests are tables: a
 * local array of cases goes through one call, and the failing input is printed with the check. The
 * file tests build their files in temporary folders and look at the disk as well as at the return
 * value. Message boxes are answered by a responder that is told beforehand which one to expect.
 * Number symbols, environment and working folder belong to the whole process, so a test sets what
 * it depends on.
 */
#include "core/windows_helpers.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Creates or empties the file and writes one byte; an invalid time, the default, leaves the
// modification time the write gave it. The asserts return from this helper only, so a failure is
// recorded but the calling test runs on.
void touch(const QString& path, const QDateTime& modified = QDateTime())
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush(); // before the time is set, so that closing does not touch it again
    if (modified.isValid()) {
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

TEST(NumberSymbols, SetAndReadTheProcessSymbols)
{
    // The decimal symbol comes first, the grouping symbol second. The last pair set here, comma
    // and dot, is still in force when the test ends.
    ASSERT_TRUE(API_FUNC_logTrennzeichen_Setzen(".", ","));
    EXPECT_EQ(API_FUNC_sDezimalzeichen(), ".");
    EXPECT_EQ(API_FUNC_sTausenderzeichen(), ",");
    ASSERT_TRUE(API_FUNC_logTrennzeichen_Setzen(",", ""));
    EXPECT_EQ(API_FUNC_sTausenderzeichen(), ""); // no grouping
    ASSERT_TRUE(API_FUNC_logTrennzeichen_Setzen(",", "."));
    EXPECT_EQ(API_FUNC_sDezimalzeichen(), ",");
    EXPECT_EQ(API_FUNC_sTausenderzeichen(), ".");
}

TEST(NumberSymbols, ValueFromTextFollowsTheSymbolsInForce)
{
    ASSERT_TRUE(API_FUNC_logTrennzeichen_Setzen(",", "."));
    // The dot is dropped as grouping and the comma read as decimal symbol, so "1.234,50" gives
    // 1234.5. A sign after the number is ignored: "12,5%" is 12.5, not 0.125. Text without a
    // number gives 0 and not an error.
    const struct { const char* text; double value; } cases[] = {
        {"1.234,50 \xE2\x82\xAC", 1234.5}, {"12,5%", 12.5}, {"abc", 0}, {"", 0}, {"-3,25", -3.25}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(API_FUNC_dWert_Aus_Text(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Replace, Cases)
{
    // The start counts from 1, a count of -1 replaces without limit, and mode 1 ignores case. With
    // "abab" and start 2 the search sees "bab", finds "ab" at position 3 and gives "abX". An empty
    // search text returns the input as it is.
    const struct { const char* text; const char* find; const char* repl; int start, count, mode; const char* result; } cases[] = {
        {"abc", "", "x", 1, -1, 0, "abc"},
        {"aaa", "a", "aa", 1, -1, 0, "aaaaaa"},           // inserted text is not searched again
        {"Abc aBC abc", "abc", "x", 1, -1, 1, "x x x"},
        {"Abc aBC abc", "abc", "x", 1, -1, 0, "Abc aBC x"},
        {"XaX", "x", "y", 1, -1, 1, "yay"},               // untouched parts keep their case
        {"abab", "ab", "X", 2, -1, 0, "abX"},             // text before the start is kept
        {"aaaa", "a", "b", 1, 2, 0, "bbaa"},
        {"a;b;c", ";", "", 1, -1, 0, "abc"},
        {"abc", "x", "y", 1, -1, 0, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(API_FUNC_sErsetzen(c.text, c.find, c.repl, c.start, c.count, c.mode), c.result) << c.text << "/" << c.find;
}

TEST(Keys, KeyTextsBecomeStrokes)
{
    using S = core::KeyStroke;
    // Names in braces are read without regard to case and carry no text. The signs +, % and ^
    // become strokes of Shift, Alt and Control themselves and do not modify the key that follows,
    // whereas a capital letter is one stroke with the Shift modifier.
    const struct { const char* text; std::vector<S> strokes; } cases[] = {
        {"{TAB}", {{Qt::Key_Tab, Qt::NoModifier, ""}}},
        {"+", {{Qt::Key_Shift, Qt::NoModifier, ""}}},
        {"{ENTER}a", {{Qt::Key_Return, Qt::NoModifier, ""}, {Qt::Key_A, Qt::NoModifier, "a"}}},
        {"{f10}", {{Qt::Key_F10, Qt::NoModifier, ""}}},
        {"{F1}", {{Qt::Key_F1, Qt::NoModifier, ""}}},
        {"{DELETE}{DEL}", {{Qt::Key_Delete, Qt::NoModifier, ""}, {Qt::Key_Delete, Qt::NoModifier, ""}}},
        {"{ESC}", {{Qt::Key_Escape, Qt::NoModifier, ""}}},
        {"B", {{Qt::Key_B, Qt::ShiftModifier, "B"}}},
        {"%^", {{Qt::Key_Alt, Qt::NoModifier, ""}, {Qt::Key_Control, Qt::NoModifier, ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::keyStrokes(c.text), c.strokes) << c.text;
}

TEST(Delete, PathsAndPatterns)
{
    kvtest::TempProgramFolder folder(false);
    const QString d = folder.path() + "/TIPPS/DE13";
    // The two extensions differ in case so that one *.TRF pattern has to match both. The text file
    // and the file one folder deeper are there to show what the pattern must leave alone.
    for (const char* name : {"A.TRF", "b.trf", "keep.txt", "sub/C.TRF"})
        folder.writeFile(QStringLiteral("TIPPS/DE13/") + name, "x");
    // An empty path, a missing file and a pattern without a match all report false, so true means
    // that something was deleted.
    EXPECT_FALSE(API_FUNC_logDateien_Loeschen(QString()));
    EXPECT_FALSE(API_FUNC_logDateien_Loeschen(d + "/missing.txt"));
    EXPECT_FALSE(API_FUNC_logDateien_Loeschen(d + "/*.XYZ"));
    // Starts as true so that the check below can only pass if the call itself writes false.
    bool aborted = true;
    // The folder placeholder, the backslashes and the lower-case folder names must all be resolved
    // to TIPPS/DE13 on disk before the pattern is applied.
    EXPECT_TRUE(API_FUNC_logDateien_Loeschen("<KV3-ORDNER>\\tipps\\de13\\*.TRF", false, false, false, false, false,
                                             nullptr, &aborted));
    EXPECT_FALSE(aborted);
    EXPECT_FALSE(folder.exists("TIPPS/DE13/A.TRF"));
    EXPECT_FALSE(folder.exists("TIPPS/DE13/b.trf"));
    EXPECT_TRUE(folder.exists("TIPPS/DE13/keep.txt"));
    EXPECT_TRUE(folder.exists("TIPPS/DE13/sub/C.TRF")); // only the folder given, not below it
    EXPECT_TRUE(API_FUNC_logDateien_Loeschen(d + "/keep.txt"));
    EXPECT_FALSE(folder.exists("TIPPS/DE13/keep.txt"));
    // a list skips paths that name no file
    EXPECT_TRUE(API_FUNC_logDateien_Loeschen(QStringList{d + "/sub/C.TRF", d + "/gone.txt"}));
    EXPECT_FALSE(folder.exists("TIPPS/DE13/sub/C.TRF"));
}

TEST(Delete, PatternNeverLeavesTheProgramFolder)
{
    QTemporaryDir outside;
    touch(outside.path() + "/FREMD.TRF");
    kvtest::TempProgramFolder folder(false);
    folder.writeFile("TIPPS/X.TRF", "x");
    // The way up from the program folder to the other temporary folder. Put behind TIPPS\.. it
    // makes a pattern that starts with the program folder's placeholder but ends outside it, so
    // comparing the beginning of the text would not be enough.
    const QString up = QDir(folder.path()).relativeFilePath(outside.path()); // "../../..."
    // The same outside file is aimed at twice, once by an absolute path and once by climbing out.
    // The file must survive both, whatever the return value says.
    for (const QString& pattern : {outside.path() + "/*.TRF", "<KV3-ORDNER>\\TIPPS\\..\\" + up + "\\*.TRF"}) {
        EXPECT_FALSE(API_FUNC_logDateien_Loeschen(pattern)) << pattern.toStdString();
        EXPECT_TRUE(QFile::exists(outside.path() + "/FREMD.TRF")) << pattern.toStdString();
    }
    // This file also fits *.TRF, so a refused pattern must not fall back to deleting inside the
    // program folder.
    EXPECT_TRUE(folder.exists("TIPPS/X.TRF"));
}

TEST(Pause, AsksTheClock)
{
    // The argument is in milliseconds: after 1500 the fixed clock must stand at 12:00:01.500,
    // which shows that the pause goes through the installed clock.
    kvtest::FixedClock clock(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    API_Warten(1500);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2024, 5, 1), QTime(12, 0, 1, 500)));
}

TEST(Colours, ComponentsAndBandCounts)
{
    // Red is the lowest byte and blue the highest, so 0x123456 splits into red 0x56, green 0x34
    // and blue 0x12. Reading it as the usual web order would swap red and blue.
    EXPECT_EQ(API_FUNC_iRotAnteil(0x123456), 0x56);
    EXPECT_EQ(API_FUNC_iGruenAnteil(0x123456), 0x34);
    EXPECT_EQ(API_FUNC_iBlauAnteil(0x123456), 0x12);
    // Depth 15 gives 32 bands and 16 or more give 256. The lower depths here, including 1, give
    // 64.
    const struct { int depth, bands; } cases[] = {{4, 64}, {8, 64}, {15, 32}, {16, 256}, {24, 256}, {32, 256}, {1, 64}};
    for (const auto& c : cases)
        EXPECT_EQ(core::gradientBandCount(c.depth), c.bands) << c.depth;
}

TEST(Gradient, BandsRunFromColourBAtTheBottomAndCoverTheWindow)
{
    // 640 pixels in 64 bands make 10 pixels each. The result has 65 entries because index 0 is an
    // empty band; band 1 lies at the bottom, at y = 630, and is one step of about 255 / 64,
    // rounded to 4, away from black.
    const auto bands = core::gradientBands(10, 640, 0xFFFFFF, 0x000000, 1, 64);
    ASSERT_EQ(bands.size(), 65u);
    EXPECT_TRUE(bands[0].rect.isEmpty());
    EXPECT_EQ(bands[1].rect, QRect(0, 630, 10, 10));
    EXPECT_EQ(bands[1].color, QColor(4, 4, 4));
    int covered = 0;
    for (const auto& b : bands)
        covered += b.rect.height();
    // The heights must add up to the full window height, or a strip would stay unpainted.
    EXPECT_EQ(covered, 640);
    EXPECT_EQ(bands.back().color, QColor(252, 252, 252));
}

TEST(Gradient, WindowSmallerThanTheBandCountGetsTheLastColour)
{
    // In this direction the bands divide the width: 50 / 64 is 0 in whole numbers, so the bands
    // before the last get no width and the last one takes all 50 pixels.
    const auto bands = core::gradientBands(50, 20, 0xFFFF00, 0xFF00FF, 2, 64);
    // Written as k + 1 < size because size() - 1 would wrap to a huge unsigned number for an empty
    // list.
    for (std::size_t k = 0; k + 1 < bands.size(); ++k)
        EXPECT_EQ(bands[k].rect.width(), 0) << k;
    EXPECT_EQ(bands.back().rect, QRect(0, 0, 50, 20));
}

TEST(Component, DatedOnOrAfterTheRequiredDay)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/sevx.ocx";
    const QDate required(2023, 3, 7);
    // Only the day counts, not the time: midnight at the start of the required day is new enough,
    // one minute before it is not.
    const struct { QDateTime modified; bool current; } cases[] = {
        {QDateTime(required, QTime(0, 0)), true},
        {QDateTime(required, QTime(23, 59)), true},
        {QDateTime(required.addDays(1), QTime(8, 0)), true},
        {QDateTime(required.addDays(-1), QTime(23, 59)), false},
    };
    for (const auto& c : cases) {
        // A new responder in each round, so that last() below can only return the box of this
        // case.
        kvtest::MessageBoxResponder boxes;
        if (!c.current)
            boxes.expect("Eine neuere Version ist verfügbar");
        touch(path, c.modified);
        EXPECT_EQ(core::componentFileCurrent(path, "sevx.ocx", required), c.current) << c.modified.toString().toStdString();
        if (!c.current) {
            EXPECT_EQ(boxes.last().countdown, 20);
            EXPECT_TRUE(boxes.last().text.startsWith(QString::fromUtf8("Die Komponente sevx.ocx ist älter als der 07.03.2023\r\n\r\n")));
        }
    }
    // A missing file also returns false but shows a different box from an outdated one.
    kvtest::MessageBoxResponder boxes;
    boxes.expect("Fehlende Komponente");
    EXPECT_FALSE(core::componentFileCurrent(dir.path() + "/none.ocx", "none.ocx", required));
    EXPECT_EQ(boxes.last().text, "Die Komponente none.ocx ist nicht im Windows-Systemverzeichnis vorhanden!");
    // the built-in control kit is dated by the program file
    EXPECT_TRUE(API_FUNC_logKomponenteAktuell("sevdatagrid3.ocx", QDate(2022, 11, 3)));
}

TEST(FileInUse, WritableFileIsFreeUnwritableIsReported)
{
    QTemporaryDir dir;
    kvtest::MessageBoxResponder boxes;
    // A file that does not exist yet, in a folder that does, counts as free and shows no box.
    EXPECT_FALSE(API_FUNC_logDatei_In_Verwendung(dir.path() + "/liste.pdf"));
    EXPECT_EQ(boxes.count(), 0);
    // The folder "fehlt" does not exist, so opening the file for writing fails whatever rights the
    // test runs with. Taking away write permission would not stop a privileged user.
    const QString bad = dir.path() + "/fehlt/liste.pdf";
    boxes.expect("nicht in Verwendung");
    EXPECT_TRUE(API_FUNC_logDatei_In_Verwendung(bad));
    EXPECT_EQ(boxes.last().text, "Bitte stellen Sie sicher, dass die Datei '" + bad + "' nicht in Verwendung ist!");

    // The probe neither empties an existing file nor leaves a new one behind.
    const QString vorhanden = dir.path() + "/vorhanden.pdf";
    // Content longer than nothing is needed here: a probe that opened the file with truncation
    // would leave it empty, and the read below would show it.
    QFile f(vorhanden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Inhalt");
    f.close();
    EXPECT_FALSE(API_FUNC_logDatei_In_Verwendung(vorhanden));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Inhalt"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/liste.pdf"));
}

TEST(StringSort, IgnoresCaseAndKeepsTheRestOfTheArray)
{
    // "A" and "a2" must stand together before "b"; a comparison by character code would put all
    // capitals before the small letters.
    QStringList a = {"zeta", "b", "A", "c", "a2"};
    API_StringArray_Sortieren(a);
    EXPECT_EQ(a, QStringList({"A", "a2", "b", "c", "zeta"}));
    QStringList range = {"z", "y", "x", "w"};
    // The bounds count from 0 and both belong to the range: of z, y, x, w only y and x are sorted,
    // giving z, x, y, w. The next call then turns the last two, y and w, into w, y.
    API_StringArray_Sortieren(range, 1, 2);
    EXPECT_EQ(range, QStringList({"z", "x", "y", "w"}));
    API_StringArray_Sortieren(range, 2, 99); // index beyond the array: sorts what exists
    EXPECT_EQ(range, QStringList({"z", "x", "w", "y"}));
    QString s1 = "eins", s2 = "zwei";
    API_Strings_Tauschen(s1, s2);
    EXPECT_EQ(s1, "zwei");
    EXPECT_EQ(s2, "eins");
}

TEST(RotatedText, TurnsCounterClockwise)
{
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&img);
        API_Text_Gedreht_Ausgeben(p, 100, 100, 90, "WWWWWW", 14.0, true);
    }
    // Looks for one dark pixel in the rectangle. QRect's right() and bottom() are the last pixels
    // inside, hence <=. The limit of 128 skips the pale edge pixels of smoothed letters.
    auto inkInside = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkInside(QRect(100, 30, 40, 69)));    // the text runs upwards from (100, 100)
    EXPECT_FALSE(inkInside(QRect(0, 101, 200, 99)));   // nothing below the start
    EXPECT_FALSE(inkInside(QRect(150, 0, 50, 200)));   // nor far to the right
}

} // namespace

namespace {

TEST(Keys, SentToTheFocusedControl)
{
    QWidget w;
    auto* edit = new QLineEdit(&w);
    w.show();
    w.activateWindow();
    edit->setFocus();
    // Showing, activating and focusing take effect through events, so they are processed before
    // the focus is checked. Without focus the keys would have no receiver, and the assert stops
    // the test here.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    // "abX" is typed, {BS} removes the X, {LEFT} puts the cursor between a and b, and c is
    // inserted there: "acb".
    API_Tasten_Senden("abX{BS}{LEFT}c");
    EXPECT_EQ(edit->text(), "acb");
}

} // namespace

TEST(Delete, PatternThroughAFolderLinkStaysInside)
{
    // A folder link inside the program folder that leads out of it: the pattern's files
    // lie outside, whatever the cleaned path says.
    QTemporaryDir outside;
    touch(outside.path() + "/FREMD.TRF");
    kvtest::TempProgramFolder folder(false);
    folder.writeFile("TIPPS/X.TRF", "x");
    ASSERT_TRUE(QFile::link(outside.path(), folder.file("TIPPS/LINK")));
    EXPECT_FALSE(API_FUNC_logDateien_Loeschen("<KV3-ORDNER>\\TIPPS\\LINK\\*.TRF"));
    EXPECT_TRUE(QFile::exists(outside.path() + "/FREMD.TRF"));
    // A file link inside the folder is removed as the link it is; its target stays.
    ASSERT_TRUE(QFile::link(outside.path() + "/FREMD.TRF", folder.file("TIPPS/Y.TRF")));
    EXPECT_TRUE(API_FUNC_logDateien_Loeschen("<KV3-ORDNER>\\TIPPS\\*.TRF"));
    EXPECT_FALSE(folder.exists("TIPPS/X.TRF"));
    // isSymLink looks at the link itself; an existence check would follow it to the target, which
    // is still there.
    EXPECT_FALSE(QFileInfo(folder.file("TIPPS/Y.TRF")).isSymLink());
    EXPECT_TRUE(QFile::exists(outside.path() + "/FREMD.TRF"));
}

// Deleting with undo, by a path, a pattern or a list: into the trash, made when the data folder
// has none yet, and nowhere else; where no trash can be made the file stays in its place and
// the player is told, and no "files" or "info" folder appears in the working folder.
TEST(Delete, WithUndoGoesToTheTrashOrStaysAndIsTold)
{
    QTemporaryDir home, work;
    const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
    const QString workBefore = QDir::currentPath();
    // The working folder is an empty temporary one, so anything a failed trash path drops there
    // shows up in the listing below.
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    // A plain file with the name of a would-be folder: nothing can be created beneath it, whatever
    // rights the test has.
    touch(home.path() + "/keine-ordner");
    kvtest::TempProgramFolder folder(false);
    const struct {
        const char* how;
        QString dataHome;
        bool trashed;
    } homes[] = {
        {"a data folder without a trash", home.path() + "/share", true},
        {"a data folder that cannot be made", home.path() + "/keine-ordner/share", false},
    };
    for (const auto& h : homes)
        for (const char* road : {"path", "pattern", "list"}) {
            SCOPED_TRACE(testing::Message() << h.how << ", by " << road);
            qputenv("XDG_DATA_HOME", h.dataHome.toUtf8());
            // Each road must find no trash. Without this, the second and third would use the one
            // made by the first.
            QDir(h.dataHome).removeRecursively();
            folder.writeFile("TIPPS/WEG.TIPP", "tipp");
            const QString file = folder.file("TIPPS/WEG.TIPP");
            kvtest::MessageBoxResponder boxes;
            if (!h.trashed)
                boxes.expect("Löschen nicht möglich");
            const QString r = QString::fromLatin1(road);
            const bool ok = r == "path"      ? API_FUNC_logDateien_Loeschen(file, true)
                          : r == "pattern"   ? API_FUNC_logDateien_Loeschen(folder.file("TIPPS/*.TIPP"), true)
                                             : API_FUNC_logDateien_Loeschen(QStringList{file}, true);
            EXPECT_EQ(ok, h.trashed);
            EXPECT_EQ(QFile::exists(file), !h.trashed);
            // The trash keeps the file under "files" and its record under "info"; both must appear
            // together or not at all.
            EXPECT_EQ(QFile::exists(h.dataHome + "/Trash/files/WEG.TIPP"), h.trashed);
            EXPECT_EQ(QFile::exists(h.dataHome + "/Trash/info/WEG.TIPP.trashinfo"), h.trashed);
            if (h.trashed) { // the player's alone
                const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                                | QFile::WriteOther | QFile::ExeOther;
                EXPECT_FALSE(QFileInfo(h.dataHome + "/Trash").permissions() & others);
            }
            EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
            if (!h.trashed) {
                ASSERT_EQ(boxes.count(), 1);
                EXPECT_TRUE(boxes.last().text.contains("WEG.TIPP wurde nicht gelöscht")) << boxes.last().text.toStdString();
                EXPECT_TRUE(boxes.last().text.endsWith("Sie bleibt an ihrem Platz.")) << boxes.last().text.toStdString();
            }
            // Where no trash could be made the file is still in its place, so it is cleared before
            // the next road.
            QFile::remove(file);
        }
    qputenv("XDG_DATA_HOME", dataHomeBefore);
    // Leaves the temporary working folder before its destructor removes it at the end of the test.
    QDir::setCurrent(workBefore);
}
