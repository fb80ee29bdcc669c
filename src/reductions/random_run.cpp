// The runs of the random reduction: the stage entry, the plain random draw, the
// reproducible reduction and the attempts towards the desired percentages.
#include "reductions/random_reduction.h"
#include "reductions/sequence_steering.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/windows_helpers.h"
#include "filters/block_filter_ops.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "filters/stage.h"
#include "platform/clock.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"

#include <QDateTime>
#include <cmath>

using namespace reductions;

namespace {

// Row state that marks a row as removed by this stage. State 0 means the row is in play; rows in
// other states are neither listed nor changed by buildFreeRows().
constexpr std::uint8_t kRemoved = 241;
const QString kSettingsNote = QStringLiteral("(siehe Einstellung im Menü 'Wettart' - 'Generelle Einstellungen')");

std::uint8_t& stateOf(std::int32_t row) { return vvTipp.state(row); }

bool cancelled(core::Progress& oForm) { return g_TIPP_logAbbruchAngefordert || oForm.cancelRequested(); }

// Rebuilds the free-row list: plan rows in state 0, and rows of an earlier run (241) given back.
void buildFreeRows()
{
    // One entry more than there are plan rows, because the list is used from 1 and entry 0 stays
    // unused.
    g_ZK_nFreieReihen.assign(std::size_t(g_TIPP_nAnzKombiTippPlan) + 1, 0);
    nAnzFrei = 0;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        const std::int32_t r = std::as_const(vvPosNr)[k];
        std::uint8_t& st = stateOf(r);
        // Must come before the test for 0, so that a row given back joins the list in the same
        // pass.
        if (st == kRemoved)
            st = 0;
        if (st == 0)
            g_ZK_nFreieReihen[std::size_t(++nAnzFrei)] = r;
    }
}

// The two integrity checks before a run; false after the message.
bool countersAgree()
{
    // Compares the list just built with the counter kept by the pipeline, so buildFreeRows() has
    // to run first.
    if (nAnzFrei != g_TIPP_nAnzTippsVorZK) {
        yvMsgBoxText(QStringLiteral("nAnzFrei <> g_TIPP_nAnzTippsVorZK"));
        return false;
    }
    if (g_TIPP_nAnzTippsVorZK != g_TIPP_nAnzTippsVorTZ - g_TIPP_nAnzEntfGesamt) {
        yvMsgBoxText(QStringLiteral("g_TIPP_nAnzTippsVorZK <> g_TIPP_nAnzTippsVorTZ - g_TIPP_nAnzEntfGesamt"));
        return false;
    }
    return true;
}

QString removedLine(const QString& stem, int E)
{
    return stem + (E == 1 ? QStringLiteral(" wurde 1 Tippreihe entfernt")
                          : QStringLiteral(" wurden ") + core::Format(E, u"#,##0") + QStringLiteral(" Tippreihen entfernt."));
}

QString remainingLine(int P)
{
    // The conditional binds more loosely than +, so the whole plural sentence belongs to the
    // second branch.
    return P == 1 ? QStringLiteral("Dadurch bleibt 1 Tippreihe übrig.")
                  : QStringLiteral("Dadurch bleiben ") + core::Format(P, u"#,##0") + QStringLiteral(" Tippreihen übrig.");
}

void endProgress(core::Progress& oForm)
{
    oForm.setValue(12);
    oForm.processEvents();
    API_Warten(150);
    oForm.setBarVisible(false);
}

void recount(tipplan::TipWindowLink& oForm, int V, int played)
{
    // The removed count has to be stored before the totals are formed, and the views are refreshed
    // last so that they show the new counters. With 500 rows before and 200 played, 300 are
    // stored.
    g_TIPP_nAnzEntfZK = V - played;
    TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();
    computeStageCounters();
    oForm.refreshViews();
}

} // namespace

