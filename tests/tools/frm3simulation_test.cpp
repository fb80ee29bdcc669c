// The simulation window: period options over the archive, the start command with its keys,
// its run request and the simulation text file, the close command, the shown results.
#include "tools/frm3simulation.h"

#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/recent_tips.h"
#include "platform/profile_file.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/tool_window_controls.h"
#include "support/ui_helpers.h"
#include "tipfiles/tipfiles_state.h"
#include "tools/simulation_sections.h"
#include "tools/grid_columns.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

using namespace toolcontrols;

namespace {

class SimulationWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_WETTART_sWettartKZ = QStringLiteral("DE13");
        g_WETTART_sSpielplanOrdner = folder.file(QStringLiteral("SPIELPLAN/DE13")) + QLatin1Char('/');
        g_TIPP_sAktTippMitPfad = folder.file(QStringLiteral("TIPPS/DE13/A.TIPP"));
        for (const char* week : {"2020-01", "2020-02", "2020-03", "2020-04"})
            folder.writeText(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-%1.INI").arg(QLatin1String(week)), QStringLiteral("[X]\r\n"));
        folder.writeText(QStringLiteral("SPIELPLAN/DE13/DE13-Spezial.txt"), QString());
        folder.writeText(QStringLiteral("TIPPS/DE13/A.TIPP"), QString());
    }
    void TearDown() override
    {
        window.reset();
        coreState.g_YV_logKeineMeldungen = false;
        platform::profileClearCache();
        betTypeState.reset();
        tipFilesState.reset();
        g_TIPP_sAktTippMitPfad.clear();
    }
    QString ini() const { return folder.file(QStringLiteral("TIPPS/DE13/A.INI")); }
    // Result lines of the weeks, as a back-test writes them.
    void results(const std::vector<std::pair<int, int>>& weeks)
    {
        int n = 0;
        for (auto [year, week] : weeks) {
            tools::WeekResult w;
            w.year = QString::number(year);
            w.week = QString::number(week).rightJustified(2, u'0');
            w.level = 2;
            w.hits = {0, 0, 1, 2};
            w.winnings = {0, 0, 20, 5};
            w.cost = 50;
            tools::writeResultLine(++n, tools::resultLine(w), ini());
        }
    }
    frm3Simulation* open()
    {
        window = std::make_unique<frm3Simulation>();
        kvtest::showWindow(window.get());
        return window.get();
    }
    // Start year/week and end year/week as the period boxes hold them ("" for an empty box).
    QStringList period() const
    {
        return {txtJJJJVon(*window)->text(), txtWWVon(*window)->text(), txtJJJJBis(*window)->text(), txtWWBis(*window)->text()};
    }

    kvtest::TempProgramFolder folder{false};
    kvtest::MessageBoxResponder boxes;
    std::unique_ptr<frm3Simulation> window;
};

} // namespace

TEST_F(SimulationWindow, WithoutResultsANewSimulationOverTheWholeArchiveIsProposed)
{
    frm3Simulation* w = open();
    EXPECT_TRUE(txtJJJJvonAW(*w)->text().isEmpty());
    EXPECT_TRUE(txtJJJJBisAW(*w)->text().isEmpty());
    EXPECT_TRUE(optSimZeitraum(*w, 1)->isChecked());
    EXPECT_EQ(period(), (QStringList{"2020", "1", "2020", "4"}));
    EXPECT_FALSE(txtJJJJVon(*w)->isEnabled());

    // The user's own period: editable, the contents kept; option 1 refills them, 2 acts as 1.
    kvtest::click(optSimZeitraum(*w, 3));
    ASSERT_TRUE(txtJJJJVon(*w)->isEnabled());
    EXPECT_EQ(period(), (QStringList{"2020", "1", "2020", "4"}));
    kvtest::typeText(txtWWVon(*w), QStringLiteral("3"));
    EXPECT_EQ(period().at(1), QStringLiteral("3"));
    kvtest::click(optSimZeitraum(*w, 2));
    EXPECT_EQ(period(), (QStringList{"2020", "1", "2020", "4"}));
    EXPECT_FALSE(txtWWVon(*w)->isEnabled());

    // The tip's base-filter parameters at their defaults.
    EXPECT_TRUE(lblQuotenNiveau(*w)->text().endsWith(QStringLiteral("1234567")));
    EXPECT_TRUE(lbl81erBlöcke(*w)->text().endsWith(QStringLiteral("111111111")));
    EXPECT_TRUE(lblMindestdifferenz(*w)->text().endsWith(QStringLiteral("222222111")));
    EXPECT_EQ(lblGruppierung(*w)->text(), QStringLiteral("20"));
    EXPECT_TRUE(lblFavoritenSumme(*w)->text().endsWith(QStringLiteral("500")));
    EXPECT_TRUE(lblFavoritenSummenBereich(*w)->text().endsWith(QStringLiteral("0 - 999")));
    EXPECT_EQ(gridSimulationsErgebnis(*w)->gridRowCount(), 8);
    EXPECT_TRUE(lblRücklaufProzente14(*w)->text().isEmpty());
}

