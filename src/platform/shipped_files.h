#pragma once
// Filling and updating the player's folder from the shipped data, and taking over the folder of
// an earlier version. A record in the player's folder keeps the checksum of every shipped file
// as it was put there: a file that still has it was never changed and follows a new version;
// a changed file (by the player or by the program) is never replaced; a new shipped file is added.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// Told now and then while a step of the start runs: `done` of `total` (0: not known) units.
using StepProgress = std::function<void(qint64 done, qint64 total)>;

// The record of the shipped files, in the player's folder.
inline const QString kShippedRecordName = QStringLiteral("Auslieferung.lst");

// The note of the earlier versions' folders whose files came over (once) or were left where
// they are, in the player's folder. It outlives a lost record, so that no takeover repeats.
inline const QString kTakeoverNoteName = QStringLiteral("Uebernahme.lst");

// Every version each shipped file has ever had ("<checksum> <size> <relative path>" lines, made
// at build time), beside the staged shipped data: a file equal to any of them came from the
// program, never from the player. Only a file of the size of such a version is read to find out;
// a file that is no regular file (nor a link to one) is never opened.
QString shippedHistoryFile(const QString& shipped);

struct FolderFill {
    bool ok = true;
    QString failedPath; // local path of the file or folder that could not be written
    int error = 0;      // errno of that failure, 0 when unknown
    QStringList added;   // relative paths ('/') of files put into the folder
    QStringList updated; // shipped files the player never changed, replaced by the new version
    QStringList kept;    // shipped files that differ from the player's changed copy, left alone
    QStringList merged;  // settings files of those that received the new version's keys
    QStringList missing; // files to be copied that were gone from their folder by then
};

// Puts a new version of a shipped file in place itself instead of a plain copy (a package whose
// unpacked files follow it in one set): the errno of a failure, 0 when done, nothing to leave
// it to the copy. Given the relative path, the shipped file and the local target.
using ShippedReplacement = std::function<std::optional<int>(const QString& rel, const QString& shippedFile, const QString& target)>;

// Brings `folder` up to the shipped data in `shipped` (both local paths) as described above and
// writes the record. A file equal to any version the program ever shipped at its place is
// unchanged. A changed settings file (*.ini) of a new version receives the keys and sections
// it lacks; its own keys keep their values. Nothing happens when `shipped` does not exist.
FolderFill fillFromShipped(const QString& shipped, const QString& folder, const ShippedReplacement& replace = {});

// True when `folder` holds the record, so that it was set up by this version or a later one.
bool holdsShippedRecord(const QString& folder);

// True when `folder` is a player's folder, known by its marks wherever it lies: the record, or
// the program's settings file with the folders every start makes (a folder an earlier version
// set up, whatever became of its record). scripts/clean-build knows it by the same marks.
bool isPlayersFolder(const QString& folder);

// The entries of `folder` that are no folders (not hidden, relative, sorted) and that the program
// did not put there: not a version of the shipped file at that place, and not a copy of the file
// at the same place in `earlier` (a takeover that was cut short). A pipe, a device or a link to
// one is foreign without being opened. Empty for a new folder. `progress` counts the entries.
QStringList foreignFilesIn(const QString& folder, const QString& shipped, const QString& earlier,
                           const StepProgress& progress = {});

// True when one of `files` (relative) of `earlier` lies in `folder` with the same content.
bool holdsCopyOf(const QString& folder, const QString& earlier, const QStringList& files);

// True when a file of that relative path is shipped in `shipped`.
bool isShippedPath(const QString& shipped, const QString& rel);

// What the takeover note says: the earlier folders taken over, those left alone (and said), and a
// takeover begun and not completed (a start killed or stopped by a failure meanwhile).
struct TakeoverNote {
    QStringList takenFrom;
    QStringList leftAlone;
    QStringList begun;
    // No earlier folder was decided on (taken over or left alone).
    bool isEmpty() const { return takenFrom.isEmpty() && leftAlone.isEmpty(); }
    // True when `earlier` was decided on.
    bool names(const QString& earlier) const;
};
TakeoverNote readTakeoverNote(const QString& folder);
enum class TakeoverStep { Begun, Taken, LeftAlone };
// Notes an earlier folder (taken over or left alone ends its begun takeover); false (errno
// set) when the note cannot be written.
bool noteTakeover(const QString& folder, const QString& earlier, TakeoverStep step);

// True when `earlier` holds, at its place, a file of a version the program ever shipped: a
// folder a version of the program used.
bool holdsShippedVersion(const QString& earlier, const QString& shipped);

// True for a file (relative) that the program makes itself: its record, note and lock, and the
// bases, library systems and sequences. Not one of them is the player's own.
bool madeByTheProgram(const QString& rel);

// The player's files in the folder of an earlier version: every regular file (or link to one)
// that is not hidden and not below one of `skip` (relative paths: the executable, the staged
// data), except those whose content is that of any version of the shipped file at the same
// place. Relative paths, sorted. `progress` counts the entries. A player's folder inside (this
// run's or any other, see isPlayersFolder) is never looked into, and a folder that holds nothing
// but files the program makes gives none.
QStringList playerFilesIn(const QString& earlier, const QString& shipped, const QStringList& skip,
                          const StepProgress& progress = {});

// Copies `files` (relative) from `earlier` into `folder`; a file that exists there already is
// left as it is. `added` names the files copied, `missing` those gone from `earlier` by then. The
// earlier folder is not changed; a hole in a file stays a hole. `progress` counts the bytes.
FolderFill takeOverFiles(const QString& earlier, const QStringList& files, const QString& folder,
                         const StepProgress& progress = {});

// Gives each of `files` (relative) in `folder` the modification time of the same file in
// `earlier`: a file taken over, copied or rewritten, still shows when the player last changed it.
void keepModificationTimes(const QString& earlier, const QStringList& files, const QString& folder);

} // namespace platform
