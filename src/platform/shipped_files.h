#pragma once
// Filling and updating the player's folder from the shipped data, and taking over the folder of
// an earlier version. A record in the player's folder keeps the checksum of every shipped file
// as it was put there: a file that still has it was never changed and follows a new version;
// a changed file (by the player or by the program) is never replaced; a new shipped file is added.
#include <QString>
#include <QStringList>

namespace platform {

// The record of the shipped files, in the player's folder.
inline const QString kShippedRecordName = QStringLiteral("Auslieferung.lst");

struct FolderFill {
    bool ok = true;
    QString failedPath; // local path of the file or folder that could not be written
    int error = 0;      // errno of that failure, 0 when unknown
    QStringList added;   // relative paths ('/') of files put into the folder
    QStringList updated; // shipped files the player never changed, replaced by the new version
    QStringList kept;    // shipped files that differ from the player's changed copy, left alone
};

// Brings `folder` up to the shipped data in `shipped` (both local paths) as described above and
// writes the record. Nothing happens when `shipped` does not exist.
FolderFill fillFromShipped(const QString& shipped, const QString& folder);

// True when `folder` holds the record, so that it was set up by this version or a later one.
bool holdsShippedRecord(const QString& folder);

// True when every file of `folder` that is not hidden is a copy of the file at the same place in
// `earlier` (also when there is none): the folder is new, or an interrupted takeover filled it.
bool holdsOnlyCopiesFrom(const QString& folder, const QString& earlier);

// The player's files in the folder of an earlier version: every file that is not hidden and not
// below one of `skip` (relative paths: the executable, the staged data), except those whose
// content is that of the shipped file at the same place. Relative paths, sorted.
QStringList playerFilesIn(const QString& earlier, const QString& shipped, const QStringList& skip);

// Copies `files` (relative) from `earlier` into `folder`; a file that exists there already is
// left as it is. `added` names the files copied. The earlier folder is not changed.
FolderFill takeOverFiles(const QString& earlier, const QStringList& files, const QString& folder);

} // namespace platform
