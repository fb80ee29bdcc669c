#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace fixturewindow::columns {

inline const widgets::ColumnKey kA_G{"A_G"};
inline const widgets::ColumnKey kB_A{"B_A"};
inline const widgets::ColumnKey kBombe{"Bombe"};
inline const widgets::ColumnKey kC_Ü{"C_Ü"};
inline const widgets::ColumnKey kGast{"Gast"};
inline const widgets::ColumnKey kHeim{"Heim"};
inline const widgets::ColumnKey kKracher{"Kracher"};
inline const widgets::ColumnKey kLandKZ{"LandKZ"};
inline const widgets::ColumnKey kLiga{"Liga"};
inline const widgets::ColumnKey kNR{"NR"};
inline const widgets::ColumnKey kPRZ0{"PRZ0"};
inline const widgets::ColumnKey kPRZ1{"PRZ1"};
inline const widgets::ColumnKey kPRZ2{"PRZ2"};
inline const widgets::ColumnKey kQUO1{"QUO1"};
inline const widgets::ColumnKey kRF{"RF"};
inline const widgets::ColumnKey kSpieldatum{"Spieldatum"};
inline const widgets::ColumnKey kSpieltag{"Spieltag"};
inline const widgets::ColumnKey kSpielzeit{"Spielzeit"};
inline const widgets::ColumnKey kStrich{"Strich"};
inline const widgets::ColumnKey kTDZ0{"TDZ0"};
inline const widgets::ColumnKey kTDZ1{"TDZ1"};
inline const widgets::ColumnKey kTDZ2{"TDZ2"};
inline const widgets::ColumnKey kTorErg{"TorErg"};
inline const widgets::ColumnKey kTotoKZ{"TotoKZ"};

} // namespace fixturewindow::columns
