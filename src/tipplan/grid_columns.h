#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace tipplan::columns {

// the plan input grid
inline const widgets::ColumnKey kWege{"Wege"};
inline const widgets::ColumnKey kW{"W"};
inline const widgets::ColumnKey kA{"A"};
inline const widgets::ColumnKey kB{"B"};
inline const widgets::ColumnKey kC{"C"};
inline const widgets::ColumnKey kKracher{"Kracher"};
inline const widgets::ColumnKey kBombe{"Bombe"};
inline const widgets::ColumnKey kRF{"RF"};
inline const widgets::ColumnKey kSpielauswahl{"Spielauswahl"};
inline const widgets::ColumnKey kLINE1{"LINE1"};
inline const widgets::ColumnKey kLINE2{"LINE2"};
inline const widgets::ColumnKey kLINE3{"LINE3"};

} // namespace tipplan::columns
