#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace filters::columns {

inline const widgets::ColumnKey kLINE1{"LINE1"};
inline const widgets::ColumnKey kNehmen{"Nehmen"};
inline const widgets::ColumnKey kSEQNR{"SEQNR"};

} // namespace filters::columns
