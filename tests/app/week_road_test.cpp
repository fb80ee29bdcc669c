// A player's week from a fresh program folder, clicked and typed as a user does it: the preset
// plan in the user settings, a new fixture list with its pairings and predictions, a new tip
// that takes the preset plan, its rows created and filtered, saved, closed and opened again,
// the results and the prize quotes typed, the winnings shown, and the guarantee of the tip
// computed over exactly its played rows. Every box the program shows must be the one expected.
#include "core/bettype_values.h"
#include "core/main_state.h"
#include "evaluation/tip_fixture_grid.h"
#include "evaluation/win_evaluation_view.h"
#include "filters/block_filter_panel.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "fixtures/prediction_state.h"
#include "fixturewindow/frm3spielplan.h"
#include "support/fixture_window_controls.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "predictions/prediction_input_grids.h"
#include "shell/frm3main.h"
#include "shell/bettype_user_settings_frame.h"
#include "shell/frm3wettartuser.h"
#include "support/filter_controls.h"
#include "support/panel_controls.h"
#include "support/system_window_controls.h"
#include "support/clock_random.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/tip_rows.h"
#include "support/tip_window_fixture.h"
#include "support/fixture_window_controls.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "systems/frm3garantie.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/filter_area.h"
#include "widgets/basic_controls.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "test_grid_columns.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace systemcontrols;

namespace {

using Row = kvtest::SignRow;

using kvtest::shownWindow;

class WeekRoadTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override
    {
        for (const char* name : {"frm3Garantie", "frm3SpielPlan", "frm3SpielplanAnlegenNeu", "frm3WettartUser"})
            kvtest::deleteWindows(QString::fromLatin1(name));
        TipWindowFixture::TearDown();
    }

    // The entry of a menu of the main window whose caption holds `caption`.
    int entry(int button, const QString& caption)
    {
        for (int i = 1; i <= 40; ++i)
            if (QAction* a = mainWindow()->menuEntry(button, i); a && a->text().contains(caption))
                return i;
        QStringList shown;
        for (int i = 1; i <= 40; ++i)
            if (QAction* a = mainWindow()->menuEntry(button, i))
                shown << a->text();
        ADD_FAILURE() << "no menu entry " << caption.toStdString() << " in " << shown.join(u'|').toStdString();
        return 1;
    }

    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))}; // a Saturday morning
    kvtest::MessageBoxResponder boxes; // a box nobody expects fails the test
    kvtest::FileDialogResponder dialogs;
};

