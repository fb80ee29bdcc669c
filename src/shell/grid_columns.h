#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace shell::columns {

inline const widgets::ColumnKey kBeginnjahr{"Beginnjahr"};
inline const widgets::ColumnKey kNehmen{"Nehmen"};
inline const widgets::ColumnKey kNr{"Nr"};
inline const widgets::ColumnKey kWettartbez{"Wettartbez"};
inline const widgets::ColumnKey kWettartKZ{"WettartKZ"};
inline const widgets::ColumnKey kWettartname{"Wettartname"};

} // namespace shell::columns
