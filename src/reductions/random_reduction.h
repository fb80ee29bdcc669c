#pragma once
// The random reduction (stage ZK, row code 241): its settings and results, the desired
// percentages ("Wunschprozente", WP) per game and sign, the conversions between percentages
// and row counts, the plain random draw, the reproducible reduction and the attempts
// towards the desired percentages.
#include "filters/run_context.h"
#include "reductions/reduction_state.h"
#include "reductions/zk_random.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace filters { class Stage; }

inline auto& g_ZK_iKürzungsart = reductionState.g_ZK_iKürzungsart;
inline auto& g_ZK_iWunschprozentArt = reductionState.g_ZK_iWunschprozentArt;
inline auto& g_ZK_iPrognoseTab = reductionState.g_ZK_iPrognoseTab;
inline auto& g_ZK_nAnzahlGewünscht = reductionState.g_ZK_nAnzahlGewünscht;
inline auto& g_ZK_iKürzungszielTipp = reductionState.g_ZK_iKürzungszielTipp;
inline auto& g_ZK_iInterneMindestdifferenz = reductionState.g_ZK_iInterneMindestdifferenz;
inline auto& g_ZK_logReproduzierbar = reductionState.g_ZK_logReproduzierbar;
inline auto& g_ZK_iIndividuelleWP = reductionState.g_ZK_iIndividuelleWP;
inline auto& g_ZK_sWunschprozente = reductionState.g_ZK_sWunschprozente;
inline auto& g_ZK_iSimTippreihenVon = reductionState.g_ZK_iSimTippreihenVon;
inline auto& g_ZK_iSimTippreihenBis = reductionState.g_ZK_iSimTippreihenBis;
inline auto& g_ZK_iSimTippreihenStep = reductionState.g_ZK_iSimTippreihenStep;
inline auto& g_ZK_iSimMindestdifferenzVon = reductionState.g_ZK_iSimMindestdifferenzVon;
inline auto& g_ZK_iSimMindestdifferenzBis = reductionState.g_ZK_iSimMindestdifferenzBis;
inline auto& g_ZK_sSimErgebnis = reductionState.g_ZK_sSimErgebnis;
inline auto& g_ZK_iSimErgebnisAnzahl = reductionState.g_ZK_iSimErgebnisAnzahl;
inline auto& g_ZK_sHinweis = reductionState.g_ZK_sHinweis;
inline auto& g_ZK_dAbdeckungProzent = reductionState.g_ZK_dAbdeckungProzent;
inline auto& g_ZK_dAbweichungProzent = reductionState.g_ZK_dAbweichungProzent;
inline auto& g_ZK_iStufe = reductionState.g_ZK_iStufe;
inline auto& g_ZK_logSequenzgesteuert = reductionState.g_ZK_logSequenzgesteuert;

namespace reductions {

// The generator of the plain draw, and the seed of a random run: every run draws a fresh
// seed unless one was fixed for the next run (tests, benchmarks, a user who wants a run
// again); the seed used is kept in lastRunSeed().
ZkRandom& zkRandom();
void fixNextRunSeed(std::uint64_t seed);
std::uint64_t lastRunSeed();
std::uint64_t takeRunSeed();

// What the random reduction shows in the tip-creation window besides progress and hint.
class RandomView {
public:
    virtual ~RandomView() = default;
    virtual void clearResultGrid() {}                                        // gridZufallskürzungResultat
    virtual void setStateLabel(const QString& text, int fore, int back) {}   // lblZKHinweis(0)
    virtual void showDeviation(const QString& text) {}                       // ZK_Abweichung_Anzeigen
    virtual void showWishGrid() {}                                           // ZK_GridWunschprozente_Anzeigen
    virtual void setButtonCaption(const QString& caption) {}                 // cmdProgrammfunktion(7)
};
// The context's random view, or one that shows nothing.
RandomView& randomView(const filters::RunContext& context);

// The general settings the attempts read (program INI [ALLGEMEIN], "WP ..." keys).
struct WishStopRules {
    int coverage = 2;          // "WP Abdeckungsbreite"
    int maxAttempts = 1000;    // "WP Maximal Durchläufe"; 0 = as many as kHardAttemptLimit
    double minDeviation = 0;   // "WP Mindestprozent"
    QString totalTime = QStringLiteral("00:05");
    QString findTime = QStringLiteral("00:01");
};
WishStopRules readStopRules();
// "Unlimited" attempts still end: after this many the search stops like a set maximum.
constexpr int kHardAttemptLimit = 100000;

// Leading number of a WP cell, rounded half to even; no number gives 0.
int cellPercent(const QString& cell);

// Quotas Q(s, g) of the current kind for T rows; false after a failed conversion (the box
// has been shown).
bool wishQuotas(int T, std::array<std::array<int, 16>, 3>& Q);

} // namespace reductions

