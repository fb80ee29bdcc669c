#include "systems_fixture.h"

#include "core/ini_access.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "systems/system_export.h"
#include "systems/system_import.h"
#include "systems/system_overview.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace systemstest;
using systems::ImportKind;

TEST(SystemImportGrammar, FilesListedByTheirWays)
{
    const struct {
        const char* text;
        int N;
        ImportKind kind;
        bool listed;
        int zw, dw, estimate;
    } cases[] = {
        {"1,0,2,X,N,1,1\r\n2 2 2 1 1 1 1\r\n", 7, ImportKind::Txt, true, 4, 0, 1},
        {"1,0,2,X,N,1,1\r\n2 2 2 1 1 1 1\r\n", 7, ImportKind::Csv, true, 4, 0, 1},
        {"1,0,2,x,n,1,1\r\n2 2 2 1 1 1 1", 7, ImportKind::Txt, true, 4, 0, 1}, // lower case, no final break
        {"1021111\r\n2221111\r\n\r\n", 7, ImportKind::Txt, false, 0, 0, 0},    // trailing empty line
        {"AC1DAB1\r\n", 7, ImportKind::Ksw, true, 4, 1, 1},
        {"ac1dab1\r\n", 7, ImportKind::Ksw, true, 4, 1, 1},
        {"AC13AB1\r\n", 7, ImportKind::Ksw, true, 4, 1, 1}, // "3" like "D"
        {"1031111\r\n", 7, ImportKind::Txt, false, 0, 0, 0}, // "3" only in short notation
        {"AC1DAB1\r\n", 7, ImportKind::Txt, false, 0, 0, 0},
        {"102\r\n", 7, ImportKind::Txt, false, 0, 0, 0},
        {"", 7, ImportKind::Txt, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto scan = systems::scanSystemText(text, text.size(), c.N, c.kind);
        EXPECT_EQ(scan.listed, c.listed) << c.text;
        if (c.listed) {
            EXPECT_EQ(scan.twoWays, c.zw) << c.text;
            EXPECT_EQ(scan.threeWays, c.dw) << c.text;
            EXPECT_GE(scan.estimate, c.estimate) << c.text;
        }
    }
}

TEST(SystemImportGrammar, RowNumbersAndShortNotation)
{
    g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    EXPECT_EQ(systems::rowNumberOf("1X2", 3), 6);
    EXPECT_EQ(systems::rowNumberOf("111", 3), 1);
    EXPECT_EQ(systems::rowNumberOf("222", 3), 27);
    EXPECT_FALSE(systems::rowNumberOf("1A2", 3));
    EXPECT_EQ(systems::expandShortNotation("AD2", 3), (std::vector<std::int32_t>{3, 6, 9, 12, 15, 18}));
    EXPECT_EQ(systems::shortNotationPlan("AD2"), (QStringList{"10", "102", "2"}));
    EXPECT_EQ(systems::expandShortNotation("AC1DAB1", 7).size(), 48u);
    for (std::int32_t r : systems::expandShortNotation("AD2", 3))
        EXPECT_EQ(systems::rowNumberOf(systems::rowSigns(r, 3), 3), r);
}

// The rows a line gives, counted without expanding it (fifteen three-ways: 3^15).
TEST(SystemImportGrammar, PreviewRowsCountedBeforeExpanding)
{
    EXPECT_EQ(systems::previewRowCount("AC1DAB1", 7, true), 48);
    EXPECT_EQ(systems::previewRowCount("AD2", 3, true), 6);
    EXPECT_EQ(systems::previewRowCount(QString(15, 'D'), 15, true), 14'348'907);
    EXPECT_EQ(systems::previewRowCount(QString(15, '3'), 15, false), 1);
    EXPECT_GT(systems::previewRowCount(QString(13, 'D'), 13, true), systems::kMaxTableRows);
    EXPECT_LE(systems::previewRowCount(QString(12, 'D'), 12, true), systems::kMaxTableRows);
}

TEST(SystemImportGrammar, FileContentShownWithHeaderAndEightLines)
{
    const QString nine = "1x2\n102\n111\n222\n000\n120\n201\n012\n210\n";
    const QString shown = systems::fileContentPreview("DREI.TXT", nine);
    const QStringList lines = shown.split("\r\n");
    EXPECT_EQ(lines[0], ("Datei: DREI.TXT" + QString(37, ' ')).left(37));
    EXPECT_EQ(lines[1], QString(15, '='));
    EXPECT_EQ(lines[2], "1X2");
    EXPECT_EQ(lines[9], "012");
    EXPECT_EQ(lines[10], ">>>>> usw. <<<<<");
    EXPECT_EQ(lines.size(), 13); // an empty line after the file, then the end
    // Exactly eight lines still get the marker; a long name is cut.
    const QString eight = QString("111\r\n").repeated(8);
    EXPECT_TRUE(systems::fileContentPreview("A.TXT", eight).contains(">>>>> usw. <<<<<"));
    EXPECT_FALSE(systems::fileContentPreview("A.TXT", QString("111\r\n").repeated(7)).contains("usw."));
    const QStringList cut = systems::fileContentPreview(QString(31, 'N') + ".TXT", eight).split("\r\n");
    EXPECT_EQ(cut[0].size(), 37);
    EXPECT_EQ(cut[1], QString(37, '='));
}

TEST(SystemImportGrammar, ClipboardLinesGiveEditorRowsAndMarkSkippedCharacters)
{
    struct Case {
        const char* text;
        QStringList rows;
        bool skipped; // some character of the first seven was no sign
    };
    // Draw symbol "X" here: every way of writing the draw becomes it; separators go. Of each
    // line the first seven characters count; one that is no sign is left out and marks the paste.
    for (const Case& c : {Case{"1021X02\r\n2N1", {"1X21XX2", "2X1"}, false},
                          Case{"1,0,2,1,0,0,2\r\n", {"1X21XX2"}, false},
                          Case{"x n\r\n\r\n1a2\r\n", {"XX", "12"}, true},
                          Case{"102102102", {"1X21X21"}, false},
                          Case{"1020102a", {"1X2X1X2"}, false},
                          Case{"Hallo", {}, true}}) {
        const auto r = systems::clipboardRows(QString::fromLatin1(c.text), 7, "X", "1", "2");
        EXPECT_EQ(r.rows, c.rows) << c.text;
        EXPECT_EQ(r.skipped, c.skipped) << c.text;
        EXPECT_TRUE(r.fault.isEmpty()) << c.text;
    }
    EXPECT_EQ(systems::clipboardRows("ab cd", 7, "X", "1", "2").content, "ab cd\r\n");
    EXPECT_EQ(systems::clipboardRows("1\r\n\r\n2", 7, "X", "1", "2").content, "1\r\n2\r\n");
}

// Pasted lines of the short notation give their blocks; small letters stay no signs, and a
// block too large for the table is refused before it is expanded.
TEST(SystemImportGrammar, PastedShortNotationGivesItsBlock)
{
    struct Case {
        const char* text;
        QStringList editorRows;  // clipboard into the editor, draw "X"
        QStringList previewRows; // pasted text into the preview
        bool refused;
    };
    for (const Case& c : {Case{"AB\r\n", {"11", "12", "X1", "X2"}, {"11", "12", "01", "02"}, false},
                          Case{"1D\r\n", {"11", "1X", "12"}, {"11", "10", "12"}, false},
                          Case{"A,3\r\n21\r\n", {"11", "1X", "12", "X1", "XX", "X2", "21"},
                               {"11", "10", "12", "01", "00", "02", "21"}, false},
                          Case{"ab\r\n", {}, {}, true},
                          Case{"ABC\r\n", {}, {}, true}}) {
        SCOPED_TRACE(c.text);
        const auto editor = systems::clipboardRows(QString::fromLatin1(c.text), 2, "X", "1", "2");
        // Into the editor, small letters and a line too long for the notation give no sign and mark the paste.
        EXPECT_TRUE(editor.fault.isEmpty());
        EXPECT_EQ(editor.rows, c.editorRows);
        EXPECT_EQ(editor.skipped, c.refused);
        const auto preview = systems::checkPastedText(QString::fromLatin1(c.text), 2);
        EXPECT_EQ(preview.ok, !c.refused);
        EXPECT_EQ(preview.rows, c.previewRows);
    }
    // Fifteen three-ways stand for 14,348,907 rows: more than a table holds.
    const QString huge = QString(15, u'D') + QStringLiteral("\r\n");
    EXPECT_TRUE(systems::clipboardRows(huge, 15, "X", "1", "2").fault.startsWith("Die Editor-Tabelle kann höchstens"));
    EXPECT_TRUE(systems::clipboardRows(huge, 15, "X", "1", "2").rows.isEmpty());
    const auto refused = systems::checkPastedText(huge, 15);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.message.startsWith("Die Vorschau-Tabelle kann höchstens"));
}

