// The data grid's separator line under one row.
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <QFrame>
#include <QScrollBar>
#include <gtest/gtest.h>

// Takes one grid of empty virtual rows through scrolling, losing rows and regaining them, and
// compares the separator with the geometry the grid itself reports.
TEST(DataGridRowLine, StandsUnderItsRowWhileScrollingAndOnlyWhileARowFollows)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kA, QStringLiteral("A"), 600);
    grid.setVirtualRows(15, [](int, std::vector<widgets::GridCell>&) {});
    grid.resize(200, 150);
    grid.show();
    kvtest::processEvents();
    // Grid rows count from 1 and view rows from 0, so row 13 is view row 12; evaluated anew on
    // each call because scrolling moves it.
    const auto boundary = [&grid] { return grid.rowViewportPosition(12) + grid.rowHeight(12) - 1; };

    grid.setLineAfterRow(13);
    QFrame* line = grid.rowLine();
    ASSERT_TRUE(line->isVisible());
    EXPECT_EQ(line->y(), boundary());
    EXPECT_EQ(line->width(), grid.viewport()->width());

    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    kvtest::processEvents();
    // With a maximum of 0 nothing would have scrolled, and the next check would prove nothing new.
    ASSERT_GT(grid.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(line->y(), boundary());

    // No row after row 13: nothing to separate; rows coming back bring the line back.
    grid.setVirtualRows(13, [](int, std::vector<widgets::GridCell>&) {});
    EXPECT_FALSE(line->isVisible());
    grid.setVirtualRows(15, [](int, std::vector<widgets::GridCell>&) {});
    EXPECT_TRUE(line->isVisible());

    // Row numbers start at 1, so 0 means no line, although rows exist.
    grid.setLineAfterRow(0);
    EXPECT_FALSE(line->isVisible());
}
