// The back-test over archived weeks: which lists a span and a level range take, that each
// week's line holds what recreating the tip by hand and evaluating it in the tip window gives,
// and that the silent mode never outlives a run.
#include "core/core_state.h"
#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "core/recent_tips.h"
#include "core/utilities.h"
#include "evaluation/hit_balance_view.h"
#include "fixtures/fixture_file.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/thread_pool.h"
#include "reductions/random_reduction.h"
#include "shell/window_registry.h"
#include "support/archive_weeks.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/tip_window_controls.h"
#include "support/tip_window_fixture.h"
#include "support/tool_window_controls.h"
#include "tipfiles/new_tip.h"
#include "tipwindow/fixture_list_button.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/tip_info_panel.h"
#include "tools/backtest_run.h"
#include "tools/frm3simulation.h"
#include "tools/result_files.h"
#include "widgets/window_opener.h"
#include "test_grid_columns.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <cerrno>

using namespace toolcontrols;

namespace {

QString backtestListName(int year, int week)
{
    return QStringLiteral("DE13-SPIELPLAN-%1-%2.INI").arg(year).arg(week, 2, 10, QChar(u'0'));
}

// The simulation window as far as the run sees it: shown for the parameters, a start switches
// the silent mode on; shown again with the results, it is closed.
void registerStandIn(bool start)
{
    auto shown = std::make_shared<int>(0);
    registerWindow(QStringLiteral("frm3Simulation"), [start, shown](QWidget* owner) {
        if (start && (*shown)++ % 2 == 0)
            coreState.g_YV_logKeineMeldungen = true;
        return new QDialog(owner);
    });
}

class BacktestRunTest : public kvtest::TipWindowFixture {
protected:
    void TearDown() override
    {
        registerWindow(QStringLiteral("frm3Simulation"), {});
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        kvtest::TipWindowFixture::TearDown();
    }
    // Weeks 1..count of 2010 onward (52 a year), level (w % 7) + 1.
    void writeArchive(int count)
    {
        std::mt19937 rnd(35);
        for (int i = 0; i < count; ++i) {
            const int year = 2010 + i / 52, week = i % 52 + 1;
            ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sSpielplanOrdner + backtestListName(year, week),
                                                      kvtest::archiveWeekList(year, week, i % 7 + 1, rnd)));
        }
        platform::profileClearCache();
    }
    void writeSpan(int vonJahr, int vonWoche, int bisJahr, int bisWoche, int niveauVon, int niveauBis, int frage = 0)
    {
        tools::BacktestParameters p;
        p.fromYear = vonJahr;
        p.fromWeek = vonWoche;
        p.toYear = bisJahr;
        p.toWeek = bisWoche;
        p.levelFrom = niveauVon;
        p.levelTo = niveauBis;
        p.continueQuestionSeconds = frage;
        ASSERT_TRUE(tools::writeParameters(p, tipIni()));
    }
    static QString tipIni()
    {
        QString s = g_TIPP_sAktTippMitPfad;
        s.chop(5);
        return s + QStringLiteral(".INI");
    }
    // A new tip of that name in the window, its hints box answered.
    frm3TippErstellung* newTip(const QString& name)
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        return openTip(name);
    }
    // The program with `weeks` archived lists and a new nine-row tip in the window.
    frm3TippErstellung* nineRowTipOverArchive(int weeks)
    {
        startProgram();
        writeArchive(weeks);
        frm3TippErstellung* w = newTip(QStringLiteral("BACKTEST.TIPP"));
        if (w)
            nineRowPlan(w);
        return w;
    }
    // Five archived weeks and a nine-row tip whose name gives it a tip result file of its own;
    // the simulation window starts at once.
    bool resultFileTip()
    {
        startProgram();
        writeArchive(5);
        frm3TippErstellung* w = newTip(QStringLiteral("20101231ERGEBNIS.TIPP"));
        if (!w)
            return false;
        nineRowPlan(w);
        registerStandIn(true);
        return true;
    }
    // The simulation from the tip-file frame's context menu, as the user chooses it.
    static void chooseSimulation(frm3TippErstellung* tip)
    {
        tipwindow::TipFilePanel* frame = tip->tipFilePanel();
        EXPECT_EQ(frame->findChild<QAction*>(QStringLiteral("mnuSimulation"))->text(), QStringLiteral("Simulation über archivierte Spielpläne ..."));
        kvtest::chooseWhenShown(kvtest::control<QMenu>(frame, QStringLiteral("mnuTippDatei")), frame->findChild<QAction*>(QStringLiteral("mnuSimulation")));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(frame, &event);
    }
    static tools::BacktestHooks hooks()
    {
        tools::BacktestHooks h;
        h.showSimulationWindow = [] { openRegisteredWindow(QStringLiteral("frm3Simulation")); };
        return h;
    }
};

TEST_F(BacktestRunTest, TakesTheListsOfTheSpanAndLevelRangeInOrder)
{
    startProgram();
    std::mt19937 rnd(1);
    struct File {
        const char* name;
        int level; // -1: no "Quotenniveau"
    };
    const File files[] = {{"DE13-SPIELPLAN-2004-04.INI", 3}, {"DE13-SPIELPLAN-2004-05.INI", 3},
                          {"DE13-SPIELPLAN-2004-12.INI", 0}, {"DE13-SPIELPLAN-2004-13.INI", -1},
                          {"DE13-SPIELPLAN-2004-14.INI", 7}, {"DE13-SPIELPLAN-20X4-15.INI", 3},
                          {"DE13-SPIELPLAN-2005-01.INI", 2}, {"DE13-SPIELPLAN-2005-02.INI", 4}};
    for (const File& f : files)
        ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sSpielplanOrdner + QString::fromLatin1(f.name),
                                                  kvtest::archiveWeekList(2004, 1, f.level, rnd)));
    platform::profileClearCache();
    struct Case {
        int vonJahr, vonWoche, bisJahr, bisWoche, from, to;
        QStringList weeks; // "year-week" taken
    };
    const Case cases[] = {
        {2004, 5, 2005, 1, 1, 7, {"2004-05", "2004-14", "2005-01"}}, // week 5 as a number; bounds included
        {2004, 5, 2005, 1, 0, 7, {"2004-05", "2004-12", "2004-13", "2004-14", "2005-01"}}, // no level counts as 0
        {2004, 1, 2005, 52, 3, 3, {"2004-04", "2004-05"}},
        {2004, 1, 2005, 52, 5, 6, {}},
        {2006, 1, 2007, 1, 1, 7, {}},
    };
    for (const Case& c : cases) {
        tools::BacktestParameters p;
        p.fromYear = c.vonJahr;
        p.fromWeek = c.vonWoche;
        p.toYear = c.bisJahr;
        p.toWeek = c.bisWoche;
        p.levelFrom = c.from;
        p.levelTo = c.to;
        QStringList got;
        for (const tools::BacktestWeek& w : tools::backtestWeeks(p))
            got << w.year + u'-' + w.week;
        EXPECT_EQ(got, c.weeks) << c.vonJahr << "/" << c.vonWoche << " levels " << c.from << ".." << c.to;
    }
}

