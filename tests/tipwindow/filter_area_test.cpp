// The filter and reduction panels of the tip-creation window, driven by clicks and keys:
// a tip-sign block, a sequence block, a difference block, the probability filter and a
// rank reduction, each run by the create button; the counts shown must be the model's.
#include "bettypes/base_files.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "evaluation/tip_rows_view.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_panel.h"
#include "filters/difference_filter.h"
#include "filters/difference_panel.h"
#include "filters/limit_check.h"
#include "evaluation/tip_fixture_grid.h"
#include "filters/pipeline.h"
#include "filters/probability_analysis_grids.h"
#include "filters/probability_filter.h"
#include "filters/probability_panel.h"
#include "filters/sequence_filter.h"
#include "filters/sequence_panel.h"
#include "filters/tip_counts_panel.h"
#include "filters/tip_create_panel.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "core/recent_tips.h"
#include "reductions/random_reduction.h"
#include "reductions/rank_panel.h"
#include "reductions/rank_reduction.h"
#include "reductions/reduction_state.h"
#include "support/file_dialog_responder.h"
#include "support/filter_controls.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/program_folder_fixture.h"
#include "support/program_start.h"
#include "support/tip_rows.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "evaluation/tip_slips_view.h"
#include "filters/sign_filter.h"
#include "platform/print_target.h"
#include "reductions/random_panel.h"
#include "tipwindow/auxiliary_menu.h"
#include "tipwindow/filter_block_inputs.h"
#include "tipwindow/fixture_list_button.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/filter_area.h"
#include "tipwindow/plan_area.h"
#include "tipwindow/auxiliary_area.h"
#include "tipwindow/tip_info_panel.h"
#include "tipwindow/range_preview_panel.h"
#include "widgets/control_tags.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"
#include "tipwindow/grid_columns.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <array>
#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Games 1..8 are banks "1", games 9..13 three-ways: 243 rows.
constexpr int kGames = kvtest::kRowGames;
using Row = kvtest::SignRow;
const auto planRows = kvtest::eightBanksFiveThreeWays;
const auto count = kvtest::countRows;

class FilterAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.started());
        for (int g = 1; g <= kGames; ++g) {
            g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim %1").arg(g);
            g_SPIELPLAN_sGast[g] = QStringLiteral("Gast %1").arg(g);
        }
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("2026-11 FILTER.TIPP");
        w = std::make_unique<frm3TippErstellung>();
        kvtest::showWindow(w.get());
        for (int g = 1; g <= kGames; ++g) {
            g_TIPPPLAN_sGrundtipp[g] = g <= 8 ? QStringLiteral("1") : QStringLiteral("102");
            g_TIPP_iWegeJeSpiel[g] = g <= 8 ? 1 : 3;
        }
        TIPPPLAN_Wege_Auswerten();
        FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
    }
    void TearDown() override
    {
        w.reset();
        filters::setPredictionTableSource(nullptr);
    }

    void part(int i)
    {
        kvtest::click(w->cmdProgrammfunktion(i));
        ASSERT_EQ(g_MAIN_sFensterKZ, QString::fromLatin1(kParts[i]));
    }
    // A right click on the block's column of the block grid switches all its games.
    void selectAllGames(int block)
    {
        widgets::DataGrid* g = filtercontrols::gridFilterblöcke(*w->filterArea()->blockPanel());
        const int column = g->columnNumber(widgets::ColumnKey::numbered(u"FB", block));
        ASSERT_GT(column, 0);
        const QRect cell = g->visualRect(g->model()->index(0, column - 1));
        kvtest::clickAt(g->viewport(), Qt::RightButton, cell.center());
    }
    void create()
    {
        kvtest::click(kvtest::cmdTippErstellen(w));
        EXPECT_EQ(kvtest::infoControl<QLabel>(w->infoPanel(), "txtAnzTippsGespielt")->text(), QString::number(g_TIPP_nAnzTippsGespielt) + QStringLiteral(" Tippreihen"));
        // The rows grid fills only while its view is shown; the part's own view comes back after.
        const QString view = w->infoPanel()->shownView(), choice = w->infoPanel()->shownChoice();
        kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTippreihenAnzeigenX"));
        EXPECT_EQ(panels::gridTippreihen(*w->infoPanel()->tipRows())->gridRowCount(), g_TIPP_nAnzTippsGespielt);
        w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(view, choice);
    }
    // The played rows of the row matrix, as signs.
    std::vector<Row> playedRows() const { return kvtest::playedSignRows(); }

    static constexpr const char* kParts[] = {"TP", "TZ", "GT", "SQ", "DF", "WQ", "RK", "ZK", "GW"};
    kvtest::TempProgramFolder folder;
    kvtest::MessageBoxResponder boxes;
    kvtest::StartedProgram program{folder, QStringLiteral("Hinweis Tipp-Neuanlage anzeigen=0\n")};
    std::unique_ptr<frm3TippErstellung> w;
};

