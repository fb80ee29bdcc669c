#include "widgets/data_grid.h"

#include "widgets/cell_input_delegate.h"
#include "widgets/check_cell_delegate.h"
#include "widgets/held_keys.h"
#include "widgets/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace widgets {

// ---------------------------------------------------------------- model

int DataGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (windowed())
        return windowRows;
    return isVirtual() ? virtualRowCount : static_cast<int>(rows.size());
}

int DataGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

const std::vector<GridCell>& DataGridModel::rowCells(int row) const
{
    if (!isVirtual())
        return rows[row - 1];
    if (cachedRow_ != row) {
        cache_.assign(columns.size() + 1, GridCell());
        rowData(row, cache_);
        cache_.resize(columns.size() + 1);
        cachedRow_ = row;
    }
    return cache_;
}

GridCell* DataGridModel::storedCell(int row, int column)
{
    if (isVirtual() || row < 1 || row > static_cast<int>(rows.size()) || column < 1
        || column > static_cast<int>(columns.size()))
        return nullptr;
    std::vector<GridCell>& cells = rows[row - 1];
    if (static_cast<int>(cells.size()) <= column)
        cells.resize(columns.size() + 1);
    return &cells[column];
}

namespace {

QVariant boldFont(bool bold)
{
    if (!bold)
        return QVariant();
    QFont f;
    f.setBold(true);
    return f;
}

} // namespace

QVariant DataGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row() + 1 + windowFirst;
    const int column = index.column() + 1;
    const std::vector<GridCell>& cells = rowCells(row);
    if (column >= static_cast<int>(cells.size()))
        return QVariant();
    const GridCell& c = cells[column];
    const Column& col = columns[index.column()];
    if (c.hidden && role != Qt::TextAlignmentRole)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return col.kind == ColumnKind::CheckBox ? QVariant() : QVariant(c.text);
    case Qt::CheckStateRole:
        return col.kind == ColumnKind::CheckBox ? QVariant(c.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::BackgroundRole:
        return c.backColor.isValid() ? QVariant(c.backColor) : (col.back.isValid() ? QVariant(col.back) : QVariant());
    case Qt::ForegroundRole:
        return c.foreColor.isValid() ? QVariant(c.foreColor) : QVariant();
    case Qt::FontRole:
        return boldFont(c.bold);
    case Qt::ToolTipRole: {
        const QString& tip = c.toolTip.isEmpty() ? col.tag : c.toolTip;
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::TextAlignmentRole:
        return QVariant(static_cast<int>(col.alignment));
    default:
        return QVariant();
    }
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    GridCell* c = storedCell(index.row() + 1, index.column() + 1);
    if (!c)
        return false;
    if (role == Qt::CheckStateRole)
        c->checked = value.toInt() == Qt::Checked;
    else if (role == Qt::EditRole)
        c->text = value.toString();
    else
        return false;
    cellChanged(index.row() + 1, index.column() + 1);
    emit cellEdited(index.row() + 1, index.column() + 1);
    return true;
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < static_cast<int>(columns.size())) {
        const Column& col = columns[section];
        if (role == Qt::BackgroundRole && col.headerBack.isValid())
            return col.headerBack;
        if (role == Qt::ForegroundRole && col.headerFore.isValid())
            return col.headerFore;
        if (role == Qt::FontRole && col.headerBold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        if (role == Qt::ToolTipRole) {
            const QString& tip = col.toolTipText.isEmpty() ? col.tag : col.toolTipText;
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
    }
    if (orientation == Qt::Vertical && section >= 0 && section < rowCount()) {
        // The fixed label column: cell 0 of the row.
        const GridCell& label = rowCells(section + 1 + windowFirst)[0];
        switch (role) {
        case Qt::DisplayRole:
            return label.text.isEmpty() ? QVariant(section + 1 + windowFirst) : QVariant(label.text);
        case Qt::BackgroundRole:
            return label.backColor.isValid() ? QVariant(label.backColor) : QVariant();
        case Qt::FontRole:
            return boldFont(label.bold);
        default:
            return QVariant();
        }
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < static_cast<int>(columns.size()) ? QVariant(columns[section].caption)
                                                                          : QVariant();
    return section + 1;
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Column& col = columns[index.column()];
    if (col.editable && !isVirtual())
        f |= col.kind == ColumnKind::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

void DataGridModel::cellChanged(int row, int column)
{
    if (locked)
        return;
    const QModelIndex i = index(row - 1, column - 1);
    emit dataChanged(i, i);
}

void DataGridModel::reset()
{
    beginResetModel();
    forgetCache();
    endResetModel();
}

// ---------------------------------------------------------------- search row

// The column header with the optional search row under the captions: one edit per column,
// placed under its section and moved with it when the grid scrolls sideways.
class SearchHeader : public QHeaderView {
public:
    // `edited` hears every change of a column's search text.
    SearchHeader(QWidget* parent, std::function<void(int column, const QString& text)> edited)
        : QHeaderView(Qt::Horizontal, parent), edited_(std::move(edited))
    {
        setSectionsClickable(true);
        setHighlightSections(true);
        connect(this, &QHeaderView::sectionResized, this, [this] { placeEdits(); });
        connect(this, &QHeaderView::sectionMoved, this, [this] { placeEdits(); });
        connect(this, &QHeaderView::sectionCountChanged, this, [this] { syncEdits(); });
    }

    void setRow(bool visible, bool enabled)
    {
        on_ = visible;
        enabled_ = enabled;
        syncEdits();
    }
    int rowHeight() const { return on_ ? rowHeight_ : 0; }
    QLineEdit* searchEdit(int column) const
    {
        return column >= 1 && column <= int(edits_.size()) ? edits_[std::size_t(column - 1)] : nullptr;
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.rheight() += rowHeight();
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        QHeaderView::paintSection(painter, rect.adjusted(0, 0, 0, -rowHeight()), logicalIndex);
    }
    void updateGeometries() override
    {
        QHeaderView::updateGeometries();
        placeEdits();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QHeaderView::resizeEvent(event);
        placeEdits();
    }

private:
    void syncEdits()
    {
        const std::size_t want = on_ ? std::size_t(count()) : 0;
        while (edits_.size() > want) {
            delete edits_.back();
            edits_.pop_back();
        }
        while (edits_.size() < want) {
            // Children of the viewport, so that they scroll with the sections.
            auto* e = new QLineEdit(viewport());
            const int column = int(edits_.size()) + 1;
            connect(e, &QLineEdit::textChanged, this, [this, column](const QString& text) {
                if (edited_)
                    edited_(column, text);
            });
            edits_.push_back(e);
            rowHeight_ = e->sizeHint().height();
        }
        for (QLineEdit* e : edits_)
            e->setEnabled(enabled_);
        placeEdits();
    }

    void placeEdits()
    {
        const int y = height() - rowHeight();
        for (std::size_t i = 0; i < edits_.size(); ++i) {
            const int logical = int(i);
            if (isSectionHidden(logical) || sectionSize(logical) == 0) {
                edits_[i]->hide();
                continue;
            }
            edits_[i]->setGeometry(sectionViewportPosition(logical), y, sectionSize(logical), rowHeight());
            edits_[i]->show();
        }
    }

    std::function<void(int column, const QString& text)> edited_;
    std::vector<QLineEdit*> edits_; // by model column
    bool on_ = false;
    bool enabled_ = true;
    int rowHeight_ = 0;
};

// ---------------------------------------------------------------- view

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), model_(new DataGridModel(this)),
      header_(new SearchHeader(this, [this](int column, const QString& text) { searchRowEdited(column, text); })),
      filterLabel_(new QLabel(this))
{
    setHorizontalHeader(header_);
    filterLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    filterLabel_->hide();
    setModel(model_);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    auto key = [this](const QModelIndex& i) { return columnKey(i.column() + 1); };
    connect(this, &QTableView::doubleClicked, this, [this, key](const QModelIndex& i) {
        doubleClickSeen_ = true;
        emit cellDoubleClicked(rowOf(i), key(i));
    });
    connect(this, &QTableView::clicked, this, [this, key](const QModelIndex& i) { emit cellClicked(rowOf(i), key(i)); });
    connect(this, &QTableView::entered, this, [this, key](const QModelIndex& i) { emit cellEntered(rowOf(i), key(i)); });
    connect(model_, &DataGridModel::cellEdited, this,
            [this](int row, int column) { emit cellEdited(row, columnKey(column)); });
    // A search still running reads rows that are no more.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { stopSearches(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this, key](const QModelIndex& i) {
        // The window moving over the rows moves no current cell.
        if (!i.isValid() || windowMoving_)
            return;
        emit currentCellChanged(rowOf(i), key(i));
    });
    // The grid loses the focus when it goes to a widget outside it (its search row and cell
    // editors belong to it); not while a refused value it was leaving is told, which it gets back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (inside(old) && now && !inside(now) && !refusalPending_ && !tellingRefusal_)
            emit focusLost();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (!headerSorting_)
            return;
        const int column = section + 1;
        const bool again = sortColumn_ == column && sortOrder_ == Qt::AscendingOrder;
        sortRows(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
        emit headerClicked(column);
    });
}

