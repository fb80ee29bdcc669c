// The pipeline driver: the base step, the order of the stages, partial runs, stops and
// cancels, the rank-reduction mode loop, and counts that stay right when a stopped stage
// runs again.
#include "filter_fixture.h"

#include "filters/block_filter_ops.h"
#include "filters/pipeline.h"
#include "filters/stage.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "support/run_roles.h"
#include "support/program_folder_fixture.h"

using namespace kvtest;
using namespace filters;

namespace {

// Plays the window's part in a run and records what the driver asks of it. The hooks steer a run:
// onEvents is called whenever the driver lets events through, so a test can request a cancel in
// the middle of a stage, and invalidRows names the limit rows to be reported as invalid.
struct DriverWindow : kvtest::RunRoles {
    int locks = 0, unlocks = 0;
    // Holds just the last state text from showHintState, while hints collects the coloured texts
    // in order, so a test can look for a text that a later one has replaced.
    QString hint;
    std::function<void()> onEvents;
    std::vector<int> invalidRows;
    QStringList hints;
    int arranged = 0;
    void setHintColoured(const QString& text, int) override { hints << text; }
    void arrangeForPart(const QString&) override { ++arranged; }
    // The criterion fields get their normal colours once the run no longer counts as running.
    int releases = 0;
    // Starts as false, so on its own it would also pass if releaseColours were not called. The
    // tests therefore check it together with the releases count.
    bool runningAtRelease = false;
    void releaseColours() override
    {
        ++releases;
        runningAtRelease = g_TIPP_logFilterungLäuft;
    }
    // The key is ignored: locks and unlocks are totals over the frames, and a run that gives back
    // what it took shows equal numbers.
    void lockFrames(const QString& key, bool lock) override { (lock ? locks : unlocks)++; }
    void showHintState(bool, const QString& sHinweis) override { hint = sHinweis; }
    void processEvents() override
    {
        if (onEvents)
            onEvents();
    }
    bool invalidLimit(int iZeile, QString& title, QString& tip) override
    {
        // Title and tip are filled for valid rows too, so the answer lies in the return value
        // alone.
        title = QStringLiteral("Minimum");
        tip = QStringLiteral("zu groß");
        return std::find(invalidRows.begin(), invalidRows.end(), iZeile) != invalidRows.end();
    }
};

// A stage that only records its runs.
struct FakeStage : Stage {
    int number;
    std::vector<int>* log;
    int lastBlock = 0;
    FakeStage(int n, std::vector<int>* l) : number(n), log(l) {}
    // Clears its own pending flag as a finished stage does. Without that the stage would still
    // count as pending after the run, and the checks on the flags would fail.
    void run(const RunContext&, int iBisBlock) override
    {
        log->push_back(number);
        lastBlock = iBisBlock;
        pendingFlag(number) = false;
    }
    void clearResults() override {}
};

// A rank stage whose mode and optimal switch are plain fields, so the driver's mode loop can be
// followed from outside. Its run leaves the pending flag as it is: where a test finds the flag
// cleared afterwards, the driver did it.
struct FakeRank : RankStage {
    std::vector<int>* log;
    bool optimal = true;
    int m = 1, best = 3;
    // Stores the values at the time of each run, because the driver changes both between runs and
    // the final state would not show the path taken.
    std::vector<std::pair<int, bool>> runs; // mode, optimal at the time
    explicit FakeRank(std::vector<int>* l) : log(l) {}
    void run(const RunContext&, int) override
    {
        log->push_back(kStageRK);
        runs.push_back({m, optimal});
    }
    void clearResults() override {}
    bool optimalMode(const RunContext&) const override { return optimal; }
    void setOptimalMode(const RunContext&, bool on) override { optimal = on; }
    int mode() const override { return m; }
    void setMode(const RunContext&, int mode) override { m = mode; }
    int bestMode() const override { return best; }
};

class Driver : public FilterTest {
protected:
    // The driver tests use stand-ins for the stages after GT; the program's own are taken off.
    void SetUp() override
    {
        FilterTest::SetUp();
        for (int s = kStageSQ; s < kStageCount; ++s)
            registerStage(s, nullptr);
    }
    void TearDown() override
    {
        // The stages are registered by address and live in the test body, which has ended by now.
        // A pointer left here would lead the next test into a destroyed object.
        for (int s = kStageSQ; s < kStageCount; ++s)
            registerStage(s, nullptr);
        FilterTest::TearDown();
    }
    // The plan of five three-ways and one TZ block that keeps rows with at most three 1s.
    void tzBlock()
    {
        plan({"102", "102", "102", "102", "102"});
        select(0, 1, {1, 2, 3, 4, 5});
        // Five three-ways give 243 rows. Four 1s occur in 5 x 2 = 10 of them and five 1s in one,
        // so this limit removes 11. The limit on row 3 removes another 11, and no row can break
        // both, since that would take eight games.
        limits(0, 1, 1, QString(), QStringLiteral("3"));
        limits(0, 1, 3, QString(), QStringLiteral("3"));
        select(0, 2, {1, 2});
        limits(0, 2, 9, QStringLiteral("1"), QString());
        g_TIPP_iStartBlockTZ = 1;
        g_TIPP_logTZAusstehend = true;
    }
    // The visible outcome of a TZ run: the row codes, the counts per block and limit row, and the
    // total removed. Two equal snapshots mean that a repeated run neither lost rows nor counted
    // any of them twice.
    struct Snapshot {
        std::vector<std::uint8_t> codes;
        int affected[3][15] = {}, filtered[3][15] = {};
        int removed = 0;
        bool operator==(const Snapshot& o) const
        {
            // The two-dimensional arrays are compared as one stretch of 3 x 15 = 45 numbers. Cells
            // that snapshot() does not fill are zero on both sides and so do not matter.
            return codes == o.codes && std::equal(&affected[0][0], &affected[0][0] + 45, &o.affected[0][0])
                && std::equal(&filtered[0][0], &filtered[0][0] + 45, &o.filtered[0][0]) && removed == o.removed;
        }
    };
    Snapshot snapshot()
    {
        Snapshot s;
        s.codes = codes();
        // Blocks and limit rows count from 1; index 0 stays zero. Two blocks are enough because
        // tzBlock() sets up no more.
        for (int b = 1; b <= 2; ++b)
            for (int r = 1; r <= 12; ++r) {
                s.affected[b][r] = g_BLOCKFILTER_nBetroffen[0][b][r];
                s.filtered[b][r] = g_BLOCKFILTER_nGefiltert[0][b][r];
            }
        s.removed = g_TIPP_nAnzEntfTZ;
        return s;
    }
    // The result of an undisturbed run of the block set-up; the state is set up again after it.
    Snapshot cleanRunThenSetUpAgain()
    {
        DriverWindow w;
        TIPP_Gesamt_Filterung_Durchführen(w);
        const Snapshot s = snapshot();
        // Counts, flags and limits of the first run must be gone before the real test starts. Only
        // tzBlock() is set up again, so a test that added a limit of its own has to add it once
        // more after this call.
        freshState();
        tzBlock();
        return s;
    }
};

} // namespace

