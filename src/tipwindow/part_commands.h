#pragma once
// The commands of the tip window's part buttons and print menu, and of the create frame:
// create the rows (from the start or from the part shown), release the tip for editing.
#include <QObject>

class QWidget;
namespace evaluation {
class TipFixtureGrid;
}
namespace filters {
class ProgramFunctionBar;
struct RunContext;
class TipCreatePanel;
} // namespace filters
namespace tipplan {
class TipPlanInputGrid;
}

namespace tipwindow {

class PartArrangement;
class TipLifeCycle;

class PartCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window = nullptr; // owner of the printouts
        filters::ProgramFunctionBar* functions = nullptr;
        filters::TipCreatePanel* create = nullptr;
        tipplan::TipPlanInputGrid* planGrid = nullptr;
        evaluation::TipFixtureGrid* fixtureGrid = nullptr;
        PartArrangement* parts = nullptr;
        TipLifeCycle* lifeCycle = nullptr;
    };
    PartCommands(const Parts& parts, const filters::RunContext& run, QObject* parent);

    // cmdProgrammfunktion: 0..8 the parts, 9 the slip printing, 10 leaving the tip.
    void functionClicked(int iIndex);
    // The print menu: 1 slips, 2 the tip list, 3 the tip list as PDF.
    void printItemChosen(int iItem);
    // cmdTippErstellen: asks how far back a run of complete rows starts, then runs.
    void createRows();
    // cmdTippBearbeiten: the hint of the part, then the tip is released for editing.
    void releaseForEditing();

signals:
    void hintSwitchWanted();

private:
    void buildPrintMenu();
    Parts p_;
    const filters::RunContext& run_;
};

} // namespace tipwindow
