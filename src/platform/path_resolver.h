#pragma once
// One resolver for every file access. Paths are written the way the program builds them:
// "\" or "/" as separator, any letter case, optionally starting with the placeholder
// "<KV3-ORDNER>" for the program folder. The resolver finds the existing entry component
// by component (exact name first, then without regard to case); components that do not
// exist keep the name given, so new files get exactly the name the program chose.
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

inline const QString kProgramFolderPlaceholder = QStringLiteral("<KV3-ORDNER>");

// A path split at its last separator ("\" or "/"): the folder with that separator, and the
// name after it. Both keep their letter case; a path without a separator is a name only.
struct PathParts {
    QString folder;
    QString name;
};
PathParts splitPath(const QString& path);
inline QString folderOf(const QString& path) { return splitPath(path).folder; }
inline QString fileNameOf(const QString& path) { return splitPath(path).name; }
// The path without the extension of its name (from the name's last "."); a dot in a
// folder name is no extension.
QString withoutExtension(const QString& path);

// The local path of the entry meant by `path`. A relative path counts from the program
// folder. A trailing separator is kept.
QString resolvePath(const QString& path);

// resolvePath of each path, reading each folder's names at most once: for the thousands of
// files of a package, which would otherwise list their folder once a file. The disk must
// not change in between.
std::vector<QString> resolvePaths(const std::vector<QString>& paths);

// The absolute path meant by `path` before the disk is asked: placeholder expanded, "/"
// as the only separator, "." and ".." folded, no trailing separator.
QString normalizedPath(const QString& path);

// The local path of `name` inside `folder`, for names that come from outside (files,
// pasted text, package entries, downloads): empty when the name is empty, absolute,
// starts with the placeholder or a drive, or leads out of the folder through "..".
QString resolveInside(const QString& folder, const QString& name);

// An existing regular file. False for a folder, a pipe or a device at the place, which are
// there all the same: a caller that would make or replace the file asks entryExists, and one
// that reads it asks the read door (file_io.h), whose answer tells missing from unreadable.
bool fileExists(const QString& path);
bool entryExists(const QString& path);  // anything at the place: a file, a folder, a pipe, a link
bool folderExists(const QString& path); // an existing folder
bool createFolder(const QString& path); // with every missing parent; true when it exists afterwards
bool removeFile(const QString& path);   // true when the file is gone (also when it never existed)

enum class EntryKind { Files, Folders, Both };

// Names of the entries of `folder` matching the wildcard `pattern` ('*', '?') without
// regard to case, sorted by name without regard to case. "*.*" matches every name.
QStringList listEntries(const QString& folder, const QString& pattern = QStringLiteral("*"),
                        EntryKind kind = EntryKind::Files);

// Full local paths of the files matching a path whose last component is a wildcard
// pattern, such as "<KV3-ORDNER>\TIPPS\DE13\*.TRF"; sorted like listEntries.
QStringList listMatchingFiles(const QString& pathPattern);

// The form in which paths are stored in settings: upper case, "\" as separator, the
// program folder replaced by "<KV3-ORDNER>".
QString toStoredPath(const QString& path);

// A stored path with the placeholder replaced by the program folder; the rest is left
// as stored (the resolver opens it whatever its case). An absolute path into an earlier
// program folder (see placeInProgramFolder) means the same place in this one.
QString fromStoredPath(const QString& stored);

// The form in which a folder or file the player chose is stored: inside the program folder
// (or an earlier one) as toStoredPath gives it, so that it follows the folder; outside it the
// path as chosen, the player's own place, in the letter case of its existing entries ('/'
// separators). Empty stays empty.
QString toStoredFolder(const QString& path);

// Settings of earlier versions hold absolute paths into the program folder those versions used:
// the build's folder beside the executable, or a folder KELVORA_ORDNER named then. For such a
// path, the same place in the current program folder ('/' separators, a trailing separator
// kept); empty for any other path. An earlier program folder is `earlier`, the executable's
// folder, a folder holding INI/KelvoraIII.INI, or a missing folder named KelvoraIII (a build
// removed since); never one that holds the current program folder.
QString placeInProgramFolder(const QString& path, const QString& earlier = QString());

// The path as a person reads it: the real path of the entry (its real letter case, the program
// folder written out, native separators), trailing separator kept; empty stays empty. Only
// for showing: files and settings keep the stored form.
QString displayPath(const QString& path);

} // namespace platform
