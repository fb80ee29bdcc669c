// The result files: the tip result file's name shared by tips that differ in their first 8
// characters, the lines' fields in their widths, the running balances per odds level carried from
// line to line, the weighting line with its hit score and the league line.
#include "core/bettype_values.h"
#include "core/program_settings_values.h"
#include "fixtures/prediction_state.h"
#include "platform/file_io.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "tools/result_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>
#include <gtest/gtest.h>

namespace {

class TipResultFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_WETTART_iAnzSpiele = 13;
        g_WETTART_iAnzRaenge = 4;
        for (int g = 1; g <= 13; ++g)
            for (int o = 0; o <= 2; ++o)
                fixtures::g_prediction.vvQuote[1][g][o] = 2.0 + o;
        folder.writeFile(QStringLiteral("TIPPS/LIESMICH.TXT"), {}); // the tip folder exists
    }
    // A balance of four prize ranks: rows per rank, quote per rank, winnings = rows x quote.
    tools::TipResultInput input(const QString& name, int level, int played, std::array<int, 4> rows,
                                std::array<double, 4> quotes) const
    {
        tools::TipResultInput in;
        in.tipPath = folder.file(QStringLiteral("TIPPS")) + u'/' + name;
        in.level = level;
        in.played = played;
        for (int k = 0; k < 4; ++k) {
            evaluation::HitBalanceRow r;
            r.hitsText = QString::number(rows[std::size_t(k)]);
            r.quoteText = QString::number(quotes[std::size_t(k)], 'f', 2).replace(u'.', u',');
            r.winnings = rows[std::size_t(k)] * quotes[std::size_t(k)];
            in.balance.total += r.winnings;
            in.balance.rows.push_back(r);
        }
        return in;
    }
    QStringList lines(const QString& relative) const
    {
        QStringList l = folder.readText(relative).split(QStringLiteral("\r\n"));
        l.removeAll(QString());
        return l;
    }
    kvtest::TempProgramFolder folder;
};

TEST_F(TipResultFileTest, NameDropsTheFirstEightCharacters)
{
    struct Case {
        const char* tip;
        const char* file;
    };
    const Case cases[] = {{"/T/20260314WOCHE.TIPP", "/T/WOCHE.TEST"},
                          {"/T/20260321WOCHE.TIPP", "/T/WOCHE.TEST"},
                          {"/T/20260321-WOCHE.TIPP", "/T/-WOCHE.TEST"},
                          {"/T/20260321.TIPP", "/T/20260321.TEST"},
                          {"/T/ABC.TIPP", "/T/ABC.TEST"},
                          {"C:\\KV3\\TIPPS\\DE13\\20260321WOCHE.TIPP", "C:\\KV3\\TIPPS\\DE13\\WOCHE.TEST"}};
    for (const Case& c : cases)
        EXPECT_EQ(tools::tipResultFile(QString::fromLatin1(c.tip)), QString::fromLatin1(c.file)) << c.tip;
}

TEST_F(TipResultFileTest, RunningBalancesAddUpPerLevel)
{
    // 24 rows: cost 12,00 + 2 x 0,35 = 12,70; winnings 2 x 10,50 = 21,00; balance 8,30.
    ASSERT_EQ(tools::TESTDATEI_Tippzeile_Schreiben(input("20260314WOCHE.TIPP", 3, 24, {0, 0, 0, 2}, {0, 0, 0, 10.5})),
              tools::TipResultWrite::Written);
    // 100 rows: cost 50,00 + 9 x 0,35 = 53,15; winnings 1 x 40.000,00; balance 39.946,85.
    ASSERT_EQ(tools::TESTDATEI_Tippzeile_Schreiben(input("20260321WOCHE.TIPP", 5, 100, {0, 1, 0, 0}, {0, 40000, 0, 0})),
              tools::TipResultWrite::Written);
    const QStringList l = lines(QStringLiteral("TIPPS/WOCHE.TEST"));
    ASSERT_EQ(l.size(), 2);
    const auto money = [](const char* s) { return QStringLiteral("%1").arg(QString::fromLatin1(s), 15); };
    const QStringList first = l[0].split(u';');
    ASSERT_EQ(first.size(), 26);
    EXPECT_EQ(first.mid(0, 3), (QStringList{"20260314WOCHE.TIPP", "3", QStringLiteral("%1").arg("24", 9)}));
    EXPECT_EQ(first[6], money("10,50"));
    EXPECT_EQ(first[10], QStringLiteral("%1").arg("2", 9));
    EXPECT_EQ(first.mid(15, 3), (QStringList{money("21,00"), money("12,70"), money("8,30")}));
    EXPECT_EQ(first.mid(18), (QStringList{money("8,30"), money("0,00"), money("0,00"), money("8,30"), money("0,00"),
                                          money("0,00"), money("0,00"), money("0,00")}));
    const QStringList second = l[1].split(u';');
    ASSERT_EQ(second.size(), 26);
    EXPECT_EQ(second.mid(15, 3), (QStringList{money("40.000,00"), money("53,15"), money("39.946,85")}));
    EXPECT_EQ(second.mid(18), (QStringList{money("39.955,15"), money("0,00"), money("0,00"), money("8,30"), money("0,00"),
                                           money("39.946,85"), money("0,00"), money("0,00")}));
}

