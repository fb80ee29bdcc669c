/*
 * Defines each key once as an inline constant, so every test file that includes this header shares
 * the same objects instead of holding its own copies. A constant's name is k followed by the exact
 * key text, and the list is sorted by that text without regard to case.
 */
#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kA{"A"};
inline const widgets::ColumnKey kArt{"Art"};
inline const widgets::ColumnKey kAus{"Aus"};
inline const widgets::ColumnKey kB{"B"};
inline const widgets::ColumnKey kBetrag{"Betrag"};
// The key's own lower case is kept after the k, so "both" gives kboth, not kBoth.
inline const widgets::ColumnKey kboth{"both"};
inline const widgets::ColumnKey kC{"C"};
inline const widgets::ColumnKey kDatum{"Datum"};
inline const widgets::ColumnKey kfehlt{"fehlt"};
inline const widgets::ColumnKey kFix{"Fix"};
inline const widgets::ColumnKey kFrei{"Frei"};
inline const widgets::ColumnKey kGast{"Gast"};
inline const widgets::ColumnKey kHeim{"Heim"};
inline const widgets::ColumnKey kJahr{"Jahr"};
inline const widgets::ColumnKey kKurz{"Kurz"};
inline const widgets::ColumnKey kMaske{"Maske"};
inline const widgets::ColumnKey kName{"Name"};
inline const widgets::ColumnKey knone{"none"};
inline const widgets::ColumnKey kNr{"Nr"};
inline const widgets::ColumnKey kownCellTip{"ownCellTip"};
inline const widgets::ColumnKey kReihe{"Reihe"};
inline const widgets::ColumnKey kRF{"RF"};
// The Tab test adds this as column 3 and leaves it out of its setColumnEditable calls, so Tab from
// column 2 (kHeim) must land on column 4 (kGast).
inline const widgets::ColumnKey kStrich{"Strich"};
inline const widgets::ColumnKey ktagOnly{"tagOnly"};
inline const widgets::ColumnKey kText{"Text"};
inline const widgets::ColumnKey kTipps{"Tipps"};
inline const widgets::ColumnKey kWoche{"Woche"};
inline const widgets::ColumnKey kZ{"Z"};

} // namespace testgrid
