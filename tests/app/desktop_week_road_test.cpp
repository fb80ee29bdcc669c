// The player's week on a real desktop: every window opened from the menu bar in its own modal
// loop, every box the real one, every value typed with keys into the field that has the focus.
// The preset plan in the user settings, a new fixture list typed, a new tip of that list
// created, saved, closed and reopened from the recent tips, its results and prize quotes typed,
// its winnings shown, and the guarantee of its rows computed.
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/main_state.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/win_evaluation_view.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/print_target.h"
#include "predictions/prediction_input_grids.h"
#include "shell/frm3main.h"
#include "shell/bettype_user_settings_frame.h"
#include "shell/frm3wettartuser.h"
#include "support/panel_controls.h"
#include "support/system_window_controls.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/file_dialog_responder.h"
#include "support/fixture_window_controls.h"
#include "support/shown_box_responder.h"
#include "support/tip_rows.h"
#include "support/tip_window_controls.h"
#include "support/tip_window_fixture.h"
#include "systems/frm3garantie.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "test_grid_columns.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace systemcontrols;

namespace {

class DesktopWeekRoad : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        KV_DESKTOP_ONLY();
        startProgram();
    }
    void TearDown() override
    {
        for (const char* name : {"frm3SpielPlan", "frm3SpielplanAnlegenNeu", "frm3WettartUser"})
            kvtest::deleteWindows(QString::fromLatin1(name));
        TipWindowFixture::TearDown();
    }
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))}; // a Saturday morning
    kvtest::FileDialogResponder dialogs;
};

