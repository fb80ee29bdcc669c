#pragma once
// The column keys of the grids of this area; the texts are stored in settings files.
#include "widgets/column_key.h"

namespace syndicate::columns {

inline const widgets::ColumnKey k1_Rang{"1.Rang"};
inline const widgets::ColumnKey k2_Rang{"2.Rang"};
inline const widgets::ColumnKey k3_Rang{"3.Rang"};
inline const widgets::ColumnKey k4_Rang{"4.Rang"};
inline const widgets::ColumnKey kAbgabedatum{"Abgabedatum"};
inline const widgets::ColumnKey kAltersnachweis{"Altersnachweis"};
inline const widgets::ColumnKey kAnrede{"Anrede"};
inline const widgets::ColumnKey kAnzTipps{"AnzTipps"};
inline const widgets::ColumnKey kAnzTippsFolgeWoche{"AnzTippsFolgeWoche"};
inline const widgets::ColumnKey kBetrag{"Betrag"};
inline const widgets::ColumnKey kBuchungsart{"Buchungsart"};
inline const widgets::ColumnKey kBuchungsdatum{"Buchungsdatum"};
inline const widgets::ColumnKey kBuchungszeit{"Buchungszeit"};
inline const widgets::ColumnKey kDatum{"Datum"};
inline const widgets::ColumnKey kE_Mail{"E-Mail"};
inline const widgets::ColumnKey kFamilienname{"Familienname"};
inline const widgets::ColumnKey kGebühren{"Gebühren"};
inline const widgets::ColumnKey kGewSumme{"GewSumme"};
inline const widgets::ColumnKey kGutschriftsdatum{"Gutschriftsdatum"};
inline const widgets::ColumnKey kJackpot{"Jackpot"};
inline const widgets::ColumnKey kKennung{"Kennung"};
inline const widgets::ColumnKey kKontostand{"Kontostand"};
inline const widgets::ColumnKey kKZ_Fertig{"KZ Fertig"};
inline const widgets::ColumnKey kLand{"Land"};
inline const widgets::ColumnKey kOrt{"Ort"};
inline const widgets::ColumnKey kPLZ{"PLZ"};
inline const widgets::ColumnKey kSpielvertrag{"Spielvertrag"};
inline const widgets::ColumnKey kStrasse{"Strasse"};
inline const widgets::ColumnKey kTG_Name{"TG-Name"};
inline const widgets::ColumnKey kTGAnzDW{"TGAnzDW"};
inline const widgets::ColumnKey kVA_Beginn{"VA-Beginn"};
inline const widgets::ColumnKey kVA_Ende{"VA-Ende"};
inline const widgets::ColumnKey kVA_Jahr{"VA-Jahr"};
inline const widgets::ColumnKey kVA_Jahr_Bis{"VA-Jahr Bis"};
inline const widgets::ColumnKey kVA_Woche{"VA-Woche"};
inline const widgets::ColumnKey kVA_Woche_Bis{"VA-Woche Bis"};
inline const widgets::ColumnKey kVerbundKZ{"VerbundKZ"};
inline const widgets::ColumnKey kVorname{"Vorname"};
inline const widgets::ColumnKey kZahlungstext{"Zahlungstext"};

} // namespace syndicate::columns
