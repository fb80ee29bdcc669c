/*
 * Shared steps of the block-filter stages, from reading a bound to running, cancelling, resetting
 * and deleting blocks. runBlockLoop is the centre: for each block with a condition it asks about
 * an inadmissible limit, lets the stage's callbacks prepare and filter, then refreshes the counts
 * and shows the result box. The functions communicate through program-wide variables, above all
 * the cancel request g_TIPP_logAbbruchAngefordert: a stop sets it, and a declined cancel question
 * clears it.
 */
#include "filters/stage_helpers.h"

#include "core/bettype_values.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/windows_helpers.h"
#include "filters/block_filter_model.h"
#include "filters/difference_filter.h"
#include "tipplan/tip_state.h"
#include "filters/probability_filter.h"
#include "filters/sequence_filter.h"
#include "filters/stage.h"
#include "filters/sign_filter.h"
#include "filters/structure_count.h"
#include "tipplan/row_matrix.h"

#include <algorithm>

namespace filters {
using namespace tipplan;

int boundValue(const QString& text, int emptyValue) { return boundValue(QStringView(text), emptyValue); }

int boundValue(QStringView text, int emptyValue)
{
    // Plain numbers take this short way and are capped at 32767, so 40000 gives 32767.
    if (const std::optional<int> v = core::plainDigits(text))
        return std::min(*v, 32767);
    // Text of nothing but spaces counts as empty too; this must be tested before Val, or
    // emptyValue would never be used.
    if (text.trimmed().isEmpty())
        return emptyValue;
    // Clamped before the cast, which drops the fraction: 2.9 becomes 2, and -40000 becomes -32768.
    return int(std::clamp(core::Val(text), -32768.0, 32767.0));
}

QString countText(int n) { return core::Format(n, u"#,##0"); }

void showDoneHint(core::Progress& oForm, const QString& text)
{
    oForm.setBarVisible(false);
    oForm.setHintColoured(text, 0);
    oForm.setHintVisible(true);
}

bool resultBox(const QString& subject, const QString& title, const QString& titleTooStrong, int removed, int left)
{
    const int seconds = g_FILTERUNG_iErfolgSekunden;
    if (left == 0) {
        QString lines[3] = {QString(), subject + QStringLiteral(" werden alle Tippreihen entfernt."),
                            QStringLiteral("Weitere Filtermaßnahmen sind somit sinnlos, es wird abgebrochen.")};
        // The text lines count from 1: element 0 stays empty, and the number passed is the last
        // index, not the array size.
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly, titleTooStrong, QString(), 0, 0, QString(), -2,
                     seconds);
        return false;
    }
    QString lines[3];
    lines[1] = removed == 1 ? subject + QStringLiteral(" wurde 1 Tippreihe entfernt")
                            : subject + QStringLiteral(" wurden ") + countText(removed) + QStringLiteral(" Tippreihen entfernt.");
    lines[2] = left == 1 ? QStringLiteral("Dadurch bleibt 1 Tippreihe übrig.")
                         : QStringLiteral("Dadurch bleiben ") + countText(left) + QStringLiteral(" Tippreihen übrig.");
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly, title, QString(), 0, 0, QString(), -2, seconds);
    return true;
}

// Three outcomes: true with skip false runs the block, true with skip true passes over it, and
// false ends the run with the cancel request set.
bool askAtInvalidLimit(BlockFilterView& oForm, int criterionRow, const QString& question, bool& skip)
{
    skip = false;
    QString title, tip;
    if (!oForm.invalidLimit(criterionRow, title, tip))
        return true;
    QString lines[4] = {QString(), title, tip + QStringLiteral("\r\n"), question};
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbOKCancel, QStringLiteral("Ungültige Filterbedingung"))
        == vbCancel) {
        g_TIPP_logAbbruchAngefordert = true;
        return false;
    }
    skip = true;
    return true;
}

