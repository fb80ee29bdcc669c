#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kCheckbox{"Checkbox"};
inline const widgets::ColumnKey kVondatum{"Vondatum"};
inline const widgets::ColumnKey kWT_Ende{"WT Ende"};

} // namespace testgrid
