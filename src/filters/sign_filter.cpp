/*
 * Runs the TZ and GT filters block by block and looks after their cancelling, resetting, deletion,
 * display and storage. One set of functions serves both; a Kind supplies the texts and the
 * references to global state in which they differ. runStage picks the blocks with conditions,
 * shows each one and hands its criterion rows to runCriteria, whose callback leads to
 * progressAndCancel for the progress bar and the cancel question. A confirmed cancel goes through
 * resetFrom, which reopens the tip from that block on and marks the later stages for a new run.
 * The functions at global scope choose the kind and pass the call on.
 */
#include "filters/sign_filter.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/windows_helpers.h"
#include "filters/block_filter_model.h"
#include "filters/filter_state.h"
#include "filters/sign_criteria.h"
#include "tipplan/tip_state.h"
#include "filters/stage.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"

#include <QStringList>
#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace filters {

namespace {

// What differs between the two twins.
struct Kind {
    // Also indexes the per-kind tables and doubles as the stage number in the loops of resetFrom.
    int kindIndex;                  // 0 TZ, 1 GT
    const char* part;         // part code
    const char* stage;    // stage text
    const char* question;        // cancel question
    const char* resultTitle;     // title of the result box
    const char* frameCaption;       // caption of the create frame during a run
    const char* badRowMessage;    // message for a criterion row outside 1..12
    // These four references write through to global state although each Kind is const. startBlock
    // is the first block still to run: 0 when none is marked, otherwise a block number, and 99 for
    // a moment while a confirmed cancel resets the tip.
    int& startBlock;
    bool& pending;
    int& removedCount;
    int& after;             // rows left after the stage
};

const Kind& kindTZ()
{
    // The rows left after TZ are the rows that enter GT, so the last member refers to the count
    // before GT; for the GT kind it is the count before SQ.
    static const Kind k{0, "TZ", "Tippzeichen-Filterung", "Soll die Tippzeichen-Filterung abgebrochen werden?",
                  "Ergebnis der Tippzeichen-Filterung im Block-Nr. ", "TZ Filter Blk. ", "TZ_Filterung_EinFilter",
                  g_TIPP_iStartBlockTZ, g_TIPP_logTZAusstehend, g_TIPP_nAnzEntfTZ, g_TIPP_nAnzTippsVorGT};
    return k;
}

const Kind& kindGT()
{
    static const Kind k{1, "GT", "Grundtipp-Filterung", "Soll die Grundtipp-Filterung abgebrochen werden?",
                  "Ergebnis der Grundtipp-Filterung im Block-Nr. ", "GT Filter Blk. ", "GT_Filterung_EinFilter",
                  g_TIPP_iStartBlockGT, g_TIPP_logGTAusstehend, g_TIPP_nAnzEntfGT, g_TIPP_nAnzTippsVorSQ};
    return k;
}

// Any index other than kKindGT yields TZ, so a wrong index is not noticed here.
const Kind& kindOf(int kindIndex) { return kindIndex == kKindGT ? kindGT() : kindTZ(); }

// Indexed by kindIndex; the upper end of the code range that runStage gives back before it runs
// blocks again.
constexpr int kLastCode[2] = {tipplan::kCodeTZLast, tipplan::kCodeGTLast};

QString formatCount(int n) { return core::Format(n, u"#,##0"); }

// Shared by both kinds: runStage zeroes it at the start of each block and progressAndCancel adds
// the finished units to it.
int& g_progressValue = filterState.signFilterProgress;

} // namespace


namespace {

bool progressAndCancel(const RunContext& oForm, int kindIndex, int block, int row);

} // namespace

