#pragma once
// A file of the player's that the read door could not read, told as the door answers it: the
// place, what lies there and the way out. Nothing is taken for missing or empty on such a read.
#include "platform/file_io.h"

#include <QString>

namespace core {

// Why the read door gave no file, as the player reads it: "ist keine Datei, sondern ein Ordner.",
// "ist mit 3.072 MB größer, als eine solche Datei sein kann ...", "kann nicht gelesen werden ...".
QString readFailureCause(const platform::FileRead& read);

// The box "Datei nicht lesbar" for one read that failed there (refused or unreadable), with what the
// program did instead (`consequence`, one sentence or empty). While the start keeps the failed reads
// (platform::RefusedReads) it tells them all at its end and this one stays silent.
void tellUnreadableFile(const platform::FileRead& read, const QString& consequence = QString());

// tellUnreadableFile when the read failed there; true then. A missing file or a read that
// succeeded is no failure to tell.
bool toldUnreadable(const platform::FileRead& read, const QString& consequence = QString());

} // namespace core
