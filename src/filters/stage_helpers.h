#pragma once
// Small pieces the sequence, difference and probability stages share: bounds, hint
// texts, the per-block result box, the question at an inadmissible limit, progress in
// twelfths and the tail of every reset.
#include "filters/run_context.h"

#include "platform/thread_pool.h"
#include "tipplan/tip_state.h"
#include "tipplan/row_matrix.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>
#include <utility>

namespace filters {

// A bound as typed: its leading number, or emptyValue for an empty text.
int boundValue(const QString& text, int emptyValue);
int boundValue(QStringView text, int emptyValue);
QString countText(int n); // "#,##0"

// The hint in black with the bar hidden.
void showDoneHint(core::Progress& oForm, const QString& text);

// The result box after a block (or the whole W/Q run): `subject` is "Durch die Filterung im
// Block-Nr. <b>" or "Durch die W/Q-Filterung". With no row left the "ist zu stark" box is
// shown instead; returns false then (the run stops).
bool resultBox(const QString& subject, const QString& title, const QString& titleTooStrong, int removed, int left);

// The limit of criterion row criterionRow is marked inadmissible: the question whether to skip
// the block (true) or to stop the run (false, the cancel request set). `question` is the
// last line. Returns true too when the limits are admissible (then `skip` stays false).
bool askAtInvalidLimit(BlockFilterView& oForm, int criterionRow, const QString& question, bool& skip);

// Every row of the full variation whose code is at least `threshold` and not 255 is played
// again.
void giveBackFrom(int threshold);

// The end of every reset: grids emptied, structure recounted, counts shown, the restore
// button, the hint and the frame caption.
void finishReset(const RunContext& oForm);

// The selection of a block of kind `kind` taken over: its count into element 0, the ranges.
void takeBlockSelection(BlockFilterView& oForm, int kind, int block);

// Deletes blocks of a block filter of kind `kind`: one block (iVonBlock == iBisBlock; it first
// becomes current and is shown) or blocks 1..20, after a Yes/No question naming sFilter
// ("des Sequenzenfilters"). Then the tip is reset from the start block, the blocks' settings
// cleared, and the start block made current and shown.
struct BlockDeletion {
    std::function<void(int block)> show;
    std::function<void(int block)> reset;
    std::function<void(int from, int to)> clearSettings;
};
void deleteBlockFilterBlocks(int kind, const QString& sFilter, int iVonBlock, int iBisBlock, const BlockDeletion& ops);

// Registers the sequence, difference and probability stages with the driver.
void registerMiddleStages();

// Progress over `maximum` units in twelfths (rounded up).
struct Twelfths {
    int step = 1;
    int counter = 0;
    int value = 0;
    void start(core::Progress& oForm, const QString& hint, int maximum);
    // Counts `units` done; true when a step is full (the caller then shows its counts).
    bool advance(core::Progress& oForm, int units);
};

// Walks the plan's rows in processing order: perRow(row signs, row state) for every row not
// outside the plan. Between chunks the window gets its turn and the cancel button is polled; at each
// twelfth, or when a cancel is requested, onStep() runs, and a false from it (a confirmed
// cancel) ends the walk with false.
template <class PerRow, class OnStep>
bool walkPlanRows(const RunContext& oForm, Twelfths& progress, PerRow&& perRow, OnStep&& onStep)
{
    const int total = g_TIPP_nAnzKombiTippPlan;
    const std::uint8_t* base = vvTipp.data();
    std::uint8_t* states = vvTipp.states();
    // Held locally: the state stores could otherwise alias the list's own pointer.
    const std::int32_t* pos = std::as_const(vvPosNr).data();
    const std::ptrdiff_t stride = vvTipp.stride();
    constexpr int kChunk = 8192;
    for (int p = 1; p <= total;) {
        const int end = std::min(total + 1, p + kChunk);
        for (int q = p; q < end; ++q) {
            std::uint8_t& state = states[pos[q]];
            if (state == tipplan::kCodeOutside)
                continue;
            perRow(base + std::ptrdiff_t(pos[q]) * stride, state);
        }
        const int done = end - p;
        p = end;
        oForm.progress().yieldIfDue();
        if (oForm.progress().cancelRequested())
            g_TIPP_logAbbruchAngefordert = true;
        if ((progress.advance(oForm.progress(), done) || g_TIPP_logAbbruchAngefordert) && !onStep())
            return false;
    }
    return true;
}

// The batches of walkPlanRowsOnPool with each part's positions handed over whole:
// perRange(first, end, local) tests positions first..end-1 and returns the rows it marked.
// The positions go in batches of a fixed size, each split into parts whose bounds depend only
// on the batch; after a batch merge(local, rows marked) runs on the calling thread in part
// order, then the window gets its turn and onStep runs as in walkPlanRows.
template <class Local, class PerRange, class Merge, class OnStep>
bool walkPlanRangesOnPool(const RunContext& oForm, Twelfths& progress, const PerRange& perRange, Merge&& merge, OnStep&& onStep)
{
    const int total = g_TIPP_nAnzKombiTippPlan;
    constexpr int kBatch = 1 << 20;
    constexpr std::size_t kGrain = std::size_t(1) << 14;
    struct Part {
        Local local;
        int marked;
    };
    std::vector<Part> parts;
    for (int p = 1; p <= total;) {
        const int end = std::min(total + 1, p + kBatch);
        const std::size_t count = std::size_t(end - p);
        parts.assign(std::size_t(std::max(platform::partCount(count, kGrain), 1)), Part{Local{}, 0});
        platform::parallelRanges(count, kGrain, [&parts, &perRange, p](std::size_t b, std::size_t e, int part) {
            Local local{};
            const int marked = perRange(p + int(b), p + int(e), local);
            parts[std::size_t(part)] = Part{local, marked};
        });
        for (Part& part : parts)
            merge(part.local, part.marked);
        p = end;
        oForm.progress().yieldIfDue();
        if (oForm.progress().cancelRequested())
            g_TIPP_logAbbruchAngefordert = true;
        if ((progress.advance(oForm.progress(), int(count)) || g_TIPP_logAbbruchAngefordert) && !onStep())
            return false;
    }
    return true;
}

// The same walk row by row, for row tests that depend on nothing but the row:
// perRow(row signs, row state, row number, local) with one Local per part returns whether the
// row takes `code` (only for a row whose code is 0). The signs are read only by a test that
// needs them: the walk itself streams the states alone. The plan lists every row once, so no
// two parts share a row.
template <class Local, class PerRow, class Merge, class OnStep>
bool walkPlanRowsOnPool(const RunContext& oForm, Twelfths& progress, std::uint8_t code, const PerRow& perRow, Merge&& merge,
                        OnStep&& onStep)
{
    const int total = g_TIPP_nAnzKombiTippPlan;
    const std::uint8_t* const base = vvTipp.data();
    std::uint8_t* const states = vvTipp.states();
    const std::int32_t* const pos = std::as_const(vvPosNr).data();
    // Positions in row order need not be read: position q is row q.
    const bool natural = vvPosNr.knownIdentity() >= total;
    const std::ptrdiff_t stride = vvTipp.stride();
    auto perRange = [&perRow, base, states, pos, natural, stride, code](int first, int last, Local& local) {
        // Copies on this stack: the row stores cannot alias them (the closure's members
        // they could, and would be read again after every store).
        const PerRow test = perRow;
        const std::uint8_t* const rows = base;
        std::uint8_t* const state = states;
        const std::int32_t* const order = pos;
        const std::ptrdiff_t step = stride;
        const std::uint8_t mark = code;
        Local counts{};
        // Rows to mark are collected without a branch and marked in groups: a branch per
        // row on the test's answer would be mispredicted and stall the loads ahead.
        std::uint8_t* pending[64];
        int nPending = 0, marked = 0;
        for (int q = first; q < last; ++q) {
            const std::int32_t r = natural ? q : order[q];
            std::uint8_t* s = state + r;
            const std::uint8_t now = *s;
            if (now == tipplan::kCodeOutside)
                continue;
            pending[nPending] = s;
            nPending += test(rows + std::ptrdiff_t(r) * step, now, r, counts) ? 1 : 0;
            if (nPending == 64) {
                for (std::uint8_t* m : pending)
                    *m = mark;
                marked += 64;
                nPending = 0;
            }
        }
        for (int i = 0; i < nPending; ++i)
            *pending[i] = mark;
        local = counts;
        return marked + nPending;
    };
    return walkPlanRangesOnPool<Local>(oForm, progress, perRange, std::forward<Merge>(merge), std::forward<OnStep>(onStep));
}

// The block loop of the sequence and difference stages, blocks first..last with a condition.
struct BlockLoop {
    int kind;                        // block-filter kind
    int row;                         // criterion row
    QString part;                    // "SQ", "DF"
    QString stageName;               // "Sequenzen-Filterung"
    QString resultTitle;             // "Ergebnis der ...-Filterung im Block-Nr. "
    QString invalidQuestion;         // last line of the question at an inadmissible limit
    const int* rowsLeft;             // rows left after the stage
    // Before a block: false stops the run (cancel request set); `skip` skips the block.
    std::function<bool(const RunContext&, int, bool&)> prepare;
    // The block's rows; false when a cancel was confirmed.
    std::function<bool(const RunContext&, int)> runBlock;
};
// Hint "Filterung Block <b>" (or the stage name for the last block with a condition).
QString blockHint(const QString& stageName, int iBlockNr, const char* was);
// Runs the loop; returns the block to restart from when a cancel was requested (0 after a
// stop by a message), -1 when every block ran.
int runBlockLoop(const RunContext& oForm, const BlockLoop& loop, int first, int last);
// The cancel question of a run; Yes runs reset() and shows the hint (true).
bool confirmCancel(const RunContext& oForm, const QString& question, const QString& hint, const std::function<void()>& reset);

} // namespace filters
