#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kFAIR{"FAIR"};
inline const widgets::ColumnKey kPRZ1{"PRZ1"};
inline const widgets::ColumnKey kPRZ2{"PRZ2"};

} // namespace testgrid
