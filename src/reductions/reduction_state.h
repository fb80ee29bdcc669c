#pragma once
// The program-wide state of the rank and the random reduction: settings and results of the
// current tip, the per-mode figures of the optimal search and the desired-percentage table.
// The names of the program refer to its members (declared in rank_reduction.h and
// random_reduction.h).
#include "reductions/zk_random.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace reductions {
class SequenceSteering;
} // namespace reductions

struct ReductionState {
    // rank reduction: settings
    int g_RK_iGewünscht = 0;          // 1 = wanted
    int g_RK_iRang = 0;               // target rank 1..6, 0 none
    int g_RK_iProzentstufe = 10;      // stored only
    int g_RK_iModus = 0;              // 1..5 = A..E, 0 none (optimal search)
    bool g_RK_logModusOptimal = false;
    int g_RK_iVorgabeProzVon = 100;   // stored and shown only
    int g_RK_iVorgabeProzBis = 100;   // the desired guarantee percent of the run
    int g_RK_nVorgabeTipps = 0;       // desired number of rows, 0 none
    int g_RK_iZufallsverteilung = 0;  // stored only
    // rank reduction: results
    std::array<int, 101> g_RK_nTippsJeProz{};                 // created rows per percent; 0 = played
    std::array<int, 101> g_RK_iProzAufwand{};                 // effort in whole percent
    std::array<std::array<int, 7>, 101> g_RK_nTrefferRang{};  // (percent, rank 1..6)
    std::array<int, 7> g_RK_nErsttrefferTippreihe{};          // rank 1..6
    int g_RK_iErreichteGarantie = 0;
    QString g_RK_sHinweis = QStringLiteral("Es wurde keine Rangkürzung durchgeführt");
    // per-mode figures of the optimal search (index 1..5)
    std::array<int, 6> g_RK_nRestTippsJeModus{};
    std::array<double, 6> g_RK_dAbdeckungJeModus{};
    int g_RK_iBesterModus = 0;

    // random reduction: settings of the tip
    int g_ZK_iKürzungsart = 0;              // 0 none, 1 random, 2 reproducible
    int g_ZK_iWunschprozentArt = 0;         // WP kind 0..6, also the slot the runs read
    int g_ZK_iPrognoseTab = 0;              // prognosis table 1..6, 0 none
    int g_ZK_nAnzahlGewünscht = 0;          // target number of rows, 0 none
    int g_ZK_iKürzungszielTipp = 0;         // 0 deviation, 1 coverage (kept by the reset)
    int g_ZK_iInterneMindestdifferenz = 0;
    bool g_ZK_logReproduzierbar = false;
    std::array<std::array<int, 16>, 3> g_ZK_iIndividuelleWP{};                 // (sign 0..2, game 0..15)
    std::array<std::array<std::array<QString, 3>, 16>, 9> g_ZK_sWunschprozente{}; // (slot, game, sign)
    int g_ZK_iSimTippreihenVon = 18;
    int g_ZK_iSimTippreihenBis = 72;
    int g_ZK_iSimTippreihenStep = 3;
    int g_ZK_iSimMindestdifferenzVon = 1;
    int g_ZK_iSimMindestdifferenzBis = 3;
    std::vector<QString> g_ZK_sSimErgebnis = std::vector<QString>(10001);   // entries 1..10000
    int g_ZK_iSimErgebnisAnzahl = 0;
    // random reduction: results
    QString g_ZK_sHinweis = QStringLiteral("Es wurde keine Zufallskürzung durchgeführt");
    double g_ZK_dAbdeckungProzent = 100.0;
    double g_ZK_dAbweichungProzent = 0.0;
    int g_ZK_iStufe = 0;                    // stage of the sequence-steered reproducible reduction
    bool g_ZK_logSequenzgesteuert = false;  // the reproducible kind runs the sequence-steered stages
    // sequence steering: over the 81 four-sign patterns, index s1 + 3*s2 + 9*s3 + 27*s4
    std::array<std::int16_t, 81> g_SQ_iSequenzgruppe{};        // group 1..9
    std::array<std::int16_t, 81> g_ZK_iSequenzmusterOffen{};   // 1 = selected in SQ block 1, not used this cycle
    // (block 0..20, length 0..6, position 0..6): the games of a qualifying block
    std::array<std::array<std::array<std::int16_t, 7>, 7>, 21> g_ZK_iSequenzblockSpiele{};

    // random reduction: the plain draw's generator, the seed of the next and the latest run
    reductions::ZkRandom random;
    std::uint64_t fixedSeed = 0;
    bool seedFixed = false;
    std::uint64_t lastSeed = 0;
    std::uint64_t runCounter = 0;
    // free-row list of the random stage (entries 1..freeRowCount), rebuilt by every run
    std::vector<std::int32_t> freeRows;
    int freeRowCount = 0;
    // views of the tip window while its filter area is open
    reductions::SequenceSteering* steering = nullptr;

    void reset() { *this = ReductionState(); }
};
inline ReductionState reductionState;
