#pragma once
// A tip's files NAME.TIPP, NAME.INI and NAME.GAR as one set. A save writes each new file
// complete and flushed under a hidden temporary name beside it; the new rows file is
// written last, so its temporary file existing means the new set is complete. Only then
// are the files renamed into place (settings, guarantee, rows). An interrupted save is
// finished from its complete temporary files or, when they are not complete, dropped,
// so a tip is always either the old or the new one.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace tipfiles {

// The hidden temporary path of one file of the set ("<folder>/.NAME~NEU.TIPP").
QString pendingPath(const QString& sPfad, const QString& sEndung);

// NAME (the path up to its last "."; the whole path without one).
QString setStem(const QString& sPfad);

// Writes the bytes to the file, flushed to the disk, through a temporary file and a rename.
bool writeFlushed(const QString& path, const char* data, std::size_t size);

// Writes the settings file into the path it is given (a rows path whose settings file is the
// temporary one), the sections of sQuelle carried over; without results, the back-test's
// result lines stay behind.
using SettingsWriter = void (*)(const QString& sZielPfad, const QString& sQuelle, bool logMitErgebnissen);

// Saves the set: the settings file through `writeSettings`, the rows bytes, the guarantee
// file. The guarantee file and the back-test results belong to the rows they were computed
// for: they are kept, or copied from the set of sQuelle, only when its rows file holds exactly
// these rows (or `rowsOfSource` says they are its rows stored anew); otherwise the new set has
// none. `resultsKept` tells which. False when a file could not be written: the old set is then
// left as it was. A set file without write permission, or a link that leads nowhere, is not
// replaced; replaced files keep their permissions, and a linked file is written through to
// its target.
bool saveFileSet(const QString& sPfad, const std::uint8_t* rows, std::size_t rowsSize, SettingsWriter writeSettings,
                 const QString& sQuelle, bool rowsOfSource = false, bool* resultsKept = nullptr);

// The local folder of the set: the folder lock held by a save, an open and a delete of the
// set, so that two instances never mix or remove each other's pending files.
QString setFolder(const QString& sPfad);

// Finishes or drops an interrupted save of the set; true when nothing was pending or it
// was finished. Called before a set is read, written or deleted.
bool settlePendingSave(const QString& sPfad);

} // namespace tipfiles

// Deletes NAME.TIPP, NAME.INI and NAME.GAR (to the trash); missing files are skipped.
void TIPPDATEI_Tippdateien_Löschen(const QString& sPfad);
// Deletes NAME.TXT when the path has a "." after its first character.
void TIPPDATEI_Textdatei_Löschen(const QString& sPfad);
