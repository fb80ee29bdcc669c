// The filter and reduction panels of the tip-creation window, driven by clicks and keys:
// a tip-sign block, a sequence block, a difference block, the probability filter and a
// rank reduction, each run by the create button; the counts shown must be the model's.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/recent_tips.h"
#include "evaluation/tip_rows_view.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_panel.h"
#include "filters/difference_panel.h"
#include "filters/pipeline.h"
#include "filters/probability_filter.h"
#include "filters/probability_panel.h"
#include "filters/sequence_filter.h"
#include "filters/sequence_panel.h"
#include "filters/tip_counts_panel.h"
#include "fixtures/fixture_list.h"
#include "reductions/rank_panel.h"
#include "reductions/reduction_state.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/program_start.h"
#include "support/ui_helpers.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/data_grid.h"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Games 1..8 are banks "1", games 9..13 three-ways: 243 rows.
constexpr int kGames = 13;
using Row = std::array<int, kGames + 1>; // signs 1, 0, 2 of games 1..13

std::vector<Row> planRows()
{
    std::vector<Row> rows;
    for (int n = 0; n < 243; ++n) {
        Row r{};
        for (int g = 1; g <= 8; ++g)
            r[g] = 1;
        int k = n;
        for (int g = 9; g <= kGames; ++g, k /= 3)
            r[g] = k % 3;
        rows.push_back(r);
    }
    return rows;
}

int count(const std::vector<Row>& rows, const std::function<bool(const Row&)>& keep)
{
    int n = 0;
    for (const Row& r : rows)
        n += keep(r) ? 1 : 0;
    return n;
}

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
        FILTERUNG_FUNC_logTippZurücksetzenAb(*w, QStringLiteral("TP"));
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
        widgets::DataGrid* g = w->blockPanel->gridFilterblöcke;
        const int column = g->columnNumber(QStringLiteral("FB") + QString::number(block));
        ASSERT_GT(column, 0);
        const QRect cell = g->visualRect(g->model()->index(0, column - 1));
        kvtest::clickAt(g->viewport(), Qt::RightButton, cell.center());
    }
    void create()
    {
        kvtest::click(w->cmdTippErstellen);
        EXPECT_EQ(w->txtAnzTippsGespielt->text(), QString::number(g_TIPP_nAnzTippsGespielt) + QStringLiteral(" Tippreihen"));
        EXPECT_EQ(w->tipRows->gridTippreihen->gridRowCount(), g_TIPP_nAnzTippsGespielt);
    }
    // The played rows of the row matrix, as signs.
    std::vector<Row> playedRows() const
    {
        std::vector<Row> rows;
        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
            const std::uint8_t* row = vvTipp.row(vvPosNr[k]);
            if (row[0] != 0)
                continue;
            Row r{};
            for (int g = 1; g <= kGames; ++g)
                r[g] = row[g];
            rows.push_back(r);
        }
        return rows;
    }

    static constexpr const char* kParts[] = {"TP", "TZ", "GT", "SQ", "DF", "WQ", "RK", "ZK", "GW"};
    kvtest::TempProgramFolder folder;
    kvtest::MessageBoxResponder boxes;
    kvtest::StartedProgram program{folder};
    std::unique_ptr<frm3TippErstellung> w;
};

