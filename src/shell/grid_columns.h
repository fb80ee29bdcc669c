/*
 * Gives the grid columns shared constants in place of repeated literals. A changed text no longer
 * matches what settings files already hold, so renaming a constant is harmless while editing its
 * text is not.
 */
#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace shell::columns {

inline const widgets::ColumnKey kBeginnjahr{"Beginnjahr"};
inline const widgets::ColumnKey kBeginnwoche{"Beginnwoche"};
inline const widgets::ColumnKey kBisdatum{"Bisdatum"};
inline const widgets::ColumnKey kCheckbox{"Checkbox"};
inline const widgets::ColumnKey kEndejahr{"Endejahr"};
inline const widgets::ColumnKey kEndewoche{"Endewoche"};
inline const widgets::ColumnKey kNehmen{"Nehmen"};
inline const widgets::ColumnKey kNr{"Nr"};
// The text has a blank where the constant has an underscore, as do the WT pair below.
inline const widgets::ColumnKey kSpielzeit_Anfang{"Spielzeit Anfang"};
inline const widgets::ColumnKey kSpielzeit_Ende{"Spielzeit Ende"};
inline const widgets::ColumnKey kVondatum{"Vondatum"};
inline const widgets::ColumnKey kWettartbez{"Wettartbez"};
inline const widgets::ColumnKey kWettartKZ{"WettartKZ"};
inline const widgets::ColumnKey kWettartname{"Wettartname"};
inline const widgets::ColumnKey kWT_Anfang{"WT Anfang"};
inline const widgets::ColumnKey kWT_Ende{"WT Ende"};

} // namespace shell::columns
