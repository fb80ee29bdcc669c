/*
 * Drives the filtering of a tip from the base rows through the stages, and the way back when
 * something is changed. A run fills empty games, builds the rows if needed and then runs the
 * pending stages in order, each one deciding whether the later ones become pending. A reset does
 * the reverse: it marks a stage and its successors pending, clears their results and turns the
 * rows they removed back into played ones. Both sides meet in global state, above all the pending
 * flags, the restart blocks and the cancel flag, which also serves to end a run at a planned
 * point.
 */
#include "filters/pipeline.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/main_state.h"
#include "filters/block_filter_model.h"
#include "filters/block_filter_ops.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "filters/stage.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/system_file.h"
#include "tipplan/tip_basis.h"

#include <QStringList>
#include <algorithm>

using namespace filters;

namespace {

bool kindHasCondition(int kindIndex)
{
    // One block with one usable criterion row is enough, so the search stops at the first hit.
    for (int b = 1; b <= kBlocks; ++b)
        for (int r = 1; r <= kRows; ++r)
            if (blockCondition(kindIndex, b, r))
                return true;
    return false;
}

// The question before the odds analysis; false when the user cancelled.
bool askPartialRun()
{
    static const char* const names[3] = {"Tippzeichenfilter", "Grundtippfilter", "Spezialfilter"};
    QStringList set;
    // The kind is also the index into names, so that array has to keep the order of the kinds.
    for (int kindIndex = kKindTZ; kindIndex <= kKindSQ; ++kindIndex)
        if (kindHasCondition(kindIndex))
            set << QString::fromUtf8(names[kindIndex]);
    const bool anythingToRun = g_TIPP_logErzeugenNotwendig || g_TIPP_logTZAusstehend || g_TIPP_logGTAusstehend
        || g_TIPP_logSQAusstehend || g_TIPP_logDFAusstehend;
    // Without a condition, or with nothing left to build or filter, no partial run is needed and
    // the analysis goes on unasked.
    if (set.isEmpty() || !anythingToRun)
        return true;
    // Entry 0 stays empty because the text counts from 1; the 3 passed below is the last index
    // used, not the number of entries.
    QString lines[5] = {QString(), QStringLiteral("Bevor die Quotenanalyse erstellt werden kann, müssen die Filterungen"),
                        QStringLiteral("im ") + set.join(QStringLiteral(", ")) + QStringLiteral(" durchgeführt werden.\r\n"),
                        QStringLiteral("Soll diese Teilfilterung durchgeführt werden?")};
    return yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbOKCancel,
                        QStringLiteral("Teilweiser Filter-Durchlauf erforderlich")) != vbCancel;
}

// The base step: the rows of the plan or of the basis system.
void buildRows(const RunContext& oForm)
{
    oForm.display().showRunning(true);
    switch (g_TIPP_iBasisSystemart) {
    case 1:
        VollVariationTippPlan(g_WETTART_iAnzSpiele, 0, oForm.progress());
        g_SYSTEM_nAnzReihen = g_TIPP_nAnzKombiTippPlan;
        // Nothing has been filtered yet, so the played rows and the input of each stage all start
        // at the full number of rows.
        g_TIPP_nAnzTippsGespielt = g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzTippsVorGT = g_TIPP_nAnzTippsVorSQ
            = g_TIPP_nAnzTippsVorDF = g_TIPP_nAnzTippsVorWQ = g_TIPP_nAnzTippsVorRK = g_TIPP_nAnzTippsVorZK
            = g_TIPP_nAnzKombiTippPlan;
        break;
    case 2:
    case 3:
        // For these two kinds the source file follows from the kind, the guarantee and the numbers
        // of two-way and three-way games. Kind 4 uses the source already held in g_TIPP_sUrsprung.
        g_TIPP_sUrsprung = tipplan::systemFile(g_TIPP_iBasisSystemart, g_TIPP_iBasisGarantie, g_TIPP_iAnzZweiwege,
                                             g_TIPP_iAnzDreiwege);
        TIPPBASIS_System_Auf_Tipp_Umstellen(oForm.progress(), oForm.link(), g_TIPP_sUrsprung);
        break;
    case 4:
        TIPPBASIS_System_Auf_Tipp_Umstellen(oForm.progress(), oForm.link(), g_TIPP_sUrsprung);
        break;
    default:
        break;
    }
    BLOCKFILTER_Tippanzahlen_Anzeigen(oForm, 0);
    g_TIPP_logErzeugenNotwendig = false;
    // Only the first stage is marked here; the later ones become pending through passOn as the run
    // proceeds.
    g_TIPP_logTZAusstehend = true;
    oForm.display().showRunning(false);
}

