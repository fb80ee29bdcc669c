// The tip import: row numbers, pasted text and files into the preview table, the transfer
// into the import table without duplicates, deleting rows, the imported tip.
#include "core/bettype_values.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "tipfiles/tip_fixture.h"
#include "tipfiles/tip_import.h"
#include "tipplan/plan_model.h"

#include <QDir>

#include <cerrno>

using namespace kvtest;

namespace {

// Every test starts in a program folder of its own with a bet type of five games and draw sign X;
// a test that needs another bet type calls useBetType again before it makes its tables.
class TipImport : public ::testing::Test {
protected:
    TempProgramFolder folder{false};
    void SetUp() override { useBetType(5, QStringLiteral("X")); }
    void useBetType(int n, const QString& draw)
    {
        freshState();
        betType(n, draw);
        // The position in this list matters: single signs stand at 1 to 3, pairs at 4, 5 and 7,
        // all three signs at 10. The empty entries hold the gaps open and must not be closed up.
        g_WETTART_sZeichenKombi = {QString(), QStringLiteral("1"), draw, QStringLiteral("2"), QStringLiteral("1") + draw,
                                   QStringLiteral("12"), QString(), draw + QStringLiteral("2"), QString(), QString(),
                                   QStringLiteral("1") + draw + QStringLiteral("2")};
        QDir().mkpath(folder.path() + QStringLiteral("/TIPPS/DE05"));
        // The folder is kept in upper case with backslashes, unlike the directory just made, so
        // code that opens it through QDir has to go through platform::resolvePath first.
        g_WETTART_sTippOrdner = platform::programFolder().toUpper() + QStringLiteral("\\TIPPS\\DE05\\");
    }
    // Gives each record as "row/number", for example "10210/47", so one comparison checks text,
    // number and order. Records count from 1; one that cannot be read is left out and shows up as
    // a shorter list.
    QStringList rowsOf(const tipfiles::ImportTable& t) const
    {
        QStringList out;
        tipfiles::ImportRecord rec;
        for (int k = 1; k <= t.count(); ++k)
            if (t.read(k, rec))
                out << QString::fromLatin1(rec.sReihe.data(), 15).trimmed() + u'/' + QString::number(rec.nPosNr);
        return out;
    }
    // Takes raw bytes, so a test decides on the exact line ends, and returns the full path that
    // parseFiles is given.
    QString file(const QString& name, const QByteArray& bytes)
    {
        folder.writeFile(QStringLiteral("IMPORT/") + name, bytes);
        return folder.file(QStringLiteral("IMPORT/") + name);
    }
};

} // namespace

TEST_F(TipImport, RowNumbersCountInBaseThreeWithGameOneFirst)
{
    struct Case {
        int n;
        const char* row;
        int nr;
    };
    // 1 counts 0, the draw 1 and 2 counts 2, with game one as the highest place, plus 1 at the
    // end: 10210 gives 0*81 + 1*27 + 2*9 + 0*3 + 1 + 1 = 47. The draw may be 0, X or N. For 13
    // games the numbers run from 1 to 3^13 = 1594323.
    const Case cases[] = {{5, "10210", 47}, {5, "1X21N", 47}, {13, "1111111111111", 1}, {13, "2222222222222", 1594323},
                          {3, "102", 6}, {3, "222", 27}};
    for (const Case& c : cases)
        EXPECT_EQ(tipfiles::importRowNumber(QString::fromLatin1(c.row), c.n), c.nr) << c.row;
}

