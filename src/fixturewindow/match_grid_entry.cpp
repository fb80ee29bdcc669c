#include "fixturewindow/match_grid_entry.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "fixturewindow/club_file_editor.h"
#include "fixturewindow/entry_delegate.h"
#include "fixturewindow/league_directory.h"
#include "fixturewindow/selection_list_panel.h"
#include "fixturewindow/team_check.h"
#include "fixturewindow/window_settings.h"
#include "platform/path_resolver.h"
#include "widgets/data_grid.h"
#include "widgets/window_opener.h"
#include "fixturewindow/grid_columns.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace fixturewindow {
namespace {
const widgets::ColumnKey kMatchColumnKeys[6]
    = {widgets::ColumnKey(), columns::kLandKZ, columns::kLiga, columns::kHeim, columns::kStrich, columns::kGast};
int matchColumnOf(const widgets::ColumnKey& key)
{
    for (int c = 1; c <= 5; ++c)
        if (kMatchColumnKeys[c] == key)
            return c;
    return 0;
}
} // namespace

MatchGridEntry::MatchGridEntry(widgets::DataGrid* grid, QWidget* listParent) : QObject(grid), grid_(grid)
{
    list_ = new SelectionListPanel(listParent);
    // The editor is refused where the rules forbid it; its keys go to the entry rules.
    delegate_ = new EntryDelegate(
        grid_,
        [this](int row, int column) {
            switch (matchEditRefusal({row, matchColumnOf(grid_->columnKey(column))}, text(row, 1).isEmpty(), de15())) {
            case MatchEditRefusal::NoCountry:
                // The keys typed on before the refusal showed were meant for the league refused:
                // each would only start the refused edit again.
                grid_->tellRefusal([] {
                    yvMsgBoxText(QStringLiteral("Liga kann nur eingetragen werden, wenn Land-KZ vorhanden"), vbOKOnly,
                                 QStringLiteral("Landkennzeichen fehlt"));
                });
                leagueRefused_ = true;
                return false;
            case MatchEditRefusal::Fixed:
                return false;
            case MatchEditRefusal::None:
                break;
            }
            return true;
        },
        [this](QLineEdit* editor, const QKeyEvent& k) { return handleKey(editor, k.key(), k.modifiers()); });
    grid_->setItemDelegate(delegate_);
    // An editor closed before its window has the keyboard (an Escape typed ahead of a new list)
    // leaves the window no focus widget, and the keyboard would go to its first field while the
    // grid shows its current cell: the grid keeps it.
    connect(delegate_, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        const QWidget* focus = grid_->window()->focusWidget();
        if (grid_->isVisible() && (!focus || focus == editor || !focus->isVisible()))
            grid_->setFocus();
    });
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    connect(grid_, &widgets::DataGrid::currentCellChanged, this, [this](int r, const widgets::ColumnKey& key) {
        if (!moving_ && r >= 1 && grid_->hasFocus())
            cellEntered(r, matchColumnOf(key));
    });
    connect(list_, &SelectionListPanel::picked, this, [this](const QString& key) {
        list_->hide();
        if (auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->currentIndex()))) {
            editor->setText(key);
            editor->setFocus();
        } else {
            write(current().row, current().column, key);
        }
    });
    connect(grid_, &widgets::DataGrid::focusLost, list_, &QWidget::hide);
}

bool MatchGridEntry::de15() const { return g_WETTART_sWettartKZ == u"DE15"; }

MatchCell MatchGridEntry::current() const { return {grid_->currentRowNumber(), matchColumnOf(grid_->currentColumnKey())}; }

// The goal-row labels of DE15 are no teams: they read as empty cells.
QString MatchGridEntry::text(int row, int column) const
{
    return isFixedGoalCountCell({row, column}, de15()) ? QString() : grid_->cellText(row, kMatchColumnKeys[column]);
}

void MatchGridEntry::write(int row, int column, const QString& text)
{
    if (grid_->cellText(row, kMatchColumnKeys[column]) == text)
        return;
    grid_->setCellText(row, kMatchColumnKeys[column], text);
    emit cellWritten(row, kMatchColumnKeys[column]);
}

MatchRowTexts MatchGridEntry::rowTexts(int row) const { return {text(row, 1), text(row, 2), text(row, 3), text(row, 5)}; }

