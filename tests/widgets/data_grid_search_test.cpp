// The data grid's column labels and header tooltips, its search row and its horizontal position.
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/twips.h"
#include "test_grid_columns.h"

#include <QHeaderView>
#include <QLineEdit>

namespace {

QString toolTipOf(const QVariant& v) { return v.toString(); }

// Lets a search of virtual rows run its turns to the end.
void finishSearches(const widgets::DataGrid& grid)
{
    while (grid.searching())
        kvtest::processEvents();
}

} // namespace

TEST(DataGridColumns, TagIsTheCellsFallbackTooltipAndToolTipTextTheHeaders)
{
    widgets::DataGrid grid;
    struct Case {
        widgets::ColumnKey key;
        QString tag, toolTipText, cellTip;
        QString header, cell; // the tooltips shown
    };
    const QString tag = QStringLiteral("Anzahl Nullen"), text = QStringLiteral("Anzeige der Anzahl\r\nzweite Zeile"),
                  own = QStringLiteral("In dieser Tippreihe gibt es 3 Nullen");
    const Case cases[] = {
        {testgrid::kboth, tag, text, QString(), text, tag},
        {testgrid::kownCellTip, tag, text, own, text, own},
        {testgrid::ktagOnly, tag, QString(), QString(), tag, tag},
        {testgrid::knone, QString(), QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases)
        grid.addColumn(c.key, QStringLiteral("x"), 600);
    grid.setVirtualRows(3, [&](int, std::vector<widgets::GridCell>& cells) {
        for (std::size_t i = 1; i < cells.size(); ++i)
            cells[i].toolTip = cases[i - 1].cellTip;
    });
    for (const Case& c : cases) {
        const widgets::ColumnKey& key = c.key;
        grid.setColumnTag(key, c.tag);
        grid.setColumnToolTipText(key, c.toolTipText);
        EXPECT_EQ(grid.columnTag(key), c.tag);
        const int col = grid.columnNumber(key) - 1;
        EXPECT_EQ(toolTipOf(grid.model()->headerData(col, Qt::Horizontal, Qt::ToolTipRole)), c.header) << c.key.text().toStdString();
        EXPECT_EQ(toolTipOf(grid.model()->index(1, col).data(Qt::ToolTipRole)), c.cell) << c.key.text().toStdString();
        EXPECT_EQ(grid.cellToolTip(2, key), c.cellTip) << c.key.text().toStdString(); // the cell's own tooltip stays its own
    }
    // The column's background fills cells without a colour of their own.
    grid.setColumnBackColor(testgrid::knone, QColor(255, 255, 0));
    EXPECT_EQ(grid.model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    EXPECT_FALSE(grid.model()->index(0, 2).data(Qt::BackgroundRole).isValid());
}

TEST(DataGridSearchRow, TypingFindsTheFirstRowBeginningWithTheTextInThatColumn)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kNr, QStringLiteral("Reihe"), 1200);
    grid.addColumn(testgrid::kReihe, QStringLiteral("Tippreihe"), 2000);
    grid.addColumn(testgrid::kFrei, QStringLiteral("frei"), 600);
    const int rows = 1594323;
    int asked = 0;
    grid.setVirtualRows(rows, [&](int row, std::vector<widgets::GridCell>& cells) {
        ++asked;
        cells[1].text = QString::number(row);
        cells[2].text = row == rows - 2 ? QStringLiteral("Xy-Ende") : QStringLiteral("reihe");
        if (grid.gridModel()->searchColumn() == 0) // a search reads texts only
            cells[1].toolTip = QStringLiteral("Reihe %1").arg(row);
    });
    grid.setColumnVisible(testgrid::kFrei, false);
    EXPECT_EQ(grid.filterEdit(testgrid::kNr), nullptr); // no search row until asked for
    grid.resize(600, 300);
    kvtest::showWindow(&grid);
    const int headerAlone = grid.horizontalHeader()->height();
    grid.setFilterVisible(true);
    grid.setFilterLabel(QStringLiteral("Suche:"));
    kvtest::processEvents();
    EXPECT_GT(grid.horizontalHeader()->height(), headerAlone);
    EXPECT_GE(grid.verticalHeader()->width(), grid.fontMetrics().horizontalAdvance(QStringLiteral("Suche:"))); // readable
    ASSERT_NE(grid.filterEdit(testgrid::kReihe), nullptr);
    EXPECT_FALSE(grid.filterEdit(testgrid::kFrei)->isVisible()); // hidden column: no edit
    EXPECT_TRUE(grid.filterEdit(testgrid::kNr)->isVisible());
    grid.setCurrentCell(5, testgrid::kNr);

    struct Step {
        widgets::ColumnKey column;
        const char* typed;
        int currentRow;
    };
    // Case is ignored; a text no row begins with and an empty text leave the current row.
    const Step steps[] = {{testgrid::kReihe, "xY", rows - 2}, {testgrid::kNr, "", rows - 2}, {testgrid::kNr, "17", 17},
                          {testgrid::kNr, "1594323", rows}, {testgrid::kReihe, "Z", rows}, {testgrid::kNr, "0", rows}};
    for (const Step& s : steps) {
        QLineEdit* edit = grid.filterEdit(s.column);
        edit->clear();
        asked = 0;
        kvtest::typeText(edit, QString::fromLatin1(s.typed), true, false);
        finishSearches(grid);
        EXPECT_EQ(grid.currentRowNumber(), s.currentRow) << s.column.text().toStdString() << " " << s.typed;
    }
    // The virtual rows are asked up to the first hit only.
    grid.filterEdit(testgrid::kNr)->clear();
    asked = 0;
    grid.filterEdit(testgrid::kNr)->setText(QStringLiteral("2000"));
    finishSearches(grid);
    EXPECT_EQ(grid.currentRowNumber(), 2000);
    EXPECT_LE(asked, 2001);
    EXPECT_EQ(grid.cellToolTip(2000, testgrid::kNr), QStringLiteral("Reihe 2000")); // drawn whole again

    grid.setAllowFilterEdit(false);
    EXPECT_FALSE(grid.filterEdit(testgrid::kNr)->isEnabled());
    grid.setFilterVisible(false);
    EXPECT_EQ(grid.filterEdit(testgrid::kNr), nullptr);
    kvtest::processEvents();
    EXPECT_EQ(grid.horizontalHeader()->height(), headerAlone);
}

