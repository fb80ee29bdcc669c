#pragma once
// A note of renames found in a folder that the program writes into but that the program did
// not write (a shared syndicate folder lets other people put files there): the file layer
// leaves it alone, and the user hears of it once, when the program is back at rest.

#include <QString>

namespace core {

// The text that names the file, says that nothing of it was done and what the user can do.
QString foreignNoteMessage(const QString& localPath);

// Lets the file layer tell the user of such notes (at start-up).
void installForeignNoteWarning();

} // namespace core
