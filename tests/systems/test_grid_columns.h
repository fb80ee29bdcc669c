#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey k1Tipp{"1Tipp"};
inline const widgets::ColumnKey k2Tipp{"2Tipp"};
inline const widgets::ColumnKey k3Tipp{"3Tipp"};
inline const widgets::ColumnKey kGarantie_Rang2{"Garantie Rang2"};
inline const widgets::ColumnKey kSystem2{"System2"};
inline const widgets::ColumnKey kTrf1{"Trf1"};
inline const widgets::ColumnKey kTrf2{"Trf2"};
inline const widgets::ColumnKey kTrf4{"Trf4"};
inline const widgets::ColumnKey kTrf5{"Trf5"};

} // namespace testgrid