// The tip is named as it is stored: "ß" and "µ" stay, as the file's code page can hold them.
TEST_F(TipResultFileTest, TheLineNamesTheTipAsItIsStored)
{
    ASSERT_EQ(tools::TESTDATEI_Tippzeile_Schreiben(input(QStringLiteral("20260314Größe µTest.TIPP"), 3, 24, {0, 0, 0, 2}, {0, 0, 0, 10.5})),
              tools::TipResultWrite::Written);
    const QStringList l = lines(QStringLiteral("TIPPS/Größe µTest.TEST"));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].section(u';', 0, 0), QStringLiteral("20260314GRÖßE µTEST.TIPP"));
}

TEST_F(TipResultFileTest, WritesOnlyWhatItCanStandBy)
{
    // No played rows: cost 0 and the balance is the winnings.
    ASSERT_EQ(tools::TESTDATEI_Tippzeile_Schreiben(input("20260314LEER.TIPP", 1, 0, {0, 0, 0, 0}, {0, 0, 0, 0})),
              tools::TipResultWrite::Written);
    EXPECT_TRUE(lines(QStringLiteral("TIPPS/LEER.TEST"))[0].contains(QStringLiteral("           0,00;           0,00;           0,00;")));

    // No odds level, or odds still at their defaults: nothing is written.
    EXPECT_EQ(tools::TESTDATEI_Tippzeile_Schreiben(input("20260314OHNE.TIPP", 0, 9, {}, {})), tools::TipResultWrite::NotEvaluable);
    fixtures::g_prediction.vvQuote[1][7][0] = fixtures::g_prediction.vvQuote[1][7][1] = fixtures::g_prediction.vvQuote[1][7][2] = 3.0;
    EXPECT_EQ(tools::TESTDATEI_Tippzeile_Schreiben(input("20260314OHNE.TIPP", 2, 9, {}, {})), tools::TipResultWrite::NotEvaluable);
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/OHNE.TEST")));
    fixtures::g_prediction.vvQuote[1][7][0] = 2.0;

    // A last line without the running balances (edited, or of another bet type): the file stays
    // as it is and the user is told, rather than restarting the sums at 0.
    const QByteArray edited = "20260307ALT.TIPP;3;        9;1;2\r\n";
    folder.writeFile(QStringLiteral("TIPPS/ALT.TEST"), edited);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("enthält keine laufenden Salden"), vbOK);
        EXPECT_EQ(tools::TESTDATEI_Tippzeile_Schreiben(input("20260314ALT.TIPP", 3, 9, {}, {})),
                  tools::TipResultWrite::SumsUnreadable);
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/ALT.TEST")), edited);
}

// A running sum that a spreadsheet turned into its error value, or one beyond any amount: the
// file is named, stays as it is, and the program goes on.
TEST_F(TipResultFileTest, UnreadableRunningSumIsToldAndLeavesTheFileAlone)
{
    g_ZK_dPrognoseGewichtung[1] = g_ZK_dPrognoseGewichtung[2] = 2.0; // the tip result file
    ASSERT_EQ(tools::TESTDATEI_Ergebnis_Schreiben(input("20260314SUMME.TIPP", 3, 24, {0, 0, 0, 2}, {0, 0, 0, 10.5})),
              tools::TipResultWrite::Written);
    const QString good = folder.readText(QStringLiteral("TIPPS/SUMME.TEST"));
    for (const QString& bad : {QStringLiteral("#WERT!"), QStringLiteral("1e400"), QStringLiteral("-1e999")}) {
        QStringList f = good.trimmed().split(u';');
        f[f.size() - 3] = bad;
        const QByteArray damaged = (f.join(u';') + QStringLiteral("\r\n")).toLatin1();
        folder.writeFile(QStringLiteral("TIPPS/SUMME.TEST"), damaged);
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("enthält keine laufenden Salden"), vbOK);
        EXPECT_EQ(tools::TESTDATEI_Ergebnis_Schreiben(input("20260321SUMME.TIPP", 3, 24, {0, 0, 0, 2}, {0, 0, 0, 10.5})),
                  tools::TipResultWrite::SumsUnreadable)
            << bad.toStdString();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const QString file = QDir::toNativeSeparators(folder.file(QStringLiteral("TIPPS/SUMME.TEST")));
        EXPECT_TRUE(boxes.boxes()[0].text.contains(file)) << boxes.boxes()[0].text.toStdString();
        EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/SUMME.TEST")), damaged);
    }
}

