/*
 * Exercises the widget kit on real widgets: the data grid, the text box, the opening of windows,
 * control arrays, window progress and the date popup. Most checks drive a widget through its own
 * calls or through synthetic key and mouse events and then read back what it shows. The grid's own
 * calls count rows and columns from 1, while its Qt model counts from 0, so many checks state the
 * same cell in both ways. Keyboard interval, text box defaults, open mode and default locale are
 * application-wide; a test that changes one puts the old value back for the tests after it.
 */
#include "core/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QWindow>
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"
#include "widgets/date_popup.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"
#include "widgets/window_opener.h"
#include "core/window_progress.h"
#include "support/main_window_stub.h"
#include "test_grid_columns.h"

#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCalendarWidget>
#include <QToolButton>
#include <QCloseEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Twips, FifteenToAPixel)
{
    // A pixel is 15 twips: 1185 / 15 = 79 and 3495 / 15 = 233. 22 twips are about 1.47 pixels and
    // come out as 1.
    EXPECT_EQ(widgets::twipsToPixels(1185), 79);
    EXPECT_EQ(widgets::twipsToPixels(3495), 233);
    EXPECT_EQ(widgets::twipsToPixels(22), 1);
    EXPECT_EQ(widgets::pixelsToTwips(79), 1185);
}

TEST(DataGrid, CellsByColumnKeyAndRow)
{
    widgets::DataGrid grid;
    // addColumn answers with the number of the new column, counted from 1. The width is given in
    // twips, so 600 becomes the 40 pixels checked below.
    EXPECT_EQ(grid.addColumn(testgrid::kNr, QStringLiteral("Nr."), 600), 1);
    EXPECT_EQ(grid.addColumn(testgrid::kHeim, QStringLiteral("Heimmannschaft")), 2);
    EXPECT_EQ(grid.addColumn(testgrid::kAus, QStringLiteral("aus"), 0, widgets::ColumnKind::CheckBox), 3);
    grid.setRowCount(13);
    EXPECT_EQ(grid.gridRowCount(), 13);
    EXPECT_EQ(grid.columnNumber(testgrid::kHeim), 2);
    // 0 stands for an unknown key; it cannot be mistaken for a column, as those start at 1.
    EXPECT_EQ(grid.columnNumber(testgrid::kfehlt), 0);
    // Unlike the calls with a key, columnWidth takes the view's index from 0, so this is the
    // column "Nr.".
    EXPECT_EQ(grid.columnWidth(0), 40);

    grid.setCellText(13, testgrid::kHeim, QStringLiteral("Eintracht"));
    grid.setCellBackColor(13, testgrid::kHeim, Qt::yellow);
    grid.setCellBold(13, testgrid::kHeim, true);
    grid.setCellToolTip(13, testgrid::kHeim, QStringLiteral("Tabellenführer"));
    grid.setCellChecked(2, testgrid::kAus, true);
    grid.setCellText(14, testgrid::kHeim, QStringLiteral("ausserhalb"));   // ignored
    EXPECT_EQ(grid.cellText(13, testgrid::kHeim), QStringLiteral("Eintracht"));
    EXPECT_EQ(grid.cellBackColor(13, testgrid::kHeim), QColor(Qt::yellow));
    EXPECT_TRUE(grid.cellBold(13, testgrid::kHeim));
    EXPECT_TRUE(grid.cellChecked(2, testgrid::kAus));
    EXPECT_TRUE(grid.cellText(14, testgrid::kHeim).isEmpty());

    // Model index (12, 1) is grid row 13, column 2: the text, tooltip and bold look set by key
    // must come out under the standard Qt roles, as the view draws from them.
    const QModelIndex i = grid.model()->index(12, 1);
    EXPECT_EQ(i.data(Qt::DisplayRole).toString(), QStringLiteral("Eintracht"));
    EXPECT_EQ(i.data(Qt::ToolTipRole).toString(), QStringLiteral("Tabellenführer"));
    EXPECT_TRUE(i.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(grid.model()->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Heimmannschaft"));

    // Adding a column keeps the cells; removing a row moves the rows below up.
    grid.addColumn(testgrid::kGast, QStringLiteral("Gast"));
    EXPECT_EQ(grid.cellText(13, testgrid::kHeim), QStringLiteral("Eintracht"));
    grid.removeRow(1);
    // With row 1 gone, the text of row 13 stands in row 12 and the check of row 2 in row 1. Twelve
    // rows are left, so the row added next is number 13.
    EXPECT_EQ(grid.cellText(12, testgrid::kHeim), QStringLiteral("Eintracht"));
    EXPECT_TRUE(grid.cellChecked(1, testgrid::kAus));
    EXPECT_EQ(grid.addRow(), 13);
}

TEST(DataGrid, LockedDrawingAndRefresh)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kA, QStringLiteral("A"));
    grid.setRowCount(3);
    int changes = 0;
    // Counts the model's change signals, so that the lock is tested by what a view would be told
    // and not by the stored text, which changes in either case.
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
    grid.setLockUpdate(true);
    grid.setCellText(1, testgrid::kA, QStringLiteral("x"));
    grid.setRowBackColor(2, Qt::cyan);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(grid.cellText(1, testgrid::kA), QStringLiteral("x"));
    grid.setLockUpdate(false);
    // The current cell is set before the refresh so that the checks after it show that a refresh
    // keeps both its row and its column.
    grid.setCurrentCell(2, testgrid::kA);
    grid.refresh();
    EXPECT_EQ(grid.currentRowNumber(), 2);
    EXPECT_EQ(grid.currentColumnKey(), testgrid::kA);
    grid.setCellText(1, testgrid::kA, QStringLiteral("y"));
    // One signal in all, from the write just above: neither lifting the lock nor the refresh has
    // sent a dataChanged of its own.
    EXPECT_EQ(changes, 1);
}