void rankModeLoop(const RunContext& oForm, RankStage& rk)
{
    g_BLOCKFILTER_iFilterArtNr = kStageRK;
    const bool optimal = rk.optimalMode(oForm);
    // In optimal mode the modes 1 to 5 are tried in turn. Otherwise both bounds are the chosen
    // mode and the loop runs once.
    const int lo = optimal ? 1 : rk.mode();
    const int hi = optimal ? 5 : rk.mode();
    if (optimal)
        rk.searchModes(true);
    for (int m = lo; m <= hi; ++m) {
        rk.setMode(oForm, m);
        // Each further mode must start from the same rows as the first, so the reductions of the
        // previous mode are taken back before it runs.
        if (m != lo) {
            TIPP_Reduktionen_Zurücknehmen();
            oForm.frame().recountSlips();
            oForm.link().refreshViews();
        }
        rk.run(oForm, kBlocks);
        if (g_TIPP_logFilterAbbruch)
            break;
    }
    const int best = rk.bestMode();
    rk.setMode(oForm, best);
    // After the loop the rows hold the result of the last mode run. If the best mode is 3 of 5,
    // the reductions are taken back and mode 3 runs once more; if it is the last one, or none was
    // found, the rows stay as they are. Optimal mode is off during the repeat and on again
    // afterwards.
    if (!(best == hi || best < 1)) {
        TIPP_Reduktionen_Zurücknehmen();
        oForm.frame().recountSlips();
        oForm.link().refreshViews();
        rk.setOptimalMode(oForm, false);
        rk.run(oForm, kBlocks);
        rk.setOptimalMode(oForm, true);
    }
    if (optimal)
        rk.searchModes(false);
    rk.setMode(oForm, rk.mode());
}

// After a stage ran: every later stage up to ZK becomes pending exactly when the run did
// not stop.
void passOn(int from)
{
    for (int s = from; s < kStageCount; ++s)
        pendingFlag(s) = !g_TIPP_logFilterAbbruch;
}

void runStages(const RunContext& oForm, const QString& sBisTeil, int iBisBlock)
{
    oForm.display().showCancelButton(true);
    oForm.progress().setHintColour(255);
    oForm.frame().clearTipRows();
    // A cancel request left from an earlier run must not stop this one.
    g_TIPP_logAbbruchAngefordert = false;

    // Indexed by stage: a run up to one of these parts ends before the stage itself. "DF" lets TZ,
    // GT and SQ run and then sets the cancel flag. SQ has no entry because that stage does run,
    // though only up to the given block.
    static const char* const stopBefore[kStageWQ + 1] = {nullptr, "GT", nullptr, "DF", "WQ"};
    for (int s = kStageTZ; s <= kStageWQ; ++s) {
        if (stopBefore[s] && sBisTeil == QLatin1String(stopBefore[s]))
            g_TIPP_logFilterAbbruch = true;
        Stage* stage = stageOf(s);
        // A stage that is not pending is skipped and keeps its earlier results. Once the cancel
        // flag is set, the rest of the loop passes over every stage.
        if (!stage || !pendingFlag(s) || g_TIPP_logFilterAbbruch)
            continue;
        g_BLOCKFILTER_iFilterArtNr = s;
        const bool analysis = s == kStageSQ && sBisTeil == QLatin1String("SQ");
        stage->run(oForm, analysis ? iBisBlock : kBlocks);
        // Set before passOn is called below, so the later stages come out as not pending.
        if (analysis)
            g_TIPP_logFilterAbbruch = true;
        if (s == kStageWQ) {
            // A cancelled W/Q run has reset itself and stays pending.
            g_TIPP_logWQAusstehend = g_TIPP_logFilterAbbruch && g_TIPP_iStartBlockWQ == 1;
            passOn(kStageRK);
        } else {
            passOn(s + 1);
        }
    }
    oForm.display().showCancelButton(false);

    if (Stage* rk = stageOf(kStageRK); rk && g_TIPP_logRKAusstehend && !g_TIPP_logFilterAbbruch) {
        // A rank reduction that is not possible is skipped but still counts as done, so ZK can
        // follow.
        if (rk->possible(oForm)) {
            // Only a RankStage has modes to try; any other stage in this place runs once.
            if (auto* modes = dynamic_cast<RankStage*>(rk)) {
                rankModeLoop(oForm, *modes);
            } else {
                g_BLOCKFILTER_iFilterArtNr = kStageRK;
                rk->run(oForm, kBlocks);
            }
        }
        g_TIPP_logRKAusstehend = false;
        // ZK reduces what RK leaves, so it is due after every RK step that was not cancelled.
        g_TIPP_logZKAusstehend = !g_TIPP_logFilterAbbruch;
    }
    if (Stage* zk = stageOf(kStageZK); zk && g_TIPP_logZKAusstehend && !g_TIPP_logFilterAbbruch) {
        g_BLOCKFILTER_iFilterArtNr = kStageZK;
        zk->run(oForm, kBlocks);
        BLOCKFILTER_Tippanzahlen_Anzeigen(oForm, 0);
        g_TIPP_logZKAusstehend = false;
    }
}

} // namespace