// Every week of the run holds the hits and winnings that loading the week's list in the tip
// window, creating the tip and switching to the win evaluation give.
TEST_F(BacktestRunTest, EachWeekMatchesTheTipRecreatedByHand)
{
    // Ten years of 52 weeks; a sample spread over them is recreated by hand.
    frm3TippErstellung* w = nineRowTipOverArchive(520);
    ASSERT_NE(w, nullptr);
    writeSpan(2010, 1, 2019, 52, 1, 7);
    registerStandIn(true);
    int written = 0;
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        written = tools::SIMULATION_Wochen_Durchlaufen(hooks());
    }
    EXPECT_FALSE(g_YV_logKeineMeldungen);
    ASSERT_EQ(written, 520);
    platform::profileClearCache(); // the lines as they are on the disk
    const QStringList lines = tools::readResultLines(tipIni());
    ASSERT_EQ(lines.size(), 520);

    auto* button = w->findChild<tipwindow::FixtureListButton*>();
    ASSERT_NE(button, nullptr);
    widgets::DataGrid* balance = panels::gridTrefferbilanz(*w->infoPanel()->hitBalance());
    int prizeWeeks = 0;
    for (int index : {0, 6, 129, 258, 387, 519}) {
        SCOPED_TRACE(index);
        const int year = 2010 + index / 52, week = index % 52 + 1;
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(g_WETTART_sSpielplanOrdner + backtestListName(year, week));
        button->exchange(11, true);
        kvtest::click(kvtest::cmdTippErstellen(w));
        kvtest::click(w->cmdProgrammfunktion(8));
        tools::WeekResult r;
        r.year = QString::number(year);
        r.week = QStringLiteral("%1").arg(week, 2, 10, QChar(u'0'));
        r.level = index % 7 + 1;
        for (int k = 1; k <= 4; ++k) {
            r.hits.push_back(int(YV_FUNC_dZahl_Aus_Text(balance->cellText(k, testgrid::kTREFFER))));
            r.winnings.push_back(YV_FUNC_dZahl_Aus_Text(balance->cellText(k, testgrid::kGEWINN)));
        }
        prizeWeeks += r.winnings[3] > 0 || r.winnings[2] > 0;
        r.cost = tools::weekCost(g_TIPP_nAnzTippsGespielt, 0.0);
        EXPECT_EQ(lines[index], tools::resultLine(r));
    }
    EXPECT_GT(prizeWeeks, 0) << "the sample must hold winnings to compare";
}

