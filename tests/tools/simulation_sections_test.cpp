// The back-test's sections of the tip's settings file: parameters with the defaults of the
// window and of the runs, the fixed-width result lines, the cost of a week.
#include "core/ini_access.h"
#include "platform/profile_file.h"
#include "support/program_folder_fixture.h"
#include "tools/simulation_sections.h"

#include <gtest/gtest.h>

using namespace tools;

namespace {

// Reads and writes the parameter and result sections of a settings file T.INI that lies in a
// temporary folder of its own for each test. The functions under test take the file's path, so the
// folder and the profile cache are the state a test has to set up or reset. Expected texts are
// spelled out in full, which pins key order, line ends, decimal commas and column widths along
// with the values.
class SimulationSections : public ::testing::Test {
protected:
    kvtest::TempProgramFolder folder{false};
    QString ini() const { return folder.file(QStringLiteral("T.INI")); }
    // The cache is cleared by a call without a path, so it is shared by the whole process; entries
    // left in it could outlive this test's folder.
    void TearDown() override { platform::profileClearCache(); }
};

} // namespace

TEST_F(SimulationSections, MissingKeysTakeTheDefaultsOfTheirReader)
{
    folder.writeText(QStringLiteral("T.INI"), QStringLiteral("[BREVALON]\r\n"));
    const BacktestParameters run = readRunParameters(ini());
    EXPECT_EQ(run.fromYear, 2004);
    EXPECT_EQ(run.fromWeek, 32);
    EXPECT_EQ(run.toYear, 2022);
    EXPECT_EQ(run.toWeek, 33);
    EXPECT_FALSE(run.slipFee);
    EXPECT_FALSE(run.oddsCorrection);
    // The fee in force follows the switch: slipFee is off by default for a run, which gives 0, and
    // on for the window, which gives 0.5.
    EXPECT_EQ(run.feeInForce(), 0.0);
    const BacktestParameters window = readWindowParameters(ini());
    EXPECT_TRUE(window.slipFee);
    EXPECT_TRUE(window.oddsCorrection);
    EXPECT_EQ(window.feeInForce(), 0.5);
    for (const BacktestParameters& p : {run, window}) {
        EXPECT_EQ(p.levelFrom, 1);
        EXPECT_EQ(p.levelTo, 7);
        EXPECT_EQ(p.continueQuestionSeconds, 2);
    }
}

TEST_F(SimulationSections, ParametersAreWrittenInTheirOrderAndReadBack)
{
    // Starting from an empty file, the comparison below sees nothing but what writeParameters
    // wrote.
    folder.writeText(QStringLiteral("T.INI"), QString());
    BacktestParameters p;
    p.fromYear = 2010;
    p.fromWeek = 1;
    p.toYear = 2019;
    p.toWeek = 52;
    p.levelFrom = 2;
    p.levelTo = 6;
    p.slipFee = true;
    p.feePerSlip = 0.75;
    p.continueQuestionSeconds = 99;
    ASSERT_TRUE(writeParameters(p, ini()));
    // Without this the values read back could come from memory instead of from the file's text.
    platform::profileClearCache();
    EXPECT_EQ(folder.readText(QStringLiteral("T.INI")),
              QStringLiteral("[BREVALON]\r\nSIM von Jahr=2010\r\nSIM von Woche=1\r\nSIM bis Jahr=2019\r\nSIM bis Woche=52\r\n"
                             "SIM Quotenniveau von=2\r\nSIM Quotenniveau bis=6\r\nSIM Scheingebühr berücksichtigen=1\r\n"
                             "SIM Quotenkorrektur durchführen=0\r\nSIM Scheingebühr=0,75\r\nSIM Anzeige Abfrage=99\r\n"));
    const BacktestParameters back = readRunParameters(ini());
    EXPECT_EQ(back.toWeek, 52);
    EXPECT_EQ(back.levelFrom, 2);
    // Needs both keys: a run's default leaves slipFee off, so a lost switch would give 0 here, and
    // the comma in 0,75 has to be understood as a decimal point.
    EXPECT_EQ(back.feeInForce(), 0.75);
    EXPECT_EQ(back.continueQuestionSeconds, 99);
}