bool runCriteria(const RunContext& oForm, int iArt, int iBlockNr, const std::vector<int>& rows)
{
    std::vector<int> valid;
    for (int r : rows) {
        // A row outside the range costs a message box and is dropped; the remaining rows still
        // run.
        if (r < 1 || r > 12)
            yvMsgBoxText(QString::fromLatin1(kindOf(iArt).badRowMessage), vbOKOnly);
        else
            valid.push_back(r);
    }
    // Called during the pass with the work done since the last call; returning true stops the
    // pass. The dialog and display work happens only when a step is full or a cancel is wanted.
    // With a step of 9 and calls of 4 units each, the third call reaches 12 and is the first to go
    // into progressAndCancel.
    return runCriteriaPass(iArt, iBlockNr, valid, [&](int units, int lastRow) {
        g_FILTERUNG_nFortschrittZähler += units;
        oForm.progress().yieldIfDue();
        if (oForm.progress().cancelRequested())
            g_TIPP_logAbbruchAngefordert = true;
        if (g_FILTERUNG_nFortschrittZähler >= g_FILTERUNG_nFortschrittSchritt || g_TIPP_logAbbruchAngefordert)
            return progressAndCancel(oForm, iArt, iBlockNr, lastRow);
        return false;
    });
}

namespace {

QString blockText(const Kind& kind, int block, const char* was)
{
    // The last block with a condition is announced with the stage's own text, as the stage ends
    // with it; an earlier one reads, for example, "Filterung Block 3".
    const QString head = block == g_FILTERUNG_iLetzterBlock ? QString::fromUtf8(kind.stage)
                                                             : QStringLiteral("Filterung Block ") + QString::number(block);
    return head + QLatin1Char('\n') + QString::fromUtf8(was);
}

void showDone(core::Progress& oForm, const QString& text)
{
    oForm.setBarVisible(false);
    oForm.setHintColoured(text, 0);
    oForm.setHintVisible(true);
}

// Returns true only when the user confirms a cancel. In that case g_TIPP_logAbbruchAngefordert
// stays set, and runStage relies on this to leave its block loop; after a No it is cleared and the
// pass goes on.
bool progressAndCancel(const RunContext& oForm, int kindIndex, int block, int row)
{
    const Kind& kind = kindOf(kindIndex);
    if (g_TIPP_logAbbruchAngefordert) {
        if (yvMsgBoxText(QString::fromUtf8(kind.question), vbYesNo, QStringLiteral("Abbrechen?")) == vbYes) {
            // resetFrom does nothing when startBlock is 1 or not above the requested block. 99
            // lies above every block number, so neither test can hold back the reset that follows.
            kind.startBlock = 99;
            if (kindIndex == kKindGT)
                GT_Tippergebnisse_Zurücksetzen(oForm, QString::number(block));
            else
                TZ_Tippergebnisse_Zurücksetzen(oForm, QString::number(block));
            showDone(oForm.progress(), blockText(kind, block, "wurde abgebrochen"));
            return true;
        }
        g_TIPP_logAbbruchAngefordert = false;
    }
    if (g_FILTERUNG_nFortschrittZähler >= g_FILTERUNG_nFortschrittSchritt) {
        // The counter moves into the running total and restarts at 0; without that, every later
        // callback would count as a full step.
        g_progressValue += g_FILTERUNG_nFortschrittZähler;
        oForm.progress().setValue(g_progressValue);
        g_FILTERUNG_nFortschrittZähler = 0;
        if (!g_FILTERUNG_logErfolgBeiBlockende)
            oForm.blockView().showResults(kindIndex, block, row, row, true);
    }
    oForm.progress().processEvents();
    return false;
}

// The selection of block n taken over: its count into element 0, the possible ranges.
void takeSelection(BlockFilterView& oForm, int kindIndex, int iBlockNr)
{
    // Must come first: it determines g_FILTERUNG_iAnzAuswahlSpiele, which is stored below as
    // element 0. runStage later skips blocks whose element 0 is not positive.
    FILTERUNG_Spielauswahl_Ermitteln(kindIndex, iBlockNr);
    if (iBlockNr >= 0 && iBlockNr <= kBlocks)
        g_BLOCKFILTER_iSpielauswahl[kindIndex][iBlockNr][0] = g_FILTERUNG_iAnzAuswahlSpiele;
    BLOCKFILTER_Bereiche_Errechnen();
    oForm.showSelection(kindIndex, iBlockNr);
}

void clearResultsOfBlocks(int kindIndex, int from)
{
    // Passes false for the settings, so the limits entered by the user stay. Unlike initialise it
    // does not call sumRemoved.
    clearBlockFilterData(kindIndex, false, true, from, kBlocks, 12);
}

void sumRemoved(const Kind& kind)
{
    // Summed afresh over all blocks, so the total is right whichever range of blocks was cleared
    // before.
    int sum = 0;
    for (int b = 1; b <= kBlocks; ++b)
        sum += g_BLOCKFILTER_nGefiltertProBlock[kind.kindIndex][b];
    kind.removedCount = sum;
}

void initialise(const Kind& kind, bool settings, bool results, int from, int to)
{
    clearBlockFilterData(kind.kindIndex, settings, results, from, to, 12);
    if (settings || results)
        sumRemoved(kind);
}

// Takes back the results of a kind from the given block on, together with those of the stages
// after it, and marks them for a new run. The settings of the blocks are not touched.
void resetFrom(const RunContext& oForm, const Kind& kind, const QString& sBlockNr)
{
    // With startBlock at 1 everything from the first block on is already marked, so there is
    // nothing further to reset.
    if (g_TIPP_logTippGesperrt || kind.startBlock == 1)
        return;
    g_TIPP_logTippGeändert = true;
    // Text that is no number gives 0 and is raised to 1, so a blank block number resets the whole
    // kind.
    const int n = std::clamp(sBlockNr.trimmed().toInt(), 1, kBlocks);
    // The blocks from startBlock on are already reset. With startBlock 5, a request for block 7
    // ends here, while one for block 3 goes on and moves startBlock down to 3.
    if (kind.startBlock != 0 && n >= kind.startBlock)
        return;
    kind.startBlock = n;
    initialise(kind, false, true, n, kBlocks);
    oForm.blockView().clearResultLabels(1, 12);
    if (kind.kindIndex == kKindTZ)
        initialise(kindGT(), false, true, 0, 0);
    clearResultsFrom(kStageSQ);
    resetTipGuarantee();

    // Every row from the block's first code on goes back to the tip (255 never).
    const int threshold = firstBlockCode(kind.kindIndex, n);
    // Bounded by both the number of full rows and the last row of the matrix, so the pointer below
    // cannot run past the stored states.
    const std::ptrdiff_t last = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.lastRow());
    if (last > 0) {
        // Rows count from 1, hence the offset. The test below has no upper bound apart from
        // kCodeOutside, so higher codes than this kind's own are reset as well.
        std::uint8_t* p = vvTipp.states() + 1;
        for (std::ptrdiff_t i = 1; i <= last; ++i, ++p)
            if (*p >= threshold && *p != tipplan::kCodeOutside)
                *p = 0;
    }

