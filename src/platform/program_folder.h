#pragma once
// The program folder: the player's own folder, where the program's INI files, systems, tips and
// documents live. It lies outside the build, so that no build command reaches it.
#include <QString>

namespace platform {

// The folder named by the environment variable KELVORA_ORDNER, else the default below; an
// absolute path with '/' separators and no trailing separator.
QString programFolder();

// The player's folder when KELVORA_ORDNER names none: "KelvoraIII" in the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share), where a desktop program keeps its user's files.
QString defaultProgramFolder();

// True when KELVORA_ORDNER names the program folder.
bool programFolderFromEnvironment();

// Replaces the program folder for the rest of the run (tests use a temporary folder);
// an empty text goes back to the default.
void setProgramFolder(const QString& folder);

// The folder of the executable. Earlier versions kept the player's files there.
QString executableFolder();

// The shipped data the build stages beside the executable, from which the program folder
// is filled and updated.
QString shippedDataFolder();
inline const QString kShippedDataFolderName = QStringLiteral("Auslieferung");

} // namespace platform