TEST_F(FilterAreaTest, EachStageRunFromItsPanelShowsTheModelsCounts)
{
    const std::vector<Row> all = planRows();
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 243);

    // Tip signs: at most one away win over all games.
    part(1);
    selectAllGames(1);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][1][0], kGames);
    kvtest::typeText(w->filterArea()->blockPanel()->txtMax(3), QStringLiteral("1"));
    EXPECT_EQ(g_BLOCKFILTER_sMaximum[0][1][3], "1");
    create();
    const auto awayWins = [](const Row& r) { return kvtest::signCount(r, 2); };
    const int afterTZ = count(all, [&](const Row& r) { return awayWins(r) <= 1; });
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterTZ);
    EXPECT_EQ(g_TIPP_nAnzEntfTZ, 243 - afterTZ);
    EXPECT_EQ(w->filterArea()->blockPanel()->lblGefiltert(3)->text().trimmed(), QString::number(243 - afterTZ));

    // Sequences: the alternating pairs must occur at least once, so only the row without any
    // change of sign goes.
    part(3);
    selectAllGames(1);
    kvtest::click(filtercontrols::optSequenzenGroesse(*w->filterArea()->sequencePanel(), 2));
    boxes.expect(QStringLiteral("Wechselsequenzen wurden aktiviert"));
    kvtest::click(filtercontrols::cmdWechselSeq(*w->filterArea()->sequencePanel()));
    EXPECT_EQ(w->filterArea()->blockPanel()->txtMin(13)->text(), "1");
    create();
    const auto changes = [](const Row& r) { return kvtest::signChanges(r); };
    const int afterSQ = count(all, [&](const Row& r) { return awayWins(r) <= 1 && changes(r) >= 1; });
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterSQ);
    EXPECT_EQ(g_TIPP_nAnzEntfSQ, afterTZ - afterSQ);

    // Differences: a comparison file chosen through the file button; rows closer than two
    // differences to its row go.
    part(4);
    folder.writeFile(QStringLiteral("DF/VERGLEICH.TXT"), "1111111110000\r\n");
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(folder.file(QStringLiteral("DF/VERGLEICH.TXT")));
        kvtest::click(filtercontrols::cmdDateiDifferenzen(*w->filterArea()->differencePanel()));
    }
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[3][1][0], kGames);
    kvtest::typeText(w->filterArea()->blockPanel()->txtMin(14), QStringLiteral("2"));
    create();
    const Row cmp{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    const auto differences = [&](const Row& r) { return kvtest::differences(r, cmp); };
    const int afterDF =
        count(all, [&](const Row& r) { return awayWins(r) <= 1 && changes(r) >= 1 && differences(r) >= 2; });
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterDF);
    EXPECT_EQ(g_TIPP_nAnzEntfDF, afterSQ - afterDF);

    // The probability filter on a percentage table: the bound removes rows, the counts
    // beside the bound and on the rows view are the model's.
    filters::setPredictionTableSource([](int) {
        filters::wq::Table t;
        for (int g = 1; g <= 15; ++g) {
            const double p[3] = {0.25, 0.5, 0.25}; // draw, home, away
            for (int s = 0; s < 3; ++s) {
                t.probability[g][s] = p[s];
                t.fairOdds[g][s] = 1.0 / p[s];
            }
        }
        return t;
    });
    part(5);
    kvtest::click(filtercontrols::optWQFilterungOnOff(*w->filterArea()->probabilityPanel(), 1));
    EXPECT_EQ(g_WQ_iGewünscht, 1);
    kvtest::click(filtercontrols::optWQPrognArt(*w->filterArea()->probabilityPanel(), 2));
    EXPECT_EQ(g_WQ_iPrognoseArt, 2);
    kvtest::typeText(filtercontrols::txtWQPrognTab(*w->filterArea()->probabilityPanel()), QStringLiteral("a"));
    EXPECT_EQ(filtercontrols::txtWQPrognTab(*w->filterArea()->probabilityPanel())->text(), "A");
    EXPECT_EQ(g_WQ_iPrognoseTab, 1);
    const std::vector<Row> beforeWQ = playedRows();
    ASSERT_EQ(int(beforeWQ.size()), afterDF);
    // Home wins are twice as likely as the others: against the even table a row's p-value is
    // 1,5^8 for the banks times 1,5 per home win and 0,75 per other sign of the open games,
    // so the minimum 20 keeps the rows with two home wins or more there.
    kvtest::typeText(filtercontrols::txtMin(*w->filterArea()->probabilityPanel(), 15), QStringLiteral("20"));
    EXPECT_EQ(g_WQ_sMin[1], "20");
    create();
    const auto homeWins = [](const Row& r) { return kvtest::signCount(r, 1, 9); };
    const int expectedWQ = count(all, [&](const Row& r) {
        return awayWins(r) <= 1 && changes(r) >= 1 && differences(r) >= 2 && homeWins(r) >= 2;
    });
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, expectedWQ);
    EXPECT_EQ(g_TIPP_nAnzEntfWQ, afterDF - expectedWQ);
    EXPECT_EQ(g_WQ_nGefiltert[1], g_TIPP_nAnzEntfWQ);
    EXPECT_EQ(w->filterArea()->lblGefiltertWQ(15)->text().trimmed(), QString::number(g_WQ_nGefiltert[1]));
    const int afterWQ = g_TIPP_nAnzTippsGespielt;

    // A rank reduction to the second rank: fewer rows, and each row played before lies within
    // one sign of a row kept.
    const std::vector<Row> beforeRK = playedRows();
    part(6);
    kvtest::click(panels::optRKFilterungOnOff(*w->filterArea()->rankPanel(), 1));
    kvtest::click(panels::optRKRang(*w->filterArea()->rankPanel(), 2));
    EXPECT_EQ(g_RK_iRang, 2);
    create();
    EXPECT_GT(g_TIPP_nAnzEntfRK, 0);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterWQ - g_TIPP_nAnzEntfRK);
    const std::vector<Row> kept = playedRows();
    EXPECT_EQ(int(kept.size()), g_TIPP_nAnzTippsGespielt);
    EXPECT_EQ(kvtest::rowsFartherThanOneSign(beforeRK, kept), 0);

    // Switching through the parts runs nothing, resets nothing and keeps every typed value.
    const int played = g_TIPP_nAnzTippsGespielt;
    for (int i : {1, 3, 4, 5, 6, 7, 0, 2, 1, 4, 5})
        part(i);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, played);
    for (bool pending : {g_TIPP_logTZAusstehend, g_TIPP_logSQAusstehend, g_TIPP_logDFAusstehend, g_TIPP_logWQAusstehend,
                         g_TIPP_logRKAusstehend})
        EXPECT_FALSE(pending);
    EXPECT_EQ(filtercontrols::txtMin(*w->filterArea()->probabilityPanel(), 15)->text(), "20");
    part(4);
    EXPECT_EQ(w->filterArea()->blockPanel()->txtMin(14)->text(), "2");
    part(1);
    EXPECT_EQ(w->filterArea()->blockPanel()->txtMax(3)->text(), "1");
}

// Enter in the sequence table runs nothing: no unrelated button of the window (the
// prognosis information) answers a key that no control took.
TEST_F(FilterAreaTest, EnterInTheSequenceTableRunsNoButton)
{
    part(3);
    widgets::DataGrid* g = filtercontrols::gridSequenzen(*w->filterArea()->sequencePanel());
    kvtest::focusIn(g);
    kvtest::pressKey(g, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    kvtest::pressKey(g, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    kvtest::processEvents();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(g_MAIN_sFensterKZ, QStringLiteral("SQ"));
}

TEST_F(FilterAreaTest, BlockCommandsPageNegateAndResetFromTheirBlock)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(1);
    // Paging wraps around at both ends.
    kvtest::click(filtercontrols::cmdFilterBlockWechsel(*w->filterArea()->blockPanel(), 0));
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[0], 20);
    EXPECT_TRUE(filtercontrols::frameFilterart(*w->filterArea()->blockPanel(), 1)->title().endsWith("Block-Nr. 20"));
    kvtest::click(filtercontrols::cmdFilterBlockWechsel(*w->filterArea()->blockPanel(), 1));
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[0], 1);
    EXPECT_EQ(filtercontrols::frameFilterart(*w->filterArea()->blockPanel(), 1)->title(), "Tippzeichen-Anzahl Block-Nr. 1");

    // In the sequence filter the option pair stores no negation; the sequence table's
    // base-tip switch resets from its block, the display option does not.
    part(3);
    EXPECT_EQ(w->filterArea()->blockPanel()->optNegierung(1)->text(), "Gruppen-Beding.");
    kvtest::click(filtercontrols::cmdBlockNr(*w->filterArea()->blockPanel(), 4));
    selectAllGames(4);
    kvtest::click(filtercontrols::optSequenzenGroesse(*w->filterArea()->sequencePanel(), 2));
    boxes.expect(QStringLiteral("Wechselsequenzen wurden aktiviert"));
    kvtest::click(filtercontrols::cmdWechselSeq(*w->filterArea()->sequencePanel()));
    kvtest::click(w->filterArea()->blockPanel()->optNegierung(1));
    EXPECT_EQ(g_BLOCKFILTER_iNegierung[2][4], 0);
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_FALSE(g_TIPP_logSQAusstehend);
    kvtest::click(filtercontrols::optSequenzenAnzeigen(*w->filterArea()->sequencePanel(), 1));
    EXPECT_EQ(g_SQ_iAnzeige[4], 1);
    EXPECT_FALSE(g_TIPP_logSQAusstehend);
    kvtest::click(filtercontrols::chkSQGTSequenzen(*w->filterArea()->sequencePanel()));
    EXPECT_EQ(g_SQ_iTZoderGT[4], 1);
    EXPECT_TRUE(g_TIPP_logSQAusstehend);
    EXPECT_EQ(g_TIPP_iStartBlockSQ, 4);

    // The difference filter: negation marks the frame and resets from the block; so does its
    // base-tip switch.
    part(4);
    EXPECT_EQ(w->filterArea()->blockPanel()->optNegierung(1)->text(), "Filter-Negierung");
    folder.writeFile(QStringLiteral("DF/VERGLEICH.TXT"), "1111111110000\r\n");
    for (int b : {3, 2}) {
        kvtest::click(filtercontrols::cmdBlockNr(*w->filterArea()->blockPanel(), b));
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(folder.file(QStringLiteral("DF/VERGLEICH.TXT")));
        kvtest::click(filtercontrols::cmdDateiDifferenzen(*w->filterArea()->differencePanel()));
    }
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_FALSE(g_TIPP_logDFAusstehend);
    kvtest::click(filtercontrols::cmdBlockNr(*w->filterArea()->blockPanel(), 3));
    kvtest::click(w->filterArea()->blockPanel()->optNegierung(1));
    EXPECT_EQ(g_BLOCKFILTER_iNegierung[3][3], 1);
    EXPECT_TRUE(filtercontrols::frameFilterart(*w->filterArea()->blockPanel(), 6)->title().endsWith("Block-Nr. 3 [NEG]"));
    EXPECT_TRUE(g_TIPP_logDFAusstehend);
    EXPECT_EQ(g_TIPP_iStartBlockDF, 3);
    kvtest::click(filtercontrols::cmdBlockNr(*w->filterArea()->blockPanel(), 2));
    // With every result in (all home wins), the bounds are checked against the result row:
    // it differs from the comparison row in 4 games.
    for (int g = 1; g <= kGames; ++g)
        w->fixtureGrid()->enterResult(g, tipwindow::columns::kTorErg, QStringLiteral("2:1"));
    const filters::CheckColours colours = filters::checkColours(false);
    kvtest::typeText(w->filterArea()->blockPanel()->txtMin(14), QStringLiteral("4"));
    EXPECT_EQ(w->filterArea()->blockPanel()->minLook(14).back, colours.green);
    kvtest::typeText(w->filterArea()->blockPanel()->txtMin(14), QStringLiteral("5"));
    EXPECT_EQ(w->filterArea()->blockPanel()->minLook(14).back, colours.red);
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_FALSE(g_TIPP_logDFAusstehend);
    // The run marked the field in muted colours; once it ended, the marking is normal again.
    EXPECT_EQ(w->filterArea()->blockPanel()->minLook(14).back, colours.red);
    kvtest::click(filtercontrols::chkDFGTDifferenzen(*w->filterArea()->differencePanel()));
    EXPECT_EQ(g_DF_iTZoderGT[2], 1);
    EXPECT_TRUE(g_TIPP_logDFAusstehend);
    EXPECT_EQ(g_TIPP_iStartBlockDF, 2);
}

