// The cell editors of a grid by the kind of their column.
#include "support/ui_helpers.h"
#include "widgets/cell_input_delegate.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using widgets::ColumnKind;

widgets::ColumnKey kindKey(ColumnKind kind) { return widgets::ColumnKey::numbered(u"Art", int(kind)); }

QLineEdit* openEditor(widgets::DataGrid& grid)
{
    for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// Types into cell (1, key) of a closed editor as a person does: keys on the grid until one opens
// the editor, the others into it, Enter to end the entry, and Escape where the editor stays
// open because its text is no value yet.
void typeOnCell(widgets::DataGrid& grid, const widgets::ColumnKey& key, const QString& typed)
{
    grid.setFocus();
    grid.setCurrentCell(1, key);
    QLineEdit* editor = nullptr;
    for (QChar c : typed) {
        kvtest::pressKey(editor ? static_cast<QWidget*>(editor) : &grid, 0, Qt::NoModifier, QString(c));
        if (!editor) {
            kvtest::processEvents();
            editor = openEditor(grid);
        }
    }
    if (!editor)
        return;
    kvtest::pressKey(editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    kvtest::processEvents();
    kvtest::processEvents();
    if (QLineEdit* still = openEditor(grid))
        kvtest::pressKey(still, Qt::Key_Escape);
    kvtest::processEvents();
    kvtest::processEvents();
}

const ColumnKind kNumberKinds[] = {ColumnKind::Whole, ColumnKind::Decimal, ColumnKind::Amount, ColumnKind::Date,
                                   ColumnKind::Time, ColumnKind::Year, ColumnKind::Week};

} // namespace

// A letter never reaches a number cell: a cell takes what its kind lets through, in its stored
// form, and keeps its value when what was typed is none of its kind.
TEST(DataGridCellKinds, ACellTakesOnlyAValueOfItsKind)
{
    widgets::DataGrid grid;
    for (ColumnKind kind : kNumberKinds) {
        grid.addColumn(kindKey(kind), QStringLiteral("x"), 1200, kind);
        grid.setColumnEditable(kindKey(kind), true);
    }
    grid.setRowCount(1);
    kvtest::showWindow(&grid);
    const struct {
        ColumnKind kind;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {ColumnKind::Whole, "34", "a", "34"},         {ColumnKind::Whole, "34", "1a2", "12"},
        {ColumnKind::Decimal, "1,50", "x", "1,50"},   {ColumnKind::Decimal, "1,50", "2,7q5", "2,75"},
        {ColumnKind::Decimal, "1,50", "2,345", "2,34"}, {ColumnKind::Decimal, "1,50", "-3", "3"},
        {ColumnKind::Decimal, "", "1.234,5 %", "1.234,5 %"},
        {ColumnKind::Amount, "0,00", "-12,5e", "-12,5"}, {ColumnKind::Date, "01.01.2021", "3x1.01.2022", "31.01.2022"},
        {ColumnKind::Date, "01.01.2021", "31.02.2022", "01.01.2021"}, {ColumnKind::Time, "09:00", "12:3a0", "12:30"},
        {ColumnKind::Year, "2021", "7", "2021"},      {ColumnKind::Year, "2021", "2o022", "2022"},
        {ColumnKind::Year, "2021", "0999", "2021"},   {ColumnKind::Week, "05", "9", "09"},
        {ColumnKind::Week, "05", "0", "05"},          {ColumnKind::Week, "01", "54", "05"},
        {ColumnKind::Week, "05", "w", "05"},          {ColumnKind::Week, "05", "53", "53"},
    };
    for (const auto& c : cases) {
        const widgets::ColumnKey key = kindKey(c.kind);
        grid.setCellText(1, key, QString::fromUtf8(c.before));
        typeOnCell(grid, key, QString::fromUtf8(c.typed));
        EXPECT_EQ(grid.cellText(1, key), QString::fromUtf8(c.after)) << int(c.kind) << " " << c.typed;
        EXPECT_EQ(openEditor(grid), nullptr) << int(c.kind) << " " << c.typed;
    }
}

// A value accepted is a value kept: whatever a cell takes, its kind accepts again as it stands,
// and the text columns stay free.
TEST(DataGridCellKinds, WhatACellTakesIsAValueOfItsKind)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kName, QStringLiteral("Name"), 1200);
    grid.setColumnEditable(testgrid::kName, true);
    for (ColumnKind kind : kNumberKinds) {
        grid.addColumn(kindKey(kind), QStringLiteral("x"), 1200, kind);
        grid.setColumnEditable(kindKey(kind), true);
    }
    grid.setRowCount(1);
    kvtest::showWindow(&grid);
    const char* const typings[] = {"1", "9", "0", "12,5", "-7", "2021", "31.12.2021", "23:59:59", "1.234,56", "a1", "5 %", ",", "."};
    for (ColumnKind kind : kNumberKinds) {
        const widgets::ColumnKey key = kindKey(kind);
        const widgets::CellKindValidator rule(kind, nullptr);
        for (const char* typed : typings) {
            grid.setCellText(1, key, QStringLiteral("--"));
            typeOnCell(grid, key, QString::fromUtf8(typed));
            const QString kept = grid.cellText(1, key);
            if (kept != QLatin1String("--")) {
                EXPECT_EQ(rule.storedValue(kept), kept) << int(kind) << " " << typed;
            }
        }
        EXPECT_EQ(grid.columnKind(key), kind);
    }
    typeOnCell(grid, testgrid::kName, QStringLiteral("a1,x"));
    EXPECT_EQ(grid.cellText(1, testgrid::kName), QStringLiteral("a1,x"));
}
