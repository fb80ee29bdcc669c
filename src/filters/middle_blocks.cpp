/*
 * Shared block bookkeeping for two block filters, driven by a MiddleBlockKind record that names
 * the kind, its row, stage, codes and counters. The free functions do the work on the global block
 * arrays, and MiddleBlockStage forwards the pipeline's calls to them. A reset clears the results
 * from one block on, gives the removed rows back and marks this and the later stages pending, so
 * that the next run starts at the restart block.
 */
#include "filters/middle_blocks.h"

#include "filters/block_filter_model.h"
#include "filters/stage_helpers.h"
#include "tipplan/tip_state.h"

#include <QStringList>
#include <algorithm>

namespace filters {

int currentBlockOf(const MiddleBlockKind& k)
{
    // clearBlocks leaves 0 here when it clears the settings, which reads as block 1.
    const int b = g_BLOCKFILTER_iAktBlockNr[k.kind];
    return b >= 1 && b <= kBlocks ? b : 1;
}

void checkBlockNumber(const MiddleBlockKind& k, int& iBlockNr)
{
    g_BLOCKFILTER_iFilterArtNr = k.kind;
    if (iBlockNr >= 1 && iBlockNr <= kBlocks)
        return;
    iBlockNr = g_BLOCKFILTER_iAktBlockNr[k.kind];
    if (iBlockNr < 1 || iBlockNr > kBlocks) {
        iBlockNr = 1;
        g_BLOCKFILTER_iAktBlockNr[k.kind] = 1;
    }
}

namespace {

void recountRemoved(const MiddleBlockKind& k)
{
    // Summed afresh over all blocks, so the total is right after a partial clearing too.
    int sum = 0;
    for (int b = 1; b <= kBlocks; ++b)
        sum += g_BLOCKFILTER_nGefiltertProBlock[k.kind][b];
    k.removedCount = sum;
}

} // namespace

void clearBlocks(const MiddleBlockKind& k, bool settings, bool results, int from, int to)
{
    // A start outside the range means everything, index 0 included: clearResults passes 0 and 0
    // and so reaches every block.
    if (from < 1 || from > kBlocks) {
        from = 0;
        to = kBlocks;
    }
    to = std::min(to, kBlocks);
    const int a = k.kind, r = k.row;
    if (settings) {
        g_BLOCKFILTER_iAktBlockNr[a] = 0;
        for (int b = from; b <= to; ++b) {
            g_BLOCKFILTER_iNegierung[a][b] = 0;
            for (int g = 0; g <= kGames; ++g)
                g_BLOCKFILTER_iSpielauswahl[a][b][g] = 0;
            g_BLOCKFILTER_sMinimum[a][b][r].clear();
            g_BLOCKFILTER_sMaximum[a][b][r].clear();
            g_BLOCKFILTER_sBereich[a][b][r].clear();
        }
    }
    // New settings make the old counts meaningless, so the counters go in both cases.
    if (settings || results)
        for (int b = from; b <= to; ++b) {
            g_BLOCKFILTER_nBetroffen[a][b][r] = 0;
            g_BLOCKFILTER_nGefiltert[a][b][r] = 0;
            g_BLOCKFILTER_nGefiltertProBlock[a][b] = 0;
        }
    k.clearOwn(settings, results, from, to);
    if (settings || results)
        recountRemoved(k);
}

void resetBlocksFrom(const RunContext& oForm, const MiddleBlockKind& k, const QString& sBlockNr)
{
    // A restart block of 1 means the whole stage has been reset already, so there is nothing left
    // to do.
    if (g_TIPP_logTippGesperrt || k.startBlock == 1)
        return;
    g_TIPP_logTippGeändert = true;
    // Text that is no number gives 0 and is raised to 1, which resets the whole stage.
    const int n = std::clamp(sBlockNr.trimmed().toInt(), 1, kBlocks);
    // With restart block 5 a reset from 7 is already covered, while one from 3 reaches further
    // back and goes on. 0 means that no restart block is set.
    if (k.startBlock != 0 && n >= k.startBlock)
        return;
    k.startBlock = n;
    MiddleBlockStage(k).clearData(false, true, n, kBlocks);
    if (k.clearsResultLabels)
        oForm.blockView().clearResultLabels(k.row, k.row);
    clearResultsFrom(k.stage + 1);
    resetTipGuarantee();
    giveBackFrom(k.codeBase + n);
    // Later stages start over at block 1, while this one keeps n.
    for (int s = k.stage + 1; s <= kStageWQ; ++s)
        *restartBlock(s) = 1;
    for (int s = k.stage; s < kStageCount; ++s)
        pendingFlag(s) = true;
    finishReset(oForm);
}

bool confirmBlockCancel(const RunContext& oForm, const MiddleBlockKind& k, int b)
{
    const QString stageName = QString::fromUtf8(k.stageName);
    return confirmCancel(oForm, QStringLiteral("Soll die ") + stageName + QStringLiteral(" abgebrochen werden?"),
                         blockHint(stageName, b, "wurde abgebrochen"), [&oForm, &k, b] {
                             // 99 lies above every block number, so neither early return on the
                             // restart block in resetBlocksFrom can stop the reset.
                             k.startBlock = 99;
                             resetBlocksFrom(oForm, k, QString::number(b));
                         });
}

void deleteMiddleBlocks(const RunContext& oForm, const MiddleBlockKind& k, const QString& sFilter, int iVonBlock, int iBisBlock,
                        const std::function<void(int)>& show)
{
    deleteBlockFilterBlocks(k.kind, sFilter, iVonBlock, iBisBlock,
                            {show, [&oForm, &k](int b) { resetBlocksFrom(oForm, k, QString::number(b)); },
                             [&k](int from, int to) { clearBlocks(k, true, false, from, to); }});
}

QString blockListText(const int* values)
{
    QString s;
    for (int b = 1; b <= kBlocks; ++b)
        s += QLatin1Char(';') + QString::number(values[b]);
    return s;
}

void readBlockListText(const QString& text, int* values)
{
    // The leading ";" makes entry 0 empty, so block b is found at index b. Entries missing from a
    // short list become 0.
    const QStringList f = text.split(QLatin1Char(';'));
    for (int b = 1; b <= kBlocks; ++b)
        values[b] = b < f.size() ? boundValue(f[b], 0) : 0;
}

void MiddleBlockStage::run(const RunContext& oForm, int iBisBlock) { k_.run(oForm, iBisBlock); }

void MiddleBlockStage::clearResults() { clearData(false, true, 0, 0); }

void MiddleBlockStage::clearData(bool logEingabewerte, bool logErgebnisse, int iVon, int iBis)
{
    clearBlocks(k_, logEingabewerte, logErgebnisse, iVon, iBis);
}

void MiddleBlockStage::resetFromBlock(const RunContext& oForm, int iBlockNr)
{
    resetBlocksFrom(oForm, k_, QString::number(iBlockNr));
}

void MiddleBlockStage::showBlock(BlockFilterView& oForm, int iBlockNr)
{
    checkBlockNumber(k_, iBlockNr);
    oForm.showBlock(k_.kind, iBlockNr, true);
    if (k_.afterShow)
        k_.afterShow(iBlockNr);
    takeBlockSelection(oForm, k_.kind, iBlockNr);
}

void MiddleBlockStage::takeSelection(BlockFilterView& oForm, int iBlockNr)
{
    takeBlockSelection(oForm, k_.kind, iBlockNr);
}

} // namespace filters