bool filters::planIsEmpty()
{
    // The bound keeps the loop within 15 games. With no games at all the plan counts as empty.
    const int n = std::clamp(g_WETTART_iLetzteSpielNr, 0, 15);
    for (int g = 1; g <= n; ++g)
        if (g_TIPP_iWegeJeSpiel[g] != 0)
            return false;
    return true;
}

bool filters::fillEmptyPlanWithBanks(const RunContext& oForm)
{
    if (!planIsEmpty())
        return false;
    yvMsgBoxText(QStringLiteral("\r\nIm Tipp-Plan ist noch kein Spiel belegt. Alle Spiele werden deshalb als Bank \"1\"\r\n"
                                "gespielt. Bänke, Zweiwege und Dreiwege können danach im Tipp-Plan geändert werden."),
                 vbOKOnly, QStringLiteral("Tipp-Plan ist leer"));
    TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen();
    // A plan nobody entered left the tip without rows to build: the banks are a new plan.
    FILTERUNG_FUNC_logTippZurücksetzenAb(oForm, QStringLiteral("TP"));
    return true;
}

void TIPP_Gesamt_Filterung_Durchführen(const RunContext& oForm, const QString& sBisTeil, int iBisBlock)
{
    if (g_TIPP_logTippGesperrt)
        return;
    // An entirely empty plan is filled with a message and a reset from the plan on. A partly
    // filled one only has its gaps closed with banks, without a message.
    if (!fillEmptyPlanWithBanks(oForm))
        TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen();
    // The lock and the running flag have to be undone on each way out: at the end and when the
    // user declines the partial run.
    oForm.display().lockFrames(QStringLiteral("Gesamt-Filterung"), true);
    g_TIPP_logFilterungLäuft = true;
    oForm.display().beginDriverRun(sBisTeil);
    // The part shown and, for a block filter, its current block come back after the run.
    const QString sTeil = oForm.frame().partShown();
    // Cleared on every start, since planned stops set this flag too and it would otherwise block
    // all stages.
    g_TIPP_logFilterAbbruch = false;
    // The stages overwrite the current kind while they run, so the kind and its block are noted
    // first. For a part that is no block filter the block noted is 0.
    const int iArtVorher = g_BLOCKFILTER_iFilterArtNr;
    const int iBlockVorher = iArtVorher >= kKindTZ && iArtVorher <= kKindDF ? g_BLOCKFILTER_iAktBlockNr[iArtVorher] : 0;

    const bool oddsAnalysis = sBisTeil == QLatin1String("WQ");
    if (oddsAnalysis && !askPartialRun()) {
        oForm.display().lockFrames(QStringLiteral("Gesamt-Filterung"), false);
        g_TIPP_logFilterungLäuft = false;
        oForm.blockView().releaseColours();
        return;
    }
    oForm.display().markOddsAnalysis(oddsAnalysis);

    if (g_TIPP_logErzeugenNotwendig)
        buildRows(oForm);
    // Such a stage is due even if nothing has changed since the last run. It has to be marked
    // before the flags are looked through below.
    if (Stage* zk = stageOf(kStageZK); zk && zk->pendingOnEveryRun())
        g_TIPP_logZKAusstehend = true;

    // If nothing is pending, the stages are left alone and only the display and the flags are
    // brought up to date.
    bool anyPending = false;
    for (int s = 0; s < kStageCount; ++s)
        anyPending = anyPending || pendingFlag(s);
    if (anyPending)
        runStages(oForm, sBisTeil, iBisBlock);

    if (!sTeil.isEmpty()) {
        oForm.frame().arrangeForPart(sTeil);
        static const QStringList blockParts = {QStringLiteral("TZ"), QStringLiteral("GT"), QStringLiteral("SQ"),
                                               QStringLiteral("DF")};
        // The current kind may by now be a stage such as RK or ZK, which has no blocks; then no
        // block is shown again.
        if (blockParts.contains(sTeil) && g_BLOCKFILTER_iFilterArtNr >= kKindTZ && g_BLOCKFILTER_iFilterArtNr <= kKindDF)
            BLOCKFILTER_Filterblock_Anzeigen(oForm, iBlockVorher);
    }

    // From now on there are built rows again, so the next change to the plan must be able to reset
    // them; while this flag is set, a reset from "TP" returns early.
    g_TIPP_logTippPlanZurückgesetzt = false;
    // A run up to WQ ends before that stage, which therefore remains due. After other runs it is
    // settled, unless it was cancelled and set back to block 1.
    if (sBisTeil == QLatin1String("WQ"))
        g_TIPP_logWQAusstehend = true;
    else if (stageOf(kStageWQ) && !(g_TIPP_logFilterAbbruch && g_TIPP_iStartBlockWQ == 1))
        g_TIPP_logWQAusstehend = false;
    // Stages that are not there yet stay pending until they exist.
    if (stageOf(kStageRK))
        g_TIPP_logRKAusstehend = false;
    if (stageOf(kStageZK))
        g_TIPP_logZKAusstehend = false;
    oForm.frame().recountSlips();

    oForm.display().endDriverRun(g_TIPP_logFilterAbbruch);
    if (g_TIPP_logFilterAbbruch)
        oForm.frame().showHintState(false, QStringLiteral("Filter-Abbruch!\nErzeugen notwendig"));
    else
        oForm.display().showRunning(false);
    oForm.display().lockFrames(QStringLiteral("Gesamt-Filterung"), false);
    g_TIPP_logFilterungLäuft = false;
    oForm.blockView().releaseColours();
}

