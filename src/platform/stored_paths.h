#pragma once
// Settings files taken over from an earlier version's folder: the absolute paths that version
// stored into its program folder are rewritten to the same places in the player's folder, in the
// "<KV3-ORDNER>" form, so that no dialog and no save goes back into the earlier folder.
#include <QString>
#include <QStringList>

namespace platform {

// A stored value with every part (parts separated by ';') that is an absolute path into an
// earlier program folder (placeInProgramFolder, `earlier` one of them) in the stored form of
// the same place in the program folder; every other character as it was.
QString rebasedStoredValue(const QString& value, const QString& earlier);

// Rewrites so every value of the settings files (*.INI) among `files` (relative paths in the
// program folder). A file that holds no such value is not written. False when a file could not
// be written; the paths of that file are still read as the same places.
bool rewriteEarlierPaths(const QStringList& files, const QString& earlier);

} // namespace platform