TEST_F(Driver, NothingPendingRunsNoStage)
{
    std::vector<int> log;
    FakeStage sq(kStageSQ, &log);
    registerStage(kStageSQ, &sq);
    plan({"1", "0"});
    DriverWindow w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(w.locks, 1);
    EXPECT_EQ(w.unlocks, 1);
    EXPECT_FALSE(g_TIPP_logFilterungLäuft);
    EXPECT_EQ(w.releases, 1);
    EXPECT_FALSE(w.runningAtRelease);

    // A locked tip: not even the frames.
    g_TIPP_logTippGesperrt = true;
    // With a stage pending, the empty log proves that the lock held the run back, not that there
    // was nothing to do. The window is the same as before, so the lock count has to stay at 1.
    g_TIPP_logSQAusstehend = true;
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_EQ(w.locks, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Driver, BaseStepAndStageOrder)
{
    std::vector<int> log;
    FakeStage sq(kStageSQ, &log), df(kStageDF, &log), wq(kStageWQ, &log), zk(kStageZK, &log);
    FakeRank rk(&log);
    // With the optimal mode off the rank stage runs once, in the mode already set, instead of
    // trying the modes in turn. That gives the single entry {2, false} below.
    rk.optimal = false;
    rk.m = 2;
    rk.best = 2;
    registerStage(kStageSQ, &sq);
    registerStage(kStageDF, &df);
    registerStage(kStageWQ, &wq);
    registerStage(kStageRK, &rk);
    registerStage(kStageZK, &zk);
    plan({"10", "102", "2"});
    // Resetting from the plan on drops the row count to 0 and makes the later steps pending, so
    // the run has to build the rows anew before the first stage.
    FILTERUNG_FUNC_logTippZurücksetzenAb(noContext(), QStringLiteral("TP"));
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 0);

    DriverWindow w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    // A two-way, a three-way and a single sign give 2 x 3 x 1 = 6 rows. No filter has a condition,
    // so the same 6 appear before TZ and as the rows played.
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 6);
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 6);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 6);
    EXPECT_EQ(log, (std::vector<int>{kStageSQ, kStageDF, kStageWQ, kStageRK, kStageZK}));
    EXPECT_EQ(rk.runs, (std::vector<std::pair<int, bool>>{{2, false}}));
    for (int s = 0; s < kStageCount; ++s)
        EXPECT_FALSE(pendingFlag(s)) << s;
    EXPECT_FALSE(g_TIPP_logErzeugenNotwendig);
    EXPECT_FALSE(g_TIPP_logTippPlanZurückgesetzt);
}

