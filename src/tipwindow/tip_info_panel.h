#pragma once
// The INFO frame of the tip window: the view buttons, the view grids of the tip (structure,
// filter blocks, tip rows, slips, hit balance, open matches), the count of rows played and,
// below the frame, the choice frame of the view shown. It switches its views, options and
// width itself and tells the window what the other areas must follow.
#include "evaluation/hit_table.h"
#include "widgets/control_array.h"

#include <QGroupBox>
#include <QString>
#include <functional>
#include <utility>

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
namespace evaluation {
class HitBalanceView;
class TipRowsView;
class TipSlipsView;
} // namespace evaluation
namespace filters {
class OpenMatchesGrid;
class StructureGrid;
} // namespace filters

namespace tipwindow {

// The quick evaluation over the archive statistics; a higher layer installs it and the
// frame's context menu offers it while it is installed (an empty function removes it). It is
// given the tip window, which owns the windows it shows.
void setQuickEvaluation(std::function<void(QWidget*)> run);

class TipInfoPanel : public QGroupBox {
    Q_OBJECT
public:
    // window: the parent of the choice holder; typingFlag: the flag the window's numeric boxes share.
    TipInfoPanel(QWidget* window, bool& typingFlag);

    // The view grids, for the window to wire.
    filters::StructureGrid* structureView() const { return structureView_; } // gridStruktur
    evaluation::TipRowsView* tipRows() const { return tipRows_; }
    evaluation::TipSlipsView* tipSlips() const { return tipSlips_; } // with gridTippscheine
    evaluation::HitBalanceView* hitBalance() const { return hitBalance_; }
    filters::OpenMatchesGrid* openMatches() const { return openMatches_; } // gridStrukturOffeneSpiele
    // The choice frames show one at a time in a holder below the frame, for the window to place.
    QWidget* choiceHolder() const { return picMittelGridAuswahl; }
    // The count of rows played as shown.
    QString playedCountText() const;
    // The count of rows per slip as its box shows it.
    int rowsPerSlip() const;
    // Whether the hit balance is to correct the odds ("Test/Quot.Korrektur").
    bool oddsCorrection() const;

    // The fixture the views evaluate against.
    void setFixtureSource(std::function<evaluation::FixtureCells()> source);
    // Views that other areas build: the prognosis grid with its choice frame, the block
    // overview with the frame of the filter successes; a widget under the views.
    void setPrognosisView(QWidget* grid, QWidget* choice);
    void setFilterView(QWidget* blocks, QWidget* choice);
    void addBelowViews(QWidget* w);
    // The menu behind the filter-view button: its arrow and a right click open it.
    void setFilterMenu(QMenu* menu);
    // The win evaluation's choice of rows from a number of hits on, which the tip rows follow.
    void setRowThreshold(bool logAb, int iTreffer);
    // Whether "Treffer färben" box i is checked.
    bool colourHits(int i) const;
    QCheckBox* hitColourBox(int i) const { return chkTrefferFärben(i); }

    // Shows view sAnsicht and the choice frame of sAuswahl (empty: the same view); logNeu is
    // passed on to the tip rows.
    void ANZEIGE_GridImMittelframe_Anzeigen(const QString& sAnsicht, const QString& sAuswahl = QString(), bool logNeu = false);
    QString shownView() const { return shownView_; }
    // The view and choice frame a filter run shows again at its end: of the structure, tip
    // rows, slips, prognosis and filter-block grids the last one not hidden; empty when none.
    std::pair<QString, QString> viewToRestore() const;
    QString shownChoice() const { return shownChoice_; }
    bool wideTipDisplay() const;
    void TIPPREIHEN_GridTippreihen_Breit_Schmal(bool logBreit);
    // Fills the open-matches grid when it is shown; without an open match it switches back.
    void STRUKTUR_GridOffeneSpiele_Anzeigen();
    // The structure of stage iView in percent (1) or counts (2).
    void showStructure(int iView, int iProzAbs);

