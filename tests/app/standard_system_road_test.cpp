// The shipped standard systems as a new user meets them: on a fresh program folder the tip
// window's basis "Standardsystem" with rank 3 for a plan of 4 two-ways and 2 three-ways plays
// the library's system, and the guarantee window confirms the third rank for every outcome.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "support/panel_controls.h"
#include "support/system_window_controls.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "systems/frm3garantie.h"
#include "tipplan/tip_basis_panel.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/plan_area.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <gtest/gtest.h>

using namespace systemcontrols;

namespace {

class StandardSystemRoadTest : public kvtest::TipWindowFixture {
protected:
    void TearDown() override
    {
        kvtest::deleteWindows(QStringLiteral("frm3Garantie"));
        TipWindowFixture::TearDown();
    }
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
};

// The week's list has no predictions: the preset plan keeps its own signs.
TEST_F(StandardSystemRoadTest, RankThreeSystemForFourTwoWaysAndTwoThreeWaysHoldsItsGuarantee)
{
    startProgram();
    // The test start puts sample systems into the library folders; without them the main
    // window's activation unpacks the shipped library as on a fresh install.
    QDir library(folder.file(QStringLiteral("StandardSysteme")));
    for (const QString& f : library.entryList(QDir::Files))
        if (!f.endsWith(QLatin1String(".DAT"), Qt::CaseInsensitive))
            library.remove(f);
    mainWindow()->Form_Activate();
    ASSERT_TRUE(platform::fileExists(g_SYSTEM_sStandardOrdner + QStringLiteral("S3-04-02.SYSTEM")));
    const QString all = QStringLiteral("ALLGEMEIN");
    INI_SetString(all, QStringLiteral("Bevorzugte Anzahl Bänke"), QStringLiteral("7"), g_WETTART_sUserIni);
    INI_SetString(all, QStringLiteral("Bevorzugte Anzahl Zweiwege"), QStringLiteral("4"), g_WETTART_sUserIni);
    INI_SetString(all, QStringLiteral("Bevorzugte Anzahl Dreiwege"), QStringLiteral("2"), g_WETTART_sUserIni);
    weekFixtureList();
    boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), vbYes);
    frm3TippErstellung* w = openTip(QStringLiteral("STANDARD.TIPP"));
    ASSERT_NE(w, nullptr);

    kvtest::click(panels::optBasisSystem(*kvtest::control<tipplan::TipBasisPanel>(w, QStringLiteral("frameTippbasis")), 2));
    kvtest::click(panels::optGarRang(*kvtest::control<tipplan::TipBasisPanel>(w, QStringLiteral("frameTippbasis")), 3));
    kvtest::click(kvtest::cmdTippErstellen(w));
    EXPECT_EQ(g_TIPP_iBasisSystemart, 2);
    EXPECT_GT(g_TIPP_nAnzTippsGespielt, 0);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 6); // the rank-3 system the basis panel lists
    const int played = g_TIPP_nAnzTippsGespielt;

    boxes.expect(QStringLiteral("Soll der Tipp STANDARD gespeichert werden?"), vbYes)
        .expect(QStringLiteral("Export - Ausgabe in Textdatei"), vbOK);
    kvtest::clickAt(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), QPoint(8, kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->height() / 2));
    kvtest::click(w->cmdProgrammfunktion(10));
    ASSERT_EQ(shownTipWindow(), nullptr);
    mainWindow()->Form_Activate();

    mainMenu(6, 2);
    frm3Garantie* g = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<frm3Garantie*>(t); f && f->isVisible())
            g = f;
    ASSERT_NE(g, nullptr);
    kvtest::click(optSystemOderTipp(*g, 2));
    ASSERT_EQ(gridSystemDateien(*g)->gridRowCount(), 1);
    EXPECT_EQ(gridSystemDateien(*g)->cellText(1, testgrid::kAnzTipps), QString::number(played));
    boxes.expect(QStringLiteral("Soll die Garantie berechnet werden?"), vbYes);
    kvtest::chooseWhenShown(menuBerechnen(*g), menuBerechnen(*g)->actions().at(0));
    QWidget* compute = cmdGarantieBerechnen(*g);
    kvtest::clickAt(compute, QPoint(compute->width() / 2, compute->height() / 2));
    kvtest::processEvents();
    EXPECT_EQ(gridSystemDateien(*g)->cellText(1, testgrid::kGarantie_Rang3), QStringLiteral("100,00%"));
}

} // namespace
