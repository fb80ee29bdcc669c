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
             QWidget* window);

    // The basis and prognosis pages, for the room under the plan input grid.
    QWidget* pages() const { return pages_; }
    // The prognosis grid and its choice panel, for the INFO frame that shows them.
    QWidget* prognosisGridView() const;
    QWidget* prognosisChoiceView() const;
    // The plan beside the block view of the block filters.
    QWidget* filterPlanView() const;

    // The text of the chosen prognosis table ("A".."F"; empty: none).
    QString prognosisTableName() const;
    // The prognosis option ticked in the panel (0 when none is).
    int checkedPrognosisKind() const;
    // As a click on prognosis option iOption (nothing for an option the panel lacks).
    void choosePrognosisKind(int iOption);
    // Transfers the chosen prognosis into the plan, as its button does.
    void transferPrognosis();
    // Ticks basis kind iArt and rank iRang without a click (a preset of a new tip).
    void presetBasis(int iArt, int iRang);
    void showBasisInfo();
    // Opens the guarantee table of the basis system.
    void showGuaranteeTable();
    // The game number of each row in the prognosis grid and in the plan of the block filters.
    void showGameNumbers();
    // The line under the main games in the prognosis grid and the plan of the block filters.
    void setSuperMatchLine(int iNachZeile);
    // A cell of the prognosis grid (the rank RF, the signs per game), and its row count.
    QString prognosisCell(int iSpiel, const widgets::ColumnKey& key) const;
    int prognosisRows() const;

    void PROGNOSE_Prognoseauswahl_Übernehmen(int iOption);
    void PROGNOSE_Prognose_Anzeigen();
    // Picks table iTabelle (1 = "A") in the table box without running its handler; gives the
    // box's text for it.
    QString choosePrognosisTable(int iTabelle);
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
    // A command has acted: the focus goes to the first program function.
    void functionsFocusWanted();
    // The block selection changed: the part buttons count the blocks with games again.
    void blockFunctionsStale();
    // A left click on the guarantee table label of the basis panel.
    void guaranteeLabelClicked();

private:
    void installPlanHost();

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
    void PROGNOSE_Prognoseursprung_Anzeigen();
    void PROGNOSE_Steuerelemente_Einblenden();
    // Plan grids.
    void gridTippplanFürEingabe_DblClick(int iZeile);
    void gridTippplanImFilterfenster_Click(int iZeile);
    void gridTippplanImFilterfenster_HeaderClick(bool deselect);

    const filters::RunContext& run_;
    tipplan::TipPlanInputGrid& planGrid_;
    evaluation::TipFixtureGrid& fixtureGrid_;
    QWidget* window_;
    QWidget* pages_ = nullptr;

    tipplan::TipBasisPanel* basisPanel;
    QPushButton* cmdSystemLaden;
    QMenu* mnuSystemLaden;
    QGroupBox* framePrognoseAuswahl;
    widgets::ControlArray<QRadioButton> optPrognoseArt; // 0..3
    QCheckBox* chkRangfolgeFärben;
    QCheckBox* chkAutomatik;
    QPushButton* cmdPrognoseÜbertragen;
    QPushButton* cmdGrundtippÜbertragen;
    QPushButton* cmdPrognosenHinweis;
    QLabel* lblHinweisPrognose;
    predictions::PrognosisGrid* gridPrognose;
    filters::TipPlanFilterGrid* planFilterGrid;

    std::shared_ptr<tipplan::PrognosisPlanAccess> prognosisAccess_;
    QString planShownTip_; // the tip whose prognosis origin the panel shows
    QComboBox* txtPrognTab;
    QGroupBox* frameTippplanFürFilter;
};

} // namespace tipwindow
