#pragma once
// The tip-file frame of the tip window: load, save, save as, delete, restore, new tip, the
// tip's notes and name. It runs its own commands and tells the window by signals what the
// window has to do afterwards (show the chosen tip, close, make room for the notes).
#include "widgets/popup_menu.h"

#include <QGroupBox>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace tipfiles {
class TipSaveWindow;
}
namespace widgets {
class DropDownButton;
class TextBox;
} // namespace widgets

namespace tipwindow {

// A file dialog for the tip window: the chosen path in the program's form with one
// extension (that of the filter), "" when cancelled.
QString askTipWindowFile(QWidget* parent, const QString& sTitel, const QString& sFilter, const QString& sName,
                         bool logSpeichern);

class TipFilePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TipFilePanel(QWidget* parent);

    // The save routines run through the window's save link (set once, before the first command).
    void setSaveWindow(tipfiles::TipSaveWindow* saveWindow) { save_ = saveWindow; }

    // The tip's name as its box shows it.
    QString tipName() const;
    // The notes as typed so far.
    QString ownNote() const;
    // Name, notes and the places of the controls for the current tip; restore disabled.
    void showTip();
    // The file name on cmdTippDateiName, cut to iMaxZeichen characters.
    void showTipName(int iMaxZeichen = 34);
    // The folder link works once the tip has a path.
    void showFolderLink();
    // Only a saved tip has a state to go back to.
    void enableRestore(bool logEnabled);
    // The save-as dialog of the save routines (logCancel: ask, but save nothing).
    void saveAs(bool logCancel);
    // Ends typing of the notes: they go into the tip and the frame shrinks back.
    void closeNotes() { setNotesWide(false); }

signals:
    // The current tip changed (loaded, saved as, new): the window shows it.
    void tipChosen();
    // The file name button was clicked.
    void fileNameClicked();
    // The tip is to be read again from its file (restore, chosen in the overview).
    void tipReloadWanted();
    // A new tip was named: the window starts it at the tip plan.
    void newTipChosen();
    // The back-test over the archived weeks was chosen.
    void backtestWanted();
    // The tip is gone (deleted, nothing chosen in the overview): the window closes unasked.
    void leaveWanted();
    // The notes are typed: the frame needs the height of the window (true) or gives it back.
    void notesWidened(bool logBreit);
    // The notes were changed by hand.
    void notesEdited();
    void folderLinkClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DropDownButton* cmdTippLaden;
    widgets::DropDownButton* cmdTippSpeichern;
    QPushButton* cmdDateiLöschen;
    QPushButton* cmdWiederherstellen;
    QPushButton* cmdDateiNeu;
    QPushButton* cmdTippDateiName;
    // The frame's context menu: the back-test over the archived weeks.
    widgets::PopupMenu* mnuTippDatei;
    QAction* mnuSimulation;
    widgets::TextBox* txtDateiDialogButton; // hidden; its dialog serves every file dialog
    QLabel* lblDIV20;                       // "Speicherort:", opens the tip's folder

    QPlainTextEdit* txtEigeneNotiz;
    widgets::TextBox* txtDateiname;

    void buildSaveMenu();
    void wire();
    bool askLeaveTip(const QString& sAnlass);
    bool openLoadMenu();
    void loadItemClicked(int iItem);
    void loadFromOverview();
    void newTip();
    void deleteTip();
    void restoreTip();
    void setNotesWide(bool logBreit);
    // The notes typed become the tip's (marked as a change when they differ).
    void takeOverNotes();
    void markSaveItems();
    void saveItemClicked(int iItem, const QString& sKey);

    tipfiles::TipSaveWindow* save_ = nullptr;
    bool notesWide_ = false;
    // A press on a command of the wide frame took the focus from the notes: the frame narrows
    // once that press is released, so that the click lands where it was aimed.
    bool narrowAtRelease_ = false;
};

} // namespace tipwindow