// Archived lists the run cannot rate (results or quotes missing) and lists without an odds
// level are left out, and the closing message tells which and why; for a span of good lists it
// tells only that the run went through and how many weeks it wrote.
TEST_F(BacktestRunTest, ListsItCannotRateAreLeftOutAndTold)
{
    startProgram();
    std::mt19937 rnd(7);
    for (int week = 1; week <= 6; ++week) {
        QStringList lines = platform::fromCp1252(kvtest::archiveWeekList(2010, week, week == 5 ? -1 : 3, rnd)).split(QStringLiteral("\r\n"));
        for (QString& l : lines) {
            if (week == 3 && l.startsWith(QStringLiteral("Toto-Kennziffer=")))
                l = QStringLiteral("Toto-Kennziffer=;1;1;1;;1;1;1;1;1;1;1;1;1;;;");   // game 4 without result
            if (week == 4 && l.startsWith(QStringLiteral("Gewinnquoten=")))
                l = QStringLiteral("Gewinnquoten=;;;;;;;");
        }
        ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sSpielplanOrdner + backtestListName(2010, week),
                                                  platform::toCp1252(lines.join(QStringLiteral("\r\n")))));
    }
    platform::profileClearCache();
    frm3TippErstellung* w = newTip(QStringLiteral("BACKTEST.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);
    registerStandIn(true);

    struct Case { int fromWeek, toWeek, written; bool leftOut; QStringList told; } const cases[] = {
        {1, 6, 3, true, {"Ausgewertet: 3 von 6 archivierten Spielplänen", "1 Spielpläne haben kein Quotenniveau",
                   "'Errechnung Quotenniveau' im Spielplan-Fenster", "2 Spielpläne ohne alle Ergebnisse oder ohne Gewinnquoten",
                   "werden: 2010/03, 2010/04", "Geschriebene Wochen: 3, übersprungene Wochen: 3."}},
        {3, 4, 0, true, {"Ausgewertet: 0 von 2 archivierten Spielplänen", "Geschriebene Wochen: 0, übersprungene Wochen: 2."}},
        {6, 6, 1, false, {"Die Simulation ist abgeschlossen", "Geschriebene Wochen: 1, übersprungene Wochen: 0."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromWeek);
        writeSpan(2010, c.fromWeek, 2010, c.toWeek, 1, 7);
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        EXPECT_EQ(tools::SIMULATION_Wochen_Durchlaufen(hooks()), c.written);
        platform::profileClearCache();
        EXPECT_EQ(tools::readResultLines(tipIni()).size(), c.written);
        QString told;
        for (const kvtest::RecordedBox& b : boxes.boxes())
            if (b.title.trimmed() == QLatin1String("Simulation"))
                told += b.text;
        EXPECT_EQ(told.contains(QStringLiteral("Ausgewertet:")), c.leftOut) << told.toStdString();
        for (const QString& t : c.told)
            EXPECT_TRUE(told.contains(t)) << t.toStdString() << " in " << told.toStdString();
    }
}

// Damaged lists (random bytes, a line cut short, a prize figure or a result that is none, an odds
// level none of the classes 0..7) are skipped and named, never counted as weeks without hits.
TEST_F(BacktestRunTest, DamagedListsAreSkippedAndNamed)
{
    startProgram();
    std::mt19937 rnd(11);
    const auto replaced = [](QByteArray list, const QByteArray& key, const QByteArray& line) {
        const qsizetype at = list.indexOf("\r\n" + key + "=") + 2;
        return list.left(at) + line + list.mid(list.indexOf("\r\n", at));
    };
    QByteArray noise(600, '\0');
    for (char& c : noise)
        c = char(rnd());
    struct Week { int week; QByteArray bytes; const char* told; } weeks[] = {
        {1, kvtest::archiveWeekList(2010, 1, 3, rnd), nullptr},
        {2, "[SPIEL-PLAN]\r\nQuotenniveau=3\r\n" + noise, "ohne Veranstaltungskennung"},
        {3, kvtest::archiveWeekList(2010, 3, 3, rnd), "Zeile \"Gewinnquoten\" abgeschnitten"},
        {4, kvtest::archiveWeekList(2010, 4, 3, rnd), "Gewinnquoten Rang 2 ist keine Zahl: \"#WERT!\""},
        {5, kvtest::archiveWeekList(2010, 5, 3, rnd), "Ergebnis von Spiel 2 ist \"X\""},
        {6, kvtest::archiveWeekList(2010, 6, 3, rnd), nullptr},
        {7, kvtest::archiveWeekList(2010, 7, 9, rnd), nullptr}, // a level none of the classes, named apart
    };
    weeks[2].bytes = weeks[2].bytes.left(weeks[2].bytes.indexOf("Gewinnquoten=") + 20);
    weeks[3].bytes = replaced(weeks[3].bytes, "Gewinnquoten", "Gewinnquoten=;5000,00;#WERT!;12,10;1,20;;;");
    weeks[4].bytes = replaced(weeks[4].bytes, "Toto-Kennziffer", "Toto-Kennziffer=;1;X;1;1;1;1;1;1;1;1;1;1;1;;;");
    for (const Week& w : weeks)
        ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sSpielplanOrdner + backtestListName(2010, w.week), w.bytes));
    platform::profileClearCache();
    frm3TippErstellung* w = newTip(QStringLiteral("BACKTEST.TIPP"));
    ASSERT_NE(w, nullptr);
    nineRowPlan(w);
    registerStandIn(true);
    writeSpan(2010, 1, 2010, 7, 1, 7);
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    EXPECT_EQ(tools::SIMULATION_Wochen_Durchlaufen(hooks()), 2);
    platform::profileClearCache();
    const QStringList lines = tools::readResultLines(tipIni());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2010;01;")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2010;06;")));
    QString told;
    for (const kvtest::RecordedBox& b : boxes.boxes())
        if (b.title.trimmed() == QLatin1String("Simulation"))
            told += b.text;
    EXPECT_TRUE(told.contains(QStringLiteral("4 Spielpläne sind beschädigt und wurden übersprungen:"))) << told.toStdString();
    EXPECT_TRUE(told.contains(fixtures::oddsLevelDamageText() + QStringLiteral(":\r\n2010/07 (") + backtestListName(2010, 7) + u')'))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Geschriebene Wochen: 2, übersprungene Wochen: 5."))) << told.toStdString();
    for (const Week& w : weeks) {
        if (!w.told)
            continue;
        EXPECT_TRUE(told.contains(QStringLiteral("2010/%1 (%2): ").arg(w.week, 2, 10, QChar(u'0')).arg(backtestListName(2010, w.week))
                                  + QString::fromUtf8(w.told)))
            << w.told << " in " << told.toStdString();
    }
}

// The stored levels are read on the pool: on one thread, two and all, each list gets the level
// the INI layer reads, whatever text it holds (one it cleans and writes back, one beyond a
// whole number, none at all).
TEST_F(BacktestRunTest, LevelsReadOnThePoolAreTheLevelsTheIniLayerReads)
{
    startProgram();
    std::mt19937 rnd(3);
    const char* texts[] = {"3", " 5 ", "7", "0", "", "2.0", "1,5", "99999", "x", "-4", "4'0", nullptr};
    for (int week = 1; week <= 24; ++week) {
        QByteArray list = kvtest::archiveWeekList(2011, week, 1, rnd);
        const qsizetype at = list.indexOf("Quotenniveau=");
        const qsizetype end = list.indexOf("\r\n", at);
        const char* text = texts[std::size_t(week) % std::size(texts)];
        list = text ? list.left(at) + "Quotenniveau=" + text + list.mid(end) : list.left(at) + list.mid(end + 2);
        ASSERT_TRUE(platform::writeFileAtomically(g_WETTART_sSpielplanOrdner + backtestListName(2011, week), list));
    }
    platform::profileClearCache();
    tools::BacktestParameters p;
    p.fromYear = 2011;
    p.fromWeek = 1;
    p.toYear = 2011;
    p.toWeek = 52;
    p.levelFrom = -100;
    p.levelTo = 100000;
    QStringList plain;
    {
        IniCorrectionsInMemory readOnly;
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbOK);
        for (int week = 1; week <= 24; ++week) {
            const int level = INI_FUNC_iGetInteger(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Quotenniveau"), 0,
                                                   g_WETTART_sSpielplanOrdner + backtestListName(2011, week));
            plain << QStringLiteral("%1:%2").arg(week).arg(level);
        }
    }
    platform::profileClearCache();
    for (int threads : {1, 2, 0}) {
        SCOPED_TRACE(threads);
        platform::setPoolThreadLimit(threads);
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbOK);
        int inSpan = 0;
        QStringList levels;
        for (const tools::BacktestWeek& w : tools::backtestWeeks(p, &inSpan))
            levels << QStringLiteral("%1:%2").arg(w.week.toInt()).arg(w.level);
        EXPECT_EQ(inSpan, 24);
        EXPECT_EQ(levels, plain);
        platform::profileClearCache();
    }
    platform::setPoolThreadLimit(0);
}

