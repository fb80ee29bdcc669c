// The stage run of the rank reduction, its report and its plug into the pipeline driver.
#include "reductions/rank_reduction.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "core/windows_helpers.h"
#include "filters/block_filter_ops.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "filters/stage.h"
#include "core/bettype_values.h"
#include "reductions/rank_base_files.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "platform/path_resolver.h"
#include "platform/thread_pool.h"

#include <algorithm>
#include <cmath>

using namespace reductions;

namespace {

// Halves go up: 2.5 becomes floor(3.0) = 3, and 28.125 becomes floor(28.625) = 28.
int rankFloorHalf(double x) { return int(std::floor(x + 0.5)); }

// Results of the games from the fixture grid; false when one is missing.
bool readResults(RankView& view, int n, std::array<int, 16>& result)
{
    // A missing result does not end the loop, so every slot 1..n is written. Only the return value
    // tells whether the whole set may be used. Games count from 1 and slot 0 stays untouched, so n
    // may be at most 15.
    bool all = true;
    for (int g = 1; g <= n; ++g) {
        const QString t = view.resultText(g).trimmed();
        if (t.isEmpty())
            all = false;
        result[std::size_t(g)] = core::CLngOrZero(core::Val(t));
    }
    return all;
}

// Free rows of the plan's list, counted part by part on the pool.
int freeListedRows()
{
    constexpr std::size_t kGrain = std::size_t(1) << 16;
    // A negative count is raised to 0 first, since the cast to an unsigned type would turn it into
    // a huge length.
    const std::size_t listed = std::size_t(std::max(g_TIPP_nAnzKombiTippPlan, 0));
    const std::uint8_t* const states = vvTipp.states();
    // The row list counts from 1. Moving the pointer by one lets the zero-based k of the parts
    // read entry k + 1.
    const std::int32_t* const pos = std::as_const(vvPosNr).data() + 1;
    // A full plan lists every row: they are counted in row order without the list.
    const bool full = g_TIPP_nAnzKombiTippPlan == g_WETTART_nAnzVollTipps;
    // One slot per part. The length and grain must be the same here and in parallelRanges, or a
    // part number could lie outside the vector.
    std::vector<int> perPart(std::size_t(platform::partCount(listed, kGrain)), 0);
    // Each part covers the half-open range b..e. It counts into a local variable and writes its
    // own slot once, so the parts need no lock. On a full plan the range stands for rows b + 1..e,
    // otherwise for list entries.
    platform::parallelRanges(listed, kGrain, [&, states, pos](std::size_t b, std::size_t e, int part) {
        int count = 0;
        if (full)
            for (std::size_t i = b + 1; i <= e; ++i)
                count += states[i] == 0;
        else
            for (std::size_t k = b; k < e; ++k)
                count += states[pos[k]] == 0;
        perPart[std::size_t(part)] = count;
    });
    int F = 0;
    for (const int count : perPart)
        F += count;
    return F;
}

// Hits per rank among the played rows (no reduction ran).
void countPlayedHits(int n, const std::array<int, 16>& result)
{
    // Slot 0 of the percent index holds the played rows. It is cleared here because the results
    // are not reset on the path without a reduction, and a second run would add to the old hits.
    for (int k = 1; k <= 6; ++k)
        g_RK_nTrefferRang[0][std::size_t(k)] = 0;
    for (int i = 1; i <= g_TIPP_nAnzKombiTippPlan; ++i) {
        const std::uint8_t* row = vvTipp.row(std::as_const(vvPosNr)[i]);
        if (vvTipp.state(std::as_const(vvPosNr)[i]) != 0)
            continue;
        int hits = 0;
        for (int g = 1; g <= n; ++g)
            hits += row[g] == result[std::size_t(g)];
        // The rank is the number of wrong signs plus one. With n = 13, 13 hits give rank 1, 11
        // hits give rank 3 and 8 hits give rank 6; 7 hits fail the test 7 > 7 and are not counted,
        // which keeps the index within 1..6.
        if (hits > n - 6)
            ++g_RK_nTrefferRang[0][std::size_t(n - hits + 1)];
    }
}

// The size of a file told to a person: "14,3 MB", "59 KB".
QString rankFileSizeText(std::int64_t bytes)
{
    // Units are decimal: 14348907 bytes are shown as 14.3 MB, 59049 bytes as 59 KB. The decimal
    // and group signs come from core::Format.
    if (bytes >= 1000000)
        return core::Format(double(bytes) / 1000000.0, u"#,##0.0") + QStringLiteral(" MB");
    // Small files are told as at least 1 KB: 243 bytes would otherwise round to 0.
    return core::Format(std::max(1.0, double(bytes) / 1000.0), u"#,##0") + QStringLiteral(" KB");
}

// Builds the base file of n games and the mode when it is missing (once per game count and
// mode), the bar showing the bytes written and the hint its name and size.
bool rankEnsureBaseFile(core::Progress& progress, int n, int mode)
{
    // An existing file is accepted without a look at its contents; whether it can be used turns
    // out when the run reads it.
    if (platform::fileExists(baseFilePath(n, mode)))
        return true;
    progress.setHint(QStringLiteral("Die Basisdatei ") + baseFileName(n, mode) + QStringLiteral(" der Rangkürzung für ") +
                     QString::number(n) + QStringLiteral(" Spiele (") + rankFileSizeText(power3(n)) +
                     QStringLiteral(") wird einmalig angelegt ..."));
    progress.processEvents();
    // The written bytes are scaled to the bar's range of 12, so half the file gives 6. The product
    // is formed in 64 bits before the division, which would give 0 up to the last byte if it came
    // first. A total of 0 is raised to 1 to avoid dividing by zero.
    const bool built = ensureBaseFile(n, mode, [&progress](std::int64_t written, std::int64_t total) {
        progress.setValue(int(12 * written / std::max<std::int64_t>(total, 1)));
        progress.yieldIfDue();
    });
    // The bar and hint go back to the state of the reduction itself, also when building failed,
    // because the caller goes on using the same bar.
    progress.setValue(0);
    progress.setHint(QStringLiteral("Rangkürzung läuft..."));
    progress.processEvents();
    return built;
}

} // namespace

