#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kTipp2{"Tipp2"};
inline const widgets::ColumnKey kTipp4{"Tipp4"};
inline const widgets::ColumnKey kTipp5{"Tipp5"};
inline const widgets::ColumnKey kTipp6{"Tipp6"};

} // namespace testgrid