// The lists are looked at for damage on the pool, before the run: on one thread, two and all,
// each list gets what looking at its file alone gives, and the run writes the same lines and
// result files.
TEST_F(BacktestRunTest, DamageLookedAtAheadIsTheDamageOfEachFileOnEveryThreadCount)
{
    frm3TippErstellung* w = nineRowTipOverArchive(14);
    ASSERT_NE(w, nullptr);
    std::mt19937 rnd(7);
    const auto replaced = [](QByteArray list, const QByteArray& key, const QByteArray& line) {
        const qsizetype at = list.indexOf("\r\n" + key + "=") + 2;
        return list.left(at) + line + list.mid(list.indexOf("\r\n", at));
    };
    for (int week : {3, 8, 11}) {
        const QString file = g_WETTART_sSpielplanOrdner + backtestListName(2010, week);
        const QByteArray list = *kvtest::readWholeFile(file);
        const QByteArray damaged = week == 3   ? replaced(list, "Anzahl Gewinner", "Anzahl Gewinner=;1;x;;;;;;")
                                   : week == 8 ? list.left(list.indexOf("Toto-Kennziffer=") + 22)
                                               : replaced(list, "Toto-Kennziffer", "Toto-Kennziffer=;1;2;0;1;1;1;1;1;1;1;1;1;7;;;");
        ASSERT_TRUE(platform::writeFileAtomically(file, damaged));
    }
    platform::profileClearCache();
    registerStandIn(true);
    writeSpan(2010, 1, 2010, 14, 1, 7);
    tools::BacktestParameters p;
    p.fromYear = 2010;
    p.fromWeek = 1;
    p.toYear = 2010;
    p.toWeek = 14;
    const std::vector<tools::BacktestWeek> weeks = tools::backtestWeeks(p);
    ASSERT_EQ(weeks.size(), 14u);
    std::vector<QString> plain;
    for (const tools::BacktestWeek& week : weeks)
        plain.push_back(tools::backtestWeekDamage(g_WETTART_sSpielplanOrdner + week.file));
    EXPECT_EQ(std::count(plain.begin(), plain.end(), QString()), 11);
    std::optional<QByteArray> first;
    for (int threads : {1, 2, 0}) {
        SCOPED_TRACE(threads);
        platform::setPoolThreadLimit(threads);
        std::vector<QString> ahead;
        for (const tools::BacktestPreparedWeek& p : tools::backtestPrepareWeeks(weeks, 0, weeks.size()))
            ahead.push_back(p.damage);
        EXPECT_EQ(ahead, plain);
        for (const QString& f : {tools::tipResultFile(g_TIPP_sAktTippMitPfad), tools::leagueResultFile(g_TIPP_sAktTippMitPfad)})
            platform::removeFile(f);
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        EXPECT_EQ(tools::SIMULATION_Wochen_Durchlaufen(hooks()), 11);
        platform::profileClearCache();
        const QByteArray run = tools::readResultLines(tipIni()).join(u'|').toUtf8() + "|" +
                               kvtest::readWholeFile(tools::tipResultFile(g_TIPP_sAktTippMitPfad)).value_or("none") + "|" +
                               kvtest::readWholeFile(tools::leagueResultFile(g_TIPP_sAktTippMitPfad)).value_or("none");
        if (!first)
            first = run;
        EXPECT_EQ(run, *first);
    }
    platform::setPoolThreadLimit(0);
}

// [SIMULATION] holds 9,999 lines: a longer span ends there and says from which week on nothing
// was evaluated (the limit shortened to 4 here; the section refuses line 10,000 itself).
TEST_F(BacktestRunTest, TellsWhenTheLinesAreFull)
{
    frm3TippErstellung* w = nineRowTipOverArchive(6);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(tools::writeResultLine(tools::kBacktestLineLimit + 1, QStringLiteral("x"), tipIni()));
    registerStandIn(true);
    writeSpan(2010, 1, 2010, 6, 1, 7);
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    EXPECT_EQ(tools::SIMULATION_Wochen_Durchlaufen(hooks(), 4), 4);
    QString told;
    for (const kvtest::RecordedBox& b : boxes.boxes())
        if (b.title.trimmed() == QLatin1String("Simulation"))
            told += b.text;
    EXPECT_TRUE(told.contains(QStringLiteral("Die Simulation endet nach 4 Wochen: mehr Ergebniszeilen fasst der Tipp nicht.")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Nicht mehr ausgewertet ab 2010/05."))) << told.toStdString();
}

// Acts on each simulation window shown modally in turn: the first is given a span, a level
// range and a continue question and started, the later ones are looked at and closed.
class SimulationWindowUser {
public:
    explicit SimulationWindowUser(QString questionSeconds = QStringLiteral("99"), int fromWeek = 2, int toWeek = 6)
        : questionSeconds_(std::move(questionSeconds)), fromWeek_(fromWeek), toWeek_(toWeek)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        timer_.start(10);
    }
    std::vector<QWidget*> owners;
    std::vector<int> weekRows;
    QStringList fileInfo; // the tip file's "Stand vom" and folder labels as each window shows them

private:
    void act()
    {
        auto* w = qobject_cast<frm3Simulation*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible() || w == handled_)
            return;
        handled_ = w;
        owners.push_back(w->parentWidget());
        weekRows.push_back(gridSimulationsErgebnis(*w)->gridRowCount() - 8);
        fileInfo << w->findChild<QLabel*>(QStringLiteral("lblStandVom"))->text() + u'|'
                        + w->findChild<QLabel*>(QStringLiteral("lblSpeicherort"))->text();
        if (owners.size() > 1) {
            kvtest::click(cmdBeenden(*w));
            return;
        }
        kvtest::click(optSimZeitraum(*w, 3));
        kvtest::typeText(txtJJJJVon(*w), QStringLiteral("2010"));
        kvtest::typeText(txtWWVon(*w), QString::number(fromWeek_));
        kvtest::typeText(txtJJJJBis(*w), QStringLiteral("2010"));
        kvtest::typeText(txtWWBis(*w), QString::number(toWeek_));
        kvtest::typeText(txtQuotenNiveauVon(*w), QStringLiteral("3"));
        kvtest::typeText(txtQuotenNiveauBis(*w), QStringLiteral("7"));
        kvtest::typeText(txtAbbruchAbfrageSekunden(*w), questionSeconds_);
        kvtest::click(cmdSimulationStarten(*w));
    }
    QString questionSeconds_;
    int fromWeek_, toWeek_;
    QTimer timer_;
    QPointer<frm3Simulation> handled_;
};

