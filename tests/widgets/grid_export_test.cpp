// The grid's export: chosen columns in the order given, text and CSV in Windows-1252 with
// CR LF, Excel as a sheet, and a failed write reported.
#include "platform/file_io.h"
#include "support/program_folder_fixture.h"
#include "widgets/data_grid.h"
#include "widgets/grid_export.h"
#include "test_grid_columns.h"

#include <gtest/gtest.h>

namespace {

struct GridExport : ::testing::Test {
    void SetUp() override
    {
        grid.addColumn(testgrid::kA, "Reihe");
        grid.addColumn(testgrid::kB, "Gewinn €");
        grid.addColumn(testgrid::kC, "Text");
        // The callback puts the first added column into cells[1], the same counting from 1 that
        // the column lists of exportGrid use; row starts at 1 as well.
        grid.setVirtualRows(2, [](int row, std::vector<widgets::GridCell>& cells) {
            cells[1].text = QString::number(row);
            cells[2].text = row == 1 ? "1.234,50" : "0,00";
            cells[3].text = row == 1 ? "a;\"b\"" : "<x&y>";
        });
    }
    QString path(const char* name) const { return folder.file(name); }

    kvtest::TempProgramFolder folder{false};
    widgets::DataGrid grid;
};

TEST_F(GridExport, ColumnsSeparatorsAndKinds)
{
    // The first case puts column 2 before column 1 with nothing between them, so 1.234,50 and 1
    // run together as 1.234,501. In the CSV case \x80 is the euro sign in Windows-1252, and a;"b"
    // is quoted with its own quotes doubled.
    const struct {
        widgets::GridExportKind kind;
        bool headings;
        const char* separator;
        std::vector<int> columns;
        QByteArray expected;
    } cases[] = {
        {widgets::GridExportKind::Text, false, "", {2, 1}, "1.234,501\r\n0,002\r\n"},
        {widgets::GridExportKind::Text, false, ",", {1, 1}, "1,1\r\n2,2\r\n"},
        {widgets::GridExportKind::Csv, true, ";", {1, 2, 3}, "Reihe;Gewinn \x80;Text\r\n1;1.234,50;\"a;\"\"b\"\"\"\r\n2;0,00;<x&y>\r\n"},
    };
    for (const auto& c : cases) {
        // Each case writes over the same file; the second result has 10 bytes and the first 18, so
        // anything left of the older content would show in the comparison.
        ASSERT_TRUE(widgets::exportGrid(grid, path("out.txt"), c.kind, c.columns, c.headings, c.separator));
        EXPECT_EQ(*kvtest::readWholeFile(path("out.txt")), c.expected) << c.separator;
    }
    ASSERT_TRUE(widgets::exportGrid(grid, path("out.xls"), widgets::GridExportKind::Excel, {3}, true, QString()));
    const QByteArray sheet = *kvtest::readWholeFile(path("out.xls"));
    EXPECT_TRUE(sheet.startsWith("<?xml"));
    EXPECT_TRUE(sheet.contains("<Data ss:Type=\"String\">Text</Data>"));
    EXPECT_TRUE(sheet.contains("&lt;x&amp;y&gt;"));
}

TEST_F(GridExport, AFileThatCannotBeWrittenIsReported)
{
    // The test does not create the folder fehlt, so the write has to fail, with false as the
    // answer and no file left.
    EXPECT_FALSE(widgets::exportGrid(grid, path("fehlt/out.txt"), widgets::GridExportKind::Text, {1}, false, QString()));
    EXPECT_FALSE(folder.exists("fehlt/out.txt"));
}

} // namespace
