#pragma once
// Installation of the system libraries, sequences and rank-reduction bases: zip archives
// (libzip) and the program's own package files (.DAT: an i32 count, then per file an i16
// name length, the name, an i32 content length and the content, little-endian). Every
// entry is checked before anything is written: a name that would leave the target folder or
// a length that overruns the file refuses the whole package with a German message. A zip
// entry is unpacked in pieces, never held whole; an archive beyond the size limits (64 MB a
// file, 512 MB in all, packed at most a hundredfold) is refused before anything is written.

#include <QString>
#include <QStringList>

namespace bettypes {

// The one installation of a package (.DAT) or an archive (.zip, by its name; a password opens
// encrypted entries) into the folder (created when missing). No file is ever replaced: when
// any file of it lies in the folder already, it was installed there before, and a file of it
// that is missing was deleted by the player and stays away, so nothing is put in; otherwise
// every file of it is written as one set. Empty result: done (`added` names the files put in,
// none when it was installed before); otherwise the German reason, and nothing was written.
QString installPackage(const QString& sPaket, const QString& sZielordner, const QString& sPasswort = QString(),
                       QStringList* added = nullptr);
// A new version `sNeuesPaket` of the package `sPaket` (whose former bytes are `oldPackage`):
// each file unpacked from the old package and never changed since follows the new package, a
// file the new package adds joins them when the old package was unpacked there, and a file that
// the player changed or made stays. The new package is written into the place of `sPaket` in
// the same set, so that an update cut short is done again, or completed from its note, at the
// next start. Empty result: done (`nDateien`: files written besides the package); otherwise the
// German reason, and nothing was written.
QString followNewPackage(const QByteArray& oldPackage, const QString& sNeuesPaket, const QString& sPaket,
                         const QString& sZielordner, int* nDateien = nullptr);

// The sample file of the own-systems archive.
inline const QString kEigenStichprobe = QStringLiteral("E2-01-01.GAR");

} // namespace bettypes

// Installs a package into the target folder (installPackage), with the wait notice. A refused
// package is told in German.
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
