#include "syndicate/syndicate_table_window.h"

#include "platform/shell.h"
#include "syndicate/statement_run.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "platform/user_settings.h"
#include "core/window_titles.h"
#include "core/main_state.h"
#include "syndicate/syndicate_calendar.h"
#include "syndicate/syndicate_grids.h"
#include "syndicate/syndicate_panels.h"
#include "syndicate/syndicate_state.h"
#include "widgets/cell_input_delegate.h"
#include "widgets/data_grid.h"
#include "widgets/keyed_editor_delegate.h"
#include "widgets/popup_menu.h"
#include "widgets/screen_fit.h"
#include "syndicate/grid_columns.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QVBoxLayout>
#include <set>

namespace syndicate {

namespace {

// The editor of a syndicate grid cell: no longer than its field (the grid gives it its column
// kind's input rule), and its keys go to the window first.
class SyndicateCellDelegate : public widgets::KeyedEditorDelegate {
public:
    SyndicateCellDelegate(Table table, widgets::DataGrid* grid, KeyHandler onKey, std::function<void(int row)> opened)
        : widgets::KeyedEditorDelegate(grid, std::move(onKey)), table_(table), grid_(grid), opened_(std::move(opened))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        opened_(index.row() + 1);
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const widgets::ColumnKey key = grid_->columnKey(index.column() + 1);
            const int field = fieldNumber(table_, key);
            if (field >= 0)
                line->setMaxLength(fields(table_)[static_cast<size_t>(field)].width);
        }
        return editor;
    }

private:
    Table table_;
    const widgets::DataGrid* grid_;
    std::function<void(int row)> opened_;
};

QString windowCode(Table table)
{
    switch (table) {
    case Table::Members: return QStringLiteral("TS");
    case Table::TipData: return QStringLiteral("TT");
    case Table::Payments: return QStringLiteral("TE");
    case Table::Bookings: return QStringLiteral("BU");
    case Table::DrawData: break;
    }
    return QString();
}

} // namespace

SyndicateTableWindow::SyndicateTableWindow(Table table, const QString& gridName, const QString& title,
                                           const QString& widthSection, QWidget* parent)
    : QDialog(parent), table_(table), widthSection_(widthSection), title_(title)
{
    setWindowTitle(title);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    grid_ = new widgets::DataGrid(this);
    grid_->setObjectName(gridName);
    nav_ = new NavigationPanel(this);
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(grid_, 1);
    layout_->addWidget(nav_);

    connect(nav_, &NavigationPanel::addClicked, this, [this] {
        if (!editsSettled())
            return;
        addRow();
        // The new row takes the keyboard in the cell its window made current.
        grid_->setFocus();
    });
    connect(nav_, &NavigationPanel::abortClicked, this, [this] { discardRowEdit(); });
    connect(nav_, &NavigationPanel::deleteClicked, this, [this] { deleteSelectedRows(); });
    connect(nav_, &NavigationPanel::closeClicked, this, [this] { closeWithQuestion(); });
    connect(nav_, &NavigationPanel::sortClicked, this, [this] {
        // Key list "plz,ort": by PLZ, and within one PLZ by Ort.
        if (grid_->columnNumber(syndicate::columns::kPLZ) > 0 && editsSettled())
            grid_->sortRows({syndicate::columns::kPLZ, syndicate::columns::kOrt});
    });
    connect(nav_, &NavigationPanel::rowChosen, this, [this](int row) {
        if (row >= 1 && row <= grid_->gridRowCount())
            grid_->setCurrentCell(row, grid_->columnKey(1));
    });
    connect(nav_, &NavigationPanel::searchChanged, this, [this] { searchFrom(1, false); });
    connect(nav_, &NavigationPanel::nextClicked, this, [this] { searchFrom(grid_->currentRowNumber() + 1, true); });
    connect(grid_, &widgets::DataGrid::currentCellChanged, this,
            [this](int row, const widgets::ColumnKey& key) { currentRowChanged(row, key); });
    grid_->setItemDelegate(new SyndicateCellDelegate(table_, grid_, [this](QWidget* editor, int key, Qt::KeyboardModifiers m, const QString&) {
        return editorKey(editor, key, m);
    }, [this](int row) { rowBeforeEdit(row); }));
    // The first cell of a row being added begins with a customer number.
    grid_->setCellRule([this](int row, const widgets::ColumnKey& key, const QString& value) -> std::optional<widgets::CellRuleRefusal> {
        if (row != newRow_ || key != grid_->columnKey(1))
            return std::nullopt;
        // Once refused, the number need not be mended before the window can be closed.
        const bool refused = core::Val(value.left(5)) == 0;
        nav_->setCloseTakesBackRefusal(refused);
        if (refused)
            return widgets::CellRuleRefusal{QStringLiteral("Bitte zunächst eine Kundennummer eingeben!"), QString()};
        return std::nullopt;
    });
    // "Abbrechen" or "Schließen" over a refused customer number: the row being added never
    // became a row and is taken back.
    connect(grid_, &widgets::DataGrid::refusedEditDropped, this, [this](int row, const widgets::ColumnKey& key) {
        if (row == newRow_ && key == grid_->columnKey(1))
            discardRowEdit();
    });
    connect(grid_, &widgets::DataGrid::headerClicked, this, [this](int column) {
        const widgets::ColumnKey key = grid_->columnKey(column);
        if (inputKind(table_, key) == widgets::ColumnKind::Date)
            sortByDate(grid_, table_, key, grid_->sortOrder());
    });
    connect(grid_, &widgets::DataGrid::cellEdited, this, [this](int row, const widgets::ColumnKey& key) { cellChanged(row, key); });
    connect(nav_, &NavigationPanel::saveWidthsClicked, this, [this] { saveWidths(); });
    connect(nav_, &NavigationPanel::loadWidthsClicked, this, [this] { loadWidths(); });
    grid_->installEventFilter(this);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { showPopupMenu(at); });
}