void MatchGridEntry::startEditing(MatchCell cell)
{
    if (cell.row < 1 || cell.row > games_ || cell.column < 1)
        return;
    moving_ = true;
    grid_->setFocus();
    grid_->setCurrentCell(cell.row, kMatchColumnKeys[cell.column]);
    moving_ = false;
    emit rowMarked(cell.row);
    grid_->edit(grid_->currentIndex());
}

void MatchGridEntry::cellEntered(int row, int column)
{
    if (column == 0)
        return;
    prepareEntry({row, column});
    if (!isFixedGoalCountCell({row, column}, de15()))
        grid_->edit(grid_->currentIndex());
}

void MatchGridEntry::prepareEntry(MatchCell c)
{
    if (c.column == 0)
        return;
    prefill(c);
    emit kickOffsNarrow();
    emit rowMarked(c.row);
}

void MatchGridEntry::prefill(MatchCell c)
{
    if (c.row < 2 || c.row > games_ || !text(c.row, c.column).isEmpty())
        return;
    if (c.column == 1 || (c.column == 2 && !text(c.row, 1).isEmpty() && text(c.row, 1) == text(c.row - 1, 1)))
        write(c.row, c.column, text(c.row - 1, c.column));
}

void MatchGridEntry::closeEditor(QLineEdit* editor)
{
    if (editor)
        delegate_->finish(editor);
}

bool MatchGridEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (handleKey(nullptr, k->key(), k->modifiers()))
            return true;
    }
    // The event type first: while the grid is being deleted its viewport must not be asked for.
    if (event->type() == QEvent::MouseButtonPress && watched == grid_->viewport() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid())
            openClubEditor({at.row() + 1, matchColumnOf(grid_->columnKey(at.column() + 1))});
        return true;
    }
    // A click enters the cell even where the grid did not have the focus yet: the cell is
    // prefilled before the grid opens its editor, and the editor opened after the click.
    const bool pressOrRelease = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    if (pressOrRelease && watched == grid_->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (at.isValid())
                prepareEntry({at.row() + 1, matchColumnOf(grid_->columnKey(at.column() + 1))});
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const MatchCell c = current();
            if (c.row >= 1 && c.column >= 1 && !grid_->indexWidget(grid_->currentIndex()) && !leagueRefused_ &&
                !isFixedGoalCountCell(c, de15()))
                grid_->edit(grid_->currentIndex());
        }
    }
    return QObject::eventFilter(watched, event);
}

bool MatchGridEntry::handleKey(QLineEdit* editor, int key, Qt::KeyboardModifiers modifiers)
{
    const MatchCell c = current();
    if (c.row < 1 || c.column == 0)
        return false;
    if (key == Qt::Key_F10) {
        openList(c, editor ? editor->text() : text(c.row, c.column), false);
        return true;
    }
    if (list_->isVisible()) {
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            list_->moveChoice(key == Qt::Key_Down ? 1 : -1);
            return true;
        }
        if (key == Qt::Key_Escape) {
            list_->hide();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !list_->chosenKey().isEmpty()) {
            emit list_->picked(list_->chosenKey());
            return true;
        }
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The first Enter brings the hint on typing pairings; it comes over the open editor,
        // which keeps what was typed (keys typed straight after a click are the entry's, not
        // the box's).
        const QPointer<QLineEdit> open(editor);
        if (inputHint_) {
            inputHint_ = false;
            SPIELPLAN_Hinweis_Spielplaneingabe_Anzeigen();
        }
        // Enter ends an entry exactly like Tab.
        if (!editor)
            return false;
        tab(open.data(), false);
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        tab(editor, key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier));
        return true;
    }
    return false;
}