// A double-click reaches the grid once, also when the click before it refreshed the grid (a
// click handler ending another cell's edit): the view alone drops it then.
TEST(DataGrid, DoubleClickSurvivesARefreshByTheClick)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kA, QStringLiteral("A"));
    grid.setRowCount(3);
    grid.resize(200, 150);
    kvtest::showWindow(&grid);
    bool refreshOnClick = false;
    std::vector<int> doubleClicked;
    QObject::connect(&grid, &widgets::DataGrid::cellClicked, [&](int, const widgets::ColumnKey&) {
        if (refreshOnClick)
            grid.refresh();
    });
    QObject::connect(
        &grid, &widgets::DataGrid::cellDoubleClicked, [&](int row, const widgets::ColumnKey&) { doubleClicked.push_back(row); });
    // Model row 1 is grid row 2, which is why 2 is the row expected below. The position is valid
    // only because the grid has been sized and shown first.
    const QPoint p = grid.visualRect(grid.model()->index(1, 0)).center();
    const auto send = [&](QEvent::Type type) {
        // The buttons argument is the state after the event, so a release reports no button as
        // still held.
        QMouseEvent e(type, QPointF(p), QPointF(grid.viewport()->mapToGlobal(p)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &e);
    };
    for (bool refresh : {false, true}) {
        refreshOnClick = refresh;
        doubleClicked.clear();
        // Qt delivers a double-click as press, release, double-click and release: the double-click
        // event takes the place of the second press.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease})
            send(t);
        // Comparing the whole list catches a double-click that is lost (empty list) as well as one
        // reported twice.
        EXPECT_EQ(doubleClicked, std::vector<int>{2}) << refresh;
    }
}

