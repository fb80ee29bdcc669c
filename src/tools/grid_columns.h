#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace tools::columns {

inline const widgets::ColumnKey kBilanz{"Bilanz"};
inline const widgets::ColumnKey kEinsatz{"Einsatz"};
inline const widgets::ColumnKey kErgebnis{"Ergebnis"};
inline const widgets::ColumnKey kFKZ{"FKZ"};
inline const widgets::ColumnKey kJAHR{"JAHR"};
inline const widgets::ColumnKey kQN{"QN"};
inline const widgets::ColumnKey kQuote1{"Quote1"};
inline const widgets::ColumnKey kQuote2{"Quote2"};
inline const widgets::ColumnKey kQuote3{"Quote3"};
inline const widgets::ColumnKey kQuote4{"Quote4"};
inline const widgets::ColumnKey kRang1{"Rang1"};
inline const widgets::ColumnKey kRang2{"Rang2"};
inline const widgets::ColumnKey kRang3{"Rang3"};
inline const widgets::ColumnKey kRang4{"Rang4"};
inline const widgets::ColumnKey kRücklauf{"Rücklauf"};
inline const widgets::ColumnKey kWoche{"Woche"};

} // namespace tools::columns
