#pragma once
// The level files of the archive from the fixture-list window: the prize rank, the odds-level
// range and the favourites they are made for, and a menu that writes the hit-class rows, the
// favourite series or the week details, or prints the filter statistics of these rows.
#include <QWidget>

class QSpinBox;

namespace widgets {
class DropDownButton;
}

namespace fixturewindow {

class LevelFilesPanel : public QWidget {
    Q_OBJECT
public:
    explicit LevelFilesPanel(QWidget* parent = nullptr);

    // The favourites as the level files take them: 99 for no favourite condition.
    int rank() const;
    int levelFrom() const;
    int levelTo() const;
    int favourites() const;

    // Menu items: 1 hit classes of the range, 2 favourite series, 3 week details, 4 filter
    // statistics, 5 close.
    void runItem(int item);

signals:
    void writeHitClasses(int rank, int from, int to, int favourites);
    void writeFavouriteSeries(int rank);
    void writeWeekDetails(int rank, int from, int to);
    void printFilterStatistics(int rank, int favourites);

private:
    QSpinBox* spnRang_;
    QSpinBox* spnNiveauVon_;
    QSpinBox* spnNiveauBis_;
    QSpinBox* spnFavoriten_;
    widgets::DropDownButton* cmdNiveauDateien_;
};

} // namespace fixturewindow