    // This stage and all after it become pending, but only the later ones restart at block 1; this
    // one keeps the start block set above.
    for (int s = kind.kindIndex; s < kStageCount; ++s)
        pendingFlag(s) = true;
    for (int s = kind.kindIndex + 1; s <= kStageWQ; ++s)
        *restartBlock(s) = 1;

    oForm.frame().clearRowGrids();
    computeStageCounters();
    oForm.blockView().showCounts(0);
    oForm.frame().enableRestore(g_TIPP_logBearbeitungGesperrt);
    oForm.frame().showHintState(false, QStringLiteral("Tipp-Änderung!\nErzeugen notwendig"));
    oForm.frame().setCreateFrameCaption(QStringLiteral("Tipp-Erstellung"));
}

void blockNumberCheck(int kindIndex, int& iBlockNr);

// The block display of a kind: the number checked, the window's displays, then the selection.
void showBlock(BlockFilterView& oForm, int kindIndex, int iBlockNr, bool logNullWerteAnzeigen)
{
    // May replace the local copy of the number, so both calls below work with a valid block. It
    // also makes this kind the current one.
    blockNumberCheck(kindIndex, iBlockNr);
    oForm.showBlock(kindIndex, iBlockNr, logNullWerteAnzeigen);
    takeSelection(oForm, kindIndex, iBlockNr);
}