void SyndicateTableWindow::start(bool sizeToScreen)
{
    TG_Woche_Und_Quartal_Einrichten();
    // The caption carries the program's full title as every window's does (not the design caption
    // "sevDataGrid - ListMode" of the draw-data window); the draw-data window
    // leaves the active window's name and code as they are.
    if (table_ != Table::DrawData) {
        g_MAIN_sFormName = objectName();
        g_MAIN_sFensterTitel = title_;
        g_MAIN_sFensterKZ = windowCode(table_);
    }
    ANZEIGE_Fenstertitel_Setzen(this, title_, false);
    if (sizeToScreen) {
        const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize() : QSize(1280, 800);
        resize(std::clamp(screen.width() * 7 / 10, 660, 1100), std::clamp(screen.height() * 7 / 10, 560, 900));
    }
    setUpColumns(grid_, table_);
    loadWidths();
    loadTable();
    nav_->setStatus(grid_->currentRowNumber(), grid_->gridRowCount());
    widenToColumns();
}

void SyndicateTableWindow::widenToColumns()
{
    const QMargins margins = layout_->contentsMargins();
    int need = width();
    for (const widgets::DataGrid* g : findChildren<widgets::DataGrid*>())
        if (g->isVisibleTo(this))
            need = std::max(need, g->widthOfColumns() + g->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right());
    resize(widgets::sizeOnScreen(this, QSize(need, height())));
}

void SyndicateTableWindow::addPanel(QWidget* panel) { layout_->insertWidget(layout_->count() - 1, panel); }

void SyndicateTableWindow::addRow() {}

void SyndicateTableWindow::rowStored(int) {}

void SyndicateTableWindow::rowKept(int) {}

void SyndicateTableWindow::rowsDeleted() {}

void SyndicateTableWindow::newRowTakenBack() {}

