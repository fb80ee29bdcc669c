/*
 * Types text into grid cells key by key and compares what each cell holds once the edit is over.
 * One column has an input mask, the other only a length limit. The cases share one grid and one
 * row, so a refused text leaves what the case before it put there. At the end both rules are taken
 * back.
 */
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Opens cell (1, key), types the text key by key and ends the edit with Enter.
QString typeIntoCell(widgets::DataGrid& grid, const widgets::ColumnKey& key, const QString& text)
{
    grid.setCurrentCell(1, key);
    grid.edit(grid.currentIndex());
    kvtest::processEvents();
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    if (!editor)
        return QStringLiteral("<no editor>");
    // The key code is 0, so the character travels only as the event's text.
    for (QChar c : text)
        kvtest::pressKey(editor, 0, Qt::NoModifier, QString(c));
    kvtest::pressKey(editor, Qt::Key_Return);
    kvtest::processEvents();
    kvtest::processEvents();
    // A refused text stays in its editor until Escape takes it back.
    for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            kvtest::pressKey(e, Qt::Key_Escape);
    kvtest::processEvents();
    return grid.cellText(1, key);
}

TEST(DataGridCellInput, MaskAndLengthPerColumnAndTakenBack)
{
    widgets::DataGrid grid;
    for (const widgets::ColumnKey& key : {testgrid::kMaske, testgrid::kKurz}) {
        grid.addColumn(key, key.text(), 900);
        grid.setColumnEditable(key, true);
    }
    grid.setRowCount(1);
    kvtest::showWindow(&grid);
    grid.setColumnInput(testgrid::kMaske, "00-0; ", 4);
    grid.setColumnInput(testgrid::kKurz, QString(), 2);
    // What the grid tells, in place of the program's message.
    QStringList told;
    widgets::setCellRefusalHandler([&told](QWidget*, widgets::CellRefusal, const QString& text, int, const QString&) { told << text; });
    struct Case {
        widgets::ColumnKey key;
        QString typed, cell;
    };
    // The mask takes two digits, a fixed dash and one more digit: the 45 of 12345 finds no place
    // left, and the x of 1x is turned away, which leaves blanks in the open places.
    for (const Case& c : {Case{testgrid::kMaske, "123", "12-3"}, Case{testgrid::kMaske, "1x", "1 - "},
             Case{testgrid::kMaske, "12345", "12-3"}, Case{testgrid::kKurz, "ab", "ab"},
             Case{testgrid::kKurz, "abc", "ab"}}) // longer than the field: refused, not cut
        EXPECT_EQ(typeIntoCell(grid, c.key, c.typed), c.cell) << c.key.text().toStdString() << ' ' << c.typed.toStdString();
    // Only the text beyond the length limit is reported, not what the mask turns away.
    EXPECT_EQ(told, QStringList{QStringLiteral("abc")}) << told.join(u'|').toStdString();
    // The handler holds a reference to told and is not tied to this grid, so it must go before
    // told does.
    widgets::setCellRefusalHandler({});
    grid.setColumnInput(testgrid::kMaske, QString(), 0);
    grid.setColumnInput(testgrid::kKurz, QString(), 0);
    EXPECT_EQ(typeIntoCell(grid, testgrid::kMaske, "1x"), "1x");
    EXPECT_EQ(typeIntoCell(grid, testgrid::kKurz, "abc"), "abc");
}

} // namespace