// The row engine's link of a run without a tip window resets the tip in the context it was
// given: the frame of that context shows the pending state, the roles left unset stay empty.
TEST_F(Driver, PipelineLinkResetsTheTipInItsContext)
{
    plan({"10", "102", "2"});
    DriverWindow w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    ASSERT_EQ(g_TIPP_nAnzKombiTippPlan, 6);

    struct Frame : WindowFrame {
        QString hint;
        void showHintState(bool, const QString& sHinweis) override { hint = sHinweis; }
    } frame;
    const RunContext context{.frameRole = &frame};
    PipelineLink(context).resetTipFrom(QStringLiteral("TP"));
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 0);
    EXPECT_EQ(frame.hint, QStringLiteral("Tipp-Änderung!\nErzeugen notwendig"));
    EXPECT_TRUE(g_TIPP_logTZAusstehend);
    // The context was given a frame and no progress role. Asking for the progress must still work
    // and report no cancel.
    EXPECT_FALSE(context.progress().cancelRequested());
}

TEST_F(Driver, StagesNotThereStayPending)
{
    tzBlock();
    // Only TZ and WQ are marked by hand. SQ and ZK are expected to be pending as well afterwards,
    // because the rows changed ahead of them, and with no stage registered for them nothing can
    // clear those flags.
    g_TIPP_logWQAusstehend = true;
    DriverWindow w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_FALSE(g_TIPP_logTZAusstehend);
    EXPECT_FALSE(g_TIPP_logGTAusstehend); // GT ran (no condition)
    EXPECT_TRUE(g_TIPP_logSQAusstehend);
    EXPECT_TRUE(g_TIPP_logWQAusstehend);
    EXPECT_TRUE(g_TIPP_logZKAusstehend);
    EXPECT_GT(g_TIPP_nAnzEntfTZ, 0);
}

