#pragma once
// Typing kick-offs into the kick-off grid: its narrow form (time and weekday) and its
// expanded form with the date, the prefill of an empty row from the game above or the event
// begin, and Tab, Shift+Tab and Enter moving between date and time cells game by game.
#include <QObject>
#include <QString>
#include "widgets/column_key.h"

class QLineEdit;

namespace widgets {
class DataGrid;
}

namespace fixturewindow {

class EntryDelegate;

// The refusal of a kick-off date or time typed for game `game` (text and title of its box);
// empty when the list can use it (an empty cell included).
struct KickOffRefusal {
    QString text;
    QString title;
};
KickOffRefusal kickOffRefusal(int game, const widgets::ColumnKey& key, const QString& typed);

class KickOffEntry : public QObject {
    Q_OBJECT
public:
    // The grid has the columns Spieldatum, Spieltag and Spielzeit.
    explicit KickOffEntry(widgets::DataGrid* grid);

    void setGames(int games) { games_ = games; }
    // SPIELPLAN_GridAnpfiffzeiten_Erweitern: the date column shown (true) or hidden.
    void setExpanded(bool expanded);
    bool expanded() const;
    // SPIELPLAN_GridAnpfiffzeiten_Zelle_Ansteuern: prefills an empty row and edits its cell
    // (column 1 date, 3 time).
    void goToCell(int row, int column);

signals:
    void cellWritten(int row, const widgets::ColumnKey& key); // a prefilled or normalised cell
    void rowMarked(int game);
    void backOut();    // Shift+Tab from the date of game 1
    void forwardOut(); // Tab from the time of the last game
    void formChanged(bool expanded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prefill(int row, int column);
    void tab(class QLineEdit* editor, bool backwards);
    void write(int row, const widgets::ColumnKey& key, const QString& text);
    void fitWidth();

    widgets::DataGrid* grid_;
    EntryDelegate* delegate_ = nullptr;
    int games_ = 0;
    bool openingClick_ = false;
};

} // namespace fixturewindow
