#include "shell/weekday_grid.h"

#include "core/startup_tables.h"
#include "shell/grid_columns.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTime>
#include <QToolTip>

namespace {

const widgets::ColumnKey& kCheck = shell::columns::kCheckbox;
const widgets::ColumnKey& kVon = shell::columns::kWT_Anfang;
const widgets::ColumnKey& kZeitAnfang = shell::columns::kSpielzeit_Anfang;
const widgets::ColumnKey& kBis = shell::columns::kWT_Ende;
const widgets::ColumnKey& kZeitEnde = shell::columns::kSpielzeit_Ende;
const QString kLeer = QStringLiteral("00:00");
const QString kSpaet = QStringLiteral("23:59");

// Editors of the grid: a time "hh:mm" in the time columns, the weekday list in "WT Ende".
// Enter in an editor moves on like Tab.
class WeekdayDelegate : public QStyledItemDelegate {
public:
    WeekdayDelegate(WeekdayGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const widgets::ColumnKey key = grid_->columnKey(index.column() + 1);
        if (key == kBis) {
            auto* c = new QComboBox(parent);
            c->addItems(WeekdayGrid::endDayChoices(grid_->cellText(index.row() + 1, kVon)));
            return c;
        }
        auto* e = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (e && (key == kZeitAnfang || key == kZeitEnde))
            e->setInputMask(QStringLiteral("99:99"));
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            c->setCurrentText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, c->currentText(), Qt::EditRole);
            return;
        }
        auto* e = qobject_cast<QLineEdit*>(editor);
        const widgets::ColumnKey key = grid_->columnKey(index.column() + 1);
        if (e && (key == kZeitAnfang || key == kZeitEnde)) {
            // Only a valid time is taken; anything else keeps the cell as it was.
            const QTime t = QTime::fromString(e->text(), QStringLiteral("HH:mm"));
            if (t.isValid())
                model->setData(index, t.toString(QStringLiteral("HH:mm")), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
                return true;
            }
            if (k == Qt::Key_F10) {
                if (auto* c = qobject_cast<QComboBox*>(editor))
                    c->showPopup();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    WeekdayGrid* grid_;
};

} // namespace

WeekdayGrid::WeekdayGrid(QWidget* parent) : widgets::DataGrid(parent)
{
    setObjectName(QStringLiteral("gridSpieltage"));
    setLockUpdate(true);
    addColumn(kCheck, QStringLiteral("SP"), 345, widgets::ColumnKind::CheckBox);
    addColumn(kVon, QStringLiteral("Von"), 615);
    addColumn(kZeitAnfang, QStringLiteral("Zeit"), 615);
    addColumn(kBis, QStringLiteral("Bis"), 615);
    addColumn(kZeitEnde, QStringLiteral("Zeit"), 615);
    for (const widgets::ColumnKey& k : {kCheck, kZeitAnfang, kBis, kZeitEnde})
        setColumnEditable(k, true);
    // A time shows whole in the grid's own font.
    for (const widgets::ColumnKey& k : {kZeitAnfang, kZeitEnde})
        widenColumnFor(k, QStringLiteral("00:00"));
    const QColor tip = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int i = 1; i <= 7; ++i) {
        const int r = addRow();
        setCellText(r, kVon, g_SPIELPLAN_sWochentagKZ[i]);
        setCellBackColor(r, kZeitAnfang, tip);
        setCellBackColor(r, kZeitEnde, tip);
        resetRow(r);
    }
    setLockUpdate(false);
    refresh();
    setTabKeyNavigation(true);
    setItemDelegate(new WeekdayDelegate(this));
    connect(this, &widgets::DataGrid::cellEdited, this, &WeekdayGrid::cellChangedByUser);
}

QStringList WeekdayGrid::endDayChoices(const QString& sKZ)
{
    int start = 1;
    for (int i = 1; i <= 7; ++i)
        if (g_SPIELPLAN_sWochentagKZ[i] == sKZ)
            start = i;
    QStringList l;
    for (int j = 0; j < 7; ++j)
        l << g_SPIELPLAN_sWochentagKZ[(start - 1 + j) % 7 + 1];
    return l;
}

void WeekdayGrid::resetRow(int row)
{
    setCellChecked(row, kCheck, false);
    setCellText(row, kZeitAnfang, kLeer);
    setCellText(row, kBis, cellText(row, kVon));
    setCellText(row, kZeitEnde, kSpaet);
}

void WeekdayGrid::load(const std::array<bettypes::Weekday, 8>& days)
{
    const QSignalBlocker block(this);
    for (int r = 1; r <= 7; ++r) {
        const bettypes::Weekday& t = days[r];
        setCellChecked(r, kCheck, t.isStartDay);
        setCellText(r, kZeitAnfang, t.firstStart);
        setCellText(r, kBis, t.endDay);
        setCellText(r, kZeitEnde, t.lastStart);
    }
}

void WeekdayGrid::store(std::array<bettypes::Weekday, 8>& days) const
{
    for (int r = 1; r <= 7; ++r) {
        bettypes::Weekday& t = days[r];
        t.isStartDay = cellChecked(r, kCheck);
        t.firstStart = cellText(r, kZeitAnfang);
        t.endDay = cellText(r, kBis);
        t.lastStart = cellText(r, kZeitEnde);
    }
}

void WeekdayGrid::cellChangedByUser(int row, const widgets::ColumnKey& key)
{
    if (key != kCheck)
        return;
    if (cellChecked(row, kCheck))
        setCurrentCell(row, kZeitAnfang);
    else
        resetRow(row);
}

QModelIndex WeekdayGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex cur = currentIndex();
    const int last = model()->columnCount() - 1;
    // Tab stops at the grid's ends instead of wrapping round to the other end.
    if (action == MoveNext && cur.column() == last && cur.row() == model()->rowCount() - 1)
        return QModelIndex();
    if (action == MovePrevious && cur.column() == 0 && cur.row() == 0)
        return QModelIndex();
    return widgets::DataGrid::moveCursor(action, modifiers);
}

void WeekdayGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, event->modifiers());
        widgets::DataGrid::keyPressEvent(&tab);
        return;
    }
    if (event->key() == Qt::Key_F10 && columnKey(currentIndex().column() + 1) == kBis) {
        edit(currentIndex());
        if (auto* c = findChild<QComboBox*>())
            c->showPopup();
        return;
    }
    widgets::DataGrid::keyPressEvent(event);
}