TEST_F(SimulationWindow, ContinuingStartsAfterTheLastResultAndEndsAtTheNewestList)
{
    struct Case { std::vector<std::pair<int, int>> weeks; QStringList period; };
    const Case cases[] = {
        {{{2020, 1}, {2020, 3}}, {"2020", "4", "2020", "4"}}, // exactly one list after the last result
        {{{2020, 2}, {2020, 4}}, {"", "", "2020", "4"}},      // results up to the newest list: start unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weeks.back().second);
        tools::clearResultLines(ini());
        results(c.weeks);
        frm3Simulation* w = open();
        EXPECT_TRUE(optSimZeitraum(*w, 2)->isChecked());
        EXPECT_EQ(period(), c.period);
        EXPECT_EQ(txtJJJJvonAW(*w)->text(), QStringLiteral("2020"));
        EXPECT_EQ(txtWWvonAW(*w)->text(), QString::number(c.weeks.front().second));
        EXPECT_EQ(txtWWbisAW(*w)->text(), QString::number(c.weeks.back().second));
        // The back-test lines are shown with the favourite sum 500, which is stored with them.
        EXPECT_EQ(gridSimulationsErgebnis(*w)->gridRowCount(), 2 + 8);
        EXPECT_EQ(gridSimulationsErgebnis(*w)->cellText(1, tools::columns::kFKZ), QStringLiteral("500"));
        EXPECT_EQ(tools::readResultLines(ini()).at(0).split(u';').at(3), QStringLiteral("500"));
        EXPECT_EQ(lblRücklaufProzente14(*w)->text(), QStringLiteral("Rücklauf 1-4:  50,00%"));
        EXPECT_EQ(lblRücklaufProzente24(*w)->text(), QStringLiteral("Rücklauf 2-4:  50,00%"));
        EXPECT_EQ(gridFooter(*w, 16)->text(), QStringLiteral("50,00%"));
        EXPECT_EQ(gridFooter(*w, 11)->text(), QStringLiteral("40,00%"));
    }
}

