#pragma once
// Arranges the tip window for a part: which part container shows, the create frame's controls,
// the simulation rows in place of the fixture and middle frames, and the room that wide views
// and the notes take from their neighbours.
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>

class QGroupBox;
class QWidget;
namespace evaluation {
class TipFixtureGrid;
class WinEvaluationView;
} // namespace evaluation
namespace filters {
class ProgramFunctionBar;
class TipCreatePanel;
} // namespace filters
namespace reductions {
class SimulationGrid;
}
namespace tipplan {
class TipPlanInputGrid;
}

namespace tipwindow {

class TipInfoPanel;
class TipFilePanel;
class WinEvaluationPanel;

// The frames and controls the arrangement moves, shows and hides.
struct PartFrames {
    QWidget* window = nullptr;
    QGroupBox* fixtureFrame = nullptr;
    evaluation::TipFixtureGrid* fixtureGrid = nullptr;
    TipInfoPanel* info = nullptr;
    QGroupBox* simulationFrame = nullptr;
    reductions::SimulationGrid* simulationGrid = nullptr;
    QWidget* partPanels = nullptr;
    QGroupBox* planFrame = nullptr;
    tipplan::TipPlanInputGrid* planGrid = nullptr;
    QWidget* blockInputs = nullptr;
    QGroupBox* blockFrame = nullptr;
    std::array<QWidget*, 4> partContainers{}; // 1 W/Q, 2 rank, 3 random reduction
    WinEvaluationPanel* winPanel = nullptr;
    evaluation::WinEvaluationView* winEvaluation = nullptr;
    QWidget* basisMini = nullptr;
    TipFilePanel* tipFile = nullptr;
    filters::TipCreatePanel* create = nullptr; // with the hit evaluation's pair beside its buttons
    filters::ProgramFunctionBar* functions = nullptr;
};

class PartArrangement : public QObject {
    Q_OBJECT
public:
    PartArrangement(const PartFrames& frames, QObject* parent);

    // ANZEIGE_Form_Anpassen: arranges the window for a part code.
    void arrange(const QString& sTeil);
    // The part last arranged; the window's part code may name a window opened from here since.
    QString shownPart() const { return shown_; }
    // Closes the simulation area when it is shown, bringing the fixture and middle frames back.
    void closeSimulation();
    // True shows the stored simulation rows in place of the fixture and middle frames, false hides them.
    void showSimulation(bool logAnzeigen);
    // The right click of a reduction frame: asks "Simulation" and starts what the frame offers.
    void offerSimulation(int iFrame);
    // Wide, the INFO frame lies over the part area: the part's panels give way; narrow, they come back.
    void infoWidthChanged(bool logBreit);
    // The part containers take changes only while the tip is open for editing.
    void enableForEditing(bool released);
    // Wide, the win-evaluation panel takes the room of the hidden INFO frame.
    void widenEvaluation(bool logBreit);
    // The notes take the height of the window; the fixture frame steps aside while they are typed.
    void widenForNotes(bool logBreit);

    // The part of a part button (0..8) and facts of a part code.
    static QString partOfButton(int iButton);
    static bool isPart(const QString& sTeil);
    static bool isBlockPart(const QString& sTeil);
    static int buttonOf(const QString& sTeil); // -1 for no part

signals:
    // The part's own areas follow the part shown (in the order they are connected).
    void partShown(const QString& sTeil);
    void sequenceSimulationWanted();

private:
    void showBlockArea(bool logBlockfilter, bool logTippplanEingabe);
    PartFrames f_;
    QString shown_;
    QRect narrowPanels_; // the place of the part containers while the panel is narrow
    QRect notesPlace_; // the tip-file frame's own place (design units) while the notes are wide
};

} // namespace tipwindow