TEST_F(Driver, PartialRuns)
{
    std::vector<int> log;
    FakeStage sq(kStageSQ, &log), df(kStageDF, &log), wq(kStageWQ, &log);
    registerStage(kStageSQ, &sq);
    registerStage(kStageDF, &df);
    registerStage(kStageWQ, &wq);

    // Up to GT: TZ runs, GT stays pending, nothing later runs.
    tzBlock();
    DriverWindow w;
    // The named part is where the run stops, and it is not run itself. The rows are then
    // unfinished, which is why the window shows the cancel text although nobody cancelled.
    TIPP_Gesamt_Filterung_Durchführen(w, QStringLiteral("GT"));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(g_TIPP_logTZAusstehend);
    EXPECT_TRUE(g_TIPP_logGTAusstehend);
    EXPECT_EQ(w.hint, QStringLiteral("Filter-Abbruch!\nErzeugen notwendig"));

    // Sequence analysis of block 5: SQ runs up to block 4, nothing after it.
    TIPP_Gesamt_Filterung_Durchführen(w, QStringLiteral("SQ"), 4);
    // This run continues from the state of the first one, without a reset. The log was still empty
    // before it, so the single entry belongs to this call.
    EXPECT_EQ(log, std::vector<int>{kStageSQ});
    EXPECT_EQ(sq.lastBlock, 4);
    EXPECT_FALSE(g_TIPP_logDFAusstehend);
    EXPECT_FALSE(g_TIPP_logRKAusstehend);
}

// The odds analysis needs the filters ahead of it. Of those only GT has a condition here, so the
// question names GT and OK runs just that filter; WQ stays pending because the run ends before it.
TEST_F(Driver, OddsAnalysisAsksForTheSetFiltersOnly)
{
    std::vector<int> log;
    FakeStage wq(kStageWQ, &log), zk(kStageZK, &log);
    FakeRank rk(&log);
    registerStage(kStageWQ, &wq);
    registerStage(kStageRK, &rk);
    registerStage(kStageZK, &zk);
    plan({"102", "102", "102"});
    g_TIPP_logTZAusstehend = true;
    g_TIPP_iStartBlockTZ = 1;
    select(1, 2, {1, 2});
    limits(1, 2, 1, QStringLiteral("1"), QString());
    MessageBoxResponder boxes;
    // The responder answers boxes in the order of the expectations, so each expect has to stand
    // before the call that opens its box.
    boxes.expect(QStringLiteral("Teilweiser Filter-Durchlauf erforderlich"), vbOK);
    DriverWindow w;
    TIPP_Gesamt_Filterung_Durchführen(w, QStringLiteral("WQ"));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("im Grundtippfilter durchgeführt werden.")));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(g_TIPP_logWQAusstehend);
    EXPECT_FALSE(g_TIPP_logRKAusstehend);
    EXPECT_FALSE(g_TIPP_logGTAusstehend);
    EXPECT_GT(g_TIPP_nAnzEntfGT, 0);

    // Cancel: no stage runs, the lock is released.
    g_TIPP_logGTAusstehend = true;
    boxes.expect(QStringLiteral("Teilweiser Filter-Durchlauf erforderlich"), vbCancel);
    // A new window, so that its unlock and release counts belong to the cancelled run alone.
    DriverWindow w2;
    TIPP_Gesamt_Filterung_Durchführen(w2, QStringLiteral("WQ"));
    EXPECT_TRUE(g_TIPP_logGTAusstehend);
    EXPECT_EQ(w2.unlocks, 1);
    EXPECT_FALSE(g_TIPP_logFilterungLäuft);
    EXPECT_EQ(w2.releases, 1);
    EXPECT_FALSE(w2.runningAtRelease);
}

