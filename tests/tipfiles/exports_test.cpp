// Rows as text files and clipboard texts, byte for byte; the settings readers' edge cases.
#include "filters/filter_fixture.h"
#include "platform/clipboard.h"
#include "platform/profile_file.h"
#include "support/clock_random.h"
#include "support/program_folder_fixture.h"
#include "tipfiles/exports.h"
#include "tipfiles/member_shares.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "core/recent_tips.h"
#include "tipplan/tip_basis.h"

#include <QDir>

using namespace kvtest;

namespace {

// A 3-game tip of the plan 1X2 / 1 / 12: six plan rows, the k-th given a code.
void threeGameTip(std::initializer_list<std::uint8_t> codes, const QString& draw = QStringLiteral("X"))
{
    // The reset has to come first, as the bet type and the plan are set up on top of it.
    freshState();
    betType(3, draw);
    g_WETTART_iLetzteSpielNr = 3;
    plan({QStringLiteral("1X2"), QStringLiteral("1"), QStringLiteral("12")});
    std::int64_t k = 1;
    // Codes are given in plan order but stored under the row number, which vvPosNr supplies. Code
    // 0 means played. The plan has only six rows, so a longer list would run past it.
    for (std::uint8_t c : codes)
        vvTipp.state(vvPosNr[k++]) = c;
    // The counters depend on the codes just stored, so they are computed last.
    computeStageCounters();
}

// Each test gets a new fixture object and with it its own folder, so file names may repeat from
// test to test.
class Exports : public ::testing::Test {
protected:
    TempProgramFolder folder{false};
    QString target(const QString& name) const { return folder.path() + u'/' + name; }
};

} // namespace

TEST_F(Exports, TxtCsvAndStepFilesHoldTheRowsOfTheKey)
{
    // In plan order the rows are 111, 112, X11, X12, 211 and 212. The codes leave the first,
    // third, fourth and sixth played; the second has code 5 and the fifth code 70.
    threeGameTip({0, 5, 0, 0, 70, 0});
    QStringList rows;
    for (std::int64_t k = 1; k <= 6; ++k)
        rows << tipfiles::signRow(vvPosNr[k], 3, false);
    MessageBoxResponder boxes;
    boxes.allowAny();
    TIPPDATEI_Tippreihen_Exportieren(target(QStringLiteral("A.TXT")), QStringLiteral("mnuSpeichernTxtOhneKomma"));
    // The name was given as A.TXT, but the file is written with a lower-case extension, which
    // matters where file names are case-sensitive.
    EXPECT_EQ(folder.readFile(QStringLiteral("A.txt")),
              (rows[0] + "\r\n" + rows[2] + "\r\n" + rows[3] + "\r\n" + rows[5] + "\r\n").toLatin1());
    TIPPDATEI_Tippreihen_Exportieren(target(QStringLiteral("B.CSV")), QStringLiteral("mnu_nAnzEntfTZ"));
    // This key selects the rows cut with code 5, here only the second plan row. Code 70 does not
    // belong to it.
    EXPECT_EQ(folder.readFile(QStringLiteral("B.csv")), QByteArray("1,1,2\r\n"));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Es wurden 1 Tippreihen im CSV-Format in die Datei B.csv")));
    EXPECT_EQ(boxes.last().title, QStringLiteral("  Export - Ausgabe in CSV-Format"));
    TIPPDATEI_Tippreihen_Exportieren(target(QStringLiteral("C.TXT")), QStringLiteral("mnu_nAnzEntfWF"));
    // A key without matching rows still goes through and gives no rows.
    EXPECT_EQ(folder.readFile(QStringLiteral("C.txt")), QByteArray());

    // Four played rows dealt out over three step files.
    TIPPDATEI_Tippreihen_Exportieren(target(QStringLiteral("W-STEP#3.TXT")), QString());
    EXPECT_EQ(folder.readFile(QStringLiteral("W-ALLE.txt")).count('\n'), 4);
    // Played rows are dealt out in turn, not in runs: the first and fourth go to file 1, the
    // second to file 2 and the third to file 3. W-ALLE holds all four.
    EXPECT_EQ(folder.readFile(QStringLiteral("W-1-3.txt")), (rows[0] + "\r\n" + rows[5] + "\r\n").toLatin1());
    EXPECT_EQ(folder.readFile(QStringLiteral("W-2-3.txt")), (rows[2] + "\r\n").toLatin1());
    EXPECT_EQ(folder.readFile(QStringLiteral("W-3-3.txt")), (rows[3] + "\r\n").toLatin1());
}

