#pragma once
// The printout of the fixture-list window: the match table, the three prediction sections (each
// evaluated in the window in turn) and the footer, on the printer the user chooses.
#include "predictions/evaluation.h"

#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace predictions {
class PredictionInputGrids;
class PrognosisGrid;
} // namespace predictions
namespace printing {
struct PredictionSection;
}

namespace fixturewindow {

class StakesFrame;

// What the prediction area shows after one display option was evaluated for the printout.
struct ShownPrediction {
    predictions::OptionFigures figures;
    QString hitLetters;            // of this evaluation alone
    std::array<int, 5> longestRuns{}; // 1 A, 2 B, 3 C, 4 V
    QString typeLetter, typeName;  // the type menu's caption and the type's designation
    std::array<QString, 2> limits; // the surprise limits printed for the kind
};

struct ListPrintoutRoles {
    QWidget* window = nullptr; // owner of the printer choice
    const predictions::PredictionInputGrids* inputs = nullptr;
    const predictions::PrognosisGrid* prognosis = nullptr;
    const StakesFrame* stakes = nullptr;
    std::function<int()> shownOption;
    // Selects the display option and runs the evaluation exactly once.
    std::function<void(int option)> showOption;
    // Evaluates display option `kind` with fresh hit letters and tells what the area shows.
    std::function<ShownPrediction(int kind)> evaluate;
    std::function<QString()> eventKey;
};

class ListPrintout {
public:
    explicit ListPrintout(ListPrintoutRoles roles);

    // The print dialog; false when the user cancelled.
    bool choosePrinter();
    // Prints on the list printer of the program settings when it is installed; the chosen
    // printer comes back afterwards.
    void printOnListPrinter();
    // The document on the current printer; leaves the user's display option shown.
    void print();

private:
    printing::PredictionSection section(int kind);

    ListPrintoutRoles roles_;
};

} // namespace fixturewindow