// Runs the stage in a fixed order: load the class table, take earlier reductions back, check the
// counters, clear the old results, run the passes, then compute effort and counters. Without a
// wanted reduction it only records the played rows as the result. The early returns on an error
// skip the common end, so neither the result grid nor the report is refreshed then.
void RK_Rangkürzung_Durchführen(const filters::RunContext& oForm)
{
    if (!oForm.frame().isTipWindow())
        return;
    RankView& view = rankView(oForm);
    const int n = vvTipp.games();
    RankRunSettings s;
    s.resultsKnown = readResults(view, n, s.result);

    // Rank 0 means that no rank is set, and basic system kinds 2 and 3 are not reduced here. In
    // these cases the run takes the else branch below.
    bool reduce = g_RK_iGewünscht != 0 && g_RK_iRang >= 1 && g_RK_iRang <= 6 && g_TIPP_iBasisSystemart != 2 &&
                  g_TIPP_iBasisSystemart != 3;
    // The message does not end the run. A rank outside 0..6 has already made `reduce` false, so
    // the rows are treated as unreduced.
    if (g_RK_iRang < 0 || g_RK_iRang > 6)
        yvMsgBoxText(QStringLiteral("Rangkürzung fehlen = iRkRang=") + QString::number(g_RK_iRang), vbOKOnly,
                     QStringLiteral("Bitte melden"));

    if (reduce) {
        oForm.frame().arrangeForPart(QStringLiteral("RK"));
        oForm.frame().setCreateFrameCaption(QStringLiteral("Rang-Kürzung"));
        oForm.progress().setBarVisible(true);
        // The 12 must match the factor in rankEnsureBaseFile, which scales its progress to the
        // same range.
        oForm.progress().setRange(12);
        oForm.progress().setValue(0);
        oForm.progress().setHint(QStringLiteral("Rangkürzung läuft..."));
        view.setHint(QStringLiteral("Die Rangkürzung wird jetzt durchgeführt ..."));
        oForm.progress().processEvents();

        // The base file first: a missing or damaged file changes no row.
        static BaseFileReads reads;   // shared by the modes of the optimal search and later runs
        const std::vector<std::uint8_t>* classes = nullptr;
        QString sFehler;
        const int mode = g_RK_iModus;
        const bool modeOk = mode >= 1 && mode <= kModes;
        // The order of the tests matters: the mode is checked before a path is formed or a file
        // built for it, and the file is read only once it exists.
        if (!modeOk || !rankEnsureBaseFile(oForm.progress(), n, mode) ||
            !(classes = reads.read(baseFilePath(n, mode), n, mode, sFehler))) {
            // An empty error text means that the file could not be built, as reading was never
            // reached or gave no reason. An invalid mode has no usable path, so only the file name
            // is told.
            if (sFehler.isEmpty() || !modeOk)
                sFehler = QStringLiteral("Kürzungsdatei: ") + (modeOk ? baseFilePath(n, mode) : baseFileName(n, mode)) +
                          QStringLiteral(" fehlt");
            yvMsgBoxText(sFehler, vbOKOnly, QStringLiteral("Abbruch:"));
            oForm.progress().setBarVisible(false);
            return;
        }

        // This must come before the count: rows still held by an earlier reduction are not in
        // state 0 and would be missing from F.
        TIPP_Reduktionen_Zurücknehmen();
        const int F = freeListedRows();
        if (F != g_TIPP_nAnzTippsVorRK) {
            yvMsgBoxText(QStringLiteral("lAnzFrei<>lTPAnzTippsVorRK"));
            oForm.progress().setBarVisible(false);
            return;
        }
        // The rows before this stage must be the rows before the first filter less all rows the
        // filters removed, for example 1000 - 400 = 600.
        if (g_TIPP_nAnzTippsVorRK != g_TIPP_nAnzTippsVorTZ - g_TIPP_nAnzEntfGesamt) {
            yvMsgBoxText(QStringLiteral("g_TIPP_nAnzTippsVorRK <> g_TIPP_nAnzTippsVorTZ - g_TIPP_nAnzEntfGesamt"));
            oForm.progress().setBarVisible(false);
            return;
        }
        // Clears results only; the settings read just below must survive. It stands after the
        // checks, so a failed check leaves the earlier results, and before the passes, which fill
        // them anew.
        RK_Filterdaten_Initialisieren(false, true);
        s.rank = g_RK_iRang;
        s.targetPercentTo = g_RK_iVorgabeProzBis;
        s.targetRows = g_RK_nVorgabeTipps;
        s.rowsBeforeRankReduction = g_TIPP_nAnzTippsVorRK;
        // Within the optimal search the other modes' files are read as they are, none built.
        const RankRunOutcome out = rankPassesOfMode(s, mode, classes->data(), [&](int m) -> const std::vector<std::uint8_t>* {
            // The table of the current mode is already loaded and is handed out again. For another
            // mode, null tells the search that its classes are not available.
            if (m == mode)
                return classes;
            // The error text for another mode is dropped here; that mode's own run reads the file
            // again and reports it.
            QString sKeiner;
            return platform::fileExists(baseFilePath(n, m)) ? reads.read(baseFilePath(n, m), n, m, sKeiner) : nullptr;
        });
        g_TIPP_nAnzEntfRK = out.removed;
        g_TIPP_nAnzTippsGespielt = out.played;
        BLOCKFILTER_Tippanzahlen_Anzeigen(oForm, 0);
        // Compares two separate results of the passes: the returned number of played rows and the
        // one stored in slot 0.
        if (g_TIPP_nAnzTippsGespielt != g_RK_nTippsJeProz[0]) {
            yvMsgBoxText(QStringLiteral("g_TIPP_nAnzTippsGespielt <> g_RK_nTippsJeProz(0)"));
            // The created rows are played all the same: no row keeps the working mark.
            tipplan::giveBackCodes(254, 254);
            return;
        }
        // Slot 100 holds the rows needed for the full guarantee and is the base of all effort
        // figures. With 160 rows there, 40 rows are an effort of 25 percent. A base of 0 skips the
        // division.
        const int all = g_RK_nTippsJeProz[100];
        if (all > 0) {
            for (int p = 1; p <= 100; ++p)
                g_RK_iProzAufwand[std::size_t(p)] = rankFloorHalf(double(g_RK_nTippsJeProz[std::size_t(p)]) / all * 100.0);
            if (g_RK_nTippsJeProz[0] > 0)
                g_RK_iProzAufwand[0] = rankFloorHalf(double(g_RK_nTippsJeProz[0]) / all * 100.0);
        }
        oForm.progress().setValue(12);
        oForm.progress().processEvents();
        API_Warten(150);
        // The created rows lose their working mark before the counters are computed below.
        tipplan::giveBackCodes(254, 254);
        // Removed and played rows must add up to the rows before the stage: 600 - 450 = 150. A
        // mismatch is reported, but the run still goes on to its end.
        if (g_TIPP_nAnzTippsVorRK - g_TIPP_nAnzEntfRK != g_TIPP_nAnzTippsGespielt)
            YV_Datenfehler_Modul(QStringLiteral("Reduktion"), g_TIPP_sAktTippMitPfad,
                                 QStringLiteral("\r\ng_TIPP_nAnzTippsVorRK: ") + QString::number(g_TIPP_nAnzTippsVorRK) +
                                     QStringLiteral("\r\ng_TIPP_nAnzEntfRK: ") + QString::number(g_TIPP_nAnzEntfRK) +
                                     QStringLiteral("\r\ng_TIPP_nAnzTippsGespielt: ") + QString::number(g_TIPP_nAnzTippsGespielt),
                                 1);
        oForm.progress().setBarVisible(false);
    } else {
        // Without a reduction all rows count as played at an effort of 100 percent, so the result
        // grid has figures to show.
        g_RK_nTippsJeProz[0] = g_TIPP_nAnzTippsGespielt;
        if (s.resultsKnown)
            countPlayedHits(n, s.result);
        g_RK_iProzAufwand[0] = 100;
    }

    // Both paths meet here. The counters are computed before the views are refreshed and before
    // the report, which takes its remaining rows from them.
    computeStageCounters();
    BLOCKFILTER_Tippanzahlen_Anzeigen(oForm, 0);
    oForm.link().refreshViews();
    view.showResults();
    if (reduce)
        reportRankResult(view, view.optimalChecked());
}