namespace {

// The step of a remap in twelfths: the maximum divided by 12, halves to the even
// neighbour, at least 1.
int resetStep(int maximum)
{
    // 30 rows give 2.5 and so a step of 2, 42 rows give 3.5 and so 4. Five rows would round to 0,
    // and the loop in remapFrom would never advance.
    const int step = int(core::RoundHalfEven(maximum / 12.0));
    return step < 1 ? 1 : step;
}

void remapFrom(core::Progress& oForm, int threshold)
{
    const int maximum = g_TIPP_nAnzKombiTippPlan;
    // Threshold 0 stands for a reset that has no codes to give back, as after a reset from the
    // plan.
    if (threshold <= 0 || maximum <= 0 || vvTipp.empty())
        return;
    // A table of the new code for each old one. With threshold 230, code 229 stays and code 235
    // becomes 0, which means played again; rows marked kCodeOutside keep their code.
    std::uint8_t map[256];
    for (int c = 0; c < 256; ++c)
        map[c] = std::uint8_t(c < threshold || c == tipplan::kCodeOutside ? c : 0);
    oForm.setBarVisible(true);
    oForm.setRange(maximum);
    oForm.setValue(0);
    const int step = resetStep(maximum);
    std::uint8_t* states = vvTipp.states();
    for (int p = 0; p < maximum;) {
        oForm.processEvents();
        const int end = std::min(p + step, maximum);
        // Positions count from 1, so a pass covers p + 1 to end. With 30 rows the first pass takes
        // 1 and 2, and the last ends exactly at 30.
        for (int q = p + 1; q <= end; ++q) {
            // vvPosNr turns the position into the index of the row's state; the reference writes
            // the new code back in place.
            std::uint8_t& code = states[std::as_const(vvPosNr)[q]];
            code = map[code];
        }
        p = end;
        oForm.setValue(p);
    }
    oForm.setBarVisible(false);
}

void resetFromPlan(const RunContext& oForm)
{
    for (int s = 0; s < kStageCount; ++s)
        pendingFlag(s) = true;
    // Restart blocks are set for TZ to WQ only, whereas the pending flags above cover all stages.
    for (int s = kStageTZ; s <= kStageWQ; ++s)
        *restartBlock(s) = 1;
    oForm.frame().showHintState(true, QStringLiteral("Ab Tipp-Plan löschen"));
    clearResultsFrom(kStageTZ);
    resetTipGuarantee();
    oForm.blockView().clearResultLabels(1, 16);
    // Marks the rows as gone, so that further changes to the plan do not repeat this work until a
    // run has ended.
    g_TIPP_logTippPlanZurückgesetzt = true;
    TIPP_Vollvariation_Zurücksetzen(true);
    g_TIPP_nAnzKombiTippPlan = 0;
    g_TIPP_nAnzTippsGespielt = 0;
    g_TIPP_nAnzTippsVorTZ = g_TIPP_nAnzTippsVorGT = g_TIPP_nAnzTippsVorSQ = g_TIPP_nAnzTippsVorDF = 0;
    g_TIPP_nAnzTippsVorWQ = g_TIPP_nAnzTippsVorRK = g_TIPP_nAnzTippsVorZK = 0;
}

// Reset of a reduction-like stage (WQ, RK, ZK); false when it was pending already.
bool resetLater(const RunContext& oForm, int stage, const char* hint)
{
    // A pending stage has been reset before; the caller then leaves the codes and the display
    // alone.
    if (pendingFlag(stage))
        return false;
    for (int s = stage; s < kStageCount; ++s)
        pendingFlag(s) = true;
    oForm.frame().showHintState(true, QString::fromUtf8(hint));
    clearResultsFrom(stage);
    resetTipGuarantee();
    // Criterion rows 15 and 16 belong to this stage, so a reset from RK or ZK leaves their labels
    // standing.
    if (stage == kStageWQ)
        oForm.blockView().clearResultLabels(15, 16);
    return true;
}

} // namespace

