#pragma once
// The tip window's fixture frame: its wide and normal width, the labels that act on a click,
// the games chosen for a block, and the game numbers and separator lines of the game grids.
#include <QObject>

class QGroupBox;
namespace evaluation {
class TipFixtureGrid;
}
namespace filters {
struct RunContext;
class TipCreatePanel;
} // namespace filters
namespace tipplan {
class TipPlanInputGrid;
}

namespace tipwindow {

class TipInfoPanel;
class TipFilePanel;
class WinEvaluationPanel;
class PlanArea;

class FixtureFrame : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QGroupBox* frame = nullptr;
        evaluation::TipFixtureGrid* grid = nullptr;
        TipInfoPanel* info = nullptr;
        WinEvaluationPanel* winPanel = nullptr;
        PlanArea* plan = nullptr;
        tipplan::TipPlanInputGrid* planGrid = nullptr;
        TipFilePanel* tipFile = nullptr;
        filters::TipCreatePanel* create = nullptr; // offers editing while the tip is locked
    };
    FixtureFrame(const Parts& parts, const filters::RunContext& run, QObject* parent);

    // The fixture grid counts as wide when it is more than 7000 twips wide.
    bool isWide() const;
    void setWide(bool logBreit);
    // The flag's click: the grid's width switches (a result being typed is kept).
    void flagClicked();
    // The labels open the guarantee table (19), the tip's folder (20), the rank-class lookup (12).
    void labelClicked(int iIndex);
    // Closes the wide views before another view of the middle frame is shown.
    void narrowViews();
    // Austrian bet types: the fixture's game numbers in the row headers of the grids with a row per game.
    void setGameNumbers();
    // The super match's separator under game 13 of the game grids (bet type "DE15" only).
    void placeSuperMatchLines();
    // A click on a game in a block-filter part chooses it for the current block or takes it out.
    void chooseGame(int g);

signals:
    void viewsStale();

private:
    Parts p_;
    const filters::RunContext& run_;
};

} // namespace tipwindow
