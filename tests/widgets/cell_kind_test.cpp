// The cell editors of a grid by the kind of their column.
#include "support/ui_helpers.h"
#include "widgets/cell_input_delegate.h"
#include "widgets/data_grid.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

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
                                   ColumnKind::Time, ColumnKind::Year, ColumnKind::Week, ColumnKind::Money};

struct Refusal {
    widgets::CellRefusal why;
    QString text;
    int limit;
};

// Records what the grids refuse in place of the program's message.
class RefusalLog {
public:
    RefusalLog()
    {
        widgets::setCellRefusalHandler([this](QWidget*, widgets::CellRefusal why, const QString& text, int limit, const QString&) {
            seen.push_back({why, text, limit});
        });
    }
    ~RefusalLog() { widgets::setCellRefusalHandler({}); }
    std::vector<Refusal> seen;
};

} // namespace

// A letter never reaches a number cell: a cell takes what its kind lets through, in its stored
// form, and keeps its value when what was typed is none of its kind; digits and signs typed
// where its kind has none are refused with the whole value, never dropped to make another one.
TEST(DataGridCellKinds, ACellTakesOnlyAValueOfItsKind)
{
    const RefusalLog quiet;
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
        {ColumnKind::Decimal, "1,50", "2,345", "1,50"}, {ColumnKind::Decimal, "1,50", "-3", "1,50"},
        {ColumnKind::Decimal, "", "1.234,5 %", "1.234,5 %"},
        {ColumnKind::Amount, "0,00", "-12,5e", "-12,5"}, {ColumnKind::Date, "01.01.2021", "3x1.01.2022", "31.01.2022"},
        {ColumnKind::Date, "01.01.2021", "31.02.2022", "01.01.2021"}, {ColumnKind::Time, "09:00", "12:3a0", "12:30"},
        {ColumnKind::Year, "2021", "7", "2021"},      {ColumnKind::Year, "2021", "2o022", "2022"},
        {ColumnKind::Year, "2021", "0999", "2021"},   {ColumnKind::Year, "2021", "2020", "2020"}, // 53 weeks
        {ColumnKind::Week, "05", "9", "09"},
        {ColumnKind::Week, "05", "0", "05"},          {ColumnKind::Week, "01", "54", "01"},
        {ColumnKind::Week, "05", "w", "05"},          {ColumnKind::Week, "05", "53", "53"},
        // Thousands points only between groups of three; no minus in a prize.
        {ColumnKind::Money, "0,00", "1.2.3,45", "0,00"}, {ColumnKind::Money, "0,00", "-5", "0,00"},
        {ColumnKind::Money, "0,00", "1.234,56", "1.234,56"}, {ColumnKind::Amount, "0,00", "12.34,5", "0,00"},
        {ColumnKind::Money, "0,00", "5 %", "0,00"},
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
    const RefusalLog quiet;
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

namespace {

void pasteKey(QWidget* editor)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(editor, &press);
}

} // namespace

