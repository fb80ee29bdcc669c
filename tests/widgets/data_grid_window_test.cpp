// A grid of millions of virtual rows shows them through a window of the rows in view: the row
// numbers, texts, scrolling to the last row, the current cell, keys, clicks and the typed
// search must be those of the whole list.
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kAllRows = 14348907; // 3^15

QString rowText(int row) { return row == kAllRows - 7 ? QStringLiteral("Xende") : QStringLiteral("r%1").arg(row); }

struct WindowedGrid {
    widgets::DataGrid grid;
    WindowedGrid()
    {
        grid.addColumn(testgrid::kNr, QStringLiteral("Reihe"), 1200);
        grid.addColumn(testgrid::kReihe, QStringLiteral("Tippreihe"), 2000);
        grid.setVirtualRows(kAllRows, [](int row, std::vector<widgets::GridCell>& cells) {
            cells[1].text = QString::number(row);
            cells[2].text = rowText(row);
        });
        grid.resize(500, 300);
        kvtest::showWindow(&grid);
    }
    // The grid row shown in model row i, by its label and by its cells.
    int labelAt(int i) const { return grid.model()->headerData(i, Qt::Vertical, Qt::DisplayRole).toInt(); }
    QString textAt(int i) const { return grid.model()->index(i, 1).data().toString(); }
    int shownRows() const { return grid.model()->rowCount(); }
    int lastShown() const { return labelAt(shownRows() - 1); }
};

} // namespace

TEST(DataGridRowWindow, ShowsEveryRowOfAHugeListFromTheFirstToTheLast)
{
    WindowedGrid w;
    widgets::DataGrid& grid = w.grid;
    ASSERT_TRUE(grid.inRowWindow());
    EXPECT_EQ(grid.gridRowCount(), kAllRows);
    EXPECT_LT(w.shownRows(), 100); // the rows in view, not one per row of the list
    EXPECT_EQ(w.labelAt(0), 1);
    EXPECT_EQ(w.textAt(0), QStringLiteral("r1"));
    EXPECT_EQ(grid.cellText(kAllRows, testgrid::kReihe), QStringLiteral("r%1").arg(kAllRows));
    // The label column is wide enough for the last row's number from the start.
    EXPECT_GE(grid.verticalHeader()->width(), grid.verticalHeader()->fontMetrics().horizontalAdvance(QString::number(kAllRows)));
    const int width = grid.verticalHeader()->width();

    // The scroll bar counts rows: at its end the last row stands whole at the bottom.
    QScrollBar* bar = grid.verticalScrollBar();
    bar->setValue(bar->maximum());
    kvtest::processEvents();
    EXPECT_EQ(w.lastShown(), kAllRows);
    EXPECT_EQ(w.textAt(w.shownRows() - 1), QStringLiteral("r%1").arg(kAllRows));
    const QRect last = grid.visualRect(grid.model()->index(w.shownRows() - 1, 0));
    EXPECT_LE(last.bottom(), grid.viewport()->height());
    EXPECT_EQ(grid.verticalHeader()->width(), width);
    // In the middle the labels and the cells go on from the bar's value.
    bar->setValue(5000000);
    kvtest::processEvents();
    EXPECT_EQ(w.labelAt(0), 5000001);
    EXPECT_EQ(w.textAt(3), QStringLiteral("r5000004"));

    // Below the window's size a list keeps a model row for every row.
    widgets::DataGrid small;
    small.addColumn(testgrid::kNr, QStringLiteral("Reihe"), 1200);
    small.setVirtualRows(widgets::DataGrid::kWindowRows - 1, [](int, std::vector<widgets::GridCell>&) {});
    EXPECT_FALSE(small.inRowWindow());
    EXPECT_EQ(small.model()->rowCount(), widgets::DataGrid::kWindowRows - 1);
}

TEST(DataGridRowWindow, TheCurrentCellKeysClicksAndTheTypedSearchGoByTheWholeList)
{
    WindowedGrid w;
    widgets::DataGrid& grid = w.grid;
    QSignalSpy changed(&grid, &widgets::DataGrid::currentCellChanged);
    grid.setFocus();
    grid.setCurrentCell(kAllRows, testgrid::kReihe);
    EXPECT_EQ(grid.currentRowNumber(), kAllRows);
    EXPECT_EQ(grid.currentColumnKey(), testgrid::kReihe);
    EXPECT_EQ(w.lastShown(), kAllRows);
    EXPECT_EQ(grid.currentIndex().data().toString(), QStringLiteral("r%1").arg(kAllRows));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.last().at(0).toInt(), kAllRows);

    // Scrolled away and back, the current cell stays on its row and no change is told.
    grid.verticalScrollBar()->setValue(0);
    kvtest::processEvents();
    EXPECT_EQ(grid.currentRowNumber(), kAllRows);
    EXPECT_FALSE(grid.currentIndex().isValid()); // not in view
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    kvtest::processEvents();
    EXPECT_EQ(grid.currentIndex().data().toString(), QStringLiteral("r%1").arg(kAllRows));
    EXPECT_EQ(changed.size(), 1);

    // Keys move by the rows of the list, the window following.
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int row;
    };
    const int page = grid.verticalScrollBar()->pageStep();
    const Step steps[] = {
        {Qt::Key_Up, Qt::NoModifier, kAllRows - 1},       {Qt::Key_Home, Qt::ControlModifier, 1},
        {Qt::Key_Down, Qt::NoModifier, 2},                {Qt::Key_PageDown, Qt::NoModifier, 2 + page},
        {Qt::Key_PageUp, Qt::NoModifier, 2},              {Qt::Key_Up, Qt::NoModifier, 1},
        {Qt::Key_Up, Qt::NoModifier, 1},                  {Qt::Key_End, Qt::ControlModifier, kAllRows},
        {Qt::Key_Down, Qt::NoModifier, kAllRows},
    };
    for (const Step& s : steps) {
        kvtest::pressKey(&grid, s.key, s.modifiers);
        EXPECT_EQ(grid.currentRowNumber(), s.row) << s.key;
        ASSERT_TRUE(grid.currentIndex().isValid()) << s.key;
        EXPECT_EQ(w.labelAt(grid.currentIndex().row()), s.row) << s.key;
        EXPECT_EQ(changed.last().at(0).toInt(), s.row) << s.key;
    }

    // A click reports the row of the list under the mouse.
    grid.verticalScrollBar()->setValue(1000);
    kvtest::processEvents();
    QSignalSpy clicked(&grid, &widgets::DataGrid::cellClicked);
    const QRect third = grid.visualRect(grid.model()->index(2, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.first().at(0).toInt(), 1003);
    EXPECT_EQ(grid.currentRowNumber(), 1003);

    // A typed letter finds a row near the end and shows it.
    grid.keyboardSearch(QStringLiteral("X"));
    while (grid.searching())
        kvtest::processEvents();
    EXPECT_EQ(grid.currentRowNumber(), kAllRows - 7);
    EXPECT_EQ(grid.currentIndex().data().toString(), QStringLiteral("Xende"));
}
