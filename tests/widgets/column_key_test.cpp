#include "widgets/column_key.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <gtest/gtest.h>
#include <type_traits>

// A text must not turn into a key on its own: that is what makes a misspelt key a build error.
static_assert(!std::is_convertible_v<const char*, widgets::ColumnKey>);
static_assert(!std::is_convertible_v<QString, widgets::ColumnKey>);

TEST(ColumnKeys, NumberedAndReadBackKeysAddressTheSameColumnAsTheNamedOne)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kName, QStringLiteral("Name"));
    grid.addColumn(widgets::ColumnKey::numbered(u"Spiel", 12), QStringLiteral("12"));
    grid.setRowCount(1);
    grid.setCellText(1, widgets::ColumnKey::fromText(QStringLiteral("Name")), QStringLiteral("Nord"));
    EXPECT_EQ(grid.cellText(1, testgrid::kName), QStringLiteral("Nord"));
    EXPECT_EQ(grid.columnKey(1), testgrid::kName);
    EXPECT_EQ(grid.columnKey(2).text(), QStringLiteral("Spiel12"));
    EXPECT_TRUE(grid.columnKey(3).isEmpty());
    EXPECT_EQ(grid.columnNumber(widgets::ColumnKey::numbered(u"Spiel", 12)), 2);
    EXPECT_EQ(grid.columnNumber(widgets::ColumnKey::numbered(u"Spiel", 1)), 0);
    EXPECT_EQ(grid.columnNumber(widgets::ColumnKey()), 0);
}