// A paste is taken whole or refused with a word, never cut to the field or taken as another
// number: the cell keeps its value when the paste is refused.
TEST(DataGridCellKinds, APasteIsTakenWholeOrRefused)
{
    RefusalLog log;
    struct Case {
        ColumnKind kind;
        int length; // the field's, 0 none
        const char* before;
        const char* pasted;
        const char* after;
        std::optional<widgets::CellRefusal> refused;
    };
    using R = widgets::CellRefusal;
    const Case cases[] = {
        {ColumnKind::Money, 12, "0,00", "99999999999999,99", "0,00", R::PasteTooLong},
        {ColumnKind::Year, 4, "2021", "99999", "2021", R::PasteTooLong},
        {ColumnKind::Text, 5, "ab", "abcdef", "ab", R::PasteTooLong},
        {ColumnKind::Money, 0, "0,00", "1.2.3,45", "0,00", R::PasteNoValue},
        {ColumnKind::Money, 0, "0,00", "-5", "0,00", R::PasteNoValue},
        {ColumnKind::Text, 0, "ab", "x\ty", "ab", R::PasteNoValue},
        {ColumnKind::Whole, 0, "7", "1\r\n2", "7", R::PasteNoValue},
        {ColumnKind::Amount, 0, "0,00", "-5", "-5", std::nullopt},
        {ColumnKind::Money, 12, "0,00", "1.234,56\r\n", "1.234,56", std::nullopt},
        {ColumnKind::Week, 2, "01", "7", "07", std::nullopt},
        {ColumnKind::Text, 5, "ab", "abcde", "abcde", std::nullopt},
    };
    for (const Case& c : cases) {
        widgets::DataGrid grid;
        grid.addColumn(testgrid::kA, QStringLiteral("x"), 1200, c.kind);
        grid.setColumnEditable(testgrid::kA, true);
        if (c.length)
            grid.setColumnInput(testgrid::kA, QString(), c.length);
        grid.setRowCount(1);
        grid.setCellText(1, testgrid::kA, QString::fromUtf8(c.before));
        kvtest::showWindow(&grid);
        grid.setFocus();
        grid.setCurrentCell(1, testgrid::kA);
        grid.edit(grid.currentIndex());
        QLineEdit* editor = openEditor(grid);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        log.seen.clear();
        pasteKey(editor);
        kvtest::processEvents();
        kvtest::pressKey(editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        kvtest::processEvents();
        kvtest::processEvents();
        const std::string what = std::string(c.pasted) + " into kind " + std::to_string(int(c.kind));
        EXPECT_EQ(grid.cellText(1, testgrid::kA), QString::fromUtf8(c.after)) << what;
        ASSERT_EQ(log.seen.size(), c.refused ? 1u : 0u) << what;
        if (c.refused) {
            EXPECT_EQ(log.seen[0].why, *c.refused) << what;
            EXPECT_EQ(log.seen[0].limit, c.length) << what;
        }
    }
}

// Enter on a value the cell calls not yet complete says so and keeps the editor open with it;
// a week after the last week of its row's year is refused, also by a later change of the year.
TEST(DataGridCellKinds, IncompleteValuesAndWeeksBeyondTheYearAreRefusedWithAWord)
{
    RefusalLog log;
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kA, QStringLiteral("Jahr"), 1200, ColumnKind::Year);
    grid.addColumn(testgrid::kB, QStringLiteral("WO"), 1200, ColumnKind::Week);
    grid.setColumnEditable(testgrid::kA, true);
    grid.setColumnEditable(testgrid::kB, true);
    grid.setRowCount(1);
    grid.setCellText(1, testgrid::kA, QStringLiteral("2025"));
    grid.setCellText(1, testgrid::kB, QStringLiteral("05"));
    kvtest::showWindow(&grid);
    grid.setFocus();
    grid.setCurrentCell(1, testgrid::kB);
    kvtest::pressKey(&grid, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    QLineEdit* editor = openEditor(grid);
    ASSERT_NE(editor, nullptr);
    kvtest::pressKey(editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    kvtest::processEvents();
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].why, widgets::CellRefusal::Incomplete);
    EXPECT_EQ(log.seen[0].text, QStringLiteral("0"));
    ASSERT_EQ(openEditor(grid), editor); // typed on
    EXPECT_EQ(editor->text(), QStringLiteral("0"));
    kvtest::pressKey(editor, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    kvtest::pressKey(editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    kvtest::processEvents();
    kvtest::processEvents();
    EXPECT_EQ(grid.cellText(1, testgrid::kB), QStringLiteral("07"));

    // 2025 has 52 weeks, 2026 has 53.
    const struct {
        const widgets::ColumnKey* key;
        const char* year;
        const char* week;
        const char* typed;
        bool refused;
    } steps[] = {{&testgrid::kB, "2025", "07", "53", true}, {&testgrid::kB, "2026", "07", "53", false},
                 {&testgrid::kA, "2026", "53", "2025", true}, {&testgrid::kA, "2026", "52", "2025", false}};
    for (const auto& step : steps) {
        grid.setCellText(1, testgrid::kA, QString::fromLatin1(step.year));
        grid.setCellText(1, testgrid::kB, QString::fromLatin1(step.week));
        log.seen.clear();
        typeOnCell(grid, *step.key, QString::fromLatin1(step.typed));
        const QString before = QString::fromLatin1(*step.key == testgrid::kA ? step.year : step.week);
        EXPECT_EQ(grid.cellText(1, *step.key), step.refused ? before : QString::fromLatin1(step.typed)) << step.typed;
        ASSERT_EQ(log.seen.size(), step.refused ? 1u : 0u) << step.typed;
        if (step.refused) {
            EXPECT_EQ(log.seen[0].why, widgets::CellRefusal::WeekOfYear);
            EXPECT_EQ(log.seen[0].limit, 2025);
            EXPECT_EQ(log.seen[0].text, QStringLiteral("53")); // the week, also where the year was typed
        }
    }
}

// A whole date that no calendar has is told as no date, not as a date still being typed; a
// date still being typed is told as such, and a real date is taken.
TEST(DataGridCellKinds, AnImpossibleDateIsToldAsNoDate)
{
    RefusalLog log;
    const struct {
        const char* typed;
        std::optional<widgets::CellRefusal> refused;
    } cases[] = {
        {"31.02.2021", widgets::CellRefusal::NoDate},
        {"29.02.2021", widgets::CellRefusal::NoDate},
        {"00.01.2021", widgets::CellRefusal::NoDate},
        {"04.01.", widgets::CellRefusal::Incomplete},
        {"29.02.2024", std::nullopt},
    };
    for (const auto& c : cases) {
        widgets::DataGrid grid;
        grid.addColumn(testgrid::kA, QStringLiteral("Datum"), 1200, ColumnKind::Date);
        grid.setColumnEditable(testgrid::kA, true);
        grid.setRowCount(1);
        grid.setCellText(1, testgrid::kA, QStringLiteral("16.01.2021"));
        kvtest::showWindow(&grid);
        log.seen.clear();
        typeOnCell(grid, testgrid::kA, QString::fromLatin1(c.typed));
        EXPECT_EQ(grid.cellText(1, testgrid::kA), QString::fromLatin1(c.refused ? "16.01.2021" : c.typed)) << c.typed;
        ASSERT_EQ(log.seen.size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_EQ(log.seen[0].why, *c.refused) << c.typed;
            EXPECT_EQ(log.seen[0].text, QString::fromLatin1(c.typed));
        }
    }
}
