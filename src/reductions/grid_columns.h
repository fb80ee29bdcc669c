/*
 * Gives the grids one shared key object for each column, so that code refers to a column by a
 * constant and a misspelt name fails to compile.
 */
#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace reductions::columns {

// The keyword inline leaves one object for the whole program however many sources include the
// header. A constant can be renamed freely, but its quoted text has to stay, because stored
// settings refer to it.
inline const widgets::ColumnKey kABD10{"ABD10"};
inline const widgets::ColumnKey kABD11{"ABD11"};
inline const widgets::ColumnKey kABD12{"ABD12"};
inline const widgets::ColumnKey kABD13{"ABD13"};
inline const widgets::ColumnKey kABDPRZ{"ABDPRZ"};
inline const widgets::ColumnKey kABDSU{"ABDSU"};
inline const widgets::ColumnKey kABWPRZ{"ABWPRZ"};
inline const widgets::ColumnKey kAufwand{"Aufwand"};
inline const widgets::ColumnKey kDIFF{"DIFF"};
inline const widgets::ColumnKey kGAR{"GAR"};
inline const widgets::ColumnKey kINDEX{"INDEX"};
inline const widgets::ColumnKey kRang{"Rang"};
inline const widgets::ColumnKey kReihen{"Reihen"};
inline const widgets::ColumnKey kSQ_9ER{"SQ_9ER"};
// The list is sorted by characters, which puts TRF8 after TRF13; it says nothing about the order
// on the screen.
inline const widgets::ColumnKey kTRF10{"TRF10"};
inline const widgets::ColumnKey kTRF11{"TRF11"};
inline const widgets::ColumnKey kTRF12{"TRF12"};
inline const widgets::ColumnKey kTRF13{"TRF13"};
inline const widgets::ColumnKey kTRF8{"TRF8"};
inline const widgets::ColumnKey kTRF9{"TRF9"};
inline const widgets::ColumnKey kWPRZ0{"WPRZ0"};
inline const widgets::ColumnKey kWPRZ1{"WPRZ1"};
inline const widgets::ColumnKey kWPRZ2{"WPRZ2"};
inline const widgets::ColumnKey kZW1{"ZW1"};
inline const widgets::ColumnKey kZW2{"ZW2"};

} // namespace reductions::columns