TEST_F(FilterAreaTest, ProbabilityPanelSwitchesPrognosisAndExportsItsTables)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    INI_SetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("Bevorzugte Prognosetabelle"), 3, g_MAIN_sProgrammIni);
    part(5);
    kvtest::click(filtercontrols::optWQFilterungOnOff(*w->filterArea()->probabilityPanel(), 1));
    kvtest::click(filtercontrols::optWQPrognArt(*w->filterArea()->probabilityPanel(), 2));
    EXPECT_EQ(filtercontrols::txtWQPrognTab(*w->filterArea()->probabilityPanel())->text(), "C"); // the preferred table when empty
    EXPECT_EQ(g_WQ_iPrognoseTab, 3);
    kvtest::typeText(filtercontrols::txtWQPrognTab(*w->filterArea()->probabilityPanel()), QStringLiteral("E"));
    kvtest::click(filtercontrols::optWQPrognArt(*w->filterArea()->probabilityPanel(), 3));
    EXPECT_EQ(filtercontrols::txtWQPrognTab(*w->filterArea()->probabilityPanel())->text(), "E"); // a table entered is kept
    EXPECT_EQ(g_WQ_iPrognoseTab, 5);
    // A table that is no letter A..F is not taken.
    kvtest::typeText(filtercontrols::txtWQPrognTab(*w->filterArea()->probabilityPanel()), QStringLiteral("5"));
    EXPECT_EQ(filtercontrols::txtWQPrognTab(*w->filterArea()->probabilityPanel())->text(), "E");

    // Switching off with bounds deletes them and resets the tip; without bounds it only
    // changes the settings.
    kvtest::typeText(filtercontrols::txtMin(*w->filterArea()->probabilityPanel(), 15), QStringLiteral("20"));
    kvtest::typeText(filtercontrols::txtMax(*w->filterArea()->probabilityPanel(), 16), QStringLiteral("400000"));
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_FALSE(g_TIPP_logWQAusstehend);
    kvtest::click(filtercontrols::optWQFilterungOnOff(*w->filterArea()->probabilityPanel(), 0));
    EXPECT_TRUE(g_WQ_sMin[1].isEmpty());
    EXPECT_TRUE(g_WQ_sMax[2].isEmpty());
    EXPECT_TRUE(filtercontrols::txtMax(*w->filterArea()->probabilityPanel(), 16)->text().isEmpty());
    EXPECT_EQ(g_WQ_iPrognoseArt, 0);
    EXPECT_TRUE(g_TIPP_logWQAusstehend);
    kvtest::click(kvtest::cmdTippErstellen(w));
    kvtest::click(filtercontrols::optWQFilterungOnOff(*w->filterArea()->probabilityPanel(), 1));
    kvtest::click(filtercontrols::optWQFilterungOnOff(*w->filterArea()->probabilityPanel(), 0));
    EXPECT_FALSE(g_TIPP_logWQAusstehend);

    // Exports: the proposed names, the columns class, before, after; an existing file is
    // replaced only on Yes.
    kvtest::click(filtercontrols::optWQFilterungOnOff(*w->filterArea()->probabilityPanel(), 1));
    kvtest::click(filtercontrols::optWQPrognArt(*w->filterArea()->probabilityPanel(), 2));
    kvtest::typeText(filtercontrols::txtWQPrognTab(*w->filterArea()->probabilityPanel()), QStringLiteral("C"));
    kvtest::click(filtercontrols::cmdWQAnalyse(*w->filterArea()->probabilityPanel()));
    g_TIPP_sAktTippOhnePfad = QStringLiteral("WOCHE12");
    const QString path = folder.file(QStringLiteral("TIPPS/WQ.TXT"));
    QList<QAction*> items = w->filterArea()->mnuWQAnalyse()->actions();
    ASSERT_EQ(items.size(), 5);
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(path.toLower() + QStringLiteral(".txt"));
        boxes.expect(QStringLiteral("Export ins Textformat"));
        items[1]->trigger();
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].fileName, "WOCHE12-PWERTE-PRZ-TAB-C");
        EXPECT_EQ(dialogs.requests()[0].title, "Wahrscheinlichkeitstabelle ins Text-Format exportieren");
        EXPECT_EQ(dialogs.requests()[0].filter, "*.TXT|*.TXT|");
    }
    const QString written = folder.readText(QStringLiteral("TIPPS/WQ.TXT"));
    EXPECT_TRUE(written.contains(QStringLiteral("p-Werte;vor (W);nach (W)"))) << written.left(200).toStdString();
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(path);
        boxes.expect(QStringLiteral("bereits vorhanden"), vbNo);
        items[3]->trigger();
    }
    EXPECT_EQ(folder.readText(QStringLiteral("TIPPS/WQ.TXT")), written);
    EXPECT_TRUE(filtercontrols::optWQPrognArt(*w->filterArea()->probabilityPanel(), 0)->isEnabled());
    kvtest::click(filtercontrols::optWQPrognArt(*w->filterArea()->probabilityPanel(), 0));
    EXPECT_EQ(g_WQ_iPrognoseArt, 0);
    {
        kvtest::FileDialogResponder dialogs;
        dialogs.cancel();
        items[4]->trigger();
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].fileName, "WOCHE12-QUOTEN-KEINE");
        EXPECT_EQ(dialogs.requests()[0].title, "Quotentabelle ins Excel-Format exportieren");
    }

    // A double-click writes its grid at once into the program folder, over the last one and
    // without a box; only a file that cannot be written is told.
    const struct {
        bool odds;
        const char* name;
        widgets::DataGrid* grid;
    } quick[] = {{false, "pwerte.txt", filtercontrols::gridWahrscheinlichkeitsFilter(*w->filterArea()->wqAnalysis())},
                 {true, "quoten.xls", filtercontrols::gridQuotenfilter(*w->filterArea()->wqAnalysis())}};
    for (const auto& q : quick) {
        const QString file = platform::programFolder() + QStringLiteral("/") + QString::fromLatin1(q.name);
        const int shown = boxes.count();
        platform::removeFile(file);
        emit q.grid->cellDoubleClicked(1, tipwindow::columns::kVorher);
        const std::optional<QByteArray> first = kvtest::readWholeFile(file);
        ASSERT_TRUE(first) << q.name;
        ASSERT_TRUE(platform::writeFileAtomically(file, "alt"));
        emit q.grid->cellDoubleClicked(1, tipwindow::columns::kVorher);
        EXPECT_EQ(kvtest::readWholeFile(file), first) << q.name;
        EXPECT_EQ(boxes.count(), shown) << q.name;
        EXPECT_FALSE(platform::fileExists(g_WETTART_sTippOrdner + (q.odds ? QStringLiteral("QUOTEN.XLS") : QStringLiteral("PWERTE.TXT"))));
        platform::setFileFaultForTest([&q](platform::FileStep step, const QString& path) {
            return step == platform::FileStep::Open && path.contains(QString::fromLatin1(q.name)) ? ENOSPC : 0;
        });
        boxes.expect(QStringLiteral("konnte nicht geschrieben werden"));
        emit q.grid->cellDoubleClicked(1, tipwindow::columns::kVorher);
        platform::setFileFaultForTest({});
        EXPECT_EQ(boxes.count(), shown + 1) << q.name;
    }
}