// The user's road: the tip-file frame's context menu opens the simulation window above the tip
// window; a span and a level range are set and started, the run is cancelled at the continue
// question, and the results are there again once the tip is reopened.
TEST_F(BacktestRunTest, StartsFromTheTipFileFrame)
{
    registerWindow(QStringLiteral("frm3Simulation"), {});
    frm3TippErstellung* w = nineRowTipOverArchive(8);
    ASSERT_NE(w, nullptr);
    widgets::setOpenMode(widgets::OpenMode::Modal);
    {
        // Weeks 2..6 hold the levels 2..6; levels 3..7 take weeks 3, 4, 5 and 6. The new tip is
        // stored first; the No of the second question ends the run after week 4.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Soll der Tipp BACKTEST jetzt gespeichert und die Simulation gestartet werden?"), vbYes)
            .expect(QStringLiteral("Simulation fortführen"), vbYes)
            .expect(QStringLiteral("Simulation fortführen"), vbNo)
            .expect(QStringLiteral("Die Simulation wurde mit 'Nein' bei 'Simulation fortführen' beendet."));
        SimulationWindowUser user;
        chooseSimulation(w);
        kvtest::waitUntil([&] { return user.owners.size() == 2 && !qobject_cast<frm3Simulation*>(QApplication::activeModalWidget()); });
        ASSERT_EQ(user.owners.size(), 2u);
        EXPECT_EQ(user.owners, (std::vector<QWidget*>{w, w}));
        EXPECT_EQ(user.weekRows.back(), 2);
        EXPECT_EQ(boxes.count(), 4);
        // The window shown again tells the tip as it has just been stored.
        EXPECT_EQ(user.fileInfo, (QStringList{QStringLiteral("|(Der Tipp ist noch nicht gespeichert)"),
                                              QStringLiteral("Stand vom:|") + tipfiles::shownFolder(g_TIPP_sAktTippMitPfad, 40)}));
    }
    EXPECT_FALSE(g_YV_logKeineMeldungen);
    const QStringList lines = tools::readResultLines(tipIni());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2010;03;3;")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2010;04;4;")));

    // The tip reopened: its simulation window shows the last results.
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        w->close();
        kvtest::processEvents();
    }
    widgets::setOpenMode(widgets::OpenMode::NonBlocking);
    frm3TippErstellung* again = newTip(QStringLiteral("BACKTEST.TIPP"));
    ASSERT_NE(again, nullptr);
    widgets::setOpenMode(widgets::OpenMode::Modal);
    SimulationWindowUser look;
    look.owners.push_back(nullptr); // only look, do not start
    chooseSimulation(again);
    kvtest::waitUntil([&] { return look.owners.size() == 2 && !qobject_cast<frm3Simulation*>(QApplication::activeModalWidget()); });
    ASSERT_EQ(look.weekRows.size(), 1u);
    EXPECT_EQ(look.owners[1], again);
    EXPECT_EQ(look.weekRows[0], 2);
    EXPECT_FALSE(g_YV_logKeineMeldungen);
}

// The simulation window started from the tip window, the continue question at 0 s or answered,
// and each way a run can end there: the tip window to be closed while a question is shown, an
// empty tip plan, the tip's settings file refused, the tip not stored. Every run ends with one
// closing message, shown while the tip window holds its own week again, and the simulation
// window shown again above the tip window.
TEST_F(BacktestRunTest, TheSimulationWindowComesBackAfterEveryEnding)
{
    registerWindow(QStringLiteral("frm3Simulation"), {});
    enum class Way { Through, AnsweredNo, TipWindowClosed, PlanEmpty, FileRefused, TipNotStored };
    struct Case {
        Way way;
        const char* questionSeconds;
        int lines;  // result lines afterwards
        const char* told;
    };
    const Case cases[] = {
        {Way::Through, "0", 4, "Die Simulation ist abgeschlossen"},
        {Way::AnsweredNo, "99", 1, "mit 'Nein' bei 'Simulation fortführen' beendet"},
        {Way::TipWindowClosed, "99", 2, "weil das Tipp-Fenster geschlossen werden sollte"},
        {Way::PlanEmpty, "0", 0, "der Tipp-Plan ist leer"},
        {Way::FileRefused, "0", 0, "die Ergebnisse konnten nicht vollständig in"},
        {Way::TipNotStored, "0", 0, "nicht gestartet: der Tipp ist nicht gespeichert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        frm3TippErstellung* w = nineRowTipOverArchive(8);
        ASSERT_NE(w, nullptr);
        const QString ownWeek = g_SPIELPLAN_sVAKennung;
        if (c.way == Way::PlanEmpty)
            for (int g = 1; g <= 13; ++g) {
                g_TIPPPLAN_sGrundtipp[g].clear();
                g_TIPP_iWegeJeSpiel[g] = 0;
            }
        const QString ini = tipIni();
        platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
            return c.way == Way::FileRefused && step != platform::FileStep::Read && path.contains(platform::fileNameOf(ini)) ? EACCES
                                                                                                                           : 0;
        });
        QStringList closing;
        QString weekAtClosing;
        int questions = 0;
        core::setPresenter([&](const widgets::MessageRequest& r) {
            widgets::MessageAnswer a;
            a.button = (r.buttons & 0xF) == vbYesNo ? vbYes : vbOK;
            if (r.text.contains(QStringLiteral("Geschriebene Wochen:"))) {
                closing << r.text;
                weekAtClosing = g_SPIELPLAN_sVAKennung;
            } else if (r.text.contains(QStringLiteral("jetzt gespeichert und die Simulation gestartet werden?"))) {
                a.button = c.way == Way::TipNotStored ? vbNo : vbYes;
            } else if (r.text == QStringLiteral("Simulation fortführen")) {
                ++questions;
                if (c.way == Way::AnsweredNo)
                    a.button = vbNo;
                if (c.way == Way::TipWindowClosed && questions == 2)
                    w->close();
            }
            return a;
        });
        widgets::setOpenMode(widgets::OpenMode::Modal);
        SimulationWindowUser user{QString::fromLatin1(c.questionSeconds)};
        chooseSimulation(w);
        kvtest::waitUntil([&] { return user.owners.size() == 2 && !qobject_cast<frm3Simulation*>(QApplication::activeModalWidget()); });
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        kvtest::installMessageBoxGuard();
        platform::setFileFaultForTest({});
        ASSERT_EQ(user.owners.size(), 2u) << "the simulation window did not come back";
        EXPECT_EQ(user.owners[1], w);
        ASSERT_EQ(closing.size(), 1) << "no closing message";
        EXPECT_TRUE(closing[0].contains(QString::fromUtf8(c.told))) << closing[0].toStdString();
        EXPECT_EQ(weekAtClosing, ownWeek);
        EXPECT_EQ(user.weekRows.back(), c.lines);
        EXPECT_FALSE(g_YV_logKeineMeldungen);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(g_SPIELPLAN_sVAKennung, ownWeek);
        const QPointer<frm3TippErstellung> closed(w); // a closed window deletes itself
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbNo);
            w->close();
            kvtest::processEvents();
        }
        EXPECT_TRUE(!closed || !closed->isVisible()) << "the window closes once the run is over";
    }
}

