// The quick evaluation as the user starts it: from the tip window's information frame, through
// the simulation window shown before and after the run; the silent mode never outlives it.
#include "tools/quick_evaluation.h"

#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/recent_tips.h"
#include "evaluation/evaluation_state.h"
#include "fixtures/prediction_state.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/tip_window_fixture.h"
#include "support/tip_window_controls.h"
#include "support/tool_window_controls.h"
#include "support/ui_helpers.h"
#include "tipwindow/tip_info_panel.h"
#include "tools/frm3simulation.h"
#include "tools/simulation_sections.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <cerrno>

using namespace toolcontrols;

namespace {

// Fills all 15 games of table element 1 with 1-0-2 and then overwrites game 7. Passing "1-0-2"
// therefore gives a uniform prediction, and any other order gives one with a single deviating
// game.
void predictionOrders(const QString& order)
{
    g_PROGNOSE_iTabElementNr = 1;
    for (int g = 1; g <= 15; ++g)
        g_PROGNOSE_vvGrundtipp[1][g] = QStringLiteral("1-0-2");
    g_PROGNOSE_vvGrundtipp[1][7] = order;
}

// Acts on each simulation window shown modally in turn: records its week rows and clicks
// the next of the given buttons.
class ModalSimulationWindows {
public:
    // The timer starts here, so the object must exist before the call that shows the windows. That
    // call blocks in modal mode, and its event loop is what serves the timer every 10 ms.
    explicit ModalSimulationWindows(QStringList buttons) : buttons_(std::move(buttons))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        timer_.start(10);
    }
    // The lists run in parallel: entry i of each belongs to the i-th window handled, as it looked
    // before its button was clicked.
    std::vector<int> weekRows;
    std::vector<bool> silentWhileShown;
    std::vector<QWidget*> owners;
    QStringList titles, startCaptions, resultCaptions;
    // An empty button list is not enough, because a button is taken off the list before its click
    // has finished. The last window must also have stopped being the active modal one.
    bool done() const { return buttons_.isEmpty() && !qobject_cast<frm3Simulation*>(QApplication::activeModalWidget()); }

private:
    void act()
    {
        auto* w = qobject_cast<frm3Simulation*>(QApplication::activeModalWidget());
        // A window already handled is skipped until another one takes its place, and once the
        // buttons are used up further windows are left alone.
        if (!w || !w->isVisible() || w == handled_ || buttons_.isEmpty())
            return;
        // Set before the click, since the timer can fire again while the click still serves
        // events, and the same window would then use up a second button. As a QPointer it becomes
        // null when the window is destroyed, so a new window at the same address is not taken for
        // the old one.
        handled_ = w;
        // Week rows, then a row per odds level and the total row; an empty grid shows none.
        const int rows = gridSimulationsErgebnis(*w)->gridRowCount();
        // The eight rows after the weeks are subtracted: a grid of 10 rows stands for 2 weeks. An
        // empty grid is treated apart, as it would otherwise count as -8.
        weekRows.push_back(rows == 0 ? 0 : rows - 8);
        silentWhileShown.push_back(g_YV_logKeineMeldungen);
        owners.push_back(w->parentWidget());
        titles << w->windowTitle();
        startCaptions << kvtest::control<QPushButton>(w, QStringLiteral("cmdSimulationStarten"))->text();
        resultCaptions << kvtest::control<QLabel>(w, QStringLiteral("lblSimulationsergebnis"))->text();
        kvtest::click(w, buttons_.takeFirst());
    }
    QStringList buttons_;
    QTimer timer_;
    QPointer<frm3Simulation> handled_;
};

