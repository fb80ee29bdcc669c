#pragma once
// The one interface through which every stage of the pipeline plugs into the driver.
// Stage numbers: 0 TZ, 1 GT, 2 SQ, 3 DF, 4 WQ, 5 RK, 6 ZK. The pending flag and the
// restart block of a stage are the program-wide variables of pipeline_state.h, reached
// by the stage number. Every stage is registered at start-up; a stage that is
// not registered stays pending and is never run.
#include "filters/run_context.h"

#include <QString>
#include <functional>

namespace filters {

constexpr int kStageTZ = 0, kStageGT = 1, kStageSQ = 2, kStageDF = 3, kStageWQ = 4, kStageRK = 5,
              kStageZK = 6, kStageCount = 7;

class Stage {
public:
    virtual ~Stage() = default;

    // The stage run. It keeps the contract of every stage: runs its blocks from its
    // restart block on, writes its code only into rows with code 0, polls the cancel
    // request; on cancel it keeps its pending flag, stores the block reached as its
    // restart block and sets the stop flag; when done it clears its flag and its restart
    // block. `iBisBlock` is the last block to run (20 in a complete run).
    virtual void run(const RunContext& oForm, int iBisBlock) = 0;

    // Clears the stage's results (all blocks), keeping its settings.
    virtual void clearResults() = 0;

    // Resets the tip from block iBlockNr of a block-filter stage (its own reset routine).
    virtual void resetFromBlock(const RunContext& oForm, int iBlockNr) {}

    // Clears settings and/or results of blocks iVon..iBis (outside 1..20: all blocks).
    virtual void clearData(bool logEingabewerte, bool logErgebnisse, int iVon, int iBis)
    {
        if (logErgebnisse)
            clearResults();
    }

    // The random reduction with a target number of rows runs again on every driver run.
    virtual bool pendingOnEveryRun() const { return false; }

    // Deletes blocks iVon..iBis of a block-filter stage after its own question.
    virtual void deleteBlocks(const RunContext& oForm, int iVon, int iBis) {}

    // Block display of a block-filter stage, and the take-over of a block's changed selection.
    virtual void showBlock(BlockFilterView& oForm, int iBlockNr) {}
    virtual void takeSelection(BlockFilterView& oForm, int iBlockNr) {}

    // Whether the stage can run now (the rank reduction stores its reason otherwise).
    virtual bool possible(const RunContext& oForm) { return true; }
};

// The rank reduction adds the modes A..E (1..5) that the driver loops over.
class RankStage : public Stage {
public:
    // The mode inputs are read from and shown on the context's rank view.
    virtual bool optimalMode(const RunContext& oForm) const = 0;   // the optimal check box is ticked
    virtual void setOptimalMode(const RunContext& oForm, bool on) = 0;
    virtual int mode() const = 0;                                   // g_RK_iModus
    virtual void setMode(const RunContext& oForm, int m) = 0;      // also selects the mode's option
    virtual int bestMode() const = 0;            // g_RK_iBesterModus
    // Around the runs of the optimal search: its modes may share their work.
    virtual void searchModes(bool on) {}
};

// Registers the stage of a number (nullptr removes it).
void registerStage(int iStufe, Stage* stage);
Stage* stageOf(int iStufe);

// Pending flag and restart block (nullptr for RK and ZK) of a stage number.
bool& pendingFlag(int iStufe);
int* restartBlock(int iStufe);

// Clears the results of the registered stages from iVonStufe on (the resets of the
// block filters call it for the stages after them).
void clearResultsFrom(int iVonStufe);

// Every reset of the tip's rows makes the tip's guarantee unknown; the program installs
// what does that (the guarantee lives in a higher layer).
void setTipGuaranteeReset(std::function<void()> reset);
void resetTipGuarantee();

} // namespace filters
