#pragma once
// The right-hand table of the random-reduction panel ("Ergebnis Zufallskürzung"): per game
// and sign the rows still played, as whole percentages, with two decimals or as counts with
// deviation colours; below it the deviation label and the view switches.
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace reductions {

class RandomResultGrid : public QWidget {
    Q_OBJECT
public:
    explicit RandomResultGrid(QWidget* parent = nullptr);

    // Column "TotoKZ" of the fixture grid, game 1 first (installed by the tip window).
    void setResultSigns(std::function<QStringList()> signs) { resultSigns = std::move(signs); }

    bool twoDecimals() const { return cmdWPDezimal->isChecked(); }
    void setTwoDecimals(bool on) { cmdWPDezimal->setChecked(on); }
    void showDeviationLabel(bool on) { lblZKHinweis2->setVisible(on); }
    void showDecimalSwitch(bool on) { cmdWPDezimal->setVisible(on); }
    // Back to "proz." without its click (a new source).
    void choosePercentView() { optWPProzAbs(1)->setChecked(true); }
    void clearResults() { gridZufallskürzungResultat->clearRows(); }
    QString gridCaption() const { return caption_->text(); }

    void ZK_GridZufallskürzungResultat_Anzeigen(bool logLeeren, bool logAbsolut);
    void ZK_GridZufallskürzungResultat_Vorbereiten();
    void ZK_GridZufallskürzungResultat_Einrichten();
    void ZK_Abweichung_Anzeigen(const QString& sText);
    void ZK_ProzentAbsolut_Umschalter_Anzeigen();

signals:
    void viewClicked(int index);                             // 1 "proz.", 2 "abs."
    void decimalsClicked();

private:
    widgets::DataGrid* gridZufallskürzungResultat;
    QLabel* lblZKHinweis2;                                   // lblZKHinweis(2)
    widgets::ControlArray<widgets::OptionButton> optWPProzAbs;   // 1 "proz.", 2 "abs."
    QPushButton* cmdWPDezimal;                               // checked: two decimals (picture 6308)
    std::function<QStringList()> resultSigns;
    QLabel* caption_;
};

// Background of a count cell: reached a against desired d (Windows colour value).
int deviationColour(int desired, int reached);

} // namespace reductions
