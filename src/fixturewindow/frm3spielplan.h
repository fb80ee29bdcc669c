#pragma once
// The fixture-list window: one list of the current bet type (current, previous, next or an
// archived event) with its matches, kick-offs and results, the prediction inputs of the shown
// prognosis type, the prognosis grid and the evaluation. Opened after g_SPIELPLAN_iAnsicht was
// set (1..4; any other value first shows the new-list dialog).
#include "fixturewindow/prediction_commands.h"
#include "predictions/evaluation.h"
#include "fixturewindow/list_life_cycle.h"
#include "predictions/surprise_limits.h"
#include "widgets/column_key.h"
#include "widgets/control_array.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QGridLayout;
class QLayout;
class QCheckBox;
class QLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace predictions {
class PredictionInputGrids;
} // namespace predictions
namespace widgets {
class DataGrid;
class DropDownButton;
class TextBox;
} // namespace widgets

namespace fixturewindow {
class ListHeaderPanel;
class MatchGridsPanel;
class StakesFrame;
class LevelFilesPanel;
class TipTransferFrame;
class ListCommandBar;
struct ColumnDeletion;
class ArchiveToolsPanel;
class ImportMenuPanel;
class ListPrintPanel;
struct ShownPrediction;
class PredictionController;
} // namespace fixturewindow

class frm3SpielPlan : public QDialog {
public:
    explicit frm3SpielPlan(QWidget* owner = nullptr);
    ~frm3SpielPlan() override;


    // An unattended odds run (the batch over the archive or the bookmaker recompute) is under way.
    bool oddsRunUnderWay() const { return m_logStapeldurchlauf || recomputing_; }

    // Asks whether changes are to be saved; false: the caller must stop.
    bool SPIELPLAN_FUNC_logÄnderungen_Sichern();
    // Loads and shows the list of g_SPIELPLAN_iAnsicht (run at opening and after a command).
    void Form_Activate();
    // The prediction area: type, inputs, prognosis frame and evaluation.
    fixturewindow::PredictionController* prediction() const { return prediction_; }
    // The odds menu (items 1..8); a batch or the bookmaker recompute takes the draw-aware mode
    // without a question.
    void cmdQuotexToProzent_MenuClick(int item);
    // The type switch (1..6): grids, limits, captions of the shown type, then the evaluation.
    void cmdPrognAuswRechts_Click(int k);
    // Begin, end, closing line and prognosis moment of the list in memory into the header.
    void SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    // Marks the row of game iSpiel in the match grid; 0 removes the mark.
    void SPIELPLAN_Spielzeile_Hervorheben(int iSpiel);
    // The setters of the imports: a sign, or a goal result with its sign, into the results grid
    // of game iSpiel, asking first when it contradicts what is there; false when refused.
    bool SPIELPLAN_FUNC_logTotoKZ_Setzen(int iSpiel, const QString& sTotoKZ);
    bool SPIELPLAN_FUNC_logTorergebnis_Setzen(int iSpiel, const QString& sTorergebnis);
    // Runs the evaluation and shows its figures and the prognosis grid.
    void SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void showList();
    void showProtection();
    void SPIELPLAN_Prognoseschutz_Einlesen();

    bool logFensterFüllen = false;
    bool loaded_ = false;
    fixturewindow::PredictionController* prediction_ = nullptr;
    predictions::PredictionInputGrids* frameProzente = nullptr; // the prediction area's input grids
    // Selects a display option and runs the evaluation exactly once.
    void selectPrognosis(int option);
    // The printout's evaluation of a display option and what the prediction area then shows.
    fixturewindow::ShownPrediction shownPrediction(int kind);
    // A batch conversion of odds over the archive runs; the bookmaker recompute runs (the odds
    // conversion then takes the draw-aware mode without a question).
    bool m_logStapeldurchlauf = false;
    bool recomputing_ = false;
    QGroupBox* frameSpielPlan_ = nullptr;
    fixturewindow::ListHeaderPanel* header_ = nullptr;
    fixturewindow::MatchGridsPanel* games_ = nullptr;
    QString sEingabeSicherung;
    QString sPrognoseSicherung;
    QGroupBox* framePrognose_ = nullptr; // the prediction area's prognosis frame
    fixturewindow::TipTransferFrame* frameÜbertragen_ = nullptr;
    fixturewindow::LevelFilesPanel* pnlNiveauDateien_ = nullptr;
    fixturewindow::ArchiveToolsPanel* pnlArchivwerkzeuge_ = nullptr;
    fixturewindow::ImportMenuPanel* pnlImporte_ = nullptr;
    fixturewindow::ListPrintPanel* pnlDrucken_ = nullptr;
    QPushButton* cmdDownloadHeader_ = nullptr;
    QList<QWidget*> unmarkOnFocus_; // controls whose focus ends the mark of the match being worked on
    void editFirstPercentage();
    QTabWidget* tabBereiche_ = nullptr; // the pages of games, predictions and evaluation
    // Brings the page that holds `control` to the front: the keyboard's way through the grids
    // crosses from one page to the next.
    void showPageOf(QWidget* control);
    fixturewindow::StakesFrame* frameEinsatz_ = nullptr;
    // The list and the window's own record of the shown prediction inputs.
    bool savePlan(const QString& path, QString& prognosisShot);
    QString sAktSpielplanPfad;
    QString sAktSpielplanDatei;
    fixturewindow::ListCommandBar* commandBar_ = nullptr;
    fixturewindow::ListLifeCycle* lifeCycle_ = nullptr;
    // The columns the user chose in the column-delete menu, emptied in the list and the grids.
    void deleteColumns(const fixturewindow::ColumnDeletion& d);
};