TEST_F(TipImport, PastedTextIsCheckedWholeBeforeItReplacesThePreview)
{
    tipfiles::ImportTable preview(QStringLiteral("IMPORT-VORSCHAU.TMP"));
    // Separators of every kind, an empty line between rows, the draw written as it came.
    ASSERT_TRUE(tipfiles::parsePastedText(QStringLiteral("1,0,2,1,0\r\n\r\n1 0 2 1 0\r\n1\t0\t2\t1\t0\r\n2X2N1\r\n"), 5, preview).ok);
    // Duplicates stay in the preview; they are sorted out only by the transfer.
    EXPECT_EQ(rowsOf(preview), (QStringList{QStringLiteral("10210/47"), QStringLiteral("10210/47"), QStringLiteral("10210/47"),
                                             QStringLiteral("2X2N1/211")}));
    struct Bad {
        const char* name;
        QString text;
        QString shown;
    };
    // In pasted text a lone LF ends no line, so the first case is one line of 5 + 1 + 5 = 11
    // characters. The umlaut case has a good first row, which must not be taken over either. Text
    // longer than 30 characters is cut in the message, but its full length is still reported.
    const Bad bad[] = {
        {"lines ended by LF alone are one line", QStringLiteral("10210\n10210\r\n"),
         QStringLiteral("In der 1. Zeile steht '10210\n10210'\r\nDer Datensatz enthält 11 Zeichen,")},
        {"lower-case x", QStringLiteral("1x210\r\n"), QStringLiteral("Im 1. Datensatz steht '1x210'\r\nDer Datensatz enthält mit 'x ")},
        {"umlaut", QStringLiteral("10210\r\n1ä210\r\n"), QStringLiteral("Im 2. Datensatz steht '1ä210'")},
        {"overlong line", QString(40, u'1') + QStringLiteral("\r\n"),
         QStringLiteral("In der 1. Zeile steht '") + QString(30, u'1') + QStringLiteral("...'\r\nDer Datensatz enthält 40 Zeichen,\r\n"
                                                                                       "während für den Import aber genau 5 benötigt werden.")},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Übertragen abgelehnt - ungültiger Dateiinhalt"));
        EXPECT_FALSE(tipfiles::parsePastedText(b.text, 5, preview).ok);
        EXPECT_TRUE(boxes.last().text.contains(b.shown)) << boxes.last().text.toStdString();
        EXPECT_EQ(preview.count(), 4); // the earlier rows stay
    }
}

TEST_F(TipImport, FilesReplaceDrawsAndTheFirstBadLineEmptiesThePreview)
{
    tipfiles::ImportTable preview(QStringLiteral("IMPORT-VORSCHAU.TMP"));
    // One file mixes CRLF, a lone CR and a last line without an end. The draws 0 and N must both
    // come out as the X handed to parseFiles.
    const QString a = file(QStringLiteral("A.TXT"), "10121\r\n1,0,2,1,0\r2N2N1");
    // The second path names a file that does not exist; it is passed over and the call still
    // succeeds with the rows of the first.
    ASSERT_TRUE(tipfiles::parseFiles({a, folder.file(QStringLiteral("IMPORT/FEHLT.TXT"))}, 5, QStringLiteral("X"), preview).ok);
    EXPECT_EQ(rowsOf(preview),
              (QStringList{QStringLiteral("1X121/34"), QStringLiteral("1X21X/47"), QStringLiteral("2X2X1/211")}));

    // An empty line between rows is an error in a file, whereas pasted text skips it.
    const QString b = file(QStringLiteral("B.CSV"), "10210\r\n\r\n10210\r\n");
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Datei: 'B.CSV':\r\n\r\nIm 2. Datensatz steht ''\r\nDer Datensatz enthält 0 Zeichen,"));
    EXPECT_FALSE(tipfiles::parseFiles({a, b}, 5, QStringLiteral("X"), preview).ok);
    // The three good rows of A.TXT go as well, so a failed file import leaves nothing, unlike
    // failed pasted text, which keeps the earlier preview.
    EXPECT_EQ(preview.count(), 0);
}