TEST(DataGrid, VirtualRowsFromTheCallback)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kNr, QStringLiteral("Nr."));
    grid.addColumn(testgrid::kReihe, QStringLiteral("Tippreihe"));
    int calls = 0;
    grid.setVirtualRows(1594323, [&](int row, std::vector<widgets::GridCell>& cells) {
        ++calls;
        cells[1].text = QString::number(row);
        cells[2].text = row % 2 ? QStringLiteral("1") : QStringLiteral("0");
        cells[2].foreColor = row % 2 ? QColor(Qt::blue) : QColor();
    });
    EXPECT_TRUE(grid.isVirtual());
    EXPECT_EQ(grid.gridRowCount(), 1594323);
    // This read and the two after it ask for the same row. The count of 1 below holds only if the
    // grid keeps the cells of the row it fetched last.
    EXPECT_EQ(grid.cellText(1594323, testgrid::kNr), QStringLiteral("1594323"));
    EXPECT_EQ(grid.cellText(1594323, testgrid::kReihe), QStringLiteral("1"));
    EXPECT_EQ(grid.cellForeColor(1594323, testgrid::kReihe), QColor(Qt::blue));
    EXPECT_EQ(calls, 1);   // one call per row, not per cell
    grid.setCellText(1, testgrid::kNr, QStringLiteral("x"));   // virtual cells are not stored
    EXPECT_EQ(grid.cellText(1, testgrid::kNr), QStringLiteral("1"));
    // Giving a row count leaves the virtual mode. The rows are then stored ones and start empty;
    // nothing from the callback is carried over.
    grid.setRowCount(2);
    EXPECT_FALSE(grid.isVirtual());
    EXPECT_TRUE(grid.cellText(1, testgrid::kNr).isEmpty());
}

TEST(DataGrid, EditableColumnsReportTheirCell)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kRF, QStringLiteral("RF"));
    grid.addColumn(testgrid::kFix, QStringLiteral("Fix"));
    grid.setColumnEditable(testgrid::kRF, true);
    grid.setRowCount(2);
    int editedRow = 0;
    widgets::ColumnKey editedKey;
    QObject::connect(&grid, &widgets::DataGrid::cellEdited, [&](int row, const widgets::ColumnKey& key) {
        editedRow = row;
        editedKey = key;
    });
    // Model columns 0 and 1 are RF and Fix; only RF was made editable, so the right belongs to the
    // column and not to the whole grid.
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
    // Setting the edit role on the model is what a cell editor does when it commits. Model row 1
    // must be reported as grid row 2 together with the column's key, and the text must be stored
    // too.
    grid.model()->setData(grid.model()->index(1, 0), QStringLiteral("3"), Qt::EditRole);
    EXPECT_EQ(editedRow, 2);
    EXPECT_EQ(editedKey, testgrid::kRF);
    EXPECT_EQ(grid.cellText(2, testgrid::kRF), QStringLiteral("3"));
}

namespace gridsort {

// Sends one key press with key code 0, so the receiver can go only by the text. sendEvent returns
// after the event is handled, and the caller can check the result at once.
void typeChar(QWidget* w, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
}

// Clicks the middle of a header section, well away from the edges where a drag would resize it.
// The column counts from 1 and the header's sections from 0. Press and release fall on the same
// point, which makes them a click; the grid must be laid out first for the position to be right.
void clickHeader(widgets::DataGrid& grid, int column)
{
    QHeaderView* header = grid.horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2, header->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, header->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &release);
}

// Reads a column from top to bottom as the rows stand now, so that a whole sort order can be
// compared in one check. Entry 0 of the list is grid row 1.
QStringList column(const widgets::DataGrid& grid, const widgets::ColumnKey& key)
{
    QStringList out;
    for (int r = 1; r <= grid.gridRowCount(); ++r)
        out << grid.cellText(r, key);
    return out;
}

} // namespace gridsort

