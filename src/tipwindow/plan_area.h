#pragma once
// The plan area of the tip window: the basis choice and the prognosis panel under the plan
// input grid, and the plan beside the block view of the block filters. It reports to the
// window by signals what the other areas must follow.
#include "widgets/column_key.h"
#include "widgets/control_array.h"

#include <QObject>
#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
namespace evaluation {
class TipFixtureGrid;
}
namespace filters {
class ProgramFunctionBar;
struct RunContext;
class TipPlanFilterGrid;
} // namespace filters
namespace predictions {
class PrognosisGrid;
}
namespace tipplan {
class PrognosisPlanAccess;
class TipBasisPanel;
class TipPlanInputGrid;
} // namespace tipplan

namespace tipwindow {

class PlanArea : public QObject {
    Q_OBJECT
public:
    // The window places the pages under the input grid and the plan frame beside the blocks.
    PlanArea(const filters::RunContext& run, tipplan::TipPlanInputGrid& planGrid, evaluation::TipFixtureGrid& fixtureGrid,
             filters::ProgramFunctionBar& functions, QWidget* window);

    // The basis and prognosis pages, for the room under the plan input grid.
    QWidget* pages() const { return pages_; }

    tipplan::TipBasisPanel* basisPanel;
    QPushButton* cmdSystemLaden;
    QMenu* mnuSystemLaden;
    QGroupBox* framePrognoseAuswahl;
    widgets::ControlArray<QRadioButton> optPrognoseArt; // 0..3
    QComboBox* txtPrognTab;
    QCheckBox* chkRangfolgeFärben;
    QCheckBox* chkAutomatik;
    QPushButton* cmdPrognoseÜbertragen;
    QPushButton* cmdGrundtippÜbertragen;
    QPushButton* cmdPrognosenHinweis;
    QLabel* lblHinweisPrognose;
    predictions::PrognosisGrid* gridPrognose;
    QGroupBox* frameTippplanFürFilter;
    filters::TipPlanFilterGrid* planFilterGrid;

    // Basis choice.
    void optBasisSystem_Click(int iIndex);
    void optGarRang_Click(int iIndex);
    void cmdSystemLaden_DropDown();
    void cmdSystemLaden_MenuClick(int iItem);
    void cmdGarantieTabelle_Click();
    // Prognosis panel.
    void optPrognoseArt_Click(int iIndex);
    void txtPrognTab_Chosen();
    void chkAutomatik_Click();
    void cmdPrognoseÜbertragen_Click();
    void cmdGrundtippÜbertragen_Click();
    void framePrognoseAuswahl_DblClick();
    void PROGNOSE_Prognoseauswahl_Übernehmen(int iOption);
    void PROGNOSE_Prognose_Anzeigen();
    void PROGNOSE_Prognoseursprung_Anzeigen();
    // Picks table iTabelle (1 = "A") in the table box without running its handler; gives the
    // box's text for it.
    QString choosePrognosisTable(int iTabelle);
    // Ticks prognosis option iOption without running its handler (a preset, not a click).
    void presetPrognosisOption(int iOption);
    void PROGNOSE_Steuerelemente_Einblenden();
    // Plan grids.
    void gridTippplanFürEingabe_DblClick(int iZeile);
    void gridTippplanImFilterfenster_Click(int iZeile);
    void gridTippplanImFilterfenster_HeaderClick(const widgets::ColumnKey& sKey);
    // The block selection of the current block was shown.
    void planFilterSelectionShown(int iBlockNr);
    // Shows the plan area for a part ("TP", the block filters, ...).
    void planAreaShown(const QString& sTeil);
    // After the plan was evaluated: the plan grids and the basis panel follow.
    void planChanged();
    // The tip is reset from part sTeil: a plan changed by hand ends the automatic transfer.
    void tipResetFrom(const QString& sTeil);

signals:
    // The wide views of other areas are to close.
    void narrowWanted();
    // The prognosis option iOption with table letter iTabelle is shown.
    void prognosisShown(int iOption, int iTabelle);

private:
    void installPlanHost();

    const filters::RunContext& run_;
    tipplan::TipPlanInputGrid& planGrid_;
    evaluation::TipFixtureGrid& fixtureGrid_;
    filters::ProgramFunctionBar& functions_;
    QWidget* window_;
    QWidget* pages_ = nullptr;
    std::shared_ptr<tipplan::PrognosisPlanAccess> prognosisAccess_;
    QString planShownTip_; // the tip whose prognosis origin the panel shows

public:
    QString prognosisTableName() const;
};

} // namespace tipwindow
