/*
 * Drives one panel through its whole cycle against a temporary INI file: load the areas, show an
 * evaluation, click options, edit an area, open the colour help. Widgets are looked up by object
 * name, so renaming a control breaks the lookups here. The steps share one panel and two callback
 * variables, so their order matters: each later check builds on what the earlier clicks left
 * behind.
 */
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "predictions/evaluation_panel.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using predictions::EvaluationPanel;

TEST(EvaluationPanel, ShowsFiguresChoosesOptionsAndStoresAreas)
{
    kvtest::TempProgramFolder folder{false};
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"), QStringLiteral("[SPIEL-PLAN]\nStatistik Bezeichnung Bereich 2=Top\n"));
    // Set before loadAreas, which gets no path of its own; only area 2 has a heading in this file.
    g_WETTART_sUserIni = folder.file(QStringLiteral("INI/USER-DE13.INI"));

    EvaluationPanel panel;
    panel.loadAreas(13);
    // Option 0 is a valid choice, so -1 stands for "chooser not called yet".
    int chosen = -1, reruns = 0;
    panel.setOptionChooser([&](int o) { chosen = o; });
    panel.setAreaChanged([&] { ++reruns; });
    // Qt reports isVisible() as false for children of an unshown window, so the visibility checks
    // below need this.
    kvtest::showWindow(&panel);
    EXPECT_EQ(kvtest::control<QLabel>(&panel, QStringLiteral("lblStatistikBez_2"))->text(), u"Top");
    EXPECT_EQ(kvtest::control<QLineEdit>(&panel, QStringLiteral("txtStatistikBereich_3"))->text(), u"08-13");

    predictions::Evaluation e;
    e.complete = true;
    // Four evaluated options means indices 0 to 3, hence the hidden label for index 4 below.
    e.evaluatedOptions = 4;
    e.option[3].areaHits[2][1] = 7, e.option[3].areaHits[2][2] = 4, e.option[3].areaHits[2][3] = 2;
    e.option[3].whole = 3.21e6;
    e.option[3].area[1] = 1.0;
    e.option[3].hits = {0, 7, 4, 2, 0, 0, 1};
    e.differences = {false, false, true, false};
    panel.showEvaluation(e, 3);
    EXPECT_EQ(kvtest::control<QLabel>(&panel, QStringLiteral("lblTrfBld2_3"))->text(), u"7-4-2");
    EXPECT_EQ(kvtest::control<QLabel>(&panel, QStringLiteral("lblStatistik0_3"))->text(), u"3,2 Mio");
    EXPECT_EQ(kvtest::control<QLabel>(&panel, QStringLiteral("lblStatistik1_3"))->text(), u"1,00");
    EXPECT_EQ(kvtest::control<QLabel>(&panel, QStringLiteral("lblStatistik1_0"))->text(), u"Faktor");
    EXPECT_EQ(kvtest::control<QLabel>(&panel, QStringLiteral("lblBomben"))->text(), u"Bombe");
    EXPECT_EQ(kvtest::control<QLabel>(&panel, QStringLiteral("lblWechsel"))->text(), u"Auswertung");
    EXPECT_FALSE(kvtest::control<QLabel>(&panel, QStringLiteral("lblTrfEig_4"))->isVisible());
    EXPECT_TRUE(kvtest::control<QPushButton>(&panel, QStringLiteral("cmdDifferent_2"))->isVisible());
    EXPECT_FALSE(kvtest::control<QPushButton>(&panel, QStringLiteral("cmdDifferent_1"))->isVisible());

    kvtest::click(&panel, QStringLiteral("lblStatistik1_0")); // column head: nothing
    EXPECT_EQ(chosen, -1);
    kvtest::click(&panel, QStringLiteral("lblTrfBld_0"));
    EXPECT_EQ(chosen, 0);
    kvtest::click(&panel, QStringLiteral("lblStatistik2_2"));
    EXPECT_EQ(chosen, 2);

    auto* box = kvtest::control<QLineEdit>(&panel, QStringLiteral("txtStatistikBereich_2"));
    // Return commits the edit: "00-20" is clamped to 01-13, the limit given to loadAreas, and the
    // rerun callback fires once.
    box->setFocus();
    box->setText(QStringLiteral("00-20"));
    kvtest::pressKey(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), u"01-13");
    EXPECT_EQ(panel.areas()[2].from, 1);
    EXPECT_EQ(panel.areas()[2].to, 13);
    EXPECT_EQ(reruns, 1);
    // The INI keeps the typed 20, not the clamped 13.
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("SPIEL-PLAN"), QStringLiteral("Statistik Bis-Bereich 2"), {}, g_WETTART_sUserIni),
              u"20");

    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Farbliche Darstellung bei der Auswertung der Prognosen"));
    kvtest::click(&panel, QStringLiteral("cmdInfoFarben"));
}
