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

namespace predictions {
class EvaluationPanel;
class PredictionInputGrids;
class PrognosisGrid;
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
} // namespace fixturewindow

class frm3SpielPlan : public QDialog {
public:
    explicit frm3SpielPlan(QWidget* owner = nullptr);
    ~frm3SpielPlan() override;

    QLabel* lblPrognoseArt = nullptr;
    predictions::PredictionInputGrids* frameProzente = nullptr;
    predictions::PrognosisGrid* gridPrognose = nullptr;
    predictions::EvaluationPanel* pnlAuswertung = nullptr;
    widgets::ControlArray<QRadioButton> optPrognoseArt;
    // Element 2 only: the relative p-value and the theoretical first-rank odds of the known
    // results under the shown prognosis.
    widgets::ControlArray<QLabel> lblPWert;
    widgets::ControlArray<QLabel> lblQuote;
    widgets::ControlArray<QPushButton> cmdPrognAuswRechts;
    widgets::DropDownButton* cmdPrognAuswLinks = nullptr;
    widgets::ControlArray<QPushButton> cmdPrognAuswMitte;
    QPushButton* cmdPrognoseschutz = nullptr;
    QLabel* lblHinweisKeinDownload = nullptr;
    QPushButton* cmdInfoProzent = nullptr;
    QPushButton* cmdInfoFaireQuoten = nullptr;
    widgets::ControlArray<widgets::DropDownButton> cmdGrenzwerte;
    // Items 0 and 24: the captions over the surprise limits; a click runs the special statistics.
    widgets::ControlArray<QLabel> lblSevDiv;
    QLineEdit* txtTendenzKracher = nullptr;
    QLineEdit* txtTendenzBombe = nullptr;
    QPushButton* cmdPrognosenAuswahl = nullptr;

    // An unattended odds run (the batch over the archive or the bookmaker recompute) is under way.
    bool oddsRunUnderWay() const { return m_logStapeldurchlauf || recomputing_; }
    QPushButton* cmdTendenzToProzent = nullptr;
    QPushButton* cmdProzentToQuotex = nullptr;
    QPushButton* cmdQuotexToProzent = nullptr;
    QPushButton* cmdPrz0 = nullptr;
    QPushButton* cmdProzentHead1 = nullptr;

    // Asks whether changes are to be saved; false: the caller must stop.
    bool SPIELPLAN_FUNC_logÄnderungen_Sichern();
    // Loads and shows the list of g_SPIELPLAN_iAnsicht (run at opening and after a command).
    void Form_Activate();
    // The items of the percentage and odds menus (1..8).
    void cmdProzentToQuotex_MenuClick(int item);
    void cmdQuotexToProzent_MenuClick(int item);
    void cmdProzentHead_MenuClick(int item);
    void cmdTendenzToProzent_Click();
    // The type switch (1..6): grids, limits, captions of the shown type, then the evaluation.
    void cmdPrognAuswRechts_Click(int k);
    void cmdPrognAuswLinks_MenuClick(int item);
    // The next type, after F type A.
    void cmdPrognAuswMitte_Click();
    // Switches the download protection of the shown type after its questions.
    void cmdPrognoseschutz_Click();
    // Column heads: show the percentage (odds) table and open the reset menu.
    void cmdProzentHead_Click(int index);
    void cmdQuotexHead_Click(int index);
    // Items 1..6 of the limit menu; the evaluation runs whatever the answer.
    void cmdGrenzwerte_MenuClick(int item);
    // The next display option, cyclically.
    void cmdPrognosenAuswahl_Click();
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
    // Per display option: the hit letters (appended by each run, so a reader empties them
    // first) and the longest runs of A, B, C and V hits (1..4).
    QString m_sGrundtippFolge[4];
    int m_iMaxFolge[4][5] = {};

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void showList();
    void colourTypeButtons();
    QLayout* typeControls();
    void showProtection();
    QGridLayout* limitBoxes();
    void showLimits();
    void limitEdited(int row, int outcome);
    void SPIELPLAN_Prognoseschutz_Einlesen();
    void optPrognoseArt_Click(int index);
    enum class MenuKind { Percent, Odds, Reset };
    void popupMenu(QPushButton* b, const std::vector<fixturewindow::MenuItem>& items, MenuKind kind);
    void afterCommand(fixturewindow::After after);

    bool logFensterFüllen = false;
    bool loaded_ = false;
    int iAngezeigtePrognose = 0;
    std::array<predictions::OptionFigures, 4> optionFigures_{}; // of the last evaluation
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
    bool m_logPrognoseschutzArt[7] = {};
    QLineEdit* limitBox_[4][3] = {}; // Kracher %, Bombe %, Kracher odds, Bombe odds by outcome
    predictions::SurpriseDefaults limitStandard_; // read at load
    QGroupBox* framePrognose_ = nullptr;
    fixturewindow::TipTransferFrame* frameÜbertragen_ = nullptr;
    fixturewindow::LevelFilesPanel* pnlNiveauDateien_ = nullptr;
    fixturewindow::ArchiveToolsPanel* pnlArchivwerkzeuge_ = nullptr;
    fixturewindow::ImportMenuPanel* pnlImporte_ = nullptr;
    fixturewindow::ListPrintPanel* pnlDrucken_ = nullptr;
    QPushButton* cmdDownloadHeader_ = nullptr;
    QList<QWidget*> unmarkOnFocus_; // controls whose focus ends the mark of the match being worked on
    void editFirstPercentage();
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