// A run brings back the view of the middle frame that was shown when it started (not the
// part's own view), and the random reduction's result shows whole percentages again.
TEST_F(FilterAreaTest, CreatingRowsBringsBackTheViewShownAndWholePercentages)
{
    g_WETTART_logTippscheindruck = true;
    boxes.allowAny(); // the prognosis view's information
    tipwindow::TipInfoPanel* info = w->infoPanel();
    const struct {
        int part;
        QPushButton* button;
        const char* view;
        const char* choice;
    } cases[] = {
        {0, kvtest::infoControl<QPushButton>(info, "cmdTippreihenAnzeigenX"), "tippreihen", "tippreihen"},
        {1, kvtest::infoControl<QPushButton>(info, "cmdStrukturAnzeigenX"), "struktur", "struktur"},
        {5, kvtest::infoControl<QPushButton>(info, "cmdTippscheineAnzeigenX"), "tippscheine", "tippscheine"},
        {5, kvtest::infoControl<QPushButton>(info, "cmdPrognosenAnzeigenX"), "prognose", "filter"},
        {6, kvtest::infoControl<QPushButton>(info, "cmdPrognosenAnzeigenX"), "prognose", "prognose"},
        {1, kvtest::infoControl<QPushButton>(info, "cmdSonstigesX"), "filter", "filter"},
    };
    auto* absolute = kvtest::control<QRadioButton>(w.get(), QStringLiteral("optWPProzAbs_2"));
    auto* decimals = kvtest::control<QPushButton>(w.get(), QStringLiteral("cmdWPDezimal"));
    ASSERT_NE(absolute, nullptr);
    ASSERT_NE(decimals, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        part(c.part);
        kvtest::click(c.button);
        ASSERT_EQ(info->shownView(), QString::fromLatin1(c.view));
        absolute->setChecked(true);
        decimals->setChecked(true);
        FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
        kvtest::click(kvtest::cmdTippErstellen(w));
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 243);
        EXPECT_EQ(info->shownView(), QString::fromLatin1(c.view));
        EXPECT_EQ(info->shownChoice(), QString::fromLatin1(c.choice));
        EXPECT_FALSE(absolute->isChecked());
        EXPECT_FALSE(decimals->isChecked()); // picture 6309: whole percentages
    }
}

// The odds analysis marks its notes and counts the rows "entfernbar"; a real run afterwards
// hides the notes and counts them "entfernt" again.
TEST_F(FilterAreaTest, OddsAnalysisShowsItsNotesAndARealRunHidesThem)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(5);
    filters::ProbabilityPanel* wq = w->filterArea()->probabilityPanel();
    kvtest::click(filtercontrols::optWQFilterungOnOff(*wq, 1));
    kvtest::click(filtercontrols::optWQPrognArt(*wq, 2));
    kvtest::typeText(filtercontrols::txtMin(*wq, 15), QStringLiteral("0,5"));
    const QString heading = filters::limitColumnsHeading();
    ASSERT_EQ(filtercontrols::lblFilterArtBez(*wq, 6)->text(), heading);
    kvtest::click(filtercontrols::cmdWQAnalyse(*wq));
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(filtercontrols::lblHinweisSimulation(*wq, i)->isHidden());
        EXPECT_EQ(filtercontrols::lblHinweisSimulation(*wq, i)->text(), QStringLiteral("SIMULATION !"));
        QString removable = heading;
        EXPECT_EQ(filtercontrols::lblFilterArtBez(*wq, 5 + i)->text(), removable.replace(QStringLiteral("    entfernt"), QStringLiteral("entfernbar")));
    }
    FILTERUNG_FUNC_logTippZurücksetzenAb(w->runContext(), QStringLiteral("TP"));
    kvtest::click(kvtest::cmdTippErstellen(w));
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(filtercontrols::lblHinweisSimulation(*wq, i)->isHidden());
        EXPECT_EQ(filtercontrols::lblFilterArtBez(*wq, 5 + i)->text(), heading);
    }
}

// Each word of the probability and odds headings stands over its own column of that row,
// also when the analysis counts the rows "entfernbar".
TEST_F(FilterAreaTest, ProbabilityAndOddsHeadingsStandOverTheirColumns)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(5);
    filters::ProbabilityPanel* wq = w->filterArea()->probabilityPanel();
    for (const bool analysis : {false, true}) {
        wq->markOddsAnalysis(analysis);
        kvtest::processEvents();
        for (int r = 15; r <= 16; ++r) {
            const QWidget* column[5] = {filtercontrols::txtMin(*wq, r), filtercontrols::txtMax(*wq, r),
                                        filtercontrols::cmdDelBereich(*wq, r), w->findChild<QLabel*>(QStringLiteral("lblBetroffen_%1").arg(r)),
                                        w->findChild<QLabel*>(QStringLiteral("lblGefiltert_%1").arg(r))};
            const QStringList captions = {"min.", "max.", "Bereich", "betroffen", analysis ? "entfernbar" : "entfernt"};
            for (int c = 0; c < 5; ++c) {
                SCOPED_TRACE(testing::Message() << r << " " << c << " " << analysis);
                const QLabel* heading = wq->columnHeading(r, c);
                ASSERT_TRUE(column[c] && heading->isVisible());
                EXPECT_EQ(heading->text(), captions[c]);
                const QRect under(column[c]->mapTo(wq, QPoint(0, 0)), column[c]->size());
                const int centre = heading->mapTo(wq, heading->rect().center()).x();
                EXPECT_GE(centre, under.left());
                EXPECT_LE(centre, under.right());
                EXPECT_LT(heading->mapTo(wq, QPoint(0, 0)).y(), under.top());
            }
        }
    }
}

// The counts beside every criterion row say what they count.
TEST_F(FilterAreaTest, CountsOfEveryCriterionRowCarryTheirHints)
{
    const std::pair<const char*, const char*> hints[] = {
        {"lblBetroffen_", "wie viele Tippreihen entsprechen nicht den Bedingungen"},
        {"lblGefiltert_", "wie viele Tippreihen wurden durch die Filter-Bedingung tatsächlich entfernt"},
    };
    for (int r = 1; r <= 16; ++r)
        for (const auto& [name, hint] : hints) {
            const QString control = QString::fromLatin1(name) + QString::number(r);
            const QList<QLabel*> labels = w->findChildren<QLabel*>(control);
            ASSERT_FALSE(labels.isEmpty()) << control.toStdString();
            for (const QLabel* l : labels)
                EXPECT_EQ(l->toolTip(), QString::fromUtf8(hint)) << control.toStdString();
        }
}

