#pragma once
// The prognosis frame of the fixture-list window (framePrognose): the four display options,
// the p-value and first-rank odds of the known results, and the prognosis grid with its heads.
#include <QGroupBox>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
namespace filters {
struct GivenForecastLabels;
}
namespace predictions {
class PrognosisGrid;
}

namespace fixturewindow {

class PrognosisFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit PrognosisFrame(QWidget* parent);

    // Checks display option 0..3 (its handler runs when it was not checked yet).
    void setOption(int option);
    bool isOptionChecked(int option) const;
    // The checked option, -1 when none.
    int checkedOption() const;
    // The caption of display option 0..3 as shown.
    QString optionCaption(int option) const;
    // The two type-dependent options read "<short name> Prz" and "<short name> Quo".
    void showTypeName(const QString& shortName);
    predictions::PrognosisGrid* grid() const { return gridPrognose; }
    // The labels of the relative p-value and the first-rank odds.
    filters::GivenForecastLabels forecastLabels() const;
    // The head buttons over the grid, which end the mark of the match worked on.
    const std::array<QPushButton*, 3>& headButtons() const { return headButtons_; }

signals:
    void optionChosen(int option);

private:
    std::array<QRadioButton*, 4> optPrognoseArt{};
    QLabel* lblPWert = nullptr;
    QLabel* lblQuote = nullptr;
    predictions::PrognosisGrid* gridPrognose = nullptr;
    std::array<QPushButton*, 3> headButtons_{};
};

} // namespace fixturewindow