void SyndicateTableWindow::deleteSelectedRows()
{
    std::set<int> rows;
    for (const QModelIndex& i : grid_->selectionModel()->selectedRows())
        rows.insert(i.row() + 1);
    if (rows.empty() && grid_->currentRowNumber() > 0)
        rows.insert(grid_->currentRowNumber());
    if (rows.empty())
        return;
    const QString text = rows.size() == 1 ? QStringLiteral("Datensatz löschen?")
                                          : QStringLiteral("Achtung!\r\nEs sind %1 Datensätze selektiert.\r\n\r\n"
                                                           "Alle selektierten Datenzeilen löschen?")
                                                .arg(rows.size());
    if (yvMsgBoxText(text, vbYesNo | vbDefaultButton2 | vbQuestion, QStringLiteral("Löschen")) != vbYes)
        return;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        grid_->removeRow(*it);
    nav_->setStatus(grid_->currentRowNumber(), grid_->gridRowCount());
    rowsDeleted();
}

void SyndicateTableWindow::searchFrom(int fromRow, bool tell)
{
    const QString text = nav_->searchText();
    if (text.isEmpty())
        return;
    const int row = grid_->findRow(3, text, fromRow);
    if (row > 0)
        grid_->setCurrentCell(row, grid_->columnKey(3));
    else if (tell)
        yvMsgBoxText(QStringLiteral("Kein weiterer Eintrag gefunden!"), vbOKOnly | vbInformation, windowTitle());
}

void SyndicateTableWindow::cellChanged(int row, const widgets::ColumnKey& key)
{
    if (row < 1 || row > grid_->gridRowCount())
        return;
    // A row being added is kept as it is typed, so that rows can be added one after another.
    // An editor closed without a change (leaving the cell) is no change of the row.
    const bool known = row == beforeRow_;
    if (editRow_ == 0 && row != newRow_ && !(known && gridRow(grid_, table_, row) == beforeEdit_)) {
        editRow_ = row;
        editSnapshot_ = known ? beforeEdit_ : row == shownRow_ ? shownSnapshot_ : QStringList();
        grid_->setRowLabel(row, QStringLiteral("\u270E")); // pencil: changed, not yet stored
        nav_->setEditing(true, true);
    }
    rowStored(row);
}

void SyndicateTableWindow::currentRowChanged(int row, const widgets::ColumnKey& key)
{
    nav_->setStatus(row, grid_->gridRowCount());
    if (asking_)
        return;
    if (row <= 0 || (editRow_ > 0 && editRow_ > grid_->gridRowCount())) {
        editRow_ = 0; // the rows were replaced
        nav_->setEditing(false, row > 0);
    }
    if (editRow_ > 0 && row != editRow_ && !leaveRowEdit()) {
        const int back = editRow_;
        QTimer::singleShot(0, this, [this, back, key] { grid_->setCurrentCell(back, key); });
        return;
    }
    if (newRow_ > 0 && row != newRow_) {
        keepNewRow();
        if (editRow_ == 0)
            nav_->setEditing(false, row > 0);
    }
    if (row != shownRow_) {
        shownRow_ = row;
        shownSnapshot_ = row > 0 && row <= grid_->gridRowCount() ? gridRow(grid_, table_, row) : QStringList();
    }
}

bool SyndicateTableWindow::leaveRowEdit()
{
    if (editRow_ <= 0)
        return true;
    asking_ = true;
    const int answer = yvMsgBoxText(QStringLiteral("Änderung übernehmen?"), vbYesNoCancel, windowTitle());
    asking_ = false;
    if (answer == vbCancel)
        return false;
    if (answer == vbYes) {
        const int kept = editRow_;
        endRowEdit();
        rowKept(kept);
    } else {
        discardRowEdit();
    }
    return true;
}

bool SyndicateTableWindow::editsSettled()
{
    // The rows are reloaded, added to or reordered next: a value still in its editor would be
    // thrown away with the editor, and a row's pending changes would be asked about too late.
    return storePendingEdit() && leaveRowEdit();
}

void SyndicateTableWindow::rowBeforeEdit(int row)
{
    if (row == editRow_)
        return;
    beforeRow_ = row;
    beforeEdit_ = gridRow(grid_, table_, row);
}

void SyndicateTableWindow::endRowEdit()
{
    if (editRow_ > 0 && editRow_ <= grid_->gridRowCount())
        grid_->setRowLabel(editRow_, QString());
    editRow_ = 0;
    nav_->setEditing(false, grid_->currentRowNumber() > 0);
}

