#pragma once
// The rank-reduction panel of the tip-creation window: the on/off pair, the rank and mode
// options, the desired percent and row count, the step and optimal-mode boxes, the hint
// label and the result grid with its footer line of the played rows. It is the RankView of
// the stage: the tip window places it, hands it in with the run's context and wires the hooks.
#include "reductions/rank_reduction.h"
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/data_grid.h"
#include "widgets/text_box.h"

#include <QLabel>
#include <QWidget>
#include <functional>

namespace reductions {

class RankPanel : public QWidget, public RankView {
    Q_OBJECT
public:
    explicit RankPanel(QWidget* parent = nullptr);

    // Column "TotoKZ" of the fixture grid, game 1 first (installed by the tip window).
    void setResultSigns(std::function<QStringList()> signs) { resultSigns = std::move(signs); }

    void RK_Anzeige_Aktualisieren() { RK_Eingabewerte_Anzeigen(); }
    void RK_Eingabewerte_Anzeigen();
    void RK_Eingabefelder_Freigeben(bool logFreigeben);
    void RK_Optionen_Markieren();
    void RK_GridRangkürzung_Anzeigen();
    void RK_GridRangkürzung_Aufbauen();
    void RK_GridRangkürzung_Leeren();
    void RK_GridRangkürzung_Formatieren();

    // The handlers of the panel's controls (connected by the panel itself).
    void optRKFilterungOnOff_Click(int index);
    void optRKRang_Click(int index);
    void optRKModusABCDE_Click(int index);
    void txtRKVorgabeProz_Change();
    void txtRKVorgabeTipps_Change();
    void chkRKSchrittweite_Click();
    void chkRKOptimalModus_Click();
    void lblRKVorgabeProzVon_Click();

    // Footer cell of a column key ("GAR", "Rang", "Reihen", "Aufwand", "Rang1".."Rang7").
    widgets::GridCell footer(const widgets::ColumnKey& key) const { return gridRangkürzungFuss->cell(1, key); }
    QString gridCaption() const { return caption_->text(); }

    // RankView
    bool rankOneSelected() const override;
    QString percentText() const override;
    QString rowsText() const override;
    bool optimalChecked() const override;
    QString resultText(int g) const override;
    void setGridCaption(const QString& sCaption) override;
    void setHint(const QString& sHinweis) override;
    void setButtonCaption(const QString& sCaption) override;
    void showResults() override { RK_GridRangkürzung_Anzeigen(); }
    void selectMode(int iModus) override;
    void setOptimalChecked(bool on) override;

signals:
    // The user clicked the optimal-mode box (its value after the panel's own handler).
    void optimalModeClicked(int on);
    // A setting changed: the tip is reset from the rank reduction on.
    void tipResetWanted();
    // The caption of the window's rank-reduction button (cmdProgrammfunktion(6)).
    void buttonCaptionChanged(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::ControlArray<widgets::OptionButton> optRKFilterungOnOff;   // 0..1
    widgets::ControlArray<widgets::OptionButton> optRKRang;             // 1..6
    widgets::ControlArray<widgets::OptionButton> optRKModusABCDE;       // 1..6
    QLabel* lblRKVorgabeProzVon;
    widgets::TextBox* txtRKVorgabeProzVon;
    widgets::TextBox* txtRKVorgabeProzBis;
    widgets::TextBox* txtRKVorgabeTipps;
    widgets::CheckBox* chkRKSchrittweite;
    widgets::CheckBox* chkRKOptimalModus;
    QLabel* lblRKHinweis;
    widgets::DataGrid* gridRangkürzung;
    // The footer line below the grid (the played rows), same column keys.
    widgets::DataGrid* gridRangkürzungFuss;
    std::function<QStringList()> resultSigns;
    void addPercentRows(int step);
    void settingsChanged();
    QLabel* caption_;
    bool filling_ = false;   // controls set from the settings: no handler runs
    bool modeChosen_ = false; // the mode is the user's (or the tip's), not the default
};

// The help box of the stage (only while the window shows the part "RK"); iModus above 0
// offers to release a locked tip (unless tips open released), which `release` does.
void RK_Info_Anzeigen(int iModus, bool logBearbeitungSofortFreigeben, const std::function<void()>& release = {});

} // namespace reductions
