// The W/Q check against the results: exact and range verdicts, the known-results text, the
// colours and balloons on the panel's bound inputs, and the panel display with the filter off.
#include "core/bettype_values.h"
#include "core/program_settings_values.h"
#include "filters/probability_check.h"
#include "filters/probability_filter.h"
#include "filters/probability_panel.h"
#include "filters/result_row_forecast.h"
#include "filters/run_context.h"
#include "tipplan/tip_state.h"
#include "support/filter_controls.h"
#include "support/signal_log.h"
#include "support/ui_helpers.h"

#include <QApplication>
#include <QFocusEvent>
#include <gtest/gtest.h>

using namespace filters;

namespace {

// Green stands for right, red for wrong and pink for a bound inside the range once every game is
// settled. Yellow means that there is no verdict, or that the setting may still turn out either
// way.
const QColor kWqGreen(0, 255, 0), kWqRed(255, 0, 0), kWqYellow(255, 255, 0), kWqPink(255, 192, 255);

// Index 0 belongs to the p-value in row 15 and index 1 to the odds in row 16. The exact values
// count when all 13 results are known and no game was cancelled; otherwise the verdict comes from
// the range between lo and hi.
ProbabilityCheckBasis basis(int known, int cancelled)
{
    ProbabilityCheckBasis b;
    b.matches = 13;
    b.known = known;
    b.cancelled = cancelled;
    b.exact[0] = 1.37;
    b.exact[1] = 12345.6;
    b.lo[0] = 1.2;
    b.hi[0] = 2.5;
    b.lo[1] = 1000;
    b.hi[1] = 20000;
    return b;
}

} // namespace

TEST(ProbabilityCheckTest, VerdictsInExactAndRangeMode)
{
    using M = ProbabilityMark;
    const QString now = "Diese Filter-Einstellung ist zurzeit noch richtig";
    const QString mixed = "Diese Filter-Einstellung war sowohl richtig als auch falsch!";
    // The field max says whether the text is a maximum or a minimum. With 10 known results the
    // p-value lies between 1.2 and 2.5: a minimum of 2 is still open, 3 can no longer be met, and
    // a maximum of 2,5 already holds. With all 13 settled and one cancelled, the odds run from
    // 1000 to 20000: a maximum of 5000 lies inside and is mixed, a minimum of 1000 is right, and a
    // maximum of 999 is wrong.
    struct Case {
        int known, cancelled, row;
        bool max;
        const char* text;
        M mark;
        QString title;
    } cases[] = {
        {13, 0, 15, false, "1,37", M::Right, "Die Filter-Einstellung trifft zu!"}, // equality keeps the row
        {13, 0, 15, false, "1,38", M::Wrong, "Die Filter-Einstellung trifft nicht zu!"},
        {13, 0, 16, true, "12345", M::Wrong, "Die Filter-Einstellung trifft nicht zu!"},
        {10, 0, 15, false, "2", M::Keep, now},
        {10, 0, 15, false, "3", M::Wrong, "Die Filter-Einstellung kann nicht mehr zutreffen!"},
        {10, 0, 15, true, "2,5", M::Right, "Diese Filter-Einstellung trifft bereits zu!"},
        {13, 1, 16, true, "5000", M::Mixed, mixed},
        {13, 1, 16, false, "1000", M::Right, "Diese Filter-Einstellung trifft zu!"},
        {13, 1, 16, true, "999", M::Wrong, "Die Filter-Einstellung trifft nicht zu!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " row " + std::to_string(c.row));
        const ProbabilityFieldCheck check = probabilityFieldCheck(c.row, c.max, c.text, basis(c.known, c.cancelled));
        EXPECT_EQ(check.mark, c.mark);
        EXPECT_EQ(check.title, c.title);
    }
    EXPECT_EQ(probabilityFieldCheck(15, false, "1,37", basis(13, 0)).tip, "Der p-Wert liegt bei 1,37 p");
    // The tip shows the odds in whole Euro with grouping, so 12345.6 becomes 12.346, while
    // p-values get two decimals, 1.2 as 1,20.
    EXPECT_EQ(probabilityFieldCheck(16, false, "1", basis(13, 0)).tip, "Die Quote liegt bei 12.346 Euro");
    EXPECT_EQ(probabilityFieldCheck(15, false, "2", basis(10, 0)).tip,
              "Der p-Wert liegt nach 10 bekannten Ergebnissen zwischen 1,20 p und 2,50 p");
    const QString pink = probabilityFieldCheck(16, true, "5000", basis(13, 1)).tip;
    EXPECT_TRUE(pink.startsWith("Die Quote liegt nach allen Ergebnissen zwischen 1.000 und 20.000 Euro\r\n\r\nWeil in"));
    // The bound appears as it was typed, without grouping, unlike the range in front of it.
    EXPECT_TRUE(pink.contains("Begrenzung auf 5000 € innerhalb dieses Bereichs befindet,\r\nsind (oder wären)"));
    EXPECT_FALSE(pink.endsWith("\r\n"));
    EXPECT_EQ(knownResultsText(1, 13), "einem bekannten Ergebnis");
    EXPECT_EQ(probabilityFieldCheck(15, false, "", basis(13, 0)).mark, M::Keep);
}

class ProbabilityPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_WETTART_iAnzSpiele = 13;
        ResultRowForecast basis;
        basis.matches = 13;
        basis.pValue = 1.37;
        basis.odds[1] = 12345.6;
        basis.pMin = 1.2;
        basis.pMax = 2.5;
        forecast.setBasis(basis);
        // Both functions read the members on each call, so a test changes known or cancelledGame
        // and runs the check again without a new panel. Games 1 to known have a result, and the
        // cancelled game shows XX.
        panel.setFixtureCells([this](int g) { return g <= known ? QStringLiteral("1") : QString(); },
                              [this](int g) { return g == cancelledGame ? QStringLiteral("XX") : QString(); });
    }
    int known = 13, cancelledGame = 0;
    RunContext window;
    ResultRowForecastView forecast;
    // Declared last because it is built from window and forecast; members are created in this
    // order and destroyed in reverse.
    ProbabilityPanel panel{window, forecast};
};

