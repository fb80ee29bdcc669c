#pragma once
// Reading and writing a whole tip: the rows file with its trailer and the settings file.
#include "filters/run_context.h"

#include <QString>
#include <functional>

namespace tipfiles {

// Locks (true) or unlocks (false) the window's frames under a key while a tip is written;
// empty where no window shows the tip.
using LockFrames = std::function<void(const QString& key, bool lock)>;

// The frame lock of a run display.
inline LockFrames frameLockOf(filters::RunDisplay& display)
{
    return [&display](const QString& key, bool lock) { display.lockFrames(key, lock); };
}

} // namespace tipfiles

// Writes the tip in memory as the file set of sPfad (the NAME.TIPP path). Nothing is
// written for an empty path. False after a message when a file could not be written; the
// old set is then left as it was.
bool TIPPDATEI_Tipp_Schreiben(core::Progress& progress, const tipfiles::LockFrames& lock, const QString& sPfad,
                              int iAnzSpiele);

// Reads the tip sPfad into memory. A missing file changes nothing and tells nothing; a
// damaged file is refused with a message naming it, before anything of the open tip is
// changed. With guaranteeWindow the plan rows missing in a position file get 241.
bool TIPPDATEI_Tipp_Einlesen(core::Progress& progress, const tipfiles::LockFrames& lock, const QString& sPfad,
                             int iAnzSpiele, bool logMitIni = true, bool guaranteeWindow = false);

// Reports and clears the set read markers ("Fehler Einlesen", Yes ends the program).
bool TIPPDATEI_FUNC_logEinlesefehlerMelden();
