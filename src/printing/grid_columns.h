#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace printing::columns {

inline const widgets::ColumnKey kGast{"Gast"};
inline const widgets::ColumnKey kHeim{"Heim"};
inline const widgets::ColumnKey kLandKZ{"LandKZ"};
inline const widgets::ColumnKey kSpieldatum{"Spieldatum"};
inline const widgets::ColumnKey kSpiele{"Spiele"};
inline const widgets::ColumnKey kSpieltag{"Spieltag"};
inline const widgets::ColumnKey kSpielzeit{"Spielzeit"};
inline const widgets::ColumnKey kStrich{"Strich"};

} // namespace printing::columns
