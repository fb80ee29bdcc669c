#pragma once
// What the tip-creation window decides and shows about the current tip, kept free of the
// window: the rank order of the games from their base tips, whether every result is in,
// the save question, the counts per stage, the filter-success panel and the captions of
// the program-function buttons.
#include "filters/filter_state.h"
#include "filters/run_context.h"

#include <QString>
#include <QStringList>

// ---- run state ----

// The setting "Bearbeitung sofort freigeben": a loaded tip is open for editing at once.
inline auto& g_TIPP_logBearbeitungSofortFreigeben = filterState.g_TIPP_logBearbeitungSofortFreigeben;

// Ranks the main games by their base tips: banks (1, draw, 2), then two-ways, then
// three-ways, each group in game order; games beyond that and games without ways last.
void TIPP_Rangfolge_Aus_Grundtipp_Errechnen();

// True when every game 1..g_WETTART_iLetzteSpielNr has a result sign (sTotoKZ[0] is game 1);
// a blank cell holds none.
bool TIPP_FUNC_logAlleErgebnisseVorhanden(const QStringList& sTotoKZ);

// ---- save question ----

namespace filters {

// What the save question needs to know of the window and the tip.
struct SaveState {
    bool rowsIncomplete = false;  // the create button still asks for rows to be created
    int played = 0;               // g_TIPP_nAnzTippsGespielt
    bool onlyCheck = false;       // logNurPrüfen
    bool resultsChanged = false;  // the fixture grid differs from its snapshot
    bool tipChanged = false;      // g_TIPP_logTippGeändert
    bool tipExists = false;       // the tip file exists
    bool tipToArchive = false;    // g_SPIELPLAN_logTippToArchiv
    QString name;                 // txtDateiname
    QString archiveName;          // archive file name without folder and extension, upper case
    QString weekYear;             // txtWWJJJJ
    QString reason;
};

struct SaveQuestion {
    enum class OnYes { Nothing, CreateRows, ResetAndCreateRows, SaveTip, SaveTipAndResults };
    bool ask = false;       // a question with Yes, No and Cancel is shown
    bool result = true;     // the answer when nothing is asked
    QString title;
    QStringList lines;      // entry 0 unused; an entry ending in a line break leaves an empty line
    OnYes onYes = OnYes::Nothing;
};

SaveQuestion saveQuestion(const SaveState& state);

// The window side of the save question; run() is the context a Yes that creates the rows
// runs the filtering in.
class SaveWindow {
public:
    virtual ~SaveWindow() = default;
    virtual const RunContext& run() { return noContext(); }
    virtual SaveState saveState() { return {}; }
    virtual void saveTip() {}        // the tip file set, locked state, file info, check boxes
    virtual void saveResults() {}    // the fixture grid into the tip (and the archive)
};

} // namespace filters

// Before the tip window gives up the tip: completes incomplete rows and offers to save.
// True when the caller may go on.
bool FILTERUNG_FUNC_logSpeicherAbfrage(filters::SaveWindow& oForm, const QString& sAnlass, bool logNurPrüfen);

// ---- counts, successes, captions ----

namespace filters {

struct TipCounts {
    int blocks[4] = {};     // txtAnzBlöcke (1..3)
    int before[6] = {};      // txtAnzTippsVorher (1..5)
    int removedCount[6] = {};    // txtAnzEntfernt (1..5), negative
    int after[6] = {};     // txtAnzTippsNachher (1..5)
    int played = 0;
    QString unit;            // "Tipps", "Tippreihen" or "Tippreihe"
    int unitWidth = 0;       // twips
};

// Recomputes the stage counters and gives the counts panel's values.
TipCounts tipCounts();

struct SuccessPanel {
    bool filled = false;
    QString frameCaption;    // frameFilterErfolgINFO
    QString blockCaption;    // lblFilterBlock (0)
    QString unit[5];         // unit texts of txtFilterart (1..4); empty entry = unchanged
    QString block[5];        // txtEntfBlock (0..4)
    QString blockUnit[5];    // unit texts of txtEntfBlock; "-" for the W and Q rows
    bool blockVisible[5] = {true, true, true, true, true};
    QString total[5];        // txtEntfGesamt (0..4)
    QStringList deviations;  // "Abweichung SQ" / "Abweichung DF" messages (title, text pairs)
};

// The filter-success panel for block iBlockNr (0: the current block of the current kind)
// under the program function g_BLOCKFILTER_iProgrammfunktion (1..4; 5 and 6 belong to the
// probability and odds filter and leave it unfilled here).
SuccessPanel successPanel(int iProgrammfunktion, int iBlockNr);

// Caption of program-function button i (1..4): the kind's name, with "[j]" for j blocks in use.
QString programFunctionCaption(int i);

// A count as the panel shows it: negated, "#,##0 ".
QString removedText(int n);

} // namespace filters
