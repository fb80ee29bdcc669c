#pragma once
// Guarantee texts of a system, kept in the [GARANTIE] section of its INI: per prize
// rank the share of outcomes it covers ("100,00%", "-", "unbek.") and its minimum
// guarantee ("<r>. Rang", "<keine>", "unbek."), with the rule that derives a missing
// or stale minimum from the rank texts.
#include <QString>
#include <array>

#include "tipplan/tipplan_state.h"

// Entry 0 the minimum guarantee text, entries 1..7 the texts of prize ranks 1..7.
inline auto& g_SYSTEM_sGarantieProRang = tipPlanState.g_SYSTEM_sGarantieProRang;
inline auto& g_SYSTEM_sMindestgarantie = tipPlanState.g_SYSTEM_sMindestgarantie;

namespace tipplan {
inline const QString kUnbekannt = QStringLiteral("unbek.");
inline const QString kHundredPercent = QStringLiteral("100,00%");
inline const QString kKeine = QStringLiteral("<keine>");

// The texts of a full system of W ways, the one rule of the list and the basis: "1. Rang",
// "100,00%" for ranks 1..min(W, 7), "-" for the ranks after.
void fullSystemTexts(std::array<QString, 8>& texts, int iWege);

// The minimum guarantee of rank texts 1..7 and the completed texts; `iWege` the ways of
// the system (ranks it cannot reach become "-"; 0 when unknown). Entry 0 gets the minimum.
QString minimumGuarantee(std::array<QString, 8>& texts, int iWege);
} // namespace tipplan

// Reads the texts of a system (path of the system file or its INI) into the two
// variables above; kind 1 (full system) reads nothing and gives fullSystemTexts. A stale
// or missing minimum is derived and written back; `iWege` the ways of the system.
void SYSTEM_Garantie_Daten_Einlesen(const QString& sSystemPfad, int iBasisSystemKZ, int iWege);

// Derives the minimum from the texts in g_SYSTEM_sGarantieProRang and writes both keys.
void SYSTEM_Mindestgarantie_Errechnen(const QString& sIniPfad, int iWege);