void giveBackFrom(int threshold)
{
    // Bounded by both the full variation and the rows actually stored, so the walk cannot leave
    // the state array. Rows count from 1, hence the + 1 on the pointer below.
    const std::ptrdiff_t last = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
    if (last <= 0)
        return;
    std::uint8_t* p = vvTipp.states() + 1;
    // With threshold 3, codes 3 to 254 become 0, while 1, 2 and the outside code 255 stay.
    for (std::ptrdiff_t i = 1; i <= last; ++i, ++p)
        if (*p >= threshold && *p != kCodeOutside)
            *p = 0;
}

void finishReset(const RunContext& oForm)
{
    oForm.frame().clearRowGrids();
    // Recounted after the caller has changed the row codes and before showCounts, so that the
    // display follows the reset tip.
    STRUKTUR_Ermitteln();
    oForm.blockView().showCounts(0);
    oForm.frame().enableRestore(g_TIPP_logBearbeitungGesperrt);
    oForm.frame().showHintState(false, QStringLiteral("Tipp-Änderung!\nErzeugen notwendig"));
    oForm.frame().setCreateFrameCaption(QStringLiteral("Tipp-Erstellung"));
}

void takeBlockSelection(BlockFilterView& oForm, int kind, int block)
{
    FILTERUNG_Spielauswahl_Ermitteln(kind, block);
    // Guards the array write only; block 0 is accepted. The count has to be stored after it is
    // determined and before the ranges are recalculated.
    if (block >= 0 && block <= kBlocks)
        g_BLOCKFILTER_iSpielauswahl[kind][block][0] = g_FILTERUNG_iAnzAuswahlSpiele;
    BLOCKFILTER_Bereiche_Errechnen();
    oForm.showSelection(kind, block);
}

// Any unequal pair means all blocks: 3 and 5 leads to the question about all blocks and then
// clears 1 to 20. An answer other than Yes leaves rows and settings alone, though a single block
// has by then already become the current one.
void deleteBlockFilterBlocks(int kind, const QString& sFilter, int iVonBlock, int iBisBlock, const BlockDeletion& ops)
{
    int start = 1;
    int answer;
    if (iVonBlock == iBisBlock) {
        // Equal numbers outside the range are pulled in, so 0 and 0 means block 1.
        start = iVonBlock = iBisBlock = std::clamp(iVonBlock, 1, kBlocks);
        if (start != g_BLOCKFILTER_iAktBlockNr[kind]) {
            g_BLOCKFILTER_iAktBlockNr[kind] = start;
            ops.show(start);
        }
        answer = yvMsgBoxText(QStringLiteral("Soll der Filterblock Nr. ") + QString::number(start) + QStringLiteral(" des ")
                                  + sFilter + QStringLiteral(" gelöscht werden?"),
                              vbYesNo | vbDefaultButton2, QStringLiteral("Löschung eines Filterblockes"));
    } else {
        iVonBlock = 1;
        iBisBlock = kBlocks;
        answer = yvMsgBoxText(QStringLiteral("Sollen alle Filterblöcke des ") + sFilter + QStringLiteral(" gelöscht werden?"),
                              vbYesNo | vbDefaultButton2, QStringLiteral("Löschung aller Filterblöcke"));
    }
    if (answer != vbYes)
        return;
    // When all blocks go, start is still 1, so the tip is reset from the first block.
    ops.reset(start);
    ops.clearSettings(iVonBlock, iBisBlock);
    g_BLOCKFILTER_iAktBlockNr[kind] = start;
    ops.show(start);
}

void registerMiddleStages()
{
    registerStage(kStageSQ, &sequenceStage());
    registerStage(kStageDF, &differenceStage());
    registerStage(kStageWQ, &probabilityStage());
}

QString blockHint(const QString& stageName, int iBlockNr, const char* was)
{
    const QString head = iBlockNr == g_FILTERUNG_iLetzterBlock ? stageName : QStringLiteral("Filterung Block ") + QString::number(iBlockNr);
    return head + QLatin1Char('\n') + QString::fromUtf8(was);
}