TEST(SystemImportGrammar, PastedTextRefusedWithItsLineNumber)
{
    auto ok = systems::checkPastedText("1X2\r\n\r\n2X1\r\n312", 3);
    ASSERT_TRUE(ok.ok);
    EXPECT_EQ(ok.rows, (QStringList{"1X2", "2X1"})); // the text after the last break is not used
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"1a2\r\n", "Im 1. Datensatz steht '1a2'\r\nDer Datensatz enthält mit 'a' aber kein Totokennzeichen"},
        {"111\r\n1022\r\n", "Im 2. Datensatz steht '1022'"},  // longer than the table
        {"111\r\n12\r\n", "Im 2. Datensatz steht '12'"},
    };
    for (const auto& r : refused) {
        const auto c = systems::checkPastedText(QString::fromUtf8(r.text), 3);
        EXPECT_FALSE(c.ok) << r.text;
        EXPECT_TRUE(c.message.startsWith(QString::fromUtf8(r.message))) << c.message.toStdString();
    }
}

TEST(SystemImportNormalise, BanksMarksAndOrderMended)
{
    for (const QStringList& rows : {QStringList{"1102", "1020", "1200", "1122"}, QStringList{"11X2", "1X2X", "12XX", "1122"}}) {
        const auto a = systems::analyseRows(rows, 4);
        EXPECT_EQ(a.banks, 1);
        EXPECT_TRUE(a.markFault);
        EXPECT_TRUE(a.orderFault);
        EXPECT_EQ(a.ways(), 3);
        EXPECT_EQ(a.wayOrder, (std::vector<int>{3, 4, 2}));
        const QString q = systems::conformityQuestion(a);
        EXPECT_TRUE(q.startsWith("Es befindet sich 1 Bank im System. Diese wird beim Import\r\n"
                                 "weggelassen. Systeme dürfen niemals Bänke enthalten!\r\n\r\n"
                                 "Zweiwege müssen immer mit den Tippkennzeichen 1 und 0"));
        EXPECT_TRUE(q.endsWith("Die ZW/DW Reihenfolge muss getauscht werden!\r\n\r\nSollen diese Änderungen durchgeführt werden?"));
        const QStringList n = systems::normalisedRows(rows, a);
        EXPECT_EQ(n, (QStringList{"101", "010", "112", "001"}));
        std::vector<std::int32_t> nr;
        for (const QString& s : n)
            nr.push_back(*systems::rowNumberOf(s, 3));
        EXPECT_EQ(nr, (std::vector<std::int32_t>{4, 11, 3, 13}));
    }
    const auto conform = systems::analyseRows({"1011", "0102", "1000"}, 4);
    EXPECT_TRUE(conform.conform());
    // A single row: only banks, no ways left.
    EXPECT_EQ(systems::analyseRows({"1021"}, 4).ways(), 0);
}

