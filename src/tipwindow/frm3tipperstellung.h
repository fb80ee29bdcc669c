#pragma once
// The tip-creation window: a frame that places the panels of the tip and wires them to the
// pipeline through the window interfaces of the filter layer. Its own views live in the
// evaluation layer; panels built elsewhere are placed into the named containers.
#include "filters/tip_window_state.h"
#include "widgets/control_array.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QGroupBox>
#include <QFrame>
#include <QLineEdit>
#include <functional>

namespace evaluation {
class TipFixtureGrid;
class TipRowsView;
class HitBalanceView;
class WinEvaluationView;
} // namespace evaluation
namespace tipplan {
class TipPlanInputGrid;
}
namespace filters {
class TipCreatePanel;
class TipCountsPanel;
class ProgramFunctionBar;
class StructureGrid;
class OpenMatchesGrid;
} // namespace filters
namespace widgets {
class DataGrid;
}

// A Windows colour value 0x00BBGGRR as a colour.
QColor windowsColour(unsigned bgr);
// Sets the place and size of a control in twips; a negative value keeps that measure.
void ANZEIGE_Control_Platzieren(QWidget* oControl, int nLeft, int nTop, int nWidth, int nHeight);
// Colours a view button as marked (the view shown) or normal; the enabled state stays.
void ANZEIGE_Ansichtsbutton_Markieren(QPushButton* oButton, bool logAktiv);
// Colours a menu button as marked or normal; a marked button without menu is disabled.
void ANZEIGE_Button_Aktiv_Markieren(QPushButton* oButton, bool logAktiv);

// The measures of a grid that place the separator line under its thirteenth game: its place in
// twips, the rest in pixels as the grid reports them (scroll bars: 1 vertical, 2 horizontal, 3 both).
struct GridLineMeasures {
    int left = 0, top = 0, width = 0;
    bool captionVisible = false;
    int captionHeight = 0;
    bool headersVisible = true;
    int headerHeight = 0;
    int rowHeight = 0;
    int gridLineWidth = 0;
    int scrollBars = 0;
    int scrollBarSize = 0;
};
// Left, top and width (twips) of the separator line of "DE15"; an empty rect for other bet types.
QRect superGameLine(const GridLineMeasures& m, const QString& sWettartKZ);
// Lays the line oLinie across oGrid under its thirteenth row (the container form adds the
// container's place); hidden for bet types other than "DE15".
void ANZEIGE_Superspiel_Trennlinie_Setzen_Direkt(widgets::DataGrid* oGrid, QFrame* oLinie);
void ANZEIGE_Superspiel_Trennlinie_Setzen(QWidget* oContainer, widgets::DataGrid* oGrid, QFrame* oLinie);

class frm3TippErstellung : public QDialog, public filters::SaveWindow {
    Q_OBJECT
public:
    explicit frm3TippErstellung(QWidget* owner = nullptr);
    ~frm3TippErstellung() override;

    // ---- frame areas (containers of the panels) ----
    QGroupBox* frameSpielplan;
    QGroupBox* frameTippplanFürEingabe;
    QGroupBox* frameTippreihenGW;
    QGroupBox* frameBlockfilter;          // block buttons of the block filters (placed by their area)
    QWidget* picBlockfilter;              // criterion inputs of TZ, GT, SQ, DF (placed by their area)
    widgets::ControlArray<QWidget> picSpRkZk; // 1 W/Q, 2 rank, 3 random reduction (placed by their areas)
    QGroupBox* frameTippDatei;            // tip-file frame (placed by its area)
    QGroupBox* frameINFO;                 // middle frame with the view grids
    QGroupBox* frameTippErstellen;
    QGroupBox* frameBasissystemMini;      // short basis display (placed by the plan area)
    QWidget* frameFilterErfolge;          // the counts per stage (the filter area's panel when it has one)
    QWidget* picWechsel;
    QWidget* picMittelGridAuswahl;        // holder of the six view-choice frames
    QWidget* partPanels;                  // the right-hand area that holds the part containers

    // ---- middle frame: views, their choice frames and buttons ----
    filters::StructureGrid* structureView;          // gridStruktur
    QWidget* viewFilterblöcke;                      // place of gridFilterblöcke (filled by the filter area)
    widgets::DataGrid* gridTippscheine;
    filters::OpenMatchesGrid* openMatches;          // gridStrukturOffeneSpiele
    QGroupBox* frameStrukturAuswahl;
    QGroupBox* frameFilterErfolgINFO;               // of the counts panel, moved into the choice holder
    QGroupBox* frameTippreihenAuswahl;
    QGroupBox* frameTippscheineAuswahl;
    QGroupBox* frameTrefferbilanzAuswahl;
    QPushButton* cmdPrognosenAnzeigenX;
    QPushButton* cmdStrukturAnzeigenX;
    QPushButton* cmdSonstigesX;
    QPushButton* cmdTippreihenAnzeigenX;
    QPushButton* cmdTippscheineAnzeigenX;
    QPushButton* cmdTrefferbilanzAnzeigenX;
    widgets::ControlArray<QRadioButton> optStrukturAnzeigen;     // 0..6
    widgets::ControlArray<QRadioButton> optStrukturProzAbs;      // 1 percent, 2 counts