// Sets up a program folder with a bet type, a tip and one fixture list, but no statistics file;
// tests that need one call statistics(). Modal mode makes SIMULATION_Schnellauswertung() return
// only after its windows are closed, so results can be checked right after the call.
class QuickEvaluationStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_WETTART_sWettartKZ = QStringLiteral("DE13");
        g_WETTART_sSpielplanOrdner = folder.file(QStringLiteral("SPIELPLAN/DE13")) + QLatin1Char('/');
        g_WETTART_iAnzSpiele = 13;
        g_WETTART_iAnzRaenge = 4;
        g_TIPP_sAktTippMitPfad = folder.file(QStringLiteral("TIPPS/DE13/A.TIPP"));
        folder.writeText(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2020-05.INI"), QStringLiteral("[X]\r\n"));
        folder.writeText(QStringLiteral("TIPPS/DE13/A.TIPP"), QString());
        widgets::setOpenMode(widgets::OpenMode::Modal);
    }
    void TearDown() override
    {
        // The open mode, silent flag, profile cache and state objects are shared by the whole
        // process, so each is put back here to keep one test from influencing the next.
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        kvtest::deleteWindows(QStringLiteral("frm3Simulation"));
        coreState.g_YV_logKeineMeldungen = false;
        platform::profileClearCache();
        betTypeState.reset();
        evaluationState.reset();
        fixtures::g_prediction.reset();
        g_TIPP_sAktTippMitPfad.clear();
    }
    QString ini() const { return folder.file(QStringLiteral("TIPPS/DE13/A.INI")); }
    // Two weeks, 2020/05 and 2020/06, although SetUp() stores a fixture list for 2020-05 only. A
    // run that writes both weeks has therefore taken them from this file.
    void statistics()
    {
        folder.writeText(QStringLiteral("SPIELPLAN/DE13/DE13-Spezial.txt"),
                         QStringLiteral("2020;05;3;512,5;1;1111111111111;0;4;9;20;1.234,50;100,00;10,00;2,00;0;0;0\r\n"
                                        "2020;06;2;498;1;1111111111111;0;4;9;20;1.234,50;100,00;10,00;2,00;0;0;0\r\n"));
    }

    kvtest::TempProgramFolder folder{false};
};

} // namespace

TEST_F(QuickEvaluationStart, APredictionOtherThan102IsRefusedBeforeTheWindowShows)
{
    predictionOrders(QStringLiteral("1-X-2"));
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Für die Schnellauswertung muss die Prognose auf 1-0-2 in allen Spielen eingestellt sein!"));
    // No window is expected. The button is given all the same, so that a window shown by mistake
    // would be closed instead of blocking the test, and would leave an entry in weekRows.
    ModalSimulationWindows windows({QStringLiteral("cmdBeenden")});
    SIMULATION_Schnellauswertung();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Unerlaubte Eingabe"));
    EXPECT_TRUE(windows.weekRows.empty());
}

TEST_F(QuickEvaluationStart, ARunWritesAWeekPerStatisticsLineAndShowsThemWithTheSilentModeOff)
{
    struct Case { const char* what; QStringList buttons; int lines; };
    // The number of lines starts at 1 with the stored result. A run replaces it by the two
    // statistics weeks, and a second run replaces those again, so the count stays at 2 and does
    // not grow to 4.
    const Case cases[] = {
        {"closed", {"cmdBeenden"}, 1},                                    // previous results stay
        {"run, results closed", {"cmdSimulationStarten", "cmdBeenden"}, 2},
        {"run, started again on the results", {"cmdSimulationStarten", "cmdSimulationStarten", "cmdBeenden"}, 2},
    };
    predictionOrders(QStringLiteral("1-0-2"));
    statistics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same single stored line, because the case before may have
        // left two week lines in the same file.
        tools::clearResultLines(ini());
        tools::writeResultLine(1, QStringLiteral("2019;01;1;    0;    0;    0;    0;0,00;0,00;0,00;0,00;0,00;1,00;-1,00;0,00%"), ini());
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny();
        ModalSimulationWindows windows(c.buttons);
        SIMULATION_Schnellauswertung();
        EXPECT_FALSE(g_YV_logKeineMeldungen);
        EXPECT_EQ(tools::readResultLines(ini()).size(), c.lines);
        // Checked with ASSERT because front() and back() below must not be called on an empty
        // list.
        ASSERT_EQ(windows.weekRows.size(), std::size_t(c.buttons.size()));
        EXPECT_EQ(windows.weekRows.front(), 0); // the earlier run's line is not shown as the quick evaluation's
        // One closing message per run.
        EXPECT_EQ(boxes.count(), c.buttons.count(QStringLiteral("cmdSimulationStarten")));
        if (c.buttons.size() > 1) {
            EXPECT_EQ(windows.weekRows.back(), 2);
            // Index 1 is the second line written. Its first four fields equal those of the second
            // statistics line, which shows that the weeks keep their order.
            EXPECT_EQ(tools::readResultLines(ini()).at(1).section(u';', 0, 3), QStringLiteral("2020;06;2;498"));
        }
        EXPECT_EQ(windows.silentWhileShown, std::vector<bool>(windows.weekRows.size(), false));
    }
}