DataGrid::~DataGrid()
{
    disconnect(headerFit_);
    // The watches of open editors end first: the editors are deleted only after this, and the
    // events of their deletion would reach a grid already taken down.
    for (const QPointer<QObject>& watch : editWatches_)
        delete watch.data();
}

int DataGrid::addColumn(const ColumnKey& key, const QString& caption, int widthTwips, ColumnKind kind,
                        Qt::Alignment alignment)
{
    const int c = gridColumnCount();
    model_->beginInsertColumns(QModelIndex(), c, c);
    DataGridModel::Column column;
    column.key = key;
    column.caption = caption;
    column.kind = kind;
    column.alignment = alignment;
    model_->columns.push_back(column);
    for (auto& cells : model_->rows)
        cells.resize(model_->columns.size() + 1);
    model_->forgetCache();
    model_->endInsertColumns();
    if (widthTwips > 0)
        setColumnWidth(c, twipsToPixels(widthTwips));
    // The box of a check-box column stands where the column aligns its cells.
    if (kind == ColumnKind::CheckBox && !checkCells_)
        checkCells_ = new CheckCellDelegate(this);
    setItemDelegateForColumn(c, kind == ColumnKind::CheckBox ? checkCells_ : nullptr);
    return c + 1;
}

void DataGrid::clearColumns()
{
    model_->beginResetModel();
    model_->columns.clear();
    model_->rows.clear();
    model_->virtualRowCount = 0;
    model_->rowData = nullptr;
    model_->windowRows = -1;
    model_->windowFirst = 0;
    windowCurrent_ = 0;
    model_->forgetCache();
    model_->endResetModel();
}

int DataGrid::gridColumnCount() const
{
    return static_cast<int>(model_->columns.size());
}

int DataGrid::columnNumber(const ColumnKey& key) const
{
    for (size_t i = 0; i < model_->columns.size(); ++i)
        if (model_->columns[i].key == key)
            return static_cast<int>(i) + 1;
    return 0;
}

ColumnKey DataGrid::columnKey(int column) const
{
    return column >= 1 && column <= gridColumnCount() ? model_->columns[column - 1].key : ColumnKey();
}

void DataGrid::setColumnCaption(const ColumnKey& key, const QString& caption)
{
    if (const int c = columnNumber(key)) {
        model_->columns[c - 1].caption = caption;
        emit model_->headerDataChanged(Qt::Horizontal, c - 1, c - 1);
    }
}

void DataGrid::setColumnHeaderLook(const ColumnKey& key, const QColor& back, const QColor& fore, bool bold)
{
    if (const int c = columnNumber(key)) {
        DataGridModel::Column& col = model_->columns[c - 1];
        col.headerBack = back;
        col.headerFore = fore;
        col.headerBold = bold;
        emit model_->headerDataChanged(Qt::Horizontal, c - 1, c - 1);
    }
}

QColor DataGrid::columnHeaderBackColor(const ColumnKey& key) const
{
    const int c = columnNumber(key);
    return c ? model_->columns[c - 1].headerBack : QColor();
}

QColor DataGrid::columnHeaderForeColor(const ColumnKey& key) const
{
    const int c = columnNumber(key);
    return c ? model_->columns[c - 1].headerFore : QColor();
}

bool DataGrid::columnHeaderBold(const ColumnKey& key) const
{
    const int c = columnNumber(key);
    return c && model_->columns[c - 1].headerBold;
}