// The files of the tip folder, by name.
std::map<QString, QByteArray> backtestTipFolder()
{
    std::map<QString, QByteArray> files;
    const QString folder = platform::folderOf(g_TIPP_sAktTippMitPfad);
    for (const QString& name : platform::listEntries(folder, QStringLiteral("*")))
        if (const std::optional<QByteArray> b = kvtest::readWholeFile(folder + name))
            files[name] = *b;
    return files;
}

// After a run, stopped at a continue question or through the whole span, the window reads its
// tip back as stored: its own week's list and no change. Then no way of closing the window, with
// any answer, offers to save what the run left or changes a file of the tip.
TEST_F(BacktestRunTest, AfterARunTheWindowHoldsItsStoredTip)
{
    registerWindow(QStringLiteral("frm3Simulation"), {});
    struct Run {
        const char* questionSeconds;
        std::vector<int> answers;
        QString lastWeek;
    };
    const Run runs[] = {{"99", {vbYes, vbNo}, QStringLiteral("2010;04;")}, {"0", {}, QStringLiteral("2010;06;")}};
    enum class Way { CloseButton, Escape, LeaveCommand };
    int i = 0;
    for (const Way way : {Way::CloseButton, Way::Escape, Way::LeaveCommand})
        for (const int answer : {vbYes, vbNo, vbCancel}) {
            const Run& r = runs[i++ % 2];
            SCOPED_TRACE(testing::Message() << "question " << r.questionSeconds << ", way " << int(way) << ", answer " << answer);
            frm3TippErstellung* w = nineRowTipOverArchive(8);
            ASSERT_NE(w, nullptr);
            const QString ownWeek = g_SPIELPLAN_sVAKennung;
            {
                kvtest::MessageBoxResponder boxes;
                boxes.allowAny(vbYes);
                kvtest::click(kvtest::cmdTippErstellen(w));
            }
            ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 9);
            widgets::setOpenMode(widgets::OpenMode::Modal);
            {
                kvtest::MessageBoxResponder boxes;
                boxes.expect(QStringLiteral("jetzt gespeichert und die Simulation gestartet werden?"), vbYes);
                for (int a : r.answers)
                    boxes.expect(QStringLiteral("Simulation fortführen"), a);
                boxes.expect(QStringLiteral("Geschriebene Wochen: "));
                SimulationWindowUser user{QString::fromLatin1(r.questionSeconds)};
                chooseSimulation(w);
                kvtest::waitUntil([&] { return user.owners.size() == 2 && !qobject_cast<frm3Simulation*>(QApplication::activeModalWidget()); });
                ASSERT_EQ(user.owners.size(), 2u);
            }
            const QStringList lines = tools::readResultLines(tipIni());
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.back().startsWith(r.lastWeek)) << lines.back().toStdString();
            EXPECT_EQ(g_SPIELPLAN_sVAKennung, ownWeek);
            EXPECT_FALSE(g_TIPP_logTippGeändert);
            EXPECT_EQ(kvtest::cmdTippErstellen(w)->text(), QStringLiteral("Tippreihen vollständig"));

            const std::map<QString, QByteArray> stored = backtestTipFolder();
            const QPointer<frm3TippErstellung> closing(w); // a closed window deletes itself
            {
                kvtest::MessageBoxResponder boxes;
                boxes.allowAny(answer);
                if (way == Way::CloseButton)
                    w->close();
                else if (way == Way::Escape)
                    kvtest::pressKey(w, Qt::Key_Escape);
                else
                    kvtest::click(w->cmdProgrammfunktion(10));
                kvtest::processEvents();
                for (const kvtest::RecordedBox& b : boxes.boxes())
                    EXPECT_FALSE(b.text.contains(QStringLiteral("gespeichert werden?"))) << b.text.toStdString();
            }
            EXPECT_TRUE(backtestTipFolder() == stored);
            EXPECT_TRUE(!closing || !closing->isVisible());
            widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        }
}

TEST_F(BacktestRunTest, SilentModeEndsWithEveryRun)
{
    frm3TippErstellung* w = nineRowTipOverArchive(4);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tools::writeResultLine(1, QStringLiteral("alt"), tipIni()));

    // Closed without a start: nothing runs and the earlier lines stay.
    registerStandIn(false);
    EXPECT_EQ(tools::SIMULATION_Wochen_Durchlaufen(hooks()), -1);
    EXPECT_EQ(tools::readResultLines(tipIni()), QStringList{QStringLiteral("alt")});

    // A No to the continue question ends the run after its week; the mode is off afterwards.
    registerStandIn(true);
    writeSpan(2010, 1, 2010, 4, 1, 7, 99);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Simulation fortführen"), vbYes)
            .expect(QStringLiteral("Simulation fortführen"), vbNo)
            .expect(QStringLiteral("Die Simulation wurde mit 'Nein' bei 'Simulation fortführen' beendet."));
        EXPECT_EQ(tools::SIMULATION_Wochen_Durchlaufen(hooks()), 2);
    }
    EXPECT_FALSE(g_YV_logKeineMeldungen);
    EXPECT_EQ(tools::readResultLines(tipIni()).size(), 2);

    // An empty plan stops the run: the mode is still switched off.
    for (int g = 1; g <= 13; ++g) {
        g_TIPPPLAN_sGrundtipp[g].clear();
        g_TIPP_iWegeJeSpiel[g] = 0;
    }
    writeSpan(2010, 1, 2010, 4, 1, 7, 0);
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("der Tipp-Plan ist leer"));
    EXPECT_EQ(tools::SIMULATION_Wochen_Durchlaufen(hooks()), 0);
    EXPECT_FALSE(g_YV_logKeineMeldungen);
}