TEST(DataGridSearchRow, EditsMoveWithTheColumnsWhenTheGridScrolls)
{
    widgets::DataGrid grid;
    for (int c = 1; c <= 8; ++c)
        grid.addColumn(widgets::ColumnKey::numbered(u"C", c), QString::number(c), 1500);
    grid.setRowCount(3);
    grid.resize(300, 200);
    kvtest::showWindow(&grid);
    grid.setFilterVisible(true);
    grid.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (int left : {0, 130, 0}) {
        grid.setScrollLeft(left);
        kvtest::processEvents();
        EXPECT_EQ(grid.scrollLeft(), left);
        for (int c : {2, 3})
            EXPECT_EQ(grid.filterEdit(widgets::ColumnKey::numbered(u"C", c))->x(), grid.columnViewportPosition(c - 1)) << left;
    }
    // Scrolled by columns, a position scrolls past the columns wholly left of it.
    grid.setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    grid.setScrollLeft(2 * widgets::twipsToPixels(1500) + 1);
    EXPECT_EQ(grid.scrollLeft(), 2 * widgets::twipsToPixels(1500));
}

TEST(DataGridLook, NoHighlightDrawsTheCurrentCellLikeTheOthers)
{
    widgets::DataGrid grid;
    const QColor standard = grid.palette().color(QPalette::Highlight);
    grid.setNoHighlight(true);
    EXPECT_EQ(grid.palette().color(QPalette::Highlight).alpha(), 0);
    EXPECT_EQ(grid.palette().color(QPalette::HighlightedText), grid.palette().color(QPalette::Text));
    grid.setNoHighlight(false);
    EXPECT_EQ(grid.palette().color(QPalette::Highlight), standard);
}