TEST_F(SimulationWindow, StartStoresTheTenKeysInOrderRaisesTheRequestAndHandlesTheTextFile)
{
    struct Case { int option; const char* tip; bool deleted; };
    const Case cases[] = {
        {1, "TIPPS/DE13/A.TIPP", true},
        {3, "TIPPS/DE13/A.TIPP", false},
        {1, "TIPPS/DE13/B-SIMULATION.TIPP", false}, // its text path already names a simulation file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        g_TIPP_sAktTippMitPfad = folder.file(QString::fromLatin1(c.tip));
        QString text = QString::fromLatin1(c.tip).replace(QStringLiteral(".TIPP"), QStringLiteral(".TXT"));
        if (!text.contains(QStringLiteral("-SIMULATION")))
            text.replace(QStringLiteral(".TXT"), QStringLiteral("-SIMULATION.TXT"));
        folder.writeText(text, QStringLiteral("Woche 1\r\n"));
        frm3Simulation* w = open();
        kvtest::click(optSimZeitraum(*w, c.option));
        kvtest::typeText(txtQuotenNiveauVon(*w), QStringLiteral("2"));
        kvtest::click(chkScheingebühr(*w));
        kvtest::typeText(txtAbbruchAbfrageSekunden(*w), QStringLiteral("99"));
        kvtest::click(cmdSimulationStarten(*w));
        EXPECT_TRUE(g_YV_logKeineMeldungen);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(folder.exists(text), !c.deleted);
        coreState.g_YV_logKeineMeldungen = false;
        platform::profileClearCache();
    }
    // A.INI as the second start left it: the fee box ticked again after the first start cleared it.
    const QString stored = folder.readText(QStringLiteral("TIPPS/DE13/A.INI"));
    const QStringList keys = {"SIM von Jahr=2020", "SIM von Woche=1", "SIM bis Jahr=2020", "SIM bis Woche=4",
                              "SIM Quotenniveau von=2", "SIM Quotenniveau bis=7", "SIM Scheingebühr berücksichtigen=1",
                              "SIM Quotenkorrektur durchführen=1", "SIM Scheingebühr=0,5", "SIM Anzeige Abfrage=99"};
    qsizetype at = 0;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const qsizetype found = stored.indexOf(key, at);
        EXPECT_GE(found, at);
        at = std::max(at, found);
    }
}

// Number fields take digits (and the fee its decimal comma) only: letters typed are refused,
// never stored as a fee of 0,00 or a year of 0.
TEST_F(SimulationWindow, NumberFieldsRefuseLetters)
{
    frm3Simulation* w = open();
    kvtest::click(optSimZeitraum(*w, 3));
    // shown: nullptr when the text before stays.
    struct Case { widgets::TextBox* box; const char* typed; const char* shown; } const cases[] = {
        {txtScheingebühr(*w), "abc", nullptr},
        {txtScheingebühr(*w), "1,2x5", "1,25"},
        {txtJJJJVon(*w), "2o21", "221"},
        {txtWWBis(*w), "x7", "7"},
        {txtAbbruchAbfrageSekunden(*w), "fünf", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = c.box->text();
        c.box->setFocus();
        c.box->selectAll();
        kvtest::typeKeys(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->text(), c.shown ? QString::fromUtf8(c.shown) : before);
        EXPECT_FALSE(c.box->text().isEmpty());
    }
}

TEST_F(SimulationWindow, ClosingWritesNothingAndClearsTheRequest)
{
    coreState.g_YV_logKeineMeldungen = true;
    frm3Simulation* w = open();
    kvtest::typeText(txtQuotenNiveauVon(*w), QStringLiteral("4"));
    kvtest::click(cmdBeenden(*w));
    EXPECT_FALSE(g_YV_logKeineMeldungen);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(folder.exists(QStringLiteral("TIPPS/DE13/A.INI")));
}

TEST_F(SimulationWindow, ALineWithTooLargeNumbersIsNamedWithItsFileAndCountsNowhere)
{
    results({{2020, 1}, {2020, 2}});
    QStringList f = tools::readResultLines(ini()).at(1).split(u';');
    f[4] = QStringLiteral("1e30"); // the hits of rank 2 (the favourite sum is not yet inserted)
    const QString damaged = f.join(u';');
    tools::writeResultLine(2, damaged, ini());
    boxes.expect(QStringLiteral("Abschnitts [SIMULATION]"), vbOK);
    frm3Simulation* w = open();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const QString& text = boxes.boxes()[0].text;
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(ini()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(": 2.")));
    // The readable week alone makes the total (grid rows count from 1): 25 won for 50 staked.
    EXPECT_EQ(lblRücklaufProzente14(*w)->text(), QStringLiteral("Rücklauf 1-4:  50,00%"));
    EXPECT_EQ(gridSimulationsErgebnis(*w)->cellText(2 + 8, tools::columns::kRang3), QStringLiteral("1"));
    // The readable line gets its favourite sum; the damaged one stays as it is.
    EXPECT_EQ(tools::readResultLines(ini()).at(0).split(u';').at(3), QStringLiteral("500"));
    EXPECT_EQ(tools::readResultLines(ini()).at(1), damaged);
}