namespace reductions {

int plainDraw(int T, ZkRandom& rng)
{
    // Expects the free rows in state 0, as buildFreeRows() leaves them. When at least as many rows
    // are wanted as are free, nothing is touched and all of them stay in play.
    const int V = nAnzFrei;
    if (T >= V)
        return V;
    auto at = [&](int pos) -> std::uint8_t& { return stateOf(g_ZK_nFreieReihen[std::size_t(pos)]); };
    // A draw that keeps hitting decided rows gives way to a walk from a random position after
    // many tries, so the loop ends whatever the generator does.
    const std::int64_t maxDraws = std::int64_t(V) * 64 + 1024;
    // Changes the state of `needed` different rows. A hit counts only if the row is still in state
    // `from`, so no row is counted twice.
    auto flip = [&](std::uint8_t from, std::uint8_t to, int needed) {
        std::int64_t draws = 0;
        int done = 0;
        while (done < needed && draws < maxDraws) {
            ++draws;
            // A generator value from 0 up to but not including 1 gives a position from 1 to V; the
            // range test below discards anything else before the list is read.
            const int pos = int(rng.next() * V + 1);
            if (pos >= 1 && pos <= V && at(pos) == from) {
                at(pos) = to;
                ++done;
            }
        }
        // Whatever the draws left open is filled in list order from position 1; after a normal
        // draw `done` already equals `needed` and the loop does not run.
        for (int pos = 1; done < needed && pos <= V; ++pos)
            if (at(pos) == from) {
                at(pos) = to;
                ++done;
            }
    };
    // Draws the smaller side, which keeps repeated hits rare. For 200 of 1000 rows, all are marked
    // removed and 200 drawn back; for 800 of 1000, only the 200 to be removed are drawn.
    if (double(V) / 2.0 >= T) {
        for (int pos = 1; pos <= V; ++pos)
            at(pos) = kRemoved;
        flip(kRemoved, 0, T);
    } else {
        flip(0, kRemoved, V - T);
    }
    return T;
}

} // namespace reductions

void ZK_Zufallskürzung_Durchführen(const filters::RunContext& oForm)
{
    RandomView& view = randomView(oForm);
    if (g_ZK_iKürzungsart == 0)
        return;
    view.clearResultGrid();
    // Kind 2 is the reproducible reduction, with its own checks, progress and messages; the other
    // kinds except 0 go on with the random run below.
    if (g_ZK_iKürzungsart == 2) {
        if (g_ZK_logSequenzgesteuert)
            runSequenceSteeredStages(oForm);
        else
            ZK_Reproduzierbare_Kürzung_Durchführen(oForm);
        return;
    }
    if (!oForm.frame().isTipWindow() || g_ZK_nAnzahlGewünscht == 0 || g_TIPP_nAnzTippsVorZK == 0)
        return;
    oForm.frame().arrangeForPart(QStringLiteral("ZK"));
    oForm.frame().setCreateFrameCaption(QStringLiteral("Zufallskürzung"));
    view.setStateLabel(QStringLiteral("Kürzung läuft - warten oder abbrechen!"), 0xFF0000, 0xFF00);
    oForm.progress().processEvents();
    // An earlier result of this stage is taken back first, so that the counters compared below
    // describe the rows before this run.
    FILTERUNG_Zufallskürzung_Zurücknehmen();
    g_ZK_dAbdeckungProzent = 100.0;
    g_ZK_dAbweichungProzent = 0;
    view.showDeviation(QString());
    oForm.progress().setBarVisible(true);
    oForm.progress().setRange(12);
    oForm.progress().setValue(0);
    oForm.progress().setHint(QStringLiteral("Zufallskrz. läuft..."));
    oForm.progress().processEvents();

    buildFreeRows();
    if (!countersAgree())
        return;
    const int V = g_TIPP_nAnzTippsVorZK;
    const int T = g_ZK_nAnzahlGewünscht;
    // Stays at V if neither branch below applies, and the run then reports nothing removed.
    int played = V;
    QString sStopGrund;
    // Taken once for both branches, so a seed fixed for the next run takes effect with or without
    // desired percentages.
    const std::uint64_t seed = takeRunSeed();
    if (g_ZK_iWunschprozentArt == 0) {
        // Seeding right before the draw makes the result depend only on the seed, T and the
        // free-row list, not on earlier draws.
        zkRandom().seed(seed);
        played = plainDraw(T, zkRandom());
    } else if (g_ZK_iWunschprozentArt > 0) {
        played = wishAttempts(oForm, T, seed, readStopRules(), sStopGrund);
    }

    endProgress(oForm.progress());
    // The texts below read the removed and played counters, so the recount must come first.
    recount(oForm.link(), V, played);
    QStringList lines(4);
    if (!sStopGrund.isEmpty())
        lines[1] = sStopGrund + QStringLiteral("\r\n");
    lines[2] = removedLine(QStringLiteral("Durch die Zufallskürzung"), g_TIPP_nAnzEntfZK);
    lines[3] = remainingLine(g_TIPP_nAnzTippsGespielt);
    g_ZK_sHinweis = YV_FUNC_sZeilen_Verbinden(lines, 3);
    view.showDeviation(QString());
    // The result text is stored in any case; this setting decides only whether it is also shown in
    // a box.
    if (g_FILTERUNG_logErfolgMeldung) {
        oForm.progress().setHintColoured(QStringLiteral("Die Zufallskürzung wurde durchgeführt"), 0);
        yvMsgBoxText(g_ZK_sHinweis, vbOKOnly, QStringLiteral("Ergebnis der Zufallskürzung"), QString(), 0, 0, QString(), -2,
                     g_FILTERUNG_iErfolgSekunden);
    }
}

