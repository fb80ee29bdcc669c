/*
 * Gives grid code named constants to use in place of repeated column texts. They are inline, so
 * every source that includes the header shares one object per key and no separate definition is
 * needed. Renaming a constant touches code only, while changing its quoted text breaks the match
 * with settings stored under the old one.
 */
#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace systems::columns {

inline const widgets::ColumnKey kABS0{"ABS0"};
inline const widgets::ColumnKey kABS1{"ABS1"};
inline const widgets::ColumnKey kABS2{"ABS2"};
inline const widgets::ColumnKey kAnzTipps{"AnzTipps"};
inline const widgets::ColumnKey kBasisSystemGarantieRangKZ{"BasisSystemGarantieRangKZ"};
inline const widgets::ColumnKey kBasisSystemKZ{"BasisSystemKZ"};
inline const widgets::ColumnKey kBemerkung{"Bemerkung"};
inline const widgets::ColumnKey kBK{"BK"};
inline const widgets::ColumnKey kDW{"DW"};
// The text holds a non-ASCII letter, so saving this header in another encoding can change its
// bytes and thus the key.
inline const widgets::ColumnKey kFälle{"Fälle"};
// The text has a space where the identifier needs an underscore; the two are not interchangeable.
inline const widgets::ColumnKey kGarantie_Zusammenfassung{"Garantie Zusammenfassung"};
inline const widgets::ColumnKey kintern{"intern"};
inline const widgets::ColumnKey kKopf{"Kopf"};
inline const widgets::ColumnKey kMindestgarantie{"Mindestgarantie"};
inline const widgets::ColumnKey kPosNr{"PosNr"};
inline const widgets::ColumnKey kProzent{"Prozent"};
inline const widgets::ColumnKey kPRZ0{"PRZ0"};
inline const widgets::ColumnKey kPRZ1{"PRZ1"};
inline const widgets::ColumnKey kPRZ2{"PRZ2"};
inline const widgets::ColumnKey kReihennr{"Reihennr"};
inline const widgets::ColumnKey kSatzanzahl{"Satzanzahl"};
inline const widgets::ColumnKey kSystem1{"System1"};
inline const widgets::ColumnKey kSystembezeichnung{"Systembezeichnung"};
inline const widgets::ColumnKey kSystemdatei{"Systemdatei"};
inline const widgets::ColumnKey kSystemname{"Systemname"};
inline const widgets::ColumnKey kSystempfad{"Systempfad"};
inline const widgets::ColumnKey kTextdatei{"Textdatei"};
// Numbered because two separators need distinct texts to be told apart as columns.
inline const widgets::ColumnKey kTrennstrich1{"Trennstrich1"};
inline const widgets::ColumnKey kTrennstrich2{"Trennstrich2"};
inline const widgets::ColumnKey kZW{"ZW"};
inline const widgets::ColumnKey kZW0{"ZW0"};

} // namespace systems::columns
