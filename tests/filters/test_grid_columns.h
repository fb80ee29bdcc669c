#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kAnz2{"Anz2"};
inline const widgets::ColumnKey kFB3{"FB3"};
inline const widgets::ColumnKey kFB4{"FB4"};
inline const widgets::ColumnKey kFB9{"FB9"};
inline const widgets::ColumnKey kSPIEL1{"SPIEL1"};
inline const widgets::ColumnKey kSPIEL3{"SPIEL3"};
inline const widgets::ColumnKey kSPIEL4{"SPIEL4"};

} // namespace testgrid