// Every path returns false, so the result does not tell whether anything was reset.
bool FILTERUNG_FUNC_logTippZurücksetzenAb(const RunContext& oForm, const QString& sTeilArg)
{
    if (g_TIPP_logTippGesperrt)
        return false;
    g_TIPP_logTippGeändert = true;
    QString sTeil = sTeilArg;
    // For basis kind 5 buildRows has nothing to build, so rows dropped by a plan reset would not
    // come back. The reset therefore begins at the first filter and keeps them.
    if (sTeil == QLatin1String("TP") && g_TIPP_iBasisSystemart == 5)
        sTeil = QStringLiteral("TZ");

    int threshold = 0;
    if (sTeil == QLatin1String("TP")) {
        // Set before the early return, so a build is due even when the plan was reset already.
        g_TIPP_logErzeugenNotwendig = true;
        if (g_TIPP_logTippPlanZurückgesetzt)
            return false;
        resetFromPlan(oForm);
    } else if (sTeil == QLatin1String("TZ") || sTeil == QLatin1String("GT") || sTeil == QLatin1String("SQ")
               || sTeil == QLatin1String("SP") || sTeil == QLatin1String("DF")) {
        // "SQ" and "SP" both lead to the kind kKindSQ.
        const int kindIndex = sTeil == QLatin1String("TZ") ? kKindTZ
            : sTeil == QLatin1String("GT")           ? kKindGT
            : sTeil == QLatin1String("DF")           ? kKindDF
                                                     : kKindSQ;
        g_BLOCKFILTER_iFilterArtNr = kindIndex;
        // The block filters reset themselves from their current block. The steps further down are
        // for the plan and the later reductions only.
        if (Stage* st = stageOf(kindIndex))
            st->resetFromBlock(oForm, g_BLOCKFILTER_iAktBlockNr[kindIndex]);
        return false;
    } else if (sTeil == QLatin1String("WQ")) {
        if (!resetLater(oForm, kStageWQ, "Ab WQ-Filter löschen"))
            return false;
        threshold = 230;
    } else if (sTeil == QLatin1String("RK")) {
        if (!resetLater(oForm, kStageRK, "Ab Rangkürzung löschen"))
            return false;
        threshold = tipplan::kCodeRK;
    } else if (sTeil == QLatin1String("ZK")) {
        if (!resetLater(oForm, kStageZK, "Zufallskürzung löschen"))
            return false;
        threshold = tipplan::kCodeZK;
    }

    oForm.frame().setCreateFrameCaption(QStringLiteral("Ab ") + sTeil + QStringLiteral(" löschen"));
    TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();
    // Does nothing after a reset from the plan, where the threshold is still 0.
    remapFrom(oForm.progress(), threshold);
    computeStageCounters();
    oForm.blockView().showCounts(0);
    oForm.frame().clearRowGrids();
    oForm.link().refreshViews();
    oForm.frame().enableRestore(g_TIPP_logBearbeitungGesperrt);
    oForm.frame().showHintState(false, QStringLiteral("Tipp-Änderung!\nErzeugen notwendig"));
    oForm.frame().setCreateFrameCaption(QStringLiteral("Tipp-Erstellung"));
    return false;
}

