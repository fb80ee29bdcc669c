#pragma once
// Typing into the match grid: the cells that may be edited, Tab and Enter ending an entry with
// its check and moving the editor on (past the dash and the fixed cells of "DE15"), the
// country and league taken from the row above, the selection lists on F10 and the club
// editor on a right click.
#include "fixturewindow/match_entry.h"
#include "widgets/column_key.h"

#include <QObject>

class QLineEdit;

namespace widgets {
class DataGrid;
}

namespace fixturewindow {

class EntryDelegate;

class SelectionListPanel;

class MatchGridEntry : public QObject {
    Q_OBJECT
public:
    // The grid's match columns have the keys LandKZ, Liga, Heim, Strich and Gast; the lists
    // float in `listParent`.
    MatchGridEntry(widgets::DataGrid* grid, QWidget* listParent);

    void setGames(int games) { games_ = games; }
    // The hint on the entry of pairings comes once, at the first Enter in the grid.
    void setInputHint(bool show) { inputHint_ = show; }
    // Typed teams are checked against the league's club file (else only completed).
    void setCheckTeams(bool check) { checkTeams_ = check; }
    // Starts editing a cell (columns 1..5).
    void startEditing(MatchCell cell);
    // The shown selection list (hidden while none is open).
    const SelectionListPanel* selectionList() const { return list_; }

signals:
    void cellWritten(int row, const widgets::ColumnKey& key); // a cell other than the edited one changed
    void rowMarked(int game);
    void kickOffsNarrow();
    void lastGameDone(); // Tab out of the away team of the last game

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QLineEdit* editor, int key, Qt::KeyboardModifiers modifiers);
    void tab(QLineEdit* editor, bool backwards);
    void cellEntered(int row, int column);
    void prepareEntry(MatchCell cell);
    void prefill(MatchCell cell);
    void write(int row, int column, const QString& text);
    QString text(int row, int column) const;
    MatchRowTexts rowTexts(int row) const;
    void openList(MatchCell cell, const QString& content, bool onlyWhenDue);
    void closeEditor(QLineEdit* editor);
    void openClubEditor(MatchCell cell);
    bool de15() const;
    MatchCell current() const;

    widgets::DataGrid* grid_;
    SelectionListPanel* list_;
    EntryDelegate* delegate_ = nullptr;
    int games_ = 0;
    bool inputHint_ = false;
    bool checkTeams_ = true;
    bool leagueRefused_ = false;
    bool moving_ = false;
};

} // namespace fixturewindow