TEST_F(FilterAreaTest, EachStageRunFromItsPanelShowsTheModelsCounts)
{
    const std::vector<Row> all = planRows();
    kvtest::click(w->cmdTippErstellen);
    ASSERT_EQ(g_TIPP_nAnzTippsGespielt, 243);

    // Tip signs: at most one away win over all games.
    part(1);
    selectAllGames(1);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][1][0], kGames);
    kvtest::typeText(w->blockPanel->txtMax(3), QStringLiteral("1"));
    EXPECT_EQ(g_BLOCKFILTER_sMaximum[0][1][3], "1");
    create();
    auto awayWins = [](const Row& r) {
        int n = 0;
        for (int g = 1; g <= kGames; ++g)
            n += r[g] == 2;
        return n;
    };
    const int afterTZ = count(all, [&](const Row& r) { return awayWins(r) <= 1; });
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterTZ);
    EXPECT_EQ(g_TIPP_nAnzEntfTZ, 243 - afterTZ);
    EXPECT_EQ(w->blockPanel->lblGefiltert(3)->text().trimmed(), QString::number(243 - afterTZ));

    // Sequences: the alternating pairs must occur at least once, so only the row without any
    // change of sign goes.
    part(3);
    selectAllGames(1);
    kvtest::click(w->sequencePanel->optSequenzenGroesse(2));
    boxes.expect(QStringLiteral("Wechselsequenzen wurden aktiviert"));
    kvtest::click(w->sequencePanel->cmdWechselSeq);
    EXPECT_EQ(w->blockPanel->txtMin(13)->text(), "1");
    create();
    auto changes = [](const Row& r) {
        int n = 0;
        for (int g = 2; g <= kGames; ++g)
            n += r[g] != r[g - 1];
        return n;
    };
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
        kvtest::click(w->differencePanel->cmdDateiDifferenzen);
    }
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[3][1][0], kGames);
    kvtest::typeText(w->blockPanel->txtMin(14), QStringLiteral("2"));
    create();
    const Row cmp{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    auto differences = [&](const Row& r) {
        int n = 0;
        for (int g = 1; g <= kGames; ++g)
            n += r[g] != cmp[g];
        return n;
    };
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
    kvtest::click(w->probabilityPanel->optWQFilterungOnOff(1));
    EXPECT_EQ(g_WQ_iGewünscht, 1);
    kvtest::click(w->probabilityPanel->optWQPrognArt(2));
    EXPECT_EQ(g_WQ_iPrognoseArt, 2);
    kvtest::typeText(w->probabilityPanel->txtWQPrognTab, QStringLiteral("1"));
    EXPECT_EQ(g_WQ_iPrognoseTab, 1);
    const std::vector<Row> beforeWQ = playedRows();
    ASSERT_EQ(int(beforeWQ.size()), afterDF);
    // Home wins are twice as likely as the others: against the even table a row's p-value is
    // 1,5^8 for the banks times 1,5 per home win and 0,75 per other sign of the open games,
    // so the minimum 20 keeps the rows with two home wins or more there.
    kvtest::typeText(w->probabilityPanel->txtMin(15), QStringLiteral("20"));
    EXPECT_EQ(g_WQ_sMin[1], "20");
    create();
    auto homeWins = [](const Row& r) {
        int n = 0;
        for (int g = 9; g <= kGames; ++g)
            n += r[g] == 1;
        return n;
    };
    const int expectedWQ = count(all, [&](const Row& r) {
        return awayWins(r) <= 1 && changes(r) >= 1 && differences(r) >= 2 && homeWins(r) >= 2;
    });
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, expectedWQ);
    EXPECT_EQ(g_TIPP_nAnzEntfWQ, afterDF - expectedWQ);
    EXPECT_EQ(g_WQ_nGefiltert[1], g_TIPP_nAnzEntfWQ);
    EXPECT_EQ(w->lblGefiltertWQ(15)->text().trimmed(), QString::number(g_WQ_nGefiltert[1]));
    const int afterWQ = g_TIPP_nAnzTippsGespielt;

    // A rank reduction to the second rank: fewer rows, and each row played before lies within
    // one sign of a row kept.
    const std::vector<Row> beforeRK = playedRows();
    part(6);
    kvtest::click(w->rankPanel->optRKFilterungOnOff(1));
    kvtest::click(w->rankPanel->optRKRang(2));
    EXPECT_EQ(g_RK_iRang, 2);
    create();
    EXPECT_GT(g_TIPP_nAnzEntfRK, 0);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, afterWQ - g_TIPP_nAnzEntfRK);
    const std::vector<Row> kept = playedRows();
    EXPECT_EQ(int(kept.size()), g_TIPP_nAnzTippsGespielt);
    for (const Row& r : beforeRK) {
        bool covered = false;
        for (const Row& k : kept) {
            int d = 0;
            for (int g = 1; g <= kGames; ++g)
                d += r[g] != k[g];
            covered = covered || d <= 1;
        }
        EXPECT_TRUE(covered);
    }
}

} // namespace
