#pragma once
// The least of the system file that a tip basis needs: its rows. A system file
// is a list of 5-byte records (state byte, row number as 32-bit little endian):
// the rows ascending, then a trailer of five records (author, three records of
// the plan letter code, and the ways record W, kind, 0, two-ways, three-ways).
#include "core/progress.h"

#include <QString>
#include <cstdint>
#include <vector>
#include "tipplan/tipplan_state.h"

// Rows of the system read last: g_SYSTEM_nReihenPosNr[1..g_SYSTEM_nAnzReihen]
// hold the row numbers in the full combination of the system's ways.
inline auto& g_SYSTEM_nAnzReihen = tipPlanState.g_SYSTEM_nAnzReihen;
inline auto& g_SYSTEM_nReihenPosNr = tipPlanState.g_SYSTEM_nReihenPosNr;

// Reads the rows of a system file. Shows "System einlesen ..." while it runs.
// An empty path, a missing file or a damaged file give a message and false;
// the rows read before stay as they were.
bool SYSTEM_Systemdatei_Einlesen(core::Progress& progress, const QString& sPfad);
