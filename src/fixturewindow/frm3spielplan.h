#pragma once
// The fixture-list window: one list of the current bet type (current, previous, next or an
// archived event) with its matches, kick-offs and results, the prediction inputs of the shown
// prognosis type, the prognosis grid and the evaluation. Opened after g_SPIELPLAN_iAnsicht was
// set (1..4; any other value first shows the new-list dialog).
#include "fixturewindow/prediction_commands.h"
#include "predictions/evaluation.h"
#include "fixturewindow/window_settings.h"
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
class HandicapGrid;
class KickOffEntry;
class MatchGridEntry;
class ResultsEntry;
class StakesFrame;
class LevelFilesPanel;
class TipTransferFrame;
class ArchiveToolsPanel;
class ImportMenuPanel;
class ListPrintPanel;
struct ShownPrediction;
// Opens the tip-creation window after this window closed (installed by the app).
void setTipWindowOpener(std::function<void()> opener);
} // namespace fixturewindow

class frm3SpielPlan : public QDialog {
public:
    explicit frm3SpielPlan(QWidget* owner = nullptr);
    ~frm3SpielPlan() override;

    QGroupBox* frameSpielPlan = nullptr;
    QLineEdit* txtWWJJJJ = nullptr;
    QLineEdit* txtNrSaison = nullptr;
    QLabel* lblVA = nullptr;
    widgets::TextBox* txtTTMMJJJJ = nullptr;
    widgets::TextBox* txtTTMMJJJJBis = nullptr;
    QLabel* lblTTMMJJJJ = nullptr;    // weekday of the begin
    QLabel* lblTTMMJJJJBis = nullptr; // weekday of the end
    QLabel* lblAbpfiffoderAnnahmeschluss = nullptr;
    QLabel* lblAnnahmeschlussWochentag = nullptr;
    QLabel* lblAnnahmeschlussDatum = nullptr;
    QLabel* lblAnnahmeschlussUhrzeit = nullptr;
    QLabel* lblPrognoseVomWochentag = nullptr;
    QLabel* lblPrognoseVomDatum = nullptr;
    QLabel* lblPrognoseVomUhrzeit = nullptr;
    QCheckBox* chkErgebnisSchutz = nullptr;
    QCheckBox* chkSpielplanSchutz = nullptr;
    QCheckBox* chkPrognoseSchutz = nullptr;
    QLabel* lblPrognoseArt = nullptr;
    widgets::DataGrid* gridSpielplanSP = nullptr;
    widgets::DataGrid* gridAnpfiffzeiten = nullptr;
    widgets::DataGrid* gridErgebnisse = nullptr;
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
    widgets::DropDownButton* cmdVAAktuellLaden = nullptr;

    // An unattended odds run (the batch over the archive or the bookmaker recompute) is under way.
    bool oddsRunUnderWay() const { return m_logStapeldurchlauf || recomputing_; }
    widgets::ControlArray<QPushButton> cmdSpielplanWechsel;
    QPushButton* cmdTendenzToProzent = nullptr;
    QPushButton* cmdProzentToQuotex = nullptr;
    QPushButton* cmdQuotexToProzent = nullptr;
    QPushButton* cmdPrz0 = nullptr;
    QPushButton* cmdProzentHead1 = nullptr;
    QPushButton* cmdSpielplanNeu = nullptr;
    widgets::DropDownButton* cmdSpielplanspeichern = nullptr;
    QPushButton* cmdSpielplanDatei = nullptr;
    widgets::DropDownButton* cmdEinstellungen = nullptr;
    widgets::DropDownButton* cmdLandKZ = nullptr; // column-delete menu
    QPushButton* cmdSpielbeginn = nullptr;        // narrow or expanded kick-offs
    QPushButton* cmdTippfenster = nullptr;
    QPushButton* cmdBeenden = nullptr;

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
    // Stores pending changes after the question, then publishes the lists of the week.
    void cmdDownloadHeader_Click();
    // The current, previous and next list onto the data service; nothing while an archived
    // list is shown or a batch runs, and a message when no server is set up.
    void SPIELPLAN_Spielpläne_Veröffentlichen();
    // Open dialog, assignment of the chosen list to the shown view, and its display.
    void SPIELPLAN_Spielplan_Öffnen();
    // Download menu: 1 all three lists, 2 the list of the shown view alone.
    void cmdVAAktuellLaden_MenuClick(int item);
    // Begin, end, closing line and prognosis moment of the list in memory into the header.
    void SPIELPLAN_Veranstaltungsdaten_Anzeigen();
    // Marks the row of game iSpiel in the match grid; 0 removes the mark.
    void SPIELPLAN_Spielzeile_Hervorheben(int iSpiel);
    // The setters of the imports: a sign, or a goal result with its sign, into the results grid
    // of game iSpiel, asking first when it contradicts what is there; false when refused.
    bool SPIELPLAN_FUNC_logTotoKZ_Setzen(int iSpiel, const QString& sTotoKZ);
    bool SPIELPLAN_FUNC_logTorergebnis_Setzen(int iSpiel, const QString& sTorergebnis);
    // Composes the information message of the list (handicap games, games without odds) and
    // stores it in the shown file when the user agrees.
    void SPIELPLAN_Hinweistext_Erstellen();
    // Column-delete menu: items 1..14 empty columns of the list after a question, 15 closes.
    void cmdLandKZ_MenuClick(int item);
    // Settings menu: 1 entry hint, 2 table completion, 3 tooltips, 4 close.
    void cmdEinstellungen_MenuClick(int item);
    // Save menu: 1 save, 2 save under another name, 3 information message.
    void cmdSpielplanspeichern_MenuClick(int item);
    void SPIELPLAN_Spielplan_Speichern_Unter();
    // Runs the evaluation and shows its figures and the prognosis grid.
    void SPIELPLAN_Prognose_Und_Statistiken_Erstellen_Und_Anzeigen();
    // Per display option: the hit letters (appended by each run, so a reader empties them
    // first) and the longest runs of A, B, C and V hits (1..4).
    QString m_sGrundtippFolge[4];
    int m_iMaxFolge[4][5] = {};