TEST_F(DesktopWeekRoad, FromTheUserSettingsToTheWinningsOfTheWeeksTip)
{
    using kvtest::DesktopUser;
    frm3Main* main = mainWindow();
    kvtest::ShownBoxResponder boxes;
    DesktopUser user;
    std::vector<kvtest::SignRow> created;
    const double quotes[] = {0, 25000, 800, 60, 12};
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("garantie.pdf"));
    // This player chose the PDF file as slip and list printer in the general settings.
    for (const char* key : {"Drucker Tippscheine", "Drucker Tipplisten"})
        INI_SetString(QStringLiteral("DRUCKEN"), QString::fromLatin1(key), platform::pdfPrinterName(), g_MAIN_sProgrammIni);

    // ---- the preset plan: 7 banks, 3 two-ways, 3 three-ways ----
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 7, QStringLiteral("Anwenderdaten")); });
    user.in(QStringLiteral("frm3WettartUser"), [&](QWidget* w) {
        auto* settings = static_cast<frm3WettartUser*>(w);
        if (!settings->settingsFrame()->chkTippplanVorschlagNeuanlageWettart()->isChecked())
            DesktopUser::click(settings->settingsFrame()->chkTippplanVorschlagNeuanlageWettart());
        for (int i = 0; i < 3; ++i)
            kvtest::typeIntoField(settings->settingsFrame()->txtAnzahl(i), QString::number(i == 0 ? 7 : 3));
        boxes.expect(QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?"), QStringLiteral("cmdJa"));
        DesktopUser::click(kvtest::control<QPushButton>(settings, QStringLiteral("cmdUserSpeichern")));
    });
    user.in(QStringLiteral("frm3WettartUser"), [&](QWidget* w) { DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden"))); });

    // ---- this weekend's fixture list, its pairings and predictions typed ----
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
        kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen"));
    });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        boxes.expect(QStringLiteral("Information über die KelvoraIII-Spielpläne"))
            .expect(QStringLiteral("Dieser Spielplan ist noch nicht bekannt"), QStringLiteral("cmdJa"));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
    });
    user.in(QStringLiteral("frm3SpielPlan"), [&](QWidget* w) {
        auto* list = static_cast<frm3SpielPlan*>(w);
        boxes.expect(QStringLiteral("Tragen Sie je Spiel die Heim- und die Gastmannschaft"));
        // Predictions in all games; the lower ones lie in the scrolled part of the window.
        const int predicted = 13;
        for (int g = 1; g <= 13; ++g) {
            kvtest::typeIntoGridCell(kvtest::gridSpielplanSP(*list), g, testgrid::kHeim, QStringLiteral("Heim %1").arg(g));
            kvtest::typeIntoGridCell(kvtest::gridSpielplanSP(*list), g, testgrid::kGast, QStringLiteral("Gast %1").arg(g));
        }
        for (int g = 1; g <= predicted; ++g) {
            kvtest::typeIntoGridCell(kvtest::frameProzente(*list)->percentGrid(), g, testgrid::kPRZ1, QStringLiteral("50"));
            kvtest::typeIntoGridCell(kvtest::frameProzente(*list)->percentGrid(), g, testgrid::kPRZ0, QStringLiteral("30"));
        }
        EXPECT_EQ(kvtest::gridSpielplanSP(*list)->cellText(13, testgrid::kGast), QStringLiteral("Gast 13"));
        EXPECT_EQ(kvtest::frameProzente(*list)->percentGrid()->cellText(predicted, testgrid::kPRZ2), QStringLiteral("20"));
        boxes.expect(QStringLiteral("Spielplan: DE13-SPIELPLAN-2026-11.INI"), QStringLiteral("cmdJa"))
            // A list of the week without results may go up to the data service; not by this user.
            .expect(QStringLiteral("Soll dieser Spielplan auf die Server hochgeladen werden?"), QStringLiteral("cmdNein"));
        DesktopUser::click(fixturecontrols::cmdBeenden(*list));
    });

    // ---- a new tip of this list with the preset plan, created and saved ----
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
        EXPECT_EQ(DesktopUser::shown(QStringLiteral("frm3SpielPlan")), nullptr);
        dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("woche11"));
        boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), QStringLiteral("cmdJa"));
        kvtest::chooseMainMenu(main, 1, QStringLiteral("Neuen Tipp anlegen"));
    });
    user.in(QStringLiteral("frm3TippErstellung"), [&](QWidget* window) {
        auto* w = static_cast<frm3TippErstellung*>(window);
        EXPECT_TRUE(boxes.texts().last().contains(QStringLiteral("7 Bänke, 3 Zweiwege und 3 Dreiwege")))
            << boxes.texts().last().toStdString();
        EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellText(4, testgrid::kGast), QStringLiteral("Gast 4"));
        DesktopUser::click(kvtest::cmdTippErstellen(w));
        created = kvtest::playedSignRows();
        EXPECT_EQ(int(created.size()), 8 * 27);
        boxes.expect(QStringLiteral("Soll der Tipp WOCHE11 gespeichert werden?"), QStringLiteral("cmdJa"))
            .expect(QStringLiteral("Export - Ausgabe in Textdatei"));
        QWidget* save = kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern");
        DesktopUser::click(save, Qt::LeftButton, QPoint(8, save->height() / 2));
        EXPECT_TRUE(platform::fileExists(g_TIPP_sAktTippMitPfad)) << g_TIPP_sAktTippMitPfad.toStdString();
        DesktopUser::click(w->cmdProgrammfunktion(10));
    });

    // ---- reopened from the recent tips: the same rows; results and quotes typed ----
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
        boxes.expect(QStringLiteral("Info zur Bearbeitung eines bestehenden Tipps"), QStringLiteral("cmdJa"));
        kvtest::chooseMainMenu(main, 1, QStringLiteral("WOCHE11.TIPP"));
    });
    user.in(QStringLiteral("frm3TippErstellung"), [&](QWidget* window) {
        auto* w = static_cast<frm3TippErstellung*>(window);
        EXPECT_EQ(kvtest::playedSignRows(), created);
        ASSERT_FALSE(created.empty());
        const kvtest::SignRow& result = created.front();
        for (int g = 1; g <= 13; ++g)
            kvtest::typeIntoGridCell(panels::gridSpielplan(*w->fixtureGrid()), g, testgrid::kTorErg,
                                     result[g] == 1 ? QStringLiteral("2:1") : result[g] == 2 ? QStringLiteral("0:1") : QStringLiteral("1:1"));
        for (int g = 1; g <= 13; ++g)
            EXPECT_EQ(g_SPIELPLAN_sTotoKZ[g], QString::number(result[g])) << g;
        for (int r = 1; r <= g_WETTART_iAnzRaenge; ++r)
            kvtest::typeIntoField(panels::txtQuote(*w->fixtureGrid(), r), QString::number(quotes[r], 'f', 0));
        EXPECT_EQ(panels::txtQuote(*w->fixtureGrid(), 1)->text(), QStringLiteral("25.000,00"));

        DesktopUser::click(w->cmdProgrammfunktion(8));
        widgets::DataGrid* wins = panels::gridGewinnauswertung(*w->winEvaluation());
        ASSERT_GE(wins->gridRowCount(), 1);
        EXPECT_EQ(wins->cellText(1, testgrid::kTreffer), QStringLiteral("13"));
        EXPECT_EQ(wins->cellText(1, testgrid::kGEWINN), QStringLiteral("25.000,00"));

        // The tip's text file holds its rows already: it is written anew without a question.
        boxes.expect(QStringLiteral("Die geänderten Spielergebnisse können jetzt im Tipp gespeichert werden."), QStringLiteral("cmdJa"))
            .expect(QStringLiteral("Export - Ausgabe in Textdatei"));
        QWidget* save = kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern");
        DesktopUser::click(save, Qt::LeftButton, QPoint(8, save->height() / 2));
        DesktopUser::click(w->cmdProgrammfunktion(10));
    });

    // ---- the guarantee of the tip over its played rows, its table printed to a PDF file ----
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
        EXPECT_EQ(shownTipWindow(), nullptr);
        kvtest::chooseMainMenu(main, 6, QStringLiteral("Garantieberechnung"));
    });
    user.in(QStringLiteral("frm3Garantie"), [&](QWidget* window) {
        auto* guarantee = static_cast<frm3Garantie*>(window);
        DesktopUser::click(optSystemOderTipp(*guarantee, 2));
        ASSERT_EQ(gridSystemDateien(*guarantee)->gridRowCount(), 1);
        EXPECT_EQ(gridSystemDateien(*guarantee)->cellText(1, testgrid::kAnzTipps), QString::number(created.size()));
        boxes.expect(QStringLiteral("Soll die Garantie berechnet werden?"), QStringLiteral("cmdJa"));
        DesktopUser::choose(cmdGarantieBerechnen(*guarantee), menuBerechnen(*guarantee), menuBerechnen(*guarantee)->actions().at(0));
        EXPECT_TRUE(lblTabellenkopf(*guarantee)->text().contains(QStringLiteral(" - %1 Reihen").arg(created.size())))
            << lblTabellenkopf(*guarantee)->text().toStdString();
        // The guarantee table prints through the print dialog to a PDF file.
        DesktopUser::choose(cmdSystemDrucken(*guarantee), menuDrucken(*guarantee), menuDrucken(*guarantee)->actions().at(0));
    });
    kvtest::printToPdfFile(user, pdf);
    user.in(QStringLiteral("frm3Garantie"), [&](QWidget* window) { DesktopUser::click(cmdBeenden(*static_cast<frm3Garantie*>(window))); });
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) { EXPECT_EQ(DesktopUser::shown(QStringLiteral("frm3Garantie")), nullptr); });
    ASSERT_TRUE(user.run());
    const QString text = kvtest::pdfTextOf(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("WOCHE11"))) << text.toStdString();
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, int(created.size()));
}

} // namespace
