#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace predictions::columns {

inline const widgets::ColumnKey kFAIR{"FAIR"};
inline const widgets::ColumnKey kNR{"NR"};
inline const widgets::ColumnKey kPRZ{"PRZ"};

} // namespace predictions::columns