TEST_F(QuickEvaluationStart, WithoutTheStatisticsFileThePreviousResultsStayAndTheUserIsTold)
{
    predictionOrders(QStringLiteral("1-0-2"));
    tools::writeResultLine(1, QStringLiteral("2019;01;1;500;    0;    0;    0;    0;0,00;0,00;0,00;0,00;0,00;1,00;-1,00;0,00%"), ini());
    // The box reaches the user: in silent mode it would be answered unseen.
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("DE13-Spezial.txt"));
    ModalSimulationWindows windows({QStringLiteral("cmdSimulationStarten"), QStringLiteral("cmdBeenden")});
    SIMULATION_Schnellauswertung();
    EXPECT_EQ(boxes.count(), 1);
    // Both windows show no weeks, before and after the failed start, even though one result line
    // is still stored. The stored line belongs to an earlier run and must not pass for this one's
    // result.
    EXPECT_EQ(windows.weekRows, (std::vector<int>{0, 0}));
    EXPECT_FALSE(g_YV_logKeineMeldungen);
    EXPECT_EQ(tools::readResultLines(ini()).size(), 1);
}

// The quick evaluation's window shows its own result: before the first start none (the lines
// of an earlier back-test stay stored but are not shown as its result), after a run the weeks
// it evaluated, under its own title, start command and result caption.
TEST_F(QuickEvaluationStart, TheWindowShowsTheQuickEvaluationsOwnResult)
{
    predictionOrders(QStringLiteral("1-0-2"));
    // The statistics hold two weeks and the stored back-test three, so the count shown tells which
    // result the window has taken.
    statistics();
    // A back-test's result of three weeks.
    for (int i = 1; i <= 3; ++i)
        tools::writeResultLine(i, QStringLiteral("2019;0%1;1;    0;    0;    0;    0;0,00;0,00;0,00;0,00;0,00;1,00;-1,00;0,00%").arg(i), ini());
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Die Schnellauswertung ist abgeschlossen"));
    ModalSimulationWindows windows({QStringLiteral("cmdSimulationStarten"), QStringLiteral("cmdBeenden")});
    SIMULATION_Schnellauswertung();
    EXPECT_EQ(windows.weekRows, (std::vector<int>{0, 2}));
    // Both captions are read by index below, so the test must stop here if a window is missing.
    ASSERT_EQ(windows.resultCaptions.size(), 2);
    EXPECT_TRUE(windows.resultCaptions[0].contains(QStringLiteral("noch nicht gestartet"))) << windows.resultCaptions[0].toStdString();
    EXPECT_EQ(windows.resultCaptions[1], QStringLiteral("Ergebnis der Schnellauswertung über die Archiv-Statistik: 2 Wochen."));
    EXPECT_EQ(windows.startCaptions, QStringList(2, QStringLiteral("Schnellauswertung starten")));
    for (const QString& title : windows.titles)
        EXPECT_TRUE(title.contains(QStringLiteral("Schnellauswertung"))) << title.toStdString();
    // The back-test's own window still calls itself what it is.
    frm3Simulation backTest;
    // This window is created directly, after a quick evaluation has run in the same process. Its
    // captions show that the quick evaluation's texts do not carry over to other windows of the
    // class.
    EXPECT_EQ(kvtest::control<QPushButton>(&backTest, QStringLiteral("cmdSimulationStarten"))->text(), QStringLiteral("Simulation starten"));
    EXPECT_EQ(kvtest::control<QLabel>(&backTest, QStringLiteral("lblSimulationsergebnis"))->text(), QStringLiteral("Simulationsergebnis"));
}