void resultBox(const Kind& kind, int block)
{
    const QString t = QStringLiteral("Durch die Filterung im Block-Nr. ") + QString::number(block);
    const int seconds = g_FILTERUNG_iErfolgSekunden;
    if (kind.after == 0) {
        // The texts start at index 1, and the joining call gets the highest index used, here 2,
        // not the number of elements.
        QString lines[3] = {QString(), t + QStringLiteral(" werden alle Tippreihen entfernt."),
                            QStringLiteral("Weitere Filtermaßnahmen sind somit sinnlos, es wird abgebrochen.")};
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly,
                     QStringLiteral("Filterung im Block-Nr. ") + QString::number(block) + QStringLiteral(" ist zu stark"),
                     QString(), 0, 0, QString(), -2, seconds);
        return;
    }
    const int removed = g_BLOCKFILTER_nGefiltertProBlock[kind.kindIndex][block];
    QString lines[3];
    lines[1] = removed == 1 ? t + QStringLiteral(" wurde 1 Tippreihe entfernt")
                            : t + QStringLiteral(" wurden ") + formatCount(removed) + QStringLiteral(" Tippreihen entfernt.");
    lines[2] = g_TIPP_nAnzTippsVorRK == 1
        ? QStringLiteral("Dadurch bleibt 1 Tippreihe übrig.")
        : QStringLiteral("Dadurch bleiben ") + formatCount(g_TIPP_nAnzTippsVorRK) + QStringLiteral(" Tippreihen übrig.");
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 2), vbOKOnly, QString::fromUtf8(kind.resultTitle) + QString::number(block),
                 QString(), 0, 0, QString(), -2, seconds);
}

