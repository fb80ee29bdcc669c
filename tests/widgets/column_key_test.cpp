/*
 * Checks at build time that plain text neither turns into a column key nor passes for one where
 * the grid asks for a column. The tests then make keys from text and with a number behind or in
 * front, and expect equal keys to address the same column, also in what the grid reports back.
 */
#include "widgets/column_key.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

// A text must not turn into a key on its own: that is what makes a misspelt key a build error.
static_assert(!std::is_convertible_v<const char*, widgets::ColumnKey>);
static_assert(!std::is_convertible_v<QString, widgets::ColumnKey>);

// The grid takes nothing but a key where it addresses a column.
template <class Key>
constexpr bool gridTakes = requires(widgets::DataGrid& grid, const Key& key) {
    // Inside this template a call that does not compile makes the constant false instead of ending
    // the build; it is true only when all five calls compile.
    grid.addColumn(key, QString());
    grid.columnNumber(key);
    grid.setCellText(1, key, QString());
    grid.cellText(1, key);
    grid.setCurrentCell(1, key);
};
static_assert(gridTakes<widgets::ColumnKey>);
static_assert(!gridTakes<QString>);
static_assert(!gridTakes<const char*>);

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
    // Columns count from 1, and 0 says that no column has the key: Spiel12 is found as column 2,
    // while Spiel1 is not found, though its text begins the same.
    EXPECT_EQ(grid.columnNumber(widgets::ColumnKey::numbered(u"Spiel", 12)), 2);
    EXPECT_EQ(grid.columnNumber(widgets::ColumnKey::numbered(u"Spiel", 1)), 0);
    EXPECT_EQ(grid.columnNumber(widgets::ColumnKey()), 0);
}

TEST(ColumnKeys, NumberInFrontAndTheGridsOwnReportsAreKeysOfTheSameColumns)
{
    widgets::DataGrid grid;
    grid.addColumn(widgets::ColumnKey::numberedFirst(3, u"Tipp"), QStringLiteral("3"));
    grid.addColumn(testgrid::kNr, QStringLiteral("Nr"));
    grid.setRowCount(2);
    EXPECT_EQ(grid.columnKey(1).text(), QStringLiteral("3Tipp"));
    EXPECT_EQ(grid.columnKey(1), widgets::ColumnKey::fromText(QStringLiteral("3Tipp")));
    std::vector<widgets::ColumnKey> reported;
    // Connected before the two moves below, so reported must hold one key for each, in their
    // order.
    QObject::connect(&grid, &widgets::DataGrid::currentCellChanged,
                     [&](int, const widgets::ColumnKey& key) { reported.push_back(key); });
    grid.setCurrentCell(2, testgrid::kNr);
    grid.setCurrentCell(1, widgets::ColumnKey::numberedFirst(3, u"Tipp"));
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], testgrid::kNr);
    EXPECT_EQ(reported[1], grid.columnKey(1));
    EXPECT_EQ(grid.currentColumnKey(), reported[1]);
}