namespace reductions {

// Builds the hint from the globals the run has filled, so it may only follow a finished run. It
// also stores the figures of the current mode, from which later reports of an optimal search pick
// the best one.
void reportRankResult(RankView& view, bool logOptimalSuche)
{
    const QString rank = QString::number(g_RK_iRang);
    QString t = QStringLiteral("Es wurde eine Rangkürzung bezogen auf den ") + rank +
                QStringLiteral(" .Rang durchgeführt. Die Chance, diesen Rang zu erreichen, beträgt ") +
                QString::number(g_RK_iErreichteGarantie) + QStringLiteral("%");
    const bool filtered = g_TIPP_nAnzEntfTZ + g_TIPP_nAnzEntfGT + g_TIPP_nAnzEntfSQ + g_TIPP_nAnzEntfDF + g_TIPP_nAnzEntfWQ > 0;
    // With three-ways in all games there is no bank or two-way that could fail, so only the
    // filters can limit the guarantee.
    if (g_TIPP_iAnzDreiwege == g_WETTART_iAnzSpiele) {
        t += filtered ? QStringLiteral(", vorausgesetzt, alle Filterbedingungen treffen ein! ") : QStringLiteral(". ");
    } else {
        if (g_TIPP_iAnzBänke > 0 && g_TIPP_iAnzZweiwege > 0)
            t += QStringLiteral(", vorausgesetzt es gibt keine Bank- oder Zweiweg-Fehler");
        else if (g_TIPP_iAnzBänke > 0)
            t += QStringLiteral(", vorausgesetzt es gibt keine Bankfehler");
        else if (g_TIPP_iAnzZweiwege > 0)
            t += QStringLiteral(", vorausgesetzt es gibt keine Zweiwegfehler");
        t += filtered ? QStringLiteral(" und alle Filterbedingungen treffen ein! ") : QStringLiteral(". ");
    }
    t += QStringLiteral("Für diese Garantie werden ") + core::Format(g_RK_nTippsJeProz[0], u"#,###") +
         QStringLiteral(" Tippreihen benötigt. ");
    // E stays at 100 unless the rounded effort lies below the reached guarantee. Then it is the
    // unrounded share: 45 of 160 rows give 28.125. It is also kept as the coverage of the mode.
    double E = 100;
    if (g_RK_iProzAufwand[0] < g_RK_iErreichteGarantie && g_RK_nTippsJeProz[100] >= 1) {
        E = double(g_RK_nTippsJeProz[0]) * 100.0 / g_RK_nTippsJeProz[100];
        t += QStringLiteral("Diese Anzahl entspricht einem Aufwand von ") + core::Format(E, u"0.##") +
             QStringLiteral("% bezogen auf die ") + core::Format(g_RK_nTippsJeProz[100], u"#,###") +
             QStringLiteral(" Tippreihen, die für die 100%-ige ") + rank + QStringLiteral(". Rang-Garantie benötigt werden.");
    }
    g_RK_sHinweis = t;
    view.setHint(t);

    // Entries 1..10 are used, matching the 10 passed when the lines are joined; entry 0 stays
    // empty.
    QStringList lines(11);
    lines[1] = QStringLiteral("Durch die Rangkürzung") +
               (g_TIPP_nAnzEntfRK == 1 ? QStringLiteral(" wurde 1 Tippreihe entfernt")
                                       : QStringLiteral(" wurden ") + core::Format(g_TIPP_nAnzEntfRK, u"#,##0") +
                                             QStringLiteral(" Tippreihen entfernt."));
    lines[2] = g_TIPP_nAnzTippsVorZK == 1 ? QStringLiteral("Dadurch bleibt 1 Tippreihe übrig.")
                                          : QStringLiteral("Dadurch bleiben ") + core::Format(g_TIPP_nAnzTippsVorZK, u"#,##0") +
                                                QStringLiteral(" Tippreihen übrig.");
    // Any other mode becomes 0, which keeps the writes below within the six-entry arrays.
    const int m = g_RK_iModus >= 1 && g_RK_iModus <= 5 ? g_RK_iModus : 0;
    if (m > 0) {
        g_RK_nRestTippsJeModus[std::size_t(m)] = g_TIPP_nAnzTippsVorZK;
        g_RK_dAbdeckungJeModus[std::size_t(m)] = E;
    }
    QString title;
    if (logOptimalSuche && m > 0) {
        lines[3] = QStringLiteral("\r\nEs werden zurzeit alle Rangkürzungs-Verfahren durchlaufen, um");
        lines[4] = QStringLiteral("den optimalen Modus herauszufinden, der entweder die meisten");
        lines[5] = QStringLiteral("Tippreihen herauskürzt (bei Kürzung aufgrund Prozentvorgabe)");
        lines[6] = QStringLiteral("oder der die höchste Abdeckung liefert (bei Kürzung auf eine");
        lines[7] = QStringLiteral("vorgegebene Tippreihen-Anzahl).\r\n");
        lines[8] = QStringLiteral("Bisher gab es folgende Kürzungs-Erfolge:");
        // The best mode is worked out again from modes 1..m at each report. The figures of the
        // lower modes come from their own reports, so a search has to go through the modes upwards
        // from 1.
        g_RK_iBesterModus = 1;
        // Starting from the rows before all filters means that a mode must leave fewer rows than
        // that to win; if none does, mode 1 stays the best.
        int bestRest = g_TIPP_nAnzTippsVorTZ;
        double bestCover = 0;
        QString list;
        for (int k = 1; k <= m; ++k) {
            const int rest = g_RK_nRestTippsJeModus[std::size_t(k)];
            const QString plural = rest == 1 ? QString() : QStringLiteral("n");
            list += QStringLiteral("\r\nModus ") + modeLetter(k) + QStringLiteral(": ");
            if (g_RK_nVorgabeTipps != 0) {
                const double cover = g_RK_dAbdeckungJeModus[std::size_t(k)];
                list += core::Format(cover, u"#0.00") + QStringLiteral("% Garantie-Abdeckung");
                // The exact comparison holds because 100 is the untouched start value of E and not
                // a computed quotient.
                if (cover == 100)
                    list += QStringLiteral(" (") + core::Format(rest, u"#,##0") + QStringLiteral(" Tippreihe") + plural + QStringLiteral(")");
                // With a wanted number of rows the higher coverage wins, and at equal coverage the
                // mode that leaves fewer rows.
                if (cover > bestCover || (cover == bestCover && rest < bestRest)) {
                    bestCover = cover;
                    bestRest = rest;
                    g_RK_iBesterModus = k;
                }
            } else {
                list += core::Format(rest, u"#,##0") + QStringLiteral(" verbleibende Tippreihe") + plural;
                // Only a smaller rest replaces the best, so a tie keeps the earlier mode: with
                // 150, 140 and 140 rows mode B stays.
                if (rest < bestRest) {
                    bestRest = rest;
                    g_RK_iBesterModus = k;
                }
            }
        }
        lines[9] = list;
        if (m > 1)
            lines[10] = QStringLiteral("\r\nDer beste bisher ermittelte Kürzungsmodus ist der Modus ") + modeLetter(g_RK_iBesterModus);
        title = QStringLiteral("Ergebnis der Kürzung auf den ") + rank + QStringLiteral(". Rang - Suche Optimal-Modus");
    } else {
        g_RK_iBesterModus = m;
        title = QStringLiteral("Ergebnis der Rangkürzung auf den ") + rank + QStringLiteral(". Rang mit Modus ") + modeLetter(m);
    }
    if (g_FILTERUNG_logErfolgMeldung) {
        const int answer = yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(lines, 10), vbOKCancel, title, QString(), 0, 0, QString(),
                                        -2, g_FILTERUNG_iErfolgSekunden);
        // Cancel does not undo this run; it only sets the flag that asks for the filtering to be
        // broken off.
        if (answer == vbCancel)
            g_TIPP_logFilterAbbruch = true;
    }
}

} // namespace reductions