    // The part sTeil is shown: the views it starts with.
    void showPart(const QString& sTeil);
    // A tip is shown with sFelder rows per slip.
    void showTip(const QString& sFelder);
    // The count of rows per slip changed elsewhere (logGetippt: by typing, so it is stored).
    void takeRowsPerSlip(const QString& sFelder, bool logGetippt);
    void readOptions();
    void refreshViews();
    void clearViews();
    void showPlayedCount();
    // Line after row iAfter (0: none) in the grids with a row per game.
    void setSuperMatchLine(int iAfter);
    // The filter blocks' view shows in a block-filter part while it is the view chosen.
    void showFilterBlocksView(bool logBlockfilter);
    // The fixture list's game numbers as the structure grid's row labels.
    void showGameNumbers();

signals:
    // The wide views of other areas are to close.
    void narrowWanted();
    // Before and after the frame grows over the part area (true) or gives it back.
    void widthChanging(bool logBreit);
    void widthChanged(bool logBreit);
    void prognosisStale();
    void prognosisViewChosen();
    void filterBlocksShown();
    void filterChoiceShown();
    void randomReductionShown(bool logNeu);
    void winEvaluationWanted();
    // The structure was counted afresh: every view of the tip follows.
    void refreshWanted();
    void oddsCorrectionChanged();
    // The count of rows per slip was changed in the box (logGetippt: by typing).
    void rowsPerSlipChanged(int iFelder, bool logGetippt);
    // The box shows another count, whoever changed it.
    void rowsPerSlipShown(int iFelder);
    // The hit balance frame's menu asked to enter the tip into the syndicate's winnings list.
    void winningsListEntryWanted();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildViews();
    void buildChoices(QWidget* window);
    void setHints();
    void stageViewSelect(int iIndex);
    void optStrukturAnzeigen_Click(int iIndex);
    void optStrukturProzAbs_Click(int iIndex);
    void optTippreihenAnzeigen_Click(int iIndex);
    void optTrefferBilanzAnzeigen_Click(int iIndex);
    void optTippreihenAnzeigenAlle_Click(int iIndex);
    void cmdTippreihenAnzeigenX_MenuClick(int iItem);
    void TIPPREIHEN_Offene_Spiele_Umschalten(int iAuswahl);
    void STRUKTUR_OffeneSpiele_Umschalten();
    void viewShown(const QString& sAnsicht);
    void tipRowsSettings();
    void tipRowsFilled(int iZeilen);
    void typedRowsPerSlip(bool logGetippt);
    void writeRowsPerSlip(int iFelder);

    bool& typing_;
    QBoxLayout* content_ = nullptr;  // buttons, views and what lies below them (they scroll)
    QGridLayout* views_ = nullptr;   // the one place the view grids share
    QWidget* prognosisGrid_ = nullptr;
    QWidget* prognosisChoice_ = nullptr;
    QWidget* filterChoice_ = nullptr;
    bool thresholdOn_ = false;
    int thresholdHits_ = 0;
    QString shownView_;
    QString shownChoice_;

    QPushButton* cmdPrognosenAnzeigenX;
    QPushButton* cmdStrukturAnzeigenX;
    QPushButton* cmdSonstigesX;
    QPushButton* cmdTippreihenAnzeigenX;
    QPushButton* cmdTippscheineAnzeigenX;
    QPushButton* cmdTrefferbilanzAnzeigenX;
    QMenu* mnuTippreihenAnzeigen;                 // the three items of cmdTippreihenAnzeigenX
    filters::StructureGrid* structureView_;
    QWidget* viewFilterblöcke;                    // place of gridFilterblöcke
    evaluation::TipRowsView* tipRows_;
    evaluation::TipSlipsView* tipSlips_;
    evaluation::HitBalanceView* hitBalance_;
    filters::OpenMatchesGrid* openMatches_;
    QLabel* txtAnzTippsGespielt;
    QGroupBox* frameStrukturAuswahl;
    QGroupBox* frameTippreihenAuswahl;
    QGroupBox* frameTippscheineAuswahl;
    QGroupBox* frameTrefferbilanzAuswahl;
    widgets::ControlArray<QRadioButton> optStrukturAnzeigen;       // 0..6
    widgets::ControlArray<QRadioButton> optStrukturProzAbs;        // 1 percent, 2 counts
    widgets::ControlArray<QRadioButton> optTippreihenAnzeigen;     // 0..6
    widgets::ControlArray<QRadioButton> optTippreihenAnzeigenAlle; // 0 all rows, 1 rows with hits or chances
    widgets::ControlArray<QRadioButton> optTrefferBilanzAnzeigen;  // 0..6
    widgets::ControlArray<QCheckBox> chkTrefferFärben;             // 0, 1, 4, 5
    QCheckBox* chkQuotenkorrektur;
    QLineEdit* txtAnzTippfelder;
    QLineEdit* txtTippreihenAuswahl;              // rows listed
    QPushButton* cmdOffeneSpiele;                 // "Offene Spiele" / "Tippreihen"
    QPushButton* cmdTippAnzeigeGröße;             // narrow / wide (picture 6309 / 6308)
    QMenu* mnuSchnellauswertung;                  // the frame's context menu
    QWidget* picMittelGridAuswahl;
};

} // namespace tipwindow
