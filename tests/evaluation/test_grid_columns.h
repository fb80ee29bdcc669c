#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kFKZ{"FKZ"};
inline const widgets::ColumnKey kGT_ANZ_A{"GT_ANZ_A"};
inline const widgets::ColumnKey kGT_ANZ_C{"GT_ANZ_C"};
inline const widgets::ColumnKey kPosNr{"PosNr"};
inline const widgets::ColumnKey kPWERT{"PWERT"};
inline const widgets::ColumnKey kStrich{"Strich"};
inline const widgets::ColumnKey kTipp2{"Tipp2"};
inline const widgets::ColumnKey kTipp4{"Tipp4"};
inline const widgets::ColumnKey kTipp5{"Tipp5"};
inline const widgets::ColumnKey kTipp6{"Tipp6"};
inline const widgets::ColumnKey kTreffer{"Treffer"};
inline const widgets::ColumnKey kTZ_ANZ_0{"TZ_ANZ_0"};
inline const widgets::ColumnKey kTZ_ANZ_1{"TZ_ANZ_1"};
inline const widgets::ColumnKey kTZ_ANZ_2{"TZ_ANZ_2"};
inline const widgets::ColumnKey kTZ_FOL_0{"TZ_FOL_0"};
inline const widgets::ColumnKey kTZ_FOL_1{"TZ_FOL_1"};
inline const widgets::ColumnKey kTZ_FOL_V{"TZ_FOL_V"};
inline const widgets::ColumnKey kTZ_WECHSEL{"TZ_WECHSEL"};

} // namespace testgrid