// A player's file reads the same whatever its line ends: Linux, Windows, old Mac.
TEST_F(TipImport, FilesWithAnyLineEndGiveTheSameRows)
{
    const QStringList rows{QStringLiteral("1X121/34"), QStringLiteral("2X2X1/211"), QStringLiteral("11111/1")};
    const char* const texts[] = {"10121\n2X2X1\n11111\n", "10121\r\n2X2X1\r\n11111\r\n", "10121\r2X2X1\r11111\r",
                                 "10121\n2X2X1\r\n11111"};
    int k = 0;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString path = file(QStringLiteral("ENDEN%1.TXT").arg(++k), text);
        tipfiles::ImportTable preview(QStringLiteral("IMPORT-VORSCHAU.TMP"));
        ASSERT_TRUE(tipfiles::parseFiles({path}, 5, QStringLiteral("X"), preview).ok);
        EXPECT_EQ(rowsOf(preview), rows);
        // CRLF counts as one line end, and an end after the last row opens no fourth, empty line,
        // which would be refused as a record of 0 characters.
        EXPECT_EQ(tipfiles::importFileLines(path).lines.size(), 3);
    }
}

TEST_F(TipImport, TransferKeepsEachRowOnceAndTheTipHoldsThem)
{
    tipfiles::ImportTables tables;
    {
        MessageBoxResponder boxes;
        ASSERT_TRUE(tipfiles::parsePastedText(QStringLiteral("10210\r\n10210\r\n10210\r\n20211\r\n"), 5, tables.preview).ok);
        // Of the four rows 10210 is accepted once and 20211 once; the two repeats of 10210 are the
        // rejected ones.
        boxes.expect(QStringLiteral("Es wurden 2 Tippreihen in die Importtabelle\r\nübernommen.\r\n\r\n"
                                    "2 Tippreihen waren doppelt oder mehrfach vorhanden"));
        const auto t = tables.transfer();
        EXPECT_EQ(t.accepted, 2);
        EXPECT_EQ(t.rejected, 2);
        EXPECT_EQ(tables.preview.count(), 0);
    }
    {
        MessageBoxResponder boxes;
        ASSERT_TRUE(tipfiles::parsePastedText(QStringLiteral("20211\r\n"), 5, tables.preview).ok);
        // 20211 is already in the import table from the first transfer, so a duplicate is also
        // found across transfers.
        boxes.expect(QStringLiteral("Es können keine Tippreihen in die Importtabelle übernommen werden."));
        tables.transfer();
    }
    // A deleted row can come again; the tip is made of the table's rows only.
    tables.removeRows({1});
    // Row 1 was 10210, so 20211 is left. The next transfer takes 10210 again only if the removal
    // also cleared its mark as present.
    ASSERT_EQ(tables.import.count(), 1);
    {
        MessageBoxResponder boxes;
        ASSERT_TRUE(tipfiles::parsePastedText(QStringLiteral("10210\r\n11111\r\n"), 5, tables.preview).ok);
        boxes.expect(QStringLiteral("Es wurden 2 Tippreihen in die Importtabelle\r\nübernommen. Inzwischen befinden sich 3 Tippreihen"));
        tables.transfer();
    }
    // New rows are appended, so the table reads 20211, 10210, 11111 and this removes 11111.
    tables.removeRows({3});
    tables.buildTip();
    // Each game collects the signs its column holds in 20211 and 10210: game 1 has 2 and 1, game 2
    // only the draw, game 5 has 1 and the draw. Games 2 to 4 have one sign each and are the three
    // banks.
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], QStringLiteral("12"));
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[2], QStringLiteral("X"));
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[5], QStringLiteral("1X"));
    EXPECT_EQ(g_TIPP_iAnzBänke, 3);
    EXPECT_EQ(g_TIPP_iAnzZweiwege, 2);
    // Two two-ways span 2 * 2 = 4 rows, but only the two imported ones count as played.
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 2);
    EXPECT_EQ(vvTipp.state(tipfiles::importRowNumber(QStringLiteral("20211"), 5)), 0);
    EXPECT_EQ(vvTipp.state(tipfiles::importRowNumber(QStringLiteral("10210"), 5)), 0);
    // State 0 marks a played row. 11111 lies outside the plan, because game 2 allows only the
    // draw, and has 255.
    EXPECT_EQ(vvTipp.state(tipfiles::importRowNumber(QStringLiteral("11111"), 5)), 255);
    EXPECT_EQ(g_TIPP_iBasisSystemart, 5);
}