// Runs the blocks of one kind from startBlock on, where 0 counts as 1, and leaves startBlock and
// pending so that a later call knows whether and where to continue.
void runStage(const RunContext& oForm, const Kind& kind)
{
    const int kindIndex = kind.kindIndex;
    g_TIPP_logAbbruchAngefordert = false;
    g_FILTERUNG_iLetzterBlock = 0;
    const int start = kind.startBlock;
    // Each hit overwrites the one before, so the highest block with a condition remains. With
    // conditions in blocks 2 and 7 and a start at 3 the result is 7. If it stays 0 there is
    // nothing to run and the stage is closed at once.
    for (int b = std::max(start, 1); b <= kBlocks; ++b)
        for (int r = 1; r <= 12; ++r)
            if (blockCondition(kindIndex, b, r))
                g_FILTERUNG_iLetzterBlock = b;
    if (g_FILTERUNG_iLetzterBlock == 0) {
        kind.pending = false;
        kind.startBlock = 0;
        return;
    }

    // A run that stopped (cancel at an invalid limit, a block that emptied the tip) left
    // removals and counts of its blocks behind; running those blocks again must not count
    // them twice, so the stage gives them back first.
    const int first = std::max(start, 1);
    tipplan::giveBackCodes(firstBlockCode(kindIndex, first), kLastCode[kindIndex]);
    clearResultsOfBlocks(kindIndex, first);
    computeStageCounters();

    oForm.frame().arrangeForPart(QString::fromLatin1(kind.part));
    int stopBlock = 0;
    for (int b = first; b <= kBlocks; ++b) {
        // Element 0 holds the number of selected games; without a selection the criterion rows
        // have nothing to judge.
        if (g_BLOCKFILTER_iSpielauswahl[kindIndex][b][0] <= 0)
            continue;
        g_BLOCKFILTER_iAktBlockNr[kindIndex] = b;
        // Has to precede the row loop: it sets up the selection of the block, and invalidLimit is
        // asked of the view that shows it.
        showBlock(oForm.blockView(), kindIndex, b, false);

        std::vector<int> rows;
        // Collected in ascending order, which runCriteria expects.
        for (int r = 1; r <= 12; ++r)
            if (blockCondition(kindIndex, b, r))
                rows.push_back(r);
        // Computed in 64 bits because the product can leave the int range: 12 rows times
        // 200,000,000 combinations make 2,400,000,000. The bar gets the value capped at the int
        // maximum.
        const long long maximum = (long long)rows.size() * g_TIPP_nAnzKombiTippPlan;
        oForm.progress().setHintColoured(QString(), 255);
        oForm.progress().setBarVisible(true);
        oForm.progress().setRange(int(std::min<long long>(maximum, 0x7fffffff)));
        oForm.progress().setValue(0);
        oForm.progress().processEvents();
        // A twelfth of the work, rounded up and at least 1. A maximum of 100 gives 8 plus 1, so 9;
        // a maximum of 0 gives 1.
        g_FILTERUNG_nFortschrittSchritt = int(std::max<long long>(1, maximum / 12 + (maximum % 12 ? 1 : 0)));
        g_FILTERUNG_nFortschrittZähler = 0;
        g_progressValue = 0;

        // The criterion rows run in one pass; a row whose limit is marked inadmissible is
        // asked about once the rows before it have run: OK skips it, Cancel ends the block.
        oForm.frame().setCreateFrameCaption(QString::fromLatin1(kind.frameCaption) + QString::number(b));
        bool confirmedCancel = false;
        std::vector<int> segment;
        // Runs the rows gathered so far and empties the list. The result is true while the block
        // may go on; an empty list leaves confirmedCancel as it was.
        auto runSegment = [&] {
            if (!segment.empty())
                confirmedCancel = !runCriteria(oForm, kindIndex, b, segment);
            segment.clear();
            return !confirmedCancel && !g_TIPP_logAbbruchAngefordert;
        };
        for (int r : rows) {
            QString title, tip;
            if (!oForm.blockView().invalidLimit(r, title, tip)) {
                segment.push_back(r);
                continue;
            }
            // The valid rows before the doubtful one run first, so the question comes in row
            // order. With rows 1, 2, 5 and 9 and a bad limit in 5, rows 1 and 2 run, then the
            // question appears, and after OK row 9 waits for the call behind the loop.
            if (!runSegment())
                break;
            QString lines[4] = {QString(), title, tip + QStringLiteral("\r\n"),
                                QStringLiteral("Diese Filterung überspringen oder abbrechen?")};
            if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 3), vbOKCancel, QStringLiteral("Ungültige Filterbedingung"))
                == vbCancel) {
                g_TIPP_logAbbruchAngefordert = true;
                break;
            }
        }
        // Runs the rows after the last doubtful one. After a break the list is already empty, so
        // nothing runs twice.
        runSegment();
        computeStageCounters();
        // Depending on the setting, counts and results appear before the bar is filled or only
        // after the closing text below.
        if (!g_FILTERUNG_logErfolgBeiBlockende) {
            oForm.blockView().showCounts(b);
            oForm.blockView().showResults(kindIndex, b, 1, 12, true);
        }

        // Block tail.
        oForm.progress().setValue(int(std::min<long long>(maximum, 0x7fffffff)));
        // The full bar has to be painted before the short wait, since showDone hides it right
        // afterwards.
        oForm.progress().processEvents();
        API_Warten(150);
        showDone(oForm.progress(), blockText(kind, b, confirmedCancel ? "wurde abgebrochen" : "wurde durchgeführt"));
        if (g_FILTERUNG_logErfolgBeiBlockende) {
            oForm.blockView().showCounts(b);
            oForm.blockView().showResults(kindIndex, b, 1, 12, true);
        }
        if (g_TIPP_logAbbruchAngefordert) {
            stopBlock = b;
            break;
        }
        if (g_FILTERUNG_logErfolgMeldung) {
            resultBox(kind, b);
            // An emptied tip ends the stage through the same flag as a cancel, since further
            // blocks would have no rows to filter. stopBlock is still 0 here, so the next run
            // begins at block 1.
            if (kind.after == 0) {
                g_TIPP_logAbbruchAngefordert = true;
                break;
            }
        } else {
            oForm.progress().processEvents();
        }
    }

    if (g_TIPP_logAbbruchAngefordert) {
        // The stage stays pending, and after a cancel the next run starts again at the block that
        // was stopped.
        kind.startBlock = stopBlock;
        g_TIPP_logFilterAbbruch = true;
        kind.pending = true;
    } else {
        showDone(oForm.progress(), QString::fromUtf8(kind.stage) + QStringLiteral("\nwurde durchgeführt"));
        kind.startBlock = 0;
        kind.pending = false;
    }
    oForm.link().refreshViews();
}

// Makes the kind current in every case and then repairs a number out of range. Given 0, it becomes
// the current block of the kind, say 7; if that is out of range too, both become 1. A valid number
// is not stored as the current block.
void blockNumberCheck(int kindIndex, int& iBlockNr)
{
    g_BLOCKFILTER_iFilterArtNr = kindIndex;
    if (iBlockNr >= 1 && iBlockNr <= kBlocks)
        return;
    iBlockNr = g_BLOCKFILTER_iAktBlockNr[kindIndex];
    if (iBlockNr < 1 || iBlockNr > kBlocks) {
        iBlockNr = 1;
        g_BLOCKFILTER_iAktBlockNr[kindIndex] = 1;
    }
}

