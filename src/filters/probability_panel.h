#pragma once
// The W/Q part of the tip window: filter on/off, the prediction basis and its table letter,
// the analysis button and the bounds of criterion rows 15 (p-value) and 16 (first-rank
// odds), with their check against the results. The forecast of the result row is the
// ResultRowForecastView's; the panel colours its bound inputs from the values it keeps.
#include "filters/block_filter_panel.h"
#include "filters/result_row_forecast.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <utility>

class QGridLayout;

namespace filters {

struct RunContext;

class ProbabilityPanel : public QWidget {
    Q_OBJECT
public:
    ProbabilityPanel(const RunContext& window, ResultRowForecastView& forecast, QWidget* parent = nullptr);

    // The fixture grid's result sign and match day of a game (the window's cells).
    void setFixtureCells(std::function<QString(int game)> resultSign, std::function<QString(int game)> matchDay)
    {
        resultSign_ = std::move(resultSign);
        matchDay_ = std::move(matchDay);
    }
    // Fills the table letter box for a prediction basis and writes the letter to g_WQ_iPrognoseTab.
    void setPrognosisTableSource(std::function<void(int iPrognoseArt)> source) { prognosisTable_ = std::move(source); }
    // The window's tip-plan prediction choice (option, table letter) for the forecast.
    void setPlanPrognosisSource(std::function<std::pair<int, int>()> source) { planPrognosis_ = std::move(source); }

    // Checks rows iVonZeile..iBisZeile (only 15 and 16 are handled) against the results.
    void WQ_FILTERKONTROLLE_Durchführen(int iVonZeile, int iBisZeile);
    // Rows 15 and 16 marked in muted colours while the window was locked get normal colours.
    void FILTERKONTROLLE_Farben_Freigeben();
    // Brings the panel in line with the filter's settings, ends with forecast and check.
    void WQ_Eingabewerte_Anzeigen();

    // The bounds of row 15 or 16 put into its boxes from outside (a loaded tip).
    void showBounds(int iZeile, const QString& min, const QString& max)
    {
        txtMin_(iZeile)->setText(min);
        txtMax_(iZeile)->setText(max);
    }

    // The counts of row 15 or 16 (made by the window) under their headings in the row.
    void placeCounts(int iZeile, QLabel* affected, QLabel* removed);
    // The heading over column c (0 min. .. 4 removed) of row 15 or 16.
    QLabel* columnHeading(int iZeile, int c) const { return columnHeadings_[iZeile - 15][c]; }

    // Simulation note 1 (probability) or 2 (odds) shows sCaption; empty hides it.
    void showSimulationNote(int iNr, const QString& sCaption);
    // Before a run: for an odds analysis the notes show beside the filters that have a bound
    // and the headings count the rows "entfernbar"; otherwise the notes hide and the headings
    // count the rows "    entfernt".
    void markOddsAnalysis(bool logAnalyse);

    // The table letter as it stands in its box.
    QString prognosisTableText() const { return txtWQPrognTab_->text(); }
    // Shows the letter (untouched when it is there already, so no edit signal) and pre-selects
    // the box for prediction kind iArt; iTabBuchstabe takes the letter chosen.
    void presetPrognosisTable(int iArt, const QString& letter, int& iTabBuchstabe);
    // The status-line hint of a prognosis kind button.
    QString prognosisKindHint(int iIndex) const;
    // Chooses prognosis kind iIndex alone (the buttons are not exclusive by themselves) and
    // colours the group; returns the chosen index or -1.
    int chooseOnlyPrognosisKind(int iIndex, const QColor& face);

    FieldLook minLook(int iZeile) const { return look(false, iZeile); }
    FieldLook maxLook(int iZeile) const { return look(true, iZeile); }

    // Deletes the bound of row 15 or 16: the tip is reset from W/Q and the analyses made with
    // it are dropped (nothing when the row holds no bound).
    void deleteBound(int iZeile);

signals:
    // A bound of row 15 or 16 was typed or deleted (the tip was reset from W/Q).
    void boundsChanged();
    // The filtering was switched off (0) or on (1), a prognosis kind (0..3) was clicked, the
    // table letter was typed, the analysis button was clicked.
    void filteringClicked(int iIndex);
    void prognosisKindClicked(int iIndex);
    void prognosisTableEdited();
    void analysisClicked();
    // A bound box of row 15 or 16 got the focus.
    void boundFocused(int iZeile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldLook look(bool max, int iZeile) const;
    void setLook(bool max, int iZeile, const FieldLook& l);
    void boundEdited(bool max, int iZeile, const QString& text);

    const RunContext& window_;
    ResultRowForecastView& forecast_;
    widgets::ControlArray<widgets::OptionButton> optWQFilterungOnOff_; // 0 off, 1 on
    widgets::ControlArray<widgets::OptionButton> optWQPrognArt_;       // 0..3
    widgets::TextBox* txtWQPrognTab_;
    QPushButton* cmdWQAnalyse_;
    bool cmdWQAnalyseDropDown_ = false; // the button shows its drop-down arrow
    widgets::ControlArray<QPushButton> cmdDelBereich_;                 // 15, 16
    widgets::ControlArray<widgets::TextBox> txtMin_;                   // 15, 16
    widgets::ControlArray<widgets::TextBox> txtMax_;
    widgets::ControlArray<QLabel> lblFilterArtBez_;                    // 6 above row 15, 7 above row 16
    // The words of lblFilterArtBez_, each over its column: a padded line drifts from the fields.
    QLabel* columnHeadings_[2][5] = {};
    QGridLayout* grid_ = nullptr;
    void showColumnHeadings(int iZeile);
    widgets::ControlArray<QLabel> lblHinweisSimulation_;               // 1 beside row 15, 2 beside row 16
    std::function<QString(int game)> resultSign_;
    std::function<QString(int game)> matchDay_;
    std::function<void(int iPrognoseArt)> prognosisTable_;
    std::function<std::pair<int, int>()> planPrognosis_;
    FieldLook looks_[2][2];
};

} // namespace filters