// With the optimal mode on, the driver tries modes 1 to 5 and then settles on the best one. If the
// best is 3, the rows left by mode 5 are the wrong ones and mode 3 runs again with the switch off;
// if it is 5, the last trial already left the right rows and no sixth run follows.
TEST_F(Driver, RankModeLoop)
{
    struct Case {
        int best;
        std::vector<std::pair<int, bool>> runs;
    } cases[] = {{3, {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {3, false}}},
                 {5, {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}}};
    for (const Case& c : cases) {
        std::vector<int> log;
        FakeRank rk(&log);
        rk.best = c.best;
        registerStage(kStageRK, &rk);
        plan({"1", "0"});
        g_TIPP_logRKAusstehend = true;
        DriverWindow w;
        TIPP_Gesamt_Filterung_Durchführen(w);
        EXPECT_EQ(rk.runs, c.runs);
        // The switch was off during the closing run and has to be on again afterwards, or the next
        // run would skip the trials.
        EXPECT_TRUE(rk.optimal);
        EXPECT_EQ(rk.m, c.best);
        EXPECT_FALSE(g_TIPP_logRKAusstehend);
        // The fake lives in the loop body, so it is taken off before it goes out of scope.
        registerStage(kStageRK, nullptr);
    }
}

TEST_F(Driver, RandomReductionWithTargetRunsEveryTime)
{
    struct Always : FakeStage {
        using FakeStage::FakeStage;
        // Neither run is preceded by setting the ZK flag, and the fake clears it as well. The two
        // log entries therefore come from this answer alone.
        bool pendingOnEveryRun() const override { return true; }
    };
    std::vector<int> log;
    Always zk(kStageZK, &log);
    registerStage(kStageZK, &zk);
    plan({"1", "0"});
    DriverWindow w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_EQ(log, (std::vector<int>{kStageZK, kStageZK}));
}

TEST_F(Driver, BlockThatEmptiesTheTipStopsAndCountsStayRightOnTheNextRun)
{
    tzBlock();
    limits(0, 1, 2, QStringLiteral("9"), QString()); // impossible: every row goes
    const Snapshot clean = cleanRunThenSetUpAgain();
    // cleanRunThenSetUpAgain() ran with this limit and then set up the plain blocks, so the limit
    // is added again. Otherwise the two snapshots would come from different filters.
    limits(0, 1, 2, QStringLiteral("9"), QString());
    g_FILTERUNG_logErfolgMeldung = true;
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("ist zu stark"));
    DriverWindow w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_TRUE(g_TIPP_logFilterAbbruch);
    EXPECT_TRUE(g_TIPP_logTZAusstehend);
    // An emptied tip sets the start block back to 0 with TZ still pending, so the next run begins
    // from the first block. A cancel, by contrast, leaves the number of the block it stopped in.
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 0);
    EXPECT_FALSE(g_TIPP_logGTAusstehend);
    EXPECT_EQ(boxes.last().countdown, 5);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Durch die Filterung im Block-Nr. 1 werden alle Tippreihen entfernt.")));

    // The next run goes through all blocks again; the counts are those of one run.
    g_FILTERUNG_logErfolgMeldung = false;
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_TRUE(snapshot() == clean);
}

TEST_F(Driver, CancelAtAnInvalidLimitAndRunAgain)
{
    tzBlock();
    const Snapshot clean = cleanRunThenSetUpAgain();
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Ungültige Filterbedingung"), vbCancel);
    DriverWindow w;
    // Row 3 carries a limit from tzBlock(), so the driver reaches it and asks. Row 1 comes before
    // it and has already filtered by then.
    w.invalidRows = {3};
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Diese Filterung überspringen oder abbrechen?")));
    EXPECT_TRUE(g_TIPP_logFilterAbbruch);
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 1);
    EXPECT_GT(g_BLOCKFILTER_nBetroffen[0][1][1], 0); // row 1 ran before the question
    EXPECT_EQ(g_BLOCKFILTER_nBetroffen[0][1][3], 0);

    // With the row valid again the run takes up at block 1, where it stopped. Row 1 already has
    // counts from the cancelled run; adding to them instead of starting over would make the
    // snapshot differ.
    w.invalidRows.clear();
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_TRUE(snapshot() == clean);

    // OK at the question skips the row.
    freshState();
    tzBlock();
    boxes.expect(QStringLiteral("Ungültige Filterbedingung"), vbOK);
    w.invalidRows = {3};
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_FALSE(g_TIPP_logFilterAbbruch);
    EXPECT_EQ(g_BLOCKFILTER_nBetroffen[0][1][3], 0);
}

