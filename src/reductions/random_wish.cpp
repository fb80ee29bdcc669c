// The random reduction towards the desired percentages: repeated random attempts that pick
// rows portion by portion within the quotas per game and sign, shut out rows too much like
// the one just picked, and keep the attempt with the smallest deviation.
#include "reductions/random_reduction.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "filters/block_filter_ops.h"
#include "tipplan/tip_state.h"
#include "platform/clock.h"
#include "tipplan/row_matrix.h"

#include <QDateTime>
#include <cmath>

using namespace reductions;

namespace {

// Quotas are met by trial: wishAttempts sets up quotas and portion size once, then runs
// Attempts::attempt with a fresh seed until the deviation is zero, a limit is reached or the user
// stops. An attempt writes its picks straight into the row states of the global vvTipp, where 0
// means played. A better result therefore has to be copied into best before the next attempt
// overwrites those states. deviation reads the remaining quotas R as the attempt left them, so it
// must run before the next start. At the end the states are rebuilt from best.
constexpr std::uint8_t kWishCandidate = 239;
// During an attempt this shuts a row out only until the next portion; in a stored result it marks
// every row that was not picked.
constexpr std::uint8_t kWishRemoved = 241;
// Start value of bestDev. It is also tested for equality to tell whether an attempt with a
// deviation above zero has been recorded yet.
constexpr double kNoResult = 999999.0;
const QString kWishSettingsNote = QStringLiteral("(siehe Einstellung im Menü 'Wettart' - 'Generelle Einstellungen')");

using Table = std::array<std::array<int, 16>, 3>;

// Q holds the full quotas, R what is left of them in this attempt and P what is left in the
// current portion, all indexed [sign][game] with games counted from 1. The index i used by the
// methods is a position in rows, not a row number. The caller must fill Q, rows, best, similar and
// B before the first attempt; B must not be 0, because attempt divides by it.
struct Attempts {
    const filters::RunContext& form;
    const int T, V, G, W;
    Table Q{}, R{}, P{};
    std::vector<std::int32_t> rows;       // free rows, 0-based
    std::vector<std::uint8_t> best;       // states of the best attempt
    std::vector<std::int32_t> portion;    // rows picked in the current portion
    std::vector<std::uint8_t> similar;    // similarity with the row just picked
    ZkRandom rng;
    int B = 1;

    Attempts(const filters::RunContext& f, int t, int g, int w) : form(f), T(t), V(nAnzFrei), G(g), W(w) {}

    std::uint8_t& state(std::size_t i) { return vvTipp.state(rows[i]); }
    const std::uint8_t* signs(std::size_t i) const { return vvTipp.row(rows[i]); }
    bool cancelled() const { return g_TIPP_logAbbruchAngefordert || form.progress().cancelRequested(); }

    // The portion quotas for a portion of `size` rows out of K still to choose.
    void portionQuotas(int size, int K)
    {
        // The last portion has to use up exactly what remains, so nothing is scaled or rounded.
        if (K <= size) {
            P = R;
            return;
        }
        const double f = double(size) / K;
        // Each game is scaled on its own, raising a common addend until the rounded-down shares
        // exceed the portion. With size 4, K 10 and R 5, 3, 2 the shares are 2.0, 1.2 and 0.8; at
        // an addend of about 0.9 they become 2, 2, 1, one too many.
        for (int g = 1; g <= G; ++g) {
            int sum = 0;
            // Bounded: the sum grows with the addend as long as one quota is positive.
            for (double a = 0.1; a <= size + 2.0; a += 0.1) {
                sum = 0;
                for (int s = 0; s < 3; ++s) {
                    const int r = R[std::size_t(s)][std::size_t(g)];
                    P[std::size_t(s)][std::size_t(g)] = r > 0 ? int(std::floor(r * f + a)) : 0;
                    sum += P[std::size_t(s)][std::size_t(g)];
                }
                if (sum > size)
                    break;
            }
            // Takes the surplus back, at most one per sign and starting with sign 2: 2, 2, 1 for a
            // portion of 4 becomes 2, 2, 0.
            for (int s : {2, 1, 0})
                if (sum != size && P[std::size_t(s)][std::size_t(g)] > 0) {
                    --P[std::size_t(s)][std::size_t(g)];
                    --sum;
                }
        }
    }

    // A row fits only if its sign still has portion quota in every game. From L = 1 on the quotas
    // no longer block a row, which lets an attempt finish when no free row fits them.
    bool passes(std::size_t i, int L) const
    {
        const std::uint8_t* row = signs(i);
        for (int g = 1; g <= G; ++g)
            if (P[row[g]][std::size_t(g)] <= 0)
                return L >= 1;
        return true;
    }

