#pragma once
// The current tip and the list of recently used tips, kept in section [AKTUELL] of the
// bet type's user settings file as upper-case paths with "<KV3-ORDNER>" for the program folder.

#include "core/recent_tips_state.h"

#include <QString>
#include <array>
#include <vector>

// Full path of the current tip's rows file in upper case, ending ".TIPP"; empty when none.
inline auto& g_TIPP_sAktTippMitPfad = tipFileState.g_TIPP_sAktTippMitPfad;
// The current tip's file name without folder.
inline auto& g_TIPP_sAktTippOhnePfad = tipFileState.g_TIPP_sAktTippOhnePfad;
// Entries 1..20: full paths of the recent tips, most recent first (0 and 21 unused).
inline auto& g_TIPPDATEI_sTipphistory = tipFileState.g_TIPPDATEI_sTipphistory;

// A path in the form the program keeps paths in memory: upper case, the program folder as
// the platform names it, "\" between the parts below it. Paths from the file dialogs come
// with "/" and must be brought into this form before they are compared or listed.
QString programFormOfPath(const QString& sPfad);

// Entry 0 ("Aktueller Tipp") or recent entry 1..20, upper case, program folder resolved.
QString TIPPDATEI_FUNC_sTipphistoryEintrag(int iEintrag);

// Writes entry 0..20 in its stored form; an empty path writes an empty value.
void TIPPDATEI_Tipphistory_Eintrag_Schreiben(int iEintrag, const QString& sPfad);

// Rebuilds g_TIPPDATEI_sTipphistory from the current tip and the stored entries (existing
// ".TIPP" files only, each once, at most 20) and stores entries 1..20 back.
// With logAktuellMerken the current tip is first stored as "Aktueller Tipp".
void TIPPDATEI_Tipphistory_Aktualisieren(bool logAktuellMerken);

// The recent tips a "Tipp laden" menu offers, most recent first, after the history is rebuilt
// (without storing the current tip): the first non-empty slots up to "Anzahl Dateien
// Tipphistory" (at most 20), each with its slot, its path and its caption, the file name
// without folder as the main window's Tipps menu shows it: a stored path is no caption.
struct RecentTipItem {
    int slot = 0;
    QString path;
    QString caption;
};
std::vector<RecentTipItem> recentTipMenuItems();

// Tells that a function needs the current tip and how to get one; `sZeile1` says what is
// missing ("Es ist kein Tipp als 'aktueller Tipp' gekennzeichnet.").
void TIPPDATEI_Kein_Aktueller_Tipp_Melden(const QString& sZeile1);
