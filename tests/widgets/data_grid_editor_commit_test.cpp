// A grid whose cell editor commits while the grid is rebuilt.
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/keyed_editor_delegate.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

QLineEdit* shownCellEditor(widgets::DataGrid& grid)
{
    for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// What the views said about editors that were not theirs (Qt's warning).
QStringList& foreignEditorWarnings()
{
    static QStringList warnings;
    return warnings;
}

} // namespace

// A cell's edit may run a message box in whose event loop the grid is rebuilt; the commit that
// started it ends without touching what the rebuild let go (nor closes an editor the grid let go
// of, nor finishes it twice), and the new rows keep their values.
TEST(DataGridEditorCommit, AGridRebuiltWhileItsEditorCommitsStaysSound)
{
    foreignEditorWarnings().clear();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("does not belong to this view")))
            foreignEditorWarnings() << message;
        if (previous)
            previous(type, context, message);
    });
    const std::vector<std::pair<const char*, std::function<void(widgets::DataGrid&)>>> rebuilds = {
        {"rows", [](widgets::DataGrid& g) { g.setRowCount(2); }},
        {"cleared", [](widgets::DataGrid& g) { g.clearRows(); }},
        {"refresh", [](widgets::DataGrid& g) { g.refresh(); }},
        {"removed row", [](widgets::DataGrid& g) { g.removeRow(1); }},
        {"columns", [](widgets::DataGrid& g) {
             g.clearColumns();
             g.addColumn(testgrid::kName, QStringLiteral("Name"), 1200, widgets::ColumnKind::Whole);
             g.setColumnEditable(testgrid::kName, true);
             g.setRowCount(1);
         }},
        {"virtual", [](widgets::DataGrid& g) { g.setVirtualRows(3, [](int, std::vector<widgets::GridCell>&) {}); }},
        {"input rule", [](widgets::DataGrid& g) { g.setColumnInput(testgrid::kName, QString(), 3); }},
    };
    for (const bool keyed : {false, true})
        for (const auto& [what, rebuild] : rebuilds) {
            auto* grid = new widgets::DataGrid;
            grid->addColumn(testgrid::kName, QStringLiteral("Name"), 1200, widgets::ColumnKind::Whole);
            grid->setColumnEditable(testgrid::kName, true);
            if (keyed)
                grid->setItemDelegate(new widgets::KeyedEditorDelegate(grid, {}));
            else
                grid->setColumnInput(testgrid::kName, QString(), 5);
            grid->setRowCount(1);
            kvtest::showWindow(grid);
            QPointer<QLineEdit> editor;
            bool editorLived = false;
            QObject::connect(grid, &widgets::DataGrid::cellEdited, grid, [&, rebuild = rebuild] {
                // The box: its own event loop, in which the grid is rebuilt.
                QEventLoop box;
                QTimer::singleShot(0, grid, [&] {
                    rebuild(*grid);
                    QTimer::singleShot(0, &box, &QEventLoop::quit);
                });
                box.exec();
                editorLived = editor;
            });
            grid->setFocus();
            grid->setCurrentCell(1, testgrid::kName);
            kvtest::pressKey(grid, 0, Qt::NoModifier, QStringLiteral("4"));
            editor = shownCellEditor(*grid);
            ASSERT_NE(editor, nullptr) << what;
            kvtest::pressKey(editor, 0, Qt::NoModifier, QStringLiteral("2"));
            if (keyed) {
                static_cast<widgets::KeyedEditorDelegate*>(grid->itemDelegate())->finish(editor);
                static_cast<widgets::KeyedEditorDelegate*>(grid->itemDelegate())->finish(editor); // a second Enter
            } else
                kvtest::pressKey(editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            kvtest::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // as the program's event loop does
            EXPECT_TRUE(editorLived) << what << " keyed " << keyed;
            // A new input rule keeps the editor; a rebuild lets it go once the commit is over.
            if (std::string(what) != "input rule") {
                EXPECT_EQ(editor, nullptr) << what << " keyed " << keyed;
                EXPECT_EQ(shownCellEditor(*grid), nullptr) << what;
                // The end the delegate queued when the editor lost the focus comes after the
                // grid let go of it: no view is told of an editor that is not its own.
                EXPECT_TRUE(foreignEditorWarnings().isEmpty()) << what << " keyed " << keyed << ": "
                                                               << foreignEditorWarnings().join(u'\n').toStdString();
            }
            foreignEditorWarnings().clear();
            delete grid;
        }
    qInstallMessageHandler(previous);
}