void TIPP_Alle_Filtereinstellungen_Löschen(const RunContext& oForm)
{
    QString lines[5] = {QString(),
                        QStringLiteral("Alle Filter-Einstellungen incl. der jew. ausgewählten Spiele können komplett zurück-"),
                        // "gesetzt werden. Danach wird zum Programmteil Tipp-Plan/Tipp-Basis gewechselt.": no caption
                        // reads so; the part is named as its button reads, as in the information on the prognoses.
                        QStringLiteral("gesetzt werden. Danach wird zum Programmteil Tipp-Plan Tipp-Basis gewechselt.\r\n"),
                        QStringLiteral("Sollen alle Filter-Einstellungen gelöscht werden?")};
    // The second button is the default, so pressing Enter does not delete anything; any answer but
    // Yes leaves all settings alone.
    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbYesNo | vbDefaultButton2,
                     QStringLiteral("Komplett-Löschung aller Filter-Einstellungen")) != vbYes)
        return;
    g_BLOCKFILTER_iFilterArtNr = kStageTZ;
    for (int kindIndex = 0; kindIndex < kKinds; ++kindIndex)
        g_BLOCKFILTER_iAktBlockNr[kindIndex] = 1;
    // Resets the tip from the first block of the first filter while the settings still stand; they
    // are cleared only afterwards.
    TZ_Tippergebnisse_Zurücksetzen(oForm, QStringLiteral("1"));
    // Settings and results go together. The range 0 to 0 means all blocks, as clearBlocks reads
    // it.
    for (int s = 0; s < kStageCount; ++s)
        if (Stage* st = stageOf(s))
            st->clearData(true, true, 0, 0);
    oForm.link().refreshViews();
    computeStageCounters();
    oForm.blockView().showCounts(0);
    oForm.frame().arrangeForPart(QStringLiteral("TP"));
}

