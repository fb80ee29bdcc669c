#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kA_G{"A_G"};
inline const widgets::ColumnKey kABS0{"ABS0"};
inline const widgets::ColumnKey kABS2{"ABS2"};
inline const widgets::ColumnKey kAnz2{"Anz2"};
inline const widgets::ColumnKey kB_A{"B_A"};
inline const widgets::ColumnKey kC_Ü{"C_Ü"};
inline const widgets::ColumnKey kFB3{"FB3"};
inline const widgets::ColumnKey kFB4{"FB4"};
inline const widgets::ColumnKey kFB9{"FB9"};
inline const widgets::ColumnKey kKracher{"Kracher"};
inline const widgets::ColumnKey kNr{"Nr"};
inline const widgets::ColumnKey kp_Werte{"p-Werte"};
inline const widgets::ColumnKey kPRZ0{"PRZ0"};
inline const widgets::ColumnKey kSPIEL1{"SPIEL1"};
inline const widgets::ColumnKey kSPIEL3{"SPIEL3"};
inline const widgets::ColumnKey kSPIEL4{"SPIEL4"};
inline const widgets::ColumnKey kSpielauswahl{"Spielauswahl"};
inline const widgets::ColumnKey kZW{"ZW"};

} // namespace testgrid