namespace reductions {

// No steering installed means the block steering of the sequence filter's first block.
void setSequenceSteering(SequenceSteering* steering) { reductionState.steering = steering; }
SequenceSteering* sequenceSteering()
{
    return reductionState.steering ? reductionState.steering : &blockSequenceSteering();
}

// Works on local copies and marks no row states: the caller applies the choice only after
// End::Done, so an early return leaves every free row in play. No random number is used, so the
// same rows, quotas and steering give the same choice.
ReproducibleChoice reproducibleChoice(const filters::RunContext& oForm, int T, const Quotas& Q0, int minDiff, SequenceSteering* steering)
{
    ReproducibleChoice out;
    const int G = vvTipp.games();
    // C counts, per sign and game, the free rows not yet picked; together with the open quotas in
    // Q it yields the weights.
    std::array<std::array<int, 16>, 3> C{};
    for (int i = 1; i <= nAnzFrei; ++i) {
        const std::uint8_t* row = vvTipp.row(g_ZK_nFreieReihen[std::size_t(i)]);
        for (int g = 1; g <= G; ++g)
            ++C[row[g]][std::size_t(g)];
    }
    std::array<int, 4> steerGames{};
    // Steering that declines to begin is treated as none: the run then goes on without any pattern
    // test.
    const bool steered = steering && steering->begin(steerGames);
    // s1 + 3*s2 + 9*s3 + 27*s4 over the four steering games.
    auto patternOf = [&](const std::uint8_t* row) {
        int p = 0;
        // Runs from the last steering game to the first, so the first gets the factor 1. Signs 1,
        // 0, 2, 1 give 1, then 5, 15 and 46, which is 1 + 0 + 18 + 27. A game number outside 1..G
        // counts as sign 0.
        for (auto it = steerGames.rbegin(); it != steerGames.rend(); ++it)
            p = p * 3 + (*it >= 1 && *it <= G ? row[*it] : 0);
        return p;
    };
    // A kept row must differ from every row kept before in at least b games: candidates
    // with more than G - b equal signs are out.
    const int b = std::max(minDiff, 1);
    Quotas Q = Q0;
    // Picks between two updates of the bar, about a twelfth of T and at least 1 for a positive T:
    // 100 rows give int(8.33 + 0.99999) = 9.
    const int step = int(T / 12.0 + 0.99999);
    oForm.progress().setBarVisible(true);
    oForm.progress().setRange(T);
    oForm.progress().setValue(0);
    oForm.progress().setHintColoured(QStringLiteral("Reproduz. Kürzung"), 255);
    int counter = 0;
    // Candidates: the free rows in order; after each pick the order is rotated so the next
    // scan starts right after the row picked. A ring of positions does this without moving
    // rows: taken[] skips picked rows.
    std::vector<std::int32_t> cand(g_ZK_nFreieReihen.begin() + 1, g_ZK_nFreieReihen.begin() + 1 + nAnzFrei);
    std::vector<char> taken(cand.size(), 0);
    out.chosen.reserve(std::size_t(T));
    std::size_t start = 0;
    double W[3][16];
    while (int(out.chosen.size()) < T) {
        oForm.progress().yieldIfDue();
        if (counter == step || cancelled(oForm.progress())) {
            if (cancelled(oForm.progress())) {
                if (yvMsgBoxText(QStringLiteral("Soll die reproduzierbare Kürzung beendet werden?"), vbYesNo,
                                 QStringLiteral("Abbrechen?")) == vbYes) {
                    oForm.progress().setHintColoured(QStringLiteral("Reprod. Kürzung\r\nwurde abgebrochen"), 0);
                    oForm.progress().setBarVisible(false);
                    out.end = ReproducibleChoice::Cancelled;
                    return out;
                }
                // The user chose to go on, so the request is cleared; otherwise the question would
                // return before the next pick.
                g_TIPP_logAbbruchAngefordert = false;
            }
            if (counter == step) {
                oForm.progress().setValue(int(out.chosen.size()));
                counter = 0;
            }
        }
        ++counter;
        // Each pick changes Q and C, so the weights are formed anew before every scan. A sign
        // still wanted 60 times among 100 remaining rows weighs 0.6, one wanted 40 times among 200
        // weighs 0.2. A sign no remaining row has gets 0, which avoids a division by zero.
        for (int s = 0; s < 3; ++s)
            for (int g = 1; g <= G; ++g)
                W[s][g] = C[std::size_t(s)][std::size_t(g)] >= 1
                    ? std::fabs(double(Q[std::size_t(s)][std::size_t(g)]) / C[std::size_t(s)][std::size_t(g)]) : 0.0;
        // Starts below 0 so that `best` tells two cases apart: -1 if no row was scored at all, 0
        // if rows were scored but none is usable.
        double best = -1;
        std::size_t bestAt = 0;
        bool any = false;
        for (std::size_t k = 0; k < cand.size(); ++k) {
            const std::size_t at = (start + k) % cand.size();
            if (taken[at])
                continue;
            const std::uint8_t* row = vvTipp.row(cand[at]);
            if (steered && !steering->admissible(patternOf(row)))
                continue;
            // Set only after the steering test, so it means that an admissible row is left, not
            // merely an unpicked one.
            any = true;
            double score = 0;
            for (int g = 1; g <= G; ++g)
                score += W[row[g]][g];
            // The distance test only for a row that would win (it can only lower the score to 0).
            if (score > best && score > 0 && b > 1)
                for (std::int32_t keptRow : out.chosen) {
                    const std::uint8_t* other = vvTipp.row(keptRow);
                    int same = 0;
                    for (int g = 1; g <= G; ++g)
                        same += row[g] == other[g];
                    // With 13 games and b = 3, up to 10 equal signs are allowed; a row with 11
                    // differs in only 2 games and drops out.
                    if (same > G - b) {
                        score = 0;
                        break;
                    }
                }
            // Only a strictly higher score replaces the best, so among equal rows the first in
            // scan order wins. Changing this comparison would change the results of every
            // reproducible run.
            if (score > best) {
                best = score;
                bestAt = at;
            }
        }
        // Without steering this means the candidates are used up. With steering, rows may be left
        // that are merely not admissible now; that case ends as Stopped below, which the caller
        // reports as a failed stage.
        if (!any && !steered) {
            yvMsgBoxText(QStringLiteral("Fehler nAnzFrei=0"), vbOKOnly, QStringLiteral("Abbruch"));
            out.end = ReproducibleChoice::NoneLeft;
            return out;
        }
        // Either no row was admissible, or each one was too close to a kept row or had no weight.
        if (best <= 0) {
            yvMsgBoxText(QStringLiteral("Abbruch Reprod. Kürzung"), vbOKCancel, QString(), QString(), 0, 0, QString(), -2, 6);
            out.end = ReproducibleChoice::Stopped;
            return out;
        }
        taken[bestAt] = 1;
        out.chosen.push_back(cand[bestAt]);
        const std::uint8_t* row = vvTipp.row(cand[bestAt]);
        // The picked row leaves the pool and uses up one unit of quota for its sign in each game.
        for (int g = 1; g <= G; ++g) {
            --C[row[g]][std::size_t(g)];
            --Q[row[g]][std::size_t(g)];
        }
        // The steering must hear of each kept row before the next scan, since its answers on
        // admissibility may depend on it.
        if (steered)
            steering->kept(patternOf(row));
        start = (bestAt + 1) % cand.size();
    }
    return out;
}

} // namespace reductions

