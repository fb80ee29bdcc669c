// The user's whole weekly job in the tip-creation window, offscreen, by mouse and keys only:
// a new tip from the main menu with its presets, the plan typed, the rows created, a block
// of each filter, the probability filter, a rank reduction, the tip saved, closed and opened
// again from the recent tips, the results typed, the win evaluation and the export of the
// win rows. Every roadCount the window shows is checked against the rows themselves.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "evaluation/hit_balance_view.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/tip_rows_view.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_panel.h"
#include "filters/difference_panel.h"
#include "filters/probability_panel.h"
#include "filters/sequence_panel.h"
#include "filters/tip_counts_panel.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "core/fixture_slots.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "reductions/rank_panel.h"
#include "shell/frm3main.h"
#include "support/filter_controls.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/tip_rows.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_basis_panel.h"
#include "tipplan/tip_plan_input_grid.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/tip_info_panel.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "test_grid_columns.h"
#include "tipwindow/grid_columns.h"
#include "support/program_folder_fixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kRoadGames = kvtest::kRowGames;
using Row = kvtest::SignRow;
const auto roadCount = kvtest::countRows;
const auto playedRows = kvtest::playedSignRows;

// A number as a box shows it ("1.234 ", "-17").
int shown(const QString& text)
{
    QString t = text.trimmed();
    t.remove(u'.');
    return t.toInt();
}
int shown(widgets::TextBox* box) { return shown(box->text()); }

void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, const QPoint& p)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void roadDoubleClickCell(widgets::DataGrid* g, int row, const widgets::ColumnKey& key)
{
    const QPoint p = kvtest::cellCentre(g, row, key);
    kvtest::clickAt(g->viewport(), Qt::LeftButton, p);
    mouse(g->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, p);
    mouse(g->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, p);
    kvtest::processEvents();
}

// The rows of a grid as signs, read from columns "Tipp1".. of the rows view.
Row gridRow(widgets::DataGrid* g, int row)
{
    Row r{};
    for (int game = 1; game <= kRoadGames; ++game) {
        const QString s = g->cellText(row, widgets::ColumnKey::numbered(u"Tipp", game));
        r[game] = s == QLatin1String("1") ? 1 : s == QLatin1String("2") ? 2 : 0;
    }
    return r;
}

class MainRoadTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        // The proposal dialog of a new tip, without moving a prognosis into the plan.
        startProgram(QStringLiteral("Tipp-Plan Vorschlag Neuanlage=-1\nHinweis Tipp-Bearbeitung anzeigen=0\n"));
        INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugte Anzahl Bänke"), QStringLiteral("8"), g_WETTART_sUserIni);
        INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugte Anzahl Zweiwege"), QStringLiteral("2"), g_WETTART_sUserIni);
        INI_SetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugte Anzahl Dreiwege"), QStringLiteral("3"), g_WETTART_sUserIni);
        // This week's fixture list with its percentages: home wins are twice as likely as
        // a draw or an away win in every game.
        weekFixtureList();
        for (int g = 1; g <= kRoadGames; ++g) {
            g_PROGNOSE_vvProzent[1][g][0] = QStringLiteral("25");
            g_PROGNOSE_vvProzent[1][g][1] = QStringLiteral("50");
            g_PROGNOSE_vvProzent[1][g][2] = QStringLiteral("25");
            const double odds[3] = {4.0, 2.0, 4.0};
            for (int s = 0; s < 3; ++s)
                g_PROGNOSE_vvQuote[1][g][s] = odds[s];
        }
        const QString list = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI");
        ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
        SPIELPLAN_Aktualitätspfad_Speichern(1, list);
        fixtures::g_fixtureList.reset();
        fixtures::g_prediction.reset();
    }

    // An item of a drop-down button, chosen with the mouse on its arrow and then the item.
    static void dropDownItem(widgets::DropDownButton* b, int item)
    {
        kvtest::clickAt(b, b->arrowPoint());
        QMenu* menu = b->dropDownMenu();
        ASSERT_TRUE(menu->isVisible());
        kvtest::clickAt(menu, menu->actionGeometry(b->item(item)).center());
    }

    void part(int i)
    {
        static const char* const parts[] = {"TP", "TZ", "GT", "SQ", "DF", "WQ", "RK", "ZK", "GW"};
        kvtest::click(w->cmdProgrammfunktion(i));
        ASSERT_EQ(g_MAIN_sFensterKZ, QString::fromLatin1(parts[i]));
    }

    // The create button; then what the window shows against the rows and the stage counters.
    void create()
    {
        kvtest::click(kvtest::cmdTippErstellen(w));
        checkShownCounts();
    }

    void checkShownCounts()
    {
        const std::vector<Row> played = playedRows();
        const int n = int(played.size());
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, n);
        EXPECT_EQ(kvtest::cmdTippErstellen(w)->text(), "Tippreihen vollständig");
        EXPECT_EQ(kvtest::infoControl<QLabel>(w->infoPanel(), "txtAnzTippsGespielt")->text(), QString::number(n) + QStringLiteral(" Tippreihen"));
        filters::TipCountsPanel* c = w->filterArea()->countsPanel();
        EXPECT_EQ(shown(filtercontrols::txtAnzTippsGespielt(*c)), n);
        EXPECT_EQ(shown(filtercontrols::txtAnzTippsVorher(*c, 1)), 243);
        EXPECT_EQ(shown(filtercontrols::txtAnzEntfernt(*c, 1)), -g_TIPP_nAnzEntfTZ);
        EXPECT_EQ(shown(filtercontrols::txtAnzEntfernt(*c, 3)), -(g_TIPP_nAnzEntfSQ + g_TIPP_nAnzEntfDF + g_TIPP_nAnzEntfWQ));
        EXPECT_EQ(shown(filtercontrols::txtAnzEntfernt(*c, 4)), -g_TIPP_nAnzEntfRK);
        EXPECT_EQ(shown(filtercontrols::txtAnzTippsNachher(*c, 5)), n);
        EXPECT_EQ(243 - g_TIPP_nAnzEntfTZ - g_TIPP_nAnzEntfSQ - g_TIPP_nAnzEntfDF - g_TIPP_nAnzEntfWQ - g_TIPP_nAnzEntfRK, n);
        // The rows view lists exactly the played rows.
        kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippreihenAnzeigenX"));
        widgets::DataGrid* g = panels::gridTippreihen(*w->infoPanel()->tipRows());
        ASSERT_EQ(g->gridRowCount(), n);
        std::vector<Row> listed;
        for (int r = 1; r <= n; ++r)
            listed.push_back(gridRow(g, r));
        std::sort(listed.begin(), listed.end());
        std::vector<Row> sorted = played;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(listed, sorted);
    }

    // A right click on the block's column of the block grid switches all its games on.
    void selectAllGames(int block)
    {
        widgets::DataGrid* g = filtercontrols::gridFilterblöcke(*w->filterArea()->blockPanel());
        const int column = g->columnNumber(widgets::ColumnKey::numbered(u"FB", block));
        ASSERT_GT(column, 0);
        kvtest::clickCell(g, 1, g->columnKey(column), Qt::RightButton);
    }

    // A result typed into the fixture grid of the tip: click, keys, Enter.
    void typeResult(int game, const QString& result)
    {
        kvtest::typeIntoCell(panels::gridSpielplan(*w->fixtureGrid()), game, tipwindow::columns::kTorErg, result);
    }

    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
    frm3TippErstellung* w = nullptr;
};