TEST_F(FilterAreaTest, RankPanelResetsOnEveryClickAndKeepsTheOptimalMode)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(6);
    // The status bar shows the hint of the control under the mouse or with the focus.
    QString hint;
    widgets::setHintHandler([&hint](const QString& tag) { hint = tag; });
    kvtest::hover(panels::optRKRang(*w->filterArea()->rankPanel(), 2));
    EXPECT_EQ(hint, "3,Kürzung auf die 2. Rang-Garantie");
    kvtest::focusIn(panels::chkRKOptimalModus(*w->filterArea()->rankPanel()));
    EXPECT_EQ(hint, "4,Es werden alle Rangkürzung-Modi durchlaufen. Der mit dem geringsten Reihenaufwand wird genommen");
    widgets::setHintHandler({});
    kvtest::click(panels::optRKFilterungOnOff(*w->filterArea()->rankPanel(), 1));
    // Every click on a rank or mode option, the one chosen included, resets the reduction.
    for (QAbstractButton* o : std::initializer_list<QAbstractButton*>{panels::optRKRang(*w->filterArea()->rankPanel(), 2), panels::optRKRang(*w->filterArea()->rankPanel(), 2),
                                                                      panels::optRKModusABCDE(*w->filterArea()->rankPanel(), 2), panels::optRKModusABCDE(*w->filterArea()->rankPanel(), 2)}) {
        kvtest::click(kvtest::cmdTippErstellen(w));
        ASSERT_FALSE(g_TIPP_logRKAusstehend);
        kvtest::click(o);
        EXPECT_TRUE(g_TIPP_logRKAusstehend) << o->objectName().toStdString();
    }
    // The percent range and the number of rows exclude each other.
    kvtest::typeText(panels::txtRKVorgabeTipps(*w->filterArea()->rankPanel()), QStringLiteral("500"));
    EXPECT_EQ(g_RK_nVorgabeTipps, 500);
    EXPECT_EQ(g_RK_iVorgabeProzVon, 0);
    EXPECT_EQ(g_RK_iVorgabeProzBis, 0);
    EXPECT_TRUE(panels::txtRKVorgabeProzBis(*w->filterArea()->rankPanel())->text().isEmpty());
    kvtest::typeText(panels::txtRKVorgabeProzBis(*w->filterArea()->rankPanel()), QStringLiteral("90"));
    EXPECT_EQ(g_RK_iVorgabeProzBis, 90);
    EXPECT_EQ(g_RK_nVorgabeTipps, 0);
    EXPECT_TRUE(panels::txtRKVorgabeTipps(*w->filterArea()->rankPanel())->text().isEmpty());

    // The optimal mode: every mode option off and disabled, remembered for the next window.
    kvtest::click(panels::chkRKOptimalModus(*w->filterArea()->rankPanel()));
    EXPECT_EQ(g_RK_iModus, 0);
    for (int m = 1; m <= 5; ++m) {
        EXPECT_FALSE(panels::optRKModusABCDE(*w->filterArea()->rankPanel(), m)->isChecked()) << m;
        EXPECT_FALSE(panels::optRKModusABCDE(*w->filterArea()->rankPanel(), m)->isEnabled()) << m;
    }
    EXPECT_EQ(INI_FUNC_iGetCheckBox("ALLGEMEIN", "Rangkürzung Modus Optimal", 0, g_MAIN_sProgrammIni), 1);
    kvtest::click(panels::chkRKOptimalModus(*w->filterArea()->rankPanel()));
    EXPECT_EQ(g_RK_iModus, 1);
    EXPECT_TRUE(panels::optRKModusABCDE(*w->filterArea()->rankPanel(), 1)->isChecked());
    kvtest::click(panels::chkRKOptimalModus(*w->filterArea()->rankPanel()));

    // The next window presets it, and a reduction switched on there starts in it.
    g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("2026-11 NEXT.TIPP");
    w = std::make_unique<frm3TippErstellung>();
    kvtest::showWindow(w.get());
    EXPECT_EQ(panels::chkRKOptimalModus(*w->filterArea()->rankPanel())->value(), 1);
    kvtest::click(panels::optRKFilterungOnOff(*w->filterArea()->rankPanel(), 1));
    EXPECT_EQ(g_RK_iGewünscht, 1);
    EXPECT_EQ(g_RK_iModus, 0);
    EXPECT_EQ(panels::chkRKOptimalModus(*w->filterArea()->rankPanel())->value(), 1);
}

// A run that hides the rank panel moves the focus out of a desired-value box typed before:
// leaving it unchanged keeps the reduction just made, and the random reduction cuts its rows.
TEST_F(FilterAreaTest, RankValueLeftUnchangedDuringTheRunKeepsTheReduction)
{
    reductions::RankPanel& rk = *w->filterArea()->rankPanel();
    part(7);
    kvtest::click(panels::optZKFilterungOnOff(*w->filterArea()->randomPanel(), 1));
    kvtest::click(panels::optZKWunschPrz(*w->filterArea()->randomPanel(), 0));
    kvtest::typeText(panels::txtZKVorgabeTipps(*w->filterArea()->randomPanel()), QStringLiteral("10"));
    part(6);
    kvtest::click(panels::optRKFilterungOnOff(rk, 1));
    kvtest::click(panels::optRKRang(rk, 2));
    kvtest::typeText(panels::txtRKVorgabeProzBis(rk), QStringLiteral("90"));
    ASSERT_EQ(QApplication::focusWidget(), panels::txtRKVorgabeProzBis(rk)); // the button is not clicked into
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_GT(g_TIPP_nAnzEntfRK, 0);
    EXPECT_EQ(g_TIPP_nAnzTippsVorZK, 243 - g_TIPP_nAnzEntfRK);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 10);
    EXPECT_FALSE(g_TIPP_logRKAusstehend);
    EXPECT_TRUE(g_RK_sHinweis.startsWith(QStringLiteral("Es wurde eine Rangkürzung"))) << g_RK_sHinweis.toStdString();
}

TEST_F(FilterAreaTest, SequenceCaptionRunsTheNineSequenceSeries)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(3);
    selectAllGames(1);
    kvtest::click(filtercontrols::optSequenzenGroesse(*w->filterArea()->sequencePanel(), 4));
    // Files C and D hold the four-sign sequences 1..9 and 10..18.
    for (char letter : {'C', 'D'}) {
        QByteArray text;
        for (int k = 1; k <= 9; ++k)
            text += g_SQ_sSequenzZeichen[4][std::size_t(k + (letter - 'C') * 9)].toLatin1() + "\r\n";
        folder.writeFile(QStringLiteral("Sequenzen/04/KV-SQ-04-09-%1.TXT").arg(QLatin1Char(letter)), text);
    }
    g_SQ_sSequenzenOrdner = folder.file(QStringLiteral("Sequenzen")) + u'/';

    // Without a file chosen in full only the caption changes.
    kvtest::click(filtercontrols::cmdSequenzenCaption(*w->filterArea()->sequencePanel()));
    EXPECT_EQ(filtercontrols::cmdSequenzenCaption(*w->filterArea()->sequencePanel())->text(), "Neuner-Sequenzen ");
    EXPECT_TRUE(g_TIPP_logSQAusstehend); // the block is pending, and nothing was run

    // With the sequences of C chosen, a click loads D and creates the tip.
    for (int k = 1; k <= 9; ++k)
        g_SQ_iSequenzAuswahl[1][4][k] = 1;
    g_SQ_iSequenzAuswahl[1][4][0] = 9;
    boxes.expect(QStringLiteral("Sequenzen wurden aktiviert"));
    kvtest::click(filtercontrols::cmdSequenzenCaption(*w->filterArea()->sequencePanel()));
    EXPECT_EQ(filtercontrols::cmdSequenzenCaption(*w->filterArea()->sequencePanel())->text(), "Neuner-Sequenzen C");
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(g_SQ_iSequenzAuswahl[1][4][k], k > 9 ? 1 : 0) << k;
    EXPECT_FALSE(g_TIPP_logSQAusstehend);
    EXPECT_EQ(kvtest::infoControl<QLabel>(w->infoPanel(), "txtAnzTippsGespielt")->text(), QString::number(g_TIPP_nAnzTippsGespielt) + QStringLiteral(" Tippreihen"));

    // A double-click on row 3 loads file C; row 10 stands for a letter beyond I, whose file
    // does not exist: the user is told and nothing changes.
    boxes.expect(QStringLiteral("Sequenzen wurden aktiviert"));
    emit filtercontrols::gridSequenzen(*w->filterArea()->sequencePanel())->cellDoubleClicked(3, testgrid::kNehmen);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][4][1], 1);
    boxes.expect(QStringLiteral("KV-SQ-04-09-J.TXT"));
    emit filtercontrols::gridSequenzen(*w->filterArea()->sequencePanel())->cellDoubleClicked(10, testgrid::kNehmen);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][4][1], 1);
}