void SyndicateTableWindow::keepNewRow()
{
    // a row being added is kept as it was typed once it is left or the next one begins
    const int kept = newRow_;
    if (kept <= 0)
        return;
    newRow_ = 0;
    nav_->setCloseTakesBackRefusal(false);
    if (kept > grid_->gridRowCount())
        return;
    grid_->setRowLabel(kept, QString());
    rowKept(kept);
}

void SyndicateTableWindow::discardRowEdit()
{
    const int row = editRow_ > 0 ? editRow_ : newRow_;
    if (row > 0 && row <= grid_->gridRowCount()) {
        if (row == newRow_) {
            // "Abbrechen" takes back the row being added
            newRow_ = 0;
            nav_->setCloseTakesBackRefusal(false);
            grid_->removeRow(row);
            newRowTakenBack();
        } else if (!editSnapshot_.isEmpty()) {
            setGridRow(grid_, table_, row, editSnapshot_);
            grid_->setRowLabel(row, QString());
        }
    }
    editRow_ = 0;
    shownRow_ = grid_->currentRowNumber();
    shownSnapshot_ = shownRow_ > 0 ? gridRow(grid_, table_, shownRow_) : QStringList();
    nav_->setEditing(false, grid_->currentRowNumber() > 0);
    nav_->setStatus(grid_->currentRowNumber(), grid_->gridRowCount());
}

bool SyndicateTableWindow::editorKey(QWidget* editor, int key, Qt::KeyboardModifiers modifiers)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || (modifiers & ~Qt::KeypadModifier))
        return false;
    // Enter moves on as Tab does, at once, so that a row is typed in one go at any speed; a
    // value the grid refuses is told by the grid and keeps the cursor in its cell.
    static_cast<widgets::KeyedEditorDelegate*>(grid_->itemDelegate())->finish(editor, QAbstractItemDelegate::EditNextItem);
    return true;
}

int SyndicateTableWindow::beginNewRow()
{
    // No "Fehler beim Hinzufügen der neuen Datenzeile", "Fehler beim Löschen der Datenzeile" or
    // "Fehler beim Speichern der Datenzeile": rows live in the grid's own model, where adding, deleting
    // and storing cannot fail; a failed write of the table file is told by its writer.
    keepNewRow();
    newRow_ = grid_->addRow();
    grid_->setRowLabel(newRow_, QStringLiteral("*"));
    nav_->setAdding();
    return newRow_;
}

std::vector<SyndicateTableWindow::Choice> SyndicateTableWindow::selectionList(const widgets::ColumnKey&) const { return {}; }

std::vector<SyndicateTableWindow::Choice> SyndicateTableWindow::memberChooser()
{
    std::vector<Choice> out;
    for (const QString& l : readTable(g_TG_sDateiMitspieler, Table::Members).lines) {
        const QStringList f = splitLine(l);
        out.push_back({f[2] + QLatin1Char('\t') + f[3] + QLatin1Char('\t') + f[0], f[0]});
    }
    return out;
}

void SyndicateTableWindow::takeChoice(const QString& value)
{
    const int row = grid_->currentRowNumber();
    const widgets::ColumnKey key = grid_->currentColumnKey();
    if (row < 1 || key.isEmpty())
        return;
    rowBeforeEdit(row);
    grid_->setCellText(row, key, value);
    cellChanged(row, key);
}

bool SyndicateTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        showSelectionList();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SyndicateTableWindow::showPopupMenu(const QPoint& at)
{
    const QModelIndex cell = grid_->indexAt(at);
    auto* menu = new widgets::PopupMenu(this);
    menu->setObjectName(QStringLiteral("mnuBearbeiten"));
    menu->addItem(QStringLiteral("&Bearbeiten"), this, [this, cell] {
        if (cell.isValid()) {
            grid_->setCurrentIndex(cell);
            grid_->edit(cell);
        }
    });
    menu->addItem(QStringLiteral("&Löschen"), this, [this] { deleteSelectedRows(); });
    menu->addItem(QStringLiteral("&Hinzufügen"), this, [this] {
        // as the button would: only while adding is possible
        if (auto* add = nav_->findChild<QPushButton*>(QStringLiteral("cmdAddNew")); add && add->isEnabled())
            add->click();
    });
    menu->popupOnce(grid_->viewport()->mapToGlobal(at));
}