    // Shuts out the candidates most like row i; X falls to 0 when nothing can be shut out.
    void shutOut(std::size_t picked, int& X)
    {
        // The histogram counts all rows, also those already played or shut out, and the picked row
        // itself with similarity G.
        std::array<int, 16> H{};
        const std::uint8_t* p = signs(picked);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::uint8_t* row = signs(i);
            int same = 0;
            for (int g = 1; g <= G; ++g)
                same += row[g] == p[g];
            similar[i] = std::uint8_t(same);
            ++H[std::size_t(same)];
        }
        // Finds the lowest similarity t at which the rows with t or more equal signs still number
        // no more than X. With 13 games, X = 30 and counts of 1, 26 and 312 for 13, 12 and 11
        // equal signs, the sums are 1, 27 and 339, so t is 12.
        int t = 0, sum = 0;
        for (int e = G; e >= 0; --e) {
            sum += H[std::size_t(e)];
            if (sum > X)
                break;
            t = e;
        }
        // Only identical rows would fit within X, so the similarity rule is switched off for the
        // rest of the attempt.
        if (t == G) {
            X = 0;
            return;
        }
        // Played rows have state 0 and must keep it, hence the test for candidates.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (state(i) == kWishCandidate && similar[i] >= t)
                state(i) = kWishRemoved;
    }

    // One attempt; returns the played count, sets `wasCancelled`.
    int attempt(bool& wasCancelled)
    {
        wasCancelled = false;
        // X is the number of rows one pick may shut out. It only ever falls within an attempt.
        int X = int(V / B);
        int played = 0, L = 0, K = T;
        R = Q;
        for (std::size_t i = 0; i < rows.size(); ++i)
            state(i) = kWishCandidate;
        // One progress step per S picks, about an eleventh of T. For T below 6 this gives 0, which
        // the counter never equals, so the bar stays at 0.
        const int S = int(std::floor(T / 11.0 + 0.5));
        int progress = 0, bar = 0;
        form.progress().setValue(0);
        while (true) {
            form.progress().yieldIfDue();
            // Leaves the states half finished; the caller replaces them with those of the best
            // attempt.
            if (cancelled()) {
                wasCancelled = true;
                return played;
            }
            // Shutting out applies within one portion only, so all rows not yet played become
            // candidates again.
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (state(i) != 0)
                    state(i) = kWishCandidate;
            const int size = K > B ? B : K;
            portionQuotas(size, K);
            portion.clear();
            bool failed = false;
            for (int n = 0; n < size; ++n) {
                // A circular scan from a random position visits every row once, so a failed search
                // proves that no candidate fits.
                const std::size_t startAt = std::size_t(rng.next() * double(rows.size()));
                std::size_t found = rows.size();
                for (std::size_t k = 1; k <= rows.size(); ++k) {
                    const std::size_t i = (startAt + k) % rows.size();
                    if (state(i) == kWishCandidate && passes(i, L)) {
                        found = i;
                        break;
                    }
                }
                // The whole portion is undone, giving its rows back to the candidates and to R. P
                // needs no repair because portionQuotas sets it anew for the next try.
                if (found == rows.size()) {
                    for (std::size_t i : portion) {
                        state(i) = kWishCandidate;
                        --played;
                        ++K;
                        const std::uint8_t* row = signs(i);
                        for (int g = 1; g <= G; ++g)
                            ++R[row[g]][std::size_t(g)];
                    }
                    portion.clear();
                    // Relaxes step by step: similarity first, then the quotas. X = 5 goes to 2, 1
                    // and 0 (halves round to even), so the third failure raises L to 1.
                    X = int(core::RoundHalfEven(X * 0.5));
                    if (X == 0)
                        ++L;
                    failed = true;
                    break;
                }
                state(found) = 0;
                ++played;
                if (++progress == S) {
                    progress = 0;
                    if (bar < 12)
                        form.progress().setValue(++bar);
                    form.progress().yieldIfDue();
                }
                const std::uint8_t* row = signs(found);
                for (int g = 1; g <= G; ++g) {
                    // With relaxed quotas R can drop below 0; deviation counts such an excess like
                    // a shortfall.
                    --R[row[g]][std::size_t(g)];
                    --P[row[g]][std::size_t(g)];
                }
                --K;
                portion.push_back(std::int32_t(found));
                if (played == T)
                    return played;
                if (X > 0 && W > 0)
                    shutOut(found, X);
            }
            // With every relaxation spent a portion cannot fail again; the guard keeps the
            // loop finite whatever the rows are.
            if (failed && L > 2)
                return played;
        }
    }

