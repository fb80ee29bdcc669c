#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace predictions::columns {

inline const widgets::ColumnKey kA_G{"A_G"};
inline const widgets::ColumnKey kB_A{"B_A"};
inline const widgets::ColumnKey kBombe{"Bombe"};
inline const widgets::ColumnKey kC_Ü{"C_Ü"};
inline const widgets::ColumnKey kFAIR{"FAIR"};
inline const widgets::ColumnKey kKracher{"Kracher"};
inline const widgets::ColumnKey kLINE1{"LINE1"};
inline const widgets::ColumnKey kLINE2{"LINE2"};
inline const widgets::ColumnKey kLINE3{"LINE3"};
inline const widgets::ColumnKey kNR{"NR"};
inline const widgets::ColumnKey kPRZ{"PRZ"};
inline const widgets::ColumnKey kPRZ0{"PRZ0"};
inline const widgets::ColumnKey kPRZ1{"PRZ1"};
inline const widgets::ColumnKey kPRZ2{"PRZ2"};
inline const widgets::ColumnKey kQUO0{"QUO0"};
inline const widgets::ColumnKey kQUO1{"QUO1"};
inline const widgets::ColumnKey kQUO2{"QUO2"};
inline const widgets::ColumnKey kRF{"RF"};
inline const widgets::ColumnKey kTDZ0{"TDZ0"};
inline const widgets::ColumnKey kTDZ1{"TDZ1"};
inline const widgets::ColumnKey kTDZ2{"TDZ2"};

} // namespace predictions::columns
