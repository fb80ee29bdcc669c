#pragma once
// The print and install menu of the system overview: system packages (zip archives of one
// kind and range of ways with their guarantee tables) unpacked into the kind's folder, and
// the own-system display mode. The archives with guarantees up to the 7th rank are opened
// with the password of the program INI ([SYSTEMPAKETE] "Kennwort 7 Ränge").
#include <QString>
#include <functional>
#include <optional>

namespace systems {

struct PackageItem {
    int item;        // menu item number
    const char* kind; // "Standardsysteme", "Profisysteme", "Eigensysteme"
    const char* range;
    int ranks;
};
// The install items of the menu (3, 4, 6, 7, 9, 10, 12).
const PackageItem* packageItem(int item);

// Folder of a kind, empty for an unknown kind.
QString packageFolder(const QString& sArt);
// "<folder><T>_<R>_Wege_<K>_Raenge.ZIP".
QString packageArchive(const QString& sArt, const QString& sBereich, int iRaenge);
bool packageAvailable(int item);

// The missing-archive lines of an item ("Installation ist nicht möglich").
QString missingPackageText(int item);

// Installs one package after the question; the number of files unpacked, or nothing when
// it was refused, cancelled or failed (each with its message). `busy` (true, then false) frames
// the unpacking alone: the window locks and tells the wait only once the user said yes, and
// is free again before the result is told.
std::optional<int> SYSTEM_ZIP_Archiv_Entpacken(const QString& sArt, const QString& sBereich, int iRaenge,
                                               const std::function<void(bool)>& busy = {});

// Own-system display mode 0, 1, 2 of the user INI; other values count as none.
int ownSystemMode();
void setOwnSystemMode(int mode);
// The caption of the own-systems kind box for a mode ("Eigensysteme", " ---", " +++").
QString ownSystemCaption(int mode);

} // namespace systems
