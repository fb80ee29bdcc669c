/*
 * Drives the tip basis panel through its controls and signals and compares what it shows with the
 * global tip state. The first test sets bet type, plan, kind and rank in globals, lets the
 * TIPPBASIS functions fill the panel, and then reads options, labels and colours back. The other
 * two work on the panel alone: they click its controls, collect the signals and check that
 * presetting a choice sends none. Because the state is global, the steps of the first test build
 * on each other and must keep their order.
 */
#include "tips_fixture.h"

#include "core/main_state.h"
#include "core/startup_tables.h"
#include "support/message_box_responder.h"
#include "support/panel_controls.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "tipplan/tip_basis_panel.h"
#include "widgets/control_tags.h"

#include <gtest/gtest.h>

using namespace tipstest;

TEST(TipBasisPanel, OptionsAndInformationOfTheBasis)
{
    kvtest::TempProgramFolder folder(false);
    g_SYSTEM_sStandardOrdner = folder.path() + QStringLiteral("\\StandardSysteme\\");
    // The information table is global, so the test works on it after taking a copy and puts the
    // copy back at its end.
    const auto saved = g_SYSTEM_nSysInfoTab;
    g_SYSTEM_nSysInfoTab.fill(0);
    g_SYSTEM_nSysInfoTab[255] = 1;
    // The indexes 2 and 1 are the plan's two-ways and three-ways, and the last one is the column.
    // Column 2 therefore shows 1002 further down.
    for (int m = 0; m <= 9; ++m)
        g_SYSTEM_nSysInfoTab(2, 1, m) = 1000 + m;
    setBetType(5);
    // Two banks (1 and 2), two two-ways (10 and 12) and one three-way (102). With these three open
    // games rank 4 can still be chosen, rank 5 cannot.
    setPlan({"10", "1", "102", "12", "2"});
    g_TIPP_iBasisSystemart = 2;
    g_TIPP_iBasisGarantie = 3;

    tipplan::TipBasisPanel panel;
    std::vector<bool> rankReduction;
    // The values are collected in a list, so the comparison below also proves that the signal came
    // exactly once.
    QObject::connect(&panel, &tipplan::TipBasisPanel::rankReductionAllowed, [&](bool on) { rankReduction.push_back(on); });
    TIPPBASIS_Tippbasis_Aktualisieren(panel);

    // No standard system of rank 3 or lower: the full combination serves, the rank stays 3.
    EXPECT_EQ(g_TIPP_sUrsprung, "Vollsystem");
    EXPECT_TRUE(panels::optBasisSystem(panel, 2)->isChecked());
    EXPECT_TRUE(panels::optGarRang(panel, 3)->isChecked());
    EXPECT_TRUE(panels::optBasisSystem(panel, 3)->isEnabled());
    EXPECT_FALSE(panels::optBasisSystem(panel, 4)->isEnabled());
    EXPECT_TRUE(panels::optGarRang(panel, 4)->isEnabled());
    EXPECT_FALSE(panels::optGarRang(panel, 5)->isEnabled());
    EXPECT_EQ(panels::lblGarantieJeRang(panel, 3)->text(), "unbek.");
    EXPECT_EQ(panels::lblGarantieJeRang(panel, 3)->palette().color(QPalette::Window), QColor(192, 255, 255));
    EXPECT_FALSE(panels::cmdGarantieTabelle(panel)->isEnabled());
    EXPECT_EQ(rankReduction, std::vector<bool>{false});

    EXPECT_EQ(panels::txtAnzBkZwDw(panel, 1)->text(), "2");
    EXPECT_EQ(panels::txtAnzBkZwDw(panel, 5)->text(), "2");
    EXPECT_EQ(panels::txtAnzBkZwDw(panel, 6)->text(), "1");
    EXPECT_EQ(panels::lblBasisFensterInfo(panel, 1)->text(), "Standardsys.");
    EXPECT_EQ(panels::lblBasisFensterInfo(panel, 2)->text(), "3. Rang Gar.");
    EXPECT_EQ(panels::txtSysInfo(panel, 2)->text(), "1002");
    // Kind 2 with rank 3 marks column 2; column 1 is read as well to show that the colour is not
    // on its neighbour.
    EXPECT_EQ(panel.sysInfoColour(2), QColor(255, 224, 192));
    EXPECT_NE(panel.sysInfoColour(1), QColor(255, 224, 192));

    // An imported tip: only its rank, options 1 to 4 disabled, the fifth marked by black text.
    g_TIPP_iBasisSystemart = 5;
    g_TIPP_iBasisGarantie = 0;
    g_TIPP_sUrsprung = QStringLiteral("Import aus Datei");
    TIPPBASIS_Basissystem_Laden(panel);
    EXPECT_FALSE(panels::optBasisSystem(panel, 1)->isEnabled());
    // The options are disabled here, so the text colour has to be read from the palette's Disabled
    // group, the one in use for such a control.
    EXPECT_EQ(panels::optBasisSystem(panel, 5)->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(panels::optBasisSystem(panel, 4)->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(161, 161, 146));
    EXPECT_EQ(panels::lblBasisFensterInfo(panel, 2)->text(), "Garant. unbek");

    // An own system that is missing locks the tip.
    int locks = 0;
    // The counter is connected after the earlier loads, so it counts just the locking by the load
    // that follows.
    QObject::connect(&panel, &tipplan::TipBasisPanel::tipLocked, [&] { ++locks; });
    g_TIPP_iBasisSystemart = 4;
    g_TIPP_iBasisGarantie = 4;
    // No such file is written to the temporary folder, so the load has to report it, lock the tip
    // and leave rank 4 as the offered rank. The origin label still shows the name, without its
    // extension and with small letters after the first.
    g_TIPP_sUrsprung = folder.path() + QStringLiteral("\\MEINSYSTEM-07.SYSTEM");
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Ausgewähltes Eigensystem ist nicht vorhanden"));
    TIPPBASIS_Basissystem_Laden(panel);
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(g_TIPP_logTippGesperrt);
    EXPECT_TRUE(panels::optGarRang(panel, 4)->isEnabled());
    EXPECT_FALSE(panels::optGarRang(panel, 3)->isEnabled());
    EXPECT_EQ(panels::lblSystemUrsprung(panel)->text(), "Basis-System: Meinsystem-07");
    g_SYSTEM_nSysInfoTab = saved;
}

// The guarantee table label reports a left click only while it is enabled; it takes every
// left release either way.
TEST(TipBasisPanel, GuaranteeLabelClickWhileEnabled)
{
    const struct {
        bool enabled;
        Qt::MouseButton button;
        int clicks;
    } cases[] = {{true, Qt::LeftButton, 1}, {false, Qt::LeftButton, 0}, {true, Qt::RightButton, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.button);
        // Each case gets a new panel, so neither the enabled state nor a connection carries over
        // from the case before.
        tipplan::TipBasisPanel panel;
        // Enabling the button also decides whether the label next to it answers: the same left
        // click counts 1 when on and 0 when off.
        panel.setGuaranteeButtonEnabled(c.enabled);
        int clicks = 0;
        QObject::connect(&panel, &tipplan::TipBasisPanel::guaranteeLabelClicked, [&clicks] { ++clicks; });
        kvtest::clickAt(panels::lblDIV19(panel), c.button, QPoint(2, 2));
        EXPECT_EQ(clicks, c.clicks);
    }
}

// Each choice of the panel carries its caption and status-bar hint and tells what was clicked;
// a preset ticks quietly.
TEST(TipBasisPanel, ChoicesTellWhatWasClickedAndPresetsStayQuiet)
{
    tipplan::TipBasisPanel panel;
    // A disabled button ignores clicks, and the last case needs the one for the guarantee table.
    panel.setGuaranteeButtonEnabled(true);
    // All three signals write into one list, so comparing the whole list after a click also shows
    // that no other signal went out with it.
    QStringList told;
    QObject::connect(&panel, &tipplan::TipBasisPanel::kindClicked, [&](int k) { told << QStringLiteral("kind %1").arg(k); });
    QObject::connect(&panel, &tipplan::TipBasisPanel::rankClicked, [&](int r) { told << QStringLiteral("rank %1").arg(r); });
    QObject::connect(&panel, &tipplan::TipBasisPanel::guaranteeTableWanted, [&] { told << QStringLiteral("table"); });
    const struct {
        QAbstractButton* control;
        const char* caption;
        const char* tag;
        const char* signal;
    } cases[] = {
        {panels::optBasisSystem(panel, 1), "Vollsystem", "0,Basissystem ist das Vollsystem (1. Rang-Garantie)", "kind 1"},
        {panels::optBasisSystem(panel, 3), "Profisystem", "0,Das Basis-System ist das Profi-System (weltbestes Kürzungssystem)", "kind 3"},
        {panels::optBasisSystem(panel, 5), "Importierter Tipp", "0,Das Basis-System ist unbekannt - es sind importierte Tippreihen", "kind 5"},
        {panels::optGarRang(panel, 2), "2. Rang", "0,Mindestgarantie 2. Rang", "rank 2"},
        {panels::optGarRang(panel, 7), "7. Rang", "0,Mindestgarantie 7. Rang", "rank 7"},
        {panels::cmdGarantieTabelle(panel), "Garantie", "0,Anzeige der Garantie-Tabelle", "table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        // Captions and hints contain umlauts and stand here as UTF-8 bytes, so they are converted
        // before the comparison.
        EXPECT_EQ(c.control->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(widgets::tag(c.control), QString::fromUtf8(c.tag));
        told.clear();
        kvtest::click(c.control);
        EXPECT_EQ(told, QStringList{QString::fromUtf8(c.signal)});
    }

    told.clear();
    // The clicks above ended on kind 5 and rank 7. Options 2 and 3 are off before the preset, so
    // the ticks found afterwards come from presetBasis.
    panels::optBasisSystem(panel, 2)->setChecked(false);
    panels::optGarRang(panel, 3)->setChecked(false);
    panel.presetBasis(2, 3);
    EXPECT_TRUE(panels::optBasisSystem(panel, 2)->isChecked());
    EXPECT_TRUE(panels::optGarRang(panel, 3)->isChecked());
    EXPECT_TRUE(told.isEmpty());
}