void SyndicateTableWindow::showSelectionList()
{
    const auto choices = selectionList(grid_->currentColumnKey());
    if (choices.empty())
        return;
    auto* menu = new widgets::PopupMenu(this);
    menu->setObjectName(QStringLiteral("mnuAuswahl"));
    for (const Choice& c : choices)
        menu->addItem(c.shown, this, [this, v = c.value] { takeChoice(v); });
    const QRect cell = grid_->visualRect(grid_->currentIndex());
    menu->popupOnce(grid_->viewport()->mapToGlobal(cell.bottomLeft()));
}

void SyndicateTableWindow::saveWidths()
{
    QStringList widths;
    for (int c = 1; c <= grid_->gridColumnCount(); ++c)
        widths << QString::number(grid_->columnWidth(c - 1 + (grid_->model()->columnCount() - grid_->gridColumnCount())));
    platform::setUserSetting(QStringLiteral("sevDataGrid/") + widthSection_, QStringLiteral("ColumnWidth"), widths.join(QLatin1Char(',')));
    yvMsgBoxText(QStringLiteral("Die aktuellen Spalteneinstellungen wurden in der Registry gespeichert."), vbOKOnly,
                 QStringLiteral("Spaltenbreiten"));
}

void SyndicateTableWindow::loadWidths()
{
    const QStringList widths =
        platform::userSetting(QStringLiteral("sevDataGrid/") + widthSection_, QStringLiteral("ColumnWidth")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int offset = grid_->model()->columnCount() - grid_->gridColumnCount();
    for (int c = 0; c < widths.size() && c < grid_->gridColumnCount(); ++c)
        if (const int w = widths[c].toInt(); w > 0)
            grid_->setColumnWidth(c + offset, w);
}

bool SyndicateTableWindow::storePendingEdit() { return widgets::endCellEdits(this); }

bool SyndicateTableWindow::writeTable()
{
    if (const std::optional<MissingKey> missing = rowWithoutKey(table_, gridRows(grid_, table_))) {
        yvMsgBoxText(missing->text, vbOKOnly | vbExclamation, title_);
        grid_->setCurrentCell(missing->row, missing->key);
        grid_->setFocus();
        return false;
    }
    return saveTable();
}

bool SyndicateTableWindow::changesSettled()
{
    // A value the cell refuses stays in it, and the window with it.
    if (!storePendingEdit())
        return false;
    // The row still open goes with the table: kept when it is written, discarded on No, and
    // still open after Cancel.
    const int open = editRow_ > 0 ? editRow_ : newRow_;
    if (closingAsks()) {
        const int answer = yvMsgBoxText(QStringLiteral("Änderungen speichern"),
                                        vbYesNoCancel, QStringLiteral("Änderungen speichern"));
        if (answer == vbCancel)
            return false;
        if (answer == vbYes) {
            if (!writeTable())
                return false; // a refused write keeps the window and its rows
            if (open > 0 && open <= grid_->gridRowCount())
                rowKept(open);
        }
    }
    endRowEdit();
    return true;
}

void SyndicateTableWindow::closeWithQuestion()
{
    if (changesSettled())
        accept();
}

void SyndicateTableWindow::reject() { closeWithQuestion(); }

void SyndicateTableWindow::makeStatements(const QString& code, bool distribute)
{
    if (!storePendingEdit())
        return;
    endRowEdit();
    // The statements read the files: what the grid shows must be on the disk first.
    if (!writeTable())
        return;
    const StatementRun run = runStatements(code, distribute);
    if (!run.stopped && run.members > 0) {
        yvMsgBoxText(statementRunReport(run, distribute), vbOKOnly | vbInformation, QStringLiteral("Abrechnung"));
        if (!run.pdfPath.isEmpty())
            platform::openDocument(run.pdfPath);
    }
    loadTable();
}

} // namespace syndicate