// The simulation gesture on the sequence filter: after "Simulation" Yes, 27 creations with
// one, two and three of the nine-sequence files in the shown block, then the grid's print.
TEST_F(FilterAreaTest, SequenceSimulationRunsTwentySevenCreationsAndPrints)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(3);
    selectAllGames(1);
    kvtest::click(filtercontrols::optSequenzenGroesse(*w->filterArea()->sequencePanel(), 4));
    g_SQ_sSequenzenOrdner = folder.file(QStringLiteral("Sequenzen")) + u'/';
    // File of letter i holds the four-sign sequences 9i+1 .. 9i+9.
    auto seriesFile = [&](int i) {
        QByteArray text;
        for (int k = 1; k <= 9; ++k)
            text += g_SQ_sSequenzZeichen[4][std::size_t(9 * i + k)].toLatin1() + "\r\n";
        folder.writeFile(QStringLiteral("Sequenzen/04/KV-SQ-04-09-%1.TXT").arg(QChar(u'A' + i)), text);
    };
    for (int i = 0; i < 8; ++i)
        seriesFile(i);
    auto gesture = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w->filterArea()->sequencePanel()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w->filterArea()->sequencePanel(), &event);
        kvtest::processEvents();
    };
    auto record = std::make_shared<platform::PrintRecord>();
    platform::recordPrintoutsForTest(record);

    // No: nothing happens. A missing file stops the series before its first step.
    boxes.expect(QStringLiteral("Simulation"), vbNo);
    gesture();
    boxes.expect(QStringLiteral("Simulation"), vbYes).expect(QStringLiteral("KV-SQ-04-09-I.TXT ist nicht vorhanden"));
    gesture();
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][4][0], 0);
    EXPECT_FALSE(record->ended);

    seriesFile(8);
    boxes.clear();
    boxes.relaxed().allowAny(vbOK);
    boxes.expect(QStringLiteral("Simulation"), vbYes);
    gesture();
    // Each loaded file says so: the files of the steps in their order.
    QString loaded;
    for (const kvtest::RecordedBox& b : boxes.boxes())
        if (b.title.contains(QStringLiteral("Sequenzen wurden aktiviert")))
            loaded += b.text.mid(b.text.indexOf(QStringLiteral("KV-SQ-04-09-")) + 12, 1);
    EXPECT_EQ(loaded, "ABCDEFGHI" "ABBCCDDEEFFGGHHIIA" "ABCDEFGHIADGBEHCFIAEIBFGCDH");
    // The last step leaves C, D and H chosen, and its creation ran.
    for (int k = 1; k <= 81; ++k) {
        const int letter = (k - 1) / 9;
        EXPECT_EQ(g_SQ_iSequenzAuswahl[1][4][k], letter == 2 || letter == 3 || letter == 7 ? 1 : 0) << k;
    }
    EXPECT_FALSE(g_TIPP_logSQAusstehend);
    EXPECT_FALSE(boxes.saw(QStringLiteral("Tipp-Erstellung durchführen")));
    EXPECT_TRUE(record->ended);
    ASSERT_GE(record->lines().size(), 2);
    EXPECT_TRUE(record->lines()[1].contains(QStringLiteral("Simulationen mit der Brevalonkürzung")));
}

} // namespace

// Games chosen by clicks in the block grid and by the three-way button, a range taken over
// from the preview into the minimum and maximum of a row, and rows and frames cleared.
TEST_F(FilterAreaTest, GameChoiceRangePreviewAndClearing)
{
    const std::vector<Row> all = planRows();
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(1);
    widgets::DataGrid* g = filtercontrols::gridFilterblöcke(*w->filterArea()->blockPanel());
    auto clickCell = [&](int game, int block) {
        const int column = g->columnNumber(widgets::ColumnKey::numbered(u"FB", block));
        const QRect cell = g->visualRect(g->model()->index(game - 1, column - 1));
        kvtest::clickAt(g->viewport(), Qt::LeftButton, cell.center());
    };
    // A cell of another block makes that block current and toggles the game there.
    clickCell(9, 2);
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[0], 2);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][2][9], 1);
    EXPECT_EQ(g->cellText(9, testgrid::kFB2), "X");
    clickCell(10, 2);
    clickCell(10, 2);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][2][10], 0);
    // "D" with one three-way chosen gives them all back; again, it takes all five.
    kvtest::click(w->filterArea()->blockInputs()->cmdAlleBkZwDw(3));
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][2][0], 0);
    kvtest::click(w->filterArea()->blockInputs()->cmdAlleBkZwDw(3));
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][2][0], 5);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][2][1], 0);

    // The preview of row 1 ("1" count over games 9..13) in place of the plan frame.
    tipwindow::RangePreviewPanel* p = w->filterArea()->rangePreview();
    QListWidget* const list = kvtest::control<QListWidget>(p, "listVorschau");
    kvtest::click(w->filterArea()->blockPanel()->cmdRange(1));
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(w->planArea()->filterPlanView()->isVisible());
    EXPECT_FALSE(w->filterArea()->blockInputs()->cmdAlleBkZwDw(3)->isVisible()); // the buttons under the plan give way too
    EXPECT_EQ(list->count(), 8);
    EXPECT_EQ(list->item(6)->text(), "Ausw.=  5 Spiele");
    kvtest::click(kvtest::control<QPushButton>(p, "cmdBerechnen"));
    EXPECT_FALSE(kvtest::control<QPushButton>(p, "cmdBerechnen")->isEnabled());
    EXPECT_EQ(list->count(), 8 + 21 + 7 + 7);
    auto ones = [](const Row& r) {
        int n = 0;
        for (int game = 9; game <= kGames; ++game)
            n += r[game] == 1;
        return n;
    };
    const int outside = count(all, [&](const Row& r) { return ones(r) < 1 || ones(r) > 2; });
    int line = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(QLatin1String("1-2:")))
            line = i;
    ASSERT_GT(line, 0);
    EXPECT_EQ(list->item(line)->text().mid(7).trimmed(), QString::number(outside));
    list->setCurrentRow(line);
    EXPECT_TRUE(kvtest::control<QPushButton>(p, "cmdÜbernehmen")->isEnabled());
    p->listVorschau_DblClick();
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(w->planArea()->filterPlanView()->isVisible());
    EXPECT_TRUE(w->filterArea()->blockInputs()->cmdAlleBkZwDw(3)->isVisible());
    EXPECT_EQ(w->filterArea()->blockPanel()->txtMin(1)->text(), "1");
    EXPECT_EQ(w->filterArea()->blockPanel()->txtMax(1)->text(), "2");
    EXPECT_EQ(g_BLOCKFILTER_sMinimum[0][2][1], "1");
    EXPECT_EQ(g_BLOCKFILTER_sMaximum[0][2][1], "2");
    create();
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 243 - outside);

    // The arrows wrap; the focus of a min field closes the preview.
    kvtest::click(w->filterArea()->blockInputs()->cmdVorschau);
    EXPECT_EQ(p->row(), 1);
    kvtest::click(kvtest::control<QPushButton>(p, "cmdVorschauUp"));
    EXPECT_EQ(p->row(), 12);
    kvtest::click(kvtest::control<QPushButton>(p, "cmdVorschauDown"));
    EXPECT_EQ(p->row(), 1);
    EXPECT_TRUE(p->isVisible());
    kvtest::focusIn(w->filterArea()->blockPanel()->txtMin(6));
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(w->planArea()->filterPlanView()->isVisible());
    EXPECT_TRUE(w->filterArea()->blockInputs()->cmdVorschau->isVisible());
    EXPECT_EQ(p->row(), 6);

    // Clearing the row resets the tip-sign filter; clearing an empty row changes nothing.
    kvtest::click(filtercontrols::cmdDelBereich(*w->filterArea()->blockPanel(), 1));
    EXPECT_TRUE(g_BLOCKFILTER_sMinimum[0][2][1].isEmpty());
    EXPECT_TRUE(w->filterArea()->blockPanel()->txtMax(1)->text().isEmpty());
    EXPECT_TRUE(g_TIPP_logTZAusstehend);
    create();
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 243);
    kvtest::click(filtercontrols::cmdDelBereich(*w->filterArea()->blockPanel(), 1));
    EXPECT_FALSE(g_TIPP_logTZAusstehend);

    // A double click on frame 2 clears its rows when one holds a value.
    kvtest::typeText(w->filterArea()->blockPanel()->txtMax(7), QStringLiteral("3"));
    EXPECT_EQ(g_BLOCKFILTER_sMaximum[0][2][7], "3");
    QWidget* frame = filtercontrols::frameFilterart(*w->filterArea()->blockPanel(), 2);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), frame->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(frame, &dbl);
    EXPECT_TRUE(g_BLOCKFILTER_sMaximum[0][2][7].isEmpty());
    EXPECT_TRUE(w->filterArea()->blockPanel()->txtMax(7)->text().isEmpty());
}

