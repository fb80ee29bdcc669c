#pragma once
// Shell services: opening documents with the desktop's program for them (never through a
// command line), deleting into the trash, and the user's special folders.
#include <QString>

#include <functional>

namespace platform {

// Opens the document with the program the desktop associates with it; false when the
// file is missing or nothing could open it.
bool openDocument(const QString& path);

// Tests install an opener that records the path instead; an empty one restores the real one.
void setDocumentOpenerForTest(std::function<bool(const QString&)> opener);

// Deletes a file with undo: it goes to the user's trash, whose folders are made when missing.
// The file counts as deleted only when it is gone from its place and lies in a trash; a file
// moved anywhere else is put back. Anything but Done leaves the file where it was.
enum class TrashResult { Done, Missing, NoTrash, NotArrived };
TrashResult moveToTrash(const QString& path);
// The trash of the user's home (the desktop's data folder's "Trash"); empty when there is no data folder.
QString homeTrashFolder();

enum class SpecialFolder { Desktop, Documents, Home };

// The folder with '/' separators and a trailing '/'.
QString specialFolder(SpecialFolder which);

} // namespace platform