TEST_F(Exports, AppendingToAnIncompatibleFileIsRefused)
{
    threeGameTip({0, 0, 0, 0, 0, 0});
    // "1X2" has three characters where a CSV row of three games, such as "1,1,1", has five. The
    // length of the stored row shows the mismatch, and the file must stay as it was.
    folder.writeFile(QStringLiteral("D.csv"), "1X2\r\n");
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("nicht kompatibel"));
    TIPPDATEI_Tippreihen_Exportieren(target(QStringLiteral("D.CSV")), QString());
    EXPECT_EQ(folder.readFile(QStringLiteral("D.csv")), QByteArray("1X2\r\n"));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Als erster Datensatz ist hier gespeichert: 1X2\r\n")));

    // Lines of the right length: the question, Yes appends.
    folder.writeFile(QStringLiteral("E.csv"), "2,1,2\r\n");
    // Two boxes in this order: the question, answered with Yes, then the report of 1 stored row +
    // 6 appended = 7.
    boxes.expect(QStringLiteral("Diese TXT-Datei besteht bereits"), vbYes).expect(QStringLiteral("Nun sind insgesamt 7 Tippreihen"));
    TIPPDATEI_Tippreihen_Exportieren(target(QStringLiteral("E.CSV")), QString());
    // The stored row stays in front and the new ones follow in plan order.
    EXPECT_TRUE(folder.readFile(QStringLiteral("E.csv")).startsWith("2,1,2\r\n1,1,1\r\n"));
}

TEST_F(Exports, ClipboardSignRowsAndBatchBets)
{
    // Only the first and third plan rows stay played, 1-1-1 and X-1-1, so each clipboard text can
    // be compared in full.
    threeGameTip({0, 5, 0, 5, 5, 5});
    MessageBoxResponder boxes;
    boxes.allowAny();
    TIPPDATEI_Tippreihen_In_Zwischenablage(true);
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("1,1,1\r\nX,1,1\r\n"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("  Die Zwischenablage wurde vollständig befüllt"));

    g_WETTART_sLandKZ = QStringLiteral("1X");
    g_TIPP_dEinsatzJeTipp = 1;
    TIPPDATEI_Tippreihen_In_Zwischenablage_Stapelwette();
    // Each row carries the stake, padded to 01.00, and one numbered entry per game. Here both rows
    // end in a comma, the last one included.
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("01.00;1-(1);2-(1);3-(1),\r\n01.00;1-(X);2-(1);3-(1),\r\n"));
    EXPECT_TRUE(boxes.last().title.contains(QStringLiteral("Zwischenablage wurde gefüllt")));

    // The limit of 1 is below the two played rows, so just the first is copied and the title has
    // to say "teilweise".
    folder.writeText(QStringLiteral("INI/USER-MB03.INI"), QStringLiteral("[ALLGEMEIN]\nMax. Tipps Zwischenablage=1\n"));
    g_WETTART_sUserIni = folder.file(QStringLiteral("INI/USER-MB03.INI"));
    g_WETTART_sLandKZ = QStringLiteral("MB");
    g_TIPP_dEinsatzJeTipp = 150.5;
    TIPPDATEI_Tippreihen_In_Zwischenablage_Stapelwette();
    // For this code the row ends in a full stop instead of a comma, and the stake uses a decimal
    // point.
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("150.50;1-(1);2-(1);3-(1).\r\n"));
    EXPECT_TRUE(boxes.last().title.contains(QStringLiteral("teilweise")));
}

// Two decimals with a point, filled up with zeros in front to five characters: 1.5 gives 1.50 and
// then 01.50. Five is only a minimum, so 100 keeps its six characters.
TEST(BatchStake, FieldOfFiveCharactersAndLargeStakesKeepTheirDigits)
{
    const std::pair<double, const char*> cases[] = {{0, "00.00"}, {1.5, "01.50"}, {9.99, "09.99"}, {12.5, "12.50"},
                                                    {100, "100.00"}, {1234.5, "1234.50"}};
    for (auto [stake, text] : cases)
        EXPECT_EQ(tipfiles::batchStake(stake), QString::fromLatin1(text)) << stake;
}

