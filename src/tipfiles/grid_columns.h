/*
 * Gives each grid column one shared key object, so that the code adding a column and the code
 * reading its cells use the same constant instead of repeating the text. Because settings files
 * hold the texts, renaming a constant is harmless, whereas changing its text would cut the column
 * off from what was stored.
 */
#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace tipfiles::columns {

inline const widgets::ColumnKey kAnzTipps{"AnzTipps"};
inline const widgets::ColumnKey kBasissystem{"Basissystem"};
inline const widgets::ColumnKey kBK{"BK"};
inline const widgets::ColumnKey kDatum{"Datum"};
inline const widgets::ColumnKey kDW{"DW"};
inline const widgets::ColumnKey kEinsatz{"Einsatz"};
inline const widgets::ColumnKey kErgebnis{"Ergebnis"};
inline const widgets::ColumnKey kGewinn{"Gewinn"};
inline const widgets::ColumnKey kPosNr{"PosNr"};
inline const widgets::ColumnKey kReihennr{"Reihennr"};
inline const widgets::ColumnKey kSatzanzahl{"Satzanzahl"};
inline const widgets::ColumnKey kTextdatei{"Textdatei"};
inline const widgets::ColumnKey kTippdatei{"Tippdatei"};
inline const widgets::ColumnKey kZW{"ZW"};
inline const widgets::ColumnKey kZW0{"ZW0"};
inline const widgets::ColumnKey kZW1{"ZW1"};
inline const widgets::ColumnKey kZW3{"ZW3"};

} // namespace tipfiles::columns
