#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace tipwindow::columns {

inline const widgets::ColumnKey kA_G{"A_G"};
inline const widgets::ColumnKey kB_A{"B_A"};
inline const widgets::ColumnKey kC_Ü{"C_Ü"};
inline const widgets::ColumnKey kRF{"RF"};
inline const widgets::ColumnKey kSpieltag{"Spieltag"};
inline const widgets::ColumnKey kStrich{"Strich"};
inline const widgets::ColumnKey kTotoKZ{"TotoKZ"};

} // namespace tipwindow::columns
