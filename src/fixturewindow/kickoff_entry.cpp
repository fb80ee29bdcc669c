/*
 * Lets the user type dates and times of kick-offs in a grid that is narrow at rest and wider while
 * an entry is going on. Mouse clicks and the delegate's key callback both lead to goToCell(),
 * which widens the grid, prefills the row and opens the editor. Tab-like keys close one editor and
 * open the next, or leave the grid at either end. Rows and kick-off columns count from 1, whereas
 * Qt's indexes count from 0. The number of games must be set first, because it bounds the rows
 * that can be entered.
 */
#include "fixturewindow/kickoff_entry.h"

#include "fixturewindow/entry_delegate.h"

#include "fixtures/fixture_list.h"
#include "widgets/data_grid.h"
#include "fixturewindow/grid_columns.h"

#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QTime>

#include <utility>

namespace fixturewindow {
namespace {
const widgets::ColumnKey& kDate = columns::kSpieldatum;
const widgets::ColumnKey& kWeekday = columns::kSpieltag;
const widgets::ColumnKey& kTime = columns::kSpielzeit;
// Maps a grid column to 1 date, 2 weekday or 3 time, wherever the grid places it; 0 means none of
// these.
int kickOffColumn(const widgets::ColumnKey& key) { return key == kDate ? 1 : key == kWeekday ? 2 : key == kTime ? 3 : 0; }
const widgets::ColumnKey& kickOffKey(int column) { return column == 1 ? kDate : column == 2 ? kWeekday : kTime; }

} // namespace

// Blanks around the text are ignored, and a weekday is accepted unchecked. The form alone is not
// enough: 31.02.2019 and 24:00 are refused because no such date or time exists.
KickOffRefusal kickOffRefusal(int game, const widgets::ColumnKey& key, const QString& typed)
{
    const QString t = typed.trimmed();
    // The quote opened here is closed at the start of each message below.
    const QString spiel = QStringLiteral("Spiel ") + QString::number(game) + QStringLiteral(": '") + t;
    if (t.isEmpty())
        return {};
    if (key == kDate && !QDate::fromString(t, QStringLiteral("dd.MM.yyyy")).isValid())
        return {spiel + QStringLiteral("' ist kein gültiges Datum.\r\n") +
                    QStringLiteral("Bitte das Spieldatum in der Form TT.MM.JJJJ eingeben, z.B. 21.03.2019."),
                QStringLiteral("Ungültiges Datum")};
    if (key == kTime && !QTime::fromString(t, QStringLiteral("hh:mm")).isValid())
        return {spiel + QStringLiteral("' ist keine gültige Uhrzeit.\r\n") +
                    QStringLiteral("Bitte die Anstoßzeit in der Form HH:MM eingeben, z.B. 15:30."),
                QStringLiteral("Ungültige Uhrzeit")};
    return {};
}

namespace {

// What an entry holds: a date of dots only or the time 00:00 count as nothing typed.
QString enteredKickOff(const widgets::ColumnKey& key, const QString& typed)
{
    const QString t = typed.trimmed();
    if ((key == kDate && QString(t).remove(u'.').trimmed().isEmpty()) || (key == kTime && t == u"00:00"))
        return QString();
    return typed;
}

} // namespace

// The entry is a child of the grid and is destroyed with it. Until setGames() is called games_ is
// 0, so goToCell() and prefill() turn down every row.
KickOffEntry::KickOffEntry(widgets::DataGrid* grid) : QObject(grid), grid_(grid)
{
    // A date or time the list cannot use is refused however its entry ends, and stays in its cell.
    grid_->setCellRule([](int row, const widgets::ColumnKey& key, const QString& value) -> std::optional<widgets::CellRuleRefusal> {
        // Normalising first lets "00:00" or a date of dots only pass as an empty cell instead of
        // being refused.
        const KickOffRefusal refusal = kickOffRefusal(row, key, enteredKickOff(key, value));
        if (refusal.text.isEmpty())
            return std::nullopt;
        return widgets::CellRuleRefusal{refusal.text, refusal.title};
    });
    // The row is prefilled before its editor opens; Enter ends an entry like Tab.
    delegate_ = new EntryDelegate(
        grid_,
        [this](int row, int column) {
            const int c = kickOffColumn(grid_->columnKey(column));
            if (c != 1 && c != 3)
                return false;
            setExpanded(true);
            prefill(row, c);
            return true;
        },
        [this](QLineEdit* editor, const QKeyEvent& k) {
            const int key = k.key();
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return && key != Qt::Key_Enter)
                return false;
            // Shift+Tab may arrive as Backtab or as Tab with the Shift modifier, so both mean
            // backwards; Return and Enter go forwards.
            tab(editor, key == Qt::Key_Backtab || (key == Qt::Key_Tab && (k.modifiers() & Qt::ShiftModifier)));
            return true;
        });
    // Dates and times take only digits and their separators.
    delegate_->setEditorSetup([this](QLineEdit* editor, int, int column) {
        const bool date = kickOffColumn(grid_->columnKey(column)) == 1;
        // This limits characters and length only: 99.99.9999 can be typed and is left to the cell
        // rule. The validator is a child of the editor and goes with it.
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(date ? QStringLiteral("[0-9.]{0,10}") : QStringLiteral("[0-9:]{0,5}")), editor));
    });
    grid_->setItemDelegate(delegate_);
    grid_->viewport()->installEventFilter(this);
    connect(grid_, &widgets::DataGrid::focusLost, this, [this] { setExpanded(false); });
    setExpanded(false);
}

