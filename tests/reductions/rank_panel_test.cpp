// The rank-reduction panel and its result grid, offscreen.
#include "reductions/rank_panel.h"

#include "core/bettype_values.h"
#include "rank_fixture.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_state.h"
#include "test_grid_columns.h"
#include "reductions/grid_columns.h"
#include "support/panel_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

using reductions::RankPanel;

namespace {

class RankPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::resetRankState();
        g_WETTART_iAnzRaenge = 3;
        g_WETTART_iLetzteSpielNr = 13;
        g_WETTART_iAnzSpiele = 13;
        g_TIPP_iAnzDreiwege = 10; // not a full plan of three-ways: mode A by default
        g_TIPP_iBasisSystemart = 1;
        g_TIPP_nAnzTippsVorRK = 1000;
        panel.show();
    }
    int resets = 0;
    RankPanel panel;
};

} // namespace

TEST_F(RankPanelTest, SettingsToControlsByBasisAndWish)
{
    // A standard system as basis switches the reduction off and shows percent rows only.
    g_TIPP_iBasisSystemart = 2;
    g_RK_iGewünscht = 1;
    g_RK_iRang = 3;
    panel.RK_Anzeige_Aktualisieren();
    EXPECT_EQ(g_RK_iGewünscht, 0);
    EXPECT_TRUE(panels::optRKFilterungOnOff(panel, 0)->isChecked());
    EXPECT_FALSE(panels::optRKRang(panel, 3)->isChecked());
    EXPECT_FALSE(panels::optRKRang(panel, 1)->isEnabled());
    EXPECT_FALSE(panels::txtRKVorgabeTipps(panel)->isEnabled());
    EXPECT_EQ(panels::lblRKHinweis(panel)->text(),
              QStringLiteral("Es kann keine Rangkürzung durchgeführt werden, weil das Basis-System für diesen Tipp kein Vollsystem ist."));
    EXPECT_EQ(panels::gridRangkürzung(panel)->gridRowCount(), 10);
    EXPECT_EQ(panels::gridRangkürzung(panel)->cellText(1, reductions::columns::kReihen), QString());

    // Switching on for the first time: rank 1, mode A, 100 %; the precondition refuses.
    g_TIPP_iBasisSystemart = 1;
    QObject::connect(&panel, &reductions::RankPanel::tipResetWanted, [this] { ++resets; });
    panels::optRKFilterungOnOff(panel, 1)->click();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(g_RK_iRang, 1);
    EXPECT_EQ(g_RK_iModus, 1);
    EXPECT_TRUE(panels::optRKRang(panel, 1)->isChecked());
    EXPECT_TRUE(panels::optRKModusABCDE(panel, 1)->isChecked());
    EXPECT_EQ(panels::txtRKVorgabeProzBis(panel)->text(), QStringLiteral("100"));
    EXPECT_TRUE(panels::lblRKHinweis(panel)->text().startsWith(QStringLiteral("Bei der Einstellung 100 Prozent für die 1. Rang-Garantie")));

    // The optimal mode clears and disables the modes; a refresh keeps rank 3 and the values.
    panels::chkRKOptimalModus(panel)->click();
    EXPECT_TRUE(g_RK_logModusOptimal);
    EXPECT_EQ(g_RK_iModus, 0);
    EXPECT_FALSE(panels::optRKModusABCDE(panel, 2)->isEnabled());
    panels::optRKRang(panel, 3)->click();
    panels::txtRKVorgabeTipps(panel)->setText(QStringLiteral("500"));
    panel.txtRKVorgabeTipps_Change();
    EXPECT_EQ(g_RK_nVorgabeTipps, 500);
    EXPECT_EQ(panels::txtRKVorgabeProzBis(panel)->text(), QString());
    panel.RK_Anzeige_Aktualisieren();
    EXPECT_TRUE(panels::optRKRang(panel, 3)->isChecked());
    EXPECT_EQ(g_RK_iRang, 3);
    EXPECT_EQ(g_RK_nVorgabeTipps, 500);
    EXPECT_TRUE(panels::chkRKOptimalModus(panel)->isChecked());
    EXPECT_EQ(panel.gridCaption(), QStringLiteral("Rangkürzung - Kürzung auf den 3. Rang - optimaler Modus"));
    EXPECT_TRUE(panels::lblRKHinweis(panel)->text().startsWith(QStringLiteral("Die Rangkürzung wurde bisher noch nicht durchgeführt!")));

    // Unchecked again: mode A comes back and is enabled.
    panels::chkRKOptimalModus(panel)->click();
    EXPECT_EQ(g_RK_iModus, 1);
    EXPECT_TRUE(panels::optRKModusABCDE(panel, 1)->isChecked());
    EXPECT_TRUE(panels::optRKModusABCDE(panel, 2)->isEnabled());
}