TEST_F(MainRoadTest, NewTipToExportedWinRows)
{
    // ---- a new tip from the main menu: this week's list, the presets and their hint ----
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("strasse"));
    boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps: STRASSE"), vbYes);
    mainMenu(1, 1);
    w = shownTipWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("im Tipp-Plan wurden 8 Bänke, 2 Zweiwege und 3 Dreiwege eingesetzt.")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith(QStringLiteral("\\STRASSE.TIPP")));
    EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellText(3, tipwindow::columns::kHeim), "Heim 3");
    widgets::DataGrid* plan = panels::gridTippplanFürEingabe(*w->planGrid());
    const auto shownWays = [this] {
        return panels::txtAnzBkZwDw(*kvtest::control<tipplan::TipBasisPanel>(w, QStringLiteral("frameTippbasis")), 1)->text() + u'/' + panels::txtAnzBkZwDw(*kvtest::control<tipplan::TipBasisPanel>(w, QStringLiteral("frameTippbasis")), 2)->text() + u'/'
            + panels::txtAnzBkZwDw(*kvtest::control<tipplan::TipBasisPanel>(w, QStringLiteral("frameTippbasis")), 3)->text();
    };
    EXPECT_EQ(shownWays(), "8/2/3");
    EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(g_TIPP_iAnzBänke).arg(g_TIPP_iAnzZweiwege).arg(g_TIPP_iAnzDreiwege), "8/2/3");
    EXPECT_EQ(plan->cellText(9, testgrid::kB), g_WETTART_sZeichenKombi[2]);

    // ---- the plan typed: the two two-ways cleared and typed as three-ways ----
    for (int g : {9, 10}) {
        roadDoubleClickCell(plan, g, tipwindow::columns::kRF);
        EXPECT_TRUE(plan->cellText(g, testgrid::kA).isEmpty()) << g;
    }
    EXPECT_EQ(shownWays(), "8/0/3");
    for (int g : {9, 10}) {
        kvtest::clickCell(plan, g, testgrid::kA);
        kvtest::typeKeys(plan, QStringLiteral("102"));
    }
    create();
    EXPECT_EQ(shownWays(), "8/0/5");
    const std::vector<Row> all = kvtest::eightBanksFiveThreeWays();
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 243);

    // ---- tip signs: at most one away win over all games ----
    part(1);
    selectAllGames(1);
    kvtest::typeText(w->filterArea()->blockPanel()->txtMax(3), QStringLiteral("1"));
    create();
    const auto awayWins = [](const Row& r) { return kvtest::signCount(r, 2); };
    const int afterTZ = roadCount(all, [&](const Row& r) { return awayWins(r) <= 1; });
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterTZ);
    EXPECT_EQ(shown(w->filterArea()->blockPanel()->lblGefiltert(3)->text()), 243 - afterTZ);

    // ---- sequences: alternating pairs at least once ----
    part(3);
    selectAllGames(1);
    kvtest::click(filtercontrols::optSequenzenGroesse(*w->filterArea()->sequencePanel(), 2));
    boxes.expect(QStringLiteral("Wechselsequenzen wurden aktiviert"));
    kvtest::click(filtercontrols::cmdWechselSeq(*w->filterArea()->sequencePanel()));
    create();
    const auto changes = [](const Row& r) { return kvtest::signChanges(r); };
    const int afterSQ = roadCount(all, [&](const Row& r) { return awayWins(r) <= 1 && changes(r) >= 1; });
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterSQ);
    EXPECT_EQ(shown(w->filterArea()->blockPanel()->lblGefiltert(13)->text()), afterTZ - afterSQ);

    // ---- differences: at least two against the comparison row of a file ----
    part(4);
    folder.writeFile(QStringLiteral("DF/VERGLEICH.TXT"), "1111111110000\r\n");
    dialogs.answer(folder.file(QStringLiteral("DF/VERGLEICH.TXT")));
    kvtest::click(filtercontrols::cmdDateiDifferenzen(*w->filterArea()->differencePanel()));
    kvtest::typeText(w->filterArea()->blockPanel()->txtMin(14), QStringLiteral("2"));
    create();
    const Row cmp{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    const auto differences = [&](const Row& r) { return kvtest::differences(r, cmp); };
    const auto keptToDF = [&](const Row& r) { return awayWins(r) <= 1 && changes(r) >= 1 && differences(r) >= 2; };
    const int afterDF = roadCount(all, keptToDF);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterDF);
    EXPECT_EQ(shown(w->filterArea()->blockPanel()->lblGefiltert(14)->text()), afterSQ - afterDF);

    // ---- probability on the list's percentages: at least two home wins in the open games ----
    part(5);
    kvtest::click(filtercontrols::optWQFilterungOnOff(*w->filterArea()->probabilityPanel(), 1));
    kvtest::click(filtercontrols::optWQPrognArt(*w->filterArea()->probabilityPanel(), 2));
    kvtest::typeText(filtercontrols::txtWQPrognTab(*w->filterArea()->probabilityPanel()), QStringLiteral("A"));
    kvtest::typeText(filtercontrols::txtMin(*w->filterArea()->probabilityPanel(), 15), QStringLiteral("20"));
    create();
    const auto homeWins = [](const Row& r) { return kvtest::signCount(r, 1, 9); };
    const int afterWQ = roadCount(all, [&](const Row& r) { return keptToDF(r) && homeWins(r) >= 2; });
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterWQ);
    EXPECT_EQ(shown(w->filterArea()->lblGefiltertWQ(15)->text()), afterDF - afterWQ);

    // ---- a rank reduction to the second rank: every row of before within one sign of a kept row ----
    const std::vector<Row> beforeRK = playedRows();
    part(6);
    kvtest::click(panels::optRKFilterungOnOff(*w->filterArea()->rankPanel(), 1));
    kvtest::click(panels::optRKRang(*w->filterArea()->rankPanel(), 2));
    create();
    const std::vector<Row> kept = playedRows();
    EXPECT_LT(int(kept.size()), afterWQ);
    EXPECT_EQ(shown(filtercontrols::txtAnzTippsVorher(*w->filterArea()->countsPanel(), 4)), afterWQ);
    EXPECT_EQ(kvtest::rowsFartherThanOneSign(beforeRK, kept), 0);
    const int played = int(kept.size());

    // ---- saved through the save dialog under another name, closed ----
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("woche11"));
    boxes.expect(QStringLiteral("Speicherung unter neuem Namen erfolgreich"), vbOK);
    dropDownItem(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), 2);
    EXPECT_EQ(dialogs.requests().back().fileName, "STRASSE");
    const QString saved = g_TIPP_sAktTippMitPfad;
    EXPECT_TRUE(saved.endsWith(QStringLiteral("\\WOCHE11.TIPP"))) << saved.toStdString();
    EXPECT_TRUE(platform::fileExists(saved));
    EXPECT_FALSE(g_TIPP_logTippGeändert);
    kvtest::click(w->cmdProgrammfunktion(10));
    EXPECT_EQ(shownTipWindow(), nullptr);
    w = nullptr;
    // A window opened from the main window returns to it, which activates it (the tests
    // open windows without waiting for them).
    mainWindow()->Form_Activate();

    // ---- opened again from the recent tips of the main menu ----
    ASSERT_EQ(mainWindow()->menuEntry(1, 7)->text(), "WOCHE11.TIPP");
    mainMenu(1, 7);
    w = shownTipWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_TIPP_sAktTippMitPfad, saved);
    EXPECT_EQ(w->tipFilePanel()->tipName(), "WOCHE11");
    EXPECT_EQ(playedRows(), kept);
    EXPECT_EQ(shownWays(), "8/0/5");
    checkShownCounts();
    EXPECT_EQ(g_TIPP_nAnzEntfRK, afterWQ - played);

    // ---- results typed: the signs of the first listed row ----
    const Row result = gridRow(panels::gridTippreihen(*w->infoPanel()->tipRows()), 1);
    for (int g = 1; g <= kRoadGames; ++g)
        typeResult(g, result[g] == 1 ? QStringLiteral("2:1") : result[g] == 2 ? QStringLiteral("0:1") : QStringLiteral("1:1"));
    for (int g = 1; g <= kRoadGames; ++g)
        EXPECT_EQ(g_SPIELPLAN_sTotoKZ[g], QString::number(result[g])) << g;
    std::array<int, kRoadGames + 1> hits{};
    for (const Row& r : kept) {
        int h = 0;
        for (int g = 1; g <= kRoadGames; ++g)
            h += r[g] == result[g];
        ++hits[std::size_t(h)];
    }
    EXPECT_EQ(hits[13], 1);

    // ---- the win evaluation: the hit balance and the winning rows ----
    part(8);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTrefferbilanzAnzeigenX"));
    const evaluation::HitBalance& balance = w->infoPanel()->hitBalance()->balance();
    int winners = 0;
    for (int h = kRoadGames; h > kRoadGames - g_WETTART_iAnzRaenge; --h) {
        EXPECT_EQ(balance.counts[h], hits[std::size_t(h)]) << h;
        winners += hits[std::size_t(h)];
    }
    EXPECT_EQ(shown(panels::gridTrefferbilanz(*w->infoPanel()->hitBalance())->cellText(1, testgrid::kTREFFER)), hits[kRoadGames]);
    widgets::DataGrid* gw = panels::gridGewinnauswertung(*w->winEvaluation());
    ASSERT_EQ(gw->gridRowCount(), winners);
    EXPECT_EQ(gw->cellText(1, testgrid::kTreffer), "13");

    // ---- the win rows exported as signs separated by commas ----
    kvtest::click(kvtest::control<QPushButton>(w->winEvaluationPanel(), "cmdGewinnAnzeigeGröße"));
    ASSERT_TRUE(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern")->isVisible());
    const QString export_ = g_WETTART_sTippOrdner + QStringLiteral("gewinn");
    dialogs.answer(export_);
    boxes.expect(QStringLiteral("Export ins Text-Format"), vbOK);
    kvtest::chooseWhenShown(kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern")->menu(), kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern")->menu()->actions().at(2));
    QToolButton* b = kvtest::control<QToolButton>(w->winEvaluationPanel(), "cmdGewinnreihenSpeichern");
    kvtest::clickAt(b, QPoint(b->width() - 4, b->height() / 2));
    kvtest::processEvents();
    EXPECT_TRUE(boxes.last().text.startsWith(QString::number(winners) + QStringLiteral(" Tippeihen wurden exportiert.")))
        << boxes.last().text.toStdString();
    const auto bytes = kvtest::readWholeFile(g_WETTART_sTippOrdner + QStringLiteral("GEWINN.TXT"));
    ASSERT_TRUE(bytes.has_value());
    const QStringList lines = platform::fromCp1252(*bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), winners);
    for (int r = 1; r <= winners; ++r) {
        QStringList signs;
        for (int g = 1; g <= kRoadGames; ++g)
            signs << gw->cellText(r, widgets::ColumnKey::numbered(u"Tipp", g));
        EXPECT_EQ(lines[r - 1], signs.join(u',')) << r;
    }
}

} // namespace