TEST_F(Driver, CancelButtonDuringARun)
{
    tzBlock();
    const Snapshot clean = cleanRunThenSetUpAgain();
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Soll die Tippzeichen-Filterung abgebrochen werden?"), vbYes);
    DriverWindow w;
    // Only the request flag is set, as a click on the button would do. The driver notices it,
    // asks, and stops after Yes.
    w.onEvents = [] { g_TIPP_logAbbruchAngefordert = true; };
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_TRUE(g_TIPP_logFilterAbbruch);
    EXPECT_TRUE(g_TIPP_logTZAusstehend);
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 1);
    EXPECT_EQ(g_TIPP_nAnzEntfTZ, 0); // the block was reset
    EXPECT_TRUE(w.hints.contains(QStringLiteral("Filterung Block 1\nwurde abgebrochen")));

    w.onEvents = nullptr;
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_TRUE(snapshot() == clean);

    // No at the question: the run goes on.
    freshState();
    tzBlock();
    boxes.expect(QStringLiteral("Soll die Tippzeichen-Filterung abgebrochen werden?"), vbNo);
    int calls = 0;
    // The request is raised on the first call only. Raised on every call, it would bring the
    // question back after No, and just one answer is queued.
    w.onEvents = [&calls] {
        if (calls++ == 0)
            g_TIPP_logAbbruchAngefordert = true;
    };
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_FALSE(g_TIPP_logFilterAbbruch);
    EXPECT_TRUE(snapshot() == clean);
}

TEST_F(Driver, ResultMessagePerBlock)
{
    tzBlock();
    g_FILTERUNG_logErfolgMeldung = true;
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Ergebnis der Tippzeichen-Filterung im Block-Nr. 1"));
    boxes.expect(QStringLiteral("Ergebnis der Tippzeichen-Filterung im Block-Nr. 2"));
    DriverWindow w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    // The 22 are the 11 rows with more than three 1s and the 11 rows that break the limit on row
    // 3.
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral(" wurden 22 Tippreihen entfernt.")));
    EXPECT_TRUE(boxes.boxes()[1].text.contains(QStringLiteral("Dadurch bleiben ")));
}

TEST_F(Driver, EditingQuestion)
{
    // A real settings file is needed because the last call depends on what the second one wrote to
    // it.
    TempProgramFolder folder(false);
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QStringLiteral("[ALLGEMEIN]\n"));
    g_MAIN_sProgrammIni = folder.file(QStringLiteral("INI/KelvoraIII.INI"));
    g_TIPP_logBearbeitungGesperrt = true;
    // The only removal count set here, so the long question lists the random reduction and leaves
    // out the tip-sign filter. The number also shows the grouping, 1.234.
    g_TIPP_nAnzEntfZK = 1234;

    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Info zur Änderung eines bestehenden Tipps"), vbNo);
    EXPECT_FALSE(TIPP_Hinweis_Tippänderung_Anzeigen(QStringLiteral("TZ")));
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.contains(QStringLiteral("- Zufallskürzung")));
    EXPECT_FALSE(text.contains(QStringLiteral("- Tippzeichenfilter")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.234 Tippreihen. Sobald Sie")));
    EXPECT_TRUE(text.contains(QStringLiteral("wird die Filterung ab dem Tippzeichenfilter neu durchgeführt.")));
    EXPECT_TRUE(g_TIPP_logBearbeitungGesperrt);

    // Nothing removed from the part on: the short question; the ticked box switches it off.
    g_TIPP_nAnzEntfZK = 0;
    // The last argument ticks the box. Yes lifts the editing lock, and the tick writes 0 to the
    // settings, after which the third call returns true without a box and the count stays at 2.
    boxes.expect(QStringLiteral("Änderung eines bestehenden Tipps"), vbYes, 1);
    EXPECT_TRUE(TIPP_Hinweis_Tippänderung_Anzeigen(QStringLiteral("GT")));
    EXPECT_FALSE(g_TIPP_logBearbeitungGesperrt);
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Hinweis Tipp-Bearbeitung anzeigen"),
                                  QString(), g_MAIN_sProgrammIni),
              QStringLiteral("0"));
    g_TIPP_logBearbeitungGesperrt = true;
    EXPECT_TRUE(TIPP_Hinweis_Tippänderung_Anzeigen(QStringLiteral("GT"))); // no question any more
    EXPECT_EQ(boxes.count(), 2);
}

