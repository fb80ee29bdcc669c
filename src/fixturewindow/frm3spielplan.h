#pragma once
// The fixture-list window: one list of the current bet type (current, previous, next or an
// archived event) with its matches, kick-offs and results, the prediction inputs of the shown
// prognosis type, the prognosis grid and the evaluation. Opened after g_SPIELPLAN_iAnsicht was
// set (1..4; any other value first shows the new-list dialog).
#include "fixturewindow/window_settings.h"
#include "widgets/column_key.h"
#include "widgets/control_array.h"
#include "fixtures/level_hit_classes.h"
#include "fixtures/pasted_imports.h"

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
class PredictionInputGrids;
} // namespace predictions
namespace printing {
struct PredictionSection;
}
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
struct ArchiveWeekInputs;
class ArchiveWeeks;
class PredictionController;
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
    widgets::DataGrid* gridSpielplanSP = nullptr;
    widgets::DataGrid* gridAnpfiffzeiten = nullptr;
    widgets::DataGrid* gridErgebnisse = nullptr;
    widgets::DropDownButton* cmdVAAktuellLaden = nullptr;
    widgets::DropDownButton* cmdTendenzHead = nullptr;

    // A batch conversion of odds over the archive runs; the bookmaker recompute runs (the odds
    // conversion then takes the draw-aware mode without a question).
    bool m_logStapeldurchlauf = false;
    bool recomputing_ = false;
    widgets::ControlArray<QPushButton> cmdSpielplanWechsel;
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
    // The prediction area: type, inputs, prognosis frame and evaluation.
    fixturewindow::PredictionController* prediction() const { return prediction_; }
    // The odds menu (items 1..8); a batch or the bookmaker recompute takes the draw-aware mode
    // without a question.
    void cmdQuotexToProzent_MenuClick(int item);
    // The type switch (1..6): grids, limits, captions of the shown type, then the evaluation.
    void cmdPrognAuswRechts_Click(int k);
    // Import menu of the tendency head (items 1..10).
    void cmdTendenzHead_MenuClick(int item);
    // Item 5 for "AT": the pasted pool page into pairings, kick-offs and percentages.
    void MARATHONBET_Zwischenablage_Übernehmen();
    // Items 2-6 and 8: the pasted text through its reader into the list and the window.
    void importFromClipboard(int item);
    // Shows the message of an import, then puts its values into the list in memory and the
    // window; false when nothing was taken.
    bool applyPastedImport(const fixtures::PastedImport& import);
    // The archive tools and the printout of the list.
    void cmdErrechneQuotenNiveau_Click();
    void cmdInfoQuoten_Click();
    void cmdDrucken_Click();
    // The fixture-list document on the current printer: match table, the three prediction
    // sections and the footer; leaves the bookmaker-odds option shown.
    void SPIELPLAN_Spielplan_Drucken();
    void cmdArchivwerkzeug_Click(int index); // Command1..3
    // Stores pending changes after the question, then publishes the lists of the week.
    void cmdDownloadHeader_Click();
    // The current, previous and next list onto the data service; nothing while an archived
    // list is shown or a batch runs, and a message when no server is set up.
    void SPIELPLAN_Spielpläne_Veröffentlichen();
    // Open dialog, assignment of the chosen list to the shown view, and its display.
    void SPIELPLAN_Spielplan_Öffnen();
    // Every archived list of the German bet type loaded and rated in turn: one line each in
    // <code>-Spezial.txt and the sorted favourite sums in <code>-FKZ.txt.
    void SPIELPLAN_Spezialstatistik_Erstellen();
    // The level hit-class files of the archive (no control starts them): class and sign rows
    // of one level range, or the favourite series 0..3; the week details and HIGH-RF.TXT.
    void SPIELPLAN_Niveau_Trefferklassen_Schreiben(int iRang, int iVonNiveau, int iBisNiveau, int iFavoriten);
    void SPIELPLAN_Niveau_Trefferklassen_Erstellen(int iRang, int iVonNiveau, int iBisNiveau, bool logFavoritenSerie);
    void SPIELPLAN_Niveau_Wochendetails_Schreiben(int iRang, int iVonNiveau, int iBisNiveau);
    // The printed filter statistics of the per-level class rows (no control starts them) and
    // the limit tables of rank 2 (a click on a limit button's face).
    void SPIELPLAN_Filterstatistik_Drucken(int iRang, int iFavoriten);
    void SPIELPLAN_Grenzwerttabellen_Drucken();
    // A click on the prediction frame: every list from the shown one back through the archive
    // gets the percentages of its bookmaker odds (the draw never the lowest), without a question.
    void SPIELPLAN_Quoten_Stapeldurchlauf_Starten();
    // A click on the file-name button: the bookmaker's odds from the clipboard, made fair, and
    // the percentages of them (the draw never the lowest), all without a question.
    void SPIELPLAN_Buchmacherliste_Neu_Berechnen();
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
    void showProtection();
    void SPIELPLAN_Prognoseschutz_Einlesen();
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
    fixturewindow::PredictionController* prediction_ = nullptr;
    predictions::PredictionInputGrids* frameProzente = nullptr; // the prediction area's input grids
    // Selects a display option and runs the evaluation exactly once.
    void selectPrognosis(int option);
    printing::PredictionSection predictionSection(int kind);
    // What the archive tools take of the program and the window for every week.
    fixturewindow::ArchiveWeekInputs archiveWeekInputs() const;
    // The weeks of the archive, derived on the pool; class errors of the odds level are told
    // once afterwards, on the window's thread.
    fixturewindow::ArchiveWeeks archiveWeeks() const;
    // Runs a level-file operation over the archive after the question for unsaved changes.
    void overArchive(const std::function<void(const LevelWeekSource&)>& run);
    QString sEingabeSicherung;
    QString sPrognoseSicherung;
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
    QGroupBox* framePrognose_ = nullptr; // the prediction area's prognosis frame
    fixturewindow::TipTransferFrame* frameÜbertragen_ = nullptr;
    fixturewindow::LevelFilesPanel* pnlNiveauDateien_ = nullptr;
    QPushButton* cmdSpielplanLöschen_ = nullptr;
    widgets::DropDownButton* cmdAktualitätZuordnen_ = nullptr;
    QPushButton* cmdÜbertragen_ = nullptr;
    QPushButton* cmdDrucken_ = nullptr;
    QPushButton* cmdErrechneQuotenNiveau_ = nullptr;
    QPushButton* cmdInfoQuoten_ = nullptr;
    widgets::ControlArray<QPushButton> Command_; // 1..3
    QPushButton* cmdPrognosenHeader_ = nullptr;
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
