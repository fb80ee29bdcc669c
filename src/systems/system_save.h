#pragma once
// Writing an own system: the .SYSTEM file of the chosen rows and the keys of its INI.
// The only writer of system files; the format itself is tipplan/system_file.h.
#include <QString>
#include <optional>
#include <vector>

namespace systems {

// A file beside `path` with the same base name and extension `ext` (".GAR"): whatever the
// case of the extension, the resolver opens the existing sibling.
QString siblingPath(const QString& path, const QString& ext);

struct SavedSystem {
    int twoWays = 0;
    int threeWays = 0;
    int rows = 0;
};

// Writes the system of the rows whose flag is set (flags indexed by row number 1..3^W)
// to `sSystemDatei` (complete before it replaces an old file of that name, flushed), then
// the [ALLGEMEIN] and [ECKDATEN] keys of its INI. A system replaced this way loses its old
// guarantee file and the guarantee and structure keys of its INI, which described the old
// rows. Leaves the tip plan describing the system (base tips and ways of positions 1..W).
// Refused with a message, nothing written: no rows, more than 32,767 rows (the INI counts
// are 16-bit), a position showing a single sign, no two-way or three-way at all.
std::optional<SavedSystem> saveOwnSystem(const QString& sSystemDatei, int iAnzWege, const std::vector<bool>& flags,
                                         int iAutorKZ);

} // namespace systems