TEST(DataGrid, HeaderClickSortsNumbersAndTextAndKeepsTheRowsTogether)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kName, QStringLiteral("Name"), 1500);
    grid.addColumn(testgrid::kTipps, QStringLiteral("Tipps"), 1500);
    // The values tell a sort by number from one by text: 1.024 is a thousand and twenty-four and
    // belongs behind 96, but as text it would come before it. Alpha and alpha are equal once case
    // is ignored.
    const char* rows[][2] = {{"beta", "1.024"}, {"Alpha", "96"}, {"gamma", "12,5%"}, {"delta", ""}, {"alpha", "x"}};
    grid.setRowCount(5);
    for (int r = 1; r <= 5; ++r) {
        grid.setCellText(r, testgrid::kName, QString::fromLatin1(rows[r - 1][0]));
        grid.setCellText(r, testgrid::kTipps, QString::fromLatin1(rows[r - 1][1]));
        // The label records where each row stood at first, so that a row can be recognised after
        // sorting.
        grid.setRowLabel(r, QString::number(r));
    }
    grid.setCellBold(1, testgrid::kName, true);
    grid.setCurrentCell(1, testgrid::kName);
    grid.setHeaderClickSorting(true);
    std::vector<int> clicked;
    QObject::connect(&grid, &widgets::DataGrid::headerClicked, [&](int c) { clicked.push_back(c); });
    grid.resize(400, 300);
    kvtest::showWindow(&grid);

    // Numbers (German digits, a percentage) before text; empty text first of the texts.
    gridsort::clickHeader(grid, 2);
    EXPECT_EQ(gridsort::column(grid, testgrid::kTipps),
              (QStringList{QStringLiteral("12,5%"), QStringLiteral("96"), QStringLiteral("1.024"), QString(), QStringLiteral("x")}));
    // A column's sort value is 0 when it is not the sort column, 1 for ascending and 2 for
    // descending, as the checks here and after the second click show.
    EXPECT_EQ(grid.sortColumn(), 2);
    EXPECT_EQ(grid.columnSortValue(2), 1);
    EXPECT_EQ(grid.columnSortValue(1), 0);
    // The row's cells, look and label moved with it, and it stays the current row.
    EXPECT_EQ(grid.cellText(3, testgrid::kName), QStringLiteral("beta"));
    // The row of beta was bold, current and labelled 1 in row 1. Its 1.024 is the third number
    // after 12,5% and 96, so all of this is now expected in row 3.
    EXPECT_TRUE(grid.cellBold(3, testgrid::kName));
    EXPECT_EQ(grid.rowLabel(3), QStringLiteral("1"));
    EXPECT_EQ(grid.currentRowNumber(), 3);

    // A second click turns the order round; text ignores case and keeps equal rows in order.
    gridsort::clickHeader(grid, 1);
    gridsort::clickHeader(grid, 1);
    // The descending order is not the ascending one read backwards: Alpha stays before alpha, as
    // it stood before the clicks, while a plain reversal would swap the two.
    EXPECT_EQ(gridsort::column(grid, testgrid::kName),
              (QStringList{QStringLiteral("gamma"), QStringLiteral("delta"), QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("alpha")}));
    EXPECT_EQ(grid.columnSortValue(1), 2);
    EXPECT_EQ(clicked, (std::vector<int>{2, 1, 1}));

    // Several keys: ties of the first broken by the next; the first key is the sort column.
    grid.sortRows({testgrid::kName, testgrid::kTipps}, widgets::DataGrid::sortOrderOfValue(1));
    // Alpha and alpha tie on the name, so Tipps decides: the number 96 comes before the text x.
    EXPECT_EQ(gridsort::column(grid, testgrid::kTipps).mid(0, 2), (QStringList{QStringLiteral("96"), QStringLiteral("x")}));
    EXPECT_EQ(grid.sortColumn(), 1);

    // Without the option a header click leaves the rows alone.
    grid.setHeaderClickSorting(false);
    gridsort::clickHeader(grid, 2);
    EXPECT_EQ(grid.cellText(1, testgrid::kName), QStringLiteral("Alpha"));
    // With the option off, headerClicked is not sent either; the three entries are those of the
    // earlier clicks.
    EXPECT_EQ(clicked.size(), 3u);
}

TEST(DataGrid, ColumnsTooNarrowForTheirTextAreWidened)
{
    widgets::DataGrid grid;
    // 300 twips are 20 pixels, too few for the bold number in row 2. The text stands in the last
    // row so that a look at the first row alone would not be enough.
    grid.addColumn(testgrid::kTipps, QStringLiteral("Tipps"), 300);
    grid.addColumn(testgrid::kZ, QStringLiteral("Z"), 205);
    grid.addColumn(testgrid::kName, QStringLiteral("Name"), 4000);
    grid.setRowCount(2);
    grid.setCellText(2, testgrid::kTipps, QStringLiteral("1.594.323"));
    grid.setCellBold(2, testgrid::kTipps, true);
    grid.setCellText(1, testgrid::kZ, QStringLiteral("2"));
    grid.setCellText(1, testgrid::kName, QStringLiteral("kurz"));
    grid.widenColumnsToContents();
    // The bold font is measured because the cell is bold. The width must be greater than the bare
    // text, not equal to it, since a cell also needs room around its text.
    QFont bold = grid.font();
    bold.setBold(true);
    EXPECT_GT(grid.columnWidth(0), QFontMetrics(bold).horizontalAdvance(QStringLiteral("1.594.323")));
    EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(QStringLiteral("2")));
    EXPECT_EQ(grid.columnWidth(2), widgets::twipsToPixels(4000)); // wide enough: kept
}