TEST_F(Exports, GuaranteeSectionIsReadAsTheRanksSay)
{
    struct Case {
        const char* stored;
        bool garFile;
        const char* rank1;
        const char* rank3;
        const char* summary;
    };
    // The second and fourth cases store the same list and differ only in the .GAR file. With it,
    // rank 3 follows from the 100,00% of rank 2; without it, the ranks are unknown and the summary
    // is "<keine>". In the third case the single decimal of 45,5% discards the whole list.
    const Case cases[] = {
        {nullptr, true, "unbek.", "unbek.", "unbek."},
        {";45,00%;100,00%;unbek.;unbek.;unbek.;unbek.;unbek.", true, "45,00%", "100,00%", "2. Rang"},
        {";45,5%;100,00%;unbek.;unbek.;unbek.;unbek.;unbek.", true, "unbek.", "unbek.", "unbek."},
        {";45,00%;100,00%;unbek.;unbek.;unbek.;unbek.;unbek.", false, "unbek.", "unbek.", "<keine>"},
    };
    const QString tip = target(QStringLiteral("G.TIPP"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Every pass rewrites the same G.INI, so the cached content of the previous pass has to go
        // before it is read.
        platform::profileClearCache();
        folder.writeText(QStringLiteral("G.INI"), c.stored ? QStringLiteral("[GARANTIE]\nPro Rang=") + QString::fromLatin1(c.stored)
                                                           : QStringLiteral("[ALLGEMEIN]\n"));
        // The folder is shared by all passes, so a G.GAR from an earlier case must be removed when
        // this one wants none.
        if (c.garFile)
            folder.writeFile(QStringLiteral("G.GAR"), "x");
        else
            QFile::remove(target(QStringLiteral("G.GAR")));
        TIPPINI_Garantie_Einlesen(tip);
        EXPECT_EQ(g_TIPP_sGarantieProRang[1], QString::fromLatin1(c.rank1));
        EXPECT_EQ(g_TIPP_sGarantieProRang[3], QString::fromLatin1(c.rank3));
        EXPECT_EQ(g_TIPP_sGarantieProRang[0], QString::fromLatin1(c.summary));
    }
}

TEST_F(Exports, SettingsValuesKeepTheirForm)
{
    // Fixes the time that the save further down stamps on the tip, so that it can be compared as
    // text.
    kvtest::FixedClock clock;
    freshState();
    const QString tip = target(QStringLiteral("S.TIPP"));
    folder.writeText(QStringLiteral("S.INI"), QStringLiteral("[ECKDATEN]\nTippreihen Entf=100\nTippreihen Rest=629\nTipps vor TZ-Filter=5\n"
                                                             "[BASIS]\n#001=a\n#002=b\n#003=c\n#005=e\n"));
    TIPPINI_Eckdaten_Einlesen(tip);
    // The number is the sum of removed and remaining rows, 100 + 629 = 729; the stored 5 is not
    // used.
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 729);
    TIPPINI_Basisparameter_Einlesen(tip);
    EXPECT_EQ(g_BASISFILTER_sBasiszeilen[3], QStringLiteral("c"));
    // Reading stops at the first missing number: #004 does not exist, so #005 is not taken over,
    // and writing the lines again gives three keys.
    EXPECT_EQ(g_BASISFILTER_sBasiszeilen[5], QString());
    const QString out = target(QStringLiteral("T.TIPP"));
    TIPPINI_Basisparameter_Schreiben(out);
    EXPECT_EQ(platform::profileKeys(QStringLiteral("BASIS"), target(QStringLiteral("T.INI"))),
              (QStringList{QStringLiteral("#001"), QStringLiteral("#002"), QStringLiteral("#003")}));

    // An INI value has to fit on one line, so line breaks are stored as "//" and turned back on
    // reading.
    g_TIPP_sNotizen = QStringLiteral("eins\r\nzwei");
    // The share is passed in thousandths of a percent: 8500 stands for 8,500%. The line break at
    // the end becomes the "//" that closes the stored value.
    g_TIPP_sNotizenMega = tipfiles::memberShareLine(QStringLiteral("12345-AB"), 12, 8500) + QStringLiteral("\r\n");
    g_TIPP_iBasisSystemart = 0;
    TIPPINI_Allgemein_Schreiben(out);
    // a syndicate tip saved again keeps its members' shares
    EXPECT_EQ(platform::profileGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Notizen MEGA"), {}, target(QStringLiteral("T.INI"))),
              QStringLiteral("12345-AB:   12 Tippreihen =    8,500% Anteil//"));
    g_TIPP_sNotizenMega.clear();
    EXPECT_EQ(platform::profileGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Notizen"), {}, target(QStringLiteral("T.INI"))),
              QStringLiteral("eins//zwei"));
    // Checked before anything is read back: writing itself replaces the 0 set above by 5 in the
    // global state.
    EXPECT_EQ(g_TIPP_iBasisSystemart, 5);
    EXPECT_EQ(g_TIPP_sUrsprung, QStringLiteral("Importierter Tipp"));
    // Emptied so that the values compared below can only come from the file.
    g_TIPP_sNotizen.clear();
    g_TIPP_sLetzteBearbeitung.clear();
    TIPPINI_Allgemein_Einlesen(out);
    EXPECT_EQ(g_TIPP_sNotizen, QStringLiteral("eins\r\nzwei"));
    // A tip saved once and read again knows when it was stored.
    EXPECT_EQ(g_TIPP_sLetzteBearbeitung, QStringLiteral("14.03.2026 10:00:00"));
    EXPECT_EQ(g_TIPP_sNotizenMega, QStringLiteral("12345-AB:   12 Tippreihen =    8,500% Anteil\r\n"));
    // The name is kept without folder and extension.
    EXPECT_EQ(g_TIPP_sAktTippOhnePfad, QStringLiteral("T"));
}