TEST_F(WeekRoadTest, FromAnEmptyFolderToTheGuaranteeOfTheWeeksTip)
{
    // ---- the preset plan in the user settings: 7 banks, 3 two-ways, 3 three-ways ----
    mainMenu(7, entry(7, QStringLiteral("Anwenderdaten")));
    auto* user = shownWindow<frm3WettartUser>();
    ASSERT_NE(user, nullptr);
    if (!user->settingsFrame()->chkTippplanVorschlagNeuanlageWettart()->isChecked())
        kvtest::click(user->settingsFrame()->chkTippplanVorschlagNeuanlageWettart());
    const char* const ways[3] = {"7", "3", "3"};
    for (int i = 0; i < 3; ++i)
        kvtest::typeText(user->settingsFrame()->txtAnzahl(i), QString::fromLatin1(ways[i]));
    boxes.expect(QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?"), vbYes);
    kvtest::click(kvtest::control<QPushButton>(user, QStringLiteral("cmdUserSpeichern")));
    kvtest::click(kvtest::control<QPushButton>(user, QStringLiteral("cmdBeenden"))); // saved: closing asks nothing
    EXPECT_EQ(shownWindow<frm3WettartUser>(), nullptr);

    // ---- a new fixture list for this weekend, its pairings and predictions typed ----
    mainMenu(2, entry(2, QStringLiteral("Neuen Spielplan anlegen")));
    auto* newList = shownWindow<frm3SpielplanAnlegenNeu>();
    ASSERT_NE(newList, nullptr);
    EXPECT_EQ(kvtest::control<QPushButton>(newList, QStringLiteral("cmdSpielplanDatei"))->text(), QStringLiteral("DE13-SPIELPLAN-2026-11.INI"));
    {
        kvtest::MessageBoxResponder creating;
        creating.allowAny(vbNo);
        // The message a new list carries; the user is typing the list, so it goes.
        creating.expect(QStringLiteral("Dieser Spielplan ist noch nicht bekannt"), vbYes);
        kvtest::click(newList, QStringLiteral("cmdNeuanlage"));
        for (const auto& b : creating.boxes())
            if (!b.title.contains(QStringLiteral("Information über die KelvoraIII-Spielpläne")) // the window's first opening
                && !b.title.contains(QStringLiteral("Dieser Spielplan ist noch nicht bekannt")))
                ADD_FAILURE() << "new list: " << b.title.toStdString() << " / " << b.text.toStdString();
    }
    auto* list = shownWindow<frm3SpielPlan>();
    ASSERT_NE(list, nullptr);
    boxes.expect(QStringLiteral("SP-INF: HINWEIS SPIELPLAN-EINGABE")); // the hint at the first Enter
    for (int g = 1; g <= 13; ++g) {
        kvtest::typeIntoCell(kvtest::gridSpielplanSP(*list), g, testgrid::kHeim, QStringLiteral("Heim %1").arg(g));
        kvtest::typeIntoCell(kvtest::gridSpielplanSP(*list), g, testgrid::kGast, QStringLiteral("Gast %1").arg(g));
        kvtest::typeIntoCell(kvtest::frameProzente(*list)->percentGrid(), g, testgrid::kPRZ1, QStringLiteral("50"));
        kvtest::typeIntoCell(kvtest::frameProzente(*list)->percentGrid(), g, testgrid::kPRZ0, QStringLiteral("30"));
    }
    EXPECT_EQ(kvtest::gridSpielplanSP(*list)->cellText(13, testgrid::kGast), QStringLiteral("Gast 13"));
    EXPECT_EQ(kvtest::frameProzente(*list)->percentGrid()->cellText(13, testgrid::kPRZ2), QStringLiteral("20"));
    boxes.expect(QStringLiteral("Spielplan: DE13-SPIELPLAN-2026-11.INI"), vbYes);
    // A list of the week without results may go up to the data service; not by this user.
    boxes.expect(QStringLiteral("Soll dieser Spielplan auf die Server hochgeladen werden?"), vbNo);
    kvtest::click(fixturecontrols::cmdBeenden(*list));
    kvtest::processEvents();
    EXPECT_EQ(shownWindow<frm3SpielPlan>(), nullptr);
    mainWindow()->Form_Activate();

    // ---- a new tip: the list of this weekend and the preset plan ----
    dialogs.answer(g_WETTART_sTippOrdner + QStringLiteral("woche11"));
    boxes.expect(QStringLiteral("Hinweise für die Erstellung des neuen Toto-Tipps"), vbYes);
    mainMenu(1, entry(1, QStringLiteral("Neuen Tipp anlegen")));
    frm3TippErstellung* w = shownTipWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("7 Bänke, 3 Zweiwege und 3 Dreiwege"))) << boxes.last().text.toStdString();
    EXPECT_EQ(panels::gridSpielplan(*w->fixtureGrid())->cellText(4, testgrid::kGast), QStringLiteral("Gast 4"));

    kvtest::click(kvtest::cmdTippErstellen(w));
    const std::vector<Row> all = kvtest::playedSignRows();
    EXPECT_EQ(int(all.size()), 8 * 27); // every row of the plan, nothing cut unasked
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 216);

    // ---- a tip-sign block: at most two away wins ----
    kvtest::click(w->cmdProgrammfunktion(1));
    widgets::DataGrid* blocks = filtercontrols::gridFilterblöcke(*w->filterArea()->blockPanel());
    kvtest::clickCell(blocks, 1, testgrid::kFB1, Qt::RightButton); // all games of block 1
    kvtest::typeText(w->filterArea()->blockPanel()->txtMax(3), QStringLiteral("2"));
    kvtest::click(kvtest::cmdTippErstellen(w));
    const std::vector<Row> kept = kvtest::playedSignRows();
    const int expected = kvtest::countRows(all, [](const Row& r) { return kvtest::signCount(r, 2) <= 2; });
    ASSERT_GT(expected, 0);
    ASSERT_LT(expected, 216);
    EXPECT_EQ(int(kept.size()), expected);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, expected);

    // ---- saved under its name (with its text file of rows), closed, opened again from the recent tips ----
    boxes.expect(QStringLiteral("Soll der Tipp WOCHE11 gespeichert werden?"), vbYes)
        .expect(QStringLiteral("Export - Ausgabe in Textdatei"), vbOK);
    kvtest::clickAt(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), QPoint(8, kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->height() / 2));
    const QString saved = g_TIPP_sAktTippMitPfad;
    ASSERT_TRUE(platform::fileExists(saved)) << saved.toStdString();
    kvtest::click(w->cmdProgrammfunktion(10));
    ASSERT_EQ(shownTipWindow(), nullptr);
    mainWindow()->Form_Activate();
    boxes.expect(QStringLiteral("Info zur Bearbeitung eines bestehenden Tipps"), vbYes); // released for editing
    mainMenu(1, entry(1, QStringLiteral("WOCHE11.TIPP")));
    w = shownTipWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(kvtest::playedSignRows(), kept);

    // ---- the results: the first played row wins; the prize quotes typed under the grid ----
    const Row result = kept.front();
    for (int g = 1; g <= 13; ++g)
        kvtest::typeIntoCell(panels::gridSpielplan(*w->fixtureGrid()), g, testgrid::kTorErg,
                             result[g] == 1 ? QStringLiteral("2:1") : result[g] == 2 ? QStringLiteral("0:1") : QStringLiteral("1:1"));
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(g_SPIELPLAN_sTotoKZ[g], QString::number(result[g])) << g;
    const double quotes[] = {0, 25000, 800, 60, 12};
    for (int r = 1; r <= g_WETTART_iAnzRaenge; ++r)
        kvtest::typeText(panels::txtQuote(*w->fixtureGrid(), r), QString::number(quotes[r], 'f', 0));
    EXPECT_EQ(panels::txtQuote(*w->fixtureGrid(), 1)->text(), QStringLiteral("25.000,00"));

    // ---- the winnings: every listed row is paid its rank's quote ----
    kvtest::click(w->cmdProgrammfunktion(8));
    widgets::DataGrid* wins = panels::gridGewinnauswertung(*w->winEvaluation());
    ASSERT_GE(wins->gridRowCount(), 1);
    EXPECT_EQ(wins->cellText(1, testgrid::kTreffer), QStringLiteral("13"));
    EXPECT_EQ(wins->cellText(1, testgrid::kGEWINN), QStringLiteral("25.000,00"));
    for (int r = 1; r <= wins->gridRowCount(); ++r) {
        const int hits = wins->cellText(r, testgrid::kTreffer).toInt();
        ASSERT_GE(hits, 13 - g_WETTART_iAnzRaenge + 1) << r;
        EXPECT_EQ(wins->cellText(r, testgrid::kGEWINN),
                  QLocale(QLocale::German).toString(quotes[14 - hits], 'f', 2)) << r;
    }

    // ---- saved with its results and quotes, its text file written anew without a question, closed ----
    boxes.expect(QStringLiteral("Die geänderten Spielergebnisse können jetzt im Tipp gespeichert werden."), vbYes)
        .expect(QStringLiteral("Der bisherige Inhalt dieser Datei wurde überschrieben."), vbOK);
    kvtest::clickAt(kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern"), QPoint(8, kvtest::tipFileControl<widgets::DropDownButton>(w, "cmdTippSpeichern")->height() / 2));
    kvtest::click(w->cmdProgrammfunktion(10));
    ASSERT_EQ(shownTipWindow(), nullptr);
    mainWindow()->Form_Activate();
    const auto text = platform::readCp1252File(g_WETTART_sTippOrdner + QStringLiteral("WOCHE11.txt"));
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.text.count(QStringLiteral("\r\n")), expected);

    // ---- the guarantee of the tip, over its played rows ----
    mainMenu(6, entry(6, QStringLiteral("Garantieberechnung")));
    auto* guarantee = shownWindow<frm3Garantie>();
    ASSERT_NE(guarantee, nullptr);
    kvtest::click(optSystemOderTipp(*guarantee, 2));
    ASSERT_EQ(gridSystemDateien(*guarantee)->gridRowCount(), 1);
    EXPECT_EQ(gridSystemDateien(*guarantee)->cellText(1, testgrid::kAnzTipps), QString::number(expected));
    boxes.expect(QStringLiteral("Soll die Garantie berechnet werden?"), vbYes);
    kvtest::chooseWhenShown(menuBerechnen(*guarantee), menuBerechnen(*guarantee)->actions().at(0));
    QWidget* compute = cmdGarantieBerechnen(*guarantee);
    kvtest::clickAt(compute, QPoint(compute->width() / 2, compute->height() / 2));
    kvtest::processEvents();
    EXPECT_TRUE(lblTabellenkopf(*guarantee)->text().contains(QStringLiteral(" - %1 Reihen").arg(expected)))
        << lblTabellenkopf(*guarantee)->text().toStdString();
    EXPECT_TRUE(optSystemOderTipp(*guarantee, 2)->isChecked());
}

} // namespace