TEST(DataGrid, TypeAheadFindsTheFirstRowBeginningWithTheTypedText)
{
    widgets::DataGrid grid;
    grid.addColumn(testgrid::kName, QStringLiteral("Name"), 1500);
    grid.addColumn(testgrid::kArt, QStringLiteral("Art"), 1500);
    const QStringList names{QStringLiteral("S3-04-02"), QStringLiteral("E-System"), QStringLiteral("s3-05-01"), QStringLiteral("S4-01")};
    grid.setVirtualRows(4, [&](int row, std::vector<widgets::GridCell>& cells) {
        // Rows count from 1, the list of names from 0.
        cells[1].text = names[row - 1];
        cells[2].text = QStringLiteral("Art %1").arg(row);
    });
    grid.setTypeAheadSearch(true);
    // The search text starts anew after the keyboard input interval: long enough for a busy machine.
    const int interval = QApplication::keyboardInputInterval();
    // The interval belongs to the whole application, so the old value is kept above and put back
    // after the typing.
    QApplication::setKeyboardInputInterval(60000);
    QStringList reported;
    QObject::connect(&grid, &widgets::DataGrid::searchTyped, [&](int c, const QString& t) {
        EXPECT_EQ(c, 1);
        reported << t;
    });
    kvtest::showWindow(&grid);
    grid.setFocus();
    // Starting on row 2 shows that the search is not limited to the rows below the current one:
    // the first key has to lead back to row 1.
    grid.setCurrentCell(2, testgrid::kName);

    // The text grows key by key; a text without a match leaves the current row.
    struct Step { QChar key; int row; };
    for (const Step& s : {Step{QLatin1Char('s'), 1}, Step{QLatin1Char('3'), 1}, Step{QLatin1Char('-'), 1},
                          Step{QLatin1Char('0'), 1}, Step{QLatin1Char('5'), 3}, Step{QLatin1Char('9'), 3}}) {
        // Up to "s3-0" the first match is row 1, with case ignored; "s3-05" fits only row 3.
        // "s3-059" fits no row, so row 3 stays current, and the text is still reported in full.
        gridsort::typeChar(&grid, s.key);
        EXPECT_EQ(grid.currentRowNumber(), s.row) << grid.searchText().toStdString();
    }
    EXPECT_EQ(reported.last(), QStringLiteral("s3-059"));
    QApplication::setKeyboardInputInterval(interval);
    // findRow takes the column number, the beginning of the text and, if given, the row to start
    // from, and ignores case. "S3" stands in rows 1 and 3; starting at 2 skips the first. 0 means
    // no row was found.
    EXPECT_EQ(grid.findRow(2, QStringLiteral("art 4")), 4);
    EXPECT_EQ(grid.findRow(1, QStringLiteral("S3"), 2), 3);
    EXPECT_EQ(grid.findRow(1, QStringLiteral("Z")), 0);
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
    // Taken before the box is given the focus, to be compared with the colour once the focus has
    // gone to the other box.
    const QColor normal = box->palette().color(QPalette::Base);

    kvtest::focusIn(box);
    EXPECT_EQ(box->palette().color(QPalette::Base), box->focusColor());
    kvtest::typeText(box, QStringLiteral("12345,5"));
    kvtest::focusIn(other);
    EXPECT_EQ(box->palette().color(QPalette::Base), normal);
    // 12345,5 lies above the upper limit, so the box holds 5000. The text shows it in the number
    // format with German separators, and value() gives the plain number.
    EXPECT_EQ(box->text(), QStringLiteral("5.000,00"));
    EXPECT_DOUBLE_EQ(box->value(), 5000.0);

    kvtest::typeText(box, QStringLiteral("1234,5"));
    EXPECT_EQ(box->text(), QStringLiteral("1.234,50"));
    // Letters never get in, neither typed nor pasted; a plain box takes them.
    kvtest::typeText(box, QStringLiteral("abc"));
    // None of the letters was accepted, so the amount entered before is still there and has not
    // been emptied.
    EXPECT_EQ(box->text(), QStringLiteral("1.234,50"));
    kvtest::typeText(box, QStringLiteral("7x"));
    // Typed text is checked character by character: the 7 is taken, the x dropped, and the rest is
    // formatted as 7,00.
    EXPECT_EQ(box->text(), QStringLiteral("7,00"));
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    box->selectAll();
    box->paste();
    // A paste is taken or refused as a whole: "12a" is not cut down to 12, although everything was
    // selected for replacement.
    EXPECT_EQ(box->text(), QStringLiteral("7,00"));
    kvtest::typeText(other, QStringLiteral("abc"));
    EXPECT_EQ(other->text(), QStringLiteral("abc"));
    auto* limited = new widgets::TextBox(&window);
    // Limits alone, with no number format, are enough to keep letters out; the 4 then stays as
    // typed, with no decimals added.
    limited->setLimits(1, 9);
    kvtest::typeText(limited, QStringLiteral("4ü"));
    EXPECT_EQ(limited->text(), QStringLiteral("4"));
    EXPECT_EQ(box->unitText(), QStringLiteral("Euro"));
    EXPECT_GT(box->textMargins().right(), 0);
}