namespace {

// The plain reproducible reduction (minimum difference 1, no steering) and one stage of the
// sequence-steered variant share this run; `logErfolg` is cleared when the run stops for
// want of a candidate.
void reproducibleRun(const filters::RunContext& oForm, int minDiff, SequenceSteering* steering, bool& logErfolg)
{
    RandomView& view = randomView(oForm);
    const int T = g_ZK_nAnzahlGewünscht;
    if (!oForm.frame().isTipWindow() || T == 0)
        return;
    oForm.frame().arrangeForPart(QStringLiteral("ZK"));
    oForm.frame().setCreateFrameCaption(QStringLiteral("Kürzung"));
    view.setStateLabel(QStringLiteral("Kürzung läuft - warten oder abbrechen!"), 0xFF0000, 0xFF00);
    // Takes back the result of the previous run or stage, so the stages of the steered variant do
    // not add up but each start from all free rows.
    FILTERUNG_Zufallskürzung_Zurücknehmen();
    g_ZK_iInterneMindestdifferenz = 1;
    // A run that ends early leaves this 0 behind, so a deviation of 0 alone does not prove
    // success.
    g_ZK_dAbweichungProzent = 0;
    view.showDeviation(QStringLiteral("Abweichung unbek."));

    const int G = vvTipp.games();
    buildFreeRows();
    if (!countersAgree())
        return;
    view.showWishGrid();
    const int V = g_TIPP_nAnzTippsVorZK;
    int played = V;
    Quotas Q0{};
    bool picked = false;
    // Rows are picked only when desired percentages are set and fewer rows are wanted than are
    // free; otherwise all V rows stay in play and the deviation remains 0.
    if (g_ZK_iWunschprozentArt > 0) {
        g_TIPP_logAbbruchAngefordert = false;
        if (T < V) {
            if (!wishQuotas(T, Q0))
                return;   // the box has told; no stage goes on with quotas that do not add up
            const ReproducibleChoice choice = reproducibleChoice(oForm, T, Q0, minDiff, steering);
            // Only the want of a candidate counts as failure here; the other early ends leave
            // logErfolg as it was passed in.
            if (choice.end == ReproducibleChoice::Stopped)
                logErfolg = false;
            if (choice.end != ReproducibleChoice::Done)
                return;
            // All free rows are marked removed, then the chosen ones are put back into play. This
            // happens only after a complete choice.
            for (int i = 1; i <= nAnzFrei; ++i)
                stateOf(g_ZK_nFreieReihen[std::size_t(i)]) = kRemoved;
            for (std::int32_t r : choice.chosen)
                stateOf(r) = 0;
            played = int(choice.chosen.size());
            picked = true;
        }
    }
    endProgress(oForm.progress());
    oForm.progress().setHintColoured(QStringLiteral("Reproduz. Kürzg.\r\nwurde durchgeführt"), 0);
    recount(oForm.link(), V, played);
    view.showWishGrid();
    // Deviation of the played sign counts from the desired counts.
    if (picked) {
        // Counts the signs from the row states, that is, from what is really in play after the
        // run.
        std::array<std::array<int, 16>, 3> kept{};
        for (int i = 1; i <= nAnzFrei; ++i) {
            const std::int32_t r = g_ZK_nFreieReihen[std::size_t(i)];
            if (stateOf(r) != 0)
                continue;
            const std::uint8_t* row = vvTipp.row(r);
            for (int g = 1; g <= G; ++g)
                ++kept[row[g]][std::size_t(g)];
        }
        double D = 0, sumQ = 0;
        for (int s = 0; s < 3; ++s)
            for (int g = 1; g <= G; ++g) {
                // Uses the untouched Q0, since the picking counted down its own copy. A row on the
                // wrong sign counts twice, once as missing and once as surplus: 60/30/10 desired
                // and 58/32/10 kept gives D = 4, and for this game alone 4 percent of 100.
                D += std::abs(Q0[std::size_t(s)][std::size_t(g)] - kept[std::size_t(s)][std::size_t(g)]);
                sumQ += Q0[std::size_t(s)][std::size_t(g)];
            }
        g_ZK_dAbweichungProzent = sumQ > 0 ? D * 100.0 / sumQ : 0.0;
    }
    QStringList lines(3);
    lines[1] = removedLine(QStringLiteral("Durch die reproduzierbare Kürzung"), g_TIPP_nAnzEntfZK);
    lines[2] = remainingLine(g_TIPP_nAnzTippsGespielt);
    g_ZK_sHinweis = YV_FUNC_sZeilen_Verbinden(lines, 2);
    view.showDeviation(QString());
    if (g_FILTERUNG_logErfolgMeldung) {
        oForm.progress().setHintColoured(QStringLiteral("Die reproduz. Kürzg. wurde durchgeführt"), 0);
        yvMsgBoxText(g_ZK_sHinweis, vbOKOnly, QStringLiteral("Ergebnis der reproduzierbaren Kürzung"), QString(), 0, 0, QString(),
                     -2, g_FILTERUNG_iErfolgSekunden);
    }
}

} // namespace