// However a run ends (through the span with no question, a No at the continue question, the
// tip window to be closed, an empty tip plan, the results refused by the disk, a fault, the tip
// not stored), a closing message says how and how many weeks were written and skipped, the tip
// is read back, and the simulation window is shown again.
TEST_F(BacktestRunTest, EveryWayOfEndingIsToldAndTheWindowComesBack)
{
    frm3TippErstellung* w = nineRowTipOverArchive(4);
    ASSERT_NE(w, nullptr);
    enum class Way { Through, AnsweredNo, TipWindowClosed, PlanEmpty, FileRefusedAtOnce, FileRefused, Fault, TipNotStored };
    struct Case {
        Way way;
        int question;
        int written;     // -1: no run started
        const char* told;
    };
    const Case cases[] = {
        {Way::Through, 0, 4, "Die Simulation ist abgeschlossen"},
        {Way::AnsweredNo, 99, 1, "mit 'Nein' bei 'Simulation fortführen' beendet"},
        {Way::TipWindowClosed, 0, 2, "weil das Tipp-Fenster geschlossen werden sollte"},
        {Way::FileRefusedAtOnce, 0, 0, "die Ergebnisse konnten nicht vollständig in"},
        {Way::FileRefused, 99, 1, "die Ergebnisse konnten nicht vollständig in"},
        {Way::Fault, 0, 2, "durch einen Fehler beendet: kaputt"},
        {Way::TipNotStored, 0, -1, "nicht gestartet: der Tipp ist nicht gespeichert"},
        {Way::PlanEmpty, 0, 0, "der Tipp-Plan ist leer"}, // last: it empties the plan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        registerStandIn(true);
        writeSpan(2010, 1, 2010, 4, 1, 7, c.question);
        if (c.way == Way::PlanEmpty)
            for (int g = 1; g <= 13; ++g) {
                g_TIPPPLAN_sGrundtipp[g].clear();
                g_TIPP_iWegeJeSpiel[g] = 0;
            }
        // The tip's settings file refused from the start of the run, or from its first week on.
        const QString ini = tipIni();
        bool refused = c.way == Way::FileRefusedAtOnce;
        platform::setFileFaultForTest([&](platform::FileStep step, const QString& path) {
            return refused && step != platform::FileStep::Read && path.contains(platform::fileNameOf(ini)) ? EACCES : 0;
        });
        int shown = 0, restored = 0, weeks = 0;
        tools::BacktestHooks h = hooks();
        h.showSimulationWindow = [&shown] {
            ++shown;
            openRegisteredWindow(QStringLiteral("frm3Simulation"));
        };
        h.restoreTip = [&restored] { ++restored; };
        h.weekDone = [&](const tools::BacktestWeek&) {
            if (++weeks == 2 && c.way == Way::Fault)
                throw std::runtime_error("kaputt");
        };
        h.stopWanted = [&] {
            refused = refused || c.way == Way::FileRefused;
            return c.way == Way::TipWindowClosed && weeks == 2;
        };
        if (c.way == Way::TipNotStored)
            h.tipStored = [] { return false; };
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(c.way == Way::AnsweredNo ? vbNo : vbYes);
        EXPECT_EQ(tools::SIMULATION_Wochen_Durchlaufen(h), c.written);
        platform::setFileFaultForTest({});
        EXPECT_FALSE(g_YV_logKeineMeldungen);
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(restored, c.way == Way::TipNotStored ? 0 : 1);
        QStringList closing;
        for (const kvtest::RecordedBox& b : boxes.boxes())
            if (b.title.trimmed() == QLatin1String("Simulation"))
                closing << b.text;
        ASSERT_EQ(closing.size(), 1) << closing.join(u'|').toStdString();
        EXPECT_TRUE(closing[0].contains(QString::fromUtf8(c.told))) << closing[0].toStdString();
        EXPECT_TRUE(closing[0].contains(QStringLiteral("Geschriebene Wochen: %1, übersprungene Wochen: 0.").arg(std::max(0, c.written))))
            << closing[0].toStdString();
    }
}

// Every evaluated week goes into the result files right after its win evaluation: the weighting
// file or the tip result file (by the weighting range of the program settings) and the league file.
TEST_F(BacktestRunTest, EachEvaluatedWeekGoesIntoTheResultFiles)
{
    ASSERT_TRUE(resultFileTip());
    const auto fileLines = [](const QString& file) {
        const std::optional<QByteArray> b = kvtest::readWholeFile(file);
        QStringList l = b ? platform::fromCp1252(*b).split(QStringLiteral("\r\n")) : QStringList();
        l.removeAll(QString());
        return l;
    };
    struct Case {
        double from, to;
        int weightingLines, tipLines;
    };
    for (const Case c : {Case{1.6667, 2.0, 3, 0}, Case{2.0, 2.0, 3, 3}}) {
        g_ZK_dPrognoseGewichtung[1] = c.from;
        g_ZK_dPrognoseGewichtung[2] = c.to;
        writeSpan(2010, 2, 2010, 4, 1, 7);
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Die Simulation ist abgeschlossen"));
        ASSERT_EQ(tools::SIMULATION_Wochen_Durchlaufen(hooks()), 3);
        EXPECT_EQ(fileLines(tools::weightingResultFile(g_TIPP_sAktTippMitPfad)).size(), c.weightingLines);
        EXPECT_EQ(fileLines(tools::tipResultFile(g_TIPP_sAktTippMitPfad)).size(), c.tipLines);
    }
    // The league file took every week of both runs, in the order of the weeks.
    const QStringList league = fileLines(tools::leagueResultFile(g_TIPP_sAktTippMitPfad));
    ASSERT_EQ(league.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QStringList f = league[i].split(u';');
        EXPECT_EQ(f[1], QStringLiteral("%1/2010").arg(2 + i % 3)) << i;
        EXPECT_EQ(f[2], QStringLiteral("DIV")) << i;
    }
    // The tip result file's running balance is the sum of its lines' balances.
    const QStringList tip = fileLines(tools::tipResultFile(g_TIPP_sAktTippMitPfad));
    double sum = 0;
    for (const QString& line : tip)
        sum += YV_FUNC_dZahl_Aus_Text(line.split(u';')[17]);
    EXPECT_NEAR(YV_FUNC_dZahl_Aus_Text(tip.last().split(u';')[18]), sum, 0.005);
}

