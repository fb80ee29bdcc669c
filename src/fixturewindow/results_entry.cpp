#include "fixturewindow/results_entry.h"

#include "fixturewindow/entry_delegate.h"

#include "core/bettype_values.h"
#include "predictions/prediction_tables.h"
#include "widgets/data_grid.h"
#include "fixturewindow/grid_columns.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

namespace fixturewindow {
namespace {
const widgets::ColumnKey& kResultGoals = columns::kTorErg;
const widgets::ColumnKey& kResultSign = columns::kTotoKZ;
int resultColumn(const widgets::ColumnKey& key) { return key == kResultGoals ? 1 : key == kResultSign ? 2 : 0; }
} // namespace

QString signOfResult(const QString& result)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"));
    const auto m = re.match(result);
    if (!m.hasMatch())
        return QString();
    const int h = m.captured(1).toInt(), a = m.captured(2).toInt();
    return h > a ? QStringLiteral("1") : h < a ? QStringLiteral("2") : predictions::symbol(0);
}

std::optional<widgets::CellRuleRefusal> resultRefusal(int game, const widgets::ColumnKey& key, const QString& typed)
{
    QString t = typed.trimmed().toUpper();
    const QString title = QStringLiteral("Ergebnis von Spiel ") + QString::number(game);
    if (key == kResultGoals) {
        t.remove(u' ');
        if (t.isEmpty() || t == u":" || !signOfResult(t).isEmpty())
            return std::nullopt;
        return widgets::CellRuleRefusal{
            QStringLiteral("Das Ergebnis \"") + t + QStringLiteral("\" ist ungültig.\r\nBitte als Heimtore:Gasttore eingeben, z.B. 2:1."), title};
    }
    if (key == kResultSign && !t.isEmpty() && t != u"0" && t != u"X" && t != u"N" && t != u"1" && t != u"2")
        return widgets::CellRuleRefusal{QStringLiteral("Als Tippzeichen sind nur 1, ") + predictions::symbol(0) + QStringLiteral(" und 2 möglich."),
                                        title};
    return std::nullopt;
}

ResultsEntry::ResultsEntry(widgets::DataGrid* grid) : QObject(grid), grid_(grid)
{
    // A result or sign the list cannot use is refused however its entry ends, and stays in its cell.
    grid_->setCellRule([](int row, const widgets::ColumnKey& key, const QString& value) { return resultRefusal(row, key, value); });
    delegate_ = new EntryDelegate(
        grid_, [this](int row, int) { return !isCancelled(row); },
        [this](QLineEdit* editor, const QKeyEvent& k) { return handleKey(editor, k.key(), k.modifiers(), k.text()); });
    grid_->setItemDelegate(delegate_);
    grid_->viewport()->installEventFilter(this);
}

bool ResultsEntry::isCancelled(int game) const { return g_WETTART_logSpielausfall2 && cancelled_ && cancelled_(game); }

void ResultsEntry::startEditing(int game, int column)
{
    if (game < 1 || game > games_)
        return;
    emit rowMarked(game);
    grid_->setFocus();
    grid_->setCurrentCell(game, column == 1 ? kResultGoals : kResultSign);
    grid_->edit(grid_->currentIndex());
}

bool ResultsEntry::eventFilter(QObject* watched, QEvent* event)
{
    // A click into a cell opens it for the entry.
    if (event->type() == QEvent::MouseButtonRelease && watched == grid_->viewport() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const int column = at.isValid() ? resultColumn(grid_->columnKey(at.column() + 1)) : 0;
        if (column && !grid_->indexWidget(at))
            startEditing(at.row() + 1, column);
    }
    return QObject::eventFilter(watched, event);
}

bool ResultsEntry::handleKey(QLineEdit* editor, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const int r = grid_->currentRowNumber();
    const int c = resultColumn(grid_->currentColumnKey());
    if (r < 1 || c == 0)
        return false;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // The entry is taken first; Enter goes down the same column (after the last it stays).
        delegate_->finish(editor);
        const bool back = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
        const PairedMove m = pairedMove(r, c, enter, back, games_, [this](int g) { return isCancelled(g); });
        if (m.game)
            startEditing(m.game, m.column);
        else if (!enter)
            back ? emit backOut() : emit forwardOut();
        return true;
    }
    // The goal rows of DE15 take the number of goals as a digit.
    const bool goalRow = g_WETTART_sWettartKZ == u"DE15" && r > g_WETTART_iAnzHauptspiele;
    if (goalRow && c == 2 && text.size() == 1 && QStringLiteral("012").contains(text[0]))
        return false;
    if (text.size() == 1 && text[0].isPrint()) {
        const QChar taken = filterHandicapKey(c, text[0], g_WETTART_sTippzeichen[0]);
        if (taken.isNull())
            return true;
        if (taken != text[0]) {
            editor->insert(QString(taken));
            return true;
        }
    }
    return false;
}

} // namespace fixturewindow
