#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey k0{"0"};
inline const widgets::ColumnKey k1{"1"};
inline const widgets::ColumnKey k2{"2"};

} // namespace testgrid
