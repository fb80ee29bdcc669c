#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace syndicate::columns {

inline const widgets::ColumnKey kAbgabedatum{"Abgabedatum"};
inline const widgets::ColumnKey kAnrede{"Anrede"};
inline const widgets::ColumnKey kAnzTipps{"AnzTipps"};
inline const widgets::ColumnKey kDatum{"Datum"};
inline const widgets::ColumnKey kFamilienname{"Familienname"};
inline const widgets::ColumnKey kKennung{"Kennung"};
inline const widgets::ColumnKey kKZ_Fertig{"KZ Fertig"};
inline const widgets::ColumnKey kPLZ{"PLZ"};
inline const widgets::ColumnKey kTG_Name{"TG-Name"};
inline const widgets::ColumnKey kVA_Jahr{"VA-Jahr"};
inline const widgets::ColumnKey kVA_Woche{"VA-Woche"};
inline const widgets::ColumnKey kVorname{"Vorname"};

} // namespace syndicate::columns
