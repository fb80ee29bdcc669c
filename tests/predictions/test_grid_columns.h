#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey k0{"0"};
inline const widgets::ColumnKey k1{"1"};
inline const widgets::ColumnKey k2{"2"};
inline const widgets::ColumnKey kA_G{"A_G"};
inline const widgets::ColumnKey kB_A{"B_A"};
inline const widgets::ColumnKey kBombe{"Bombe"};
inline const widgets::ColumnKey kC_Ü{"C_Ü"};
inline const widgets::ColumnKey kKracher{"Kracher"};
inline const widgets::ColumnKey kRF{"RF"};

} // namespace testgrid