namespace reductions {

namespace {

// Adapter between the pipeline driver and the free functions of this stage. It holds no data of
// its own: settings and results live in the shared reduction state, the panel is looked up from
// the context at each call.
class RankReductionStage : public filters::RankStage {
public:
    void run(const filters::RunContext& oForm, int) override { RK_Rangkürzung_Durchführen(oForm); }
    void clearResults() override { RK_Filterdaten_Initialisieren(false, true); }
    void clearData(bool logEingabewerte, bool logErgebnisse, int, int) override
    {
        RK_Filterdaten_Initialisieren(logEingabewerte, logErgebnisse);
    }
    bool possible(const filters::RunContext& oForm) override { return RK_FUNC_logRangkürzung_Möglich(rankView(oForm)); }
    bool optimalMode(const filters::RunContext& oForm) const override { return rankView(oForm).optimalChecked(); }
    // Setting and check box are changed together, since the run reads the check box to decide
    // whether its report compares the modes.
    void setOptimalMode(const filters::RunContext& oForm, bool on) override
    {
        g_RK_logModusOptimal = on;
        rankView(oForm).setOptimalChecked(on);
    }
    // Each opened search has to be closed again; between the two calls the runs may share the rows
    // found for all modes.
    void searchModes(bool on) override { on ? openRankModeSearch() : closeRankModeSearch(); }
    int mode() const override { return g_RK_iModus; }
    // Must be called before run, which takes the mode from this setting; the selection in the
    // panel only follows it.
    void setMode(const filters::RunContext& oForm, int m) override
    {
        g_RK_iModus = m;
        rankView(oForm).selectMode(m);
    }
    // Only current after a report, which is where the value is set.
    int bestMode() const override { return g_RK_iBesterModus; }
};

RankReductionStage g_rankStage;

} // namespace

filters::RankStage& rankStage() { return g_rankStage; }

} // namespace reductions
