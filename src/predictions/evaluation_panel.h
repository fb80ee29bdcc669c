#pragma once
// The evaluation panel of the fixture-list window: hits A-B-C of each display option in the
// three statistics areas, their sums or odds products, the hit counters of the shown option,
// the area boxes, the difference buttons and the two information buttons. The window places
// it and runs the evaluation when the panel asks for it.
#include "predictions/evaluation.h"
#include "predictions/statistics_areas.h"
#include "widgets/control_array.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace predictions {

class EvaluationPanel : public QWidget {
public:
    explicit EvaluationPanel(QWidget* parent = nullptr);
    ~EvaluationPanel() override;

    // Called with the display option a label click chooses.
    void setOptionChooser(std::function<void(int option)> chooser) { chooser_ = std::move(chooser); }
    // Called after an area box stored a new range (the window runs the evaluation again).
    void setAreaChanged(std::function<void()> changed) { areaChanged_ = std::move(changed); }
    // Called when an area box gets the focus (the window ends the mark of the match worked on).
    void setAreaFocused(std::function<void()> focused) { areaFocused_ = std::move(focused); }

    // Names and ranges of the areas from the user settings, for n games.
    void loadAreas(int n);
    const StatArea* areas() const { return areas_; }

    // Shows the figures of one run; shownOption is the checked display option.
    void showEvaluation(const Evaluation& e, int shownOption);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(const QString& name, const QString& caption = QString());
    void areaEdited(int index);

    widgets::ControlArray<QLabel> rowHead_, areaHits_[4], statHead_, whole_, figure_[4], own_, colHead_;
    widgets::ControlArray<QLineEdit> areaBox_;
    widgets::ControlArray<QLabel> areaName_;
    widgets::ControlArray<QPushButton> different_;
    QLabel* changes_ = nullptr;
    QLabel* bomben_ = nullptr;
    StatArea areas_[4] = {};
    QString shownText_[4];
    int games_ = 0;
    std::function<void(int)> chooser_;
    std::function<void()> areaChanged_;
    std::function<void()> areaFocused_;
};

} // namespace predictions
