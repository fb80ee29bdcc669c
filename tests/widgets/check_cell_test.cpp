// The box of a check-box column stands where the column aligns its cells, and a click on it,
// not beside it, ticks it.
#include "support/ui_helpers.h"
#include "test_grid_columns.h"
#include "widgets/data_grid.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The middle of the drawn pixels of a cell that differ from its background, from its left edge.
int drawnMiddle(widgets::DataGrid& grid, const QRect& cell)
{
    const QImage image = grid.viewport()->grab(cell).toImage();
    const QRgb back = image.pixel(1, 1);
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != back && x > 0 && x < image.width() - 1) {
                first = first < 0 ? x : first;
                last = x;
            }
    return first < 0 ? -1 : (first + last) / 2;
}

TEST(CheckCells, BoxStandsWhereTheColumnAlignsAndTicksWhereItStands)
{
    const struct {
        Qt::Alignment alignment;
        double middle; // where the box's middle is, as a share of the cell's width
    } cases[] = {{Qt::AlignCenter, 0.5}, {Qt::AlignLeft | Qt::AlignVCenter, 0.0}, {Qt::AlignRight | Qt::AlignVCenter, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        widgets::DataGrid grid;
        grid.addColumn(testgrid::kNr, QStringLiteral("Nr."), 600);
        grid.addColumn(testgrid::kAus, QStringLiteral("+"), 1200, widgets::ColumnKind::CheckBox, c.alignment);
        grid.setColumnEditable(testgrid::kAus, true);
        grid.setRowCount(2);
        grid.resize(300, 150);
        grid.show();
        kvtest::processEvents();
        const QRect cell = grid.visualRect(grid.model()->index(0, 1));
        ASSERT_GT(cell.width(), 60);

        const int middle = drawnMiddle(grid, cell);
        const int expected = c.middle == 0.0 ? 10 : c.middle == 1.0 ? cell.width() - 10 : cell.width() / 2;
        EXPECT_NEAR(middle, expected, 8) << cell.width();

        // A click on the box ticks it and a second one clears it; a click beside it does nothing.
        const QPoint box = cell.topLeft() + QPoint(middle, cell.height() / 2);
        const QPoint beside = cell.topLeft() + QPoint(c.middle < 0.5 ? cell.width() - 8 : 8, cell.height() / 2);
        kvtest::clickAt(grid.viewport(), Qt::LeftButton, box);
        EXPECT_TRUE(grid.cellChecked(1, testgrid::kAus));
        kvtest::clickAt(grid.viewport(), Qt::LeftButton, box);
        EXPECT_FALSE(grid.cellChecked(1, testgrid::kAus));
        kvtest::clickAt(grid.viewport(), Qt::LeftButton, beside);
        EXPECT_FALSE(grid.cellChecked(1, testgrid::kAus));
    }
}

} // namespace