TEST_F(ProbabilityPanelTest, ColoursTheBoundsByTheResultRow)
{
    // The result row has p = 1.37. A minimum of 1,38 would have removed it and turns red; a
    // maximum of 2 keeps it and turns green.
    g_WQ_sMin[1] = "1,38";
    g_WQ_sMax[1] = "2";
    panel.WQ_FILTERKONTROLLE_Durchführen(15, 16);
    EXPECT_EQ(panel.minLook(15).back, kWqRed);
    EXPECT_EQ(panel.maxLook(15).back, kWqGreen);
    EXPECT_EQ(panel.maxLook(15).tip, "Der p-Wert liegt bei 1,37 p");
    EXPECT_EQ(panel.minLook(16).back, kWqYellow); // no bounds: no verdict

    // An empty minimum with a filled maximum: only the maximum is judged.
    g_WQ_sMin[1].clear();
    // Twelve results and one cancelled game make 13 settled ones as long as the flag below is set.
    // The maximum of 2 lies between 1.2 and 2.5, so it is right for some outcomes and wrong for
    // others.
    known = 12;
    cancelledGame = 13;
    g_WETTART_logSpielausfall2 = true; // all settled, one cancelled: range mode, pink
    panel.WQ_FILTERKONTROLLE_Durchführen(15, 16);
    EXPECT_EQ(panel.minLook(15).back, kWqYellow);
    EXPECT_TRUE(panel.minLook(15).title.isEmpty());
    EXPECT_EQ(panel.maxLook(15).back, kWqPink);

    g_WETTART_logSpielausfall2 = false; // the cancelled game is no result: still open
    panel.WQ_FILTERKONTROLLE_Durchführen(15, 16);
    EXPECT_EQ(panel.maxLook(15).back, kWqYellow);
    EXPECT_EQ(panel.maxLook(15).title, "Diese Filter-Einstellung ist zurzeit noch richtig");
    EXPECT_TRUE(panel.maxLook(15).tip.contains("nach 12 bekannten Ergebnissen"));

    known = 0; // no known result: no verdict
    panel.WQ_FILTERKONTROLLE_Durchführen(15, 16);
    EXPECT_TRUE(panel.maxLook(15).title.isEmpty());

    known = 13;
    g_TIPP_logTippGesperrt = true; // muted verdict colours
    panel.WQ_FILTERKONTROLLE_Durchführen(15, 16);
    EXPECT_EQ(panel.maxLook(15).back, QColor(0x80, 0xFF, 0x80));
    // Switching the checks off during a run changes the colour only: the field goes from muted
    // green to muted yellow, yet the title still gives the verdict.
    g_TIPP_logFilterungLäuft = true;
    g_FILTERKONTROLLE_logDeaktiviert = true; // checks off during a run: all four muted yellow
    panel.WQ_FILTERKONTROLLE_Durchführen(15, 16);
    for (int r : {15, 16})
        EXPECT_EQ(panel.minLook(r).back, QColor(0xFF, 0xFF, 0x80)) << r;
    EXPECT_EQ(panel.maxLook(15).title, "Die Filter-Einstellung trifft zu!");
}