TEST_F(Exports, SeriesFileGathersTheEarlierFilesOfTheSeries)
{
    g_WETTART_sTippOrdner = folder.path() + QStringLiteral("/TIPPS/DE13/");
    folder.writeText(QStringLiteral("TIPPS/DE13/2024-05-YV01A.TXT"), QStringLiteral("111\n"));
    folder.writeText(QStringLiteral("TIPPS/DE13/2024-05-YV01B.TXT"), QStringLiteral("222\n333\n"));
    // The given file is gathered too: 01A and then 01B go into the file for the next letter, C.
    // Bare line feeds come out as CR LF.
    tipfiles::collectSeries(g_WETTART_sTippOrdner + QStringLiteral("2024-05-YV01B.TXT"));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/2024-05-YV01C-VORHER.TXT")), QByteArray("111\r\n222\r\n333\r\n"));
    // The last file of a series has no next one; a name outside the series starts it.
    tipfiles::collectSeries(g_WETTART_sTippOrdner + QStringLiteral("2024-05-YV09H.TXT"));
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/2024-05-YV09H-VORHER.TXT")));
    tipfiles::collectSeries(g_WETTART_sTippOrdner + QStringLiteral("2024-05-YV10A.TXT"));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/DE13/2024-05-YV01A-VORHER.TXT")), QByteArray());
    // An empty text alone says little, so this confirms that the file was really created, though
    // no rows went into it.
    EXPECT_TRUE(folder.exists(QStringLiteral("TIPPS/DE13/2024-05-YV01A-VORHER.TXT")));
}

TEST(MemberShares, OneLayoutWrittenAndBothShareWidthsRead)
{
    const QString line = tipfiles::memberShareLine(QStringLiteral("12345-AB"), 12, 8500);
    EXPECT_EQ(line, QStringLiteral("12345-AB:   12 Tippreihen =    8,500% Anteil"));
    // Name and colon fill columns 0 to 8, the row count ends at 13, "Tippreihen" at 24, and behind
    // " = " the share starts at 28, right-aligned in eight characters.
    EXPECT_EQ(line.mid(28, tipfiles::kMemberShareWidth), QStringLiteral("   8,500"));
    // The note line is the same layout cut off after "Tippreihen", which is 25 characters.
    EXPECT_EQ(tipfiles::memberNoteLine(QStringLiteral("12345-AB"), 12), line.left(25));
    const struct {
        QString line;
        double rows, percent;
    } cases[] = {
        {line, 12, 8.5},
        {tipfiles::memberShareLine(QStringLiteral("12345-AB"), 720, 100000), 720, 100},
        {tipfiles::memberShareLine(QStringLiteral("12345-AB"), 1, 12345), 1, 12.345}, // the digit the old field cut off
        {QStringLiteral("KV3S-A      20 Tippreihen = 66,6667%"), 20, 66.6667},       // older seven-character field
        {QStringLiteral("12345-AB:   12 Tippreihen"), 12, 0},
    };
    for (const auto& c : cases) {
        // Both readers have to cope with every form: in the older line the share also starts at
        // column 28 but the percent sign comes one column earlier, and a line without a share
        // counts as 0 percent.
        EXPECT_DOUBLE_EQ(tipfiles::memberShareRows(c.line), c.rows) << c.line.toStdString();
        EXPECT_DOUBLE_EQ(tipfiles::memberSharePercent(c.line), c.percent) << c.line.toStdString();
    }
}