TEST(SystemImportNames, ProposedNameAndExportLines)
{
    EXPECT_EQ(systems::proposedSystemName("C:\\KV\\EigenSysteme\\", 4, 3, 162), "EigenSysteme #000 [04-03-162].SYSTEM");
    EXPECT_EQ(systems::proposedSystemName("C:\\KV\\EigenSysteme\\", 12, 0, 5), "EigenSysteme #000 [12-00-5].SYSTEM");
    EXPECT_TRUE(systems::proposedSystemName("C:\\SYS\\", 3, 0, 5).startsWith("SYS #000 [03"));
    // Every position of a 15-way row is written.
    EXPECT_EQ(systems::exportLine("111111111111102", 15, true), "1,1,1,1,1,1,1,1,1,1,1,1,1,0,2");
    EXPECT_EQ(systems::exportLine("102", 3, false), "102");
}

TEST(SystemImportNames, ExportNameProposalTakesTheFirstFreeNumber)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    kvtest::FixedClock clock(QDateTime(QDate(2026, 1, 30), QTime(12, 0))); // week 5
    INI_SetString("ALLGEMEIN", "Namensvorschlag Initialen-Text", "AB", g_MAIN_sProgrammIni);
    const QString dir = folder.path() + "\\EXPORT\\";
    folder.writeFile("EXPORT/2026-05-AB-IMPORT-001.txt", "1\r\n");
    EXPECT_EQ(systems::SYSTEMIMPORT_FUNC_sImportDateiname(dir, ".txt"), dir + "2026-05-AB-IMPORT-002.txt");
}