// A results file there that the door cannot give (too large, a file it may not read) is told
// with its cause and stays as it is: the lines of one run never replace what it held.
TEST_F(TipResultFileTest, AResultsFileThatCannotBeReadIsToldAndNeverReplaced)
{
    const QString rel = QStringLiteral("TIPPS/GROSS.TEST");
    const QString file = folder.file(rel);
    for (const bool tooLarge : {true, false}) {
        SCOPED_TRACE(tooLarge ? "too large" : "unreadable");
        QFile::remove(file);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("20260307GROSS;1;2;3\r\n");
            if (tooLarge) {
                ASSERT_TRUE(f.resize(qint64(3) << 30)); // sparse: no room taken
            }
        }
        const qint64 size = QFileInfo(file).size();
        if (!tooLarge) {
            platform::setFileFaultForTest([file](platform::FileStep step, const QString& path) {
                return step == platform::FileStep::Read && path == file ? EACCES : 0;
            });
        }
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("nicht lesbar"), vbOK);
        EXPECT_EQ(tools::TESTDATEI_Tippzeile_Schreiben(input("20260314GROSS.TIPP", 3, 24, {0, 0, 0, 2}, {0, 0, 0, 10.5})),
                  tools::TipResultWrite::WriteFailed);
        platform::setFileFaultForTest({});
        EXPECT_TRUE(boxes.last().text.contains(QDir::toNativeSeparators(file))) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(tooLarge ? QStringLiteral("größer") : QStringLiteral("Leserechte")));
        EXPECT_EQ(QFileInfo(file).size(), size);
    }
    QFile::remove(file);
}

// Rows 1..14 of the hit balance hold 13 down to 0 hits; the score weighs row i by 15 - i and
// counts the row of 0 hits once more.
TEST_F(TipResultFileTest, WeightingLineInItsWidths)
{
    struct Case {
        const char* name;
        int played;
        std::array<int, 14> hits;
        const char* line;
    };
    const Case cases[] = {
        // N = 12, (13x1 + 12x2 + 11x3 + 10x4 + 1x2 + 2) / 12 = 9,5
        {"score", 12, {0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 2}, "2;1,75; 3,46;    0;    1;    2;    3;    4;     9,5"},
        {"no rows", 0, {}, "2;1,75; 3,46;    0;    0;    0;    0;    0;"},
        // the counted rows are not the played ones: no score to compare tips by
        {"counted differ", 13, {0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 2}, "2;1,75; 3,46;    0;    1;    2;    3;    4;"},
    };
    for (const Case& c : cases) {
        tools::TipResultInput in;
        in.level = 2;
        in.played = c.played;
        for (int h : c.hits) {
            evaluation::HitBalanceRow r;
            r.hitsText = QString::number(h);
            in.balance.rows.push_back(r);
        }
        EXPECT_EQ(tools::weightingResultLine(in, 12, 1.75, 3.456), QString::fromLatin1(c.line)) << c.name;
    }
}

// An open weighting range of the program settings writes the weighting file, a closed one the
// tip result file.
TEST_F(TipResultFileTest, WeightingRangeChoosesTheFile)
{
    struct Case {
        double from, to;
        const char* written;
        const char* untouched;
    };
    const Case cases[] = {{1.6667, 2.0, "TIPPS/20260314GEWICHT.TEST", "TIPPS/GEWICHT.TEST"},
                          {2.0, 2.0, "TIPPS/GEWICHT.TEST", "TIPPS/20260314GEWICHT.TEST"}};
    for (const Case& c : cases) {
        g_ZK_dPrognoseGewichtung[1] = c.from;
        g_ZK_dPrognoseGewichtung[2] = c.to;
        const QString tip = QStringLiteral("20260314GEWICHT.TIPP");
        ASSERT_EQ(tools::TESTDATEI_Ergebnis_Schreiben(input(tip, 3, 24, {0, 0, 0, 2}, {0, 0, 0, 10.5})), tools::TipResultWrite::Written);
        EXPECT_EQ(lines(QString::fromLatin1(c.written)).size(), 1) << c.written;
        EXPECT_FALSE(folder.exists(QString::fromLatin1(c.untouched))) << c.untouched;
        QFile::remove(folder.file(QString::fromLatin1(c.written)));
    }
}