void ZK_Reproduzierbare_Kürzung_Durchführen(const filters::RunContext& oForm)
{
    bool unused = true;
    // A minimum difference of 1 skips the distance test, and without steering every free row is
    // admissible. The success flag has no reader here.
    reproducibleRun(oForm, 1, nullptr, unused);
}

void ZK_Reproduzierbare_Kürzung_Sequenzgesteuert(const filters::RunContext& oForm, int iMindestdifferenz, bool& logErfolg)
{
    reproducibleRun(oForm, iMindestdifferenz, sequenceSteering(), logErfolg);
}

void runSequenceSteeredStages(const filters::RunContext& oForm)
{
    // The setting is the strictest stage and 3 is the default. A value below 1 runs no stage and
    // leads straight to the final message.
    const int n = INI_FUNC_iGetInteger(QStringLiteral("ALLGEMEIN"), QStringLiteral("WP Interne Mindestdifferenz"), 3,
                                       g_MAIN_sProgrammIni);
    for (int stage = n; stage >= 1; --stage) {
        // Stored for the deviation label, which shows the stage behind the deviation.
        g_ZK_iStufe = stage;
        bool logErfolg = true;
        ZK_Reproduzierbare_Kürzung_Sequenzgesteuert(oForm, stage, logErfolg);
        // Stages above 1 are accepted only if they meet the quotas exactly and keep the wanted
        // number of rows; stage 1 is accepted as soon as it did not stop. From 3 downwards, a
        // deviation of 0.5 percent is refused at stages 3 and 2 but accepted at stage 1.
        if (stage == 1 ? logErfolg
                       : logErfolg && g_ZK_dAbweichungProzent <= 0 && g_TIPP_nAnzTippsGespielt == g_ZK_nAnzahlGewünscht)
            return;
        if (stage > 1)
            yvMsgBoxText(QStringLiteral("Reduktion ") + QString::number(stage) + QStringLiteral(" wurde nicht durchgeführt"), vbOKOnly,
                         QString(), QString(), 0, 0, QString(), -2, 2);
    }
    // Reached when stage 1 also stopped for want of a candidate, or when no stage was run.
    yvMsgBoxText(QStringLiteral("Reduktion wurde nicht durchgeführt"), vbOKCancel);
}

namespace reductions {

namespace {

// Adapter between the pipeline driver and the free functions. It holds no data of its own;
// settings and results live in the shared reduction state.
class RandomReductionStage : public filters::Stage {
public:
    void run(const filters::RunContext& oForm, int) override { ZK_Zufallskürzung_Durchführen(oForm); }
    // Clears the results only; the user's settings stay, unlike in clearData(), where the caller
    // decides on both.
    void clearResults() override { ZK_Filterdaten_Initialisieren(false, true); }
    void clearData(bool logEingabewerte, bool logErgebnisse, int, int) override
    {
        ZK_Filterdaten_Initialisieren(logEingabewerte, logErgebnisse);
    }
    // The stage stays pending as long as a kind and a positive row count are set, even if it has
    // already run.
    bool pendingOnEveryRun() const override { return g_ZK_iKürzungsart != 0 && g_ZK_nAnzahlGewünscht > 0; }
};

// The single stage object; it exists for the whole program run, so the reference returned by
// randomStage() can be kept.
RandomReductionStage g_randomStage;

} // namespace

filters::Stage& randomStage() { return g_randomStage; }

} // namespace reductions
