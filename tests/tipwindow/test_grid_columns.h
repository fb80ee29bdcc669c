#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kA{"A"};
inline const widgets::ColumnKey kABS1{"ABS1"};
inline const widgets::ColumnKey kABS2{"ABS2"};
inline const widgets::ColumnKey kB{"B"};
inline const widgets::ColumnKey kC{"C"};
inline const widgets::ColumnKey kFB1{"FB1"};
inline const widgets::ColumnKey kFB2{"FB2"};
inline const widgets::ColumnKey kGEWINN{"GEWINN"};
inline const widgets::ColumnKey kNehmen{"Nehmen"};
inline const widgets::ColumnKey kQUOTE{"QUOTE"};
inline const widgets::ColumnKey kSchein{"Schein"};
inline const widgets::ColumnKey kTipp1{"Tipp1"};
inline const widgets::ColumnKey kTipp12{"Tipp12"};
inline const widgets::ColumnKey kTippfeld{"Tippfeld"};
inline const widgets::ColumnKey kTorHCP{"TorHCP"};
inline const widgets::ColumnKey kTreffer{"Treffer"};
inline const widgets::ColumnKey kTREFFER{"TREFFER"};
inline const widgets::ColumnKey kW{"W"};

} // namespace testgrid
