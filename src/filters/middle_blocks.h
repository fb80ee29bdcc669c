#pragma once
// The block bookkeeping the sequence and difference filters share, the way the two sign
// filters share theirs: one criterion row per block, a restart block, a removal count, a
// code range per block, the block number check, the clearing of a block's settings and
// results, the reset of the tip from a block, the cancel question, the per-block lists of
// the tip file and the stage. Each filter keeps only its own per-block settings.
#include "filters/run_context.h"
#include "filters/stage.h"

#include <QString>
#include <functional>

namespace filters {

// What differs between the sequence and the difference filter in their bookkeeping.
struct MiddleBlockKind {
    int kind;                // block-filter kind (kKindSQ, kKindDF)
    int row;                 // criterion row (13, 14)
    int stage;               // pipeline stage (kStageSQ, kStageDF)
    int codeBase;            // removal code of block b: codeBase + b
    bool clearsResultLabels; // a reset empties the result labels of the criterion row
    const char* stageName;   // "Sequenzen-Filterung"
    int& startBlock;         // the stage's restart block
    int& removedCount;       // rows the stage removed
    // The filter's own clearing of blocks from..to (its settings besides the shared ones).
    void (*clearOwn)(bool settings, bool results, int from, int to);
    // The filter's run: blocks up to iBisBlock.
    void (*run)(const RunContext& oForm, int iBisBlock);
    // After a block was shown, before its selection is taken over (may be null).
    void (*afterShow)(int iBlockNr);
};

const MiddleBlockKind& sequenceBlocks();
const MiddleBlockKind& differenceBlocks();

// The kind's current block, block 1 when none is current.
int currentBlockOf(const MiddleBlockKind& k);

// Makes the kind current; a block outside 1..20 becomes the current block (else block 1).
void checkBlockNumber(const MiddleBlockKind& k, int& iBlockNr);

// Clears settings and/or results of blocks from..to (outside 1..20: all blocks): the
// negation, the game selection and the bounds of the criterion row, the counters, and the
// filter's own settings; then the removal count is summed again.
void clearBlocks(const MiddleBlockKind& k, bool settings, bool results, int from, int to);

// Resets the tip from block sBlockNr on: its results and those of the later stages, the
// rows it removed played again, the later stages pending.
void resetBlocksFrom(const RunContext& oForm, const MiddleBlockKind& k, const QString& sBlockNr);

// The cancel question during block b; Yes resets the tip from the block (true).
bool confirmBlockCancel(const RunContext& oForm, const MiddleBlockKind& k, int b);

// Deletes one block (iVonBlock == iBisBlock) or blocks 1..20 after the question naming
// sFilter ("Sequenzenfilters"): the tip reset from the first block, the blocks cleared,
// show(b) for the block shown afterwards.
void deleteMiddleBlocks(const RunContext& oForm, const MiddleBlockKind& k, const QString& sFilter, int iVonBlock, int iBisBlock,
                        const std::function<void(int)>& show);

// A per-block list of the tip file: ";" and the values of blocks 1..20.
QString blockListText(const int* values);
void readBlockListText(const QString& text, int* values);

// The filter as a stage of the pipeline.
class MiddleBlockStage : public Stage {
public:
    explicit MiddleBlockStage(const MiddleBlockKind& k) : k_(k) {}
    void run(const RunContext& oForm, int iBisBlock) override;
    void clearResults() override;
    void clearData(bool logEingabewerte, bool logErgebnisse, int iVon, int iBis) override;
    void resetFromBlock(const RunContext& oForm, int iBlockNr) override;
    void showBlock(BlockFilterView& oForm, int iBlockNr) override;
    void takeSelection(BlockFilterView& oForm, int iBlockNr) override;

private:
    const MiddleBlockKind& k_;
};

} // namespace filters