// The block frame's help button and a new game choice close an open range preview: the plan
// frame and its buttons come back.
TEST_F(FilterAreaTest, HelpAndGameChoiceCloseTheRangePreview)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(1);
    filters::BlockFilterPanel* panel = w->filterArea()->blockPanel();
    tipwindow::RangePreviewPanel* p = w->filterArea()->rangePreview();
    selectAllGames(g_BLOCKFILTER_iAktBlockNr[0]);
    ASSERT_GT(g_FILTERUNG_iAnzAuswahlSpiele, 0);
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"help", [&] {
             boxes.expect(QStringLiteral("Info zum Tippzeichen-Filter"));
             kvtest::click(panel->cmdFilterHinweis(0));
         }},
        {"game choice", [&] { selectAllGames(g_BLOCKFILTER_iAktBlockNr[0]); }},
    };
    for (const auto& [name, action] : actions) {
        kvtest::click(panel->cmdRange(1));
        ASSERT_TRUE(p->isVisible()) << name;
        ASSERT_FALSE(w->planArea()->filterPlanView()->isVisible()) << name;
        action();
        EXPECT_FALSE(p->isVisible()) << name;
        EXPECT_TRUE(w->planArea()->filterPlanView()->isVisible()) << name;
        EXPECT_TRUE(w->filterArea()->blockInputs()->cmdAlleBkZwDw(3)->isVisible()) << name;
    }
}

// Tip-sign and probability settings taken over from another tip are in the model and the
// panels at once, without loading the tip again.
TEST_F(FilterAreaTest, SettingsTakenOverFromAnotherTipTakeEffectAtOnce)
{
    const QString other = g_WETTART_sTippOrdner + QStringLiteral("2026-10 ANDERER.TIPP");
    auto set = [](int games, const QString& max, const QString& wq) {
        for (int g = 1; g <= 3; ++g)
            g_BLOCKFILTER_iSpielauswahl[0][1][g] = games > 0 ? 1 : 0;
        g_BLOCKFILTER_iSpielauswahl[0][1][0] = games;
        g_BLOCKFILTER_sMaximum[0][1][3] = max;
        g_WQ_sMin[1] = wq;
    };
    set(3, QStringLiteral("1"), QStringLiteral("12"));
    TZ_Filterdaten_Schreiben(other);
    WQ_Filterdaten_Schreiben(other);
    set(0, QString(), QString());

    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(other);
        boxes.expect(QStringLiteral("Übernahme von Filterbedingungen"), vbNo);
        w->auxiliaryArea()->menu()->choose(7);
    }
    EXPECT_EQ(g_MAIN_sFensterKZ, "TZ");
    EXPECT_EQ(g_BLOCKFILTER_sMaximum[0][1][3], "1");
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][1][0], 3);
    EXPECT_EQ(w->filterArea()->blockPanel()->txtMax(3)->text(), "1");
    EXPECT_EQ(filtercontrols::gridFilterblöcke(*w->filterArea()->blockPanel())->cellText(2, testgrid::kFB1), "X");
    EXPECT_TRUE(g_TIPP_logTippGeändert);

    {
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(other);
        boxes.expect(QStringLiteral("Übernahme von Filterbedingungen"), vbYes);
        w->auxiliaryArea()->menu()->choose(11);
    }
    EXPECT_EQ(g_MAIN_sFensterKZ, "WQ");
    EXPECT_EQ(g_WQ_sMin[1], "12");
    EXPECT_EQ(filtercontrols::txtMin(*w->filterArea()->probabilityPanel(), 15)->text(), "12");
}

// The slip view in the middle frame, the fixture-list menu of the tip and the random panel's
// prognosis table.
TEST_F(FilterAreaTest, SlipViewFixtureListMenuAndRandomPanelArePlaced)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    g_WETTART_logTippscheindruck = true;
    kvtest::infoControl<QLineEdit>(w->infoPanel(), "txtAnzTippfelder")->setText(QStringLiteral("10"));
    w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("tippscheine"));
    EXPECT_TRUE(w->infoPanel()->tipSlips()->isVisible());
    EXPECT_TRUE(w->infoPanel()->isAncestorOf(w->infoPanel()->tipSlips()));
    EXPECT_EQ(w->infoPanel()->tipSlips()->rowsPerSlip(), 10);
    EXPECT_EQ(w->infoPanel()->tipSlips()->slips(), 25); // 243 rows, ten a slip
    w->infoPanel()->ANZEIGE_GridImMittelframe_Anzeigen(QStringLiteral("struktur"));
    EXPECT_FALSE(w->infoPanel()->tipSlips()->isVisible());

    g_SPIELPLAN_sVAKennung = QStringLiteral("11/2026");
    emit w->auxiliaryArea()->fixtureListButton()->menu()->aboutToShow();
    const QList<QAction*> items = w->auxiliaryArea()->fixtureListButton()->menu()->actions();
    ASSERT_EQ(items.size(), 11);
    EXPECT_EQ(items[0]->text(), "Spielplan 11/2026 aus dem Archiv nachladen (nur Ergebnisse, keine Prognosen!)");
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[10]->text(), "Spielplan aus dem Archiv incl. Prognosen laden und in diesen Tipp einsetzen");

    // Source "Prz" needs a table: the preferred one is preset.
    part(7);
    auto* table = kvtest::control<widgets::TextBox>(w->filterArea()->randomPanel(), QStringLiteral("txtZKPrognTab"));
    kvtest::click(panels::optZKFilterungOnOff(*w->filterArea()->randomPanel(), 1));
    kvtest::click(panels::optZKWunschPrz(*w->filterArea()->randomPanel(), 2));
    EXPECT_EQ(table->text(), "A");
    EXPECT_EQ(g_ZK_iPrognoseTab, 1);
    kvtest::click(panels::optZKWunschPrz(*w->filterArea()->randomPanel(), 3));
    kvtest::typeText(table, QStringLiteral("c"));
    EXPECT_EQ(table->text(), "C");
    EXPECT_EQ(g_ZK_iPrognoseTab, 3);
    kvtest::click(panels::optZKWunschPrz(*w->filterArea()->randomPanel(), 4));
    EXPECT_TRUE(table->text().isEmpty());
}

