/*
 * Gives each grid column used here one widgets::ColumnKey constant, so that code names a column by
 * the constant and not by a repeated text. Being inline, each constant is a single object however
 * many source files include it. A constant can be renamed freely, but a changed text no longer
 * matches the one already stored in the settings.
 */
#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace tipwindow::columns {

inline const widgets::ColumnKey kA_G{"A_G"};
inline const widgets::ColumnKey kB_A{"B_A"};
inline const widgets::ColumnKey kC_Ü{"C_Ü"};
inline const widgets::ColumnKey kGast{"Gast"};
inline const widgets::ColumnKey kGT_ANZ_A{"GT_ANZ_A"};
inline const widgets::ColumnKey kGT_ANZ_B{"GT_ANZ_B"};
inline const widgets::ColumnKey kGT_ANZ_C{"GT_ANZ_C"};
inline const widgets::ColumnKey kHeim{"Heim"};
inline const widgets::ColumnKey kNachher{"Nachher"};
inline const widgets::ColumnKey kPWERT{"PWERT"};
inline const widgets::ColumnKey kQUOTE1{"QUOTE1"};
inline const widgets::ColumnKey kRF{"RF"};
inline const widgets::ColumnKey kSpielauswahl{"Spielauswahl"};
inline const widgets::ColumnKey kSpieltag{"Spieltag"};
inline const widgets::ColumnKey kStrich{"Strich"};
inline const widgets::ColumnKey kTorErg{"TorErg"};
inline const widgets::ColumnKey kTotoKZ{"TotoKZ"};
inline const widgets::ColumnKey kTZ_ANZ_0{"TZ_ANZ_0"};
inline const widgets::ColumnKey kTZ_ANZ_1{"TZ_ANZ_1"};
inline const widgets::ColumnKey kTZ_ANZ_2{"TZ_ANZ_2"};
inline const widgets::ColumnKey kVorher{"Vorher"};

} // namespace tipwindow::columns