// The part code leads the section name, for example "TZ-FILTER EINGABEWERTE", which keeps the two
// kinds apart in one file. Reading and writing must use the same names.
QString settingsSection(int kindIndex) { return QString::fromLatin1(kindOf(kindIndex).part) + QStringLiteral("-FILTER EINGABEWERTE"); }
QString resultsSection(int kindIndex) { return QString::fromLatin1(kindOf(kindIndex).part) + QStringLiteral("-FILTER ERGEBNISSE"); }

void readData(int kindIndex, const QString& sTippDatei, bool results)
{
    BLOCKFILTER_Eingabewerte_Einlesen(settingsSection(kindIndex), sTippDatei);
    if (results)
        BLOCKFILTER_Ergebnisse_Einlesen(resultsSection(kindIndex), sTippDatei);
}

void writeData(int kindIndex, const QString& sTippDatei)
{
    IniWriteBatch batch; // both sections in one write of the file
    BLOCKFILTER_Eingabewerte_Schreiben(settingsSection(kindIndex), sTippDatei);
    BLOCKFILTER_Ergebnisse_Schreiben(resultsSection(kindIndex), sTippDatei);
}

void deleteBlocks(const RunContext& oForm, int kindIndex, int from, int to, bool withoutQuestion)
{
    static const char* const names[2] = {"Tippzeichenfilters", "Grundtippfilters"};
    const QString name = QString::fromLatin1(names[kindIndex]);
    // Stays 1 when several blocks are deleted, so the reset then starts at the first block.
    int first = 1;
    QString text, title;
    if (from == to) {
        // The block is brought into view before the question, so that the user sees what is about
        // to be deleted.
        if (g_BLOCKFILTER_iAktBlockNr[kindIndex] != from) {
            g_BLOCKFILTER_iAktBlockNr[kindIndex] = from;
            showBlock(oForm.blockView(), kindIndex, from, true);
        }
        text = QStringLiteral("Soll der Filterblock Nr. ") + QString::number(from) + QStringLiteral(" des ") + name
            + QStringLiteral(" gelöscht werden?");
        title = QStringLiteral("Löschung eines Filterblockes");
        first = from;
    } else {
        text = QStringLiteral("Sollen alle Filterblöcke des ") + name + QStringLiteral(" gelöscht werden?");
        title = QStringLiteral("Löschung aller Filterblöcke");
    }
    // The second button, No, is the default, so pressing Enter by habit deletes nothing.
    if (!withoutQuestion && yvMsgBoxText(text, vbYesNo | vbDefaultButton2, title) == vbNo)
        return;
    resetFrom(oForm, kindOf(kindIndex), QString::number(first));
    // Only the settings go here, as the results are the business of resetFrom.
    initialise(kindOf(kindIndex), true, false, from, to);
    if (kindIndex == kKindGT)
        computeStageCounters();
    g_BLOCKFILTER_iAktBlockNr[kindIndex] = first;
    showBlock(oForm.blockView(), kindIndex, first, true);
}

// Shows the name of the criterion group as a hint and then runs that single row. A row out of
// range gets no hint, but is still passed on so that runCriteria reports it.
void badRowMessage(const RunContext& oForm, int kindIndex, int iBlockNr, int iZeile)
{
    static const char* const names[2][6] = {
        {"TZ-Anzahl", "TZ-Folge", "TZ-Wechsel", "TZ-Kracher", "TZ-Bomben", "TZ-Kr.&& Bomb."},
        {"GT-Anzahl", "GT-Folge", "GT-Wechsel", "GT-Kracher", "GT-Bomben", "GT-Kr.&& Bomb."}};
    if (iZeile >= 1 && iZeile <= 12) {
        // Rows 1..4 share name 0 and rows 5..8 name 1; from row 9 on each has its own, so row 9
        // gives 2 and row 12 gives 5.
        const int group = iZeile <= 4 ? 0 : iZeile <= 8 ? 1 : iZeile - 7;
        oForm.progress().setHintColoured(QString::fromLatin1(names[kindIndex][group]), 255);
        oForm.progress().processEvents();
    }
    runCriteria(oForm, kindIndex, iBlockNr, {iZeile});
}

} // namespace
} // namespace filters

