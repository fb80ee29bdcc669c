#pragma once
// The fixture grid of the tip window: the tip's fixture list with result entry (goal result
// and Toto code, handicap check), the plan check against the results on the Toto cells and
// the snapshot by which a changed list is found.
#include "evaluation/hit_table.h"
#include "evaluation/plan_check.h"
#include "evaluation/result_entry.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <array>

class QGridLayout;

namespace evaluation {

class TipFixtureGrid : public QWidget {
    Q_OBJECT
public:
    explicit TipFixtureGrid(QWidget* parent = nullptr);
    ~TipFixtureGrid() override;

    // The caption above the grid (the event).
    QString caption() const { return lblCaption->text(); }
    // The text of game g's cell in column key.
    QString cellText(int g, const widgets::ColumnKey& key) const { return gridSpielplan->cellText(g, key); }
    // The event (week/year) as its box shows it.
    QString weekYear() const { return txtWWJJJJ->text(); }
    // What the hit colours show (hits or chances), in lblDIV16.
    void setHitCaption(const QString& text)
    {
        lblDIV16->setText(text);
        arrangeQuotes();
    }

    // Fills the event fields, the grid and the prize quotes from the fixture list in memory
    // and checks the plan against the results.
    void SPIELPLAN_GridSpielplan_Anzeigen();
    // The width the window gives the grid (twips): a grid above 6500 twips opens at its
    // first column, a narrower one at the home team.
    void setGridWidthTwips(int widthTwips) { widthTwips_ = widthTwips; }
    int gridWidthTwips() const { return widthTwips_; }
    // A goal result or Toto code still being typed is entered as if the edit had ended;
    // then the edit is closed.
    void commitOpenResultEdit();
    // The window switches the grid between wide and normal: first the rows go (a typed result
    // entered), then, once the frame has its new width, the rows come back at widthTwips.
    void emptyForWidthChange();
    void refillAtWidth(bool logBreit, int widthTwips);
    // Copies the game rows back into the fixture list.
    void SPIELPLAN_GridSpielplan_Übernehmen();
    QString SPIELPLAN_FUNC_sGridSpielplanInhalt() const;
    void SPIELPLAN_Tipp_Plan_Gegen_Ergebnis_Prüfen(int iVonSpiel, int iBisSpiel);
    // The cells the hit table reads.
    FixtureCells cells() const;
    // The Toto code and the weekday of game g as the grid shows them.
    QString resultSign(int g) const;
    QString matchDay(int g) const;
    // The fixture list's game numbers as row labels (bet types that number their games).
    void showGameNumbers();
    // Opens the cell of game g in column key for typing.
    void editCell(int g, const widgets::ColumnKey& key);

    // Enters a result as typed into column "TorErg" or "TotoKZ" of game r (the grid's edit end
    // calls it too); refused characters are dropped.
    void enterResult(int r, const widgets::ColumnKey& key, const QString& typed);
    // Deletes every result after a question (column "TorErg" or "TotoKZ").
    void SPIELPLAN_Spielergebnisse_Löschen(const widgets::ColumnKey& key);

    const PlanCheckMarks& marks() const { return marks_; }

    // A click on the weekday cell of game g: marks the game as cancelled or takes the mark
    // back, after a question.
    void toggleCancelledGame(int g);
    // Colours the rows of the games chosen in block iBlockNr (0: the current block) of the block
    // filter shown light blue, the others with the info background; then the result cells.
    void SPIELPLAN_GridSpielplan_Spielauswahl_Färben(int iBlockNr);

    // ---- rows, column order and looks, result colour, Enter stepping ----
    // Creates the rows when the grid has none for the bet type (super-match rows marked) and
    // places the result and handicap columns by the handicap rule.
    void SPIELPLAN_GridSpielplan_Zeilen_Einrichten();
    // Background of the goal-result cell of a game: grey when cancelled under rule 2.
    QColor SPIELPLAN_FUNC_nTorErgebnisFarbe(int iZeile) const;

    // The prize quote of rank r typed elsewhere in the window: taken as if typed into txtQuote(r).
    void typeQuote(int r, const QString& text);

signals:
    // A click on a cell of game g outside the weekday and result cells (the host toggles the
    // game in the current block of a block filter).
    void gameClicked(int game);
    // A double click on a cell of game g outside the weekday and result cells: the second click
    // of a double click arrives only as this.
    void gameDoubleClicked(int game);
    // The Toto code of a game changed: the result views are stale.
    void resultsChanged(int game);
    // A prize quote typed into txtQuote(rank) changed the fixture list's quote: the winnings are stale.
    void quotesChanged(int rank);
    // Clicks on the flag and on the odds-level label.
    void image1Clicked();
    void oddsLevelLabelClicked();
    // After every fill (rows may be new: the window lays its separator line again).
    void filled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    widgets::DataGrid* gridSpielplan;
    // The event above the grid, the odds level and the prize quotes of ranks 1..7 below it.
    QLabel* lblCaption;
    QLabel* Image1;                               // the bet type's flag; a click switches the width
    widgets::TextBox* txtWWJJJJ;
    widgets::TextBox* txtTTMMJJJJ;
    widgets::TextBox* txtTTMMJJJJBis;
    widgets::TextBox* txtNrSaison;
    QLabel* lblDIV12;                             // "(Q<level>)", shown for a level above 0
    QLabel* lblDIV16;                             // what the hit colours show: hits or chances
    widgets::ControlArray<widgets::TextBox> txtQuote;
    // The line between the main games and the super-match rows; it lies in the grid's
    // viewport so that it moves with the rows when the grid scrolls.
    QFrame* LineGrid0;

    void cellClicked(int g, const widgets::ColumnKey& key);
    void writeResultRows();
    void applyMarks();
    void showEventFields();
    void showQuotes();
    void quoteChanged(int r);
    void quoteTyped(int r);
    QString quoteText(int r) const;
    void arrangeQuotes();

    void arrangeResultColumns();
    void scrollToStart();
    void padToRightEdge();
    void takeBackEdgePadding();
    void continueAfterEnter(int r, const widgets::ColumnKey& key);
    void placeSuperMatchLine();
    bool enterTyped_ = false; // the last key of the cell edit was Enter
    QWidget* quoteArea_ = nullptr;
    QGridLayout* quoteBoxes_ = nullptr;
    int quotesArranged_ = 0; // the boxes a line, the boxes shown and the captions, as last arranged

    ResultCells results_;
    PlanCheckMarks marks_;
    bool filling_ = false;
    int widthTwips_ = 0;
    int teamLeast_[2] = {}; // pixels the home and away headings need in the platform's font
    // The pixels a column was widened by so that the view ends with it (column -1: none).
    struct EdgePadding {
        int column = -1;
        int width = 0; // as widened
        int by = 0;
    } edgePadding_;
    std::array<double, 8> shownQuote_{}; // the quote of each rank as last shown or typed
};

} // namespace evaluation