// One setter/getter pair per column attribute that only the model reads.
#define KV_COLUMN_ATTRIBUTE(Set, Get, Type, member, headerToo)                          \
    void DataGrid::Set(const ColumnKey& key, const Type& value)                          \
    {                                                                                  \
        if (const int c = columnNumber(key)) {                                         \
            model_->columns[std::size_t(c - 1)].member = value;                        \
            if (headerToo)                                                             \
                emit model_->headerDataChanged(Qt::Horizontal, c - 1, c - 1);          \
            model_->forgetCache();                                                     \
            viewport()->update();                                                      \
        }                                                                              \
    }                                                                                  \
    Type DataGrid::Get(const ColumnKey& key) const                                       \
    {                                                                                  \
        const int c = columnNumber(key);                                               \
        return c ? model_->columns[std::size_t(c - 1)].member : Type();                \
    }
KV_COLUMN_ATTRIBUTE(setColumnTag, columnTag, QString, tag, true)
KV_COLUMN_ATTRIBUTE(setColumnToolTipText, columnToolTipText, QString, toolTipText, true)
KV_COLUMN_ATTRIBUTE(setColumnBackColor, columnBackColor, QColor, back, false)
#undef KV_COLUMN_ATTRIBUTE

QString DataGrid::columnCaption(const ColumnKey& key) const
{
    const int c = columnNumber(key);
    return c ? model_->columns[c - 1].caption : QString();
}

void DataGrid::setColumnVisible(const ColumnKey& key, bool visible)
{
    if (const int c = columnNumber(key))
        setColumnHidden(c - 1, !visible);
}

QModelIndex DataGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    bool handled = false;
    if (const QModelIndex to = moveWindowCursor(cursorAction, modifiers, handled); handled)
        return to;
    const QModelIndex base = QTableView::moveCursor(cursorAction, modifiers);
    if (cursorAction != MoveNext && cursorAction != MovePrevious)
        return base;
    const int rows = model_->rowCount(), cols = model_->columnCount();
    const auto isInput = [this](int r, int c) {
        return !isRowHidden(r) && !isColumnHidden(c)
               && (model_->flags(model_->index(r, c)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    };
    bool anyInput = false;
    for (int c = 0; c < cols && !anyInput && rows > 0; ++c)
        anyInput = isInput(0, c);
    const QModelIndex from = currentIndex();
    if (!anyInput || !from.isValid())
        return base;
    // A read-only column between two inputs (the dash between the teams) is no stop.
    const int step = cursorAction == MoveNext ? 1 : -1;
    const int cells = rows * cols;
    for (int pos = from.row() * cols + from.column() + step; pos >= 0 && pos < cells; pos += step)
        if (isInput(pos / cols, pos % cols))
            return model_->index(pos / cols, pos % cols);
    return base; // no input further on: as the table does at its ends
}

void DataGrid::setColumnEditable(const ColumnKey& key, bool editable)
{
    if (const int c = columnNumber(key))
        model_->columns[c - 1].editable = editable;
}

ColumnKind DataGrid::columnKind(const ColumnKey& key) const
{
    const int c = columnNumber(key);
    return c ? model_->columns[std::size_t(c - 1)].kind : ColumnKind::Text;
}

namespace {

// Holds back the deferred deletion of objects while a commit still uses them; deletions asked
// for meanwhile follow when it ends.
class DeletionHold : public QObject {
public:
    explicit DeletionHold(const std::vector<QObject*>& objects)
    {
        for (QObject* o : objects)
            if (o) {
                o->installEventFilter(this);
                held_.emplace_back(o);
            }
    }
    ~DeletionHold() override
    {
        for (const QPointer<QObject>& o : held_)
            if (o) {
                o->removeEventFilter(this);
                if (asked_.contains(o.data()))
                    o->deleteLater();
            }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        asked_.insert(watched);
        return true;
    }

private:
    std::vector<QPointer<QObject>> held_;
    QSet<QObject*> asked_;
};

// A line editor's length when none is set.
constexpr int kNoLengthLimit = 32767;

const CellKindValidator* kindValidator(const QLineEdit* line)
{
    return line ? qobject_cast<const CellKindValidator*>(line->validator()) : nullptr;
}

} // namespace

// Lives as long as its editor and watches the window meanwhile: a button pressed or a key
// shortcut of a button while the editor holds a refused value, or the window's closing, ends
// the edit through its check; while a refusal is to be told, the clicks that ended it go
// nowhere else.
class DataGrid::EditWatch : public QObject {
public:
    EditWatch(DataGrid* grid, QLineEdit* editor) : QObject(editor), grid_(grid) { qApp->installEventFilter(this); }
    ~EditWatch() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return grid_ && grid_->watchEvent(watched, event); }

private:
    QPointer<DataGrid> grid_;
};

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const ColumnKind kind = index.isValid() && index.column() < gridColumnCount() ? model_->columns[std::size_t(index.column())].kind
                                                                                 : ColumnKind::Text;
    // The key that would open the editor is its first character.
    if (hasInputRule(kind) && trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress
        && (model_->flags(index) & Qt::ItemIsEditable)) {
        QString typed = static_cast<QKeyEvent*>(event)->text();
        int pos = typed.size();
        if (!typed.isEmpty() && CellKindValidator(kind, nullptr).validate(typed, pos) == QValidator::Invalid)
            return false;
    }
    if (!QTableView::edit(index, trigger, event))
        return false;
    auto* line = qobject_cast<QLineEdit*>(indexWidget(index));
    if (!line || line->property("kvCellRow").isValid())
        return true;
    line->setProperty("kvCellRow", index.row() + 1);
    line->setProperty("kvCellColumn", index.column() + 1);
    line->installEventFilter(this);
    std::erase_if(editWatches_, [](const QPointer<QObject>& watch) { return watch.isNull(); });
    editWatches_.emplace_back(new EditWatch(this, line));
    // The field's length is the rule's: the editor would cut a longer text to another value.
    if (!line->validator() && line->inputMask().isEmpty()) {
        auto* rule = new CellKindValidator(kind, line);
        if (line->maxLength() < kNoLengthLimit) {
            rule->setMaxLength(line->maxLength());
            // Setting the length sets the text anew: what was selected stays selected, so that
            // what is typed into an editor reached by Tab or Enter replaces its text.
            const int start = line->selectionStart();
            const int selected = int(line->selectedText().size());
            const int cursor = line->cursorPosition();
            line->setMaxLength(kNoLengthLimit);
            if (selected > 0)
                line->setSelection(start, selected);
            else
                line->setCursorPosition(cursor);
        }
        line->setValidator(rule);
    }
    return true;
}

