#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kRang1{"Rang1"};
inline const widgets::ColumnKey kRang2{"Rang2"};
inline const widgets::ColumnKey kRang3{"Rang3"};
inline const widgets::ColumnKey kRang4{"Rang4"};
inline const widgets::ColumnKey kRang6{"Rang6"};
inline const widgets::ColumnKey kRang7{"Rang7"};

} // namespace testgrid
