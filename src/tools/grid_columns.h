#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace tools::columns {

inline const widgets::ColumnKey kBilanz{"Bilanz"};
inline const widgets::ColumnKey kErgebnis{"Ergebnis"};

} // namespace tools::columns
