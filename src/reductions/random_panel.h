#pragma once
// The random-reduction panel of the tip-creation window: the reduction kind, the WP kind,
// the target row count, the prognosis-table letter, the simulation ranges, the state label
// and the two grids (desired percentages, result). It is the RandomView of the stage: the
// tip window places it, hands it in with the run's context and installs the callbacks.
#include "reductions/random_reduction.h"
#include "reductions/random_result_grid.h"
#include "reductions/wish_percent_grid.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace reductions {

class RandomPanel : public QWidget, public RandomView {
    Q_OBJECT
public:
    explicit RandomPanel(QWidget* parent = nullptr);
    ~RandomPanel() override;

    // What the panel reads of the tip window: its prognosis table (an empty table box of
    // sources 2 and 3 takes it; without it the box takes the shared pre-selection), and the
    // result sign and match day of game g (1..) for the grids.
    void setWindowPrognosisTable(std::function<QString()> table) { windowPrognosisTable = std::move(table); }
    void setGameSources(std::function<QString(int)> sign, std::function<QString(int)> day)
    {
        resultSign = std::move(sign);
        matchDay = std::move(day);
    }
    // The WP kind of the tip's prognosis option (preset 7 of the user settings).
    void setPrognosisKind(std::function<int()> kind) { prognosisKind = std::move(kind); }
    // All five simulation ranges take the numbers of their boxes.
    void txtQKSim_LostFocus();

    void ZK_Hinweis_Anzeigen();
    void ZK_Steuerelemente_Freigeben();
    void ZK_Eingabewerte_Anzeigen();
    // The prognosis table letter of the wish percentages, and the number of rows wanted.
    void showPrognosisTable(const QString& letter) { tableBox_->setText(letter); }
    void showTargetRows(const QString& rows) { txtZKVorgabeTipps->setText(rows); }
    // The number of rows wanted as the box shows it (0 when it shows none).
    int targetRows() const { return txtZKVorgabeTipps->text().toInt(); }
    // The result grid leaves its two-decimal view (a new tip starts in whole percentages).
    void showWholePercentages() { resultGrid_->setTwoDecimals(false); }
    // At the start of a run: "proz." chosen as by its click (whole percentages) and the view
    // switches shown as far as the reduction removed rows.
    void showPercentView();

    // Handlers of the panel's controls (connected by the panel itself).
    void optZKFilterungOnOff_Click(int index);
    void optZKWunschPrz_Click(int index);
    void chkZKSequenzgesteuert_Click();
    void txtZKVorgabeTipps_Change();
    void cmdIndividuelleWP_Click();
    void optWPProzAbs_Click(int index);
    void cmdWPDezimal_Click();

    // RandomView
    void clearResultGrid() override { resultGrid_->clearResults(); }
    void setStateLabel(const QString& text, int fore, int back) override;
    void showDeviation(const QString& text) override { resultGrid_->ZK_Abweichung_Anzeigen(text); }
    void showWishGrid() override { wishGrid_->ZK_GridWunschprozente_Anzeigen(true, 0); }
    void setButtonCaption(const QString& caption) override;

signals:
    // A setting changed: the tip is reset from the random reduction on.
    void tipResetWanted();
    // The caption of the window's random-reduction button (cmdProgrammfunktion(7)).
    void buttonCaptionChanged(const QString& caption);
    // Structure view of the tip window: the rows played, as counts.
    void playedStructureWanted();
    void parametersWanted();                                            // cmdZKParameter

private:
    widgets::ControlArray<widgets::OptionButton> optZKFilterungOnOff;   // 0..2
    widgets::ControlArray<widgets::OptionButton> optZKWunschPrz;        // 0..6
    widgets::TextBox* txtZKVorgabeTipps;
    widgets::ControlArray<widgets::TextBox> txtQKSim;                   // 1..5
    QLabel* lblZKHinweis0;                                              // lblZKHinweis(0)
    QCheckBox* chkZKSequenzgesteuert;                                   // reproducible kind only
    QPushButton* cmdZKParameter;
    QPushButton* cmdZKFilterINFO;
    std::function<QString()> windowPrognosisTable;
    std::function<QString(int)> resultSign;
    std::function<QString(int)> matchDay;
    std::function<int()> prognosisKind;

    // The table letter for the WP kind into the box; the table 1..6 (0 none).
    int presetPrognosisTable(int kind);
    void txtZKPrognTab_Change(const QString& typed);
    void txtZKPrognTab_LostFocus();
    QStringList resultSigns() const;
    WishSources wishSources() const;

    widgets::TextBox* tableBox_;                                        // txtZKPrognTab
    WishPercentGrid* wishGrid_;
    RandomResultGrid* resultGrid_;
    bool filling_ = false;
};

// The general information box of the random reduction (only while the window shows the part
// "ZK"); iSekunden above 0 asks, with a countdown, whether a locked tip is released, which
// `release` does.
void ZK_Info_Anzeigen(int iSekunden, bool logBearbeitungSofortFreigeben, const std::function<void()>& release = {});

} // namespace reductions