TEST_F(SimulationSections, CostOfAWeek)
{
    struct Case {
        int rows;
        double fee, cost;
    };
    // The cases fit 0.50 per row plus the fee for each begun slip of 12 rows: 13 rows make two
    // slips, 6.50 + 2 * 0.50 = 7.50, while 12 rows make one, 6.00 + 0.50 = 6.50. No rows cost
    // nothing, not even a fee.
    for (const Case& c : {Case{13, 0.5, 7.5}, Case{0, 0.5, 0}, Case{12, 0.5, 6.5}, Case{24, 0.25, 12.5}, Case{13, 0, 6.5}})
        EXPECT_DOUBLE_EQ(weekCost(c.rows, c.fee), c.cost) << c.rows << " rows";
}

TEST_F(SimulationSections, ResultLinesInTheirFixedWidths)
{
    struct Case {
        WeekResult week;
        QString line;
    };
    // Counts take 5 characters, amounts 13 and the percentage 9 before its sign; longer texts lose
    // their front. In the first case 12,365.60 won less 7.50 staked leaves 12,358.10, and
    // 12,365.60 / 7.50 is 164.874,67 %, of which 64.874,67 remains. An empty fourth field is left
    // out together with its semicolon.
    const Case cases[] = {
        // 13 rows with the fee: 7,50; one rank-3 win
        {{QStringLiteral("2019"), QStringLiteral("07"), 3, QString(), {0, 0, 1, 2}, {0, 0, 12345.6, 20}, 7.5},
         QStringLiteral("2019;07;3;    0;    0;    1;    2;         0,00;         0,00;    12.345,60;        20,00;"
                        "    12.365,60;         7,50;    12.358,10;64.874,67%")},
        // no played rows: everything 0
        {{QStringLiteral("2020"), QStringLiteral("01"), 7, QString(), {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
         QStringLiteral("2020;01;7;    0;    0;    0;    0;         0,00;         0,00;         0,00;         0,00;"
                        "         0,00;         0,00;         0,00;     0,00%")},
        // break-even returns the whole stake: 100 %, not 0 %
        {{QStringLiteral("2020"), QStringLiteral("02"), 1, QStringLiteral("512"), {0, 0, 0, 1}, {0, 0, 0, 7.5}, 7.5},
         QStringLiteral("2020;02;1;512;    0;    0;    0;    1;         0,00;         0,00;         0,00;         7,50;"
                        "         7,50;         7,50;         0,00;   100,00%")},
        // 100 million keeps its last 13 characters
        {{QStringLiteral("2021"), QStringLiteral("30"), 5, QString(), {1, 0, 0, 0}, {123456789.5, 0, 0, 0}, 1},
         QStringLiteral("2021;30;5;    1;    0;    0;    0;23.456.789,50;         0,00;         0,00;         0,00;"
                        "23.456.789,50;         1,00;23.456.788,50;78.950,00%")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultLine(c.week), c.line);
}

TEST_F(SimulationSections, ResultLinesAreNumberedAndReadUpToTheFirstGap)
{
    // Three old lines, one more than the new ones written in sequence: if clearing left #0003
    // behind, it would close the gap and be read as a result.
    folder.writeText(QStringLiteral("T.INI"), QStringLiteral("[SIMULATION]\r\n#0001=alt 1\r\n#0002=alt 2\r\n#0003=alt 3\r\n"));
    ASSERT_TRUE(clearResultLines(ini()));
    ASSERT_TRUE(writeResultLine(1, QStringLiteral("a"), ini()));
    ASSERT_TRUE(writeResultLine(2, QStringLiteral("b"), ini()));
    // The keys have four digits, so 10000 is refused.
    EXPECT_FALSE(writeResultLine(10000, QStringLiteral("c"), ini()));
    ASSERT_TRUE(writeResultLine(4, QStringLiteral("d"), ini()));
    EXPECT_EQ(readResultLines(ini()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(folder.readText(QStringLiteral("T.INI")).contains(QStringLiteral("#0004=d\r\n")));
}
