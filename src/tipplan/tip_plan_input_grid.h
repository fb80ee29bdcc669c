#pragma once
// The tip-plan input grid of the tip-creation window: one row per game with the way kind,
// the order switch, the three sign cells typed from the keyboard, the surprise marks, the
// rank and the swap boxes. It edits the plan model; the host window places it and installs
// what lies above the row engine (prognosis, block ranges, result check) as callbacks.
#include "core/progress.h"
#include "tipplan/plan_input.h"
#include "tipplan/plan_model.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"
#include "widgets/held_keys.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

class QKeyEvent;
class QStyledItemDelegate;

namespace tipplan {

class TipWindowLink;

// What the grid asks of its host; every member may stay empty.
struct PlanGridHost {
    // The prognosis grid's mark of a game ("Kracher" or "Bombe"; "-" or empty: none).
    std::function<QString(int game, const widgets::ColumnKey& key)> prognosisMark;
    // After banks/two-ways/three-ways in all games: true adapts the plan to the prognosis,
    // false only shows the fixed defaults.
    std::function<void(bool adapt)> takePrognosis;
    std::function<void()> loadBasis;          // default: TIPPBASIS_Basissystem_Laden
    std::function<void()> showBasisInfo;
    std::function<void(int from, int to)> checkAgainstResults;
    std::function<void()> computeBlockRanges; // the block-filter ranges after a header action
    std::function<void()> showStructure;
    std::function<PlanRating()> ratings; // ranks are computed from these when set
    std::function<QString()> prognosisName;     // caption of lblPrognoseUrsprung
};

class TipPlanInputGrid : public QWidget {
    Q_OBJECT
public:
    // link: the window whose tip a plan change resets; progress: the bar of a row transfer.
    explicit TipPlanInputGrid(TipWindowLink& link, core::Progress& progress = core::noProgress(),
                              QWidget* parent = nullptr);
    // The roles of a host that places the grid before it has made them.
    void setRoles(TipWindowLink& link, core::Progress& progress)
    {
        link_ = &link;
        progress_ = &progress;
    }

    // The name of the prognosis table the plan came from.
    void showPrognosisOrigin(const QString& name) { lblPrognoseUrsprung->setText(name); }
    // What lies above the row engine (every member may stay empty).
    void setHost(PlanGridHost host) { host_ = std::move(host); }
    // A minimum height that shows every game of the bet type; the room below gives way.
    void keepAllGamesInView();
    // A minimum height that shows the first `rows` games; the others scroll.
    void keepGamesInView(int rows);
    // The height of a game's row.
    int rowHeight() const;
    // The game numbers as row labels; the line under the main games (after row iNachZeile).
    void showGameNumbers();
    void setSuperMatchLine(int iNachZeile) { gridTippplanFürEingabe->setLineAfterRow(iNachZeile); }

    void TIPPPLAN_GridTippplanFürEingabe_Einrichten();
    void TIPPPLAN_GridTippplanFürEingabe_Spalten_Anlegen();
    void TIPPPLAN_GridTippplanFürEingabe_Anzeigen();
    // Tab and Shift+Tab in the sign columns; true when the key was taken.
    bool TIPPPLAN_Zelle_Bearbeiten(int keyCode, Qt::KeyboardModifiers shift);
    void TIPPPLAN_Zelleneingabe_Übernehmen(int iZeile, int iSpalte);
    // One typed character in the sign columns; keyAscii 0 afterwards: the key was swallowed.
    void TIPPPLAN_Tasteneingabe(int& keyAscii);
    void TIPPPLAN_Spaltenkopf_Klick(int iSpalte);
    void TIPPPLAN_Zelle_Klick(int iZeile, int iSpalte, bool& cancel);
    void TIPPPLAN_Spiele_Tauschen(int iZeile, int iSpalte);
    ColumnInfo TIPPPLAN_Spalteninfo_Anzeigen(int iSpalte) const;

    // The edit position (0, 0: no edit), and starting or ending an edit there.
    int editRow() const { return editRow_; }
    int editColumn() const { return editCol_; }
    void DoEdit(int row, int column);
    // The keyboard focus to the edit position, as an editor opened there would take it.
    void focusEdit();
    void AbortEdit();
    // Takes a pending sign edit into the plan (the edit stays open).
    void commitEdit();

signals:
    // A double click on game row iZeile (the host clears the game).
    void rowDoubleClicked(int iZeile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DataGrid* gridTippplanFürEingabe;
    QLabel* lblPrognoseUrsprung;
    PlanGridHost host_;
    void cellClicked(int row, const widgets::ColumnKey& key);
    void cellEdited(int row, const widgets::ColumnKey& key);
    void refill();
    void writeRow(int g);
    std::array<QString, 3> signCells(int g) const;
    void computeRanks();
    void afterHeaderAction();
    bool refusedForFixedFrame(bool catalogue);
    void fillAllGames(int ways);

    TipWindowLink* link_;
    core::Progress* progress_;
    int editRow_ = 0;
    int editCol_ = 0;
    bool filling_ = false;

    // A key's handling serves the window's events (its displays do): keys typed meanwhile are
    // held and handled after it, in the order typed.
    bool planKey(QKeyEvent* key);
    void replayHeldKeys();
    bool keyRunning_ = false;
    QStyledItemDelegate* signCells_;
    widgets::HeldKeys heldKeys_;
};

} // namespace tipplan