// On full plans of three-ways the rank brings the mode that reaches the linear code, as
// long as the user has chosen no mode.
TEST_F(RankPanelTest, FullThreeWaysDefaultToTheModeOfTheLinearCode)
{
    g_TIPP_iAnzDreiwege = 13;
    panels::optRKFilterungOnOff(panel, 1)->click();
    EXPECT_EQ(g_RK_iModus, 1);
    for (const auto& [rank, mode] : {std::pair{2, 3}, std::pair{3, 5}, std::pair{1, 1}, std::pair{3, 5}}) {
        panels::optRKRang(panel, rank)->click();
        EXPECT_EQ(g_RK_iModus, mode) << rank;
        EXPECT_TRUE(panels::optRKModusABCDE(panel, mode)->isChecked()) << rank;
    }
    // Leaving the optimal mode takes the default of the rank.
    panels::chkRKOptimalModus(panel)->click();
    panels::chkRKOptimalModus(panel)->click();
    EXPECT_EQ(g_RK_iModus, 5);
    // The user's mode stays whatever the rank.
    panels::optRKModusABCDE(panel, 2)->click();
    panels::optRKRang(panel, 2)->click();
    EXPECT_EQ(g_RK_iModus, 2);
    panel.RK_Anzeige_Aktualisieren();
    panels::optRKRang(panel, 3)->click();
    EXPECT_EQ(g_RK_iModus, 2);
}

TEST_F(RankPanelTest, ResultGridRowsFiguresFooterAndTooltips)
{
    g_RK_iGewünscht = 1;
    g_RK_iRang = 2;
    g_RK_iModus = 3;
    g_RK_iVorgabeProzBis = 90;
    for (int p = 0; p <= 100; ++p) {
        g_RK_nTippsJeProz[std::size_t(p)] = 1000 + 10 * p;
        g_RK_iProzAufwand[std::size_t(p)] = p;
        for (int k = 1; k <= 6; ++k)
            g_RK_nTrefferRang[std::size_t(p)][std::size_t(k)] = k * 1000 + p;
    }
    g_RK_nTippsJeProz[0] = 1900;
    g_RK_iErreichteGarantie = 90;
    g_RK_nErsttrefferTippreihe[2] = 17;

    // Stored results without a removal by this stage: percent rows only.
    panel.RK_Anzeige_Aktualisieren();
    EXPECT_EQ(panels::gridRangkürzung(panel)->gridRowCount(), 10);
    EXPECT_EQ(panels::gridRangkürzung(panel)->cellText(1, reductions::columns::kReihen), QString());

    g_TIPP_nAnzEntfRK = 500;
    panel.setResultSigns([] { return QStringList(13, QStringLiteral("1")); });
    panels::chkRKSchrittweite(panel)->click();   // every percent
    auto* g = panels::gridRangkürzung(panel);
    ASSERT_EQ(g->gridRowCount(), 100);
    EXPECT_EQ(g->cellText(1, reductions::columns::kGAR), QStringLiteral("100%"));
    EXPECT_EQ(g->cellText(11, reductions::columns::kGAR), QStringLiteral("90%"));
    EXPECT_EQ(g->cellText(11, reductions::columns::kRang), QStringLiteral("2. Rang"));
    EXPECT_EQ(g->cellText(11, reductions::columns::kReihen), QStringLiteral("1.900"));
    EXPECT_EQ(g->cellText(11, reductions::columns::kAufwand), QStringLiteral("90%"));
    EXPECT_EQ(g->cellText(11, testgrid::kRang6), QStringLiteral("6.090"));
    EXPECT_EQ(g->cellText(11, testgrid::kRang7), QString());
    EXPECT_EQ(g->cellToolTip(1, testgrid::kRang2),
              QStringLiteral("Der 2. Rang wurde das erste Mal getroffen, nachdem die 17. Tippreihe erstellt wurde."));
    EXPECT_EQ(g->cellToolTip(1, testgrid::kRang1), QStringLiteral("Der 1. Rang wurde nicht getroffen"));
    // Prize ranks in use on the tooltip colour, the others white.
    EXPECT_NE(g->cellBackColor(1, testgrid::kRang3), QColor(Qt::white));
    EXPECT_EQ(g->cellBackColor(1, testgrid::kRang4), QColor(Qt::white));
    EXPECT_EQ(panel.footer(reductions::columns::kGAR).text, QStringLiteral("90%"));
    EXPECT_EQ(panel.footer(reductions::columns::kGAR).foreColor, QColor(0, 0, 255));
    EXPECT_EQ(panel.footer(reductions::columns::kRang).text, QStringLiteral("2.Rang"));
    EXPECT_EQ(panel.footer(reductions::columns::kReihen).text, QStringLiteral("1.900"));
    EXPECT_EQ(panel.footer(testgrid::kRang1).text, QStringLiteral("1.000"));
    EXPECT_EQ(panel.gridCaption(), QStringLiteral("Rangkürzung - Kürzung auf den 2. Rang - Modus C"));

    // A missing result sign: no first-hit evaluation.
    panel.setResultSigns([] { return QStringList(13, QString()); });
    panels::chkRKSchrittweite(panel)->click();   // back to every tenth percent
    ASSERT_EQ(g->gridRowCount(), 10);
    EXPECT_EQ(g->cellText(2, reductions::columns::kReihen), QStringLiteral("1.900"));
    EXPECT_EQ(g->cellToolTip(1, testgrid::kRang2),
              QStringLiteral("Gewinnreihe fehlt/unvollständig - Ersttreffer-Auswertung war nicht möglich"));
}

