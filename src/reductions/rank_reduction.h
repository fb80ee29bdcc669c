#pragma once
// The rank reduction (stage RK, row code 240): its settings and results, the test whether a
// run is possible, the tip INI sections, the run over the row matrix and its report.
// Rank k means k - 1 wrong signs against the result row.
#include "filters/run_context.h"
#include "reductions/reduction_state.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

inline auto& g_RK_iGewünscht = reductionState.g_RK_iGewünscht;
inline auto& g_RK_iRang = reductionState.g_RK_iRang;
inline auto& g_RK_iProzentstufe = reductionState.g_RK_iProzentstufe;
inline auto& g_RK_iModus = reductionState.g_RK_iModus;
inline auto& g_RK_logModusOptimal = reductionState.g_RK_logModusOptimal;
inline auto& g_RK_iVorgabeProzVon = reductionState.g_RK_iVorgabeProzVon;
inline auto& g_RK_iVorgabeProzBis = reductionState.g_RK_iVorgabeProzBis;
inline auto& g_RK_nVorgabeTipps = reductionState.g_RK_nVorgabeTipps;
inline auto& g_RK_iZufallsverteilung = reductionState.g_RK_iZufallsverteilung;
inline auto& g_RK_nTippsJeProz = reductionState.g_RK_nTippsJeProz;
inline auto& g_RK_iProzAufwand = reductionState.g_RK_iProzAufwand;
inline auto& g_RK_nTrefferRang = reductionState.g_RK_nTrefferRang;
inline auto& g_RK_nErsttrefferTippreihe = reductionState.g_RK_nErsttrefferTippreihe;
inline auto& g_RK_iErreichteGarantie = reductionState.g_RK_iErreichteGarantie;
inline auto& g_RK_sHinweis = reductionState.g_RK_sHinweis;
inline auto& g_RK_nRestTippsJeModus = reductionState.g_RK_nRestTippsJeModus;
inline auto& g_RK_dAbdeckungJeModus = reductionState.g_RK_dAbdeckungJeModus;
inline auto& g_RK_iBesterModus = reductionState.g_RK_iBesterModus;

namespace reductions {

// What the precondition test and the run read of the rank-reduction panel and the fixture
// grid, and what they show there. The tip window hands its panel in with the run's context;
// without one the inputs are taken from the settings and nothing is shown.
class RankView {
public:
    virtual ~RankView() = default;
    virtual bool rankOneSelected() const;          // optRKRang(1)
    virtual QString percentText() const;           // txtRKVorgabeProzBis
    virtual QString rowsText() const;              // txtRKVorgabeTipps
    virtual bool optimalChecked() const;           // chkRKOptimalModus
    // Result sign text of game g (column "TotoKZ" of the fixture grid); empty = no result.
    virtual QString resultText(int g) const { return {}; }
    virtual void setGridCaption(const QString& sCaption) {}
    virtual void setHint(const QString& sHinweis) {}
    virtual void setButtonCaption(const QString& sCaption) {}   // cmdProgrammfunktion(6)
    // The result grid is to be refilled from the results.
    virtual void showResults() {}
    virtual void selectMode(int iModus) {}
    virtual void setOptimalChecked(bool on) {}
};

// The context's rank view, or the view of the settings.
RankView& rankView(const filters::RunContext& context);

// Letter of a mode 1..5 (A..E).
QString modeLetter(int iModus);

// The mode where the user has chosen none: on full plans of three-ways the one whose
// classes reach the linear code (C at rank 2, E at rank 3), else A.
int defaultMode(int iRang);

} // namespace reductions

void RK_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse);
bool RK_FUNC_logRangkürzung_Möglich(reductions::RankView& oForm);
void RK_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse);
// False when a value could not be written (the INI layer has told the user).
bool RK_Filterdaten_Schreiben(const QString& sTippDatei);
void RK_Programmfunktion_Beschriften(reductions::RankView& oForm);

// The stage run; only the tip-creation window runs it.
void RK_Rangkürzung_Durchführen(const filters::RunContext& oForm);

namespace reductions {

// The reduction proper over vvTipp / vvPosNr with a class table (entry r = class of row r,
// 1..K): every free row ends as 0 (played) or 240. Fills the results of the stage. The
// caller has taken earlier reductions back and checked the counters.
struct RankRunSettings {
    int rank = 2;
    int targetPercentTo = 100;
    int targetRows = 0;
    int rowsBeforeRankReduction = 0;
    bool resultsKnown = false;
    std::array<int, 16> result{};   // sign value per game when known

    bool operator==(const RankRunSettings&) const = default;
};
struct RankRunOutcome {
    int played = 0;     // P
    int removed = 0;    // R
};
RankRunOutcome rankPasses(const RankRunSettings& s, const std::uint8_t* classes, int iKlassen);

// A search over the modes (the optimal mode) runs every mode from the same rows. While one is
// open, the first run of a mode finds the rows of all modes at once, side by side on the
// pool; a later run of a mode takes them when it starts from the same states, classes and
// settings, else it runs alone.
void openRankModeSearch();
void closeRankModeSearch();
// The classes of a mode (3^n + 1 entries), null when they can not be read.
using RankModeClasses = std::function<const std::vector<std::uint8_t>*(int iModus)>;
// rankPasses with the classes of `mode` (1..5), within an open search as told above.
RankRunOutcome rankPassesOfMode(const RankRunSettings& s, int mode, const std::uint8_t* classes,
                                const RankModeClasses& classesOf);

// Result text and message of a run (the report of every run; the message box only with
// result messages wanted). Sets g_RK_sHinweis, the per-mode figures and the best mode.
void reportRankResult(RankView& view, bool logOptimalSuche);

} // namespace reductions

namespace filters { class RankStage; }
namespace reductions {
// The stage object that the program registers with the pipeline driver as RK.
filters::RankStage& rankStage();
} // namespace reductions