    // Averages the relative error over the cells with a quota. A quota of 50 with R = -3, that is
    // 53 picks, gives |100 - 47 * 100 / 50| = 6 percent. Cells without a quota are skipped, which
    // also avoids dividing by zero.
    double deviation() const
    {
        double sum = 0;
        int cells = 0;
        for (int s = 0; s < 3; ++s)
            for (int g = 1; g <= G; ++g) {
                const int q = Q[std::size_t(s)][std::size_t(g)];
                if (q == 0)
                    continue;
                sum += std::fabs(100.0 - (R[std::size_t(s)][std::size_t(g)] + q) * 100.0 / q);
                ++cells;
            }
        return cells > 0 ? sum / cells : 0.0;
    }
};

// Zero or less means no time limit: the far date keeps the comparison with the clock from firing.
QDateTime deadline(int seconds)
{
    return seconds > 0 ? platform::now().addSecs(seconds) : QDateTime(QDate(2099, 12, 31), QTime(0, 0));
}

} // namespace

namespace reductions {

int wishAttempts(const filters::RunContext& oForm, int T, std::uint64_t seed, const WishStopRules& rules, QString& sStopGrund)
{
    sStopGrund.clear();
    g_TIPP_logAbbruchAngefordert = false;
    const int V = nAnzFrei;
    // Nothing to reduce. Beyond this point T < V holds, so an attempt with relaxed quotas still
    // finds a free row for every pick.
    if (T >= V)
        return V;
    Attempts a(oForm, T, vvTipp.games(), rules.coverage);
    // The list of free rows is used from index 1, while rows counts from 0.
    a.rows.assign(g_ZK_nFreieReihen.begin() + 1, g_ZK_nFreieReihen.begin() + 1 + V);
    // Zero means played, so a cancel before any attempt has finished leaves all rows in the game.
    a.best.assign(std::size_t(V), 0);
    a.similar.assign(std::size_t(V), 0);
    a.portion.reserve(32000);
    const int W = rules.coverage;
    // Portion size by coverage. For V = 1200 and T = 100 it is 200, 106 or 12 rows for coverage 1,
    // 2 or 3, which gives X = 6, 11 or 100 in attempt.
    a.B = W == 1 ? int(V / 6.0) : W == 2 ? int((double(V) / T + V / 6.0) / 2) : W == 3 ? int(double(V) / T) : 0;
    if (a.B == 0)
        a.B = 1;
    if (!wishQuotas(T, a.Q))
        return V;   // the box has told; nothing is removed

    double bestDev = kNoResult;
    int maxAttempts = 0, totalSeconds = 0, findSeconds = 0, attempts = 0;
    double minDev = rules.minDeviation;
    QString totalWords = QStringLiteral("nach dem Start der Zufallskürzung vergangen");
    QString findWords = QStringLiteral("nach der letzten Verbesserung vergangen");
    QDateTime totalEnd = deadline(0), findEnd = deadline(0);
    // One generator supplies the seed of every attempt, so the same seed yields the same series of
    // attempts.
    ZkRandom seeds(seed);
    double lastDev = 0;

    while (true) {
        a.rng.seed(seeds.next64());
        oForm.progress().setBarVisible(true);
        oForm.progress().setRange(12);
        oForm.progress().setValue(0);
        oForm.progress().setHint(bestDev == kNoResult ? QStringLiteral("Zuf./Wunschproz.")
                                           : core::Format(lastDev, u"0.0") + QStringLiteral("% Abweichung"));
        oForm.progress().processEvents();
        bool wasCancelled = false;
        a.attempt(wasCancelled);
        if (wasCancelled) {
            sStopGrund = QStringLiteral("Vorzeitiger Abbruch durch Anwender!");
            for (std::size_t i = 0; i < a.rows.size(); ++i)
                a.state(i) = a.best[i];
        } else {
            // Rows never picked may still be candidates; they get the same mark as those shut out.
            for (std::size_t i = 0; i < a.rows.size(); ++i)
                if (a.state(i) == kWishCandidate)
                    a.state(i) = kWishRemoved;
        }
        const double d = a.deviation();
        lastDev = d;
        bool goOn = false;
        if (d > 0 && !wasCancelled) {
            goOn = true;
            if (d < bestDev) {
                g_ZK_dAbweichungProzent = d;
                if (bestDev == kNoResult) {
                    // The limits take effect only with the first result, after which the user is
                    // asked once whether to go on.
                    maxAttempts = rules.maxAttempts;
                    minDev = rules.minDeviation;
                    ZK_Zeitdauer_Text_Bilden(rules.totalTime, totalWords, totalSeconds);
                    ZK_Zeitdauer_Text_Bilden(rules.findTime, findWords, findSeconds);
                    const int set = (maxAttempts > 0) + (minDev > 0) + (totalSeconds > 0) + (findSeconds > 0);
                    oForm.progress().setHint(QStringLiteral("Abweichung von Wunschprozenten"));
                    oForm.progress().processEvents();
                    QStringList lines(16);
                    int n = 0;
                    lines[++n] = QStringLiteral("Die Abweichung von den Wunschprozenten beträgt durchschnittlich ") +
                                 core::Format(d, u"0.0") + QStringLiteral(" Prozent.");
                    lines[++n] = QStringLiteral("Es kann solange weiter versucht werden, bis die Optimalverteilung gefunden wird.");
                    lines[++n] = QStringLiteral("Das kann u.U. unendlich lange dauern und in einigen Fällen nie erreicht werden!");
                    if (set > 0) {
                        QString block = QStringLiteral("\r\nSolange die optimale Verteilung noch nicht gefunden ist, wird vorzeitig abgebro-\r\n");
                        block += set == 1 ? QStringLiteral("chen, wenn die folgende Bedingung eintrifft:")
                                          : QStringLiteral("chen, wenn irgendeine der folgenden Bedingungen eintrifft:");
                        if (maxAttempts > 0)
                            block += QStringLiteral("\r\n- ") + core::Format(maxAttempts, u"#,##0") + QStringLiteral(" Versuche durchgeführt worden sind");
                        if (minDev > 0)
                            block += QStringLiteral("\r\n- ") + core::Format(minDev, u"#0.00") + QStringLiteral(" % Abweichung erreicht oder unterschritten wurde");
                        if (totalSeconds > 0)
                            block += QStringLiteral("\r\n- Sobald ") + totalWords;
                        if (findSeconds > 0)
                            block += QStringLiteral("\r\n- Sobald ") + findWords;
                        lines[++n] = block + QStringLiteral("\r\n");
                    }
                    lines[++n] = QStringLiteral("Ein manueller Abbruch ist jederzeit möglich: Taste: [Abbrechen] drücken!\r\n");
                    lines[++n] = QStringLiteral("Soll die Zufallskürzung fortgeführt werden?");
                    if (yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, n), vbYesNo,
                                     QStringLiteral("Meldung bzgl. der Zufallskürzung mit prozentualer Wunsch-Verteilung")) == vbYes) {
                        oForm.display().showCancelButton(true);
                        // The total time starts after the answer, so time spent on the question
                        // does not count.
                        totalEnd = deadline(totalSeconds);
                    } else {
                        sStopGrund = QStringLiteral("Die durchschnittliche Abweichung zur Wunschverteilung liegt bei ") +
                                     core::Format(d, u"#0.0") + QStringLiteral(" Prozent.");
                        goOn = false;
                    }
                }
                // Also reached when the user declines, so the result just shown is kept.
                bestDev = d;
                for (std::size_t i = 0; i < a.rows.size(); ++i)
                    a.best[i] = a.state(i);
                // Each improvement restarts this time limit.
                findEnd = deadline(findSeconds);
            }
        } else {
            // Reached on an exact hit or a cancel. Only the exact hit is copied to best.
            g_ZK_dAbweichungProzent = std::min(d, bestDev);
            if (!wasCancelled)
                for (std::size_t i = 0; i < a.rows.size(); ++i)
                    a.best[i] = a.state(i);
        }