// The room of the unit follows every unit and font the box is given; a unit given again as it
// stands asks its window for no new layout (a window showing its units at every check would be
// laid out and repainted each time).
TEST(TextBox, UnitRoomFollowsUnitAndFont)
{
    QWidget window;
    auto* box = new widgets::TextBox(&window);
    kvtest::showWindow(&window);
    // The expected right margin is the width of the unit in the box's present font plus 6 pixels,
    // or nothing for an empty unit. The font is read at each call, so the same function serves
    // after the font has changed.
    const auto room = [box](const QString& unit) { return unit.isEmpty() ? 0 : box->fontMetrics().horizontalAdvance(unit) + 6; };
    // The order covers a unit given twice, one unit replaced by another, an empty unit given twice
    // and a return from empty to a unit.
    for (const char* unit : {"Euro", "Euro", "Tipps", "", "", "Euro"}) {
        box->setUnitText(QString::fromUtf8(unit));
        EXPECT_EQ(box->unitText(), QString::fromUtf8(unit));
        EXPECT_EQ(box->textMargins().right(), room(QString::fromUtf8(unit))) << unit;
    }
    QFont larger = box->font();
    larger.setPointSize(larger.pointSize() * 2);
    box->setFont(larger);
    // The unit is the same as before but the font is not, so the box must measure again; skipping
    // the work because the unit is unchanged would leave the room of the small font.
    box->setUnitText(QStringLiteral("Euro"));
    EXPECT_EQ(box->textMargins().right(), room(QStringLiteral("Euro")));
    kvtest::EventCounter requests(QEvent::LayoutRequest);
    // Layout requests are posted, not sent at once. Those still waiting from the steps above are
    // worked off before the counter is installed, or they would be counted as well.
    QCoreApplication::processEvents();
    window.installEventFilter(&requests);
    box->setUnitText(QStringLiteral("Euro"));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests.count, 0);
    box->setUnitText(QStringLiteral("Tipps"));
    QCoreApplication::processEvents();
    // A different unit changes the margin and so asks the window for a new layout, exactly once.
    EXPECT_EQ(requests.count, 1);
    window.removeEventFilter(&requests);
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
    // A box takes the defaults when it is made. They can be put back here already, and the checks
    // below show that the box keeps the values it was made with.
    widgets::TextBox::setDefaults(saved);
    // The window has no layout, so both boxes would lie at its top left corner with the later one
    // on top, and the click meant for box would land on other.
    other->move(0, box->height() + 10);
    EXPECT_EQ(box->focusColor(), QColor(255, 255, 0));
    EXPECT_EQ(box->dateFormat(), QStringLiteral("dd.mm.yyyy"));
    kvtest::showWindow(&window);
    QApplication::setActiveWindow(&window);
    box->setText(QStringLiteral("Spielplan"));
    // The focus has to be elsewhere first; otherwise the first click would not be the one that
    // brings it.
    kvtest::focusIn(other);

    // The click that brings the focus selects everything; a second click places the cursor.
    // Through the window, as the window system delivers a click, so that the click gives the focus.
    const auto clickThroughWindow = [&] {
        // The point is 5 pixels from the box's left edge at half its height, turned into the
        // coordinates of the window that receives the events.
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
    // The checks below need openWindow to return while the window is still open; -1 is its answer
    // in this mode.
    ASSERT_EQ(widgets::openMode(), widgets::OpenMode::NonBlocking);
    auto* window = new QDialog;
    window->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_EQ(widgets::openWindow(window), -1);
    EXPECT_EQ(window->parentWidget(), &main);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    // The window is modal for the application although the call did not wait for it.
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    // The open window is now the owner for whatever is opened next; once it has closed, this falls
    // back to the main window.
    EXPECT_EQ(widgets::currentOwner(), window);
    // WA_DeleteOnClose lets the window be deleted by its closing, so the pointer is not used after
    // this.
    window->close();
    kvtest::processEvents();
    EXPECT_EQ(widgets::currentOwner(), &main);
}

