#pragma once
// The counts of the tip window: rows before, removed and after each stage, the rows played,
// the blocks in use, and the filter successes of the shown block (frameFilterErfolgINFO).
// Also the program-function buttons that switch the window between its parts.
#include "widgets/basic_controls.h"
#include "widgets/control_array.h"
#include "widgets/text_box.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QMenu;
class QToolButton;

namespace filters {

class TipCountsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TipCountsPanel(QWidget* parent = nullptr);

    // Recomputes the stage counters and shows them, then the successes of block iBlockNr
    // (0: the current block of the current kind) under the program function of the part shown.
    void BLOCKFILTER_Tippanzahlen_Anzeigen(int iBlockNr, int iProgrammfunktion);
    void BLOCKFILTER_Filtererfolge_Anzeigen(int iBlockNr, int iProgrammfunktion);
    // The successes of the sequence, difference, probability and odds filters (kinds above 3).
    void ANZEIGE_FilterErfolg_Anzeigen();
    // The caption of the success frame (a batch run shows its progress there).
    void setSuccessCaption(const QString& caption) { frameFilterErfolgINFO_->setTitle(caption); }
    // The frame of the filter successes, which the window places among its choice frames.
    widgets::Frame* successFrame() const { return frameFilterErfolgINFO_; }

signals:
    // Program functions 5 and 6: the panel shows the successes of the special filters.
    void probabilitySuccessWanted();

private:
    widgets::ControlArray<widgets::TextBox> txtAnzBlöcke_;       // 1..3
    widgets::ControlArray<widgets::TextBox> txtAnzTippsVorher_;  // 1..5
    widgets::ControlArray<widgets::TextBox> txtAnzEntfernt_;     // 1..5
    widgets::ControlArray<widgets::TextBox> txtAnzTippsNachher_; // 1..5
    widgets::TextBox* txtAnzTippsGespielt_;
    widgets::Frame* frameFilterErfolgINFO_;
    widgets::ControlArray<QLabel> lblFilterBlock_;               // 0..1
    widgets::ControlArray<widgets::TextBox> txtFilterart_;       // 1..4
    widgets::ControlArray<widgets::TextBox> txtEntfBlock_;       // 0..4
    widgets::ControlArray<widgets::TextBox> txtEntfGesamt_;      // 0..4
};

class ProgramFunctionBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgramFunctionBar(QWidget* parent = nullptr);

    // Button 0..10 (the tests click them); the bar alone sets their captions and states.
    QPushButton* cmdProgrammfunktion(int i) const { return buttons_(i); }

    // Captions of the block-filter buttons 1..4 with their blocks in use, then the highlight
    // moved to button iMarkiert (above 10: button 0).
    void BLOCKFILTER_Programmfunktionen_Beschriften(int iMarkiert);
    // The probability button counts the bounds in use itself; the two reductions count their
    // results in their own panels and hand the caption over.
    void showProbabilityCaption();
    void showRankCaption(const QString& caption);
    void showRandomCaption(const QString& caption);
    // The gradient of a button: start, end (and the same for its disabled state).
    QColor colourFrom(int i) const;
    QColor colourTo(int i) const;
    // The small arrow beside the print button opens this menu.
    void setPrintMenu(QMenu* menu);
    // The print button prints slips only where the slip printing can be reached.
    void setSlipPrintingEnabled(bool enabled);

signals:
    // The probability and odds filter and the two reductions set the captions of their buttons.
    void otherCaptionsWanted();
    void functionClicked(int i);

private:
    void paint(int i, const QColor& from, const QColor& to);

    widgets::ControlArray<QPushButton> buttons_; // 0..10
    QToolButton* printArrow_;

public:
    // Gives the focus to the first function button (away from a control that has just acted).
    void focusFirstFunction();
};

} // namespace filters