        bool stop = false;
        const QDateTime now = platform::now();
        // With a minimum of 0 only an exact hit passes. If several stop conditions hold, the later
        // check overwrites the reason.
        if (d <= minDev && !wasCancelled) {
            sStopGrund = QStringLiteral("Abbruch, weil die Mindest-Prozentgrenze von ") + core::Format(minDev, u"0.00") +
                         QStringLiteral("% erreicht ist.\r\n") + kWishSettingsNote;
            stop = true;
        }
        if (now > totalEnd) {
            sStopGrund = QStringLiteral("Abbruch, weil ") + totalWords + QStringLiteral(".\r\n") + kWishSettingsNote;
            stop = true;
        }
        if (now > findEnd) {
            sStopGrund = QStringLiteral("Abbruch, weil ") + findWords + QStringLiteral(".\r\n") + kWishSettingsNote;
            stop = true;
        }
        if (!stop && bestDev != kNoResult) {
            ++attempts;
            // Without a limit from the settings the fixed one still ends the loop.
            const int limit = maxAttempts > 0 ? maxAttempts : kHardAttemptLimit;
            if (attempts > limit) {
                sStopGrund = QStringLiteral("Abbruch nach ") + QString::number(limit) + QStringLiteral(" Durchläufen.\r\n") + kWishSettingsNote;
                stop = true;
            }
        }
        if (stop || !goOn) {
            oForm.display().showCancelButton(false);
            break;
        }
    }

    // The states may stem from a later, worse attempt, so they are set again from best while the
    // played rows are counted.
    int played = 0;
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        a.state(i) = a.best[i] == 0 ? 0 : kWishRemoved;
        played += a.best[i] == 0;
    }
    return played;
}

} // namespace reductions