// A modal window closed leaves its owner the active window, so that keys reach it again, even
// where the window system hands the focus to no window when the modal one goes.
TEST(WindowOpener, OwnerIsActiveAgainAfterItsModalWindowCloses)
{
    kvtest::MainWindowStub main;
    kvtest::showWindow(&main);
    main.activateWindow();
    kvtest::processEvents();
    const widgets::OpenMode before = widgets::openMode();
    widgets::setOpenMode(widgets::OpenMode::Modal);
    QDialog window;
    // openWindow does not return in modal mode until the window closes. The timer fires inside
    // that wait and accepts the dialog; it has to be started before the call.
    QTimer::singleShot(0, &window, [&window] { window.accept(); });
    widgets::openWindow(&window);
    widgets::setOpenMode(before);
    kvtest::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

// A window that asks before it closes, as windows with unsaved input do.
class AskingWindow : public QDialog {
public:
    // Counts the close events, including those that are refused.
    int asked = 0;
    bool mayClose = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++asked;
        if (!mayClose) {
            // An ignored close event leaves the window open.
            event->ignore();
            return;
        }
        // QDialog rejects a visible dialog here, which gives the result Rejected checked below.
        QDialog::closeEvent(event);
    }
};

TEST(WindowOpener, EscapeClosesLikeTheTitleBarsCloseButton)
{
    kvtest::MainWindowStub main;
    auto* window = new AskingWindow;
    auto* edit = new QLineEdit(window);
    widgets::openWindow(window);
    // The line edit has no use for Escape and passes it up to the window. There it must arrive as
    // a close event, so that the window gets to ask; asked shows that it did.
    kvtest::pressKey(edit, Qt::Key_Escape);
    EXPECT_EQ(window->asked, 1);
    EXPECT_TRUE(window->isVisible()); // the answer kept it open
    window->mayClose = true;
    kvtest::pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(window->asked, 2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    // A key the control takes itself never reaches the window.
    widgets::openWindow(window);
    kvtest::pressKey(edit, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // mayClose is still true, so a key that did reach the window and closed it would have raised
    // the count to 3.
    EXPECT_EQ(window->asked, 2);
    delete window;
}

// The main window minimised (its title bar's button) while a modal window opened over it runs:
// the window manager would take the modal window along, leaving no window on the screen. Both
// stay, the modal window in front; a window no modal one blocks is minimised as asked.
TEST(WindowOpener, AWindowBehindAModalOneIsNotMinimised)
{
    kvtest::MainWindowStub main;
    kvtest::showWindow(&main);
    auto* window = new QDialog;
    window->setAttribute(Qt::WA_DeleteOnClose);
    widgets::openWindow(window);
    kvtest::processEvents();
    // Adding the flag to the present state asks for minimising and leaves other flags, such as
    // maximised, as they are. The event loop must run before the outcome can be checked.
    main.setWindowState(main.windowState() | Qt::WindowMinimized);
    kvtest::processEvents();
    EXPECT_FALSE(main.isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(QApplication::activeModalWidget(), window);
    window->close();
    kvtest::processEvents();
    // The same request once more, now with no modal window open: it goes through, so the refusal
    // above came from the modal window.
    main.setWindowState(main.windowState() | Qt::WindowMinimized);
    kvtest::processEvents();
    EXPECT_TRUE(main.isMinimized());
}

TEST(WindowOpener, ControlArrayByIndex)
{
    QWidget window;
    widgets::ControlArray<widgets::TextBox> txtMin;
    txtMin.set(1, new widgets::TextBox(&window));
    // Indexes may have gaps: with 1 and 15 set, the bounds are 1 and 15 but the count is 2, and a
    // gap yields a null pointer that a loop over the bounds has to check for.
    txtMin.set(15, new widgets::TextBox(&window));
    EXPECT_TRUE(txtMin.contains(15));
    EXPECT_FALSE(txtMin.contains(2));
    EXPECT_EQ(txtMin(2), nullptr);
    EXPECT_EQ(txtMin.lowerBound(), 1);
    EXPECT_EQ(txtMin.upperBound(), 15);
    EXPECT_EQ(txtMin.count(), 2);
    // The control is deleted behind the array's back, and the array must notice: the index then
    // counts as not set.
    delete txtMin(15);
    EXPECT_FALSE(txtMin.contains(15));
}

TEST(WindowProgress, DrivesTheWindowsBarAndHint)
{
    QWidget window;
    auto* bar = new widgets::ProgressBar(&window);
    // The bar and the hint are found by their object names, so both names are set before the
    // progress object is made.
    bar->setObjectName(QStringLiteral("progBar"));
    auto* hint = new QLabel(&window);
    hint->setObjectName(QStringLiteral("lblHinweis"));
    bool cancel = false;
    // The flag is passed by address and read at each query, so setting cancel later is seen
    // without telling progress.
    core::WindowProgress progress(&window, &cancel);
    progress.setRange(600);
    progress.setValue(700);
    progress.setHint(QStringLiteral("Tippreihen werden gefiltert ..."));
    EXPECT_EQ(bar->maximum(), 600);
    // 700 lies above the range, so the bar stands at its maximum of 600.
    EXPECT_EQ(bar->value(), 600);
    EXPECT_EQ(hint->text(), QStringLiteral("Tippreihen werden gefiltert ..."));
    progress.setHintColoured(QStringLiteral("Berechnung läuft"), 0xFF0000); // Windows value: blue
    EXPECT_EQ(hint->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Windows colour values hold red in the lowest byte, so 255 is pure red, while 0xFF0000 above
    // is blue. Only the colour changes; the text stays.
    progress.setHintColour(255);
    EXPECT_EQ(hint->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(hint->text(), QStringLiteral("Berechnung läuft"));
    EXPECT_FALSE(progress.cancelRequested());
    cancel = true;
    EXPECT_TRUE(progress.cancelRequested());
    core::WindowProgress without(nullptr);
    without.setValue(3);   // a window without the controls is left alone
    EXPECT_FALSE(without.cancelRequested());
}

} // namespace

TEST(DatePopup, NamesMonthsAndDaysInGermanWhateverTheDesktopSpeaks)
{
    // A default-constructed QLocale is a copy of the present default, kept to be put back at the
    // end.
    const QLocale before;
    // In this locale the names are English and the week starts on Sunday, so German names and a
    // Monday can come only from the popup itself.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget anchor;
    QLineEdit box(&anchor);
    box.setObjectName(QStringLiteral("txtDatum"));
    box.setText(QStringLiteral("16.12.2026"));
    widgets::showDatePopup(&anchor, &box, {});
    auto* calendar = anchor.findChild<QCalendarWidget*>(QStringLiteral("calDatum"));
    ASSERT_NE(calendar, nullptr);
    // This is the object name Qt gives the month button inside its calendar widget. The text
    // follows the date in the box, the 16th of December.
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("Dezember"));
    // Qt numbers the days from 1 for Monday to 7 for Sunday.
    EXPECT_EQ(calendar->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("Mo."));
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    calendar->close();
    QLocale::setDefault(before);
}