bool KickOffEntry::expanded() const { return !grid_->isColumnHidden(grid_->columnNumber(kDate) - 1); }

// formChanged is emitted on every call, even when the form stays the same, as when goToCell()
// moves within the expanded grid.
void KickOffEntry::setExpanded(bool expanded)
{
    grid_->setColumnVisible(kDate, expanded);
    for (int r = 1; r <= std::min(games_, grid_->gridRowCount()); ++r)
        grid_->setCellBold(r, kWeekday, expanded);
    fitWidth();
    emit formChanged(expanded);
}

void KickOffEntry::fitWidth()
{
    grid_->setFixedWidth(grid_->widthOfColumns());
}

bool KickOffEntry::eventFilter(QObject* watched, QEvent* event)
{
    // The first click into the narrow grid only opens the date column.
    if (event->type() == QEvent::MouseButtonPress && watched == grid_->viewport() && !expanded() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The cell is looked up before the date column appears, because widening shifts the
        // columns under the mouse.
        const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        setExpanded(true);
        if (at.isValid())
            grid_->setCurrentCell(at.row() + 1, grid_->columnKey(at.column() + 1));
        // Tells the release of this same click not to start an entry.
        openingClick_ = true;
        return true;
    }
    // A later click into a date or time starts its entry.
    if (event->type() == QEvent::MouseButtonRelease && watched == grid_->viewport() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (std::exchange(openingClick_, false))
            return true;
        const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const int column = at.isValid() ? kickOffColumn(grid_->columnKey(at.column() + 1)) : 0;
        // A widget at this index means an editor is already open there, so it is left alone.
        if ((column == 1 || column == 3) && !grid_->indexWidget(at))
            goToCell(at.row() + 1, column);
    }
    return QObject::eventFilter(watched, event);
}

void KickOffEntry::write(int row, const widgets::ColumnKey& key, const QString& text)
{
    grid_->setCellText(row, key, text);
    emit cellWritten(row, key);
}

// Does nothing when the target cell already has text, even if the other cell of the row is empty.
// Otherwise both empty cells are filled: below a game at 21.03.2019 15:30, an empty row gets that
// date and time.
void KickOffEntry::prefill(int row, int column)
{
    if (row < 1 || row > games_ || !grid_->cellText(row, kickOffKey(column)).isEmpty())
        return;
    // From the game above when it has a date, else from the event begin; a date or time
    // typed in the row stays.
    const bool above = row > 1 && !grid_->cellText(row - 1, kDate).isEmpty();
    const QString date = above ? grid_->cellText(row - 1, kDate) : g_SPIELPLAN_sVABeginnDatum;
    const QString time = above ? grid_->cellText(row - 1, kTime) : g_SPIELPLAN_sVABeginnUhrzeit;
    if (grid_->cellText(row, kDate).isEmpty())
        write(row, kDate, date);
    if (grid_->cellText(row, kTime).isEmpty())
        write(row, kTime, time);
}

void KickOffEntry::goToCell(int row, int column)
{
    if (row < 1 || row > games_)
        return;
    // The date column must be visible and the row filled before the editor opens, so that the
    // editor starts on the prefilled text.
    setExpanded(true);
    prefill(row, column);
    emit rowMarked(row);
    grid_->setFocus();
    grid_->setCurrentCell(row, kickOffKey(column));
    grid_->edit(grid_->currentIndex());
}

void KickOffEntry::tab(QLineEdit* editor, bool backwards)
{
    const int r = grid_->currentRowNumber();
    const int c = kickOffColumn(grid_->currentColumnKey());
    // A value the list cannot use was refused by the grid's rule before this key came here.
    editor->setText(enteredKickOff(kickOffKey(c), editor->text()));
    delegate_->finish(editor);
    if (backwards) {
        if (r == 1 && c == 1) {
            emit rowMarked(0);
            setExpanded(false);
            emit backOut();
            return;
        }
        // Backwards from the date of game 5 leads to the time of game 4; from a time it leads to
        // the date of the same game.
        c == 1 ? goToCell(r - 1, 3) : goToCell(r, 1);
        return;
    }
    // With 13 games, Tab from the time of game 13 ends up here; the grid is narrowed before the
    // signal goes out.
    if (r >= games_ && c == 3) {
        setExpanded(false);
        emit forwardOut();
        return;
    }
    c == 3 ? goToCell(r + 1, 1) : goToCell(r, 3);
}

} // namespace fixturewindow