// A tip result file whose running balance holds a spreadsheet's error takes no line; the run's
// silent mode swallows the file's own refusal, so the closing message counts every line left out.
TEST_F(BacktestRunTest, ResultLinesNotWrittenAreCountedAtTheEnd)
{
    ASSERT_TRUE(resultFileTip());
    g_ZK_dPrognoseGewichtung[1] = 2.0;
    g_ZK_dPrognoseGewichtung[2] = 2.0;
    const QString file = tools::tipResultFile(g_TIPP_sAktTippMitPfad);
    QStringList last;
    for (int i = 0; i < 6 + 3 * g_WETTART_iAnzRaenge + 8; ++i)
        last << QStringLiteral("1,00");
    last.last() = QStringLiteral("#WERT!");
    const QByteArray before = platform::toCp1252(last.join(u';') + QStringLiteral("\r\n"));
    ASSERT_TRUE(platform::writeFileAtomically(file, before));
    writeSpan(2010, 2, 2010, 4, 1, 7);
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    ASSERT_EQ(tools::SIMULATION_Wochen_Durchlaufen(hooks()), 3);
    QString told;
    for (const kvtest::RecordedBox& b : boxes.boxes())
        if (b.title.trimmed() == QLatin1String("Simulation"))
            told += b.text;
    EXPECT_TRUE(told.contains(QStringLiteral("3 Zeilen der Ergebnisdateien wurden nicht geschrieben:"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("3 in ") + platform::displayPath(file) + QStringLiteral(": ihre letzte Zeile enthält keine laufenden Salden")))
        << told.toStdString();
    EXPECT_EQ(kvtest::readWholeFile(file), std::optional<QByteArray>(before));
}

// A tip with a sign filter and a random reduction replays every stage of its pipeline each
// week, started from the tip-file frame: every week plays the reduction's rows, and a week's
// line is what the tip window gives for that week's list when the tip is created there by
// hand with the same draw.
TEST_F(BacktestRunTest, EveryStageOfTheTipRunsInEachWeek)
{
    registerWindow(QStringLiteral("frm3Simulation"), {});
    startProgram();
    writeArchive(8);
    frm3TippErstellung* w = newTip(QStringLiteral("ZUFALL.TIPP"));
    ASSERT_NE(w, nullptr);
    // Five three-ways: 243 plan rows; at most one "2" among them leaves 112; the draw keeps 20.
    for (int g = 1; g <= 13; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = g <= 5 ? QStringLiteral("102") : QStringLiteral("1");
        g_TIPP_iWegeJeSpiel[g] = g <= 5 ? 3 : 1;
    }
    TIPPPLAN_Wege_Auswerten();
    FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbYes);
        twosAtMostAndRandomRows(w, 1, 20);
        kvtest::click(kvtest::cmdTippErstellen(w));
    }
    ASSERT_EQ(g_TIPP_nAnzTippsVorTZ, 243);
    ASSERT_EQ(g_TIPP_nAnzTippsVorZK, 112);
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 20);

    // The simulation from the tip-file frame over weeks `from`..6 (levels 3..7), without the
    // continue question; its lines.
    const auto simulate = [&](int from) {
        widgets::setOpenMode(widgets::OpenMode::Modal);
        {
            kvtest::MessageBoxResponder boxes;
            boxes.allowAny(vbYes);
            SimulationWindowUser user(QStringLiteral("0"), from, 6);
            chooseSimulation(w);
            kvtest::waitUntil([&] { return user.owners.size() == 2 && !qobject_cast<frm3Simulation*>(QApplication::activeModalWidget()); });
            EXPECT_EQ(user.owners.size(), 2u);
        }
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        platform::profileClearCache();
        return tools::readResultLines(tipIni());
    };
    const QStringList lines = simulate(3);
    ASSERT_EQ(lines.size(), 4);
    const double fee = tools::readRunParameters(tipIni()).feeInForce();
    // The cost of each week (third field from the end) is the stake of the 20 rows the
    // reduction keeps.
    for (const QString& line : lines) {
        const QStringList f = line.split(u';');
        EXPECT_EQ(f.value(f.size() - 3).trimmed(), core::Format(tools::weekCost(20, fee), u"###,##0.00")) << line.toStdString();
    }

    // Week 6 replayed alone, and by hand: its list loaded into the stored tip, the tip
    // released and created with the replay's draw, the win evaluation shown.
    const QStringList week6 = simulate(6);
    ASSERT_EQ(week6.size(), 1);
    const std::uint64_t lastDraw = reductions::lastRunSeed();
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    kvtest::FileDialogResponder dialogs;
    dialogs.answer(g_WETTART_sSpielplanOrdner + backtestListName(2010, 6));
    w->findChild<tipwindow::FixtureListButton*>()->exchange(11, true);
    kvtest::click(kvtest::cmdTippBearbeiten(w));
    reductions::fixNextRunSeed(lastDraw);
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 20);
    kvtest::click(w->cmdProgrammfunktion(8));
    widgets::DataGrid* balance = panels::gridTrefferbilanz(*w->infoPanel()->hitBalance());
    tools::WeekResult r;
    r.year = QStringLiteral("2010");
    r.week = QStringLiteral("06");
    r.level = 6;
    r.favouriteSum = week6[0].split(u';').value(3); // the simulation window shows the lines with it
    for (int k = 1; k <= 4; ++k) {
        r.hits.push_back(int(YV_FUNC_dZahl_Aus_Text(balance->cellText(k, testgrid::kTREFFER))));
        r.winnings.push_back(YV_FUNC_dZahl_Aus_Text(balance->cellText(k, testgrid::kGEWINN)));
    }
    r.cost = tools::weekCost(g_TIPP_nAnzTippsGespielt, fee);
    EXPECT_EQ(week6[0], tools::resultLine(r));
}

} // namespace
