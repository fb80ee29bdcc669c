#pragma once
// The pipeline driver, the reset of a tip from a stage and their companions.
#include "filters/run_context.h"

#include <QString>

// Builds the rows when they must be built and runs every pending stage in the order TZ,
// GT, SQ, DF, WQ, RK, ZK. sBisTeil: empty for a complete run, or "GT", "SQ", "DF", "WQ"
// to stop before that part; iBisBlock the last SQ block when sBisTeil is "SQ".
void TIPP_Gesamt_Filterung_Durchführen(const filters::RunContext& oForm, const QString& sBisTeil = QString(),
                                       int iBisBlock = 0);

namespace filters {
// True when no game of the plan has a way yet (a new tip whose plan was not entered).
bool planIsEmpty();
// With an empty plan: tells the user that every game becomes the bank "1", makes it so, resets
// the tip from the plan on and gives true.
bool fillEmptyPlanWithBanks(const RunContext& oForm);
} // namespace filters

// Gives back the rows removed from the part sTeil on ("TP", "TZ", "GT", "SQ"/"SP", "DF",
// "WQ", "RK", "ZK"), clears the results concerned and marks the stages pending. Always false.
bool FILTERUNG_FUNC_logTippZurücksetzenAb(const filters::RunContext& oForm, const QString& sTeil);

// The further-functions command that deletes every filter setting (after a question).
void TIPP_Alle_Filtereinstellungen_Löschen(const filters::RunContext& oForm);

// The question that releases a stored tip for editing; true when editing may go on.
bool TIPP_Hinweis_Tippänderung_Anzeigen(const QString& sTeil);