    QString sAktSpielplanPfad;
    QString sAktSpielplanDatei;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void activateFromPath();
    void showNewListDialog();
    void showList();
    void showStoredMessage();
    void fillGames();
    void matchEdited(int row, const widgets::ColumnKey& key);
    void kickOffEdited(int row, const widgets::ColumnKey& key);
    void resultEdited(int row, const widgets::ColumnKey& key);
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
    void cmdSpielplanWechsel_Click(int i);
    void cmdSpielplanNeu_Click();
    void cmdTippfenster_Click();
    void cmdBeenden_Click();
    void closeLater();

    bool logFensterFüllen = false;
    bool logBeenden = false;
    int shownChoice_ = 0; // the prognosis display option when the list was shown
    bool logSaisonNummerierung = false;
    bool loaded_ = false;
    bool archiveHintPending_ = false; // the archive information is still to come
    bool closing_ = false;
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
    QString sEingabeSicherung;
    QString sPrognoseSicherung;
    bool m_logPrognoseschutzArt[7] = {};
    QLineEdit* limitBox_[4][3] = {}; // Kracher %, Bombe %, Kracher odds, Bombe odds by outcome
    predictions::SurpriseDefaults limitStandard_; // read at load
    int highlightedRow_ = 0;
    fixturewindow::WindowSwitches switches_; // completion and tooltips, from load to unload
    void cmdSPArchivLaden_Click(int iIndex);
    void cmdSpielplanLöschen_Click();
    void cmdAktualitätZuordnen_MenuClick(int item);
    void cmdÜbertragen_Click();
    // The open command after the caller's save question; false when nothing was opened.
    bool openChosenList();
    // A click on the fixture frame: the prognosis gets the event's begin and the list is stored.
    void stampPrognosisWithBegin();
    // Before a save that may be followed by the upload offer: a list of the current, previous or
    // next event of a bet type with data service that has no result yet.
    bool publishable() const;
    void prepareInfoTextForPublishing();
    widgets::ControlArray<QPushButton> cmdSPArchivLaden_; // 0 older, 1 younger
    QPushButton* cmdSpielplanöffnen_ = nullptr;
    QGroupBox* framePrognose_ = nullptr;
    fixturewindow::TipTransferFrame* frameÜbertragen_ = nullptr;
    fixturewindow::LevelFilesPanel* pnlNiveauDateien_ = nullptr;
    fixturewindow::ArchiveToolsPanel* pnlArchivwerkzeuge_ = nullptr;
    fixturewindow::ImportMenuPanel* pnlImporte_ = nullptr;
    fixturewindow::ListPrintPanel* pnlDrucken_ = nullptr;
    QPushButton* cmdSpielplanLöschen_ = nullptr;
    widgets::DropDownButton* cmdAktualitätZuordnen_ = nullptr;
    QPushButton* cmdÜbertragen_ = nullptr;
    QPushButton* cmdDownloadHeader_ = nullptr;
    int otherKinds_[4] = {};
    fixturewindow::HandicapGrid* pnlHandicap_ = nullptr;
    QList<QWidget*> unmarkOnFocus_; // controls whose focus ends the mark of the match being worked on
    fixturewindow::MatchGridEntry* matchEntry_ = nullptr;
    fixturewindow::KickOffEntry* kickOffEntry_ = nullptr;
    fixturewindow::ResultsEntry* resultsEntry_ = nullptr;
    void editFirstPercentage();
    fixturewindow::StakesFrame* frameEinsatz_ = nullptr;
    void handicapResultCheck(int game, const QString& handicap);
    // A click on a weekday marks the game cancelled ("XX") or lifts the mark, after a question.
    void toggleCancelledGame(int n);
    void clearResults(int n);
    bool isGoalRowLabel(int row, const widgets::ColumnKey& key) const;
    void raiseGameNumbers(int a);
    void SPIELPLAN_Spielnummern_Anzeigen();
    void showKickOffHead();
    bool savePlan(const QString& path, QString& prognosisShot);
    // Under rule 2 the result cells of a cancelled game are greyed.
    void SPIELPLAN_Spielausfall_Färben(int n);
};