namespace {

CellRefusalHandler& refusalHandler()
{
    static CellRefusalHandler handler;
    return handler;
}

// The longest text the editor takes (0: no limit).
int fieldLength(const QLineEdit* line)
{
    if (const CellKindValidator* rule = kindValidator(line); rule && rule->maxLength() > 0)
        return rule->maxLength();
    return line->maxLength() < kNoLengthLimit ? line->maxLength() : 0;
}

} // namespace

void setCellRefusalHandler(CellRefusalHandler handler)
{
    refusalHandler() = std::move(handler);
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (!line || !line->property("kvCellRow").isValid())
        return QTableView::eventFilter(watched, event);
    // The focus leaving a refused value: another window taking it (a box, another program)
    // ends no edit, the editor keeps its text and gets the focus back with its window; a click
    // or a move of the focus in the window ends it, and the value is told and stays open in
    // its cell. A popup (a context menu) ends nothing.
    if (event->type() == QEvent::FocusOut) {
        // A window on its way out (hidden, or being destroyed with its owner half gone) asks
        // the owner's rules nothing and ends no edit: its close has ended the edit already.
        if (window()->testAttribute(Qt::WA_WState_Hidden))
            return true;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && line == openEditor())
            if (const std::optional<Refusal> refused = refusalOf(line)) {
                if (reason != Qt::ActiveWindowFocusReason)
                    refuse(line, *refused);
                return true;
            }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste) && line->inputMask().isEmpty()) {
            pasteIntoCell(line);
            return true;
        }
        const bool leaving = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab
                             || key->key() == Qt::Key_Backtab;
        if (leaving)
            if (const std::optional<Refusal> refused = refusalOf(line)) {
                refuse(line, *refused);
                return true;
            }
    }
    return QTableView::eventFilter(watched, event);
}

namespace {

// A week after the last week of its row's year (or a year whose weeks end before its row's
// week): the year concerned, 0 when the week fits; `weekText` gets that week as stored.
int weekBeyondYear(const DataGridModel& model, int row, int column, const QString& value, QString* weekText)
{
    const auto kindOf = [&model](int c) { return model.columns[std::size_t(c - 1)].kind; };
    const auto number = [&model, row](int c) { return model.rowCells(row)[std::size_t(c)].text.trimmed().toInt(); };
    const auto yearColumnOf = [&](int week) {
        for (int c = week - 1; c >= 1; --c)
            if (kindOf(c) == ColumnKind::Year)
                return c;
        return 0;
    };
    const int columns = int(model.columns.size());
    if (row < 1 || row > model.rowCount() || column < 1 || column > columns)
        return 0;
    int year = 0, week = 0;
    if (kindOf(column) == ColumnKind::Week) {
        const int c = yearColumnOf(column);
        year = c ? number(c) : 0;
        week = value.toInt();
    } else if (kindOf(column) == ColumnKind::Year) {
        year = value.toInt();
        for (int c = column + 1; c <= columns && !week; ++c)
            if (kindOf(c) == ColumnKind::Week && yearColumnOf(c) == column)
                week = number(c);
    }
    if (year < 1000 || week <= weeksOfYear(year))
        return 0;
    if (weekText)
        *weekText = QStringLiteral("%1").arg(week, 2, 10, QLatin1Char('0'));
    return year;
}

} // namespace

std::optional<DataGrid::Refusal> DataGrid::refusalOf(const QLineEdit* line) const
{
    const int row = line->property("kvCellRow").toInt(), column = line->property("kvCellColumn").toInt();
    const bool inGrid = column >= 1 && column <= gridColumnCount() && row >= 1 && row <= gridRowCount();
    QString value = line->text();
    if (const CellKindValidator* rule = kindValidator(line)) {
        const std::optional<QString> stored = rule->storedValue(value);
        if (!stored) {
            const CellRefusal why = rule->refusalOf(value);
            if (why == CellRefusal::TooLong)
                return Refusal{why, value, rule->maxLength(), QString()};
            // A week no year has is told with its row's year, as a week its year lacks.
            if (why == CellRefusal::NoValue && rule->kind() == ColumnKind::Week && inGrid)
                if (const int year = yearTooShort(row, column, value.trimmed()))
                    return Refusal{CellRefusal::WeekOfYear, value.trimmed(), year, QString()};
            return Refusal{why, value, 0, QString()};
        }
        value = *stored;
        // Told with the row's week also where the year was typed.
        QString week;
        if (inGrid)
            if (const int year = weekBeyondYear(*model_, row, column, value, &week))
                return Refusal{CellRefusal::WeekOfYear, week, year, QString()};
    }
    if (cellRule_ && inGrid)
        if (const std::optional<CellRuleRefusal> refused = cellRule_(row, columnKey(column), value))
            return Refusal{CellRefusal::Rule, refused->text, 0, refused->title};
    return std::nullopt;
}

QLineEdit* DataGrid::openEditor() const
{
    auto* line = qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
    return line && line->property("kvCellRow").isValid() ? line : nullptr;
}

bool DataGrid::endEdit()
{
    if (refusalPending_)
        return false;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return true;
    if (QLineEdit* line = openEditor())
        if (const std::optional<Refusal> refused = refusalOf(line)) {
            refuse(line, *refused);
            return false;
        }
    const QPointer<QWidget> alive(editor);
    commitData(editor);
    if (alive && indexWidget(currentIndex()) == alive.data())
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !refusalPending_;
}

