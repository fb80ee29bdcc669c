#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey k1{"-1-"};
inline const widgets::ColumnKey kAnzTipps{"AnzTipps"};
inline const widgets::ColumnKey kC2{"C2"};
inline const widgets::ColumnKey kC3{"C3"};
inline const widgets::ColumnKey kC6{"C6"};
inline const widgets::ColumnKey kFB1{"FB1"};
inline const widgets::ColumnKey kGarantie_Rang3{"Garantie Rang3"};
inline const widgets::ColumnKey kGast{"Gast"};
inline const widgets::ColumnKey kGEWINN{"GEWINN"};
inline const widgets::ColumnKey kHeim{"Heim"};
inline const widgets::ColumnKey kPRZ0{"PRZ0"};
inline const widgets::ColumnKey kPRZ1{"PRZ1"};
inline const widgets::ColumnKey kPRZ2{"PRZ2"};
inline const widgets::ColumnKey kSpiele{"Spiele"};
inline const widgets::ColumnKey kTorErg{"TorErg"};
inline const widgets::ColumnKey kTreffer{"Treffer"};

} // namespace testgrid
