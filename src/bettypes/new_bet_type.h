#pragma once
// Creating a new bet type: its master file holds only the identity, the program settings
// name it as the current bet type; the loader completes everything else at the next start.

#include <QString>

namespace bettypes {

// "WETTART-<code><games>.INI"; the games with two digits, empty while no number is given.
QString newMasterFileName(const QString& sLandKZ, const QString& sSpiele);

// The code becomes part of file and folder names: two characters, letters A-Z or digits.
bool isValidCountryCode(const QString& sLandKZ);

enum class NewBetType { Created, Exists, Failed };

// Writes [Wettart] of the new master file in one go (never over an existing file), then
// names the bet type in the program settings file. Nothing is written when the file exists.
NewBetType createBetType(const QString& sIniOrdner, const QString& sProgrammIni, const QString& sLandKZ, const QString& sLandname,
                         int iAnzSpiele);

} // namespace bettypes
