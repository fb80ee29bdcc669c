#pragma once
// Settings files taken over from an earlier version's folder, or kept in a program folder that an
// earlier version named by absolute paths: the absolute paths into an earlier program folder or
// into this one are rewritten to the same places in the player's folder, in the "<KV3-ORDNER>"
// form, so that no dialog and no save goes back into the earlier folder, and all follow the
// folder when it moves.
#include <QString>
#include <QStringList>

namespace platform {

// A stored value with every part (parts separated by ';') that is an absolute path into an
// earlier program folder (placeInProgramFolder, `earlier` one of them) or into the program folder
// in the stored form of the same place in the program folder; every other character as it was.
QString rebasedStoredValue(const QString& value, const QString& earlier);

// Rewrites so every value of the settings files (*.INI) among `files` (relative paths in the
// program folder). A file that holds no such value is not written. False when a file could not
// be written; the paths of that file are still read as the same places.
bool rewriteEarlierPaths(const QStringList& files, const QString& earlier);

// The settings files of the program folder's INI folder (relative paths), which hold the folders
// the windows store.
QStringList settingsFiles();

} // namespace platform
