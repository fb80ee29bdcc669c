#pragma once
// Column keys the tests address: of grids they build themselves and of grids whose keys
// the program builds from tables or numbers.
#include "widgets/column_key.h"

namespace testgrid {

inline const widgets::ColumnKey kBuchungsart{"Buchungsart"};
inline const widgets::ColumnKey kSpielvertrag{"Spielvertrag"};
inline const widgets::ColumnKey kTGAnzDW{"TGAnzDW"};
inline const widgets::ColumnKey kVerbundKZ{"VerbundKZ"};

} // namespace testgrid