// Yes leaves the cancel request set, so the loops above still see it and stop; No clears it, so
// the run goes on.
bool confirmCancel(const RunContext& oForm, const QString& question, const QString& hint, const std::function<void()>& reset)
{
    if (!g_TIPP_logAbbruchAngefordert)
        return false;
    if (yvMsgBoxText(question, vbYesNo, QStringLiteral("Abbrechen?")) == vbYes) {
        reset();
        showDoneHint(oForm.progress(), hint);
        return true;
    }
    g_TIPP_logAbbruchAngefordert = false;
    return false;
}

// A result above 0 is the block to restart from, 0 a stop by a message or by prepare, and -1 a
// complete pass, also when no block had a condition.
int runBlockLoop(const RunContext& oForm, const BlockLoop& loop, int first, int last)
{
    oForm.frame().arrangeForPart(loop.part);
    for (int b = first; b <= last; ++b) {
        if (!blockCondition(loop.kind, b, loop.row))
            continue;
        g_BLOCKFILTER_iAktBlockNr[loop.kind] = b;
        oForm.blockView().showBlock(loop.kind, b, false);
        bool skip = false;
        // The short circuit matters: prepare is not called for a block the user chose to skip, but
        // it may itself set skip for a block with admissible limits.
        if (!askAtInvalidLimit(oForm.blockView(), loop.row, loop.invalidQuestion, skip) || (!skip && !loop.prepare(oForm, b, skip)))
            return 0;
        const bool confirmedCancel = !skip && !loop.runBlock(oForm, b);
        oForm.progress().processEvents();
        API_Warten(150);
        // After a confirmed cancel the block is not reported as carried out.
        if (!confirmedCancel)
            showDoneHint(oForm.progress(), blockHint(loop.stageName, b, "wurde durchgeführt"));
        STRUKTUR_Ermitteln();
        oForm.blockView().showCounts(b);
        oForm.blockView().showResults(loop.kind, b, loop.row, loop.row, true);
        // Tested only after counts and results are refreshed, so the display matches the rows even
        // when the run stops here.
        if (g_TIPP_logAbbruchAngefordert)
            return b;
        if (!skip && g_FILTERUNG_logErfolgMeldung) {
            const QString subject = QStringLiteral("Durch die Filterung im Block-Nr. ") + QString::number(b);
            if (!resultBox(subject, loop.resultTitle + QString::number(b),
                           QStringLiteral("Filterung im Block-Nr. %1 ist zu stark").arg(b),
                           g_BLOCKFILTER_nGefiltertProBlock[loop.kind][b], *loop.rowsLeft)) {
                g_BLOCKFILTER_iAktBlockNr[loop.kind] = b;
                g_TIPP_logAbbruchAngefordert = true;
                return 0;
            }
        }
    }
    return -1;
}

void Twelfths::start(core::Progress& oForm, const QString& hint, int maximum)
{
    oForm.setHintColoured(hint, 255);
    oForm.setBarVisible(true);
    oForm.setRange(std::max(maximum, 0));
    oForm.setValue(0);
    // Rounded up so that at most twelve steps are needed: 100 units give 8 plus 1, a step of 9.
    // The minimum of 1 covers a maximum of 0.
    step = std::max(1, maximum / 12 + (maximum % 12 ? 1 : 0));
    counter = 0;
    value = 0;
}

bool Twelfths::advance(core::Progress& oForm, int units)
{
    counter += units;
    if (counter < step)
        return false;
    // Adds everything collected, not just one step, since units may overshoot: with a step of 9,
    // calls of 5 and 6 move the bar by 11. Units short of a full step at the end do not reach the
    // bar.
    value += counter;
    counter = 0;
    oForm.setValue(value);
    return true;
}

} // namespace filters
