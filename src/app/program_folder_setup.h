#pragma once
// Before anything else at start: the player's folder is taken over from an earlier version's
// folder (once), then filled and updated from the shipped data.
#include "platform/file_io.h"

#include <QString>

#include <vector>

namespace app {

// Tells the entries the read door refused at the start (each file with its cause and the way
// out); false when there are none. The start ends after it, having changed none of them.
bool tellRefusedReads(const std::vector<platform::FileRead>& refused);

// In this order: the folder can be written; this start is the only one (the instance lock); the
// earlier folder is looked through; its files come over (or are left, said once); the folder is
// filled from the shipped data; the systems follow a new library and stored paths are rewritten.
// `shipped`: the staged shipped data; `earlier`: the folder an earlier version used as the
// program folder (the executable's folder), empty for none. Shows what happened where the
// player must know it; false (after a German message) when the program cannot go on.
bool prepareProgramFolder(const QString& shipped, const QString& earlier);

// The program's settings file in the player's folder, as the settings layer names it.
QString programSettingsFile();

} // namespace app