TEST(SystemExport, NewAppendedAndIncompatibleFiles)
{
    kvtest::TempProgramFolder folder(false);
    useLibraries(folder);
    QStringList rows;
    for (int i = 0; i < 20; ++i)
        rows << QString("1111111111111").replace(i % 13, 1, i < 13 ? "0" : "2");
    const QString csv = folder.path() + "\\EXPORT.csv";
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Export - Ausgabe in CSV-Format");
        ASSERT_TRUE(systems::exportSystemRows(rows, 13, csv, true));
        EXPECT_TRUE(boxes.last().text.contains("Es wurden 20 Tippreihen im CSV-Format in die Datei EXPORT.csv"));
    }
    QStringList lines = folder.readText("EXPORT.csv").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], "0,1,1,1,1,1,1,1,1,1,1,1,1");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Diese TXT-Datei besteht bereits - Tippreihe schon vorhanden!", vbYes).expect("Export - Ausgabe");
        ASSERT_TRUE(systems::exportSystemRows(rows, 13, csv, true));
        EXPECT_TRUE(boxes.last().text.endsWith("Nun sind insgesamt 40 Tippreihen gespeichert."));
    }
    EXPECT_EQ(folder.readText("EXPORT.csv").split("\r\n", Qt::SkipEmptyParts).size(), 40);
    // Plain lines into a file of comma lines: refused, the file unchanged.
    const QByteArray before = folder.readFile("EXPORT.csv");
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect("Datei besteht, jedoch ungültig - nicht kompatibel!");
        EXPECT_FALSE(systems::exportSystemRows(rows, 13, csv, false));
    }
    EXPECT_EQ(folder.readFile("EXPORT.csv"), before);
    // Cancel writes nothing; no rows: nothing to export.
    kvtest::MessageBoxResponder boxes;
    boxes.expect("besteht bereits", vbCancel).expect("Keine Speicherung");
    EXPECT_FALSE(systems::exportSystemRows(rows, 13, csv, true));
    EXPECT_FALSE(systems::exportSystemRows({}, 13, csv, true));
    EXPECT_EQ(folder.readFile("EXPORT.csv"), before);

    // "-EGO" in the path switches nothing: the chosen format, and the question stands.
    const QString ego = folder.path() + "\\TIPPS-EGO.csv";
    boxes.expect("Export - Ausgabe in CSV-Format").expect("besteht bereits", vbCancel);
    ASSERT_TRUE(systems::exportSystemRows(rows, 13, ego, true));
    EXPECT_EQ(folder.readText("TIPPS-EGO.csv").split("\r\n", Qt::SkipEmptyParts)[0], "0,1,1,1,1,1,1,1,1,1,1,1,1");
    EXPECT_FALSE(systems::exportSystemRows(rows, 13, ego, true));
    EXPECT_EQ(folder.readText("TIPPS-EGO.csv").split("\r\n", Qt::SkipEmptyParts).size(), 20);
}