bool TIPP_Hinweis_Tippänderung_Anzeigen(const QString& sTeil)
{
    const QString key = QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen");
    // With the hint switched off, or the tip not locked for editing, the change may go on without
    // a question, and the lock flag stays as it is.
    if (!INI_FUNC_logGetBoolean(QStringLiteral("ALLGEMEIN"), key, true, g_MAIN_sProgrammIni, 2048)
        || !g_TIPP_logBearbeitungGesperrt)
        return true;

    static const char* const codes[7] = {"TZ", "GT", "SQ", "DF", "WQ", "RK", "ZK"};
    static const char* const names[7] = {"dem Tippzeichenfilter", "dem Grundtippfilter", "dem Sequenzenfilter",
                                          "dem Differenzenfilter", "dem Quotenfilter", "der Rangkürzung",
                                          "der Zufallskürzung"};
    static const char* const lineNames[7] = {"- Tippzeichenfilter", "- Grundtippfilter", "- Sequenzenfilter",
                                              "- Differenzenfilter", "- Quotenfilter", "- Rangkürzung",
                                              "- Zufallskürzung"};
    // Same order as the three name tables, since one index is used for all four.
    const int removed[7] = {g_TIPP_nAnzEntfTZ, g_TIPP_nAnzEntfGT, g_TIPP_nAnzEntfSQ, g_TIPP_nAnzEntfDF,
                            g_TIPP_nAnzEntfWQ, g_TIPP_nAnzEntfRK, g_TIPP_nAnzEntfZK};
    // Position of the part counted from 1; 0 means that the part is not in the list.
    int k = 0;
    for (int i = 0; i < 7; ++i)
        if (sTeil == QLatin1String(codes[i]))
            k = i + 1;
    int n = 0;
    // A reset also undoes every later stage, so their removals are added: "DF" gives k = 4 and
    // sums DF, WQ, RK and ZK.
    if (k > 0)
        for (int i = k - 1; i < 7; ++i)
            n += removed[i];

    const QString checkBox = QStringLiteral("Hinweis künftig nicht mehr anzeigen");
    int answer;
    // Covers an unknown part as well, since n is then 0. The long text below can therefore rely on
    // k being at least 1 when it uses k - 1.
    if (n <= 0) {
        QString lines[3] = {QString(), QStringLiteral("Achtung: Durch diese Maßnahme wird der Tipp"),
                            QStringLiteral("verändert. Sind Sie sicher, dass Sie das wollen?")};
        answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbYesNo, QStringLiteral("Änderung eines bestehenden Tipps"),
                              QString(), 0, -1, checkBox);
    } else {
        QStringList lines{QString(),
                          QStringLiteral("Eingaben, Änderungen oder neu ausgewählte Spiele haben Einfluß auf die aktuell erzeugten"),
                          QStringLiteral("Tippreihen. Deswegen wird bei der ersten Bearbeitung eine Rücksetzung bestimmter Filter-"),
                          QStringLiteral("ungen erforderlich. Durch das Zurücksetzen werden alle Tippreihen, die bisher durch die"),
                          QStringLiteral("nachfolgend aufgeführten Filter entfernt worden sind, wieder verfügbar und als 'gespielt'"),
                          QStringLiteral("gekennzeichnet. Für diesen Tipp bedeutet dies, dass diejenigen Tippreihen, die bisher durch: \r\n")};
        // Stages that removed no rows are left out of the list.
        for (int i = k - 1; i < 7; ++i)
            if (removed[i] > 0)
                lines << QString::fromUtf8(lineNames[i]);
        // As n is above 0, at least one stage was listed, so the blank line is added after a stage
        // name.
        lines.last() += QStringLiteral("\r\n");
        lines << QStringLiteral("aus dem Tipp gefiltert worden waren, wieder verfügbar sind. Es handelt sich um insgesamt")
              << core::Format(n, u"#,##0") + QStringLiteral(" Tippreihen. Sobald Sie nach allen Eingaben/Änderungen auf den Schalter")
              << QStringLiteral("[Tippreihen erstellen] klicken, wird die Filterung ab ") + QString::fromUtf8(names[k - 1])
                + QStringLiteral(" neu durchgeführt.\r\n")
              << QStringLiteral("Sonderfunktionen: ")
              << QStringLiteral("Doppelklick auf den Rahmen 'Filter-Erfolge'   : Komplette Filterrücksetzung")
              << QStringLiteral("Doppelklick auf den Rahmen 'Tipp-Erstellung': Komplette Filterrücksetzung & Gesamtfilterung\r\n")
              << QStringLiteral("Soll der Tipp jetzt für die Bearbeitung freigegeben werden?");
        // Entry 0 is empty here too, so the last index is one less than the size.
        answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, int(lines.size()) - 1), vbYesNo,
                              QStringLiteral("Info zur Änderung eines bestehenden Tipps"), QString(), 0, -1, checkBox);
    }
    // The wish not to be asked again is stored whatever the answer was.
    if (g_YV_iCheckboxWert == 1)
        INI_SetCheckBox(QStringLiteral("ALLGEMEIN"), key, 0, g_MAIN_sProgrammIni);
    // Yes lifts the lock, so further edits pass without a question; any other answer keeps it and
    // tells the caller to drop the change.
    if (answer == vbYes)
        g_TIPP_logBearbeitungGesperrt = false;
    return answer == vbYes;
}