bool DataGrid::watchEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick
        && type != QEvent::Shortcut && type != QEvent::Close)
        return false;
    // Seen at the window, before the press moves the focus and so ends the edit.
    if (type == QEvent::MouseButtonPress && qobject_cast<QWindow*>(watched))
        dropRefusedEditFor(static_cast<QWindow*>(watched), static_cast<QMouseEvent*>(event));
    if (!watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != window())
        return false;
    QLineEdit* editor = openEditor();
    if (editor && (target == editor || editor->isAncestorOf(target)))
        return false;
    if (type == QEvent::Close) {
        if (target != window() || endEdit())
            return false;
        event->ignore();
        return true;
    }
    if (refusalPending_)
        return true;
    // A button that takes no focus leaves the editor open: the check comes at its press.
    if (!editor || (type != QEvent::MouseButtonPress && type != QEvent::Shortcut) || !qobject_cast<QAbstractButton*>(target))
        return false;
    if (const std::optional<Refusal> refused = refusalOf(editor)) {
        refuse(editor, *refused);
        return true;
    }
    return false;
}

void DataGrid::dropRefusedEditFor(QWindow* pressed, QMouseEvent* press)
{
    if (refusalPending_ || pressed != window()->windowHandle())
        return;
    QWidget* at = window()->childAt(window()->mapFromGlobal(press->globalPosition().toPoint()));
    while (at && !qobject_cast<QAbstractButton*>(at))
        at = at->parentWidget();
    QLineEdit* editor = openEditor();
    // The mark as it stands before this press: a value first refused by it is told as by any other.
    if (!at || !at->isEnabled() || !at->property(kDropsRefusedEdit).toBool() || !editor || !refusalOf(editor))
        return;
    const int row = editor->property("kvCellRow").toInt();
    const ColumnKey key = columnKey(editor->property("kvCellColumn").toInt());
    QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    emit refusedEditDropped(row, key);
}

// A paste is taken whole or not at all: a longer text would be cut to another value.
void DataGrid::pasteIntoCell(QLineEdit* line)
{
    QString pasted = QGuiApplication::clipboard()->text();
    // A cell copied from a table comes with the break that ends its line.
    if (pasted.endsWith(QLatin1String("\r\n")))
        pasted.chop(2);
    else if (pasted.endsWith(u'\n'))
        pasted.chop(1);
    QString result = line->text();
    const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    result.replace(start, line->hasSelectedText() ? line->selectedText().size() : 0, pasted);
    const int limit = fieldLength(line);
    int pos = start + int(pasted.size());
    if (limit > 0 && result.size() > limit)
        refuseInput(line, CellRefusal::PasteTooLong, pasted, limit);
    else if (const CellKindValidator* rule = kindValidator(line); rule ? !rule->mayBecomeValue(result)
                                                                    : line->validator() && line->validator()->validate(result, pos) == QValidator::Invalid)
        refuseInput(line, CellRefusal::PasteNoValue, pasted, 0);
    else
        line->insert(pasted);
}

namespace {

// From a refusal until it has been told, the keys that reach the grid's window were typed after
// the refused entry (the window system hands them over in the order typed): they go nowhere,
// and trigger no shortcut of a button either.
class KeysAfterRefusal : public QObject {
public:
    KeysAfterRefusal(QWidget* window, QObject* parent) : QObject(parent), window_(window) { qApp->installEventFilter(this); }
    ~KeysAfterRefusal() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }
    KeysAfterRefusal(const KeysAfterRefusal&) = delete;
    KeysAfterRefusal& operator=(const KeysAfterRefusal&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!window_
            || (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride
                && type != QEvent::Shortcut))
            return false;
        const bool ours = watched->isWindowType() ? watched == static_cast<QObject*>(window_->windowHandle())
                                                  : watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_;
        if (!ours)
            return false;
        if (type == QEvent::ShortcutOverride)
            event->accept(); // taken as a plain key, which then goes nowhere
        return true;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

void DataGrid::tellRefusal(const std::function<void()>& tell)
{
    {
        // The keys the window system brings while the box opens are the typed-ahead ones too.
        const KeysAfterRefusal dropping(window(), nullptr);
        const QPointer<DataGrid> alive(this);
        const bool telling = std::exchange(tellingRefusal_, true);
        if (tell)
            tell();
        if (alive)
            tellingRefusal_ = telling;
    }
    // Those held for after the box, and those the window system read for the window the box
    // blocked: all typed before the box had the keyboard.
    dropKeysTypedAhead();
}

// The user is told after the key's handling; the message takes the focus and so closes the
// editor, which opens again afterwards with the text as it was, so that nothing typed is lost.
// The keys typed after the refused entry go nowhere from the refusal on.
void DataGrid::refuseInput(QLineEdit* line, CellRefusal why, const QString& text, int limit, const QString& title)
{
    if (refusalPending_)
        return;
    refusalPending_ = true;
    const int row = line->property("kvCellRow").toInt();
    const int column = line->property("kvCellColumn").toInt();
    const QPointer<QLineEdit> editor(line);
    const QString typed = line->text();
    const int cursor = line->cursorPosition();
    const QPointer<QObject> dropping = new KeysAfterRefusal(window(), this);
    // Never inside the opening of a box asked meanwhile: one box at a time.
    afterBoxes(this, [this, why, text, limit, title, row, column, editor, typed, cursor, dropping] {
        refusalPending_ = false;
        const CellRefusalHandler tell = refusalHandler();
        tellRefusal([&] {
            if (tell)
                tell(this, why, text, limit, title);
        });
        delete dropping.data();
        if (editor && editor->isVisible()) {
            editor->setFocus();
            return;
        }
        const QModelIndex i = model_->index(row - 1, column - 1);
        if (!i.isValid() || !(model_->flags(i) & Qt::ItemIsEditable))
            return;
        setCurrentIndex(i);
        if (!edit(i, AllEditTriggers, nullptr))
            return;
        if (auto* reopened = qobject_cast<QLineEdit*>(indexWidget(i))) {
            reopened->setText(typed);
            reopened->setCursorPosition(cursor);
        }
    });
}

int DataGrid::yearTooShort(int row, int column, const QString& value) const
{
    return weekBeyondYear(*model_, row, column, value, nullptr);
}

bool DataGrid::holdsEditor(const QWidget* editor) const
{
    if (!editor)
        return false;
    if (indexWidget(currentIndex()) == editor)
        return true;
    // A cell editor of the grid's own is held in its cell; another one while it shows.
    const QVariant row = editor->property("kvCellRow"), column = editor->property("kvCellColumn");
    if (!row.isValid() || !column.isValid())
        return editor->isVisible();
    return indexWidget(model_->index(row.toInt() - 1, column.toInt() - 1)) == editor;
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (holdsEditor(editor))
        QTableView::closeEditor(editor, hint);
}

void DataGrid::commitData(QWidget* editor)
{
    if (!holdsEditor(editor))
        return;
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && line->property("kvCellRow").isValid()) {
        // The cell keeps its value; the refused one is told and its editor opens again with it.
        if (const std::optional<Refusal> refused = refusalOf(line)) {
            refuse(line, *refused);
            return;
        }
        if (const CellKindValidator* rule = kindValidator(line))
            if (const std::optional<QString> value = rule->storedValue(line->text()); value && *value != line->text())
                line->setText(*value);
    }
    std::vector<QObject*> used{editor, this, itemDelegate()};
    for (int c = 0; c < gridColumnCount(); ++c)
        used.push_back(itemDelegateForColumn(c));
    const DeletionHold hold(used);
    QTableView::commitData(editor);
}

