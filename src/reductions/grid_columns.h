#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace reductions::columns {

inline const widgets::ColumnKey kINDEX{"INDEX"};
inline const widgets::ColumnKey kZW1{"ZW1"};
inline const widgets::ColumnKey kZW2{"ZW2"};

} // namespace reductions::columns