TEST_F(Driver, BlockTextsAndResultBoxes)
{
    // Block 1 removes exactly one row (five 1s); block 2 has games but no condition and runs empty.
    plan({"102", "102", "102", "102", "102"});
    select(0, 1, {1, 2, 3, 4, 5});
    // At most four 1s among five games rules out just the row 11111, so 243 - 1 = 242 rows stay
    // and the text must use the singular.
    limits(0, 1, 1, QString(), QStringLiteral("4"));
    select(0, 2, {1});
    g_TIPP_iStartBlockTZ = 1;
    g_TIPP_logTZAusstehend = true;
    g_FILTERUNG_logErfolgMeldung = true;
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Block-Nr. 1"));
    boxes.expect(QStringLiteral("Block-Nr. 2"));
    DriverWindow w;
    // The time is read from the fixture's clock, so the pause after each block can be measured
    // exactly.
    const QDateTime before = clock.now();
    TIPP_Gesamt_Filterung_Durchführen(w);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral(" wurde 1 Tippreihe entfernt\r\n")));
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("Dadurch bleiben 242 Tippreihen übrig.")));
    EXPECT_TRUE(boxes.boxes()[1].text.contains(QStringLiteral(" wurden 0 Tippreihen entfernt.")));
    EXPECT_TRUE(w.hints.contains(QStringLiteral("Tippzeichen-Filterung\nwurde durchgeführt")));
    EXPECT_TRUE(w.hints.contains(QStringLiteral("Filterung Block 2\nwurde durchgeführt")));
    EXPECT_EQ(before.msecsTo(clock.now()), 300); // 150 ms after each block

    // One row left.
    freshState();
    plan({"102", "102", "102", "102", "102"});
    select(0, 1, {1, 2, 3, 4, 5});
    limits(0, 1, 1, QStringLiteral("5"), QString()); // only "11111" stays
    g_TIPP_iStartBlockTZ = 1;
    g_TIPP_logTZAusstehend = true;
    g_FILTERUNG_logErfolgMeldung = true;
    boxes.expect(QStringLiteral("Block-Nr. 1"));
    DriverWindow w2;
    TIPP_Gesamt_Filterung_Durchführen(w2);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Dadurch bleibt 1 Tippreihe übrig.")));

    // Nothing with a condition: the window is not even arranged.
    freshState();
    plan({"102", "102"});
    // Games are chosen but no limit is set, so no block has a condition. TZ still counts as done:
    // its flag is cleared and the start block goes back to 0.
    select(0, 1, {1, 2});
    g_TIPP_iStartBlockTZ = 1;
    g_TIPP_logTZAusstehend = true;
    DriverWindow w3;
    TIPP_Gesamt_Filterung_Durchführen(w3);
    EXPECT_EQ(w3.arranged, 0);
    EXPECT_FALSE(g_TIPP_logTZAusstehend);
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 0);
}

