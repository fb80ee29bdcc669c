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

// `shipped`: the staged shipped data; `earlier`: the folder an earlier version used as the
// program folder (the executable's folder), empty for none. Shows what happened where the
// player must know it; false (after a German message) when the program cannot go on.
bool prepareProgramFolder(const QString& shipped, const QString& earlier);

} // namespace app
