#pragma once
// Names typed by the user that become file names (a new tip, a saved copy, an export): checked
// where they are typed, so that a name never leaves its folder or fails later at saving.
#include "platform/file_dialog.h"

#include <QString>

namespace core {

// Long enough for every proposal of the program (a tip's name with "-Tippliste.PDF" and the
// like); the bytes keep the name with a sibling's extension and the writer's temporary marks
// within a file system's 255 bytes, whatever letters it holds.
inline constexpr int kMaxTypedNameLength = 120;
inline constexpr int kMaxTypedNameBytes = 200;

// Why `sPfad` (a chosen path or a bare name) cannot be saved under its last component (empty when
// it can): folder steps "..", characters no file name may hold, characters the program's
// Windows-1252 files cannot hold, invisible ones (control, format, direction and line-break
// characters, halves of surrogate pairs), a leading or trailing blank, no-break space or
// dot, more than kMaxTypedNameLength characters (or kMaxTypedNameBytes in UTF-8). Clear
// German that names the character by its code.
QString typedNameProblem(const QString& sPfad);

// Lets the save dialog of `request` accept only a name that typedNameProblem lets pass and,
// when `sOrdner` is given, a place in that folder or one below it; otherwise the user is told
// why and the dialog stays open.
void checkTypedName(platform::FileDialogRequest& request, const QString& sOrdner = QString());

// The upper-case form in which the program stores a name or path made from what the user
// typed: each letter becomes its capital where Windows-1252 has that capital, every other
// character stays as typed ("ß" and "µ" have none there), so the name keeps its length
// and every character a tip file can hold (platform::toUpperCp1252).
QString storedName(const QString& sName);

// How a tip's name is shown wherever the program shows it (messages, titles, lists,
// proposals): the file name of `sPfad` (a path or a bare name) in its stored form, without
// ".TIPP". Upper-casing by Unicode rules instead would turn "ß" into "SS" and "µ" into a Greek
// capital, a name no file of the tip folder carries.
QString shownTipName(const QString& sPfad);

} // namespace core