// The create button's menu runs from the part shown or from the start, without the question
// of the plain click; its third item is the hint switch of the auxiliary menu.
TEST_F(FilterAreaTest, CreateMenuRunsFromThePartShownOrFromTheStart)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 243);
    auto* menu = kvtest::control<QMenu>(w->tipCreate(), QStringLiteral("mnuTippErstellen"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    // At most one "2" in games 9..13, filed without a reset: only a run through TZ applies it.
    for (int g = 9; g <= kGames; ++g)
        g_BLOCKFILTER_iSpielauswahl[0][1][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[0][1][0] = 5;
    g_BLOCKFILTER_sMaximum[0][1][3] = QStringLiteral("1");
    struct Step {
        int part;         // the part button
        int item;
        const char* caption;
        int played;
    } steps[] = {{2, 1, "Filtern ab GT-Filter", 243}, {1, 1, "Filtern ab TZ-Filter", 112}, {8, 2, nullptr, 112}};
    for (const Step& s : steps) {
        part(s.part);
        w->tipCreate()->refreshCreateMenu();
        EXPECT_EQ(items[0]->isVisible(), s.caption != nullptr);
        if (s.caption) {
            EXPECT_EQ(items[0]->text(), QString::fromUtf8(s.caption));
        }
        EXPECT_EQ(items[1]->text(), QStringLiteral("Komplett-Filterung durchführen"));
        items[s.item - 1]->trigger();
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, s.played) << s.part;
    }
    // From the start: the rows are built again and the dropped condition no longer applies.
    g_BLOCKFILTER_sMaximum[0][1][3].clear();
    items[1]->trigger();
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 243);

    g_FILTERUNG_iErfolgSekunden = 0;
    g_FILTERUNG_logErfolgMeldung = false;
    w->tipCreate()->refreshCreateMenu();
    EXPECT_EQ(items[2]->text(), QStringLiteral("Nach jeder Filterung Hinweis einblenden"));
    EXPECT_FALSE(items[2]->isChecked());
    items[2]->trigger();
    EXPECT_TRUE(g_FILTERUNG_logErfolgMeldung);
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Filtererfolg-Anzeige Sekunden"), QString(),
                                  g_MAIN_sProgrammIni),
              QStringLiteral("5"));
    w->tipCreate()->refreshCreateMenu();
    EXPECT_TRUE(items[2]->isChecked());
}

// Labels and buttons that other procedures look up by name.
TEST_F(FilterAreaTest, ControlsCarryTheirNames)
{
    for (const char* name : {"lblPWert_0", "lblPWert_2", "lblQuote_1", "lblWQChancenBereich_1", "lblWQChancenBereich_2",
                             "lblQuoteVorher_1", "lblQuoteVorher_2", "lblQuoteNachher_2", "lblFilterArtBez_0", "lblFilterArtBez_5",
                             "lblFilterArtBez_6", "lblFilterArtBez_7"})
        EXPECT_NE(w->findChild<QLabel*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(kvtest::cmdBitteWarten(w)->text(), QStringLiteral("Bitte warten!"));
    EXPECT_EQ(filtercontrols::cmdWechselSeq(*w->filterArea()->sequencePanel())->toolTip().split(QStringLiteral("\r\n")).size(), 6);
}

// The games of a sequence block chosen with the three-way button "D": the panel takes them
// at once, so the lengths that fit can be chosen, then the table and the file button work.
TEST_F(FilterAreaTest, SequenceBlockChosenByTheWaysButtonLeadsToTheTableAndItsFile)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(3);
    filters::SequencePanel* sq = w->filterArea()->sequencePanel();
    EXPECT_EQ(filtercontrols::lblEineMixAlle(*sq)->text(), "1. Schritt: Mindestens zwei Spiele auswählen");
    // Sequences have no range preview; the ways buttons stay.
    EXPECT_FALSE(w->filterArea()->blockInputs()->cmdVorschau->isVisible());
    EXPECT_TRUE(w->filterArea()->blockInputs()->cmdAlleBkZwDw(3)->isVisible());
    kvtest::click(w.get(), QStringLiteral("cmdAlleBkZwDw_3"));
    ASSERT_EQ(g_BLOCKFILTER_iSpielauswahl[2][1][0], 5);
    EXPECT_TRUE(w->cmdProgrammfunktion(3)->text().endsWith("[1]"));
    EXPECT_EQ(filtercontrols::lblEineMixAlle(*sq)->text(), "2. Schritt: Sequenzengrösse(2er, 3er, ...)auswählen");
    EXPECT_FALSE(filtercontrols::lblSeqHinweis(*sq)->isVisibleTo(sq));
    for (int l = 2; l <= 6; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(filtercontrols::optSequenzenGroesse(*sq, l)->isVisibleTo(sq), l <= 5);
        EXPECT_EQ(filtercontrols::optSequenzenGroesse(*sq, l)->isEnabled(), l <= 5);
    }
    EXPECT_FALSE(filtercontrols::optSQFilterMethode(*sq, 0)->isEnabled());

    // Before a length the file button says what comes first; no dialog opens.
    boxes.expect(QStringLiteral("Keine Sequenzentabelle"));
    kvtest::click(filtercontrols::cmdFileSequenzen(*w->filterArea()->sequencePanel()));
    EXPECT_TRUE(boxes.last().text.contains("Sequenzengröße")) << boxes.last().text.toStdString();

    kvtest::click(filtercontrols::optSequenzenGroesse(*sq, 2));
    EXPECT_EQ(g_SQ_iSequenzlänge[1], 2);
    for (QWidget* c : std::initializer_list<QWidget*>{filtercontrols::optSQFilterMethode(*sq, 0), filtercontrols::optSQFilterMethode(*sq, 1), filtercontrols::optSQFilterMethode(*sq, 2),
                                                      filtercontrols::gridSequenzen(*sq), filtercontrols::optSequenzenAnzeigen(*sq, 0), w->filterArea()->blockPanel()->txtMin(13)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(filtercontrols::lblEineMixAlle(*sq)->text(), "Es sind noch keine Sequenzen ausgewählt!");

    // The file button ticks the sequences of a text file.
    kvtest::click(filtercontrols::optSequenzenAnzeigen(*sq, 0));
    folder.writeFile(QStringLiteral("BASEN/SYS-WECHSEL.TXT"), "10\r\n01\r\n");
    kvtest::FileDialogResponder dialogs;
    dialogs.answer(folder.file(QStringLiteral("BASEN/SYS-WECHSEL.TXT")));
    kvtest::click(filtercontrols::cmdFileSequenzen(*w->filterArea()->sequencePanel()));
    int ticked = 0;
    for (int k = 1; k <= 9; ++k)
        ticked += g_SQ_iSequenzAuswahl[1][2][k] != 0;
    EXPECT_EQ(ticked, 2);
    EXPECT_EQ(filtercontrols::lblEineMixAlle(*sq)->text(), "- es sind noch keine MIN./MAX-Angaben eingegeben -");
}

// The window's runs see its reduction panels through its context, and nothing global points at
// them: a box that held the focus with typed text reaches nothing on the window's way out, and
// a run without a window reads the settings.
TEST_F(FilterAreaTest, ReductionPanelsReachRunsOnlyThroughTheWindowsContext)
{
    kvtest::click(kvtest::cmdTippErstellen(w));
    part(7);
    const reductions::RankPanel* rank = w->filterArea()->rankPanel();
    const reductions::RandomPanel* random = w->filterArea()->randomPanel();
    ASSERT_EQ(&reductions::rankView(w->runContext()), static_cast<const reductions::RankView*>(rank));
    ASSERT_EQ(&reductions::randomView(w->runContext()), static_cast<const reductions::RandomView*>(random));
    EXPECT_NE(&reductions::rankView(filters::noContext()), static_cast<const reductions::RankView*>(rank));
    EXPECT_NE(&reductions::randomView(filters::noContext()), static_cast<const reductions::RandomView*>(random));
    auto* table = kvtest::control<widgets::TextBox>(w->filterArea()->randomPanel(), QStringLiteral("txtZKPrognTab"));
    kvtest::focusIn(table);
    table->insert(QStringLiteral("b"));
    w.reset();
    EXPECT_FALSE(reductions::rankView(filters::noContext()).optimalChecked());
}