// However a run ends (through the statistics, a statistics file without a week, none at all,
// the tip's settings file refused, [SIMULATION] full; the limit shortened to 1 here), a closing
// message the user sees says how and how many weeks were written, the simulation window comes
// back with the results, and a start given there runs again.
TEST_F(QuickEvaluationStart, EveryWayOfEndingIsToldAndTheWindowComesBackToStartAgain)
{
    enum class Way { Through, NoWeek, StatisticsMissing, FileRefused, LineLimit };
    struct Case {
        Way way;
        // The two counts differ where the old line survives: with the statistics missing or the
        // file refused nothing is written, yet one line remains.
        int written; // week lines of each run
        int lines;   // result lines afterwards
        const char* told;
    };
    // An empty statistics file removes the old line without putting a week in its place, while a
    // missing one leaves it. With a limit of 1 the first week is written and 2020/06 is named as
    // the first one left out.
    const Case cases[] = {
        {Way::Through, 2, 2, "Die Schnellauswertung ist abgeschlossen"},
        {Way::NoWeek, 0, 0, "Die Archiv-Statistik enthält keine Woche."},
        {Way::StatisticsMissing, 0, 1, "ist nicht vorhanden oder nicht lesbar"}, // the previous results stay
        {Way::FileRefused, 0, 1, "die Ergebnisse konnten nicht vollständig in"},
        {Way::LineLimit, 1, 1, "Nicht mehr ausgewertet ab 2020/06."},
    };
    predictionOrders(QStringLiteral("1-0-2"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        // The file of the previous case would still be there, so it is removed first and written
        // again only for the cases that need it.
        QFile::remove(folder.file(QStringLiteral("SPIELPLAN/DE13/DE13-Spezial.txt")));
        if (c.way == Way::NoWeek)
            folder.writeText(QStringLiteral("SPIELPLAN/DE13/DE13-Spezial.txt"), QString());
        else if (c.way != Way::StatisticsMissing)
            statistics();
        tools::clearResultLines(ini());
        tools::writeResultLine(1, QStringLiteral("2019;01;1;    0;    0;    0;    0;0,00;0,00;0,00;0,00;0,00;1,00;-1,00;0,00%"), ini());
        // Installed only after the old result line is stored, since that write would be refused as
        // well. Reading A.INI still works; each other step on it fails with EACCES, and only in
        // the FileRefused case.
        platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
            return c.way == Way::FileRefused && step != platform::FileStep::Read && path.contains(QLatin1String("A.INI")) ? EACCES : 0;
        });
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny();
        // Three windows are expected: one before the first run, one after it with the start
        // clicked again, and one after the second run, which is closed.
        ModalSimulationWindows windows({QStringLiteral("cmdSimulationStarten"), QStringLiteral("cmdSimulationStarten"),
                                        QStringLiteral("cmdBeenden")});
        SIMULATION_Schnellauswertung(nullptr, c.way == Way::LineLimit ? 1 : tools::kResultLineLimit);
        // The hook holds a reference to this round's case, so it is taken out before the round
        // ends. The result lines are then read without it.
        platform::setFileFaultForTest({});
        EXPECT_FALSE(g_YV_logKeineMeldungen);
        ASSERT_EQ(windows.weekRows.size(), 3u) << "the simulation window did not come back";
        // In the FileRefused case one line is stored but 0 weeks must be shown, so the window
        // cannot simply be listing the file.
        EXPECT_EQ(windows.weekRows.back(), c.written); // what this run evaluated, nothing older
        EXPECT_EQ(windows.silentWhileShown, std::vector<bool>(3, false));
        EXPECT_EQ(tools::readResultLines(ini()).size(), c.lines);
        QStringList closing;
        // Any box is allowed during the runs, so the closing messages are picked out by their
        // title. Two starts must give exactly two of them.
        for (const kvtest::RecordedBox& b : boxes.boxes())
            if (b.title.trimmed() == QLatin1String("Schnellauswertung"))
                closing << b.text;
        ASSERT_EQ(closing.size(), 2) << closing.join(u'|').toStdString();
        for (const QString& told : closing) {
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("Geschriebene Wochen: %1.").arg(c.written))) << told.toStdString();
        }
    }
}

class QuickEvaluationFromTipWindow : public kvtest::TipWindowFixture {};

