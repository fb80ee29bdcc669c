#include "core/message_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"
#include "widgets/window_opener.h"
#include "core/window_progress.h"
#include "support/main_window_stub.h"

#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(Twips, FifteenToAPixel)
{
    EXPECT_EQ(widgets::twipsToPixels(1185), 79);
    EXPECT_EQ(widgets::twipsToPixels(3495), 233);
    EXPECT_EQ(widgets::twipsToPixels(22), 1);
    EXPECT_EQ(widgets::pixelsToTwips(79), 1185);
}

TEST(DataGrid, CellsByColumnKeyAndRow)
{
    widgets::DataGrid grid;
    EXPECT_EQ(grid.addColumn(QStringLiteral("Nr"), QStringLiteral("Nr."), 600), 1);
    EXPECT_EQ(grid.addColumn(QStringLiteral("Heim"), QStringLiteral("Heimmannschaft")), 2);
    EXPECT_EQ(grid.addColumn(QStringLiteral("Aus"), QStringLiteral("aus"), 0, widgets::ColumnKind::CheckBox), 3);
    grid.setRowCount(13);
    EXPECT_EQ(grid.gridRowCount(), 13);
    EXPECT_EQ(grid.columnNumber(QStringLiteral("Heim")), 2);
    EXPECT_EQ(grid.columnNumber(QStringLiteral("fehlt")), 0);
    EXPECT_EQ(grid.columnWidth(0), 40);

    grid.setCellText(13, QStringLiteral("Heim"), QStringLiteral("Eintracht"));
    grid.setCellBackColor(13, QStringLiteral("Heim"), Qt::yellow);
    grid.setCellBold(13, QStringLiteral("Heim"), true);
    grid.setCellToolTip(13, QStringLiteral("Heim"), QStringLiteral("Tabellenführer"));
    grid.setCellChecked(2, QStringLiteral("Aus"), true);
    grid.setCellText(14, QStringLiteral("Heim"), QStringLiteral("ausserhalb"));   // ignored
    EXPECT_EQ(grid.cellText(13, QStringLiteral("Heim")), QStringLiteral("Eintracht"));
    EXPECT_EQ(grid.cellBackColor(13, QStringLiteral("Heim")), QColor(Qt::yellow));
    EXPECT_TRUE(grid.cellBold(13, QStringLiteral("Heim")));
    EXPECT_TRUE(grid.cellChecked(2, QStringLiteral("Aus")));
    EXPECT_TRUE(grid.cellText(14, QStringLiteral("Heim")).isEmpty());

    const QModelIndex i = grid.model()->index(12, 1);
    EXPECT_EQ(i.data(Qt::DisplayRole).toString(), QStringLiteral("Eintracht"));
    EXPECT_EQ(i.data(Qt::ToolTipRole).toString(), QStringLiteral("Tabellenführer"));
    EXPECT_TRUE(i.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(grid.model()->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Heimmannschaft"));

    // Adding a column keeps the cells; removing a row moves the rows below up.
    grid.addColumn(QStringLiteral("Gast"), QStringLiteral("Gast"));
    EXPECT_EQ(grid.cellText(13, QStringLiteral("Heim")), QStringLiteral("Eintracht"));
    grid.removeRow(1);
    EXPECT_EQ(grid.cellText(12, QStringLiteral("Heim")), QStringLiteral("Eintracht"));
    EXPECT_TRUE(grid.cellChecked(1, QStringLiteral("Aus")));
    EXPECT_EQ(grid.addRow(), 13);
}

TEST(DataGrid, LockedDrawingAndRefresh)
{
    widgets::DataGrid grid;
    grid.addColumn(QStringLiteral("A"), QStringLiteral("A"));
    grid.setRowCount(3);
    int changes = 0;
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
    grid.setLockUpdate(true);
    grid.setCellText(1, QStringLiteral("A"), QStringLiteral("x"));
    grid.setRowBackColor(2, Qt::cyan);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(grid.cellText(1, QStringLiteral("A")), QStringLiteral("x"));
    grid.setLockUpdate(false);
    grid.setCurrentCell(2, QStringLiteral("A"));
    grid.refresh();
    EXPECT_EQ(grid.currentRowNumber(), 2);
    EXPECT_EQ(grid.currentColumnKey(), QStringLiteral("A"));
    grid.setCellText(1, QStringLiteral("A"), QStringLiteral("y"));
    EXPECT_EQ(changes, 1);
}

TEST(DataGrid, VirtualRowsFromTheCallback)
{
    widgets::DataGrid grid;
    grid.addColumn(QStringLiteral("Nr"), QStringLiteral("Nr."));
    grid.addColumn(QStringLiteral("Reihe"), QStringLiteral("Tippreihe"));
    int calls = 0;
    grid.setVirtualRows(1594323, [&](int row, std::vector<widgets::GridCell>& cells) {
        ++calls;
        cells[1].text = QString::number(row);
        cells[2].text = row % 2 ? QStringLiteral("1") : QStringLiteral("0");
        cells[2].foreColor = row % 2 ? QColor(Qt::blue) : QColor();
    });
    EXPECT_TRUE(grid.isVirtual());
    EXPECT_EQ(grid.gridRowCount(), 1594323);
    EXPECT_EQ(grid.cellText(1594323, QStringLiteral("Nr")), QStringLiteral("1594323"));
    EXPECT_EQ(grid.cellText(1594323, QStringLiteral("Reihe")), QStringLiteral("1"));
    EXPECT_EQ(grid.cellForeColor(1594323, QStringLiteral("Reihe")), QColor(Qt::blue));
    EXPECT_EQ(calls, 1);   // one call per row, not per cell
    grid.setCellText(1, QStringLiteral("Nr"), QStringLiteral("x"));   // virtual cells are not stored
    EXPECT_EQ(grid.cellText(1, QStringLiteral("Nr")), QStringLiteral("1"));
    grid.setRowCount(2);
    EXPECT_FALSE(grid.isVirtual());
    EXPECT_TRUE(grid.cellText(1, QStringLiteral("Nr")).isEmpty());
}

TEST(DataGrid, EditableColumnsReportTheirCell)
{
    widgets::DataGrid grid;
    grid.addColumn(QStringLiteral("RF"), QStringLiteral("RF"));
    grid.addColumn(QStringLiteral("Fix"), QStringLiteral("Fix"));
    grid.setColumnEditable(QStringLiteral("RF"), true);
    grid.setRowCount(2);
    int editedRow = 0;
    QString editedKey;
    QObject::connect(&grid, &widgets::DataGrid::cellEdited, [&](int row, const QString& key) {
        editedRow = row;
        editedKey = key;
    });
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
    grid.model()->setData(grid.model()->index(1, 0), QStringLiteral("3"), Qt::EditRole);
    EXPECT_EQ(editedRow, 2);
    EXPECT_EQ(editedKey, QStringLiteral("RF"));
    EXPECT_EQ(grid.cellText(2, QStringLiteral("RF")), QStringLiteral("3"));
}

TEST(TextBox, FocusColourLimitsFormatAndUnit)
{
    QWidget window;
    auto* box = new widgets::TextBox(&window);
    auto* other = new widgets::TextBox(&window);
    box->setNumberFormat(QStringLiteral("#,##0.00"));
    box->setLimits(0.0, 5000.0);
    box->setUnitText(QStringLiteral("Euro"));
    kvtest::showWindow(&window);
    const QColor normal = box->palette().color(QPalette::Base);

    kvtest::focusIn(box);
    EXPECT_EQ(box->palette().color(QPalette::Base), box->focusColor());
    kvtest::typeText(box, QStringLiteral("12345,5"));
    kvtest::focusIn(other);
    EXPECT_EQ(box->palette().color(QPalette::Base), normal);
    EXPECT_EQ(box->text(), QStringLiteral("5.000,00"));
    EXPECT_DOUBLE_EQ(box->value(), 5000.0);

    kvtest::typeText(box, QStringLiteral("1234,5"));
    EXPECT_EQ(box->text(), QStringLiteral("1.234,50"));
    kvtest::typeText(box, QStringLiteral("abc"));
    EXPECT_EQ(box->text(), QStringLiteral("abc"));   // no number: left as typed
    EXPECT_EQ(box->unitText(), QStringLiteral("Euro"));
    EXPECT_GT(box->textMargins().right(), 0);
}

TEST(TextBox, ProgramDefaultsAndSelectOnClick)
{
    const widgets::TextBoxDefaults saved = widgets::TextBox::defaults();
    widgets::TextBoxDefaults yellow = saved;
    yellow.focusColor = QColor(255, 255, 0);
    yellow.autoSelectClick = true;
    yellow.dateFormat = QStringLiteral("dd.mm.yyyy");
    widgets::TextBox::setDefaults(yellow);
    QWidget window;
    auto* box = new widgets::TextBox(&window);
    auto* other = new widgets::TextBox(&window);
    widgets::TextBox::setDefaults(saved);
    other->move(0, box->height() + 10);
    EXPECT_EQ(box->focusColor(), QColor(255, 255, 0));
    EXPECT_EQ(box->dateFormat(), QStringLiteral("dd.mm.yyyy"));
    kvtest::showWindow(&window);
    QApplication::setActiveWindow(&window);
    box->setText(QStringLiteral("Spielplan"));
    kvtest::focusIn(other);

    // The click that brings the focus selects everything; a second click places the cursor.
    // Through the window, as the window system delivers a click, so that the click gives the focus.
    const auto clickThroughWindow = [&] {
        const QPointF local = box->mapTo(&window, QPoint(5, box->height() / 2));
        const QPointF global = window.mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.windowHandle(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.windowHandle(), &release);
        kvtest::processEvents();
    };
    clickThroughWindow();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), QStringLiteral("Spielplan"));
    clickThroughWindow();
    EXPECT_TRUE(box->selectedText().isEmpty());
}