using namespace filters;

void TZ_Filterung_Durchführen(const RunContext& oForm) { runStage(oForm, kindTZ()); }
void GT_Filterung_Durchführen(const RunContext& oForm)
{
    // runStage sets the current kind only when it shows a block; set here, it also holds when no
    // block has a condition.
    g_BLOCKFILTER_iFilterArtNr = kKindGT;
    runStage(oForm, kindGT());
}

void TZ_Filterung_EinFilter(const RunContext& oForm, int iBlockNr, int iZeile) { badRowMessage(oForm, kKindTZ, iBlockNr, iZeile); }
void GT_Filterung_EinFilter(const RunContext& oForm, int iBlockNr, int iZeile) { badRowMessage(oForm, kKindGT, iBlockNr, iZeile); }

// True tells the caller to stop its pass; the reset from this block on has then already been
// requested.
bool TZ_FUNC_logFortschrittUndAbbruch(const RunContext& oForm, int iBlockNr, int iZeile)
{
    return progressAndCancel(oForm, kKindTZ, iBlockNr, iZeile);
}
bool GT_FUNC_logFortschrittUndAbbruch(const RunContext& oForm, int iBlockNr, int iZeile)
{
    return progressAndCancel(oForm, kKindGT, iBlockNr, iZeile);
}

void TZ_Tippergebnisse_Zurücksetzen(const RunContext& oForm, const QString& sBlockNr) { resetFrom(oForm, kindTZ(), sBlockNr); }
void GT_Tippergebnisse_Zurücksetzen(const RunContext& oForm, const QString& sBlockNr) { resetFrom(oForm, kindGT(), sBlockNr); }

// The total of removed rows is summed again as soon as either flag is set; with both false it
// stays untouched.
void TZ_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock)
{
    initialise(kindTZ(), logEingabewerte, logErgebnisse, iVonBlock, iBisBlock);
}
void GT_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock)
{
    initialise(kindGT(), logEingabewerte, logErgebnisse, iVonBlock, iBisBlock);
}

void TZ_Blocknummer_Prüfen(int& iBlockNr) { blockNumberCheck(kKindTZ, iBlockNr); }

void TZ_Filterblock_Anzeigen(BlockFilterView& oForm, int iBlockNr, bool logNullWerteAnzeigen)
{
    showBlock(oForm, kKindTZ, iBlockNr, logNullWerteAnzeigen);
}
void GT_Filterblock_Anzeigen(BlockFilterView& oForm, int iBlockNr, bool logNullWerteAnzeigen)
{
    showBlock(oForm, kKindGT, iBlockNr, logNullWerteAnzeigen);
}
void TZ_Spielauswahl_Übernehmen(BlockFilterView& oForm, int iBlockNr) { takeSelection(oForm, kKindTZ, iBlockNr); }
void GT_Spielauswahl_Übernehmen(BlockFilterView& oForm, int iBlockNr) { takeSelection(oForm, kKindGT, iBlockNr); }
void GT_Blocknummer_Prüfen(int& iBlockNr) { blockNumberCheck(kKindGT, iBlockNr); }

void TZ_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse) { readData(kKindTZ, sTippDatei, logErgebnisse); }
void GT_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse) { readData(kKindGT, sTippDatei, logErgebnisse); }
void TZ_Filterdaten_Schreiben(const QString& sTippDatei) { writeData(kKindTZ, sTippDatei); }
void GT_Filterdaten_Schreiben(const QString& sTippDatei) { writeData(kKindGT, sTippDatei); }

// Always asks before deleting, whereas the GT variant lets its caller suppress the question.
void TZ_Filterblock_Löschen(const RunContext& oForm, int iVonBlock, int iBisBlock)
{
    deleteBlocks(oForm, kKindTZ, iVonBlock, iBisBlock, false);
}
void GT_Filterblock_Löschen(const RunContext& oForm, int iVonBlock, int iBisBlock, bool logOhneFrage)
{
    deleteBlocks(oForm, kKindGT, iVonBlock, iBisBlock, logOhneFrage);
}
