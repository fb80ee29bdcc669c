/*
 * Gives the grid columns named constants, so that code addresses a column without repeating its
 * text. As the texts also stand in saved settings, a constant may be renamed but its text may not,
 * or stored entries no longer match. The constants are inline, so the whole program shares one
 * object for each key.
 */
#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace evaluation::columns {

// Each constant is named k plus the exact text of its key, upper and lower case included.
inline const widgets::ColumnKey kChance{"Chance"};
inline const widgets::ColumnKey kCHANCEN{"CHANCEN"};
inline const widgets::ColumnKey kFifaKZ{"FifaKZ"};
inline const widgets::ColumnKey kFILTER{"FILTER"};
inline const widgets::ColumnKey kFKZ{"FKZ"};
inline const widgets::ColumnKey kGast{"Gast"};
inline const widgets::ColumnKey kGEWINN{"GEWINN"};
// The GT_ANZ_ and GT_FOL_ keys run over the same four endings A, B, C and V; the TZ_ keys below do
// so with 0, 1, 2 and V.
inline const widgets::ColumnKey kGT_ANZ_A{"GT_ANZ_A"};
inline const widgets::ColumnKey kGT_ANZ_B{"GT_ANZ_B"};
inline const widgets::ColumnKey kGT_ANZ_C{"GT_ANZ_C"};
inline const widgets::ColumnKey kGT_ANZ_V{"GT_ANZ_V"};
inline const widgets::ColumnKey kGT_FOL_A{"GT_FOL_A"};
inline const widgets::ColumnKey kGT_FOL_B{"GT_FOL_B"};
inline const widgets::ColumnKey kGT_FOL_C{"GT_FOL_C"};
inline const widgets::ColumnKey kGT_FOL_V{"GT_FOL_V"};
inline const widgets::ColumnKey kGT_WECHSEL{"GT_WECHSEL"};
inline const widgets::ColumnKey kHeim{"Heim"};
inline const widgets::ColumnKey kLandKZ{"LandKZ"};
inline const widgets::ColumnKey kLiga{"Liga"};
inline const widgets::ColumnKey kPosNr{"PosNr"};
inline const widgets::ColumnKey kPWERT{"PWERT"};
inline const widgets::ColumnKey kQUOTE{"QUOTE"};
inline const widgets::ColumnKey kQUOTE1{"QUOTE1"};
inline const widgets::ColumnKey kReihennr{"Reihennr"};
inline const widgets::ColumnKey kSchein{"Schein"};
inline const widgets::ColumnKey kSpieldatum{"Spieldatum"};
inline const widgets::ColumnKey kSpieltag{"Spieltag"};
inline const widgets::ColumnKey kSpielzeit{"Spielzeit"};
inline const widgets::ColumnKey kStrich{"Strich"};
inline const widgets::ColumnKey kSTUFE{"STUFE"};
inline const widgets::ColumnKey kTendenz{"Tendenz"};
inline const widgets::ColumnKey kTipp1{"Tipp1"};
inline const widgets::ColumnKey kTippfeld{"Tippfeld"};
// Handed to editFirstResult by mode 4 of the archive menu; mode 5 hands over kTotoKZ.
inline const widgets::ColumnKey kTorErg{"TorErg"};
inline const widgets::ColumnKey kTorHCP{"TorHCP"};
inline const widgets::ColumnKey kTotoKZ{"TotoKZ"};
// Differs from the next key only in case, so take care which of the two a grid uses.
inline const widgets::ColumnKey kTREFFER{"TREFFER"};
inline const widgets::ColumnKey kTreffer{"Treffer"};
inline const widgets::ColumnKey kTZ_ANZ_0{"TZ_ANZ_0"};
inline const widgets::ColumnKey kTZ_ANZ_1{"TZ_ANZ_1"};
inline const widgets::ColumnKey kTZ_ANZ_2{"TZ_ANZ_2"};
inline const widgets::ColumnKey kTZ_ANZ_V{"TZ_ANZ_V"};
inline const widgets::ColumnKey kTZ_FOL_0{"TZ_FOL_0"};
inline const widgets::ColumnKey kTZ_FOL_1{"TZ_FOL_1"};
inline const widgets::ColumnKey kTZ_FOL_2{"TZ_FOL_2"};
inline const widgets::ColumnKey kTZ_FOL_V{"TZ_FOL_V"};
inline const widgets::ColumnKey kTZ_WECHSEL{"TZ_WECHSEL"};
// The digit is part of the text: ten separate keys, not one key with an index.
inline const widgets::ColumnKey kZW0{"ZW0"};
inline const widgets::ColumnKey kZW1{"ZW1"};
inline const widgets::ColumnKey kZW2{"ZW2"};
inline const widgets::ColumnKey kZW3{"ZW3"};
inline const widgets::ColumnKey kZW4{"ZW4"};
inline const widgets::ColumnKey kZW5{"ZW5"};
inline const widgets::ColumnKey kZW6{"ZW6"};
inline const widgets::ColumnKey kZW7{"ZW7"};
inline const widgets::ColumnKey kZW8{"ZW8"};
inline const widgets::ColumnKey kZW9{"ZW9"};

} // namespace evaluation::columns
