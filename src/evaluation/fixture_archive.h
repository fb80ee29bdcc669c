#pragma once
// The tip's own fixture list and the archive: the menu of the fixture-list button, reloading
// the list from the archive (with or without prognoses), storing the entered results in the
// tip and, by setting, in the archive, and putting another stored list into the tip.
#include "predictions/ranking.h"
#include "widgets/column_key.h"

#include <QString>
#include <array>
#include <functional>

namespace evaluation {

struct ArchiveMenuItem {
    QString caption;
    bool visible = false;
};
// Items 1..11 (index 0 = item 1) for the event id of the tip and the ids of the stored
// previous, current and next lists (empty: none stored).
std::array<ArchiveMenuItem, 11> archiveMenu(const QString& sEventId, const std::array<QString, 3>& storedIds);
// The event id ("Woche/Jahr") of the stored previous (2), current (1) or next (3) list.
QString storedListId(int iNr);

// What the exchange needs of the tip window.
struct ArchiveWindow {
    QString sEventId;                                // txtWWJJJJ
    std::function<void()> showGrid;                  // fixture grid from the list in memory
    std::function<void()> takeOverGrid;              // grid back into the list in memory
    std::function<QString()> snapshot;               // the grid's content as one text
    // Opens cell "TorErg" or "TotoKZ" of the first game result entry does not skip.
    std::function<void(const widgets::ColumnKey& key)> editFirstResult;
    std::function<void()> refreshViews;              // prognosis, structure, hit balance, win view, filter check
    std::function<QString()> chooseFile;             // open dialog for a fixture file; empty when cancelled
    std::function<void()> transferPrognosisToPlan;   // part TP, prognosis onto the plan (new ranking)
    QString sSimulationDatei;                        // mode 12: file name in the bet type's fixture folder
    // Mode 12: the list's predictions prepared ahead (nothing: read and rated here).
    const predictions::PreparedPredictions* prepared = nullptr;
};

// Carries out mode iModus of the fixture-list menu (1, 2, 4, 5, 7..11; 12 for the simulation).
// logFrage: ask before the reload of mode 1 (the automatic reload of a shown tip does not).
// logAbbruch is set when the user cancels the store question of mode 2.
void SPIELPLAN_Tipp_Spielplan_Mit_Archiv_Abgleichen(const ArchiveWindow& w, int iModus, bool logFrage, bool& logAbbruch);

// The re-assignment of the block game selections of the tip-sign, base-tip and sequence
// filters to a new ranking of the games: each block keeps its games by rank. oldRank and
// newRank hold the rank of game k (1..n) at index k.
void reassignBlockSelections(const std::array<int, 16>& oldRank, const std::array<int, 16>& newRank, int n);

} // namespace evaluation
