#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace evaluation::columns {

inline const widgets::ColumnKey kChance{"Chance"};
inline const widgets::ColumnKey kCHANCEN{"CHANCEN"};
inline const widgets::ColumnKey kFifaKZ{"FifaKZ"};
inline const widgets::ColumnKey kGast{"Gast"};
inline const widgets::ColumnKey kGEWINN{"GEWINN"};
inline const widgets::ColumnKey kHeim{"Heim"};
inline const widgets::ColumnKey kQUOTE{"QUOTE"};
inline const widgets::ColumnKey kQUOTE1{"QUOTE1"};
inline const widgets::ColumnKey kReihennr{"Reihennr"};
inline const widgets::ColumnKey kSchein{"Schein"};
inline const widgets::ColumnKey kSpieldatum{"Spieldatum"};
inline const widgets::ColumnKey kSpieltag{"Spieltag"};
inline const widgets::ColumnKey kSTUFE{"STUFE"};
inline const widgets::ColumnKey kTipp1{"Tipp1"};
inline const widgets::ColumnKey kTippfeld{"Tippfeld"};
inline const widgets::ColumnKey kTorErg{"TorErg"};
inline const widgets::ColumnKey kTorHCP{"TorHCP"};
inline const widgets::ColumnKey kTotoKZ{"TotoKZ"};
inline const widgets::ColumnKey kTREFFER{"TREFFER"};
inline const widgets::ColumnKey kZW0{"ZW0"};
inline const widgets::ColumnKey kZW1{"ZW1"};

} // namespace evaluation::columns