TEST_F(TipImport, OneRowOfThirteenGamesIsATipOfBanks)
{
    useBetType(13, QStringLiteral("0"));
    tipfiles::ImportTables tables;
    MessageBoxResponder boxes;
    boxes.allowAny();
    ASSERT_TRUE(tipfiles::parsePastedText(QStringLiteral("1021021021021\r\n"), 13, tables.preview).ok);
    tables.transfer();
    tables.buildTip();
    // With a single row each game has exactly one sign, so all 13 are banks and the plan is that
    // one row.
    EXPECT_EQ(g_TIPP_iAnzBänke, 13);
    EXPECT_EQ(g_TIPP_iAnzSpiele, 13);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 1);
}

TEST_F(TipImport, DeletingRowsThatCannotBeWrittenKeepsTheTableAndNamesTheCause)
{
    tipfiles::ImportTables tables;
    {
        MessageBoxResponder boxes;
        boxes.allowAny();
        ASSERT_TRUE(tipfiles::parsePastedText(QStringLiteral("10210\r\n20211\r\n11111\r\n"), 5, tables.preview).ok);
        tables.transfer();
    }
    const QString table = tables.import.path();
    const auto before = kvtest::readWholeFile(table);
    ASSERT_TRUE(before && before->size() == 3 * tipfiles::kImportRecordSize);
    struct Fault {
        platform::FileStep step;
        int error;
        const char* cause;
    };
    // The two faults hit different moments, the writing of the new contents and the rename, and
    // the old table must survive both.
    const Fault faults[] = {{platform::FileStep::Write, ENOSPC, "nicht genug Platz frei"},
                            {platform::FileStep::Rename, EROFS, "schreibgeschützt"}};
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.cause);
        // A return of 0 lets the step go ahead; any other value is the error it fails with. The
        // name filter keeps the fault to the import table's files.
        platform::setFileFaultForTest([&](platform::FileStep step, const QString& local) {
            return step == f.step && local.contains(QStringLiteral("IMPORT-DATEI")) ? f.error : 0;
        });
        {
            MessageBoxResponder boxes;
            boxes.expect(QStringLiteral("Die Importtabelle konnte nicht geschrieben werden"));
            tables.removeRows({2});
            EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(f.cause))) << boxes.last().text.toStdString();
            // Nothing was being saved: the way out asks for no save.
            EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("speichern"), Qt::CaseInsensitive)) << boxes.last().text.toStdString();
        }
        // The fault has to be lifted here, or the last removal after the loop would fail too.
        platform::setFileFaultForTest({});
        EXPECT_EQ(kvtest::readWholeFile(table), before);
        EXPECT_EQ(tables.import.count(), 3);
        // The mark for 20211, row number 208, must stay set, since the file still holds that row;
        // memory and file have to agree after a failure.
        EXPECT_EQ(tables.m_logImportReihe[std::size_t(tipfiles::importRowNumber(QStringLiteral("20211"), 5))], 1);
        // Hidden files are listed too, so a work file left behind by the failed write or rename
        // would be noticed.
        EXPECT_EQ(QDir(platform::resolvePath(g_WETTART_sTippOrdner)).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("IMPORT-DATEI.TMP")}));
    }
    // The same removal that failed before now goes through, which shows that the failures left the
    // table usable.
    tables.removeRows({2});
    EXPECT_EQ(rowsOf(tables.import), (QStringList{QStringLiteral("10210/47"), QStringLiteral("11111/1")}));
}
