/*
 * Defines the shared column keys as constants, so that grids and stored settings refer to a column
 * by the same text.
 */
#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace filters::columns {

// Being inline, each key is one object for the whole program, however many sources include the
// header.
inline const widgets::ColumnKey kA_G{"A_G"};
inline const widgets::ColumnKey kABS0{"ABS0"};
inline const widgets::ColumnKey kABS1{"ABS1"};
inline const widgets::ColumnKey kABS2{"ABS2"};
inline const widgets::ColumnKey kB_A{"B_A"};
// The text in quotes counts, not the constant's name: it has a blank where the name has an
// underscore. Changing it would break the match with settings already stored.
inline const widgets::ColumnKey kBetroffen_MAX{"Betroffen MAX"};
inline const widgets::ColumnKey kBetroffen_MIN{"Betroffen MIN"};
inline const widgets::ColumnKey kBombe{"Bombe"};
// The umlaut is part of the key and must be kept exactly.
inline const widgets::ColumnKey kC_Ü{"C_Ü"};
inline const widgets::ColumnKey kEntfernbar_MAX{"Entfernbar MAX"};
inline const widgets::ColumnKey kEntfernbar_MIN{"Entfernbar MIN"};
inline const widgets::ColumnKey kKlasse{"Klasse"};
inline const widgets::ColumnKey kKracher{"Kracher"};
inline const widgets::ColumnKey kLINE1{"LINE1"};
inline const widgets::ColumnKey kLINE2{"LINE2"};
inline const widgets::ColumnKey kLINE3{"LINE3"};
inline const widgets::ColumnKey kLinie{"Linie"};
inline const widgets::ColumnKey kNachher{"Nachher"};
inline const widgets::ColumnKey kNehmen{"Nehmen"};
inline const widgets::ColumnKey kNr{"Nr"};
inline const widgets::ColumnKey kPRZ0{"PRZ0"};
inline const widgets::ColumnKey kPRZ1{"PRZ1"};
inline const widgets::ColumnKey kPRZ2{"PRZ2"};
// A hyphen cannot stand in a name, so text and constant differ here.
inline const widgets::ColumnKey kPWerte{"p-Werte"};
inline const widgets::ColumnKey kQuoten{"Quoten"};
inline const widgets::ColumnKey kRF{"RF"};
inline const widgets::ColumnKey kSEQNR{"SEQNR"};
inline const widgets::ColumnKey kSpielauswahl{"Spielauswahl"};
inline const widgets::ColumnKey kVorher{"Vorher"};
inline const widgets::ColumnKey kZW{"ZW"};

} // namespace filters::columns