TEST_F(ProbabilityPanelTest, FilterOffClearsAndDisablesThePanel)
{
    g_WQ_iGewünscht = 0;
    // A kind left over from earlier use; with the filter off, showing the values has to set it
    // back to 0.
    g_WQ_iPrognoseArt = 2;
    panel.WQ_Eingabewerte_Anzeigen();
    EXPECT_EQ(g_WQ_iPrognoseArt, 0);
    EXPECT_TRUE(filtercontrols::optWQFilterungOnOff(panel, 0)->isChecked());
    // The loop starts at 0 on purpose: although the kind is now 0, its own button must not be
    // checked either.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_FALSE(filtercontrols::optWQPrognArt(panel, i)->isChecked());
        EXPECT_FALSE(filtercontrols::optWQPrognArt(panel, i)->isEnabled());
    }
    EXPECT_FALSE(filtercontrols::cmdWQAnalyse(panel)->isEnabled());
    for (int r : {15, 16}) {
        EXPECT_FALSE(filtercontrols::txtMin(panel, r)->isEnabled());
        EXPECT_FALSE(filtercontrols::txtMax(panel, r)->isEnabled());
        EXPECT_FALSE(filtercontrols::cmdDelBereich(panel, r)->isEnabled());
    }
}

// The check of the result row judges the p-value the filter run judged: rounded up to the
// hundredth, not half up (one game, p = 1,234: the run removes the row at W max 1,23).
TEST(ProbabilityCheckTest, ResultRowPValueIsRoundedAsTheRunRoundsIt)
{
    // For 1.234 the value judged is 1.24, so a maximum of 1,23 is wrong and 1,24 is right. The
    // third case holds the other side: 1.23 is already a full hundredth and must not be pushed up
    // to 1,24 by the division and multiplication by 3.
    struct Case {
        double p;
        const char* max;
        ProbabilityMark mark;
        const char* tip;
    } cases[] = {
        {1.234, "1,23", ProbabilityMark::Wrong, "Der p-Wert liegt bei 1,24 p"},
        {1.234, "1,24", ProbabilityMark::Right, "Der p-Wert liegt bei 1,24 p"},
        {1.23, "1,23", ProbabilityMark::Right, "Der p-Wert liegt bei 1,23 p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        wq::Table t;
        t.probability[1][1] = c.p / 3;
        t.fairOdds[1][1] = 2;
        const ResultRowForecast f = resultRowForecast(t, 1, [](int) { return QStringLiteral("1"); }, true, true, true);
        // Games count from 1, so slot 0 is a filler and game 1 has sign 1, the table cell filled
        // above.
        const std::uint8_t signs[2] = {0, 1};
        // The doubles are compared exactly: the forecast has to give the very value that the row
        // calculation gives, not just one close to it.
        EXPECT_EQ(f.pValue, wq::rowValues(t, signs, 1, 3, g_WETTART_dRangFaktor[1]).pValue);
        const ProbabilityFieldCheck check = probabilityFieldCheck(15, true, QString::fromLatin1(c.max), probabilityCheckBasis(f, 1, 0));
        EXPECT_EQ(check.mark, c.mark);
        EXPECT_EQ(check.tip, QString::fromLatin1(c.tip));
    }
}

// The panel's option buttons, table letter, analysis button and bound boxes, and the
// forecast's result button, say what was clicked or focused; the window connects to these signals.
TEST_F(ProbabilityPanelTest, ControlsReportWhatWasClicked)
{
    kvtest::SignalLog log;
    QObject::connect(&panel, &ProbabilityPanel::filteringClicked, log.record("filtering"));
    QObject::connect(&panel, &ProbabilityPanel::prognosisKindClicked, log.record("kind"));
    QObject::connect(&panel, &ProbabilityPanel::prognosisTableEdited, log.recordPlain("table"));
    QObject::connect(&panel, &ProbabilityPanel::analysisClicked, log.recordPlain("analysis"));
    QObject::connect(&panel, &ProbabilityPanel::boundFocused, log.record("bound"));
    // The event is sent directly because a real focus change needs a shown and active window,
    // which a test run may not have.
    auto focus = [](QWidget* box) {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(box, &in);
    };
    QString details;
    QObject::connect(&forecast, &ResultRowForecastView::resultInfoWanted, [&details](const QString& d) { details = d; });
    // Each entry gives the signal, the value expected with it and the action that triggers it.
    // Signals connected through recordPlain are expected with 0.
    log.expectEach({
        {"filtering", 1, [&] { kvtest::click(filtercontrols::optWQFilterungOnOff(panel, 1)); }},
        {"filtering", 0, [&] { kvtest::click(filtercontrols::optWQFilterungOnOff(panel, 0)); }},
        {"kind", 3, [&] { kvtest::click(filtercontrols::optWQPrognArt(panel, 3)); }},
        {"table", 0, [&] { kvtest::typeText(filtercontrols::txtWQPrognTab(panel), "B"); }},
        {"analysis", 0, [&] { kvtest::click(filtercontrols::cmdWQAnalyse(panel)); }},
        {"bound", 15, [&] { focus(filtercontrols::txtMin(panel, 15)); }},
        {"bound", 16, [&] { focus(filtercontrols::txtMax(panel, 16)); }},
    });
    // The button's tooltip is the text handed on with the signal, so setting it here is enough to
    // recognise it in details.
    filtercontrols::cmdWQErgebnis(forecast)->setToolTip("Quoten: 1.000 Euro");
    kvtest::click(filtercontrols::cmdWQErgebnis(forecast));
    EXPECT_EQ(details, "Quoten: 1.000 Euro");
}

// A bound being typed is not yet a number ("ö", ",", "-"): it counts as no bound, never as an
// error that ends the program while the caption follows the typing.
TEST(ProbabilityFilterTest, BoundThatIsNoNumberCountsAsNoBound)
{
    // The last entry starts with a digit, so reading just the leading number would wrongly accept
    // it; the text has to be a number as a whole.
    for (const char* typed : {"ö", ",", "-", "%&", "1a"}) {
        SCOPED_TRACE(typed);
        g_WQ_sMin[2].clear();
        g_WQ_sMax[2] = QString::fromUtf8(typed);
        // Starts as true so that the false below must come from the call itself.
        bool set = true;
        EXPECT_NO_THROW(set = filters::probabilityConditionSet(2));
        EXPECT_FALSE(set);
    }
    // The counter-check: a number with a decimal comma does count as a bound, so the results above
    // are not simply a constant false.
    g_WQ_sMax[2] = QStringLiteral("12,5");
    EXPECT_TRUE(filters::probabilityConditionSet(2));
    // The bounds are global, so the text is removed again for the tests that follow.
    g_WQ_sMax[2].clear();
}
