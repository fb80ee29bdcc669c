/*
 * Takes one refused cell edit through the ways a person can leave it and checks after each that
 * nothing moved. editEndings turns the window's child widgets into a list of closures, and
 * expectRefusedHoweverTheEditEnds runs them in turn on the same window. Each way starts from the
 * state the one before it left, so a lost editor or window stops the run with an ASSERT, while
 * other differences are only recorded.
 */
#include "support/edit_endings.h"

#include "support/desktop_user.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace kvtest {

namespace {

// The open cell editor of the grid.
QLineEdit* openCellEditor(widgets::DataGrid* grid) { return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex())); }

} // namespace

void personClicks(QWidget* w, QPoint at)
{
    DesktopUser::click(w, Qt::LeftButton, at);
    processEvents();
}

std::vector<EditEnding> editEndings(QWidget* window, widgets::DataGrid* grid, int otherRow, const widgets::ColumnKey& otherKey)
{
    // The key closures look the editor up when they run, so they reach whichever one is open by
    // then.
    std::vector<EditEnding> ways = {
        {QStringLiteral("Tab"), nullptr, [grid] { pressKey(openCellEditor(grid), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); }},
        {QStringLiteral("Enter"), nullptr,
         [grid] { pressKey(openCellEditor(grid), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }},
        {QStringLiteral("another cell"), nullptr,
         [grid, otherRow, otherKey] { personClicks(grid->viewport(), cellCentre(grid, otherRow, otherKey)); }},
    };
    for (QWidget* control : window->findChildren<QWidget*>()) {
        auto* otherGrid = qobject_cast<widgets::DataGrid*>(control);
        if (otherGrid == grid)
            continue;
        // A text field inside this grid's viewport is its own cell editor, and a click there
        // leaves no edit.
        const bool clickable = qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control)
                               || (qobject_cast<QLineEdit*>(control) && !grid->viewport()->isAncestorOf(control));
        // A grid's cells lie in its viewport, so the click is aimed there while the name stays the
        // grid's.
        QWidget* aim = otherGrid ? otherGrid->viewport() : control;
        if ((clickable || otherGrid) && control->isEnabled())
            ways.push_back({control->objectName() + QLatin1Char(' ') + QLatin1String(control->metaObject()->className()), aim,
                            [aim] { personClicks(aim); }});
    }
    // Stands last, since a window that did close would leave later ways no editor.
    ways.push_back({QStringLiteral("title bar"), nullptr, [window] { window->close(); }});
    return ways;
}

bool takesAClick(QWidget* window, QWidget* aim)
{
    // childAt gives the innermost widget at that point, so a part inside `aim` counts as a hit,
    // while a widget covering it or a point outside the window does not.
    QWidget* hit = aim->isVisible() ? window->childAt(aim->mapTo(window, aim->rect().center())) : nullptr;
    return hit && (hit == aim || aim->isAncestorOf(hit));
}

void expectRefusedHoweverTheEditEnds(QWidget* window, widgets::DataGrid* grid, int row, const widgets::ColumnKey& key,
                                     const QString& typed, const QString& told, int otherRow, const widgets::ColumnKey& otherKey)
{
    // Becomes null if an ending deletes the window, so the check below never touches a dead one.
    const QPointer<QWidget> alive(window);
    const QString before = grid->cellText(row, key);
    const int rows = grid->gridRowCount();
    ASSERT_NE(openCellEditor(grid), nullptr);
    ASSERT_EQ(openCellEditor(grid)->text(), typed);
    for (const auto& [way, aim, act] : editEndings(window, grid, otherRow, otherKey)) {
        // A button that takes back a refused value (a row's "Abbrechen") ends no edit with it.
        if (aim && (!takesAClick(window, aim) || aim->property(widgets::kDropsRefusedEdit).toBool()))
            continue;
        SCOPED_TRACE(way.toStdString());
        {
            // A new responder for each way keeps the count its own: 0 means the refusal went
            // untold, 2 that it was told twice.
            MessageBoxResponder boxes;
            boxes.expect(told);
            act();
            // Further rounds let a second message from queued events show up before the count is
            // read.
            for (int i = 0; i < 3; ++i)
                processEvents();
            EXPECT_EQ(boxes.count(), 1);
        }
        ASSERT_TRUE(alive && window->isVisible());
        EXPECT_EQ(grid->cellText(row, key), before);
        EXPECT_EQ(grid->gridRowCount(), rows);
        EXPECT_EQ(grid->currentRowNumber(), row);
        EXPECT_EQ(grid->currentColumnKey(), key);
        QLineEdit* open = openCellEditor(grid);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), typed);
        EXPECT_TRUE(open->hasFocus());
    }
}

} // namespace kvtest