// A run's lines kept in a batch leave the bytes that appending them one by one leaves, whatever
// the file held before: nothing, lines with or without the last line break, blank lines after
// the last one. Nothing reaches the disk before the commit.
TEST_F(TipResultFileTest, BatchedLinesLeaveTheBytesOfSingleAppends)
{
    g_ZK_dPrognoseGewichtung[1] = g_ZK_dPrognoseGewichtung[2] = 2.0; // the tip result file
    const QByteArray first = [&] {
        tools::TESTDATEI_Ergebnis_Schreiben(input("20260307START.TIPP", 2, 24, {0, 0, 1, 2}, {0, 0, 80.5, 10.5}));
        const QByteArray b = folder.readFile(QStringLiteral("TIPPS/START.TEST"));
        QFile::remove(folder.file(QStringLiteral("TIPPS/START.TEST")));
        return b;
    }();
    const QByteArray befores[] = {QByteArray(), first, first.chopped(2), first + "\r\n  \r\n\r\n"};
    for (const QByteArray& before : befores) {
        QByteArray written[2];
        for (int batched = 0; batched <= 1; ++batched) {
            folder.writeFile(QStringLiteral("TIPPS/RUN.TEST"), before);
            folder.writeFile(QStringLiteral("TIPPS/20260314RUN-LIGA.TEST"), before);
            std::optional<tools::ResultFileBatch> batch;
            if (batched)
                batch.emplace();
            for (int w = 1; w <= 3; ++w) {
                tools::LeagueResultInput in;
                in.tip = input(QStringLiteral("20260314RUN.TIPP"), w, 12 * w, {0, w - 1, 1, w}, {0, 900.0, 45.25, 7.5});
                ASSERT_EQ(tools::TESTDATEI_Ergebnis_Schreiben(in.tip, batch ? &*batch : nullptr), tools::TipResultWrite::Written);
                ASSERT_EQ(tools::TESTDATEI_Ligazeile_Schreiben(in, batch ? &*batch : nullptr), tools::TipResultWrite::Written);
            }
            if (batch) {
                EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/RUN.TEST")), before);
                EXPECT_TRUE(batch->commit());
            }
            written[batched] = folder.readFile(QStringLiteral("TIPPS/RUN.TEST")) + "|" + folder.readFile(QStringLiteral("TIPPS/20260314RUN-LIGA.TEST"));
        }
        EXPECT_EQ(written[1], written[0]) << before.toStdString();
        EXPECT_NE(written[0], before + "|" + before);
    }
}

TEST_F(TipResultFileTest, LeagueLineInItsWidths)
{
    const struct {
        const char* text;
        const char* kind;
    } kinds[] = {{"EM 2024", "EM ;"}, {"WM-Quali", "WM ;"}, {"Bundesliga", "BL ;"}, {"2. Bundesliga", "DIV;"}, {"", "DIV;"}};
    for (const auto& k : kinds)
        EXPECT_EQ(tools::leagueKind(QString::fromUtf8(k.text)), QString::fromLatin1(k.kind)) << k.text;

    tools::LeagueResultInput in;
    in.tip = input(QStringLiteral("20260321LIGA.TIPP"), 3, 24, {1, 0, 0, 2}, {50000, 0, 0, 10.5});
    for (int extra : {7, 9}) {
        evaluation::HitBalanceRow r;
        r.hitsText = QString::number(extra);
        in.tip.balance.rows.push_back(r);
    }
    in.endDate = QStringLiteral("21.03.2026");
    in.weekYear = QStringLiteral("12/2026");
    in.game3League = QStringLiteral("Bundesliga");
    in.winners = {0, 2, 30, 400, 5000};
    ASSERT_EQ(tools::TESTDATEI_Ligazeile_Schreiben(in), tools::TipResultWrite::Written);
    const QStringList l = lines(QStringLiteral("TIPPS/20260321LIGA-LIGA.TEST"));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0], QStringLiteral("21.03.2026;12/2026;BL ;2;      1;   50.000,00;   50.000,00;30;      0;        0,00;        0,00;"
                                   "400;      0;        0,00;        0,00;5000;      2;       10,50;       21,00;      7;      9;"
                                   "   50.021,00;          24;"));
}

} // namespace