// A letter typed into a large virtual grid searches its rows without building their lines.
TEST(DataGridKeyboardSearch, VirtualRowsAreSearchedWithoutBuildingTheirLines)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kNr, QStringLiteral("Reihe"), 1200);
    grid.addColumn(testgrid::kReihe, QStringLiteral("Tippreihe"), 2000);
    const int rows = 531441;
    int lines = 0;
    grid.setVirtualRows(rows, [&](int row, std::vector<widgets::GridCell>& cells) {
        const int c = grid.gridModel()->searchColumn();
        if (c == 0)
            ++lines;
        if (c == 0 || c == 2)
            cells[2].text = row == 400000 ? QStringLiteral("Xy") : row == 7 ? QStringLiteral("xz") : QStringLiteral("reihe");
        if (c == 0 || c == 1)
            cells[1].text = QString::number(row);
    });
    grid.resize(600, 300);
    kvtest::showWindow(&grid);
    grid.setFocus();
    grid.setCurrentCell(1, testgrid::kReihe);
    kvtest::processEvents();
    lines = 0;
    kvtest::pressKey(&grid, 0, Qt::NoModifier, QStringLiteral("x"));
    finishSearches(grid);
    EXPECT_EQ(grid.currentRowNumber(), 7);
    kvtest::pressKey(&grid, 0, Qt::NoModifier, QStringLiteral("y"));
    finishSearches(grid);
    EXPECT_EQ(grid.currentRowNumber(), 400000);
    kvtest::pressKey(&grid, 0, Qt::NoModifier, QStringLiteral("q"));
    finishSearches(grid);
    EXPECT_EQ(grid.currentRowNumber(), 400000); // nothing found: the row stays
    EXPECT_LT(lines, 200); // the lines drawn, never one for each row
}

// Keys typed into a grid of 3^15 virtual rows: each key returns to the window's events while
// its search still runs, the keys typed meanwhile wait for their turn in order, and the
// search text grows from key to key however long a search takes, so that the typed number's
// row is found and not the row of a last digit alone.
TEST(DataGridKeyboardSearch, KeysTypedWhileTheRowsAreSearchedFindTheTypedRow)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kNr, QStringLiteral("Reihe"), 1200);
    const int rows = 14348907;
    grid.setVirtualRows(rows, [](int row, std::vector<widgets::GridCell>& cells) { cells[1].text = QString::number(row); });
    grid.resize(600, 300);
    kvtest::showWindow(&grid);
    grid.setFocus();
    grid.setCurrentCell(1, testgrid::kNr);
    kvtest::processEvents();
    bool returnedWhileSearching = false;
    for (const QChar c : QStringLiteral("14348907")) {
        kvtest::pressKey(&grid, 0, Qt::NoModifier, QString(c));
        returnedWhileSearching = returnedWhileSearching || grid.searching();
    }
    // The last rows are millions of rows after the first ones found.
    EXPECT_TRUE(returnedWhileSearching);
    finishSearches(grid);
    EXPECT_EQ(grid.currentRowNumber(), rows);
    EXPECT_EQ(grid.searchText(), QStringLiteral("14348907"));

    // A search row's new text replaces the one still searched.
    grid.setFilterVisible(true);
    grid.filterEdit(testgrid::kNr)->setText(QStringLiteral("9999999"));
    grid.filterEdit(testgrid::kNr)->setText(QStringLiteral("77"));
    finishSearches(grid);
    EXPECT_EQ(grid.currentRowNumber(), 77);
}