TEST(WindowOpener, OwnerIsTheMainWindow)
{
    kvtest::MainWindowStub main;
    ASSERT_EQ(widgets::openMode(), widgets::OpenMode::NonBlocking);
    auto* window = new QDialog;
    window->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_EQ(widgets::openWindow(window), -1);
    EXPECT_EQ(window->parentWidget(), &main);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(widgets::currentOwner(), window);
    window->close();
    kvtest::processEvents();
    EXPECT_EQ(widgets::currentOwner(), &main);
}

TEST(WindowOpener, ControlArrayByIndex)
{
    QWidget window;
    widgets::ControlArray<widgets::TextBox> txtMin;
    txtMin.set(1, new widgets::TextBox(&window));
    txtMin.set(15, new widgets::TextBox(&window));
    EXPECT_TRUE(txtMin.contains(15));
    EXPECT_FALSE(txtMin.contains(2));
    EXPECT_EQ(txtMin(2), nullptr);
    EXPECT_EQ(txtMin.lowerBound(), 1);
    EXPECT_EQ(txtMin.upperBound(), 15);
    EXPECT_EQ(txtMin.count(), 2);
    delete txtMin(15);
    EXPECT_FALSE(txtMin.contains(15));
}

TEST(WindowProgress, DrivesTheWindowsBarAndHint)
{
    QWidget window;
    auto* bar = new widgets::ProgressBar(&window);
    bar->setObjectName(QStringLiteral("progBar"));
    auto* hint = new QLabel(&window);
    hint->setObjectName(QStringLiteral("lblHinweis"));
    bool cancel = false;
    core::WindowProgress progress(&window, &cancel);
    progress.setRange(600);
    progress.setValue(700);
    progress.setHint(QStringLiteral("Tippreihen werden gefiltert ..."));
    EXPECT_EQ(bar->maximum(), 600);
    EXPECT_EQ(bar->value(), 600);
    EXPECT_EQ(hint->text(), QStringLiteral("Tippreihen werden gefiltert ..."));
    EXPECT_FALSE(progress.cancelRequested());
    cancel = true;
    EXPECT_TRUE(progress.cancelRequested());
    core::WindowProgress without(nullptr);
    without.setValue(3);   // a window without the controls is left alone
    EXPECT_FALSE(without.cancelRequested());
}

} // namespace