void MatchGridEntry::tab(QLineEdit* editorAtStart, bool backwards)
{
    // The checks below may show a modal box; the editor keeps its text while the box has the
    // focus. After a check the editor is used only while it is still the grid's open editor
    // (a box of another kind may have closed it, its text then in the cell); else the cell is
    // written.
    const QPointer<QLineEdit> guard(editorAtStart);
    const auto editor = [this, &guard]() -> QLineEdit* {
        return guard && grid_->indexWidget(grid_->currentIndex()) == guard.data() ? guard.data() : nullptr;
    };
    const auto put = [this, &editor](int row, int column, const QString& value) {
        if (QLineEdit* e = editor())
            e->setText(value);
        else
            write(row, column, value);
    };
    list_->hide();
    if (leagueRefused_) {
        leagueRefused_ = false;
        return;
    }
    const auto [r, c] = current();
    QString typed = editor() ? editor()->text().trimmed() : text(r, c);
    MatchCell target{r, c};
    if (backwards) {
        const auto previous = previousMatchCell({r, c});
        closeEditor(editor());
        if (!previous)
            return;
        target = *previous;
    } else if (c == 1) {
        const QString stored = text(r, 1);
        MatchRowTexts row = rowTexts(r);
        // The keys typed on behind an unknown code were typed for the cells after it: each Tab
        // among them would only bring the refusal again, the names between into the code's cell.
        const CountryCheck k = SPIELPLAN_FUNC_sLandKZ_Prüfen(typed.toUpper(), row, [this](const std::function<void()>& tell) {
            grid_->tellRefusal(tell);
        });
        write(r, 2, row.league);
        write(r, 3, row.home);
        write(r, 5, row.away);
        if (k.correct) {
            put(r, 1, typed);
            if (!editor())
                startEditing({r, 1});
            return; // the editor stays for the correction
        }
        put(r, 1, k.code);
        closeEditor(editor());
        if (k.code.size() == 1) {
            startEditing({r, 1});
            openList({r, 1}, k.code, false);
            return;
        }
        target = k.code.isEmpty() || stored.isEmpty() || k.mainLeague ? MatchCell{r, 3} : MatchCell{r, 2};
    } else if (c == 2) {
        put(r, 2, SPIELPLAN_Liga_Hinzufügen(text(r, 1), typed));
        closeEditor(editor());
        target = {r, 3};
    } else if (c == 3 || c == 5) {
        if (typed == u"?") {
            // All clubs: the game's country and league go, so that the list covers every club.
            write(r, 1, QString());
            write(r, 2, QString());
            put(r, c, QString());
            closeEditor(editor());
        } else {
            MatchRowTexts row = rowTexts(r);
            const QString team = SPIELPLAN_FUNC_sMannschaft_Prüfen(typed, row, r, checkTeams_);
            write(r, 1, row.country);
            write(r, 2, row.league);
            put(r, c, team);
            closeEditor(editor());
            if (c == 3) {
                target = {r, 5};
            } else if (r >= games_) {
                emit lastGameDone();
                return;
            } else if (!text(r + 1, 1).isEmpty()) {
                target = {r + 1, 1};
            } else {
                write(r + 1, 1, text(r, 1));
                write(r + 1, 2, text(r, 2));
                target = {r + 1, 3};
            }
        }
    } else {
        closeEditor(editor());
        target = {r, c + 1};
    }
    prefill(target);
    emit kickOffsNarrow();
    target = skipGoalCountCells(target, backwards, de15());
    startEditing(target);
    openList(target, text(target.row, target.column), true);
}

void MatchGridEntry::openList(MatchCell cell, const QString& content, bool onlyWhenDue)
{
    std::vector<MatchRowTexts> games(std::size_t(games_) + 1);
    for (int g = 1; g <= games_; ++g)
        games[std::size_t(g)] = rowTexts(g);
    if (cell.row >= 1 && cell.row <= games_ && cell.column >= 1)
        (cell.column == 1 ? games[std::size_t(cell.row)].country : cell.column == 2 ? games[std::size_t(cell.row)].league
                            : cell.column == 3 ? games[std::size_t(cell.row)].home : games[std::size_t(cell.row)].away) = content;
    const SelectionList l = matchSelectionList(cell, games);
    if (l.isEmpty() || (onlyWhenDue && !l.openAtOnce))
        return;
    const QModelIndex at = grid_->currentIndex();
    const QRect r = grid_->visualRect(at).translated(grid_->viewport()->mapTo(list_->parentWidget(), QPoint(0, 0)));
    list_->showList(l, r);
}

void MatchGridEntry::openClubEditor(MatchCell cell)
{
    const QString land = text(cell.row, 1);
    const QString liga = text(cell.row, 2);
    if (land.size() < 2 || (cell.column != 3 && cell.column != 5) || liga.isEmpty())
        return;
    moving_ = true;
    grid_->setCurrentCell(cell.row, kMatchColumnKeys[cell.column]);
    moving_ = false;
    const QString file = SPIELPLAN_FUNC_sClubdatei(land, liga);
    auto* editor = new ClubFileEditor(file, land + u'-' + liga, grid_->window());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::finished, this, [this, file] {
        if (platform::fileExists(file))
            tab(nullptr, false);
    });
    widgets::openWindow(editor, grid_->window());
}

} // namespace fixturewindow
