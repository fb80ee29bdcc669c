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

// Deletes a file with undo: it goes to the user's trash. False when it could not.
bool moveToTrash(const QString& path);

enum class SpecialFolder { Desktop, Documents, Home };

// The folder with '/' separators and a trailing '/'.
QString specialFolder(SpecialFolder which);

} // namespace platform
