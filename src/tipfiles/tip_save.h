#pragma once
// Saving the current tip: the plain save with its question, the save of the file set
// with the user's last-tip keys, and the two saves that keep only the played rows (a tip
// then reads back as an imported tip).
#include "filters/tip_window_state.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tipfiles_state.h"

#include <QString>

namespace tipfiles {

// What a save needs of the tip-creation window beyond the save question.
class TipSaveWindow : public filters::SaveWindow {
public:
    // The text of txtDateiname (the tip's name without folder and ".TIPP").
    virtual QString fileNameText();
    // The fixture grid taken into the fixture arrays before the tip is written.
    virtual void takeFixtureGrid() {}
    // The window shown unlocked and unchanged after a save.
    virtual void showSaved() {}
    // The save-as dialog of the window for the variant in g_TIPPDATEI_sSpeicherArt.
    virtual void saveAs() {}
    // What the writer shows while it writes: its progress and the frames it locks.
    virtual core::Progress& progress() { return core::noProgress(); }
    virtual LockFrames frameLock() { return {}; }
};

} // namespace tipfiles

// The save variant chosen in the save menu, for the window's save-as dialog.
inline auto& g_TIPPDATEI_sSpeicherArt = tipFilesState.g_TIPPDATEI_sSpeicherArt;

// Save button and save menu: iMenüPunkt 1 is the plain save, every other item a save-as
// variant named by sSpeicherArt. The question decides: Cancel and No save nothing.
void TIPPDATEI_Tipp_Speichern_Mit_Abfrage(tipfiles::TipSaveWindow& oForm, int iMenüPunkt, const QString& sSpeicherArt);

// Writes the tip's file set under g_TIPP_sAktTippMitPfad with the event header and the
// user's last-tip keys; true when written (the tip is then unchanged).
bool TIPPDATEI_Tipp_Speichern(tipfiles::TipSaveWindow& oForm);

// The file name of the current tip in panel 4 of the main window's status bar.
void TIPPDATEI_Dateiname_In_Statusleiste();

// The played rows only, stored under g_TIPP_sAktTippMitPfad as an imported tip; false when
// the tip could not be written (the writer told the user).
bool TIPPDATEI_Als_Importierten_Tipp_Speichern(core::Progress& progress, const tipfiles::LockFrames& lock);
void TIPPDATEI_Nur_Gespielte_Tippreihen_Speichern(core::Progress& progress, const tipfiles::LockFrames& lock,
                                                  bool logEingabewerteBehalten,
                                                  bool logPrognoseBehalten);
