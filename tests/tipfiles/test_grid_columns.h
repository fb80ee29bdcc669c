#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kABS1{"ABS1"};
inline const widgets::ColumnKey kPRZ1{"PRZ1"};
inline const widgets::ColumnKey kTrf1{"Trf1"};
inline const widgets::ColumnKey kTrf2{"Trf2"};
inline const widgets::ColumnKey kTrf5{"Trf5"};

} // namespace testgrid
