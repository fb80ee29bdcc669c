#pragma once
// The program folder: where the program's INI files, systems, tips and documents live.
#include <QString>

namespace platform {

// The folder of the executable, or the folder named by the environment variable
// KELVORA_ORDNER; an absolute path with '/' separators and no trailing separator.
QString programFolder();

// Replaces the program folder for the rest of the run (tests use a temporary folder);
// an empty text goes back to the default.
void setProgramFolder(const QString& folder);

} // namespace platform