void DataGrid::setColumnWidthTwips(const ColumnKey& key, int widthTwips)
{
    if (const int c = columnNumber(key))
        setColumnWidth(c - 1, twipsToPixels(widthTwips));
}

void DataGrid::showRowsWithoutScrolling(int rows)
{
    setProperty("kvRowsShown", rows);
    const auto fit = [this] {
        const int shown = property("kvRowsShown").toInt();
        const int scrollBar = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : horizontalScrollBar()->sizeHint().height();
        const int header = horizontalHeader()->sizeHint().height();
        setProperty("kvHeaderFitted", header);
        // A footer under the cells takes its room from the viewport's bottom margin.
        setMinimumHeight(header + shown * verticalHeader()->defaultSectionSize() + 2 * frameWidth() + scrollBar
                         + viewportMargins().bottom());
    };
    fit();
    // The header grows with the captions of columns added later; a mere resize leaves the height alone.
    if (!headerFit_) {
        headerFit_ = connect(horizontalHeader(), &QHeaderView::geometriesChanged, this, [this, fit] {
            if (horizontalHeader()->sizeHint().height() != property("kvHeaderFitted").toInt())
                fit();
        });
    }
}

void DataGrid::setRowCount(int rows)
{
    if (rows < 0)
        rows = 0;
    model_->beginResetModel();
    model_->rowData = nullptr;
    model_->virtualRowCount = 0;
    model_->windowRows = -1;
    model_->windowFirst = 0;
    windowCurrent_ = 0;
    model_->rows.resize(rows, std::vector<GridCell>(model_->columns.size() + 1));
    model_->forgetCache();
    model_->endResetModel();
}

int DataGrid::gridRowCount() const
{
    return model_->windowed() ? model_->virtualRowCount : model_->rowCount();
}

int DataGrid::addRow()
{
    if (model_->isVirtual())
        return 0;
    const int r = static_cast<int>(model_->rows.size());
    model_->beginInsertRows(QModelIndex(), r, r);
    model_->rows.emplace_back(model_->columns.size() + 1);
    model_->endInsertRows();
    return r + 1;
}

void DataGrid::removeRow(int row)
{
    if (model_->isVirtual() || row < 1 || row > static_cast<int>(model_->rows.size()))
        return;
    model_->beginRemoveRows(QModelIndex(), row - 1, row - 1);
    model_->rows.erase(model_->rows.begin() + (row - 1));
    model_->endRemoveRows();
}

void DataGrid::clearRows()
{
    setRowCount(0);
}

GridCell DataGrid::cell(int row, const ColumnKey& key) const
{
    const int c = columnNumber(key);
    if (!c || row < 1 || row > gridRowCount())
        return GridCell();
    const std::vector<GridCell>& cells = model_->rowCells(row);
    return c < static_cast<int>(cells.size()) ? cells[c] : GridCell();
}

GridCell* DataGrid::editableCell(int row, const ColumnKey& key)
{
    return model_->storedCell(row, columnNumber(key));
}

void DataGrid::changed(int row, const ColumnKey& key)
{
    model_->cellChanged(row, columnNumber(key));
}

QString DataGrid::cellText(int row, const ColumnKey& key) const { return cell(row, key).text; }
bool DataGrid::cellChecked(int row, const ColumnKey& key) const { return cell(row, key).checked; }
QColor DataGrid::cellBackColor(int row, const ColumnKey& key) const { return cell(row, key).backColor; }
QColor DataGrid::cellForeColor(int row, const ColumnKey& key) const { return cell(row, key).foreColor; }
bool DataGrid::cellBold(int row, const ColumnKey& key) const { return cell(row, key).bold; }
QString DataGrid::cellToolTip(int row, const ColumnKey& key) const { return cell(row, key).toolTip; }

#define KV_GRID_SETTER(Name, Type, member)                                 \
    void DataGrid::Name(int row, const ColumnKey& key, Type value)           \
    {                                                                      \
        if (GridCell* c = editableCell(row, key)) {                        \
            c->member = value;                                             \
            changed(row, key);                                             \
        }                                                                  \
    }
KV_GRID_SETTER(setCellText, const QString&, text)
KV_GRID_SETTER(setCellChecked, bool, checked)
KV_GRID_SETTER(setCellBackColor, const QColor&, backColor)
KV_GRID_SETTER(setCellForeColor, const QColor&, foreColor)
KV_GRID_SETTER(setCellBold, bool, bold)
KV_GRID_SETTER(setCellToolTip, const QString&, toolTip)
#undef KV_GRID_SETTER

void DataGrid::setRowBackColor(int row, const QColor& color)
{
    for (int c = 1; c <= gridColumnCount(); ++c)
        setCellBackColor(row, columnKey(c), color);
}

void DataGrid::setLockUpdate(bool locked)
{
    model_->locked = locked;
    setUpdatesEnabled(!locked);
}

bool DataGrid::lockUpdate() const
{
    return model_->locked;
}

void DataGrid::refresh()
{
    const int row = currentRowNumber();
    const ColumnKey key = currentColumnKey();
    model_->reset();
    if (row > 0 && row <= gridRowCount())
        setCurrentCell(row, key);
    viewport()->update();
}

