#pragma once
// Before anything else at start: the player's folder is taken over from an earlier version's
// folder (once), then filled and updated from the shipped data.
#include <QString>

namespace app {

// `shipped`: the staged shipped data; `earlier`: the folder an earlier version used as the
// program folder (the executable's folder), empty for none. Shows what happened where the
// player must know it; false (after a German message) when the program cannot go on.
bool prepareProgramFolder(const QString& shipped, const QString& earlier);

} // namespace app