TEST_F(Driver, PartShownAndItsBlockComeBackAfterTheRun)
{
    // Reports which part is on screen. With TZ shown, the driver has to bring back the user's
    // block 1 after the run; with no part shown, the block the run ended on, 2, stays current.
    struct PartWindow : DriverWindow {
        QString part;
        QString partShown() const override { return part; }
        void arrangeForPart(const QString& sTeil) override
        {
            // The override replaces the counting in DriverWindow, so the count is kept up here.
            ++arranged;
            if (sTeil == QLatin1String("TZ"))
                g_BLOCKFILTER_iFilterArtNr = kKindTZ;
        }
    };
    // Shown: block 1 of the tip-sign filter; the run goes through blocks 1 and 2.
    for (const char* part : {"TZ", ""}) {
        freshState();
        tzBlock();
        g_BLOCKFILTER_iAktBlockNr[0] = 1;
        PartWindow w;
        w.part = QString::fromLatin1(part);
        TIPP_Gesamt_Filterung_Durchführen(w);
        EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[0], w.part.isEmpty() ? 2 : 1) << part;
        // Slot 0 holds the number of chosen games. Block 1 must still have its 5 after the run has
        // moved through block 2 with its own choice.
        EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[0][1][0], 5);
    }
}

TEST_F(Driver, SelectionTakenOverForTheCurrentBlock)
{
    plan({"1", "10", "1", "102"});
    g_BLOCKFILTER_iFilterArtNr = kKindGT;
    g_BLOCKFILTER_iAktBlockNr[1] = 3;
    // Slots from 1 on are flags per game, and slot 0 is their count. Games 2 and 4 are a two-way
    // and a three-way, so the update has to put 2 into slot 0 and work out the ranges from these
    // two games.
    g_BLOCKFILTER_iSpielauswahl[1][3][2] = 1;
    g_BLOCKFILTER_iSpielauswahl[1][3][4] = 1; // flags set, count not yet
    BLOCKFILTER_Spielauswahl_Aktualisieren(noContext());
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][3][0], 2);
    EXPECT_EQ(g_BLOCKFILTER_sBereich[1][3][3], QStringLiteral("0...1")); // one three-way
    EXPECT_EQ(g_BLOCKFILTER_sBereich[1][3][14], QStringLiteral("0...2"));

    // Showing a block of another number makes it current and takes its selection over.
    g_BLOCKFILTER_iSpielauswahl[1][5][1] = 1;
    BLOCKFILTER_Filterblock_Anzeigen(noContext(), 5);
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[1], 5);
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[1][5][0], 1);
    EXPECT_EQ(g_BLOCKFILTER_sBereich[1][5][1], QStringLiteral("0...1"));
}

TEST_F(Driver, CancelConfirmedInTheLastBlockWithACondition)
{
    // Requests the cancel only while block 2 is on show, so block 1 runs to its end first. Its
    // processEvents does not call onEvents, so that hook has no effect here.
    struct LateCancel : DriverWindow {
        bool armed = false;
        void showBlock(int, int iBlockNr, bool) override { armed = iBlockNr == 2; }
        void processEvents() override
        {
            if (armed)
                g_TIPP_logAbbruchAngefordert = true;
        }
    };
    tzBlock();
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Soll die Tippzeichen-Filterung abgebrochen werden?"), vbYes);
    LateCancel w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_TRUE(w.hints.contains(QStringLiteral("Tippzeichen-Filterung\nwurde abgebrochen")));
    // The next run takes up at block 2. Block 1 was finished and keeps its removals, while those
    // of the cancelled block are taken back to 0.
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 2);
    EXPECT_GT(g_BLOCKFILTER_nGefiltertProBlock[0][1], 0); // block 1 stays filtered
    EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[0][2], 0);
}

TEST_F(Driver, InvalidLimitIsAskedOnlyAfterTheRowsBeforeItRan)
{
    // A cancel confirmed while row 1 runs ends the block before row 3's question.
    tzBlock();
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Soll die Tippzeichen-Filterung abgebrochen werden?"), vbYes);
    DriverWindow w;
    w.invalidRows = {3};
    w.onEvents = [] { g_TIPP_logAbbruchAngefordert = true; };
    TIPP_Gesamt_Filterung_Durchführen(w);
    // Just the cancel question came up. Checking the limits of the whole block in advance would
    // have opened the box for row 3 as well.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(g_TIPP_logFilterAbbruch);
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 1);
}