TEST_F(QuickEvaluationFromTipWindow, TheInformationFramesMenuStartsIt)
{
    startProgram();
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    frm3TippErstellung* w = openTip(QStringLiteral("SIM.TIPP"));
    ASSERT_TRUE(w);
    tipwindow::TipInfoPanel* frame = w->infoPanel();
    ASSERT_TRUE(frame);
    // Opening the tip may have raised boxes of its own. They are dropped so that the count below
    // covers only the refusal.
    boxes.clear();
    predictionOrders(QStringLiteral("0-1-2"));
    kvtest::chooseWhenShown(kvtest::infoControl<QMenu>(frame, "mnuSchnellauswertung"), kvtest::infoControl<QMenu>(frame, "mnuSchnellauswertung")->actions().at(0));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(frame, &event);
    // The menu's command runs once the menu has closed.
    kvtest::waitUntil([&] { return boxes.count() > 0; });
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.saw(QStringLiteral("Für die Schnellauswertung muss die Prognose auf 1-0-2")));

    // With the prediction in base-tip classes the simulation window opens.
    predictionOrders(QStringLiteral("1-0-2"));
    kvtest::chooseWhenShown(kvtest::infoControl<QMenu>(frame, "mnuSchnellauswertung"), kvtest::infoControl<QMenu>(frame, "mnuSchnellauswertung")->actions().at(0));
    QApplication::sendEvent(frame, &event);
    QWidget* shown = nullptr;
    // The test does not hold the window the menu opens, so it searches the visible top-level
    // widgets by object name until one appears.
    kvtest::waitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frm3Simulation") && top->isVisible())
                shown = top;
        return shown != nullptr;
    });
    ASSERT_TRUE(shown);
    kvtest::click(shown, QStringLiteral("cmdBeenden"));
    EXPECT_FALSE(g_YV_logKeineMeldungen);
}

// The user's road: the information frame's menu opens the simulation window above the tip
// window; a start runs, tells its end and brings the window back above the tip window, where
// a start runs again.
TEST_F(QuickEvaluationFromTipWindow, AStartInTheWindowShownAgainRunsAgain)
{
    startProgram();
    frm3TippErstellung* w = nullptr;
    {
        // The permissive responder lives only in this block, while the tip is opened. The one
        // created further down then sees nothing but the boxes of the two runs.
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        w = openTip(QStringLiteral("SIM.TIPP"));
    }
    ASSERT_TRUE(w);
    predictionOrders(QStringLiteral("1-0-2"));
    // The path is built from the folder and bet type the program has set at its start, so the file
    // lies where the evaluation looks for it.
    ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-Spezial.txt"),
                                              QByteArrayLiteral("2020;05;3;512,5;1;1111111111111;0;4;9;20;1.234,50;100,00;10,00;2,00;0;0;0\r\n"
                                                                "2020;06;2;498;1;1111111111111;0;4;9;20;1.234,50;100,00;10,00;2,00;0;0;0\r\n")));
    QString ini = g_TIPP_sAktTippMitPfad;
    // Cuts the five characters of ".TIPP": a path ending in SIM.TIPP becomes one ending in
    // SIM.INI, the settings file that receives the result lines.
    ini.chop(5);
    ini += QStringLiteral(".INI");
    tipwindow::TipInfoPanel* frame = w->infoPanel();
    auto* menu = kvtest::infoControl<QMenu>(frame, "mnuSchnellauswertung");
    widgets::setOpenMode(widgets::OpenMode::Modal);
    kvtest::MessageBoxResponder boxes;
    // The message is expected twice, once for each start.
    boxes.expect(QStringLiteral("Die Schnellauswertung ist abgeschlossen")).expect(QStringLiteral("Die Schnellauswertung ist abgeschlossen"));
    ModalSimulationWindows windows({QStringLiteral("cmdSimulationStarten"), QStringLiteral("cmdSimulationStarten"),
                                    QStringLiteral("cmdBeenden")});
    kvtest::chooseWhenShown(menu, menu->actions().at(0));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(frame, &event);
    // The menu's command runs only after the menu has closed, so the end of sendEvent() does not
    // mean the windows are finished. The wait lasts until all three buttons are used and the last
    // window is gone.
    kvtest::waitUntil([&] { return windows.done(); });
    // This test class adds no clean-up of its own, so the test puts the shared open mode back
    // itself.
    widgets::setOpenMode(widgets::OpenMode::NonBlocking);
    // All three windows, including the two shown again after a run, must have the tip window as
    // their parent.
    EXPECT_EQ(windows.owners, (std::vector<QWidget*>(3, w)));
    EXPECT_EQ(windows.weekRows, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(tools::readResultLines(ini).size(), 2);
    EXPECT_FALSE(g_YV_logKeineMeldungen);
}