void DataGrid::setVirtualRows(int rows, DataGridModel::RowDataFunction rowData)
{
    model_->beginResetModel();
    model_->rows.clear();
    model_->rowData = std::move(rowData);
    model_->virtualRowCount = model_->rowData ? qMax(0, rows) : 0;
    // A window holds one current cell: grids that select more keep every row.
    const bool window = model_->virtualRowCount >= kWindowRows
                        && (selectionMode() == QAbstractItemView::SingleSelection || selectionMode() == QAbstractItemView::NoSelection);
    model_->windowFirst = 0;
    model_->windowRows = window ? qMin(model_->virtualRowCount, windowPage(false)) : -1;
    windowCurrent_ = 0;
    windowCurrentColumn_ = 0;
    model_->forgetCache();
    model_->endResetModel();
    fitRowHeads();
    if (window)
        setBarToWindow();
}

bool DataGrid::isVirtual() const
{
    return model_->isVirtual();
}

int DataGrid::currentRowNumber() const
{
    if (model_->windowed())
        return windowCurrent_;
    return rowOf(currentIndex());
}

ColumnKey DataGrid::currentColumnKey() const
{
    if (model_->windowed())
        return windowCurrent_ ? columnKey(windowCurrentColumn_) : ColumnKey();
    const QModelIndex i = currentIndex();
    return i.isValid() ? columnKey(i.column() + 1) : ColumnKey();
}

void DataGrid::setCurrentCell(int row, const ColumnKey& key)
{
    const int c = qMax(1, columnNumber(key));
    if (row < 1 || row > gridRowCount() || c > gridColumnCount())
        return;
    if (model_->windowed())
        showRowInWindow(row, EnsureVisible);
    setCurrentIndex(indexOf(row, c));
}

// ---------------------------------------------------------------- widths

int DataGrid::cellPadding() const
{
    return 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
}

void DataGrid::widenColumnFor(const ColumnKey& key, const QString& sample)
{
    QFont boldFont = font();
    boldFont.setBold(true);
    const int need = QFontMetrics(boldFont).horizontalAdvance(sample) + cellPadding();
    if (const int c = columnNumber(key); c && need > columnWidth(c - 1))
        setColumnWidth(c - 1, need);
}

int DataGrid::widthOfColumns() const
{
    int rowHeads = 0;
    if (!verticalHeader()->isHidden()) {
        // Wide enough for the number of the last row that is to show, also before it is filled.
        const int rows = std::max(gridRowCount(), property("kvRowsShown").toInt());
        const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, verticalHeader()) + 4;
        rowHeads = std::max(verticalHeader()->sizeHint().width(),
                            QFontMetrics(verticalHeader()->font()).horizontalAdvance(QString::number(rows)) + margin);
    }
    return horizontalHeader()->length() + rowHeads + 2 * frameWidth() + 2;
}