    // ---- controls ----
    widgets::ControlArray<QPushButton> cmdProgrammfunktion; // 0..10
    QPushButton* cmdTippErstellen;
    QPushButton* cmdTippBearbeiten;
    QWidget* createPage;                                         // the create frame's controls at fixed places
    QPushButton* cmdAbbrechen;
    QPushButton* cmdBitteWarten;
    QProgressBar* progBar;
    QLabel* lblHinweis;
    QLabel* txtAnzTippsGespielt;
    widgets::ControlArray<QRadioButton> optTippreihenAnzeigen;   // 0..6
    widgets::ControlArray<QCheckBox> chkTrefferFärben;           // 0, 1, 4, 5
    QCheckBox* chkQuotenkorrektur;
    QLineEdit* txtEinsatzJeTipp;
    QLineEdit* txtAnzTippfelder;

    evaluation::TipFixtureGrid* fixtureGrid;
    evaluation::TipRowsView* tipRows;
    evaluation::HitBalanceView* hitBalance;
    evaluation::WinEvaluationView* winEvaluation;
    tipplan::TipPlanInputGrid* planGrid;
    filters::TipCreatePanel* tipCreate;                          // frameTippErstellen
    filters::ProgramFunctionBar* programFunctions;               // picWechsel

    // ---- life cycle ----
    void Form_Activate();
    void Tippfenster_Aktualisieren();
    // Refreshes every view of the tip (after a run, a result entry, a reset, a new basis).
    void ANZEIGE_Tippfenster_Ansichten_Aktualisieren();
    // Shows view sAnsicht in the middle frame and the choice frame of sAuswahl (empty: the
    // same view); logNeu is passed on to the tip rows.
    void ANZEIGE_GridImMittelframe_Anzeigen(const QString& sAnsicht, const QString& sAuswahl = QString(),
                                            bool logNeu = false);
    QString shownView() const { return shownView_; }
    QString shownChoice() const { return shownChoice_; }
    // The special-filter successes in frameFilterErfolgINFO.
    void ANZEIGE_FilterErfolg_Anzeigen();
    // The tip file name on cmdTippDateiName, cut to iMaxZeichen characters.
    void ANZEIGE_TippDateiName_Anzeigen(int iMaxZeichen = 34);
    // Shows or hides the block-filter area and the plan-input area.
    void ANZEIGE_Blockfilterbereich_Anzeigen(bool logBlockfilter, bool logTippplanEingabe);
    void cmdProgrammfunktion_Click(int iIndex);
    void cmdProgrammfunktion_MenuClick(int iItem);
    void cmdTippErstellen_Click();
    void frameTippErstellen_DblClick();
    void cmdTippBearbeiten_Click();

signals:
    // The filter view came into the middle frame: the owner of the block overview fills it.
    void filterBlocksShown();
    // The random-reduction view was chosen (logNeu: rebuild it).
    void randomReductionShown(bool logNeu);
    // Print menu items 2 and 3: the tip list printed or written as PDF.
    void tipListWanted(bool logPdf);
    // The prognosis view is shown or out of date: the prognosis panel fills its grid.
    void prognosisStale();
    // The window was arranged for a part.
    void partArranged(const QString& sTeil);

public:

    // ---- RunWindow ----
    void setBarVisible(bool visible) override;
    void setRange(int maximum) override;
    void setValue(int value) override;
    void setHint(const QString& text) override;
    bool cancelRequested() const override;
    void processEvents() override;
    void refreshViews() override;
    bool isTipWindow() const override { return true; }
    QString partShown() const override;
    // ANZEIGE_Form_Anpassen: arranges the window for a part code.
    void arrangeForPart(const QString& sTeil) override;
    void setCreateFrameCaption(const QString& sCaption) override;
    void showHintState(bool logWarten, const QString& sHinweis) override;
    void clearRowGrids() override;
    void clearTipRows() override;
    void showRunning(bool logLäuft) override;
    void showCancelButton(bool logLäuft) override;
    void lockFrames(const QString& sSperrKey, bool logSperren) override;
    filters::SaveState saveState() override;
    void saveTip() override;
    void saveResults() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- areas placed by files of their own (called at the end of buildLayout) ----
    // tip_window_tipfile.cpp: tip-file commands, save menu and dialog, new-tip presets.
    void placeTipFileArea();
    // -- end of the tip-file area --

    // tip_window_evaluation.cpp: win-evaluation panel, win-row export and odds levels.
    void placeEvaluationArea();
    // -- end of the evaluation area --

    // tip_window_plan.cpp: basis choice, prognosis panel and the plan grids.
    void placePlanArea();
    // -- end of the plan area --

    // tip_window_filters.cpp: the panels of the filter and reduction stages.
    void placeFilterArea();
    // -- end of the filter area --

    void buildLayout();
    void readDisplayOptions();
    void viewOptionChanged();
    void resultsChanged();

    QString sAngezeigterTipp;
    QString shownView_;
    QString shownChoice_;
    void buildMiddleFrame();
    void buildBottomStrip();
    void placeFrames();
    void tipStateSet(bool released);
    void gameChosen(int g);
    void showPlayedCount();
    void setFrameTitles(const QString& sTeil);
    void adoptPlacedControls();
    filters::TipCountsPanel* counts() const;
    void placeControl(const char* name, int nLeft, int nTop, int nWidth, int nHeight);
    bool logOhneSpeicherAbfrage = false;
    bool activating_ = false;
};