// A click on the optimal-mode box reports the box's value after the panel's own handler;
// setting the box from outside reports nothing.
TEST_F(RankPanelTest, ReportsTheOptimalModeClicked)
{
    panels::optRKFilterungOnOff(panel, 1)->click();
    std::vector<int> got;
    QObject::connect(&panel, &RankPanel::optimalModeClicked, [&got](int on) { got.push_back(on); });
    panels::chkRKOptimalModus(panel)->click();
    panels::chkRKOptimalModus(panel)->click();
    panel.setOptimalChecked(true);
    EXPECT_EQ(got, (std::vector<int>{1, 0}));
    EXPECT_TRUE(panels::chkRKOptimalModus(panel)->isChecked());
}

TEST_F(RankPanelTest, CaptionsAreWholeAtThePanelsLeastSize)
{
    panel.resize(panel.minimumSizeHint());
    QApplication::processEvents();
    const std::pair<QAbstractButton*, const char*> cases[] = {
        {panels::optRKFilterungOnOff(panel, 0), "keine Rangkürzung"},
        {panels::optRKFilterungOnOff(panel, 1), "Rangkürzung"},
        {panels::chkRKSchrittweite(panel), "1%-Schritte anzeigen"},
        {panels::chkRKOptimalModus(panel), "Optimalen Modus (A-E) ermitteln und einsetzen"},
    };
    for (const auto& [button, caption] : cases) {
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_GE(button->width(), button->sizeHint().width()) << caption;
    }
}

// A click on the percentage caption shortens it only while the upper bound is 0; the next
// click lengthens it whatever the bound.
TEST_F(RankPanelTest, PercentCaptionShortensOnlyWithoutUpperBound)
{
    panels::optRKFilterungOnOff(panel, 1)->click();
    QLabel* caption = panels::lblRKVorgabeProzVon(panel);
    const auto click = [caption] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), caption->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(caption, &press);
        return caption->text();
    };
    EXPECT_EQ(caption->text(), QStringLiteral("Garantie-Proz."));
    EXPECT_EQ(panels::txtRKVorgabeProzBis(panel)->text(), QStringLiteral("100"));
    EXPECT_EQ(click(), QStringLiteral("Garantie-Proz."));
    panels::txtRKVorgabeProzBis(panel)->setText(QStringLiteral("0"));
    EXPECT_EQ(click(), QStringLiteral("Gar%"));
    panels::txtRKVorgabeProzBis(panel)->setText(QStringLiteral("100"));
    EXPECT_EQ(click(), QStringLiteral("Garantie-Proz."));
}