void DataGrid::keepColumnsInView()
{
    setMinimumWidth(widthOfColumns() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}

void DataGrid::fitColumnIntoView(const ColumnKey& key, int least)
{
    const int c = columnNumber(key);
    if (c == 0)
        return;
    // Before the first layout the grid has at least its least width.
    const int room = qMax(width(), minimumWidth()) - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (const int over = widthOfColumns() - room; over > 0)
        setColumnWidth(c - 1, qMax(least, columnWidth(c - 1) - over));
}

void DataGrid::widenColumnsToContents(int sampleRows)
{
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics plain(font()), bold(boldFont);
    const int padding = cellPadding();
    // The first rows and the last one (the longest running number of a long virtual table).
    std::vector<int> rows;
    for (int r = 1; r <= qMin(gridRowCount(), sampleRows); ++r)
        rows.push_back(r);
    if (gridRowCount() > sampleRows)
        rows.push_back(gridRowCount());
    for (int c = 1; c <= gridColumnCount(); ++c) {
        if (isColumnHidden(c - 1))
            continue;
        const DataGridModel::Column& col = model_->columns[c - 1];
        // Measured bold: the header shows the current column's caption bold.
        int need = bold.horizontalAdvance(col.caption);
        if (col.kind != ColumnKind::CheckBox)
            for (int r : rows) {
                const std::vector<GridCell>& cells = model_->rowCells(r);
                if (c < static_cast<int>(cells.size()) && !cells[c].text.isEmpty())
                    need = qMax(need, (cells[c].bold ? bold : plain).horizontalAdvance(cells[c].text));
            }
        if (need > 0 && need + padding > columnWidth(c - 1))
            setColumnWidth(c - 1, need + padding);
    }
}

// ---------------------------------------------------------------- sorting

namespace {

// A cell's text as a number: German digits with thousands dots and a decimal comma,
// optionally followed by "%". Anything else is text.
std::optional<double> sortNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    if (t.isEmpty())
        return std::nullopt;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

int compareCells(const QString& a, const QString& b)
{
    const auto x = sortNumber(a), y = sortNumber(b);
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    if (x || y)
        return x ? -1 : 1; // numbers before text
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace

void DataGrid::sortRows(int column, Qt::SortOrder order)
{
    sortRows({columnKey(column)}, order);
}

void DataGrid::sortRows(const std::vector<ColumnKey>& keys, Qt::SortOrder order)
{
    std::vector<int> columns;
    for (const ColumnKey& k : keys)
        if (const int c = columnNumber(k))
            columns.push_back(c);
    if (columns.empty())
        return;
    sortColumn_ = columns.front();
    sortOrder_ = order;
    horizontalHeader()->setSortIndicator(sortColumn_ - 1, order);
    horizontalHeader()->setSortIndicatorShown(true);
    if (model_->isVirtual())
        return;
    auto& rows = model_->rows;
    std::vector<int> index(rows.size());
    std::iota(index.begin(), index.end(), 0);
    auto text = [&](int r, int c) { return c < static_cast<int>(rows[r].size()) ? rows[r][c].text : QString(); };
    std::stable_sort(index.begin(), index.end(), [&](int a, int b) {
        for (int c : columns) {
            const int d = compareCells(text(a, c), text(b, c));
            if (d != 0)
                return order == Qt::AscendingOrder ? d < 0 : d > 0;
        }
        return false;
    });
    const int current = currentRowNumber();
    const ColumnKey currentKey = currentColumnKey();
    std::vector<std::vector<GridCell>> sorted;
    sorted.reserve(rows.size());
    int newCurrent = 0;
    for (size_t i = 0; i < index.size(); ++i) {
        sorted.push_back(std::move(rows[index[i]]));
        if (index[i] + 1 == current)
            newCurrent = static_cast<int>(i) + 1;
    }
    rows = std::move(sorted);
    model_->reset();
    if (newCurrent)
        setCurrentCell(newCurrent, currentKey);
}

void DataGrid::setHeaderClickSorting(bool on)
{
    headerSorting_ = on;
    horizontalHeader()->setSectionsClickable(true);
}

int DataGrid::columnSortValue(int column) const
{
    if (column < 1 || column != sortColumn_)
        return 0;
    return sortOrder_ == Qt::DescendingOrder ? 2 : 1;
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The view drops a double-click when the grid was refreshed between the press and it (a
    // click handler that ends another cell's edit refills the grid), and the user's
    // double-click would do nothing: then the cell under the mouse gets it.
    const QModelIndex i = indexAt(event->position().toPoint());
    const bool enabled = i.isValid() && (model_->flags(i) & Qt::ItemIsEnabled);
    const int row = rowOf(i);
    const ColumnKey key = enabled ? columnKey(i.column() + 1) : ColumnKey();
    doubleClickSeen_ = false;
    QTableView::mouseDoubleClickEvent(event);
    if (!doubleClickSeen_ && enabled)
        emit cellDoubleClicked(row, key);
}

// ---------------------------------------------------------------- search row

void DataGrid::setFilterVisible(bool visible)
{
    filterVisible_ = visible;
    header_->setRow(visible, allowFilterEdit_);
    header_->updateGeometry();
    setFilterLabel(filterLabel());
}

void DataGrid::setAllowFilterEdit(bool allow)
{
    allowFilterEdit_ = allow;
    header_->setRow(filterVisible_, allow);
}

void DataGrid::setFilterLabel(const QString& text)
{
    filterLabel_->setText(text);
    fitRowHeads();
    updateGeometries();
}

QString DataGrid::filterLabel() const
{
    return filterLabel_->text();
}

QLineEdit* DataGrid::filterEdit(const ColumnKey& key) const
{
    return header_->searchEdit(columnNumber(key));
}

void DataGrid::updateGeometries()
{
    if (model_->windowed()) {
        // Qt's own bar stands at the window's top while the view lays out its rows, which puts
        // no offset on them; then it counts the rows again and the window fits the rows in view.
        {
            const QScopedValueRollback<bool> moving(windowMoving_, true);
            verticalScrollBar()->setValue(0);
            QTableView::updateGeometries();
        }
        moveWindow(model_->windowFirst);
    } else {
        QTableView::updateGeometries();
    }
    // The search row's label stands in the fixed label column, under the corner.
    const int h = header_->rowHeight();
    const bool show = h > 0 && !verticalHeader()->isHidden() && !horizontalHeader()->isHidden();
    if (show) {
        filterLabel_->setGeometry(verticalHeader()->x(), header_->y() + header_->height() - h, verticalHeader()->width(), h);
        filterLabel_->raise();
    }
    filterLabel_->setVisible(show);
}

// ---------------------------------------------------------------- highlight and horizontal position

void DataGrid::setNoHighlight(bool on)
{
    noHighlight_ = on;
    QPalette p = palette();
    const QPalette standard = QApplication::palette(this);
    p.setColor(QPalette::Highlight, on ? QColor(Qt::transparent) : standard.color(QPalette::Highlight));
    p.setColor(QPalette::HighlightedText, on ? p.color(QPalette::Text) : standard.color(QPalette::HighlightedText));
    setPalette(p);
}

void DataGrid::setScrollLeft(int pixels)
{
    updateGeometries(); // the scroll range of the columns and rows just set
    if (horizontalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        horizontalScrollBar()->setValue(pixels);
        return;
    }
    // Scrolled by columns: as many visible columns as lie wholly left of the position.
    int value = 0;
    const QHeaderView* h = horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (h->isSectionHidden(logical))
            continue;
        if (h->sectionPosition(logical) + h->sectionSize(logical) > pixels)
            break;
        ++value;
    }
    horizontalScrollBar()->setValue(value);
}

int DataGrid::scrollLeft() const
{
    return horizontalHeader()->offset();
}

// ---------------------------------------------------------------- fixed label column

GridCell* DataGrid::labelCell(int row)
{
    if (model_->isVirtual() || row < 1 || row > static_cast<int>(model_->rows.size()))
        return nullptr;
    model_->forgetCache();
    return &model_->rows[row - 1][0];
}

QString DataGrid::rowLabel(int row) const
{
    if (row < 1 || row > gridRowCount())
        return QString();
    return model_->rowCells(row)[0].text;
}

void DataGrid::setRowLabel(int row, const QString& text)
{
    if (GridCell* c = labelCell(row)) {
        c->text = text;
        emit model_->headerDataChanged(Qt::Vertical, row - 1, row - 1);
    }
}

void DataGrid::setRowLabelBold(int row, bool bold)
{
    if (GridCell* c = labelCell(row)) {
        c->bold = bold;
        emit model_->headerDataChanged(Qt::Vertical, row - 1, row - 1);
    }
}

void DataGrid::setRowLabelBackColor(int row, const QColor& color)
{
    if (GridCell* c = labelCell(row)) {
        c->backColor = color;
        emit model_->headerDataChanged(Qt::Vertical, row - 1, row - 1);
    }
}

void DataGrid::setCellHidden(int row, const ColumnKey& key, bool hidden)
{
    if (GridCell* c = editableCell(row, key)) {
        c->hidden = hidden;
        changed(row, key);
    }
}

bool DataGrid::cellHidden(int row, const ColumnKey& key) const
{
    return cell(row, key).hidden;
}

bool endCellEdits(QWidget* root)
{
    for (DataGrid* g : root->findChildren<DataGrid*>())
        if (!g->endEdit())
            return false;
    return true;
}

void widenAlignedColumnsToContents(std::initializer_list<DataGrid*> grids)
{
    int columns = 0;
    for (DataGrid* g : grids) {
        g->widenColumnsToContents();
        columns = std::max(columns, g->gridColumnCount());
    }
    for (int c = 0; c < columns; ++c) {
        int width = 0;
        for (DataGrid* g : grids)
            width = std::max(width, g->columnWidth(c));
        for (DataGrid* g : grids)
            g->setColumnWidth(c, width);
    }
}

} // namespace widgets
