#pragma once
// The prediction area of the fixture-list window: builds its panels (type column, inputs,
// prognosis frame, evaluation) and runs what they start: the type switch, the download
// protection per type, the conversion and limit menus, the display options and the evaluation
// with its figures and hit letters.
#include "fixtures/fixture_file.h"
#include "fixturewindow/prediction_commands.h"
#include "predictions/evaluation.h"
#include "predictions/surprise_limits.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QWidget;
namespace predictions {
class EvaluationPanel;
}

namespace fixturewindow {

class PrognosisFrame;
class PrognosisTypePanel;
class PredictionInputsPanel;
struct ShownPrediction;

// What the area takes of the window.
struct PredictionRoles {
    std::function<bool()> filling;      // the window is being filled: no evaluation yet
    std::function<void()> evaluated;    // after each evaluation (the stakes' odds level)
    std::function<void(int game)> markRow; // marks a game's row in the match grid (0: none)
};

class PredictionController : public QObject {
    Q_OBJECT
public:
    // The panels are children of `window`, for the window to place; the evaluation panel comes
    // with addEvaluationPanel, after the controls the window places between them.
    PredictionController(QWidget* window, PredictionRoles roles);
    predictions::EvaluationPanel* addEvaluationPanel(QWidget* window);

    PrognosisTypePanel* typePanel() const { return types_; }
    PredictionInputsPanel* inputsPanel() const { return inputs_; }
    PrognosisFrame* frame() const { return frame_; }
    predictions::EvaluationPanel* evaluationPanel() const { return evaluation_; }

    // At load: the protection per type, the standard limits, type A and the user's option.
    void load();
    // Runs the evaluation and shows its figures and the prognosis grid (not while filling).
    void evaluate();
    // Type k (1..6) becomes the shown type: captions, protection, inputs, limits, evaluation.
    void showType(int k);
    // The download protection per type read again (after the global check box changed), and shown.
    void readProtection();
    void showProtection();
    // Selects display option 0..3 and runs the evaluation exactly once.
    void selectOption(int option);
    int shownOption() const { return shown_; }
    // The prognosis shown, as the list stores it: the option, with the shown type for
    // percentages and odds.
    fixtures::ListPrognosis shownPrognosis() const;
    // How the option of a prognosis reads ("[A] Bestquoten Quo"), for the save question.
    QString prognosisCaption(const fixtures::ListPrognosis& p) const;
    // Shows a list's stored prognosis (its type, then its option); a list without one keeps
    // the option shown (the user's preferred one at the window's load).
    void showPrognosis(const fixtures::ListPrognosis& stored);
    // After a conversion or reset command: the inputs shown again and evaluated.
    void afterCommand(After after);
    // The items of the percentage, odds (asked interactively), reset and limit menus.
    void percentMenuItem(int item);
    void oddsMenuItem(int item);
    void resetMenuItem(int item);
    void limitMenuItem(int item);
    void tendenciesToPercent();
    // What the printout takes of display option `kind` (1..3), after evaluating it with fresh
    // hit letters.
    ShownPrediction shownPrediction(int kind);

private:
    void switchProtection();
    void optionChosen(int option);
    void nextOption();
    void limitEdited(int r, int o);

    PredictionRoles roles_;
    PrognosisTypePanel* types_ = nullptr;
    PredictionInputsPanel* inputs_ = nullptr;
    PrognosisFrame* frame_ = nullptr;
    predictions::EvaluationPanel* evaluation_ = nullptr;
    int shown_ = 0; // the display option shown
    std::array<predictions::OptionFigures, 4> figures_{}; // of the last evaluation
    // Per display option: the hit letters (appended by each run, so a reader empties them
    // first) and the longest runs of A, B, C and V hits (1..4).
    QString hitLetters_[4];
    int maxRun_[4][5] = {};
    std::array<bool, 7> protected_{}; // per type 1..6; 0: any of them
    predictions::SurpriseDefaults limitStandard_; // read at load
};

} // namespace fixturewindow