void ZK_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse);
void ZK_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse);
bool ZK_Filterdaten_Schreiben(const QString& sTippDatei);
void ZK_Programmfunktion_Beschriften(reductions::RandomView& oForm);

bool ZK_Prozente_In_Anzahlen_Umrechnen(int nAnzahl, int iProz1, int iProz0, int iProz2, int& n1, int& n0, int& n2);
bool ZK_Anzahlen_In_Prozente_Umrechnen(int& i1, int& i0, int& i2, int n1, int n0, int n2);
void ZK_Wunschanzahlen_Errechnen(int iSlot);

// "hh:mm" to seconds and the German phrase: phrase + old sText + verb.
void ZK_Zeitdauer_Text_Bilden(const QString& sZeit, QString& sText, int& nSekunden);

// The stage run; only the tip-creation window runs it.
void ZK_Zufallskürzung_Durchführen(const filters::RunContext& oForm);
void ZK_Reproduzierbare_Kürzung_Durchführen(const filters::RunContext& oForm);
// One stage of the sequence-steered variant: kept rows differ from every row kept before in
// at least iMindestdifferenz games (0 counts as 1), steered by the installed sequence
// steering. logErfolg is cleared when the run stops for want of a candidate.
void ZK_Reproduzierbare_Kürzung_Sequenzgesteuert(const filters::RunContext& oForm, int iMindestdifferenz, bool& logErfolg);
// The stages of the sequence-steered variant, from "WP Interne Mindestdifferenz" down to 1,
// until one is accepted (the stage entry runs them when g_ZK_logSequenzgesteuert is set).
void runSequenceSteeredStages(const filters::RunContext& oForm);

namespace reductions {

// Free-row list of the stage (entries 1..nAnzFrei), rebuilt by every run.
inline auto& g_ZK_nFreieReihen = reductionState.freeRows;
inline int& nAnzFrei = reductionState.freeRowCount;

// The plain random draw of T rows among the free rows; returns the played count.
int plainDraw(int T, ZkRandom& rng);

// The attempts towards the desired percentages; returns the played count and sets the stop
// reason (empty when none). `seed` starts the attempts.
int wishAttempts(const filters::RunContext& oForm, int T, std::uint64_t seed, const WishStopRules& rules, QString& sStopGrund);

// The sequence steering of the reproducible reduction (the blocks of the sequence filter by
// default): the pattern of a row is its four signs at the steering games, p = s1 + 3*s2 + 9*s3 + 27*s4.
class SequenceSteering {
public:
    virtual ~SequenceSteering() = default;
    // Prepares a run; false when steering is off. Fills the four games in ascending order.
    virtual bool begin(std::array<int, 4>& games) = 0;
    // A row with this pattern may be kept now.
    virtual bool admissible(int pattern) const = 0;
    // A row with this pattern was kept (the group and cycle bookkeeping).
    virtual void kept(int pattern) = 0;
};
void setSequenceSteering(SequenceSteering* steering);   // nullptr: the block steering
SequenceSteering* sequenceSteering();

using Quotas = std::array<std::array<int, 16>, 3>;   // (sign, game)
struct ReproducibleChoice {
    enum End { Done, Cancelled, Stopped, NoneLeft } end = Done;
    std::vector<std::int32_t> chosen;   // in the order kept
};
// The picking of the reproducible reduction over the free-row list: T rows, one at a time,
// the row whose signs are most wanted by the quotas, at least minDiff games apart from every
// row kept before, admissible for the steering (nullptr: none).
ReproducibleChoice reproducibleChoice(const filters::RunContext& oForm, int T, const Quotas& Q0, int minDiff, SequenceSteering* steering);

// The stage object that the program registers with the pipeline driver as ZK.
filters::Stage& randomStage();

} // namespace reductions
