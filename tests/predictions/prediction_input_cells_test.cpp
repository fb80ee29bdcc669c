// The percentage and odds cells of the prediction inputs take numbers only.
#include "bettypes/bettype_context.h"
#include "core/main_state.h"
#include "fixtures/prediction_state.h"
#include "predictions/grid_columns.h"
#include "predictions/prediction_input_grids.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"

#include <gtest/gtest.h>

namespace {

namespace c = predictions::columns;

} // namespace

// A letter typed into a percentage or odds cell is refused as it is typed: the game keeps its
// 34/33/33 and its odds, and the digits typed around the letter count.
TEST(PredictionInputCells, ALetterIsRefusedAndChangesNoGame)
{
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = 13;
    setDerivedBetTypeValues(QStringLiteral("0"));
    auto& p = fixtures::g_prediction;
    p.reset();
    g_PROGNOSE_iPrognTab = 1;
    const double odds[3] = {2.1, 3.2, 3.6}; // by outcome 0, 1, 2
    for (int g = 1; g <= 13; ++g) {
        p.vvProzent[1][g][1] = QStringLiteral("34");
        p.vvProzent[1][g][0] = QStringLiteral("33");
        p.vvProzent[1][g][2] = QStringLiteral("33");
        for (int o = 0; o < 3; ++o)
            p.vvQuote[1][g][o] = odds[o];
    }
    predictions::PredictionInputGrids grids(nullptr);
    kvtest::showWindow(&grids);
    grids.showType();
    kvtest::MessageBoxResponder boxes;
    boxes.relaxed().allowAny(vbNo);
    widgets::DataGrid* percent = grids.percentGrid();
    widgets::DataGrid* quotes = grids.oddsGrid();
    kvtest::typeIntoCell(percent, 1, c::kPRZ1, QStringLiteral("a"));
    EXPECT_EQ(percent->cellText(1, c::kPRZ1), QStringLiteral("34"));
    EXPECT_EQ(percent->cellText(1, c::kPRZ0), QStringLiteral("33"));
    EXPECT_EQ(percent->cellText(1, c::kPRZ2), QStringLiteral("33"));
    EXPECT_EQ(p.vvProzent[1][1][1], QStringLiteral("34"));
    kvtest::typeIntoCell(percent, 2, c::kPRZ1, QStringLiteral("4x0"));
    EXPECT_EQ(p.vvProzent[1][2][1], QStringLiteral("40"));
    kvtest::typeIntoCell(quotes, 1, c::kQUO1, QStringLiteral("q"));
    EXPECT_EQ(quotes->cellText(1, c::kQUO1), QStringLiteral("3,20"));
    EXPECT_DOUBLE_EQ(p.vvQuote[1][1][1], 3.2);
    kvtest::typeIntoCell(quotes, 2, c::kQUO1, QStringLiteral("1,8o5"));
    EXPECT_DOUBLE_EQ(p.vvQuote[1][2][1], 1.85);
    grids.hide();
}
