#pragma once
// The create frame of the tip window (frameTippErstellen): whether the tip is locked for
// editing, released with changes (rows must be created) or released and complete, and the
// running state of a filter run with its cancel button. It is the window's RunDisplay part
// for the hint, the running state and the cancel button.
#include "widgets/basic_controls.h"
#include "widgets/captions.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace filters {

class TipCreatePanel : public widgets::Frame {
    Q_OBJECT
public:
    explicit TipCreatePanel(QWidget* parent = nullptr);

    // Captions, visibility and tick of the items for the part shown; runs before the menu opens.
    void refreshCreateMenu();

    // Picture numbers of the create button's states: rows to create, complete, locked.
    static constexpr int kPictureCreate = 6301, kPictureComplete = 6936, kPictureLocked = 6935;
    int createPicture() const { return createPicture_; }
    // The create button still asks for rows to be created (what the save question reads).
    bool rowsMustBeCreated() const { return createPicture_ == kPictureCreate; }
    // The colours of the lock button's hover: red when the tip may not be changed at all.
    QColor lockColour() const { return lockColour_; }

    // Puts the frame into the locked or a released state; gives whether it is released.
    // The window then enables its frames exactly when released (signal released()).
    bool TIPP_Fensterstatus_Setzen(bool logFreigeben, bool logGeändert);
    // A stored tip released for editing (its lock button, or a hint answered Yes at load):
    // the lock is lifted and the released state shown.
    void releaseStoredTip();
    void FILTERUNG_Filterlauf_Anzeigen(bool logLäuft);
    void FILTERUNG_Hinweis_Setzen(bool logWarten, const QString& sHinweis);
    void FILTERUNG_Erzeugungsstatus_Anzeigen();
    void FILTERUNG_Abbruchschalter_Anzeigen(bool logLäuft);
    void FILTERUNG_Reduktionsschalter_Anzeigen(bool logLäuft);
    // The frame's caption: the part it creates for ("Tipp-Erstellung", "Auswertung", a run's).
    void setCaption(const QString& caption) { setTitle(caption); }
    // A progress note in the hint line, in the colour the line has.
    void showHintText(const QString& text) { lblHinweis->setText(widgets::oneLineCaption(text)); }
    // The hint line's text colour, its text kept.
    void showHintColour(const QColor& colour);
    // The progress bar of a run: shown while it runs, its range from 0, its value (at most the range).
    void showProgress(bool visible) { progBar->setVisible(visible); }
    void setProgressRange(int maximum) { progBar->setRange(0, maximum); }
    void setProgressValue(int value) { progBar->setValue(std::min(value, progBar->maximum())); }
    // The edit button under the mouse invites to release the tip (true), else says it is locked.
    void showEditInvitation(bool invite);
    // The edit button is offered (the tip is locked for editing).
    bool editOffered() const { return !cmdTippBearbeiten->isHidden(); }
    // The hit evaluation's switch and button share the page with the create buttons, beside them.
    void addEvaluationControls(QWidget* automaticSwitch, QWidget* evaluateButton);
    // The win evaluation puts the evaluation pair where the hint and create buttons stand and
    // moves those beside it; false brings the create side back.
    void showEvaluationInFront(bool evaluation);

signals:
    // The state was set: the window enables its frames, menu items and inputs when released.
    void stateSet(bool released);
    void createClicked();
    void filterFromPartChosen();   // item 1: reset from the part shown, then run
    void completeRunChosen();      // item 2: reset from the plan, then run
    void hintSwitchChosen();       // item 3
    void editClicked();
    void frameDoubleClicked();
    // The mouse entered (true) or left (false) the edit button.
    void editButtonHovered(bool entered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblHinweis;
    widgets::ProgressBar* progBar;
    QPushButton* cmdTippErstellen;   // "Tippreihen erstellen" / "Tippreihen vollständig"
    QPushButton* cmdTippBearbeiten;  // "Bearbeitung ist gesperrt"
    QPushButton* cmdBitteWarten;
    QPushButton* cmdAbbrechen;
    // The drop-down of the create button: 1 "Filtern ab <part>-Filter" (only in the filter and
    // reduction parts), 2 "Komplett-Filterung durchführen", 3 "Nach jeder Filterung Hinweis
    // einblenden" (ticked while a message follows each filter block).
    QMenu* mnuTippErstellen;

    void buildPage();
    void setHint(const QString& text, const QColor& colour);
    int createPicture_ = kPictureCreate;
    QColor lockColour_;
    QWidget* page_ = nullptr;
    QList<QWidget*> evaluationControls_;

public:
    // The create button shows: no run goes and the tip is not locked.
    bool createShown() const { return !cmdTippErstellen->isHidden(); }
    // Hides the create button while something else counts, and shows it again.
    void setCreateShown(bool shown) { cmdTippErstellen->setVisible(shown); }
};

} // namespace filters
