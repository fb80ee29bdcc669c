#pragma once
// Installation of the system libraries, sequences and rank-reduction bases: zip archives
// (libzip) and the program's own package files (.DAT: an i32 count, then per file an i16
// name length, the name, an i32 content length and the content, little-endian). Every
// entry is checked before anything is written: a name that would leave the target folder or
// a length that overruns the file refuses the whole package with a German message. A zip
// entry is unpacked in pieces, never held whole; an archive beyond the size limits (64 MB a
// file, 512 MB in all, packed at most a hundredfold) is refused before anything is written.

#include <QString>

namespace bettypes {

// Unpacks every file of the package into the folder (created when missing). Empty result:
// done; otherwise the German reason, and nothing was written.
QString unpackDat(const QString& sPaket, const QString& sZielordner);
// After a new version of the package replaced `oldPackage` (its former bytes): each file
// unpacked from the old package and never changed since follows the new package, a file the
// new package adds joins them when the old package was unpacked there, and a file that the
// player changed or made stays. Empty result: done (`nDateien`: files written); otherwise the
// German reason, and nothing was written.
QString followNewPackage(const QByteArray& oldPackage, const QString& sPaket, const QString& sZielordner,
                         int* nDateien = nullptr);
// A system library's package: every file of it is unpacked into the folder when none lies there
// yet (the library was never unpacked there). Once one lies there, the library was unpacked: a
// file missing from it was deleted by the player and stays away, and no file is replaced.
// Empty result: done, or nothing to do; otherwise the German reason, and nothing was written.
QString unpackLibraryOnce(const QString& sPaket, const QString& sZielordner);
// A password opens encrypted entries; `nDateien` gets the number of files written.
QString unpackZip(const QString& sArchiv, const QString& sZielordner, const QString& sPasswort = QString(),
                  int* nDateien = nullptr);

// The sample file of the own-systems archive.
inline const QString kEigenStichprobe = QStringLiteral("E2-01-01.GAR");

} // namespace bettypes

// Unpacks a package into the target folder, with the wait notice: the sequences ("Sequenzen")
// whole, a system library as unpackLibraryOnce does. A refused package is told in German.
void INSTALL_Paket_Auspacken(const QString& sPaket, const QString& sZielordner, const QString& sArt);

// True when one randomly drawn sample system of the kind ("S" standard, "P" profi) exists:
// numbers nn, mm with a sum of 8..14 (logBereich) or 1..7, r = 2..4.
bool INSTALL_FUNC_logStichprobeVorhanden(const QString& sArt, bool logBereich, const QString& sEndung);

// The package fallback for the standard and profi systems and the sequences.
void INSTALL_Pakete_Installieren();

// Installs every library whose sample file is missing; a library unpacked before gets none of
// its systems back and none replaced. The questions and the notice about a missing library are
// given once per run: a library cannot appear while the program runs.
void INSTALL_Systeme_Und_Basen_Entpacken();
